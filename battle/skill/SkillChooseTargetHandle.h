#pragma once

// Picks actors inside an area in front of the caster when it starts and raises one shoot event per
// pick, all at once or one per interval; the repeat elements listening to its shoot id act on them.

#include <vector>

#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementHandle.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class SkillChooseTargetHandle : public SkillTemplateHandle<SkillElemChooseTargetEvent> {
public:
    using SkillTemplateHandle::SkillTemplateHandle;
    const char* TypeName() const override { return "SkillChooseTargetHandle"; }
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    void OnStop() override { DestroyFireTimer(); }
    void OnDestroy() override { DestroyFireTimer(); }

    // The picks, in the order their events are raised: distinct actors drawn while there are fewer
    // picks than actors in the area, else every actor and drawn repeats.
    static void ChooseTargets(BattleContext& context, ActorEntity& caster, const SkillElemChooseTargetEvent& elem,
                              std::vector<ActorEntity*>& picks);
    // Draws `count` of `inArea`: while fewer than the area holds, distinct actors appended to
    // `picks`; else `picks` becomes every actor followed by drawn repeats.
    static void DrawPicks(BattleContext& context, int32_t count, std::vector<ActorEntity*> inArea,
                          std::vector<ActorEntity*>& picks);

    FTimerHandle m_fireTimer;
    std::vector<ActorRef> m_triggerList;
    int32_t m_triggerIndex = 0;

private:
    void Raise(ActorEntity* target);
    void DestroyFireTimer();
};

}  // namespace BattleCore
