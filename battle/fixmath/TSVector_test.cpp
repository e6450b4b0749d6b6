/*
 * Pins the fixed-point 3-vector, parts of the 2-vector and the quaternion, down to single raw
 * steps where rounding order matters. Plain arithmetic is compared exactly, while results that
 * pass through a reciprocal or the tables use Near with a budget of raw steps. One step is 2^-32,
 * so a budget of 1 << 16 allows about 1.5e-5. Tests that turn vectors use a fixture that loads the
 * generated tables before they run.
 */
#include "battle/fixmath/TSVector.h"

#include <gtest/gtest.h>

#include "battle/fixmath/FixTestTables.h"
#include "battle/fixmath/TSQuaternion.h"

namespace BattleCore {
namespace {

// Builds a value straight from its raw steps, for inputs too small to write as a quotient
// conveniently.
FP R(int64_t raw) { return FP::FromRaw(raw); }

// Within `steps` raw units of the decimal value.
::testing::AssertionResult Near(FP got, double want, int64_t steps = 8) {
    // The scale is 2^32 and the cast drops the fraction, so the expected value can itself be up to
    // one step off.
    const int64_t wantRaw = static_cast<int64_t>(want * 4294967296.0);
    const int64_t diff = got.RawValue() - wantRaw;
    if (diff >= -steps && diff <= steps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got.AsDouble() << " is not within " << steps << " steps of " << want;
}

::testing::AssertionResult Near(const TSVector& v, double x, double y, double z, int64_t steps = 8) {
    // Stops at the first component that fails, so the message speaks of that one alone.
    auto r = Near(v.x, x, steps);
    if (r) r = Near(v.y, y, steps);
    if (r) r = Near(v.z, z, steps);
    return r;
}

TEST(TSVector, ArithmeticInItsOrder) {
    const TSVector a{1, 2, 3}, b{4, -5, 6};
    EXPECT_EQ(a + b, TSVector(5, -3, 9));
    EXPECT_EQ(a - b, TSVector(-3, 7, -3));
    EXPECT_EQ(a * FP(2), TSVector(2, 4, 6));
    EXPECT_EQ(FP(2) * a, TSVector(2, 4, 6));
    EXPECT_EQ(b / FP(2), TSVector(FP(2), -FP(5) / FP(2), FP(3)));
    EXPECT_EQ(TSVector::Dot(a, b), FP(12));
    // x = 2·6 - 3·(-5) = 27, y = 3·4 - 1·6 = 6, z = 1·(-5) - 2·4 = -13.
    EXPECT_EQ(TSVector::Cross(a, b), TSVector(27, 6, -13));
    EXPECT_EQ(TSVector::DistanceSquare(a, b), FP(9 + 49 + 9));
    EXPECT_EQ(TSVector::Distance(TSVector(0, 0, 0), TSVector(2, 3, 6)), FP(7));
    TSVector n = a;
    n.Negate();
    EXPECT_EQ(n, TSVector(-1, -2, -3));
    n.Set(FP(7), FP(8), FP(9));
    EXPECT_EQ(n, TSVector(7, 8, 9));
    EXPECT_TRUE(TSVector(1, 2, 3) != TSVector(1, 2, 4));
    EXPECT_TRUE(TSVector(1, 2, 3) == TSVector(1, 2, 3));
    // These floats are exact in binary, so the conversion can be compared without a tolerance.
    EXPECT_EQ(TSVector::FromFloat(0.5f, -1.5f, 2.0f), TSVector(FP::Half, -FP(3) / FP(2), FP(2)));
    // Each product rounds before the sum: 1/3·3 + 1/3·3 loses two steps.
    const FP third = FP(1) / FP(3);
    // A third is 1431655765 raw; times 3 that is 4294967295, one step short of 1. Summing before
    // rounding, or another order, would change this number.
    EXPECT_EQ(TSVector::Dot({third, third, FP(0)}, {FP(3), FP(3), FP(0)}).RawValue(), 2 * 4294967295LL);
}

TEST(TSVector, StaticValues) {
    EXPECT_EQ(TSVector::zero, TSVector(0, 0, 0));
    EXPECT_EQ(TSVector::one, TSVector(1, 1, 1));
    EXPECT_EQ(TSVector::left, TSVector(-1, 0, 0));
    EXPECT_EQ(TSVector::right, TSVector(1, 0, 0));
    EXPECT_EQ(TSVector::up, TSVector(0, 1, 0));
    EXPECT_EQ(TSVector::down, TSVector(0, -1, 0));
    EXPECT_EQ(TSVector::back, TSVector(0, 0, -1));
    EXPECT_EQ(TSVector::forward, TSVector(0, 0, 1));
    EXPECT_EQ(TSVector::MaxValue.y, FP::MaxValue);
    EXPECT_EQ(TSVector::MinValue.z, FP::MinValue);
    EXPECT_EQ(TSVector::Arbitrary, TSVector::one);
    EXPECT_EQ(TSVector::InternalZero, TSVector::zero);
    EXPECT_EQ(TSVector::ZeroEpsilonSq, FP::EN3);
    EXPECT_EQ(TSVector2::leftVector, TSVector2(FP(-1), FP(0)));
    EXPECT_EQ(TSVector2::downVector, TSVector2(FP(0), FP(-1)));
}

TEST(TSVector, NormalisationGuards) {
    EXPECT_EQ(TSVector::zero.normalized(), TSVector::zero);
    // Squared length of exactly 4 raw steps: normalised in 3D, kept in 2D.
    const TSVector tiny{R(131072), FP(0), FP(0)};
    // 131072 is 2^17, so its square is 2^34, and shifting back by 32 bits leaves 4. The guard in
    // 3D lets this value through, the one in 2D does not.
    ASSERT_EQ(tiny.sqrMagnitude(), R(4));
    EXPECT_EQ(tiny.normalized(), TSVector(1, 0, 0));
    const TSVector2 tiny2{R(131072), FP(0)};
    EXPECT_EQ(tiny2.normalized(), tiny2);
    // One raw step shorter, the square is just under 4 steps and is cut to 3, so the 3D guard
    // returns the vector unchanged.
    const TSVector below{R(131071), FP(0), FP(0)};
    EXPECT_EQ(below.normalized(), below);

    const TSVector v{3, 4, 0};
    EXPECT_EQ(v.sqrMagnitude(), FP(25));
    EXPECT_EQ(v.magnitude(), FP(5));
    // The reciprocal of 5 is not exact in binary, so 0.6 and 0.8 are met only within a few steps.
    EXPECT_TRUE(Near(v.normalized(), 0.6, 0.8, 0.0));
    EXPECT_EQ(v, TSVector(3, 4, 0)) << "normalized() leaves the vector as it was";
    TSVector w = v;
    w.Normalize();
    EXPECT_EQ(w, v.normalized());

    const TSVector2 v2{FP(3), FP(4)};
    // Gives the squared length, 9 + 16 = 25, the same as LengthSquared; no root is taken.
    EXPECT_EQ(v2.sqrtMagnitude(), FP(25));
    EXPECT_EQ(v2.LengthSquared(), FP(25));
    EXPECT_EQ(TSVector2::Distance(v2, TSVector2::zeroVector), FP(5));
    EXPECT_TRUE(Near(v2.normalized().x, 0.6));
    EXPECT_TRUE(Near(v2.normalized().y, 0.8));
}

TEST(TSVector, LerpAndReflect) {
    // The factor may go past 1 and then extrapolates: 0 + (1 - 0) · 2 = 2.
    EXPECT_EQ(TSVector::Lerp(TSVector(0, 0, 0), TSVector(1, 2, 3), FP(2)), TSVector(2, 4, 6));
    EXPECT_EQ(TSVector::Lerp(TSVector(2, 2, 2), TSVector(4, 0, 2), FP::Half), TSVector(3, 1, 2));
    // v - 2 (v · n) n with v · n = -1 turns y from -1 to 1 and leaves x alone.
    EXPECT_EQ(TSVector::Reflect(TSVector(1, -1, 0), TSVector(0, 1, 0)), TSVector(1, 1, 0));
}

class TSRotation : public ::testing::Test {
protected:
    // Runs once before the suite's first test; the angles below are looked up in these tables.
    static void SetUpTestSuite() { Testing::LoadGeneratedTables(); }
};

TEST_F(TSRotation, EulerAndRotationOfVectors) {
    // Zero angles must give the identity exactly, not just nearly.
    EXPECT_EQ(TSQuaternion::Euler(FP(0), FP(0), FP(0)), TSQuaternion::identity);
    EXPECT_EQ(TSQuaternion::identity * TSVector(1, 2, 3), TSVector(1, 2, 3));
    // A positive turn about y takes +z toward +x.
    EXPECT_TRUE(Near(TSQuaternion::Right90Rotate() * TSVector::forward, 1, 0, 0, 1 << 16));
    EXPECT_TRUE(Near(TSQuaternion::Left90Rotate() * TSVector::forward, -1, 0, 0, 1 << 16));
    // Positive quarter turns about x and z take +z to -y and +x to +y, which fixes the sign
    // convention for Euler angles in degrees.
    EXPECT_TRUE(Near(TSQuaternion::Euler(FP(90), FP(0), FP(0)) * TSVector::forward, 0, -1, 0, 1 << 16));
    EXPECT_TRUE(Near(TSQuaternion::Euler(FP(0), FP(0), FP(90)) * TSVector::right, 0, 1, 0, 1 << 16));
}

TEST_F(TSRotation, LookRotation) {
    EXPECT_TRUE(Near(TSQuaternion::LookRotation(TSVector::forward) * TSVector::forward, 0, 0, 1, 4));
    EXPECT_EQ(TSQuaternion::LookRotation(TSVector::forward), TSQuaternion::identity);
    // 5 · (1/5) rounds to one step below 1, and w follows it.
    EXPECT_EQ(TSQuaternion::LookRotation(TSVector(0, 0, 5)).w, FP::One - FP::Precision);
    // The directions are not unit length, so LookRotation must normalise them. (0, 0, -2) is a
    // half turn from forward, where w is zero in theory.
    for (const TSVector& dir : {TSVector(1, 0, 0), TSVector(-3, 0, 4), TSVector(0, 0, -2), TSVector(1, 2, -3)}) {
        const TSVector n = dir.normalized();
        EXPECT_TRUE(Near(TSQuaternion::LookRotation(dir) * TSVector::forward, n.x.AsDouble(), n.y.AsDouble(),
                         n.z.AsDouble(), 1 << 12));
    }
}

TEST_F(TSRotation, RotateTowardsTakesDegreesAndReturnsUnitDirections) {
    // Equal directions: the angle between the two rotations is a few table
    // steps, and dividing by its sine costs about 2e-5.
    for (FP limit : {FP(0), FP(10), FP(360)}) {
        // The input has length 5 and the result has length 1: 3/5 = 0.6 and 4/5 = 0.8, whatever
        // the limit.
        EXPECT_TRUE(Near(TSVector::RotateTowards(TSVector(3, 0, 4), TSVector(3, 0, 4), limit), 0.6, 0, 0.8, 1 << 18));
    }
    const double s45 = 0.70710678118654752;
    // The directions are 90 degrees apart, so a limit of 45 stops halfway, with equal x and z. The
    // target's length of 5 does not carry over.
    EXPECT_TRUE(Near(TSVector::RotateTowards(TSVector::forward, TSVector(5, 0, 0), FP(45)), s45, 0, s45, 1 << 16));
    // The limit beyond the angle between them reaches the target.
    EXPECT_TRUE(Near(TSVector::RotateTowards(TSVector::forward, TSVector(5, 0, 0), FP(120)), 1, 0, 0, 1 << 14));

    const TSQuaternion from = TSQuaternion::identity;
    const TSQuaternion to = TSQuaternion::Euler(FP(0), FP(90), FP(0));
    // Takes 30 of the 90 degrees between the two, so the step must match a direct turn of 30 about
    // y.
    const TSQuaternion step = TSQuaternion::RotateTowards(from, to, FP(30));
    const TSQuaternion want = TSQuaternion::Euler(FP(0), FP(30), FP(0));
    EXPECT_TRUE(Near(step.y, want.y.AsDouble(), 1 << 16));
    EXPECT_TRUE(Near(step.w, want.w.AsDouble(), 1 << 16));
    // The opposite sign of the same rotation is taken the short way.
    EXPECT_EQ(TSQuaternion::RotateTowards(from, TSQuaternion::Multiply(to, -FP::One), FP(180)), to);
}

TEST(TSQuaternion, ComponentOperations) {
    const TSQuaternion a{FP(1), FP(2), FP(3), FP(4)}, b{FP(5), FP(6), FP(7), FP(8)};
    // The sum runs over all four components: 5 + 12 + 21 + 32 = 70.
    EXPECT_EQ(TSQuaternion::Dot(a, b), FP(70));
    EXPECT_EQ(a + b, TSQuaternion(FP(6), FP(8), FP(10), FP(12)));
    EXPECT_EQ(TSQuaternion::Multiply(a, FP::Half), TSQuaternion(FP::Half, FP(1), FP(3) / FP(2), FP(2)));
}

}  // namespace
}  // namespace BattleCore
