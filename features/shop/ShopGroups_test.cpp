/*
 * Drives the shop group widgets on a real shop page and checks what they show, how many rows they
 * keep and what a buy press sets off. A fixture opens the page and records each confirmation
 * event; tests create a group under that page, feed it made-up goods through UpdateUI and then
 * read texts, visibility and row counts. State outside the widgets decides much of the outcome:
 * player gold, advert watches, server time, delivered shop data and the recorded skip choice.
 * Tests therefore set that state before the update or press that reads it.
 */
#include "features/shop/ShopGroups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Shop.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/AdvertTestUtil.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CommonUIController.h"
#include "features/shop/ShopTestFakes.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

TEST(ShopGroupValues, DailyCountdownDiscountAndBarMask) {
    struct Left {
        uint32_t now, left;
    } lefts[] = {{0, 18000}, {17999, 1}, {18000, 86400}, {18001, 86399}, {86399, 18001}};
    // At the refresh second itself the answer is a whole day and not 0: 18000 gives 86400. Past it
    // the count runs to tomorrow's refresh, so 86399 gives 1 second to midnight plus 18000, which
    // is 18001.
    for (const Left& c : lefts) EXPECT_EQ(DailyRefreshLeft(c.now, 18000), c.left) << c.now;

    // The release area is a process-wide static, so it is saved here and put back below; otherwise
    // later tests would format discounts for the US.
    const WukGame::LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
    EXPECT_EQ(DiscountText(8), "8");
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::US;
    // 10 - 8 = 2, followed by "0%".
    EXPECT_EQ(DiscountText(8), "20%");
    WukGame::BaseConfigInfo::LocalAreaType = area;

    // The shift count is taken modulo 32, as the bar's mask always was.
    struct Mask {
        int32_t currency, mask;
    } masks[] = {{11, 4096}, {12, 8192}, {20, 2097152}, {30, INT32_MIN}, {31, 0}, {32, 2}};
    // 2 << 11 is 4096. Currency 30 moves the bit into the sign position, giving INT32_MIN; 31
    // pushes it out altogether, giving 0; 32 wraps to a shift of 0, giving 2.
    for (const Mask& c : masks) EXPECT_EQ(CurrencyBarMask(c.currency), c.mask) << c.currency;
}

// Fixture for everything that needs a running shop. The free functions above are tested without it
// because they need no page.
class ShopGroupsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop();
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { confirms.push_back(p); }));
        page = Open<ShopPage>();
    }
    // Creates a new group on each call, so a test can have several on one page. A page that failed
    // to open gives null, which is why tests assert on the result before using it.
    template <class G>
    G* Group() {
        return page ? page->CreateWidgetByType<G>(page->m_tfSubPageNode.get(), true) : nullptr;
    }
    // Goods n priced 100 * n gold, item 1001 each; `bought` and `left` as the server says.
    static std::vector<std::unique_ptr<net::CSOneShopItemData>> Goods(int n, uint8_t bought = 0, int32_t left = 1, int32_t discount = 0) {
        // Record i gets ShopID 1101 + i and price 100 * (i + 1), so the second goods are always
        // 1102 at 200. Tests use these two values to tell which record landed in which slot.
        std::vector<std::unique_ptr<net::CSOneShopItemData>> out;
        for (int i = 0; i < n; ++i) {
            auto g = std::make_unique<net::CSOneShopItemData>();
            g->ShopID = static_cast<uint32_t>(1101 + i);
            g->BootyItem.AwardItemType = 1;
            g->BootyItem.AwardItemID = 1001;
            g->BootyItem.AwardItemCnt = 1;
            g->CurrencyType = 2;
            g->CurrencyNum = 100 * (i + 1);
            g->Discount = discount;
            g->IsBuy = bought;
            g->LeftBuyCnt = left;
            out.push_back(std::move(g));
        }
        return out;
    }
    // The pointers are borrowed from `v`, so the owning vector must outlive the view. That is why
    // tests keep `goods` in a named local and do not pass a temporary.
    static std::vector<const net::CSOneShopItemData*> View(const std::vector<std::unique_ptr<net::CSOneShopItemData>>& v) {
        std::vector<const net::CSOneShopItemData*> out;
        for (const auto& g : v) out.push_back(g.get());
        return out;
    }
    void GiveGold(uint32_t gold) { Player().Gold = gold; }
    // The first-goods advert (5) offered three times a day, `watched` used.
    static void FirstGoodsAdvert(int32_t watched) {
        AdvertTest::Offer({.type = ShopGroupDaliyUIItem::kAdTypeFirstShop, .watched = watched});
    }

    ShopPage* page = nullptr;
    // Holding the parameters by shared_ptr keeps them usable after the event has passed, so a test
    // can inspect a question and run its button action later.
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> confirms;
};

TEST_F(ShopGroupsTest, DailyGroupFillsRowsOfFourAndAnEmptyListRemovesThem) {
    auto* group = Group<ShopGroupDaliyUI>();
    ASSERT_NE(group, nullptr);
    // 05:00 server time (UTC+8 clock of the fixture's zone aside): the countdown is never empty.
    EXPECT_FALSE(TextOf(group->m_textTime.get()).empty());
    // Nine records at four to a row need three rows. Record 8 falls in row 8 / 4 = 2, slot 8 % 4 =
    // 0, leaving slots 1 to 3 of that row hidden.
    auto goods = Goods(9, 0, 1, 8);
    const auto view = View(goods);
    group->UpdateUI(&view, nullptr);
    ASSERT_EQ(group->Rows().size(), 3u);
    ShopDailyItemGroupWidget* last = group->Rows()[2];
    EXPECT_TRUE(Shown(last->GetItem(0)->gameObject()));
    for (int c = 1; c < 4; ++c) EXPECT_FALSE(Shown(last->GetItem(c)->gameObject())) << c;
    // A row has slots 0 to 3; GetItem answers an index outside them with null.
    EXPECT_EQ(last->GetItem(4), nullptr);
    ShopGroupDaliyUIItem* first = group->Rows()[0]->GetItem(1);
    EXPECT_EQ(first->Data()->ShopID, 1102u);
    EXPECT_EQ(TextOf(first->m_textPrice.get()), "200");
    EXPECT_TRUE(Shown(first->m_goDiscount.get()));
    EXPECT_EQ(TextOf(first->m_textDiscount.get()), "8");
    EXPECT_FALSE(Shown(first->m_rectLimitNum.get()));
    EXPECT_FALSE(first->IsBuy());

    // The list is passed by pointer so that null and empty can differ: null leaves the three rows
    // alone, while an empty list clears them.
    group->UpdateUI(nullptr, nullptr);
    EXPECT_EQ(group->Rows().size(), 3u);
    const std::vector<const net::CSOneShopItemData*> none;
    group->UpdateUI(&none, nullptr);
    EXPECT_TRUE(group->Rows().empty());
}

// Exchange goods go by the remaining count and ignore the bought flag: flag 1 with 2 left is still
// on sale. Daily goods do the reverse: flag 1 with 5 left is sold out.
TEST_F(ShopGroupsTest, SoldOutFollowsTheShopKind) {
    struct Case {
        ShopExchangeGroupType type;
        uint8_t isBuy;
        int32_t left;
        bool soldOut;
    } cases[] = {
        {ShopExchangeGroupType::TYPE_WORLD_BOSS, 0, 0, true},
        {ShopExchangeGroupType::TYPE_WORLD_BOSS, 1, 2, false},
        // Draw-card items are priced as hero-decompose items too, so their stamp is the score one.
        {ShopExchangeGroupType::TYPE_DRAW_CARD_SCORE, 0, 0, true},
    };
    for (const Case& c : cases) {
        auto* group = Group<ShopGroupExchangeUI>();
        ASSERT_NE(group, nullptr);
        auto goods = Goods(2, c.isBuy, c.left);
        const auto view = View(goods);
        group->UpdateUI(&view, nullptr, c.type);
        ShopGroupDaliyUIItem* item = group->Rows().at(0)->GetItem(0);
        // Items carry shop type 2 in each of these cases, even in the world boss group, whose own
        // shop type on the server is 3. The item's type selects its sold-out rule and stamp, not
        // the shop it came from.
        EXPECT_EQ(item->ShopType(), 2);
        EXPECT_EQ(item->IsBuy(), c.soldOut);
        EXPECT_TRUE(Shown(item->m_rectLimitNum.get()));
        EXPECT_EQ(TextOf(item->m_textLimitNum.get()), TextConfigMgr::Instance().GetText(ShopGroupText::kLeftBuyCnt, c.left));
        EXPECT_EQ(Shown(item->m_goHadBuy.get()), c.soldOut);
        // The sold-out stamp and the buy button exclude each other.
        EXPECT_EQ(Shown(item->m_btnBuy.get()), !c.soldOut);
        if (c.soldOut) {
            EXPECT_EQ(TextOf(item->m_textHadBuy1.get()), TextConfigMgr::Instance().GetText(ShopGroupText::kSoldOutScore));
        }
    }
    // A daily item is sold out by its bought flag alone.
    auto* daily = Group<ShopGroupDaliyUI>();
    auto goods = Goods(1, 1, 5);
    const auto view = View(goods);
    daily->UpdateUI(&view, nullptr);
    ShopGroupDaliyUIItem* item = daily->Rows().at(0)->GetItem(0);
    EXPECT_TRUE(item->IsBuy());
    EXPECT_EQ(TextOf(item->m_textHadBuy1.get()), TextConfigMgr::Instance().GetText(ShopGroupText::kSoldOut));
}

TEST_F(ShopGroupsTest, ExchangeGroupTakesCurrencyAndRefreshTimeFromItsShop) {
    auto pkg = Pkg(netMacros::CS_CMD_GET_SHOP_ITEM_RES);
    net::CSGetShopItemRes& res = *pkg->Body->GetShopItemRes();
    // The server's shop type 3 belongs to the group type TYPE_WORLD_BOSS, whose enum value is 2;
    // the two numberings differ and must not be interchanged.
    res.ShopType = 3;
    // 90061 seconds is 1 day, 1 hour, 1 minute and 1 second, so each field of the formatted
    // countdown is non-zero.
    res.RefreshTime = 1700000000 + 90061;
    Deliver(*pkg);
    auto* group = Group<ShopGroupExchangeUI>();
    ASSERT_NE(group, nullptr);
    // No shop type has been chosen yet, so there is no refresh time to count towards.
    EXPECT_EQ(TextOf(group->m_textTime.get()), "");
    group->SetShopGroupType(ShopExchangeGroupType::TYPE_WORLD_BOSS);
    EXPECT_EQ(group->CurrencyType(), 12);
    // 2 << 12, the bar mask for currency 12.
    EXPECT_EQ(group->CurrencyMask(), 8192);
    EXPECT_EQ(group->NextRefreshTime(), 1700090061u);
    EXPECT_EQ(TextOf(group->m_textTime.get()), TimeUtil::GetFormatTime(90061, FormatTimeType::ChineseDayHourMinSecType, " : "));
    // A shop without a list: no refresh time, the currency still changes.
    group->SetShopGroupType(ShopExchangeGroupType::TYPE_HERO_DECOMPOSE);
    EXPECT_EQ(group->CurrencyType(), 11);
    EXPECT_EQ(group->NextRefreshTime(), 0u);
    // An unknown type keeps both.
    group->SetShopGroupType(ShopExchangeGroupType::TYPE_NONE);
    EXPECT_EQ(group->CurrencyType(), 11);
    // The clock now stands exactly on the refresh time. With zero seconds left the group shows the
    // end text and not a countdown of zeros.
    SetServerNow(1700090061);
    group->SetShopGroupType(ShopExchangeGroupType::TYPE_WORLD_BOSS);
    EXPECT_EQ(TextOf(group->m_textTime.get()), TextConfigMgr::Instance().GetText(ShopGroupText::kTimeEnd));
}

TEST_F(ShopGroupsTest, BuyingAsksASkippableQuestionWhenTheCurrencySuffices) {
    auto* group = Group<ShopGroupDaliyUI>();
    ASSERT_NE(group, nullptr);
    auto goods = Goods(2);
    const auto view = View(goods);
    group->UpdateUI(&view, nullptr);
    // The second goods are used because the first may offer an advert in place of its price. They
    // cost 200, so 1000 gold is enough.
    ShopGroupDaliyUIItem* second = group->Rows().at(0)->GetItem(1);
    // Too little gold: no question.
    Press(second->m_btnBuy.get());
    EXPECT_TRUE(confirms.empty());
    GiveGold(1000);
    Press(second->m_btnBuy.get());
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0]->m_showOnceTag, "BuyConfirm");
    EXPECT_TRUE(confirms[0]->m_checkIsSkipOnClose);
    EXPECT_FALSE(confirms[0]->m_defaultIsOn);
    // Index 1 in both the tip and action arrays is the confirm button; the tip shows the price.
    EXPECT_EQ(confirms[0]->m_arrBtnTip[1], "x200");
    // Its confirm button buys the goods.
    ASSERT_TRUE(confirms[0]->m_arrBtnAction[1]);
    confirms[0]->m_arrBtnAction[1]();
    // The second item never offers an advert.
    EXPECT_FALSE(Shown(second->m_btnADBuy.get()));
}

TEST_F(ShopGroupsTest, TheFirstDailyGoodsOfferAnAdvertInsteadOfTheirPriceWithTheShopsDot) {
    // The offer has to be in place before UpdateUI, which decides between advert and price while
    // filling the item.
    FirstGoodsAdvert(1);
    auto* group = Group<ShopGroupDaliyUI>();
    ASSERT_NE(group, nullptr);
    auto goods = Goods(2, 0, 1, 8);
    const auto view = View(goods);
    group->UpdateUI(&view, nullptr);
    ShopGroupDaliyUIItem* first = group->Rows().at(0)->GetItem(0);
    ShopGroupDaliyUIItem* second = group->Rows().at(0)->GetItem(1);
    auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedShop);
    ASSERT_NE(node, nullptr);
    // The shared pointer is kept so that the same dot can be read again after the second update.
    std::shared_ptr<RedNoteDynamicItem> dot = node->GetDynamicChild(0, "RedNoteDynamicItem");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(Shown(first->m_btnADBuy.get()));
    EXPECT_FALSE(Shown(first->m_rectPriceLayout.get()));
    EXPECT_FALSE(Shown(first->m_btnBuy.get()));
    EXPECT_FALSE(Shown(first->m_goDiscount.get()));
    EXPECT_TRUE(dot->SelfNote());
    // The second keeps its price and discount.
    EXPECT_FALSE(Shown(second->m_btnADBuy.get()));
    EXPECT_TRUE(Shown(second->m_rectPriceLayout.get()));
    EXPECT_TRUE(Shown(second->m_goDiscount.get()));
    // Watches used up: the price again, and no dot.
    FirstGoodsAdvert(3);
    group->UpdateUI(&view, nullptr);
    EXPECT_FALSE(Shown(first->m_btnADBuy.get()));
    EXPECT_TRUE(Shown(first->m_rectPriceLayout.get()));
    EXPECT_TRUE(Shown(first->m_btnBuy.get()));
    EXPECT_FALSE(dot->SelfNote());
}

TEST_F(ShopGroupsTest, OnceTheSkipBoxIsTickedABuySendsWithoutTheQuestion) {
    SentPackets sent;
    ASSERT_TRUE(sent.Install());
    ConfirmUIContrller controller;
    // Lets the question event open the real dialog; the fixture's own listener only records the
    // parameters.
    controller.RegUIMessage();
    GiveGold(1000);
    auto* group = Group<ShopGroupDaliyUI>();
    ASSERT_NE(group, nullptr);
    auto goods = Goods(2);
    const auto view = View(goods);
    group->UpdateUI(&view, nullptr);
    ShopGroupDaliyUIItem* second = group->Rows().at(0)->GetItem(1);
    Press(second->m_btnBuy.get());
    Frame();
    ButtonTipTitleConfirmUI* dialog = Window<ButtonTipTitleConfirmUI>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->m_skipToggle, nullptr);
    // Ticked, then closed without buying: the tick is recorded all the same.
    dialog->m_skipToggle->SetIsOn(true);
    dialog->OnClickCloseBtn();
    Frame();
    EXPECT_EQ(Window<ButtonTipTitleConfirmUI>(), nullptr);
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ), 0u);
    // The choice is stored under the question's m_showOnceTag, and closing is enough to store it
    // because the question sets m_checkIsSkipOnClose.
    EXPECT_TRUE(ButtonConfirmUIMgr::Instance().IsSkipped("BuyConfirm"));
    // The next buy goes out at once.
    Press(second->m_btnBuy.get());
    Frame();
    EXPECT_EQ(Window<ButtonTipTitleConfirmUI>(), nullptr);
    const auto buys = sent.Of(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->Body->BuyShopItemReq()->ShopID, 1102u);
    // The skip choice lives in a singleton that outlasts the test. Left in place, it would
    // suppress the question in later tests that expect one.
    ButtonConfirmUIMgr::Instance().DeInit();
    sent.Uninstall();
}

TEST_F(ShopGroupsTest, DiamondAndGoldGroupsKeepTheirRowsForAnEmptyList) {
    // Goods 201 to 204 at three to a row: the fourth, 204, opens the second row and the slot after
    // it is hidden.
    DeliverDiamondCatalogue(4, 201, "group pack ");
    auto* diamond = Group<ShopGroupDiamondUI>();
    ASSERT_NE(diamond, nullptr);
    EXPECT_FALSE(Shown(diamond->m_goTime.get()));
    diamond->UpdateUI(ShopDataMgr::Instance().GetCurDiamondGoodsDatas());
    ASSERT_EQ(diamond->Rows().size(), 2u);
    EXPECT_EQ(diamond->Rows()[1]->GetItem(0)->GoodsId(), 204u);
    EXPECT_FALSE(Shown(diamond->Rows()[1]->GetItem(1)->gameObject()));
    // Unlike the daily group, an empty list here leaves the existing rows standing.
    diamond->UpdateUI({});
    EXPECT_EQ(diamond->Rows().size(), 2u);

    auto* gold = Group<ShopGroupGoldUI>();
    ASSERT_NE(gold, nullptr);
    const auto offers = ShopConfigMgr::Instance().GetShopConfigs(2, -1);
    ASSERT_TRUE(offers && offers->size() == 2u);
    // Pointers refers to the entries inside `offers`, so `offers` has to stay alive while the list
    // is used. Two entries fill one row of three and leave slot 2 hidden.
    gold->UpdateUI(ConfigMgrUtil::Pointers(*offers));
    ASSERT_EQ(gold->Rows().size(), 1u);
    EXPECT_EQ(gold->Rows()[0]->GetItem(1)->GoldId(), (*offers)[1]->GoldID);
    EXPECT_FALSE(Shown(gold->Rows()[0]->GetItem(2)->gameObject()));
    gold->UpdateUI({});
    EXPECT_EQ(gold->Rows().size(), 1u);
}

}  // namespace
}  // namespace KyvGame::ShopTest
