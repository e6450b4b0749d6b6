// The daily activity centre and its pages over welfare data set by the notifications: the tab set and
// order, the gift kinds, the cards' order and sold-out look, the consumption rows, the consecutive-charge
// rows, the special-offer slots and the activity rank window's bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/Rank.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/centre/ActCenterPages.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/centre/DailyActCenterUI.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/PlayerRank.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using P = DailyActCenterPageType;

// One offer in short form. `good` also serves as the tier number that ties the bought count to its
// offer, so it must be unique within a list. `bought` may be larger than `max`, and `heroes` adds
// a hero award when above 0.
struct Offer {
    uint32_t good;
    uint32_t kind;
    int32_t order;
    uint32_t max;
    uint32_t bought;
    int32_t heroes = 0;
};

class ActCenterWindowsTest : public PassTest::PassFixture {
protected:
    // The base fixture and the UI system come first, because the hooks and the registration below
    // build on them. Data is cleared last, so the test body starts from empty lists.
    void SetUp() override {
        PassFixture::SetUp();
        StartUISys();
        // The welfare controller opens the centre and the rank window on their events, as the client wires it.
        WelfareWindowHooks::ShowDailyActCenterUI = &DailyActCenterUIController::ShowDailyActCenterUI;
        WelfareWindowHooks::ShowActRankUI = &DailyActCenterUIController::ShowActRankUI;
        // The controller is a temporary that is gone after this line, so what it registers must
        // not depend on the object itself.
        WelfareUIController().RegUIMessage();
        Clear();
    }
    void TearDown() override {
        // The hooks are static and outlive the fixture; left set, they would still open these
        // windows in later tests.
        WelfareWindowHooks::ShowDailyActCenterUI = nullptr;
        WelfareWindowHooks::ShowActRankUI = nullptr;
        Clear();
        PassFixture::TearDown();
    }
    // The data managers are singletons that live as long as the test program. Clearing before and
    // after each test keeps its offers out of the next one.
    static void Clear() {
        WelfareDataMgr::Instance().ResetForTests();
        WelfareDataMgr::Instance().OnRoleLogout();
        MainLevelGiftDataMgr::Instance().OnRoleLogout();
        WelfareDataMgr::Instance().OnRoleLogout();
    }
    template <class T>
    T* Shown() {
        return UiTest::CreatedWindow<T>();
    }
    // Opens the window by its event, the way game code does, and gives it four frames to be
    // created. The result can be null, which is why callers assert on it first.
    DailyActCenterUI* Open(P page) {
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowDailyActCenterUI(page);
        Frames(4);
        return Shown<DailyActCenterUI>();
    }
    // Offers of one activity (8, 41, 42 or 43) with their bought counts.
    static void Offers(uint32_t act, const std::vector<Offer>& offers) {
        // The configuration and the bought counts are separate messages; they are matched by
        // activity, gift kind and tier, so all three have to agree in both.
        auto cfg = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
        auto data = std::make_unique<net::CSNotifyLevelLimitGiftData>();
        cfg->ActivityType = data->ActivityType = act;
        for (const Offer& o : offers) {
            // The old count picks the slot and the increment leaves the count right, in one step.
            // Nothing checks the array's capacity here, so keep the lists short.
            net::CSLevelLimitGiftCfgEntry& e = cfg->GiftDataList[static_cast<size_t>(cfg->GiftCnt++)];
            e.GoodID = o.good;
            e.GiftType = o.kind;
            e.DangWei = o.good;
            e.GiftOrder = o.order;
            e.MaxBuyCnt = o.max;
            e.GoodType = 0;
            e.Title = "Offer " + std::to_string(o.good);
            PassTest::AddGold(e.BootyAwardList, 10);
            if (o.heroes > 0) {
                // Appended at the current count, so the hero comes behind the award that AddGold
                // has written.
                net::CSBootyAwardItem& hero = e.BootyAwardList.AwardItem[static_cast<size_t>(e.BootyAwardList.AwardItemCnt++)];
                hero.AwardItemType = 5;
                hero.AwardItemID = 1001;
                hero.AwardItemCnt = o.heroes;
            }
            net::CSLevelLimitGiftEntry& d = data->LevelLimitGiftList[static_cast<size_t>(data->GiftCnt++)];
            d.DangWei = o.good;
            d.GiftType = o.kind;
            d.BuyCnt = o.bought;
        }
        // These are the handlers of the real notifications, so a page that is already open
        // rebuilds its cards. Card pointers taken before a call to Offers must be fetched again.
        WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(cfg.get());
        WelfareDataMgr::Instance().HandLevelLimitGiftData(data.get());
    }
    // Builds every tier with the same days. `totalDays` names the days that also carry a total
    // award, and `charges` lists pairs of day and amount.
    static void LianXu(const std::vector<int32_t>& tiers, int32_t days, std::vector<int32_t> totalDays, const std::vector<std::pair<int32_t, int32_t>>& charges) {
        auto cfg = std::make_unique<net::CSNotifyLianXuChargeActCfg>();
        cfg->ActivityType = 35;
        // One hour after the fixture's clock, so the activity is still running.
        cfg->EndTime = static_cast<uint32_t>(PassTest::kPassTestNow + 3600);
        // Tiers form the outer loop, so entries are stored tier by tier: 3 tiers of 7 days make 21
        // entries, with the first tier's days in front.
        for (int32_t tier : tiers)
            for (int32_t d = 1; d <= days; ++d) {
                net::CSLianXuChargeActCfgEntry& e = cfg->LianXuChargeActCfgList[static_cast<size_t>(cfg->CfgCnt++)];
                e.RMBDangWei = tier;
                e.DayIdx = d;
                e.DangweiDesc = "Day " + std::to_string(d);
                PassTest::AddGold(e.BootyAwardList, 10 * d);
                // Only days with this second award list get a total row on the page; the others
                // have just their day row.
                if (std::find(totalDays.begin(), totalDays.end(), d) != totalDays.end()) PassTest::AddGold(e.DaysBootyAwardList, 100 * d);
            }
        WelfareDataMgr::Instance().UpdateLianXuChargeCfg(*cfg);
        // Charges are recorded per day and not per tier. A single charge of 50 is thus measured
        // against whichever tier is being shown.
        auto data = std::make_unique<net::CSNotifyLianXuChargeActData>();
        data->ActivityType = 35;
        for (const auto& [day, rmb] : charges) {
            net::CSDailyChargeRecordEntry& r = data->DailyChargeRecordList[static_cast<size_t>(data->DailyChargeRecordCnt++)];
            r.Day = day;
            r.RMB = rmb;
        }
        WelfareDataMgr::Instance().UpdateLianXuChargeData(*data);
        // An answer without records: nothing has been claimed yet, which leaves the rows to be
        // decided by the charges alone.
        auto awards = std::make_unique<net::CSNotifyLianXuChargeAwardData>();
        awards->ActivityType = 35;
        WelfareDataMgr::Instance().UpdateLianXuChargeAwardData(*awards);
    }
    static std::vector<P> Types(const DailyActCenterUI& ui) { return ui.CurShowTypes(); }
};

// The activities are set in a different order from the tabs, so the expected list can only come
// from the centre's own page order.
TEST_F(ActCenterWindowsTest, TabsFollowThePageOrderAndAnAskedPageIsShown) {
    openFuncs.insert({378, 357, 373});
    SetActivities({43, 8, 6});
    // The new-gift tab needs an offer that can still be bought; here 0 of 1 is taken.
    Offers(43, {{1, 1, 1, 1, 0}});
    // None asks for no particular page, so the first tab has to be the one shown.
    DailyActCenterUI* ui = Open(P::None);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Types(*ui), (std::vector<P>{P::NewGift, P::Gift, P::TotalRecharge}));
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(P::NewGift));
    ui->SwitchPage(P::Gift);
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(P::Gift));
    // The consumption activity is not among those set, so this page has no tab. The request is
    // still remembered as the target, although the shown page does not change.
    ui->SwitchPage(P::ConsumeGift);
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(P::Gift)) << "a page without tab leaves the shown one";
    EXPECT_EQ(ui->TargetPageType(), P::ConsumeGift);
}

// Covers two exceptions to the rule that an open activity has a tab: an open one with nothing left
// to buy loses it, and a closed one that holds tiers has it.
TEST_F(ActCenterWindowsTest, BoughtOutNewGiftsAndHeldChargeTiersDecideTheirTabs) {
    openFuncs.insert({378, 375});
    // Only the new gifts are open. Activity 35 is left out on purpose, although its tiers are
    // filled in below.
    SetActivities({43});
    // 2 of 2 bought, and it is the only offer, so nothing is left to show.
    Offers(43, {{1, 1, 1, 2, 2}});
    LianXu({6}, 2, {}, {});
    DailyActCenterUI* ui = Open(P::LianXuGift);
    ASSERT_NE(ui, nullptr);
    // Every new gift is bought out; the consecutive charge is closed but holds its tiers.
    EXPECT_EQ(Types(*ui), (std::vector<P>{P::LianXuGift}));
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(P::LianXuGift));
}

TEST_F(ActCenterWindowsTest, NewGiftCountdownEndsWithinTheFrameOfTheEndTime) {
    openFuncs.insert({378});
    SetActivities({43});
    // Offer 1 has order 2 and is bought out at 1 of 1; offer 2 has order 1 and is untouched. Offer
    // 2 therefore belongs in front.
    Offers(43, {{1, 1, 2, 1, 1}, {2, 1, 1, 1, 0}});
    DailyActCenterUI* ui = Open(P::NewGift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<NewGiftPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 2u);
    EXPECT_TRUE(page->Cards()[0]->IsCanBuy()) << "the bought-out offer moves behind";
    EXPECT_FALSE(page->Cards()[1]->IsCanBuy());
    EXPECT_EQ(page->Cards()[1]->m_textLimt->text(), TextConfigMgr::Instance().GetText(GiftCommodityCardItem::kTextNewGiftLeft, 0));
    // Sorting for the page reorders the list inside the welfare data, so other readers of that
    // list see the new order too.
    std::vector<uint32_t> stored;
    for (const auto& e : WelfareDataMgr::Instance().NewGiftCfgs()) stored.push_back(e->GoodID);
    EXPECT_EQ(stored, (std::vector<uint32_t>{2, 1})) << "the welfare data's own list is sorted";
    // Six days, or 518,400 seconds, after the fixture's clock. The same span is formatted for the
    // expected text below.
    const uint32_t end = PassTest::kPassTestNow + 6 * 86400;
    EXPECT_EQ(page->m_textTime->text(), TextConfigMgr::Instance().GetText(NewGiftPage::kTextTimeLeft,
                                                                         TimeUtil::GetFormatTime(6.0 * 86400, FormatTimeType::ChineseDayHourMinSecType, " : ")));
    // Sets the clock exactly to the end, the edge case in which 0 seconds are left and the text
    // must already say ended.
    TimeUtil::SetServerTime(end, 0);
    // One frame has to be enough, because the page compares the time in its frame update and does
    // not wait for a one-second timer.
    Frames(1);
    EXPECT_EQ(page->m_textTime->text(), TextConfigMgr::Instance().GetText(NewGiftPage::kTextEnded));
}

// With only the weekly and monthly kinds open there is no daily tab, so the page starts on weekly.
TEST_F(ActCenterWindowsTest, GiftPageSelectsTheFirstOpenKindAndSortsSoldOutCardsLast) {
    openFuncs.insert({357, 371, 372});
    SetActivities({41, 42});
    // Bought against limit: 11 has 3 of 3, 12 has 5 of 3 and 13 has 0 of 3. By gift order alone
    // the cards would run 11, 12, 13; moving the sold-out 11 to the end gives 12, 13, 11.
    Offers(41, {{11, 2, 1, 3, 3}, {12, 2, 2, 3, 5}, {13, 2, 3, 3, 0}});
    DailyActCenterUI* ui = Open(P::Gift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<ActCenterGiftPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tabs().size(), 2u);
    EXPECT_EQ(page->CurGiftType(), LevelLimitGiftType::Weekly);
    // A kind without a tab is ignored, and neither the selection nor the cards change.
    ui->ShowDayGift(LevelLimitGiftType::Daily);
    EXPECT_EQ(page->CurGiftType(), LevelLimitGiftType::Weekly) << "no daily tab";
    ASSERT_EQ(page->Cards().size(), 3u);
    // 12 is past its limit: not buyable, but not sold out in the order; 11 sits at its limit.
    const std::string left0 = TextConfigMgr::Instance().GetText(20680003, 0);
    EXPECT_FALSE(page->Cards()[0]->IsCanBuy()) << "12 first (order 2), over its limit";
    EXPECT_TRUE(page->Cards()[1]->IsCanBuy()) << "13";
    EXPECT_FALSE(page->Cards()[2]->IsCanBuy()) << "11 last: sold out";
    EXPECT_TRUE(page->Cards()[2]->m_goOutOfStock->activeSelf());
    // 5 bought of 3 must read as 0 left, not as a negative or wrapped number.
    EXPECT_EQ(page->Cards()[0]->m_textLimt->text(), left0);
    // Monthly has a tab but no offers: the switch works, and the weekly cards must not remain.
    ui->ShowDayGift(LevelLimitGiftType::Monthly);
    EXPECT_EQ(page->CurGiftType(), LevelLimitGiftType::Monthly);
    EXPECT_TRUE(page->Cards().empty());
}

// A free daily gift with a watchable advert shows the advert marker and plays the advert on click; a
// gift of more heroes than the hero bag has room for asks the player to make room and sends nothing.
TEST_F(ActCenterWindowsTest, AFreeGiftPlaysItsAdvertAndAFullHeroBagStopsTheBuy) {
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    // A failed ASSERT returns from the test at once, so cleanup sits in a destructor, which runs
    // on that path too. The guard is declared after `sent` and is therefore destroyed first, while
    // its reference is still valid.
    struct Restore {
        ShopTest::SentPackets& sent;
        ~Restore() {
            sent.Uninstall();
            PlayerDataHooks::HeroBagSize = nullptr;
            PlayerDataHooks::HeroCount = nullptr;
            AdDataMgr::Instance().ResetForTests();
        }
    } restore{sent};
    openFuncs.insert({357, 341});
    SetActivities({8, 3});
    AdDataMgr& ads = AdDataMgr::Instance();
    ads.InitEnvCondition();
    auto cfg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA);
    cfg->Body->NotifyAdConfigData()->AdTypeCount = 1;
    cfg->Body->NotifyAdConfigData()->AdTypeConfigDataList[0].AdType = 12;
    // Three views are allowed, and the message below reports none for the same advert type, so the
    // advert can still be watched.
    cfg->Body->NotifyAdConfigData()->AdTypeConfigDataList[0].MaxWatchNum = 3;
    ads.HandleNotifyAdConfigData(CSMsgResult::NoError, cfg.get());
    auto watched = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_AD_DATA);
    watched->Body->NotifyAdData()->AdTypeCount = 1;
    watched->Body->NotifyAdData()->AdTypeDataList[0].AdType = 12;
    ads.HandleNotifyAdData(CSMsgResult::NoError, watched.get());
    // A bag of 5 with 4 heroes in it leaves room for exactly one more.
    PlayerDataHooks::HeroBagSize = [] { return 5; };
    PlayerDataHooks::HeroCount = [] { return 4; };
    // The first offer holds no hero, so the bag cannot stop the click and the advert path is
    // reached.
    Offers(8, {{1, 1, 1, 1, 0}});
    DailyActCenterUI* ui = Open(P::Gift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<ActCenterGiftPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 1u);
    GiftCommodityCardItem* card = page->Cards()[0];
    // The marker and the price exclude each other: a gift paid for by an advert shows no price.
    EXPECT_TRUE(card->m_goADBuy->activeSelf());
    EXPECT_FALSE(card->m_textPrice->sceneObject()->activeSelf());
    // Drops whatever was sent while the window opened, so the counts below belong to the click
    // alone.
    sent.Clear();
    card->m_btnClick->onClick.Invoke();
    auto started = sent.Of(net::netMacros::CS_CMD_START_WATCH_AD_REQ);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->Body->StartWatchAdReq()->AdType, 12);
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ), 0u) << "the advert, not the buy";

    // Holds on to the dialog's parameters after the event has returned, so their texts can be
    // checked. It is declared before `listener`, which the callback's reference to it relies on.
    std::shared_ptr<CommonButtonTipUIParam> asked;
    EventOwner listener;
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(&listener, [&asked](const std::shared_ptr<CommonButtonTipUIParam>& p) { asked = p; }));
    // The same gift now with 2 heroes: 4 + 2 = 6 exceeds the bag of 5.
    Offers(8, {{1, 1, 1, 1, 0, 2}});
    ASSERT_EQ(page->Cards().size(), 1u);
    // The new offers have rebuilt the cards, so the pointer from before the push must not be used
    // any more.
    card = page->Cards()[0];
    sent.Clear();
    card->m_btnClick->onClick.Invoke();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Content, TextConfigMgr::Instance().GetText(21041394));
    EXPECT_EQ(asked->Title, TextConfigMgr::Instance().GetText(21041395));
    // The advert could still be watched here, so a count of 0 shows that the room check comes
    // before the advert as well as before the purchase.
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_START_WATCH_AD_REQ), 0u);
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ), 0u);
}

// Checks the rows of one tier through their object names, which hold a state number and the day.
TEST_F(ActCenterWindowsTest, ConsecutiveChargeRowsCarryTheirStateInTheirNames) {
    openFuncs.insert({375});
    SetActivities({35});
    // Tier 30 charged on days 1 and 2 (50 on day 2); tiers 6, 30 and 68 in configuration order.
    LianXu({6, 30, 68}, 7, {3, 7}, {{1, 30}, {2, 50}});
    DailyActCenterUI* ui = Open(P::LianXuGift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<DailyLianXuChargePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tabs().size(), 3u);
    // No tier was asked for, so the first configured one is shown.
    EXPECT_EQ(page->CurShowDangWei(), 6);
    page->OnClickTab(30);
    // Two total rows, for days 3 and 7, are followed by seven day rows. The row of day d is thus
    // at index d + 1.
    ASSERT_EQ(page->Rows().size(), 9u);
    EXPECT_TRUE(page->Rows()[0]->IsTotalCharge());
    EXPECT_EQ(page->Rows()[0]->gameObject()->name(), "2_3") << "two charged days of three";
    EXPECT_EQ(page->Rows()[0]->m_textProgress->text(), "2/3");
    // The other total row: the same two charged days also fall short of seven.
    EXPECT_EQ(page->Rows()[1]->gameObject()->name(), "2_7");
    EXPECT_FALSE(page->Rows()[2]->IsTotalCharge());
    // Index 3 is day 2. The 50 charged is cut to the tier's 30, so progress does not run past its
    // maximum.
    EXPECT_EQ(page->Rows()[3]->m_textProgress->text(), "30/30") << "day 2 charged with 50";
    EXPECT_EQ(page->Rows()[3]->gameObject()->name(), "3_2");
    // Index 6 is day 5, which has not come yet; it pairs state 4 with the not-open text.
    EXPECT_EQ(page->Rows()[6]->gameObject()->name(), "4_5");
    EXPECT_EQ(page->Rows()[6]->m_textUnlock->text(), TextConfigMgr::Instance().GetText(20750001));
}

TEST_F(ActCenterWindowsTest, SpecialOfferSlotsFollowTypeThenShopId) {
    struct Case {
        float rate;
        const char* text;
    };
    // The text is (10 − rate) × 10 percent: 2.5 gives 7.5 and so 75%, and 9.5 gives 0.5 and so 5%.
    // The fractional rates make sure the rate is not cut to a whole number first.
    const Case cases[] = {{3, "70%"}, {2, "80%"}, {2.5f, "75%"}, {0, "100%"}, {9.5f, "5%"}};
    for (const Case& c : cases) EXPECT_EQ(DailyTeHuiPage::UsDiscountText(c.rate), c.text) << c.rate;
    openFuncs.insert({356});
    SetActivities({25});
    auto cfg = std::make_unique<net::CSNotifyDailyChargeActConfig>();
    // Pairs of shop id and type. 203 comes before 202 on purpose, so that the order within type 1
    // has to come from sorting by shop id.
    for (auto [shop, type] : std::vector<std::pair<int32_t, int32_t>>{{101, 0}, {203, 1}, {202, 1}, {300, 2}}) {
        net::CSDailyChargeActCfgEntry& e = cfg->DailyChargeCfgList[static_cast<size_t>(cfg->DailyChargeCfgCnt++)];
        e.ShopID = shop;
        e.ShopType = type;
        e.LimitCnt = 1;
    }
    WelfareDataMgr::Instance().NotifyDailyTeHuiActCfg(*cfg);
    DailyActCenterUI* ui = Open(P::DailyTeHui);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<DailyTeHuiPage>();
    ASSERT_NE(page, nullptr);
    // The page has four slots, but only three offers go into them, because 300 is the bundle.
    ASSERT_EQ(page->Slots().size(), 4u);
    EXPECT_EQ(page->Slots()[0]->Offer()->ShopID, 101);
    EXPECT_EQ(page->Slots()[1]->Offer()->ShopID, 202);
    EXPECT_EQ(page->Slots()[2]->Offer()->ShopID, 203);
    EXPECT_FALSE(page->Slots()[3]->gameObject()->activeSelf()) << "a slot past the last offer hides";
    // The offer of type 2 went to the buy-all button and not to the free fourth slot.
    EXPECT_EQ(page->BuyAllGoodsID(), 300);
    // As with the new gifts, the sort takes place in the welfare data's list itself and covers the
    // bundle too.
    std::vector<int32_t> stored;
    for (const auto& e : WelfareDataMgr::Instance().DailyTeHuiActCfgList()) stored.push_back(e->ShopID);
    EXPECT_EQ(stored, (std::vector<int32_t>{101, 202, 203, 300})) << "the welfare data's own list is sorted";
    EXPECT_TRUE(page->Slots()[0]->m_goRedPoint->activeSelf()) << "the free offer is not taken yet";
    // Buyable, but the shop does not list the bundle's goods.
    page->OnClickBuyAllBtn();
    // The click ends in a single tip that names goods 300.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], TextConfigMgr::Instance().GetText(20030005, 300));
}

// The special offers' countdown: running while the activity lasts, hidden for an activity without an
// end, and the end text without a timer once it is over.
TEST_F(ActCenterWindowsTest, SpecialOfferCountdownFollowsTheActivitysEnd) {
    openFuncs.insert({356});
    SetActivities({25});
    auto cfg = std::make_unique<net::CSNotifyDailyChargeActConfig>();
    net::CSDailyChargeActCfgEntry& offer = cfg->DailyChargeCfgList[static_cast<size_t>(cfg->DailyChargeCfgCnt++)];
    offer.ShopID = 101;
    offer.LimitCnt = 1;
    WelfareDataMgr::Instance().NotifyDailyTeHuiActCfg(*cfg);
    DailyActCenterUI* ui = Open(P::DailyTeHui);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<DailyTeHuiPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_goLeftTime, nullptr);
    EXPECT_TRUE(page->m_goLeftTime->activeSelf());
    EXPECT_TRUE(page->CountdownRunning());
    // Replaces the activity's opening data through the regular notification handler. Only the end
    // time varies between calls.
    const auto endAt = [](uint32_t end) {
        auto pkg = std::make_unique<net::CSPkg>();
        // Creating the package for this command comes first, since the body is then read as that
        // command's message.
        pkg->create(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        net::CSActivityOpenEntry& e = msg.ActivityList[static_cast<size_t>(msg.ActivityCount++)];
        e.ActivityID = 9025;
        e.ActivityType = DailyTeHuiPage::kActivity;
        e.OpenTime = 0;  // counts as open whatever its end
        e.EndTime = end;
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    };
    // An end one minute in the past, so no time is left when the countdown starts.
    endAt(static_cast<uint32_t>(PassTest::kPassTestNow - 60));
    page->StartTimer();
    // Three frames of one second each: a timer still running would have ticked by now and could
    // have overwritten the end text.
    Frames(3, 1.0f);
    EXPECT_EQ(page->m_textLeftTime->text(), TextConfigMgr::Instance().GetText(DailyTeHuiPage::kTextEnded));
    EXPECT_FALSE(page->CountdownRunning());
    // An end of 0 means the activity has no end, so there is nothing to count down to and the
    // whole part is hidden.
    endAt(0);
    page->StartTimer();
    EXPECT_FALSE(page->m_goLeftTime->activeSelf());
    EXPECT_FALSE(page->CountdownRunning());
}

TEST_F(ActCenterWindowsTest, ConsumptionRowsShowProgressAndSinkOnceClaimed) {
    openFuncs.insert({630});
    SetActivities({7});
    auto cfg = std::make_unique<net::CSGetCumuConsumeConfRes>();
    // Pairs of level and amount. With 320 spent, levels 2 (100) and 3 (200) are reached, and level
    // 1 (500) is not.
    for (auto [level, num] : std::vector<std::pair<int32_t, int32_t>>{{1, 500}, {2, 100}, {3, 200}}) {
        net::CSCumuConsumeActEntry& e = cfg->CumuConsumeActEntries[static_cast<size_t>(cfg->EntryNum++)];
        e.CumuMoneyLevel = level;
        e.CumuMoneyType = 3;
        e.CumuMoneyNum = num;
    }
    WelfareDataMgr::Instance().UpdateConsumeGiftCfg(*cfg);
    auto data = std::make_unique<net::CSGetCumuConsumeDataRes>();
    // The money type must match the one in the tiers, as spending is recorded per type.
    data->CumuConsumeMoneyRecord[0].CumuMoneyType = 3;
    data->CumuConsumeMoneyRecord[0].CumuMoney = 320;
    data->CumuRecordNum = 1;
    data->CumuConsumeActAwardRecord[0].CumuMoneyLevel = 2;
    // A claim time other than 0 marks level 2 as claimed; level 3 gets no record at all.
    data->CumuConsumeActAwardRecord[0].AwardTime = 5;
    data->AwardRecordNum = 1;
    WelfareDataMgr::Instance().UpdateConsumeGiftData(*data);
    DailyActCenterUI* ui = Open(P::ConsumeGift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<ConsumeGiftPage>();
    ASSERT_NE(page, nullptr);
    // Called directly so that the rows are sorted with the claim record before they are checked.
    page->UpdateItemData();
    ASSERT_EQ(page->Rows().size(), 3u);
    // Level 3 is reached but has no claim record: it sorts with the unreached; the claimed level 2 sinks.
    EXPECT_EQ(page->Rows()[0]->Cfg()->CumuMoneyLevel, 1);
    // Below the tier the spent amount and the target have separate colours; a reached tier uses
    // one colour for the whole text.
    EXPECT_EQ(page->Rows()[0]->m_textChargePro->text(), "<color=#ea424a>320</color><color=#4d4c47>/500</color>");
    EXPECT_TRUE(page->Rows()[0]->m_btnNone->sceneObject()->activeSelf());
    EXPECT_EQ(page->Rows()[1]->Cfg()->CumuMoneyLevel, 3);
    // 320 spent is shown as 200, the tier's own amount.
    EXPECT_EQ(page->Rows()[1]->m_textChargePro->text(), "<color=#129434>200/200</color>");
    EXPECT_TRUE(page->Rows()[1]->m_btnGet->sceneObject()->activeSelf());
    EXPECT_EQ(page->Rows()[2]->Cfg()->CumuMoneyLevel, 2);
    EXPECT_TRUE(page->Rows()[2]->m_imgGetFlag->activeSelf());
    EXPECT_FALSE(page->Rows()[2]->m_btnGet->sceneObject()->activeSelf());
    std::vector<int32_t> stored;
    for (const net::CSCumuConsumeActEntry* e : WelfareDataMgr::Instance().ConsumeCfgList()) stored.push_back(e->CumuMoneyLevel);
    EXPECT_EQ(stored, (std::vector<int32_t>{1, 3, 2})) << "the welfare data's own list is sorted";
    // Fills the rows again without sorting. Level 3 stays in the middle because the stored list
    // was itself reordered by the earlier sort.
    page->InitConsumeGift();
    EXPECT_EQ(page->Rows()[1]->Cfg()->CumuMoneyLevel, 3) << "a refill keeps the last sort";
    // Compares addresses: the page must point at the welfare data's current answer and not at a
    // copy or an older one.
    EXPECT_EQ(page->Cfg(), WelfareDataMgr::Instance().ConsumeGiftCfg());
    EXPECT_NE(page->m_scrollRect.get(), nullptr);
    EXPECT_NE(page->m_imgBottomBg.get(), nullptr);
}

// Covers the reward bands of the ranking window: their labels, their outline colours and the
// pinned band of a player without a rank.
TEST_F(ActCenterWindowsTest, ActivityRankBandsAndTheOwnBand) {
    SetActivities({38});
    auto cfg = std::make_unique<net::CSNotifyActRankCfg>();
    net::CSNotifyActRankEntry& a = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
    a.ActivityID = 77;
    a.ActivityType = 38;
    a.RankID = 302;
    a.MapRankID = 0;
    WelfareDataMgr::Instance().NotifyActRankCfg(*cfg);
    auto all = std::make_unique<net::CSNotifyAllActRankBootyCfg>();
    // Points into the array held by `all`, so it is good only while `all` lives.
    net::CSNotifyActRankBootyCfg* bands = &all->AllCfgList[static_cast<size_t>(all->AllCfgCnt++)];
    // The first number is the worst place of the band and the second the best, so {10, 4} covers
    // places 4 to 10. The label is made from the best place, as in "4+".
    for (auto [lo, hi] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {3, 3}, {10, 4}, {50, 11}}) {
        net::CSActRankBootyEntry& b = bands->CfgList[static_cast<size_t>(bands->CfgCnt++)];
        b.MinRank = lo;
        b.MaxRank = hi;
        PassTest::AddGold(b.BootyAwardList, 10);
    }
    bands->ActivityID = 77;
    WelfareDataMgr::Instance().NotifyActRankBootyCfg(*all);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowActRankUI();
    Frames(4);
    auto* ui = Shown<ActRankUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->CurShowActEntry(), nullptr);
    EXPECT_EQ(ui->CurShowActEntry()->ActivityType, 38u);
    ASSERT_EQ(ui->AwardItems().size(), 5u);
    EXPECT_EQ(ui->AwardItems()[0]->m_textRank->text(), TextConfigMgr::Instance().GetText(20750010));
    EXPECT_EQ(ui->AwardItems()[3]->m_textRank->text(), "4+");
    EXPECT_EQ(ui->AwardItems()[4]->m_textRank->text(), "11+");
    // Unranked: the pinned band shows the no-reward text.
    EXPECT_FALSE(ui->SelfAward()->m_goHaveAward->activeSelf());
    EXPECT_EQ(ui->SelfAward()->m_textNoAward->text(), TextConfigMgr::Instance().GetText(20750009));
    // Medal bands keep their outline colour; plain bands outline in black.
    ASSERT_TRUE(ui->AwardItems()[0]->m_rankTextOutline && ui->AwardItems()[3]->m_rankTextOutline);
    EXPECT_EQ(ui->AwardItems()[0]->m_rankTextOutline->effectColor(), UICommonCfg::ParseColor(TextConfigMgr::Instance().GetText(20750013)));
    EXPECT_EQ(ui->AwardItems()[3]->m_rankTextOutline->effectColor(), Engine::Color(0, 0, 0, 1));
    // Goes to the ranking and back. The list below then holds one entry, so the ranking is
    // requested when its page is shown, and going back to the rewards adds no request.
    ui->OnClickShowRank();
    ui->OnClickShowAward();
    EXPECT_EQ(ui->RequestedRanks(), (std::vector<uint32_t>{302}));
}

// Uses a ranking longer than the view to check that rows are reused, that a closing row follows
// the last player and that plain places lose their outline.
TEST_F(ActCenterWindowsTest, ActivityRankListRecyclesItsRowsAndSwitchesPlainOutlinesOff) {
    UseSprites({"kfcb_title_03", "kfcb_icon_01", "kfcb_icon_02", "kfcb_icon_03", "phb_icon_04"});
    SetActivities({38});
    // A ranking the list keeps whole, shown with a length of 50.
    constexpr uint32_t kRank = 305;
    // Ranking 201 only lends its length here. The asserts make the test stop if the configuration
    // changes, instead of failing later for an unclear reason.
    const ResDef::RankConfig* length = RankConfigMgr::Instance().GetRankCfgById(201);
    ASSERT_NE(length, nullptr);
    ASSERT_EQ(length->MaxShow, 50);
    auto cfg = std::make_unique<net::CSNotifyActRankCfg>();
    net::CSNotifyActRankEntry& a = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
    a.ActivityID = 78;
    a.ActivityType = 38;
    a.RankID = kRank;
    // Points to the ranking whose configured length applies, while the players come from kRank.
    a.MapRankID = 201;
    WelfareDataMgr::Instance().NotifyActRankCfg(*cfg);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowActRankUI();
    Frames(4);
    auto* ui = Shown<ActRankUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->RankRecycleList(), nullptr);
    Engine::LoopListView* view = ui->RankRecycleList()->LoopRectView();
    ASSERT_NE(view, nullptr);
    // Bound with the largest count until the ranking page shows; no row before.
    EXPECT_EQ(view->ItemTotalCount(), ActRankUI::kUnboundItemCount);
    EXPECT_TRUE(ui->RankRows().empty());
    // The title at its picture's size.
    auto* title = Engine::RectTransform::Of(ui->m_imgTitle->transform());
    // Shows that the image took on its picture's size; the pictures in this test are 8 wide.
    EXPECT_EQ(title->rect().width, 8.0f);
    // Twenty players and the player unranked.
    auto res = std::make_unique<net::CSGetPlayerRankRes>();
    res->RankTypeID = static_cast<int32_t>(kRank);
    res->RankCnt = 20;
    for (size_t i = 0; i < 20; ++i) {
        net::CSPlayerRankData& d = res->RankList[i];
        d.BaseDataCnt = 1;
        d.BaseDataList[0].RoleID = 100 + i;
        d.BaseDataList[0].RoleName = "P" + std::to_string(i);
    }
    // The own entry and the list are stored by separate calls, although both come from the same
    // answer.
    PlayerRankDataMgr::Instance().UpdataSelfInfo(*res);
    PlayerRankDataMgr::Instance().UpdataRankInfo(*res);
    ui->OnClickShowRank();
    EXPECT_EQ(view->ItemTotalCount(), 21) << "twenty players and the closing row";
    std::vector<ActRankPageRankItem*> rows = ui->RankRows();
    ASSERT_GE(rows.size(), 4u);
    // Rows exist only for what fits the view, so a position in `rows` is not a rank once the list
    // has been scrolled.
    EXPECT_LT(rows.size(), 21u) << "only the rows in view are made";
    ASSERT_TRUE(rows[0]->m_rankTextOutline && rows[3]->m_rankTextOutline);
    EXPECT_TRUE(rows[0]->m_rankTextOutline->enabled());
    EXPECT_EQ(rows[0]->m_rankTextOutline->effectColor(), UICommonCfg::ParseColor(TextConfigMgr::Instance().GetText(20750013)));
    // Ranks start at 1 and rows at 0, so index 3 reads "4". It is the first place without a medal.
    EXPECT_EQ(rows[3]->m_textRank->text(), "4");
    EXPECT_FALSE(rows[3]->m_rankTextOutline->enabled()) << "plain ranks lose the outline";
    EXPECT_EQ(Engine::RectTransform::Of(rows[3]->m_imgRank->transform())->rect().width, 8.0f);
    EXPECT_EQ(Engine::RectTransform::Of(rows[0]->m_imgRank->transform())->rect().width, 8.0f);
    // The last row closes the list without a player.
    view->MovePanelToItemIndex(20);
    // Scrolling reuses row objects for other places, so the rows have to be fetched anew.
    rows = ui->RankRows();
    ASSERT_FALSE(rows.empty());
    ActRankPageRankItem* closing = rows.back();
    // Players fill indexes 0 to 19; index 20 is the extra row at the end.
    EXPECT_EQ(closing->Index(), 20);
    EXPECT_TRUE(closing->m_goNoRank->activeSelf());
    EXPECT_FALSE(closing->m_goHaveRank->activeSelf());
    // Back to the rewards and again: the list starts at the top.
    ui->OnClickShowAward();
    ui->OnClickShowRank();
    // The list was left at its end, so a front index of 0 shows that opening the page again resets
    // the position.
    EXPECT_EQ(view->ShownItemIndexes().front(), 0);
    // The pinned own row of an unranked player: the unranked text without outline.
    EXPECT_EQ(ui->SelfRank()->m_textRank->text(), TextConfigMgr::Instance().GetText(20750008));
    EXPECT_FALSE(ui->SelfRank()->m_rankTextOutline->enabled());
    // The fixture's Clear does not cover this singleton, so the twenty players are removed here.
    PlayerRankDataMgr::Instance().ClearALLRank();
}

// Buying the last gift while its page is open must move the player to another tab, since the
// current one disappears.
TEST_F(ActCenterWindowsTest, MainLevelTabGoesWhenTheLastGiftIsBought) {
    openFuncs.insert({391, 357});
    SetActivities({84, 8});
    // Gives the gift page something to show, so that there is a tab to fall back to.
    Offers(8, {{1, 1, 1, 1, 0}});
    auto cfg = std::make_unique<net::CSChapterGiftCfgNotify>();
    net::CSChapterGiftConfigEntry& g = cfg->ChapterGiftCfgList[static_cast<size_t>(cfg->ChapterGiftCfgCnt++)];
    g.GiftID = 4;
    g.GiftName = "Chapter four";
    MainLevelGiftDataMgr::Instance().UpdateCfg(*cfg);
    DailyActCenterUI* ui = Open(P::MainLevelGift);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Types(*ui), (std::vector<P>{P::Gift, P::MainLevelGift}));
    auto* page = ui->PageMgr()->GetChildPage<MainLevelGiftPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NowSelectGiftId(), 4u);
    EXPECT_EQ(page->m_textTitle->text(), "Chapter four");
    auto data = std::make_unique<net::CSChapterGiftDataNotify>();
    data->ChapterGiftList[0].GiftID = 4;
    data->ChapterGiftList[0].IsBuy = 1;
    data->ChapterGiftCnt = 1;
    // No frames are run after this call: the switch has to happen while the notification is being
    // handled.
    MainLevelGiftDataMgr::Instance().UpdataData(*data);
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(P::Gift));
    // The tab object still exists and is only hidden, so it can be looked up but must not be
    // active.
    EXPECT_FALSE(ui->PageMgr()->GetTabById(static_cast<int>(P::MainLevelGift))->gameObject()->activeSelf());
}

// A configuration push is no purchase: the page keeps the gift the player chose.
TEST_F(ActCenterWindowsTest, AConfigurationPushKeepsTheChosenMainLevelGift) {
    openFuncs.insert({391});
    SetActivities({84});
    auto cfg = std::make_unique<net::CSChapterGiftCfgNotify>();
    // Two gifts are needed, because with one the default and the chosen gift would be the same.
    for (uint32_t id : {4u, 5u}) {
        net::CSChapterGiftConfigEntry& g = cfg->ChapterGiftCfgList[static_cast<size_t>(cfg->ChapterGiftCfgCnt++)];
        g.GiftID = id;
        g.GiftName = "Gift " + std::to_string(id);
    }
    MainLevelGiftDataMgr::Instance().UpdateCfg(*cfg);
    DailyActCenterUI* ui = Open(P::MainLevelGift);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<MainLevelGiftPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NowSelectGiftId(), 5u) << "the last shown gift";
    // Moves away from the default gift 5, so that a reset to the default would be noticed.
    page->ChangeSelectGiftId(4);
    // The same configuration again: only the act of pushing is tested, not a change in the gifts.
    MainLevelGiftDataMgr::Instance().UpdateCfg(*cfg);
    EXPECT_EQ(page->NowSelectGiftId(), 4u);
    EXPECT_EQ(page->m_textTitle->text(), "Gift 4");
    const size_t gifts = MainLevelGiftDataMgr::Instance().GetMainLevelGiftDataList().size();
    // 0 stands for no gift. The lookup made on confirming must not create an empty entry, so the
    // number of gifts is compared with the one taken before.
    page->ChangeSelectGiftId(0);
    page->OnClickConfirmBtn();
    EXPECT_EQ(MainLevelGiftDataMgr::Instance().GetMainLevelGiftDataList().size(), gifts) << "looking at no gift adds none";
}

}  // namespace
}  // namespace KyvGame
