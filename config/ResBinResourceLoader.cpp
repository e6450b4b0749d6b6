/*
 * Looks for a table file in up to two places and passes its bytes on unparsed; only the stream
 * path carries the ".bytes" ending.
 */
#include "config/ResBinResourceLoader.h"

#include "core/app/DLogger.h"
#include "core/services/DPlatform.h"

namespace KyvGame {

std::optional<std::vector<uint8_t>> ResBinResourceLoader::LoadBinAsset(const std::string& fileName) {
    if (WukGame::DPlatform::IsPcPlatform() && !WukGame::DPlatform::IsEditorPlatform()) {
        std::optional<std::vector<uint8_t>> stream = m_resources->LoadStreamAsset(m_folder + "/" + fileName + ".bytes");
        if (stream) return stream;
    }
    const std::string path = "Config/" + m_folder + "/" + fileName;
    std::optional<std::vector<uint8_t>> bytes = m_resources->LoadResourceAsset(path);
    if (!bytes) {
        DLogger::Warning("加载配置失败: {0}", fileName);
        return std::nullopt;
    }
    // Reached only after a successful load; `bytes` holds its own data, so it outlives the asset.
    m_resources->UnloadBinResource(path);
    return bytes;
}

}  // namespace KyvGame
