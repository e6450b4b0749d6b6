// The welfare windows over pushed data: the first-charge window's buttons and tips, the super-welfare
// gift cards' order, prices and buy rules, and the revelry window's day tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/revelry/NewServerRevelryUI.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame::WelfareTest {
namespace {

constexpr uint32_t kWinGoods = 501;

class WelfareWindowsTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        ShopNetMgr::Instance().Init();
        WelfareUIController().RegUIMessage();
        DeliverDiamondCatalogue(3, kWinGoods, "pack ");
        ASSERT_NE(ShopDataMgr::Instance().GetGoodInfo(kWinGoods), nullptr);
        SetActivities({Open(2), Open(28)});
    }
    void TearDown() override {
        WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
        WelfareFixture::TearDown();
    }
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
    static void Charged() {
        auto res = std::make_unique<net::CSChargeDataRes>();
        res->DataNum = 1;
        res->ChargeData[0].GoodID = static_cast<int32_t>(kWinGoods);
        ShopDataMgr::Instance().UpdateChargeData(*res);
    }
    // (tier, kind, max, bought, discount)
    static void SuperGifts(const std::vector<std::array<uint32_t, 4>>& tiers, float discount) {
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
        Data().UpdataLevelLimitGiftRes(cfg.get());
        Data().HandLevelLimitGiftData(data.get());
    }
    FirstChargeWidget* OpenFirstCharge() {
        WelfareUIController::ShowFirstChargeUI();
        Frame();
        return Window<FirstChargeUI>() ? Window<FirstChargeUI>()->Page() : nullptr;
    }
    SuperWelfareGiftPage* OpenGifts() {
        WelfareUIController::ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(1));
        Frame();
        Frame();
        SuperWelfareUI* w = Window<SuperWelfareUI>();
        ScrollChildPageBase* page = nullptr;
        if (w == nullptr || w->PageMgr() == nullptr || !w->PageMgr()->TryGetChildPage(1, page)) return nullptr;
        return dynamic_cast<SuperWelfareGiftPage*>(page);
    }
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
    EXPECT_TRUE(Shown(page->m_btnCharge.get()));
    EXPECT_FALSE(Shown(page->m_btnGet.get()));
    ASSERT_NE(page->m_richTextTitle, nullptr);
    EXPECT_EQ(page->m_richTextTitle->Param().Content, "Tier four");  // tiers past 3 keep their rich texts
    // With the first-charge activity closed a tap on buy shows its tip.
    SetActivities({});
    Press(page->m_btnCharge.get());
    EXPECT_NE(std::find(Tips().begin(), Tips().end(), "活动未开启"), Tips().end());

    // Charged and claimed: the claim button shows and tells it is taken.
    Charged();
    FirstCharge(10, 20);
    ASSERT_TRUE(Shown(page->m_btnGet.get()));
    Press(page->m_btnGet.get());
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "奖励已领取"), tips.end());

    // A config without the tier closes the window at its next refresh.
    auto cfg = std::make_unique<net::CSNotifyFirstChargeActCfg>();
    Data().UpdataFirstChargeCfg(*cfg);
    Frame();
    EXPECT_EQ(Window<FirstChargeUI>(), nullptr);
}

TEST_F(WelfareWindowsTest, FirstChargeWithUnknownGoodsClosesItself) {
    FirstCharge(0, 0);
    auto cfg = std::make_unique<net::CSNotifyFirstChargeActCfg>();
    cfg->CfgCnt = 1;
    cfg->CfgList[0].DangWei = 4;
    cfg->CfgList[0].GoodsID = 999;
    Data().UpdataFirstChargeCfg(*cfg);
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
    cfg->CfgList[0].HeroID = 3006;
    Data().UpdataFirstChargeCfg(*cfg);
    std::vector<uint32_t> asked;
    UIJumpTargets::Register("HeroMainUI", [&asked](std::span<const uint32_t> params, std::function<void()>) {
        asked.assign(params.begin(), params.end());
    });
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
    EXPECT_EQ(TextOf(sold->m_textLeft.get()), "剩余0次");
    Press(page->Cards()[2]->m_btnBuy.get());
    EXPECT_NE(std::find(Tips().begin(), Tips().end(), "已售罄"), Tips().end());

    // Other areas show the share taken off; counts re-sort the cards.
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::TW;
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
    for (bool open : {false, true}) {
        SetActivities(open ? std::vector<OpenAct>{Open(5)} : std::vector<OpenAct>{});
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowWelfareUI(static_cast<WelfareType>(3));
        Frame();
        WelfareUI* w = Window<WelfareUI>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->CheckIsOpen(3), open);
        EXPECT_EQ(w->WelfareTypes().size(), open ? 1u : 0u);
        EXPECT_EQ(w->m_tfTabNode->childCount(), open ? 1 : 0);
        w->Close();
        Frame();
    }
}

TEST_F(WelfareWindowsTest, HubSwitchToATypeWithoutATabIsRememberedAndStillRaisesThePrivilegeEvent) {
    int privilege = 0;
    GameEvent::AddListener(IWelfareUI_Event::UpdatePrivilegeCard(), EventListener::Callable(this, [&privilege] { ++privilege; }));
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareNewUI(static_cast<SuperWelfareNewPageType>(1));
    Frame();
    SuperWelfareNewUI* w = Window<SuperWelfareNewUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(privilege, 1);
    EXPECT_FALSE(w->HasTab(1));
    EXPECT_EQ(w->TargetPageType(), 1);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowHeroWelfareMainUI(static_cast<HeroWelfarePageType>(2));
    Frame();
    HeroWelfareMainUI* hero = Window<HeroWelfareMainUI>();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->CurShowTypes().empty());
    EXPECT_EQ(hero->TargetPageType(), 2);
}

TEST_F(WelfareWindowsTest, RevelryTabsLockLaterDaysAndShiftPastDaySix) {
    auto cfg = std::make_unique<net::CSNotifySecondWeekActCfg>();
    for (uint32_t day = 1; day <= 7; ++day) {
        net::CSSecondWeekActCfgEntry& e = cfg->TaskCfgList[cfg->TaskCfgCnt++];
        e.TaskID = day * 10;
        e.TaskDay = day;
        e.MaxProgress = 5;
    }
    NewServerRevelryDataMgr::Instance().UpdateCfg(*cfg);
    const uint32_t open = static_cast<uint32_t>(kNow - 2 * 86400 - 10);  // day 3
    SetActivities({{36, open, static_cast<uint32_t>(kNow + 86400 * 5)}});
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    Frame();
    NewServerRevelryUI* w = Window<NewServerRevelryUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->DayTabs().size(), 7u);
    EXPECT_EQ(w->Day(), 3u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(w->DayTabs()[i]->IsLook(), i >= 3) << i;
    EXPECT_TRUE(w->DayTabs()[2]->IsSelect());
    // A locked tab changes nothing.
    w->OnClickTabItem(w->DayTabs()[4]);
    EXPECT_EQ(w->Day(), 3u);
    w->Close();
    Frame();

    SetActivities({{36, static_cast<uint32_t>(kNow - 7 * 86400 - 10), static_cast<uint32_t>(kNow + 86400)}});  // day 8
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    Frame();
    w = Window<NewServerRevelryUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Day(), 8u);
    EXPECT_TRUE(std::none_of(w->DayTabs().begin(), w->DayTabs().end(), [](NSRSwitchTab* t) { return t->IsSelect(); }));
    EXPECT_FALSE(Shown(w->m_tfTaskContent.get()));
    auto* row = dynamic_cast<Engine::RectTransform*>(w->m_tfTabNode.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->anchoredPosition().x, -250);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
