// The activity centre against the stand-in game server: the free special offer taken from its slot, a
// paid one bought through the shop, a refused and a charged consecutive-charge claim, a consumption tier
// the role's spending reached, and the main-level gifts pushed at login shown as the centre's tab with
// their model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/activities/centre/ActCenterPages.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/centre/DailyActCenterUI.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PlayerData.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ShopCharge.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using net::netMacros;
using P = DailyActCenterPageType;

constexpr uint32_t kCentreLoopNow = 1700000000;

// A level-1 role that played before, without heroes or items, on one clock with the stand-in; the
// centre's pages open as the sample function table opens them.
class ActCenterLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    // The tip and reward recorders are started before the wait, so whatever pops up from then on
    // is counted. Tests that expect an empty list, such as no rewards after a refusal, rely on
    // nothing popping up during login.
    void SetUpClient() override {
        ASSERT_TRUE(LogInNewBareRole(kCentreLoopNow));
        RecordTips();
        RecordRewardSizes();
        // The configurations arrive as separate pushes, and a page opened too early would have
        // nothing to list. The gift count is compared exactly: a third main-level gift in the
        // sample data would make this wait fail for every test of the fixture.
        ASSERT_TRUE(Until([] {
            return !WelfareDataMgr::Instance().DailyTeHuiActCfgList().empty() && !WelfareDataMgr::Instance().GetLianXuChargeCfgDic().empty() &&
                   MainLevelGiftDataMgr::Instance().GetAllShowGiftIds().size() == 2 && ActivityDataMgr::Instance().IsActivtyOpen(84);
        }));
    }
    // Opens the centre through the same UI event the client uses. The result of the wait is
    // dropped, so a window that never appears shows up only in the returned pointer; callers must
    // check it for null before use.
    DailyActCenterUI* Open(P page) {
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowDailyActCenterUI(page);
        Until([] { return Window<DailyActCenterUI>() != nullptr; });
        return UISys::Mgr()->GetWindow<DailyActCenterUI>();
    }
    // Matches a whole text, not a part of one: looking for "50/50" would not find the same words
    // wrapped in a colour tag.
    static bool HasText(UIWindowBase* w, const std::string& text) {
        for (const std::string& t : TextsOf(w->gameObject()))
            if (t == text) return true;
        return false;
    }

};

// Follows the purchase limit from 0 of 1 to 1 of 1. The first press must send a request, bring a
// reward and raise BuyCnt to 1; the second must send nothing and only show a tip.
TEST_F(ActCenterLoopbackTest, FreeSpecialOfferIsTakenFromItsSlot) {
    DailyActCenterUI* ui = Open(P::DailyTeHui);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<DailyTeHuiPage>();
    ASSERT_NE(page, nullptr);
    RechargeMoneyBagItem* free = page->Slots()[0];
    ASSERT_EQ(free->Offer()->ShopType, 0);
    // Built from the same text id the slot uses, so the check holds whatever the wording is; only
    // the counts 0 and 1 matter.
    const std::string before = TextConfigMgr::Instance().GetText(RechargeMoneyBagItem::kTextLimit, 0, 1);
    EXPECT_TRUE(HasText(ui, before));
    free->m_btnBuy->onClick.Invoke();
    // Waits for the reward and the new count together, because either could be seen first. The
    // entry is checked for null since the predicate also runs before the answer is in.
    ASSERT_TRUE(Until([&] {
        const auto* d = WelfareDataMgr::Instance().GetDailyTeHuiActDataEntry(free->Offer()->ShopID);
        return !rewards.empty() && d != nullptr && d->BuyCnt == 1;
    }));
    auto req = LastRequest(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->AwardDailyChargeActReq()->ShopID, free->Offer()->ShopID);
    EXPECT_EQ(rewards.back(), 1);
    EXPECT_TRUE(HasText(ui, TextConfigMgr::Instance().GetText(RechargeMoneyBagItem::kTextLimit, 1, 1)));
    EXPECT_FALSE(free->m_goRedPoint->activeSelf());
    // Taken: a second press stays on the client with its tip.
    const size_t sent = Requests(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ);
    free->m_btnBuy->onClick.Invoke();
    // The condition is never true, so this simply runs the loop to its limit of 10. Without it a
    // wrongly sent second request might not have been counted yet.
    Until([] { return false; }, 10);
    EXPECT_EQ(Requests(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ), sent);
    ASSERT_FALSE(shownTips.empty());
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(20650003));
}

// The role has charged nothing, so the server refuses the cumulative claim. The row's name must
// still be "2_3" afterwards, the reward list empty and the claim not recorded.
TEST_F(ActCenterLoopbackTest, RefusedChargeClaimShowsItsTipAndChangesNothing) {
    DailyActCenterUI* ui = Open(P::LianXuGift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<DailyLianXuChargePage>();
    ASSERT_NE(page, nullptr);
    // The tier shown, 6, is the one the request must carry as RMBDangWei and the one the final
    // CheckTotalHasAward looks up.
    ASSERT_EQ(page->CurShowDangWei(), 6);
    ASSERT_EQ(page->Rows().size(), 4u) << "the day-3 cumulative row, then days 1 to 3";
    DailyLianXuChargeItem* total = page->Rows()[0];
    EXPECT_EQ(total->gameObject()->name(), "2_3");
    // The tip list is shared by the whole test, so the wait looks for growth past this size; an
    // earlier tip cannot end it.
    const size_t tipsBefore = shownTips.size();
    total->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return shownTips.size() > tipsBefore; }));
    auto req = LastRequest(netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_REQ);
    ASSERT_NE(req, nullptr);
    const net::CSGetLianXuChargeAwardReq& sent = *req->Body->GetLianXuChargeAwardReq();
    EXPECT_EQ(sent.ActivityType, 35u);
    // The cumulative row sends IsDaily 0 with Day 3; a single day's row sends IsDaily 1, as the
    // paid-offer test checks.
    EXPECT_EQ(sent.IsDaily, 0);
    EXPECT_EQ(sent.Day, 3);
    EXPECT_EQ(sent.RMBDangWei, 6);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(total->gameObject()->name(), "2_3");
    EXPECT_FALSE(WelfareDataMgr::Instance().CheckTotalHasAward(6, 3));
}

// Covers a purchase in two steps, then its effect on another page. The press only asks the server
// to check goods 131; the award comes after ConfirmCharge reports the order for that role. The
// same charge must then make day 1 of the consecutive charge claimable.
TEST_F(ActCenterLoopbackTest, APaidOfferIsBoughtThroughTheShopAndItsChargeOpensTheDaysClaim) {
    DailyActCenterUI* ui = Open(P::DailyTeHui);
    ASSERT_NE(ui, nullptr);
    auto* offers = ui->PageMgr()->GetChildPage<DailyTeHuiPage>();
    ASSERT_NE(offers, nullptr);
    RechargeMoneyBagItem* paid = offers->Slots()[1];
    ASSERT_EQ(paid->Offer()->ShopType, 1);
    EXPECT_EQ(TextOf(paid->m_textTitle.get()), "每日特惠礼包") << "the goods of the offer";
    // Goods 132 stand for buying all offers at once, while the slot's own offer is goods 131. The
    // two must not be mixed up in the check request below.
    EXPECT_EQ(offers->BuyAllGoodsID(), 132);
    // The tap checks the offer's goods with the server; the payment service then confirms its order.
    AdvanceReal(3);
    paid->m_btnBuy->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return LastRequest(netMacros::CS_CMD_CHARGE_CHECK_REQ) != nullptr; })) << ::testing::PrintToString(shownTips);
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_CHARGE_CHECK_REQ)->Body->ChargeCheckReq()->GoodId, 131u);
    EXPECT_TRUE(shownTips.empty()) << "the offer's goods are in the catalogue";
    ASSERT_TRUE(StandIn::ConfirmCharge(*game, {Player()->roleid, 131, 1, "order-131"}));
    // Given its own limit of 1200, as the award has to travel from the confirmed order through the
    // server back to the client.
    ASSERT_TRUE(Until([&] {
        const auto* d = WelfareDataMgr::Instance().GetDailyTeHuiActDataEntry(paid->Offer()->ShopID);
        return !rewards.empty() && d != nullptr && d->BuyCnt == 1;
    }, 1200));
    EXPECT_EQ(rewards.back(), 1) << "the charge award's popup";
    // One offer bought on its own is enough to rule out buying them all together for the day.
    EXPECT_FALSE(WelfareDataMgr::Instance().CheckDailyTeHuiActCanBuyAll());
    EXPECT_EQ(WelfareDataMgr::Instance().GetDailyBuyActData().TodayBuy, 1);

    // The 6 charged count for day 1 of the consecutive charge: its row is claimed.
    ui->SwitchPage(P::LianXuGift);
    auto* page = ui->PageMgr()->GetChildPage<DailyLianXuChargePage>();
    ASSERT_NE(page, nullptr);
    // Filled in by the predicate below, which reads Rows() afresh on each pass. The row is called
    // "3_1" only once the charge has been counted, so finding it is itself the sign that the day
    // can be claimed.
    DailyLianXuChargeItem* day1 = nullptr;
    ASSERT_TRUE(Until([&] {
        for (DailyLianXuChargeItem* row : page->Rows())
            if (row->gameObject()->name() == "3_1") day1 = row;
        return day1 != nullptr;
    }));
    // The charge award is already in the list, so an emptiness check would pass at once; only
    // growth proves the claim's own reward.
    const size_t before = rewards.size();
    day1->m_btnGet->onClick.Invoke();
    // The claimed row changes its name from "3_1" to "5_1". It is read through the pointer found
    // before the claim, so this relies on the page updating the row object in place.
    ASSERT_TRUE(Until([&] { return rewards.size() > before && day1->gameObject()->name() == "5_1"; }));
    const auto req = LastRequest(netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->GetLianXuChargeAwardReq()->IsDaily, 1);
    EXPECT_EQ(req->Body->GetLianXuChargeAwardReq()->Day, 1);
}

// Opening the consumption page must itself cause the configuration and data requests, as the test
// sends neither. The same window is then switched to the main-level gifts, whose data came at
// login.
TEST_F(ActCenterLoopbackTest, ConsumptionPageFetchesItsTiersAndMainLevelGiftsHaveTheirTab) {
    DailyActCenterUI* ui = Open(P::ConsumeGift);
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(std::find(ui->CurShowTypes().begin(), ui->CurShowTypes().end(), P::MainLevelGift), ui->CurShowTypes().end());
    ASSERT_TRUE(Until([] { return WelfareDataMgr::Instance().ConsumeGiftCfg() != nullptr; }));
    EXPECT_FALSE(game->PacketsOf(netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_REQ).empty());
    EXPECT_FALSE(game->PacketsOf(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_REQ).empty());
    auto* page = ui->PageMgr()->GetChildPage<ConsumeGiftPage>();
    ASSERT_NE(page, nullptr);
    // The result is ignored on purpose of the next check: if the rows never match, the EXPECT_EQ
    // reports both sizes instead of a bare timeout.
    Until([&] { return page->Rows().size() == WelfareDataMgr::Instance().ConsumeCfgList().size(); });
    EXPECT_EQ(page->Rows().size(), WelfareDataMgr::Instance().ConsumeCfgList().size());
    ui->SwitchPage(P::MainLevelGift);
    auto* gifts = ui->PageMgr()->GetChildPage<MainLevelGiftPage>();
    ASSERT_NE(gifts, nullptr);
    // Two gifts are shown after login, and the page starts on the last one, so the title and model
    // checked next belong to gift 2.
    EXPECT_EQ(gifts->NowSelectGiftId(), 2u) << "the last shown gift";
    EXPECT_TRUE(HasText(ui, "章节礼包2"));
    EXPECT_EQ(TextOf(gifts->m_textModelName.get()), "hero_112") << "the gift's model";
}

}  // namespace
}  // namespace KyvGame

namespace KyvGame {
namespace {

// The daily gifts as the stand-in runs them: a refused purchase changes nothing; the granted one brings
// its reward, and the server's new count sells the card out.
TEST_F(ActCenterLoopbackTest, FreeDailyGiftIsBoughtFromItsCardAndARefusalChangesNothing) {
    // The fixture's login wait does not cover activity 8 or its gift configuration, so they are
    // awaited here before the page is opened.
    ASSERT_TRUE(Until([] {
        return ActivityDataMgr::Instance().IsActivtyOpen(8) && WelfareDataMgr::Instance().GetLimitGiftCfgEntry(1, 1) != nullptr;
    }));
    // The scripted error answers purchase requests until ClearScript removes it, so the first
    // press is refused and the second reaches the server's real handler.
    game->Script(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ, StandIn::GameServerStandIn::Scripted::Error(1));
    DailyActCenterUI* ui = Open(P::Gift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<ActCenterGiftPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurGiftType(), LevelLimitGiftType::Daily);
    ASSERT_EQ(page->Cards().size(), 2u) << "the free and the diamond gift";
    // Finds the free card by its red dot, not by its position, and gives null once no card has
    // one; the later wait uses that null as the sign of a finished purchase. The return type is
    // spelled out because a pointer and nullptr would not deduce to one type.
    auto freeCard = [&]() -> GiftCommodityCardItem* {
        for (GiftCommodityCardItem* c : page->Cards())
            if (c->m_goFreeRed && c->m_goFreeRed->activeSelf()) return c;
        return nullptr;
    };
    GiftCommodityCardItem* card = freeCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(HasText(ui, "每日免费礼包"));
    // Refused: the tip, no reward, the card as it was.
    const size_t tipsBefore = shownTips.size();
    card->m_btnClick->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return shownTips.size() > tipsBefore; }));
    auto req = LastRequest(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->LevelLimitGiftBuyReq()->ActivityType, 8u);
    EXPECT_EQ(req->Body->LevelLimitGiftBuyReq()->DangWei, 1u);
    EXPECT_EQ(req->Body->LevelLimitGiftBuyReq()->GiftType, 1u);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(card->IsCanBuy());
    // Granted by the server's own handler, which pushes the count.
    game->ClearScript(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ);
    // Presses the very card that was refused, so a refusal that left it blocked would fail here.
    card->m_btnClick->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return !rewards.empty() && freeCard() == nullptr; }));
    EXPECT_EQ(rewards.back(), 1);
    // Searches all the cards for one that is both unbuyable and marked out of stock, so the check
    // does not depend on where the card ends up after the update.
    bool soldOut = false;
    for (GiftCommodityCardItem* c : page->Cards())
        soldOut = soldOut || (!c->IsCanBuy() && c->m_goOutOfStock->activeSelf());
    EXPECT_TRUE(soldOut);
    EXPECT_EQ(WelfareDataMgr::Instance().GetBuyCntByGoodsID(801), 1u);
}

// Balance changes on the server stand for spending: 200 down to 140 makes 60, which passes the
// tier of 50 but not the one of 500. Only the first row may offer its claim button.
TEST_F(ActCenterLoopbackTest, ReachedConsumptionTierIsClaimedFromItsRow) {
    // Diamonds given count for nothing; the 60 then taken are spending, past the first tier's 50.
    ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& p) { p.diamond = 200; }, StandIn::ModelPart::kBase));
    ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& p) { p.diamond = 140; }, StandIn::ModelPart::kBase));
    DailyActCenterUI* ui = Open(P::ConsumeGift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<ConsumeGiftPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Until([&] { return page->Rows().size() == 2 && page->Rows()[0]->m_btnGet->sceneObject()->activeSelf(); }));
    // Progress is capped at the tier's goal: 60 were spent, yet the row reads 50/50. The colour
    // tag is part of the text and has to match too.
    EXPECT_TRUE(HasText(ui, "<color=#129434>50/50</color>"));
    EXPECT_FALSE(page->Rows()[1]->m_btnGet->sceneObject()->activeSelf()) << "500 are not spent yet";
    // Copied before the claim, so the 2000 gold are measured as a difference and the role's
    // starting gold does not matter.
    const uint32_t gold = Model()->gold;
    page->Rows()[0]->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return !rewards.empty(); }));
    auto req = LastRequest(netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->GetCumuConsumeAwardReq()->CumuMoneyLevel, 1);
    EXPECT_EQ(rewards.back(), 1);
    EXPECT_EQ(Model()->gold, gold + 2000);
    // The claim record the server pushes after it turns the tier's row to claimed.
    EXPECT_TRUE(Until([&] {
        for (ConsumeGiftItem* row : page->Rows())
            if (row->Cfg() && row->Cfg()->CumuMoneyLevel == 1) return row->m_imgGetFlag->activeSelf() && !row->m_btnGet->sceneObject()->activeSelf();
        return false;
    }));
}

TEST_F(ActCenterLoopbackTest, ActivityRankAsksForItsRankingOnceAndPinsThePlayersBand) {
    // A static local is initialised once per process, so Init is not run again when this test is
    // repeated in the same run.
    static const bool ranks = [] {
        PlayerRankNetMgr::Instance().Init();
        return true;
    }();
    (void)ranks;
    // Three pushes set up the ranking: the open activity, its rank configuration and its reward
    // bands. Type 38 links the first two, whose ids differ (9038 and 77); id 77 links the
    // configuration to its bands.
    auto acts = std::make_unique<net::CSPkg>();
    acts->create(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
    net::CSNotifyActivityOpenConfig& a = *acts->Body->NotifyActivityOpenConfig();
    a.ActivityList[0].ActivityID = 9038;
    a.ActivityList[0].ActivityType = 38;
    a.ActivityCount = 1;
    ASSERT_TRUE(game->SendPkg(*acts));
    auto cfg = std::make_unique<net::CSPkg>();
    cfg->create(netMacros::CS_CMD_NOTIFY_ACT_RANK_CFG);
    net::CSNotifyActRankEntry& e = cfg->Body->NotifyActRankCfg()->CfgList[0];
    cfg->Body->NotifyActRankCfg()->CfgCnt = 1;
    e.ActivityID = 77;
    e.ActivityType = 38;
    e.RankID = 302;
    e.MapRankID = 204;
    ASSERT_TRUE(game->SendPkg(*cfg));
    auto bands = std::make_unique<net::CSPkg>();
    bands->create(netMacros::CS_CMD_NOTIFY_ACT_RANK_BOOTY_CFG);
    net::CSNotifyAllActRankBootyCfg& all = *bands->Body->NotifyAllActRankBootyCfg();
    // The count is raised in the same step that picks the slot, so the block filled is the one the
    // count now includes; the bands below are added the same way.
    net::CSNotifyActRankBootyCfg& block = all.AllCfgList[static_cast<size_t>(all.AllCfgCnt++)];
    block.ActivityID = 77;
    for (auto [lo, hi] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {10, 2}}) {
        net::CSActRankBootyEntry& b = block.CfgList[static_cast<size_t>(block.CfgCnt++)];
        b.MinRank = lo;
        b.MaxRank = hi;
        b.BootyAwardList.AwardItemCnt = 1;
        b.BootyAwardList.AwardItem[0].AwardItemType = 3;
        // Gives the two bands different amounts: 100 / 1 is 100 for the first and 100 / 10 is 10
        // for the second.
        b.BootyAwardList.AwardItem[0].AwardItemCnt = 100 / lo;
    }
    ASSERT_TRUE(game->SendPkg(*bands));
    // Both the opened activity and the bands must be in before the window is asked for, since they
    // come in separate packets.
    ASSERT_TRUE(Until([] { return ActivityDataMgr::Instance().IsActivtyOpen(38) && !WelfareDataMgr::Instance().GetActRankBootyList(77).empty(); }));
    if (auto* ev = GameEvent::Get<IWelfareUI>()) ev->ShowActRankUI();
    ASSERT_TRUE(Until([] { return UISys::Mgr()->GetWindow<ActRankUI>() && UISys::Mgr()->GetWindow<ActRankUI>()->IsCreated(); }));
    ActRankUI* ui = UISys::Mgr()->GetWindow<ActRankUI>();
    // The role's own entry arrives with the ranking's answer, so this wait also makes sure the
    // request has been sent before it is inspected.
    ASSERT_TRUE(Until([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(net::CSRankIDCommonList::RANKID_SVR_OPEN_LEVEL) != nullptr; }));
    auto req = LastRequest(netMacros::CS_CMD_GET_PLAYER_RANK_REQ);
    ASSERT_NE(req, nullptr);
    // The request must carry the configuration's RankID, 302, and not its MapRankID, 204.
    EXPECT_EQ(req->Body->GetPlayerRankReq()->RankTypeID, 302);
    EXPECT_EQ(req->Body->GetPlayerRankReq()->TopCnt, 10);
    // The only role ranks first: its pinned band is the first band, with its reward.
    EXPECT_TRUE(ui->SelfAward()->m_goHaveAward->activeSelf());
    EXPECT_EQ(ui->SelfAward()->m_textRank->text(), TextConfigMgr::Instance().GetText(20750010));
    ui->OnClickShowRank();
    ASSERT_EQ(ui->RankRows().size(), 2u) << "one ranked role and the closing row";
    EXPECT_TRUE(ui->RankRows()[0]->m_goHaveRank->activeSelf());
    EXPECT_FALSE(ui->RankRows()[1]->m_goHaveRank->activeSelf());
    // Goes back to the award view after the ranking was shown; the short run of the loop that
    // follows lets a repeated request surface before the count is checked.
    ui->OnClickShowAward();
    Until([] { return false; }, 10);
    EXPECT_EQ(Requests(netMacros::CS_CMD_GET_PLAYER_RANK_REQ), 1u) << "asked once per opening";
}

}  // namespace
}  // namespace KyvGame
