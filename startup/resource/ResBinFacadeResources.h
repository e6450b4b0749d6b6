#pragma once

#include <map>

#include "config/ResBinResourceLoader.h"
#include "engine/Asset.h"
#include "startup/resource/DResources.h"

namespace WukGame {

// The config tables' view of the resource facade: "Config/ResBin/<name>" from the bundles or built-in
// resources, the stream files of the package on PC.
class ResBinFacadeResources final : public KyvGame::IResBinResources {
public:
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override {
        return DResources::LoadStreamAsset(path);
    }
    // A table is a text asset; a skill display document is a data asset, handed over as its JSON text.
    std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
        Engine::Object* asset = DResources::LoadResourceAsset(path, Engine::TypeOf<Engine::Object>());
        std::optional<std::vector<uint8_t>> bytes;
        if (auto* text = dynamic_cast<Engine::TextAsset*>(asset)) {
            bytes = text->bytes();
        } else if (auto* data = dynamic_cast<Engine::DataAsset*>(asset)) {
            const std::string json = data->data().dump();
            bytes = std::vector<uint8_t>(json.begin(), json.end());
        }
        if (bytes) m_loaded[path] = Engine::Ref<Engine::Object>(asset);
        return bytes;
    }
    // The facade lets go of the path, then the asset itself goes: only the copied bytes stay.
    void UnloadBinResource(const std::string& path) override {
        DResources::UnloadBinResource(path);
        auto it = m_loaded.find(path);
        if (it == m_loaded.end()) return;
        Engine::Object* asset = it->second.get();
        m_loaded.erase(it);
        if (asset) Engine::Resources::UnloadAsset(asset);
    }

private:
    // Assets read and not yet released, by path.
    std::map<std::string, Engine::Ref<Engine::Object>> m_loaded;
};

}  // namespace WukGame
