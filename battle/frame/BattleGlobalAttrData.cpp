/*
 * Groups buff configs by attribute kind and answers combat queries from the groups. A config whose
 * kind and parameters match a stored element merges its impact into that element; otherwise it is
 * appended as a new one. Every element keeps a final value that is recomputed after a merge, so
 * queries only read it. Depending on the query, the answer is a sum, the first match or the last
 * match, and the meaning of a parameter slot changes with the kind. Insertion order therefore
 * decides which element wins and in which order chances are drawn.
 */
#include "battle/frame/BattleGlobalAttrData.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"

namespace BattleCore {
namespace {

// Exact comparison: a parameter of 9.5 does not match id 9. Queries that use AsInt() instead
// compare the integer part, so there 9.5 does match 9.
bool ParamIs(FP param, int32_t id) { return param == FP(id); }

}  // namespace

// Slots the config does not fill keep their default, and parameters past kParamCount are dropped.
// The first impact is merged here, so a new element has its value at once.
BattleGlobalAttrElem::BattleGlobalAttrElem(const BuffGlobalAttrConfig& cfg)
    : m_type(static_cast<BattleGlobalAttrType>(cfg.Attr.DataType)) {
    for (size_t i = 0; i < kParamCount && i < cfg.Param.size(); ++i) Param[i] = cfg.Param[i];
    CalImpact(cfg);
}

// Impacts accumulate in m_impactMgr and the value is rebuilt from the whole list, because percent
// impacts scale absolute ones. Absolute 2 with percent 0.5 gives 3, whichever of the two came
// first.
void BattleGlobalAttrElem::CalImpact(const BuffGlobalAttrConfig& cfg) {
    ActorAttrImpactData impact;
    impact.UpdateData(static_cast<ActorAttrDataType>(cfg.Attr.DataType), static_cast<ActorAttrAddType>(cfg.Attr.AddType),
                      cfg.Attr.Value);
    m_impactMgr.MergeAttrImpactAct(impact);
    RefreshAttrValue();
}

void BattleGlobalAttrElem::RefreshAttrValue() {
    m_value = ActorAttrImpactMgr::RefreshGlobalFinalAttr(m_impactMgr.listEffect());
}

// The add type and the value take no part, so an absolute and a percent config with the same
// parameters share one element. Config parameters beyond the stored slots count as equal only when
// they are zero.
bool BattleGlobalAttrElem::Equals(const BuffGlobalAttrConfig& cfg) const {
    if (static_cast<int32_t>(m_type) != cfg.Attr.DataType) return false;
    for (size_t i = 0; i < cfg.Param.size(); ++i) {
        const FP mine = i < kParamCount ? Param[i] : FP::Zero;
        if (!(cfg.Param[i] == mine)) return false;
    }
    return true;
}

// GetOrAdd may create the kind's list, but it never stays empty: with no match an element is
// appended. A key in the map thus means at least one element, which IsActorHaveBuffTypeId relies
// on.
void BattleGlobalAttrData::AddAttrData(const BuffGlobalAttrConfig& cfg) {
    ElemList& list = m_dictAttrElem.GetOrAdd(cfg.Attr.DataType);
    bool matched = false;
    for (const std::unique_ptr<BattleGlobalAttrElem>& elem : list) {
        if (elem->Equals(cfg)) {
            elem->CalImpact(cfg);
            matched = true;
        }
    }
    if (!matched) list.push_back(std::make_unique<BattleGlobalAttrElem>(cfg));
}

const BattleGlobalAttrData::ElemList* BattleGlobalAttrData::GetGlobalAttrElemList(BattleGlobalAttrType kind) const {
    return m_dictAttrElem.Find(static_cast<int32_t>(kind));
}

// Only the vector is copied. The elements still belong to this object, so the pointers dangle
// after ClearData().
std::vector<BattleGlobalAttrElem*> BattleGlobalAttrData::GetGlobalAttrElemListCopy(BattleGlobalAttrType kind) const {
    std::vector<BattleGlobalAttrElem*> copy;
    if (const ElemList* list = GetGlobalAttrElemList(kind)) {
        for (const auto& elem : *list) copy.push_back(elem.get());
    }
    return copy;
}

bool BattleGlobalAttrData::IsActorHaveBuffTypeId(BattleGlobalAttrType kind) const {
    return !m_dictAttrElem.Empty() && m_dictAttrElem.ContainsKey(static_cast<int32_t>(kind));
}

const BattleGlobalAttrElem* BattleGlobalAttrData::First(BattleGlobalAttrType kind) const {
    const ElemList* list = GetGlobalAttrElemList(kind);
    return list && !list->empty() ? list->front().get() : nullptr;
}

FP BattleGlobalAttrData::GetAttrValue(BattleGlobalAttrType kind) const {
    const BattleGlobalAttrElem* elem = First(kind);
    return elem ? elem->m_value : FP::Zero;
}

// Sums the elements whose buff state condition holds on the target. Param[0] picks the mode,
// Param[1] is the chance, Param[2] and Param[3] are state ids. An id that is not positive counts
// as unmet, so with Param[0] at 2 or more both ids must be set.
FP BattleGlobalAttrData::GetRatioByTarget(ActorEntity& target) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AtkFireDamageRatio);
    if (!list) return FP::Zero;
    FP sum = FP::Zero;
    for (const auto& elem : *list) {
        const FP chance = elem->Param[1];
        // Draws only for a chance strictly between 0 and 1; 0 and 1 both pass without a draw. The
        // draw comes before the state checks, so the number of draws does not depend on the
        // target's states.
        if (chance > FP::Zero && chance < FP::One && !(target.Context().random.Next01() <= chance)) continue;
        const bool s2 = elem->Param[2] > FP::Zero && target.CheckSetBuffStateId(elem->Param[2].AsInt());
        const bool s3 = elem->Param[3] > FP::Zero && target.CheckSetBuffStateId(elem->Param[3].AsInt());
        const bool pass = elem->Param[0] >= FP(2) ? (s2 && s3) : (s2 || s3);
        if (pass) sum = sum + elem->m_value;
    }
    return sum;
}

FP BattleGlobalAttrData::GetHPPercentByTarget(ActorEntity& target) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AtkDamageRatioByHp);
    if (!list) return FP::Zero;
    FP sum = FP::Zero;
    for (const auto& elem : *list) {
        const FP chance = elem->Param[2];
        // Only a chance of exactly 1 skips the draw here; unlike in GetRatioByTarget, a chance of
        // 0 still consumes one.
        if (!(chance == FP::One) && !(target.Context().random.Next01() <= chance)) continue;
        const FP hpPercent = target.ActorData_().HpPercent();
        // Both comparisons are strict, so a target exactly at the limit passes in neither mode.
        const bool pass = elem->Param[0] > FP::One ? hpPercent > elem->Param[1] : hpPercent < elem->Param[1];
        if (pass) sum = sum + elem->m_value;
    }
    return sum;
}

FP BattleGlobalAttrData::GetBuffDotValAdditive(ActorEntity& target, int32_t buffID) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AddBuffDotVal);
    if (!list) return FP::Zero;
    FP sum = FP::Zero;
    for (const auto& elem : *list) {
        // The id is tested before the chance, so elements for other buffs consume no random
        // numbers.
        if (elem->Param[0].AsInt() != buffID) continue;
        const FP chance = elem->Param[1];
        if (chance > FP::Zero && chance < FP::One && target.Context().random.Next01() > chance) continue;
        sum = sum + elem->m_value;
    }
    return sum;
}

// Adds up the elements whose Param[0] equals the index and whose chance in Param[1] passes. The
// draw uses the owner's context since there is no target; without an owner nothing is drawn and
// every matching element counts. A chance of 0 does draw here.
FP BattleGlobalAttrData::SumByDamageIndex(BattleGlobalAttrType kind, int32_t damageIndex) const {
    const ElemList* list = GetGlobalAttrElemList(kind);
    if (!list) return FP::Zero;
    FP sum = FP::Zero;
    for (const auto& elem : *list) {
        if (!ParamIs(elem->Param[0], damageIndex)) continue;
        if (elem->Param[1] < FP::One && m_owner && m_owner->Context().random.Next01() > elem->Param[1]) continue;
        sum = sum + elem->m_value;
    }
    return sum;
}

FP BattleGlobalAttrData::GetAddSkillAttrRatioVal(int32_t damageIndex) const {
    return SumByDamageIndex(BattleGlobalAttrType::AddSkillAttrRatioVal, damageIndex);
}

FP BattleGlobalAttrData::GetAtkAddBuffTime(int32_t damageIndex) const {
    return SumByDamageIndex(BattleGlobalAttrType::AtkAddBuffTime, damageIndex);
}

// The first match wins. Param[1], when positive, names a state the target must have; if it is
// missing, the search moves on to the next element. A null target skips that condition.
FP BattleGlobalAttrData::GetAddRuleProbability(int32_t triggerID, ActorEntity* target) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AddRuleProbability);
    if (!list) return FP::Zero;
    for (const auto& elem : *list) {
        if (!ParamIs(elem->Param[0], triggerID)) continue;
        if (elem->Param[1] > FP::Zero && target && !target->CheckSetBuffStateId(elem->Param[1].AsInt())) continue;
        return elem->m_value;
    }
    return FP::Zero;
}

FP BattleGlobalAttrData::GetAddBuffTimeByBuffID(int32_t buffID) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AddBuffTime);
    if (!list) return FP::Zero;
    for (const auto& elem : *list) {
        if (elem->Param[0].AsInt() == buffID) return elem->m_value;
    }
    return FP::Zero;
}

FP BattleGlobalAttrData::GetBuffDescSpeed(int32_t buffId) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AddBuffVal);
    if (!list) return FP::Zero;
    FP result = FP::Zero;
    for (const auto& elem : *list) {
        // No early exit: a later match overwrites an earlier one, so the last added element
        // decides.
        if (ParamIs(elem->Param[0], buffId)) result = elem->m_value;
    }
    return result;
}

FP BattleGlobalAttrData::GetAddShootTargetNum(int32_t shootID) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AddShootTargetNum);
    if (!list) return FP::Zero;
    for (const auto& elem : *list) {
        if (ParamIs(elem->Param[0], shootID)) return elem->m_value;
    }
    return FP::Zero;
}

FP BattleGlobalAttrData::GetAddBuffStackNum(int32_t buffID) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AddBuffStackNum);
    if (!list) return FP::Zero;
    for (const auto& elem : *list) {
        if (elem->Param[0].AsInt() == buffID) return elem->m_value;
    }
    return FP::Zero;
}

FP BattleGlobalAttrData::GetAddBuffDotDamageRatio(int32_t buffType) const {
    const ElemList* list = GetGlobalAttrElemList(BattleGlobalAttrType::AddBuffDotDamage);
    if (!list) return FP::Zero;
    FP sum = FP::Zero;
    for (const auto& elem : *list) {
        if (elem->Param[0] == FP::One) {
            sum = sum + elem->m_value;
        } else if (elem->Param[1].AsInt() == buffType) {
            return elem->m_value;
        }
    }
    return sum;
}

// Grows with the distance between owner and target, up to the cap in Param[0]. At distance 3 with
// value 0.1 and cap 0.5 the result is 0.3; from distance 5 on it stays 0.5.
FP BattleGlobalAttrData::GetDistanceHuntRatio(ActorEntity& target) const {
    const BattleGlobalAttrElem* elem = First(BattleGlobalAttrType::DistanceHuntRatio);
    if (!elem || !m_owner) return FP::Zero;
    const FP d = TSVector::Distance(m_owner->Position(), target.Position()) * elem->m_value;
    return TSMath::Min(d, elem->Param[0]);
}

// The reverse of GetDistanceHuntRatio: starts at Param[0] and shrinks with distance, never below
// zero. With Param[0] 1 and value 0.1, distance 5 gives 0.5 and distance 10 or more gives 0.
FP BattleGlobalAttrData::GetNearHuntRatio(ActorEntity& target) const {
    const BattleGlobalAttrElem* elem = First(BattleGlobalAttrType::NearHuntRatio);
    if (!elem || !m_owner) return FP::Zero;
    const FP d = TSVector::Distance(m_owner->Position(), target.Position()) * elem->m_value;
    return d < elem->Param[0] ? elem->Param[0] - d : FP::Zero;
}

FP BattleGlobalAttrData::CalcPierceDamageRatio(int32_t actorCnt) const {
    const BattleGlobalAttrElem* elem = First(BattleGlobalAttrType::PierceDamageRatio);
    if (!elem) return FP::Zero;
    return TSMath::Min(elem->m_value * FP(actorCnt), elem->Param[0]);
}

}  // namespace BattleCore
