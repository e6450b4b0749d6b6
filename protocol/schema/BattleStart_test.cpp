/*
 * Checks the records that start a battle: their sizes, the limits of their counts, and how
 * unsigned counts and fixed-point values travel. Most tests pack a record and look at the code and
 * bytes; the one on unsigned counts unpacks prepared bytes instead.
 */
#include "protocol/schema/BattleStart.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

// Adds up to 74. The battle record file tests use the same figure: with 40 bytes before the start
// parameters, the player count sits at offset 114.
constexpr size_t kStartHead = 4 + 16 + 4 + 1 + 4 + 4 + 1 + 40;  // up to the player count

TEST(BattleStartRecords, SizesAndCodes) {
    // Without players the start parameters take 74 + 12 = 86 bytes: the player count, the limit
    // count of the level config and the last battle time. Rows that fail include the count that
    // was refused, so both bad player counts stop at 74 + 4 = 78.
    ExpectPacks({
        {"start without players", Make<CSBattleLevelStartParam>(), 0, kStartHead + 4 + 4 + 4},
        {"3 players", Make<CSBattleLevelStartParam>([](auto& r) { r.PlayerCount = 3; }), -7, kStartHead + 4},
        {"-1 players", Make<CSBattleLevelStartParam>([](auto& r) { r.PlayerCount = -1; }), -6, kStartHead + 4},
        {"game-play data", Make<CSBattleGamePlayData>(), 0, 40},
        {"player", Make<CSBattlePlayerData>(), 0, 8 + 44 + 36},
        {"hero without skills", Make<CSBattleHeroEntry>(), 0, 32},
        {"hero with 2 skills", Make<CSBattleHeroEntry>([](auto& r) { r.SkillIDCnt = 2; }), 0, 40},
        {"hero with 3 skills", Make<CSBattleHeroEntry>([](auto& r) { r.SkillIDCnt = 3; }), -7, 32},
        {"line-up of 6", Make<CSBattleHeroData>([](auto& r) { r.HeroCnt = 6; }), -7, 4},
        {"21 attributes", Make<CSGlobalAttrData>([](auto& r) { r.AttrCount = 21; }), -7, 4},
        {"33 special talents", Make<CSBattleTalentData>([](auto& r) { r.SpecialCount = 33; }), -7, 8},
        {"201 skills", Make<CSLevelActorRunData>([](auto& r) { r.SkillCount = 201; }), -7, 20},
        {"65 privileges", Make<CSBattlePlayerBaseData>([](auto& r) { r.PrivilegeCnt = 65; }), -7, 44},
        // The two privilege entries look alike; the battle's carries a raw Q32.32 value.
        {"privilege entry", Make<CSPrivilegeEntry>(), 0, 5},
        {"battle privilege entry", Make<CSBattlePrivilegeEntry>(), 0, 9},
        {"attribute impact", Make<CSAttrImpactData>(), 0, 11},
    });
}

TEST(BattleStartRecords, HeroCountIsUnsigned) {
    // The same four bytes FF give two codes: the hero count is unsigned and reads as far too
    // large, -7, while the skill count is signed and reads as -1, hence -6.
    ExpectUnpacks({
        {"4294967295 heroes", Make<CSBattleHeroData>(), Bytes({{0xFFFFFFFF, 4}}), -7, 4},
        {"-1 skill ids", Make<CSBattleHeroEntry>(), [] {
             // Seven four-byte fields come before the skill count, so reading stops after 28 + 4 =
             // 32 bytes.
             auto b = Bytes({{0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0xFFFFFFFF, 4}});
             return b;
         }(),
         -6, 32},
    });
}

TEST(BattleStartRecords, FixedPointTravelsAsItsRawPattern) {
    auto impact = std::make_unique<CSAttrImpactData>();
    impact->DataType = 1;
    impact->AddType = 2;
    // The raw value is 2 to the power 32, so the upper four bytes hold 1 and the lower four 0;
    // with 2 + 1 bytes before it the record has 11.
    impact->Value = 4294967296LL;  // 1.0
    EXPECT_EQ(Pack(*impact).bytes, Bytes({{1, 2}, {2, 1}, {1, 4}, {0, 4}}));
}

TEST(BattleStartRecords, NoPlayersStillCarriesTheLevelConfig) {
    auto start = std::make_unique<CSBattleLevelStartParam>();
    start->LevelConfig.FreqLimitCfgCnt = 1;
    start->LevelConfig.FreqLimitCfgList[0].Key = 7;
    start->LastOnlyBattleTime = 90;
    std::vector<uint8_t> bytes = Pack(*start).bytes;
    // One limit entry takes 21 bytes, so the total is 74 + 4 + 4 + 21 + 4 = 107. The entry follows
    // its count directly, with no bytes in between for absent players.
    ASSERT_EQ(bytes.size(), kStartHead + 4 + 4 + 21 + 4);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + kStartHead, bytes.begin() + kStartHead + 12),
              Bytes({{0, 4}, {1, 4}, {7, 4}}));
}

}  // namespace
