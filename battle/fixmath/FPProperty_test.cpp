// Multiplication, division and square root checked bit for bit against exact
// 128-bit arithmetic over a million seeded operands. The hash of every result is
// pinned, so a build (compiler, optimisation, sanitizer) that computes a single
// different bit fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/FixTestTables.h"
#include "battle/fixmath/TSMath.h"
#include "battle/fixmath/TSQuaternion.h"
#include "battle/fixmath/TSRandom.h"
#include "battle/fixmath/TSVector.h"
#include "battle/fixmath/TraceHashTestUtil.h"

namespace BattleCore {
namespace {

using u128 = unsigned __int128;
using i128 = __int128;
using testing::Fnv;
// These hashes were pinned with the standard 64-bit FNV offset basis.
constexpr uint64_t kFnv64Offset = 0xCBF29CE484222325ull;

struct SplitMix64 {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Operands of every magnitude: a random word cut to a random width, random sign.
    int64_t Operand() {
        const uint64_t bits = Next();
        const unsigned width = static_cast<unsigned>(Next() % 64);
        const int64_t mag = static_cast<int64_t>(bits >> (63 - width) >> 1);
        return (Next() & 1) ? -mag : mag;
    }
};

// floor(a·b / 2^32), truncated to 64 bits.
int64_t ExactMul(int64_t a, int64_t b) {
    const i128 p = static_cast<i128>(a) * b;
    const i128 q = p >= 0 ? p / (i128{1} << 32) : -((-p + (i128{1} << 32) - 1) / (i128{1} << 32));
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<u128>(q)));
}

// round(|a|·2^32 / |b|) with halves away from zero, saturating at 2^63.
int64_t ExactDiv(int64_t a, int64_t b) {
    const int64_t maxV = INT64_MAX - 1, minV = INT64_MIN + 2;
    if (b == 0) return a > 0 ? maxV : (a < 0 ? minV : 0);
    const u128 ua = a < 0 ? u128(-(i128)a) : u128(a);
    const u128 ub = b < 0 ? u128(-(i128)b) : u128(b);
    const u128 n = ua << 32;
    const u128 rounded = (2 * n + ub) / (2 * ub);
    const bool negative = (a < 0) != (b < 0);
    if (rounded >= (u128{1} << 63)) return negative ? minV : maxV;
    if (rounded == 0) return 0;
    return negative ? -static_cast<int64_t>(rounded) : static_cast<int64_t>(rounded);
}

// The integer nearest to sqrt(raw · 2^32), by a plain 128-bit digit loop.
int64_t ExactSqrt(int64_t raw) {
    const u128 n = static_cast<u128>(raw) << 32;
    u128 rem = n, root = 0, bit = u128{1} << 126;
    while (bit > rem) bit >>= 2;
    while (bit != 0) {
        if (rem >= root + bit) {
            rem -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    // n = root² + rem; sqrt(n) ≥ root + 1/2 exactly when rem > root.
    return static_cast<int64_t>(rem > root ? root + 1 : root);
}

constexpr int kOperands = 1000000;
// FNV-1a of every product, quotient and root below, in order.
constexpr uint64_t kPinnedArithmeticHash = 0xdffd463fc7c970e8ull;

TEST(FPProperty, MulDivSqrtMatchExactArithmeticBitForBit) {
    SplitMix64 rng{20240601};
    Fnv hash{kFnv64Offset};
    int mismatches = 0;
    auto check = [&](const char* op, int64_t a, int64_t b, int64_t got, int64_t want) {
        hash.Add(got);
        if (got != want && ++mismatches <= 10) {
            ADD_FAILURE() << op << "(" << a << ", " << b << ") = " << got << ", exact " << want;
        }
    };
    for (int i = 0; i < kOperands; ++i) {
        const int64_t a = rng.Operand(), b = rng.Operand();
        check("mul", a, b, (FP::FromRaw(a) * FP::FromRaw(b)).RawValue(), ExactMul(a, b));
        check("div", a, b, (FP::FromRaw(a) / FP::FromRaw(b)).RawValue(), ExactDiv(a, b));
        const int64_t s = a < 0 ? (a == INT64_MIN ? INT64_MAX : -a) : a;
        check("sqrt", s, 0, FP::Sqrt(FP::FromRaw(s)).RawValue(), ExactSqrt(s));
        // The step-by-step forms the fast paths replace.
        if (i % 8 == 0) {
            EXPECT_EQ(detail::DivBitLoop(a, b), ExactDiv(a, b)) << a << " / " << b;
            EXPECT_EQ(detail::SqrtBitLoop(s), ExactSqrt(s)) << s;
            EXPECT_EQ(detail::MulPortable(a, b), ExactMul(a, b)) << a << " * " << b;
        }
    }
    // Quotients on both sides of the saturation limit 2^63.
    for (int i = 0; i < 20000; ++i) {
        const int64_t ub = static_cast<int64_t>(rng.Next() % (1ull << 32)) + 1;
        const int64_t delta = static_cast<int64_t>(rng.Next() % 64) - 32;
        const uint64_t near = (static_cast<uint64_t>(ub) << 31) + static_cast<uint64_t>(delta);
        const int64_t ua = near > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(near);
        const int64_t a = (rng.Next() & 1) ? -ua : ua, b = (rng.Next() & 1) ? -ub : ub;
        check("div", a, b, (FP::FromRaw(a) / FP::FromRaw(b)).RawValue(), ExactDiv(a, b));
        EXPECT_EQ(detail::DivBitLoop(a, b), ExactDiv(a, b)) << a << " / " << b;
    }
    // Every pair of the edge values.
    const int64_t edges[] = {0, 1, -1, 2, -2, 3, INT64_MAX, INT64_MIN, INT64_MAX - 1, INT64_MIN + 1, INT64_MIN + 2,
                             int64_t{1} << 32, -(int64_t{1} << 32), int64_t{1} << 31, -(int64_t{1} << 31),
                             int64_t{1} << 62, -(int64_t{1} << 62), (int64_t{1} << 32) - 1, 0x7FFFFFFFFFFFFFF0LL};
    for (int64_t a : edges) {
        for (int64_t b : edges) {
            check("mul", a, b, (FP::FromRaw(a) * FP::FromRaw(b)).RawValue(), ExactMul(a, b));
            check("div", a, b, (FP::FromRaw(a) / FP::FromRaw(b)).RawValue(), ExactDiv(a, b));
            EXPECT_EQ(detail::DivBitLoop(a, b), ExactDiv(a, b)) << a << " / " << b;
        }
        if (a >= 0) {
            check("sqrt", a, 0, FP::Sqrt(FP::FromRaw(a)).RawValue(), ExactSqrt(a));
            EXPECT_EQ(detail::SqrtBitLoop(a), ExactSqrt(a)) << a;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(hash.h, kPinnedArithmeticHash) << "hash 0x" << std::hex << hash.h;
}

// The arctangent series with one long division per ratio, as the fast series replaces it.
FP AtanByDivisions(FP z) {
    if (z == FP::Zero) return FP::Zero;
    const bool neg = z < FP::Zero;
    if (neg) z = -z;
    const bool invert = z > FP::One;
    if (invert) z = FP::One / z;
    FP result = FP::One;
    FP term = FP::One;
    const FP zSq = z * z;
    const FP zSq2 = zSq * FP(2);
    const FP zSqPlusOne = zSq + FP::One;
    const FP zSq12 = zSqPlusOne * FP(2);
    FP dividend = zSq2;
    FP divisor = zSqPlusOne * FP(3);
    for (int i = 0; i < 28; ++i) {
        term = term * (dividend / divisor);
        result = result + term;
        if (term == FP::Zero) break;
        dividend = dividend + zSq2;
        divisor = divisor + zSq12;
    }
    result = (result * z) / zSqPlusOne;
    if (invert) result = FP::PiOver2 - result;
    return neg ? -result : result;
}

TEST(FPProperty, SeriesQuotientMatchesDivisionForEveryGuessNearIt) {
    SplitMix64 rng{31337};
    auto check = [](uint64_t n, uint64_t d) {
        const int64_t want = ExactDiv(static_cast<int64_t>(n), static_cast<int64_t>(d));
        const double estimate = static_cast<double>(n) * 4294967296.0 / static_cast<double>(d);
        for (double offset : {0.0, -1.0, 1.0, -0.5, 0.5, -3.0, 7.0}) {
            const double guess = estimate + offset < 0 ? 0 : estimate + offset;
            ASSERT_EQ(detail::SettleSeriesQuotient(n, d, guess), static_cast<uint64_t>(want))
                << n << " / " << d << " guess " << guess;
        }
    };
    for (int i = 0; i < 200000; ++i) {
        const uint64_t d = 1 + rng.Next() % ((uint64_t{1} << (1 + rng.Next() % 40)) - 1);
        check(rng.Next() % d, d);
        // Quotients of exactly m + 1/2: d = 2^33·j, n = (2m + 1)·j.
        const uint64_t j = 1 + rng.Next() % 127;
        check((2 * (rng.Next() % (uint64_t{1} << 32)) + 1) * j, (uint64_t{1} << 33) * j);
    }
    const uint64_t maxD = (uint64_t{1} << 40) - 1;
    for (uint64_t d : {uint64_t{1}, uint64_t{2}, uint64_t{3}, uint64_t{1} << 32, (uint64_t{1} << 32) + 1, maxD}) {
        for (uint64_t n : {uint64_t{0}, uint64_t{1}, d / 2, d - 1}) {
            if (n < d) check(n, d);
        }
    }
}

// Every arctangent passes through the series with z in [0, 1]; the sweep covers that range with a
// fine stride, random points of every magnitude, and the neighbourhood of 0 and 1, and the inverse
// functions built on it.
TEST(FPProperty, ArctangentSeriesMatchesTheLongDivisionForm) {
    int mismatches = 0;
    auto check = [&](int64_t raw) {
        const FP z = FP::FromRaw(raw);
        const FP got = FP::Atan(z), want = AtanByDivisions(z);
        if (got != want && ++mismatches <= 10) {
            ADD_FAILURE() << "Atan(" << raw << ") = " << got.RawValue() << ", by divisions " << want.RawValue();
        }
    };
    for (int64_t raw = 0; raw <= FP::L_ONE; raw += 40009) check(raw);
    for (int64_t raw = 0; raw < 5000; ++raw) {
        check(raw);
        check(FP::L_ONE - raw);
        check(FP::L_ONE + raw);
        check(-raw);
    }
    SplitMix64 rng{4242};
    for (int i = 0; i < 100000; ++i) check(rng.Operand());
    for (int64_t raw : {INT64_MAX, INT64_MIN, INT64_MIN + 1, INT64_MAX - 1}) check(raw);
    for (int i = 0; i < 20000; ++i) {
        const FP x = FP::FromRaw(static_cast<int64_t>(rng.Next() % (uint64_t{1} << 33)) - FP::L_ONE);
        FP want = FP::PiOver2;
        if (x != FP::Zero) {
            want = AtanByDivisions(FP::Sqrt(FP::One - x * x) / x);
            if (x < FP::Zero) want = want + FP::Pi;
        }
        EXPECT_EQ(FP::Acos(x), want) << x.RawValue();
    }
    EXPECT_EQ(mismatches, 0);
}

// The sine's fold and lookup one step at a time, as the branch-free forms replace them.
FP SineStepByStep(FP a, bool fast) {
    const std::vector<int64_t>& lut = FP::SinLut();
    int64_t c2 = a.RawValue() % FP::L_PI_TIMES_2;
    if (a.RawValue() < 0) c2 += FP::L_PI_TIMES_2;
    const bool flipVertical = c2 >= FP::L_PI;
    int64_t cPi = c2;
    while (cPi >= FP::L_PI) cPi -= FP::L_PI;
    const bool flipHorizontal = cPi >= FP::L_PI_OVER_2;
    const int64_t cQuarter = flipHorizontal ? cPi - FP::L_PI_OVER_2 : cPi;
    int64_t index = 0;
    if (fast) {
        index = std::min<int64_t>(cQuarter >> 15, FP::LUT_SIZE - 1);
    } else {
        index = FP::Round(FP::FromRaw(cQuarter) * FP::LutInterval).AsLong();
    }
    if (flipHorizontal) index = FP::LUT_SIZE - 1 - index;
    const int64_t v = lut[static_cast<size_t>(index)];
    return FP::FromRaw(flipVertical ? -v : v);
}

// Round(c · LutInterval) rounds an exact half nowhere in the quarter turn, so the
// nearest index is the rounded exact product. Checked at the first angle past
// every half-way point between entries (the only angle that could be a half).
TEST(FPProperty, NearestSineIndexMatchesRoundingAtEveryStep) {
    const unsigned __int128 interval = static_cast<uint64_t>(FP::LutInterval.RawValue());
    for (int64_t j = 0; j < FP::LUT_SIZE; ++j) {
        const unsigned __int128 half = (static_cast<unsigned __int128>(j) << 64) + (static_cast<unsigned __int128>(1) << 63);
        const int64_t c = static_cast<int64_t>((half + interval - 1) / interval);
        if (c >= FP::L_PI_OVER_2) break;
        for (int64_t at : {c - 1, c, c + 1}) {
            const FP rawIndex = FP::FromRaw(at) * FP::LutInterval;
            ASSERT_NE(rawIndex.RawValue() & 0xFFFFFFFFLL, 0x80000000LL) << at;
            ASSERT_EQ(detail::NearestSineIndex(static_cast<uint64_t>(at)), FP::Round(rawIndex).AsLong()) << at;
        }
    }
    EXPECT_EQ(detail::NearestSineIndex(0), 0);
    EXPECT_EQ(detail::NearestSineIndex(FP::L_PI_OVER_2 - 1), FP::LUT_SIZE - 1);
}

TEST(FPProperty, SineAndCosineMatchTheStepByStepFold) {
    Testing::LoadGeneratedTables();
    int mismatches = 0;
    auto check = [&](int64_t raw) {
        const FP a = FP::FromRaw(raw);
        const bool sinOk = FP::Sin(a) == SineStepByStep(a, false) && FP::FastSin(a) == SineStepByStep(a, true);
        const FP c = FP::FromRaw(WrapAdd(raw, raw > 0 ? -(FP::L_PI + FP::L_PI_OVER_2) : FP::L_PI_OVER_2));
        const bool cosOk = FP::Cos(a) == SineStepByStep(c, false) && FP::FastCos(a) == SineStepByStep(c, true);
        if (!(sinOk && cosOk) && ++mismatches <= 10) ADD_FAILURE() << "angle " << raw;
    };
    // Both sides of every quarter and turn boundary, for several turns either way.
    for (int64_t turn = -3; turn <= 3; ++turn) {
        for (int64_t quarter = 0; quarter <= 4; ++quarter) {
            const int64_t at = turn * FP::L_PI_TIMES_2 + quarter * FP::L_PI_OVER_2;
            for (int64_t d = -3; d <= 3; ++d) check(at + d);
        }
    }
    for (int64_t raw = -2 * FP::L_PI_TIMES_2; raw <= 2 * FP::L_PI_TIMES_2; raw += 77773) check(raw);
    SplitMix64 rng{2718};
    for (int i = 0; i < 200000; ++i) check(rng.Operand());
    for (int64_t raw : {INT64_MAX, INT64_MIN, INT64_MIN + 1, INT64_MAX - 1}) check(raw);
    EXPECT_EQ(mismatches, 0);
}

// The sine folds the rounding and the mirror into one product per quarter: checked on both sides of
// every half-way point between entries, in every quarter, one turn up and one turn down.
TEST(FPProperty, SineMatchesTheFoldAtEveryStepOfEveryQuarter) {
    Testing::LoadGeneratedTables();
    const unsigned __int128 interval = static_cast<uint64_t>(FP::LutInterval.RawValue());
    int mismatches = 0;
    for (int64_t j = 0; j < FP::LUT_SIZE; ++j) {
        const unsigned __int128 half = (static_cast<unsigned __int128>(j) << 64) + (static_cast<unsigned __int128>(1) << 63);
        const int64_t c = static_cast<int64_t>((half + interval - 1) / interval);
        if (c >= FP::L_PI_OVER_2) break;
        for (int64_t start : {int64_t{0}, FP::L_PI_OVER_2, FP::L_PI, FP::L_PI + FP::L_PI_OVER_2}) {
            for (int64_t turn : {FP::L_PI_TIMES_2, -FP::L_PI_TIMES_2}) {
                for (int64_t at : {c - 1, c}) {
                    const FP a = FP::FromRaw(turn + start + at);
                    if (FP::Sin(a) != SineStepByStep(a, false) && ++mismatches <= 10) {
                        ADD_FAILURE() << "angle " << a.RawValue();
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The table-driven and composite operations over seeded operands, hashed and
// pinned the same way (with the generated tables).
constexpr uint64_t kPinnedCompositeHash = 0x30327b8000577493ull;

TEST(FPProperty, CompositeResultsArePinned) {
    Testing::LoadGeneratedTables();
    SplitMix64 rng{77};
    Fnv hash{kFnv64Offset};
    auto angle = [&] { return FP::FromRaw(static_cast<int64_t>(rng.Next() % (1ull << 38)) - (int64_t{1} << 37)); };
    auto unit = [&] { return FP::FromRaw(static_cast<int64_t>(rng.Next() % (1ull << 34)) - (int64_t{1} << 33)); };
    auto coord = [&] { return FP::FromRaw(static_cast<int64_t>(rng.Next() % (1ull << 44)) - (int64_t{1} << 43)); };
    for (int i = 0; i < 20000; ++i) {
        const FP a = angle(), u = unit();
        hash.Add(FP::Sin(a));
        hash.Add(FP::Cos(a));
        hash.Add(FP::FastSin(a));
        hash.Add(FP::FastCos(a));
        hash.Add(FP::Tan(a));
        hash.Add(FP::Atan(a));
        // One draw per statement: the order of argument evaluation is unspecified.
        const FP ay = coord();
        const FP ax = coord();
        hash.Add(FP::Atan2(ay, ax));
        hash.Add(FP::Acos(u));
        hash.Add(FP::Asin(u));
        hash.Add(TSMath::Pow2(u * FP(8)));
        hash.Add(TSMath::Log2(FP::Abs(coord()) + FP::Precision));
        const TSVector v{coord(), coord(), coord()};
        const TSVector w{coord(), coord(), coord()};
        hash.Add(v.normalized());
        hash.Add(TSVector::Cross(v, w));
        hash.Add(TSVector::Distance(v, w));
        const TSQuaternion q = TSQuaternion::LookRotation(v);
        hash.Add(q * w);
        hash.Add(TSVector::RotateTowards(v, w, FP::Abs(a)));
    }
    TSRandom random = TSRandom::New(12345);
    for (int i = 0; i < 5000; ++i) {
        hash.Add(random.Next(-100, 100));
        hash.Add(random.Next(FP(-3), FP(7)));
    }
    EXPECT_EQ(hash.h, kPinnedCompositeHash) << "hash 0x" << std::hex << hash.h;
}

}  // namespace
}  // namespace BattleCore
