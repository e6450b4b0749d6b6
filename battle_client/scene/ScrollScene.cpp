/*
 * Builds the scenery strips around the battle field and moves them. Create makes a flat root and
 * starts an asynchronous load, whose callback clones the template into several copies and gathers
 * the same layer of each copy into a chain laid end to end. From then on FixedUpdate recycles
 * chain ends that left the screen, moves the layers by the camera's step and their own speed, and
 * ticks the timed effects, in that order. Chains and copies refer to the same layer transforms, so
 * what one moves the other sees. OnDestroy releases the objects and stops the sounds.
 */
#include "battle_client/scene/ScrollScene.h"

#include "battle_client/audio/AudioSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/schema/Map.h"
#include "core/app/GameTime.h"
#include "core/services/DMoveUtil.h"
#include "core/util/WukUtil.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

namespace {

// The recycling limits come from these two when no battle camera is found.
constexpr float kDesignScreenWidth = 1334;
constexpr float kDesignScreenHeight = 750;

Engine::Quaternion FlatOnGround() { return Engine::Quaternion::Euler(Engine::Vector3(90, 0, 0)); }

// Side strips run along z, the top and bottom ones along x.
float Axis(Engine::Vector3 v, bool side) { return side ? v.z : v.x; }

}  // namespace

// The times build on each other: a start of 1, a keep of 2 and an interval of 3 seconds give now +
// 1, now + 3 and now + 6. The info is kept by pointer and read again in Update, so it must outlive
// the handle.
void LoopSceneEffectHandle::Init(const ResDef::MapLoopSceneEffectInfo& info, Engine::Transform* effectRoot) {
    m_effectInfo = &info;
    m_effectRoot = effectRoot;
    const float now = GameTime::unscaledTime;
    m_effectStartTime = now + info.EffectStartTime;
    m_effectStopTime = m_effectStartTime + info.EffectKeepTime;
    m_effectRestartTime = m_effectStopTime + info.EffectIntervalTime;
}

void LoopSceneEffectHandle::Update() {
    if (!m_effectInfo) return;
    const float now = GameTime::unscaledTime;
    m_curTime = now;
    Engine::Transform* root = m_effectRoot.get();
    if (!m_isCreatedEffect && now >= m_effectStartTime) {
        // Set before the load answers, so later frames do not ask again; a failed load is not
        // retried either.
        m_isCreatedEffect = true;
        m_oper.Begin();
        WukGame::DResources::AllocSceneObjectAsync(
            m_effectInfo->effectPath, [this](Engine::SceneObject* go) { OnCreateSceneEffectGo(go); }, root, true,
            &m_oper);
    } else if (now >= m_effectStopTime) {
        // The root is switched and not the effect object, so this works even while the load is
        // still running.
        if (root) root->sceneObject()->SetActive(false);
        // Pushed past the restart time, because this branch is tested first and would otherwise
        // keep the root hidden. With stop 3, restart 6, keep 2 and interval 3 it becomes 8, so the
        // branch below gets its turn at 6 and sets the next stop to 8 and the next restart to 11.
        m_effectStopTime = now + m_effectInfo->EffectIntervalTime + m_effectInfo->EffectKeepTime;
    } else if (now >= m_effectRestartTime) {
        if (root) root->sceneObject()->SetActive(true);
        m_effectStopTime = now + m_effectInfo->EffectKeepTime;
        m_effectRestartTime = m_effectStopTime + m_effectInfo->EffectIntervalTime;
    }
}

void LoopSceneEffectHandle::OnCreateSceneEffectGo(Engine::SceneObject* obj) {
    if (obj) m_effectGo = obj;
}

void LoopSceneEffectHandle::Destroy() {
    // The callback of a running load uses this handle, so the load is cancelled before the rest is
    // released.
    m_oper.Cancel();
    m_isCreatedEffect = false;
    if (Engine::SceneObject* go = m_effectGo.get()) WukGame::DResources::DestroyObject(go);
    m_effectGo = nullptr;
}

void ScrollSceneGoData::Init(Engine::SceneObject* obj) {
    m_go = obj;
    if (!obj) return;
    // Layers are listed in the order they are found, and that index also picks the speed entry,
    // the timer and the sound slot. The two lists grow together so that they stay equally long.
    for (int32_t k = 1; k <= MAX_LAYER_NUM; ++k) {
        Engine::Transform* layer = obj->transform()->Find(std::string(LAYER_NAME) + std::to_string(k));
        if (!layer) continue;
        layer->SetRotation(FlatOnGround());
        m_moveLayerList.emplace_back(layer);
        m_layerSpeedInfoList.emplace_back();
    }
    // Reads the effect table, which therefore has to be set before Init or Clone is called.
    InitEffect();
}

void ScrollSceneGoData::Clone(const ScrollSceneGoData& origin, Engine::Transform* parent) {
    Engine::SceneObject* source = origin.Go();
    if (!source || !parent) return;
    Engine::SceneObject* copy = Engine::Instantiate(source, parent, false);
    if (!copy) return;
    copy->transform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
    copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
    Init(copy);
}

void ScrollSceneGoData::InitEffect() {
    if (!m_curLoopSceneEffectInfoArr || !m_go) return;
    for (size_t k = 0; k < m_curLoopSceneEffectInfoArr->size(); ++k) {
        const ResDef::MapLoopSceneEffectInfo& info = (*m_curLoopSceneEffectInfoArr)[k];
        if (info.effectPath.empty()) continue;
        if (m_effectHandleList.empty()) m_effectHandleList.reserve(3);
        // Entry 0 belongs to layer_1, so its effect hangs under layer_1/m_tfEffect; an entry whose
        // node is absent gets no handle.
        Engine::Transform* root =
            m_go->transform()->Find(std::string(LAYER_NAME) + std::to_string(k + 1) + "/m_tfEffect");
        if (!root) continue;
        auto handle = std::make_unique<LoopSceneEffectHandle>();
        handle->Init(info, root);
        m_effectHandleList.push_back(std::move(handle));
    }
}

void ScrollSceneGoData::SetPosition(Engine::Vector3 localPos) {
    if (Engine::SceneObject* go = m_go.get()) go->transform()->SetLocalPosition(localPos);
}

Engine::Transform* ScrollSceneGoData::GetLayerTrans(int32_t index) const {
    if (index < 0 || index >= CurLayerNum()) return nullptr;
    return m_moveLayerList[static_cast<size_t>(index)].get();
}

// Moves each layer by its own speed plus its share of the camera's step. A layer with its own
// speed runs and rests in turn: begun at 10 with a keep of 2 and an interval of 3, it runs until
// 12 and rests until 15. A positive step lowers the coordinate.
void ScrollSceneGoData::OnUpdateXPos(float forwardValue) {
    if (!m_speedInfoArray) return;
    const float now = GameTime::time;
    const float dt = GameTime::deltaTime;
    for (int32_t i = 0; i < CurLayerNum() && i < static_cast<int32_t>(m_speedInfoArray->size()); ++i) {
        Engine::Transform* layer = m_moveLayerList[static_cast<size_t>(i)].get();
        if (!layer) continue;
        const ResDef::MapLoopSceneLayerInfo& info = (*m_speedInfoArray)[static_cast<size_t>(i)];
        LoopLayerSpeedInfo& timer = m_layerSpeedInfoList[static_cast<size_t>(i)];
        float speed = 0;
        if (info.SelfSpeed != 0) {
            auto startCycle = [&timer, &info, now] {
                timer.StartTime = now;
                timer.StopTime = timer.StartTime + info.KeepTime;
                timer.RestartTime = timer.StopTime + info.IntervalTime;
            };
            // A start time of 0 or less means the timer has not begun, so the first cycle counts
            // from the first update and not from the load.
            if (timer.StartTime <= 0) startCycle();
            if (timer.StartTime <= now && now < timer.StopTime) {
                speed = info.SelfSpeed * dt;
                PlaySound(i);
            } else if (now >= timer.RestartTime) {
                // Counted from now, so a late frame shifts the times that follow. The speed is
                // still 0 in this frame; the layer's own motion resumes with the next update.
                startCycle();
                PlaySound(i);
            } else if (now >= timer.StopTime) {
                // Tested after the restart, because a time past the restart is past the stop as
                // well.
                StopSound(i);
            }
        }
        const float step = speed + info.CameraMoveFollowRate * forwardValue;
        Engine::Vector3 p = layer->position();
        if (IsLeftOrRightScene) {
            p.z -= step;
        } else {
            p.x -= step;
        }
        layer->SetPosition(p);
    }
}

void ScrollSceneGoData::Update() {
    for (const auto& handle : m_effectHandleList) handle->Update();
}

// Called on each running frame; the state flag keeps the sound from starting again until StopSound
// clears it. An AudioID of 0 leaves the flag unset, so there is nothing to stop later.
void ScrollSceneGoData::PlaySound(int32_t index) {
    const auto i = static_cast<size_t>(index);
    if (!m_speedInfoArray || i >= m_audioStateArray.size() || m_audioStateArray[i]) return;
    const uint32_t audioId = (*m_speedInfoArray)[i].AudioID;
    if (audioId == 0) return;
    m_audioArray[i] = AudioSys::GameMgr().Play2DSoundEffect(static_cast<int32_t>(audioId));
    m_audioStateArray[i] = true;
}

void ScrollSceneGoData::StopSound(int32_t index) {
    const auto i = static_cast<size_t>(index);
    if (i >= m_audioStateArray.size() || !m_audioStateArray[i]) return;
    AudioSys::GameMgr().StopAudioClip(m_audioArray[i]);
    m_audioStateArray[i] = false;
}

void ScrollSceneGoData::StopAllSounds() {
    for (int32_t i = 0; i < static_cast<int32_t>(m_audioStateArray.size()); ++i) StopSound(i);
}

// Sounds are not stopped here, so StopAllSounds has to run first. Clearing the speed table makes a
// later OnUpdateXPos return at once, and clearing the effect list runs each handle's Destroy.
void ScrollSceneGoData::Destroy() {
    m_moveLayerList.clear();
    m_layerSpeedInfoList.clear();
    if (Engine::SceneObject* go = m_go.get()) WukGame::DResources::DestroyObject(go);
    m_go = nullptr;
    m_speedProp = m_speedAddVal = 0;
    m_effectHandleList.clear();
    m_speedInfoArray = nullptr;
}

Engine::Vector3 ScrollSceneLayerData::Shifted(Engine::Vector3 p, float delta) const {
    if (IsLeftOrRightScene) {
        p.z += delta;
    } else {
        p.x += delta;
    }
    return p;
}

float ScrollSceneLayerData::GetTransValue(const Engine::Transform* t) const {
    return t ? Axis(t->position(), IsLeftOrRightScene) : 0.0f;
}

void ScrollSceneLayerData::AddTrans(Engine::Transform* t) {
    if (t) m_allLayerTrans.emplace_back(t);
}

// Lays the members end to end around the middle one, with coordinates that fall as the index
// grows. Four members of length 10 around a middle at 0 get 20, 10, 0, -10. Fewer than two members
// keep their place, though the length is still stored.
void ScrollSceneLayerData::Init(const ResDef::MapLoopSceneLayerInfo& info) {
    m_layerInfo = &info;
    SingleSpriteWidthOrHeight = info.SpliceLength;
    const int32_t n = static_cast<int32_t>(m_allLayerTrans.size());
    if (n < 2) return;
    // A dead member ends the layout before anything has moved, so the chain is not left half laid.
    for (const auto& member : m_allLayerTrans) {
        if (!member) return;
    }
    const float L = SingleSpriteWidthOrHeight;
    const int32_t m = n / 2;
    Engine::Transform* middle = m_allLayerTrans[static_cast<size_t>(m)].get();
    Engine::Vector3 p = middle->position();
    // Height is set on the middle member alone; the others copy it from their neighbour, along
    // with the coordinate across the strip.
    p.y = KyvGame::DMoveUtil::GroundHeight;
    middle->SetPosition(p);
    // Both loops walk outward from the middle, so a neighbour has its final position when it is
    // read.
    for (int32_t i = m - 1; i >= 0; --i) {
        Engine::Vector3 next = m_allLayerTrans[static_cast<size_t>(i + 1)]->position();
        m_allLayerTrans[static_cast<size_t>(i)]->SetPosition(Shifted(next, L));
    }
    for (int32_t i = m + 1; i < n; ++i) {
        Engine::Vector3 prev = m_allLayerTrans[static_cast<size_t>(i - 1)]->position();
        m_allLayerTrans[static_cast<size_t>(i)]->SetPosition(Shifted(prev, -L));
    }
}

// Moves at most one member per call, from the end that left the screen to one length beyond the
// other end. With S = 1334 and L = 10, a highest member at 672 has its near edge at 667.5, past
// 667, and goes below a lowest member at 642, to 632.
void ScrollSceneLayerData::CheckNeedDisplaceLayer() {
    if (m_allLayerTrans.size() < 2) return;
    CameraMgr* camera = CameraMgr::Battle();
    float S = 0;
    if (IsLeftOrRightScene) {
        S = camera ? camera->GetScreenHeight() : kDesignScreenHeight;
    } else {
        S = camera ? camera->GetScreenWidth() : kDesignScreenWidth;
    }
    Engine::Transform* hi = m_allLayerTrans.front().get();
    Engine::Transform* lo = m_allLayerTrans.back().get();
    if (!hi || !lo) return;
    // Recycling breaks the order of the list, so the ends are searched by value. The front is
    // visited first and brings lo down to hi or lower, so a member above hi need not be tested
    // against lo.
    for (const auto& ref : m_allLayerTrans) {
        Engine::Transform* t = ref.get();
        if (!t) continue;
        if (GetTransValue(t) > GetTransValue(hi)) {
            hi = t;
        } else if (GetTransValue(t) < GetTransValue(lo)) {
            lo = t;
        }
    }
    const float L = SingleSpriteWidthOrHeight;
    const float hiNear = GetTransValue(hi) - L / 2 + m_offsetVal;
    const float loFar = GetTransValue(lo) + L / 2 - m_offsetVal;
    // When both ends are past their limits the chain still spans the screen, and neither branch
    // applies.
    if (loFar > -S / 2 && hiNear >= S / 2) {
        Engine::Vector3 p = Shifted(lo->position(), -L);
        p.y = KyvGame::DMoveUtil::GroundHeight;
        hi->SetPosition(p);
    } else if (loFar <= -S / 2 && hiNear < S / 2) {
        Engine::Vector3 p = Shifted(hi->position(), L);
        p.y = KyvGame::DMoveUtil::GroundHeight;
        lo->SetPosition(p);
    }
}

ScrollSceneSysBase::~ScrollSceneSysBase() = default;

// Root stays null when the strip lacks a required map config, has no loop entry or has an empty
// template path.
void ScrollSceneSysBase::Create(uint32_t loopId) {
    if (m_kind.needsMapCfg && !m_curMapCfg) return;
    m_curLoopResConfig = LevelCfgMgr::Instance().GetMapLoopResConfig(loopId, m_kind.loopType);
    if (!m_curLoopResConfig || m_curLoopResConfig->MapLoopScenePath.empty()) return;
    Engine::SceneObject* root = Engine::SceneObject::Create(m_kind.rootName);
    root->transform()->SetParent(BattleSys::Instance().TransBattleRoot(), false);
    root->transform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
    root->transform()->SetLocalRotation(FlatOnGround());
    m_scrollSceneRootTrans = root->transform();
    m_oper.Begin();
    // The load callback reads the layer table set here, so it has to be in place before the load
    // is requested.
    Init();
    WukGame::DResources::AllocSceneObjectAsync(
        m_curLoopResConfig->MapLoopScenePath, [this](Engine::SceneObject* go) { OnCreateScrollSceneGo(go); },
        root->transform(), Engine::Vector3(0, 0, 0), Engine::Quaternion::identity(), true, &m_oper);
}

void ScrollSceneSysBase::Init() {
    m_speedInfoArray = m_curLoopResConfig ? &m_curLoopResConfig->MapLoopLayerInfo : nullptr;
}

void ScrollSceneSysBase::OnCreateScrollSceneGo(Engine::SceneObject* obj) {
    if (!obj || !m_curLoopResConfig) return;
    const MapLoopEffectInfos* effects = &m_curLoopResConfig->LoopSceneEffectInfo;
    for (int32_t i = 0; i < m_kind.copies; ++i) {
        std::unique_ptr<ScrollSceneGoData> copy;
        if (i == 0) {
            copy = std::move(m_originSceneGoData);
            copy->IsLeftOrRightScene = m_kind.isSide;
            copy->SetLoopSceneEffectInfo(effects);
            copy->Init(obj);
        } else {
            copy = std::make_unique<ScrollSceneGoData>();
            copy->IsLeftOrRightScene = m_kind.isSide;
            copy->SetLoopSceneEffectInfo(effects);
            // Cloned before the first Update, so the source has no effect object yet that a clone
            // would carry along.
            copy->Clone(*m_scrollSceneGoList.front(), m_scrollSceneRootTrans.get());
        }
        m_scrollSceneGoList.push_back(std::move(copy));
    }
    // The move above emptied this pointer, and a later load would use it again.
    m_originSceneGoData = std::make_unique<ScrollSceneGoData>();
    for (const auto& copy : m_scrollSceneGoList) copy->SetMoveInfo(m_speedInfoArray);
    m_needSceneLayerNum = m_scrollSceneGoList.front()->CurLayerNum();
    // Chain j needs entry j of the table, so the table's length limits the count too. A copy that
    // lacks the layer yields null, which AddTrans drops.
    for (int32_t j = 0; j < m_needSceneLayerNum && j < static_cast<int32_t>(m_speedInfoArray->size()); ++j) {
        auto chain = std::make_unique<ScrollSceneLayerData>();
        chain->IsLeftOrRightScene = m_kind.isSide;
        for (const auto& copy : m_scrollSceneGoList) chain->AddTrans(copy->GetLayerTrans(j));
        chain->Init((*m_speedInfoArray)[static_cast<size_t>(j)]);
        m_scrollSceneLayerList.push_back(std::move(chain));
    }
}

// Without a camera nothing moves or ticks and m_lastVec is kept, so the next call that has one
// covers the whole gap in a single step.
void ScrollSceneSysBase::FixedUpdate() {
    CameraMgr* camera = CameraMgr::Battle();
    Engine::Transform* cameraTrans = camera ? camera->CameraTrans() : nullptr;
    if (!cameraTrans) return;
    const Engine::Vector3 current = cameraTrans->position();
    const float forward = Axis(m_lastVec, m_kind.isSide) - Axis(current, m_kind.isSide);
    m_lastVec = current;
    // Recycling runs on the positions of the previous call; the displaced member then takes this
    // frame's step with the rest of its chain, which keeps the spacing.
    for (const auto& chain : m_scrollSceneLayerList) chain->CheckNeedDisplaceLayer();
    for (const auto& copy : m_scrollSceneGoList) copy->OnUpdateXPos(forward);
    for (const auto& copy : m_scrollSceneGoList) copy->Update();
}

// The destructor does not call this, so the owner has to. A load still running would call back
// into this strip and is cancelled here.
void ScrollSceneSysBase::OnDestroy() {
    if (Engine::Transform* root = m_scrollSceneRootTrans.get()) WukUtil::SafeDestroy(root->sceneObject());
    m_oper.Cancel();
    m_scrollSceneRootTrans = nullptr;
    for (const auto& chain : m_scrollSceneLayerList) chain->Destroy();
    m_scrollSceneLayerList.clear();
    // A looping layer sound would play on after the battle.
    for (const auto& copy : m_scrollSceneGoList) {
        // Has to come before the copies are dropped, since they hold the clip handles.
        copy->StopAllSounds();
        copy->Destroy();
    }
    m_scrollSceneGoList.clear();
}

}  // namespace KyvGame
