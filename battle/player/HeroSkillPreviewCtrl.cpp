#include "battle/player/HeroSkillPreviewCtrl.h"

#include "battle/skill/SkillCaster.h"

namespace BattleCore {

void HeroSkillPreviewCtrl::FixedUpdate(FP /*deltaTime*/) { CheckDoSkill(); }

void HeroSkillPreviewCtrl::DoSkill(uint32_t uiSkillId, int32_t /*nSkillDispId*/) { m_CmdSkill.m_uiCmdSkillId = uiSkillId; }

void HeroSkillPreviewCtrl::CheckDoSkill() {
    if (m_CmdSkill.m_uiCmdSkillId == 0 || !m_actor) return;
    SkillCaster* caster = m_actor->GetSkillCaster();
    // Kept for a later step while the caster is busy.
    if (!caster || caster->IsBusySkill()) return;
    caster->PlaySkill(m_CmdSkill.m_uiCmdSkillId, nullptr, true, false);
    m_CmdSkill.m_uiCmdSkillId = 0;
}

}  // namespace BattleCore
