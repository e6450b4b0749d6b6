#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "startup/release/AssetBundleRule.h"
#include "startup/release/AsyncTextFileSet.h"

namespace WukGame {

// A resource or scene whose bundles the web build opens in advance: how many synchronous loads may use
// it (-1: until its groups release it), the groups that own it (it lives while one does), and whether its
// asset goes into the resource cache too.
class AssetPreloadResWebGLItem {
public:
    AssetPreloadResWebGLItem(std::string groupKey, std::string resPath, int32_t useCount, AssetBundleLoadFromType fromType,
                             bool needLoadObject);

    // Adds the keys it does not own yet, in order.
    void AddToGroup(const std::vector<std::string>& toAddGroupKey);
    bool IsInGroup(const std::string& groupKey) const;
    // Removes one occurrence of the key.
    void RmvFromGroup(const std::string& groupKey);
    bool IsInAnyGroup() const { return !m_ownGroupKey.empty(); }

    AssetBundleLoadFromType m_fromType;
    std::string m_resPath;  // resource path or scene name
    int32_t m_useCount;
    std::vector<std::string> m_ownGroupKey;
    bool m_needLoadTemplate;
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
