// The welfare windows over pushed data: the first-charge window's buttons, tips and bag-full dialog,
// the super-welfare gift cards' order, prices and buy rules, and the revelry window's day tabs, rows,
// scrolling lists, day award and gift buys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/text/TextConfigMgr.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/revelry/NewServerRevelryUI.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame::WelfareTest {
namespace {

// SetUp makes this id resolve in the shop catalogue, and the tier, gift and charge records below
// all refer to it, so a tier that names another id counts as unknown goods.
constexpr uint32_t kWinGoods = 501;

// Drives the real welfare windows from hand-built server messages. The helpers push into the
// singleton data managers, a test opens a window, and the assertions read its widgets. A push
// replaces what the previous one set, so a test that needs its own first-charge config pushes it
// after calling FirstCharge.
class WelfareWindowsTest : public WelfareFixture {
protected:
    // The base goes first because it resets the welfare stores and sets the clock that Open reads
    // from. The assertion ends the set-up early if the catalogue did not take, since otherwise the
    // windows would fail for a reason unrelated to the test. Type 28 is the activity that
    // SuperGifts stamps on its messages.
    void SetUp() override {
        WelfareFixture::SetUp();
        ShopNetMgr::Instance().Init();
        WelfareUIController().RegUIMessage();
        DeliverDiamondCatalogue(3, kWinGoods, "pack ");
        ASSERT_NE(ShopDataMgr::Instance().GetGoodInfo(kWinGoods), nullptr);
        SetActivities({Open(2), Open(28)});
    }
    void TearDown() override {
        // The area is static state that the gift-card test switches to TW. Left that way, a later
        // test expecting the CN discount text would read the other form.
        WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
        WelfareFixture::TearDown();
    }
    // Pushes a one-tier config and then the player's state for that same tier; both carry DangWei
    // 4 so they match. A time of 0 means the step has not happened: (0, 0) is uncharged, (10, 0)
    // is charged with the reward still waiting, and (10, 20) is charged and claimed.
    static void FirstCharge(uint32_t finish, uint32_t award) {
        auto cfg = std::make_unique<net::CSNotifyFirstChargeActCfg>();
        cfg->CfgCnt = 1;
        cfg->CfgList[0].DangWei = 4;
        cfg->CfgList[0].GoodsID = kWinGoods;
        cfg->CfgList[0].MinTitle = "Tier four";
        cfg->CfgList[0].BootyList.AwardItemCnt = 1;
        cfg->CfgList[0].BootyList.AwardItem[0].AwardItemType = 2;
        cfg->CfgList[0].BootyList.AwardItem[0].AwardItemCnt = 100;
        Data().UpdataFirstChargeCfg(*cfg);
        net::CSNotifyFirstChargeActData data;
        data.DangWei = 4;
        data.FinishTime = finish;
        data.AwardTime = award;
        Data().UpdataFirstChargeData(data);
    }
    // Records a purchase of the tier's goods in the shop's store. This is separate from the finish
    // time in FirstCharge, and the tests that look at the claim button set both.
    static void Charged() {
        auto res = std::make_unique<net::CSChargeDataRes>();
        res->DataNum = 1;
        res->ChargeData[0].GoodID = static_cast<int32_t>(kWinGoods);
        ShopDataMgr::Instance().UpdateChargeData(*res);
    }
    // (tier, kind, max, bought, discount)
    static void SuperGifts(const std::vector<std::array<uint32_t, 4>>& tiers, float discount) {
        // Builds the config and the bought counts side by side, one entry in each per tier, joined
        // by DangWei. The post-incremented counters double as the write index, so both lists keep
        // the caller's order and any sorting seen later is the page's own. For example {3, 2, 1,
        // 1} is tier 3 of kind 2, with one purchase allowed and one made.
        auto cfg = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
        cfg->ActivityType = 28;
        auto data = std::make_unique<net::CSNotifyLevelLimitGiftData>();
        data->ActivityType = 28;
        for (const auto& t : tiers) {
            net::CSLevelLimitGiftCfgEntry& e = cfg->GiftDataList[static_cast<size_t>(cfg->GiftCnt++)];
            e.DangWei = t[0];
            e.GoodType = t[1];
            e.MaxBuyCnt = t[2];
            e.GoodID = kWinGoods;
            e.CurrencyType = 3;
            e.CurrencyCnt = 50;
            e.Discount = discount;
            e.Title = "tier " + std::to_string(t[0]);
            net::CSLevelLimitGiftEntry& d = data->LevelLimitGiftList[static_cast<size_t>(data->GiftCnt++)];
            d.DangWei = t[0];
            d.BuyCnt = t[3];
        }
        // Config first, then counts, the same order as in FirstCharge. Both messages are only lent
        // to the manager as raw pointers and are freed when this helper returns.
        Data().UpdataLevelLimitGiftRes(cfg.get());
        Data().HandLevelLimitGiftData(data.get());
    }
    // Returns null when the window is not there after the frame, which is a legitimate result for
    // a window that closes itself, so callers that need the page must assert on it.
    FirstChargeWidget* OpenFirstCharge() {
        WelfareUIController::ShowFirstChargeUI();
        Frame();
        return Window<FirstChargeUI>() ? Window<FirstChargeUI>()->Page() : nullptr;
    }
    // The 1 is used twice, as the page type requested and as the key the page is looked up by, and
    // the two must agree. A null result covers a missing window, a missing page and a page of
    // another class, because the dynamic_cast fails for the last.
    SuperWelfareGiftPage* OpenGifts() {
        WelfareUIController::ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(1));
        Frame();
        Frame();
        SuperWelfareUI* w = Window<SuperWelfareUI>();
        ScrollChildPageBase* page = nullptr;
        if (w == nullptr || w->PageMgr() == nullptr || !w->PageMgr()->TryGetChildPage(1, page)) return nullptr;
        return dynamic_cast<SuperWelfareGiftPage*>(page);
    }
    // Reads the titles in the order of Cards(), so comparing the result with a list checks the
    // sort. The titles are "tier N", which identifies each card by its DangWei.
    static std::vector<std::string> CardTitles(const SuperWelfareGiftPage& page) {
        std::vector<std::string> titles;
        for (const SuperWelfareGiftItem* c : page.Cards()) titles.push_back(TextOf(c->m_textName.get()));
        return titles;
    }
};

TEST_F(WelfareWindowsTest, FirstChargeButtonsFollowChargeAndClaimState) {
    FirstCharge(0, 0);
    FirstChargeWidget* page = OpenFirstCharge();
    ASSERT_NE(page, nullptr);
    // Neither charged nor claimed, so only the buy button may show.
    EXPECT_TRUE(Shown(page->m_btnCharge.get()));
    EXPECT_FALSE(Shown(page->m_btnGet.get()));
    ASSERT_NE(page->m_richTextTitle, nullptr);
    EXPECT_EQ(page->m_richTextTitle->Param().Content, "Tier four");  // tiers past 3 keep their rich texts
    // With the first-charge activity closed a tap on buy shows its tip.
    SetActivities({});
    Press(page->m_btnCharge.get());
    EXPECT_TRUE(UiTest::HasTipText("活动未开启"));

    // Charged and claimed: the claim button shows and tells it is taken.
    Charged();
    // The window is not reopened and no frame passes, so the push itself has to refresh the
    // widgets held through `page`.
    FirstCharge(10, 20);
    ASSERT_TRUE(Shown(page->m_btnGet.get()));
    Press(page->m_btnGet.get());
    const std::vector<std::string> tips = Tips();
    // The whole list is searched rather than its last entry, because the earlier tap on buy has
    // already raised a tip of its own.
    EXPECT_NE(std::find(tips.begin(), tips.end(), "奖励已领取"), tips.end());

    // A config without the tier closes the window at its next refresh.
    auto cfg = std::make_unique<net::CSNotifyFirstChargeActCfg>();
    // The config is sent with CfgCnt still 0, so tier 4 can no longer be found. `page` belongs to
    // the closing window and must not be used after this.
    Data().UpdataFirstChargeCfg(*cfg);
    Frame();
    EXPECT_EQ(Window<FirstChargeUI>(), nullptr);
}

// Room is judged on the whole reward, not on a single free slot. With a bag of 10 and a reward of
// two heroes, holding 9 would make 11 and is refused, while holding 8 makes exactly 10 and passes.
TEST_F(WelfareWindowsTest, AHeroRewardWithoutRoomOpensTheBagFullDialogAndSendsNoClaim) {
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    std::vector<std::shared_ptr<CommonButtonTipUIParam>> dialogs;
    // Keeps the dialog's parameters so that the test can check its texts and later press its
    // button by calling BtnAction directly.
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(this, [&dialogs](const std::shared_ptr<CommonButtonTipUIParam>& p) { dialogs.push_back(p); }));
    int jumps = 0;
    GameEvent::AddListener(IDrawCardUI_Event::OnJumpToOtherUI(), EventListener::Callable(this, [&jumps] { ++jumps; }));
    Charged();
    // Charged at 10 and not yet claimed. This call also pushes its own reward config, so the hero
    // reward has to be pushed after it to take effect.
    FirstCharge(10, 0);
    // The tier's reward: two heroes.
    auto cfg = std::make_unique<net::CSNotifyFirstChargeActCfg>();
    cfg->CfgCnt = 1;
    cfg->CfgList[0].DangWei = 4;
    cfg->CfgList[0].GoodsID = kWinGoods;
    cfg->CfgList[0].BootyList.AwardItemCnt = 1;
    cfg->CfgList[0].BootyList.AwardItem[0].AwardItemType = 5;
    cfg->CfgList[0].BootyList.AwardItem[0].AwardItemID = 3006;
    cfg->CfgList[0].BootyList.AwardItem[0].AwardItemCnt = 2;
    Data().UpdataFirstChargeCfg(*cfg);
    int32_t heroes = 9;
    PlayerDataHooks::HeroBagSize = [] { return 10; };
    // Captured by reference, so assigning to `heroes` further down changes what the window sees
    // without installing the hook again.
    PlayerDataHooks::HeroCount = [&heroes] { return heroes; };
    const int32_t claim = net::netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_REQ;

    FirstChargeWidget* page = OpenFirstCharge();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->m_btnGet.get()));
    Press(page->m_btnGet.get());
    // 9 held plus 2 rewarded is over 10. The dialog has to replace the claim, which is why the
    // packet count is checked as well.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->Content, TextConfigMgr::Instance().GetText(21041394));
    EXPECT_EQ(dialogs[0]->Title, TextConfigMgr::Instance().GetText(21041395));
    EXPECT_EQ(dialogs[0]->BtnName[0], TextConfigMgr::Instance().GetText(20010001));
    EXPECT_EQ(sent.Count(claim), 0u);
    ASSERT_TRUE(dialogs[0]->BtnAction[0]);
    // The first button has two effects, both checked here: it closes the first-charge window and
    // raises the jump event once.
    dialogs[0]->BtnAction[0]();
    Frame();
    EXPECT_EQ(Window<FirstChargeUI>(), nullptr);
    EXPECT_EQ(jumps, 1);

    // Room for both: the claim goes and the window closes.
    heroes = 8;
    // The dialog's button closed the earlier window, so the old `page` is stale and has to be
    // fetched again.
    page = OpenFirstCharge();
    ASSERT_NE(page, nullptr);
    Press(page->m_btnGet.get());
    // Still the one dialog from the first attempt: a bag filled exactly to its limit raises no
    // second one.
    EXPECT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(sent.Count(claim), 1u);
    EXPECT_EQ(sent.Of(claim)[0]->Body->FirstChargeGiftAwardReq()->DangWei, 4);
    // The count hook refers to the local `heroes`, so it has to be cleared before that variable
    // goes out of scope.
    PlayerDataHooks::HeroBagSize = nullptr;
    PlayerDataHooks::HeroCount = nullptr;
    sent.Uninstall();
}

TEST_F(WelfareWindowsTest, FirstChargeWithUnknownGoodsClosesItself) {
    FirstCharge(0, 0);
    auto cfg = std::make_unique<net::CSNotifyFirstChargeActCfg>();
    cfg->CfgCnt = 1;
    cfg->CfgList[0].DangWei = 4;
    // An id the catalogue does not hold. The tier itself is valid and matches the player's state,
    // so the missing goods are the only reason for the window to close.
    cfg->CfgList[0].GoodsID = 999;
    Data().UpdataFirstChargeCfg(*cfg);
    // The returned page is ignored because the window may already be gone. The extra frame gives
    // it time to finish closing.
    OpenFirstCharge();
    Frame();
    EXPECT_EQ(Window<FirstChargeUI>(), nullptr);
}

TEST_F(WelfareWindowsTest, FirstChargePreviewOpensTheHerosPictureBookPage) {
    FirstCharge(0, 0);
    auto cfg = std::make_unique<net::CSNotifyFirstChargeActCfg>();
    cfg->CfgCnt = 1;
    cfg->CfgList[0].DangWei = 4;
    cfg->CfgList[0].GoodsID = kWinGoods;
    // The hero whose page the preview has to open; the same id must come back as the last jump
    // parameter.
    cfg->CfgList[0].HeroID = 3006;
    Data().UpdataFirstChargeCfg(*cfg);
    std::vector<uint32_t> asked;
    UIJumpTargets::Register("HeroMainUI", [&asked](std::span<const uint32_t> params, std::function<void()>) {
        asked.assign(params.begin(), params.end());
    });
    // The registered target writes into the local `asked`. This guard is declared after it and is
    // therefore destroyed first, and it also runs when an ASSERT leaves the test early.
    struct Unregister {
        ~Unregister() { UIJumpTargets::Unregister("HeroMainUI"); }
    } unregister;
    FirstChargeWidget* page = OpenFirstCharge();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->m_btnPreView.get()));
    Press(page->m_btnPreView.get());
    // The jump's own id first, then the picture-book page (2) and the hero.
    EXPECT_EQ(asked, (std::vector<uint32_t>{0, 2, 3006}));
}

// The expected order is cards that can still be bought first, then sold-out ones, each group by
// rising tier. The tiers are pushed out of order so that keeping the server's order would fail.
TEST_F(WelfareWindowsTest, GiftCardsSortSoldOutLastAndShowTheirState) {
    // tier 3 sold out, tiers 1 (free) and 2 (currency) open.
    SuperGifts({{{3, 2, 1, 1}, {1, 0, 1, 0}, {2, 2, 2, 0}}}, 8);
    SuperWelfareGiftPage* page = OpenGifts();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 3u);
    EXPECT_EQ(CardTitles(*page), (std::vector<std::string>{"tier 1", "tier 2", "tier 3"}));
    const SuperWelfareGiftItem* free = page->Cards()[0];
    EXPECT_TRUE(Shown(free->m_textFree.get()));
    EXPECT_TRUE(Shown(free->m_goRedPoint.get()));
    EXPECT_EQ(TextOf(free->m_textDiscount.get()), "8");  // the CN build shows the rate itself
    const SuperWelfareGiftItem* sold = page->Cards()[2];
    EXPECT_TRUE(Shown(sold->m_goSoldOut.get()));
    EXPECT_FALSE(Shown(sold->m_goDiscount.get()));
    // Times left is the maximum less the bought count, here 1 - 1 = 0.
    EXPECT_EQ(TextOf(sold->m_textLeft.get()), "剩余0次");
    // The buy button of a sold-out card still reacts, but with a tip.
    Press(page->Cards()[2]->m_btnBuy.get());
    EXPECT_TRUE(UiTest::HasTipText("已售罄"));

    // Other areas show the share taken off; counts re-sort the cards.
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::TW;
    // The rate is out of ten, so 8.5 leaves 1.5 tenths off and the card reads 15. Tier 1 is now
    // used up and moves to the end. The page stays open and its cards are read again from Cards(),
    // not through `free` and `sold`, which were picked by their earlier positions.
    SuperGifts({{{3, 2, 1, 0}, {1, 0, 1, 1}, {2, 2, 2, 0}}}, 8.5f);
    EXPECT_EQ(CardTitles(*page), (std::vector<std::string>{"tier 2", "tier 3", "tier 1"}));
    EXPECT_EQ(TextOf(page->Cards()[0]->m_textDiscount.get()), "15");

    // A count past the maximum sorts last as well, as its card shows sold out.
    SuperGifts({{{2, 2, 1, 0}, {1, 2, 1, 2}, {3, 2, 1, 1}}}, 0);
    EXPECT_EQ(CardTitles(*page), (std::vector<std::string>{"tier 2", "tier 1", "tier 3"}));
    EXPECT_FALSE(Shown(page->Cards()[0]->m_goSoldOut.get()));
    EXPECT_TRUE(Shown(page->Cards()[1]->m_goSoldOut.get()));
}

TEST_F(WelfareWindowsTest, WelfareWindowHasTheFestivalTabOnlyWhileTheFestivalSignInRuns) {
    // The window has to open in both rounds; only its tabs differ, none while the table is empty
    // and one while type 5 is open.
    for (bool open : {false, true}) {
        SetActivities(open ? std::vector<OpenAct>{Open(5)} : std::vector<OpenAct>{});
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowWelfareUI(WelfareType::Welfare_ContinueLogin);
        Frame();
        WelfareUI* w = Window<WelfareUI>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->CheckIsOpen(WelfareType::Welfare_ContinueLogin), open);
        EXPECT_EQ(w->WelfareTypes().size(), open ? 1u : 0u);
        // Counts the scene's children besides the window's own list, so a leftover row or template
        // under the node would be noticed.
        EXPECT_EQ(w->m_tfTabNode->childCount(), open ? 1 : 0);
        // Closed between rounds so that the next one builds its tabs from the new activity table.
        w->Close();
        Frame();
    }
}

TEST_F(WelfareWindowsTest, HubSwitchToATypeWithoutATabIsRememberedAndStillRaisesThePrivilegeEvent) {
    int privilege = 0;
    GameEvent::AddListener(IWelfareUI_Event::UpdatePrivilegeCard(), EventListener::Callable(this, [&privilege] { ++privilege; }));
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareNewUI(SuperWelfareNewPageType::PrivilegeCardPage);
    Frame();
    SuperWelfareNewUI* w = Window<SuperWelfareNewUI>();
    ASSERT_NE(w, nullptr);
    // The event has to be raised once by the switch, even though the page asked for has no tab to
    // select.
    EXPECT_EQ(privilege, 1);
    EXPECT_FALSE(w->HasTab(1));
    // The requested page stays the target while HasTab denies it, so the request is not lost or
    // replaced by a default.
    EXPECT_EQ(w->TargetPageType(), 1);
    // The second hub window follows the same rule with no types to show at all: it opens and keeps
    // page 2 as its target.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowHeroWelfareMainUI(HeroWelfarePageType::SignInPage);
    Frame();
    HeroWelfareMainUI* hero = Window<HeroWelfareMainUI>();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->CurShowTypes().empty());
    EXPECT_EQ(hero->TargetPageType(), 2);
}

TEST_F(WelfareWindowsTest, RevelryTabsLockLaterDaysAndShiftPastDaySix) {
    auto cfg = std::make_unique<net::CSNotifySecondWeekActCfg>();
    // One task for each of the seven days, so that no day is empty for lack of config.
    for (uint32_t day = 1; day <= 7; ++day) {
        net::CSSecondWeekActCfgEntry& e = cfg->TaskCfgList[cfg->TaskCfgCnt++];
        e.TaskID = day * 10;
        e.TaskDay = day;
        e.MaxProgress = 5;
    }
    NewServerRevelryDataMgr::Instance().UpdateCfg(*cfg);
    // Two full days and ten seconds have passed since opening. The first day counts as 1, which
    // makes this day 3.
    const uint32_t open = static_cast<uint32_t>(kNow - 2 * 86400 - 10);  // day 3
    SetActivities({{36, open, static_cast<uint32_t>(kNow + 86400 * 5)}});
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    Frame();
    NewServerRevelryUI* w = Window<NewServerRevelryUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->DayTabs().size(), 7u);
    EXPECT_EQ(w->Day(), 3u);
    // Index i stands for day i + 1, so indexes 0 to 2 are the days reached and 3 to 6, days 4 to
    // 7, are locked.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(w->DayTabs()[i]->IsLook(), i >= 3) << i;
    EXPECT_TRUE(w->DayTabs()[2]->IsSelect());
    // A locked tab changes nothing.
    w->OnClickTabItem(w->DayTabs()[4]);
    EXPECT_EQ(w->Day(), 3u);
    w->Close();
    Frame();

    // Seven full days have passed, giving day 8, which is past the last tab. No tab can then be
    // selected and the task list is hidden.
    SetActivities({{36, static_cast<uint32_t>(kNow - 7 * 86400 - 10), static_cast<uint32_t>(kNow + 86400)}});  // day 8
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    Frame();
    w = Window<NewServerRevelryUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Day(), 8u);
    EXPECT_TRUE(std::none_of(w->DayTabs().begin(), w->DayTabs().end(), [](NSRSwitchTab* t) { return t->IsSelect(); }));
    EXPECT_FALSE(Shown(w->m_tfTaskContent.get()));
    // The tab node is held as a plain Transform, and the anchored position exists only on
    // RectTransform.
    auto* row = dynamic_cast<Engine::RectTransform*>(w->m_tfTabNode.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->anchoredPosition().x, -250);
}

TEST_F(WelfareWindowsTest, RevelryRowsClampProgressClaimTheDayAwardAndBuyGiftsOrAskForCurrency) {
    auto cfg = std::make_unique<net::CSNotifySecondWeekActCfg>();
    net::CSSecondWeekActCfgEntry& task = cfg->TaskCfgList[cfg->TaskCfgCnt++];
    task.TaskID = 10;
    task.TaskDay = 1;
    task.MaxProgress = 5;
    // Day 1's gifts: gold, diamond, stamina, none of which the player holds.
    for (uint32_t money : {2u, 3u, 1u}) {
        net::CSSecondWeekActGiftCfgEntry& g = cfg->GiftCfgList[cfg->GiftCfgCnt++];
        g.GiftID = 100 + money;
        g.TaskDay = 1;
        g.MoneyType = money;
        g.MoneyCnt = 100;
        g.LimitCnt = 1;
    }
    net::CSSecondWeekActAwardCfgEntry& award = cfg->AwardCfgList[cfg->AwardCfgCnt++];
    award.TaskDay = 1;
    award.BootyAwardList.AwardItemCnt = 1;
    award.BootyAwardList.AwardItem[0].AwardItemType = 2;
    award.BootyAwardList.AwardItem[0].AwardItemCnt = 100;
    NewServerRevelryDataMgr::Instance().UpdateCfg(*cfg);
    auto data = std::make_unique<net::CSNotifySecondWeekActData>();
    data->TaskDataList[data->TaskDataCnt].TaskID = 10;
    data->TaskDataList[data->TaskDataCnt].Progress = 7;
    // The counter moves only on this last write, so all three assignments land in the same entry.
    // The non-zero time marks the task as complete.
    data->TaskDataList[data->TaskDataCnt++].CompleteTime = static_cast<uint32_t>(kNow);
    NewServerRevelryDataMgr::Instance().UpdateData(*data);
    // Opened ten seconds ago, so it is day 1, the day all the tasks, gifts and the award above
    // belong to.
    SetActivities({{36, static_cast<uint32_t>(kNow - 10), static_cast<uint32_t>(kNow + 86400 * 5)}});
    int diamondAsks = 0;
    // The diamond quick buy is observed through its event, while the gold one is recognised by its
    // open window.
    GameEvent::AddListener(IShopUI_Event::ShowQuickBuyUI(), EventListener::Callable(this, [&diamondAsks] { ++diamondAsks; }));
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    Frame();
    NewServerRevelryUI* w = Window<NewServerRevelryUI>();
    ASSERT_NE(w, nullptr);

    // 7 of 5 shows 5/5; the day's one task is done, so its award is claimable and a click claims day 1.
    ASSERT_EQ(w->TaskRows().size(), 1u);
    EXPECT_EQ(TextOf(w->TaskRows()[0]->m_textPro.get()), "5/5");
    ASSERT_NE(w->DayAward(), nullptr);
    EXPECT_EQ(TextOf(w->DayAward()->m_textPro.get()), "1/1");
    ASSERT_TRUE(w->DayAward()->IsComplete());
    w->DayAward()->OnClickFreeItem();
    const int32_t dayClaim = net::netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_REQ;
    ASSERT_EQ(sent.Count(dayClaim), 1u);
    // The claim names the day, not the task or the award item.
    EXPECT_EQ(sent.Of(dayClaim)[0]->Body->SecondWeekActAwardReq()->TaskDay, 1u);

    // Short of gold: the gold quick buy; short of diamonds: the diamond quick buy; any other currency
    // is left to the server.
    w->OnClickTypeTabItem(w->GiftTypeTab());
    ASSERT_EQ(w->GiftRows().size(), 3u);
    const int32_t buy = net::netMacros::CS_CMD_SECOND_WEEK_ACT_GIFT_REQ;
    Press(w->GiftRows()[0]->m_btnBuy.get());
    Frame();
    EXPECT_NE(Window<GoldQuickBuyUI>(), nullptr);
    EXPECT_EQ(sent.Count(buy), 0u);
    Press(w->GiftRows()[1]->m_btnBuy.get());
    EXPECT_EQ(diamondAsks, 1);
    EXPECT_EQ(sent.Count(buy), 0u);
    // The player holds none of this currency either, yet the request has to go out, and 101 proves
    // it is for the third row.
    Press(w->GiftRows()[2]->m_btnBuy.get());
    ASSERT_EQ(sent.Count(buy), 1u);
    EXPECT_EQ(sent.Of(buy)[0]->Body->SecondWeekActGiftReq()->GiftID, 101u);
    sent.Uninstall();
}

TEST_F(WelfareWindowsTest, ARevelryDayOfManyTasksAndGiftsScrollsToItsLastRow) {
    // Has to be enough rows to overflow both views, because the scroll check fails a list whose
    // last row is visible before scrolling.
    constexpr uint32_t kRows = 8;
    auto cfg = std::make_unique<net::CSNotifySecondWeekActCfg>();
    for (uint32_t i = 0; i < kRows; ++i) {
        net::CSSecondWeekActCfgEntry& e = cfg->TaskCfgList[cfg->TaskCfgCnt++];
        e.TaskID = 10 + i;
        e.TaskDay = 1;
        e.MaxProgress = 5;
        net::CSSecondWeekActGiftCfgEntry& g = cfg->GiftCfgList[cfg->GiftCfgCnt++];
        g.GiftID = 100 + i;
        g.TaskDay = 1;
        g.MoneyType = 3;
        g.MoneyCnt = 100;
        g.LimitCnt = 1;
    }
    net::CSSecondWeekActAwardCfgEntry& award = cfg->AwardCfgList[cfg->AwardCfgCnt++];
    award.TaskDay = 1;
    award.BootyAwardList.AwardItemCnt = 1;
    award.BootyAwardList.AwardItem[0].AwardItemType = 2;
    award.BootyAwardList.AwardItem[0].AwardItemCnt = 100;
    NewServerRevelryDataMgr::Instance().UpdateCfg(*cfg);
    SetActivities({{36, static_cast<uint32_t>(kNow - 10), static_cast<uint32_t>(kNow + 86400 * 5)}});
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    Frame();
    NewServerRevelryUI* w = Window<NewServerRevelryUI>();
    ASSERT_NE(w, nullptr);
    // Measured on the row template, so the check notices rows that the layout squeezes to make
    // them fit.
    const float rowHeight = Engine::RectTransform::Of(w->m_itemTaskRow->transform())->rect().height;
    std::vector<Engine::Transform*> rows;
    for (NSRTaskItem* row : w->TaskRows()) rows.push_back(row->transform());
    ASSERT_EQ(rows.size(), kRows);
    ExpectListScrollsToItsLastRow("tasks", w->m_tfTaskContent.get(), rows, rowHeight);
    // The day award stays above the list.
    ASSERT_NE(w->DayAward(), nullptr);
    // Compared with the content's parent, the visible view, because the content itself is taller
    // than the view and moves as it scrolls.
    EXPECT_FALSE(Engine::Testing::Overlap(Engine::Testing::WorldRectOf(w->DayAward()->transform()),
                                          Engine::Testing::WorldRectOf(w->m_tfTaskContent->parent())));

    // Gifts use their own content node and row template, so the scroll check is repeated for them.
    // The frame lets the switched list settle before its rows are collected.
    w->OnClickTypeTabItem(w->GiftTypeTab());
    Frame();
    rows.clear();
    for (NSRGiftItem* row : w->GiftRows()) rows.push_back(row->transform());
    ASSERT_EQ(rows.size(), kRows);
    ExpectListScrollsToItsLastRow("gifts", w->m_tfGiftContent.get(), rows,
                                  Engine::RectTransform::Of(w->m_itemGiftRow->transform())->rect().height);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
