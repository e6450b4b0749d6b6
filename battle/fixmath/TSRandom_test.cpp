/*
 * Checks that the generator reproduces the standard Mersenne Twister and that each range form maps
 * and consumes draws as expected, then tests weighted picking on top of it. Many tests run two
 * generators from one seed side by side: one goes through the function under test, the other
 * repeats the expected arithmetic by hand. If both still agree on the next draw, the function
 * consumed the expected number of draws.
 */
#include "battle/fixmath/TSRandom.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "battle/fixmath/RandomUtil.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

TEST(TSRandom, ReferenceSequence) {
    TSRandom r = TSRandom::New(5489);
    EXPECT_EQ(r.GenRandInt32(), 3499211612u);
    EXPECT_EQ(r.GenRandInt32(), 581869302u);
    EXPECT_EQ(r.GenRandInt32(), 3890346734u);
    TSRandom ten = TSRandom::New(5489);
    // Discards 9999 outputs so that the next is the 10000th, the value the C++ standard prescribes
    // for a default-seeded mt19937.
    for (int i = 1; i < 10000; ++i) ten.GenRandInt32();
    EXPECT_EQ(ten.GenRandInt32(), 4123659995u);
}

TEST(TSRandom, MatchesTheStandardTwisterOverLongRuns) {
    // Negative seeds check the conversion to uint32_t: -1 must seed like 4294967295.
    for (int32_t seed : {0, 1, 42, -1, INT32_MIN, 123456789}) {
        TSRandom r = TSRandom::New(seed);
        std::mt19937 ref(static_cast<uint32_t>(seed));
        // 5000 draws make the 624-word state regenerate nine times, so errors that only show after
        // the first block are caught.
        for (int i = 0; i < 5000; ++i) ASSERT_EQ(r.GenRandInt32(), ref()) << seed << " draw " << i;
    }
}

TEST(TSRandom, UnseededGeneratorSeedsItselfWith5489) {
    TSRandom unseeded;
    TSRandom seeded = TSRandom::New(5489);
    // Going past 624 draws also shows that the self-seeding is not repeated at the second block.
    for (int i = 0; i < 700; ++i) ASSERT_EQ(unseeded.Next(), seeded.Next());
}

TEST(TSRandom, IntegerRanges) {
    TSRandom a = TSRandom::New(7), b = TSRandom::New(7);
    EXPECT_EQ(a.Next(5, 5), 5);  // no draw
    // The streams still agree, which proves that the equal-bounds call above took no draw.
    EXPECT_EQ(a.Next(), b.Next());
    for (int i = 0; i < 2000; ++i) {
        const int32_t reversed = a.Next(10, 0);
        ASSERT_EQ(reversed, b.Next(0, 10));
        ASSERT_GE(reversed, 0);
        ASSERT_LT(reversed, 10);
    }
    TSRandom c = TSRandom::New(9), d = TSRandom::New(9);
    // The range is 4 - (-3) = 7, and one draw is taken from each generator.
    EXPECT_EQ(c.Next(-3, 4), -3 + d.Next() % 7);
    EXPECT_EQ(c.Next(), d.Next() >> 0);
    EXPECT_EQ(TSRandom::MaxRandomInt(), 2147483647);
    // More than 2^31 - 1 apart, the range wraps to -1 and every draw gives min.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(c.Next(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(TSRandom, FixedPointRanges) {
    TSRandom a = TSRandom::New(11), b = TSRandom::New(11);
    EXPECT_EQ(a.Next(FP(3), FP(3)), FP(3));  // no draw
    for (int i = 0; i < 2000; ++i) {
        const FP f = a.Next01();
        const int32_t r = b.Next();
        // For the bounds 0 and 1 the formula reduces to the draw's fraction times one plus
        // Precision.
        ASSERT_EQ(f, (FP(r) / FP(2147483647)) * (FP::One + FP::Precision));
        ASSERT_GE(f, FP::Zero);
        // Strict only because these 2000 draws do not include the largest one, which lands above
        // one as computed below.
        ASSERT_LT(f, FP::One);
    }
    // The largest draw reaches one step past the top; the next one stays below it.
    EXPECT_EQ((FP(2147483647) / FP(2147483647)) * (FP::One + FP::Precision), FP::One + FP::Precision);
    EXPECT_LT((FP(2147483646) / FP(2147483647)) * (FP::One + FP::Precision), FP::One);

    TSRandom c = TSRandom::New(12), d = TSRandom::New(12);
    const FP lo = FP(-2), hi = FP(5);
    // Passed in reverse on purpose: the result must equal the formula for the ordered bounds.
    const FP v = c.Next(hi, lo);
    EXPECT_EQ(v, d.NextFP() * ((hi - lo) + FP::Precision) + lo);
    const TSVector2 p = c.RandomInsideCircle(FP(3));
    // x must be drawn before y here too, or the two streams would be paired the wrong way round.
    const FP x = d.Next(-FP(3), FP(3));
    const FP y = d.Next(-FP(3), FP(3));
    EXPECT_EQ(p, TSVector2(x, y));
}

// A sample entry for the picker. The defaulted comparison lets whole result lists be checked with
// EXPECT_EQ.
struct Item {
    std::string name;
    uint32_t weight;
    bool putBack = false;
    bool operator==(const Item&) const = default;
};

const std::function<uint32_t(const Item&)> kWeight = [](const Item& i) { return i.weight; };
const std::function<bool(const Item&)> kPutBack = [](const Item& i) { return i.putBack; };

TEST(RandomUtil, PicksByWeightWithoutReplacement) {
    const std::vector<Item> items{{"a", 1}, {"zero", 0}, {"c", 3}};
    RandomUtil util;
    for (int32_t seed = 0; seed < 300; ++seed) {
        TSRandom random = TSRandom::New(seed);
        std::vector<Item> picked;
        // Only two items carry weight, so two picks without replacement must return both, in
        // either order, for every seed.
        ASSERT_TRUE(util.RandomItem(random, items, 2, kWeight, kPutBack, picked, true));
        ASSERT_EQ(picked.size(), 2u) << seed;
        EXPECT_NE(picked[0].name, "zero");
        EXPECT_NE(picked[1].name, "zero");
        EXPECT_NE(picked[0].name, picked[1].name);
    }
}

TEST(RandomUtil, DrawsOnceAPickFromTheBattleGenerator) {
    const std::vector<Item> items{{"a", 1}, {"b", 3}};
    TSRandom random = TSRandom::New(3), shadow = TSRandom::New(3);
    RandomUtil util;
    std::vector<Item> picked;
    ASSERT_TRUE(util.RandomItem(random, items, 1, kWeight, kPutBack, picked, true));
    // The weights add up to 4, so the expected pick comes from a draw between 0 and 4: below 1 it
    // is "a", otherwise "b".
    const FP r = shadow.Next(FP::Zero, FP(4));
    EXPECT_EQ(picked[0].name, r < FP(1) ? "a" : "b");
    // Equal next draws show that one pick used exactly one draw.
    EXPECT_EQ(random.Next(), shadow.Next());
}

TEST(RandomUtil, ZeroWeightWarnsAndKeepsEarlierPicks) {
    auto* sink = KyvGame::testing::InstallBLogSink();
    WukGame::BLogger::SetLevel(31);
    // Must follow SetLevel, or its own log entry would be counted among the warnings.
    sink->events.clear();  // the level change is logged too
    auto warnings = [sink] {
        std::vector<std::string> lines;
        for (const auto& e : sink->events) {
            EXPECT_EQ(e.Level, WukGame::BLogLevel::WARNING);
            // Keeps the text after the last '|'. Without a '|', rfind returns npos, and npos + 1
            // wraps to 0, so the whole message is kept.
            lines.push_back(e.Message.substr(e.Message.rfind('|') + 1));
        }
        return lines;
    };
    RandomUtil util;
    TSRandom random = TSRandom::New(1);
    std::vector<Item> picked{{"earlier", 1}};
    EXPECT_FALSE(util.RandomItem(random, std::vector<Item>{{"x", 0}, {"y", 0}}, 1, kWeight, kPutBack, picked, false));
    EXPECT_EQ(warnings(), std::vector<std::string>{"RandomItem error. sumWeight is 0"});
    // With false as the last argument, the entry already in the list survives the failed call.
    EXPECT_EQ(picked.size(), 1u);

    // After the only weighted item is taken, the next round finds no weight.
    EXPECT_FALSE(util.RandomItem(random, std::vector<Item>{{"x", 0}, {"y", 5}}, 2, kWeight, kPutBack, picked, true));
    // With true, the earlier entry is gone, yet the pick made before the failure stays.
    EXPECT_EQ(picked, (std::vector<Item>{{"y", 5}}));
    // The sink was not cleared in between, so this counts the warnings of both failed calls.
    EXPECT_EQ(warnings().size(), 2u);
    WukGame::BLogger::SetLevel(0);

    // Asking for no items succeeds even though no item has weight, and the list is still emptied.
    EXPECT_TRUE(util.RandomItem(random, std::vector<Item>{{"x", 0}}, 0, kWeight, kPutBack, picked, true));
    EXPECT_TRUE(picked.empty());
}

TEST(RandomUtil, PutBackItemsCanComeEveryRound) {
    RandomUtil util;
    TSRandom random = TSRandom::New(5);
    std::vector<Item> picked;
    // A single item can fill five picks only if it returns to the pool after each round.
    ASSERT_TRUE(util.RandomItem(random, std::vector<Item>{{"again", 2, true}}, 5, kWeight, kPutBack, picked, true));
    EXPECT_EQ(picked.size(), 5u);
    // Without a put-back rule nothing is put back.
    ASSERT_TRUE(util.RandomItem(random, std::vector<Item>{{"a", 2, true}, {"b", 2, true}}, 2, kWeight, {}, picked,
                                true));
    // Both items are flagged for put-back, but the empty function means the flag is not consulted,
    // so each comes once.
    EXPECT_NE(picked[0].name, picked[1].name);
}

}  // namespace
}  // namespace BattleCore
