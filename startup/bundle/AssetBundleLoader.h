#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AssetBundleWWWLoader.h"

namespace WukGame {

enum class AbLoadFromType { FromResource = 0, FromScene = 1 };

// A web build's own bundle transport; none is installed, the engine's is used.
class IWebRequestABHandle {
public:
    virtual ~IWebRequestABHandle() = default;
    virtual void UnloadAssetBundle(Engine::AssetBundle* bundle, bool unloadAllLoadedObjects) = 0;
    virtual std::string TypeName() const = 0;
};

struct AsyncLoadResourceTask {
    std::string m_resPath;
};

// Resource path to loaded asset through the bundle index, the pool and the bundle opener.
class AssetBundleLoader : public BBehaviourSingleton<AssetBundleLoader> {
    ENGINE_OBJECT(AssetBundleLoader, BBehaviourSingleton<AssetBundleLoader>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.AssetBundleLoader";

    Engine::Routine Init(bool traceMd5, IWebRequestABHandle* customHandler);
    bool IsInited() const { return m_bInited; }
    void OnDestroy() override;

    Engine::Object* LoadResource(const std::string& resPath, const Engine::TypeInfo& type, bool logNotFound);
    template <class T>
    T* LoadResource(const std::string& resPath, bool logNotFound) {
        return dynamic_cast<T*>(LoadResource(resPath, Engine::TypeOf<T>(), logNotFound));
    }
    std::optional<std::vector<Engine::Object*>> LoadAllResource(const std::string& resPath, const Engine::TypeInfo& type);
    bool SyncLoadAllDependAsset(const std::string& bundle, AbLoadFromType fromType, const std::string& fromSource,
                                bool persist);
    Engine::Shader* FindShader(const std::string& name);
    void WarmupAllShaders();
    Engine::AssetBundle* GetAssetBundle(const std::string& bundle);
    static std::string GetResourceFileName(const std::string& resPath);
    bool IsResourceAbExist(const std::string& resPath);
    bool IsAssetBundleExist(const std::string& bundle);
    bool IsSceneAbExist(const std::string& sceneName);
    bool IsAllDependAbLoaded(const std::string& bundle);
    bool IsCompressTypeAb(const std::string& bundle);
    bool IsCanFastCreateAb(const std::string& bundle) { return !IsCompressTypeAb(bundle); }
    Engine::AssetBundle* CreateAssetBundle(const std::string& bundle);
    Engine::AssetBundle* FastCreateAssetBundle(const std::string& bundle) { return m_wwwLoader.StartSyncLoad(bundle); }
    std::string MapMd5Name(const std::string& bundle) const;
    bool LoadMd5Map();
    bool IsHaveLoadingTask() const { return !m_listResourceLoadingQueue.empty(); }
    int GetAsyncLoadingResourceCount() const { return static_cast<int>(m_listResourceLoadingQueue.size()); }
    IWebRequestABHandle* CustomHandler() const { return m_customHandler; }
    void SetCustomHandler(IWebRequestABHandle* handler);
    const std::string& lastError() const { return m_lastErr; }
    bool haveError() const { return !m_lastErr.empty(); }
    void ResetErr() { m_lastErr.clear(); }

private:
    bool SyncLoadStep(const std::string& bundle, const std::string& from, bool persist,
                      AssetBundleLoadStackItem& stack);

    bool m_bInited = false;
    std::string m_lastErr;
    std::map<std::string, Engine::Ref<Engine::Shader>> m_abShaderMap;
    bool m_allShaderMapWarmup = false;
    std::map<std::string, std::string> m_md5Map;
    std::set<std::string> m_syncReadAbMerge;
    AssetBundleWWWLoader m_wwwLoader;
    std::list<AsyncLoadResourceTask> m_listResourceLoadingQueue;
    std::set<std::string> m_resourceLoadingMap;
    IWebRequestABHandle* m_customHandler = nullptr;
};

}  // namespace WukGame
