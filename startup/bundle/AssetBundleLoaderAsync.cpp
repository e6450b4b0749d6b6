// The asynchronous half of the bundle loader: bundle loads across frames with shared opens, download
// retries of the web build, and the throttled load of one asset by resource path.

#include <algorithm>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "engine/Time.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AsyncLoadScope.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame {

namespace {
// Names the source for both AddRef and DecRef in LoadResoruceAsync, so the reference is given back
// under the name it was taken with.
constexpr const char* kFromLoadResource = AssetBundleSystemRefSource::FROM_LOAD_RESOURCE;


// Takes a path off the loading list when the routine ends, including when its frame is destroyed
// in the middle of a wait. Without this, later loads of the same path would wait on an entry
// nobody removes.
struct ResourceLoadingScope {
    Engine::Ref<AssetBundleLoader> loader;
    std::string resPath;
    bool active = false;
    void Release() {
        if (!active) return;
        // Cleared first, so that the destructor does nothing after an explicit Release and cannot
        // remove an entry that a newer load of the same path has added since.
        active = false;
        if (AssetBundleLoader* owner = loader.get()) owner->RemoveResourceLoadingList(resPath);
    }
    ~ResourceLoadingScope() { Release(); }
};
}  // namespace

AssetBunderLoaderFailOper::AssetBunderLoaderFailOper() : m_statusTime(Engine::Time::realtimeSinceStartup()) {}

void AssetBunderLoaderFailOper::SetStatus(AssetBundleFailOperStatus status) {
    // Setting the same status again keeps the old time, so StatusTime measures from the real
    // change.
    if (status == m_stauts) return;
    m_stauts = status;
    m_statusTime = Engine::Time::realtimeSinceStartup();
}

void AssetBunderLoaderFailOper::ConfirmRetry(bool retry) {
    // Drops an answer that comes before the question or after an earlier answer, so the first
    // answer stands.
    if (m_stauts != AssetBundleFailOperStatus::StatuWaitConfirm) return;
    m_stauts = retry ? AssetBundleFailOperStatus::StatusConfrimRetry : AssetBundleFailOperStatus::StatusConfirmCancel;
    m_statusTime = Engine::Time::realtimeSinceStartup();
}

// Takes ownership of the new request and disposes the one it replaces, which is how a retry gets
// rid of the failed download. The equality test matters when both are null.
void AsyncLoadNode::SetCreateRequest(std::unique_ptr<AssetBundleAsyncLoadRequest> request) {
    if (m_createRequest.get() == request.get()) return;
    if (m_createRequest) m_createRequest->Dispose();
    m_createRequest = std::move(request);
}

void AsyncLoadNode::Dispose() {
    if (m_createRequest) {
        // An opened bundle that was not bound has no other owner here, for example when the pool
        // got the same bundle by another way while this request was running. Unload(false) closes
        // the bundle but leaves objects already loaded from it alive.
        if (!m_bound && m_createRequest->isDone()) {
            if (Engine::AssetBundle* opened = m_createRequest->assetBundle()) opened->Unload(false);
        }
        m_createRequest->Dispose();
        m_createRequest.reset();
    }
    // Followers watch for this state. Since the request is reset above, a second call, such as the
    // one from the destructor, finds nothing more to release.
    m_state = AsyncLoadNodeState::StateDestroy;
}

int AssetBundleLoader::ResourceMaxAsyncLoadNum() { return GameCoreConfig::ResourceMaxAsyncLoadNum; }

void AssetBundleLoader::AddResourceLoadingList(const std::string& resPath) {
    m_listResourceLoadingQueue.push_back({resPath});
    m_resourceLoadingMap.insert(resPath);
}

void AssetBundleLoader::RemoveResourceLoadingList(const std::string& resPath) {
    // Removes every entry with this path, not just the first, to match the set, which holds a path
    // once.
    m_listResourceLoadingQueue.remove_if([&](const AsyncLoadResourceTask& task) { return task.m_resPath == resPath; });
    m_resourceLoadingMap.erase(resPath);
}

// The first caller for a path becomes its master and is entered in the map; later callers get a
// follower of their own. Each routine can therefore free its node without knowing who else is
// waiting.
AsyncLoadNodePtr AssetBundleLoader::AllocLoadingNode(const std::string& abPath) {
    auto master = m_masterLoadingNode.find(abPath);
    if (master != m_masterLoadingNode.end()) return std::make_shared<AsyncLoadNode>(master->second);
    auto node = std::make_shared<AsyncLoadNode>(abPath);
    m_masterLoadingNode[abPath] = node;
    return node;
}

void AssetBundleLoader::FreeLoadingNode(const AsyncLoadNodePtr& node) {
    // Freeing a follower must not touch the shared open, so the master and its map entry stay as
    // they are.
    if (!node || node->m_masterNode) return;
    auto it = m_masterLoadingNode.find(node->m_abPath);
    // Comparing the node as well as the path protects the entry of a newer master registered for
    // the same bundle.
    if (it != m_masterLoadingNode.end() && it->second == node) m_masterLoadingNode.erase(it);
    node->Dispose();
}

void AssetBundleLoader::NotifyConfirmRetry(const std::string& abPath,
                                           const std::shared_ptr<AssetBunderLoaderFailOper>& failOper,
                                           const AbLoadFailedAction& onLoadFailed) {
    // Several bundles may fail under one shared question. The first one to get here asks, and the
    // rest find the status already changed and stay silent.
    if (!failOper || failOper->Status() != AssetBundleFailOperStatus::StatuInit) return;
    // Set before the callback, because ConfirmRetry ignores answers while the status is not
    // StatuWaitConfirm. A callback may thus answer at once.
    failOper->SetStatus(AssetBundleFailOperStatus::StatuWaitConfirm);
    if (onLoadFailed) onLoadFailed(failOper, abPath);
}

int AssetBundleLoader::CheckLoadNode(AssetBundleLoadStackItem& stack, AsyncLoadNode& node,
                                     std::set<std::string>& newAddAbSet,
                                     const std::shared_ptr<AssetBunderLoaderFailOper>& failOper,
                                     const AbLoadFailedAction& onLoadFailed) {
    AssetBundlePool* pool = AssetBundlePool::Instance();
    if (pool == nullptr) return -1;
    // Tested on every poll and ahead of the follower test. A follower normally succeeds here: its
    // master has put the bundle in the pool, and the follower still has to bind it to its own
    // stack before it counts as finished.
    if (pool->TryGetAssetBundle(node.m_abPath)) {
        pool->BindAbToStack(stack, node.m_abPath);
        return 1;
    }
    // Reached when the bundle is not in the pool. If the master is destroyed by now, nobody is
    // opening the bundle for this node any more, so waiting ends without a bundle.
    if (node.m_masterNode) return node.m_masterNode->IsDestory() ? 1 : 0;
    // Starts or restarts the download. The node keeps its previous request if the opener returns
    // none, and the caller then fails the node.
    auto startOpen = [&]() {
        std::string url;
        auto request = m_wwwLoader.StartAsyncLoad(node.m_abPath, url);
        node.m_wwwUrl = url;
        if (!request) {
            BLogger::EditorFatal("m_wwwLoader.StartAsyncLoad failed: {0}, from:{1}, url: {2}", MapMd5Name(node.m_abPath),
                                 MapMd5Name(node.m_debugFrom), url);
            return false;
        }
        node.SetCreateRequest(std::move(request));
        return true;
    };
    switch (node.m_state) {
    case AsyncLoadNodeState::StateInit:
        if (AssetBundleUtil::traceAssetBundleDebug) node.m_startTime = Engine::Time::realtimeSinceStartup();
        if (!startOpen()) return -1;
        node.m_state = AsyncLoadNodeState::StateAsyncLoad;
        return 0;
    case AsyncLoadNodeState::StateAsyncLoad: {
        AssetBundleAsyncLoadRequest* request = node.CreateRequest();
        if (request == nullptr) return -1;
        if (!request->isDone()) return 0;
        if (Engine::AssetBundle* bundle = request->assetBundle()) {
            pool->BindAssetsToPool(stack, node.m_abPath, bundle, node.m_persist, node.m_debugFrom);
            // Has to be set before the node is freed, which CheckLoadingQueue does right after
            // this return. Otherwise Dispose would unload the bundle the pool has just taken.
            node.m_bound = true;
            // Collects the bundles opened by this node itself; those found in the pool or opened
            // by another routine's master are not added.
            newAddAbSet.insert(node.m_abPath);
            if (AssetBundleUtil::traceAssetBundleDebug)
                BLogger::Info("Async Create AssetBundle: {0}, From:{1}, used time: {2}, url:{3}",
                              MapMd5Name(node.m_abPath), MapMd5Name(node.m_debugFrom),
                              Engine::Time::realtimeSinceStartup() - node.m_startTime, node.m_wwwUrl);
            return 1;
        }
        // Outside web mode the first failure is final.
        if (!GameCoreConfig::RunWebGLMode()) return -1;
        // Read before startOpen, which replaces and destroys this request and leaves the pointer
        // dangling.
        std::string lastError = request->error();
        // With a retry count of 2, the first and second failures each start a new download, and
        // the third goes on to the code below.
        if (node.m_retryCount < GameCoreConfig::WebGLAssetBundleRetryCount) {
            ++node.m_retryCount;
            if (!startOpen()) return -1;
            BLogger::EditorFatal("retry load assetbundle: {0}, from:{1}, url: {2}, retry count:{3}, last error:{4}",
                                 MapMd5Name(node.m_abPath), MapMd5Name(node.m_debugFrom), node.m_wwwUrl,
                                 node.m_retryCount, lastError);
            return 0;
        }
        // Without both a question object and a callback nobody could answer, so the node fails
        // instead of waiting.
        if (!failOper || !onLoadFailed) {
            BLogger::EditorFatal("Async Load assetbundle failed, cancel load: {0}, from:{1}, url: {2}, error: {3}",
                                 MapMd5Name(node.m_abPath), MapMd5Name(node.m_debugFrom), node.m_wwwUrl, lastError);
            return -1;
        }
        node.m_state = AsyncLoadNodeState::StateWaitConfirmRetry;
        NotifyConfirmRetry(node.m_abPath, failOper, onLoadFailed);
        BLogger::EditorFatal("Load assetbundle failed, wait ui confirm: {0}, from:{1}, url: {2}, error: {3}",
                             MapMd5Name(node.m_abPath), MapMd5Name(node.m_debugFrom), node.m_wwwUrl, lastError);
        return 0;
    }
    // Keeps the node in the queue. Polling does not leave this state; m_state has to be changed
    // from outside this method.
    case AsyncLoadNodeState::StateWaitConfirmRetry:
        return 0;
    case AsyncLoadNodeState::StateConfirmRetry:
        // The download does not start here but on the next check, through StateInit, with the full
        // number of retries available again.
        node.m_state = AsyncLoadNodeState::StateInit;
        node.m_retryCount = 0;
        return 0;
    case AsyncLoadNodeState::StateCancelRetry:
        return -1;
    // StateDestroy ends up here: a freed node must not be checked again.
    default:
        BLogger::Assert(false);
        return -1;
    }
}

void AssetBundleLoader::CheckLoadingQueue(AssetBundleLoadStackItem& stack, std::vector<AsyncLoadNodePtr>& queue,
                                          float maxInterval, std::set<std::string>& newAddAbSet, bool loadAsFast,
                                          int maxCheckLoadingCount,
                                          const std::shared_ptr<AssetBunderLoaderFailOper>& failOper,
                                          const AbLoadFailedAction& onLoadFailed) {
    float start = Engine::Time::realtimeSinceStartup();
    // The limit applies to the index, which moves on past unfinished nodes only. With a limit of 2
    // and a queue of A, B, C, if A finishes, C takes its place and is checked, then B.
    for (size_t i = 0; i < queue.size() && (maxCheckLoadingCount < 1 || i < static_cast<size_t>(maxCheckLoadingCount));) {
        // Stops once the time budget is spent; the remaining nodes wait for the next call. The
        // budget is tested between nodes, so a single slow step can still exceed it.
        if (maxInterval > 0.001f && !loadAsFast && Engine::Time::realtimeSinceStartup() > start + maxInterval) break;
        // A copy of the pointer, so the node outlives its slot when that is overwritten below.
        AsyncLoadNodePtr node = queue[i];
        if (CheckLoadNode(stack, *node, newAddAbSet, failOper, onLoadFailed) != 0) {
            FreeLoadingNode(node);
            // Fills the gap with the last node instead of shifting the rest. The index stays put
            // so that the moved node is checked too, and queue order is not kept.
            queue[i] = queue.back();
            queue.pop_back();
        } else {
            ++i;
        }
    }
}

Engine::RoutineHandle AssetBundleLoader::StartLoadAssetBundleAsync(std::string abPath, AbLoadProgress progress,
                                                                   AbLoadedAction loadedAction, std::string debugFrom,
                                                                   bool loadAsFast) {
    // Allows about one sixtieth of a second of polling per frame, which loadAsFast overrides.
    return StartRoutine(LoadAssetBundleAsync(std::move(abPath), std::move(progress), std::move(loadedAction),
                                             1.0f / 60.0f, std::move(debugFrom), loadAsFast));
}

// Gathers the dependency list, binds what is already pooled, makes nodes for the rest and polls
// them frame by frame. The callback runs inside this routine after the scope is closed, so a
// caller that wants to keep the bundle should take its reference there.
Engine::Routine AssetBundleLoader::LoadAssetBundleAsync(std::string abPath, AbLoadProgress progress,
                                                        AbLoadedAction loadedAction, float intervalDur,
                                                        std::string debugFrom, bool loadAsFast) {
    AssetBundlePool* pool = AssetBundlePool::Instance();
    if (pool == nullptr) {
        if (loadedAction) loadedAction(abPath, nullptr);
        co_return;
    }
    AsyncLoadScope scope;
    scope.loader = this;
    scope.stack = AssetBundlePool::AllocAbStackItem();
    pool->PushAbStack(scope.stack);
    // For example, abPath "ui.ab" and debugFrom "icons/a" give "ui.ab:icons/a" in the logs.
    std::string from = debugFrom.empty() ? abPath : abPath + ":" + debugFrom;
    std::vector<std::string> all = AssetBundleDepend::Instance().GetAssetAllDeps(abPath);
    for (const auto& name : all) {
        if (pool->TryGetAssetBundle(name)) {
            pool->BindAbToStack(*scope.stack, name);
        } else {
            AsyncLoadNodePtr node = AllocLoadingNode(name);
            node->m_debugFrom = from;
            scope.queue.push_back(std::move(node));
        }
    }
    const size_t total = scope.queue.size();
    std::set<std::string> newAdd;
    // If everything was pooled already, the loop is skipped: progress is not called, and total,
    // being zero, is not used as a divisor.
    while (!scope.queue.empty()) {
        // No count limit and no retry question, so a web download that has used up its retries
        // fails here rather than waiting for an answer.
        CheckLoadingQueue(*scope.stack, scope.queue, intervalDur, newAdd, loadAsFast, 0, nullptr, nullptr);
        // With 4 nodes at the start and 3 left this reports 0.25. Failed nodes leave the queue as
        // well, so reaching 1 does not mean success.
        if (progress) progress(static_cast<float>(total - scope.queue.size()) / static_cast<float>(total));
        // Tested again so that no extra frame is spent once the last node is gone.
        if (!scope.queue.empty()) co_await Engine::NextFrame{};
    }
    scope.Close();
    if (loadedAction) {
        // Fetched again, because the pool may have gone away during the frames spent waiting.
        AssetBundlePool* after = AssetBundlePool::Instance();
        loadedAction(abPath, after ? after->TryGetAssetBundle(abPath) : nullptr);
    }
}

Engine::RoutineHandle AssetBundleLoader::StartLoadResourceAsync(std::string resPath, const Engine::TypeInfo& type,
                                                                AbLoadProgress progress,
                                                                AbAssetLoadedAction loadedAction,
                                                                const BAsyncOper* oper) {
    // Stores the address of type, so the type info has to outlive the routine. The operation is
    // wrapped in a watch because it may end before the load does.
    return StartRoutine(
        LoadResoruceAsync(std::move(resPath), &type, std::move(progress), std::move(loadedAction), BAsyncOperWatch(oper)));
}

Engine::Routine AssetBundleLoader::LoadResoruceAsync(std::string resPath, const Engine::TypeInfo* type,
                                                     AbLoadProgress progress, AbAssetLoadedAction loadedAction,
                                                     BAsyncOperWatch oper) {
    auto callBack = [&loadedAction](Engine::Object* asset) {
        if (loadedAction) loadedAction(asset);
    };
    auto owner = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath);
    if (!owner) {
        BLogger::Info("XResource.Load({0}) failed, cant find asset bundle", resPath);
        callBack(nullptr);
        co_return;
    }
    co_await Engine::NextFrame{};
    // Besides the throttle, a path that is already loading holds back further loads of it. The
    // cache is looked up after this wait, so a later load can use what was cached in the meantime.
    while ((GameCoreConfig::EnableResourceAsyncLimit &&
            GetAsyncLoadingResourceCount() > ResourceMaxAsyncLoadNum()) ||
           m_resourceLoadingMap.count(resPath) > 0)
        co_await Engine::NextFrame{};
    // Tested once, after the wait for a turn, so that a load whose operation has ended opens no
    // bundle. A load started without an operation skips the test.
    if (oper.Given() && !oper.IsValid() && loadedAction) {
        loadedAction(nullptr);
        co_return;
    }
    LoadFromType from = LoadFromType::FROM_INVALD;
    if (XResCacheMgr::Instance().GetCacheData(resPath, from)) {
        // Puts a frame between the cache hit and the callback. The entry may disappear during that
        // frame, so it is read again, and if it is gone the normal load follows.
        co_await Engine::NextFrame{};
        if (Engine::Object* cached = XResCacheMgr::Instance().GetCacheData(resPath, from)) {
            callBack(cached);
            co_return;
        }
    }
    // Created right before the path is listed, so each exit from here on takes it off again.
    ResourceLoadingScope loading{this, resPath, true};
    AddResourceLoadingList(resPath);
    AssetBundlePool* pool = AssetBundlePool::Instance();
    // Used for the trace below. The difference also includes bundles that other loads added or
    // removed in the meantime.
    const int bundlesBefore = pool ? pool->GetAllAssetBundleCount() : 0;
    const float startTime = Engine::Time::realtimeSinceStartup();
    // Shared with the callback, so that DecRef below runs only if AddRef really succeeded.
    auto tookRef = std::make_shared<bool>(false);
    std::string ownerName = *owner;
    // Named, not a temporary inside the co_await: the compiler mishandles temporaries there.
    AbLoadedAction holdBundle = [tookRef](const std::string& abPath, Engine::AssetBundle* bundle) {
        AssetBundlePool* current = AssetBundlePool::Instance();
        if (bundle != nullptr && current != nullptr && current->AddRef(abPath, kFromLoadResource)) *tookRef = true;
    };
    // The bundle gets 0.01 seconds of polling per frame and is loaded with loadAsFast off, so the
    // limit applies.
    Engine::Routine bundleLoad = LoadAssetBundleAsync(ownerName, progress, holdBundle, 0.01f, resPath, false);
    co_await std::move(bundleLoad);
    pool = AssetBundlePool::Instance();
    if (AssetBundleUtil::traceAssetBundleDebug)
        BLogger::Info("LoadAssetBundleAsync {0} used time: {1}, from {2}, add ab {3}", ownerName,
                      Engine::Time::realtimeSinceStartup() - startTime, resPath,
                      (pool ? pool->GetAllAssetBundleCount() : 0) - bundlesBefore);
    Engine::AssetBundle* bundle = pool ? pool->TryGetAssetBundle(ownerName) : nullptr;
    if (bundle == nullptr) {
        BLogger::Info("Load resource async failed, AbPath[{0}] Resource Name[{1}]", MapMd5Name(ownerName), resPath);
        loading.Release();
        callBack(nullptr);
        co_return;
    }
    const float assetStart = Engine::Time::realtimeSinceStartup();
    std::unique_ptr<Engine::AssetBundleRequest> request = bundle->LoadAssetAsync(GetResourceFileName(resPath), *type);
    // The request may be null, in which case the code falls through to the failure report at the
    // end.
    if (request) co_await *request;
    if (AssetBundleUtil::traceAssetBundleDebug)
        BLogger::Info("LoadAssetAsync {0} used time: {1}", resPath, Engine::Time::realtimeSinceStartup() - assetStart);
    pool = AssetBundlePool::Instance();
    // The reference covers just the wait for the asset, so it is returned on success and failure
    // alike.
    if (*tookRef && pool) pool->DecRef(ownerName, kFromLoadResource);
    // Checked after the reference is returned. If the bundle is no longer pooled, the asset is not
    // handed out and the caller gets null.
    bool stillPooled = pool && pool->TryGetAssetBundle(ownerName);
    if (request && request->isDone() && stillPooled) {
        Engine::Object* asset = request->asset();
        // Released before the callback, so that code run from it no longer sees this load in
        // IsHaveLoadingTask or in the count. The asset itself may be null even though the request
        // is done.
        loading.Release();
        callBack(asset);
        co_return;
    }
    if (request && request->isDone())
        BLogger::Warning("AssetBundle LoadAsync failed, AbPath[{0}] Resource Name[{1}] AssetBundle is unloaded",
                         MapMd5Name(ownerName), resPath);
    else
        BLogger::Warning("AssetBundle LoadAsync failed, AbPath[{0}] Resource Name[{1}] request failed",
                         MapMd5Name(ownerName), resPath);
    loading.Release();
    callBack(nullptr);
}

}  // namespace WukGame
