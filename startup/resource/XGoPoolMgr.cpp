/*
 * Keeps freed scene objects inactive under a root object and hands them out again for the same
 * template path. Each path has a node with its pooled objects, its limits and a count of tracked
 * objects, pooled or in use; a second map goes from instance id to path and original look. A freed
 * object enters through AddCacheGo, at once or after a delay that Update watches, and leaves
 * through AllocCacheGo. The count against the list size tells whether objects of a path are still
 * in use, which decides when its template may go.
 */
#include "startup/resource/XGoPoolMgr.h"

#include "core/app/BLogger.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"

namespace WukGame {

// Outside play mode no root is made, and AddCacheGo then discards what it is given.
void XGoPoolMgr::Awake() {
    if (!Engine::Application::isPlaying()) return;
    Engine::SceneObject* root = Engine::SceneObject::Create("_XG_GO_POOL_ROOT");
    Engine::DontDestroyOnLoad(root);
    m_poolRootTrans = root->transform();
}

// The limits are read once, when the node is made. A rule registered later has no effect on the
// path until its node is erased and made again. A path without a rule gets a maximum of 0, so
// nothing of it is pooled.
GoPoolNode& XGoPoolMgr::GetNode(const std::string& resPath) {
    auto it = m_cacheGo.find(resPath);
    if (it != m_cacheGo.end()) return it->second;
    GoPoolNode node;
    int cacheTime = 0;
    XResCacheMgr::Instance().IsNeedCache(resPath, cacheTime, node.m_maxCacheCnt, node.m_cacheFreeTime,
                                         node.m_minCacheCnt);
    return m_cacheGo.emplace(resPath, std::move(node)).first->second;
}

void XGoPoolMgr::Track(Engine::SceneObject* go, const GoProperty& property) {
    // An object coming back to the pool is usually tracked already; then only its property is
    // replaced, as counting it twice would make the path look in use for good.
    bool isNew = m_goProperty.count(go->GetInstanceID()) == 0;
    m_goProperty[go->GetInstanceID()] = property;
    if (isNew) GetNode(property.resPath).m_goRefCnt++;
}

// Works from the id alone, so an object that is already destroyed can still be taken off the
// count.
void XGoPoolMgr::Untrack(int instanceId) {
    auto it = m_goProperty.find(instanceId);
    if (it == m_goProperty.end()) return;
    GetNode(it->second.resPath).m_goRefCnt--;
    m_goProperty.erase(it);
}

void XGoPoolMgr::Discard(Engine::SceneObject* go) {
    Untrack(go->GetInstanceID());
    Engine::Destroy(go);
}

void XGoPoolMgr::AddNewRecycleProperty(Engine::SceneObject* go, const std::string& resPath, Engine::Vector3 initScale) {
    // An object made while the pool is paused stays untracked, so IsNeedRecycle later answers
    // false for it.
    if (m_pauseGoPool || go == nullptr) return;
    Track(go, {resPath, go->layer(), m_frameID, m_frameTime, initScale});
}

bool XGoPoolMgr::AddCacheGo(const std::string& resPath, Engine::SceneObject* go) {
    if (go == nullptr) return false;
    return AddCacheGo(resPath, go, {resPath, go->layer(), m_frameID, m_frameTime, go->transform()->localScale()});
}

bool XGoPoolMgr::AddCacheGo(const std::string& resPath, Engine::SceneObject* go, GoProperty property) {
    if (!m_poolRootTrans) {
        Discard(go);
        return false;
    }
    go->SetActive(false);
    GoPoolNode& node = GetNode(resPath);
    if (static_cast<int>(node.m_listGo.size()) < node.m_maxCacheCnt) {
        node.m_listGo.emplace_back(go);
        go->transform()->SetParent(m_poolRootTrans.get(), false);
        // The stamp is the moment of the free, from which AllocCacheGo measures the reuse wait.
        property.frameID = m_frameID;
        property.frameTime = m_frameTime;
        Track(go, property);
        ++m_totalPoolObjectCount;
        // Each object that comes in restarts the idle time of the whole path.
        if (node.m_cacheFreeTime != 0) node.m_poolGoRefreshTime = m_frameTime;
        return true;
    }
    if (LogWhenPoolFull) BLogger::Info("cache is full, ResPath[{0}] Max cache count:{1}", resPath, node.m_maxCacheCnt);
    Discard(go);
    return false;
}

Engine::SceneObject* XGoPoolMgr::AllocCacheGo(const std::string& resPath, Engine::Transform* parentTrans,
                                              bool haveLocalPos, Engine::Vector3 localPos, Engine::Quaternion localRot,
                                              bool initEnable) {
    auto nodeIt = m_cacheGo.find(resPath);
    if (nodeIt == m_cacheGo.end()) return nullptr;
    LoadFromType from;
    // Called for its side effect: it renews the template's time in the cache, so a path served
    // from the pool does not expire there. The result is not needed.
    XResCacheMgr::Instance().GetCacheData(resPath, from);
    auto& list = nodeIt->second.m_listGo;
    // Fills the gap with the last entry, so the order is not kept and the loop must look at the
    // same index again after a removal.
    auto removeAt = [&list](size_t i) {
        list[i] = list.back();
        list.pop_back();
    };
    for (size_t i = 0; i < list.size();) {
        Engine::SceneObject* go = list[i].get();
        if (go == nullptr) {
            --m_totalPoolObjectCount;
            removeAt(i);
            continue;
        }
        auto prop = m_goProperty.find(go->GetInstanceID());
        if (prop == m_goProperty.end()) {
            --m_totalPoolObjectCount;
            BLogger::Warning("AllocCacheGo Find property failed, bug [{0}]", go->name());
            removeAt(i);
            continue;
        }
        const GoProperty& property = prop->second;
        // Objects freed too recently are passed over and stay pooled. If all are, the result is
        // null, as for an unknown path.
        if (property.frameTime <= m_frameTime && m_frameTime <= property.frameTime + XResource::PoolWaitReuseTime) {
            ++i;
            continue;
        }
        // A copy, because Untrack below erases the map entry that property refers to.
        GoProperty kept = property;
        go->transform()->SetParent(nullptr, true);
        go->transform()->SetLocalScale(kept.initScale);
        // While paused, the object leaves the pool's books for good, so its next free does not
        // bring it back. Otherwise it stays tracked and counts as in use.
        if (m_pauseGoPool) Untrack(go->GetInstanceID());
        go->transform()->SetParent(parentTrans, true);
        go->SetLayer(kept.layer);
        if (haveLocalPos) {
            go->transform()->SetLocalPosition(localPos);
            go->transform()->SetLocalRotation(localRot);
        }
        go->SetActive(initEnable);
        removeAt(i);
        --m_totalPoolObjectCount;
        return go;
    }
    return nullptr;
}

void XGoPoolMgr::DelayDestroy(Engine::SceneObject* go, const GoProperty& property, float delayTime) {
    if (delayTime <= 0.001f) {
        AddCacheGo(property.resPath, go, property);
        return;
    }
    DelayDestroyGo entry;
    // Reuses a handled entry and its string storage where one is left.
    if (!m_freeDelayNode.empty()) {
        entry = std::move(m_freeDelayNode.back());
        m_freeDelayNode.pop_back();
    }
    entry.m_go = go;
    entry.m_goHashId = go->GetInstanceID();
    entry.m_property = property;
    entry.m_destroyTime = Engine::Time::time() + delayTime;
    auto at = m_delayDestroyList.begin();
    while (at != m_delayDestroyList.end() && at->m_destroyTime < entry.m_destroyTime) ++at;
    m_delayDestroyList.insert(at, std::move(entry));
}

void XGoPoolMgr::Update() {
    float now = Engine::Time::time();
    size_t handled = 0;
    // The list is sorted, so the first entry not yet due ends the pass.
    while (handled < m_delayDestroyList.size() && m_delayDestroyList[handled].m_destroyTime <= now) {
        DelayDestroyGo& entry = m_delayDestroyList[handled];
        if (!entry.m_go) {
            BLogger::Warning("delay destroy sceneobject is freed: {0}", entry.m_property.resPath);
            Untrack(entry.m_goHashId);
        } else {
            AddCacheGo(entry.m_property.resPath, entry.m_go.get(), entry.m_property);
        }
        ++handled;
    }
    for (size_t i = 0; i < handled; ++i) m_freeDelayNode.push_back(std::move(m_delayDestroyList[i]));
    m_delayDestroyList.erase(m_delayDestroyList.begin(), m_delayDestroyList.begin() + static_cast<long>(handled));
    CheckPoolCacheFree();
}

// Advances the pool's own clock once a frame. Frees and requests compare against this value, not
// against the engine's current time.
void XGoPoolMgr::LateUpdate() {
    ++m_frameID;
    m_frameTime = Engine::Time::time();
}

// Fills property only when it returns true. On false a tracked object has also been untracked, so
// the pool no longer counts it.
bool XGoPoolMgr::IsNeedRecycle(Engine::SceneObject* go, GoProperty& property, bool forceNoPool) {
    auto it = m_goProperty.find(go->GetInstanceID());
    if (it == m_goProperty.end()) return false;
    if (!m_pauseGoPool && XResCacheMgr::Instance().IsResourceCached(it->second.resPath) && !forceNoPool) {
        property = it->second;
        return true;
    }
    Untrack(go->GetInstanceID());
    return false;
}

bool XGoPoolMgr::IsNeedAutoFree(const std::string& resPath) const {
    auto it = m_cacheGo.find(resPath);
    // True when every counted object lies in the pool. With three in use and none pooled, 0 >= 3
    // fails and the template has to stay.
    return it == m_cacheGo.end() || static_cast<int>(it->second.m_listGo.size()) >= it->second.m_goRefCnt;
}

bool XGoPoolMgr::IsExistInCache(const std::string& resPath) const {
    auto it = m_cacheGo.find(resPath);
    return it != m_cacheGo.end() && it->second.m_goRefCnt > 0;
}

// The node must still be in the map while this runs: Discard lowers its count through GetNode,
// which would otherwise make a new one. Callers erase it afterwards.
void XGoPoolMgr::DropPooled(GoPoolNode& node, bool detach) {
    auto list = std::move(node.m_listGo);
    node.m_listGo.clear();
    for (auto& ref : list) {
        --m_totalPoolObjectCount;
        Engine::SceneObject* go = ref.get();
        if (go == nullptr) continue;
        // Out from under the pool root at once; the engine destroys it at the end of the frame.
        if (detach) go->transform()->SetParent(nullptr, false);
        Discard(go);
    }
}

void XGoPoolMgr::FreeGoByResPath(const std::string& resPath) {
    auto it = m_cacheGo.find(resPath);
    if (it == m_cacheGo.end()) return;
    GoPoolNode& node = it->second;
    if (static_cast<int>(node.m_listGo.size()) < node.m_goRefCnt) {
        // Objects of the path are still in use: the pooled ones go, the node keeps counting the live ones.
        BLogger::Error("FreeGoByResPath while objects are in use: {0}", resPath);
        DropPooled(node);
        return;
    }
    DropPooled(node);
    m_cacheGo.erase(it);
}

// Forgets the objects in use as well; IsNeedRecycle then answers false for them.
void XGoPoolMgr::FreeAllCacheGo() {
    for (auto& [path, node] : m_cacheGo) DropPooled(node, true);
    m_cacheGo.clear();
    m_goProperty.clear();
    m_totalPoolObjectCount = 0;
}

// Does not wait for the due times: living objects enter the pool now, and destroyed ones only come
// off the count.
void XGoPoolMgr::ClearAllDelayDestroy() {
    auto list = std::move(m_delayDestroyList);
    m_delayDestroyList.clear();
    for (auto& entry : list) {
        if (entry.m_go) {
            AddCacheGo(entry.m_property.resPath, entry.m_go.get(), entry.m_property);
        } else {
            Untrack(entry.m_goHashId);
        }
    }
    m_freeDelayNode.clear();
}

void XGoPoolMgr::CheckPoolCacheFree() {
    if (!XResource::PoolCacheFreeEnable) return;
    // Paths are collected first, because erasing a node inside this loop would invalidate its
    // iterator. With a free time of 1 and a last refresh at 3.0, a path goes once the frame time
    // is above 4.0.
    for (auto& [path, node] : m_cacheGo)
        if (node.m_cacheFreeTime != 0 && m_frameTime > node.m_poolGoRefreshTime + static_cast<float>(node.m_cacheFreeTime))
            m_listToDel.push_back(path);
    for (const auto& path : m_listToDel) {
        DropPooled(m_cacheGo[path], true);
        m_cacheGo.erase(path);
    }
    m_listToDel.clear();
}

}  // namespace WukGame
