/*
 * Turns a skill impact on an actor into what the player sees and hears: a material sound, a hit or
 * death effect, a short shove of the display root and a highlight flash. Awake subscribes to the
 * bind event, whose handler installs a callback on the entity's visual interface; each impact then
 * enters through that callback and is split between a death path and a hit path. The shove and the
 * flash are coroutines on the global routine manager, so they share running flags and handles with
 * the starters, and OnDestroy has to stop them.
 */
#include "battle_client/effects/HitReactions.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillEntityImpactCmpt.h"
#include "battle/skilldisp/SkillDispElems.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/FrameAnimator.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/actors/GameHeroActor.h"
#include "battle_client/actors/GameMonsterActor.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/effects/EffectsHooks.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "engine/Time.h"

using Engine::Vector3;

namespace KyvGame {

namespace {
// Impact type value that suppresses the flash in ProcessImpactEffect; the hit effect and the
// knockback still run for it.
constexpr int32_t kHitNoImpact = 6;
constexpr float kHitEffectLife = 2;
}  // namespace

// Returns null when there is no actor or no display yet, so callers test the result before using
// it.
const ResDef::ModelConfig* SkillImpactCmptVisual::ModelCfg() const {
    GameActor* actor = OwnActor();
    return actor && actor->Display() ? actor->Display()->BodyModelConfig() : nullptr;
}

void SkillImpactCmptVisual::Awake() {
    if (const ResDef::ModelConfig* cfg = ModelCfg()) m_targetAudioMatId = cfg->HitSoundMatId;
    AddEntityEventListener(BattleCore::EntityVisualEvent::ACTOR_BIND_SKILLIMPACT, &SkillImpactCmptVisual::OnBindSkillImpactVisual);
    GameActor* actor = OwnActor();
    // An actor that is neither hero nor monster keeps the members' existing knockback values;
    // KnockbackEffect refuses to move such an actor anyway.
    if (dynamic_cast<GameHeroActor*>(actor)) {
        m_hitBackTime = HERO_HIT_BACK_TIME;
        m_hitBackDistance = HERO_HIT_BACK_DISTANCE;
    } else if (dynamic_cast<GameMonsterActor*>(actor)) {
        m_hitBackTime = MONSTER_HIT_BACK_TIME;
        m_hitBackDistance = MONSTER_HIT_BACK_DISTANCE;
    }
}

// Keeps a pointer into the model config instead of a copy, so the config row must outlive this
// component. While the pointer is null, StartDisplayDeadEffect does nothing.
void SkillImpactCmptVisual::InitMonster() {
    const ResDef::ModelConfig* cfg = ModelCfg();
    if (cfg && !cfg->DeathEffect.Path.empty()) m_soulOutEffect = &cfg->DeathEffect;
}

void SkillImpactCmptVisual::OnBindSkillImpactVisual(int32_t eventId) {
    GameActor* actor = OwnActor();
    if (actor == nullptr || actor->BindEntity == nullptr) return;
    const auto* param = dynamic_cast<const BattleCore::EntityBindSkillImpactParam*>(
        actor->BindEntity->EventParam().GetCurrentParam(eventId));
    if (param == nullptr || param->visualInter == nullptr) return;
    // The callback holds a raw this but is stored on the entity's interface, so it checks the
    // actor's token first and does nothing once the actor is gone.
    std::weak_ptr<const char> alive = actor->AliveToken();
    param->visualInter->OnSkillImpact = [this, alive](uint32_t caster, BattleCore::DamageInfo* damage,
                                                      BattleCore::SkillImpactData* impact, BattleCore::SkillImpactSource* source) {
        if (!alive.expired()) ProcessEntityImpact(caster, damage, impact, source);
    };
}

// An impact without damage info is dropped entirely. Otherwise the visuals start first, then the
// damage numbers, then the two logic events; the hook and both events are optional.
void SkillImpactCmptVisual::ProcessEntityImpact(uint32_t casterActorID, BattleCore::DamageInfo* damageInfo,
                                                BattleCore::SkillImpactData* impactData,
                                                BattleCore::SkillImpactSource* source) {
    GameActor* actor = OwnActor();
    if (damageInfo == nullptr || actor == nullptr) return;
    ProcessImpactEffect(*damageInfo, impactData);
    if (EffectsHooks::CreateDamageTips) EffectsHooks::CreateDamageTips(actor->Position(), damageInfo, casterActorID);
    if (auto* logic = GameEvent::Get<IActorLogicEvent>()) logic->OnActorDamage(actor, damageInfo);
    if (auto* battle = GameEvent::Get<IBattleLogicEvent>()) battle->OnActorDamage(casterActorID, damageInfo->damage, source);
}

void SkillImpactCmptVisual::ProcessImpactEffect(const BattleCore::DamageInfo& damage,
                                                const BattleCore::SkillImpactData* impactData) {
    if (m_targetAudioMatId > 0) PlayMaterialSound();
    // Death takes precedence: it plays its own flash and effect and returns before the hit effect
    // and knockback. The material sound above has already played for either outcome, even for zero
    // damage.
    if (damage.isDead) {
        StartDeadFlashEffect();
        StartDisplayDeadEffect();
        return;
    }
    if (damage.damage < 1) return;
    ShowHitEffect();
    BeHitBack(damage);
    // Missing impact data counts as a normal impact and flashes. Damage is at least 1 by this
    // point.
    if (impactData == nullptr || static_cast<int32_t>(impactData->m_ImpactType) != kHitNoImpact)
        StartDisplayFlashEffect(damage.damage);
}

void SkillImpactCmptVisual::StartPlayImpactAudio() {
    if (m_targetAudioMatId > 0) PlayMaterialSound();
}

void SkillImpactCmptVisual::MonsterBeHitSetToFirstFrame() {
    GameActor* actor = OwnActor();
    // The cast of a null animator yields null, so a missing actor and an animator of another kind
    // both end as a no-op.
    if (auto* frame = dynamic_cast<FrameAnimator*>(actor ? actor->Animator() : nullptr)) frame->ToStateFirstFrame();
}

void SkillImpactCmptVisual::PlayMaterialSound() {
    const int32_t sound = AudioConfigMgr::Instance().GetHitSoundId(m_targetAudioMatId);
    // A sound id of 0 means there is nothing to play. The hook is tested because calling an empty
    // std::function throws.
    if (sound != 0 && ActorHooks::PlayWorldSound && OwnActor()) ActorHooks::PlayWorldSound(sound, OwnActor()->Position());
}

void SkillImpactCmptVisual::ShowHitEffect() {
    const ResDef::ModelConfig* cfg = ModelCfg();
    Engine::Transform* model = OwnActor() ? OwnActor()->ModelTrans() : nullptr;
    if (cfg == nullptr || cfg->HitEffect.empty() || model == nullptr) return;
    // Passes a fixed scale of 1 and the two-second life, whereas the death effect takes both from
    // its config.
    m_lastHitEffect = EffectSys::Instance().CreateWorldPosEffect(
        cfg->HitEffect, model->position(), model->forward(), 1, kHitEffectLife,
        EffectNumLimitParam::Of(EffectNumLimitType::HitEffect), 0, 0, SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
}

// Hits from buffs, entities that cannot be pushed and boss monsters cause no shove. A hit during a
// running shove is ignored too: a second routine would take the displaced position as its start
// and leave the actor there.
void SkillImpactCmptVisual::BeHitBack(const BattleCore::DamageInfo& damage) {
    GameActor* actor = OwnActor();
    if (m_isBeHitBacking || damage.sourceType == BattleCore::DamageSourceType::SourceBuffer || actor == nullptr) return;
    if (actor->BindEntity == nullptr || !actor->BindEntity->CanBeBackOff()) return;
    const bool isMonster = dynamic_cast<GameMonsterActor*>(actor) != nullptr;
    if (isMonster && actor->BindEntity->IsBoss()) return;
    if (actor->DisplayRoot() == nullptr) return;
    // Raised before the routine starts, because the routine itself lowers it, on the early exit as
    // well as at the end.
    m_isBeHitBacking = true;
    m_co = RoutineMgr::Instance().StartGlobalRoutine(
        "KnockbackEffect", KnockbackEffect(dynamic_cast<GameHeroActor*>(actor) != nullptr, isMonster));
}

Engine::Routine SkillImpactCmptVisual::KnockbackEffect(bool isHero, bool isMonster) {
    GameActor* actor = OwnActor();
    Engine::Transform* root = actor ? actor->DisplayRoot() : nullptr;
    if (root == nullptr || (!isHero && !isMonster)) {
        m_isBeHitBacking = false;
        co_return;
    }
    std::weak_ptr<const char> alive = actor->AliveToken();
    // The actor and its root are tracked separately, since either can disappear between frames;
    // both are checked after every wait before the transform is touched.
    Engine::Ref<Engine::Transform> rootRef(root);
    m_actorStartPosCache = root->position();
    const Vector3 start = m_actorStartPosCache;
    // A hero makes one move towards negative x; a monster adds a second one towards positive x.
    // Each phase slides outwards and then snaps back to the start.
    for (int phase = 0; phase < (isHero ? 1 : 2); ++phase) {
        const float sign = phase == 0 ? -1.0f : 1.0f;
        float t = 0;
        while (t < m_hitBackTime) {
            if (alive.expired() || !rootRef) co_return;
            // With a time of 0.2 and a distance of 0.5, t = 0.1 gives k = 0.5 and an x offset of
            // -0.25 in the first phase. A time of zero skips the loop, so the division never sees
            // it.
            const float k = std::clamp(t / m_hitBackTime, 0.0f, 1.0f);
            // Written as an absolute position from the saved start, so rounding and uneven frames
            // do not accumulate.
            rootRef.get()->SetPosition(Vector3(start.x + sign * k * m_hitBackDistance, start.y, start.z));
            t += Engine::Time::deltaTime();
            co_await Engine::NextFrame{};
        }
        if (alive.expired() || !rootRef) co_return;
        rootRef.get()->SetPosition(start);
    }
    m_isBeHitBacking = false;
}

void SkillImpactCmptVisual::StartDisplayFlashEffect(int32_t damage) {
    // A new hit replaces a running flash, so the timing restarts from zero instead of two routines
    // driving the same highlight.
    RoutineMgr::Instance().StopRoutine(m_flashCort);
    m_flashRunning = false;
    const ResDef::ModelConfig* cfg = ModelCfg();
    if (damage > 0 && cfg && cfg->HitFlashVal > 0) {
        // A flash strength without a positive flash time starts no routine.
        m_selfModelFlash = cfg->HitFlashTime > 0;
        if (m_selfModelFlash) {
            m_flashRunning = true;
            m_flashCort = RoutineMgr::Instance().StartGlobalRoutine("DisplayFlashEffect", DisplayFlashEffect());
        }
        return;
    }
    m_selfModelFlash = false;
}

// Unlike the hit version, this starts the routine whatever the config holds.
void SkillImpactCmptVisual::StartDeadFlashEffect() {
    RoutineMgr::Instance().StopRoutine(m_flashCort);
    const ResDef::ModelConfig* cfg = ModelCfg();
    m_selfModelFlash = cfg && cfg->HitFlashVal > 0 && cfg->HitFlashTime > 0;
    m_flashRunning = true;
    m_flashCort = RoutineMgr::Instance().StartGlobalRoutine("DisplayFlashEffect", DisplayFlashEffect());
}

Engine::Routine SkillImpactCmptVisual::DisplayFlashEffect() {
    GameActor* actor = OwnActor();
    if (actor == nullptr) co_return;
    std::weak_ptr<const char> alive = actor->AliveToken();
    CurFlashTime = 0;
    // The highlight goes on one frame after the request. The token is checked after each wait
    // because both this and the actor pointer may have died meanwhile.
    co_await Engine::NextFrame{};
    if (alive.expired()) co_return;
    const ResDef::ModelConfig* cfg = ModelCfg();
    ActorDisplayCmpt* display = actor->Display();
    if (cfg) {
        FullFlashTime = cfg->HitFullFlashTime;
        FlashTime = cfg->HitFlashTime;
        FlashVal = cfg->HitFlashVal;
        if (display) display->EnableHighLight(Engine::Color(cfg->HitFlashColorR, cfg->HitFlashColorG, cfg->HitFlashColorB, 255), FlashVal);
    }
    // The highlight stays as enabled until FlashTime has passed, then is updated each frame until
    // FullFlashTime. With 0.1 and 0.3 and frames of 0.04, updates begin at 0.12 and the last one
    // passes about 0.32: time is added after the test, so the value can overshoot by up to a
    // frame.
    while (CurFlashTime <= FullFlashTime) {
        CurFlashTime += Engine::Time::deltaTime();
        if (CurFlashTime > FlashTime && display) display->UpdateHighLight(CurFlashTime);
        co_await Engine::NextFrame{};
        if (alive.expired()) co_return;
    }
    if (m_selfModelFlash && display) display->DisableHighLight();
    m_flashRunning = false;
}

// Needs both the death effect stored by InitMonster and a model transform to place it at.
void SkillImpactCmptVisual::StartDisplayDeadEffect() {
    GameActor* actor = OwnActor();
    Engine::Transform* model = actor ? actor->ModelTrans() : nullptr;
    if (m_soulOutEffect == nullptr || model == nullptr) return;
    m_lastSoulOut = EffectSys::Instance().CreateWorldPosEffect(
        m_soulOutEffect->Path, model->position(), Vector3::forward(), m_soulOutEffect->Scale, m_soulOutEffect->DurTime,
        EffectNumLimitParam::Of(EffectNumLimitType::DeadEffect), 0, 0, SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
}

// The routines belong to the global manager and not to this component, so they would keep running
// after it unless stopped here.
void SkillImpactCmptVisual::OnDestroy() {
    RoutineMgr::Instance().StopRoutine(m_co);
    RoutineMgr::Instance().StopRoutine(m_flashCort);
    m_isBeHitBacking = false;
    m_flashRunning = false;
}

}  // namespace KyvGame
