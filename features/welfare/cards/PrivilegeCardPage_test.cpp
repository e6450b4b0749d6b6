// The privilege card page in the super-welfare hub: the buy and daily sides of a card by its days
// left, the privilege lines with the advert-skip block apart, the price once the goods arrive, the
// round prize's buttons, and the claim's local refusal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/cards/PrivilegeCardPage.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "protocol/schema/Shop.h"

namespace KyvGame {
namespace {

struct CardRow {
    uint32_t type;
    uint32_t days;
    int dailyItems;
    std::vector<std::pair<uint8_t, float>> privileges;
};

class PrivilegeCardPageTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        PrivilegeCardDataMgr::Instance().OnRoleLogout();
        SetActivities({Open(20), Open(PrivilegeCardPageItem::kActivityWatchAd)});
    }
    void TearDown() override {
        PrivilegeCardDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static void Cfg(const std::vector<CardRow>& rows) {
        auto cfg = std::make_unique<net::CSNotifyMonthCardActCfg>();
        for (const CardRow& r : rows) {
            net::CSMonthCardActCfgEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
            e.MonthCardType = r.type;
            e.Days = r.days;
            e.DirectBootyList.AwardItemCnt = 1;
            e.DirectBootyList.AwardItem[0].AwardItemType = 3;
            e.DirectBootyList.AwardItem[0].AwardItemCnt = 300;
            e.DailyBootyList.AwardItemCnt = r.dailyItems;
            for (int i = 0; i < r.dailyItems; ++i) {
                e.DailyBootyList.AwardItem[static_cast<size_t>(i)].AwardItemType = 3;
                e.DailyBootyList.AwardItem[static_cast<size_t>(i)].AwardItemCnt = 10;
            }
            for (size_t i = 0; i < r.privileges.size(); ++i) {
                e.PrivilegeList[i].PrivilegeType = r.privileges[i].first;
                e.PrivilegeList[i].Val = r.privileges[i].second;
            }
        }
        PrivilegeCardDataMgr::Instance().HandPrivilegeCardCfg(*cfg);
    }
    static void State(const std::vector<std::tuple<uint32_t, uint32_t, bool>>& cards) {
        auto d = std::make_unique<net::CSNotifyMonthCardActData>();
        for (auto [type, left, got] : cards) {
            net::CSMonthCardActDataEntry& e = d->DataList[static_cast<size_t>(d->DataCnt++)];
            e.MonthCardType = type;
            e.LeftDays = left;
            e.IsAwardDaily = got ? 1 : 0;
        }
        PrivilegeCardDataMgr::Instance().HandPrivilegeCardData(*d);
    }
    static void Goods(uint32_t type, uint32_t goodsId, int32_t price) {
        auto g = std::make_unique<net::CSGoodsInfoEntry>();
        g->GoodsID = goodsId;
        g->Price = price;
        g->GoodType = PrivilegeCardDataMgr::kGoodsTypeCard;
        g->Param1 = static_cast<int32_t>(type);
        PrivilegeCardDataMgr::Instance().HandPrivilegeCardShopData(*g);
    }
    PrivilegeCardPage* OpenPage() {
        WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::PrivilegeCardPage);
        Frame();
        Frame();
        SuperWelfareNewUI* w = Window<SuperWelfareNewUI>();
        if (w == nullptr || !w->HasTab(1)) return nullptr;
        for (size_t i = 0; i < w->ChildCount(); ++i)
            if (auto* page = dynamic_cast<PrivilegeCardPage*>(w->ChildAt(i))) return page;
        return nullptr;
    }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    template <class A>
    static std::string Text(int32_t id, A a) {
        return TextConfigMgr::Instance().GetText(id, a);
    }
};

TEST_F(PrivilegeCardPageTest, InactiveAndActiveCardsShowTheirSides) {
    Cfg({{1, 30, 2, {{14, 1}, {2, 0.2f}, {5, 1}}}, {2, 30, 3, {{2, 0.5f}}}});
    State({{1, 0, false}, {2, 12, false}});
    PrivilegeCardPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const PrivilegeCardPageItem* normal = page->m_cardUiItem1;
    const PrivilegeCardPageItem* senior = page->m_cardUiItem2;
    ASSERT_TRUE(normal && senior);
    // Not active: buy side, its duration in the caption, the claim hidden.
    EXPECT_TRUE(Shown(normal->m_btnYueKa.get()));
    EXPECT_TRUE(Shown(normal->m_goBuyAward.get()));
    EXPECT_FALSE(Shown(normal->m_btnGet.get()));
    EXPECT_FALSE(Shown(normal->m_goLeftDay.get()));
    EXPECT_EQ(TextOf(normal->m_textLeftDay.get()), Text(PrivilegeCardPageItem::kTextLeftDay, 30u));
    EXPECT_EQ(normal->DailyAwards().size(), 2u);
    EXPECT_EQ(normal->m_layoutContent->childAlignment(), Engine::TextAnchor::MiddleCenter);
    // Active: days left and the claim, no buy side.
    EXPECT_TRUE(Shown(senior->m_btnGet.get()));
    EXPECT_FALSE(Shown(senior->m_btnYueKa.get()));
    EXPECT_FALSE(Shown(senior->m_goBuyAward.get()));
    EXPECT_EQ(TextOf(senior->m_textLeftDay.get()), Text(PrivilegeCardPageItem::kTextLeftDay, 12u));
    EXPECT_EQ(TextOf(senior->m_textGet.get()), Text(PrivilegeCardPageItem::kTextGet));
    // Without goods: no price, no privilege lines.
    EXPECT_TRUE(normal->PowerLines().empty());
    EXPECT_EQ(TextOf(normal->m_textYuekaCost.get()), "");
    // Not every card is active: the cannot-claim button.
    EXPECT_TRUE(Shown(page->m_btnCannotGain.get()));
    EXPECT_FALSE(Shown(page->m_btnGain.get()));
    // No round taken yet, so its prize can be: the row closes up and moves right for the prize block.
    ASSERT_TRUE(page->m_cardNode && page->m_cardContentRect);
    EXPECT_TRUE(page->m_goFirstAllBuyCard->activeSelf());
    EXPECT_EQ(page->m_cardNode->spacing, 0.0f);
    EXPECT_EQ(page->m_cardContentRect->anchoredPosition().x, 68.0f);

    // The goods arrive: price and the privileges other than the advert skip.
    Goods(1, 501, 30);
    EXPECT_EQ(TextOf(normal->m_textYuekaCost.get()), "￥30");
    ASSERT_EQ(normal->PowerLines().size(), 2u);
    EXPECT_EQ(TextOf(normal->PowerLines()[0]->m_textPower.get()), "挂机金币");
    EXPECT_EQ(TextOf(normal->PowerLines()[0]->m_textPowerValue.get()), "20%");
    EXPECT_TRUE(Shown(normal->PowerLines()[0]->m_goAdd.get()));
    EXPECT_FALSE(Shown(normal->PowerLines()[1]->m_textPowerValue.get()));  // hidden number
    EXPECT_TRUE(Shown(normal->m_goAdPower.get()));
    EXPECT_EQ(TextOf(normal->m_textPower.get()), "免广告领奖");

    Press(page->m_btnCannotGain.get());
    EXPECT_EQ(Tips().back(), Text(PrivilegeCardPage::kTextCannotGain));
}

TEST_F(PrivilegeCardPageTest, ThreeDailyItemsOnAnInactiveCardAlignLeft) {
    Cfg({{1, 30, 3, {}}});
    PrivilegeCardPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_cardUiItem1->m_layoutContent->childAlignment(), Engine::TextAnchor::MiddleLeft);
}

TEST_F(PrivilegeCardPageTest, AClaimedDayTipsAndSendsNothingAndNoCardsGiveNoPage) {
    // Without a card the hub has no privilege tab, so there is no page to show.
    EXPECT_EQ(OpenPage(), nullptr);
    if (SuperWelfareNewUI* w = Window<SuperWelfareNewUI>()) w->Close();
    Frame();

    Cfg({{1, 30, 1, {}}});
    PrivilegeCardPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // An inactive card: the round's claim waits for every card.
    EXPECT_FALSE(Shown(page->m_btnGain.get()));
    EXPECT_TRUE(Shown(page->m_btnCannotGain.get()));
    State({{1, 5, true}});
    EXPECT_EQ(TextOf(page->m_cardUiItem1->m_textGet.get()), Text(PrivilegeCardPageItem::kTextGot));
    const size_t tips = Tips().size();
    Press(page->m_cardUiItem1->m_btnGet.get());
    ASSERT_EQ(Tips().size(), tips + 1);
    EXPECT_EQ(Tips().back(), Text(PrivilegeCardPageItem::kTextDailyGot));
}

}  // namespace
}  // namespace KyvGame
