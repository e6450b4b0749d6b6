/*
 * Pins the arithmetic of the fixed-point 4-vector and the 4x4 matrix with hand-computed results.
 * Most checks use exact equality, because small whole numbers and powers of two have no rounding
 * in fixed point; a tolerance appears where a reciprocal or a trigonometric value enters. Vectors
 * are rows multiplied from the left, so a translation sits in the fourth row of the matrix. The
 * rotation cases run in a fixture that loads the generated tables first.
 */
#include "battle/fixmath/TSVector4.h"

#include <gtest/gtest.h>

#include "battle/fixmath/FixTestTables.h"
#include "battle/fixmath/TSMatrix4x4.h"

namespace BattleCore {
namespace {

// Divides in fixed point, so 5/2 is exact while 1/10 is the nearest value the division yields, not
// a true tenth.
FP Dec4(int64_t numerator, int64_t denominator) { return FP(numerator) / FP(denominator); }

TEST(TSVector4, ComponentOperations) {
    const TSVector4 a{1, -2, 3, -4}, b{5, 6, -7, 8};
    EXPECT_EQ(TSVector4::Abs(a), TSVector4(1, 2, 3, 4));
    EXPECT_EQ(a + b, TSVector4(6, 4, -4, 4));
    EXPECT_EQ(TSVector4::Subtract(a, b), TSVector4(-4, -8, 10, -12));
    // The product of two vectors is the dot product, here -60; the component-wise product is
    // Scale.
    EXPECT_EQ(a * b, FP(5 - 12 - 21 - 32));
    EXPECT_EQ(TSVector4::Dot(a, b), a * b);
    EXPECT_EQ(a * FP(2), TSVector4(2, -4, 6, -8));
    EXPECT_EQ(TSVector4::Divide(b, FP(2)), TSVector4(FP(5) / FP(2), FP(3), -FP(7) / FP(2), FP(4)));
    EXPECT_EQ(TSVector4::Negate(a), TSVector4(-1, 2, -3, 4));
    EXPECT_EQ(TSVector4::Scale(a, b), TSVector4(5, -12, -21, -32));
    EXPECT_EQ(TSVector4::Min(a, b), TSVector4(1, -2, -7, -4));
    EXPECT_EQ(TSVector4::Max(a, b), TSVector4(5, 6, 3, 8));
    // The factor is not clamped to 1: x goes from 1 toward 5 twice over, 1 + 4 · 2 = 9.
    EXPECT_EQ(TSVector4::Lerp(a, b, FP(2)), TSVector4(9, 14, -17, 20));
    EXPECT_EQ(TSVector4::Distance(TSVector4(0, 0, 0, 0), TSVector4(1, 1, 1, 1)), FP(2));
    EXPECT_EQ(TSVector4(FP(3)), TSVector4(3, 3, 3, 3));
    EXPECT_EQ(a.ToTSVector(), TSVector(1, -2, 3));
    EXPECT_EQ(a.ToTSVector2(), TSVector2(FP(1), FP(-2)));
    TSVector4 x = a, y = b;
    TSVector4::Swap(x, y);
    EXPECT_EQ(x, b);
    EXPECT_EQ(y, a);
    EXPECT_TRUE(a.Equals(TSVector4(1, -2, 3, -4)));
    EXPECT_FALSE(a != TSVector4(1, -2, 3, -4));
    // The hash is the XOR of the component hashes, and a whole number hashes to itself, so these
    // four separate bits give 15.
    EXPECT_EQ(TSVector4(1, 2, 4, 8).GetHashCode(), 1 ^ 2 ^ 4 ^ 8);
    EXPECT_EQ(TSVector4::MaxValue.w, FP::MaxValue);
    EXPECT_EQ(TSVector4::ZeroEpsilonSq, FP::EN3);
}

TEST(TSVector4, LengthsAndNormalisation) {
    const FP c = FP::EN2;
    EXPECT_TRUE(TSVector4(c, c, c, c).IsNearlyZero());
    EXPECT_FALSE(TSVector4(FP::EN1, FP(0), FP(0), FP(0)).IsNearlyZero());
    EXPECT_TRUE(TSVector4::zero.IsZero());
    // No guard, but zero stays zero.
    EXPECT_EQ(TSVector4::zero.normalized(), TSVector4::zero);
    // The result takes the limit as its length even when the input is shorter: length 3 with limit
    // 10 comes out at 10.
    const TSVector4 clamped = TSVector4::ClampMagnitude(TSVector4(3, 0, 0, 0), FP(10));
    EXPECT_NEAR(clamped.x.AsDouble(), 10.0, 1e-8);
    EXPECT_EQ(clamped.y, FP(0));
    EXPECT_EQ(TSVector4(2, 0, 0, 0).normalized(), TSVector4(1, 0, 0, 0));
    EXPECT_EQ(TSVector4(1, 1, 1, 1).magnitude(), FP(2));
    TSVector4 m{1, 2, 3, 4};
    m.MakeZero();
    EXPECT_EQ(m, TSVector4::zero);
}

TEST(TSVector4, ToStringHasOneDecimal) {
    EXPECT_EQ(TSVector4(FP(1), -Dec4(5, 2), Dec4(1, 10), FP(0)).ToString(), "(1.0, -2.5, 0.1, 0.0)");
    // A quarter rounds away from zero on both sides, and -0.01 rounds to zero without keeping its
    // minus sign.
    EXPECT_EQ(TSVector4(Dec4(1, 4), -Dec4(1, 4), Dec4(-1, 100), FP(100)).ToString(), "(0.3, -0.3, 0.0, 100.0)");
}

TEST(TSMatrix4x4, ProductsAndTransforms) {
    const TSMatrix4x4 m{FP(1), FP(2), FP(3), FP(4), FP(5), FP(6), FP(7), FP(8),
                        FP(9), FP(10), FP(11), FP(12), FP(13), FP(14), FP(15), FP(16)};
    EXPECT_EQ(TSMatrix4x4::Identity * m, m);
    EXPECT_EQ(m * TSMatrix4x4::Identity, m);
    // Row one times column one: 1·1 + 2·5 + 3·9 + 4·13 = 90.
    EXPECT_EQ((m * m).M11, FP(1 + 10 + 27 + 52));
    EXPECT_EQ((m * m).M43, FP(13 * 3 + 14 * 7 + 15 * 11 + 16 * 15));
    EXPECT_EQ(TSMatrix4x4::Transpose(m).M12, FP(5));
    EXPECT_EQ(m.Trace(), FP(34));
    EXPECT_EQ(m - m, TSMatrix4x4::Zero);
    EXPECT_EQ((-m).M34, FP(-12));
    EXPECT_EQ(TSMatrix4x4::Multiply(m, FP(2)).M21, FP(10));
    // Rows one and three add up to twice row two, so the matrix is singular, and whole numbers
    // make the zero exact.
    EXPECT_EQ(m.determinant(), FP(0));
    EXPECT_EQ(TSMatrix4x4::Scale(FP(2), FP(3), FP(4)).determinant(), FP(24));

    const TSVector p{1, 2, 3}, t{10, -20, 30};
    // A three-component point is taken with w = 1 and so picks up the fourth row: 1 + 10, -20 + 2,
    // 30 + 3. With w = 0, as in the next check, a direction ignores the translation.
    EXPECT_EQ(TSVector4::Transform(p, TSMatrix4x4::Translate(t)), TSVector4(11, -18, 33, 1));
    EXPECT_EQ(TSVector4::Transform(TSVector4(1, 2, 3, 0), TSMatrix4x4::Translate(t)), TSVector4(1, 2, 3, 0));
    EXPECT_EQ(TSVector4::Transform(p, TSMatrix4x4::Scale(FP(2))), TSVector4(2, 4, 6, 1));
    EXPECT_EQ(TSMatrix4x4::TRS(t, TSQuaternion::identity, TSVector::one), TSMatrix4x4::Translate(t));
    // The centred scale puts its offset in the fourth row.
    const TSMatrix4x4 sc = TSMatrix4x4::Scale(FP(2), TSVector(1, 2, 3));
    // The offset is centre · (1 - scale), here 1 · (1 - 2) = -1, which keeps the centre in place:
    // 1 · 2 - 1 = 1.
    EXPECT_EQ(sc.M41, FP(-1));
    EXPECT_EQ(sc.M42, FP(-2));
    EXPECT_EQ(sc.M43, FP(-3));
    EXPECT_EQ(sc.M14, FP(0));
}

TEST(TSMatrix4x4, Inverse) {
    EXPECT_EQ(TSMatrix4x4::Inverse(TSMatrix4x4::Identity), TSMatrix4x4::Identity);
    TSMatrix4x4 zeroRow = TSMatrix4x4::Identity;
    // A zero on the diagonal makes the determinant 0. Inverse then reports it through infinite
    // cells, so a caller has to look at the result to notice a singular matrix.
    zeroRow.M33 = FP(0);
    const TSMatrix4x4 inf = TSMatrix4x4::Inverse(zeroRow);
    for (FP e : {inf.M11, inf.M12, inf.M24, inf.M33, inf.M41, inf.M44}) EXPECT_EQ(e, FP::PositiveInfinity);

    // The determinant is 2 · 12 + 1 · 1 = 25, and 1/25 has no exact binary form, hence the
    // tolerance on the product below.
    const TSMatrix4x4 m{FP(2), FP(0), FP(1), FP(3), FP(1), FP(3), FP(0), FP(-1),
                        FP(0), FP(1), FP(4), FP(2), FP(0), FP(0), FP(0), FP(1)};
    const TSMatrix4x4 p = m * TSMatrix4x4::Inverse(m);
    const FP cells[16] = {p.M11, p.M12, p.M13, p.M14, p.M21, p.M22, p.M23, p.M24,
                          p.M31, p.M32, p.M33, p.M34, p.M41, p.M42, p.M43, p.M44};
    // In a flat list of sixteen cells the diagonal falls on 0, 5, 10 and 15.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(cells[i].AsDouble(), (i % 5 == 0) ? 1.0 : 0.0, 1e-8) << i;
    EXPECT_EQ(TSMatrix4x4::Inverse(TSMatrix4x4::Scale(FP(2), FP(4), FP(8))),
              TSMatrix4x4::Scale(FP::Half, FP::One / FP(4), FP::One / FP(8)));
}

TEST(TSMatrix4x4, ToStringAndHash) {
    EXPECT_EQ(TSMatrix4x4::Identity.ToString(),
              "4294967296|0|0|0|0|4294967296|0|0|0|0|4294967296|0|0|0|0|4294967296");
    // Four equal ones cancel under XOR; the translation in the next check leaves its 3 over.
    EXPECT_EQ(TSMatrix4x4::Identity.GetHashCode(), 0);
    EXPECT_EQ(TSMatrix4x4::Translate(FP(3), FP(0), FP(0)).GetHashCode(), 3);
    EXPECT_TRUE(TSMatrix4x4::Identity.Equals(TSMatrix4x4::InternalIdentity));
}

class TSMatrixRotation : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the tables are there for each rotation
    // below.
    static void SetUpTestSuite() { Testing::LoadGeneratedTables(); }
};

TEST_F(TSMatrixRotation, RotationsAgreeWithTheQuaternion) {
    const TSQuaternion q = TSQuaternion::Euler(FP(20), FP(-70), FP(35));
    const TSVector v{3, -4, 5};
    const TSVector4 byMatrix = TSVector4::Transform(TSVector4(v.x, v.y, v.z, FP(0)), TSMatrix4x4::Rotate(q));
    // Exact equality: the matrix and the quaternion must round alike, not merely agree closely.
    EXPECT_EQ(byMatrix.ToTSVector(), q * v);
    EXPECT_EQ(TSMatrix4x4::AngleAxis(FP::One, TSVector::up), TSMatrix4x4::RotateY(FP::One));
    const TSMatrix4x4 rz = TSMatrix4x4::RotateZ(FP::PiOver2);
    // Angles are in radians. M12 = 1 means that x feeds y, so a positive quarter turn about z
    // takes +x to +y.
    EXPECT_EQ(rz.M12, FP::One);
    EXPECT_EQ(rz.M21, -FP::One);
    EXPECT_EQ(TSMatrix4x4::RotateX(FP::PiOver2).M23, FP::One);
    const TSMatrix4x4 rc = TSMatrix4x4::RotateZ(FP::PiOver2, TSVector(1, 2, 0));
    // The offset is the centre minus the turned centre: (1, 2) turns to (-2, 1), which leaves (3,
    // 1). The y and x cases follow the same rule on their own planes.
    EXPECT_NEAR(rc.M41.AsDouble(), 1 + 2, 1e-5);
    EXPECT_NEAR(rc.M42.AsDouble(), 2 - 1, 1e-5);
    const TSMatrix4x4 ry = TSMatrix4x4::RotateY(FP::PiOver2, TSVector(1, 0, 2));
    EXPECT_NEAR(ry.M41.AsDouble(), 1 - 2, 1e-5);
    EXPECT_NEAR(ry.M43.AsDouble(), 2 + 1, 1e-5);
    const TSMatrix4x4 rx = TSMatrix4x4::RotateX(FP::PiOver2, TSVector(0, 1, 2));
    EXPECT_NEAR(rx.M42.AsDouble(), 1 + 2, 1e-5);
    EXPECT_NEAR(rx.M43.AsDouble(), 2 - 1, 1e-5);
}

}  // namespace
}  // namespace BattleCore
