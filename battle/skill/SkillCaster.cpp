#include "battle/skill/SkillCaster.h"

#include "battle/monster/EntitySelectTargetHelper.h"

namespace BattleCore {

bool SkillCaster::PlaySkill(uint32_t skillId, ActorEntity* target, bool needSkillState, bool /*forceCaster*/) {
    if (ActorEntity::IsNullLike(target)) {
        // The skill's own rule picks a target; the caster does not use the rule's extra answers.
        bool needTarget = false;
        bool needRecordTarget = false;
        target = EntitySelectTargetHelper::FindTarget(m_actor, skillId, needTarget, needRecordTarget);
    }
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
