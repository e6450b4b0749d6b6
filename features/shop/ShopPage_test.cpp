#include "features/shop/ShopPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class ShopPageTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ShopNetMgr::Instance().Init();
        ShopDataMgr::Instance().Init();
    }
    static int32_t Share(const std::any& v) { return v.has_value() ? std::any_cast<int32_t>(v) : -1; }
};

TEST_F(ShopPageTest, WithOnlyTheRechargePageTheWindowOpensOnItWithOneTabAndNoBubble) {
    DeliverDiamondCatalogue(4, 201, "shop pack ");
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    Frame();
    EXPECT_EQ(page->CurPageType(), ShopSubPageType::Recharge);
    ASSERT_NE(page->Switcher(), nullptr);
    EXPECT_EQ(page->Switcher()->TabCount(), 1);
    EXPECT_FALSE(Shown(page->m_goQiPao.get()));
    auto* recharge = page->Switcher()->GetChildPage<ShopRechargeSubPage>();
    ASSERT_NE(recharge, nullptr);
    ASSERT_EQ(recharge->Rows().size(), 2u);
    EXPECT_EQ(recharge->Rows()[1]->Slot(0)->GoodsId(), 204u);
    EXPECT_FALSE(Shown(recharge->Rows()[1]->Slot(1)->gameObject()));
    const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(page->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "shop pack 201"), texts.end());
    Press(page->m_btnClose.get());
    EXPECT_EQ(Window<ShopPage>(), nullptr);
}

TEST_F(ShopPageTest, AJumpSwitchesToABoundPageAndHandsItsGroupOnce) {
    DeliverDiamondCatalogue(1, 201, "shop pack ");
    // The jump opens the window, then switches to the page with the group type.
    ShopUIController::OnJumpMainShop(ShopSubPageType::Recharge, -5);
    Frames(3);
    ShopPage* page = Window<ShopPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Share(page->Switcher()->ShareData1()), 6);
    EXPECT_EQ(Share(page->Switcher()->ShareData2()), 0);  // a negative group counts as none
    page->OnJumpMainShop(ShopSubPageType::Recharge, 3);
    EXPECT_EQ(Share(page->Switcher()->ShareData2()), 3);
    // The page takes a group only when it is shown again.
    auto* recharge = page->Switcher()->GetChildPage<ShopRechargeSubPage>();
    ASSERT_NE(recharge, nullptr);
    recharge->OnPageShowed(6, 6);
    EXPECT_EQ(Share(page->Switcher()->ShareData1()), 0);
    EXPECT_EQ(Share(page->Switcher()->ShareData2()), 0);
    // Pages this window has not bound, and None, are ignored.
    page->OnJumpMainShop(ShopSubPageType::Score, 2);
    page->OnJumpMainShop(ShopSubPageType::None, 2);
    EXPECT_EQ(page->CurPageType(), ShopSubPageType::Recharge);
    EXPECT_EQ(Share(page->Switcher()->ShareData1()), 0);

    // A closed main-shop gate stops the jump at its tip.
    page->Close();
    Frame();
    closedFuncs.insert(1);
    ShopUIController::OnJumpMainShop(ShopSubPageType::Recharge, 0);
    Frames(3);
    EXPECT_EQ(Window<ShopPage>(), nullptr);
    EXPECT_EQ(tipAsks, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace KyvGame::ShopTest
