/*
 * Checks the four tables of MissionAchieveConfigMgr through files built in memory: hits and logged
 * misses by id, the order of the dispatch list, and the fixed arrays of an achievement record. The
 * files are stored before the manager is created.
 */
#include "config/mgr/MissionAchieveConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

using MissionAchieveConfigMgrTest = testing::ConfigMgrTest;

TEST_F(MissionAchieveConfigMgrTest, MissionsByIdAndTheDispatchList) {
    Put<AchieveBaseConfig>({[](auto& r) {
        r.ID = 5;
        r.Classify = 2;
        r.ClassifySubType = 1;
        r.BootyIDList = {9, 0, 0};
    }});
    Put<MissionConfig>({[](auto& r) {
        r.MissionID = 1;
        r.MissionDesc = "daily";
    }});
    // The ids go in as 3, then 2, so that the list check below can tell file order from order by
    // id.
    Put<RewardMissionConfig>({[](auto& r) { r.MissionID = 3; }, [](auto& r) { r.MissionID = 2; }});
    Put<YueKaTaskConfig>({[](auto& r) {
        r.MissionID = 4;
        r.RewardId = 40;
    }});
    MissionAchieveConfigMgr mgr;
    EXPECT_EQ(mgr.GetAchieveBaseConfig(5)->BootyIDList[0], 9u);
    EXPECT_EQ(mgr.GetDailyMissionCfg(1)->MissionDesc, "daily");
    EXPECT_EQ(mgr.GetRewardMissionCfg(2)->MissionID, 2u);
    EXPECT_EQ(mgr.GetMissionChallengeConfig(4)->RewardId, 40u);
    ASSERT_EQ(mgr.GetMissionOfferRewardCfgList().size(), 2u);
    EXPECT_EQ(mgr.GetMissionOfferRewardCfgList()[0]->MissionID, 3u);
    // Has to stand before the misses below, because the count covers all error lines recorded so
    // far.
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(mgr.GetAchieveBaseConfig(6), nullptr);
    EXPECT_EQ(mgr.GetDailyMissionCfg(6), nullptr);
    EXPECT_EQ(mgr.GetRewardMissionCfg(6), nullptr);
    EXPECT_EQ(mgr.GetMissionChallengeConfig(6), nullptr);
    // Id 6 is in none of the four tables, so each look-up adds one line with this ending.
    EXPECT_EQ(Errors("failed, key: 6!"), 4);
    EXPECT_EQ(mgr.AchieveBaseConfigs().Data().Count(), 1u);
}

TEST_F(MissionAchieveConfigMgrTest, AMissingDispatchFileGivesAnEmptyList) {
    MissionAchieveConfigMgr mgr;
    // Callers can loop over the result without a null check even when the file is absent.
    EXPECT_TRUE(mgr.GetMissionOfferRewardCfgList().empty());
}

TEST_F(MissionAchieveConfigMgrTest, AchievementRecordsAlwaysHoldTheirArrays) {
    // Nothing is filled in, so the zeros come from the type itself. Written out, the record takes
    // 61 bytes, with the arrays at full length although they hold only zeros.
    auto fresh = std::make_unique<AchieveBaseConfig>();
    EXPECT_EQ(fresh->BootyIDList, (std::array<uint32_t, 3>{0, 0, 0}));
    EXPECT_EQ(fresh->Behavior.Param, (std::array<int32_t, 3>{0, 0, 0}));
    // SortNO, ID, two empty strings, three bytes, the 20-byte rule, three ids, two numbers.
    EXPECT_EQ(testing::RecordBytes(*fresh).size(), 4u + 4 + 5 + 5 + 3 + 20 + 12 + 8);
    Put<AchieveBaseConfig>({[](auto& r) { r.ID = 1; }});
    MissionAchieveConfigMgr mgr;
    EXPECT_EQ(mgr.GetAchieveBaseConfig(1)->BootyIDList.size(), 3u);
}

}  // namespace
}  // namespace KyvGame
