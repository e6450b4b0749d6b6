#pragma once

// The skill preview's control of an actor: the preview asks for a skill, and the actor casts it at
// the next step its caster is free.

#include <cstdint>

#include "battle/actor/ActorEntity.h"

namespace BattleCore {

struct CommandSkill {
    // 0 when no cast is asked for.
    uint32_t m_uiCmdSkillId = 0;
};

class HeroSkillPreviewCtrl : public ActorEntityCmpt {
public:
    void FixedUpdate(FP deltaTime) override;
    // The display id only picks what the preview shows; the cast goes by the skill id.
    void DoSkill(uint32_t uiSkillId, int32_t nSkillDispId);
    void CheckDoSkill();

    CommandSkill m_CmdSkill;
};

}  // namespace BattleCore
