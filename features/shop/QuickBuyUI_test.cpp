#include "features/shop/QuickBuyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class QuickBuyUITest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ShopNetMgr::Instance().Init();
        ShopDataMgr::Instance().Init();
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
};

TEST_F(QuickBuyUITest, SevenPacksMakeThreeRowsAndTheLastRowShowsOnlyItsFirstSlot) {
    QuickBuyUI* ui = Open<QuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->Rows().empty());
    DeliverDiamondCatalogue(7, 101, "pack ");
    Frame();
    ASSERT_EQ(ui->Rows().size(), 3u);
    const ShopDiamondItemGroupWidget* last = ui->Rows()[2];
    ASSERT_NE(last, nullptr);
    struct Slot {
        int row, slot;
        bool shown;
        uint32_t goods;
    } slots[] = {{0, 0, true, 101}, {1, 2, true, 106}, {2, 0, true, 107}, {2, 1, false, 0}, {2, 2, false, 0}};
    for (const Slot& s : slots) {
        ShopDiamondUIItem* item = ui->Rows()[static_cast<size_t>(s.row)]->Slot(s.slot);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Shown(item->gameObject()), s.shown) << s.row << "/" << s.slot;
        if (s.shown) {
            EXPECT_EQ(item->GoodsId(), s.goods) << s.row << "/" << s.slot;
        }
    }
    const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(ui->gameObject());
    EXPECT_TRUE(Has(texts, "pack 107"));
    EXPECT_TRUE(Has(texts, "1070"));  // the amount, and the first-purchase extra
}

TEST_F(QuickBuyUITest, AChargeRecordTakesThePacksFirstPurchaseBadgeAndTheChargeDataClosesTheWindow) {
    QuickBuyUI* ui = Open<QuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    DeliverDiamondCatalogue(2, 101, "pack ");
    Frame();
    ShopDiamondUIItem* first = ui->Rows().at(0)->Slot(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->m_imgFirstTime.get()));
    auto charge = Pkg(netMacros::CS_CMD_CHARGE_DATA_RES);
    charge->Body->ChargeDataRes()->DataNum = 1;
    charge->Body->ChargeDataRes()->ChargeData[0].GoodID = 101;
    charge->Body->ChargeDataRes()->ChargeData[0].BuyNum = 1;
    Deliver(*charge);
    // The charge data refreshes the packs and then closes the window.
    EXPECT_FALSE(Shown(first->m_imgFirstTime.get()));
    Frame();
    EXPECT_EQ(Window<QuickBuyUI>(), nullptr);
}

TEST_F(QuickBuyUITest, AnItemTheQuickBuyDoesNotSellShowsItsTip) {
    ShopUIController::ShowShopBuyGoodsUIById(1001, 3);
    Frame();
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(ShopUIController::kTextNoQuickBuy)});
}

}  // namespace
}  // namespace KyvGame::ShopTest
