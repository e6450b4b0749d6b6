/*
 * Drives the target-gift group, the month-card banner and the gift page against an in-memory list
 * of gifts. The fixture points the target-gift hooks at that list, so a test edits the list and
 * calls a refresh to play a change in the data. Gifts rebuilds the list, Group puts a new
 * target-gift group on a shop page that is opened once per test, and the test then reads nodes,
 * texts, tips or recorded packets. RecordSends has to run before the action whose packets a test
 * counts.
 */
#include "features/shop/ShopGiftPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/SceneObject.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/catalogue.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame::ShopTest {
namespace {

// Owns the gifts that the hooks hand out as plain pointers. Such a pointer is good until its entry
// leaves `gifts`, so tests look the current entry up again after a change.
class ShopGiftTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop();
        // Filters by type and nothing else. Bought or expired gifts come through too, in vector
        // order, so sorting and the validity check are left to the group.
        ShopHooks::GetTargetGiftEntryListByType = [this](uint32_t type) {
            std::vector<const net::CSTargetGiftEntry*> out;
            for (const auto& g : gifts)
                if (g->Type == type) out.push_back(g.get());
            return out;
        };
        ShopHooks::GetTargetGiftEntry = [this](uint32_t id) -> const net::CSTargetGiftEntry* {
            for (const auto& g : gifts)
                if (g->GiftID == id) return g.get();
            return nullptr;
        };
        // Reached, time left, and unbought unless of type 2.
        ShopHooks::CheckTargetGiftValidForShop = [this](uint32_t id, int64_t now) {
            const net::CSTargetGiftEntry* g = ShopHooks::GetTargetGiftEntry(id);
            if (g == nullptr || g->ReachTime == 0) return false;
            // A DelayTime below 1 means no limit. With 3600 and a gift reached 100 seconds ago,
            // 3500 are left and the gift passes; with 50 the result is -50 and it does not, nor
            // would it at exactly 0. The widening cast keeps the sum from wrapping in 32 bits.
            if (g->DelayTime >= 1 && static_cast<int64_t>(g->DelayTime) + g->ReachTime - now < 1) return false;
            return g->BuyTime == 0 || g->Type == 2;
        };
    }
    void TearDown() override {
        if (sends) sent.Uninstall();
        // The hooks capture this fixture, so they go before it does.
        ShopHooks::ResetAll();
        ShopFixture::TearDown();
    }
    // Sends go to a recorder from here on.
    void RecordSends() { sends = sent.Install(); }
    // Gifts reached at `reached` seconds before now, in the given order.
    void Gifts(uint32_t type, std::vector<int64_t> reachedAgo, std::vector<bool> bought, int32_t delay = 0) {
        // Frees the entries of the previous call, so a test that loops over cases starts each one
        // with new gifts under the same ids from 100 upwards.
        gifts.clear();
        const int64_t now = TimeUtil::GetServerSeconds();
        for (size_t i = 0; i < reachedAgo.size(); ++i) {
            auto g = std::make_unique<net::CSTargetGiftEntry>();
            g->GiftID = static_cast<uint32_t>(100 + i);
            g->Type = type;
            g->GoodID = 0;
            g->ReachTime = static_cast<uint32_t>(now - reachedAgo[i]);
            g->BuyTime = bought[i] ? g->ReachTime + 1 : 0;
            g->DelayTime = delay;
            g->DiscountRate = 30;
            gifts.push_back(std::move(g));
        }
    }
    // A new widget per call on a shared page, so a case does not inherit the index or mode of the
    // group before it.
    ShopGroupTargetGiftUI* Group() {
        if (host == nullptr) host = Open<ShopPage>();
        return host ? host->CreateWidgetByType<ShopGroupTargetGiftUI>(host->m_tfRoot.get(), true) : nullptr;
    }

    // The goods catalogue: a target gift's goods 7001 at 30, and the month card 7002 at 25 when asked.
    static void DeliverGiftGoods(bool withMonthCard) {
        auto pkg = Pkg(net::netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
        net::CSQueryGoodsInfoRes& res = *pkg->Body->QueryGoodsInfoRes();
        res.IsAll = 1;
        res.GoodsCount = withMonthCard ? 2 : 1;
        res.GoodsList[0].GoodsID = 7001;
        res.GoodsList[0].GoodType = 5;
        res.GoodsList[0].Price = 30;
        res.GoodsList[1].GoodsID = 7002;
        res.GoodsList[1].GoodType = 3;
        res.GoodsList[1].Price = 25;
        Deliver(*pkg);
    }

    std::vector<std::unique_ptr<net::CSTargetGiftEntry>> gifts;
    ShopPage* host = nullptr;
    SentPackets sent;
    bool sends = false;
};

TEST_F(ShopGiftTest, TheGroupShowsTheLatestUnboughtValidGiftWithArrowsToTheOtherValidOnes) {
    // `bought` runs from the earliest gift to the latest. In the first case 102 is bought and
    // drops out, so the later unbought one, 101, shows with 100 to its left and nothing to its
    // right. In the second, type 2 keeps bought gifts valid but none is unbought, so the first in
    // order, 100, shows with the bought stamp and only a right arrow. In the third no gift is
    // valid and the group hides.
    struct Case {
        const char* what;
        uint32_t type;
        std::vector<bool> bought;
        bool shown;
        uint32_t gift;
        bool left, right, stamp;
    } cases[] = {
        {"the latest bought", 5, {false, false, true}, true, 101, true, false, false},
        {"all bought, type 2 stays valid", 2, {true, true, true}, true, 100, false, true, true},
        {"all bought, another type", 5, {true, true, true}, false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        // Reached at 300, 200 and 100 seconds ago, listed out of order: the group sorts them.
        Gifts(c.type, {200, 300, 100}, {c.bought[1], c.bought[0], c.bought[2]});
        // After the swap and the two new ids, 100, 101 and 102 belong to the gifts reached 300,
        // 200 and 100 seconds ago, which is the numbering the case table uses.
        std::swap(gifts[0], gifts[1]);
        gifts[0]->GiftID = 100;
        gifts[1]->GiftID = 101;
        ShopGroupTargetGiftUI* group = Group();
        ASSERT_NE(group, nullptr) << c.what;
        group->InitByType(c.type);
        EXPECT_EQ(Shown(group->gameObject()), c.shown) << c.what;
        if (!c.shown) continue;
        ASSERT_NE(group->CurEntry(), nullptr) << c.what;
        EXPECT_EQ(group->CurEntry()->GiftID, c.gift) << c.what;
        EXPECT_EQ(Shown(group->m_btnLeft.get()), c.left) << c.what;
        EXPECT_EQ(Shown(group->m_btnRight.get()), c.right) << c.what;
        EXPECT_EQ(Shown(group->m_imgHasBuy.get()), c.stamp) << c.what;
        EXPECT_EQ(Shown(group->m_btnBuy.get()), !c.stamp) << c.what;
        EXPECT_EQ(TextOf(group->m_textDiscount.get()), "30%") << c.what;
        // No time limit: no countdown.
        EXPECT_FALSE(Shown(group->m_textTime.get())) << c.what;
        EXPECT_FALSE(group->TimerRunning()) << c.what;
    }
}

// The group remembers a gift by id and works out its index again, so the two removals here tell a
// moved gift from one that is gone.
TEST_F(ShopGiftTest, ArrowsStepToTheNeighbourAndARefreshFindsTheShownGiftOrChoosesAgain) {
    Gifts(5, {300, 200, 100}, {false, false, false});
    ShopGroupTargetGiftUI* group = Group();
    ASSERT_NE(group, nullptr);
    group->InitByType(5);
    ASSERT_EQ(group->CurIndex(), 2);
    Press(group->m_btnLeft.get());
    EXPECT_EQ(group->CurEntry()->GiftID, 101u);
    EXPECT_TRUE(Shown(group->m_btnRight.get()));
    // The shown gift is still listed: it stays, at its new index.
    gifts.erase(gifts.begin());
    // Removing 100 shifts 101 from index 1 to index 0. Keeping the old index would have shown 102.
    group->RefreshByType(5);
    EXPECT_EQ(group->CurEntry()->GiftID, 101u);
    EXPECT_EQ(group->CurIndex(), 0);
    // It went: the latest valid one is chosen anew.
    gifts.erase(gifts.begin());
    group->RefreshByType(5);
    EXPECT_EQ(group->CurEntry()->GiftID, 102u);
    EXPECT_EQ(group->CurIndex(), 0);
}

// Choosing afresh would give 102, the latest. Seeing 101 at index 1, with 100 and 102 on either
// side, shows that the switch from Separate to Assemble carried the gift over.
TEST_F(ShopGiftTest, AGroupReusedForItsGiftsTypeKeepsTheGiftItShowedOnItsOwn) {
    Gifts(5, {300, 200, 100}, {false, false, false});
    ShopGroupTargetGiftUI* group = Group();
    ASSERT_NE(group, nullptr);
    group->InitByGiftID(101);
    ASSERT_EQ(group->Mode(), ShopGroupTargetGiftType::Separate);
    group->RefreshByType(5);
    EXPECT_EQ(group->Mode(), ShopGroupTargetGiftType::Assemble);
    ASSERT_NE(group->CurEntry(), nullptr);
    EXPECT_EQ(group->CurEntry()->GiftID, 101u);
    EXPECT_EQ(group->CurIndex(), 1);
    EXPECT_TRUE(Shown(group->m_btnLeft.get()));
    EXPECT_TRUE(Shown(group->m_btnRight.get()));
}

// Stands in for the target-gift feature's reward cell.
class FakeAwardCell final : public ITargetGiftAwardCell {
public:
    explicit FakeAwardCell(UIWindowBase* widget) : m_widget(widget) {}
    void UpdateAward(const net::CSBootyAwardItem& award, bool showBoxEffect) override {
        itemId = award.AwardItemID;
        boxEffect = showBoxEffect;
    }
    UIWindowBase* Widget() const override { return m_widget; }

    uint32_t itemId = 0;
    // Starts true so that the later check for false fails unless UpdateAward really ran.
    bool boxEffect = true;

private:
    UIWindowBase* m_widget;
};

TEST_F(ShopGiftTest, RewardsShowInTheGiftFeaturesCellsAndTheArrowEffectsAreMasked) {
    // Set before Group is called, because the arrow effects are made while the group is being
    // created; they are checked below before any Init call. Ids other than kArrowEffect find
    // nothing.
    WukGame::UIEffectHelper::FindEffect = [](uint32_t id) -> std::optional<WukGame::UIEffectHelper::EffectInfo> {
        if (id != ShopGroupTargetGiftUI::kArrowEffect) return std::nullopt;
        return WukGame::UIEffectHelper::EffectInfo{"Effect/ui/main/eff_ui_redpoint", 1};
    };
    int masked = 0;
    WukGame::UIEffectHooks::AddUIParticleMaskBehaviour = [&masked](Engine::SceneObject*) { ++masked; };
    std::vector<Engine::Transform*> parents;
    // Records the parent given for each cell, to be compared with m_tfContent below, and wraps a
    // real widget so that its destruction can be observed.
    ShopHooks::MakeTargetGiftAwardCell = [&parents](UIWindowBase& owner, Engine::Transform* parent,
                                                    Engine::SceneObject* tmpl) -> std::unique_ptr<ITargetGiftAwardCell> {
        parents.push_back(parent);
        return std::make_unique<FakeAwardCell>(owner.CreateWidgetByTemplate<UIWindowWidget>(tmpl, parent, true));
    };
    Gifts(5, {10}, {false});
    gifts[0]->BootyList.AwardItemCnt = 3;
    for (uint32_t i = 0; i < 3; ++i) gifts[0]->BootyList.AwardItem[i].AwardItemID = 7000 + i;
    ShopGroupTargetGiftUI* group = Group();
    ASSERT_NE(group, nullptr);
    { auto h = WukGame::UIEffectHelper::CreateUIEffectGoById(135, group->m_tfLeftEff.get(), nullptr); std::cerr << "DBG " << (h ? (h->m_GoObj() ? "loaded" : "notloaded") : "null") << std::endl; }
    // Each arrow's glow asks for the particle mask, applied once its object arrives.
    for (const auto& effect : {group->LeftArrowEffect(), group->RightArrowEffect()}) {
        ASSERT_NE(effect, nullptr);
        effect->OnSceneObjectCreated(Engine::SceneObject::Create("glow"));
    }
    EXPECT_EQ(masked, 2);
    group->InitByGiftID(100);
    ASSERT_EQ(group->AwardItems().size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        const auto* cell = dynamic_cast<const FakeAwardCell*>(group->AwardItems()[i].get());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->itemId, 7000 + i);
        EXPECT_FALSE(cell->boxEffect);
        EXPECT_EQ(parents[i], group->m_tfContent.get());
    }
    // A gift with one reward keeps one cell and destroys the others.
    UIWindowBase* second = group->AwardItems()[1]->Widget();
    // `second` was fetched before this change, since the refresh drops the cell through which the
    // widget is reached.
    gifts[0]->BootyList.AwardItemCnt = 1;
    group->RefreshByGiftID(100);
    EXPECT_EQ(group->AwardItems().size(), 1u);
    EXPECT_TRUE(second->IsDestroyed());
    WukGame::UIEffectHooks::AddUIParticleMaskBehaviour = nullptr;
    WukGame::UIEffectHelper::FindEffect = nullptr;
}

TEST_F(ShopGiftTest, TheCountdownChangesFormatBelowADayAndReadsTimeUpAtZero) {
    // 90010 seconds counted from a reach 10 seconds ago leave 90000, an hour above one day, so the
    // countdown starts in the longer format.
    Gifts(5, {10}, {false}, 90010);
    ShopGroupTargetGiftUI* group = Group();
    ASSERT_NE(group, nullptr);
    group->InitByGiftID(100);
    EXPECT_EQ(group->Mode(), ShopGroupTargetGiftType::Separate);
    EXPECT_TRUE(Shown(group->m_textTime.get()));
    EXPECT_TRUE(group->TimerRunning());
    auto left = [](int64_t s, FormatTimeType f) {
        return TextConfigMgr::Instance().GetText(ShopGroupTargetGiftUI::kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(s), f, " : "));
    };
    // One second may pass between Gifts and InitByGiftID, so 89999 is accepted too and the first
    // text is built from the value read.
    ASSERT_GE(group->RecoverTime(), 89999);
    ASSERT_LE(group->RecoverTime(), 90000);
    const int64_t start = group->RecoverTime();
    EXPECT_EQ(TextOf(group->m_textTime.get()), left(start, FormatTimeType::ChineseDayHourMinSecType));
    while (group->RecoverTime() > 86399) group->Tick();
    // Ticks are called by hand instead of waiting. The text is compared for exactly 86399, the
    // first value below a day, so a tick that jumps past it would show.
    EXPECT_EQ(TextOf(group->m_textTime.get()), left(86399, FormatTimeType::DayToHourMinSecType));
    while (group->RecoverTime() > 0) group->Tick();
    EXPECT_EQ(TextOf(group->m_textTime.get()), TextConfigMgr::Instance().GetText(ShopGroupTargetGiftUI::kTextTimeUp));
    // A gift without goods cannot be bought here: nothing is sent and no tip shows.
    const size_t tips = Tips().size();
    Press(group->m_btnBuy.get());
    EXPECT_EQ(Tips().size(), tips);
    group->Disable();
    EXPECT_FALSE(group->TimerRunning());
    EXPECT_FALSE(Shown(group->gameObject()));
}

TEST_F(ShopGiftTest, TheGiftPageShowsTheMonthCardWhileOnSaleAndUnboughtElseItsEmptyNode) {
    bool bought = false;
    ShopHooks::IsYueKaOpen = [] { return true; };
    // Reads `bought` through a reference, so flipping the local later changes the answer without a
    // new hook.
    ShopHooks::HaveBuyYueKa = [&bought] { return bought; };
    // With no target gifts of either kind, the month card alone decides between content and the
    // empty node.
    ShopHooks::GetOverlayTargetGiftTypesForShop = [](int32_t) { return std::vector<uint32_t>{}; };
    ShopHooks::GetSeparateTargetGiftsForShop = [](int32_t) { return std::vector<uint32_t>{}; };
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    auto* gift = page->CreateWidgetByType<ShopGiftSubPage>(page->m_tfRoot.get(), true);
    ASSERT_NE(gift, nullptr);
    gift->OnPageShowed(0, 0);
    EXPECT_TRUE(gift->HasTXZ());
    ASSERT_EQ(gift->Groups(ShopGiftSubPage::kGroupTxz).size(), 1u);
    EXPECT_TRUE(Shown(gift->Groups(ShopGiftSubPage::kGroupTxz)[0]->gameObject()));
    EXPECT_EQ(gift->CurTargetGiftTotalCount(), 0);
    EXPECT_FALSE(Shown(gift->m_goEmpty.get()));
    bought = true;
    gift->RefreshPage();
    EXPECT_FALSE(gift->HasTXZ());
    // The banner stays in its group list and is only hidden, so index 0 is still valid.
    EXPECT_FALSE(Shown(gift->Groups(ShopGiftSubPage::kGroupTxz)[0]->gameObject()));
    EXPECT_TRUE(Shown(gift->m_goEmpty.get()));
    // A closed month-card gate hides it too.
    bought = false;
    // `bought` is back to false, so the gate alone accounts for the card going away.
    closedFuncs.insert(ShopGroupTxzUI::kGateYueKa);
    gift->RefreshPage();
    EXPECT_FALSE(gift->HasTXZ());
}

TEST_F(ShopGiftTest, ATargetGiftShowsItsPriceAndStyleAndItsBuyAsksForTheGiftWhileTimeIsLeft) {
    RecordSends();
    ASSERT_TRUE(sends);
    // Goods 7001 must be known before the group shows its price: the 30 comes from the catalogue,
    // not from the gift.
    DeliverGiftGoods(false);
    const std::string moneyPrice = ShopUi::MoneyPriceText(30, "", "");
    // Reached 100 seconds ago, a delay of 3600 leaves 3500 and a press sends a request, while 50
    // is used up and gives a tip. A bought gift gives another tip although 3500 seconds remain.
    // Goods 0 selects the game-currency price, built from CurrencyCount 120 as x120 with its icon,
    // and a press then sends nothing and shows no tip.
    struct Case {
        const char* what;
        uint32_t goods;
        int32_t delay;      // seconds from reaching; reached 100 s ago
        bool bought;
        std::string price;
        bool currencyIcon;
        size_t requests;    // 4336 sent by a press
        int32_t tip;        // 0: none
    } cases[] = {
        {"real money, time left", 7001, 3600, false, moneyPrice, false, 1, 0},
        {"real money, time up", 7001, 50, false, moneyPrice, false, 0, ShopGroupTargetGiftUI::kTextTimeUp},
        {"real money, bought", 7001, 3600, true, moneyPrice, false, 0, ShopGroupTargetGiftUI::kTextNoGift},
        {"game currency", 0, 3600, false, "x120", true, 0, 0},
    };
    for (const Case& c : cases) {
        Gifts(5, {100}, {c.bought}, c.delay);
        gifts[0]->GoodID = c.goods;
        gifts[0]->CurrencyType = 3;
        gifts[0]->CurrencyCount = 120;
        gifts[0]->ShopSpecialID = 1;  // title text style 1 in the sample table
        gifts[0]->Name = "Target Gift";
        ShopGroupTargetGiftUI* group = Group();
        ASSERT_NE(group, nullptr) << c.what;
        // The title child is the one at the style's index, whatever its name.
        Engine::Transform* titles = group->m_tfStyleTitleTextParent.get();
        ASSERT_NE(titles, nullptr);
        ASSERT_EQ(titles->childCount(), 2);
        // Child 0 carries the name of the wanted index as a trap: a lookup by name would pick it,
        // while style 1 has to pick child 1.
        titles->GetChild(0)->sceneObject()->SetName("1");
        titles->GetChild(1)->sceneObject()->SetName("first");
        group->InitByGiftID(100);
        EXPECT_FALSE(Shown(titles->GetChild(0)->sceneObject())) << c.what;
        EXPECT_TRUE(Shown(titles->GetChild(1)->sceneObject())) << c.what;
        EXPECT_EQ(TextOf(titles->GetChild(1)->sceneObject()->GetComponent<Engine::Text>()), "Target Gift") << c.what;
        EXPECT_EQ(TextOf(group->m_textPrice.get()), c.price) << c.what;
        EXPECT_EQ(Shown(group->m_imgCurrencyType.get()), c.currencyIcon) << c.what;
        // Drops packets sent while the group was set up, so the count covers the press alone.
        sent.Clear();
        const size_t tips = Tips().size();
        group->OnClickBuyBtn();
        EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_SET_TARGET_GIFT_REQ), c.requests) << c.what;
        if (c.requests > 0) {
            EXPECT_EQ(sent.Of(net::netMacros::CS_CMD_SET_TARGET_GIFT_REQ)[0]->Body->SetTargetGiftReq()->GiftID, 100u) << c.what;
        }
        const std::vector<std::string> now = Tips();
        ASSERT_EQ(now.size(), tips + (c.tip != 0 ? 1 : 0)) << c.what;
        if (c.tip != 0) {
            EXPECT_EQ(now.back(), TextConfigMgr::Instance().GetText(c.tip)) << c.what;
        }
    }
}

TEST_F(ShopGiftTest, TheMonthCardBannerShowsItsMonthlyPriceOrAsksForTheGoodsAndItsClickOpensTheCardBehindItsGate) {
    RecordSends();
    ASSERT_TRUE(sends);
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    auto* banner = page->CreateWidgetByType<ShopGroupTxzUI>(page->m_tfRoot.get(), true);
    ASSERT_NE(banner, nullptr);
    // Only goods 7001 is known now, so the banner finds no price for the card and has to query the
    // goods.
    DeliverGiftGoods(false);
    sent.Clear();
    banner->UpdateUI();
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_QUERY_GOODS_INFO_REQ), 1u);
    DeliverGiftGoods(true);
    banner->UpdateUI();
    EXPECT_EQ(TextOf(banner->m_textPrice.get()),
              ShopUi::MoneyPriceText(25, "", "") + TextConfigMgr::Instance().GetText(ShopGroupTxzUI::kTextPerMonth));
    int opened = 0;
    const EventOwner listener;
    GameEvent::AddListener(IYueKaUI_Event::ShowBuyYueKaUI(), EventListener::Callable(&listener, [&opened] { ++opened; }));
    Press(banner->m_btnBuy.get());
    EXPECT_EQ(opened, 1);
    closedFuncs.insert(ShopGroupTxzUI::kGateYueKa);
    // Drops the asks of the earlier press, so the list holds just the one made with the gate
    // closed.
    tipAsks.clear();
    Press(banner->m_btnSelf.get());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(tipAsks, std::vector<int32_t>{ShopGroupTxzUI::kGateYueKa});
}

}  // namespace
}  // namespace KyvGame::ShopTest
