/*
 * These buff functions change the numbers of a hit: its damage, its shield value, or the critical
 * and similar ratios. OnCreate reads the parameters, and the Process hooks then edit the
 * DamageInfo or ratio they are given in place, so several functions on one hit build on each
 * other's result. Changes go through Scale for fixed-point rates or AddPer for integer
 * ten-thousandths, except in the random function, which does its own arithmetic. Random choices
 * draw from the battle's shared generator, so adding, dropping or reordering a draw changes later
 * results.
 */
#include "battle/buff/BuffFuncRevise.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/buff/BufferItem.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/DamageInfo.h"
#include "core/app/BLogger.h"

namespace BattleCore {

namespace BuffRevise {

// x is a change and not a factor: 0.5 turns 1000 into 1500, -0.5 turns it into 500, and 0 leaves
// it alone.
int32_t Scale(int32_t a, FP x) { return (FP(a) * (FP::One + x)).AsInt(); }

// p is a change in ten-thousandths. The product is taken in 64 bits because 300000 * 10000 would
// already overflow 32.
int32_t AddPer(int32_t a, int32_t p) {
    const int64_t prod = static_cast<int64_t>(a) * p;
    // The integer part rounds toward minus infinity.
    int64_t q = prod / 10000;
    // Division in C++ cuts toward zero, so a negative product with a remainder needs one step
    // down. For a = 105 and p = -1000 the product is -105000, q goes from -10 to -11, and the
    // result is 94.
    if (prod % 10000 != 0 && prod < 0) --q;
    return static_cast<int32_t>(static_cast<int64_t>(a) + q);
}

}  // namespace BuffRevise

namespace {

// Impact type values that the dot revision at the end compares with its impactType argument.
constexpr int32_t kHitNoImpact = 6;
constexpr int32_t kAddHp = 4;
constexpr int32_t kAddShield = 9;

int32_t BuffCount(const ActorEntity* a, bool debuff) {
    // An actor that is missing or has no buff manager counts as having no buffs, which switches
    // the bonus off.
    if (ActorEntity::IsNullLike(a) || !a->BuffMgr) return 0;
    return a->BuffMgr->GetBuffCnt(debuff);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void BuffFuncFixAttrValue::OnCreate() {
    m_conditionType = ParamInt(0);
    m_Probability = ParamRate(1);
    m_fixAttrType = ParamInt(2);
    m_fixValue = ParamRate(3);
    m_maxFixValue = ParamRate(4);
    m_HpPercent = ParamRate(5);
}

// Tells how many times the fix value applies. The buff conditions return the number of buffs or
// debuffs, while the shield and HP conditions return 0 or 1. Target conditions give 0 without a
// target, even the one that asks for no shield.
int32_t BuffFuncFixAttrValue::Layers(ActorEntity* target) const {
    const ActorEntity* self = m_owner;
    const bool hasTarget = !ActorEntity::IsNullLike(target);
    switch (static_cast<FixAttrConditionType>(m_conditionType)) {
    case FixAttrConditionType::SelfBuff: return BuffCount(self, false);
    case FixAttrConditionType::SelfDebuff: return BuffCount(self, true);
    case FixAttrConditionType::Shield: return self->ActorData_().Shield() > 0 ? 1 : 0;
    case FixAttrConditionType::NoShield: return self->ActorData_().Shield() < 1 ? 1 : 0;
    // An HP share exactly at the threshold counts as neither higher nor lower.
    case FixAttrConditionType::HigherHp: return self->ActorData_().HpPercent() > m_HpPercent ? 1 : 0;
    case FixAttrConditionType::LowerHp: return self->ActorData_().HpPercent() < m_HpPercent ? 1 : 0;
    case FixAttrConditionType::TargetBuff: return hasTarget ? BuffCount(target, false) : 0;
    case FixAttrConditionType::TargetDebuff: return hasTarget ? BuffCount(target, true) : 0;
    case FixAttrConditionType::TargetShield: return hasTarget && target->ActorData_().Shield() > 0 ? 1 : 0;
    case FixAttrConditionType::TargetNoShield: return hasTarget && target->ActorData_().Shield() < 1 ? 1 : 0;
    case FixAttrConditionType::TargetHigherHp: return hasTarget && target->ActorData_().HpPercent() > m_HpPercent ? 1 : 0;
    case FixAttrConditionType::TargetLowerHp: return hasTarget && target->ActorData_().HpPercent() < m_HpPercent ? 1 : 0;
    default: return 0;
    }
}

FP BuffFuncFixAttrValue::GetFixValue(ActorEntity* target) {
    // A probability of 1 or more makes no draw. Below that, the draw comes before the condition is
    // looked at, so it is spent even when the condition then fails.
    if (m_Probability < FP::One && Context().random.Next01() > m_Probability) return FP::Zero;
    const int32_t layers = Layers(target);
    if (layers < 1) return FP::Zero;
    // With a fix value of 0.125 and a maximum of 0.25, one layer gives 0.125 and three layers give
    // 0.25 instead of 0.375.
    return std::min(FP(layers) * m_fixValue, m_maxFixValue);
}

void BuffFuncFixAttrValue::ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) {
    // The three hooks share GetFixValue, and m_fixAttrType selects the one that acts. Testing it
    // first keeps the other two from spending a random draw.
    if (m_fixAttrType != 1) return;
    damageInfo.damage = BuffRevise::Scale(damageInfo.damage, GetFixValue(target));
}

void BuffFuncFixAttrValue::ProcessCritRatio(ActorEntity* target, FP& ratio) {
    if (m_fixAttrType != 2) return;
    // Added to the ratio and not multiplied: 0.25 with a fix of 0.125 becomes 0.375.
    ratio = ratio + GetFixValue(target);
}

void BuffFuncFixAttrValue::ProcessProfoundMeaningRatio(ActorEntity* target, FP& ratio) {
    if (m_fixAttrType != 3) return;
    ratio = ratio + GetFixValue(target);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncBuffStateReviseDamage::OnCreate() {
    m_buffID = ParamInt(0);
    m_revisePer = ParamInt(1);
    m_maxRevisePer = ParamInt(2);
    m_addBuffID = ParamInt(3);
}

void BuffFuncBuffStateReviseDamage::ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) {
    if (ActorEntity::IsNullLike(target) || !target->BuffMgr) return;
    if (BufferItem* item = target->BuffMgr->GetBuffItem(m_buffID)) {
        // Three stacks at 500 make 1500; with a maximum of 1200 the change is 1200, and 1000
        // damage becomes 1120.
        const int64_t per = std::min<int64_t>(static_cast<int64_t>(item->BuffStackNum) * m_revisePer, m_maxRevisePer);
        damageInfo.damage = BuffRevise::AddPer(damageInfo.damage, static_cast<int32_t>(per));
    }
    // Comes after the revision, so a stack added here counts from the next hit on, even when it is
    // the same buff that is measured above. It is added whether or not that buff was found.
    if (m_addBuffID > 0) target->BuffMgr->AddBuff(m_addBuffID, m_owner, 0, 0, 0);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncDamageTypeReviseDamage::OnCreate() {
    m_fixType = ParamInt(0);
    m_triggerType = ParamInt(1);
    m_remainHpRate = ParamRate(2);
    m_reviseDamageRate = ParamRate(3);
    if (m_remainHpRate == FP::Zero) {
        WukGame::BLogger::Warning("BuffFuncDamageTypeReviseDamage: share step 0 in buff {0}", OwnBuffId());
    }
}

void BuffFuncDamageTypeReviseDamage::ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) {
    if (ActorEntity::IsNullLike(target)) return;
    using T = DamageTypeBuffTriggerType;
    const auto trigger = static_cast<T>(m_triggerType);
    // The critical and ProfoundMeaning triggers need the matching flag on the hit; an unknown
    // trigger value matches nothing.
    const bool match = trigger == T::AllDamage || (trigger == T::CriticalHitDamage && damageInfo.isCrit) ||
                       (trigger == T::ProfoundMeaningDamage && damageInfo.IsProfoundMeaning);
    if (!match) return;
    const FP share = target->ActorData_().HpPercent();
    // Counts whole steps of HP share, dropping the rest. At a share of 0.75 with a step of 0.25,
    // the remaining-HP type gives 3 and the lost-HP type gives 1; with a rate of 0.125, 1000
    // damage becomes 1375 or 1125. Another type leaves n at 0 and the damage unchanged.
    int32_t n = 0;
    if (m_fixType == static_cast<int32_t>(HpFixType::RemainingHp)) n = (share / m_remainHpRate).AsInt();
    if (m_fixType == static_cast<int32_t>(HpFixType::LossHp)) n = ((FP::One - share) / m_remainHpRate).AsInt();
    damageInfo.damage = BuffRevise::Scale(damageInfo.damage, m_reviseDamageRate * FP(n));
}

// ---------------------------------------------------------------------------------------------

void BuffFuncRandomReviseDamage::OnCreate() {
    m_revise1DamageRate = ParamInt(0);
    m_revise1Weight = ParamInt(1);
    m_revise2DamageRate = ParamInt(2);
    m_revise2Weight = ParamInt(3);
    m_revise2ExtraLowValue = ParamInt(4);
    m_revise2ExtraHightValue = ParamInt(5);
}

void BuffFuncRandomReviseDamage::ProcessDamage(ActorEntity* /*target*/, DamageInfo& damageInfo) {
    TSRandom& rnd = Context().random;
    // Summed as unsigned because signed overflow is undefined in C++, while unsigned addition
    // wraps.
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(m_revise1Weight) + static_cast<uint32_t>(m_revise2Weight));
    const int32_t w = rnd.Next(0, sum);
    FP x;
    FP factor = FP::One;
    // With weights 30 and 70, a draw below 30 takes the first outcome and the rest take the
    // second. The choice stays in the field until the next hit.
    m_isRevise2 = w >= m_revise1Weight;
    if (!m_isRevise2) {
        x = FP(m_revise1DamageRate) / FP(10000);
    } else {
        x = FP(m_revise2DamageRate) / FP(10000);
        // Equal bounds give a fixed value without a second draw, so the number of draws per hit
        // depends on the outcome and the parameters.
        const int32_t e = m_revise2ExtraLowValue == m_revise2ExtraHightValue
                              ? m_revise2ExtraLowValue
                              : rnd.Next(m_revise2ExtraLowValue, m_revise2ExtraHightValue);
        factor = FP(e) / FP(10000);
    }
    // The extra value is a full factor, where 10000 means no change. A rate of 5000 and an extra
    // of 20000 turn 1000 into 1000 * 1.5 * 2 = 3000; the first outcome keeps the factor at 1.
    damageInfo.damage = (FP(damageInfo.damage) * (FP::One + x) * factor).AsInt();
}

// ---------------------------------------------------------------------------------------------

void BuffFuncContinuousDamage::OnCreate() {
    // A parameter of 2 limits the function to bosses; other values accept all targets.
    m_targetIsBoss = ParamInt(0) == 2;
    m_revisePer = ParamInt(1);
    m_maxRevisePer = ParamInt(2);
    // The callback captures this, so the token must be kept for OnDestroy to remove it.
    m_dieToken = Context().actorMgr->OnActorDieAction.Add([this](ActorEntity* a) { OnActorDie(a); });
}

void BuffFuncContinuousDamage::OnDestroy() {
    Context().actorMgr->OnActorDieAction.Remove(m_dieToken);
    m_dieToken = 0;
    m_damageRecordDic.clear();
}

void BuffFuncContinuousDamage::OnActorDie(ActorEntity* actor) {
    // Drops the dead actor's count, so the record does not grow through the battle and an id that
    // turns up again starts from zero.
    if (actor) m_damageRecordDic.erase(actor->ActorID);
}

void BuffFuncContinuousDamage::ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) {
    if (ActorEntity::IsNullLike(target)) return;
    if (m_targetIsBoss && !ActorEntityHelper::IsBossMonsterActor(target)) return;
    // A new target's entry starts at 0, so its first hit counts as 1. With 500 per hit and a
    // maximum of 1200, hits of 1000 become 1050, 1100 and then 1120. Targets turned away above are
    // not counted.
    const uint32_t count = ++m_damageRecordDic[target->ActorID];
    const int64_t per = std::min<int64_t>(static_cast<int64_t>(m_revisePer) * count, m_maxRevisePer);
    damageInfo.damage = BuffRevise::AddPer(damageInfo.damage, static_cast<int32_t>(per));
}

// ---------------------------------------------------------------------------------------------

void BuffFuncBeAttackMaybeReviseDamage::OnCreate() {
    m_triggerType = ParamInt(0);
    m_triggerRate = ParamRate(1);
    m_reviseDamageRate = ParamRate(2);
    m_hpPercent = ParamRate(3);
}

void BuffFuncBeAttackMaybeReviseDamage::ProcessBeDamage(DamageInfo& damageInfo) {
    bool match = false;
    using T = BeAttackReviseDamageType;
    switch (static_cast<T>(m_triggerType)) {
    case T::AllDamage: match = true; break;
    case T::CriticalHitDamage: match = damageInfo.isCrit; break;
    case T::ProfoundMeaningDamage: match = damageInfo.IsProfoundMeaning; break;
    // Looks at the damage as it stands when this hook runs. With 1000 max HP and a share of 0.25,
    // a hit of 250 matches and one of 249 does not.
    case T::GreaterThanPercentMaxHpDamage: match = damageInfo.damage >= (FP(m_owner->ActorData_().MaxHp()) * m_hpPercent).AsInt(); break;
    default: break;
    }
    if (!match) return;
    // Drawn for matching hits alone, but also when the rate is 1, unlike the probability in
    // GetFixValue.
    const FP r = Context().random.Next01();
    if (m_triggerRate >= r) damageInfo.damage = BuffRevise::Scale(damageInfo.damage, m_reviseDamageRate);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncReviseMonsterDamage::OnCreate() {
    m_triggerType = ParamInt(0);
    m_reviseDamageRate = ParamRate(1);
}

void BuffFuncReviseMonsterDamage::ProcessDamage(ActorEntity* target, DamageInfo& damageInfo) {
    // Targets that are not monsters keep their damage, even with the AllMonster type.
    if (!ActorEntityHelper::IsMonsterActor(target)) return;
    bool match = false;
    using T = ReviseDamageMonsterType;
    switch (static_cast<T>(m_triggerType)) {
    case T::AllMonster: match = true; break;
    case T::Boss: match = target->IsBoss(); break;
    case T::NormalMonster: {
        // The monster type is read through an interface; a target that does not implement it is
        // not treated as a normal monster.
        const auto* info = dynamic_cast<const IBuffMonsterInfo*>(target);
        match = info && info->BuffMonsterType() == 0;
        break;
    }
    default: break;
    }
    if (match) damageInfo.damage = BuffRevise::Scale(damageInfo.damage, m_reviseDamageRate);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncReviseTargetDotEffect::OnCreate() {
    m_target = ParamInt(0);
    m_dotType = ParamInt(1);
    m_reviseDamageRate = ParamRate(2);
    m_effectBuffID = ParamInt(3);
}

void BuffFuncReviseTargetDotEffect::Revise(DamageInfo& damageInfo, int32_t impactType, int32_t buffID) const {
    // An effect id of 0 accepts the dots of all buffs; otherwise the dot must come from that buff.
    if (m_effectBuffID != 0 && m_effectBuffID != buffID) return;
    const auto type = static_cast<DotReviseType>(m_dotType);
    // A heal carries its amount in the damage field as well, so both cases scale the same value; a
    // shield has its own field.
    if ((impactType == kHitNoImpact && type == DotReviseType::Damage) || (impactType == kAddHp && type == DotReviseType::Hp)) {
        damageInfo.damage = BuffRevise::Scale(damageInfo.damage, m_reviseDamageRate);
    } else if (impactType == kAddShield && type == DotReviseType::Shield) {
        damageInfo.shieldVal = BuffRevise::Scale(damageInfo.shieldVal, m_reviseDamageRate);
    }
}

void BuffFuncReviseTargetDotEffect::ProcessBuffDotCaster(DamageInfo& damageInfo, int32_t impactType, int32_t buffID) {
    // m_target lets one of the two hooks act, so a dot whose caster is also its owner is not
    // revised twice by the same function.
    if (m_target == static_cast<int32_t>(ReviseTargetDotTarge::Source)) Revise(damageInfo, impactType, buffID);
}

void BuffFuncReviseTargetDotEffect::ProcessBuffDotOwner(DamageInfo& damageInfo, int32_t impactType, int32_t buffID) {
    if (m_target == static_cast<int32_t>(ReviseTargetDotTarge::Owner)) Revise(damageInfo, impactType, buffID);
}

}  // namespace BattleCore
