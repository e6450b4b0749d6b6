/*
 * Exercises the gold window through its widgets, fed with server packets, offered adverts and a
 * clock that the cases can move. A case sets up its data, opens the window, presses buttons or
 * delivers newer data, and then reads which widgets are shown, their texts and the tips. The
 * window lists two offers, and the record helper covers only the first, so the second serves as
 * the offer without a limit. Cases that change the language, a hook, the config loader or the
 * packet capture put it back before they end.
 */
#include "features/shop/GoldQuickBuyUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/ResBinUtil.h"
#include "core/text/LocalizationManager.h"
#include "core/util/RedNoteMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/AdvertTestUtil.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/RedNoteIcon.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

// Starts the shop for each case and adds helpers for the record, the advert and the dot. The
// helpers are static and work on the shared managers, so they can be called before the window
// opens or while it is open.
class GoldQuickBuyUITest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop();
    }
    // The server's record of offer 1 only: bought today of its daily limit.
    static void GoldRecord(uint16_t bought, uint16_t limit) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_GOLD_SHOP_DATA);
        net::CSNotifyGoldShopData& data = *pkg->Body->NotifyGoldShopData();
        // The count announces just entry 0, the only one filled in below.
        data.ShopItemCount = 1;
        data.ShopItemList[0].GoldID = 1;
        data.ShopItemList[0].DailyBuyCount = bought;
        data.ShopItemList[0].DailyLimitBuyCount = limit;
        Deliver(*pkg);
    }
    // The gold advert (type 2) offered, with `watched` of 3 watches used today.
    static void GoldAdvert(int32_t watched) {
        AdvertTest::Offer({.type = 2, .watched = watched});
    }
    static bool GoldDot() {
        auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstOpenBuyMoney);
        // A missing node reads as no dot, so a false result does not show that the node exists.
        return node && node->SelfNote();
    }
};

TEST_F(GoldQuickBuyUITest, OffersShowTheirDailyLimitsAndAnOfferAtItsLimitIsGreyed) {
    struct Case {
        uint16_t bought, limit;
        // With 1 of 3 bought two purchases remain and the buy button shows; with 3 of 3 none
        // remain and the greyed one takes its place. The limit text shows in both.
        bool buy, grey, limitText;
    } cases[] = {{1, 3, true, false, true}, {3, 3, false, true, true}};
    for (const Case& c : cases) {
        // Delivered before the window opens, so that the first drawing already finds the record.
        GoldRecord(c.bought, c.limit);
        GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->Items().size(), 2u);
        ShopGoldUIItem* first = ui->Items()[0];
        EXPECT_EQ(first->GoldId(), 1);
        // No advert is offered in this case, so the buttons of the first offer follow from the
        // limit alone.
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
        // Lets the close finish before the next round delivers its record and opens the window
        // again.
        Frame();
    }
}

TEST_F(GoldQuickBuyUITest, AFirstOfferAtItsLimitKeepsTheGreyedButtonOnlyWhileNoAdvertCanBeWatched) {
    // With both in place before opening, the first drawing goes through UpdateUI: Refresh hides
    // the greyed button in favour of the advert, then the limit check after it turns the greyed
    // button on again.
    GoldRecord(3, 3);
    GoldAdvert(0);
    GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    ShopGoldUIItem* first = ui->Items().at(0);
    // Filled from the server's record: the limit reached shows the greyed button beside the advert.
    EXPECT_TRUE(Shown(first->m_btnADBuy.get()));
    EXPECT_TRUE(Shown(first->m_btnCloseBuy.get()));
    EXPECT_FALSE(Shown(first->m_btnBuy.get()));
    // Redrawn on an advert change while one can be watched: the advert alone.
    GoldAdvert(1);
    // The advert change reaches the widget's Refresh without UpdateUI, so the limit check does not
    // run again and the greyed button stays hidden.
    EXPECT_TRUE(Shown(first->m_btnADBuy.get()));
    EXPECT_FALSE(Shown(first->m_btnCloseBuy.get()));
    EXPECT_FALSE(Shown(first->m_btnBuy.get()));
    // Watches used up: the greyed button again.
    GoldAdvert(3);
    // With no advert to watch, Refresh itself picks the greyed button, since 3 - 3 leaves no
    // purchase.
    EXPECT_FALSE(Shown(first->m_btnADBuy.get()));
    EXPECT_TRUE(Shown(first->m_btnCloseBuy.get()));
    EXPECT_FALSE(Shown(first->m_btnBuy.get()));
}

TEST_F(GoldQuickBuyUITest, AClosedGoldFunctionRefusesTheBuyAndClosingMarksTheVisit) {
    // 334 is the function number that both the buy and the advert click test.
    closedFuncs.insert(334);
    GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    // The second offer has no record, so its buy button is shown. The function is tested before
    // the price, so the player's currency plays no part here.
    Press(ui->Items().at(1)->m_btnBuy.get());
    // Comparing the whole list also shows that no second tip came up.
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(ShopGoldUIItem::kTextGoldClosed)});
    // Opening and pressing leave the saved time alone; it is written when the window is destroyed.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyMoneyTime, 0);
    ui->Close();
    Frame();
    // The saved value is the server time at the close, here the fixture's starting time.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastOpenBuyMoneyTime, 1700000000);
}

TEST_F(GoldQuickBuyUITest, TheFirstOffersRedDotShowsUntilTheWindowClosesAndComesBackAfterTheDailyReset) {
    GoldAdvert(0);
    GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    ShopGoldUIItem* first = ui->Items().at(0);
    ShopGoldUIItem* second = ui->Items().at(1);
    // Never closed before, an advert to watch: the dot on the first offer only, bound to its node.
    EXPECT_TRUE(ShopGoldUIItem::IsShowRed());
    EXPECT_TRUE(GoldDot());
    // The icon is created on demand, so having one shows that RefreshAdRed got as far as building
    // it.
    ASSERT_NE(first->AdRedIcon(), nullptr);
    EXPECT_TRUE(Shown(first->m_tfAdRed.get()));
    EXPECT_FALSE(Shown(second->m_tfAdRed.get()));
    EXPECT_TRUE(Shown(first->m_btnADBuy.get()));
    EXPECT_FALSE(Shown(first->m_btnBuy.get()));
    ui->Close();
    Frame();
    // The advert can still be watched, so it is the close alone that turned the dot off.
    EXPECT_FALSE(GoldDot());

    // Later the same game day (06:13 then 07:13, server time): no dot.
    SetServerNow(1700000000 + 3600);
    ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    // The last close was at 06:13 and no 05:00 lies between it and 07:13, so no reset is counted.
    EXPECT_FALSE(ShopGoldUIItem::IsShowRed());
    EXPECT_FALSE(GoldDot());
    ui->Close();
    Frame();

    // Past the next 05:00 it is due again, but only while an advert can be watched.
    SetServerNow(1700000000 + 86400);
    // The previous close was at 07:13, so only 23 hours have passed. The dot is due because a
    // 05:00 lies in between, not because a full day has gone by.
    EXPECT_TRUE(ShopGoldUIItem::IsShowRed());
    GoldAdvert(3);
    ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    // The window is due, but 3 of 3 watches are used, so the second condition keeps the dot off.
    EXPECT_FALSE(GoldDot());
    EXPECT_FALSE(Shown(ui->Items().at(0)->m_btnADBuy.get()));
    GoldAdvert(1);
    // The window is still open: the advert change makes the first offer redraw, and that works out
    // the dot again.
    EXPECT_TRUE(GoldDot());
    // One of 3 watches is used, so the button offers 2.
    EXPECT_EQ(TextOf(ui->Items().at(0)->m_textADBuy.get()), TextConfigMgr::Instance().GetText(ShopGoldUIItem::kTextAdWatches, 2));
}

TEST_F(GoldQuickBuyUITest, InEnglishTheOfferNameTakesASmallerWrappingBox) {
    LocalizationManager& loc = LocalizationManager::Instance();
    const LocalizationManager::ResLanguageType before = loc.CurrentLanguageType();
    for (auto language : {LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_CH, LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_EN}) {
        // Set before opening, because the widget reads the language just once, in OnCreate.
        loc.CurrentLanguageType(language);
        GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
        ASSERT_NE(ui, nullptr);
        Engine::Text* name = ui->Items().at(0)->m_textName.get();
        ASSERT_NE(name, nullptr);
        const bool english = language == LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_EN;
        auto* rect = dynamic_cast<Engine::RectTransform*>(name->transform());
        ASSERT_NE(rect, nullptr);
        if (english) {
            EXPECT_EQ(name->fontSize(), ShopGoldUIItem::kEnglishNameFontSize);
            EXPECT_EQ(name->horizontalOverflow(), Engine::HorizontalWrapMode::Wrap);
            EXPECT_FLOAT_EQ(rect->sizeDelta().x, 180.0f);
            EXPECT_FLOAT_EQ(rect->sizeDelta().y, 30.0f);
        } else {
            // Shows that the layout's own size and width differ from the English ones, so the
            // English round cannot pass without the code that sets them.
            EXPECT_NE(name->fontSize(), ShopGoldUIItem::kEnglishNameFontSize);
            EXPECT_NE(rect->sizeDelta().x, 180.0f);
        }
        ui->Close();
        Frame();
    }
    // The language is shared by the whole process, so later cases would otherwise run in English.
    loc.CurrentLanguageType(before);
}

TEST_F(GoldQuickBuyUITest, TheIncomeHintIsTheItemsHoursOfTheToursGoldInSinglePrecision) {
    // Goods rows of the test's own: hours of idle income in function parameter 0.
    std::vector<std::unique_ptr<ResDef::GoodsConfig>> rows;
    // 7200 seconds divide evenly into hours, 3600000 give a result large enough for the short
    // number form, and 5000 leave a fraction to be cut off.
    for (auto [id, seconds] : {std::pair{7201u, 7200}, std::pair{7202u, 3600000}, std::pair{7203u, 5000}}) {
        auto& g = rows.emplace_back(std::make_unique<ResDef::GoodsConfig>());
        g->ItemID = id;
        g->Name = "income" + std::to_string(id);
        g->Func.ArrFuncParam[0] = seconds;
    }
    // Built over the current loader, with a replacement for the goods table only.
    testing::TablesOverLoader loader(ResBinUtil::Loader());
    loader.files["GoodsConfig"] = testing::TableOf<ResDef::GoodsConfig>({rows[0].get(), rows[1].get(), rows[2].get()});
    testing::ScopedResBinLoader scoped(loader);
    // Makes the manager forget goods rows it may already hold, so that it reads the table above.
    ItemConfigMgr::Instance().ResetForTests();
    // Answers 150 for type 2 and 0 for the rest, so asking with a wrong type would show up as zero
    // income.
    ShopHooks::GetBaseTourBootyValueByAwardItemType = [](int32_t type) { return type == 2 ? 150 : 0; };
    GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    // The second widget is used with index 1, which keeps the advert branch of Refresh out of the
    // picture.
    ShopGoldUIItem* item = ui->Items().at(1);
    // UpdateUI keeps the address of this local row, so the window has to be closed before the case
    // ends.
    ResDef::ShopGoldConfig offer;
    offer.GoldID = 2;
    offer.Name = "gold";
    offer.CurrencyType = 3;
    offer.CurrencyNum = 50;
    offer.ShopCurrencyType = 2;
    offer.ShopCurrencyNum = 15000;
    struct Case {
        int32_t itemId;
        uint64_t n;
    } cases[] = {{7201, 300}, {7202, 150000}, {7203, 208}};
    for (const Case& c : cases) {
        // The widget already points at this row, yet UpdateUI is still needed, since changing a
        // field does not redraw anything.
        offer.ItemID = c.itemId;
        item->UpdateUI(offer, 1, -1, -1);
        EXPECT_TRUE(Shown(item->m_textCnt.get())) << c.itemId;
        EXPECT_EQ(TextOf(item->m_textCnt.get()),
                  TextConfigMgr::Instance().GetText(ShopGoldUIItem::kTextIncome, TextConfigMgr::Instance().Numdispose(c.n, "{0:0.00}")))
            << c.itemId;
    }
    // The loop builds its expected text with the same Numdispose, so these two literals are what
    // pins the number form itself.
    EXPECT_EQ(TextConfigMgr::Instance().Numdispose(uint64_t{300}, "{0:0.00}"), "300");
    EXPECT_EQ(TextConfigMgr::Instance().Numdispose(uint64_t{150000}, "{0:0.00}"), "15万");
    // An item without a goods row hides the hint.
    offer.ItemID = 7299;
    item->UpdateUI(offer, 1, -1, -1);
    EXPECT_FALSE(Shown(item->m_textCnt.get()));
    ui->Close();
    Frame();
    ShopHooks::GetBaseTourBootyValueByAwardItemType = nullptr;
    // Drops the rows of this case, which the manager could otherwise hand to later ones.
    ItemConfigMgr::Instance().ResetForTests();
}

TEST_F(GoldQuickBuyUITest, TheFirstOffersAdvertButtonWatchesTheGoldAdvertWhileTheFunctionIsOpen) {
    SentPackets sent;
    // The capture has to be in place before the first press, or the count of 0 below would prove
    // nothing.
    ASSERT_TRUE(sent.Install());
    AdDataMgr::Instance().InitEnvCondition();
    GoldAdvert(0);
    GoldQuickBuyUI* ui = Open<GoldQuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    ShopGoldUIItem* first = ui->Items().at(0);
    ASSERT_TRUE(Shown(first->m_btnADBuy.get()));
    // Closed after the window is drawn: the advert button stays on screen, and the click itself
    // has to refuse.
    closedFuncs.insert(334);
    Press(first->m_btnADBuy.get());
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(ShopGoldUIItem::kTextGoldClosed)});
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_START_WATCH_AD_REQ), 0u);
    closedFuncs.clear();
    // The same button works again without a redraw, because the function is tested at each click.
    Press(first->m_btnADBuy.get());
    const auto starts = sent.Of(netMacros::CS_CMD_START_WATCH_AD_REQ);
    ASSERT_EQ(starts.size(), 1u);
    // The request must carry the gold advert's type, the same 2 that GoldAdvert offers.
    EXPECT_EQ(starts[0]->Body->StartWatchAdReq()->AdType, 2);
    sent.Uninstall();
}

}  // namespace
}  // namespace KyvGame::ShopTest
