/*
 * Declares the scrolling strips in three levels: a strip owns the copies of its template and the
 * chains, a copy owns its timers, effects and sounds, and a chain refers to one layer in each
 * copy. Scene objects are held through Engine::Ref, config tables through plain pointers that must
 * stay valid while the strip uses them. The owner calls Create, then FixedUpdate for each step,
 * and OnDestroy at the end. The four strips differ in the ScrollStripKind they pass to the shared
 * base.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/BAsyncOper.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include "engine/SceneObject.h"

namespace ResDef {
// Forward declarations are enough, since this header handles the tables by pointer and reference;
// code that indexes them needs config/schema/Map.h.
class LevelMapConfig;
class MapLoopResConfig;
class MapLoopSceneEffectInfo;
class MapLoopSceneLayerInfo;
}  // namespace ResDef

namespace KyvGame {

using MapLoopLayerInfos = std::array<::ResDef::MapLoopSceneLayerInfo, 3>;
using MapLoopEffectInfos = std::array<::ResDef::MapLoopSceneEffectInfo, 3>;

// The run timer of one layer of one copy, in scaled seconds.
struct LoopLayerSpeedInfo {
    // A value of 0 or less means the timer has not begun. After that the layer runs from StartTime
    // to StopTime and rests until RestartTime.
    float StartTime = 0;
    float StopTime = 0;
    float RestartTime = 0;
};

// The timed effect of one layer of one copy, in unscaled seconds.
class LoopSceneEffectHandle {
public:
    LoopSceneEffectHandle() = default;
    // The load callback captures this, so a handle must keep its address; the copies hold it by
    // unique_ptr, which lets their list grow.
    LoopSceneEffectHandle(const LoopSceneEffectHandle&) = delete;
    LoopSceneEffectHandle& operator=(const LoopSceneEffectHandle&) = delete;
    ~LoopSceneEffectHandle() { Destroy(); }

    void Init(const ::ResDef::MapLoopSceneEffectInfo& info, Engine::Transform* effectRoot);
    void Update();
    void OnCreateSceneEffectGo(Engine::SceneObject* obj);
    void Destroy();

    bool IsCreated() const { return m_isCreatedEffect; }
    Engine::Transform* EffectRoot() const { return m_effectRoot.get(); }
    Engine::SceneObject* EffectGo() const { return m_effectGo.get(); }

private:
    const ::ResDef::MapLoopSceneEffectInfo* m_effectInfo = nullptr;
    Engine::Ref<Engine::Transform> m_effectRoot;
    Engine::Ref<Engine::SceneObject> m_effectGo;
    // True from the moment the load is requested, so EffectGo can still be null while this is set.
    bool m_isCreatedEffect = false;
    float m_effectStartTime = 0, m_effectStopTime = 0, m_effectRestartTime = 0, m_curTime = 0;
    WukGame::BAsyncOper m_oper;
};

// One copy of a strip's template with its up to three layers.
class ScrollSceneGoData {
public:
    static constexpr const char* LAYER_NAME = "layer_";
    // Matches the length of the config and sound arrays, which are indexed by layer.
    static constexpr int32_t MAX_LAYER_NUM = 3;

    void Init(Engine::SceneObject* obj);
    void Clone(const ScrollSceneGoData& origin, Engine::Transform* parent);
    void InitEffect();
    void OnUpdateXPos(float forwardValue);
    void Update();
    void PlaySound(int32_t index);
    void StopSound(int32_t index);
    void StopAllSounds();
    void Destroy();

    // Until this is set, OnUpdateXPos returns at once and the layers stay put.
    void SetMoveInfo(const MapLoopLayerInfos* infos) { m_speedInfoArray = infos; }
    void SetLoopSceneEffectInfo(const MapLoopEffectInfos* infos) { m_curLoopSceneEffectInfoArr = infos; }
    void SetPosition(Engine::Vector3 localPos);
    Engine::Transform* GetLayerTrans(int32_t index) const;
    int32_t CurLayerNum() const { return static_cast<int32_t>(m_moveLayerList.size()); }
    Engine::SceneObject* Go() const { return m_go.get(); }
    // The index is not checked, unlike in GetLayerTrans, and must be below CurLayerNum().
    const LoopLayerSpeedInfo& SpeedInfo(int32_t index) const { return m_layerSpeedInfoList[static_cast<size_t>(index)]; }
    // The index must be 0 to 2, the bounds of the array, however many layers were found.
    bool IsSoundPlaying(int32_t index) const { return m_audioStateArray[static_cast<size_t>(index)]; }
    const std::vector<std::unique_ptr<LoopSceneEffectHandle>>& EffectHandles() const { return m_effectHandleList; }

    // Picks the axis of movement, z if true and x if false. It must agree with the flag of the
    // chains that hold the same layers.
    bool IsLeftOrRightScene = false;

private:
    Engine::Ref<Engine::SceneObject> m_go;
    std::vector<Engine::Ref<Engine::Transform>> m_moveLayerList;
    std::vector<LoopLayerSpeedInfo> m_layerSpeedInfoList;
    float m_speedProp = 0, m_speedAddVal = 0;
    const MapLoopEffectInfos* m_curLoopSceneEffectInfoArr = nullptr;
    std::vector<std::unique_ptr<LoopSceneEffectHandle>> m_effectHandleList;
    const MapLoopLayerInfos* m_speedInfoArray = nullptr;
    // An entry is a valid clip handle only while m_audioStateArray is true at the same index.
    std::array<uint32_t, 3> m_audioArray{};
    std::array<bool, 3> m_audioStateArray{};
};

// The chain of one layer across all copies, laid end to end and recycled at the screen's edges.
class ScrollSceneLayerData {
public:
    // Starts recycling half a unit early: with a length of 10 and a limit of -667, a member at
    // -671.5 already counts, as -671.5 + 5 - 0.5 = -667.
    static constexpr float m_offsetVal = 0.5f;

    void Create() {}
    void Init(const ::ResDef::MapLoopSceneLayerInfo& info);
    void AddTrans(Engine::Transform* t);
    void CheckNeedDisplaceLayer();
    float GetTransValue(const Engine::Transform* t) const;
    void Destroy() { m_allLayerTrans.clear(); }

    const std::vector<Engine::Ref<Engine::Transform>>& Members() const { return m_allLayerTrans; }
    // The distance between neighbours, used for the first layout and again when a member is
    // recycled.
    float SingleSpriteWidthOrHeight = 0;
    bool IsLeftOrRightScene = false;

private:
    Engine::Vector3 Shifted(Engine::Vector3 p, float delta) const;

    // Keeps the order of the first layout; recycling moves the transforms but does not reorder the
    // list.
    std::vector<Engine::Ref<Engine::Transform>> m_allLayerTrans;
    const ::ResDef::MapLoopSceneLayerInfo* m_layerInfo = nullptr;
};

// What tells the four strips apart.
struct ScrollStripKind {
    // The subclasses fill these fields by position, so their order matters: swapping the two flags
    // would still compile.
    uint32_t loopType;
    // The text is not copied and is read in Create, so it must live as long as the strip; the
    // subclasses pass literals.
    const char* rootName;
    int32_t copies;
    bool isSide;
    bool needsMapCfg;
};

// One endless scenery strip around the battle field (top, bottom, left or right).
class ScrollSceneSysBase {
public:
    explicit ScrollSceneSysBase(const ScrollStripKind& kind) : m_kind(kind) {}
    virtual ~ScrollSceneSysBase();
    ScrollSceneSysBase(const ScrollSceneSysBase&) = delete;
    ScrollSceneSysBase& operator=(const ScrollSceneSysBase&) = delete;

    void Create(uint32_t loopId);
    void Init();
    void OnCreateScrollSceneGo(Engine::SceneObject* obj);
    void FixedUpdate();
    void OnDestroy();

    int32_t NEED_SCENEGO_NUM() const { return m_kind.copies; }
    Engine::Transform* Root() const { return m_scrollSceneRootTrans.get(); }
    const std::vector<std::unique_ptr<ScrollSceneGoData>>& Copies() const { return m_scrollSceneGoList; }
    const std::vector<std::unique_ptr<ScrollSceneLayerData>>& Chains() const { return m_scrollSceneLayerList; }
    const ::ResDef::MapLoopResConfig* CurLoopResConfig() const { return m_curLoopResConfig; }

    // The left strip is built only with a map config, which nothing sets.
    const ::ResDef::LevelMapConfig* m_curMapCfg = nullptr;

private:
    ScrollStripKind m_kind;
    Engine::Ref<Engine::Transform> m_scrollSceneRootTrans;
    WukGame::BAsyncOper m_oper;
    // Becomes the first copy when the template arrives, and is then replaced by a fresh object.
    std::unique_ptr<ScrollSceneGoData> m_originSceneGoData = std::make_unique<ScrollSceneGoData>();
    std::vector<std::unique_ptr<ScrollSceneGoData>> m_scrollSceneGoList;
    int32_t m_needSceneLayerNum = 0;
    std::vector<std::unique_ptr<ScrollSceneLayerData>> m_scrollSceneLayerList;
    const ::ResDef::MapLoopResConfig* m_curLoopResConfig = nullptr;
    const MapLoopLayerInfos* m_speedInfoArray = nullptr;
    // The camera position at the last FixedUpdate that found a camera, from which the next step is
    // measured.
    Engine::Vector3 m_lastVec;
};

class ScrollSceneSys : public ScrollSceneSysBase {
public:
    ScrollSceneSys() : ScrollSceneSysBase({1, "TopScrollSceneRoot", 4, false, false}) {}
};
class DownScrollSceneSys : public ScrollSceneSysBase {
public:
    DownScrollSceneSys() : ScrollSceneSysBase({2, "DownScrollSceneRoot", 4, false, false}) {}
};
// Its last flag makes Create return early while m_curMapCfg is null.
class LeftScrollSceneSys : public ScrollSceneSysBase {
public:
    LeftScrollSceneSys() : ScrollSceneSysBase({3, "LeftScrollSceneRoot", 5, true, true}) {}
};
class RightScrollSceneSys : public ScrollSceneSysBase {
public:
    RightScrollSceneSys() : ScrollSceneSysBase({4, "RightScrollSceneRoot", 5, true, false}) {}
};

}  // namespace KyvGame
