#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

struct PacedRun {
    int frames = 3000;
    int rate = 45;
    // From this frame on the rate is `laterRate` (the battle runs at its own rate).
    int rateChangeAt = -1;
    int laterRate = 30;
    double work = 0.001;
    double overshoot = 0;
    std::vector<int> slowFrames{};
    double slowExtra = 0;
};

// Plays frames on a clock of its own: each frame takes `work` seconds and every sleep wakes
// `overshoot` past what it was told to wait.
double RunLength(const PacedRun& run) {
    FramePacer pacer;
    double now = 0;
    pacer.Restart(now);
    for (int i = 0; i < run.frames; ++i) {
        now += run.work;
        for (int s : run.slowFrames)
            if (s == i) now += run.slowExtra;
        const int rate = run.rateChangeAt >= 0 && i >= run.rateChangeAt ? run.laterRate : run.rate;
        const double wait = pacer.AfterFrame(now, 1.0 / rate);
        if (wait > 0) now += wait + run.overshoot;
    }
    return now;
}

TEST(FramePacer, AFixedScheduleKeepsARunAtItsRate) {
    const double period = 1.0 / 45;
    struct Case {
        const char* what;
        PacedRun run;
        double expected;
    } cases[] = {
        {"idle frames", {}, 3000 * period},
        {"each sleep wakes 3 ms late", {.overshoot = 0.003}, 3000 * period},
        {"a few frames twice too long, caught up",
         {.work = 0.005, .overshoot = 0.0005, .slowFrames = {10, 500, 1200}, .slowExtra = period},
         3000 * period},
        {"the rate drops to 30 for the last 1000 frames", {.rateChangeAt = 2000, .overshoot = 0.002},
         2000 * period + 1000.0 / 30},
        // A hitch longer than the lag bound is not made up: the run is that much longer.
        {"a 2 s load", {.slowFrames = {100}, .slowExtra = 2.0}, 3000 * period + 2.0},
    };
    for (const Case& c : cases) {
        const double length = RunLength(c.run);
        EXPECT_NEAR(length, c.expected, c.expected * 0.005) << c.what;
    }
}

TEST(FramePacer, FramesLongerThanThePeriodRunBackToBack) {
    FramePacer pacer;
    pacer.Restart(0);
    EXPECT_DOUBLE_EQ(pacer.AfterFrame(0.030, 0.020), 0.0);      // due at 0.020: late
    EXPECT_NEAR(pacer.AfterFrame(0.035, 0.020), 0.005, 1e-12);  // due at 0.040
    EXPECT_DOUBLE_EQ(pacer.AfterFrame(1.0, 0.020), 0.0);        // far behind: starts again from now
    EXPECT_DOUBLE_EQ(pacer.due(), 1.0);
    EXPECT_NEAR(pacer.AfterFrame(1.001, 0.020), 0.019, 1e-12);
}

}  // namespace
}  // namespace Engine
