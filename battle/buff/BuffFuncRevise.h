#pragma once

// Buff functions that revise numbers inside the damage formula and the damage-over-time ticks.

#include <cstdint>
#include <map>

#include "battle/buff/BuffBaseFunc.h"

namespace BattleCore {

// What a monster tells the buff functions about its config; the monster class implements it.
class IBuffMonsterInfo {
public:
    virtual ~IBuffMonsterInfo() = default;
    // The config's monster type (0: a normal monster).
    virtual int32_t BuffMonsterType() const = 0;
};

enum class FixAttrConditionType : int32_t {
    None = 0,
    SelfBuff = 1,
    SelfDebuff = 2,
    Shield = 3,
    NoShield = 4,
    HigherHp = 5,
    LowerHp = 6,
    TargetBuff = 7,
    TargetDebuff = 8,
    TargetShield = 9,
    TargetNoShield = 10,
    TargetHigherHp = 11,
    TargetLowerHp = 12,
};

// Kind 9: the target's remaining or lost hit points count.
enum class HpFixType : int32_t { RemainingHp = 1, LossHp = 2 };
// Kind 9: which hits are revised.
enum class DamageTypeBuffTriggerType : int32_t { AllDamage = 1, CriticalHitDamage = 2, ProfoundMeaningDamage = 3 };
// Kind 27: which hits taken may be revised.
enum class BeAttackReviseDamageType : int32_t {
    AllDamage = 1,
    CriticalHitDamage = 2,
    ProfoundMeaningDamage = 3,
    GreaterThanPercentMaxHpDamage = 4,
};
// Kind 31: which monsters are hit harder.
enum class ReviseDamageMonsterType : int32_t { AllMonster = 1, Boss = 2, NormalMonster = 3 };
// Kind 32: whose tick hook revises.
enum class ReviseTargetDotTarge : int32_t { Source = 1, Owner = 2 };
// Kind 32: which ticks are revised.
enum class DotReviseType : int32_t { Damage = 1, Hp = 2, Shield = 3 };

class BuffFuncFixAttrValue : public BuffBaseFunc {
public:
    void OnCreate() override;
    void ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) override;
    void ProcessCritRatio(ActorEntity* target, FP& ratio) override;
    void ProcessProfoundMeaningRatio(ActorEntity* target, FP& ratio) override;

    int32_t m_conditionType = 0;
    FP m_Probability = FP::Zero;
    int32_t m_fixAttrType = 0;
    FP m_fixValue = FP::Zero;
    FP m_maxFixValue = FP::Zero;
    FP m_HpPercent = FP::Zero;

private:
    FP GetFixValue(ActorEntity* target);
    int32_t Layers(ActorEntity* target) const;
};

class BuffFuncBuffStateReviseDamage : public BuffBaseFunc {
public:
    void OnCreate() override;
    void ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) override;

    int32_t m_buffID = 0;
    int32_t m_revisePer = 0;
    int32_t m_maxRevisePer = 0;
    int32_t m_addBuffID = 0;
};

class BuffFuncDamageTypeReviseDamage : public BuffBaseFunc {
public:
    void OnCreate() override;
    void ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) override;

    int32_t m_fixType = 0;
    int32_t m_triggerType = 0;
    FP m_remainHpRate = FP::Zero;
    FP m_reviseDamageRate = FP::Zero;
};

class BuffFuncRandomReviseDamage : public BuffBaseFunc {
public:
    void OnCreate() override;
    void ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) override;

    int32_t m_revise1DamageRate = 0;
    int32_t m_revise1Weight = 0;
    int32_t m_revise2DamageRate = 0;
    int32_t m_revise2Weight = 0;
    int32_t m_revise2ExtraLowValue = 0;
    int32_t m_revise2ExtraHightValue = 0;
    bool m_isRevise2 = false;
};

class BuffFuncContinuousDamage : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) override;

    bool m_targetIsBoss = false;
    int32_t m_revisePer = 0;
    int32_t m_maxRevisePer = 0;
    std::map<uint32_t, uint32_t> m_damageRecordDic;

private:
    void OnActorDie(ActorEntity* actor);

    uint64_t m_dieToken = 0;
};

class BuffFuncBeAttackMaybeReviseDamage : public BuffBaseFunc {
public:
    void OnCreate() override;
    void ProcessBeDamage(DamageInfo& damageInfo) override;

    int32_t m_triggerType = 0;
    FP m_triggerRate = FP::Zero;
    FP m_reviseDamageRate = FP::Zero;
    FP m_hpPercent = FP::Zero;
};

class BuffFuncReviseMonsterDamage : public BuffBaseFunc {
public:
    void OnCreate() override;
    void ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) override;

    int32_t m_triggerType = 0;
    FP m_reviseDamageRate = FP::Zero;
};

class BuffFuncReviseTargetDotEffect : public BuffBaseFunc {
public:
    void OnCreate() override;
    void ProcessBuffDotOwner(DamageInfo& damageInfo, int32_t impactType, int32_t buffID) override;
    void ProcessBuffDotCaster(DamageInfo& damageInfo, int32_t impactType, int32_t buffID) override;

    int32_t m_target = 0;
    int32_t m_dotType = 0;
    FP m_reviseDamageRate = FP::Zero;
    int32_t m_effectBuffID = 0;

private:
    void Revise(DamageInfo& damageInfo, int32_t impactType, int32_t buffID) const;
};

// Shared arithmetic of the revisions.
namespace BuffRevise {
// integer of (a × (1 + x)).
int32_t Scale(int32_t a, FP x);
// a + integer of (a × p / 10000), multiplying first.
int32_t AddPer(int32_t a, int32_t p);
}  // namespace BuffRevise

}  // namespace BattleCore
