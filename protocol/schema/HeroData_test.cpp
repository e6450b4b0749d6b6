/*
 * Covers the hero roster and its related records: packed sizes, list limits, reading a full roster
 * back and copying. The size constants describe the parts before and inside the hero list, so that
 * expected sizes can be composed from them. Writer and reader are both expected to refuse 513
 * heroes right after the hero count.
 */
#include "protocol/schema/HeroData.h"

#include "protocol/PackCasesTestUtil.h"
#include "protocol/schema/BattleStart.h"

namespace {

using namespace net;
using namespace net::testing;

// Comes to 33 bytes, the last 4 being the hero count, which is why a refused roster stops exactly
// here.
constexpr size_t kHeroHead = 4 + 4 + 4 + 4 + 4 + 1 + 4 + 4 + 4;  // roster up to the hero count
constexpr size_t kHero = 36;                                    // CSHeroEntry without star-up stages

TEST(HeroDataRecords, SizesAndCodes) {
    // A full roster takes 33 + 512 * 36 + 16 = 18481 bytes. The fetter count lies behind the
    // heroes and an 8-byte part, so 17 fetters with no heroes fail at 33 + 8 + 4 = 45.
    ExpectPacks({
        {"empty roster keeps its nested records", Make<CSHeroData>(), 0, kHeroHead + 8 + 4 + 4},
        {"512 heroes", Make<CSHeroData>([](auto& r) { r.HeroNum = 512; }), 0, kHeroHead + 512 * kHero + 16},
        {"513 heroes", Make<CSHeroData>([](auto& r) { r.HeroNum = 513; }), -7, kHeroHead},
        {"17 fetters", Make<CSHeroData>([](auto& r) { r.FetterNum = 17; }), -7, kHeroHead + 8 + 4},
        {"fight plan of 6", Make<CSFightPlanData>([](auto& r) { r.HeroNum = 6; }), -7, 4},
        {"5 star-up stages", Make<CSHeroEntry>([](auto& r) { r.MinStarCnt = 5; }), -7, 24},
        {"public attributes -1", Make<CSPublicHeroAttrData>([](auto& r) { r.AttrCount = -1; }), -6, 4},
        {"public attributes 21", Make<CSPublicHeroAttrData>([](auto& r) { r.AttrCount = 21; }), -7, 4},
        {"public heroes 5", Make<CSPublicHeroData>([](auto& r) { r.HeroNum = 5; }), 0, 4 + 5 * (kHero + 4 + 4)},
        {"public heroes 6", Make<CSPublicHeroData>([](auto& r) { r.HeroNum = 6; }), -7, 4},
        // A public impact carries a float value, the battle's a raw Q32.32 one.
        {"public attribute impact", Make<CSPublicAttrImpactData>(), 0, 2 + 1 + 4},
        {"battle attribute impact", Make<CSAttrImpactData>(), 0, 2 + 1 + 8},
    });
}

TEST(HeroDataRecords, FullRosterReadsBack) {
    auto sent = std::make_unique<CSHeroData>();
    sent->HeroNum = 512;
    // The last slot is marked because it reads back correctly only if the 511 entries before it
    // were consumed with the right size.
    sent->HeroList[511].HeroID = 1001;
    auto read = std::make_unique<CSHeroData>();
    Unpacked u = Unpack(*read, Pack(*sent).bytes);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(read->HeroList[511].HeroID, 1001u);
    // These widths add up to the 33 bytes of the head, with 513 as the hero count. No hero data is
    // needed, since the count is refused before an entry is read.
    ExpectUnpacks({{"513 heroes", Make<CSHeroData>(), Bytes({{0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 1},
                                                               {0, 4}, {0, 4}, {513, 4}}),
                    -7, static_cast<int32_t>(kHeroHead)}});
}

TEST(HeroDataRecords, CopyToCopiesOnlyCountedFetters) {
    auto source = std::make_unique<CSHeroData>();
    source->FetterNum = 3;
    // One slot more than FetterNum is filled: slot 3 holds 13 in the source, and a copy of it
    // would overwrite the 99 in the target.
    for (int i = 0; i < 4; ++i) source->FetterList[i].FetterLv = 10 + i;
    auto target = std::make_unique<CSHeroData>();
    target->FetterList[3].FetterLv = 99;
    source->CopyTo(*target);
    EXPECT_EQ(target->FetterList[2].FetterLv, 12u);
    EXPECT_EQ(target->FetterList[3].FetterLv, 99u);
}

}  // namespace
