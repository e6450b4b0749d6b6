#include "app/RunClock.h"

#include <gtest/gtest.h>

#include "core/util/TimeUtil.h"
#include "engine/Application.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class RunClockTest : public Engine::Testing::EngineFixture {};

TEST_F(RunClockTest, FramesCountTheirPeriodAtTheRateSetNotTheirLength) {
    struct Case {
        int rate;
        int frames;
        float frameLength;
        double seconds;
    } cases[] = {
        {30, 30, 1.0f / 30, 1.0},
        // Slow frames count as frames.
        {45, 90, 0.5f, 2.0},
        {60, 15, 0.001f, 0.25},
        // No rate set: 60 per second.
        {-1, 6, 1.0f, 0.1},
    };
    double before = RunClock::Seconds();
    for (const Case& c : cases) {
        Engine::Application::SetTargetFrameRate(c.rate);
        for (int i = 0; i < c.frames; ++i) Tick(c.frameLength);
        const double now = RunClock::Seconds();
        EXPECT_NEAR(now - before, c.seconds, 1e-9) << c.rate;
        // Reading again within the frame adds nothing.
        EXPECT_EQ(RunClock::Seconds(), now);
        before = now;
    }
}

TEST_F(RunClockTest, ANewEngineStartsItsFramesWithoutGoingBack) {
    Engine::Application::SetTargetFrameRate(30);
    for (int i = 0; i < 60; ++i) Tick(0.1f);
    const double before = RunClock::Seconds();
    TearDown();
    SetUp();
    Engine::Application::SetTargetFrameRate(30);
    for (int i = 0; i < 3; ++i) Tick(0.1f);
    // The frames of the old engine are not counted again, nor taken off.
    EXPECT_NEAR(RunClock::Seconds() - before, 0.0, 1e-9);
    for (int i = 0; i < 3; ++i) Tick(0.1f);
    EXPECT_NEAR(RunClock::Seconds() - before, 0.1, 1e-9);
}

TEST_F(RunClockTest, HeldServerTimeStandsAtTheLastSyncWhateverTheFrames) {
    Engine::Application::SetTargetFrameRate(45);
    RunClock::HoldServerTime(true);
    for (int i = 0; i < 22; ++i) Tick(1.0f);
    TimeUtil::SetServerTime(1798603200, 0);
    // Long frames and many of them: the server's second stays.
    for (int i = 0; i < 90; ++i) Tick(1.0f);
    EXPECT_EQ(TimeUtil::GetServerSeconds(), 1798603200);
    EXPECT_DOUBLE_EQ(TimeUtil::GetServerDetailSeconds(), 1798603200.0);
    // A sync sets the time again and it stands there.
    TimeUtil::SetServerTime(1798603100, 0);
    for (int i = 0; i < 45; ++i) Tick(0.001f);
    EXPECT_EQ(TimeUtil::GetServerSeconds(), 1798603100);
    // Off: the real clock runs again from the sync.
    RunClock::HoldServerTime(false);
    TimeUtil::SetServerTime(1798603100, 0);
    EXPECT_GE(TimeUtil::GetServerSeconds(), 1798603100);
    TimeUtil::ServerTime = 0;
}

}  // namespace
}  // namespace KyvGame
