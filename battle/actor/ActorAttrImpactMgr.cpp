/*
 * Merges modifiers into a priority-ordered list and evaluates a list from zero, one layer after
 * another.
 */
#include "battle/actor/ActorAttrImpactMgr.h"

namespace BattleCore {

void ActorAttrImpactMgr::MergeAttrImpactAct(const ActorAttrImpactData& impact) {
    for (size_t i = 0; i < m_listEffect.size(); ++i) {
        ActorAttrImpactData& entry = m_listEffect[i];
        // Checked before the kind, so a modifier never merges into an entry of higher priority;
        // passing this test also keeps the list sorted.
        if (entry.m_priority > impact.m_priority) {
            m_listEffect.insert(m_listEffect.begin() + static_cast<std::ptrdiff_t>(i), impact);
            return;
        }
        if (entry.m_addType == impact.m_addType && entry.m_dataType == impact.m_dataType) {
            switch (entry.m_addType) {
                case ActorAttrImpactData::AddAbsolute:
                case ActorAttrImpactData::AddPercent:
                case ActorAttrImpactData::AddOtherPercent:
                    entry.m_value = entry.m_value + impact.m_value;
                    break;
                default:
                    // Compounds the two: 0.5 with 0.5 gives 0.5 + 0.5 × 1.5 = 1.25, the same as ×
                    // 1.5 twice.
                    entry.m_value = entry.m_value + impact.m_value * (FP::One + entry.m_value);
                    break;
            }
            return;
        }
    }
    m_listEffect.push_back(impact);
}

FP ActorAttrImpactMgr::RefreshGlobalFinalAttr(const std::vector<ActorAttrImpactData>& list) {
    FP value = FP::Zero;
    for (const ActorAttrImpactData& e : list) {
        if (e.m_addType == ActorAttrImpactData::AddAbsolute) value = value + e.m_value;
    }
    // Each percent works on the running value, so entries left unmerged compound even within one
    // layer.
    for (uint8_t type : {ActorAttrImpactData::AddPercent, ActorAttrImpactData::MultiPercent,
                         ActorAttrImpactData::AddOtherPercent}) {
        for (const ActorAttrImpactData& e : list) {
            if (e.m_addType == type) value = value + value * e.m_value;
        }
    }
    return value;
}

}  // namespace BattleCore
