#pragma once

#include <locale>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace WukGame {

enum class AssetBundleLoadFromType : int32_t { FromResource = 0, FromScene = 1 };

// A rule of the bundle build; the base answers none and false everywhere.
class AssetBundleRule {
public:
    virtual ~AssetBundleRule() = default;
    virtual std::optional<std::string> GetBatBuildAbPath(const std::string&, bool& isResourceDir) {
        isResourceDir = false;
        return std::nullopt;
    }
    virtual bool IsAbNeverExpire(const std::string&) { return false; }
    virtual bool IsNeedShareDependAsset(const std::string&) { return false; }
    virtual bool IsIgnorFile(const std::string&) { return false; }
    virtual bool IsAbNeedEnc(const std::string&) { return false; }
    virtual bool IsResourceNeedPreloadWebGL(AssetBundleLoadFromType, const std::string&, int& useCount) {
        useCount = 0;
        return false;
    }
};

// The registered rules, asked in registration order.
class AssetBundleRuleMgr {
public:
    static AssetBundleRuleMgr& Instance();
    void Reset() { m_listRule.clear(); }
    void AddBundleRule(std::unique_ptr<AssetBundleRule> rule) { m_listRule.push_back(std::move(rule)); }

    std::optional<std::string> GetBatBuildAbPath(const std::string& assetPath, bool& isResourceDir);
    std::optional<std::string> GetBatBuildAbPath(const std::string& assetPath);
    bool IsBatBuildFile(const std::string& assetPath);
    bool IsAbNeverExpire(const std::string& assetPath);
    bool IsNeedShareDependAsset(const std::string& assetPath);
    bool IsAbNeedEnc(const std::string& abFileName);
    // ".dll" (any case) and script files are always ignored.
    bool IsIgnorFile(const std::string& assetPath);
    static bool IsInnerIgnorFile(const std::string& assetPath);
    bool IsResourceNeedPreloadWebGL(AssetBundleLoadFromType fromType, const std::string& resPath, int& useCount);

private:
    std::vector<std::unique_ptr<AssetBundleRule>> m_listRule;
};

// Orders two texts by the collation of the current locale: negative, 0 or positive.
struct StringSortCompare {
    int Compare(const std::string& x, const std::string& y) const {
        const auto& collate = std::use_facet<std::collate<char>>(std::locale());
        return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size());
    }
};

}  // namespace WukGame
