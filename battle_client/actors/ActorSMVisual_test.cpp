/*
 * Checks which clips the state visuals ask a hero's model to play, and when. The tests switch
 * states, call a visual directly or send an entity event, then compare the clip names added since
 * the last look. That position is kept in seen, so a bare call to NewClips throws away what the
 * preparing steps played. Wait steps through frames so that pending timers can fire.
 */
#include "battle_client/actors/ActorSMVisual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "engine/Material.h"

namespace KyvGame::ActorsTest {
namespace {

using BattleCore::ActorStateID;

// A hero of the sample level with its skeleton model, the battle paused: the state visuals are driven
// by hand and the engine's time moves on.
class StateVisualsTest : public ActorsBattleFixture {
protected:
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        hero = StartWithHero(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use hero and sm
        // without checking them.
        ASSERT_NE(hero, nullptr);
        sm = hero->GetCmpt<ActorSMVisual>();
        ASSERT_NE(sm, nullptr);
        Frame();
    }
    // The clips asked since the last call.
    std::vector<std::string> NewClips() {
        std::vector<std::string> all = Clips(*hero);
        // Clips returns the whole list so far; the minimum keeps the start inside it should the
        // list be shorter than before.
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())), all.end());
        seen = all.size();
        return fresh;
    }
    void Wait(float seconds) {
        // The small tolerance absorbs float error in the sum: 0.35 s takes seven frames of 0.05 s
        // and not an eighth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Frame(0.05f);
    }
    float Gray() const {
        auto* widget = dynamic_cast<ActorSkeletonModelWidget*>(hero->Display()->ModelGo());
        // -1 stands for a model that is not a skeleton widget; it matches neither 0 nor 1, so the
        // grey checks fail instead of passing by chance.
        return widget ? widget->Block().GetFloat(Engine::Shader::PropertyToID(ActorModelWidget::kGrayPhase)) : -1;
    }
    GameActor* hero = nullptr;
    ActorSMVisual* sm = nullptr;
    size_t seen = 0;
};

TEST_F(StateVisualsTest, IdleWaitsForARunningStageTransitionAndANormalStagePlaysAtOnce) {
    ActorStateVisualBase* idle = sm->StateVisual(ActorStateID::Idle);
    // Stamped on the idle visual alone and without playing, as if the stage had changed while
    // another state was shown.
    idle->RefreshAnimStage(1, GameTime::time + 0.3f);
    sm->SwitchStateVisual(ActorStateID::Move);
    NewClips();
    sm->SwitchStateVisual(ActorStateID::Idle);
    EXPECT_EQ(NewClips(), std::vector<std::string>{}) << "the transition still runs";
    Wait(0.35f);
    EXPECT_EQ(NewClips(), (std::vector<std::string>{"idle2"}));
    // Even with 2.0 s given, stage 0 takes the direct branch of TransitionThen.
    idle->OnAnimStageChange(0, 2.0f, false);
    EXPECT_EQ(NewClips(), (std::vector<std::string>{"idle"})) << "back to normal: no transition, whatever its time";
    idle->OnAnimStageChange(2, 0.5f, false);
    EXPECT_EQ(NewClips(), (std::vector<std::string>{"state2"}));
    Wait(0.55f);
    EXPECT_EQ(NewClips(), (std::vector<std::string>{"idle3"}));
}

// The simulation's stage change reaches the current visual and stamps every visual's stage and finish
// time; a repeat of the current stage plays nothing but still stamps them.
TEST_F(StateVisualsTest, AStageChangeEventPlaysOnTheCurrentVisualAndStampsThemAll) {
    // The handler fetches its data from EventParam by event id, so the call has to sit between
    // begin and end while the local data is still alive.
    auto send = [this](int32_t stage, float transition) {
        BattleCore::MonsterAnimChangeData data;
        data.AnimStage = static_cast<BattleCore::AnimStageEnum>(stage);
        data.TransitionTime = BattleCore::FP::FromFloat(transition);
        const auto id = static_cast<int32_t>(BattleCore::EntityVisualEvent::ACTOR_ANIM_STAGE_CHANGE);
        hero->BindEntity->EventParam().BeginDispatchEvent(id, &data);
        hero->OnEntityEvent(id);
        hero->BindEntity->EventParam().EndDispatchEvent();
    };
    const ActorStateID all[] = {ActorStateID::Idle, ActorStateID::Move, ActorStateID::Skill, ActorStateID::Die};
    sm->SwitchStateVisual(ActorStateID::Idle);
    NewClips();
    send(2, 0.5f);
    EXPECT_EQ(NewClips(), (std::vector<std::string>{"state2"}));
    // Game time has not moved since the event, so this equals the finish time the handler
    // computed.
    const float first = GameTime::time + 0.5f;
    for (ActorStateID state : all) {
        EXPECT_EQ(sm->StateVisual(state)->CurAnimStage(), 2);
        EXPECT_FLOAT_EQ(sm->StateVisual(state)->TransitionFinishTime(), first);
    }
    Wait(0.2f);
    // Sent 0.2 s into the first transition: the finish time moves to 0.5 s from now although no
    // clip is asked for.
    send(2, 0.5f);
    EXPECT_EQ(NewClips(), std::vector<std::string>{}) << "the current stage again plays nothing";
    for (ActorStateID state : all) EXPECT_FLOAT_EQ(sm->StateVisual(state)->TransitionFinishTime(), GameTime::time + 0.5f);
    // The stage changes again but without a time, so the stamp of the earlier transition has to be
    // cleared to 0.
    send(1, 0);
    for (ActorStateID state : all) {
        EXPECT_EQ(sm->StateVisual(state)->CurAnimStage(), 1);
        EXPECT_EQ(sm->StateVisual(state)->TransitionFinishTime(), 0) << "no transition time, no finish";
    }
}

TEST_F(StateVisualsTest, SkillAnimationsCarryTheStageSuffix) {
    struct Case {
        int32_t stage;
        int32_t index;
        std::string clip;
    };
    // Stage 2 with index 4 joins skill, 4 and _3. The last case has index 0 and expects the idle
    // loop of its stage instead of a skill clip.
    const Case cases[] = {{2, 4, "skill4_3"}, {1, 1, "skill1_2"}, {0, 3, "skill3"}, {2, 0, "idle3"}};
    sm->SwitchStateVisual(ActorStateID::Skill);
    ActorStateVisualBase* skill = sm->StateVisual(ActorStateID::Skill);
    for (const Case& c : cases) {
        NewClips();
        // Sets the stage silently, so the only clip recorded is the one OnSkillAnimChange asks
        // for.
        skill->RefreshAnimStage(c.stage, 0);
        hero->BindEntity->VisualRuntime->m_skillAnimIndex = c.index;
        skill->OnSkillAnimChange();
        EXPECT_EQ(NewClips(), (std::vector<std::string>{c.clip})) << c.stage << "/" << c.index;
    }
}

TEST_F(StateVisualsTest, ADeadHeroTurnsGreyWhenItsDeathClipEndsAndLeavingDeathRemovesTheGrey) {
    sm->SwitchStateVisual(ActorStateID::Idle);
    NewClips();
    sm->SwitchStateVisual(ActorStateID::Die);
    EXPECT_EQ(NewClips(), (std::vector<std::string>{"death"}));
    Wait(1.1f);
    EXPECT_EQ(Gray(), 0) << "the sample death clip lasts 1.2 s";
    // 1.1 s and 0.2 s make 1.3 s, just past the end of the 1.2 s clip.
    Wait(0.2f);
    EXPECT_EQ(Gray(), 1);
    // Quick flips leave one pending timer per visual.
    sm->SwitchStateVisual(ActorStateID::Die);
    // Switching to the state already shown still leaves and enters it, so the first grey timer is
    // replaced.
    sm->SwitchStateVisual(ActorStateID::Die);
    sm->SwitchStateVisual(ActorStateID::Revival);
    EXPECT_EQ(Gray(), 0);
    // Longer than the death clip, so a timer left over from it would have fired by now.
    Wait(2.0f);
    EXPECT_EQ(Gray(), 0) << "no grey timer outlives the death state";
}

}  // namespace
}  // namespace KyvGame::ActorsTest
