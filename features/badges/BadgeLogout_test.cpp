// The data centre's role logout with the badge module: nothing of the first role's worn badges, bag
// records, another player's badges, pending recasts or recast counts is seen by the next role.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "features/badges/BadgeDataMgr.h"
#include "features/badges/BadgeModules.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/badges/BadgeTestUtil.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame::BadgeTest {
namespace {

class BadgeLogoutTest : public BadgeFixture {};

TEST_F(BadgeLogoutTest, NothingOfTheFirstRolesBadgesSurvivesALogout) {
    DataCenterRegistry registry;
    BadgeModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    BadgeDataMgr& data = BadgeDataMgr::Instance();

    struct Row {
        const char* what;
        std::function<void()> fill;
        std::function<bool()> holds;
    };
    const std::vector<Row> rows = {
        {"worn", [] { Deliver(*BadgeNotify(true, {{1, {11, 50201, {11}, {101}}}})); }, [&] { return data.GetBadgeByHeroType(1) != nullptr; }},
        {"recasts and counts", [] { Deliver(*BadgeNotify(false, {}, {{12, {{101}, {102}}}}, {{4, 2}})); },
         [&] { return data.GetBadgeRecastData(12) != nullptr || data.GetBadgeRecastCnt(4) != 0; }},
        {"other player",
         [&] {
             auto pkg = BadgeNotify(true, {{3, {13, 50301}}});
             net::CSPublicHuiZhangData pub;
             pub.HuiZhangUseCnt = 1;
             pkg->Body->HuiZhangDataNotify()->HuiZhangUseList[0].CopyTo(pub.HuiZhangUseList[0]);
             data.UpdateOtherPlayerBadgeData(pub);
         },
         [&] { return data.GetOtherPlayerBadgeByHeroType(3) != nullptr; }},
        {"bag records",
         [&] {
             BadgeBag({{14, 50101}});
             data.GetBadgeParamByItemGID(14);
         },
         [&] { return data.GetBadgeParamByItemGID(14) != nullptr; }},
    };
    for (const Row& r : rows) {
        r.fill();
        EXPECT_TRUE(r.holds()) << r.what << " was not filled";
    }
    EXPECT_TRUE(BadgeNetMgr::Instance().HoldsRoleData());
    // The centre logs out the role it holds.
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    centre.CleanClientData();
    // The next role's bag does not hold the first one's badge.
    Login();
    for (const Row& r : rows) EXPECT_FALSE(r.holds()) << r.what << " survived the logout";
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

}  // namespace
}  // namespace KyvGame::BadgeTest
