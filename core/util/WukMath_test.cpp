/*
 * Pins the numeric behaviour of WukMath and the vector types: where halves go, what out-of-range
 * input gives, and that smoothing settles without crossing its target. Many comparisons are exact,
 * because the precision of the intermediate steps is part of the contract. One test changes the
 * shared GameTime::deltaTime and puts it back before it ends.
 */
#include "core/util/WukMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/app/GameTime.h"
#include "core/util/WukVector.h"

namespace KyvGame {
namespace {

TEST(WukMath, NormalizeFloatRoundsInSinglePrecision) {
    // 1.2345f × 1000 is exactly 1234.5 in float and the half goes to the even 1234; in double the
    // product is 1234.50005... and would give 1235.
    EXPECT_EQ(WukMath::NormalizeFloat(1.2345f), 1.234f);
    // Around 1235.5 the even neighbour is the upper one, 1236, so this half goes up where the one
    // above went down.
    EXPECT_EQ(WukMath::NormalizeFloat(1.2355f), 1.236f);
    // About -2000.4 after scaling, which rounds to -2000.
    EXPECT_EQ(WukMath::NormalizeFloat(-2.0004f), -2.0f);
    EXPECT_EQ(WukMath::NormalizeFloat(0.0f), 0.0f);
}

TEST(WukMath, RoundToIntHalvesToEven) {
    struct C {
        float in;
        int out;
    };
    // Halves go both ways here, 0.5 down to 0 and 1.5 up to 2, which rounding away from zero would
    // not do.
    for (C c : {C{0.5f, 0}, C{1.5f, 2}, C{2.5f, 2}, C{3.5f, 4}, C{-2.5f, -2}, C{2.6f, 3}, C{-0.4f, 0}}) {
        EXPECT_EQ(WukMath::RoundToInt(c.in), c.out) << c.in;
    }
}

TEST(WukMath, IntegerConversionsClampAndTakeNaNAsZero) {
    EXPECT_EQ(WukMath::CeilToInt(1.2f), 2);
    EXPECT_EQ(WukMath::FloorToInt(-1.2f), -2);
    // 3e9 lies beyond the largest int, 2147483647, so a plain cast would be undefined.
    EXPECT_EQ(WukMath::RoundToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(WukMath::FloorToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(WukMath::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(WukMath, ClampAndLerp) {
    // t is held to 0..1, so 2 gives the end value and -1 the start value.
    EXPECT_EQ(WukMath::Lerp(0, 10, 2), 10);
    EXPECT_EQ(WukMath::Lerp(0, 10, -1), 0);
    EXPECT_EQ(WukMath::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(WukMath::Clamp(5, 6, 8), 6);
    EXPECT_EQ(WukMath::Clamp(9, 6, 8), 8);
    EXPECT_EQ(WukMath::Clamp01(0.5f), 0.5f);
}

TEST(WukMath, SmoothDampMovesTowardsTheTargetWithoutOvershoot) {
    float velocity = 0;
    float value = 0;
    for (int i = 0; i < 200; ++i) {
        // 200 steps of 1/45 s are about 4.4 s, nearly fifteen smoothing times, enough to settle
        // within the tolerance below.
        value = WukMath::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 45);
        EXPECT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // No elapsed time: the value stays and the velocity stays a number.
    velocity = 0;
    // Current and target are equal, so the step ends in the branch that stops on the target and
    // sets the velocity to 0.
    EXPECT_EQ(WukMath::SmoothDamp(10, 10, velocity, 0.3f, 0), 10.0f);
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(WukMath, SmoothDampWithoutADeltaStepsOverTheCurrentFrame) {
    const float saved = GameTime::deltaTime;
    GameTime::deltaTime = 1.0f / 45;
    // Each call updates the velocity it is given, so the two runs need separate variables that
    // start equal.
    float frameVelocity = 0;
    float givenVelocity = 0;
    const float frame = WukMath::SmoothDamp(0, 10, frameVelocity, 0.3f);
    EXPECT_EQ(frame, WukMath::SmoothDamp(0, 10, givenVelocity, 0.3f, 1.0f / 45));
    EXPECT_EQ(frameVelocity, givenVelocity);
    EXPECT_GT(frame, 0.0f);
    // A frame that took no time moves nothing.
    GameTime::deltaTime = 0;
    frameVelocity = 0;
    EXPECT_EQ(WukMath::SmoothDamp(3, 10, frameVelocity, 0.3f), 3.0f);
    // Expectation failures do not leave the test, so this restore still runs after one and later
    // tests see the old value.
    GameTime::deltaTime = saved;
}

TEST(WukVector, ZeroNormalizeAndCross) {
    EXPECT_TRUE(WukVector2(0.0001f, 0.0001f).IsZero());
    EXPECT_FALSE(WukVector2(0.001f, 0).IsZero());
    WukVector2 tiny(5e-7f, 0);
    tiny.Normalize();
    // Too short to normalize: the vector keeps its value instead of being divided by a tiny
    // length.
    EXPECT_EQ(tiny.x, 5e-7f);
    WukVector2 v(3, 4);
    EXPECT_EQ(v.magnitude(), 5.0f);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_EQ(WukVector2::Distance({0, 0}, {3, 4}), 5.0f);
    // In place with an engine vector, component by component.
    WukVector2 w(2, 3);
    // (2, 3) times (4, 5) is (8, 15), plus (1, -1) is (9, 14), divided by (3, 7) is (3, 2).
    w.Mut(Engine::Vector2{4, 5});
    w.Add(Engine::Vector2{1, -1});
    w.Div(Engine::Vector2{3, 7});
    EXPECT_EQ(w.ToString(), "(3, 2)");

    WukVector3 c = WukVector3::Cross({1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.z, 1);
    EXPECT_EQ(WukVector3::DistanceSquare({1, 2, 3}, {1, 2, 5}), 4.0f);
    WukVector3 m(1, 2, 3);
    // Doubling gives (2, 4, 6), and taking 1 from each component leaves (1, 3, 5).
    m.Mut(2);
    m.Sub(1, 1, 1);
    EXPECT_EQ(m.ToString(), "(1, 3, 5)");
    EXPECT_EQ(WukVector2(0.5f, -1.25f).ToString(), "(0.5, -1.25)");
}

}  // namespace
}  // namespace KyvGame
