// The data centre's role logout with the main-level gifts: the next role sees none of the first role's
// gifts or purchase states.
#include <gtest/gtest.h>

#include <memory>

#include "features/activities/ActivitiesModules.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {
namespace {

using net::netMacros;

// Feeds one gift configuration and one gift record to the process-wide MainLevelGiftDataMgr, then
// changes roles through DataCenterSys and checks that both gift lists come back empty.
// CleanClientData plays the logout, and the second SetCurPlayerData brings in the next role before
// anything is checked. The manager outlives each test, so the test also clears it at the start.
class ActCenterLogoutTest : public HeroTest::HeroFixture {};

TEST_F(ActCenterLogoutTest, NothingOfTheFirstRolesMainLevelGiftsSurvivesALogout) {
    // Earlier tests of the same process may have left gifts behind.
    MainLevelGiftDataMgr::Instance().OnRoleLogout();
    DataCenterRegistry registry;
    ActivitiesModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    auto role = std::make_unique<PlayerData>();
    role->roleid = 1001;
    centre.SetCurPlayerData(std::move(role));
    // The configuration names gift 8 and the data below names gift 9. Different ids show which of
    // the two pushes filled a list.
    PassTest::PassFixture::Push(netMacros::CS_CHAPTER_GIFT_CFG_NOTIFY, [](net::CSPkgBody& b) {
        net::CSChapterGiftCfgNotify& c = *b.ChapterGiftCfgNotify();
        c.ChapterGiftCfgList[0].GiftID = 8;
        c.ChapterGiftCfgCnt = 1;
    });
    PassTest::PassFixture::Push(netMacros::CS_CHAPTER_GIFT_DATA_NOTIFY, [](net::CSPkgBody& b) {
        net::CSChapterGiftDataNotify& d = *b.ChapterGiftDataNotify();
        d.ChapterGiftList[0].GiftID = 9;
        d.ChapterGiftCnt = 1;
    });
    MainLevelGiftDataMgr& gifts = MainLevelGiftDataMgr::Instance();
    // Only the configured gift is shown; gift 9 has a record but no configuration, so it appears
    // only in the full list below.
    ASSERT_EQ(gifts.GetAllShowGiftIds(), (std::vector<uint32_t>{8}));
    auto giftIds = [&gifts] {
        std::vector<uint32_t> ids;
        for (const MainLevelGiftData* g : gifts.GetMainLevelGiftDataList()) ids.push_back(g->GiftId());
        return ids;
    };
    ASSERT_EQ(giftIds(), (std::vector<uint32_t>{8, 9}));
    centre.CleanClientData();
    auto next = std::make_unique<PlayerData>();
    next->roleid = 2002;
    centre.SetCurPlayerData(std::move(next));
    EXPECT_TRUE(gifts.GetAllShowGiftIds().empty());
    EXPECT_TRUE(giftIds().empty()) << "neither gift 8 nor 9 survives the logout";
    // Asked after role 2002 is set, so setting a new role must not itself leave a module reporting
    // role data.
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

}  // namespace
}  // namespace KyvGame
