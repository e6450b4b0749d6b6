/*
 * Checks the order in which timers run, when loops are due again, destruction in the middle of an
 * update, and handles whose timer was reused. Tests create timers whose callbacks add a word to
 * `calls`, set the battle time through RunAt and compare the list. The battle itself is not
 * stepped, so timers run only when a test asks for it. RunAt may be given the same time twice.
 */
#include "battle/frame/FTimerMgr.h"

#include <gtest/gtest.h>

#include "battle/frame/FrameTestUtil.h"

namespace BattleCore {
namespace {

struct TimerFixture : ::testing::Test {
    TimerFixture() {
        context = f.mgr.CreateContext(30, 1, 0);
        battle = BattleCoreMgr::CreateBattle(*context);
        timers = context->timerMgr;
    }
    // One frame's timer update at battle time `t`.
    void RunAt(FP t) {
        context->time = t;
        timers->FixedUpdate();
    }

    testing::FrameFixture f;
    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    FTimerMgr* timers = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimerFixture, OnceTimerWithNoDelayRunsInTheNextUpdate) {
    RunAt(FP(1));
    timers->CreateOnceTimer("t", FP::Zero, [&] { calls.push_back("once"); });
    EXPECT_TRUE(calls.empty());
    // Due at 1, the time it was made, but the update at 1 was already over, so this one takes it.
    RunAt(FP(1) + context->deltaTime);
    EXPECT_EQ(calls, std::vector<std::string>{"once"});
    RunAt(FP(2));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerFixture, TimersDueTogetherRunNewestFirst) {
    timers->CreateOnceTimer("a", FP(1), [&] { calls.push_back("a"); });
    timers->CreateOnceTimer("b", FP(1), [&] { calls.push_back("b"); });
    timers->CreateOnceTimer("c", FP::Half, [&] { calls.push_back("c"); });
    RunAt(FP(1));
    // c is due at one half. b and a share the time 1, and the one added later is put ahead.
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(TimerFixture, LoopTimerIsDueAgainAnIntervalAfterItsRun) {
    FTimerHandle loop;
    timers->CreateLoopTimer(loop, "loop", FP(1), [&] { calls.push_back(std::to_string(context->time.RawValue())); });
    const FP late = FP(3) + FP::One / FP(30);
    RunAt(late);
    // Due at 1 but first run at about 3.03: one call, not three, and the next is due at about
    // 4.03.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(loop->m_triggerTime, late + FP(1));
    RunAt(late + FP(1) - FP::Precision);
    EXPECT_EQ(calls.size(), 1u);
    RunAt(late + FP(1));
    EXPECT_EQ(calls.size(), 2u);

    FTimerHandle tiny;
    timers->CreateLoopTimer(tiny, "tiny", FP::Zero, [] {});
    EXPECT_EQ(tiny->m_interval, FP::EN3);
    // Both loops sit in the time list; the first was put back into it after its run.
    EXPECT_EQ(timers->GetAllLoopTimerCount(), 2);
}

TEST_F(TimerFixture, LiveLoopTimerIsNotReplaced) {
    FTimerHandle loop;
    timers->CreateLoopTimer(loop, "first", FP(1), [&] { calls.push_back("first"); });
    FTimer* first = loop.Get();
    timers->CreateLoopTimer(loop, "second", FP(1), [&] { calls.push_back("second"); });
    EXPECT_EQ(loop.Get(), first);
    // The refusal looks only at the handle, so a loop timer of the other kind is turned away as
    // well.
    timers->CreateLoopFrameTimer(loop, "frame", [&] { calls.push_back("frame"); });
    EXPECT_EQ(loop.Get(), first);
    RunAt(FP(1));
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(TimerFixture, DestroyingALoopTimerInItsOwnCallbackEndsIt) {
    FTimerHandle loop;
    timers->CreateLoopTimer(loop, "loop", FP(1), [&] {
        calls.push_back("loop");
        // The timer is out for execution here, so DestroyTimer marks it and clears `loop`, and the
        // update releases it after the callback returns.
        timers->DestroyTimer(loop);
    });
    RunAt(FP(1));
    RunAt(FP(2));
    EXPECT_EQ(calls, std::vector<std::string>{"loop"});
    EXPECT_TRUE(IsNull(loop));
    EXPECT_EQ(timers->GetAllLoopTimerCount(), 0);
}

TEST_F(TimerFixture, ATimerDestroyedByAnEarlierCallbackDoesNotRun) {
    for (FTimerType type : {FTimerType::TimerTime, FTimerType::TimerFrameUpdate, FTimerType::TimerFrameOnceUpdate}) {
        calls.clear();
        FTimerHandle victim;
        FTimerHandle killer;
        auto kill = [&] {
            calls.push_back("killer");
            timers->DestroyTimer(victim);
        };
        auto run = [&] { calls.push_back("victim"); };
        if (type == FTimerType::TimerTime) {
            victim = timers->CreateOnceTimer("victim", FP(1), run);
            killer = timers->CreateOnceTimer("killer", FP(1), kill);  // newer: runs first
        } else if (type == FTimerType::TimerFrameUpdate) {
            // Frame timers of either kind run in the order they were made, so here and below the
            // killer is made first.
            timers->CreateLoopFrameTimer(killer, "killer", kill);
            timers->CreateLoopFrameTimer(victim, "victim", run);
        } else {
            killer = timers->CreateOnceFrameTimer("killer", kill);
            victim = timers->CreateOnceFrameTimer("victim", run);
        }
        RunAt(FP(1));
        EXPECT_EQ(calls, std::vector<std::string>{"killer"}) << static_cast<int>(type);
        // The per-frame killer would live on into the next round while holding a reference to this
        // round's `victim`. For the one-shot kinds the handle is already null and nothing happens.
        timers->DestroyTimer(killer);
    }
}

TEST_F(TimerFixture, FrameTimersRunEveryFrameAndNextFrameTimersOnce) {
    FTimerHandle perFrame;
    timers->CreateLoopFrameTimer(perFrame, "frame", [&] { calls.push_back("frame"); });
    timers->CreateOnceFrameTimer("once", [&] {
        calls.push_back("once");
        // Made after the next-frame list was emptied for this run, so it waits for the second
        // update.
        timers->CreateOnceFrameTimer("again", [&] { calls.push_back("again"); });
    });
    RunAt(FP(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "once"}));
    RunAt(FP(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "once", "frame", "again"}));
}

TEST_F(TimerFixture, TimersMadeByDueTimersWaitForALaterFrame) {
    timers->CreateOnceTimer("outer", FP(1), [&] {
        calls.push_back("outer");
        // Due at 0, which is already past, yet it does not run in this update: the due timers were
        // collected before the first callback.
        timers->CreateOnceTimer("inner", FP(-1), [&] { calls.push_back("inner"); });
    });
    RunAt(FP(1));
    EXPECT_EQ(calls, std::vector<std::string>{"outer"});
    RunAt(FP(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimerFixture, HandlesGoNullOnceTheirTimerIsReused) {
    FTimerHandle once = timers->CreateOnceTimer("once", FP(1), [] {});
    FTimerHandle copy = once;
    timers->DestroyTimer(once);
    EXPECT_FALSE(once);
    EXPECT_TRUE(IsNull(copy));
    timers->DestroyTimer(copy);  // already gone: nothing
    // Takes the FTimer just recycled, so `copy` points at the same object but holds an older
    // generation.
    FTimerHandle reuse = timers->CreateOnceTimer("reuse", FP(1), [&] { calls.push_back("reuse"); });
    EXPECT_TRUE(IsNull(copy)) << "the old handle does not see the new timer";
    RunAt(FP(1));
    EXPECT_EQ(calls, std::vector<std::string>{"reuse"});
    EXPECT_TRUE(IsNull(reuse));

    FTimerHandle loose = timers->AllocTimer("loose", [] {});
    EXPECT_FALSE(IsNull(loose));
    EXPECT_EQ(loose->m_ownList, nullptr);
}

}  // namespace
}  // namespace BattleCore
