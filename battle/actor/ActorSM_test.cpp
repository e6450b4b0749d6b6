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
        case S::Revival: send(E::Actor_Die); send(E::Actor_Relive); break;
        default: break;
    }
}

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
    stats.dieDestroy = false;
    stats.appearTime = FP(100);
    stats.revivalTime = FP(100);
    TestActor* a = b.Hero(At(0, 0), stats);  // appears first
    ActorEntityEventHelper::SendStateEvent(a, E::Actor_LeaveAppear);
    ASSERT_EQ(a->CurrState(), S::Idle);
    Enter(*a, c.from);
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
    EXPECT_EQ(m->WaitDestroyTime(), died + FP(2));
    while (!m->IsDestroyed) {
        ASSERT_LT(b.context->time, FP(20));
        b.Step();
    }
    EXPECT_GE(b.context->time, died + FP(2));
    EXPECT_LT(b.context->time - b.context->deltaTime, died + FP(2));
}

TEST(ActorSM, SkillStateTimesOutOnTheFrameStep) {
    struct Case {
        ActorEntityType type;
        int32_t expectedSeconds;  // thinned actors count the unscaled step every other frame
    };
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
        EXPECT_GT(b.context->time, FP(c.expectedSeconds - 1));
        EXPECT_LT(b.context->time, FP(c.expectedSeconds + 1));
    }
}

}  // namespace
}  // namespace BattleCore
