// The data centre's role logout with the idle tour and world boss modules: nothing of the first
// role's tour or boss state is seen by the next role.
#include <gtest/gtest.h>

#include <memory>

#include "features/activities/ActivitiesModules.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/idletour/TourDataMgr.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "protocol/schema/Tour.h"
#include "protocol/schema/WorldBoss.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {
namespace {

using net::netMacros;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class TourLogoutTest : public HeroTest::HeroFixture {};

// Makes a player with nothing but an id the current one; the centre takes ownership.
void TourEnterRole(DataCenterSys& centre, uint64_t roleId) {
    auto role = std::make_unique<PlayerData>();
    role->roleid = roleId;
    centre.SetCurPlayerData(std::move(role));
}

// State enters through pushed packets, so the registered handlers are exercised along with the
// modules. The modules have to be registered and initialised before the first push, or no handler
// would take it.
TEST_F(TourLogoutTest, NothingOfTheFirstRolesTourOrBossSurvivesALogout) {
    DataCenterRegistry registry;
    ActivitiesModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    TourEnterRole(centre, 1001);
    PassTest::PassFixture::Push(netMacros::CS_CMD_NOTIFY_TOUR_DATA, [](net::CSPkgBody& b) {
        net::CSNotifyTourData& n = *b.NotifyTourData();
        n.StartTime = 500;
        n.QuickTourCnt = 1;
        n.HangTourBooty.AwardItemCnt = 1;
        n.HangTourBooty.AwardItem[0].AwardItemType = 2;
        n.HangTourBooty.AwardItem[0].AwardItemCnt = 10;
    });
    PassTest::PassFixture::Push(netMacros::CS_CMD_PLAYER_NOTIFY_WORLD_BOSS_DATA, [](net::CSPkgBody& b) {
        b.NotifyPlayerWorldBossData()->MaxDamage = 900;
        b.NotifyPlayerWorldBossData()->BossChallengeID = 1;
    });
    TourDataMgr& tour = TourDataMgr::Instance();
    WorldBossDataMgr& boss = WorldBossDataMgr::Instance();
    EXPECT_EQ(tour.TourStarTimestamp(), 500u);
    EXPECT_EQ(tour.QuickTourCnt(), 1);
    EXPECT_TRUE(tour.HasHangTourAward());
    EXPECT_EQ(boss.GetHighestDamage(), 900);
    centre.CleanClientData();
    // The logic systems' logout comes with the application's.
    boss.OnRoleLogout();
    // The next role enters before the checks, so they read what that role would see and not merely
    // an empty centre.
    TourEnterRole(centre, 2002);
    EXPECT_EQ(tour.TourStarTimestamp(), 0u);
    EXPECT_EQ(tour.QuickTourCnt(), 0);
    EXPECT_EQ(tour.GetHangTourAwardInfo(), nullptr);
    EXPECT_EQ(boss.WorldBossData(), nullptr);
    EXPECT_EQ(boss.CurrChallengeID(), 0);
    // Goes through every module of the registry, so another activities module that still reports
    // role data after the logout fails here too, without a check of its own.
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

}  // namespace
}  // namespace KyvGame
