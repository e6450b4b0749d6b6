/*
 * Drives a hero on the battle client: it looks up the hero's configs, plays its voices, attaches
 * its map components, and lets the player drag it. Creation registers one listener on the global
 * events and one on the entity's events, and destruction removes both. Most effects and sounds go
 * through optional hooks, and a hook that is not set means the step is skipped. The drag is a
 * separate component: the press records the start and the grab offset, each move places the actor
 * from them, and the release decides whether it returns.
 */
#include "battle_client/actors/GameHeroActor.h"

#include <cmath>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/ActorSMVisual.h"
#include "battle_client/actors/ActorStatusBars.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/EffectFont.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Param.h"
#include "core/app/GameRuntime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/media/Camera.h"
#include "engine/media/Input.h"

namespace KyvGame {

using BattleCore::ActorStateID;
using BattleCore::EntityVisualEvent;
using Engine::Vector2;
using Engine::Vector3;

bool GameHeroActor::OnCreate(BattleCore::ActorEntity* entity) {
    if (Engine::SceneObject* root = GoModel()) root->SetLayer(GameLayer::ActorAtkLayer());
    GameEvent::AddListener(IBattleUI_Event::OnHeroUpgrade(), this, &GameHeroActor::OnHeroUpgrade);
    // Null when there is no entity or it is not a hero, which silences PlayHeroSound. It has to be
    // set before PlayEnterSound, which depends on it.
    m_heroEntity = dynamic_cast<BattleCore::HeroEntity*>(entity);
    PlayEnterSound();
    m_entityEvent.AddEventListener(static_cast<int32_t>(EntityVisualEvent::ACTOR_STATE_CHANGE),
                                   ActorEventCallback::Of(this, &GameHeroActor::OnActorStateChange), this);
    return true;
}

void GameHeroActor::PlayEnterSound() {
    // An ID of 0 means no guide has to be finished first. With any other ID, a missing hook counts
    // as not finished and the hero stays silent.
    const int32_t guideId = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ShieldHeroEnterSoundGuideID);
    const bool guideDone = guideId == 0 || (ActorHooks::IsGuideFinished && ActorHooks::IsGuideFinished(guideId));
    if (!guideDone || !IsOnlyCaptainPlaySound()) return;
    ActorManager::Instance().SetHeroEnterSoundID(PlayHeroSound(ModelSoundEvent::BattleHeroEnterSound));
}

void GameHeroActor::OnActorStateChange(int32_t) {
    // The event's argument is ignored and the state is read from the entity, so it must already
    // have changed when the event is sent.
    if (BindEntity && BindEntity->CurrState() == ActorStateID::Die) PlayHeroSound(ModelSoundEvent::BattleHeroDieSound);
}

void GameHeroActor::OnEnterMap() {
    using Step = ActorHooks::BattleVisualsStep;
    // The hook is called twice so that it can add components on either side of ActorSMVisual, and
    // the step tells it which side it is on. Keep the order, since the components are added in it.
    if (ActorHooks::AttachBattleVisuals) ActorHooks::AttachBattleVisuals(*this, Step::BeforeStates);
    AddCmpt<ActorSMVisual>();
    if (ActorHooks::AttachBattleVisuals) ActorHooks::AttachBattleVisuals(*this, Step::AfterStates);
    AddCmpt<ActorHeroStatusBar>();
    AddCmpt<ActorNormalEffectDisplayCmpt>();
}

void GameHeroActor::OnDestroy() {
    GameEvent::RemoveListener(IBattleUI_Event::OnHeroUpgrade(), this, &GameHeroActor::OnHeroUpgrade);
    // An ID of 0 stands for no effect, so it is cleared afterwards and a second call destroys
    // nothing.
    if (m_upgradeEffectID != 0 && BattleClientHooks::DestroyEffect) BattleClientHooks::DestroyEffect(m_upgradeEffectID, false);
    m_upgradeEffectID = 0;
    m_entityEvent.RemoveAllListenerByOwner(this);
}

const ResDef::HeroBaseConfig* GameHeroActor::HeroCfg() {
    // Only a found config is kept; after a failed lookup the next call tries again.
    if (!m_heroCfg) m_heroCfg = HeroConfigMgr::Instance().GetHeroBaseConfig(GetActorConfigId());
    return m_heroCfg;
}

const ResDef::HeroCompositeInfoCfg* GameHeroActor::HeroCompositeCfg() {
    // A flag marks the read, not the pointer, so a missing config is remembered too. The star and
    // merge level are those of the first call, and later changes show only once OnHeroUpgrade
    // reads the config again.
    if (!m_compositeRead) {
        m_compositeRead = true;
        m_heroCompositeCfg = HeroConfigMgr::Instance().GetHeroCompositeCfg(GetActorConfigId(), GetHeroStar(), GetActorComposeLv());
    }
    return m_heroCompositeCfg;
}

uint32_t GameHeroActor::GetHeroStar() const {
    const auto* hero = dynamic_cast<const BattleCore::HeroEntity*>(BindEntity);
    return hero ? hero->HeroStar : 0;
}

uint32_t GameHeroActor::GetActorModelID() {
    const ResDef::HeroCompositeInfoCfg* composite = HeroCompositeCfg();
    if (!composite) return 0;
    const auto* hero = dynamic_cast<const BattleCore::HeroEntity*>(BindEntity);
    // A skin model wins over the composite config's own. When the hook returns no value the
    // config's model is used, and without a composite config the skin is not even asked for.
    if (hero && ConfigHooks::GetSkinModelID) {
        if (std::optional<uint32_t> skinModel = ConfigHooks::GetSkinModelID(composite->HeroID, hero->HeroSkinId)) return *skinModel;
    }
    return composite->HeroModel;
}

uint32_t GameHeroActor::GetActorComposeLv() {
    if (!BindEntity || !BindEntity->CreateData || !BindEntity->CreateData->m_heroParam) return 0;
    return BindEntity->CreateData->m_heroParam->mergeLv;
}

uint32_t GameHeroActor::GetActorQuality() {
    const ResDef::HeroBaseConfig* cfg = HeroCfg();
    return cfg ? cfg->Grading : 0;
}

uint32_t GameHeroActor::PlayHeroSound(ModelSoundEvent eventType) {
    // Returns 0 whenever nothing was played: no hero entity, a hook not set, or no sound for this
    // hero, skin and event.
    if (!m_heroEntity || !ActorHooks::HeroSoundId) return 0;
    const uint32_t soundId = ActorHooks::HeroSoundId(GetActorConfigId(), m_heroEntity->HeroSkinId, static_cast<int32_t>(eventType));
    if (soundId == 0 || !ActorHooks::Play2DSound) return 0;
    return ActorHooks::Play2DSound(static_cast<int32_t>(soundId));
}

bool GameHeroActor::IsOnlyCaptainPlaySound() const {
    const int32_t chapter = BattleSys::Instance().DataMgr().ChapterType();
    // In these two chapter types only the captain speaks, and a missing hero entity counts as not
    // the captain. In other chapters every hero may.
    if (chapter == kChapterClimbTower || chapter == kChapterWorldBoss) return m_heroEntity && m_heroEntity->IsCaptain();
    return true;
}

void GameHeroActor::OnHeroUpgrade(uint32_t heroId) {
    // The event is global and reaches every hero actor, so each one picks out its own by config
    // ID.
    if (heroId != GetActorConfigId()) return;
    const ResDef::CommonEffectConfig* cfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kEffHeroUpgrade);
    // Without its config the upgrade shows no effect.
    if (cfg && BattleClientHooks::CreateWorldPosEffect && Display() && Display()->BodyGo()) {
        WorldEffectParam param;
        param.path = cfg->EffectPath;
        param.limitType = 0;  // not limited, and forced
        param.forceCreate = true;
        param.sortLayer = cfg->EffectSortlayer;
        param.position = Display()->BodyGo()->transform()->position();
        param.scale = cfg->Scale;
        param.duration = cfg->DurTime;
        param.delayDestroy = cfg->DelayDestroyTime;
        m_upgradeEffectID = BattleClientHooks::CreateWorldPosEffect(param);
    }
    // Read again even if the cache is filled, because the star or merge level may have changed.
    // This runs whether or not an effect was shown, and before the awakening sound, which depends
    // on the new config.
    m_compositeRead = true;
    m_heroCompositeCfg = HeroConfigMgr::Instance().GetHeroCompositeCfg(GetActorConfigId(), GetHeroStar(), GetActorComposeLv());
    if (m_heroCompositeCfg && m_heroCompositeCfg->IsTriggerAwakeningSound == 1) PlayHeroSound(ModelSoundEvent::BattleHeroAwakeningSound);
}

void HeroDragCmpt::Awake() {
    // Replaces the defaults given in the class, so values set by hand must be set after the
    // component was added.
    m_touchMoveBtnDist = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::MaximumDragRange);
    m_dragDisNotToResetPos = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::DragDisNotToResetPos);
}

void HeroDragCmpt::OnDestroy() {
    m_canMove = false;
    IsDraging = false;
}

Vector3 HeroDragCmpt::TouchWorldPoint() {
    CameraMgr* battleCamera = CameraMgr::Battle();
    Engine::Camera* camera = battleCamera ? battleCamera->Cam() : nullptr;
    const Vector3 screen = Engine::Input::mousePosition();
    // Without a battle camera the result is the world origin, which callers cannot tell from a
    // real touch there.
    Vector3 world = camera ? camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)) : Vector3::zero();
    world.y = 0;
    return world;
}

void HeroDragCmpt::OnClickDownActor() { OnClickDownActor(TouchWorldPoint()); }

void HeroDragCmpt::OnDragActor() { OnDragActor(TouchWorldPoint()); }

void HeroDragCmpt::OnClickDownActor(Vector3 touchWorld) {
    m_canMove = true;
    const Vector3 pos = OwnActor()->Position();
    m_firstActorPos = Vector2(pos.x, pos.z);
    m_firstActorPosV3 = pos;
    const Vector2 touch(touchWorld.x, touchWorld.z);
    const Vector2 delta(touch.x - m_firstActorPos.x, touch.y - m_firstActorPos.y);
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    const Vector2 u = d <= 1e-5f ? Vector2(0, 0) : Vector2(delta.x / d, delta.y / d);
    // The offset from finger to actor, so the hero does not jump under the finger. With the hero
    // at x 1 and the press at x 1.2, it is -0.2. A press closer than 0.00001 counts as dead
    // centre. In these 2D vectors y holds the world's z.
    m_firstRelVec = Vector2(-u.x * d, -u.y * d);
    IsDraging = true;
}

void HeroDragCmpt::OnDragActor(Vector3 touchWorld) {
    Vector2 t(touchWorld.x + m_firstRelVec.x, touchWorld.z + m_firstRelVec.y);
    if (m_canMove) {
        const Vector2 off(t.x - m_firstActorPos.x, t.y - m_firstActorPos.y);
        const float dist = std::sqrt(off.x * off.x + off.y * off.y);
        // Too long a drag is shortened along its own direction. From x 1 with a limit of 0.85, a
        // target at x 3 is 2 away and becomes x 1.85. The test for more than 0 keeps the division
        // valid even if the limit were negative.
        if (dist > m_touchMoveBtnDist && dist > 0) {
            t = Vector2(m_firstActorPos.x + off.x / dist * m_touchMoveBtnDist, m_firstActorPos.y + off.y / dist * m_touchMoveBtnDist);
        }
        if (Engine::Transform* root = OwnActor()->ModelTrans()) root->SetPosition(Vector3(t.x, 0, t.y));
    }
    IsDraging = true;
}

bool HeroDragCmpt::IsNeedToResetThePos() {
    IsDraging = false;
    const Vector3 now = OwnActor()->Position();
    // The limit is compared with the squared distance, so 0.08 allows about 0.28 units. A hero
    // exactly at the limit still returns.
    if ((m_firstActorPosV3 - now).sqrMagnitude() > m_dragDisNotToResetPos) return false;
    // Asking also acts: the drag is over either way, and a true result means the hero is already
    // back at its start, with its old height.
    if (Engine::Transform* root = OwnActor()->ModelTrans()) root->SetPosition(m_firstActorPosV3);
    return true;
}

void HeroDragCmpt::ResetPosition() {
    if (Engine::Transform* root = OwnActor()->ModelTrans()) root->SetPosition(m_firstActorPosV3);
    IsDraging = false;
}

Vector3 HeroDragCmpt::GetEndDragPos() const {
    ActorDisplayCmpt* display = OwnActor() ? OwnActor()->Display() : nullptr;
    Engine::SceneObject* body = display ? display->BodyGo() : nullptr;
    // Gives the displayed body's position, not the root's that the drag moves. Without a body it
    // is the origin.
    return body ? body->transform()->position() : Vector3::zero();
}

}  // namespace KyvGame
