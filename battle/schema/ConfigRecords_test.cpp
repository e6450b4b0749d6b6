/*
 * Checks how configuration rows are laid out when packed and read back. Rows are filled in memory
 * and turned into bytes either by the record's own pack or by the table writer's RowBytes; the
 * first test holds the two to the same bytes, and the others use that layout for sizes and round
 * trips. Expected sizes are written as sums in field order, so a changed field shows up as a
 * different term.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/config/ResBinTestUtil.h"
#include "battle/schema/RecordTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

TEST(ConfigRecords, PackWritesTheFieldsInOrder) {
    auto level = std::make_unique<LevelBaseConfig>();
    level->LevelID = 1;
    level->LogicType = 4;
    // The raw value counts steps of 1/2^32: -1.5 * 4294967296 = -6442450944.
    level->HpAddRate = FP::FromRaw(-6442450944);  // -1.5
    level->DropBootyItemID = 77;
    auto p = Pack(*level);
    EXPECT_EQ(p.code, 0);
    // The same bytes as the table writer's, so a packed row reads back from a table file.
    EXPECT_EQ(p.bytes, RowBytes(*level));
    ASSERT_EQ(p.bytes.size(), 4u + 3 * 4 + 1 + 3 * 8 + 6 * 4 + 2 * 4 + 4 * 4);
    // DropBootyItemID is the row's last field, so its four bytes must close the row.
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.end() - 4, p.bytes.end()), (std::vector<uint8_t>{0, 0, 0, 77}));

    // A text past its maximum stops the packing with the codec's code.
    auto buff = std::make_unique<BuffConfig>();
    // 127 characters and the terminator make 128 bytes, which still fits; one more character makes
    // 129 and fails.
    buff->ImmunityAttrID = std::string(127, 'a');
    EXPECT_EQ(Pack(*buff).code, 0);
    buff->ImmunityAttrID = std::string(128, 'a');
    EXPECT_EQ(Pack(*buff).code, ProtoBase::PbError::PB_ERR_STR_LEN_TOO_BIG);
}

TEST(ConfigRecords, FixedPointTravelsAsItsRawValue) {
    auto level = std::make_unique<LevelBaseConfig>();
    level->LevelID = 10101;
    level->ChapterID = -1;
    level->LogicType = 4;
    level->HpAddRate = FP::FromRaw(6442450944);  // 1.5
    std::vector<uint8_t> bytes = RowBytes(*level);
    ASSERT_EQ(bytes.size(), 4u + 3 * 4 + 1 + 3 * 8 + 6 * 4 + 2 * 4 + 4 * 4);
    // LevelID, ChapterID, ChallengeID, Difficult, LogicType, then HpAddRate.
    const std::vector<uint8_t> rate(bytes.begin() + 17, bytes.begin() + 25);
    // The fields before it take 4 + 3 * 4 + 1 = 17 bytes. In the eight bytes taken there, 1.5 is
    // the whole part 1 in the upper four and one half, 0x80000000, in the lower four.
    EXPECT_EQ(rate, (std::vector<uint8_t>{0, 0, 0, 1, 0x80, 0, 0, 0}));

    auto back = std::make_unique<LevelBaseConfig>();
    EXPECT_EQ(Unpack(*back, bytes).code, 0);
    EXPECT_TRUE(*back == *level);
    EXPECT_EQ(back->HpAddRate.RawValue(), 6442450944);
}

TEST(ConfigRecords, RowSizes) {
    // Arrays are written whole and without counts.
    EXPECT_EQ(RowBytes(ResAttrImpactData()).size(), 11u);
    // The 11 is the entry size measured above; the three slots take 33 bytes even though none is
    // filled in.
    EXPECT_EQ(RowBytes(HeroBaseConfig()).size(), 4u + 4 + 3 * 11 + 4 + 4);
    EXPECT_EQ(RowBytes(LevelMapConfig()).size(), 4u + 5 * 16);
    EXPECT_EQ(RowBytes(MonsterCfg()).size(),
              4u + 4 + 8 + 1 + 10 * 4 + 4 * 4 + 4 * 4 + 1 + 4 * 11 + 4 + 4 + 1 + 8 + 8 + 4 + 4 + 8 + 1 + 1 + 2 * 22);
    EXPECT_EQ(RowBytes(BuffAttrConfig()).size(), 4u + 4 + 8 + 1 + 28 + 9 + 4 * 11 + (4 + 8 * 8) + 2 * 4);
    // An empty text is its length 1 and the terminator.
    EXPECT_EQ(RowBytes(BuffConfig()).size(), 4u + 3 + 4 + 10 + 5 + 1 + 4);
}

TEST(ConfigRecords, MonsterWaveConfigRoundTripsItsArrays) {
    auto wave = std::make_unique<MonsterWaveConfig>();
    wave->BattleType = 2;
    wave->KillAddPropertyList[0].KillMonsterCount = 10;
    wave->KillAddPropertyList[1].KillMonsterCount = 20;
    // A raw value of -5 lies just below zero, so a lost sign or rounding of the lowest bits would
    // show.
    wave->KillAddPropertyList[1].RefreshInterval = FP::FromRaw(-5);
    wave->PathIdxList = {1, 2, 3, 4};
    wave->ExtraGenNumToBoss = 9;
    auto packed = Pack(*wave);
    ASSERT_EQ(packed.code, 0);
    auto back = std::make_unique<MonsterWaveConfig>();
    EXPECT_EQ(Unpack(*back, packed.bytes).code, 0);
    EXPECT_TRUE(*back == *wave);
    EXPECT_EQ(back->KillAddPropertyList[1].RefreshInterval.RawValue(), -5);
    EXPECT_EQ(back->PathIdxList[3], 4u);
}

TEST(ConfigRecords, UnusedSlotsReadAsZero) {
    auto hero = std::make_unique<HeroBaseConfig>();
    hero->BeginAttrList[0].DataType = 0;  // an empty first slot does not end the array
    hero->BeginAttrList[1].DataType = 2;
    hero->BeginAttrList[1].Value = FP(7);
    auto back = std::make_unique<HeroBaseConfig>();
    // The target's third slot is made dirty on purpose: the 9 must be overwritten with the row's
    // zero, which skipping unused slots would not do.
    back->BeginAttrList[2].AddType = 9;
    EXPECT_EQ(Unpack(*back, RowBytes(*hero)).code, 0);
    EXPECT_EQ(back->BeginAttrList[1].Value, FP(7));
    EXPECT_EQ(back->BeginAttrList[2].AddType, 0);
}

}  // namespace
}  // namespace BattleCore
