/*
 * Sets the GameTime clocks by hand, steps a timer manager through its passes and compares the
 * names its callbacks recorded, in the order they ran. Most tests add timers at clock 10, move
 * time on with Frame and then look at the fired list, the handles and the live count, so ordering
 * and clean-up are checked together. The tests of throwing callbacks call Update directly, because
 * the exception has to be caught around that one pass. The last two tests leave GameTime alone and
 * advance the engine fixture's clock to check the tick watchers and the interval tick.
 */
#include "core/app/GameTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/BTimerTick.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/app/LogTestSinks.h"
#include "core/app/TickWatcher.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

using Fired = std::vector<std::string>;

// Drives a local manager on hand-set GameTime, one frame at a time.
class GameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log = testing::InstallDLogSink();
        DLogger::SetLevel(31);
        DLogger::SetEditorMode(false);
        // The clocks are static and outlive a test, so both are set again here. Due times in the
        // tests count from 10: a delay of 1.0 is due at 11.
        GameTime::time = 10;
        GameTime::unscaledTime = 10;
    }
    // A frame of dt seconds on both clocks (the scaled one times `scale`): update, then late update.
    void Frame(float dt, float scale = 1) {
        // The clocks move before the passes run, so a timer fires in the frame whose dt brings the
        // clock to its due time. A scale of 0 freezes the scaled clock only.
        GameTime::time += dt * scale;
        GameTime::unscaledTime += dt;
        mgr.Update();
        mgr.LateUpdate();
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : m_log->events)
            if (e.Message.find(text) != std::string::npos) return true;
        return false;
    }
    // The name is copied into the callback because the parameter is gone by the time the timer
    // fires.
    std::function<void()> Rec(std::string name) {
        return [this, name] { fired.push_back(name); };
    }

    GameTimerMgr mgr;
    Fired fired;
    testing::RecordingDLogSink* m_log = nullptr;
};

// Due at 11. Steps of 0.5 are exact in floating point, so the second frame lands on 11 itself and
// shows that the due check includes equality. The third frame shows that it does not fire again.
TEST_F(GameTimerTest, OnceTimerFiresOnceWhenDue) {
    GameTimerHandle t = mgr.CreateOnceTimer("once", 1.0f, Rec("once"));
    Frame(0.5f);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(GameTimer::IsNull(t));
    Frame(0.5f);  // due exactly now
    Frame(1.0f);
    EXPECT_EQ(fired, (Fired{"once"}));
    EXPECT_TRUE(GameTimer::IsNull(t));
    EXPECT_EQ(mgr.GetLiveTimerCount(), 0u);
}

TEST_F(GameTimerTest, NegativeDelayFiresAtTheNextUpdateNotAtOnce) {
    mgr.CreateOnceTimer("neg", -5.0f, Rec("neg"));
    EXPECT_TRUE(fired.empty());
    // A frame of 0 s leaves the clock at 10, so it is the pass itself that fires the timer, not
    // time going by.
    Frame(0);
    EXPECT_EQ(fired, (Fired{"neg"}));
}

// Both a and b are due at 11, and b is filed in front of a because it came later. The timer due at
// 10.5 goes ahead of both although it was created last.
TEST_F(GameTimerTest, EqualTriggerTimesFireNewestFirst) {
    mgr.CreateOnceTimer("a", 1.0f, Rec("a"));
    mgr.CreateOnceTimer("b", 1.0f, Rec("b"));
    mgr.CreateOnceTimer("early", 0.5f, Rec("early"));
    Frame(1.0f);
    EXPECT_EQ(fired, (Fired{"early", "b", "a"}));
}

// First due at 10.1. The frame to 10.5 spans several intervals but gives one call, and the next
// due time is 10.5 + 0.1 = 10.6, not 10.2. Missed intervals are dropped, so 10.55 brings nothing
// and the frame after it brings the second call.
TEST_F(GameTimerTest, LoopTimerFiresAtMostOncePerFrameAndCountsFromThisFrame) {
    GameTimerHandle t = mgr.CreateLoopTimer("loop", 0.1f, Rec("loop"));
    Frame(0.5f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(mgr.Find(t)->m_triggerTime, GameTime::time + 0.1f);
    Frame(0.05f);
    EXPECT_EQ(fired.size(), 1u);
    Frame(0.05f);
    EXPECT_EQ(fired.size(), 2u);

    // An interval of 0 (or below 0.001) repeats every 0.001 s: once per frame.
    GameTimerHandle zero = mgr.CreateLoopTimer("zero", 0.0f, Rec("zero"));
    EXPECT_FLOAT_EQ(mgr.Find(zero)->m_interval, 0.001f);
}

TEST_F(GameTimerTest, LoopTimerCancelledInsideItsOwnCallbackIsNotReinserted) {
    GameTimerHandle self;
    int calls = 0;
    // The callback takes the handle by reference because it is assigned only after the lambda has
    // been built. A copy would still be the empty handle, and destroying that does nothing.
    self = mgr.CreateLoopTimer("self", 0.1f, [&] {
        ++calls;
        mgr.DestroyTimer(self);
    });
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(GameTimer::IsNull(self));
    EXPECT_EQ(mgr.GetLiveTimerCount(), 0u);
}

// At 10.5 both timers are already due (10.1 and 10.2), so the victim is destroyed while it waits
// its turn in the running batch, not before the pass began.
TEST_F(GameTimerTest, TimerDestroyedByAnEarlierCallbackOfTheSameBatchIsNotCalled) {
    GameTimerHandle victim = mgr.CreateOnceTimer("victim", 0.2f, Rec("victim"));
    mgr.CreateOnceTimer("killer", 0.1f, [&] {
        fired.push_back("killer");
        mgr.DestroyTimer(victim);
    });
    Frame(0.5f);
    EXPECT_EQ(fired, (Fired{"killer"}));
    EXPECT_TRUE(GameTimer::IsNull(victim));
}

TEST_F(GameTimerTest, ScaledTimersFollowTheScaledClockUnscaledOnesKeepGoing) {
    mgr.CreateOnceTimer("scaled", 0.5f, Rec("scaled"));
    mgr.CreateUnscaleOnceTimer("unscaled", 0.5f, Rec("unscaled"));
    // The scaled clock stays at 10, short of 10.5, while the unscaled one reaches 11. The next
    // frame brings the scaled clock to 11.
    Frame(1.0f, /*scale=*/0);
    EXPECT_EQ(fired, (Fired{"unscaled"}));
    Frame(1.0f);
    EXPECT_EQ(fired, (Fired{"unscaled", "scaled"}));
}

TEST_F(GameTimerTest, TimersCreatedDuringAPassWaitOrJoinAsTheirListSays) {
    // A time timer created by a time timer's callback waits for a later pass even when due.
    mgr.CreateOnceTimer("outer", 0, [&] {
        fired.push_back("outer");
        mgr.CreateOnceTimer("inner", -1, Rec("inner"));
        // A once-frame timer created by a time timer fires in the same frame.
        mgr.CreateOnceFrameTimer("onceFrame", Rec("onceFrame"));
    });
    Frame(0);
    // The inner timer is due at 9 and still waits, so a callback that keeps creating overdue
    // timers cannot hold one pass open for ever. Once-frame timers run after the time timers of
    // the same update, which is why that one still gets its turn.
    EXPECT_EQ(fired, (Fired{"outer", "onceFrame"}));
    Frame(0);
    EXPECT_EQ(fired, (Fired{"outer", "onceFrame", "inner"}));
}

TEST_F(GameTimerTest, FrameTimersCreatedInsideFrameCallbacks) {
    bool made = false;
    mgr.CreateLoopFrameTimer("frame", [&] {
        fired.push_back("frame");
        // Without the flag the looping callback would add another looping timer on each frame.
        if (!made) {
            made = true;
            mgr.CreateLoopFrameTimer("late-born", Rec("late-born"));  // same pass
        }
    });
    mgr.CreateOnceFrameTimer("once", [&] {
        fired.push_back("once");
        mgr.CreateOnceFrameTimer("next", Rec("next"));  // next frame
    });
    mgr.CreateLoopFrameLateTimer("late", Rec("late"));
    Frame(0);
    EXPECT_EQ(fired, (Fired{"frame", "late-born", "once", "late"}));
    fired.clear();
    Frame(0);
    // The loop timers stay in creation order. The finished once timer is gone, and the one it
    // created takes its turn between the loop timers and the late pass.
    EXPECT_EQ(fired, (Fired{"frame", "late-born", "next", "late"}));
}

TEST_F(GameTimerTest, FrameTimerDestroyingItselfLeavesTheList) {
    GameTimerHandle t;
    t = mgr.CreateLoopFrameTimer("f", [&] {
        fired.push_back("f");
        mgr.DestroyTimer(t);
    });
    Frame(0);
    Frame(0);
    EXPECT_EQ(fired, (Fired{"f"}));
    EXPECT_EQ(mgr.GetLiveTimerCount(), 0u);
}

TEST_F(GameTimerTest, LoopTimerByReferenceRefusesWhileTheHeldOneLives) {
    GameTimerHandle held;
    mgr.CreateLoopTimer(held, "first", 1.0f, Rec("first"));
    GameTimerHandle before = held;
    mgr.CreateLoopTimer(held, "second", 1.0f, Rec("second"));
    // Equal handles mean the same manager, slot and generation, so the refused call left the held
    // handle untouched.
    EXPECT_EQ(held, before);
    EXPECT_EQ(mgr.GetLiveTimerCount(), 1u);
    EXPECT_TRUE(Logged("GameTimer CreateLoopFrameTimer failed, not destory loop timer: second"));
    // Once the held timer is gone a new one is made.
    mgr.DestroyTimer(held);
    mgr.CreateLoopTimer(held, "third", 1.0f, Rec("third"));
    EXPECT_FALSE(GameTimer::IsNull(held));
}

// The timers are created in reverse and run by due time: 10.1, 10.2, 10.3. The throw from b ends
// the pass before c. The second Update runs at the same clock value and calls c but not b, and the
// count of 0 shows that the timer that threw was freed too.
TEST_F(GameTimerTest, ACallbackThatRaisesLeavesTheRestOfItsBatchForTheNextPass) {
    mgr.CreateOnceTimer("c", 0.3f, Rec("c"));
    mgr.CreateOnceTimer("b", 0.2f, [] { throw std::runtime_error("boom"); });
    mgr.CreateOnceTimer("a", 0.1f, Rec("a"));
    GameTime::time += 0.5f;
    EXPECT_THROW(mgr.Update(), std::runtime_error);
    EXPECT_EQ(fired, (Fired{"a"}));
    mgr.Update();
    EXPECT_EQ(fired, (Fired{"a", "c"}));
    EXPECT_EQ(mgr.GetLiveTimerCount(), 0u);
}

// The early timer is due at 10.5 - 0.4 = 10.1 and is already in the list when b throws. The
// leftovers c and d, both due at 10.3, must go back behind it and keep their own order. Putting
// them at the head would break the time order that AddSorted relies on.
TEST_F(GameTimerTest, TimersPutBackAfterARaiseKeepTheListInTimeOrder) {
    mgr.CreateOnceTimer("d", 0.3f, Rec("d"));
    mgr.CreateOnceTimer("c", 0.3f, Rec("c"));
    mgr.CreateOnceTimer("b", 0.2f, [] { throw std::runtime_error("boom"); });
    // A timer made by the batch that is due before the ones left over.
    mgr.CreateOnceTimer("a", 0.1f, [this] {
        fired.push_back("a");
        mgr.CreateOnceTimer("early", -0.4f, Rec("early"));
    });
    GameTime::time += 0.5f;
    EXPECT_THROW(mgr.Update(), std::runtime_error);
    mgr.Update();
    EXPECT_EQ(fired, (Fired{"a", "early", "c", "d"}));
    EXPECT_EQ(mgr.GetLiveTimerCount(), 0u);
}

TEST_F(GameTimerTest, NotANumberDelayNeverFiresAndBlocksNothing) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    GameTimerHandle bad = mgr.CreateOnceTimer("bad", nan, Rec("bad"));
    mgr.CreateOnceTimer("good", 0.5f, Rec("good"));
    Frame(100);
    EXPECT_EQ(fired, (Fired{"good"}));
    // The timer stays live and keeps its slot until somebody destroys it, since it never finishes
    // by itself.
    EXPECT_FALSE(GameTimer::IsNull(bad));
    EXPECT_TRUE(Logged("GameTimer bad: the delay is not a number"));
}

TEST_F(GameTimerTest, ScopedTimerEndsWithItsOwner) {
    {
        ScopedGameTimer owned(mgr, mgr.CreateLoopTimer("owned", 0.1f, Rec("owned")));
        Frame(0.2f);
        EXPECT_FALSE(owned.IsNull());
    }
    Frame(0.2f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(mgr.GetLiveTimerCount(), 0u);
}

// The first timer finishes and frees its slot before the second is made. The old handle differs
// from the new one by its generation, so destroying through it must not touch the second timer.
TEST_F(GameTimerTest, HandlesOfFinishedTimersStayNullWhenTheirSlotIsReused) {
    GameTimerHandle first = mgr.CreateOnceTimer("first", 0, Rec("first"));
    Frame(0);
    GameTimerHandle second = mgr.CreateOnceTimer("second", 10, Rec("second"));
    EXPECT_TRUE(GameTimer::IsNull(first));
    EXPECT_FALSE(GameTimer::IsNull(second));
    mgr.DestroyTimer(first);  // nothing
    EXPECT_FALSE(GameTimer::IsNull(second));
    EXPECT_TRUE(GameTimer::IsNull(GameTimerHandle()));
}

class EngineTimeTest : public Engine::Testing::EngineFixture {};

TEST_F(EngineTimeTest, TickWatcherCountsWholeMilliseconds) {
    WukGame::BTickWatcher watcher;
    GameTickWatcher gameWatcher;
    EXPECT_EQ(watcher.ElapseTime(), 0.0f);
    // 1.9999 ms reads as 0.001 s because the part below a millisecond is cut off. Rounding would
    // give 0.002.
    clock().Advance(0.0019999);
    EXPECT_FLOAT_EQ(watcher.ElapseTime(), 0.001f);
    EXPECT_FLOAT_EQ(gameWatcher.ElapseTime(), 0.001f);
    watcher.Refresh();
    EXPECT_EQ(watcher.ElapseTime(), 0.0f);
}

TEST_F(EngineTimeTest, TimerTickInResetAndCatchUpMode) {
    Engine::Time::SetMaximumDeltaTime(1.0f);
    for (int i = 0; i < 20; ++i) Tick(0.5f);
    ASSERT_FLOAT_EQ(Engine::Time::time(), 10.0f);

    // Both ticks start at 10 with an interval of 1 and fire only once more than the interval has
    // passed, so 11.0 is too early and 11.5 is first. With reset, the last time becomes 11.5, and
    // 13.0 is the next step past 12.5. Without it, the last time moves by one interval to 11.0, so
    // 12.5 and 13.5 follow.
    struct Case {
        bool resetInterval;
        std::vector<float> ticks, lastTimes;
    } cases[] = {
        {true, {11.5f, 13.0f}, {11.5f, 13.0f}},
        {false, {11.5f, 12.5f, 13.5f}, {11.0f, 12.0f, 13.0f}},
    };
    std::vector<WukGame::BTimerTick> ticks;
    ticks.reserve(2);
    std::vector<std::vector<float>> seen(2), last(2);
    for (int c = 0; c < 2; ++c)
        ticks.emplace_back(1.0f, /*immeditate=*/false, cases[c].resetInterval, [&, c] {
            seen[c].push_back(Engine::Time::time());
            last[c].push_back(ticks[c].GetLastTime());
        });
    for (int i = 0; i < 8; ++i) {  // updated every 0.5 s from time 10 to 13.5
        for (auto& t : ticks) t.OnUpdate();
        Tick(0.5f);
    }
    for (int c = 0; c < 2; ++c) {
        // Exact comparison of floats holds here because the times are multiples of 0.5.
        EXPECT_EQ(seen[c], cases[c].ticks) << "reset " << cases[c].resetInterval;
        EXPECT_EQ(last[c], cases[c].lastTimes) << "reset " << cases[c].resetInterval;
    }
}

}  // namespace
}  // namespace KyvGame
