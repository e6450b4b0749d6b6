// Purchases over loopback: the client's shop windows and requests reach the stand-in game server, whose answers and
// pushes land in the shop's data; the simulated real-money payment goes through the stand-in order and
// pay services and ends with the game server's charge-success push.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/BadgeRecastActDataMgr.h"
#include "features/shop/BuyPowerUI.h"
#include "features/shop/FBActNetMgr.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/LoginRewardDataMgr.h"
#include "features/shop/PingLunActNetMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ChargeMgr.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopBoxes.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopGiftBag.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopMainSalePage.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/VIPDataMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PlayerDataHooks.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// The returning role at level 1 with 1200 gold and 50 diamonds, the shops the sample function table
// opens at that level.
class ShopLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    void Configure(Engine::EngineConfig& config) override {
        // The PC profile, which alone pays by simulation.
        ClientLoopbackFixture::Configure(config);
        config.profile = "pc";
    }
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(1), [](StandIn::PlayerModel& p) {
            p.gold = 1200;
            p.diamond = 50;
        })) << log().Text();
        RecordRewardPopups();
        GameEvent::AddListener(IShopLogicEvent_Event::OnChargeSucc(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSNotifyChargeSucc>& data) {
                                   if (data) chargedGoods.push_back(data->GoodID);
                               }));
        Frames(20);
        // Purchases within 2 s of the start are dropped.
        AdvanceReal(3);
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) { return Until(done, frames); }
    void Frame() { Frames(1); }
    const StandIn::PlayerModel& Model() const { return *ClientLoopbackFixture::Model(); }
    std::vector<GameServerStandIn::Received> Sent(uint16_t cmd) const { return game->PacketsOf(cmd); }

    std::vector<uint32_t> chargedGoods;
    int dailyLists = 0;
};

std::unique_ptr<net::CSPkg> ShopLoopUnpacked(const GameServerStandIn::Received& r) {
    auto pkg = Testing::ClientLoopbackFixture::Unpack(r);
    EXPECT_NE(pkg, nullptr);
    return pkg;
}

TEST_F(ShopLoopbackTest, GameCurrencyAndSimulatedRealMoneyPurchases) {
    // The login's pushes fill the modules.
    EXPECT_TRUE(VIPDataMgr::Instance().HoldsRoleData());
    EXPECT_NE(VIPDataMgr::Instance().GetVipCfgByLevel(1), nullptr);
    EXPECT_NE(ShopDataMgr::Instance().GetLadderPriceCfg(201, 1), nullptr);

    // A game-currency buy shows the server's grant; a refusal changes nothing.
    ShopNetMgr::Instance().BuyShopItemReq(1101);
    ASSERT_TRUE(Pump([this] { return !rewardCounts.empty(); }));
    ASSERT_EQ(Sent(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ).size(), 1u);
    EXPECT_EQ(ShopLoopUnpacked(Sent(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ)[0])->Body->BuyShopItemReq()->ShopID, 1101);
    EXPECT_EQ(rewardCounts, (std::vector<std::vector<uint32_t>>{{5}}));
    // The list the server pushed after the buy.
    ASSERT_TRUE(Pump([] {
        const auto list = ShopDataMgr::Instance().GetShopItemDataByShoptype(1);
        return list != nullptr && list->ShopItemCount > 0 && list->ShopItemList[0].LeftBuyCnt == 2;
    }));
    EXPECT_EQ(Model().gold, 700u);

    ShopNetMgr::Instance().BuyShopItemReq(1102);  // 60 diamonds asked, 50 held
    ASSERT_TRUE(Pump([this] { return Sent(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ).size() == 2 && !Tips().empty(); }));
    EXPECT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(Model().diamond, 50u);

    // A rewarded advert: on PC the client passes the platform's part itself; the server pays on the
    // finish that follows the start.
    ASSERT_TRUE(AdDataMgr::Instance().CanShowAd(5));
    AdDataMgr::Instance().ShowAd(5, R"({"Extra":"5"})", false);
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{20});
    EXPECT_EQ(Sent(netMacros::CS_CMD_START_WATCH_AD_REQ).size(), 1u);
    ASSERT_EQ(Sent(netMacros::CS_CMD_FIN_WATCH_AD_REQ).size(), 1u);
    EXPECT_EQ(ShopLoopUnpacked(Sent(netMacros::CS_CMD_FIN_WATCH_AD_REQ)[0])->Body->FinWatchAdReq()->AdType, 5);
    EXPECT_EQ(Model().diamond, 70u);
    ASSERT_TRUE(Pump([] { return AdDataMgr::Instance().GetADRemainCnt(5) == 0; }));

    // A gold offer of the gold quick buy, bought with diamonds after the cost confirmation (accepted here).
    EXPECT_EQ(Player()->Diamond, Model().diamond);
    std::vector<int32_t> confirmed;
    PlayerDataHooks::ShowCostConfirm = [&confirmed](int32_t, uint32_t num, std::function<void()> confirm) {
        confirmed.push_back(static_cast<int32_t>(num));
        if (confirm) confirm();
    };
    GoldQuickBuyUI* gold = Open<GoldQuickBuyUI>();
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->Items().size(), 2u);
    const uint32_t goldBefore = Model().gold;
    Press(gold->Items()[1]->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 3; }));
    EXPECT_EQ(confirmed, std::vector<int32_t>{50});
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{15000});
    EXPECT_EQ(ShopLoopUnpacked(Sent(netMacros::CS_CMD_BUY_GOLD_REQ).at(0))->Body->BuyGoldReq()->GoldID, 2);
    EXPECT_EQ(Model().gold, goldBefore + 15000);
    EXPECT_EQ(Model().diamond, 20u);
    // The gold shop's push that follows counts the buy.
    ASSERT_TRUE(Pump([] {
        const net::CsGoldShopItemData* record = ShopDataMgr::Instance().GetGoldShopItemData(2, 2);
        return record != nullptr && record->DailyBuyCount == 1;
    }));
    PlayerDataHooks::ShowCostConfirm = nullptr;
    gold->Close();
    Frame();

    // The diamond quick-buy window asks for the catalogue when it opens; a tap on a pack starts the
    // purchase: the goods is queried, checked, ordered and paid, and the server grants it doubled.
    auto openQuickBuy = [this]() -> QuickBuyUI* {
        ShopUIController::ShowQuickBuyUI();
        EXPECT_TRUE(Pump([this] { return Window<QuickBuyUI>() != nullptr && !Window<QuickBuyUI>()->Rows().empty(); }));
        return Window<QuickBuyUI>();
    };
    QuickBuyUI* quick = openQuickBuy();
    ASSERT_NE(quick, nullptr);
    const std::vector<std::string> texts = TextsOf(quick->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "60钻石"), texts.end());
    ShopDiamondUIItem* pack = quick->Rows()[0]->GetItem(0);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->GoodsId(), 101u);
    const uint32_t diamonds = Model().diamond;
    Press(pack->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return !chargedGoods.empty(); }, 1200));
    EXPECT_EQ(chargedGoods, std::vector<uint32_t>{101});
    EXPECT_EQ(pay.OrderCount(), 1u);
    EXPECT_EQ(Model().diamond, diamonds + 120);
    // The charge records that follow close the window.
    ASSERT_TRUE(Pump([this] { return ShopDataMgr::Instance().CheckIsYHaveCharge(101) && Window<QuickBuyUI>() == nullptr; }));

    // Two taps within 2 s: one check, one order, one grant.
    AdvanceReal(3);
    quick = openQuickBuy();
    ASSERT_NE(quick, nullptr);
    pack = quick->Rows()[0]->GetItem(0);
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(Shown(pack->m_imgFirstTime.get()));
    Press(pack->m_btnBuy.get());
    Press(pack->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return chargedGoods.size() == 2; }, 1200));
    Pump([] { return false; }, 30);
    EXPECT_EQ(Sent(netMacros::CS_CMD_CHARGE_CHECK_REQ).size(), 2u);
    EXPECT_EQ(pay.OrderCount(), 2u);
    EXPECT_EQ(chargedGoods.size(), 2u);
    EXPECT_EQ(Model().diamond, diamonds + 180);

    // The shop window opens on the daily page. The server offers refresh adverts, so the page
    // refreshes by advert: the server counts the watch and sends the day's goods again.
    ShopPage* shop = Open<ShopPage>();
    ASSERT_NE(shop, nullptr);
    Frame();
    auto* daily = shop->Switcher()->GetChildPage<ShopMainSaleSubPage>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(Pump([] { return ShopDataMgr::Instance().GetRefreshItemNum(1) != nullptr; }));
    EXPECT_TRUE(daily->IsHaveAd());
    daily->RefreshCostBtn();
    EXPECT_TRUE(Shown(daily->m_btnAD.get()));
    EXPECT_FALSE(Shown(daily->m_btnCost.get()));
    ASSERT_NE(daily->Group(), nullptr);
    EXPECT_TRUE(Shown(daily->Group()->gameObject()));
    const size_t listsBefore = Sent(netMacros::CS_CMD_FIN_WATCH_AD_REQ).size();
    GameEvent::AddListener(IShopLogicEvent_Event::OnShopItemChange(),
                           EventListener::Callable(this, [this](const std::shared_ptr<net::CSGetShopItemRes>& res) {
                               if (res && res->ShopType == 1) ++dailyLists;
                           }));
    Press(daily->m_btnAD.get());
    ASSERT_TRUE(Pump([this] { return dailyLists > 0 && AdDataMgr::Instance().GetADRemainCnt(16) == 1; }));
    const auto watches = Sent(netMacros::CS_CMD_FIN_WATCH_AD_REQ);
    ASSERT_EQ(watches.size(), listsBefore + 1);
    EXPECT_EQ(ShopLoopUnpacked(watches.back())->Body->FinWatchAdReq()->AdType, 16);
    EXPECT_EQ(Model().diamond, diamonds + 180);
    // Buying everything needs a privilege the role lacks: nothing is sent.
    Press(daily->m_btnOneKeyBuy.get());
    Pump([] { return false; }, 20);
    EXPECT_TRUE(Sent(netMacros::CS_CMD_ONE_KEY_BUY_SHOP_ITEM_REQ).empty());
}

// The clock's sync is the login; a free refresh made since then, and another one left for the day.
TEST_F(ShopLoopbackTest, TheDailyShopsFreeRefreshAfterOneMadeInTheSameSessionGoesOutWhenTheLabelSaysFree) {
    // Without the refresh advert, the button refreshes for free or for diamonds.
    auto ads = Pkg(netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA);
    net::CSNotifyAdConfigData& adCfg = *ads->Body->NotifyAdConfigData();
    adCfg.AdTypeCount = 1;
    adCfg.AdTypeConfigDataList[0].AdType = 16;
    adCfg.AdTypeConfigDataList[0].MaxWatchNum = 2;
    adCfg.AdTypeConfigDataList[0].IsClose = 1;
    Deliver(*ads);
    ShopPage* shop = Open<ShopPage>();
    ASSERT_NE(shop, nullptr);
    Frame();
    auto* daily = shop->Switcher()->GetChildPage<ShopMainSaleSubPage>();
    ASSERT_NE(daily, nullptr);
    ASSERT_FALSE(daily->IsHaveAd());
    // The last free refresh came 50 s after the login's clock sync; the sync is 7300 s old now, more
    // than the 7200 s the free interval asks. No paid refresh is left today.
    const int64_t synced = TimeUtil::ServerTime;
    TimeUtil::lastUpdateSeverTime -= 7300.0f;
    auto record = Pkg(netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY);
    net::CSShopRefreshItemNumNotify& r = *record->Body->ShopRefreshItemNumNotify();
    r.ShopType = 1;
    r.Count = 5;
    r.CfgDailyRefreshCnt = 5;
    r.NextMoneyType = 3;
    r.NextMoney = 20;
    r.TodayUseFreeRefreshCnt = 1;
    r.CfgDailyFreeRefreshCnt = 2;
    r.LastFreeRefreshTime = static_cast<int32_t>(synced + 50);
    r.CfgFreeRefreshInterval = 7200;
    Deliver(*record);
    daily->RefreshCostBtn();
    ASSERT_TRUE(Shown(daily->m_btnCost.get()));
    ASSERT_TRUE(Shown(daily->m_goFree.get())) << "the label says free";
    EXPECT_FALSE(Shown(daily->m_goBan.get()));
    const size_t before = Sent(netMacros::CS_CMD_SHOP_REFRESH_ITEM_REQ).size();
    const uint32_t diamonds = Model().diamond;
    Press(daily->m_btnCost.get());
    ASSERT_TRUE(Pump([&] { return Sent(netMacros::CS_CMD_SHOP_REFRESH_ITEM_REQ).size() > before; })) << "the tap sent nothing";
    EXPECT_EQ(ShopLoopUnpacked(Sent(netMacros::CS_CMD_SHOP_REFRESH_ITEM_REQ).back())->Body->ShopRefreshItemReq()->ShopType, 1);
    EXPECT_EQ(Model().diamond, diamonds);
}

TEST_F(ShopLoopbackTest, TheSmallProgrammesAndStaminaComeFromTheServersAnswers) {
    GrowfundDataMgr& fund = GrowfundDataMgr::Instance();
    ASSERT_EQ(fund.GrowFundCfgList().size(), 3u);
    EXPECT_FALSE(fund.IsBuyGrowFund());
    EXPECT_TRUE(fund.CheckCanOperateGrowFund());
    EXPECT_TRUE(fund.NoBuyGrowRed());
    // Unbought, the claim is refused: a tip, nothing changes.
    const uint32_t diamonds = Model().diamond;
    GrowfundNetMgr::Instance().ReceiveGrowFundAwardReq(1);
    ASSERT_TRUE(Pump([this] { return !Tips().empty(); }));
    EXPECT_EQ(Model().diamond, diamonds);
    EXPECT_TRUE(rewardCounts.empty());
    EXPECT_EQ(ShopLoopUnpacked(Sent(netMacros::CS_CMD_RECEIVE_GROW_FUND_AWARD_REQ).at(0))->Body->ReveiveGrowFundAwardReq()->RoleLevel,
              1);
    // Bought through the real-money road, the fund's first level becomes claimable and pays.
    ShopNetMgr::Instance().ChargeCheckReq(static_cast<uint32_t>(fund.GrowFundParamCfg().GoodsID));
    ASSERT_TRUE(Pump([&fund] { return fund.IsBuyGrowFund(); }, 1200));
    ASSERT_NE(fund.GetGrowFundAwardDataEntry(1), nullptr);
    EXPECT_EQ(fund.GetGrowFundAwardDataEntry(1)->State, GrowfundDataMgr::kStateCanClaim);
    EXPECT_TRUE(fund.CheckCanGrowFundGetAward());
    GrowfundNetMgr::Instance().ReceiveGrowFundAwardReq(1);
    ASSERT_TRUE(Pump([&fund] { return fund.GetGrowFundAwardDataEntry(1)->State == GrowfundDataMgr::kStateClaimed; }));
    EXPECT_EQ(rewardCounts, std::vector<std::vector<uint32_t>>{{200}});
    EXPECT_EQ(Model().diamond, diamonds + 200);

    // Privilege cards: two cards from the configuration, none active; a daily claim is refused.
    PrivilegeCardDataMgr& cards = PrivilegeCardDataMgr::Instance();
    ASSERT_EQ(cards.GetPrivilegeCardList().size(), 2u);
    EXPECT_FALSE(cards.HaveTeQuanCard(1));
    const size_t tips = Tips().size();
    PrivilegeCardNetMgr::Instance().TeQuanActAwardReq(1);
    ASSERT_TRUE(Pump([&] { return Tips().size() == tips + 1; }));

    // The login reward: day 1 can be claimed; its answer comes as a push and pays 1000 gold.
    LoginRewardDataMgr& login = LoginRewardDataMgr::Instance();
    ASSERT_TRUE(login.CheckRecvData());
    EXPECT_TRUE(login.CheckRecvDayIsCanGet(1));
    const uint32_t gold = Model().gold;
    LoginRewardNetMgr::Instance().ReqLoginAward();
    ASSERT_TRUE(Pump([&login] { return login.CheckBGState(0) == LoginRewardDataMgr::kStateGot; }));
    EXPECT_FALSE(login.CheckRecvData());
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{1000});
    EXPECT_EQ(Model().gold, gold + 1000);

    // The badge recast event: the free gift once, then sold out.
    BadgeRecastActDataMgr& recast = BadgeRecastActDataMgr::Instance();
    ASSERT_EQ(recast.GetBadgeRecastActGiftCfgs().size(), 3u);
    EXPECT_EQ(recast.GetBadgeRecastActGiftData(1), nullptr);
    BadgeRecastActNetMgr::Instance().BadgeRecastActBuyGiftReq(1);
    ASSERT_TRUE(Pump([&recast] { return recast.GetBadgeRecastActGiftData(1) != nullptr; }));
    EXPECT_EQ(recast.GetBadgeRecastActGiftData(1)->BuyCnt, 1u);
    EXPECT_EQ(Model().gold, gold + 6000);
    const size_t tipsBefore = Tips().size();
    BadgeRecastActNetMgr::Instance().BadgeRecastActBuyGiftReq(1);
    ASSERT_TRUE(Pump([&] { return Tips().size() == tipsBefore + 1; }));
    EXPECT_EQ(Model().gold, gold + 6000);
    BadgeRecastActNetMgr::Instance().BadgeRecastActAwardTaskReq(1);
    ASSERT_TRUE(Pump([&recast] { return recast.GetBadgeRecastActTaskData(1)->HaveDrawn == 1; }));

    // Stamina for diamonds at the ladder's first price; the window closes and the server grants it.
    EXPECT_EQ(Player()->Diamond, Model().diamond);
    const uint32_t stamina = Model().stamina;
    const uint32_t before = Model().diamond;
    BuyPowerUI* power = Open<BuyPowerUI>();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(TextOf(power->m_textPrice.get()), "50");
    const size_t rewards = rewardCounts.size();
    Press(power->m_btnDiamondBuy.get());
    EXPECT_EQ(Window<BuyPowerUI>(), nullptr);
    ASSERT_TRUE(Pump([&] { return rewardCounts.size() == rewards + 1; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{60});
    EXPECT_EQ(Model().stamina, stamina + 60);
    EXPECT_EQ(Model().diamond, before - 50);
    const auto sent = ShopLoopUnpacked(Sent(netMacros::CS_CMD_BUY_STMA_REQ).at(0));
    EXPECT_EQ(sent->Body->BuyStmaReq()->IsLeftStma, 0);
    EXPECT_EQ(sent->Body->BuyStmaReq()->BuyCnt, 0);

    // The store review pays once; the questionnaire's configuration came with the login.
    PingLunActNetMgr& review = PingLunActNetMgr::Instance();
    EXPECT_TRUE(review.IsPingLunActOpen());
    ASSERT_TRUE(review.CanGetAward());
    const uint32_t diamondsBefore = Model().diamond;
    review.ReqGetPingLunActAward();
    ASSERT_TRUE(Pump([&review] { return !review.CanGetAward(); }));
    EXPECT_EQ(Model().diamond, diamondsBefore + 100);
    EXPECT_NE(QuestionnaireDataMgr::Instance().Cfg(), nullptr);

    // A social-page share the platform reports done: the client tells the server, then claims.
    FBActNetMgr& fb = FBActNetMgr::Instance();
    EXPECT_TRUE(fb.IsFBActOpen());
    fb.OnFBShareAndThumbUpAction(R"({"ShareType":"1","ShareStatus":1})");
    ASSERT_TRUE(Pump([this] { return !Sent(netMacros::CS_CMD_FB_ACT_OP_REQ).empty(); }));
    EXPECT_EQ(ShopLoopUnpacked(Sent(netMacros::CS_CMD_FB_ACT_OP_REQ)[0])->Body->FbActOpReq()->Op, 1);
    const uint32_t goldBefore = Model().gold;
    fb.ReqFBActStatus(1, FBActNetMgr::kOpClaim);
    ASSERT_TRUE(Pump([&fb] { return fb.GetFBActBeanByType(1).Status == FBActStatus::HaveCollected; }));
    EXPECT_EQ(Model().gold, goldBefore + 2000);
}

TEST_F(ShopLoopbackTest, ABoxShowsItsPoolsServerStateAndAGiftBagPageIsBoughtWithRealMoney) {
    // The login's pool push: the ordinary pool never had a free open, so one is due.
    ASSERT_TRUE(Pump([] { return ShopHooks::GetBootyPoolData && ShopHooks::GetBootyPoolData(101) != nullptr; }));
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(101);
    ASSERT_NE(row, nullptr);
    ShopPage* shop = Open<ShopPage>();
    ASSERT_NE(shop, nullptr);
    auto* boxes = shop->CreateWidgetByType<ShopGroupGiftBoxUI>(shop->m_tfSubPageNode.get(), true);
    ASSERT_TRUE(boxes && boxes->Item());
    boxes->UpdateUI({row});
    Press(boxes->Item()->Tiles()[0]->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return Window<ShopBoxUI>() != nullptr; }));
    ShopBoxUI* box = Window<ShopBoxUI>();
    const std::vector<std::string> boxTexts = TextsOf(box->gameObject());
    EXPECT_NE(std::find(boxTexts.begin(), boxTexts.end(), row->BootyPoolName), boxTexts.end());
    EXPECT_TRUE(Shown(box->m_goFree.get()));
    EXPECT_FALSE(Shown(box->m_rectOpen->sceneObject()));
    // Opening closes the window and asks nothing of the server: bag and currencies stay.
    Pump([] { return false; }, 30);
    const size_t received = game->ReceivedCount();
    const uint32_t diamondsBefore = Model().diamond, goldBefore = Model().gold;
    Press(box->m_btnOpen.get());
    Pump([] { return false; }, 20);
    EXPECT_EQ(Window<ShopBoxUI>(), nullptr);
    EXPECT_EQ(game->ReceivedCount(), received);
    EXPECT_EQ(Model().diamond, diamondsBefore);
    EXPECT_EQ(Model().gold, goldBefore);

    // Opened with an advert the role can watch: only the advert button, and it does nothing.
    ASSERT_TRUE(AdDataMgr::Instance().IsCanWatchAD(5, false));
    Mgr().ShowWindowAsync<ShopBoxUI>([row](ShopBoxUI* w) {
        if (w) w->Init(*row, 0, 5);
    });
    ASSERT_TRUE(Pump([this] { return Window<ShopBoxUI>() != nullptr; }));
    box = Window<ShopBoxUI>();
    EXPECT_TRUE(Shown(box->m_btnAD.get()));
    EXPECT_FALSE(Shown(box->m_btnOpen.get()));
    Press(box->m_btnAD.get());
    Pump([] { return false; }, 20);
    EXPECT_TRUE(Sent(netMacros::CS_CMD_START_WATCH_AD_REQ).empty());
    EXPECT_NE(Window<ShopBoxUI>(), nullptr);
    box->Close();

    // Gift bags from the catalogue, one to a page of the carousel.
    ShopNetMgr::Instance().QueryGoodsInfoReq();
    ASSERT_TRUE(Pump([] { return ShopDataMgr::Instance().GetGiftBagData(122) != nullptr; }));
    // The host keeps its own copies: a later catalogue replaces the shop data's.
    ASSERT_NE(ShopDataMgr::Instance().GetGiftBagData(121), nullptr);
    GiftBagData starterBag, summonerBag;
    starterBag.Copy(*ShopDataMgr::Instance().GetGiftBagData(121));
    summonerBag.Copy(*ShopDataMgr::Instance().GetGiftBagData(122));
    const GiftBagData* starter = &starterBag;
    const GiftBagData* summoner = &summonerBag;
    auto* carousel = shop->CreateWidgetByType<ShopGroupGiftBagUI>(shop->m_tfSubPageNode.get(), true);
    ASSERT_NE(carousel, nullptr);
    carousel->UpdateUI({starter, summoner});
    ASSERT_EQ(carousel->Pages().size(), 2u);
    const std::vector<std::string> texts = TextsOf(carousel->gameObject());
    for (const char* t : {"召唤师礼包", "x300", "x50000", "x5", "x120"}) EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_EQ(carousel->Pages()[1]->Cells().size(), 3u);

    // A bag the server does not sell: its tip, nothing paid.
    GiftBagData unknown;
    unknown.Copy(*starter);
    unknown.GoodsID = 129;
    carousel->UpdateUI({&unknown});
    const size_t tips = Tips().size();
    Press(carousel->Pages()[0]->m_btnBuy.get());
    ASSERT_TRUE(Pump([&] { return Tips().size() > tips; }));
    EXPECT_TRUE(chargedGoods.empty());
    EXPECT_EQ(pay.OrderCount(), 0u);
    EXPECT_EQ(Model().diamond, diamondsBefore);

    // The summoner bag bought: the server grants its contents, and the client shows what it pushed.
    AdvanceReal(3);
    carousel->UpdateUI({starter, summoner});
    const uint32_t items = Model().CountOf(4001);
    Press(carousel->Pages()[1]->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return !chargedGoods.empty(); }, 1200));
    EXPECT_EQ(chargedGoods, std::vector<uint32_t>{122});
    const auto checks = Sent(netMacros::CS_CMD_CHARGE_CHECK_REQ);
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(ShopLoopUnpacked(checks.back())->Body->ChargeCheckReq()->GoodId, 122u);
    EXPECT_EQ(Model().diamond, diamondsBefore + 300);
    EXPECT_EQ(Model().gold, goldBefore + 50000);
    EXPECT_EQ(Model().CountOf(4001), items + 5);
}

}  // namespace
}  // namespace KyvGame::ShopTest
