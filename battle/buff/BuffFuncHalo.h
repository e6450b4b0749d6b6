#pragma once

// Buff functions that reach beyond the holder: a halo that periodically buffs the actors around
// it, and a damage link that passes impacts on the holder to a few random allies.

#include <cstdint>
#include <vector>

#include "battle/buff/BuffBaseFunc.h"
#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

struct SkillImpactData;
struct SkillImpactSource;

enum class HaloBuffTargetType : int32_t { None = 0, Self = 1, Enemy = 2, All = 3, Other = 4 };

class HaloBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void Check();

    FP m_radius = FP::Zero;
    HaloBuffTargetType m_targetType = HaloBuffTargetType::None;
    FP m_interval = FP::Zero;
    int32_t m_buffId = 0;
    FTimerHandle m_checkTimer;
    std::vector<ActorEntity*> m_targetList;
};

// The links of a damage link, for the presentation; delivered frames later, so held.
struct EntityBuffLinkParam : EntityVisualParamObject {
    std::vector<ActorRef> targets;
};

class DamageLinkBuff : public BuffBaseFunc {
public:
    static constexpr int32_t kMaxLinks = 4;

    void OnCreate() override;
    void OnDestroy() override;

    std::vector<ActorRef> m_targets;
    FP m_damageRate = FP::Zero;
    int32_t m_targetNum = 0;

private:
    void OnSkillImpacted(ActorEntity* caster, DamageInfo* damage, SkillImpactData* impactData, SkillImpactSource* source);

    bool m_listening = false;
    // Set while forwarding: links that point back here get the impact but do not forward it again.
    bool m_forwarding = false;
};

}  // namespace BattleCore
