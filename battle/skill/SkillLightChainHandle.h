#pragma once

// Fires chain lightning when it starts, once or as a timed series of volleys; in the parallel random
// mode one volley starts a chain at each of several enemies around a point.

#include <cstdint>
#include <span>
#include <string>

#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementHandle.h"

namespace BattleCore {

class SkillLightChainHandle : public SkillShootBaseHandle<SkillElemLightChain> {
public:
    using SkillShootBaseHandle::SkillShootBaseHandle;
    const char* TypeName() const override { return "SkillLightChainHandle"; }
    std::string CheckElementConfig(std::string& errField) override;
    void OnInit() override { m_seqFireIndex = 0; }
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    void OnStop() override { DestroyTimer(); }
    void OnDestroy() override { DestroyTimer(); }

    // One volley.
    static void CreateBullet(BattleContext& context, uint32_t skillId, const SkillElemLightChain& elemData,
                             std::span<const SkillAttrDamageData> damageAttr, ActorEntity* casterActor, ActorEntity* target,
                             const TSVector& hitPosition, const ActorEntity* ignorActor, bool isMustProfoundMeaning);

    int32_t m_seqFireIndex = 0;
    FTimerHandle m_fireSeqTimer;

private:
    void CreateBulletInst();
    void DestroyTimer();
};

}  // namespace BattleCore
