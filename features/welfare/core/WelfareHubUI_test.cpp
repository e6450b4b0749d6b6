// The welfare hubs' tabs: which rows get a tab, the dots each tab follows and the events that refresh
// them, and the background of the super-welfare hub.
#include "features/welfare/core/WelfareHubUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/pages/GrowFundPage.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/Shop.h"
#include "ui/common/RedNoteIcon.h"

namespace KyvGame::WelfareTest {
namespace {

constexpr int32_t kActPrivilegeCard = 20;
constexpr int32_t kActVip = 44;
constexpr int32_t kActCollect = 86;
constexpr int32_t kActGrowFund = 27;

class WelfareHubTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        WelfareUIController().RegUIMessage();
    }
    void TearDown() override {
        ShopTest::RemoveNamedSprites();
        WelfareDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    SuperWelfareNewUI* OpenSuper(int32_t page) {
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareNewUI(static_cast<SuperWelfareNewPageType>(page));
        Frame();
        return Window<SuperWelfareNewUI>();
    }
    static SwitchTabItem* Tab(WelfareHubUI& w, int32_t type) { return w.PageMgr() ? w.PageMgr()->GetTabById(type) : nullptr; }
    static bool Dot(WelfareHubUI& w, int32_t type) {
        SwitchTabItem* tab = Tab(w, type);
        return tab && tab->RedIcon() && tab->RedIcon()->Drawn();
    }
};

TEST_F(WelfareHubTest, ThePrivilegeTabNeedsACardAndEachTabsDotFollowsItsNodeOrTheFund) {
    ShopTest::InstallNamedSprites({"zjm_btn_vip_liang", "zjm_btn_vip_an"});
    SetActivities({Open(kActPrivilegeCard), Open(kActVip), Open(kActGrowFund)});
    SuperWelfareNewUI* w = OpenSuper(2);
    ASSERT_NE(w, nullptr);
    // The tab icons are the function's icon with their endings.
    EXPECT_EQ(ShopTest::SpriteNameOf(Tab(*w, 2)->m_selectIcon.get()), "zjm_btn_vip_liang");
    EXPECT_EQ(ShopTest::SpriteNameOf(Tab(*w, 2)->m_noSelectIcon.get()), "zjm_btn_vip_an");
    // No card configured: no privilege tab, though its activity and function are open.
    EXPECT_FALSE(w->HasTab(PageKey(SuperWelfareNewPageType::PrivilegeCardPage)));
    ASSERT_TRUE(w->HasTab(2));
    ASSERT_NE(Tab(*w, 2)->RedIcon(), nullptr);
    EXPECT_EQ(Tab(*w, 2)->RedIcon()->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedVIP).get());

    // The fund's tab lights while the unbought fund asks for a look, and goes out with it.
    ASSERT_TRUE(w->HasTab(PageKey(SuperWelfareNewPageType::GrowFundPage)));
    GrowfundDataMgr::Instance().SetNoBuyGrowRed(true);
    EXPECT_TRUE(Dot(*w, PageKey(SuperWelfareNewPageType::GrowFundPage)));
    GrowfundDataMgr::Instance().SetNoBuyGrowRed(false);
    EXPECT_FALSE(Dot(*w, PageKey(SuperWelfareNewPageType::GrowFundPage)));
    w->Close();
    Frame();

    // With a card the privilege tab is there, following the month card's node.
    net::CSGoodsInfoEntry card;
    card.GoodsID = 801;
    card.GoodType = 8;
    card.Param1 = 1;
    PrivilegeCardDataMgr::Instance().HandPrivilegeCardShopData(card);
    w = OpenSuper(PageKey(SuperWelfareNewPageType::PrivilegeCardPage));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->HasTab(PageKey(SuperWelfareNewPageType::PrivilegeCardPage)));
    SwitchTabItem* privilege = Tab(*w, PageKey(SuperWelfareNewPageType::PrivilegeCardPage));
    ASSERT_NE(privilege->RedIcon(), nullptr);
    EXPECT_EQ(privilege->RedIcon()->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedYueKa).get());
    EXPECT_EQ(w->CurShowTypes().front(), PageKey(SuperWelfareNewPageType::PrivilegeCardPage));
}

TEST_F(WelfareHubTest, EveryBoundPageIsCreatedAsTheHubOpensWhicheverPageWasAskedFor) {
    SetActivities({Open(kActVip), Open(kActGrowFund)});
    GrowfundDataMgr::Instance().SetNoBuyGrowRed(true);
    SuperWelfareNewUI* w = OpenSuper(2);
    ASSERT_NE(w, nullptr);
    // Each tab was made with a switch to its page, so the fund page ran its creation too.
    EXPECT_NE(w->PageMgr()->GetChildPage<GrowFundPage>(), nullptr);
    EXPECT_FALSE(GrowfundDataMgr::Instance().NoBuyGrowRed());
    EXPECT_EQ(w->PageMgr()->GetCurShowType(), 2) << "then the page asked for";
    EXPECT_NE(dynamic_cast<SuperWelfareNewTabItem*>(Tab(*w, 2)), nullptr);
    EXPECT_NE(dynamic_cast<SuperWelfareNewTabItem*>(Tab(*w, PageKey(SuperWelfareNewPageType::GrowFundPage))), nullptr);
}

TEST_F(WelfareHubTest, TheSuperWelfareBackgroundIsTheCollectRoundsOnItsPageAndTheDefaultElsewhere) {
    SetActivities({Open(kActVip), Open(kActCollect)});
    SuperWelfareNewUI* w = OpenSuper(2);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->HasTab(PageKey(SuperWelfareNewPageType::CollectAct)));
    EXPECT_EQ(w->BgName(), SuperWelfareNewUI::kDefaultBg);
    // Without a round configuration the collect page keeps the default.
    w->SwitchPage(PageKey(SuperWelfareNewPageType::CollectAct));
    EXPECT_EQ(w->BgName(), SuperWelfareNewUI::kDefaultBg);
    w->SwitchPage(2);

    auto rounds = std::make_unique<net::CSNotifyCollectActBaseCfg>();
    rounds->ActCfgCnt = 1;
    rounds->ActCfgList[0].ActBgIcon = "collect_round_bg";
    WelfareDataMgr::Instance().NotifyCollectActBaseCfg(*rounds);
    w->SwitchPage(PageKey(SuperWelfareNewPageType::CollectAct));
    EXPECT_EQ(w->BgName(), "collect_round_bg");
    w->SwitchPage(2);
    EXPECT_EQ(w->BgName(), SuperWelfareNewUI::kDefaultBg);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
