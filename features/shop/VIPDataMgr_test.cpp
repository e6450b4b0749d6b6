/*
 * Tests the VIP state and the two purchases by feeding server packets through the client's
 * handlers. VipDataTest builds notifications with Config and Data, delivers them, and reads the
 * results from VIPDataMgr and the red dot node. VipAnswerTest records what the client sends,
 * answers it with a built packet and counts the tips and reward popups that follow. Both fixtures
 * call VIPNetMgr's Init after the base set-up, so that delivered notifications have a handler.
 */
#include "features/shop/VIPDataMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

// Both numbers are written out here while the code under test uses the ResDef enums, so they must
// equal FUNC_TYPE_VIP and ACTIVITY_TYPE_VIP or the gate cases stop testing the VIP gates.
constexpr int32_t kFuncVip = 376;
constexpr int32_t kActVip = 44;

class VipDataTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        VIPNetMgr::Instance().Init();
    }
    void TearDown() override {
        // A test's hook may capture a local by reference, as the tab test does with clicked, so
        // hooks must not outlive the test.
        ShopHooks::ResetAll();
        ShopFixture::TearDown();
    }
    static void OpenVipActivity(bool open) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        // The row below is filled in either way; a count of 0 is what makes the activity closed.
        msg.ActivityCount = open ? 1 : 0;
        msg.ActivityList[0].ActivityID = 1;
        msg.ActivityList[0].ActivityType = kActVip;
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    }
    // Levels in the order given, each with gift 100 + level.
    static void Config(const std::vector<uint32_t>& levels) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_VIP_CFG);
        net::CSNotifyVipCfg& cfg = *pkg->Body->NotifyVipCfg();
        cfg.LevelCfgCnt = static_cast<uint32_t>(levels.size());
        cfg.GiftCfgCnt = static_cast<uint32_t>(levels.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            cfg.LevelCfgList[i].VipLevel = levels[i];
            cfg.GiftCfgList[i].VipLevel = levels[i];
            cfg.GiftCfgList[i].GiftID = 100 + levels[i];
        }
        Deliver(*pkg);
    }
    // The score is derived from the level, so level 4 carries score 40. A recvDaily of 1 means the
    // daily gift is taken, and bought holds gift IDs, not levels.
    static void Data(uint32_t level, uint8_t recvDaily, const std::vector<uint32_t>& bought) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_VIP_DATA);
        net::CSNotifyVipData& d = *pkg->Body->NotifyVipData();
        d.VipLevel = level;
        d.VipScore = level * 10;
        d.IsRecvDaily = recvDaily;
        d.GiftCnt = static_cast<uint32_t>(bought.size());
        for (size_t i = 0; i < bought.size(); ++i) d.GiftList[i] = bought[i];
        Deliver(*pkg);
    }
    static bool VipDot() {
        auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedVIP);
        // A missing node reads as an unlit dot, so a false alone proves little; the "all three"
        // case, which expects true, shows that the node exists.
        return node && node->SelfNote();
    }
};

TEST_F(VipDataTest, LevelsAreKeptAscendingWithTheirGifts) {
    Config({3, 1, 2});
    const VIPDataMgr& vip = VIPDataMgr::Instance();
    EXPECT_EQ(vip.VipLevelList(), (std::vector<uint32_t>{1, 2, 3}));
    ASSERT_NE(vip.GetGiftCfgByLevel(2), nullptr);
    // Gift 102 is 100 + level 2, which shows that gifts stay with their levels although the rows
    // came as 3, 1, 2.
    EXPECT_EQ(vip.GetGiftCfgByLevel(2)->GiftID, 102u);
    EXPECT_EQ(vip.GetVipCfgByLevel(4), nullptr);
    // A second table replaces the first.
    Config({5});
    EXPECT_EQ(vip.VipLevelList(), (std::vector<uint32_t>{5}));
    EXPECT_EQ(vip.GetVipCfgByLevel(1), nullptr);
}

TEST_F(VipDataTest, TheDotNeedsTheFreeGiftUntakenTheFunctionAndTheActivity) {
    struct Case {
        const char* name;
        uint8_t recvDaily;
        bool funcOpen, actOpen, dot;
    };
    // The first row meets every condition and each later row breaks exactly one, so a wrong dot
    // points at a single gate.
    const Case cases[] = {
        {"all three", 0, true, true, true},
        {"gift taken", 1, true, true, false},
        {"function closed", 0, false, true, false},
        {"activity closed", 0, true, false, false},
    };
    for (const Case& c : cases) {
        // closedFuncs carries over from one case to the next, so the open cases must erase the
        // entry as well.
        if (c.funcOpen) {
            closedFuncs.erase(kFuncVip);
        } else {
            closedFuncs.insert(kFuncVip);
        }
        OpenVipActivity(c.actOpen);
        // Data comes last because its notification recomputes the dot, with both gates already set
        // for this case.
        Data(1, c.recvDaily, {});
        EXPECT_EQ(VipDot(), c.dot) << c.name;
        // The free gift's own dot answers whatever the gates say.
        EXPECT_EQ(VIPDataMgr::Instance().GetDailyFreeGiftRed(), c.recvDaily == 0) << c.name;
        EXPECT_EQ(VIPDataMgr::Instance().GetVIPEntranceRed(), c.recvDaily == 0) << c.name;
    }
}

TEST_F(VipDataTest, ALevelTabIsRedOnlyAtOrBelowTheLevelForAnUnboughtGiftBeforeTheClick) {
    Config({1, 2, 5});
    bool clicked = false;
    ShopHooks::GetWelfareIsClick = [&clicked](int32_t type) { return type == 12 && clicked; };
    // The daily gift is marked as taken, so a red tab here cannot come from the daily flag. Level
    // 4 lies between configured levels 2 and 5, and 101 is the gift of level 1.
    Data(4, 1, {101});
    const VIPDataMgr& vip = VIPDataMgr::Instance();
    EXPECT_FALSE(vip.GetVIPTabRed(1));  // bought
    EXPECT_TRUE(vip.GetVIPTabRed(2));
    EXPECT_FALSE(vip.GetVIPTabRed(5));  // above the player's level
    EXPECT_FALSE(vip.GetVIPTabRed(3));  // no gift at that level
    EXPECT_FALSE(vip.GetGiftIsCanBuy(101));
    EXPECT_TRUE(vip.GetGiftIsCanBuy(102));
    // Only the click changes, so tab 2 going from red to plain is due to the hook alone.
    clicked = true;
    EXPECT_FALSE(vip.GetVIPTabRed(2));
}

TEST_F(VipDataTest, AdditionsAreZeroEvenAtTheTopLevel) {
    Config({1, 2, 3});
    // Level 3 is the highest in the table just sent; the getters are static and return constants,
    // so neither the level nor the type may alter the zeros.
    Data(3, 1, {});
    for (int32_t type : {0, 1, 7}) {
        EXPECT_EQ(VIPDataMgr::GetVIPIntAddition(type), 0);
        EXPECT_EQ(VIPDataMgr::GetVIPFloatAddition(type), 0.0f);
        EXPECT_EQ(VIPDataMgr::GetVIPUIntAddition(type), 0u);
    }
    EXPECT_EQ(VIPDataMgr::GetResChallengeOpenSweepVIPLevel(), 0);
}

// The two purchases over a recording connection, answered as the server answers them.
class VipAnswerTest : public ShopFixture {
protected:
    void SetUp() override {
        sends = sent.Install();
        ShopFixture::SetUp();
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs,
        // which is why it looks at sends before uninstalling.
        ASSERT_TRUE(sends);
        VIPNetMgr::Instance().Init();
    }
    void TearDown() override {
        if (sends) sent.Uninstall();
        ShopFixture::TearDown();
    }
    SentPackets sent;
    bool sends = false;
};

TEST_F(VipAnswerTest, APurchaseShowsTheServersRefusalOrItsReward) {
    struct Case {
        const char* what;
        int32_t req, res;
        int32_t ret;
    } cases[] = {
        {"gift refused", netMacros::CS_CMD_VIP_BUY_GIFT_REQ, netMacros::CS_CMD_VIP_BUY_GIFT_RES, 1621},
        {"gift granted", netMacros::CS_CMD_VIP_BUY_GIFT_REQ, netMacros::CS_CMD_VIP_BUY_GIFT_RES, 0},
        {"daily refused", netMacros::CS_CMD_VIP_DAILY_REQ, netMacros::CS_CMD_VIP_DAILY_RES, 1621},
        {"daily granted", netMacros::CS_CMD_VIP_DAILY_REQ, netMacros::CS_CMD_VIP_DAILY_RES, 0},
    };
    for (const Case& c : cases) {
        // Tips pile up over the cases, so each case compares with the count taken before its
        // request; the popups are simply cleared.
        const size_t tips = Tips().size();
        rewardCounts.clear();
        if (c.req == netMacros::CS_CMD_VIP_BUY_GIFT_REQ) {
            VIPNetMgr::Instance().SendBuyGift(105);
        } else {
            VIPNetMgr::Instance().SendGetFreeGift();
        }
        // An earlier case may have sent the same command, so the checks below use the last
        // recorded request.
        std::vector<std::unique_ptr<net::CSPkg>> reqs = sent.Of(c.req);
        ASSERT_FALSE(reqs.empty()) << c.what;
        if (c.req == netMacros::CS_CMD_VIP_BUY_GIFT_REQ) {
            EXPECT_EQ(reqs.back()->Body->VipBuyGiftReq()->GiftID, 105u) << c.what;
        }
        auto res = Pkg(c.res);
        net::ProtoResult& result = c.req == netMacros::CS_CMD_VIP_BUY_GIFT_REQ ? res->Body->VipBuyGiftRes()->Result : res->Body->VipDailyRes()->Result;
        net::CSBootyAwardList& booty =
            c.req == netMacros::CS_CMD_VIP_BUY_GIFT_REQ ? res->Body->VipBuyGiftRes()->BootyAwardList : res->Body->VipDailyRes()->BootyAwardList;
        result.Ret = c.ret;
        // The reward is filled in for refused cases too, so an empty rewardCounts proves that the
        // refusal held the popup back, not that there was nothing to show.
        booty.AwardItemCnt = 1;
        booty.AwardItem[0].AwardItemCnt = 30;
        // The answer carries the Echo of the request it belongs to, as a reply to that very
        // request would.
        res->Head.Echo = reqs.back()->Head.Echo;
        Deliver(*res);
        Frame();
        EXPECT_EQ(Tips().size(), tips + (c.ret != 0 ? 1 : 0)) << c.what;
        // A granted case expects one popup with one entry of count 30; a refused one expects no
        // popup at all.
        EXPECT_EQ(rewardCounts, c.ret != 0 ? std::vector<std::vector<uint32_t>>{} : std::vector<std::vector<uint32_t>>{{30}}) << c.what;
    }
}

}  // namespace
}  // namespace KyvGame::ShopTest
