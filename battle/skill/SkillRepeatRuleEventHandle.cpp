/*
 * Turns the events of one repeating rule element into triggers of its rule logic. Apart from the
 * start event, the event methods first filter on the caster and the buff condition. Shoot and kill
 * events then pass through RunEvent, which runs the random hit rule or calls m_comm; the other
 * events call m_comm directly or by way of DelayTrigger. The random hit rule collects actors in
 * m_shootData and raises them through m_repeatMgr, so its output can come back as input and
 * m_hitDepth bounds the nesting. Postponed work hangs on two timer handles that OnDestroy cancels.
 */
#include "battle/skill/SkillRepeatRuleEventHandle.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// Both random hit overloads compare m_hitDepth with this before raising, so a call arriving at
// depth 64 is logged and dropped.
constexpr int32_t kMaxHitDepth = 64;

// A caster that is gone or has no actor data adds zero, which leaves the configured chance as it
// is.
FP RepeatRuleProbability(const ActorEntity* caster, int32_t triggerId, ActorEntity* target) {
    if (ActorEntity::IsNullLike(caster) || !caster->ActorDataCmpt()) return FP::Zero;
    return caster->ActorData_().GlobalAttrData().GetAddRuleProbability(triggerId, target);
}

// Asks only whether there is an actor, not whether it is alive, so the owner's death can still be
// handled.
bool IsGone(const ActorEntity* actor) {
    return ActorEntity::IsNullLike(actor);
}

}  // namespace

// ---- installation -----------------------------------------------------------------------------

std::string SkillRepeatRuleEventHandle::CheckElementConfig(std::string& /*errField*/) {
    const SkillElemRuleEvent& e = ElemData();
    // Hearing a shoot or kill event under id 8 and raising id 8 yields the message; hearing 5 and
    // raising 8 does not.
    if (e.m_triggerType != SkillElemTriggerType::TriggerTypeRepeat ||
        e.m_eventType != SkillRuleEventType::RuleHitRandomTriggerHit) {
        return {};
    }
    const SkillRepeatTriggleEvent event = e.m_triggleRepeat.m_eventType;
    if (event != SkillRepeatTriggleEvent::ShootEvent && event != SkillRepeatTriggleEvent::KillTarget) return {};
    if (e.m_hitRandomTriggerHit.m_shootId != e.m_triggleRepeat.m_shootId) return {};
    return "TriggerShootId is same as generate shootId, SKillID[" + std::to_string(m_skillId) + "]";
}

bool SkillRepeatRuleEventHandle::CheckRuleIsLegal() const {
    const SkillElemRuleEvent& e = ElemData();
    // Both the event type and the id must match, because a shoot event numbered 11 is unrelated to
    // self id 11.
    if (e.m_eventType == SkillRuleEventType::RuleSelfTrigger &&
        e.m_triggleRepeat.m_eventType == SkillRepeatTriggleEvent::TriggerSelf &&
        e.m_triggleRepeat.m_triggerSelfId == e.m_selfTriggerEvent.m_triggerSelfId) {
        BLogger::EditorFatal("自己触发自己，是想死循环是吧！！！！！！ ");
        return false;
    }
    return true;
}

void SkillRepeatRuleEventHandle::OnDestroy() {
    // The rule's own loops are left running: they hold the rule logic and keep triggering it.
    if (FTimerMgr* timers = Context().timerMgr) {
        // This handle knows only the latest self-trigger delay; delays it replaced earlier run on.
        timers->DestroyTimer(m_delayTimer);
        // The callback captures this and reads m_shootData, so it must not outlive the handle.
        timers->DestroyTimer(m_delayTriggerTimer);
    }
}

// ---- conditions -------------------------------------------------------------------------------

bool SkillRepeatRuleEventHandle::IsConditionUsed() const {
    // The parameter block may be null, which counts as no condition. Callers dereference it only
    // after this has returned true.
    const SkillTriggerConditionParam* c = ElemData().m_conditionParam.get();
    return c && c->m_isUseTriggerCondition && c->m_triggerConditionType == SkillTriggerConditionType::NeedHasBuff;
}

bool SkillRepeatRuleEventHandle::CheckCondition(const ActorEntity* actor) const {
    if (!IsConditionUsed()) return true;
    return !IsGone(actor) && actor->BuffMgr && actor->BuffMgr->IsBuffStateSet(ElemData().m_conditionParam->m_buffType);
}

// ---- events -----------------------------------------------------------------------------------

void SkillRepeatRuleEventHandle::OnStart(ActorEntity* caster, SkillPlayData& playData) {
    // The flag is set on the first call whatever the event type, so later start events on this
    // handle do nothing. The buff condition plays no part here.
    if (m_isStart) return;
    m_isStart = true;
    if (ElemData().m_triggleRepeat.m_eventType == SkillRepeatTriggleEvent::SkillStartEvent) {
        m_comm->TriggerStartEvent(caster, &playData, ElemData());
    }
}

// Hit is the shot record or the target pointer, and its type selects the OnHitRandomHitEvent
// overload at compile time. The other rule kinds ignore what was hit.
template <class Hit>
void SkillRepeatRuleEventHandle::RunEvent(ActorEntity* caster, Hit& hit) {
    switch (ElemData().m_eventType) {
        case SkillRuleEventType::RuleHitRandomTriggerHit:
            OnHitRandomHitEvent(caster, hit);
            break;
        case SkillRuleEventType::RuleSelectRandomEnemy:
        case SkillRuleEventType::RuleSelfTrigger:
            m_comm->Trigger(caster, nullptr, ElemData());
            break;
        default:
            break;
    }
}

void SkillRepeatRuleEventHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    if (ActorEntityHelper::IsDied(caster)) return;
    bool holds = true;
    if (IsConditionUsed()) {
        // On the target side one actor with the buff state is enough, so an empty target list
        // fails the condition.
        if (ElemData().m_conditionParam->m_triggerSide == BuffTriggerSide::Target) {
            holds = false;
            for (size_t i = 0; i < shootData.m_listTarget.size() && !holds; ++i) {
                holds = CheckCondition(shootData.m_listTarget[i].m_target);
            }
        } else {
            holds = CheckCondition(caster);
        }
    }
    if (!holds) return;
    RunEvent(caster, shootData);
}

// Entries pass the hit-point limit and then a draw, in list order. The event goes out even when
// nobody is left; the result tells whether this call raised or scheduled it.
bool SkillRepeatRuleEventHandle::OnHitRandomHitEvent(ActorEntity* caster, SkillTriggleShootData& shootData) {
    if (ActorEntityHelper::IsDied(caster)) return false;
    if (m_hitDepth >= kMaxHitDepth) {
        BLogger::Error("random hit rule of skill {0} reaches itself without end; hit dropped", m_skillId);
        return false;
    }
    const SkillRuleEventHitRandomTriggerHit& r = ElemData().m_hitRandomTriggerHit;
    SkillTriggleShootData& out = *m_shootData;
    out.m_shootId = r.m_shootId;
    out.m_listTarget.clear();
    for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
        const SkillShootTargetData target = shootData.m_listTarget[i];
        ActorEntity* actor = target.m_target;
        if (r.m_hpType != SkillElemRuleHPTriggerType::None) {
            // An entry without an actor has no hit points to test.
            if (!actor || !actor->ActorDataCmpt()) continue;
            const FP hp = actor->ActorData_().HpPercent();
            // A Below limit of 0.5 skips 0.6 and keeps 0.5, and a limit of zero tests nothing.
            // Above mirrors this, with one as the limit that tests nothing.
            if (r.m_hpType == SkillElemRuleHPTriggerType::Below && r.m_triggerHP > FP::Zero && hp > r.m_triggerHP)
                continue;
            if (r.m_hpType == SkillElemRuleHPTriggerType::Above && r.m_triggerHP < FP::One && hp < r.m_triggerHP)
                continue;
        }
        const FP added = RepeatRuleProbability(caster, r.m_shootId, actor);
        // Skipped entries use no draw, so the filter above affects how far the battle's random
        // sequence moves. With 0.3 configured and 0.1 added, a draw of 0.35 passes and 0.45 does
        // not.
        if (Context().random.Next01() <= r.m_random + added) out.m_listTarget.push_back(target);
    }
    if (ElemData().m_delayTime == FP::Zero) {
        SkillRuleDepthScope depth(m_hitDepth);
        m_repeatMgr->TriggerShootEvent(m_skillId, out);
        return true;
    }
    if (!IsNull(m_delayTriggerTimer)) {
        // The pending event carries the record as just refilled.
        BLogger::Warning("Delay Trigger timer is not null.maybe other skill is running");
        return false;
    }
    m_delayTriggerTimer = Context().timerMgr->CreateOnceTimer("delayTriggerTimer", ElemData().m_delayTime, [this] {
        // Freed before raising, so that a shoot event caused by the raise can schedule the next
        // delay.
        m_delayTriggerTimer.Reset();
        m_repeatMgr->TriggerShootEvent(m_skillId, *m_shootData);
    });
    return true;
}

void SkillRepeatRuleEventHandle::OnKillTarget(ActorEntity* caster, ActorEntity* target) {
    if (ActorEntityHelper::IsDied(caster)) return;
    // The killed target is tested whatever trigger side is configured, unlike for shoot events.
    if (!CheckCondition(target)) return;
    if (!SkillShootUtil::CanTriggerKillTarget(ElemData().m_triggleRepeat, target)) return;
    RunEvent(caster, target);
}

// Unlike the shoot overload, this raises nothing when the draw fails, and it raises at once
// because m_delayTime is not consulted.
bool SkillRepeatRuleEventHandle::OnHitRandomHitEvent(ActorEntity* caster, ActorEntity* target) {
    if (ActorEntityHelper::IsDied(caster) || IsGone(target)) return false;
    const SkillRuleEventHitRandomTriggerHit& r = ElemData().m_hitRandomTriggerHit;
    // Only the upper bound counts here, whatever the hit-point type says.
    if (r.m_triggerHP > FP::Zero && target->ActorData_().HpPercent() > r.m_triggerHP) return false;
    const FP added = RepeatRuleProbability(caster, r.m_shootId, target);
    if (Context().random.Next01() > r.m_random + added) return false;
    if (m_hitDepth >= kMaxHitDepth) {
        BLogger::Error("random hit rule of skill {0} reaches itself without end; hit dropped", m_skillId);
        return false;
    }
    // The direction is flattened but keeps its length: an offset of (3, 2, 4) becomes (3, 0, 4). A
    // target on the caster's spot leaves no usable direction, so forward stands in.
    TSVector dir = target->Position() - caster->Position();
    dir.y = FP::Zero;
    if (dir.sqrMagnitude() <= FP::EN5) dir = TSVector::forward;
    SkillTriggleShootData& out = *m_shootData;
    out.m_shootId = r.m_shootId;
    out.m_listTarget.clear();
    out.AddTarget(target, false, false, dir, FP::One);
    SkillRuleDepthScope depth(m_hitDepth);
    m_repeatMgr->TriggerShootEvent(m_skillId, out);
    return true;
}

void SkillRepeatRuleEventHandle::OnPlaySkill(ActorEntity* caster, SkillPlayData& playData) {
    if (ActorEntityHelper::IsDied(caster) || !CheckCondition(caster)) return;
    m_comm->Trigger(caster, &playData, ElemData());
}

void SkillRepeatRuleEventHandle::OnKilled(ActorEntity* owner) {
    if (IsGone(owner) || !CheckCondition(owner)) return;
    m_comm->Trigger(owner, nullptr, ElemData());
}

void SkillRepeatRuleEventHandle::OnTranslateFinish(ActorEntity* caster, int32_t /*transId*/) {
    if (ActorEntityHelper::IsDied(caster) || !CheckCondition(caster)) return;
    m_comm->Trigger(caster, nullptr, ElemData());
}

void SkillRepeatRuleEventHandle::OnStartBattle(ActorEntity* caster) {
    if (IsGone(caster) || !CheckCondition(caster)) return;
    m_comm->Trigger(caster, nullptr, ElemData());
}

void SkillRepeatRuleEventHandle::OnHitted(ActorEntity* caster) {
    if (IsGone(caster) || !CheckCondition(caster)) return;
    // Hits that arrive while a delay is pending are dropped, whereas self events each schedule
    // their own.
    if (!IsNull(m_delayTimer)) return;
    DelayTrigger(caster);
}

void SkillRepeatRuleEventHandle::OnSelfTrigger(ActorEntity* caster) {
    if (IsGone(caster) || !CheckCondition(caster)) return;
    DelayTrigger(caster);
}

void SkillRepeatRuleEventHandle::DelayTrigger(ActorEntity* caster) {
    const SkillRuleEventSelfTrigger& s = ElemData().m_selfTriggerEvent;
    if (s.m_delayStartTime <= FP::Zero) {
        m_comm->Trigger(caster, nullptr, ElemData());
        return;
    }
    // Attack speed shortens the delay: 2 s at a speed of 1 gives 2 / (1 + 1) = 1 s. Ignoring speed
    // keeps the full 2 s.
    const FP rate = s.m_ignoreSpeedAdditive || !caster->ActorDataCmpt()
                        ? FP::One
                        : FP::One + caster->ActorData_().AttrData().AtkSpeed();
    // A replaced timer still fires, so it holds the rule logic rather than the handle, and the
    // caster by reference: one destroyed meanwhile reads as gone and the rule raises nothing.
    m_delayTimer = Context().timerMgr->CreateOnceTimer(
        "DelayRuleTimer", s.m_delayStartTime / rate,
        [comm = m_comm, elem = &ElemData(), caster = ActorRef(caster)] { comm->Trigger(caster, nullptr, *elem); });
}

}  // namespace BattleCore
