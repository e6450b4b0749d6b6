#pragma once

// For translation tests: actors with a movement component that may be knocked back, and a repeat
// effect that records the ends of one translation id it hears.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/monster/ActorMoveCmpt.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore::testing {

class MovableActor : public TestActor {
public:
    using TestActor::TestActor;
    bool CanBeBackOff() const override { return backOff; }
    bool OnEnterMap() override {
        TestActor::OnEnterMap();
        MoveCmpt = AddCmpt<ActorMoveCmpt>();
        return true;
    }
    bool backOff = true;
};

inline void UseMovableActors(CastBattle& b) {
    b.makeActor = [](BattleContext& ctx, const TestActorStats& s) { return std::make_unique<MovableActor>(ctx, s); };
}

inline MovableActor* Movable(TestActor* a) {
    return static_cast<MovableActor*>(a);
}

// A repeat effect of the skill that hears the ends of translation `translateId`.
inline SkillElemEffect FinishWatcher(int32_t translateId) {
    SkillElemEffect e = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::TranslateFinishEvent);
    e.m_triggleRepeat.m_translateId = translateId;
    return e;
}

// One translation end heard by a watcher: the frame and the watcher's skill.
struct HeardFinish {
    uint32_t frame;
    uint32_t skillId;
    bool operator==(const HeardFinish&) const = default;
};

inline void RecordFinishes(CastBattle& b, ActorEntity* actor, std::vector<HeardFinish>& out) {
    CasterOf(actor).RepeatTriggerMgr()->VisualInter->OnTranslateFinish = [&b, &out](uint32_t, uint32_t skillId) {
        out.push_back({b.frame, skillId});
    };
}

}  // namespace BattleCore::testing
