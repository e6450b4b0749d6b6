/*
 * Checks the world boss look-ups against small tables built in memory. Each test first puts its
 * rows into the fixture's files, then makes its own manager, whose tables load at the first
 * look-up. The error count is part of the result, since some misses must be silent and others must
 * log a line.
 */
#include "config/mgr/WorldBossConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class WorldBossConfigMgrTest : public testing::ConfigMgrTest {
protected:
    // Each row is best place, worst place, award. The list holds raw pointers into `owned`;
    // growing `owned` moves the unique_ptrs but not the rows, so the pointers stay good until the
    // bytes are made.
    void Bands(std::initializer_list<std::array<int32_t, 3>> rows) {
        std::vector<std::unique_ptr<WorldBossRankAwardCfg>> owned;
        std::vector<const WorldBossRankAwardCfg*> list;
        for (const auto& r : rows) {
            owned.push_back(std::make_unique<WorldBossRankAwardCfg>());
            owned.back()->MaxRank = r[0];
            owned.back()->MinRank = r[1];
            owned.back()->AwardID = static_cast<uint32_t>(r[2]);
            list.push_back(owned.back().get());
        }
        loader.files["WorldBossRankAwardCfg"] = testing::TableBytes<WorldBossRankAwardCfg>(list);
    }
    // The 64-bit result keeps the -1 for "no band" apart from every unsigned 32-bit award.
    static int64_t AwardOf(const WorldBossRankAwardCfg* band) {
        return band ? static_cast<int64_t>(band->AwardID) : -1;
    }
};

TEST_F(WorldBossConfigMgrTest, RankBandsIncludeBothEndsAndTheFirstInFileOrderWins) {
    // best place, worst place, award; the third band is upside down, the fourth overlaps the first.
    Bands({{1, 3, 100}, {4, 10, 200}, {20, 11, 300}, {2, 5, 400}});
    WorldBossConfigMgr mgr;
    struct Case {
        int32_t rank;
        int64_t award;
    };
    // Ranks 4 and 5 lie in both 4-10 and 2-5, and the earlier band gives 200. Rank 15 finds
    // nothing, because the band 20-11 would need 20 <= 15.
    for (const Case& c : {Case{0, -1}, Case{1, 100}, Case{3, 100}, Case{4, 200}, Case{5, 200}, Case{10, 200},
                          Case{11, -1}, Case{15, -1}, Case{20, -1}}) {
        EXPECT_EQ(AwardOf(mgr.GetWorldBossRankAwardCfg(c.rank)), c.award) << c.rank;
    }
    std::vector<const WorldBossRankAwardCfg*> list = mgr.GetWorldBossRankAwardCfgList();
    ASSERT_EQ(list.size(), 4u);
    // The upside-down band matches no rank but still keeps its place in the list.
    EXPECT_EQ(list[2]->AwardID, 300u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WorldBossConfigMgrTest, ProgressBuffsAndBosses) {
    // Two rows share one progress set, with the larger damage first, so index 1 giving 50 shows
    // that file order is kept and nothing is sorted.
    Put<WorldBossProgressAwardCfg>({[](auto& r) {
                                        r.ProgressID = 1;
                                        r.Damage = 100;
                                    },
                                    [](auto& r) {
                                        r.ProgressID = 1;
                                        r.Damage = 50;
                                    }});
    Put<WorldBossBuffCfg>({[](auto& r) {
                               r.ProgressID = 1;
                               r.UpType = 2;
                               r.BuffID = 7;
                           },
                           [](auto& r) {
                               r.ProgressID = 1;
                               r.UpType = 3;
                               r.BuffID = 8;
                           }});
    Put<WorldBossConfig>({[](auto& r) {
                              r.BossChallengeID = 5;
                              r.LevelID = 900;
                          },
                          [](auto& r) {
                              r.BossChallengeID = 6;
                              r.LevelID = 900;
                          },
                          [](auto& r) {
                              r.BossChallengeID = 7;
                              r.LevelID = -1;
                          }});
    WorldBossConfigMgr mgr;
    ASSERT_NE(mgr.GetWorldBossProgressAwardCfgList(1), nullptr);
    EXPECT_EQ((*mgr.GetWorldBossProgressAwardCfgList(1))[1]->Damage, 50);
    EXPECT_EQ(mgr.GetWorldBossProgressAwardCfgList(2), nullptr);
    EXPECT_EQ(mgr.GetWorldBossBuffCfgList(1, 3)->front()->BuffID, 8);
    EXPECT_EQ(mgr.GetWorldBossBuffCfgList(1, 4), nullptr);
    EXPECT_EQ(mgr.GetWorldBossConfigByLevelID(900)->BossChallengeID, 5);
    // The row with LevelID -1 has the same 32 bits as this argument and must not match.
    EXPECT_EQ(mgr.GetWorldBossConfigByLevelID(4294967295u), nullptr);
    // This stands before the look-up of boss 8, the one miss here that logs.
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(mgr.GetWorldBossConfig(6)->LevelID, 900);
    EXPECT_EQ(mgr.GetWorldBossConfig(8), nullptr);
    EXPECT_EQ(Errors("get config ResDef.WorldBossConfig failed, key: 8!"), 1);
}

}  // namespace
}  // namespace KyvGame
