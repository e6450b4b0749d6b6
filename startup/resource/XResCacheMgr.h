#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "core/app/BTimerTick.h"
#include "engine/Asset.h"
#include "engine/Object.h"

namespace WukGame {

// Where a loaded asset came from.
enum class LoadFromType { FROM_INVALD = 0, FROM_ASSETBUNDLE = 1, FROM_RESOURCE = 2 };

struct ResCacheData {
    // Held, so the engine's sweep of unused assets leaves a cached asset in place.
    Engine::AssetHold obj;
    float cacheRefreshTime = 0;
    bool autoExpire = false;
    LoadFromType loadFromType = LoadFromType::FROM_INVALD;
    int cacheExpireTime = 0;
};

struct ResourceCacheConfig {
    std::string m_resPath;
    int m_cacheTime = 0;
    int m_maxPoolCnt = 0;
    int m_poolGoFreeTime = 0;
    int m_minPoolCnt = 0;
};

// Loaded assets by resource path: an expiring cache and a persistent one, with the per-path rules the
// scene-object pool also reads.
class XResCacheMgr {
public:
    static XResCacheMgr& Instance();
    static void ResetForTests();

    void Init();
    void OnUpdate();
    void RegCacheResPath(std::string resPath, int cacheTime, int maxPoolCnt, int poolGoFreeTime, int minPoolCnt);
    void RegPersistResPath(const std::vector<std::string>& resList);
    bool IsNeedCache(const std::string& resPath, int& cacheTime, int& maxPoolCnt, int& poolGoFreeTime,
                     int& minPoolCnt) const;
    bool IsNeedCache(const std::string& resPath, int& cacheTime) const;
    bool IsNeedCache(const std::string& resPath, int& cacheTime, int& maxPoolCnt) const;
    bool GetCacheCfg(const std::string& resPath, int& maxPoolCnt, int& cacheFreeTime, int& minPoolCnt) const;
    int GetMaxGoPoolCnt(const std::string& resPath) const;
    bool IsNeedPersist(const std::string& resPath) const;
    bool AddCache(const std::string& resPath, Engine::Object* obj, LoadFromType loadFromType, int cacheTime,
                  bool forcePersist);
    Engine::Object* GetCacheData(const std::string& resPath, LoadFromType& loadFromType);
    bool IsResourceCached(const std::string& resPath) const {
        auto live = [&](const std::map<std::string, ResCacheData>& pool) {
            auto it = pool.find(resPath);
            return it != pool.end() && it->second.obj;
        };
        return live(m_cachePool) || live(m_persistCachePool);
    }
    void RefreshCacheTime(const std::string& resPath);
    void RemoveCache(const std::string& resPath) { m_cachePool.erase(resPath); }
    void RemoveAllCache() { m_cachePool.clear(); }
    int GetCacheCount() const { return static_cast<int>(m_cachePool.size() + m_persistCachePool.size()); }
    const std::map<std::string, ResCacheData>& CachePoolAllData() const { return m_cachePool; }
    const std::map<std::string, ResCacheData>& PersistPoolAllData() const { return m_persistCachePool; }
    int CacheCount() const { return static_cast<int>(m_cachePool.size()); }
    int PersistCount() const { return static_cast<int>(m_persistCachePool.size()); }
    std::vector<std::string> GetAllPersistCache() const;
    void SetLogEnable(bool enable) { m_enableLog = enable; }
    bool PauseCache() const { return m_pauseCache; }
    void SetPauseCache(bool pause) { m_pauseCache = pause; }
    // Registers the rules of the two configuration texts; false when the cache list cannot be read (the
    // rules before the damage stay). An element without an asset path is skipped with a warning.
    bool LoadCacheConfig(const std::optional<std::string>& cacheList, const std::optional<std::string>& persistList);
    void CheckExpireCache();

private:
    XResCacheMgr() = default;
    void DropIfUnloaded(const std::string& resPath);

    std::map<std::string, ResCacheData> m_cachePool;
    std::map<std::string, ResCacheData> m_persistCachePool;
    bool m_enableLog = true;
    std::vector<ResourceCacheConfig> m_needCacheResList;
    std::vector<std::string> m_needPersistResList;
    std::unique_ptr<BTimerTick> m_tickCheckExpire;
    std::vector<std::string> m_listToDel;
    bool m_pauseCache = false;
};

// Drives the cache's expiry tick from the engine's frames.
class XResCacheBehaveCaller : public BBehaviourSingleton<XResCacheBehaveCaller> {
    ENGINE_OBJECT(XResCacheBehaveCaller, BBehaviourSingleton<XResCacheBehaveCaller>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.XResCacheBehaveCaller";
    void Start() override { XResCacheMgr::Instance().Init(); }
    void Update() override { XResCacheMgr::Instance().OnUpdate(); }
};

}  // namespace WukGame
