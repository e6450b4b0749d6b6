#pragma once

// Chooses the target of a skill played without one, by the skill's rule: none, the caster, the
// front-most enemy, the most or least HP, or a random enemy; optionally passing over enemies with
// a given buff and keeping the target recorded for the skill.

#include <cstdint>
#include <vector>

#include "battle/actor/ActorEntity.h"

namespace BattleCore {

class EntitySelectTargetHelper {
public:
    using ActorList = std::vector<ActorEntity*>;

    static ActorEntity* FindTarget(ActorEntity* entity, uint32_t skillID, bool& needTarget, bool& needRecordTarget);
    // Appends the enemies without a buff of that id; true when any was found.
    static bool SelectRejectBuffIdEntity(const ActorList& enemys, int32_t buffId, ActorList& ret);
    static ActorEntity* SelectFrontEntity(const ActorEntity* sourceEntity, const ActorList& enemys);
    static ActorEntity* SelectByHp(const ActorList& enemys, bool isMax);
    static ActorEntity* SelectByRandom(BattleContext& context, const ActorList& enemys);
};

}  // namespace BattleCore
