#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codec/ResBinReader.h"

namespace KyvGame {

// What the config tables need of the resource facade. The application adapts the real facade;
// tests serve bytes of their own.
class IResBinResources {
public:
    virtual ~IResBinResources() = default;

    // The bytes of a stream file ("ResBin/GoodsConfig.bytes"), or nothing.
    virtual std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) = 0;
    // The bytes of the binary asset at a resource path ("Config/ResBin/GoodsConfig"), loaded at once,
    // or nothing when there is none or it cannot be loaded synchronously.
    virtual std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) = 0;
    // Releases the asset loaded from that path.
    virtual void UnloadBinResource(const std::string& path) = 0;
};

// The table files of the game through the resource facade. On a PC build outside the editor the
// stream file "<folder>/<name>.bytes" comes first, and any bytes it gives (even none at all) are the
// file; otherwise, or when there is no stream file, the asset "Config/<folder>/<name>", released as
// soon as its bytes are copied. A file found in neither place is a warning "加载配置失败: {0}". The
// game's tables live in "ResBin", the battle's in "ResBin_fp".
class ResBinResourceLoader final : public ProtoBase::IBinAssetLoader {
public:
    explicit ResBinResourceLoader(IResBinResources& resources, std::string folder = "ResBin")
        : m_resources(&resources), m_folder(std::move(folder)) {}

    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override;

private:
    IResBinResources* m_resources;
    std::string m_folder;
};

}  // namespace KyvGame
