/*
 * Drives the diamond quick-buy window with made-up server packages and checks what its rows and
 * packs then show. The usual test opens the window, delivers a catalogue or charge package and
 * reads the widgets back by visibility, text and sprite name. Several tests read the packs
 * straight after a delivery, so the rows must be filled while the package is handled and not a
 * frame later; the window's closing and the controller's effects are looked for after a Frame. The
 * last test changes process-wide state (mini-game host, H5 flag, world directory) and resets it
 * before it ends.
 */
#include "features/shop/QuickBuyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "features/shop/ShopUtil.h"
#include "core/services/BaseConfigInfo.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "session/login/WorldDirMgr.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class QuickBuyUITest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop();
    }
    // Takes the named sprites away before the fixture itself goes. It also runs after tests that
    // installed none, so the removal has to cope with that.
    void TearDown() override {
        RemoveNamedSprites();
        ShopFixture::TearDown();
    }
    // The charge data after one purchase of the goods.
    void DeliverOnePurchaseOf(uint32_t goodsId) {
        auto charge = Pkg(netMacros::CS_CMD_CHARGE_DATA_RES);
        // DataNum says how many entries of ChargeData count, so it has to match the single entry
        // filled below.
        charge->Body->ChargeDataRes()->DataNum = 1;
        charge->Body->ChargeDataRes()->ChargeData[0].GoodID = goodsId;
        charge->Body->ChargeDataRes()->ChargeData[0].BuyNum = 1;
        Deliver(*charge);
    }
    // Compares whole strings: "pack 10" is not found in a list that holds "pack 107".
    static bool Has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
};

// Seven packs need (7 + 3 - 1) / 3 = 3 rows, and pack i goes to row i / 3, slot i % 3. Id 106 is
// index 5 and lands in row 1, slot 2; id 107 is index 6 and starts row 2, whose other two slots
// stay hidden.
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
        ShopDiamondUIItem* item = ui->Rows()[static_cast<size_t>(s.row)]->GetItem(s.slot);
        // A hidden slot still holds its item, with the object merely switched off, so null is a
        // failure for the empty slots too.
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
    ShopDiamondUIItem* first = ui->Rows().at(0)->GetItem(0);
    ASSERT_NE(first, nullptr);
    // The badge has to be seen first, or its absence after the purchase would prove nothing.
    EXPECT_TRUE(Shown(first->m_imgFirstTime.get()));
    DeliverOnePurchaseOf(101);
    // The charge data refreshes the packs and then closes the window.
    EXPECT_FALSE(Shown(first->m_imgFirstTime.get()));
    // The pack is read before this frame, because afterwards the window is gone and the pointer to
    // its widget must not be used.
    Frame();
    EXPECT_EQ(Window<QuickBuyUI>(), nullptr);
}

// Fills the package by hand so that the amount (Param1, 60) and the extra diamonds (Param2, 45)
// differ; with equal numbers, a swap of the two texts would go unseen.
TEST_F(QuickBuyUITest, TheFirstPurchaseBadgeShowsTheExtraDiamondsWithTheirDescription) {
    InstallNamedSprites({"icon_diamond"});
    QuickBuyUI* ui = Open<QuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    auto pkg = Pkg(netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
    net::CSQueryGoodsInfoRes& res = *pkg->Body->QueryGoodsInfoRes();
    res.IsAll = 1;
    res.GoodsCount = 1;
    res.GoodsList[0].GoodsID = 101;
    res.GoodsList[0].GoodType = 1;
    res.GoodsList[0].Name = "pack 101";
    res.GoodsList[0].Price = 6;
    res.GoodsList[0].Param1 = 60;
    res.GoodsList[0].Param2 = 45;
    res.GoodsList[0].FirstTimeDesc = "first top-up bonus";
    Deliver(*pkg);
    ShopDiamondUIItem* pack = ui->Rows().at(0)->GetItem(0);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(Shown(pack->m_imgFirstTime.get()));
    EXPECT_EQ(TextOf(pack->m_textFirstVal.get()), "45");
    EXPECT_EQ(TextOf(pack->m_textLeftTimes.get()), "first top-up bonus");
    EXPECT_EQ(SpriteNameOf(pack->m_imgFirstType.get()), "icon_diamond");
    EXPECT_EQ(SpriteNameOf(pack->m_imgMiniIcon.get()), "icon_diamond");
    EXPECT_EQ(TextOf(pack->m_textNum.get()), "60");
    // Real money has no currency icon; the price is the price text.
    EXPECT_FALSE(Shown(pack->m_goCostTypeParent.get()));
    // Compared through the same formatter, so the check holds whatever form a price of 6 is given.
    EXPECT_EQ(TextOf(pack->m_textPrice.get()), ShopUi::MoneyPriceText(6, "", ""));
}

// Two packs need (2 + 3 - 1) / 3 = 1 row, so slots 0 and 1 carry goods and slot 2 is hidden
// although its clone exists. The template stays inactive and is not one of the three.
TEST_F(QuickBuyUITest, ARowClonesItsThreePacksFromItsItemTemplate) {
    QuickBuyUI* ui = Open<QuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    DeliverDiamondCatalogue(2, 101, "pack ");
    ASSERT_EQ(ui->Rows().size(), 1u);
    ShopDiamondItemGroupWidget* row = ui->Rows()[0];
    ASSERT_NE(row->m_itemTemp, nullptr);
    EXPECT_FALSE(row->m_itemTemp->activeSelf());
    ASSERT_EQ(row->m_itemList.size(), static_cast<size_t>(ShopDiamondItemGroupWidget::Count));
    for (ShopDiamondUIItem* item : row->m_itemList) {
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item->gameObject(), row->m_itemTemp.get());
        EXPECT_EQ(item->transform()->parent(), row->transform());
        EXPECT_NE(item->m_textName, nullptr) << "a clone of the template, with its controls";
    }
    EXPECT_EQ(row->GetItem(0)->GoodsId(), 101u);
    EXPECT_EQ(row->GetItem(1)->GoodsId(), 102u);
    EXPECT_FALSE(Shown(row->GetItem(2)->gameObject()));
    EXPECT_EQ(row->GetItem(3), nullptr);
    EXPECT_EQ(row->GetItem(-1), nullptr);
    // Out of range is ignored.
    row->ShowItem(3);
    row->HideItem(-1);
    // Slots 0 and 2 look as they did before the stray calls, which rules out clamping: 3 clamped
    // to 2 would have shown slot 2, and -1 clamped to 0 would have hidden slot 0.
    EXPECT_TRUE(Shown(row->GetItem(0)->gameObject()));
    EXPECT_FALSE(Shown(row->GetItem(2)->gameObject()));
    row->HideItem(0);
    EXPECT_FALSE(Shown(row->GetItem(0)->gameObject()));
    row->ShowItem(0);
    EXPECT_TRUE(Shown(row->GetItem(0)->gameObject()));
}

// The bare object has no template child, which sends the row down its other path. No catalogue is
// delivered, so nothing has hidden a slot and the three packs are visible.
TEST_F(QuickBuyUITest, ARowWithoutAnItemTemplateMakesItsPacksByType) {
    QuickBuyUI* ui = Open<QuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    Engine::SceneObject* bare = Engine::SceneObject::Create("row");
    bare->transform()->SetParent(ui->transform(), false);
    auto* row = ui->CreateWidget<ShopDiamondItemGroupWidget>(bare, true);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_itemTemp, nullptr);
    ASSERT_EQ(row->m_itemList.size(), 3u);
    for (ShopDiamondUIItem* item : row->m_itemList) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(Shown(item->gameObject()));
        EXPECT_NE(item->m_textName, nullptr);
    }
}

TEST_F(QuickBuyUITest, APackKeepsItsOwnCopyAndRedrawsAfterTheCatalogueDropsIt) {
    QuickBuyUI* ui = Open<QuickBuyUI>();
    ASSERT_NE(ui, nullptr);
    DeliverDiamondCatalogue(2, 101, "pack ");
    ShopDiamondUIItem* first = ui->Rows().at(0)->GetItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->m_imgFirstTime.get()));
    // A catalogue without packs leaves the rows; the pack's record is gone from the shop data.
    DeliverDiamondCatalogue(0, 0, "");
    ASSERT_TRUE(ShopDataMgr::Instance().GetCurDiamondGoodsDatas().empty());
    // The purchase arrives once the catalogue is empty, so the badge can go only if the pack
    // checks the charge data against the record it kept itself. A pointer into the catalogue would
    // have nothing left to point at.
    DeliverOnePurchaseOf(101);
    EXPECT_FALSE(Shown(first->m_imgFirstTime.get()));
    EXPECT_EQ(TextOf(first->m_textName.get()), "pack 101");
    EXPECT_EQ(first->GoodsId(), 101u);
}

TEST_F(QuickBuyUITest, AnItemTheQuickBuyDoesNotSellShowsItsTip) {
    ShopUIController::ShowShopBuyGoodsUIById(1001, 3);
    Frame();
    // Comparing the entire list also catches a second, unwanted tip.
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(ShopUIController::kTextNoQuickBuy)});
}

TEST_F(QuickBuyUITest, AReviewWorldOnIosKeepsTheDiamondQuickBuyShut) {
    // The web build on an iOS device counts as iOS.
    auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    host->platform = "ios";
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(host));
    WukGame::BaseConfigInfo::IsH5 = true;
    struct Case {
        const char* name;
        const char* review;  // the world's review flag, or none for no world entry
        bool opens;
    } cases[] = {{"review world", "1", false}, {"ordinary world", "0", true}, {"no world entry", nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldDirMgr& dir = WorldDirMgr::Instance();
        // A fresh directory for each case keeps the previous world from answering for this one.
        // The third case depends on it, since it parses nothing and still logs in to world 4.
        dir = WorldDirMgr();
        if (c.review) {
            // The flag is spliced in without quotes, so its text must be a valid JSON number.
            ASSERT_TRUE(dir.ParseDirJson(std::string(R"({"world_list":[{"world_id":4,"world_name":"w4","state":"open|run",)") +
                                         R"("conn_ip":"127.0.0.1","conn_port":9000,"group_id":1,"group_name":"g","ispingshen":)" +
                                         c.review + "}]}"));
        }
        dir.SetLoginWorldId(4);
        ShopUIController::ShowQuickBuyUI();
        Frame();
        EXPECT_EQ(Window<QuickBuyUI>() != nullptr, c.opens);
        // Also runs in the case where no window opened. The frame after it lets the close finish,
        // so that the next case starts without a window.
        Mgr().CloseWindow<QuickBuyUI>();
        Frame();
    }
    // These outlive the test, so without the reset later tests would run with the iOS host and the
    // H5 flag.
    WorldDirMgr::Instance() = WorldDirMgr();
    WukGame::BaseConfigInfo::IsH5 = false;
    WebGLMiniGame::MiniGameLib::Unregist();
}

}  // namespace
}  // namespace KyvGame::ShopTest
