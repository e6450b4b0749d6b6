/*
 * Turns a resource path into a loaded asset: finds the bundle that owns the path, gets that bundle
 * and its dependencies into AssetBundlePool, then requests the asset from the bundle. The
 * asynchronous loads are routines that poll a queue of AsyncLoadNode objects once per frame and
 * report through callbacks. Concurrent routines share one open per bundle through
 * m_masterLoadingNode, so nodes have to come from AllocLoadingNode and go back through
 * FreeLoadingNode. The loading list and its path set throttle resource loads and keep loads of one
 * path apart. Failed downloads can be retried, and a shared AssetBunderLoaderFailOper carries the
 * question when the retries run out.
 */
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/BAsyncOper.h"
#include "core/app/BBehaviourSingleton.h"
#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AssetBundleWWWLoader.h"

namespace WukGame {

// The kinds of source a bundle is opened for: the loader's name of the preload entries' kinds.
using AbLoadFromType = AssetBundleLoadFromType;


// Stands for one resource load that has passed the throttle. Routines still waiting for their turn
// have no entry, so the queue's size counts started loads.
struct AsyncLoadResourceTask {
    std::string m_resPath;
};

// Records of this family that no load makes yet.
struct AsyncLoadAbTask {
    std::string m_abPath;
};
struct AsyncLoadAb {
    std::string m_debugFrom;
    std::string m_abPath;
    Engine::Object* m_mainAsset = nullptr;
};
struct BatAsyncLoadResourceTaskResult {
    std::string m_resPath;
    Engine::Object* m_object = nullptr;
};

// The usual path is StateInit, StateAsyncLoad, StateDestroy. A web download that has used up its
// retries goes to StateWaitConfirmRetry if there is someone to ask; from there StateConfirmRetry
// leads back to StateInit with a fresh retry count, and StateCancelRetry makes the next check
// fail.
enum class AsyncLoadNodeState {
    StateInit = 0,
    StateAsyncLoad = 1,
    StateWaitConfirmRetry = 2,
    StateCancelRetry = 3,
    StateConfirmRetry = 4,
    StateDestroy = 5,
};

// StatuInit means nobody has been asked yet, and it is the one state from which NotifyConfirmRetry
// asks. ConfirmRetry moves StatuWaitConfirm on to one of the two answers.
enum class AssetBundleFailOperStatus { StatuInit = 0, StatuWaitConfirm = 1, StatusConfrimRetry = 2, StatusConfirmCancel = 3 };

// The question, shared by the bundles of one preload, whether to retry the downloads that kept failing.
class AssetBunderLoaderFailOper {
public:
    AssetBunderLoaderFailOper();
    AssetBundleFailOperStatus Status() const { return m_stauts; }
    void SetStatus(AssetBundleFailOperStatus status);
    // Real time in seconds at which the status last changed, or at which the object was made if it
    // has not changed since.
    float StatusTime() const { return m_statusTime; }
    // Answers the question; ignored unless it is being asked.
    void ConfirmRetry(bool retry);

private:
    float m_statusTime = 0;
    AssetBundleFailOperStatus m_stauts = AssetBundleFailOperStatus::StatuInit;
};

// One bundle one load routine waits for. A follower waits for the master that really opens the bundle,
// and is done once its master is destroyed.
class AsyncLoadNode {
public:
    explicit AsyncLoadNode(std::string abPath) : m_abPath(std::move(abPath)) {}
    // Makes a follower. m_masterNode has to stay declared before m_abPath, because members are
    // initialised in declaration order and the path is read through the master. The master must
    // not be null.
    explicit AsyncLoadNode(std::shared_ptr<AsyncLoadNode> master)
        : m_masterNode(std::move(master)), m_abPath(m_masterNode->m_abPath) {}
    ~AsyncLoadNode() { Dispose(); }
    AssetBundleAsyncLoadRequest* CreateRequest() const { return m_createRequest.get(); }
    bool IsDestory() const { return m_state == AsyncLoadNodeState::StateDestroy; }
    void SetCreateRequest(std::unique_ptr<AssetBundleAsyncLoadRequest> request);
    // Drops the request; a bundle it opened that never reached the pool is closed again.
    void Dispose();

    // Null for a master. A follower's pointer keeps the master object alive after it has left the
    // loader's map, so that its destroyed state can still be read.
    std::shared_ptr<AsyncLoadNode> m_masterNode;
    std::string m_abPath;
    float m_startTime = 0;
    std::string m_debugFrom;
    // Passed to the pool together with m_debugFrom when the opened bundle is bound. The master's
    // values are the ones used, since a follower binds nothing it opened itself.
    bool m_persist = false;
    AsyncLoadNodeState m_state = AsyncLoadNodeState::StateInit;
    std::string m_wwwUrl;
    // Counts the repeats after the first open, so a limit of 2 allows three opens in a row before
    // the node gives up or asks.
    int m_retryCount = 0;
    // True once the pool has taken the opened bundle. Dispose reads it to decide whether the
    // bundle still belongs to this node and has to be unloaded.
    bool m_bound = false;

private:
    std::unique_ptr<AssetBundleAsyncLoadRequest> m_createRequest;
};

using AsyncLoadNodePtr = std::shared_ptr<AsyncLoadNode>;
using AbLoadProgress = std::function<void(float)>;
using AbLoadedAction = std::function<void(const std::string& abPath, Engine::AssetBundle* bundle)>;
using AbAssetLoadedAction = std::function<void(Engine::Object* asset)>;
using AbLoadFailedAction =
    std::function<void(const std::shared_ptr<AssetBunderLoaderFailOper>& question, const std::string& abPath)>;

// Resource path to loaded asset through the bundle index, the pool and the bundle opener.
class AssetBundleLoader : public BBehaviourSingleton<AssetBundleLoader> {
    ENGINE_OBJECT(AssetBundleLoader, BBehaviourSingleton<AssetBundleLoader>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.AssetBundleLoader";

    Engine::Routine Init(bool traceMd5, IWebRequestABHandle* customHandler);
    // The start-up's step: runs Init (with the debug names, no handler) on the loader's object, waits for
    // it, and sets *inited to whether the loader is ready.
    static Engine::Routine StartupInit(std::shared_ptr<bool> inited);
    bool IsInited() const { return m_bInited; }
    void OnDestroy() override;

    Engine::Object* LoadResource(const std::string& resPath, const Engine::TypeInfo& type, bool logNotFound);
    template <class T>
    T* LoadResource(const std::string& resPath, bool logNotFound) {
        // The cast yields null when the loaded object is not a T, so a null result covers both a
        // missing asset and one of another type.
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
    // Returns what the opener gives without binding it to the pool here, unlike the asynchronous
    // path, where CheckLoadNode does the binding.
    Engine::AssetBundle* FastCreateAssetBundle(const std::string& bundle) { return m_wwwLoader.StartSyncLoad(bundle); }
    std::string MapMd5Name(const std::string& bundle) const;
    bool LoadMd5Map();
    bool IsHaveLoadingTask() const { return !m_listResourceLoadingQueue.empty(); }
    int GetAsyncLoadingResourceCount() const { return static_cast<int>(m_listResourceLoadingQueue.size()); }
    static int ResourceMaxAsyncLoadNum();

    // Asynchronous loads: routines on the loader's object that advance once per frame.
    Engine::RoutineHandle StartLoadResourceAsync(std::string resPath, const Engine::TypeInfo& type,
                                                 AbLoadProgress progress, AbAssetLoadedAction loadedAction,
                                                 const BAsyncOper* oper);
    // The callback gets a null bundle if abPath is not in the pool at the end. Failed dependencies
    // are not reported separately.
    Engine::RoutineHandle StartLoadAssetBundleAsync(std::string abPath, AbLoadProgress progress,
                                                    AbLoadedAction loadedAction, std::string debugFrom, bool loadAsFast);
    Engine::Routine LoadAssetBundleAsync(std::string abPath, AbLoadProgress progress, AbLoadedAction loadedAction,
                                         float intervalDur, std::string debugFrom, bool loadAsFast);
    // Polls the queue once and removes the nodes that are finished, whether they succeeded or
    // failed. A maxInterval of 0.001 or less, or loadAsFast, lifts the time limit; a
    // maxCheckLoadingCount below 1 lifts the count limit.
    void CheckLoadingQueue(AssetBundleLoadStackItem& stack, std::vector<AsyncLoadNodePtr>& queue, float maxInterval,
                           std::set<std::string>& newAddAbSet, bool loadAsFast, int maxCheckLoadingCount,
                           const std::shared_ptr<AssetBunderLoaderFailOper>& failOper,
                           const AbLoadFailedAction& onLoadFailed);
    // Advances one node by one step. Returns 0 while the node has to be checked again, 1 when
    // there is nothing left to wait for, and -1 when the load failed. A 1 for a follower does not
    // prove that the bundle is there, because its master may have failed.
    int CheckLoadNode(AssetBundleLoadStackItem& stack, AsyncLoadNode& node, std::set<std::string>& newAddAbSet,
                      const std::shared_ptr<AssetBunderLoaderFailOper>& failOper, const AbLoadFailedAction& onLoadFailed);
    AsyncLoadNodePtr AllocLoadingNode(const std::string& abPath);
    void FreeLoadingNode(const AsyncLoadNodePtr& node);
    void NotifyConfirmRetry(const std::string& abPath, const std::shared_ptr<AssetBunderLoaderFailOper>& failOper,
                            const AbLoadFailedAction& onLoadFailed);
    void AddResourceLoadingList(const std::string& resPath);
    void RemoveResourceLoadingList(const std::string& resPath);
    // True from the moment a master is allocated until FreeLoadingNode takes it out, so it also
    // covers a master waiting for an answer about a retry.
    bool IsMasterLoading(const std::string& abPath) const { return m_masterLoadingNode.count(abPath) > 0; }
    IWebRequestABHandle* CustomHandler() const { return m_customHandler; }
    void SetCustomHandler(IWebRequestABHandle* handler);
    const std::string& lastError() const { return m_lastErr; }
    bool haveError() const { return !m_lastErr.empty(); }
    void ResetErr() { m_lastErr.clear(); }

    // The web build's preload sets: bundles opened in advance for loads that must be synchronous.
    using PreloadItemPtr = std::shared_ptr<AssetPreloadResWebGLItem>;
    using PreloadProgress = std::function<void(int done, int total)>;
    Engine::Routine PreloadWebGLResList(std::vector<PreloadItemPtr> items, int maxPreloadCountOnce,
                                        PreloadProgress progress, AbLoadFailedAction onLoadFailed);
    Engine::Routine PreloadStartupWebGLResList(PreloadProgress progress, int maxPreloadCountOnce);
    void AddLoadedPreloadResource(const PreloadItemPtr& item);
    void CheckClearLoadedPreload(AbLoadFromType kind, const std::string& source);
    void ClearWebGLPreload(const std::string& groupKey);
    bool IsWebGLPreloaded(AbLoadFromType kind, const std::string& source);
    // Looks at preloaded resources and leaves out preloaded scenes, which are kept in a map of
    // their own.
    bool IsCurrInPreload(const std::string& resPath) const { return m_dictCurrPreloadResource.count(resPath) > 0; }
    PreloadItemPtr FindPreloadingItem(const AssetPreloadResWebGLItem& item);
    // Adds both maps: 3 resources and 2 scenes give 5.
    int GetPreloadResourceCount() const {
        return static_cast<int>(m_dictCurrPreloadResource.size() + m_dictCurrPreloadScene.size());
    }
    std::string GetAllPreloadDebugInfo(AbLoadFromType kind);
    std::optional<std::string> GetPreloadAssetBundleName(const AssetPreloadResWebGLItem& item) const;

private:
    std::map<std::string, PreloadItemPtr>* GetCurrPreloadDict(AbLoadFromType kind);
    Engine::Routine LoadResoruceAsync(std::string resPath, const Engine::TypeInfo* type, AbLoadProgress progress,
                                      AbAssetLoadedAction loadedAction, BAsyncOperWatch oper);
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
    // Holds the same paths as m_listResourceLoadingQueue for quick lookup. Change the two together
    // through AddResourceLoadingList and RemoveResourceLoadingList, or a load of a leftover path
    // would wait forever.
    std::set<std::string> m_resourceLoadingMap;
    IWebRequestABHandle* m_customHandler = nullptr;
    // Maps a bundle path to the node that opens it. While an entry exists, further requests for
    // the path become followers instead of opening the bundle a second time.
    std::map<std::string, AsyncLoadNodePtr> m_masterLoadingNode;
    // A preloaded entry whose template is being loaded into the resource cache.
    struct AsyncPreloadResourceNode {
        PreloadItemPtr m_item;
        std::unique_ptr<Engine::AssetBundleRequest> m_request;
        int m_cacheTime = 0;
    };
    std::map<std::string, PreloadItemPtr> m_dictCurrPreloadResource;
    std::map<std::string, PreloadItemPtr> m_dictCurrPreloadScene;
};

}  // namespace WukGame
