#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace WukGame {

// How a tracked object looked when it was made, to restore it when it leaves the pool.
struct GoProperty {
    std::string resPath;
    int layer = 0;
    uint32_t frameID = 0;
    float frameTime = 0;
    Engine::Vector3 initScale{1, 1, 1};
};

struct GoPoolNode {
    std::vector<Engine::Ref<Engine::SceneObject>> m_listGo;
    int m_maxCacheCnt = 0;
    int m_goRefCnt = 0;
    int m_minCacheCnt = 0;
    int m_cacheFreeTime = 0;
    float m_poolGoRefreshTime = 0;
};

struct DelayDestroyGo {
    GoProperty m_property;
    Engine::Ref<Engine::SceneObject> m_go;
    int m_goHashId = 0;
    float m_destroyTime = 0;
};

// Freed scene objects by template path, reused by the next request for the same path.
class XGoPoolMgr : public BBehaviourSingleton<XGoPoolMgr> {
    ENGINE_OBJECT(XGoPoolMgr, BBehaviourSingleton<XGoPoolMgr>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.XGoPoolMgr";

    void Awake() override;
    void OnDestroy() override { m_poolRootTrans = nullptr; }
    void Update() override;
    void LateUpdate() override;

    void AddNewRecycleProperty(Engine::SceneObject* go, const std::string& resPath, Engine::Vector3 initScale);
    bool AddCacheGo(const std::string& resPath, Engine::SceneObject* go, GoProperty property);
    // With a property made now: the object's layer and current local scale.
    bool AddCacheGo(const std::string& resPath, Engine::SceneObject* go);
    Engine::SceneObject* AllocCacheGo(const std::string& resPath, Engine::Transform* parentTrans, bool haveLocalPos,
                                      Engine::Vector3 localPos, Engine::Quaternion localRot, bool initEnable);
    void DelayDestroy(Engine::SceneObject* go, const GoProperty& property, float delayTime);
    bool IsNeedRecycle(Engine::SceneObject* go, GoProperty& property, bool forceNoPool);
    bool IsNeedAutoFree(const std::string& resPath) const;
    bool IsExistInCache(const std::string& resPath) const;
    void FreeGoByResPath(const std::string& resPath);
    void FreeAllCacheGo();
    void ClearAllDelayDestroy();
    void CheckPoolCacheFree();

    bool PauseGoPool() const { return m_pauseGoPool; }
    void SetPauseGoPool(bool pause) { m_pauseGoPool = pause; }
    int TotalPoolObjectCount() const { return m_totalPoolObjectCount; }
    int DelayDestroyCount() const { return static_cast<int>(m_delayDestroyList.size()); }
    int FreedDestroyCount() const { return static_cast<int>(m_freeDelayNode.size()); }
    bool LogWhenPoolFull = true;

private:
    GoPoolNode& GetNode(const std::string& resPath);
    void Track(Engine::SceneObject* go, const GoProperty& property);
    void Untrack(int instanceId);
    void Discard(Engine::SceneObject* go);
    // detach: out from under the pool root first (a full or idle free).
    void DropPooled(GoPoolNode& node, bool detach = false);

    std::map<std::string, GoPoolNode> m_cacheGo;
    std::map<int, GoProperty> m_goProperty;
    std::vector<DelayDestroyGo> m_delayDestroyList;
    std::vector<DelayDestroyGo> m_freeDelayNode;
    // Paths of the idle check, kept to reuse its room.
    std::vector<std::string> m_listToDel;
    Engine::Ref<Engine::Transform> m_poolRootTrans;
    uint32_t m_frameID = 1;
    float m_frameTime = 0;
    // Engine time of the pool's last periodic log; no periodic log is written yet.
    float m_tickLogTime = 0;
    bool m_pauseGoPool = false;
    int m_totalPoolObjectCount = 0;
};

}  // namespace WukGame
