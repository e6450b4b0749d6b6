/*
 * Adds buffs in answer to what happens to their holder. Apart from the one-time random function,
 * each class reads its parameters in OnCreate and hooks an actor event or a timer, and OnDestroy
 * takes the hook back; the revive listener alone stays registered. Functions with a rate ask
 * BuffFuncHelper::CanTrigger and then hand their list to TriggerBuff. Those that follow a state or
 * hit points keep their own sums, counts or flags and add or remove buffs directly. An added buff
 * can change hit points or actor lists in turn, so the order of storing a value and adding a buff
 * matters.
 */
#include "battle/buff/BuffFuncTrigger.h"

#include <memory>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {

namespace {

using Cond = BehaviorBuffConditionType;

// What a revive listener needs; it outlives the function (the registration is never taken back).
struct ReliveTrigger {
    // The listener that uses this pointer is registered on this same actor's Event.
    ActorEntity* owner;
    BuffTriggerTargetType type;
    FP rate;
    std::vector<int32_t> buffs;
    void Run() const {
        if (BuffFuncHelper::CanTrigger(owner, rate)) BuffFuncHelper::TriggerBuff(type, buffs, owner, nullptr);
    }
};

FP ShareOf(const ActorEntity* a) { return a->ActorData_().HpPercent(); }

}  // namespace

// ---------------------------------------------------------------------------------------------

void BuffFuncBehaviorAddBuff::OnCreate() {
    // The parameters are the condition, who receives the buffs, the chance and then the buff ids.
    // The condition alone decides which event is hooked below.
    m_triggerContdtion = ParamInt(0);
    m_triggerTarget = static_cast<BuffTriggerTargetType>(ParamInt(1));
    m_triggerRateValue = ParamRate(2);
    m_triggerBuffList = ParamBuffIds(3, 6);
    switch (static_cast<Cond>(m_triggerContdtion)) {
    // Three conditions share one event; OnAttackTarget tells them apart by the damage data.
    case Cond::AttackTarget:
    case Cond::MakeCrit:
    case Cond::MakeProfoundMeaning:
        Listen(ActorEntityEventType::AttackTarget, &BuffFuncBehaviorAddBuff::OnAttackTarget);
        break;
    case Cond::KillEntity: Listen(ActorEntityEventType::KillEntity, &BuffFuncBehaviorAddBuff::OnKillEntity); break;
    case Cond::BeAttack: Listen(ActorEntityEventType::BeAttack, &BuffFuncBehaviorAddBuff::OnBeAttack); break;
    case Cond::BeKill: Listen(ActorEntityEventType::BeKill, &BuffFuncBehaviorAddBuff::OnBeKill); break;
    case Cond::Reload: Listen(ActorEntityEventType::Reload, &BuffFuncBehaviorAddBuff::OnReload); break;
    case Cond::ReloadEnd: Listen(ActorEntityEventType::ReloadEnd, &BuffFuncBehaviorAddBuff::OnReloadEnd); break;
    case Cond::Relive: {
        // Never unregistered: later revives keep drawing and adding after the buff is gone.
        auto trigger = std::make_shared<ReliveTrigger>(ReliveTrigger{m_owner, m_triggerTarget, m_triggerRateValue, m_triggerBuffList});
        // The lambda's copy of the shared pointer keeps the record alive after this function is
        // destroyed. Capturing this instead would leave the listener with a dangling pointer, as
        // nothing removes it in OnDestroy.
        m_owner->Event->AddEventListener(EventId(ActorEntityEventType::Relive),
                                         EventCallback::Bind<>(trigger.get(), 0, [trigger] { trigger->Run(); }), trigger.get());
        break;
    }
    // None or an unknown number hooks nothing, so the function stays idle.
    default: break;
    }
}

// The cases must mirror those in OnCreate and use the same stored condition; an event hooked there
// and missed here would keep calling a destroyed function. Relive ends in the default case because
// its listener does not refer to this object.
void BuffFuncBehaviorAddBuff::OnDestroy() {
    switch (static_cast<Cond>(m_triggerContdtion)) {
    case Cond::AttackTarget:
    case Cond::MakeCrit:
    case Cond::MakeProfoundMeaning:
        Unlisten(ActorEntityEventType::AttackTarget, &BuffFuncBehaviorAddBuff::OnAttackTarget);
        break;
    case Cond::KillEntity: Unlisten(ActorEntityEventType::KillEntity, &BuffFuncBehaviorAddBuff::OnKillEntity); break;
    case Cond::BeAttack: Unlisten(ActorEntityEventType::BeAttack, &BuffFuncBehaviorAddBuff::OnBeAttack); break;
    case Cond::BeKill: Unlisten(ActorEntityEventType::BeKill, &BuffFuncBehaviorAddBuff::OnBeKill); break;
    case Cond::Reload: Unlisten(ActorEntityEventType::Reload, &BuffFuncBehaviorAddBuff::OnReload); break;
    case Cond::ReloadEnd: Unlisten(ActorEntityEventType::ReloadEnd, &BuffFuncBehaviorAddBuff::OnReloadEnd); break;
    default: break;
    }
}

// One chance check decides for the whole buff list, not one for each buff.
void BuffFuncBehaviorAddBuff::Trigger(ActorEntity* target) {
    if (BuffFuncHelper::CanTrigger(m_owner, m_triggerRateValue)) {
        BuffFuncHelper::TriggerBuff(m_triggerTarget, m_triggerBuffList, m_owner, target);
    }
}

void BuffFuncBehaviorAddBuff::OnAttackTarget(ActorEntity* target, DamageInfo* damage) {
    const auto c = static_cast<Cond>(m_triggerContdtion);
    // The filters come before the chance check, so an attack of the wrong kind never reaches it.
    // Missing damage data counts as not matching here, while the plain AttackTarget condition goes
    // on with or without it.
    if (c == Cond::MakeCrit && !(damage && damage->isCrit)) return;
    if (c == Cond::MakeProfoundMeaning && !(damage && damage->IsProfoundMeaning)) return;
    Trigger(target);
}
void BuffFuncBehaviorAddBuff::OnKillEntity(ActorEntity* killed) { Trigger(killed); }
void BuffFuncBehaviorAddBuff::OnBeAttack(ActorEntity* attacker) { Trigger(attacker); }
void BuffFuncBehaviorAddBuff::OnBeKill(ActorEntity* killer) { Trigger(killer); }
// A reload involves no other actor, hence the null target.
void BuffFuncBehaviorAddBuff::OnReload() { Trigger(nullptr); }
void BuffFuncBehaviorAddBuff::OnReloadEnd() { Trigger(nullptr); }

// ---------------------------------------------------------------------------------------------

void BuffFuncAttackTimesAddBuff::OnCreate() {
    m_attackTimes = ParamInt(0);
    m_triggerTarget = static_cast<BuffTriggerTargetType>(ParamInt(1));
    m_triggerRateValue = ParamRate(2);
    m_triggerBuffList = ParamBuffIds(3, 6);
    Listen(ActorEntityEventType::HeroAttackSuccess, &BuffFuncAttackTimesAddBuff::OnAttackSuccess);
}

void BuffFuncAttackTimesAddBuff::OnDestroy() {
    Unlisten(ActorEntityEventType::HeroAttackSuccess, &BuffFuncAttackTimesAddBuff::OnAttackSuccess);
}

void BuffFuncAttackTimesAddBuff::OnAttackSuccess() {
    ++m_attackCount;
    // With 3 attacks required, the first two return here and the third goes on.
    if (m_attackCount < m_attackTimes) return;
    // The round is paid for before the chance is checked. A failed chance therefore costs the full
    // round, and an attack success raised by the added buffs already counts toward the next one.
    m_attackCount -= m_attackTimes;
    if (BuffFuncHelper::CanTrigger(m_owner, m_triggerRateValue)) {
        BuffFuncHelper::TriggerBuff(m_triggerTarget, m_triggerBuffList, m_owner, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------

void BuffFuncTimeAddBuff::OnCreate() {
    m_intervalTime = Param(0);
    m_triggerTarget = static_cast<BuffTriggerTargetType>(ParamInt(1));
    m_triggerRateValue = ParamRate(2);
    m_triggerBuffList = ParamBuffIds(3, 6);
    // The first chance comes as the buff arrives and does not wait for the timer.
    Attempt();
    Timers().CreateLoopTimer(m_timer, "BuffFuncTimeAddBuff", m_intervalTime, [this] { Attempt(); });
}

// The timer's callback captures this, so the timer must not outlive the function.
void BuffFuncTimeAddBuff::OnDestroy() { Timers().DestroyTimer(m_timer); }

void BuffFuncTimeAddBuff::Attempt() {
    if (BuffFuncHelper::CanTrigger(m_owner, m_triggerRateValue)) {
        BuffFuncHelper::TriggerBuff(m_triggerTarget, m_triggerBuffList, m_owner, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------

void BuffFuncActorMoveAddBuff::OnCreate() {
    m_intervalTime = Param(0);
    m_triggerTarget = static_cast<BuffTriggerTargetType>(ParamInt(1));
    m_triggerRateValue = ParamRate(2);
    m_triggerBuffList = ParamBuffIds(3, 6);
    // MaxValue marks an actor that is not moving: the current time minus it is far below the
    // interval, so Check returns early until a change to Move stores a real time.
    m_lastMoveTime = FP::MaxValue;
    Listen(ActorEntityEventType::ActorStateChanged, &BuffFuncActorMoveAddBuff::OnStateChanged);
    Timers().CreateLoopFrameTimer(m_timer, "BuffFuncActorMoveAddBuff", [this] { Check(); });
}

void BuffFuncActorMoveAddBuff::OnDestroy() {
    Unlisten(ActorEntityEventType::ActorStateChanged, &BuffFuncActorMoveAddBuff::OnStateChanged);
    Timers().DestroyTimer(m_timer);
}

void BuffFuncActorMoveAddBuff::OnStateChanged(ActorStateID /*oldState*/, ActorStateID newState) {
    // Any state other than Move discards the time gathered so far, so short moves with stops
    // between them do not add up.
    m_lastMoveTime = newState == ActorStateID::Move ? Now() : FP::MaxValue;
}

void BuffFuncActorMoveAddBuff::Check() {
    // With an interval of 2, a move begun at 4 s gets its chance in the first check at or after 6
    // s.
    if (Now() - m_lastMoveTime < m_intervalTime) return;
    Attempt();
    // The wait restarts from the current time, not from the moment it was due, so a late check
    // pushes the later ones back. A failed chance restarts it as well.
    m_lastMoveTime = Now();
}

// ---------------------------------------------------------------------------------------------

void BuffFuncBuffStateAddBuff::OnCreate() {
    m_stateId = ParamInt(0);
    m_buffId = ParamInt(1);
    Listen(ActorEntityEventType::ActorBuffStateChange, &BuffFuncBuffStateAddBuff::OnBuffStateChange);
    // A state that was set before this buff arrived sends no new change event, so it is picked up
    // here.
    if (m_owner->BuffMgr && m_owner->BuffMgr->IsBuffStateSet(m_stateId)) AddOwnBuff(m_buffId);
}

void BuffFuncBuffStateAddBuff::OnDestroy() {
    Unlisten(ActorEntityEventType::ActorBuffStateChange, &BuffFuncBuffStateAddBuff::OnBuffStateChange);
}

void BuffFuncBuffStateAddBuff::OnBuffStateChange(int32_t stateId, bool set) {
    // The event reports every control state of the holder; only the configured one may add or
    // remove the buff.
    if (stateId != m_stateId) return;
    if (set) {
        AddOwnBuff(m_buffId);
    } else if (m_owner->BuffMgr) {
        m_owner->BuffMgr->RmvBuff(m_buffId);
    }
}

// ---------------------------------------------------------------------------------------------

void BuffFuncHPChangeAddBuff::OnCreate() {
    m_changeType = ParamInt(0);
    m_percent = ParamRate(1);
    m_targetType = ParamInt(2);
    m_buffId = ParamInt(3);
    Listen(ActorEntityEventType::ActorHpChanged, &BuffFuncHPChangeAddBuff::OnHpChanged);
}

void BuffFuncHPChangeAddBuff::OnDestroy() { Unlisten(ActorEntityEventType::ActorHpChanged, &BuffFuncHPChangeAddBuff::OnHpChanged); }

void BuffFuncHPChangeAddBuff::OnHpChanged(int32_t change) {
    const FP maxHp(m_owner->ActorData_().MaxHp());
    FP* sum = nullptr;
    // One function sums one direction only. A change of 0 fits neither branch and leaves sum null.
    if (m_changeType == static_cast<int32_t>(BuffHpChangeType::RecoverHP) && change >= 1) {
        // Each change is turned into a share of the maximum at that moment, so a later change of
        // the maximum does not rescale what is already summed.
        m_recoverSum = m_recoverSum + FP(change) / maxHp;
        sum = &m_recoverSum;
    } else if (m_changeType == static_cast<int32_t>(BuffHpChangeType::LossHP) && change < 0) {
        // Widened before the sign is flipped, because the smallest int32 has no positive
        // counterpart.
        m_lossSum = m_lossSum + FP(-static_cast<int64_t>(change)) / maxHp;
        sum = &m_lossSum;
    }
    // One change triggers at most once and the rest is carried over. With a threshold of 0.2 and
    // 1000 maximum, losses of 150 and 100 sum to 0.25, which triggers and leaves 0.05. The
    // threshold is subtracted before the buff is added, so hit-point changes the buff causes start
    // from the reduced sum.
    if (!sum || *sum < m_percent) return;
    *sum = *sum - m_percent;
    if (m_targetType == static_cast<int32_t>(BuffHpChangeTriggerTargetType::Self)) {
        AddOwnBuff(m_buffId);
    } else if (m_targetType == static_cast<int32_t>(BuffHpChangeTriggerTargetType::AllFriends)) {
        const auto& list = Context().actorMgr->GetAllActorsBySide(m_owner->ActorEntitySide_, false);
        // The side list can be refilled by a recipient's functions; read it live.
        for (size_t i = 0; i < list.size(); ++i) {
            ActorEntity* a = list[i];
            if (!ActorEntity::IsNullLike(a) && a->BuffMgr) a->BuffMgr->AddBuff(m_buffId, a, 0, 0, 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------

void BuffFuncLoseHpAddBuff::OnCreate() {
    m_percent = ParamRate(0);
    m_buffId = ParamInt(1);
    // The starting check runs before listening begins, so hit-point changes caused by the stacks
    // it adds do not call back into Check.
    Check();
    Listen(ActorEntityEventType::ActorHpChanged, &BuffFuncLoseHpAddBuff::OnHpChanged);
}

void BuffFuncLoseHpAddBuff::OnDestroy() { Unlisten(ActorEntityEventType::ActorHpChanged, &BuffFuncLoseHpAddBuff::OnHpChanged); }

void BuffFuncLoseHpAddBuff::OnHpChanged(int32_t /*change*/) { Check(); }

void BuffFuncLoseHpAddBuff::Check() {
    // A zero step would divide by zero below, so it turns the function off.
    if (m_percent == FP::Zero) return;
    // Counts the whole steps lost: with a step of 0.1 and 65 percent of the hit points left, 0.35
    // / 0.1 is 3.5 and gives 3 stacks.
    const int32_t n = ((FP::One - ShareOf(m_owner)) / m_percent).AsInt();
    const int32_t k = m_addedNum;
    // Only the difference from the stacks already given is applied: going from 1 to 3 adds two,
    // and falling back to 1 takes two off.
    if (n > k) {
        for (int32_t i = 0; i < n - k; ++i) AddOwnBuff(m_buffId);
    } else if (n < k && m_owner->BuffMgr) {
        for (int32_t i = 0; i < k - n; ++i) m_owner->BuffMgr->RmvBuffStack(m_buffId, 1);
    }
    // Stored after the stacks changed: a hit-point change they cause meanwhile still counts from k.
    m_addedNum = n;
}

// ---------------------------------------------------------------------------------------------

void BuffFuncActiveBuffByHpPercent::OnCreate() {
    m_mode = ParamInt(0);
    m_percent = ParamRate(1);
    m_buffId = ParamInt(2);
    m_maxActiveNum = ParamInt(3);
    Check();
    Listen(ActorEntityEventType::ActorHpChanged, &BuffFuncActiveBuffByHpPercent::OnHpChanged);
}

void BuffFuncActiveBuffByHpPercent::OnDestroy() {
    Unlisten(ActorEntityEventType::ActorHpChanged, &BuffFuncActiveBuffByHpPercent::OnHpChanged);
}

void BuffFuncActiveBuffByHpPercent::OnHpChanged(int32_t /*change*/) { Check(); }

void BuffFuncActiveBuffByHpPercent::Check() {
    if (m_mode != 1 && m_mode != 2) return;
    const FP share = ShareOf(m_owner);
    // Both comparisons are strict, so a share exactly on the threshold changes nothing. In mode 1
    // with 0.5, a share of 0.49 activates, 0.5 keeps things as they are and 0.51 deactivates.
    const bool enter = m_mode == 1 ? share < m_percent : share > m_percent;
    const bool leave = m_mode == 1 ? share > m_percent : share < m_percent;
    if (enter && !m_isActive) {
        // With a maximum of 2, the third crossing is ignored.
        if (m_maxActiveNum >= 1 && m_activeNum >= m_maxActiveNum) return;
        // Active also when the add is refused.
        AddOwnBuff(m_buffId);
        m_isActive = true;
        ++m_activeNum;
    } else if (leave && m_isActive) {
        // Takes back a single stack to match the one added on entry, not the whole buff.
        if (m_owner->BuffMgr) m_owner->BuffMgr->RmvBuffStack(m_buffId, 1);
        m_isActive = false;
    }
}

// ---------------------------------------------------------------------------------------------

void BuffFuncRandomAddBuff::OnCreate() {
    m_triggerRateValue = ParamRate(0);
    m_buffList = ParamBuffIds(1, 7);
    if (!BuffFuncHelper::CanTrigger(m_owner, m_triggerRateValue)) return;
    // The index is requested even when the list is empty and is then unused. Moving the empty
    // check above this line would change how many calls reach the shared random source.
    const int32_t i = Context().random.Next(0, static_cast<int32_t>(m_buffList.size()));
    // No id configured: nothing to add.
    if (m_buffList.empty()) return;
    // Passes a list of one, so the single pick goes through the same helper as the full lists
    // elsewhere.
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::Self, {m_buffList[static_cast<size_t>(i)]}, m_owner, nullptr);
}

}  // namespace BattleCore
