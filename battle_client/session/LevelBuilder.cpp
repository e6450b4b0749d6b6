/*
 * Builds and clears the scene of a level: the background map, the grid root and four scrolling
 * strips around them. CreateLevelObj and OnDestroy share m_curMapId, which lets a map survive from
 * one level to the next when both use it. The strips have their own cycle of create, fixed update
 * and destroy. On WebGL a routine can load the level's assets ahead and wait for them. The
 * remaining code times the window shown between levels, switches the music by the saved setting,
 * and places single grid items.
 */
#include "battle_client/session/LevelBuilder.h"

#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/app/GameTimer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/GameUtilTypes.h"
#include "engine/SceneObject.h"
#include "engine/media/Renderer.h"
#include "platform/webgl/WebGLHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

namespace {

// Resets the transform to its parent's frame; the scale becomes 1, not 0.
void ZeroLocal(Engine::Transform* t) {
    t->SetLocalPosition(Engine::Vector3(0, 0, 0));
    t->SetLocalScale(Engine::Vector3(1, 1, 1));
    t->SetLocalRotation(Engine::Quaternion::identity());
}

}  // namespace

void LevelBuilder::CreateLevelObj() {
    const ResDef::LevelMapConfig* map = m_owner ? m_owner->DataMgr().LevelMapCfg() : nullptr;
    if (!map) return;
    // The map is still standing because OnDestroy kept it, so nothing is built again.
    if (m_curMapId != 0 && m_curMapId == map->MapID) return;
    m_curMapId = map->MapID;
    Engine::Transform* root = m_owner->TransBattleRoot();
    m_mapObj = WukGame::DResources::AllocSceneObject(map->BackgroundPath, root);
    if (m_mapObj) ZeroLocal(m_mapObj->transform());
    // The grid root is made once and sits beside the map, not under it, so the map's scale below
    // does not affect it.
    if (!m_gridRoot) {
        Engine::SceneObject* grid = Engine::SceneObject::Create("gridRoot");
        grid->transform()->SetParent(root, false);
        ZeroLocal(grid->transform());
        m_gridRoot = grid->transform();
    }
    if (m_mapObj) {
        // The map is authored for a view 14 units high.
        const float factor = m_owner->GetCameraMgr().GetMapSize(true).y / 14.0f;
        // Replaces the scale of 1 set by ZeroLocal. A view 21 units high gives 21 / 14 = 1.5 on
        // all three axes, and one of 14 leaves the map at its own size.
        m_mapObj->transform()->SetLocalScale(Engine::Vector3(factor, factor, factor));
    }
}

LevelBuilder::LevelBuilder() = default;

LevelBuilder::~LevelBuilder() = default;

// The returned strip still belongs to the builder. Null means an unknown kind or a strip that has
// not been created, and callers must check for it.
ScrollSceneSysBase* LevelBuilder::ScrollScene(int32_t kind) const {
    switch (kind) {
        case 0: return m_scrollSceneSys.get();
        case 1: return m_downScrollSceneSys.get();
        case 2: return m_leftScrollSceneSys.get();
        case 3: return m_rightScrollSceneSys.get();
        default: return nullptr;
    }
}

namespace {

template <class T>
void CreateStrip(std::unique_ptr<T>& strip, uint32_t loopId) {
    if (!strip) {
        strip = std::make_unique<T>();
    } else {
        // A strip kept from the last level drops what that level built.
        strip->OnDestroy();
    }
    // The strip object is reused across levels, but its content is built anew for each loop id.
    strip->Create(loopId);
}

template <class T>
void DestroyStrip(std::unique_ptr<T>& strip) {
    if (!strip) return;
    strip->OnDestroy();
    strip.reset();
}

}  // namespace

void LevelBuilder::CreateScrollSceneGo() {
    const ResDef::LevelMapConfig* map = m_owner ? m_owner->DataMgr().LevelMapCfg() : nullptr;
    // Without a map config the strips are still created, with loop id 0.
    const uint32_t loopId = map ? map->LoopID : 0;
    CreateStrip(m_scrollSceneSys, loopId);
    CreateStrip(m_downScrollSceneSys, loopId);
    CreateStrip(m_leftScrollSceneSys, loopId);
    CreateStrip(m_rightScrollSceneSys, loopId);
}

void LevelBuilder::ScrollSceneGoUpdate() {
    for (int32_t kind = 0; kind < kScrollSceneCount; ++kind) {
        // Strips exist only between CreateScrollSceneGo and DestroyScrollSceneSys; outside that
        // span the loop does nothing.
        if (ScrollSceneSysBase* strip = ScrollScene(kind)) strip->FixedUpdate();
    }
}

void LevelBuilder::DestroyScrollSceneSys() {
    DestroyStrip(m_scrollSceneSys);
    DestroyStrip(m_downScrollSceneSys);
    DestroyStrip(m_leftScrollSceneSys);
    DestroyStrip(m_rightScrollSceneSys);
}

void LevelBuilder::OnDestroy(uint32_t nextMapId) {
    // Keeps map, grid root and m_curMapId together, which is what makes CreateLevelObj return
    // early. With map 12 standing, a next map of 12 keeps it, while 13 or 0 clears it.
    if (nextMapId != 0 && nextMapId == m_curMapId) return;
    if (m_mapObj) WukGame::DResources::DestroyObject(m_mapObj.get());
    if (m_goBossComeWarningUI) WukGame::DResources::DestroyObject(m_goBossComeWarningUI.get());
    // The grid root was created directly by the engine, so it is destroyed there; the map was
    // allocated by DResources and goes back through it.
    if (m_gridRoot) Engine::Destroy(m_gridRoot->sceneObject());
    m_mapObj.Reset();
    m_goBossComeWarningUI.Reset();
    m_gridRoot.Reset();
    // With the id at 0, the next CreateLevelObj builds a map even if it is the same one.
    m_curMapId = 0;
}

void LevelBuilder::OnBossCome() {
    // Only hidden; the object lives until OnDestroy.
    if (m_goBossComeWarningUI) m_goBossComeWarningUI->SetActive(false);
}

void LevelBuilder::ResetBossWarningLayer() {
    if (!m_goBossComeWarningUI) return;
    // One step above the grid's layer, so the warning is drawn over the grid.
    const int order = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::BattleGridSortLayerNum) + 1;
    for (Engine::SpriteRenderer* r : {m_goBossComeWarningBG.get(), m_goBossIconImg.get(), m_goArrImg.get()}) {
        if (r) r->SetSortingOrder(order);
    }
}

// Gathers the assets between BeginPreload and EndPreload, then waits frame by frame until the
// operation reports that it has finished. If the map has no config, the batch is still opened and
// closed.
Engine::Routine LevelBuilder::PreloadLevelDataWebGL(uint32_t mapId) {
    WebGLMiniGame::DWebGLHelper::BeginPreload();
    if (const ResDef::LevelMapConfig* map = LevelCfgMgr::Instance().GetMapCfg(mapId)) {
        AddPreloadAsset(map->BackgroundPath);
        AddPreloadAsset(BossComeWarningUIPath);
        if (const auto* loops = LevelCfgMgr::Instance().GetMapLoopResConfigList(map->LoopID)) {
            for (const auto& loop : *loops) {
                if (!loop->MapLoopScenePath.empty()) AddPreloadAsset(loop->MapLoopScenePath);
            }
        }
    }
    WebGLMiniGame::PreloadOperPtr oper = WebGLMiniGame::DWebGLHelper::EndPreload(10, nullptr);
    // Without an operation there is nothing to wait for.
    if (!oper) co_return;
    while (!oper->fin) co_await Engine::NextFrame{};
}

void LevelBuilder::AddPreloadAsset(const std::string& path) {
    WebGLMiniGame::DWebGLHelper::AddPreloadAsset(std::string(WebGLPreloadGroupKey::Preload4Level), path, -1, false);
}

void LevelMgr::Init() {
    // Must run before PlayWinAnim, which uses this value as its delay.
    m_battleCameraChgTime = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::FightStageCameraChgTime);
}

void LevelMgr::PlayWinAnim() {
    // While a timer is pending, further calls do nothing, so the window is not queued twice.
    if (!GameTimer::IsNull(m_PlayWinAnimtimer)) return;
    m_PlayWinAnimtimer = GameTimerMgr::Instance().CreateOnceTimer("m_PlayWinAnimtimer", m_battleCameraChgTime, [] {
        if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowCutLevelUI();
    });
}

void LevelMgr::PlayCutAnim() {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowCutLevelUI();
}

void LevelMgr::CutAudoiBGM() {
    const bool musicOn =
        ClientSaveData::Instance().GetSaveData<SystemSaveData>().Get(SystemSaveData::sType::musicOn) == 1;
    // The hook takes the opposite of the setting: music on passes false, music off passes true.
    if (BattleClientHooks::StopOrStartAllBgm) BattleClientHooks::StopOrStartAllBgm(!musicOn);
}

void LevelMgr::Clear() {
    // Cancels a pending window so that it cannot open after the level is cleared; the empty handle
    // lets PlayWinAnim start a timer again.
    if (!GameTimer::IsNull(m_PlayWinAnimtimer)) GameTimerMgr::Instance().DestroyTimer(m_PlayWinAnimtimer);
    m_PlayWinAnimtimer = GameTimerHandle();
}

std::unique_ptr<SceneGridItem> SceneGridItem::Create(Engine::Transform* parent, const std::string& resPath, int32_t idx,
                                                     Engine::Vector3 localPos, Engine::Vector3 size) {
    auto item = std::make_unique<SceneGridItem>();
    item->Init(parent, resPath, idx, localPos, size);
    return item;
}

void SceneGridItem::Init(Engine::Transform* parent, const std::string& resPath, int32_t idx, Engine::Vector3 localPos,
                         Engine::Vector3 size) {
    Idx = idx;
    Go = WukGame::DResources::AllocSceneObject(resPath, parent);
    // If the asset cannot be loaded, the item still exists with its index but without an object,
    // so users of Go must check it.
    if (!Go) return;
    Go->transform()->SetParent(parent, false);
    Go->transform()->SetLocalPosition(localPos);
    Go->transform()->SetLocalScale(size);
    Go->transform()->SetLocalRotation(Engine::Quaternion::identity());
}

void SceneGridItem::Destroy() {
    if (Go) WukGame::DResources::DestroyObject(Go.get());
    // After the reset a second Destroy does nothing.
    Go.Reset();
}

}  // namespace KyvGame
