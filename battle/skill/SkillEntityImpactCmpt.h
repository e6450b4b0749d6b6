#pragma once

// The actor's hit component: applies every skill impact (damage, healing, shield loss) to the
// actor's shield, hit points and HP bars, decides death and raises the hit events.

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualParams.h"

namespace BattleCore {

// The presentation's callback; may be empty.
class SkillEntityImpactVisualInter {
public:
    std::function<void(uint32_t, DamageInfo*, SkillImpactData*, SkillImpactSource*)> OnSkillImpact;
};

class SkillEntityImpactCmpt : public ActorEntityCmpt {
public:
    SkillEntityImpactCmpt() : m_visualInter(std::make_unique<SkillEntityImpactVisualInter>()) {}
    void Awake() override;
    void OnVisualReady() override;
    static void SendKillEventToCaster(ActorEntity* caster, ActorEntity* target, uint32_t skillId, int32_t shootId);

    std::unique_ptr<SkillEntityImpactVisualInter> m_visualInter;

    void OnSkillImpact(ActorEntity* caster, DamageInfo* damage, SkillImpactData* impactData, SkillImpactSource* source);
    void ProcessDamage(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData, SkillImpactSource* source);
    void ProcessShield(const DamageInfo& damage);
};

}  // namespace BattleCore
