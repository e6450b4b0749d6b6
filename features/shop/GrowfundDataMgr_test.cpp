/*
 * Feeds the growth fund's manager with hand-built server packages and checks what it then answers.
 * The state and config packages go through Deliver, so the fixture runs GrowfundNetMgr's Init
 * before any test body; the activity list is handed straight to ActivityDataMgr. The manager is a
 * singleton that keeps its state from one delivery to the next, so the order of deliveries inside
 * a test is part of what is tested.
 */
#include "features/shop/GrowfundDataMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class GrowfundTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        GrowfundNetMgr::Instance().Init();
    }
    // Sends a list of exactly one activity. Opening some other type is therefore how a test takes
    // the growth fund's activity away again.
    static void OpenActivity(int32_t type) {
        auto acts = Pkg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        acts->Body->NotifyActivityOpenConfig()->ActivityCount = 1;
        acts->Body->NotifyActivityOpenConfig()->ActivityList[0].ActivityType = static_cast<uint32_t>(type);
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, acts.get());
    }
    struct Level {
        int32_t level;
        uint8_t state;
    };
    // The role level is fixed at 15 and the count follows the vector, so the vector must fit the
    // message's GrowFundData array.
    static void Data(bool total, bool bought, const std::vector<Level>& levels) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_GROW_FUND_DATA);
        net::CSNotifyGrowFundData& d = *pkg->Body->NotifyGrowFundData();
        d.IsTotal = total ? 1 : 0;
        d.IsBuyGrowFund = bought ? 1 : 0;
        d.CurrRoleLevel = 15;
        d.GrowFundCnt = static_cast<int32_t>(levels.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            d.GrowFundData[i].RoleLevel = levels[i].level;
            d.GrowFundData[i].State = levels[i].state;
        }
        Deliver(*pkg);
    }
};

TEST_F(GrowfundTest, StateMergesByLevelAndDecidesWhetherTheFundCanBeOperated) {
    const GrowfundDataMgr& m = GrowfundDataMgr::Instance();
    OpenActivity(GrowfundDataMgr::kActivityGrowFund);
    Data(true, false, {{10, 2}, {20, 3}});
    // A partial update naming only level 20: its state goes from 3 to 2, while level 10 must keep
    // the 2 it got from the full list before.
    Data(false, false, {{20, 2}});
    ASSERT_NE(m.GetGrowFundAwardDataEntry(10), nullptr);
    EXPECT_EQ(m.GetGrowFundAwardDataEntry(10)->State, 2);
    EXPECT_EQ(m.GetGrowFundAwardDataEntry(20)->State, 2);
    EXPECT_TRUE(m.CheckCanGrowFundGetAward());
    EXPECT_EQ(m.GrowFundCurLevel(), 15);

    // An unbought fund can be operated even with its one listed level claimed, because the
    // purchase is still open. Once bought, it takes an unclaimed level, as 20 in the third row.
    // The last row has a claimable level, yet the closed activity alone makes the answer false.
    struct Case {
        bool bought;
        std::vector<Level> levels;
        bool activityOpen, allRewarded, canOperate;
    } cases[] = {
        {false, {{10, 1}}, true, true, true},
        {true, {}, true, true, false},  // bought with no state data counts as all claimed
        {true, {{10, 1}, {20, 2}}, true, false, true},
        {true, {{10, 2}}, false, false, false},
    };
    for (const Case& c : cases) {
        if (c.activityOpen) OpenActivity(GrowfundDataMgr::kActivityGrowFund);
        else OpenActivity(44);
        Data(true, c.bought, c.levels);
        EXPECT_EQ(m.CheckAllGrowFundRewarded(), c.allRewarded) << c.levels.size();
        EXPECT_EQ(m.IsGrowFundSignEnd(), c.allRewarded);
        EXPECT_EQ(m.CheckCanOperateGrowFund(), c.canOperate) << c.levels.size();
    }
}

TEST_F(GrowfundTest, ConfigCopiesTheListAndTheUnboughtRedSurvivesASecondNotification) {
    auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_GROW_FUND_CFG);
    net::CSNotifyGrowFundCfg& c = *cfg->Body->NotifyGrowFundCfg();
    c.GrowFundParam.GoodsID = 501;
    c.GrowFundCnt = 2;
    c.GrowFundCfg[0].RoleLevel = 10;
    c.GrowFundCfg[1].RoleLevel = 20;
    Deliver(*cfg);
    GrowfundDataMgr& m = GrowfundDataMgr::Instance();
    EXPECT_EQ(m.GrowFundParamCfg().GoodsID, 501);
    EXPECT_EQ(m.GrowFundCfgList().size(), 2u);
    EXPECT_NE(m.GetGrowFundAwardCfgEntry(20), nullptr);
    EXPECT_EQ(m.GetGrowFundAwardCfgEntry(30), nullptr);

    // Being unbought raises the flag, and the same data again must not drop it. Only
    // SetNoBuyGrowRed(false) does that, and it holds against the next notification.
    Data(true, false, {});
    EXPECT_TRUE(m.NoBuyGrowRed());
    Data(true, false, {});
    EXPECT_TRUE(m.NoBuyGrowRed());
    // The page seen: off until the next login.
    m.SetNoBuyGrowRed(false);
    Data(true, false, {});
    EXPECT_FALSE(m.NoBuyGrowRed());
    // Logout forgets that the page was seen, so the same unbought data raises the flag again. The
    // purchase that follows turns it off without the page being opened.
    m.OnRoleLogout();
    Data(true, false, {});
    EXPECT_TRUE(m.NoBuyGrowRed());
    Data(true, true, {});
    EXPECT_FALSE(m.NoBuyGrowRed());
}

}  // namespace
}  // namespace KyvGame::ShopTest
