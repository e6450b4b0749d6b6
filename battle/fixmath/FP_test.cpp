/*
 * Pins the fixed-point type FP to exact bits: a value is a signed 64-bit integer holding the
 * number times 2^32. Arithmetic, rounding and conversions are compared with literal raw values, so
 * a change of a single lowest bit shows up. Trigonometry reads lookup tables, which the FPTrig
 * fixture loads first; its results are compared with table entries where the index is known and
 * with the standard functions within a tolerance elsewhere. The last test takes the tables away
 * and expects an exception.
 */
#include "battle/fixmath/FP.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/fixmath/Fix64LutData.h"
#include "battle/fixmath/FixTestTables.h"

namespace BattleCore {
namespace {

FP R(int64_t raw) { return FP::FromRaw(raw); }

// Raw values are the constant times 2^32, rounded to nearest: 0.1 gives 429496729.6 and so
// 429496730. The top of the range is reserved: INT64_MAX stands for infinity and MaxValue is one
// below it, while INT64_MIN is NaN and MinValue is two above it.
TEST(FP, ConstantsHaveTheirRawValues) {
    struct Case {
        const char* name;
        FP value;
        int64_t raw;
    } cases[] = {
        {"Precision", FP::Precision, 1},
        {"MaxValue", FP::MaxValue, 9223372036854775806LL},
        {"MinValue", FP::MinValue, -9223372036854775806LL},
        {"One", FP::One, 4294967296LL},
        {"Ten", FP::Ten, 42949672960LL},
        {"Half", FP::Half, 2147483648LL},
        {"Zero", FP::Zero, 0},
        {"PositiveInfinity", FP::PositiveInfinity, INT64_MAX},
        {"NegativeInfinity", FP::NegativeInfinity, -INT64_MAX},
        {"NaN", FP::NaN, INT64_MIN},
        {"EN1", FP::EN1, 429496730},
        {"EN2", FP::EN2, 42949673},
        {"EN3", FP::EN3, 4294967},
        {"EN4", FP::EN4, 429497},
        {"EN5", FP::EN5, 42950},
        {"EN6", FP::EN6, 4295},
        {"EN7", FP::EN7, 429},
        {"EN8", FP::EN8, 43},
        {"EN9", FP::EN9, 4},
        {"Epsilon", FP::Epsilon, 4294967},
        {"Pi", FP::Pi, 13493037704LL},
        {"PiOver2", FP::PiOver2, 6746518852LL},
        {"PiTimes2", FP::PiTimes2, 26986075409LL},
        {"PiInv", FP::PiInv, 1367130551},
        {"PiOver2Inv", FP::PiOver2Inv, 2734261102LL},
        {"Deg2Rad", FP::Deg2Rad, 74961321},
        {"Rad2Deg", FP::Rad2Deg, 246083499217LL},
        {"LutInterval", FP::LutInterval, 562946081331096LL},
        {"Log2Max", FP::Log2Max, 133143986176LL},
        {"Log2Min", FP::Log2Min, -137438953472LL},
        {"Ln2", FP::Ln2, 2977044471LL},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.RawValue(), c.raw) << c.name;
    EXPECT_EQ(FP::LUT_SIZE, 205887);
}

// A quotient is rounded to the nearest raw value: 2/3 is 2863311530.67 and becomes 2863311531,
// with the same magnitude for -2/3. Results that do not fit go to MaxValue or MinValue by sign, as
// does a nonzero number divided by zero, while 0/0 is 0.
TEST(FP, DivisionRoundsHalvesAwayFromZeroAndSaturates) {
    struct Case {
        FP a, b;
        int64_t raw;
    } cases[] = {
        {FP(1), FP(3), 1431655765},
        {FP(2), FP(3), 2863311531LL},
        {FP(-2), FP(3), -2863311531LL},
        {FP(2), FP(-3), -2863311531LL},
        {FP(-1), FP(3), -1431655765},
        {FP(-1), FP(-3), 1431655765},
        {FP(5), FP(0), FP::MaxValue.RawValue()},
        {FP(-5), FP(0), FP::MinValue.RawValue()},
        {FP(0), FP(0), 0},
        {FP(0), FP(7), 0},
        {FP::MaxValue, FP::Half, FP::MaxValue.RawValue()},
        {-FP::MaxValue, FP::Half, FP::MinValue.RawValue()},
        {FP::MaxValue, -FP::Half, FP::MinValue.RawValue()},
        // A magnitude of exactly 2^63 does not fit either.
        {R(INT64_MIN), FP::One, FP::MinValue.RawValue()},
        {R(1LL << 62), R(-(1LL << 31)), FP::MinValue.RawValue()},
        {R(1LL << 62), R(1LL << 31), FP::MaxValue.RawValue()},
        // Just below the limit still divides.
        {R((1LL << 62) - 1), R(1LL << 31), INT64_MAX - 1},
        {FP(7), FP(2), 15032385536LL},
        {FP::One, FP(10), 429496730},
        {R(1), R(2), 2147483648LL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((c.a / c.b).RawValue(), c.raw) << c.a.RawValue() << " / " << c.b.RawValue();
        // The bit-by-bit routine must give the same bits as the operator, saturation and zero
        // divisors included.
        EXPECT_EQ(detail::DivBitLoop(c.a.RawValue(), c.b.RawValue()), c.raw) << c.a.RawValue() << " / " << c.b.RawValue();
    }
}

// The product is shifted down by 32 bits, which rounds toward negative infinity: raw -1 times one
// half is -0.5 and becomes -1, while raw 1 gives 0. Overflow is not saturated as in division:
// MaxValue is 2^63 - 2, and doubled it wraps to -4.
TEST(FP, MultiplicationRoundsDownAndWraps) {
    EXPECT_EQ((-FP::Precision * FP::Half).RawValue(), -1);
    EXPECT_EQ((FP::Precision * FP::Half).RawValue(), 0);
    EXPECT_EQ((FP::MaxValue * FP(2)).RawValue(), -4);
    EXPECT_EQ((FP(3) * FP(-4)).RawValue(), FP(-12).RawValue());
    EXPECT_EQ((FP::Half * FP::Half).RawValue(), FP::One.RawValue() / 4);
    // 1/3 is stored as 1431655765, and three times that is 4294967295, one raw step below One.
    // Code that multiplies a quotient back cannot expect equality.
    EXPECT_EQ((FP(1) / FP(3) * FP(3)).RawValue(), 4294967295LL);
    // Commutative, and the same bits as the split 32-bit product.
    const FP a = R(-123456789012345LL), b = R(987654321098LL);
    EXPECT_EQ(a * b, b * a);
    EXPECT_EQ((a * b).RawValue(), detail::MulPortable(a.RawValue(), b.RawValue()));
}

// Sums have no special treatment for the sentinels: infinity plus the smallest step is the bit
// pattern of NaN, and NaN minus that step is positive infinity.
TEST(FP, AdditionAndSubtractionWrap) {
    EXPECT_EQ((FP::PositiveInfinity + FP::Precision).RawValue(), INT64_MIN);
    EXPECT_EQ((FP::NaN - FP::Precision).RawValue(), INT64_MAX);
    EXPECT_EQ(FP::FastSub(FP(5), FP(7)), FP(-2));
    FP x = FP(2);
    x += FP(3);
    x *= FP(2);
    x -= FP(1);
    x /= FP(3);
    // The chain runs 2, 5, 10, 9, 3, so each compound operator works on the result of the one
    // before.
    EXPECT_EQ(x, FP(3));
}

// INT64_MIN has no positive counterpart in 64 bits. Negation and Abs answer MaxValue for it,
// whereas FastAbs hands it back still negative, so FastAbs fits only values known not to be NaN.
TEST(FP, NegationAndAbsoluteValue) {
    EXPECT_EQ((-FP::NaN).RawValue(), FP::MaxValue.RawValue());
    EXPECT_EQ(FP::Abs(FP::NaN).RawValue(), FP::MaxValue.RawValue());
    EXPECT_EQ(FP::FastAbs(FP::NaN).RawValue(), INT64_MIN);
    EXPECT_EQ(-FP(3), FP(-3));
    EXPECT_EQ(FP::Abs(FP(-3)), FP(3));
    EXPECT_EQ(FP::FastAbs(R(-5)), R(5));
    EXPECT_EQ(FP::Sign(FP(-2)), -1);
    EXPECT_EQ(FP::Sign(FP::Zero), 0);
    EXPECT_EQ(FP::Sign(FP::Precision), 1);
}

// Round sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. One raw
// step above 2.5 is already enough for 3. Floor and Ceiling go by direction and not by magnitude,
// so -0.5 gives -1 and 0.
TEST(FP, RoundingToIntegers) {
    const FP h = FP::Half;
    struct Case {
        FP in, round, floor, ceiling;
    } cases[] = {
        {FP(2) + h, FP(2), FP(2), FP(3)},
        {FP(3) + h, FP(4), FP(3), FP(4)},
        {FP(-2) - h, FP(-2), FP(-3), FP(-2)},
        {FP(-3) - h, FP(-4), FP(-4), FP(-3)},
        {FP(2) + h / FP(2), FP(2), FP(2), FP(3)},      // 2.25
        {FP(-2) - h / FP(2), FP(-2), FP(-3), FP(-2)},  // -2.25
        {FP(2), FP(2), FP(2), FP(2)},
        {-h, FP(0), FP(-1), FP(0)},
        {FP(2) + h + FP::Precision, FP(3), FP(2), FP(3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FP::Round(c.in), c.round) << c.in.RawValue();
        EXPECT_EQ(FP::Floor(c.in), c.floor) << c.in.RawValue();
        EXPECT_EQ(FP::Ceiling(c.in), c.ceiling) << c.in.RawValue();
    }
}

// The smallest positive value is 2^-32 and its root is 2^-16, which is raw 65536. The root of 2
// comes out as 6074000999.95 before rounding, so the result is rounded and not cut off.
TEST(FP, SquareRoot) {
    EXPECT_EQ(FP::Sqrt(FP(4)), FP(2));
    EXPECT_EQ(FP::Sqrt(FP(2)).RawValue(), 6074001000LL);
    EXPECT_EQ(FP::Sqrt(FP(0)), FP(0));
    EXPECT_EQ(FP::Sqrt(FP::Precision).RawValue(), 65536);
    EXPECT_EQ(FP::Sqrt(FP(25)), FP(5));
    EXPECT_EQ(FP::Sqrt(FP::MaxValue).RawValue(), detail::SqrtBitLoop(FP::MaxValue.RawValue()));
    try {
        FP::Sqrt(-FP::Precision);
        // Reached only if Sqrt returns normally; the handler then also checks the message and the
        // parameter name.
        FAIL() << "no exception";
    } catch (const FPArgumentOutOfRange& e) {
        EXPECT_STREQ(e.what(), "Negative value passed to Sqrt");
        EXPECT_EQ(e.ParamName(), "x");
    }
}

// Conversion to an integer takes the floor, unlike a C++ cast from double: -0.5 becomes -1 and
// -7.5 becomes -8.
TEST(FP, IntegerConversions) {
    EXPECT_EQ(FP(-3).RawValue(), -12884901888LL);
    EXPECT_EQ((-FP::Half).AsInt(), -1);
    EXPECT_EQ(FP::ToInt(FP(7) + FP::Half), 7);
    EXPECT_EQ((-FP::Half).AsLong(), -1);
    EXPECT_EQ(static_cast<int64_t>(FP(-7) - FP::Half), -8);
    EXPECT_EQ(static_cast<int32_t>(FP(9)), 9);
    // From int64 the integer part keeps only its low 32 bits.
    EXPECT_EQ(FP(int64_t{1} << 32).RawValue(), 0);
    // 3000000000 does not fit a signed 32-bit integer part, so the stored number reads as
    // 3000000000 - 2^32 = -1294967296.
    EXPECT_EQ(FP(int64_t{3000000000}).RawValue(), static_cast<int64_t>(3000000000ull << 32));
    EXPECT_EQ(FP(uint32_t{4294967295u}), FP(-1));
    EXPECT_EQ(FP(uint32_t{7}), FP(7));
}

// A float keeps 24 significant bits, so near 429496736 its steps are 32 raw units wide; this is
// why 0.1f lands 6 above EN1. Values outside about ±2^31 saturate, and a NaN float becomes Zero
// and not FP::NaN.
TEST(FP, FloatConversions) {
    EXPECT_EQ(FP::FromFloat(0.1f).RawValue(), 429496736);
    EXPECT_EQ(FP::FromFloat(0.1f).RawValue() - FP::EN1.RawValue(), 6);
    EXPECT_EQ(FP::FromFloat(-1.5f).RawValue(), -6442450944LL);
    EXPECT_EQ(FP::FromFloat(0.0f), FP::Zero);
    // Truncation toward zero of the scaled float.
    EXPECT_EQ(FP::FromFloat(-1e-10f).RawValue(), 0);
    EXPECT_EQ(FP::FromFloat(3e9f), FP::MaxValue);
    EXPECT_EQ(FP::FromFloat(-3e9f), FP::MinValue);
    EXPECT_EQ(FP::FromFloat(std::nanf("")), FP::Zero);
    EXPECT_EQ(FP::FromFloat(INFINITY), FP::MaxValue);

    EXPECT_EQ(FP::Half.AsFloat(), 0.5f);
    EXPECT_EQ(FP::ToFloat(FP(-3)), -3.0f);
    // Going back, 429496730 is rounded to the nearest multiple of 32, which is 429496736, and that
    // is exactly 0.1f.
    EXPECT_EQ(static_cast<float>(FP::EN1), 0.1f);
    EXPECT_EQ(FP::EN1.AsDouble(), 429496730.0 / 4294967296.0);
    EXPECT_EQ(static_cast<double>(FP(5)), 5.0);
    EXPECT_EQ(FP::Half.ToString(), "0.5");
    EXPECT_EQ(FP(-3).ToString(), "-3");
}

// The remainder takes the sign of the dividend: -7 % 3 is -1 and 7 % -3 is 1. Two pairs must not
// reach the plain integer operator, where C++ leaves them undefined: INT64_MIN with -1, and a zero
// divisor. Both answer 0.
TEST(FP, RemainderOfRawValues) {
    EXPECT_EQ(R(7) % R(3), R(1));
    EXPECT_EQ(R(-7) % R(3), R(-1));
    EXPECT_EQ(R(7) % R(-3), R(1));
    EXPECT_EQ(FP(7) % FP(2), FP(1));
    EXPECT_EQ(R(INT64_MIN) % R(-1), R(0));
    EXPECT_EQ(FP(5) % FP(0), FP(0));
    EXPECT_EQ(FP::Mod(FP(-7), FP(2)), FP(-1));
}

TEST(FP, ComparisonsSentinelsAndHash) {
    EXPECT_LT(FP(-1), FP(0));
    EXPECT_GT(FP::Precision, FP::Zero);
    EXPECT_LE(FP(2), FP(2));
    EXPECT_NE(FP(2), FP(3));
    EXPECT_TRUE(FP::IsInfinity(FP::PositiveInfinity));
    EXPECT_TRUE(FP::IsInfinity(FP::NegativeInfinity));
    EXPECT_FALSE(FP::IsInfinity(FP::MaxValue));
    EXPECT_TRUE(FP::IsNaN(FP::NaN));
    EXPECT_FALSE(FP::IsNaN(FP::MinValue));
    // The hash is the upper 32 bits xor the lower 32: 1 ^ 2 is 3, and for raw -1 the equal halves
    // cancel to 0. For whole numbers the lower half is zero, so the hash is the number itself.
    EXPECT_EQ(R(0x0000000100000002LL).GetHashCode(), 3);
    EXPECT_EQ(R(-1).GetHashCode(), 0);
    EXPECT_EQ(FP(-2).GetHashCode(), -2);
    EXPECT_EQ(std::hash<FP>{}(FP(5)), 5u);
}

// Loads the tables once before the first test of the suite. SinEntry and TanEntry give the raw
// entries, so a test can name the exact index it expects.
class FPTrig : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testing::LoadGeneratedTables(); }
    static int64_t SinEntry(size_t i) { return Fix64LutData::SinLut()[i]; }
    static int64_t TanEntry(size_t i) { return Fix64LutData::TanLut()[i]; }
};

// The table covers 0 to π/2 and its last entry belongs to π/2, so cosine of zero reads that last
// entry. Other angles are folded back into this quarter, with the sign put on afterwards; 1 and π
// - 1 therefore end on the same entry.
TEST_F(FPTrig, SineReadsTheNearestEntry) {
    const size_t last = FP::LUT_SIZE - 1;
    EXPECT_EQ(FP::SinLut().size(), static_cast<size_t>(FP::LUT_SIZE));
    EXPECT_EQ(FP::Sin(FP::Zero).RawValue(), SinEntry(0));
    EXPECT_EQ(FP::Sin(FP::PiOver2).RawValue(), SinEntry(last));
    EXPECT_EQ(FP::Cos(FP::Zero).RawValue(), SinEntry(last));
    EXPECT_EQ(FP::Sin(FP::Pi).RawValue(), -SinEntry(0));
    EXPECT_EQ(FP::Sin(-FP::PiOver2).RawValue(), -SinEntry(last));
    EXPECT_EQ(FP::FastSin(FP::PiOver2).RawValue(), SinEntry(last));
    EXPECT_EQ(FP::FastCos(FP::Zero).RawValue(), SinEntry(last));
    EXPECT_EQ(FP::Sin(FP::PiOver2), FP::One);
    // 1 radian: entry round(1 · LutInterval).
    EXPECT_EQ(FP::Sin(FP::One).RawValue(), SinEntry(131071));
    // LutInterval is about 131071.1 entries per radian, so Sin takes entry 131071 for one radian,
    // while FastSin arrives one entry higher. The two are close but not interchangeable bit for
    // bit.
    EXPECT_EQ(FP::FastSin(FP::One).RawValue(), SinEntry(131072));
    // Second and later quarter turns mirror the first.
    EXPECT_EQ(FP::Sin(FP::Pi - FP::One), FP::Sin(FP::One));
    EXPECT_EQ(FP::Sin(FP::One + FP::Pi), -FP::Sin(FP::One));
    EXPECT_EQ(FP::Sin(FP::One - FP::PiTimes2), FP::Sin(FP::One));
}

// Neighbouring entries lie about 7.6e-6 radians apart and the slope of sine is at most 1, so 2e-5
// leaves room for being an entry or two off. The range of ±8 goes past a full turn on both sides.
TEST_F(FPTrig, SineAndCosineFollowTheRealFunctions) {
    for (int i = -4000; i <= 4000; ++i) {
        const FP a = FP(i) / FP(500);  // -8 .. 8 radians
        const double x = a.AsDouble();
        EXPECT_NEAR(FP::Sin(a).AsDouble(), std::sin(x), 2e-5) << x;
        EXPECT_NEAR(FP::Cos(a).AsDouble(), std::cos(x), 2e-5) << x;
        EXPECT_NEAR(FP::FastSin(a).AsDouble(), std::sin(x), 2e-5) << x;
        EXPECT_NEAR(FP::FastCos(a).AsDouble(), std::cos(x), 2e-5) << x;
    }
}

// Tangent is too steep for the nearest entry alone, so the result adds the index's rounding
// remainder times the distance to a neighbouring entry.
TEST_F(FPTrig, TangentInterpolatesAndStaysInsideTheTable) {
    const size_t last = FP::LUT_SIZE - 1;
    // At π/2 the rounding remainder is negative: the last entry and its lower neighbour.
    const FP rawIndex = FP::PiOver2 * FP::LutInterval;
    const FP err = rawIndex - FP::Round(rawIndex);
    ASSERT_LT(err, FP::Zero);
    ASSERT_EQ(FP::Round(rawIndex), FP(static_cast<int32_t>(last)));
    const FP nearest = R(TanEntry(last)), lower = R(TanEntry(last - 1));
    EXPECT_EQ(FP::Tan(FP::PiOver2), nearest + err * FP::Abs(nearest - lower));
    EXPECT_EQ(FP::Tan(FP::Zero), FP::Zero);
    EXPECT_EQ(FP::Tan(-FP::PiOver2), -FP::Tan(FP::PiOver2));
    for (int i = -1400; i <= 1400; ++i) {
        const FP a = FP(i) / FP(1000);  // within ±1.4 rad
        const double x = a.AsDouble();
        // The slope of tangent is 1 + tan², so this allows the same angle error of 1e-6 radians
        // everywhere; at 1.4, where tangent is about 5.8, that is about 3.5e-5.
        EXPECT_NEAR(FP::Tan(a).AsDouble(), std::tan(x), 1e-6 * (1 + std::tan(x) * std::tan(x))) << x;
    }
    EXPECT_EQ(FP::Tan(FP::Pi + FP::One), FP::Tan(FP::One));
}

// Results on the axes are compared exactly, the rest within a tolerance. The one-argument
// functions are held to 1e-6, while Atan2 is held only to 0.006 in the sweep and 0.01 in the
// single case.
TEST_F(FPTrig, InverseFunctions) {
    EXPECT_EQ(FP::Atan2(FP(0), FP(0)), FP::Zero);
    EXPECT_EQ(FP::Atan2(FP(1), FP(0)), FP::PiOver2);
    EXPECT_EQ(FP::Atan2(FP(-1), FP(0)), -FP::PiOver2);
    EXPECT_EQ(FP::Atan2(FP(0), FP(-1)), FP::Pi);
    EXPECT_NEAR(FP::Atan2(FP(-1), FP(-1)).AsDouble(), -3 * M_PI / 4, 0.01);
    // An argument outside -1 to 1 is answered like the nearer end, not with an exception.
    EXPECT_EQ(FP::Acos(FP(2)), FP::Acos(FP(1)));
    EXPECT_EQ(FP::Acos(FP(1)), FP::Zero);
    EXPECT_EQ(FP::Acos(FP(0)), FP::PiOver2);
    EXPECT_EQ(FP::Asin(FP(0)), FP::Zero);
    EXPECT_EQ(FP::Atan(FP::Zero), FP::Zero);
    for (int i = -300; i <= 300; ++i) {
        const FP z = FP(i) / FP(20);  // -15 .. 15
        EXPECT_NEAR(FP::Atan(z).AsDouble(), std::atan(z.AsDouble()), 1e-6) << z.AsDouble();
    }
    // Stops at ±0.99, where the slope of arccosine is about 7; toward ±1 it grows without bound,
    // and so does the effect of one raw step in x.
    for (int i = -99; i <= 99; ++i) {
        const FP x = FP(i) / FP(100);
        EXPECT_NEAR(FP::Acos(x).AsDouble(), std::acos(x.AsDouble()), 1e-6) << x.AsDouble();
        EXPECT_NEAR(FP::Asin(x).AsDouble(), std::asin(x.AsDouble()), 1e-6) << x.AsDouble();
    }
    // The rational approximation of the two-argument form is good to about 0.005 rad.
    for (int deg = -179; deg <= 180; deg += 7) {
        const double r = deg * M_PI / 180;
        const FP y = FP::FromFloat(static_cast<float>(std::sin(r)));
        const FP x = FP::FromFloat(static_cast<float>(std::cos(r)));
        // The reference uses the converted y and x, not r, so rounding in the float conversions
        // does not count as an error of Atan2.
        EXPECT_NEAR(FP::Atan2(y, x).AsDouble(), std::atan2(y.AsDouble(), x.AsDouble()), 0.006) << deg;
    }
}

// Runs outside the fixture, so it loads the tables itself, and it records two results first to
// compare after the tables return.
TEST(FPTables, TrigonometryWithoutTablesThrows) {
    Testing::LoadGeneratedTables();
    const FP sin = FP::Sin(FP::One);
    const FP tan = FP::Tan(FP::One);
    {
        // The object has to be named and live to the end of the block: its lifetime is the time
        // without tables.
        const Testing::UnloadedTables unloaded;
        EXPECT_EQ(Fix64LutData::SinTable(), nullptr);
        EXPECT_THROW(FP::Sin(FP::One), FPTablesNotLoaded);
        EXPECT_THROW(FP::FastSin(FP::One), FPTablesNotLoaded);
        EXPECT_THROW(FP::Tan(FP::One), FPTablesNotLoaded);
    }
    // The tables came back as the battles read them.
    EXPECT_EQ(FP::Sin(FP::One), sin);
    EXPECT_EQ(FP::Tan(FP::One), tan);
    EXPECT_TRUE(Fix64LutData::CheckBattleTables());
}

}  // namespace
}  // namespace BattleCore
