/*
 * Holds loaded assets by path so that they stay in memory, and decides from registered rules which
 * paths are cached, for how long and with how many pooled objects. Assets lie in one of two maps:
 * one whose entries can expire and one for persistent assets, which the expiry check never walks.
 * A timer made by Init and driven through OnUpdate removes the expired ones. For templates it
 * first asks the scene object pool whether objects are still in use, and the pool in turn reads
 * its limits from the rules here.
 */
#include "startup/resource/XResCacheMgr.h"

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "engine/Application.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/resource/XGoPoolMgr.h"

namespace WukGame {

namespace {
std::unique_ptr<XResCacheMgr>& XResCacheMgrSlot() {
    static std::unique_ptr<XResCacheMgr> instance;
    return instance;
}
}  // namespace

XResCacheMgr& XResCacheMgr::Instance() {
    if (!XResCacheMgrSlot()) {
        XResCacheMgrSlot().reset(new XResCacheMgr());
        // Made after the slot is filled, so a call to Instance during its start finds this object
        // instead of making another.
        if (Engine::Application::isPlaying()) XResCacheBehaveCaller::Instance();
    }
    return *XResCacheMgrSlot();
}

void XResCacheMgr::ResetForTests() {
    XResCacheMgrSlot().reset();
    XResCacheBehaveCaller::ResetForTests();
    XGoPoolMgr::ResetForTests();
}

void XResCacheMgr::Init() {
    // Immediate: the first check runs on the first frame, then one a second.
    m_tickCheckExpire = std::make_unique<BTimerTick>(1.0f, true, true, [this] { CheckExpireCache(); });
}

void XResCacheMgr::OnUpdate() {
    // There is no timer before Init has run, and until then nothing expires.
    if (m_tickCheckExpire) m_tickCheckExpire->OnUpdate();
}

void XResCacheMgr::RegCacheResPath(std::string resPath, int cacheTime, int maxPoolCnt, int poolGoFreeTime,
                                   int minPoolCnt) {
    m_needCacheResList.push_back({std::move(resPath), cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt});
}

void XResCacheMgr::RegPersistResPath(const std::vector<std::string>& resList) {
    m_needPersistResList.insert(m_needPersistResList.end(), resList.begin(), resList.end());
}

// The first registered rule whose path is a prefix wins, so a narrow prefix must be registered
// before a wider one: after "UI/", a rule for "UI/Win" is never reached. The persist list is asked
// only when no rule matches, and it leaves the cache time at 0.
bool XResCacheMgr::IsNeedCache(const std::string& resPath, int& cacheTime, int& maxPoolCnt, int& poolGoFreeTime,
                               int& minPoolCnt) const {
    // Set even when the result is false; the shorter overloads pass uninitialised variables and
    // rely on it.
    cacheTime = maxPoolCnt = poolGoFreeTime = minPoolCnt = 0;
    for (const auto& rule : m_needCacheResList) {
        if (resPath.compare(0, rule.m_resPath.size(), rule.m_resPath) != 0) continue;
        cacheTime = rule.m_cacheTime;
        maxPoolCnt = rule.m_maxPoolCnt;
        poolGoFreeTime = rule.m_poolGoFreeTime;
        minPoolCnt = rule.m_minPoolCnt;
        return true;
    }
    if (IsNeedPersist(resPath)) {
        maxPoolCnt = GameCoreConfig::PersistCachePoolCount;
        return true;
    }
    return false;
}

bool XResCacheMgr::IsNeedCache(const std::string& resPath, int& cacheTime) const {
    int maxPoolCnt, poolGoFreeTime, minPoolCnt;
    return IsNeedCache(resPath, cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt);
}

bool XResCacheMgr::IsNeedCache(const std::string& resPath, int& cacheTime, int& maxPoolCnt) const {
    int poolGoFreeTime, minPoolCnt;
    return IsNeedCache(resPath, cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt);
}

bool XResCacheMgr::GetCacheCfg(const std::string& resPath, int& maxPoolCnt, int& cacheFreeTime, int& minPoolCnt) const {
    int cacheTime;
    return IsNeedCache(resPath, cacheTime, maxPoolCnt, cacheFreeTime, minPoolCnt);
}

int XResCacheMgr::GetMaxGoPoolCnt(const std::string& resPath) const {
    int cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt;
    IsNeedCache(resPath, cacheTime, maxPoolCnt, poolGoFreeTime, minPoolCnt);
    return maxPoolCnt;
}

bool XResCacheMgr::IsNeedPersist(const std::string& resPath) const {
    // A fragment may stand anywhere in the path, unlike the prefixes of the cache rules.
    for (const auto& fragment : m_needPersistResList)
        if (resPath.find(fragment) != std::string::npos) return true;
    return false;
}

// True means there was an object to cache, not that it was stored: while caching is paused nothing
// is added. An entry already there keeps its object, source and times, and the new ones are
// ignored.
bool XResCacheMgr::AddCache(const std::string& resPath, Engine::Object* obj, LoadFromType loadFromType, int cacheTime,
                            bool forcePersist) {
    BLogger::Assert(loadFromType != LoadFromType::FROM_INVALD);
    if (obj == nullptr) {
        BLogger::Info("add cache failed, resPath: {0}", resPath);
        return false;
    }
    bool persistent = forcePersist || IsNeedPersist(resPath);
    // Has to come before the lookups, or an entry whose asset is gone would pass for a cached one.
    DropIfUnloaded(resPath);
    if (m_persistCachePool.count(resPath)) return true;
    auto cached = m_cachePool.find(resPath);
    if (cached != m_cachePool.end()) {
        // A later request can move an entry to the persistent map; nothing here moves one back.
        if (persistent) {
            m_persistCachePool.emplace(resPath, std::move(cached->second));
            m_cachePool.erase(cached);
        }
        return true;
    }
    if (m_pauseCache) return true;
    // A cache time of 0 or less means the entry does not expire.
    ResCacheData data{Engine::AssetHold(obj), Engine::Time::time(), cacheTime > 0, loadFromType, cacheTime};
    (persistent ? m_persistCachePool : m_cachePool).emplace(resPath, std::move(data));
    return true;
}

// An asset unloaded on purpose (its bundle's unload, say) leaves an empty entry: it goes, so the
// path loads and caches again.
void XResCacheMgr::DropIfUnloaded(const std::string& resPath) {
    if (auto it = m_cachePool.find(resPath); it != m_cachePool.end() && !it->second.obj) m_cachePool.erase(it);
    if (auto it = m_persistCachePool.find(resPath); it != m_persistCachePool.end() && !it->second.obj)
        m_persistCachePool.erase(it);
}

// Each hit counts as a use and restarts the expiry time. On a miss the source is set to
// FROM_INVALD along with the null result.
Engine::Object* XResCacheMgr::GetCacheData(const std::string& resPath, LoadFromType& loadFromType) {
    DropIfUnloaded(resPath);
    ResCacheData* data = nullptr;
    if (auto it = m_cachePool.find(resPath); it != m_cachePool.end()) data = &it->second;
    else if (auto p = m_persistCachePool.find(resPath); p != m_persistCachePool.end()) data = &p->second;
    if (data == nullptr) {
        loadFromType = LoadFromType::FROM_INVALD;
        return nullptr;
    }
    data->cacheRefreshTime = Engine::Time::time();
    loadFromType = data->loadFromType;
    return data->obj.get();
}

void XResCacheMgr::RefreshCacheTime(const std::string& resPath) {
    auto it = m_cachePool.find(resPath);
    if (it != m_cachePool.end()) it->second.cacheRefreshTime = Engine::Time::time();
}

std::vector<std::string> XResCacheMgr::GetAllPersistCache() const {
    std::vector<std::string> out;
    for (const auto& [path, data] : m_persistCachePool) out.push_back(path);
    return out;
}

void XResCacheMgr::CheckExpireCache() {
    float now = Engine::Time::time();
    for (auto& [path, data] : m_cachePool) {
        // With an expiry of 2 and a last use at 10.0, the entry goes at the first check after
        // 12.0.
        if (!data.autoExpire || !(now > data.cacheRefreshTime + static_cast<float>(data.cacheExpireTime))) continue;
        bool isTemplate = dynamic_cast<Engine::SceneObjectTemplate*>(data.obj.get()) != nullptr;
        // Checked first, so that a mere question does not create the pool.
        XGoPoolMgr* pool = XGoPoolMgr::HasInstance() ? XGoPoolMgr::Instance() : nullptr;
        if (isTemplate && pool && !pool->IsNeedAutoFree(path)) {
            // Objects made from the template are still out, so it gets a full new period instead
            // of being asked about again at the next check.
            data.cacheRefreshTime = now;
            continue;
        }
        m_listToDel.push_back(path);
    }
    // Erased after the walk, since erasing inside it would invalidate the iterator. The pool then
    // drops the objects it still keeps for the path.
    for (const auto& path : m_listToDel) {
        m_cachePool.erase(path);
        if (XGoPoolMgr::HasInstance()) XGoPoolMgr::Instance()->FreeGoByResPath(path);
    }
    m_listToDel.clear();
}

// A list that is not given is no failure. False means the cache list could not be read to its end;
// the rules registered up to that point stay, and the persist list is read all the same.
bool XResCacheMgr::LoadCacheConfig(const std::optional<std::string>& cacheList,
                                   const std::optional<std::string>& persistList) {
    bool ok = true;
    if (cacheList) {
        // Cuts the text at the first zero byte, which the parser would reject. Without one, find
        // gives npos and the whole text is kept.
        std::string text = cacheList->substr(0, cacheList->find('\0'));
        auto root = AssetBundleUtil::ParseJson(text);
        if (root.is_discarded() || !root.is_array()) {
            ok = false;
        } else {
            for (size_t i = 0; i < root.size(); ++i) {
                const auto& entry = root[i];
                if (!entry.is_object()) {
                    ok = false;
                    break;
                }
                // Without a text prefix the rule would match every path: it is left out.
                if (!entry.contains("asset") || !entry["asset"].is_string()) {
                    BLogger::Warning("cache rule {0} has no asset path, skipped", i);
                    continue;
                }
                // The two zeros mean that paths from this list have no idle time, so the pool's
                // idle check passes over them.
                RegCacheResPath(entry["asset"].get<std::string>(),
                                static_cast<int>(AssetBundleUtil::ReadJsonKey<int64_t>(entry, "time")),
                                static_cast<int>(AssetBundleUtil::ReadJsonKey<int64_t>(entry, "poolcnt")), 0, 0);
            }
        }
        if (!ok)
            BLogger::Warning("-------------LoadCacheAndTimeConfig failed: {0}", "Config/CacheConfig/need_cache_list");
    }
    if (persistList) RegPersistResPath(AssetBundleUtil::ReadTextStringList(*persistList));
    return ok;
}

}  // namespace WukGame
