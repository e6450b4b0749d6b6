// The VIP and privilege card pages over loopback: the free gift and the level gift reach the stand-in
// game server with their fields, its answers show as popups and its pushes in the page; a refused buy
// shows its tip and changes nothing; a privilege card bought for real money turns its buy side into
// the daily claim.
#include <gtest/gtest.h>

#include <vector>

#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/VIPDataMgr.h"
#include "features/welfare/WelfareLoopbackFixture.h"
#include "features/welfare/cards/PrivilegeCardPage.h"
#include "features/welfare/cards/VIPPage.h"
#include "features/welfare/core/WelfareHubUI.h"

namespace KyvGame::WelfareTest {
namespace {

using net::netMacros;

template <class Page>
Page* PageOf(WelfareHubUI* w) {
    if (w == nullptr) return nullptr;
    for (size_t i = 0; i < w->ChildCount(); ++i)
        if (auto* page = dynamic_cast<Page*>(w->ChildAt(i))) return page;
    return nullptr;
}

TEST_F(WelfareLoopbackTest, VipGiftsAndAPrivilegeCardThroughTheirPages) {
    VIPDataMgr& vip = VIPDataMgr::Instance();
    ASSERT_FALSE(vip.VipLevelList().empty());
    WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::VIPPage);
    VIPPage* page = nullptr;
    ASSERT_TRUE(Pump([&] { return (page = PageOf<VIPPage>(Window<SuperWelfareNewUI>())) != nullptr; }));
    EXPECT_TRUE(Shown(page->m_tfRedNode.get()));

    // The free gift: the request, the popup, and the push that puts the dot out.
    rewardCounts.clear();
    Press(page->m_btnGetFreeAward.get());
    ASSERT_TRUE(Pump([this] { return !rewardCounts.empty(); }));
    ASSERT_NE(Received(netMacros::CS_CMD_VIP_DAILY_REQ, 0), nullptr);
    EXPECT_EQ(rewardCounts, (std::vector<std::vector<uint32_t>>{{500}}));
    ASSERT_TRUE(Pump([&] { return vip.IsGetDailyGift(); }));
    EXPECT_FALSE(Shown(page->m_tfRedNode.get()));

    // The level's gift for diamonds; the second buy is refused and spends nothing.
    Press(page->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_VIP_BUY_GIFT_REQ, 0)->Body->VipBuyGiftReq()->GiftID, 1000u);
    ASSERT_TRUE(Pump([&] { return !vip.GetGiftIsCanBuy(1000); }));
    EXPECT_TRUE(HasText(page->gameObject(), TextConfigMgr::Instance().GetText(VIPPage::kTextBought)));
    const uint32_t diamonds = Model().diamond;
    const size_t tips = Tips().size();
    Press(page->m_btnBuy.get());
    ASSERT_TRUE(Pump([&] { return Tips().size() == tips + 1; }));
    EXPECT_EQ(Model().diamond, diamonds);
    EXPECT_EQ(rewardCounts.size(), 2u);

    // The privilege cards: the goods reach the cards, the normal card is bought for real money.
    ShopHooks::HandPrivilegeCardShopData = [](const net::CSGoodsInfoEntry& e) { PrivilegeCardDataMgr::Instance().HandPrivilegeCardShopData(e); };
    ShopDataMgr::Instance().ReqUpdateGoodsInfoFromSrv();
    WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::PrivilegeCardPage);
    PrivilegeCardPage* cards = nullptr;
    ASSERT_TRUE(Pump([&] {
        cards = PageOf<PrivilegeCardPage>(Window<SuperWelfareNewUI>());
        return cards != nullptr && cards->m_cardUiItem1->Card() != nullptr && cards->m_cardUiItem1->Card()->m_yuekaEntry != nullptr;
    }));
    PrivilegeCardPageItem* normal = cards->m_cardUiItem1;
    EXPECT_TRUE(Shown(normal->m_btnYueKa.get()));
    AdvanceReal(3);
    Press(normal->m_btnYueKa.get());
    ASSERT_TRUE(Pump([] { return PrivilegeCardDataMgr::Instance().HaveTeQuanCard(1); }, 1200));
    EXPECT_TRUE(Shown(normal->m_btnGet.get()));
    EXPECT_FALSE(Shown(normal->m_btnYueKa.get()));
    Press(normal->m_btnGet.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 3; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_MONTH_CARD_ACT_AWARD_REQ, 0)->Body->MonthCardActAwardReq()->MonthCardType, 1u);
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{100});
    ASSERT_TRUE(Pump([normal] { return normal->Card()->m_isGetDaily; }));
    EXPECT_EQ(TextOf(normal->m_textGet.get()), TextConfigMgr::Instance().GetText(PrivilegeCardPageItem::kTextGot));
}

}  // namespace
}  // namespace KyvGame::WelfareTest
