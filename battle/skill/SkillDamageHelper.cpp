/*
 * Computes the damage of hits and the signed amounts of buff effects, and hands buffs to their
 * target. CalWeaponDamage is the entry for weapon hits: it resets the result, checks both actors,
 * gathers the global ratios and passes on to DoCalcWeaponDamage, which rolls hit, critical and
 * profound meaning, then applies armour and the rates. The buff managers of both sides can change
 * chances and damage along the way. Rolls come from the battle's shared random source, so the
 * order and number of draws are part of the result. Attacker attributes sit in a scratch member
 * during a calculation.
 */
#include "battle/skill/SkillDamageHelper.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/DamageInfo.h"
#include "core/app/BLogger.h"

namespace BattleCore {

namespace {

// Wrapping int32 sums, as the formula's integer steps overflow silently.
int32_t Add32(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, while unsigned sums wrap: INT32_MAX + 1 gives INT32_MIN
    // here.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Sub32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

SkillDamageHelper::SkillDamageHelper(BattleContext& context) : m_context(&context) {
    // The parameters are read once, at construction; later changes to the configuration do not
    // reach this helper.
    ParamConfigMgr& params = context.Config<ParamConfigMgr>();
    ATTACK_AND_DEFENSE_RATIO = params.GetIntParam(FuncIdDef::AttackAndDefenseRatio);
    DEFENSE_RATIO = params.GetIntParam(FuncIdDef::DefenseRatio);
    CRITATK_RATIO = params.GetIntParam(FuncIdDef::ParamCritAtkRatio);
    INITIAL_CRITATK_RATIO = params.GetFloatParam(FuncIdDef::InitialCritAtkRatio);
}

bool SkillDamageHelper::SourceActorCanDamage(const ActorEntity* source, const DamageParam* param) {
    // A source that no longer counts as present may still deal damage, but only when the hit's
    // parameters say so; without parameters it may not.
    return !ActorEntity::IsNullLike(source) || (param && param->IsDeathCanDamage);
}

bool SkillDamageHelper::TestRate(FP rate) {
    // A rate this small fails without using a draw, so the rate itself decides how far the shared
    // random stream advances. A rate above One passes but still draws.
    if (rate <= FP::EN3) return false;
    return Context().random.Next(FP::Zero, FP::One) < rate;
}

void SkillDamageHelper::CalWeaponDamage(const HitInfo& hitInfo, DamageInfo& info, FP ratio,
                                        const SkillAttrDamageData& damageAttr, bool isMustProfoundMeaning,
                                        const DamageParam* damageParam) {
    // Reset has to come first, since the flag and the rebound rate set below must survive it. An
    // early return leaves this reset result, without a skill id.
    info.Reset();
    info.IsMustProfoundMeaning = isMustProfoundMeaning;
    if (damageParam) info.m_reboundDamageRate = damageParam->ReboundDamageRate;
    ActorEntity* source = hitInfo.sourceActor;
    ActorEntity* target = hitInfo.targetActor;
    if (ActorEntity::IsNullLike(target)) return;
    if (!SourceActorCanDamage(source, damageParam)) return;
    info.skillID = hitInfo.skillID;
    const FP addRatio = ratio * GetGlobalAttrRatio(source, target, info);
    if (damageAttr.AttrType == static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL)) {
        DoCalcWeaponDamage(source, target, hitInfo, info, addRatio, damageAttr.Param1, FP::Zero);
    } else {
        WukGame::BLogger::EditorWarning("not support attr type: {0}", damageAttr.AttrType);
    }
}

FP SkillDamageHelper::GetGlobalAttrRatio(ActorEntity* source, ActorEntity* target, DamageInfo& info) {
    // A source that is gone (a hit that still counts after death) has no record of its own.
    if (!source || !source->ActorDataCmpt()) return FP::One;
    BattleGlobalAttrData& g = source->ActorData_().GlobalAttrData();
    const FP a = g.GetRatioByTarget(*target);
    if (a > FP::Zero) info.AttrType = 101;
    const FP b = g.GetHPPercentByTarget(*target);
    const FP c = g.GetDistanceHuntRatio(*target);
    const FP d = g.GetNearHuntRatio(*target);
    // The bonuses multiply rather than add up: two of 0.5 with the others at zero give 1.5 * 1.5 =
    // 2.25.
    return (((FP::One + a) * (FP::One + b)) * (FP::One + c)) * (FP::One + d);
}

void SkillDamageHelper::DoCalcWeaponDamage(ActorEntity* source, ActorEntity* target, const HitInfo& /*hitInfo*/,
                                           DamageInfo& info, FP addRatio, FP param1, FP /*param2*/) {
    info.isRate = false;
    if (target->BuffMgr && !target->BuffMgr->CanBeDamaged()) {
        info.damage = 0;
        return;
    }
    tmpSourceAttrData.Set(source->ActorData_().AttrData());
    // This refers to the scratch member, not to a local, so a nested calculation on the same
    // helper, for instance from a buff hook, would change the values under this one.
    const ActorAttrData& atk = tmpSourceAttrData;
    const ActorAttrData& def = target->ActorData_().AttrData();
    BuffManger* srcBuff = ActorEntity::IsNullLike(source) ? nullptr : source->BuffMgr;

    // Dodge cannot push the chance below about one half, and a chance above one simply hits. A
    // miss returns before the other rolls, so it uses fewer draws than a hit.
    const FP hitChance = TSMath::Clamp(FP::One + atk.HitRate - def.DodgeRate, FP(5) * FP::EN1, FP(2));
    if (!TestRate(hitChance)) {
        info.damage = 0;
        info.isMiss = true;
        return;
    }

    FP dmg = FP(atk.Atk);
    if (param1 != FP::Zero) dmg = dmg * param1;

    const int32_t pts = atk.CritAtkPoints;
    const int32_t res = def.CritAtkResistance;
    // The bonus grows with the lead of points over resistance and flattens out: 300 points against
    // 100 with CRITATK_RATIO 600 give 200 / 1000 = 0.2. Without a lead it is zero, and
    // m_maxCalcCrit caps it.
    const FP bonus = TSMath::Min(m_maxCalcCrit, TSMath::Max(FP(Sub32(pts, res)), FP::Zero) /
                                                    FP(Add32(Add32(pts, res), CRITATK_RATIO)));
    FP critChance = atk.CritAtkRatio + bonus;
    if (srcBuff) srcBuff->ProcessCritRatio(target, critChance);
    if (TestRate(critChance)) {
        const FP multiplier =
            TSMath::Max(FP::One, FP::One + (INITIAL_CRITATK_RATIO + atk.CritAtkMulti) - def.CritReduceRatio);
        // The multiplier is held at one or more, so the target's reduction can cancel a critical
        // but not turn it into a penalty. The product is cut to a whole number before the next
        // step: 101 * 1.5 becomes 151.
        dmg = FP((dmg * multiplier).AsInt());
        info.isCrit = true;
        if (srcBuff) srcBuff->ProcessOnCriticalClearBuff();
    }

    FP profound = atk.ProfoundMeaningRate;
    if (srcBuff) srcBuff->ProcessProfoundMeaningRatio(target, profound);
    // Drawn even when the hit is forced, so the draws do not depend on the flag.
    const bool profoundHit = TestRate(profound);
    if (profoundHit || info.IsMustProfoundMeaning) {
        // Stacks on a critical, working on the already cut value: 151 with no extra bonus becomes
        // 226.
        dmg = FP((dmg * ((FP::One + FP::Half) + atk.ProfoundMeaningDM)).AsInt());
        info.IsProfoundMeaning = true;
        if (srcBuff) srcBuff->ProcessOnMeaningClearBuff();
    }

    const int32_t armourEff = (FP(def.Armor) * (FP::One - atk.PoFangRatio)).AsInt();
    const int32_t pen = atk.ArmorPenetration;
    // Penetration beyond the armour counts as zero excess, so it removes the reduction but adds no
    // damage.
    const FP excess = TSMath::Max(FP::Zero, FP(Sub32(armourEff, pen)));
    // Both excluded divisions, by zero and INT32_MIN by -1, are undefined for C++ integers; the
    // term is then left out.
    const int32_t atkTerm = ATTACK_AND_DEFENSE_RATIO == 0 || (atk.Atk == INT32_MIN && ATTACK_AND_DEFENSE_RATIO == -1)
                                ? 0
                                : atk.Atk / ATTACK_AND_DEFENSE_RATIO;
    const FP denominator = FP(Sub32(Add32(Add32(armourEff, DEFENSE_RATIO), atkTerm), pen));
    // Armour 500, penetration 100, DEFENSE_RATIO 500 and an attack term of 100 give 400 / 1000, so
    // 60 percent of the damage remains.
    dmg = dmg * (FP::One - excess / denominator);

    dmg = dmg * TSMath::Clamp(FP::One + atk.DamageAdditiveRate - def.DamageReduceRate, FP(5) * FP::EN1, FP(10) * FP::One);
    dmg = dmg * TSMath::Clamp(addRatio, FP::Zero, FP(10) * FP::One);
    // Unlike the two factors above, this one is not clamped and can turn the damage negative; the
    // minimum of 1 further down catches that.
    dmg = dmg * ((FP::One + atk.DamageRatio) - def.DamageReduce);

    info.damage = dmg.AsInt();
    // The attacker's buffs act first and the target's then see the changed damage, so swapping the
    // calls could change the result.
    if (srcBuff) srcBuff->ProcessDamage(target, info);
    if (target->BuffMgr) target->BuffMgr->ProcessBeDamage(info);
    // A hit that lands is worth at least 1 even if the hooks bring it to zero. The rebound rate
    // comes after this minimum, so a rate of zero still gives zero.
    info.damage = std::max(1, info.damage);
    info.damage = (info.m_reboundDamageRate * FP(info.damage)).AsInt();

    const int32_t hp = target->ActorData_().HP();
    // Damage equal to the remaining health kills. A target already at zero is not reported as
    // dying again.
    info.isDead = hp > 0 && info.damage >= hp;
}

void SkillDamageHelper::DoCalcWeaponDamageWithPercent(ActorEntity* /*source*/, ActorEntity* target,
                                                      const HitInfo& hitInfo, DamageInfo& info, bool /*hasDefend*/,
                                                      FP damageRatio, FP damageAdditive, FP maxLimit) {
    // No rolls, armour or buff hooks apply here. With MaxHP 1000, ratio 0.25 and additive 50 the
    // value is 300, and a maxLimit of 200 cuts it to 200; a limit at or below FP::EN3 means no
    // cap.
    FP v = FP((FP(target->ActorData_().AttrData().MaxHP) * damageRatio).AsInt()) + damageAdditive;
    if (maxLimit > FP::EN3) v = TSMath::Min(v, maxLimit);
    info.damage = v.AsInt();
    const int32_t hp = hitInfo.targetActor ? hitInfo.targetActor->ActorData_().HP() : 0;
    info.isDead = hp >= 1 && FP(hp) <= v;
}

void SkillDamageHelper::DoCalcLeftHPDamage(ActorEntity* source, ActorEntity* target, const HitInfo& hitInfo,
                                           DamageInfo& info, bool /*hasDefend*/, FP atk) {
    if (target->BuffMgr && !target->BuffMgr->CanBeDamaged()) {
        info.damage = 0;
        return;
    }
    // The amount arrives ready-made in atk, so only the buff hooks alter it; there is no roll and
    // no minimum of 1.
    info.damage = atk.AsInt();
    if (!ActorEntity::IsNullLike(source) && source->BuffMgr) source->BuffMgr->ProcessDamage(target, info);
    if (target->BuffMgr) target->BuffMgr->ProcessBeDamage(info);
    const int32_t hp = hitInfo.targetActor ? hitInfo.targetActor->ActorData_().HP() : 0;
    info.isDead = hp >= 1 && FP(hp) <= atk;
}

void SkillDamageHelper::CalcBuffDamage(ActorEntity* target, SkillImpactType impactType, int32_t& resultDamage) {
    FP v = FP(resultDamage);
    // The sign carries the meaning: gains come out negative and damage positive. A shield of 50
    // becomes -50 and a negative shield becomes zero, whereas healing just has its sign flipped.
    if (impactType == SkillImpactType::ADD_SHIELD) {
        v = -TSMath::Max(v, FP::Zero);
    } else if (impactType == SkillImpactType::ADD_HP) {
        v = -v;
    } else {
        v = TSMath::Max(v, FP::Zero);
        // Only the damage branch asks whether the target can be hurt, so shields and healing still
        // reach a target that cannot.
        if (target && target->BuffMgr && !target->BuffMgr->CanBeDamaged()) v = FP::Zero;
    }
    resultDamage = v.AsInt();
}

void SkillDamageHelper::AddBuff(ActorEntity* target, ActorEntity* caster, int32_t buffID, uint32_t skillId,
                                int32_t stackCount) {
    if (buffID == 0) {
        WukGame::BLogger::EditorWarning("find buff failed, SKillID: {0}", skillId);
        return;
    }
    // A dead target, or one without a buff manager, is skipped silently; only a zero buff id is
    // logged.
    if (ActorEntityHelper::IsDied(target) || !target->BuffMgr) return;
    target->BuffMgr->AddBuff(buffID, caster, skillId, stackCount, 0);
}

}  // namespace BattleCore
