#pragma once

// Fires one volley of chain lightning per event: at each accepted hit actor (which the volley's
// chains skip), or from the caster on a scene hit, a self event or a translation's end.

#include <string>

#include "battle/skill/SkillElementRepeatHandle.h"

namespace BattleCore {

class SkillRepeatLightChainHandle : public SkillTemplateRepeatHandle<SkillElemLightChain> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatLightChainHandle"; }
    std::string CheckElementConfig(std::string& errField) override;
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnTranslateFinish(ActorEntity* caster, int32_t transId) override;
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData& data) override;
    void OnSelfTrigger(ActorEntity* caster) override;
    void OnTriggerMustProfoundMeaning(bool isMustProfoundMeaning) override {
        m_isMustProfoundMeaning = isMustProfoundMeaning;
    }

    bool m_isMustProfoundMeaning = false;

private:
    void Fire(ActorEntity* caster, ActorEntity* target);
};

}  // namespace BattleCore
