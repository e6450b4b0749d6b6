#include "battle/frame/PlatformListSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "battle/fixmath/TSRandom.h"
#include "battle/fixmath/TraceHashTestUtil.h"

namespace BattleCore {
namespace {

std::vector<int32_t> Iota(int32_t n) {
    std::vector<int32_t> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// A consistent comparison sorts, whatever the length.
TEST(PlatformListSort, ConsistentComparisonsSort) {
    TSRandom random = TSRandom::New(99);
    for (int32_t n : {0, 1, 2, 3, 16, 17, 40, 100, 1000}) {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < n; ++i) v.push_back(random.Next(0, 50));
        std::vector<int32_t> expect = v;
        std::sort(expect.begin(), expect.end());
        PlatformListSort(v, [](int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); });
        EXPECT_EQ(v, expect) << n;
    }
}

// "Always greater": up to 16 elements the insertion sort moves nothing (2 and 3 are swapped
// pairwise, which reverses them); 17 go through one partition, whose median-of-three and pair
// swaps leave this order (traced by hand).
TEST(PlatformListSort, AlwaysGreaterKeepsThePlatformsPermutation) {
    auto greater = [](int32_t, int32_t) { return 1; };
    std::vector<int32_t> two = Iota(2), three = Iota(3), sixteen = Iota(16), seventeen = Iota(17);
    PlatformListSort(two, greater);
    PlatformListSort(three, greater);
    PlatformListSort(sixteen, greater);
    PlatformListSort(seventeen, greater);
    EXPECT_EQ(two, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(three, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(sixteen, Iota(16));
    EXPECT_EQ(seventeen, (std::vector<int32_t>{16, 14, 13, 12, 11, 10, 9, 15, 8, 6, 5, 4, 3, 2, 1, 7, 0}));
    // 40 partition once more on both sides (traced by hand too); 100 go deeper, pinned by a hash.
    std::vector<int32_t> forty = Iota(40);
    PlatformListSort(forty, greater);
    EXPECT_EQ(forty, (std::vector<int32_t>{20, 22, 23, 24, 25, 26, 27, 28, 21, 29, 31, 32, 33, 34, 35, 36, 37, 30, 39, 19,
                                           0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 38, 18}));
    std::vector<int32_t> hundred = Iota(100);
    PlatformListSort(hundred, greater);
    testing::Fnv h;
    for (int32_t x : hundred) h.Add(static_cast<uint64_t>(x));
    std::vector<int32_t> sorted = hundred;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(100)) << "a permutation";
    EXPECT_EQ(h.h, 16631800532974356227ull);
}

// The friend ordering: 1 for an element of the owner's kind (here 0), -1 for any other. A pivot of
// another kind sends the scan off the list; the platform gives up there, and the list keeps the
// median-of-three's swaps (traced by hand for 40 with the owner in front).
TEST(PlatformListSort, PivotOfAnotherKindRunsOffTheList) {
    std::vector<int32_t> v = Iota(40);
    auto ownKindFirst = [](int32_t a, int32_t) { return a == 0 ? 1 : -1; };
    EXPECT_THROW(PlatformListSort(v, ownKindFirst), PlatformSortError);
    std::vector<int32_t> expect = Iota(40);
    expect[0] = 19;
    expect[19] = 38;
    expect[38] = 39;
    expect[39] = 0;
    EXPECT_EQ(v, expect);
    // Up to 16 elements the insertion sort never leaves the list: the others come first, reversed.
    std::vector<int32_t> small = Iota(6);
    PlatformListSort(small, ownKindFirst);
    EXPECT_EQ(small, (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
}

}  // namespace
}  // namespace BattleCore
