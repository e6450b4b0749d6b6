// The check record from a snapshot: lists that fit are copied, a longer one is left out, booty stops
// at the award list's 32 items.

#include <gtest/gtest.h>

#include <memory>

#include "battle_client/driver/BattleHelper.h"

namespace KyvGame {
namespace {

using namespace BattleCore;

// Builds a snapshot with one player, whose three lists get the requested lengths, and four default
// monsters. The fixed values are the ones the test expects back.
BattleRuntimeCheckSnap Snapshot(size_t props, size_t booty, size_t skills) {
    BattleRuntimeCheckSnap snap;
    snap.Level = 3;
    snap.m_listMonsterData.resize(4);
    BattlePlayRuntimeData& p = snap.m_listPlayerData.emplace_back();
    p.m_roleID = 77;
    for (size_t i = 0; i < props; ++i) {
        // The item ID encodes the position, 100 + i, so a copied entry can be matched to its
        // source index.
        p.m_dropItemDataList.push_back(std::make_shared<BattleDropItemData>(
            BattleDropItemData{1, static_cast<uint32_t>(100 + i), 2, false, 5, 6}));
    }
    BootyConfigList list;
    for (size_t i = 0; i < booty; ++i) {
        auto cfg = std::make_shared<BootyConfig>();
        cfg->ItemID = static_cast<int32_t>(i + 1);
        cfg->ItemCnt = 10;
        cfg->ItemType = 2;
        cfg->ItemParam = {7, 8, 9};
        list.push_back(cfg);
    }
    // With no booty the member keeps its default instead of receiving an empty list.
    if (booty > 0) p.m_bootyAwardCfgs = list;
    for (size_t i = 0; i < skills; ++i) p.m_skillList.push_back(BattleSkillData{2, static_cast<uint32_t>(i + 1), 0});
    p.m_starMissionList.push_back(StarMissionData{4, 1, 1, 2, 1});
    return snap;
}

// The first three numbers are the lengths put into the snapshot, the last three the counts
// expected in the record.
struct Case {
    size_t props, booty, skills;
    int32_t itemCnt, awardCnt, skillCnt;
};

TEST(BattleHelperCheckData, CopiesTheListsThatFit) {
    // The rows cover empty lists, lists exactly at capacity and lists beyond it. In the last row
    // 21 props and 201 skills each give a count of 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {20, 32, 200, 20, 32, 200},
        {21, 40, 201, 0, 32, 0},  // too long: left out; booty cut at 32
    };
    for (const Case& c : cases) {
        auto check = std::make_unique<net::CSBattleRunCheckData>();
        BattleHelper::ConvSnap2Cs(Snapshot(c.props, c.booty, c.skills), *check);
        ASSERT_EQ(check->PlayerCount, 1);
        EXPECT_EQ(check->Level, 3);
        EXPECT_EQ(check->MonsterCount, 4);
        const net::CSBattlePlayerRunData& p = check->PlayerRunData[0];
        EXPECT_EQ(p.RoleID, 77u);
        EXPECT_EQ(p.BattleItemCnt, c.itemCnt) << c.props;
        EXPECT_EQ(p.BootyAwardList.AwardItemCnt, c.awardCnt) << c.booty;
        EXPECT_EQ(p.SkillCount, c.skillCnt) << c.skills;
        ASSERT_EQ(p.StarMissionCnt, 1);
        EXPECT_EQ(p.StarMissionList[0].StarParam3, 2);
        // Index 19 is the last of 20 entries, so its ID is 100 + 19 = 119.
        if (c.itemCnt > 0) {
            EXPECT_EQ(p.BattleItemList[19].ItemID, 119);
            EXPECT_EQ(p.BattleItemList[19].SpecData2, 6);
        }
        // Runs for 32 and for 40 booty entries. Index 31 holding ID 32 in both shows that the cut
        // keeps the first entries in order.
        if (c.awardCnt > 0) {
            EXPECT_EQ(p.BootyAwardList.AwardItem[31].AwardItemID, 32);
            EXPECT_EQ(p.BootyAwardList.AwardItem[31].AwardItemParam[2], 9);
        }
    }
}

}  // namespace
}  // namespace KyvGame
