#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

// Plays frames that each take `work` seconds and sleep `overshoot` past what they were told to wait.
double RunLength(int frames, double period, double work, double overshoot, const std::vector<int>& slowFrames = {},
                 double slowExtra = 0) {
    FramePacer pacer;
    double now = 0;
    pacer.Restart(now);
    for (int i = 0; i < frames; ++i) {
        now += work;
        for (int s : slowFrames)
            if (s == i) now += slowExtra;
        const double wait = pacer.AfterFrame(now, period);
        if (wait > 0) now += wait + overshoot;
    }
    return now;
}

TEST(FramePacer, AFixedScheduleKeepsARunAtItsRate) {
    const double period = 1.0 / 45;
    struct Case {
        const char* what;
        double work, overshoot;
        std::vector<int> slow;
        double slowExtra;
        double expected;
    } cases[] = {
        {"idle frames", 0.001, 0, {}, 0, 3000 * period},
        {"each sleep wakes 3 ms late", 0.001, 0.003, {}, 0, 3000 * period},
        {"a few frames twice too long, caught up", 0.005, 0.0005, {10, 500, 1200}, period, 3000 * period},
        // A hitch longer than the lag bound is not made up: the run is that much longer.
        {"a 2 s load", 0.001, 0, {100}, 2.0, 3000 * period + 2.0},
    };
    for (const Case& c : cases) {
        const double length = RunLength(3000, period, c.work, c.overshoot, c.slow, c.slowExtra);
        EXPECT_NEAR(length, c.expected, c.expected * 0.005) << c.what;
    }
}

TEST(FramePacer, FramesLongerThanThePeriodRunBackToBack) {
    FramePacer pacer;
    pacer.Restart(0);
    EXPECT_DOUBLE_EQ(pacer.AfterFrame(0.030, 0.020), 0.0);    // due at 0.020: late
    EXPECT_NEAR(pacer.AfterFrame(0.035, 0.020), 0.005, 1e-12);  // due at 0.040
    EXPECT_DOUBLE_EQ(pacer.AfterFrame(1.0, 0.020), 0.0);      // far behind: starts again from now
    EXPECT_DOUBLE_EQ(pacer.due(), 1.0);
    EXPECT_NEAR(pacer.AfterFrame(1.001, 0.020), 0.019, 1e-12);
}

}  // namespace
}  // namespace Engine
