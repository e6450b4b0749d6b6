#include "battle/relay/BattleRelayStep.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/relay/RelayBattleTestUtil.h"
#include "battle/relay/RelayTestUtil.h"

namespace BattleCore {
namespace {

using testing::RelayBattle;
using testing::RelayHarness;

// A relay battle of 30 fps against a 15 fps server: the sample level run by the battle's relay step,
// its relay input taking each frame from the store.
class BattleRelayStepTest : public ::testing::Test {
protected:
    BattleRelayStepTest() {
        relay.store.Init(0, {}, 15);
        started = battle.Start();
    }

    // One host frame at `now`; the frames it ran.
    size_t HostFrame(float now) {
        relay.clock.now = now;
        ++relay.clock.frame;
        const size_t before = battle.ran.size();
        battle.HostFrame(now);
        return battle.ran.size() - before;
    }
    // Keeps `count` client frames queued.
    void Fill(int32_t count) {
        while (relay.store.FrameCountInQueue() < count) relay.Hold(nextSvrFrame, nextSvrFrame), ++nextSvrFrame;
    }

    RelayHarness relay;
    RelayBattle battle{relay.client, relay.store};
    BattleRelayStep& step = battle.step;
    std::vector<uint32_t>& ran = battle.ran;
    bool started = false;
    uint32_t nextSvrFrame = 1;
};

TEST_F(BattleRelayStepTest, TheRelayStepIsTheBattlesStepAndBindsItsWindowWhenTheLevelStarts) {
    ASSERT_TRUE(started);
    EXPECT_EQ(battle.battle->GetBattleStep(), &step);
    EXPECT_EQ(step.SmoothFrame().MinWindowCount, 2);  // bound by StartLevel, from the store's server rate
    Fill(2);
    EXPECT_EQ(HostFrame(10.0f), 1u);
    EXPECT_EQ(battle.battle->GetBattleStep()->CurrFrameId(), 1u);
    EXPECT_EQ(battle.battle->m_currFrameId, 1u);
    EXPECT_EQ(battle.context->time, battle.context->deltaTime);
    // The frame ran through the relay input: the store let it go.
    EXPECT_EQ(relay.store.ClientRunFrameId(), 1u);
    EXPECT_EQ(relay.store.FrameCountInQueue(), 1);
}

TEST_F(BattleRelayStepTest, WindowConstantsOfA30FpsBattleOnA15FpsServer) {
    const RelaySmoothTimeFrame& smooth = step.SmoothFrame();
    EXPECT_FLOAT_EQ(smooth.FrameDeltaTime, 1.0f / 30);
    EXPECT_FLOAT_EQ(smooth.MaxTimePreciseDelta, 0.1f);
    EXPECT_FLOAT_EQ(smooth.WindowReduceDurTime, 0.2f);
    EXPECT_EQ(smooth.MinWindowCount, 2);
    EXPECT_EQ(smooth.MaxWindowCount, 11);
    EXPECT_EQ(smooth.WindowReduceMaxSeq, 3);
    EXPECT_EQ(step.SmoothWindowCount(), 2);
    // The same quotient in double precision truncates to 8, not 9.
    EXPECT_EQ(static_cast<int>(0.3 / smooth.FrameDeltaTime), 8);
}

TEST_F(BattleRelayStepTest, ALongQueueGrowsTheWindowAndRunsAnExtraFrame) {
    Fill(12);
    EXPECT_EQ(HostFrame(10.0f), 2u);
    EXPECT_EQ(step.SmoothWindowCount(), 11);
    EXPECT_EQ(step.CurrFrameId(), 2u);
    EXPECT_EQ(ran, (std::vector<uint32_t>{1, 2}));
}

TEST_F(BattleRelayStepTest, ALateHostFrameSetsTheCadenceFromNow) {
    const float d = 1.0f / 30;
    Fill(2);
    EXPECT_EQ(HostFrame(10.0f), 1u);
    Fill(2);
    EXPECT_EQ(HostFrame(10.0f + d / 3), 0u);  // before the next frame is due
    EXPECT_EQ(HostFrame(10.0f + d * 1.05f), 1u);
    // Far more than three frame times late: one frame, and the next is due a frame after now...
    Fill(2);
    EXPECT_EQ(HostFrame(10.6f), 1u);
    Fill(2);
    EXPECT_EQ(HostFrame(10.6f + d / 2), 0u);
    // ...not at the old cadence, which would have let this one run.
    EXPECT_EQ(HostFrame(10.6f + d * 1.05f), 1u);
}

TEST_F(BattleRelayStepTest, TheWindowShrinksBackWhenTheQueueStaysShort) {
    Fill(12);
    HostFrame(10.0f);
    ASSERT_EQ(step.SmoothWindowCount(), 11);
    int32_t last = step.SmoothWindowCount();
    float now = 10.0f;
    for (int i = 0; i < 120; ++i) {
        now += 1.0f / 30;
        Fill(1);
        HostFrame(now);
        EXPECT_LE(step.SmoothWindowCount(), last);
        EXPECT_LE(last - step.SmoothWindowCount(), 1);
        last = step.SmoothWindowCount();
    }
    EXPECT_EQ(step.SmoothWindowCount(), 2);
}

TEST_F(BattleRelayStepTest, CatchUpRunsFiftyFramesPerHostFrame) {
    relay.Admit(0, 100);  // 100 server frames behind: catch-up
    ASSERT_TRUE(relay.client.IsTraceReady());
    relay.Hold(1, 100);
    ASSERT_EQ(relay.store.FrameCountInQueue(), 200);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(HostFrame(10.0f), 50u) << i;
    EXPECT_EQ(HostFrame(10.0f), 0u);
    EXPECT_EQ(step.CurrFrameId(), 200u);
}

TEST_F(BattleRelayStepTest, RealFpsMeasuresSimulatedFramesInRealTime) {
    float now = 10.0f;
    for (int i = 0; i < 30; ++i) {
        Fill(1);
        HostFrame(now);
        now += 1.0f / 30;
    }
    EXPECT_NEAR(step.RealFps(), 30, 1);
    // Measured over more than 0.2 s: the statistic restarts, the last value stays.
    EXPECT_NEAR(step.RealFps(), 30, 1);
}

}  // namespace
}  // namespace BattleCore
