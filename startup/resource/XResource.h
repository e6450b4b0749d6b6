#pragma once

#include <functional>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/BAsyncOper.h"
#include "core/app/BBehaviourSingleton.h"
#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/SceneObject.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/resource/XGoPoolMgr.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame {

using XResLoaded = std::function<void(Engine::Object* asset)>;
using XResGoLoaded = std::function<void(Engine::SceneObject* go)>;

// Asynchronous loads from the built-in resources: at most the limit plus one at once, never one path twice
// at the same time.
class ResourceInst : public BBehaviourSingleton<ResourceInst> {
    ENGINE_OBJECT(ResourceInst, BBehaviourSingleton<ResourceInst>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.ResourceInst";
    Engine::RoutineHandle StartLoadResourceAsync(std::string resPath, const Engine::TypeInfo& type,
                                                 XResLoaded loadedAction, const BAsyncOper* oper);
    int LoadingCount() const { return static_cast<int>(m_listResourceLoadingQueue.size()); }

private:
    Engine::Routine LoadResourceAsync(std::string resPath, const Engine::TypeInfo* type, XResLoaded loadedAction,
                                      BAsyncOperWatch oper);
    std::list<AsyncLoadResourceTask> m_listResourceLoadingQueue;
    std::set<std::string> m_resourceLoadingMap;
};

// Resource path to asset: the cache first, then the bundles (bundle mode) or the built-in resources.
class XResource {
public:
    static inline bool EnableGoPoolRecycle = false;
    static inline int s_poolWaitFrameCount = 10;
    // Seconds an object just put in the pool is not handed out again.
    static inline float PoolWaitReuseTime = 0.2f;
    // Lets the pool destroy the objects of paths left unused for their free time.
    static inline bool PoolCacheFreeEnable = false;

    static Engine::Object* LoadAsset(const std::string& path, const Engine::TypeInfo& type, LoadFromType& loadFromType,
                                     bool logNotFound);
    template <class T>
    static T* LoadAsset(const std::string& path, bool logNotFound = false) {
        LoadFromType from;
        return LoadAsset<T>(path, from, logNotFound);
    }
    // An asset that is not a T gives null; loadFromType says where the asset came from.
    template <class T>
    static T* LoadAsset(const std::string& path, LoadFromType& loadFromType, bool logNotFound) {
        return dynamic_cast<T*>(LoadAsset(path, Engine::TypeOf<T>(), loadFromType, logNotFound));
    }
    // Every asset of the type under the path (built-in resources only; none in bundle mode).
    static std::optional<std::vector<Engine::Object*>> LoadAll(const std::string& path, const Engine::TypeInfo& type);
    static std::optional<std::vector<uint8_t>> LoadBin(const std::string& path, bool logNotFound);
    // A cached path answers before the call returns (no routine).
    static Engine::RoutineHandle LoadAsync(const std::string& resPath, const Engine::TypeInfo& type,
                                           XResLoaded loadedAction, const BAsyncOper* oper);
    static Engine::Shader* FindShader(const std::string& name);
    static bool IsResourceExist(const std::string& resPath);
    // Instantiates the path's template under the parent; null when it has none.
    // Takes a pooled object of the path first.
    static Engine::SceneObject* AllocOrNewInstanceGo(const std::string& resPath, Engine::Transform* parent,
                                                     bool initEnable) {
        return AllocOrNewInstanceGo(resPath, parent, false, {}, Engine::Quaternion::identity(), initEnable);
    }
    static Engine::SceneObject* AllocOrNewInstanceGo(const std::string& resPath, Engine::Transform* parent,
                                                     bool haveLocalPos, Engine::Vector3 pos, Engine::Quaternion rot,
                                                     bool initEnable);
    // The short form puts the instance at the parent's origin with the parent's rotation.
    static Engine::RoutineHandle AllocOrNewInstanceGoAsync(const std::string& resPath, XResGoLoaded loadedAction,
                                                           Engine::Transform* parent, const BAsyncOper* oper,
                                                           bool initEnable) {
        return AllocOrNewInstanceGoAsync(resPath, std::move(loadedAction), parent, true, {},
                                         Engine::Quaternion::identity(), oper, initEnable);
    }
    // No instance is made, and nothing is called, when the parent given has gone meanwhile.
    static Engine::RoutineHandle AllocOrNewInstanceGoAsync(const std::string& resPath, XResGoLoaded loadedAction,
                                                           Engine::Transform* parent, bool haveLocalPos,
                                                           Engine::Vector3 localPos, Engine::Quaternion localRot,
                                                           const BAsyncOper* oper, bool initEnable);
    // Into the pool when the object is tracked and its template cached, else destroyed.
    static void FreeSceneObject(Engine::SceneObject* go, bool forceNoPool = false);
    static void FreeSceneObject(Engine::SceneObject* go, float delayTime, bool forceNoPool);
    static void UnloadResource(const std::string& resPath);
    // Queues the path's owner bundle for unloading on a later frame.
    static void UnloadBinAssetBundle(const std::string& resPath);
    static void UnloadUnusedAb(bool unloadNeverExpireAb);
    static void StartAssetBundleAutoExpire();
    static void StartAutoResourceExpire() { StartAssetBundleAutoExpire(); }
    static void StopAutoResourceExpire();
    static void MarkResourceAbHotUnload(const std::string&) {}
    // Forwards to the cache and the pool.
    static void SetCacheLog(bool enable) { XResCacheMgr::Instance().SetLogEnable(enable); }
    static void SetPoolWaitReuseTime(float time) { PoolWaitReuseTime = time; }
    static void SetPoolCacheFreeEnable(bool enable) { PoolCacheFreeEnable = enable; }
    static void RegPersistResPath(const std::vector<std::string>& resList) {
        XResCacheMgr::Instance().RegPersistResPath(resList);
    }
    static void RegCacheResPath(std::string resPath, int cacheTime, int maxPoolCnt, int poolGoFreeTime, int minPoolCnt) {
        XResCacheMgr::Instance().RegCacheResPath(std::move(resPath), cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt);
    }
    static std::vector<std::string> GetAllPersistCache() { return XResCacheMgr::Instance().GetAllPersistCache(); }
    // The pool's switch for a log line when a path's pool is full (true without a pool).
    static bool LogWhenPoolFull();
    static void SetLogWhenPoolFull(bool enable);
    static void PauseAllCache();
    static void ResumeAllCache();
    static void FreeAllCacheAndGo();
    static void FreeAllPoolGo();
    static void ClearAllDelayDestroy();
    static void SetMaxResourceAsyncLoadNum(int n);
    static int GetGoPoolObjectCount();
    static int GetDelayDestroyCount();
    static int GetFreedDelayCount();
    static int GetCacheResourceCount();

private:
    static Engine::SceneObject* Instantiate(Engine::SceneObjectTemplate* tpl, Engine::Transform* parent,
                                            bool haveLocalPos, Engine::Vector3 pos, Engine::Quaternion rot);
    static void RegisterRecycle(const std::string& resPath, Engine::SceneObject* go);
};

}  // namespace WukGame
