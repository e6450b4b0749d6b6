#include "core/util/NetDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace KyvGame {
namespace {

std::string Walk(const NetDictionary<int, int>& d) {
    std::string out;
    d.ForEach([&out](int k, int v) { out += std::to_string(k) + "=" + std::to_string(v) + " "; });
    return out;
}

TEST(NetDictionaryTest, FreedSlotsAreReusedNewestFirst) {
    NetDictionary<int, int> d;
    for (int k : {10, 20, 30, 40}) d.Set(k, k / 10);
    EXPECT_EQ(Walk(d), "10=1 20=2 30=3 40=4 ");
    d.Remove(20);
    d.Remove(40);
    d.Set(50, 5);  // takes 40's slot, the last freed
    d.Set(60, 6);  // then 20's
    d.Set(70, 7);  // appended
    EXPECT_EQ(Walk(d), "10=1 60=6 30=3 50=5 70=7 ");
    d.Set(30, 9);  // a replaced entry keeps its place
    EXPECT_EQ(Walk(d), "10=1 60=6 30=9 50=5 70=7 ");
    EXPECT_EQ(d.Count(), 5u);
    EXPECT_FALSE(d.Remove(99));
    ASSERT_NE(d.Get(60), nullptr);
    EXPECT_EQ(*d.Get(60), 6);
}

}  // namespace
}  // namespace KyvGame
