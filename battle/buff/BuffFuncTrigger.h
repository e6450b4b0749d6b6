/*
 * Gives its classes one common shape: public fields hold the parameters read in OnCreate and the
 * running state, non-public handlers receive events or timer ticks, and OnDestroy unhooks them.
 * BuffFuncActorMoveAddBuff reuses the fields and Attempt of the timed function but replaces its
 * timing. BuffFuncRandomAddBuff finishes its work in OnCreate and has nothing to unhook.
 */
#pragma once

// Buff functions that add buffs when something happens to the holder: its own events, a count of
// attacks, a timer, continuous movement, a control state, changes of its hit points, or once at
// creation by chance.

#include <cstdint>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/buff/BuffBaseFunc.h"

namespace BattleCore {

// The numbers are the values of the buff's first parameter, cast straight to this type, so
// renumbering an entry changes what existing buff tables do.
enum class BehaviorBuffConditionType : int32_t {
    None = 0,
    AttackTarget = 1,
    KillEntity = 2,
    BeAttack = 3,
    BeKill = 4,
    Reload = 5,
    ReloadEnd = 6,
    MakeCrit = 7,
    MakeProfoundMeaning = 8,
    Relive = 9,
};

// Which change of the holder's hit points kind 11 sums.
enum class BuffHpChangeType : int32_t { RecoverHP = 1, LossHP = 2 };
// Who receives kind 11's buff.
enum class BuffHpChangeTriggerTargetType : int32_t { Self = 1, AllFriends = 2 };

class BuffFuncBehaviorAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_triggerContdtion = 0;
    BuffTriggerTargetType m_triggerTarget = BuffTriggerTargetType::None;
    FP m_triggerRateValue = FP::Zero;
    std::vector<int32_t> m_triggerBuffList;

private:
    void Trigger(ActorEntity* target);
    void OnAttackTarget(ActorEntity* target, DamageInfo* damage);
    void OnKillEntity(ActorEntity* killed);
    void OnBeAttack(ActorEntity* attacker);
    void OnBeKill(ActorEntity* killer);
    void OnReload();
    void OnReloadEnd();
};

class BuffFuncAttackTimesAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_attackTimes = 0;
    // Attacks in the current round; it drops by m_attackTimes when the round is full, whether or
    // not the chance succeeds.
    int32_t m_attackCount = 0;
    BuffTriggerTargetType m_triggerTarget = BuffTriggerTargetType::None;
    FP m_triggerRateValue = FP::Zero;
    std::vector<int32_t> m_triggerBuffList;

private:
    void OnAttackSuccess();
};

class BuffFuncTimeAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    FP m_intervalTime = FP::Zero;
    BuffTriggerTargetType m_triggerTarget = BuffTriggerTargetType::None;
    FP m_triggerRateValue = FP::Zero;
    std::vector<int32_t> m_triggerBuffList;
    FTimerHandle m_timer;

protected:
    void Attempt();
};

class BuffFuncActorMoveAddBuff : public BuffFuncTimeAddBuff {
public:
    // Replaces the base version without calling it, so the base interval timer is not made and
    // m_timer holds a per-frame timer instead.
    void OnCreate() override;
    void OnDestroy() override;

    FP m_lastMoveTime = FP::MaxValue;

private:
    void OnStateChanged(ActorStateID oldState, ActorStateID newState);
    void Check();
};

class BuffFuncBuffStateAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_stateId = 0;
    int32_t m_buffId = 0;

private:
    void OnBuffStateChange(int32_t stateId, bool set);
};

class BuffFuncHPChangeAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    int32_t m_changeType = 0;
    FP m_percent = FP::Zero;
    int32_t m_targetType = 0;
    int32_t m_buffId = 0;
    FP m_recoverSum = FP::Zero;
    // Grows with losses only; healing in between does not lower it.
    FP m_lossSum = FP::Zero;

private:
    void OnHpChanged(int32_t change);
};

class BuffFuncLoseHpAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    FP m_percent = FP::Zero;
    int32_t m_buffId = 0;
    // Stacks given so far by this function's own count; the next check adds or removes the
    // difference from it.
    int32_t m_addedNum = 0;

private:
    void Check();
    void OnHpChanged(int32_t change);
};

class BuffFuncActiveBuffByHpPercent : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    // 1 is active below m_percent and 2 above it; any other value does nothing.
    int32_t m_mode = 0;
    FP m_percent = FP::Zero;
    int32_t m_buffId = 0;
    int32_t m_maxActiveNum = 0;
    // Counts entries and does not go down on leaving, so m_maxActiveNum limits activations over
    // the function's whole life; a maximum below 1 means no limit.
    int32_t m_activeNum = 0;
    bool m_isActive = false;

private:
    void Check();
    void OnHpChanged(int32_t change);
};

class BuffFuncRandomAddBuff : public BuffBaseFunc {
public:
    void OnCreate() override;

    FP m_triggerRateValue = FP::Zero;
    std::vector<int32_t> m_buffList;
};

}  // namespace BattleCore
