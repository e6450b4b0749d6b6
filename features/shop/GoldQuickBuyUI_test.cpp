#include "features/shop/GoldQuickBuyUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class GoldQuickBuyUITest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ShopNetMgr::Instance().Init();
        ShopDataMgr::Instance().Init();
    }
    // The server's record of offer 1 only: bought today of its daily limit.
    static void GoldRecord(uint16_t bought, uint16_t limit) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_GOLD_SHOP_DATA);
        net::CSNotifyGoldShopData& data = *pkg->Body->NotifyGoldShopData();
        data.ShopItemCount = 1;
        data.ShopItemList[0].GoldID = 1;
        data.ShopItemList[0].DailyBuyCount = bought;
        data.ShopItemList[0].DailyLimitBuyCount = limit;
        Deliver(*pkg);
    }
};

TEST_F(GoldQuickBuyUITest, OffersShowTheirDailyLimitsAndAnOfferAtItsLimitIsGreyed) {
    struct Case {
        uint16_t bought, limit;
        bool buy, grey, limitText;
    } cases[] = {{1, 3, true, false, true}, {3, 3, false, true, true}};
    for (const Case& c : cases) {
        GoldRecord(c.bought, c.limit);
        GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->Items().size(), 2u);
        ShopGoldUIItem* first = ui->Items()[0];
        EXPECT_EQ(first->GoldId(), 1);
        EXPECT_EQ(Shown(first->m_btnBuy.get()), c.buy) << c.bought;
        EXPECT_EQ(Shown(first->m_btnCloseBuy.get()), c.grey) << c.bought;
        EXPECT_EQ(Shown(first->m_textLimitTimes.get()), c.limitText) << c.bought;
        EXPECT_EQ(TextOf(first->m_textLimitTimes.get()),
                  TextConfigMgr::Instance().GetText(ShopGoldUIItem::kTextLimitTimes, c.limit - c.bought, c.limit));
        EXPECT_EQ(TextOf(first->m_textNum.get()), "5000");
        EXPECT_EQ(TextOf(first->m_textPrice.get()), "20");
        // Offer 2 has no server record: no limit, buyable.
        ShopGoldUIItem* second = ui->Items()[1];
        EXPECT_FALSE(Shown(second->m_textLimitTimes.get()));
        EXPECT_TRUE(Shown(second->m_btnBuy.get()));
        if (c.grey) {
            Press(first->m_btnCloseBuy.get());
            EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(ShopGoldUIItem::kTextSoldOut));
        }
        ui->Close();
        Frame();
    }
}

TEST_F(GoldQuickBuyUITest, AClosedGoldFunctionRefusesTheBuyAndClosingMarksTheVisit) {
    closedFuncs.insert(334);
    GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    Press(ui->Items().at(1)->m_btnBuy.get());
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(ShopGoldUIItem::kTextGoldClosed)});
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyMoneyTime, 0);
    ui->Close();
    Frame();
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyMoneyTime, 1700000000);
}

}  // namespace
}  // namespace KyvGame::ShopTest
