/*
 * Checks that the span's length stays within the array for counts inside, at and past its ends,
 * and that writing through the span changes the array itself.
 */
#include "protocol/Counted.h"

#include <gtest/gtest.h>

#include <memory>

#include "protocol/schema/Item.h"
#include "protocol/schema/Role.h"

namespace {

TEST(Counted, ClampsTheCountToTheArray) {
    auto bag = std::make_unique<net::CSBagData>();
    struct Case {
        int32_t count;
        size_t size;
    };
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{1024, 1024}, Case{1025, 1024}, Case{-1, 0}, Case{INT32_MIN, 0}}) {
        bag->ItemCnt = c.count;
        EXPECT_EQ(net::Counted(bag->ItemData, bag->ItemCnt).size(), c.size) << c.count;
    }
    auto heroes = std::make_unique<net::CSShowHeroData>();
    // As an unsigned count this is the largest value, not -1, so it clamps to the 5 entries and
    // not to 0.
    heroes->HeroCnt = 0xFFFFFFFFu;
    EXPECT_EQ(net::Counted(heroes->HeroList, heroes->HeroCnt).size(), 5u);
    heroes->HeroCnt = 2;
    for (net::CSShowHeroEntry& e : net::Counted(heroes->HeroList, heroes->HeroCnt)) e.Star = 3;
    // The loop covered indexes 0 and 1 only.
    EXPECT_EQ(heroes->HeroList[1].Star, 3);
    EXPECT_EQ(heroes->HeroList[2].Star, 0);
}

}  // namespace
