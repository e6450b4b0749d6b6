/*
 * Loads resources, blocking or asynchronously, from asset bundles or the engine's own resources as
 * GameCoreConfig::UseAssetBundle decides, and builds scene objects from loaded templates.
 * Single-asset loads ask XResCacheMgr first and add what they load when a path rule wants it
 * cached. Object creation in play tries XGoPoolMgr before loading a template, and registers each
 * new object whose path has a pool size, so that freeing it can return it to the pool instead of
 * destroying it. Asynchronous calls may run their callback before they return, and then hand back
 * an empty handle. The singletons can be absent, so callers of them test for null and fall back.
 */
#include "startup/resource/XResource.h"

#include <chrono>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "core/services/CommHelper.h"
#include "engine/Application.h"
#include "engine/Template.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/resource/XGoPoolMgr.h"

namespace WukGame {

namespace {
// Offers a freshly loaded asset to the cache unless it holds the path already.
void OfferToCache(const std::string& resPath, Engine::Object* asset, LoadFromType from) {
    if (asset == nullptr) return;
    XResCacheMgr& cache = XResCacheMgr::Instance();
    int cacheTime = 0;
    // Loads of one path can overlap and finish one after another; this check keeps the first live
    // entry. An entry whose asset was unloaded does not count as cached, so it is replaced.
    if (cache.IsNeedCache(resPath, cacheTime) && !cache.IsResourceCached(resPath))
        cache.AddCache(resPath, asset, from, cacheTime, false);
}
}  // namespace

// The path, callback and watch are kept by value in the routine. The type is passed on as a
// pointer, so the TypeInfo must outlive the load.
Engine::RoutineHandle ResourceInst::StartLoadResourceAsync(std::string resPath, const Engine::TypeInfo& type,
                                                           XResLoaded loadedAction, const BAsyncOper* oper) {
    return StartRoutine(LoadResourceAsync(std::move(resPath), &type, std::move(loadedAction), BAsyncOperWatch(oper)));
}

// Loads from the engine's resources, with a limit on loads at a time and one load per path. A
// routine that runs to its end calls loadedAction once, with null for an empty path, a cancelled
// operation or a failed load; one stopped midway does not call it.
Engine::Routine ResourceInst::LoadResourceAsync(std::string resPath, const Engine::TypeInfo* type,
                                                XResLoaded loadedAction, BAsyncOperWatch oper) {
    auto callBack = [&loadedAction](Engine::Object* asset) {
        if (loadedAction) loadedAction(asset);
    };
    if (resPath.empty()) {
        callBack(nullptr);
        co_return;
    }
    LoadFromType from = LoadFromType::FROM_INVALD;
    if (Engine::Object* cached = XResCacheMgr::Instance().GetCacheData(resPath, from)) {
        // This routine loads from engine resources, so a cached entry for the path is expected to
        // come from there too.
        BLogger::Assert(from == LoadFromType::FROM_RESOURCE);
        callBack(cached);
        co_return;
    }
    co_await Engine::NextFrame{};
    // Both conditions are tested again each frame. There is no suspension between leaving this
    // loop and the insert below, so no other routine can slip in and take the slot or the path. A
    // routine that waited for the same path then makes its own request.
    while (LoadingCount() > GameCoreConfig::ResourceMaxAsyncLoadNum || m_resourceLoadingMap.count(resPath) > 0)
        co_await Engine::NextFrame{};
    // The wait above can last many frames, so cancellation is tested here, before the request is
    // made.
    if (oper.Given() && !oper.IsValid()) {
        callBack(nullptr);
        co_return;
    }
    m_listResourceLoadingQueue.push_back({resPath});
    m_resourceLoadingMap.insert(resPath);
    // Leaves the queue on every way out, also when the routine is stopped with its host.
    struct Leave {
        // Stopping a suspended routine destroys its locals, which runs this cleanup. Without it
        // the path would stay in the loading set and later loads of it would wait for ever.
        ResourceInst* self;
        std::string path;
        ~Leave() {
            // Removing by path hits just this load's task, since the wait above admits one load
            // per path.
            self->m_listResourceLoadingQueue.remove_if([&](const AsyncLoadResourceTask& t) { return t.m_resPath == path; });
            self->m_resourceLoadingMap.erase(path);
        }
    };
    std::unique_ptr<Engine::ResourceRequest> request;
    {
        // The block ends before the callback, so the slot is already free when the callback runs
        // or starts another load of the same path. The request lives outside the block because its
        // asset is read afterwards.
        Leave leave{this, resPath};
        request = Engine::Resources::LoadAsync(resPath, *type);
        if (request) co_await *request;
    }
    Engine::Object* asset = request ? request->asset() : nullptr;
    if (asset == nullptr) {
        callBack(nullptr);
        co_return;
    }
    // The asset could be unloaded during the extra frame. The reference then reads as null, so the
    // callback gets null rather than a dangling pointer.
    Engine::Ref<Engine::Object> kept(asset);
    co_await Engine::NextFrame{};
    callBack(kept.get());
}

// Looks in the cache, then loads from the one source the configuration selects. loadFromType names
// the source recorded with a cached asset or, after a miss, the source tried, even if that load
// failed; callers must test the returned pointer to know whether it succeeded.
Engine::Object* XResource::LoadAsset(const std::string& path, const Engine::TypeInfo& type, LoadFromType& loadFromType,
                                     bool logNotFound) {
    loadFromType = LoadFromType::FROM_INVALD;
    if (path.empty()) {
        BLogger::Warning("load resource path is null");
        return nullptr;
    }
    if (AssetBundleUtil::RecordLoadFileFunc) AssetBundleUtil::RecordLoadFileFunc(path);
    XResCacheMgr& cache = XResCacheMgr::Instance();
    if (Engine::Object* cached = cache.GetCacheData(path, loadFromType)) return cached;
    Engine::Object* asset = nullptr;
    if (GameCoreConfig::UseAssetBundle) {
        loadFromType = LoadFromType::FROM_ASSETBUNDLE;
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        asset = loader ? loader->LoadResource(path, type, true) : nullptr;
    } else {
        loadFromType = LoadFromType::FROM_RESOURCE;
        asset = Engine::Resources::Load(path, type);
    }
    if (asset != nullptr) {
        int cacheTime = 0;
        // The cache lookup above has just missed, so no second test for a live entry is needed
        // here. The rule supplies the expiry time, and 0 keeps the entry without expiry.
        if (cache.IsNeedCache(path, cacheTime)) cache.AddCache(path, asset, loadFromType, cacheTime, false);
    } else if (logNotFound) {
        BLogger::Info("load resource[{0}] failed", path);
    }
    return asset;
}

// Returns nullopt both when bundles are in use and when nothing was found, so an engaged result
// holds at least one asset.
std::optional<std::vector<Engine::Object*>> XResource::LoadAll(const std::string& path, const Engine::TypeInfo& type) {
    if (GameCoreConfig::UseAssetBundle) return std::nullopt;
    std::vector<Engine::Object*> all = Engine::Resources::LoadAll(CommHelper::NormalFilePath(path), type);
    if (all.empty()) return std::nullopt;
    XResCacheMgr& cache = XResCacheMgr::Instance();
    for (Engine::Object* asset : all) {
        // Each asset is cached under the path it would have alone: path UI/Icons with an asset
        // named Gold gives UI/Icons/Gold, so a later single load of that path can be served from
        // the cache.
        std::string key = path + "/" + asset->name();
        int cacheTime = 0;
        if (cache.IsNeedCache(key, cacheTime)) cache.AddCache(key, asset, LoadFromType::FROM_RESOURCE, cacheTime, false);
    }
    return all;
}

// A missing asset gives nullopt, while an empty one gives an engaged result with no bytes, so
// callers can tell them apart.
std::optional<std::vector<uint8_t>> XResource::LoadBin(const std::string& path, bool logNotFound) {
    if (auto* text = LoadAsset<Engine::TextAsset>(path)) return text->bytes();
    if (logNotFound) BLogger::Info("Resource.Load({0}) failed", path);
    return std::nullopt;
}

// A cache hit, or a missing loader, runs loadedAction before this returns and yields an empty
// handle. Callers must therefore have the state their callback uses ready before the call, and
// must not take an empty handle for a failure.
Engine::RoutineHandle XResource::LoadAsync(const std::string& resPath, const Engine::TypeInfo& type,
                                           XResLoaded loadedAction, const BAsyncOper* oper) {
    std::string normal = CommHelper::NormalFilePath(resPath);
    if (AssetBundleUtil::RecordLoadFileFunc) AssetBundleUtil::RecordLoadFileFunc(normal);
    LoadFromType from = LoadFromType::FROM_INVALD;
    if (Engine::Object* cached = XResCacheMgr::Instance().GetCacheData(normal, from)) {
        if (loadedAction) loadedAction(cached);
        return {};
    }
    // The watch is copied into the callbacks below, so they can tell at the end of the load
    // whether the operation was cancelled meanwhile.
    BAsyncOperWatch watch(oper);
    if (GameCoreConfig::UseAssetBundle) {
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        if (loader == nullptr) {
            if (loadedAction) loadedAction(nullptr);
            return {};
        }
        // A cancelled load still fills the cache: the bundle work is done anyway.
        return loader->StartLoadResourceAsync(
            resPath, type, nullptr,
            [resPath, watch, loadedAction = std::move(loadedAction)](Engine::Object* asset) {
                OfferToCache(resPath, asset, LoadFromType::FROM_ASSETBUNDLE);
                // Given separates a load started without an operation, which cannot be cancelled
                // this way, from one whose operation is no longer valid. After a cancel
                // loadedAction is not called at all, not even with null.
                if (watch.Given() && !watch.IsValid()) {
                    BLogger::Info("curr operation is cancel: {0}", resPath);
                    return;
                }
                if (loadedAction) loadedAction(asset);
            },
            oper);
    }
    ResourceInst* inst = ResourceInst::Instance();
    if (inst == nullptr) {
        if (loadedAction) loadedAction(nullptr);
        return {};
    }
    return inst->StartLoadResourceAsync(
        resPath, type,
        [resPath, watch, loadedAction = std::move(loadedAction)](Engine::Object* asset) {
            // The routine reports a cancelled load as null; returning here keeps that null from
            // the caller. The test comes before the cache offer, so unlike the bundle branch a
            // cancelled load is not cached.
            if (watch.Given() && !watch.IsValid()) {
                BLogger::Info("curr operation is cancel: {0}", resPath);
                return;
            }
            OfferToCache(resPath, asset, LoadFromType::FROM_RESOURCE);
            if (loadedAction) loadedAction(asset);
        },
        oper);
}

// With bundles in use their shaders take precedence, and the engine's own lookup serves names the
// loader does not find.
Engine::Shader* XResource::FindShader(const std::string& name) {
    if (GameCoreConfig::UseAssetBundle) {
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        if (Engine::Shader* shader = loader ? loader->FindShader(name) : nullptr) return shader;
    }
    return Engine::Shader::Find(name);
}

bool XResource::IsResourceExist(const std::string& resPath) {
    if (GameCoreConfig::UseAssetBundle) return false;
    // The answer comes from really loading the asset, so a query can cost as much as a load.
    return Engine::Resources::Load(CommHelper::NormalFilePath(resPath)) != nullptr;
}

// With haveLocalPos set, pos and rot are relative to the parent, but the engine call used for them
// takes world values, so they are converted first. Under an unrotated, unscaled parent at
// (10,0,0), a pos of (1,2,3) becomes (11,2,3). Without a parent, local and world are the same.
Engine::SceneObject* XResource::Instantiate(Engine::SceneObjectTemplate* tpl, Engine::Transform* parent,
                                            bool haveLocalPos, Engine::Vector3 pos, Engine::Quaternion rot) {
    if (!haveLocalPos) return Engine::Instantiate(tpl, parent, false);
    Engine::Vector3 worldPos = parent ? parent->TransformPoint(pos) : pos;
    // The parent's rotation must stand on the left, as quaternion products depend on their order.
    Engine::Quaternion worldRot = parent ? parent->rotation() * rot : rot;
    return Engine::Instantiate(tpl, worldPos, worldRot, parent);
}

// Ties the object to its path and to the scale it has at this moment. Paths with a pool size of 0
// are not registered, so call this before anything else changes the scale.
void XResource::RegisterRecycle(const std::string& resPath, Engine::SceneObject* go) {
    XGoPoolMgr* pool = XGoPoolMgr::Instance();
    if (pool != nullptr && EnableGoPoolRecycle && XResCacheMgr::Instance().GetMaxGoPoolCnt(resPath) > 0)
        pool->AddNewRecycleProperty(go, resPath, go->transform()->localScale());
}

// In play, a pooled object is returned as it comes, since the pool has already been given the
// parent, placement and active state. Otherwise a template is loaded and copied. Outside play the
// pool is left alone and the object is not registered for recycling.
Engine::SceneObject* XResource::AllocOrNewInstanceGo(const std::string& resPath, Engine::Transform* parent,
                                                     bool haveLocalPos, Engine::Vector3 pos, Engine::Quaternion rot,
                                                     bool initEnable) {
    if (!Engine::Application::isPlaying()) {
        auto* tpl = LoadAsset<Engine::SceneObjectTemplate>(resPath, false);
        if (tpl == nullptr) {
            BLogger::Info("XResource.Load failed, ResPath[{0}]", resPath);
            return nullptr;
        }
        Engine::SceneObject* go = Engine::Instantiate(tpl, pos, rot, parent);
        if (go == nullptr) return nullptr;
        go->SetName(tpl->name());
        if (!initEnable) go->SetActive(false);
        return go;
    }
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) {
        if (Engine::SceneObject* pooled = pool->AllocCacheGo(resPath, parent, haveLocalPos, pos, rot, initEnable))
            return pooled;
    }
    auto* tpl = LoadAsset<Engine::SceneObjectTemplate>(resPath, true);
    Engine::SceneObject* go = tpl ? Instantiate(tpl, parent, haveLocalPos, pos, rot) : nullptr;
    if (go == nullptr) {
        BLogger::Info("XResource.Load failed, ResPath[{0}]", resPath);
        return nullptr;
    }
    // The copy takes the template's exact name, whatever name Instantiate gave it.
    go->SetName(tpl->name());
    RegisterRecycle(resPath, go);
    if (!initEnable) go->SetActive(false);
    return go;
}

// Works like AllocOrNewInstanceGo, but loads the template through LoadAsync. A pooled object is
// passed to loadedAction before this returns. The callback captures copies, because the caller's
// path string may be gone when the load ends.
Engine::RoutineHandle XResource::AllocOrNewInstanceGoAsync(const std::string& resPath, XResGoLoaded loadedAction,
                                                           Engine::Transform* parent, bool haveLocalPos,
                                                           Engine::Vector3 localPos, Engine::Quaternion localRot,
                                                           const BAsyncOper* oper, bool initEnable) {
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) {
        if (Engine::SceneObject* pooled = pool->AllocCacheGo(resPath, parent, haveLocalPos, localPos, localRot, initEnable)) {
            if (loadedAction) loadedAction(pooled);
            return {};
        }
    }
    auto start = std::chrono::steady_clock::now();
    // A null reference later could mean that no parent was asked for or that the parent died
    // during the load. This flag separates the two: the first places the object without a parent,
    // the second drops the request.
    bool haveParent = parent != nullptr;
    Engine::Ref<Engine::Transform> parentRef(parent);
    return LoadAsync(
        resPath, Engine::TypeOf<Engine::SceneObjectTemplate>(),
        [=, loadedAction = std::move(loadedAction)](Engine::Object* asset) {
            // The time runs from before LoadAsync, so it includes waiting for a free loading slot.
            if (AssetBundleUtil::traceAssetBundleDebug)
                BLogger::Info("Load resource[{0}] usedTime:{1}", resPath,
                              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // If the parent was destroyed meanwhile, nothing is created and loadedAction is not
            // called, so callers must not count on an answer in that case.
            if ((haveParent && parentRef == nullptr) || !loadedAction) return;
            // A failed load and an asset of another type both give null here, and both are
            // reported to the caller as null.
            auto* tpl = dynamic_cast<Engine::SceneObjectTemplate*>(asset);
            Engine::SceneObject* go = tpl ? Instantiate(tpl, parentRef.get(), haveLocalPos, localPos, localRot) : nullptr;
            if (go == nullptr) {
                loadedAction(nullptr);
                return;
            }
            go->SetName(tpl->name());
            RegisterRecycle(resPath, go);
            if (!initEnable) go->SetActive(false);
            loadedAction(go);
        },
        oper);
}

// Puts the object back in its pool if the pool accepts it, and destroys it otherwise.
// IsNeedRecycle fills property, whose path then selects the pool, so it has to run before
// AddCacheGo. After this call the object may live on in the pool, and callers should drop their
// pointer.
void XResource::FreeSceneObject(Engine::SceneObject* go, bool forceNoPool) {
    if (go == nullptr) return;
    XGoPoolMgr* pool = Engine::Application::isPlaying() ? XGoPoolMgr::Instance() : nullptr;
    GoProperty property;
    if (pool != nullptr && EnableGoPoolRecycle && pool->IsNeedRecycle(go, property, forceNoPool)) {
        pool->AddCacheGo(property.resPath, go, property);
        return;
    }
    Engine::Destroy(go);
}

void XResource::FreeSceneObject(Engine::SceneObject* go, float delayTime, bool forceNoPool) {
    if (go == nullptr) return;
    XGoPoolMgr* pool = Engine::Application::isPlaying() ? XGoPoolMgr::Instance() : nullptr;
    GoProperty property;
    if (pool != nullptr && EnableGoPoolRecycle && pool->IsNeedRecycle(go, property, forceNoPool)) {
        // The delay goes to the pool as well, because the engine's delayed Destroy would end the
        // object instead of recycling it.
        pool->DelayDestroy(go, property, delayTime);
        return;
    }
    Engine::Destroy(go, delayTime);
}

// Pooled objects made from the resource go first, then the cache entry. A persistent entry for the
// path stays, because RemoveCache erases from the expiring pool alone.
void XResource::UnloadResource(const std::string& resPath) {
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->FreeGoByResPath(resPath);
    XResCacheMgr::Instance().RemoveCache(resPath);
}

// Bundles are unloaded by owner, so the resource path is first mapped to the bundle that holds it.
// A path with no known owner is logged and nothing is unloaded.
void XResource::UnloadBinAssetBundle(const std::string& resPath) {
    if (!GameCoreConfig::UseAssetBundle) return;
    auto owner = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(CommHelper::NormalFilePath(resPath));
    if (!owner) {
        BLogger::Info("Find Assetbundle from respath failed: {0}", resPath);
        return;
    }
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->UnloadBinAssetBundle(*owner);
}

void XResource::UnloadUnusedAb(bool unloadNeverExpireAb) {
    if (!GameCoreConfig::UseAssetBundle) return;
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->UnloadAllUnused(unloadNeverExpireAb);
}

void XResource::StartAssetBundleAutoExpire() {
    if (!GameCoreConfig::UseAssetBundle) return;
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->StartAutoExpire();
}

void XResource::StopAutoResourceExpire() {
    if (!GameCoreConfig::UseAssetBundle) return;
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->StopAutoExpire();
}

// Sets the pause flag of the asset cache and of the object pool together. These are plain flags,
// not counters, so one ResumeAllCache ends any number of pauses. Assets cached before the pause
// stay.
void XResource::PauseAllCache() {
    XResCacheMgr::Instance().SetPauseCache(true);
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->SetPauseGoPool(true);
}

void XResource::ResumeAllCache() {
    XResCacheMgr::Instance().SetPauseCache(false);
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->SetPauseGoPool(false);
}

// Frees the pooled objects before the assets they may use. Persistent cache entries survive this
// call.
void XResource::FreeAllCacheAndGo() {
    FreeAllPoolGo();
    XResCacheMgr::Instance().RemoveAllCache();
}

void XResource::FreeAllPoolGo() {
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->FreeAllCacheGo();
}

void XResource::ClearAllDelayDestroy() {
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->ClearAllDelayDestroy();
}

// Waiting loads read the limit again each frame, so a higher value lets them start soon. A lower
// one does not stop loads already running.
void XResource::SetMaxResourceAsyncLoadNum(int n) { GameCoreConfig::ResourceMaxAsyncLoadNum = n; }

int XResource::GetGoPoolObjectCount() {
    XGoPoolMgr* pool = XGoPoolMgr::Instance();
    return pool ? pool->TotalPoolObjectCount() : 0;
}

int XResource::GetDelayDestroyCount() {
    XGoPoolMgr* pool = XGoPoolMgr::Instance();
    return pool ? pool->DelayDestroyCount() : 0;
}

int XResource::GetFreedDelayCount() {
    XGoPoolMgr* pool = XGoPoolMgr::Instance();
    return pool ? pool->FreedDestroyCount() : 0;
}

// Counts the entries of both the expiring and the persistent pool, including any whose asset has
// since been unloaded.
int XResource::GetCacheResourceCount() { return XResCacheMgr::Instance().GetCacheCount(); }

bool XResource::LogWhenPoolFull() {
    XGoPoolMgr* pool = XGoPoolMgr::Instance();
    return pool ? pool->LogWhenPoolFull : true;
}

// The setting lives in the pool object, so a value set while there is no pool is not kept, and
// LogWhenPoolFull goes on answering true.
void XResource::SetLogWhenPoolFull(bool enable) {
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->LogWhenPoolFull = enable;
}

}  // namespace WukGame
