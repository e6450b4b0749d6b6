/*
 * Serves display trees from a map keyed by id, asks the loader on a miss, and lets the editor
 * overwrite an entry while the displaced tree is moved to a list of replaced ones.
 */
#include "battle/skilldisp/SkillDispConfigMgr.h"

#include <string>
#include <utility>

namespace BattleCore {

std::shared_ptr<const SkillDispData> SkillDispConfigMgr::GetSkillDispData(int32_t skillDispId) {
    auto it = m_allSkillDispData.find(skillDispId);
    if (it != m_allSkillDispData.end()) return it->second;
    std::shared_ptr<const SkillDispData> data = LoadSkillDispData(skillDispId);
    if (data) m_allSkillDispData.emplace(skillDispId, data);
    return data;
}

std::shared_ptr<const SkillDispData> SkillDispConfigMgr::LoadSkillDispData(int32_t skillDispId) {
    return m_loader->LoadSkillDispData("SkillDisp/" + std::to_string(skillDispId));
}

void SkillDispConfigMgr::UpdateSkillDispDataFromEditor(int32_t skillDispId,
                                                       std::shared_ptr<const SkillDispData> dispData) {
    std::shared_ptr<const SkillDispData>& slot = m_allSkillDispData[skillDispId];
    // A null slot, whether new or stored, holds nothing to keep alive, and storing the same
    // pointer again must not list it as replaced.
    if (slot && slot != dispData) m_replacedSkillDispData.push_back(std::move(slot));
    slot = std::move(dispData);
}

}  // namespace BattleCore
