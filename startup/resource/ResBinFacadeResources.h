#pragma once

#include "config/ResBinResourceLoader.h"
#include "startup/resource/DResources.h"

namespace WukGame {

// The config tables' view of the resource facade: "Config/ResBin/<name>" from the bundles or built-in
// resources, the stream files of the package on PC.
class ResBinFacadeResources final : public KyvGame::IResBinResources {
public:
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override {
        return DResources::LoadStreamAsset(path);
    }
    std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
        auto* text = DResources::LoadResourceAsset<Engine::TextAsset>(path);
        if (text == nullptr) return std::nullopt;
        return text->bytes();
    }
    void UnloadBinResource(const std::string& path) override { DResources::UnloadBinResource(path); }
};

}  // namespace WukGame
