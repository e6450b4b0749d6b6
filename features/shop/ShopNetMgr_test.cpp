// The shop's requests and pushes without a server: the fields each request carries, the order of a
// purchase's effects, the refusal tips and the total-charge report.
#include "features/shop/ShopNetMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/CoreHooks.h"
#include "features/shop/ChargeMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "net/game/GameClient.h"
#include "session/player/ItemShopNet.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

// Repeats the constant that ShopNetMgr.cpp keeps in its unnamed namespace. If the two differ,
// TotalChargeReports finds nothing.
constexpr int32_t kDealCustomData = 1000;

class ShopNetTest : public ShopFixture {
protected:
    // Sending is captured before the base fixture and the shop start, so requests made during
    // start-up are recorded too. The result is kept in sends and asserted only after the base
    // SetUp, and TearDown reads it to know whether there is a capture to undo.
    void SetUp() override {
        sends = sent.Install();
        ShopFixture::SetUp();
        ASSERT_TRUE(sends);
        StartShop();
        ChargeMgr::Instance().Init();
        lib = RecordingWukLib::Install();
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
    }
    void TearDown() override {
        WukGame::DWukLib::Unregist();
        if (sends) sent.Uninstall();
        ShopFixture::TearDown();
    }
    // The last request of a command, answered by `res` as its own answer.
    void AnswerLast(int32_t reqCmd, net::CSPkg& res) {
        // Needs an earlier request of that command. A failed ASSERT leaves only this helper, not
        // the test that called it.
        std::vector<std::unique_ptr<net::CSPkg>> reqs = sent.Of(reqCmd);
        ASSERT_FALSE(reqs.empty());
        // The echo ties the answer to its waiting request; with it the request's callback runs,
        // besides any handler bound in Init.
        res.Head.Echo = reqs.back()->Head.Echo;
        Deliver(res);
    }
    std::vector<std::string> TotalChargeReports() const {
        std::vector<std::string> out;
        // Other messages may share the type, so the text is searched as well.
        for (const auto& [type, text] : lib->deals)
            if (type == kDealCustomData && text.find("TotalCharge") != std::string::npos) out.push_back(text);
        return out;
    }
    // Sets no echo, so it arrives as a push for the handler bound in Init.
    static void ChargeData(uint32_t rmb) {
        auto pkg = Pkg(netMacros::CS_CMD_CHARGE_DATA_RES);
        pkg->Body->ChargeDataRes()->Rmb = rmb;
        Deliver(*pkg);
    }

    SentPackets sent;
    bool sends = false;
    RecordingWukLib* lib = nullptr;
    std::vector<std::string> tips;
};

TEST_F(ShopNetTest, RequestsCarryTheirFieldsAsTheServerReadsThem) {
    ShopNetMgr& net = ShopNetMgr::Instance();
    // 0x105 is 261, and the one-byte field keeps 261 - 256 = 5.
    net.GetShopItemReq(0x105);
    ASSERT_EQ(sent.Count(netMacros::CS_CMD_GET_SHOP_ITEM_REQ), 1u);
    EXPECT_EQ(sent.Of(netMacros::CS_CMD_GET_SHOP_ITEM_REQ)[0]->Body->GetShopItemReq()->ShopType, 5);

    // The call without arguments must equal (false, 0), which the first of the two recorded
    // packets shows.
    net.BuyStmaReq();
    net.BuyStmaReq(true, 3);
    std::vector<std::unique_ptr<net::CSPkg>> stamina = sent.Of(netMacros::CS_CMD_BUY_STMA_REQ);
    ASSERT_EQ(stamina.size(), 2u);
    EXPECT_EQ(stamina[0]->Body->BuyStmaReq()->IsLeftStma, 0);
    EXPECT_EQ(stamina[0]->Body->BuyStmaReq()->BuyCnt, 0);
    EXPECT_EQ(stamina[1]->Body->BuyStmaReq()->IsLeftStma, 1);
    EXPECT_EQ(stamina[1]->Body->BuyStmaReq()->BuyCnt, 3);

    net.QueryGoodsInfoReq();
    ASSERT_EQ(sent.Count(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ), 1u);
    EXPECT_EQ(sent.Of(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ)[0]->Body->QueryGoodsInfoReq()->GoodsID, 0u);
}

TEST_F(ShopNetTest, ABoughtShopItemIsAnnouncedBeforeItsRewardPopup) {
    std::vector<size_t> popupsAtSucc;
    std::vector<int32_t> bought;
    // Notes how many popups existed when the event fired; that number is what proves the order.
    GameEvent::AddListener(IShopLogicEvent_Event::OnBuyShopItemSucc(), EventListener::Callable(this, [&](int32_t shopId) {
                               bought.push_back(shopId);
                               popupsAtSucc.push_back(rewardCounts.size());
                           }));
    ShopNetMgr::Instance().BuyShopItemReq(1101, 7);
    ASSERT_EQ(sent.Count(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ), 1u);
    EXPECT_EQ(sent.Of(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ)[0]->Body->BuyShopItemReq()->ShopID, 1101);
    auto res = Pkg(netMacros::CS_CMD_BUY_SHOP_ITEM_RES);
    net::CSBootyAwardList& booty = res->Body->BuyShopItemRes()->BootyList;
    booty.AwardItemCnt = 1;
    booty.AwardItem[0].AwardItemType = 3;
    booty.AwardItem[0].AwardItemID = 1;
    booty.AwardItem[0].AwardItemCnt = 50;
    // Counted just before the answer, so earlier popups do not matter. The event must still see
    // this number, and the popup then raises it by one.
    const size_t before = rewardCounts.size();
    AnswerLast(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ, *res);
    ASSERT_EQ(bought, std::vector<int32_t>{1101});
    EXPECT_EQ(popupsAtSucc, std::vector<size_t>{before});
    EXPECT_EQ(rewardCounts.size(), before + 1);
}

// One answer runs two pieces of code, the bound QueryGoodsInfoRes and the request's own callback,
// and each shows the refusal's tip. Only the callback carries on after a refusal, so the caller
// still gets id 301.
TEST_F(ShopNetTest, ARefusedGoodsQueryShowsItsTipTwiceAndStillAnswersTheCaller) {
    std::vector<uint32_t> answered;
    ShopNetMgr::Instance().QueryGoodsInfoReq(301, [&](uint32_t id, uint32_t, const net::CSGoodsInfoEntry*, bool) { answered.push_back(id); });
    auto res = Pkg(netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
    res->Body->QueryGoodsInfoRes()->Result.Ret = 1621;
    res->Body->QueryGoodsInfoRes()->GoodsID = 301;
    AnswerLast(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ, *res);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], tips[1]);
    EXPECT_EQ(answered, std::vector<uint32_t>{301});
    // The push side keeps the refused catalogue out.
    EXPECT_EQ(ShopDataMgr::Instance().GetGoodInfo(301), nullptr);
}

TEST_F(ShopNetTest, TheTotalChargeReportSaysWhetherAChargeSucceededSinceLogin) {
    // No charge has succeeded yet, so this first report must say 0. The success pushed next turns
    // the flag for the second.
    ChargeData(30);
    auto charge = Pkg(netMacros::CS_CMD_NOTIFY_CHARGE_SUCC);
    charge->Body->NotifyChargeSucc()->GoodID = 301;
    Deliver(*charge);
    ChargeData(60);
    std::vector<std::string> reports = TotalChargeReports();
    ASSERT_EQ(reports.size(), 2u);
    // Comparing the full text also fixes the order of the keys and the quotes around the numbers.
    EXPECT_EQ(reports[0], R"({"CustomDataType":"TotalCharge","Num":"30","ChargeReturn":"0"})");
    EXPECT_EQ(reports[1], R"({"CustomDataType":"TotalCharge","Num":"60","ChargeReturn":"1"})");
    // Logout forgets the success.
    ShopDataMgr::Instance().OnRoleLogout();
    // The same total as before, so only the flag can tell this report from the second one.
    ChargeData(60);
    reports = TotalChargeReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NE(reports[2].find(R"("ChargeReturn":"0")"), std::string::npos) << reports[2];
}

// Item 4201 is a plain item of the sample tables: nothing stops its use before the answer.
TEST_F(ShopNetTest, ARefusedItemUseForAFullRosterShowsTheRosterDialogInsteadOfATip) {
    auto bagSize = PlayerDataHooks::HeroBagSize;
    auto heroCount = PlayerDataHooks::HeroCount;
    // 10 heroes in a roster of 50 leave room, so the check before sending passes and a dialog can
    // come only from the answer.
    PlayerDataHooks::HeroBagSize = [] { return 50; };
    PlayerDataHooks::HeroCount = [] { return 10; };
    int rosterDialogs = 0;
    ItemShopNetHooks::showHeroFullTips = [&] { ++rosterDialogs; };
    struct Case {
        uint32_t ret;
        uint8_t heroFull;
        int dialogs;
        size_t tipsShown;
    };
    // A refusal with HeroFull set gives the dialog and no tip, a refusal without it gives the tip
    // alone, and a success ignores HeroFull and gives neither.
    for (const Case& c : {Case{1621, 1, 1, 0}, Case{1621, 0, 0, 1}, Case{0, 1, 0, 0}}) {
        // Labels a failure with both inputs in one number: 16211, 16210 and 1 for the three cases.
        SCOPED_TRACE(c.ret * 10 + c.heroFull);
        rosterDialogs = 0;
        tips.clear();
        const size_t before = sent.Count(netMacros::CS_CMD_ITEM_USE_REQ);
        ShopNetMgr::Instance().ItemUseReq(77, 1, 4201, 0, {});
        ASSERT_EQ(sent.Count(netMacros::CS_CMD_ITEM_USE_REQ), before + 1);
        auto res = Pkg(netMacros::CS_CMD_ITEM_USE_RES);
        res->Body->ItemUseRes()->Result.Ret = c.ret;
        res->Body->ItemUseRes()->HeroFull = c.heroFull;
        AnswerLast(netMacros::CS_CMD_ITEM_USE_REQ, *res);
        EXPECT_EQ(rosterDialogs, c.dialogs);
        EXPECT_EQ(tips.size(), c.tipsShown);
    }
    // The hooks outlive the test, and this one holds a reference to the local rosterDialogs, so it
    // must be cleared before the function returns. The other two get back the values saved at the
    // top.
    ItemShopNetHooks::showHeroFullTips = nullptr;
    PlayerDataHooks::HeroBagSize = bagSize;
    PlayerDataHooks::HeroCount = heroCount;
}

// Follows the chain over three choices: gift 5 is sent and refused, gift 6 is dropped because 5 is
// still waiting, and gift 7 is accepted and leads to the charge check.
TEST_F(ShopNetTest, ATargetGiftChoiceWaitsForItsAnswerAndOnlyAnAcceptedOneChecksTheCharge) {
    AdvanceReal(3);  // past the charge check's debounce
    ShopNetMgr& net = ShopNetMgr::Instance();
    net.SetTargetGiftReq(5, 301);
    net.SetTargetGiftReq(6, 302);
    ASSERT_EQ(sent.Count(netMacros::CS_CMD_SET_TARGET_GIFT_REQ), 1u);
    EXPECT_EQ(sent.Of(netMacros::CS_CMD_SET_TARGET_GIFT_REQ)[0]->Body->SetTargetGiftReq()->GiftID, 5u);
    // A refusal frees the choice and checks nothing.
    auto refused = Pkg(netMacros::CS_CMD_SET_TARGET_GIFT_RES);
    refused->Body->SetTargetGiftRes()->Result.Ret = 1621;
    AnswerLast(netMacros::CS_CMD_SET_TARGET_GIFT_REQ, *refused);
    // Both counts are summed because a charge check would begin with either a goods query or the
    // check itself.
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ) + sent.Count(netMacros::CS_CMD_CHARGE_CHECK_REQ), 0u);
    // Goes out only because the refusal cleared the busy flag. Its goods 303 also replaces the
    // saved 301, which the last expectation confirms.
    net.SetTargetGiftReq(7, 303);
    ASSERT_EQ(sent.Count(netMacros::CS_CMD_SET_TARGET_GIFT_REQ), 2u);
    // Accepted: the goods' diamond flag is asked first, then the charge of that goods is checked.
    auto accepted = Pkg(netMacros::CS_CMD_SET_TARGET_GIFT_RES);
    AnswerLast(netMacros::CS_CMD_SET_TARGET_GIFT_REQ, *accepted);
    ASSERT_EQ(sent.Count(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ), 1u);
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_CHARGE_CHECK_REQ), 0u);
    // An answer with an empty goods list is enough: the flag becomes false and the check follows.
    auto goods = Pkg(netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
    goods->Body->QueryGoodsInfoRes()->GoodsID = 303;
    AnswerLast(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ, *goods);
    std::vector<std::unique_ptr<net::CSPkg>> checks = sent.Of(netMacros::CS_CMD_CHARGE_CHECK_REQ);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->Body->ChargeCheckReq()->GoodId, 303u);
}

// A time-out reaches the query's callback as id 0 with no list. The check must still name 304, the
// goods asked for, and not the 0 of the failed answer.
TEST_F(ShopNetTest, TheChargeCheckStillGoesOutWhenItsGoodsQueryTimesOut) {
    AdvanceReal(3);  // past the charge check's debounce
    ShopNetMgr::Instance().ChargeCheckReq(304);
    ASSERT_EQ(sent.Count(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ), 1u);
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_CHARGE_CHECK_REQ), 0u);
    // Game frames carry the client's clock past the answer's time limit.
    const float until = GameTime::unscaledTime + GameClient::Instance().MsgTimeout() + 1;
    // 400 frames of 0.25 s cover at most 100 s. The limit keeps the loop from running forever if
    // the clock stands still, and the assertion after it reports that case.
    for (int frame = 0; frame < 400 && GameTime::unscaledTime < until; ++frame) Frame(0.25f);
    ASSERT_GE(GameTime::unscaledTime, until);
    // The client scans a few waiting slots a frame for time-outs.
    for (int frame = 0; frame < 2000 && sent.Count(netMacros::CS_CMD_CHARGE_CHECK_REQ) == 0; ++frame) GameClient::Instance().OnUpdate();
    std::vector<std::unique_ptr<net::CSPkg>> checks = sent.Of(netMacros::CS_CMD_CHARGE_CHECK_REQ);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->Body->ChargeCheckReq()->GoodId, 304u);
    // The failed query stored its flag under id 0, so 304 remains unknown and reads as false.
    EXPECT_FALSE(ShopNetMgr::Instance().GetGoodsHasDiamond(304));
}

}  // namespace
}  // namespace KyvGame::ShopTest
