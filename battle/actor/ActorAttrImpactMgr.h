#pragma once

// Attribute modifiers: one impact adds an absolute amount or a percentage to one attribute; impacts
// of the same kind on the same attribute merge, and merged impacts apply in four fixed layers.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/fixmath/FP.h"

namespace BattleCore {

class ActorAttrImpactData {
public:
    // 1 absolute, 2 summed percent, 3 multiplied percent, 4 summed other percent.
    static constexpr uint8_t AddAbsolute = 1;
    static constexpr uint8_t AddPercent = 2;
    static constexpr uint8_t MultiPercent = 3;
    static constexpr uint8_t AddOtherPercent = 4;

    void UpdateData(int32_t dataType, uint8_t addType, FP value) {
        m_dataType = dataType;
        m_addType = addType;
        m_value = value;
    }

    int32_t m_dataType = 0;
    uint8_t m_addType = 0;
    FP m_value = FP::Zero;
    int32_t m_priority = 0;
};

class ActorAttrImpactMgr {
public:
    explicit ActorAttrImpactMgr(std::string debugName) : m_debugName(std::move(debugName)) {}

    // An impact of the same add and data type found first absorbs it (types 1, 2 and 4 add, 3
    // combines as a + b * (1 + a)); else a copy goes before the first entry of higher priority.
    void MergeAttrImpactAct(const ActorAttrImpactData& impact);
    // From zero: the absolute impacts add, then the summed-percent, multiplied-percent and
    // summed-other-percent impacts each add (value so far * their value), group by group in list order.
    static FP RefreshGlobalFinalAttr(const std::vector<ActorAttrImpactData>& list);

    const std::string& DebugName() const { return m_debugName; }
    std::vector<ActorAttrImpactData> m_listEffect;

private:
    std::string m_debugName;
};

}  // namespace BattleCore
