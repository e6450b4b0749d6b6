/*
 * Exercises the records for star-up, rank-up and decomposing, whose lists nest: a one-key request
 * holds heroes, a hero holds cost groups, and a group holds hero numbers and items. Limits are
 * checked at several of these levels, followed by a read back of a fully counted request and a
 * copy of a partly filled group.
 */
#include "protocol/schema/HeroGrowth.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(HeroGrowthRecords, SizesAndCodes) {
    // The same kind of list has different limits by request: three cost groups pass in a star-up,
    // giving 12 + 3 * 12 = 48 bytes, but fail in a special rank-up.
    ExpectPacks({
        {"cost heroes -1", Make<CSHeroUpStarCostHeroGroupEntry>([](auto& r) { r.CostHeroCnt = -1; }), -6, 8},
        {"cost heroes 9", Make<CSHeroUpStarCostHeroGroupEntry>([](auto& r) { r.CostHeroCnt = 9; }), -7, 8},
        {"cost items 3 after 2 heroes",
         Make<CSHeroUpStarCostHeroGroupEntry>([](auto& r) {
             // Two valid hero numbers are written before the item count is refused, so the size is
             // 8 + 2 * 4 + 4 = 20.
             r.CostHeroCnt = 2;
             r.CostItemCnt = 3;
         }),
         -7, 20},
        {"star-up without groups", Make<CSHeroStarUpReq>(), 0, 12},
        {"star-up with 3 groups", Make<CSHeroStarUpReq>([](auto& r) { r.CostHeroGroupCnt = 3; }), 0, 12 + 3 * 12},
        {"star-up with 5 groups", Make<CSHeroStarUpReq>([](auto& r) { r.CostHeroGroupCnt = 5; }), -7, 12},
        {"special rank-up with 3 groups", Make<CSSpHeroUpJieJiReq>([](auto& r) { r.CostHeroGroupCnt = 3; }), -7, 8},
        {"decompose answer 256",
         Make<CSHeroDecomposeRes>([](auto& r) { r.DecomposeHeroNum = 256; }), 0, 5 + 4 + 256 * 4 + 4},
        {"decompose answer 257", Make<CSHeroDecomposeRes>([](auto& r) { r.DecomposeHeroNum = 257; }), -7, 9},
        {"one-key star-up 65", Make<CSHeroOneKeyStarUpReq>([](auto& r) { r.HeroCnt = 65; }), -7, 4},
        {"one-key answer 65 ids", Make<CSHeroOneKeyStarUpRes>([](auto& r) { r.HeroIDCnt = 65; }), -7, 9},
        {"line-up records 33",
         Make<CSNotifyHeroZhenRongBootyRecord>([](auto& r) { r.ZhenRongAwardedCnt = 33; }), -7, 4},
        {"skill book", Make<CSHeroSeeSkillReq>(), 0, 1},
    });
}

TEST(HeroGrowthRecords, SixtyFourOneKeyEntriesReadBack) {
    auto sent = std::make_unique<CSHeroOneKeyStarUpReq>();
    sent->HeroCnt = 64;
    // Every hero counts four groups, but only the last group counts a hero number, so groups with
    // and without entries alternate on the wire.
    for (auto& hero : sent->HeroList) {
        hero.CostHeroGroupCnt = 4;
        hero.CostHeroGroupList[3].CostHeroCnt = 1;
        hero.CostHeroGroupList[3].CostHeroNoList[0] = 8;
    }
    auto read = std::make_unique<CSHeroOneKeyStarUpReq>();
    EXPECT_EQ(Unpack(*read, Pack(*sent).bytes).code, 0);
    // This is the last hero number in the data; a wrong size in an earlier group would shift it.
    EXPECT_EQ(read->HeroList[63].CostHeroGroupList[3].CostHeroNoList[0], 8);
}

TEST(HeroGrowthRecords, CopyToLeavesUncountedSlots) {
    auto source = std::make_unique<CSHeroUpStarCostHeroGroupEntry>();
    source->CostHeroCnt = 3;
    source->CostItemCnt = 2;
    // The source fills all eight slots while counting three. Slot 3 holds 4 there, so the 99
    // surviving in the target proves that the copy stops at the count.
    for (int i = 0; i < 8; ++i) source->CostHeroNoList[i] = i + 1;
    source->CostItemList[1].ItemID = 5;
    auto target = std::make_unique<CSHeroUpStarCostHeroGroupEntry>();
    target->CostHeroNoList[3] = 99;
    source->CopyTo(*target);
    EXPECT_EQ(target->CostHeroNoList[2], 3);
    EXPECT_EQ(target->CostHeroNoList[3], 99);
    // Index 1 is the last item covered by CostItemCnt = 2, which shows that the second list is
    // copied by its own count.
    EXPECT_EQ(target->CostItemList[1].ItemID, 5);
}

}  // namespace
