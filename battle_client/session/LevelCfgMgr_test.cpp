// The chapter, level, map and wave look-ups over tables built row by row.

#include "config/schema/Chapter.writer.h"
#include "config/schema/Map.writer.h"
#include "config/schema/Monster.writer.h"

#include "config/mgr/MgrTestUtil.h"

#include <gtest/gtest.h>

#include "battle_client/session/LevelCfgMgr.h"

namespace KyvGame {
namespace {

using namespace ResDef;

// Put replaces a table's whole content, and the manager reads a table at its first look-up. A test
// can therefore swap the rows below for its own as long as it does so before asking for anything.
class LevelCfgMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // Chapters 101 and 501 share number 1 and differ in difficulty, so a look-up by number
        // alone would mix them up. Chapter 102 is the locked one.
        Put<ChapterConfig>({
            [](ChapterConfig& r) { r.ChapterID = 101; r.ChapterNum = 1; r.Difficult = 1; r.ChapterType = 1; r.StageCount = 2; },
            [](ChapterConfig& r) { r.ChapterID = 102; r.ChapterNum = 2; r.Difficult = 1; r.ChapterType = 1; r.IsLocked = 1; },
            [](ChapterConfig& r) { r.ChapterID = 501; r.ChapterNum = 1; r.Difficult = 2; r.ChapterType = 5; },
        });
        // Level 10102 sits exactly at the stage count of chapter 101, and level 90101 names a
        // chapter that has no row.
        Put<LevelBaseConfig>({
            [](LevelBaseConfig& r) { r.LevelID = 10101; r.ChapterID = 101; r.Stage = 1; r.Difficult = 1; },
            [](LevelBaseConfig& r) { r.LevelID = 10102; r.ChapterID = 101; r.Stage = 2; r.Difficult = 1; },
            [](LevelBaseConfig& r) { r.LevelID = 90101; r.ChapterID = 901; r.Stage = 3; r.Difficult = 2; },
        });
        Put<LevelWaveConfig>({
            [](LevelWaveConfig& r) { r.LevelID = 10101; r.TriggerTime = 0; },
            [](LevelWaveConfig& r) { r.LevelID = 10101; r.TriggerTime = 30.5f; },
        });
        // Two rows share loop 4 and type 2, with different paths to show which of them a look-up
        // returns.
        Put<MapLoopResConfig>({
            [](MapLoopResConfig& r) { r.LoopID = 4; r.LoopType = 1; r.MapLoopScenePath = "a"; },
            [](MapLoopResConfig& r) { r.LoopID = 4; r.LoopType = 2; r.MapLoopScenePath = "b"; },
            [](MapLoopResConfig& r) { r.LoopID = 4; r.LoopType = 2; r.MapLoopScenePath = "c"; },
        });
    }
    // An instance of its own instead of the singleton, so each test begins with no table read.
    LevelCfgMgr mgr;
};

TEST_F(LevelCfgMgrTest, ChapterTypeAndLastStageWithMissingRows) {
    EXPECT_EQ(mgr.GetChapterType(10101), 1);
    EXPECT_EQ(mgr.GetChapterType(999), 1) << "a level without config counts as normal";
    // The three levels work out as 1 >= 2, false; 2 >= 2, true; and 3 >= 0, true, the last because
    // chapter 901 is missing.
    EXPECT_FALSE(mgr.IsLastStage(10101));
    EXPECT_TRUE(mgr.IsLastStage(10102));
    EXPECT_TRUE(mgr.IsLastStage(90101)) << "a missing chapter has no stages";
    // A missing level is treated the other way round from a missing chapter: the answer is false
    // before any stage is compared.
    EXPECT_FALSE(mgr.IsLastStage(999));
    EXPECT_EQ(mgr.GetChapterStageCnt(901), 0);
}

TEST_F(LevelCfgMgrTest, ListsAndNeighboursInTableOrder) {
    ASSERT_NE(mgr.TryGetNextLevelCfg(10101), nullptr);
    EXPECT_EQ(mgr.TryGetNextLevelCfg(10101)->LevelID, 10102u);
    EXPECT_EQ(mgr.TryGetNextLevelCfg(90101), nullptr) << "the last row has no next";
    EXPECT_EQ(mgr.GetLevelBaseCfg(101, 2)->LevelID, 10102u);
    // Number 1 with difficulty 2. Swapping the halves of the key would look for number 2 with
    // difficulty 1 and find chapter 102.
    EXPECT_EQ(mgr.GetChapterCfgByNumType(1, 2)->ChapterID, 501);
    EXPECT_EQ(mgr.GetChapterCfgByLevelId(10102)->ChapterID, 101);
    EXPECT_EQ(mgr.GetChapterCfgsByChapterType(1).size(), 1u) << "a locked chapter is left out";
    EXPECT_EQ(mgr.GetDiffcultAllChapterCfgs(1, 1).size(), 2u) << "but not here";
    EXPECT_EQ(mgr.GetDiffcultAllLevelCfgs(1).size(), 2u);
    EXPECT_EQ(mgr.GetAllLevelCfgs().size(), 3u);
    EXPECT_FLOAT_EQ(mgr.GetLevelTotalTime(10101), 30.5f);
    EXPECT_EQ(mgr.GetLevelTotalTime(10102), 0.0f);
    // Path "c" has the same loop and type but comes later, so it appears only in the full list
    // counted on the next line.
    EXPECT_EQ(mgr.GetMapLoopResConfig(4, 2)->MapLoopScenePath, "b");
    EXPECT_EQ(mgr.GetMapLoopResConfigList(4)->size(), 3u);
    EXPECT_EQ(mgr.GetAllChapterNum(1), nullptr);
}

TEST_F(LevelCfgMgrTest, EachIndexReadsItsFileAndKeepsWhatAnotherLeavesOut) {
    // No look-up has happened yet, so these rows fully replace the ones from SetUp.
    Put<ChapterConfig>({
        [](ChapterConfig& r) { r.ChapterID = 101; r.ChapterNum = 1; r.Difficult = 1; },
        [](ChapterConfig& r) { r.ChapterID = 101; r.ChapterNum = 3; r.Difficult = 1; },
    });
    Put<LevelBaseConfig>({
        [](LevelBaseConfig& r) { r.LevelID = 10101; r.ChapterID = 101; r.ChallengeID = 7; },
        [](LevelBaseConfig& r) { r.LevelID = 10102; r.ChapterID = 101; r.ChallengeID = 7; },
        [](LevelBaseConfig& r) { r.LevelID = 10101; r.ChapterID = 102; r.ChallengeID = 8; },
    });
    // The by-id tables keep the first row of a repeated id ...
    EXPECT_EQ(mgr.GetChapterCfg(101)->ChapterNum, 1);
    EXPECT_EQ(mgr.GetLevelBaseCfg(10101u)->ChapterID, 101);
    // Three rows were written and one repeats an id, which leaves two.
    EXPECT_EQ(mgr.GetAllLevelCfgs().size(), 2u);
    // ... while the other indexes, reading the files for themselves, keep the later one.
    ASSERT_NE(mgr.GetChapterCfgByNumType(3, 1), nullptr);
    EXPECT_EQ(mgr.GetChapterCfgByNumType(3, 1)->ChapterID, 101);
    ASSERT_NE(mgr.GetLevelCfgs(102), nullptr);
    EXPECT_EQ(mgr.GetLevelCfgs(102)->size(), 1u);
    // Two rows here and one under chapter 102 make up all three: the list index drops nothing for
    // a repeated level id.
    EXPECT_EQ(mgr.GetLevelCfgs(101)->size(), 2u);
    ASSERT_NE(mgr.GetChapterCfgListByChallengeID(8), nullptr);
    EXPECT_EQ(mgr.GetChapterCfgListByChallengeID(8)->front()->ChapterID, 102);
    // One read for each index used so far: chapters by id and by number, levels by id, by chapter
    // and by challenge. A look-up through a further index added above would raise these counts.
    EXPECT_EQ(loader.loads["ChapterConfig"], 2);
    EXPECT_EQ(loader.loads["LevelBaseConfig"], 3);
}

TEST_F(LevelCfgMgrTest, ClearForgetsTheChaptersButKeepsTheLevelTable) {
    // These two look-ups matter for more than their results. They make both tables load the old
    // files; without them the level table would first read the new file after Clear, and the
    // checks at the end would fail.
    EXPECT_NE(mgr.GetChapterCfg(101), nullptr);
    EXPECT_NE(mgr.GetLevelBaseCfg(10101), nullptr);
    // The files change; only the cleared tables read them again.
    Put<ChapterConfig>({[](ChapterConfig& r) { r.ChapterID = 103; }});
    Put<LevelBaseConfig>({[](LevelBaseConfig& r) { r.LevelID = 10301; }});
    mgr.Clear();
    EXPECT_EQ(mgr.GetChapterCfg(101), nullptr);
    EXPECT_NE(mgr.GetChapterCfg(103), nullptr);
    EXPECT_NE(mgr.GetLevelBaseCfg(10101), nullptr);
    // The new level stays unknown because the kept table does not go back to its file.
    EXPECT_EQ(mgr.GetLevelBaseCfg(10301), nullptr);
}

}  // namespace
}  // namespace KyvGame
