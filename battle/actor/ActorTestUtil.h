#pragma once

// For tests: components that record their updates, and a battle without a level whose registry
// makes the test actors of TestBattle.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/actor/TestBattle.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/skill/SkillEntityImpactCmpt.h"

namespace BattleCore::testing {

// Records every update it gets: the frame and the step.
class ProbeCmpt : public ActorEntityCmpt {
public:
    void Start() override { ++starts; }
    void FixedUpdate(FP deltaTime) override {
        steps.push_back({m_actor->Context().battle->m_currFrameId, deltaTime});
        if (onUpdate) onUpdate(*this);
    }
    struct Step {
        uint32_t frame;
        FP dt;
    };
    std::vector<Step> steps;
    int32_t starts = 0;
    std::function<void(ProbeCmpt&)> onUpdate;
};

class LateCmpt : public ProbeCmpt {};

// A battle without a level: timers, the registry and the other systems, stepped by hand.
// FrameFixture comes first so that its manager and tables outlive the battle.
struct ActorBattle : FrameFixture, TestBattle {
    explicit ActorBattle(uint8_t skipFrameMode = 0, int32_t seed = 1234, int32_t fps = 30) {
        context = mgr.CreateContext(fps, seed, skipFrameMode);
        battle = BattleCoreMgr::CreateBattle(*context);
        Registry().SetActorFactory([this](BattleContext& ctx, const ActorEntityCreateData& data) -> std::unique_ptr<ActorEntity> {
            if (data.m_actorType != ActorEntityType::eHero && data.m_actorType != ActorEntityType::eMonster) return nullptr;
            return std::make_unique<TestActor>(ctx, m_next);
        });
    }
};

inline TSVector At(int32_t x, int32_t z) { return TSVector{FP(x), FP::Zero, FP(z)}; }

}  // namespace BattleCore::testing
