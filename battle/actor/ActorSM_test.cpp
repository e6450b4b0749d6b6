/*
 * Checks the actor state machine at three levels: the bare transition table of a single state,
 * single events sent to a live actor, and timed exits that need the battle to be stepped. The
 * parameterised cases bring an actor to a starting state through events, send one more and compare
 * the result. The timing tests bracket the exit between two bounds, so leaving too early fails as
 * well as leaving too late.
 */
#include "battle/actor/ActorSM.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using E = ActorStateEvent;
using S = ActorStateID;
using Side = ActorEntitySide;

// Puts the machine in a state through events from Idle.
void Enter(TestActor& a, S state) {
    auto send = [&](E e) { ActorEntityEventHelper::SendStateEvent(&a, e); };
    switch (state) {
        case S::Idle: break;
        case S::Move: send(E::Actor_Move); break;
        case S::Skill: send(E::Actor_Skill_Cast); break;
        case S::Stun: send(E::Actor_Enter_Stun); break;
        case S::Appear: send(E::Actor_EnterAppear); break;
        case S::PreReload: send(E::Actor_PreReload); break;
        case S::Reload: send(E::Actor_Reload); break;
        case S::Die: send(E::Actor_Die); break;
        // Revival can be reached only from Die, so two events are needed.
        case S::Revival: send(E::Actor_Die); send(E::Actor_Relive); break;
        default: break;
    }
}

// One row of the table check. Equal from and to mean that the event must be ignored.
struct TransitionCase {
    S from;
    E event;
    S to;
};

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, EventsMoveTheMachineByTheCurrentStateTable) {
    const TransitionCase& c = GetParam();
    ActorBattle b;
    TestActorStats stats;
    // The rows that pass through Die need an actor that stays in the battle.
    stats.dieDestroy = false;
    stats.appearTime = FP(100);
    stats.revivalTime = FP(100);
    TestActor* a = b.Hero(At(0, 0), stats);  // appears first
    // A hero starts in Appear with a time of 100 seconds, so it is brought to Idle by hand. Enter
    // expects to start from there.
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_LeaveAppear);
    ASSERT_EQ(a->CurrState(), S::Idle);
    Enter(*a, c.from);
    // Separates a failed setup from a failure of the event under test.
    ASSERT_EQ(a->CurrState(), c.from);
    ActorEntityEventHelper::SendStateEvent(a, c.event);
    EXPECT_EQ(a->CurrState(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Transitions,
    ::testing::Values(TransitionCase{S::Idle, E::Actor_Move, S::Move}, TransitionCase{S::Idle, E::Actor_Finish_Cast, S::Idle},
                      TransitionCase{S::Idle, E::Actor_Enter_Freeze, S::Idle},  // nothing leads into Frozen
                      TransitionCase{S::Move, E::Actor_Arrived, S::Idle}, TransitionCase{S::Move, E::Actor_Reload, S::Move},
                      TransitionCase{S::Stun, E::Actor_Move, S::Stun}, TransitionCase{S::Stun, E::Actor_Finish_Stun, S::Idle},
                      TransitionCase{S::PreReload, E::Actor_Skill_Cast, S::PreReload},
                      TransitionCase{S::Reload, E::Actor_Skill_Cast, S::Reload},
                      TransitionCase{S::Skill, E::Actor_Reload, S::Reload}, TransitionCase{S::Skill, E::Actor_Move, S::Move},
                      TransitionCase{S::Reload, E::Actor_Reload_End, S::Idle},
                      TransitionCase{S::Appear, E::Actor_Skill_Cast, S::Skill},
                      TransitionCase{S::Die, E::Actor_Move, S::Die}, TransitionCase{S::Die, E::Actor_Relive, S::Revival},
                      TransitionCase{S::Revival, E::Actor_LeaveRelive, S::Idle},
                      TransitionCase{S::Revival, E::Actor_Die, S::Die}));

TEST(ActorSM, StateChangedRunsAfterTheNewStatesEnter) {
    ActorBattle b;
    TestActor* a = b.Monster(Side::SideDef);
    std::vector<std::pair<S, S>> changes;
    a->Event->AddEventListener(EventId(ActorEntityEventType::ActorStateChanged),
                               EventCallback::Bind<S, S>(&changes, 1, [&](S o, S n) { changes.push_back({o, n}); }), &changes);
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_Skill_Cast);
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_Skill_Cast);  // not in the table: ignored
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_Finish_Cast);
    // Exactly two changes: the repeated cast left the state alone, so it must not be reported as
    // Skill to Skill.
    EXPECT_EQ(changes, (std::vector<std::pair<S, S>>{{S::Idle, S::Skill}, {S::Skill, S::Idle}}));
}

TEST(ActorSM, NoDeathBuffDropsTheDieEvent) {
    ActorBattle b;
    TestActor* a = b.Monster(Side::SideDef);
    a->BuffMgr->m_noDeath = true;
    a->TriggerDie();
    EXPECT_EQ(a->CurrState(), S::Idle);
    EXPECT_EQ(a->ActorData_().HP(), 0);  // kept alive at 0 hit points
}

TEST(ActorSM, AppearEndsAfterItsTime) {
    ActorBattle b;
    TestActorStats stats;
    stats.appearTime = FP(3) / FP(2);
    // Starting near one second rather than at zero shows that the time counts from entering the
    // state and not from the start of the battle.
    b.StepUntil(FP(1));
    const FP entered = b.context->time;
    TestActor* hero = b.Hero(At(0, 0), stats);
    ASSERT_EQ(hero->CurrState(), S::Appear);
    EXPECT_FALSE(hero->CanHit());
    FP left = FP::Zero;
    while (hero->CurrState() == S::Appear) {
        b.Step();
        left = b.context->time;
    }
    EXPECT_EQ(hero->CurrState(), S::Idle);
    EXPECT_GE(left - entered, stats.appearTime);
    // One step earlier the time had not yet passed. Together with the check above, this pins the
    // exit to the first frame at or after 1.5 seconds.
    EXPECT_LT(left - b.context->deltaTime - entered, stats.appearTime);
}

TEST(ActorSM, DeathDelayDestroysAtTheFirstSweepAfterIt) {
    ActorBattle b;
    TestActorStats stats;
    stats.diedDestroyTime = FP(2);
    TestActor* m = b.Monster(Side::SideDef, At(0, 0), stats);
    b.StepUntil(FP(10));
    const FP died = b.context->time;
    m->TriggerDie();
    // Entering Die fixes the moment of destruction at once: the death time plus the configured two
    // seconds.
    EXPECT_EQ(m->WaitDestroyTime(), died + FP(2));
    while (!m->IsDestroyed) {
        // Ends the test with a failure instead of looping forever if the actor is never destroyed.
        ASSERT_LT(b.context->time, FP(20));
        b.Step();
    }
    EXPECT_GE(b.context->time, died + FP(2));
    // The frame before was still too early, so the removal happened on the first possible sweep.
    EXPECT_LT(b.context->time - b.context->deltaTime, died + FP(2));
}

TEST(ActorSM, SkillStateTimesOutOnTheFrameStep) {
    struct Case {
        ActorEntityType type;
        int32_t expectedSeconds;  // thinned actors count the unscaled step every other frame
    };
    // Both types run the same 20-second limit. The hero is updated each frame and reaches it in
    // about 20 seconds; the monster adds the same frame step only every other frame and needs
    // about 40.
    for (const Case c : {Case{ActorEntityType::eHero, 20}, Case{ActorEntityType::eMonster, 40}}) {
        ActorBattle b;
        TestActorStats stats;
        stats.type = c.type;
        TestActor* a = b.Spawn(stats, c.type == ActorEntityType::eHero ? Side::SideAtk : Side::SideDef);
        ActorEntityEventHelper::SendStateEvent(a, E::Actor_Skill_Cast);
        while (a->CurrState() == S::Skill) {
            ASSERT_LT(b.context->time, FP(100));
            b.Step();
        }
        EXPECT_EQ(a->CurrState(), S::Idle);
        // One second of slack on each side absorbs the frame rounding yet still tells 20 from 40.
        EXPECT_GT(b.context->time, FP(c.expectedSeconds - 1));
        EXPECT_LT(b.context->time, FP(c.expectedSeconds + 1));
    }
}

// The machine's update is off in the states with nothing to update; a skill cast after idle frames
// switches it on again, and its time-out counts from that cast.
TEST(ActorSM, ASkillCastAfterIdleFramesStillTimesOut) {
    ActorBattle b;
    TestActorStats stats;
    stats.type = ActorEntityType::eHero;
    TestActor* a = b.Spawn(stats, Side::SideAtk);
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_Skill_Cast);
    // Lets the first cast use up about two seconds of its limit. If that were carried over, the
    // second cast would end after about 18 seconds, below the lower bound of 19 checked at the
    // end.
    b.StepUntil(FP(2));
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_Finish_Cast);
    ASSERT_EQ(a->CurrState(), S::Idle);
    b.StepUntil(FP(7));
    const FP cast = b.context->time;
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_Skill_Cast);
    while (a->CurrState() == S::Skill) {
        ASSERT_LT(b.context->time, FP(100));
        b.Step();
    }
    EXPECT_GT(b.context->time - cast, FP(19));
    EXPECT_LT(b.context->time - cast, FP(21));
}

// Transitions beyond the inline ones, the first registration of an event winning, and removals.
TEST(ActorSM, TransitionTable) {
    // A bare state with no machine is enough, since the table methods never touch StateMachine.
    SMBaseState s;
    // Event e leads to state 100 + e. Events 1 to 8 fill the inline list and 9 to 12 go to the
    // overflow.
    for (int32_t e = 1; e <= 12; ++e) s.AddTransition(e, 100 + e);
    s.AddTransition(3, 7);    // already there: kept as first given
    s.AddTransition(11, 7);   // in the overflow: the same
    s.AddTransition(0, 5);    // no event
    s.AddTransition(13, 0);   // no state
    // Event 12 moves into the slot of event 2, leaving 9, 10 and 11 in the overflow; the next call
    // then removes 10 from there.
    s.DeleteTransition(2);    // inline: the overflow's last takes its place
    s.DeleteTransition(10);   // in the overflow
    s.DeleteTransition(40);   // absent
    // Goes through every event used above, so an entry lost or doubled while being moved shows up,
    // not only the deleted ones.
    for (int32_t e = 0; e <= 13; ++e) {
        const int32_t expected = (e == 0 || e == 2 || e == 10 || e == 13) ? SMBaseState::NullStateId : 100 + e;
        EXPECT_EQ(s.GetOutputState(e), expected) << e;
    }
    // The inline list is still full at this point, so the new entry lands in the overflow.
    s.AddTransition(2, 9);  // free again after its removal
    EXPECT_EQ(s.GetOutputState(2), 9);
}

}  // namespace
}  // namespace BattleCore
