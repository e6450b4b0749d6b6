/*
 * Pins the scalar helpers to fixed results. Where the arithmetic comes out even, or a limit is
 * returned as it stands, the FP values must be equal to the last bit; series, logarithms and the
 * damped motion are compared with the double functions of the standard library within a tolerance.
 * Most checks are rows of a table whose text names the case that failed.
 */
#include "battle/fixmath/TSMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BattleCore {
namespace {

// The quotient is rounded to an FP unless the denominator divides evenly: 5/2 is exact, 1/60 is
// not.
FP Dec(int64_t numerator, int64_t denominator) { return FP(numerator) / FP(denominator); }

// The values are chosen so that each result can be worked out by hand. Barycentric, for example,
// is 1 + (2 - 1)·0.5 + (3 - 1)·0.5 = 2.5.
TEST(TSMath, ClampingAndInterpolation) {
    struct Case {
        const char* what;
        FP got, want;
    } cases[] = {
        {"Clamp reversed bounds", TSMath::Clamp(FP(5), FP(10), FP(0)), FP(10)},
        {"Clamp inside", TSMath::Clamp(FP(5), FP(0), FP(10)), FP(5)},
        {"Clamp above", TSMath::Clamp(FP(15), FP(0), FP(10)), FP(10)},
        {"Clamp01 below", TSMath::Clamp01(FP(-1)), FP(0)},
        {"Clamp01 above", TSMath::Clamp01(FP(2)), FP(1)},
        {"Clamp01 inside", TSMath::Clamp01(FP::Half), FP::Half},
        {"Lerp clamps t", TSMath::Lerp(FP(0), FP(10), FP(2)), FP(10)},
        {"Lerp", TSMath::Lerp(FP(0), FP(10), FP::Half), FP(5)},
        {"InverseLerp equal ends", TSMath::InverseLerp(FP(3), FP(3), FP(7)), FP(0)},
        {"InverseLerp", TSMath::InverseLerp(FP(0), FP(10), FP(5)), FP::Half},
        {"InverseLerp clamps", TSMath::InverseLerp(FP(0), FP(10), FP(50)), FP(1)},
        {"Barycentric", TSMath::Barycentric(FP(1), FP(2), FP(3), FP::Half, FP::Half), Dec(5, 2)},
        {"CatmullRom", TSMath::CatmullRom(FP(0), FP(1), FP(2), FP(3), FP::Half), Dec(3, 2)},
        {"SmoothStep middle", TSMath::SmoothStep(FP(0), FP(10), FP::Half), FP(5)},
        {"SmoothStep clamps", TSMath::SmoothStep(FP(0), FP(10), FP(3)), FP(10)},
        {"Hermite at 0", TSMath::Hermite(FP(3), FP(7), FP(9), FP(-2), FP(0)), FP(3)},
        {"Hermite at 1", TSMath::Hermite(FP(3), FP(7), FP(9), FP(-2), FP(1)), FP(9)},
        {"Max", TSMath::Max(FP(2), FP(-3)), FP(2)},
        {"Min", TSMath::Min(FP(2), FP(-3)), FP(-3)},
        {"Max of three", TSMath::Max(FP(2), FP(-3), FP(4)), FP(4)},
        {"Distance", TSMath::Distance(FP(2), FP(-3)), FP(5)},
        {"Floor", TSMath::Floor(-FP::Half), FP(-1)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(TSMath::Sign(FP(-4)), -1);
    EXPECT_EQ(TSMath::Sign(FP(0)), 0);
    EXPECT_EQ(TSMath::Infinity, FP::MaxValue);
    EXPECT_EQ(TSMath::Epsilon, FP::EN3);
}

// The cases sit on the edges of the wrap. A difference of 180 stays positive while 181 becomes
// -179, and 10 - 30 = -20 is first wrapped to 340 and then brought back to -20.
TEST(TSMath, AnglesAndSteps) {
    struct Case {
        const char* what;
        FP got, want;
    } cases[] = {
        {"DeltaAngle 180", TSMath::DeltaAngle(FP(0), FP(180)), FP(180)},
        {"DeltaAngle 181", TSMath::DeltaAngle(FP(0), FP(181)), FP(-179)},
        {"DeltaAngle full turn", TSMath::DeltaAngle(FP(10), FP(-350)), FP(0)},
        {"DeltaAngle backwards", TSMath::DeltaAngle(FP(30), FP(10)), FP(-20)},
        {"MoveTowards step", TSMath::MoveTowards(FP(0), FP(10), FP(3)), FP(3)},
        {"MoveTowards arrives", TSMath::MoveTowards(FP(0), FP(2), FP(3)), FP(2)},
        {"MoveTowards down", TSMath::MoveTowards(FP(0), FP(-10), FP(3)), FP(-3)},
        {"MoveTowardsAngle across 0", TSMath::MoveTowardsAngle(FP(350), FP(10), FP(5)), FP(355)},
        {"Repeat", TSMath::Repeat(FP(370), FP(360)), FP(10)},
        {"Repeat negative", TSMath::Repeat(FP(-10), FP(360)), FP(350)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Exact equality holds for powers of two because no rounding enters: Log2(8) halves three times to
// 1, and squaring 1 never yields another digit.
TEST(TSMath, PowersAndLogarithms) {
    struct Case {
        const char* what;
        FP got, want;
    } cases[] = {
        {"Pow2(1)", TSMath::Pow2(FP(1)), FP(2)},
        {"Pow2(-1)", TSMath::Pow2(FP(-1)), FP::Half},
        {"Pow2(0)", TSMath::Pow2(FP(0)), FP(1)},
        {"Pow2(31)", TSMath::Pow2(FP(31)), FP::MaxValue},
        {"Pow2(-31)", TSMath::Pow2(FP(-31)), FP::One / FP::MaxValue},
        {"Log2(1)", TSMath::Log2(FP(1)), FP(0)},
        {"Log2(8)", TSMath::Log2(FP(8)), FP(3)},
        {"Log2(1/2)", TSMath::Log2(FP::Half), FP(-1)},
        {"Pow(0, -1)", TSMath::Pow(FP(0), FP(-1)), FP::MaxValue},
        {"Pow(0, 2)", TSMath::Pow(FP(0), FP(2)), FP(0)},
        {"Pow(5, 0)", TSMath::Pow(FP(5), FP(0)), FP(1)},
        {"Pow(1, 9)", TSMath::Pow(FP(1), FP(9)), FP(1)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_NEAR(TSMath::Pow2(FP(10)).AsDouble(), 1024.0, 1e-4);
    EXPECT_NEAR(TSMath::Pow2(Dec(1, 2)).AsDouble(), std::sqrt(2.0), 1e-8);
    // The sign is taken off first, so this is 1 / 2^3.5, about 1 / 11.3137 = 0.0884.
    EXPECT_NEAR(TSMath::Pow2(Dec(-7, 2)).AsDouble(), std::pow(2.0, -3.5), 1e-8);
    // The tolerance is wider here because the rounding error of the logarithm is multiplied by the
    // exponent and then grows with the result.
    EXPECT_NEAR(TSMath::Pow(FP(3), FP(4)).AsDouble(), 81.0, 1e-4);
    EXPECT_NEAR(TSMath::Log2(FP(10)).AsDouble(), std::log2(10.0), 1e-8);
    EXPECT_NEAR(TSMath::Ln(FP(10)).AsDouble(), std::log(10.0), 1e-8);
    for (FP bad : {FP(0), FP(-1)}) {
        try {
            TSMath::Log2(bad);
            // Reached only when Log2 returned normally; without it a missing exception would go
            // unnoticed.
            FAIL() << "no exception";
        } catch (const FPArgumentOutOfRange& e) {
            EXPECT_STREQ(e.what(), "Non-positive value passed to Ln");
            EXPECT_EQ(e.ParamName(), "x");
        }
    }
    // Pow takes the logarithm of the base, so a negative base throws even for a whole exponent
    // whose power exists.
    EXPECT_THROW(TSMath::Pow(FP(-2), FP(2)), FPArgumentOutOfRange);
}

TEST(TSMath, SmoothDamp) {
    FP velocity = FP(0);
    // Starting on the target at rest must change nothing, neither position nor velocity.
    EXPECT_EQ(TSMath::SmoothDamp(FP(5), FP(5), velocity, FP(1), FP(100), Dec(1, 60)), FP(5));
    EXPECT_EQ(velocity, FP(0));

    // Approaches from below without passing the target (the first step from
    // rest lands one raw step below 0 by rounding).
    FP current = FP(0);
    velocity = FP(0);
    // 600 steps of 1/60 are ten seconds, long enough to settle. With a smoothTime of 0.5, ω is 2 /
    // 0.5 = 4; step 59 completes the first second, where the spring formula gives about 9.08.
    for (int i = 0; i < 600; ++i) {
        current = TSMath::SmoothDamp(current, FP(10), velocity, FP::Half, FP(100), Dec(1, 60));
        ASSERT_LE(current, FP(10));
        if (i == 0) {
            EXPECT_EQ(current, -FP::Precision);
        }
        if (i == 59) {
            // About a critically damped spring, 10·(1 - (1 + ωt)·e^(-ωt)) with ω = 4, after one second.
            EXPECT_NEAR(current.AsDouble(), 10.0 * (1 - 5 * std::exp(-4.0)), 0.2);
        }
    }
    EXPECT_NEAR(current.AsDouble(), 10.0, 1e-3);
    // The speed limit holds the first step.
    velocity = FP(0);
    // The distance of 1000 is cut to maxSpeed · smoothTime = 2, so the step heads for 2 and not
    // for 1000.
    const FP first = TSMath::SmoothDamp(FP(0), FP(1000), velocity, FP(1), FP(2), FP(1));
    EXPECT_LE(first, FP(2));
    // The form without a time step uses 0.01.
    FP v1 = FP(0), v2 = FP(0);
    // Each call rewrites its velocity, so the two forms need a variable each; comparing these
    // afterwards shows that the state agrees too.
    EXPECT_EQ(TSMath::SmoothDamp(FP(0), FP(3), v1, FP(1), FP(10)),
              TSMath::SmoothDamp(FP(0), FP(3), v2, FP(1), FP(10), FP::EN2));
    EXPECT_EQ(v1, v2);
}

TEST(TSMath, AbsoluteOfAMatrix) {
    // The last element pins a special value: Abs of FP::NaN comes out as MaxValue.
    const TSMatrix m{FP(-1), FP(2), FP(-3), FP(4), FP(-5), FP(6), FP(-7), FP(8), FP::NaN};
    TSMatrix r;
    TSMath::Absolute(m, r);
    EXPECT_EQ(r, (TSMatrix{FP(1), FP(2), FP(3), FP(4), FP(5), FP(6), FP(7), FP(8), FP::MaxValue}));
}

}  // namespace
}  // namespace BattleCore
