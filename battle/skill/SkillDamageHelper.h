#pragma once

// The battle's damage helper, made with the battle: the weapon damage formula (hit, critical and
// profound tests, armour, rates, buff hooks), the conversion of damage-over-time amounts and the
// skill buff add. Its draws from the battle's generator are part of the battle's result, so their
// order and number follow the formula step by step.

#include <cstdint>

#include "battle/actor/ActorAttrData.h"
#include "battle/fixmath/FP.h"
#include "battle/schema/Skill.h"
#include "battle/schema/SkillDisp.h"
#include "battle/frame/Entity.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class DamageInfo;

// Optional input of the weapon formula.
class DamageParam {
public:
    // The hit still counts when its source is gone.
    bool IsDeathCanDamage = false;
    FP ReboundDamageRate = FP(1);
};

// The hit being computed.
struct HitInfo {
    uint32_t skillID = 0;
    ActorEntity* sourceActor = nullptr;
    ActorEntity* targetActor = nullptr;
    SkillHitDamageType hitType = SkillHitDamageType::Bullet;
};

class SkillDamageHelper : public IBattleContextHost {
public:
    explicit SkillDamageHelper(BattleContext& context);
    BattleContext& Context() const override { return *m_context; }

    void CalWeaponDamage(const HitInfo& hitInfo, DamageInfo& info, FP ratio, const SkillAttrDamageData& damageAttr,
                         bool isMustProfoundMeaning, const DamageParam* damageParam);
    void DoCalcWeaponDamage(ActorEntity* source, ActorEntity* target, const HitInfo& hitInfo, DamageInfo& info,
                            FP addRatio, FP param1, FP param2);
    FP GetGlobalAttrRatio(ActorEntity* source, ActorEntity* target, DamageInfo& info);
    // Draws only when the rate is above 0.001.
    bool TestRate(FP rate);

    void DoCalcWeaponDamageWithPercent(ActorEntity* source, ActorEntity* target, const HitInfo& hitInfo,
                                       DamageInfo& info, bool hasDefend, FP damageRatio, FP damageAdditive,
                                       FP maxLimit);
    void DoCalcLeftHPDamage(ActorEntity* source, ActorEntity* target, const HitInfo& hitInfo, DamageInfo& info,
                            bool hasDefend, FP atk);
    void DoCalcElementDamage() {}

    // Healing and shields come out negative.
    void CalcBuffDamage(ActorEntity* target, SkillImpactType impactType, int32_t& resultDamage);
    void AddBuff(ActorEntity* target, ActorEntity* caster, int32_t buffID, uint32_t skillId, int32_t stackCount);

    static bool IsDamageType(SkillImpactType t) {
        return t == SkillImpactType::NORMAL_HIT || t == SkillImpactType::HIT_NO_IMPACT;
    }
    static bool SourceActorCanDamage(const ActorEntity* source, const DamageParam* param);

    bool s_nodeath = false;
    int32_t ATTACK_AND_DEFENSE_RATIO = 0;
    int32_t DEFENSE_RATIO = 0;
    int32_t CRITATK_RATIO = 0;
    FP INITIAL_CRITATK_RATIO = FP::Zero;
    FP m_maxCalcCrit = FP(5) * FP::EN1;

private:
    BattleContext* m_context;
    // The attacker's final attributes during one weapon calculation (one per battle).
    ActorAttrData tmpSourceAttrData;
};

}  // namespace BattleCore
