#pragma once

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
        if (auto* text = dynamic_cast<Engine::TextAsset*>(asset)) return text->bytes();
        if (auto* data = dynamic_cast<Engine::DataAsset*>(asset)) {
            const std::string json = data->data().dump();
            return std::vector<uint8_t>(json.begin(), json.end());
        }
        return std::nullopt;
    }
    void UnloadBinResource(const std::string& path) override { DResources::UnloadBinResource(path); }
};

}  // namespace WukGame
