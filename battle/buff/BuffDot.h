#pragma once

// A buff's periodic effect: damage, healing or shield applied to the holder every tick while the
// buff lasts. The amount is fixed when the buff is made and at each stack change.

#include <cstdint>
#include <memory>

#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/schema/Buff.h"
#include "battle/schema/Skill.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skilldisp/SkillDispElems.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;

class BuffDot : public IBattleContextHost {
public:
    BuffDot();
    // The holder's battle; only valid while the holder is set.
    BattleContext& Context() const override;

    void Init(ActorEntity* target, ActorEntity* caster, int32_t buffId, uint32_t fromSkillId,
              const SkillAttrDamageData& damageConfig, const BuffDotTickConfig& tickConfig, int32_t buffState);
    void UpdateDamage(const SkillAttrDamageData& damageConfig);
    void Replace(ActorEntity* caster, uint32_t fromSkillId);
    void Dot();
    void Destroy();

    void ResetDamage(const SkillAttrDamageData& config);
    bool UpdateDotVal(const SkillAttrDamageData& config);
    FP GetDotAddivite() const;

    int32_t m_dotVal = 0;
    bool m_isAtk = true;
    bool m_isHaveDefend = false;
    int32_t m_attrType = 0;
    int32_t m_buffState = 0;
    FTimerHandle m_dotTimer;
    ActorRef m_caster;
    ActorRef m_target;
    std::unique_ptr<DamageInfo> m_damageInfo;
    std::unique_ptr<SkillImpactData> m_impactData;
    std::unique_ptr<SkillImpactSource> m_source;
};

}  // namespace BattleCore
