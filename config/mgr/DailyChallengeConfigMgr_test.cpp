/*
 * Checks the daily and elite challenge managers on small tables, each test putting in its own
 * records before it makes a manager. Besides the values found, the tests count logged errors,
 * which separates the look-ups that report a miss from the silent ones. One test needs no manager
 * and measures serialised records, to pin down their layout.
 */
#include "config/mgr/DailyChallengeConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

using DailyChallengeConfigMgrTest = testing::ConfigMgrTest;

TEST_F(DailyChallengeConfigMgrTest, TiersByGroupAndByLevel) {
    Put<DailyChallengeCfg>({[](auto& r) {
                                r.GroupID = 1;
                                r.LevelID = 500;
                            },
                            [](auto& r) {
                                r.GroupID = 2;
                                r.LevelID = 600;
                                r.ChallengeBooty[3].Point = 100;
                            },
                            [](auto& r) {
                                r.GroupID = 3;
                                r.LevelID = 600;
                            }});
    DailyChallengeConfigMgr mgr;
    EXPECT_EQ(mgr.GetDailyChallengeCfg(2)->ChallengeBooty[3].Point, 100);
    // Tiers 2 and 3 share level 600, and the earlier record wins.
    EXPECT_EQ(mgr.GetDailyChallengeCfgByLvlID(600)->GroupID, 2);
    EXPECT_EQ(mgr.GetDailyChallengeCfgByLvlID(700), nullptr);
    // The miss on level 700 just above must have logged nothing; the look-up by group below is the
    // one that reports.
    EXPECT_EQ(Errors(), 0);
    // The tier above the top tier.
    EXPECT_EQ(mgr.GetDailyChallengeCfg(3 + 1), nullptr);
    EXPECT_EQ(Errors("get config ResDef.DailyChallengeCfg failed, key: 4!"), 1);
}

TEST_F(DailyChallengeConfigMgrTest, TierRecordsCarryFourBoxesWithoutACount) {
    // A string takes five bytes beyond its text, so "n" counts 6 and the empty one 5. The sum is
    // 59 bytes, and a count written before the boxes would make it larger.
    auto row = std::make_unique<DailyChallengeCfg>();
    row->ChallengeName = "n";
    row->ChallengeBg = "";
    // GroupID, LevelID, "n", UpLevelTipsChapterID, "", four boxes of two i32, SkillGropID.
    EXPECT_EQ(testing::RecordBytes(*row).size(), 4u + 4 + 6 + 4 + 5 + 4 * 8 + 4);
    // Each goal takes 24 bytes with its two strings empty, so the record is 4 + 3 * 24 = 76 bytes.
    auto elite = std::make_unique<EliteChallengeConfig>();
    // ChapterID, then three goals of Type, two Params, two bytes and two empty strings.
    EXPECT_EQ(testing::RecordBytes(*elite).size(), 4u + 3 * (4 + 8 + 2 + 5 + 5));
}

TEST_F(DailyChallengeConfigMgrTest, SkillGroupsByTheirId) {
    // GroupId and ID differ on purpose: finding the record under 30 and missing it under 1 proves
    // which field is the key.
    Put<GamePlaySkillGroupCfg>({[](auto& r) {
        r.GroupId = 1;
        r.ID = 30;
        r.BuffID = 7;
    }});
    DailyChallengeConfigMgr mgr;
    EXPECT_EQ(mgr.GetGamePlaySkillGroupCfg(30)->BuffID, 7u);
    EXPECT_EQ(mgr.GetGamePlaySkillGroupCfg(1), nullptr);
    EXPECT_EQ(Errors("get config ResDef.GamePlaySkillGroupCfg failed, key: 1!"), 1);
}

TEST_F(DailyChallengeConfigMgrTest, EliteGoalsAndRewards) {
    Put<EliteChallengeConfig>({[](auto& r) {
        r.ChapterID = 3;
        r.StarEntryList[2].Type = 4;
        r.StarEntryList[2].Param = {5, 6};
        r.StarEntryList[2].ShortDesc = "go in";
    }});
    Put<EliteChallengeBootyCfg>({[](auto& r) {
                                     r.CumuStar = 9;
                                     r.IsBig = 1;
                                 },
                                 [](auto& r) { r.CumuStar = 3; }, [](auto& r) { r.CumuStar = 6; }});
    EliteChallengeConfigMgr mgr;
    const EliteChallengeConfig* chapter = mgr.GetEliteChallengeConfig(3);
    // Stops the test here on a miss, before the pointer is dereferenced.
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->StarEntryList[2].Param[1], 6);
    EXPECT_EQ(chapter->StarEntryList[2].ShortDesc, "go in");
    EXPECT_EQ(mgr.GetEliteChallengeConfig(4), nullptr);
    EXPECT_EQ(mgr.GetEliteChallengeBootyConfig(9)->IsBig, 1);
    // The one error belongs to the missing chapter 4; the reward found under 9 adds none.
    EXPECT_EQ(Errors(), 1);

    // The rewards are filed as 9, 3, 6. After the sort the copy starts with 3 while the table's
    // own list must still start with 9.
    std::vector<const EliteChallengeBootyCfg*> rewards;
    for (const auto& r : mgr.GetEliteChallengeBootyConfigList()) rewards.push_back(r.get());
    EliteChallengeConfigMgr::SortBootyList(rewards);
    EXPECT_EQ(rewards[0]->CumuStar, 3);
    EXPECT_EQ(rewards[2]->CumuStar, 9);
    EXPECT_EQ(mgr.GetEliteChallengeBootyConfigList()[0]->CumuStar, 9);
    // This list is built from the chapters, of which there is one, not from the three rewards.
    EXPECT_EQ(mgr.GetEliteChallengeConfigListDeep().size(), 1u);
}

}  // namespace
}  // namespace KyvGame
