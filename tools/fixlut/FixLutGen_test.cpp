/*
 * Checks the generator from three sides: the end entries and index bounds, every seventh entry
 * against the long double functions, and the byte layout of the asset against the single-entry
 * calls.
 */
#include "tools/fixlut/FixLutGen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/fixmath/FP.h"

namespace Tools::FixLut {
namespace {

constexpr int32_t kLast = kEntries - 1;

TEST(FixLutGen, EndEntries) {
    EXPECT_EQ(SinEntry(0), 0);
    EXPECT_EQ(SinEntry(kLast), BattleCore::FP::One.RawValue());
    EXPECT_EQ(TanEntry(0), 0);
    EXPECT_EQ(TanEntry(kLast), BattleCore::FP::MaxValue.RawValue());
    EXPECT_THROW(SinEntry(-1), std::out_of_range);
    EXPECT_THROW(TanEntry(kEntries), std::out_of_range);
}

// Against long double (64-bit mantissa): the exact entries may differ from
// its rounding only where long double itself is not precise enough.
TEST(FixLutGen, EntriesAreTheRoundedFunctions) {
    const long double halfPi = 1.5707963267948966192313216916397514L;
    int nearTies = 0;
    for (int32_t i = 0; i < kEntries; i += 7) {
        const long double angle = halfPi * i / kLast;
        const long double s = std::sin(angle) * 4294967296.0L;
        const long double sRounded = std::floor(s + 0.5L);
        if (std::fabs(s - std::floor(s) - 0.5L) < 1e-6L) {
            ++nearTies;
        } else {
            EXPECT_EQ(SinEntry(i), static_cast<int64_t>(sRounded)) << i;
        }
        if (i == kLast) continue;
        const long double t = std::tan(angle) * 4294967296.0L;
        // The tangent's error grows with its size, so the tolerance does too. At i = 205884 the
        // tangent is about 65536, t is about 2.8e14 and tol about 0.28, so over half of the
        // possible fractions there count as undecided.
        const long double tol = 1e-15L * t + 1e-6L;
        if (std::fabs(t - std::floor(t) - 0.5L) < tol) {
            ++nearTies;
        } else {
            EXPECT_EQ(TanEntry(i), static_cast<int64_t>(std::floor(t + 0.5L))) << i;
        }
    }
    // Skipped samples are bounded, so the tolerances cannot quietly empty the comparison.
    EXPECT_LT(nearTies, 10);
}

TEST(FixLutGen, AssetLayout) {
    const auto bytes = BuildLutAsset();
    ASSERT_EQ(bytes.size(), 8u + 16u * kEntries);
    // Big-endian counts, then the entries.
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 0x03);
    EXPECT_EQ(bytes[2], 0x24);
    EXPECT_EQ(bytes[3], 0x3F);
    // n counts through both tables: the sines are 0 to kEntries - 1 and the tangents follow from
    // kEntries on.
    auto entry = [&bytes](size_t n) {
        uint64_t v = 0;
        for (size_t k = 0; k < 8; ++k) v = (v << 8) | bytes[8 + 8 * n + k];
        return static_cast<int64_t>(v);
    };
    EXPECT_EQ(entry(12345), SinEntry(12345));
    EXPECT_EQ(entry(kEntries + 12345), TanEntry(12345));
    EXPECT_EQ(entry(2 * kEntries - 1), BattleCore::FP::MaxValue.RawValue());
}

}  // namespace
}  // namespace Tools::FixLut
