/*
 * Checks the climb tower look-ups against a five-floor table that the fixture serialises into the
 * loader with its rows out of floor order. Each test then makes its own manager, which reads those
 * bytes, so no state passes from one test to the next. The difficulty raises are put in by the one
 * test that needs them. Several tests also depend on the manager having sorted its rows.
 */
#include "config/mgr/ClimbTowerCfgMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class ClimbTowerCfgMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // floor number, level id, open day, pass booty, daily show booty; out of floor order on file.
        struct R {
            int32_t number, level, day, pass, daily;
        };
        // `list` holds plain pointers into `owned`. As each row has its own allocation, the
        // pointers stay valid while `owned` grows, and the bytes must be made before both go out
        // of scope.
        std::vector<std::unique_ptr<ClimbTowerConfig>> owned;
        std::vector<const ClimbTowerConfig*> list;
        // Floors 2 and 5 carry a pass reward, floors 1 and 5 a daily one. Floor 5 has both and is
        // the top, so a search above it finds neither kind.
        for (const R& r : std::vector<R>{
                 {3, 1030, 2, 0, 0}, {1, 1010, 1, 0, 5}, {2, 1020, 1, 9, 0}, {5, 1050, 4, 9, 6}, {4, 1040, 3, 0, 0}}) {
            owned.push_back(std::make_unique<ClimbTowerConfig>());
            auto& o = *owned.back();
            o.LevelNumber = r.number;
            o.LevelID = r.level;
            o.OpenDay = r.day;
            o.PassBootyID = r.pass;
            o.DailyShowBootyID = r.daily;
            list.push_back(&o);
        }
        loader.files["ClimbTowerConfig"] = testing::TableBytes<ClimbTowerConfig>(list);
    }
    // No floor in the table is numbered 0, so 0 stands for a null result without ambiguity.
    static int32_t NumberOf(const ClimbTowerConfig* floor) { return floor ? floor->LevelNumber : 0; }
};

// Pass rewards are answered as a distance: from floor 2 the next is floor 5, so 3, and floor 2's
// own reward does not count. Daily rewards are answered as a floor number: from floor 1 it is 5,
// not 4. For the lowest int32_t the distance to floor 2 is 2147483650, which wraps to -2147483646;
// the expected value is built in unsigned arithmetic to avoid signed overflow here too.
TEST_F(ClimbTowerCfgMgrTest, NextRewardFloorsLieStrictlyAbove) {
    ClimbTowerCfgMgr mgr;
    EXPECT_EQ(mgr.GetNextLvlNumberPassAward(1), 1);
    EXPECT_EQ(mgr.GetNextLvlNumberPassAward(2), 3);
    EXPECT_EQ(mgr.GetNextLvlNumberPassAward(5), 0);
    EXPECT_EQ(NumberOf(mgr.GetNextLvlNumberPassAwardCfg(0)), 2);
    EXPECT_EQ(NumberOf(mgr.GetNextLvlNumberPassAwardCfg(5)), 0);
    EXPECT_EQ(NumberOf(mgr.GetNextCTCfgImproveDailyAward(0)), 1);
    EXPECT_EQ(NumberOf(mgr.GetNextCTCfgImproveDailyAward(1)), 5);
    EXPECT_EQ(mgr.GetNextLvlNumberImproveDailyAward(1), 5);
    EXPECT_EQ(mgr.GetNextLvlNumberImproveDailyAward(5), 0);
    // The distance never overflows, whatever the argument.
    EXPECT_EQ(mgr.GetNextLvlNumberPassAward(-2147483647 - 1), static_cast<int32_t>(2u + 2147483648u));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ClimbTowerCfgMgrTest, LastDailyRewardAtOrBelowALevel) {
    ClimbTowerCfgMgr mgr;
    EXPECT_EQ(NumberOf(mgr.GetLastDailyAwardCfg(1009)), 0);
    EXPECT_EQ(NumberOf(mgr.GetLastDailyAwardCfg(1010)), 1);
    // The floors before the first level above 1049 are 1 to 4, and of these just floor 1 has a
    // daily reward.
    EXPECT_EQ(NumberOf(mgr.GetLastDailyAwardCfg(1049)), 1);
    // No level lies above 1050, so the search takes in the whole list and ends with floor 5.
    EXPECT_EQ(NumberOf(mgr.GetLastDailyAwardCfg(1050)), 5);
}

TEST_F(ClimbTowerCfgMgrTest, FloorsByNumberLevelAndServerDay) {
    ClimbTowerCfgMgr mgr;
    EXPECT_EQ(mgr.GetClimbTowerConfigByLevelNumber(4)->LevelID, 1040);
    EXPECT_EQ(mgr.GetClimbTowerConfigByLevelNumber(6), nullptr);
    EXPECT_EQ(NumberOf(mgr.GetClimbTowerConfig(1030)), 3);
    EXPECT_EQ(mgr.GetClimbTowerConfig(1), nullptr);
    EXPECT_EQ(mgr.GetMaxOpenLevelNumber(0), 0);
    EXPECT_EQ(mgr.GetMaxOpenLevelNumber(1), 2);
    EXPECT_EQ(mgr.GetMaxOpenLevelNumber(3), 4);
    // Read as a signed number this day would be -1 and open nothing, so the result 5 shows that
    // the comparison keeps large unsigned days large.
    EXPECT_EQ(mgr.GetMaxOpenLevelNumber(4294967295u), 5);
    ASSERT_EQ(mgr.GetAllClimbTowerConfig().Data().size(), 5u);
    // The file starts with floor 3; floor 1 in front proves the sort.
    EXPECT_EQ(mgr.GetAllClimbTowerConfig().Data()[0]->LevelNumber, 1);
}

TEST_F(ClimbTowerCfgMgrTest, RaiseInForceOnAServerDay) {
    // The raises are filed as days 10, 3, 6. Day 9 must give the record of day 6, and day 100 that
    // of day 10, known by its ratio of 1.5.
    Put<ClimbTowerFaceDifficultCfg>({[](auto& r) {
                                         r.OpenDay = 10;
                                         r.AddParamLst[0].FightValRatio = 1.5f;
                                     },
                                     [](auto& r) {
                                         r.OpenDay = 3;
                                         r.AddParamLst[2].BuffID = 8;
                                     },
                                     [](auto& r) { r.OpenDay = 6; }});
    ClimbTowerCfgMgr mgr;
    EXPECT_EQ(mgr.GetClimbTowerFaceDifficultCfg(2), nullptr);
    EXPECT_EQ(mgr.GetClimbTowerFaceDifficultCfg(3)->AddParamLst[2].BuffID, 8);
    EXPECT_EQ(mgr.GetClimbTowerFaceDifficultCfg(9)->OpenDay, 6);
    EXPECT_EQ(mgr.GetClimbTowerFaceDifficultCfg(100)->AddParamLst[0].FightValRatio, 1.5f);
    // The expected 28 bytes leave no room for a count in front of the pairs.
    auto row = std::make_unique<ClimbTowerFaceDifficultCfg>();
    // OpenDay, then three (float, i32) pairs.
    EXPECT_EQ(testing::RecordBytes(*row).size(), 4u + 3 * 8);
}

}  // namespace
}  // namespace KyvGame
