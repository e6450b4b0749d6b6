#pragma once

// One actor's global attribute modifiers: values that buffs carry to answer special questions of
// the combat code (extra ratios against targets in buff states, longer buffs, pierce damage...).
// The buff manager clears and rebuilds them from the actor's active buffs. Several queries draw
// from the battle's generator, so their call order is part of the result.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actor/ActorAttrImpactMgr.h"
#include "battle/config/ResOrderedMap.h"
#include "battle/fixmath/FP.h"
#include "battle/schema/Buff.h"

namespace BattleCore {

class ActorEntity;

class BattleGlobalAttrElem {
public:
    static constexpr size_t kParamCount = 4;

    // Copies the kind and the parameters and merges the config's impact.
    explicit BattleGlobalAttrElem(const BuffGlobalAttrConfig& cfg);

    void CalImpact(const BuffGlobalAttrConfig& cfg);
    void RefreshAttrValue();
    // Same kind and every parameter of the config equal.
    bool Equals(const BuffGlobalAttrConfig& cfg) const;
    FP Value() const { return m_value; }

    BattleGlobalAttrType m_type;
    FP m_value = FP::Zero;
    ActorAttrImpactMgr m_impactMgr{"BattleGlobalAttrElem"};
    std::array<FP, kParamCount> Param{};
};

class BattleGlobalAttrData {
public:
    using ElemList = std::vector<std::unique_ptr<BattleGlobalAttrElem>>;

    void SetOwner(ActorEntity* actor) { m_owner = actor; }
    ActorEntity* Owner() const { return m_owner; }
    void AddAttrData(const BuffGlobalAttrConfig& cfg);
    void ClearData() { m_dictAttrElem.Clear(); }

    // The first element's value, zero when none.
    FP GetAttrValue(BattleGlobalAttrType kind) const;
    // The kind's elements (the stored list, or a copy of its pointers), or null.
    const ElemList* GetGlobalAttrElemList(BattleGlobalAttrType kind) const;
    std::vector<BattleGlobalAttrElem*> GetGlobalAttrElemListCopy(BattleGlobalAttrType kind) const;
    bool IsActorHaveBuffTypeId(BattleGlobalAttrType kind) const;

    FP GetRatioByTarget(ActorEntity& target) const;
    FP GetHPPercentByTarget(ActorEntity& target) const;
    FP GetBuffDotValAdditive(ActorEntity& target, int32_t buffID) const;
    FP GetAddSkillAttrRatioVal(int32_t damageIndex) const;
    FP GetAtkAddBuffTime(int32_t damageIndex) const;
    FP GetAddRuleProbability(int32_t triggerID, ActorEntity* target) const;
    FP GetAddBuffTimeByBuffID(int32_t buffID) const;
    FP GetBuffDescSpeed(int32_t buffId) const;
    FP GetAddShootTargetNum(int32_t shootID) const;
    FP GetAddBuffStackNum(int32_t buffID) const;
    FP GetAddBuffDotDamageRatio(int32_t buffType) const;
    FP GetDistanceHuntRatio(ActorEntity& target) const;
    FP GetNearHuntRatio(ActorEntity& target) const;
    FP CalcPierceDamageRatio(int32_t actorCnt) const;

private:
    FP SumByDamageIndex(BattleGlobalAttrType kind, int32_t damageIndex) const;
    const BattleGlobalAttrElem* First(BattleGlobalAttrType kind) const;

    ResOrderedMap<int32_t, ElemList> m_dictAttrElem;
    ActorEntity* m_owner = nullptr;
};

}  // namespace BattleCore
