#pragma once

// The actor's skill caster. This body starts a skill as far as the actor's own rules need it (the
// skill state and the play event); the running casts and repeat elements come with the skill system.

#include <cstdint>

#include "battle/actor/ActorEntity.h"

namespace BattleCore {

class SkillCaster : public ActorEntityCmpt {
public:
    // Whether the skill started.
    bool PlaySkill(uint32_t skillId, ActorEntity* target, bool needSkillState, bool forceCaster);
    void StopSkill() { m_curSkillId = 0; }
    void StopAttachSkill(uint32_t /*skillId*/) {}
    void DestroyRepeatSkill(uint32_t /*skillId*/) {}
    void CheckBulletDispSwitch() {}
    void TriggerOnHittedEvent(const DamageInfo& /*damageInfo*/) {}

    uint32_t CurSkillId() const { return m_curSkillId; }
    ActorEntity* LastTarget() const { return m_lastTarget; }

private:
    uint32_t m_curSkillId = 0;
    ActorEntity* m_lastTarget = nullptr;
};

}  // namespace BattleCore
