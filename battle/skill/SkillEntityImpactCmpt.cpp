/*
 * Turns one SkillImpacted event into changes of shield, hit points and HP bars, and then tells
 * those concerned. OnSkillImpact filters the impact and passes it to ProcessShield or
 * ProcessDamage. These run before the presentation callback and the kill and hit events, which
 * therefore see the final values. The DamageInfo is shared along the whole path and rewritten on
 * the way: the shield reduces its damage, and ProcessDamage sets isDead, on which the kill events
 * depend.
 */
#include "battle/skill/SkillEntityImpactCmpt.h"

#include <algorithm>
#include <climits>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/HostFailure.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skilldisp/SkillDispElems.h"
#include "core/app/BLogger.h"
#include "core/util/StringFormat.h"

namespace BattleCore {

void SkillEntityImpactCmpt::Awake() { AddEventListener(ActorEntityEventType::SkillImpacted, &SkillEntityImpactCmpt::OnSkillImpact); }

void SkillEntityImpactCmpt::OnVisualReady() {
    constexpr auto kId = static_cast<int32_t>(EntityVisualEvent::ACTOR_BIND_SKILLIMPACT);
    auto* param = Context().EventParamCache().CreateEventParam<EntityBindSkillImpactParam>(kId);
    // Only a raw pointer is handed out. The component keeps ownership, so the receiver must not
    // use it after the component is gone.
    param->visualInter = m_visualInter.get();
    m_actor->SendVisualEvent(kId, param, false, true);
}

void SkillEntityImpactCmpt::SendKillEventToCaster(ActorEntity* caster, ActorEntity* target, uint32_t skillId,
                                                  int32_t shootId) {
    // The caster may have died or may have no skill caster by the time its hit kills, and then no
    // repeat skill is told.
    if (ActorEntityHelper::IsDied(caster) || !caster->GetSkillCaster()) return;
    if (SkillRepeatMgr* mgr = caster->GetSkillCaster()->RepeatTriggerMgr()) mgr->TriggerKillTargetEvent(skillId, shootId, target);
}

void SkillEntityImpactCmpt::OnSkillImpact(ActorEntity* caster, DamageInfo* damage, SkillImpactData* impactData,
                                          SkillImpactSource* source) {
    ActorEntity* a = m_actor;
    // Credited before the tests below, so also for impacts that are then ignored.
    if (!ActorEntityHelper::IsDied(caster) && damage->sourceType != DamageSourceType::SourceBuffer && damage->damage > 0) {
        caster->Event->SendEvent(EventId(ActorEntityEventType::AttackTarget), a, damage);
    }
    if (ActorEntityHelper::IsDied(a) || a->ActorData_().HP() < 1) return;
    // Healing has negative damage and still passes once the battle is over.
    if (Context().IsBattleFinish && damage->damage > 0) return;
    if (a->IsInvincible()) return;
    // A non-zero shield value takes over the whole impact, and damage in the same DamageInfo is
    // then not applied to the hit points.
    if (damage->shieldVal != 0) {
        ProcessShield(*damage);
    } else {
        ProcessDamage(caster, *damage, impactData, source);
    }
    if (m_visualInter->OnSkillImpact) {
        // An exception from the presentation is reported and swallowed, so the kill and hit events
        // below still go out and the battle result does not depend on the visuals.
        try {
            m_visualInter->OnSkillImpact(ActorEntity::IsNullLike(caster) ? 0u : caster->ActorID, damage, impactData, source);
        } catch (...) {
            ReportVisualFailure(Context(),
                                KyvGame::StringFormat::Format("[Exception]SkillEntityImpactVisualInter.OnSkillImpact. skillId:{0}.",
                                                              source ? source->m_skillId : 0u),
                                CurrentExceptionText());
        }
    }
    if (damage->isDead) {
        if (!ActorEntity::IsNullLike(caster)) {
            if (ActorEntityHelper::IsHeroAactor(caster) && caster->OwnPlayer) {
                caster->OwnPlayer->m_taskEventData.AddKillEntityNum();
                if (ActorEntityHelper::IsBossMonsterActor(a)) caster->OwnPlayer->m_taskEventData.AddKillBossNum();
            }
            caster->Event->SendEvent(EventId(ActorEntityEventType::KillEntity), a);
            a->Event->SendEvent(EventId(ActorEntityEventType::BeKill), caster);
        }
        if (source && source->m_skillId != 0) {
            SendKillEventToCaster(caster, a, source->m_skillId, impactData ? impactData->m_shootId : 0);
        }
    }
    // Sent last, and also when this hit killed the actor. Buff ticks raise no such event, but they
    // can still raise the kill events above.
    if (damage->sourceType != DamageSourceType::SourceBuffer) {
        a->Event->SendEvent(EventId(ActorEntityEventType::BeAttack), caster);
    }
}

void SkillEntityImpactCmpt::ProcessShield(const DamageInfo& damage) {
    ActorData& data = m_actor->ActorData_();
    // Subtracts, so a negative value adds shield: -30 on a shield of 0 gives 30.
    data.SetShield(data.Shield() - damage.shieldVal);
}

// Healing, which is negative damage, skips the event and the shield and goes straight to the hit
// points. Every path below sets damage.isDead, so a value left from an earlier use of the object
// cannot survive.
void SkillEntityImpactCmpt::ProcessDamage(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData,
                                          SkillImpactSource* source) {
    ActorEntity* a = m_actor;
    ActorData& data = a->ActorData_();
    const int32_t hp0 = data.HP();
    if (damage.damage > 0) {
        // Sent before the shield and the hit points are worked out, so a listener that changes the
        // damage through the pointer affects both.
        ActorEntityEventHelper::SendProcessDamage(a, caster, &damage, impactData, source);
        if (damage.sourceType != DamageSourceType::SourceBuffer) {
            const int32_t s = data.Shield();
            if (s > 0) {
                // Damage 30 on shield 50 leaves shield 20 and damage 0. Damage 80 leaves shield 0
                // and damage 30 for the hit points. Buff damage bypasses the shield.
                if (damage.damage < s) {
                    damage.m_hitShield = damage.damage;
                    data.SetShield(s - damage.damage);
                    damage.damage = 0;
                } else {
                    damage.damage = damage.damage - s;
                    damage.m_hitShield = s;
                    data.SetShield(0);
                }
            }
        }
    }
    // Wide, so a huge heal cannot wrap.
    const int64_t hp = static_cast<int64_t>(hp0) - damage.damage;
    if (hp > 0) {
        data.SetHP(static_cast<int32_t>(std::min<int64_t>(hp, INT32_MAX)));
        damage.isDead = false;
    } else if (damage.IsSelfFrientBuffDot) {
        data.SetHP(1);
        damage.isDead = false;
    } else {
        const int32_t m = data.AttrData().MaxHP;
        if (m < 1) {
            damage.isDead = false;
        } else {
            // Spreads the excess over the remaining bars. With 30 HP, 4 bars of 100 and damage
            // 250, hp is -220, so over is 220 and left is 4 - 1 - 2 = 1, and the last bar keeps
            // 100 - 20 = 80. An exact hit to 0 opens the next bar at full.
            const int64_t over = -hp;
            const int64_t left = data.HpCount() - 1 - over / m;
            if (left > 0) {
                data.SetHpCount(static_cast<int32_t>(left));
                data.SetHP(static_cast<int32_t>(m - over % m));
                damage.isDead = false;
            } else if (!a->BuffMgr || a->BuffMgr->CanDied()) {
                // Both values are zero before the kill is announced, so whoever reacts to it sees
                // a dead actor.
                data.SetHP(0);
                data.SetHpCount(0);
                Context().actorMgr->OnActorKill(caster, a);
                ActorEntityEventHelper::SendStateEvent(a, ActorStateEvent::Actor_Die);
                damage.isDead = true;
            } else {
                // A buff that forbids dying holds the actor at 1 HP on its last bar.
                data.SetHP(1);
                data.SetHpCount(1);
                damage.isDead = false;
            }
        }
    }
    // Counts what is left after the shield, including any excess beyond the remaining hit points.
    // Healing and fully absorbed hits are not recorded.
    if (damage.damage > 0 && !ActorEntity::IsNullLike(caster)) {
        // In a world-boss level only damage to the boss counts.
        const bool worldBoss = dynamic_cast<BattleWorldBossLogic*>(Context().logic) != nullptr;
        if (!worldBoss || a->IsBoss()) caster->RecordDamage(damage.damage);
    }
}

}  // namespace BattleCore
