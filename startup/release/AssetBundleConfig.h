#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "startup/release/AssetBundleRule.h"

namespace WukGame {

struct EditorAbDirPackConfigItem {
    std::string m_assetDir;
    int m_priority = 0;
    int m_deep = 0;
};

struct EditorAbIncChildConfigItem {
    std::string m_assetDir;
    int m_priority = 0;
};

struct EditorAbPreloadWebGLItem {
    std::string m_assetDir;
    int m_useCount = 0;
};

// The packing rule of the bundle build: which bundle each asset goes into, which bundles never expire,
// which assets are shared or ignored, which bundles are encrypted and what the web build preloads. Its
// settings are text assets under "Config/AbEditorConfig"; the running game installs it without reading
// them, so its answers reach the game only through the index files the build writes.
class AssetBunldeEffectCommRule : public AssetBundleRule {
public:
    static constexpr const char* abEditorConfigPath = "Config/AbEditorConfig";
    // Reads a settings text by asset path; empty: the engine's built-in text assets.
    static inline std::function<std::optional<std::string>(const std::string& assetPath)> LoadTextAsset;

    bool Init(bool runtime, bool webgl);

    std::optional<std::string> GetBatBuildAbPath(const std::string& assetPath, bool& isResourceDir) override;
    bool IsAbNeverExpire(const std::string& abPath) override;
    bool IsNeedShareDependAsset(const std::string& assetPath) override;
    bool IsIgnorFile(const std::string& assetPath) override;
    bool IsAbNeedEnc(const std::string& abFileName) override;
    bool IsResourceNeedPreloadWebGL(AssetBundleLoadFromType kind, const std::string& path, int& useCount) override;

    static std::string ParseBatBuildPath(const EditorAbDirPackConfigItem& rule, const std::string& assetPath);
    static std::optional<std::vector<EditorAbIncChildConfigItem>> ReadIncChildConfig(
        const std::string& assetPath, std::vector<EditorAbIncChildConfigItem>& list);
    static std::string GetBatPath(const std::string& assetPath) { return assetPath; }
    static std::string GetFolderPath(const std::string& path);
    static std::optional<std::string> GetRelatePath(const std::string& path);
    static bool IsImageFile(const std::string& path);

    const std::vector<EditorAbDirPackConfigItem>& Pack2Dir() const { return m_listPack2Dir; }

private:
    static std::optional<std::string> LoadText(const std::string& name);
    bool ReadPackToDirRule(const std::string& name);
    bool ReadPreloadWebGLConfig(const std::string& name, std::vector<EditorAbPreloadWebGLItem>& list);
    static void ReadLines(const std::string& name, std::vector<std::string>& list);

    std::vector<EditorAbDirPackConfigItem> m_listPack2Dir;
    std::vector<std::string> m_listPack2DirNumExt;
    std::vector<std::string> m_listPack2FileNameHead;
    std::vector<std::string> m_listDirNeverExpire;
    std::vector<std::string> m_listResourceDir;
    std::vector<std::string> m_listSharedDependAsset;
    std::vector<std::string> m_listIgnorAsset;
    std::vector<EditorAbPreloadWebGLItem> m_listPreloadResourceWebGL;
    std::vector<EditorAbPreloadWebGLItem> m_listPreloadSceneWebGL;
};

class AssetBundleConfig {
public:
    // Empties the rule manager and installs the packing rule as its only rule.
    static void InitConfig(bool runtime, bool webgl);
};

}  // namespace WukGame
