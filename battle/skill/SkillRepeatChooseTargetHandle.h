#pragma once

// Picks actors inside an area laid around the actor an event concerns (the hit actor of a shoot
// event, else the caster) and raises one shoot event with its own shoot id per pick, all at once or
// one per interval; a new trigger abandons a sequence still running.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementRepeatHandle.h"
#include "battle/skill/SkillRepeatShootIdCheck.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class SkillRepeatChooseTargetHandle : public SkillTemplateRepeatHandle<SkillElemChooseTargetEvent> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatChooseTargetHandle"; }
    std::string CheckElementConfig(std::string& errField) override;
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData&) override { TriggerChooseTarget(caster, caster); }
    void OnTranslateFinish(ActorEntity* caster, int32_t) override { TriggerChooseTarget(caster, caster); }
    void OnSelfTrigger(ActorEntity* caster) override { TriggerChooseTarget(caster, caster); }
    void OnDestroy() override { DestroyTimer(); }

    void TriggerChooseTarget(ActorEntity* caster, ActorEntity* target);
    // Fills m_triggerList from the area around `target`: distinct drawn actors while there are fewer
    // picks than actors in the area, else every actor and drawn repeats.
    void ChooseTarget(ActorEntity* caster, ActorEntity* target);
    void TriggerAllActor();
    void UpdateTriggerTimer();
    void TriggerShootEvent(ActorEntity* actor, ActorEntity* target);
    void DestroyTimer();

    FTimerHandle m_fireTimer;
    std::vector<ActorRef> m_triggerList;
    int32_t m_triggerIndex = 0;
    ActorEntity* m_caster = nullptr;
};

}  // namespace BattleCore
