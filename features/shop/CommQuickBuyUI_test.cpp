/*
 * Drives the window through delivered shop packets and checks the rows, the time text and the
 * get-more button. The fixture holds the real clock still, and the tests move server time by hand,
 * so no test waits for a timer tick.
 */
#include "features/shop/CommQuickBuyUI.h"

#include <gtest/gtest.h>

#include "core/app/CoreClock.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "ui/common/ItemTipsUI.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class CommQuickBuyUITest : public ShopFixture {
protected:
    void SetUp() override {
        // Real time stands still, so the countdown reads whole seconds however slowly the test runs.
        CoreClock::SetRealtimeSource([] { return 100.0f; });
        ShopFixture::SetUp();
        ShopNetMgr::Instance().Init();
    }
    // The fixture is torn down first, so whatever it closes still sees the fixed clock; then the
    // empty function removes the source.
    void TearDown() override {
        ShopFixture::TearDown();
        CoreClock::SetRealtimeSource({});
    }
    // Delivers a list of n goods with ids from 2001 up. The caller must keep n within the packet's
    // list, as the index is not checked.
    static void ShopList(int32_t type, int n, uint32_t refresh) {
        auto pkg = Pkg(netMacros::CS_CMD_GET_SHOP_ITEM_RES);
        net::CSGetShopItemRes& res = *pkg->Body->GetShopItemRes();
        res.ShopType = static_cast<uint8_t>(type);
        res.ShopItemCount = n;
        for (int i = 0; i < n; ++i) {
            res.ShopItemList[static_cast<size_t>(i)].ShopID = static_cast<uint32_t>(2001 + i);
            res.ShopItemList[static_cast<size_t>(i)].CurrencyType = 11;
            res.ShopItemList[static_cast<size_t>(i)].CurrencyNum = 10;
            res.ShopItemList[static_cast<size_t>(i)].LeftBuyCnt = 1;
        }
        res.RefreshTime = refresh;
        Deliver(*pkg);
    }
};

TEST_F(CommQuickBuyUITest, SevenGoodsMakeThreeRowsAndTheCountdownEndsAtTheRefresh) {
    ShopList(2, 7, 1700000000 + 65);
    CommQuickBuyUI* ui = Open<CommQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->Rows().empty());  // nothing before Init
    ui->Init(2, 11);
    ASSERT_EQ(ui->Rows().size(), 3u);
    EXPECT_TRUE(Shown(ui->Rows()[2]->GetItem(0)->gameObject()));
    // The seventh good stands alone in the third row, so the slot after it is hidden.
    EXPECT_FALSE(Shown(ui->Rows()[2]->GetItem(1)->gameObject()));
    EXPECT_EQ(ui->Rows()[2]->GetItem(0)->Data()->ShopID, 2007u);
    EXPECT_EQ(ui->Rows()[2]->GetItem(0)->ShopType(), 2);
    // Exchange rows, three goods to a row: the row's fourth slot is never shown.
    EXPECT_EQ(ui->Rows()[1]->GetItem(2)->Data()->ShopID, 2006u);
    for (ShopExchangeItemGroupWidget* row : ui->Rows()) {
        ASSERT_EQ(ShopExchangeItemGroupWidget::Count, 4);
        EXPECT_FALSE(Shown(row->GetItem(3)->gameObject()));
    }
    EXPECT_TRUE(ui->TimerRunning());
    EXPECT_EQ(TextOf(ui->m_textTime.get()),
              TextConfigMgr::Instance().GetText(CommQuickBuyUI::kTextNextRefresh,
                                                TimeUtil::GetFormatTime(65, FormatTimeType::ChineseDayHourMinSecType, " : ")));
    // One second past the refresh; UpdateTime is called directly in place of a timer tick.
    SetServerNow(1700000000 + 66);
    ui->UpdateTime();
    EXPECT_EQ(TextOf(ui->m_textTime.get()), TextConfigMgr::Instance().GetText(ShopGroupText::kTimeEnd));
    // A new list of the shop redraws the rows.
    ShopList(2, 2, 1700000000 + 65);
    // Two goods give (2 + 2) / 3 = 1 row, without a second Init.
    EXPECT_EQ(ui->Rows().size(), 1u);
}

TEST_F(CommQuickBuyUITest, AShopWithoutDataShowsNothingAndGetMoreNeedsACurrency) {
    CommQuickBuyUI* ui = Open<CommQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    // No list was delivered for shop 3, so there are no rows and the refresh time is 0, which
    // leaves the text blank and the timer unstarted.
    ui->Init(3, ShopGroupExchangeUI::kCurrencyMax);
    EXPECT_TRUE(ui->Rows().empty());
    EXPECT_EQ(TextOf(ui->m_textTime.get()), "");
    EXPECT_FALSE(ui->TimerRunning());
    Press(ui->m_btnGetMore.get());
    // Lets a frame pass, so a window opened by the press would have had time to appear.
    Frame();
    EXPECT_EQ(Window<GetItemTipsUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::ShopTest
