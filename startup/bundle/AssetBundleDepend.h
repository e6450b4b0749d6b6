#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "startup/release/AsyncTextFileSet.h"

namespace WukGame {

// A resource or scene whose bundles the web build opens in advance: how many synchronous loads may use
// it (-1: until its groups release it), the groups that own it, and whether its asset goes into the
// resource cache too.
struct AssetPreloadResWebGLItem {
    std::string m_groupKey;
    std::string m_asset;  // resource path or scene name
    int m_useCount = 0;
    int m_from = 0;  // 0 resource, 1 scene
    std::vector<std::string> m_ownGroupKey;
    bool m_needLoadTemplate = false;
};

// The index the bundle build writes beside the bundles: owners of resources, dependencies, asset-name
// lists, never-expire bundles, shader locations and the web build's preload list.
class AssetBundleDepend {
public:
    static AssetBundleDepend& Instance();
    static void ResetForTests();

    // Optional existence test of bundle files; none installed by the program.
    static inline std::function<bool(const std::string& fileName)> CheckFileExist;

    Engine::Routine Init(Engine::Behaviour& behaviour);
    // Rebuilds the maps from the texts of the index files (a missing text leaves its maps empty).
    void ParseIndex(const std::function<std::optional<std::string>(const std::string&)>& text);
    bool IsInited() const { return m_inited; }

    std::optional<std::string> GetOwnerAbHashPathFromResourcePath(const std::string& resPath) const;
    const std::vector<std::string>* GetAssetDeps(const std::string& bundle) const;
    const std::vector<std::string>& GetAssetAllDeps(const std::string& bundle);
    const std::vector<std::string>* GetIncResourceNameListInAb(const std::string& bundle) const;
    bool IsNeverExpireAb(const std::string& bundle) const { return m_neverExpireAbSet.count(bundle) > 0; }
    bool IsAllDependsExist(const std::string& bundle);
    bool IsResourceAllDependsExist(const std::string& resPath);
    bool IsSceneAllDependsExist(const std::string& sceneName);
    void OnFileDownloaded(const std::string& bundle) { m_fileExistDict.erase(bundle); }
    std::optional<std::string> GetShaderFileName(const std::string& shaderName) const;
    const std::vector<AssetPreloadResWebGLItem>& GetWebGLPreloadResouceList() const { return m_listPreloadWebGLItem; }
    std::optional<std::string> ReadTextFile(const std::string& fileName) const;
    void SetInitError(std::string text) { m_initError = std::move(text); }
    void PrintShaderDebug() const;
    const std::map<std::string, std::string>& ShaderMap() const { return m_mapShaderNameInfo; }

private:
    AssetBundleDepend() = default;
    void ParseResources(const std::string& text);
    void ParseDeps(const std::string& text);
    void ParseResourcesDir(const std::string& text);
    void ParseNeverExpire(const std::string& text);
    void ParseShaderInfo(const std::string& text);
    void ParsePreloadWebGL(const std::string& text);

    std::map<std::string, std::vector<std::string>> m_allDepends;
    std::map<std::string, std::vector<std::string>> m_allNestDeps;
    std::map<std::string, std::string> m_mapAsset2AbHash;
    std::map<std::string, std::vector<std::string>> m_mapResourceDirList;
    std::set<std::string> m_neverExpireAbSet;
    std::map<std::string, bool> m_fileExistDict;
    std::map<std::string, std::string> m_mapShaderNameInfo;
    bool m_inited = false;
    std::vector<AssetPreloadResWebGLItem> m_listPreloadWebGLItem;
    std::unique_ptr<AsyncTextFileSet> m_fileSet;
    std::string m_initError;
};

}  // namespace WukGame
