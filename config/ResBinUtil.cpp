#include "config/ResBinUtil.h"

#include <string>

#include "core/app/DLogger.h"

namespace KyvGame {

namespace {
IBinAssetLoader* g_loader = nullptr;
}  // namespace

void ResBinUtil::SetLoader(IBinAssetLoader* loader) { g_loader = loader; }

IBinAssetLoader* ResBinUtil::Loader() { return g_loader; }

std::optional<std::vector<uint8_t>> ResBinUtil::LoadFile(const std::string& fileName) {
    if (!g_loader) {
        DLogger::Warning("加载配置失败: {0}", fileName);
        return std::nullopt;
    }
    return g_loader->LoadBinAsset(fileName);
}

// The text is data: it is written as it stands, not as a format.
void ResBinUtil::Report(const std::string& message) { DLogger::Error("{0}", message); }

std::string ResBinUtil::PairRepeatLine(std::string_view type, const std::string& key1, const std::string&) {
    const std::string name(type);
    return "配置表: " + name + " 重复键值: " + name + ", " + key1;
}

}  // namespace KyvGame
