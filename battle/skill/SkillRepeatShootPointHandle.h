#pragma once

// Places an emitter on every event: at each accepted hit actor, at a fly bullet's hit point, at the
// clicked or a fixed world point, or at a scene hit; the emitters use the hit's damage ratio and
// the fire-rate record the skill's repeat elements share.

#include <string>

#include "battle/skill/SkillElementRepeatHandle.h"

namespace BattleCore {

class SkillShootPointNumLimit;

class SkillRepeatShootPointHandle : public SkillTemplateRepeatHandle<SkillElemShootPoint> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatShootPointHandle"; }
    std::string CheckElementConfig(std::string& errField) override;
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnTranslateFinish(ActorEntity* caster, int32_t) override { OnSelfTrigger(caster); }
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData& data) override;
    void OnSelfTrigger(ActorEntity* caster) override;
    void OnTriggerMustProfoundMeaning(bool isMustProfoundMeaning) override {
        m_isMustProfoundMeaning = isMustProfoundMeaning;
    }

    // The skill's shared record when the element sets a shared fire interval, else none.
    SkillShootPointNumLimit* GetShareShootPointLimit();

    bool m_isMustProfoundMeaning = false;
};

}  // namespace BattleCore
