/*
 * Applies one buff's periodic damage, healing or shield to its holder. Init stores both actors,
 * works out the amount and starts a loop timer; each timer call runs Dot, which scales the stored
 * amount and sends it as a skill impact. UpdateDamage recomputes the amount, while Replace only
 * changes who is credited. The damage, impact and source records are owned here and reused by
 * every tick, so Destroy has to stop the timer before the object goes away.
 */
#include "battle/buff/BuffDot.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/SkillDamageHelper.h"

namespace BattleCore {

BuffDot::BuffDot()
    : m_damageInfo(std::make_unique<DamageInfo>()),
      m_impactData(std::make_unique<SkillImpactData>()),
      m_source(std::make_unique<SkillImpactSource>()) {
    m_damageInfo->sourceType = DamageSourceType::SourceBuffer;
}

BattleContext& BuffDot::Context() const { return m_target->Context(); }

void BuffDot::Init(ActorEntity* target, ActorEntity* caster, int32_t buffId, uint32_t fromSkillId,
                   const SkillAttrDamageData& damageConfig, const BuffDotTickConfig& tickConfig, int32_t buffState) {
    m_caster = caster;
    m_target = target;
    m_buffState = buffState;
    m_source->m_skillId = fromSkillId;
    m_source->m_buffId = buffId;
    // The source ids must be set by now, because UpdateDotVal copies the buff id into the damage
    // record.
    ResetDamage(damageConfig);
    // A kind without a case in UpdateDotVal, such as 0, ends here and never gets a timer. The
    // amount is computed before the holder is checked, which is why UpdateDotVal tolerates a null
    // holder.
    if (!UpdateDotVal(damageConfig) || ActorEntity::IsNullLike(target)) return;
    if (tickConfig.TickWhenAdd != 0) Dot();
    Context().timerMgr->CreateLoopTimer(m_dotTimer, "BuffDot", tickConfig.TickTime, [this] { Dot(); });
}

// Brings the state back to "no effect" for a new kind. It alone sets m_isHaveDefend and
// m_attrType, so a change of kind has to pass through here before UpdateDotVal.
void BuffDot::ResetDamage(const SkillAttrDamageData& config) {
    m_dotVal = 0;
    m_isAtk = false;
    m_damageInfo->Reset();
    m_impactData->m_ImpactType = SkillImpactType::IMPACT_NONE;
    const int32_t k = config.AttrType;
    m_isHaveDefend = k == 4 || k == 5 || k == 7 || k == 9;
    m_attrType = k;
}

// Returns false for a kind it does not handle and then leaves the amount and impact type as they
// were; after ResetDamage that means 0 and IMPACT_NONE.
bool BuffDot::UpdateDotVal(const SkillAttrDamageData& config) {
    m_damageInfo->BuffID = m_source->m_buffId;
    const bool hasCaster = !ActorEntity::IsNullLike(m_caster);
    const FP p1 = config.Param1;
    const FP p2 = config.Param2;
    // max(1, base × p1), plus p2 when p2 is not 0.
    auto minOne = [&](FP base) {
        // The minimum applies before p2 is added: attack 0 with p2 = 10 gives 1 + 10 = 11, and
        // attack 100 with p1 = 0.5 and p2 = 5 gives 55.
        FP v = TSMath::Max(FP::One, base * p1);
        if (p2 != FP::Zero) v = v + p2;
        return v.AsInt();
    };
    auto casterAtk = [&] { return FP(hasCaster ? m_caster->ActorData_().AttrData().Atk : 0); };
    const int32_t holderMaxHp = m_target ? m_target->ActorData_().AttrData().MaxHP : 0;
    const int32_t holderHp = m_target ? m_target->ActorData_().HP() : 0;
    SkillImpactType impact = SkillImpactType::HIT_NO_IMPACT;
    int32_t v = 0;
    switch (static_cast<SkillAttrDamageType>(config.AttrType)) {
    case SkillAttrDamageType::ATTR_TYPE_DMG_NO_DEFEND:
        v = minOne(casterAtk());
        break;
    case SkillAttrDamageType::ATTR_TYPE_DMG_RATIO:
        // The ratio kinds have no minimum, so p1 = 0 and p2 = 0 give 0.
        v = (FP(holderMaxHp) * p1 + p2).AsInt();
        break;
    case SkillAttrDamageType::ATTR_TYPE_HP_AS_ATK:
        v = hasCaster ? (casterAtk() * p1 + p2).AsInt() : p2.AsInt();
        impact = SkillImpactType::ADD_HP;
        break;
    case SkillAttrDamageType::ATTR_TYPE_HP_RATIO:
        v = (FP(holderMaxHp) * p1 + p2).AsInt();
        impact = SkillImpactType::ADD_HP;
        break;
    case SkillAttrDamageType::ATTR_TYPE_DMG_LEFT_HP_RATIO:
        // Uses the hit points at this moment, not at each tick: 1000 left with p1 = 0.1 stays 100
        // per tick while the holder's health falls.
        v = (FP(holderHp) * p1 + p2).AsInt();
        break;
    case SkillAttrDamageType::ATTR_SHIELD:
        v = minOne(casterAtk());
        impact = SkillImpactType::ADD_SHIELD;
        break;
    case SkillAttrDamageType::ATTR_TYPE_DMG_HP_RATIO_AS_ATK:
        v = hasCaster ? (FP(m_caster->ActorData_().HP()) * p1 + p2).AsInt() : p2.AsInt();
        break;
    case SkillAttrDamageType::ATTR_TYPE_ADD_SHIELD_BY_HP:
        v = minOne(FP(hasCaster ? m_caster->ActorData_().AttrData().MaxHP : 0));
        impact = SkillImpactType::ADD_SHIELD;
        break;
    default:
        return false;
    }
    m_dotVal = v;
    const int32_t k = config.AttrType;
    m_isAtk = k == 2 || k == 3 || k == 6 || k == 8;
    m_impactData->m_ImpactType = impact;
    return true;
}

// Kind 0 keeps the current effect. The running timer is not touched, so a new amount first shows
// at the next tick and the interval stays the same.
void BuffDot::UpdateDamage(const SkillAttrDamageData& damageConfig) {
    if (damageConfig.AttrType == 0) return;
    if (damageConfig.AttrType != m_attrType) ResetDamage(damageConfig);
    UpdateDotVal(damageConfig);
}

// The stored amount still comes from the previous caster until UpdateDamage runs, whereas the
// bonus in GetDotAddivite is read from the new caster at the next tick.
void BuffDot::Replace(ActorEntity* caster, uint32_t fromSkillId) {
    m_caster = caster;
    m_source->m_skillId = fromSkillId;
}

// The two bonuses multiply instead of adding up: 0.5 from the caster and 0.2 from the holder give
// 1.5 × 1.2 = 1.8. Needs a holder, which it dereferences unchecked.
FP BuffDot::GetDotAddivite() const {
    // A destroyed caster still lends its bonuses.
    const FP casterBonus = m_caster && m_caster->ActorDataCmpt()
                               ? m_caster->ActorData_().GlobalAttrData().GetBuffDotValAdditive(*m_target, m_source->m_buffId)
                               : FP::Zero;
    const FP holderBonus = m_target->ActorData_().GlobalAttrData().GetAddBuffDotDamageRatio(m_buffState);
    return (FP::One + casterBonus) * (FP::One + holderBonus);
}

void BuffDot::Dot() {
    // A caster that is dead but still present suspends the effect; a missing or destroyed one does
    // not.
    if (m_caster && !m_caster->IsDestroyed && m_caster->IsDied()) return;
    if (ActorEntityHelper::IsDied(m_target)) return;
    DamageInfo& info = *m_damageInfo;
    const SkillImpactType impact = m_impactData->m_ImpactType;
    // Works on a copy, so that one tick's scaling does not build up in m_dotVal.
    int32_t v = m_dotVal;
    if (m_isHaveDefend) Context().damageHelper->CalcBuffDamage(m_target, impact, v);
    v = (FP(v) * GetDotAddivite()).AsInt();
    // Healing also travels in the damage field; the impact type tells the receiver which way it
    // goes.
    if (impact == SkillImpactType::ADD_SHIELD) {
        info.shieldVal = v;
    } else {
        info.damage = v;
    }
    info.IsSelfFrientBuffDot = m_caster && m_caster->ActorEntitySide_ == m_target->ActorEntitySide_;
    const int32_t impactType = static_cast<int32_t>(impact);
    // The caster's manager sees the record before the holder's, so the holder's works on whatever
    // the caster's has left in it. Both run before the impact is sent.
    if (m_caster && m_caster->BuffMgr) m_caster->BuffMgr->ProcessBuffDotCaster(info, impactType, m_source->m_buffId);
    if (m_target->BuffMgr) m_target->BuffMgr->ProcessBuffDotOwner(info, impactType, m_source->m_buffId);
    ActorEntityEventHelper::SendSkillImpacted(m_target, m_caster, &info, m_impactData.get(), m_source.get());
}

void BuffDot::Destroy() {
    // The timer manager is reached through the holder, hence the check on m_target. Clearing the
    // handle afterwards lets a repeated call skip this step.
    if (m_dotTimer && m_target) m_target->Context().timerMgr->DestroyTimer(m_dotTimer);
    m_dotTimer.Reset();
    m_attrType = 0;
}

}  // namespace BattleCore
