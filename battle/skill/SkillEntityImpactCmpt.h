#pragma once

// The actor's hit component: applies every skill impact (damage, healing, shield loss) to the
// actor's shield, hit points and HP bars, decides death and raises the hit events.

#include "battle/actor/ActorEntity.h"

namespace BattleCore {

class SkillEntityImpactCmpt : public ActorEntityCmpt {
public:
    void Awake() override;

    void OnSkillImpact(ActorEntity* caster, DamageInfo* damage, SkillImpactData* impactData, SkillImpactSource* source);
    void ProcessDamage(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData, SkillImpactSource* source);
    void ProcessShield(const DamageInfo& damage);
};

}  // namespace BattleCore
