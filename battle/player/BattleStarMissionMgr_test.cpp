#include <gtest/gtest.h>

#include "battle/player/UnitTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// An elite level 20101 of chapter 201 with a GoInto (2 heroes of profession 2), a MergeHero
// (2 merges to level 5) and a LeakyMonster (fewer than 3) mission.
void EliteLevel(UnitBattle& b, int32_t logicType = 5) {
    LevelBaseConfig& level = b.tables.Add<LevelBaseConfig>();
    level.LevelID = 20101;
    level.ChapterID = 201;
    EliteChallengeConfig& elite = b.tables.Add<EliteChallengeConfig>();
    elite.ChapterID = 201;
    const int32_t entries[3][3] = {{4, 2, 2}, {2, 2, 5}, {1, 3, 0}};
    for (size_t i = 0; i < 3; ++i) {
        elite.StarEntryList[i].Type = entries[i][0];
        elite.StarEntryList[i].Param[0] = entries[i][1];
        elite.StarEntryList[i].Param[1] = entries[i][2];
    }
    for (uint32_t id : {1u, 2u, 3u}) b.tables.Hero(id, id == 1 ? 2 : 3);
    b.param.m_levelID = 20101;
    b.param.m_levelLogicType = logicType;
}

TEST(StarMissions, BuiltFromTheConfigAndTheSavedProgress) {
    struct Case {
        std::vector<StarMissionData> saved;
        // The missions after Init.
        std::vector<StarMissionData> expect;
    };
    const Case cases[] = {
        // Nothing saved: the config's entries at progress 0; GoInto counts the hero at its own
        // position (hero 1, profession 2) once per line-up entry.
        {{}, {{4, 2, 2, 3, 1}, {2, 2, 5, 0, 0}, {1, 3, 0, 0, 1}}},
        // A saved target of 0 takes the config's; saved progress and flags travel on.
        {{{4, 0, 0, 1, 0}, {2, 4, 6, 1, 1}, {1, 3, 0, 3, 1}}, {{4, 2, 2, 4, 1}, {2, 4, 6, 1, 0}, {1, 3, 0, 3, 0}}},
        // Fewer saved than entries: the others start from the config.
        {{{4, 9, 0, 0, 0}}, {{4, 9, 2, 3, 0}, {2, 2, 5, 0, 0}, {1, 3, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        UnitBattle b;
        EliteLevel(b);
        b.PlayerParam().heroBaseData = {LineUpHero(1), LineUpHero(2), LineUpHero(3)};
        b.PlayerParam().StarMissionList = c.saved;
        ASSERT_TRUE(b.Start());
        EXPECT_EQ(b.Player().m_starMissionDataMgr->StarMissionList, c.expect);
        b.Step();
        // The GoInto count changed, then Init tells once more; the event does not merge.
        EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_STAR_MISSION_CHANGE), 2);
    }
}

TEST(StarMissions, MergesCountUpToTheTarget) {
    UnitBattle b;
    EliteLevel(b);
    ASSERT_TRUE(b.Start());
    BattleStarMissionMgr& missions = *b.Player().m_starMissionDataMgr;
    b.Step();
    for (int32_t level : {4, 5, 6, 7}) missions.UpdateMission(StarMissionType::MergeHero, level);
    const StarMissionData* merge = missions.GetStarMissionIsFin(StarMissionType::MergeHero, 1);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->starParam3, 2);
    EXPECT_EQ(merge->isFin, 1);
    EXPECT_EQ(missions.GetStarMissionIsFin(StarMissionType::GoInto, 1), nullptr);
    b.Step();
    // Init's event, then one per merge at or above the level, also once the target is reached.
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_STAR_MISSION_CHANGE), 4);

    missions.UpdateMission(StarMissionType::LeakyMonster, 0);
    missions.UpdateMission(StarMissionType::LeakyMonster, 0);
    EXPECT_EQ(missions.GetStarMissionIsFin(StarMissionType::LeakyMonster, 2)->isFin, 1);
    missions.UpdateMission(StarMissionType::LeakyMonster, 0);
    EXPECT_EQ(missions.GetStarMissionIsFin(StarMissionType::LeakyMonster, 2)->isFin, 0);
    missions.RestMission(StarMissionType::LeakyMonster);
    EXPECT_EQ(missions.StarMissionList[2].starParam3, 0);
}

TEST(StarMissions, OnlyEliteBattlesHaveThem) {
    UnitBattle b;
    EliteLevel(b, 1);
    ASSERT_TRUE(b.Start());
    BattleStarMissionMgr& missions = *b.Player().m_starMissionDataMgr;
    EXPECT_TRUE(missions.StarMissionList.empty());
    missions.UpdateMission(StarMissionType::MergeHero, 9);
    b.Player().ChangeHp(10);
    EXPECT_TRUE(missions.StarMissionList.empty());
    EXPECT_EQ(missions.GetStarMissionIsFin(StarMissionType::GoInto, 0), nullptr);
}

}  // namespace
}  // namespace BattleCore
