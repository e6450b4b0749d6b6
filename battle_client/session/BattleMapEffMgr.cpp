/*
 * Creates, shows and hides the world effects tied to the battle map, through the effect hooks.
 * Scene, stage, home and atmosphere effects are kept: the first display creates the effect and
 * stores its id, later ones reuse it, and Destroy ends it. A monster's birth effect is started and
 * then left to its own duration. An id of 0 stands for "no effect" throughout, so a creation that
 * failed is tried again at the next display. Init has to come first, because the map config and
 * the battle root are reached through the owner.
 */
#include "battle_client/session/BattleMapEffMgr.h"

#include "battle/frame/EntityVisualParams.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace KyvGame {

namespace {

// The world sound of the home gate's explosion.
constexpr int32_t kSoundBattleBlast = 273;

// A result of 0 covers an empty path, an unfilled hook and a refusal by the effect system alike;
// callers store it as it is and need no separate error case.
uint64_t CreateEffect(const WorldEffectParam& param) {
    if (param.path.empty() || !BattleClientHooks::CreateWorldPosEffect) return 0;
    return BattleClientHooks::CreateWorldPosEffect(param);
}

// Zeroes the caller's id even when no hook is there to destroy the effect. A second call then does
// nothing, and the next display creates the effect afresh.
void DestroyKept(uint64_t& effectId) {
    if (effectId != 0 && BattleClientHooks::DestroyEffect) BattleClientHooks::DestroyEffect(effectId, true);
    effectId = 0;
}

// Ignoring 0 lets callers pass on the result of a failed creation without testing it first.
void SetVisible(uint64_t effectId, bool visible) {
    if (effectId != 0 && BattleClientHooks::SetEffectVisible) BattleClientHooks::SetEffectVisible(effectId, visible);
}

// Kept map effects are destroyed by the map, not by the leave's sweep of flagged effects.
void KeepFromSweep(uint64_t effectId) {
    if (effectId != 0 && BattleClientHooks::SetEffectForceDestroy) BattleClientHooks::SetEffectForceDestroy(effectId, false);
}

}  // namespace

// The atmosphere config is fetched once and may be null; DisplayMapAtmosphereEffect then creates
// nothing.
void BattleMapEffMgr::Init(BattleSys* owner) {
    m_owner = owner;
    m_mapAtmosphereEffcfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(ResDef::CommonEffectID::EffectMapAtmosphere);
    m_attleFinCameraMoveHomeTime =
        ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::BattleFinCameraMoveHomeTime);
}

// Goes from monster to model to effect config, and a gap at any step ends quietly with no effect.
// A BronEffect of 0 means the model has none.
void BattleMapEffMgr::DisPlayMonsterBronEffect(const BattleCore::EntityVisualMonsterBronParam& param) {
    const ResDef::MonsterCfg* monster = MonsterConfigMgr::Instance().GetMonsterCfg(param.m_monsterId);
    const ResDef::ModelConfig* model = monster ? ModelConfigMgr::Instance().GetModelCfg(monster->ModelID) : nullptr;
    if (!model || model->BronEffect == 0) return;
    const ResDef::CommonEffectConfig* effect =
        CommonEffectConfigMgr::Instance().GetCommonEffectConfig(static_cast<uint32_t>(model->BronEffect));
    if (!effect) return;
    // The model's Y offset is applied to the world's z, since the config describes the ground
    // plane. A birth at (10, 3, 20) with offsets 1 and 2 puts the effect at (11, 0, 22).
    const Engine::Vector3 pos = BattleCoreUtil::TsToVec(param.m_bronPos);
    WorldEffectParam p;
    p.path = effect->EffectPath;
    p.limitType = kBronEffectLimit;
    p.sortLayer = effect->EffectSortlayer;
    // Birth effects stand on the ground whatever the battle position's height.
    p.position = Engine::Vector3(pos.x + model->BronEffectXOffset, 0, pos.z + model->BronEffectYOffset);
    p.scale = effect->Scale;
    p.duration = effect->DurTime;
    p.delayDestroy = effect->DelayDestroyTime;
    // The returned id is dropped, so Destroy does not reach birth effects; they depend on the
    // duration and delay given above.
    CreateEffect(p);
}

// `effectId` is the caller's stored slot and is filled here on success. `index` picks the entry of
// the map's MapEffectInfos: 0 scene, 1 stage, 2 home. Nothing checks its range, so a new caller
// must stay within that array. With `isShow` false a missing effect is still created, then hidden
// at once, and a later show only has to switch it on.
uint64_t BattleMapEffMgr::ShowItemEffect(uint64_t& effectId, int32_t index, bool isShow) {
    // The map config is read only while the slot is empty. After a change of map a stored effect
    // keeps its old path and position until Destroy has zeroed the slot.
    if (effectId == 0) {
        const ResDef::LevelMapConfig* map = m_owner ? m_owner->DataMgr().LevelMapCfg() : nullptr;
        if (!map) return 0;
        const ResDef::MapEffectInfo& info = map->MapEffectInfos[static_cast<size_t>(index)];
        if (info.EffectPath.empty()) return 0;
        WorldEffectParam p;
        p.path = info.EffectPath;
        p.limitType = kMapEffectLimit;
        // Only the scene effect takes its sort layer from the config; the stage and home effects
        // use 0.
        p.sortLayer = index == 0 ? info.Sortlayer : 0;
        p.position = Engine::Vector3(info.EffectPos.X, 0, info.EffectPos.Y);
        p.scale = info.Scale;
        effectId = CreateEffect(p);
        // Has to follow the creation, because the flag is set on an existing effect's id; for an
        // id of 0 it does nothing.
        KeepFromSweep(effectId);
        if (index == 0) m_mapCfg = map;
    }
    SetVisible(effectId, isShow);
    return effectId;
}

void BattleMapEffMgr::DisplayMapSceneItemEffect() {
    // Unlike the stage and home effects, this one is not switched on and off here, so nothing is
    // left to do once it exists.
    if (m_mapSceneItemEffectID == 0) ShowItemEffect(m_mapSceneItemEffectID, 0, true);
}

void BattleMapEffMgr::DisplayStageSceneItemEffect(bool isShow) { ShowItemEffect(m_mapStageItemEffectID, 1, isShow); }

void BattleMapEffMgr::DisplayHomeSceneItemEffect(bool isShow) { ShowItemEffect(m_mapHomeItemEffectID, 2, isShow); }

void BattleMapEffMgr::DisplayMapAtmosphereEffect() {
    if (m_mapAtmosphereEffectID == 0 && m_mapAtmosphereEffcfg) {
        WorldEffectParam p;
        p.path = m_mapAtmosphereEffcfg->EffectPath;
        p.limitType = kMapEffectLimit;
        Engine::Transform* root = m_owner ? m_owner->TransBattleRoot() : nullptr;
        // The position is read once, at creation, so the effect does not follow a battle root that
        // moves later. Without a root it keeps the param's default position.
        if (root) p.position = root->position();
        p.scale = m_mapAtmosphereEffcfg->Scale;
        p.duration = m_mapAtmosphereEffcfg->DurTime;
        m_mapAtmosphereEffectID = CreateEffect(p);
        KeepFromSweep(m_mapAtmosphereEffectID);
    }
    // Runs for an effect that already exists too, because StopMapAtmosphereEffect only hides it
    // and keeps its id; this call brings it back without creating a second one.
    SetVisible(m_mapAtmosphereEffectID, true);
}

void BattleMapEffMgr::StopMapAtmosphereEffect() { SetVisible(m_mapAtmosphereEffectID, false); }

void BattleMapEffMgr::DisPlayGateBoomEffect() {
    Engine::SceneObject* map = m_owner ? m_owner->BattleMapObj() : nullptr;
    if (!map || !m_playGateBoomEffcfg) return;
    Engine::Transform* home = map->transform()->Find("Item/home");
    Engine::Transform* destroyed = map->transform()->Find("Item/home_destroy");
    Engine::Ref<Engine::Transform> homeRef = home;
    Engine::Ref<Engine::Transform> destroyedRef = destroyed;
    if (!GameTimer::IsNull(m_disPlayGateBoomEffectTimer)) GameTimerMgr::Instance().DestroyTimer(m_disPlayGateBoomEffectTimer);
    m_disPlayGateBoomEffectTimer = GameTimerMgr::Instance().CreateOnceTimer(
        "DisPlayGateBoomEffect", m_attleFinCameraMoveHomeTime + 0.2f, [this, homeRef, destroyedRef] {
            m_disPlayGateBoomEffectTimer = GameTimerHandle();
            SetVisible(m_mapHomeItemEffectID, false);
            if (Engine::Transform* t = homeRef.get()) t->sceneObject()->SetActive(false);
            if (Engine::Transform* t = destroyedRef.get()) t->sceneObject()->SetActive(true);
            AudioSys::GameMgr().PlayWorldSoundEffect(kSoundBattleBlast, Engine::Vector3::zero(), nullptr);
        });
    const Engine::Vector3 at = home ? home->position() : Engine::Vector3::zero();
    for (int i = 0; i < 4; ++i) {
        WorldEffectParam p;
        p.path = m_playGateBoomEffcfg->EffectPath;
        p.limitType = kMapEffectLimit;
        p.sortLayer = m_playGateBoomEffcfg->EffectSortlayer;
        p.position = at + Engine::Vector3(Engine::Random::Range(-4.0f, 4.0f), 0, Engine::Random::Range(-2.0f, 2.0f));
        p.scale = Engine::Random::Range(0.4f, 1.0f);
        p.duration = m_playGateBoomEffcfg->DurTime;
        p.delayDestroy = m_playGateBoomEffcfg->DelayDestroyTime;
        p.showDelay = static_cast<float>(i) * 0.1f + m_attleFinCameraMoveHomeTime;
        CreateEffect(p);
    }
}

void BattleMapEffMgr::Destroy() {
    if (!GameTimer::IsNull(m_disPlayGateBoomEffectTimer)) GameTimerMgr::Instance().DestroyTimer(m_disPlayGateBoomEffectTimer);
    m_disPlayGateBoomEffectTimer = GameTimerHandle();
    // The kept ids go back to 0 here, so the next displays build their effects from whatever map
    // is current by then.
    DestroyKept(m_mapAtmosphereEffectID);
    DestroyKept(m_mapSceneItemEffectID);
    DestroyKept(m_mapStageItemEffectID);
    DestroyKept(m_mapHomeItemEffectID);
}

}  // namespace KyvGame
