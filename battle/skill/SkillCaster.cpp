#include "battle/skill/SkillCaster.h"

namespace BattleCore {

bool SkillCaster::PlaySkill(uint32_t skillId, ActorEntity* target, bool needSkillState, bool /*forceCaster*/) {
    if (needSkillState) {
        ActorEntityEventHelper::SendStateEvent(m_actor, ActorStateEvent::Actor_Skill_Cast);
        if (m_actor->CurrState() != ActorStateID::Skill) return false;
    }
    m_curSkillId = skillId;
    m_lastTarget = target;
    ActorEntityEventHelper::SendPlaySkillEvent(m_actor);
    return true;
}

}  // namespace BattleCore
