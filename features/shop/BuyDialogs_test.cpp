/*
 * Drives the purchase dialogs through their real click handlers and checks the displayed texts,
 * the tips and the packets that leave. Each test first puts an offer, a record or a player balance
 * into the shared managers, then opens a window, acts on it and runs a frame before checking that
 * the window has gone. Packet capture and the cost confirmation hook are global state, so the
 * tests that replace them put them back at the end.
 */
#include "features/shop/BuyDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PlayerDataHooks.h"
#include "protocol/schema/QuickBuy.h"

namespace KyvGame::ShopTest {
namespace {

// Offer must run before OpenDialog, because the dialog reads its price and remaining limit from
// ShopDataMgr when InitUI is called.
class BuyDialogsTest : public ShopFixture {
protected:
    // Item 1001 sold at 5 gold a piece with the limit and the purchases made (limit 0: unlimited).
    static void Offer(uint32_t limit, uint32_t bought) {
        auto cfg = std::make_unique<net::CSQuickBuyConfigNotify>();
        cfg->CfgNum = 1;
        cfg->ConfigList[0].ItemID = 1001;
        cfg->ConfigList[0].limitCnt = limit;
        cfg->ConfigList[0].CurrencyType = 2;
        cfg->ConfigList[0].CurrencyNum = 5;
        ShopDataMgr::Instance().UpdateQuickBuyCfg(*cfg);
        auto data = std::make_unique<net::CSQuickBuyData>();
        data->Num = 1;
        data->BuyedItemList[0].ItemID = 1001;
        data->BuyedItemList[0].BuyedCnt = bought;
        ShopDataMgr::Instance().UpdateQuickBuyData(*data);
    }
    // Returns null if the window did not open, so callers assert on the result before using it.
    ShopBuyGoodsUI* OpenDialog(int32_t bundle) {
        ShopBuyGoodsUI* ui = Open<ShopBuyGoodsUI>();
        if (ui != nullptr) ui->InitUI(1001, bundle);
        return ui;
    }
};

TEST_F(BuyDialogsTest, TheCountStaysWithinTheLimitAndOneBuyOfAtMostAHundred) {
    // The expected values are the remaining limit, the count after max, the count after one more
    // plus, and whether that plus raises the above-limit tip. The tip belongs to the purchase
    // limit: with 500 left, stopping at 100 is silent, but with exactly 100 left the same stop
    // raises it. With nothing left, plus is silent as well and only confirming gives a message.
    struct Case {
        uint32_t limit, bought;
        int32_t left, afterMax, afterPlus;
        bool plusTip;
    } cases[] = {
        {3, 1, 2, 2, 2, true},        // bundle of 10 at 5: the cost of 2 reads 100
        {500, 0, 500, 100, 100, false},
        {3, 7, 0, 0, 0, false},        // bought above the limit: nothing left, not a negative limit
        {0, 4, 100, 100, 100, true},  // unlimited: the limit is one purchase's 100 bundles
    };
    for (const Case& c : cases) {
        Offer(c.limit, c.bought);
        ShopBuyGoodsUI* ui = OpenDialog(10);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->LimitLeft(), c.left) << c.limit;
        EXPECT_EQ(ui->BuyNum(), c.left > 0 ? 1 : 0);
        ui->OnClickSub();
        EXPECT_EQ(ui->BuyNum(), c.left > 0 ? 1 : 0) << "minus from 1 keeps 1";
        ui->OnClickMax();
        EXPECT_EQ(ui->BuyNum(), c.afterMax) << c.limit;
        // Taken just before the plus, so tips raised by the earlier minus and max clicks do not
        // count.
        const size_t tips = Tips().size();
        ui->OnClickAdd();
        EXPECT_EQ(ui->BuyNum(), c.afterPlus) << c.limit;
        EXPECT_EQ(Tips().size(), tips + (c.plusTip ? 1 : 0)) << c.limit;
        if (c.plusTip) {
            EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(ShopBuyGoodsUI::kTextAboveLimit));
        }
        // For the first row this is 2 * 5 * 10 = 100; with nothing left the count is 0 and so is
        // the cost, which is why that row expects the ordinary cost text.
        EXPECT_EQ(ui->Need(), static_cast<int64_t>(c.afterPlus) * 5 * 10);
        EXPECT_EQ(TextOf(ui->m_textNum.get()), std::to_string(c.afterPlus));
        // Short of gold: the cost uses the shortage text.
        EXPECT_EQ(TextOf(ui->m_textCostNum.get()),
                  TextConfigMgr::Instance().GetText(c.afterPlus == 0 ? ShopBuyGoodsUI::kTextCost : ShopBuyGoodsUI::kTextCostShort, ui->Need()));
        if (c.left == 0) {
            ui->OnClickConfirm();
            EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(ShopBuyGoodsUI::kTextNoneLeft));
            EXPECT_NE(Window<ShopBuyGoodsUI>(), nullptr);  // stays open
        }
        // The window must be gone before the next row, so that each row starts with a newly opened
        // dialog.
        ui->Close();
        Frame();
    }
}

TEST_F(BuyDialogsTest, AnExchangeHandsTheCountToItsCallerAndBundlesOpenTheDialog) {
    // Declared before the dialog opens because the action writes to it by reference.
    std::vector<int32_t> chosen;
    ShopBuyGoodsUI* ui = Open<ShopBuyGoodsUI>();
    ASSERT_NE(ui, nullptr);
    // Opens the exchange form with at most 4 to choose. Max therefore selects 4, and confirming
    // passes that 4 to the lambda; the cost area and the cancel button are hidden in this form.
    ui->InitUI(1001, 1, 4, [&chosen](int32_t n) { chosen.push_back(n); });
    EXPECT_FALSE(Shown(ui->m_goCostInfo.get()));
    EXPECT_FALSE(Shown(ui->m_btnCancel.get()));
    ui->OnClickMax();
    ui->OnClickConfirm();
    EXPECT_EQ(chosen, std::vector<int32_t>{4});
    Frame();
    EXPECT_EQ(Window<ShopBuyGoodsUI>(), nullptr);

    Offer(3, 0);
    BuyItemUI* bundles = Open<BuyItemUI>();
    ASSERT_NE(bundles, nullptr);
    bundles->Init(1001);
    // An assertion rather than an expectation, since the lines below index the second row.
    ASSERT_EQ(bundles->Cells().size(), 2u);
    EXPECT_EQ(TextOf(bundles->Cells()[1]->m_textCnt.get()), "x10");
    EXPECT_EQ(TextOf(bundles->Cells()[1]->m_textPrice.get()), "50");
    Press(bundles->Cells()[1]->m_btnBuy.get());
    Frame();
    ShopBuyGoodsUI* dialog = Window<ShopBuyGoodsUI>();
    ASSERT_NE(dialog, nullptr);
    // The limit of 3 is not divided by the bundle size of 10.
    EXPECT_EQ(dialog->LimitLeft(), 3);
}

TEST_F(BuyDialogsTest, TheGoodsConfirmationShowsTheCostInTenThousands) {
    struct Case {
        int32_t cost;
        // The first expected text comes from the same formatter the game uses, so this checks that
        // the window shortens 25000 and not how the shortened text is worded. 9999 is below ten
        // thousand and keeps its plain digits.
        std::string text;
    } cases[] = {{25000, TextConfigMgr::Instance().Numdispose(uint64_t{25000})}, {9999, "9999"}};
    for (const Case& c : cases) {
        ShopDaliyItemComfirmUI* ui = Open<ShopDaliyItemComfirmUI>();
        ASSERT_NE(ui, nullptr);
        auto record = std::make_unique<net::CSOneShopItemData>();
        // The success event below carries this same id, 1101, which ties it to the open window.
        record->ShopID = 1101;
        record->BootyItem.AwardItemType = 1;
        record->BootyItem.AwardItemID = 1001;
        record->BootyItem.AwardItemCnt = 3;
        record->CurrencyType = 2;
        record->CurrencyNum = c.cost;
        ui->UpdateUI(record.get());
        EXPECT_EQ(TextOf(ui->m_textCost.get()), c.text);
        // The purchase's success closes it.
        if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnBuyShopItemSucc(1101);
        Frame();
        EXPECT_EQ(Window<ShopDaliyItemComfirmUI>(), nullptr);
    }
}

TEST_F(BuyDialogsTest, ConfirmingBuysTheBundlesPiecesAndCloses) {
    SentPackets sent;
    ASSERT_TRUE(sent.Install());
    // Covers the purchase below: 2 bundles of 10 at 5 gold cost 100.
    Player().Gold = 1000;
    Offer(3, 0);
    ShopBuyGoodsUI* ui = OpenDialog(10);
    ASSERT_NE(ui, nullptr);
    ui->OnClickAdd();
    ASSERT_EQ(ui->BuyNum(), 2);
    ui->OnClickConfirm();
    const auto buys = sent.Of(net::netMacros::CS_CMD_QUICK_BUY_REQ);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->Body->QuickBuyReq()->ItemID, 1001u);
    // The request counts pieces, not bundles: 2 * 10 = 20.
    EXPECT_EQ(buys[0]->Body->QuickBuyReq()->Cnt, 20u);
    Frame();
    EXPECT_EQ(Window<ShopBuyGoodsUI>(), nullptr);
    // Short of gold: nothing is sent, and the dialog closes all the same.
    Player().Gold = 10;
    // One bundle costs 1 * 10 * 5 = 50, more than the 10 gold now held. The packet count below
    // covers the whole test, so it stays at the 1 from the first purchase.
    ui = OpenDialog(10);
    ASSERT_NE(ui, nullptr);
    ui->OnClickConfirm();
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_QUICK_BUY_REQ), 1u);
    Frame();
    EXPECT_EQ(Window<ShopBuyGoodsUI>(), nullptr);
    sent.Uninstall();
}

TEST_F(BuyDialogsTest, TheGoldRowNamesItsOfferAndBuysItAfterTheCostConfirmation) {
    SentPackets sent;
    ASSERT_TRUE(sent.Install());
    std::vector<uint32_t> asked;
    auto before = PlayerDataHooks::ShowCostConfirm;
    // Stands in for the confirmation window: it records the price asked and confirms immediately,
    // so the purchase goes through within the button press.
    PlayerDataHooks::ShowCostConfirm = [&asked](int32_t, uint32_t num, std::function<void()> confirm) {
        asked.push_back(num);
        if (confirm) confirm();
    };
    const auto offers = ShopConfigMgr::Instance().GetShopConfigs(2, -1);
    ASSERT_TRUE(offers && !offers->empty());
    const ResDef::ShopGoldConfig* offer = &*(*offers)[0];
    ShopBuyCurrencyUI* ui = Open<ShopBuyCurrencyUI>();
    ASSERT_NE(ui, nullptr);
    ui->UpdateUI(offer);
    EXPECT_EQ(TextOf(ui->m_textTitle.get()), TextConfigMgr::Instance().GetText(ShopBuyCurrencyUI::kTextTitle, offer->Name));
    EXPECT_EQ(TextOf(ui->m_textCost.get()), std::to_string(offer->CurrencyNum));
    // Short of diamonds: nothing asked or sent, the window stays.
    Player().Diamond = 0;
    Press(ui->m_btnBuy.get());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_BUY_GOLD_REQ), 0u);
    // Has to cover the price of the first configured offer, or the second press would stop like
    // the first.
    Player().Diamond = 1000;
    Press(ui->m_btnBuy.get());
    EXPECT_EQ(asked, std::vector<uint32_t>{static_cast<uint32_t>(offer->CurrencyNum)});
    const auto buys = sent.Of(net::netMacros::CS_CMD_BUY_GOLD_REQ);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->Body->BuyGoldReq()->GoldID, offer->GoldID);
    Frame();
    EXPECT_EQ(Window<ShopBuyCurrencyUI>(), nullptr);
    // The replacement lambda refers to the local vector, so it must not stay installed after this
    // test returns.
    PlayerDataHooks::ShowCostConfirm = before;
    sent.Uninstall();
}

}  // namespace
}  // namespace KyvGame::ShopTest
