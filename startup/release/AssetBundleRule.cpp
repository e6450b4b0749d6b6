#include "startup/release/AssetBundleRule.h"

#include "startup/release/AssetBundleUtil.h"

namespace WukGame {

AssetBundleRuleMgr& AssetBundleRuleMgr::Instance() {
    static AssetBundleRuleMgr mgr;
    return mgr;
}

std::optional<std::string> AssetBundleRuleMgr::GetBatBuildAbPath(const std::string& assetPath, bool& isResourceDir) {
    isResourceDir = false;
    for (auto& rule : m_listRule) {
        bool flag = false;
        auto path = rule->GetBatBuildAbPath(assetPath, flag);
        if (path && !path->empty()) {
            isResourceDir = flag;
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AssetBundleRuleMgr::GetBatBuildAbPath(const std::string& assetPath) {
    bool ignored = false;
    return GetBatBuildAbPath(assetPath, ignored);
}

bool AssetBundleRuleMgr::IsBatBuildFile(const std::string& assetPath) { return GetBatBuildAbPath(assetPath).has_value(); }

bool AssetBundleRuleMgr::IsAbNeverExpire(const std::string& assetPath) {
    for (auto& rule : m_listRule)
        if (rule->IsAbNeverExpire(assetPath)) return true;
    return false;
}

bool AssetBundleRuleMgr::IsNeedShareDependAsset(const std::string& assetPath) {
    for (auto& rule : m_listRule)
        if (rule->IsNeedShareDependAsset(assetPath)) return true;
    return false;
}

bool AssetBundleRuleMgr::IsAbNeedEnc(const std::string& abFileName) {
    for (auto& rule : m_listRule)
        if (rule->IsAbNeedEnc(abFileName)) return true;
    return false;
}

bool AssetBundleRuleMgr::IsInnerIgnorFile(const std::string& assetPath) {
    std::string lower = assetPath;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".dll") == 0) || AssetBundleUtil::IsScriptFile(assetPath);
}

bool AssetBundleRuleMgr::IsIgnorFile(const std::string& assetPath) {
    if (IsInnerIgnorFile(assetPath)) return true;
    for (auto& rule : m_listRule)
        if (rule->IsIgnorFile(assetPath)) return true;
    return false;
}

bool AssetBundleRuleMgr::IsResourceNeedPreloadWebGL(AssetBundleLoadFromType fromType, const std::string& resPath,
                                                     int& useCount) {
    for (auto& rule : m_listRule) {
        int count = 0;
        if (rule->IsResourceNeedPreloadWebGL(fromType, resPath, count)) {
            useCount = count;
            return true;
        }
    }
    useCount = 0;
    return false;
}

}  // namespace WukGame
