/*
 * Drives the shop window and its pages through packets, events and button presses, then checks
 * what is drawn, stored or sent. The fixtures build on one another: the window tests come first,
 * then score lists, then the daily page with its refresh and privilege records, and last a
 * recorder for outgoing packets. Gates are closed through closedFuncs, which has to be filled
 * before the window opens to affect its first set of tabs. Packets go in through Deliver, so the
 * data managers and the events between them and the pages are exercised too.
 */
#include "features/shop/ShopPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/AdvertTestUtil.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopGroups.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopMainSalePage.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopScorePages.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/FashionRankGuide.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/RedNoteIcon.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

// Base for the window tests. It starts the shop on top of ShopFixture, and opens no window itself,
// so a test can first close gates or deliver data.
class ShopPageTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop();
    }
    void TearDown() override {
        // One test hooks in a lambda that refers to its own local vector. The hook is shared by
        // the whole program, so leaving it set would let a later test write into a vector that no
        // longer exists.
        ShopHooks::PlayUISound = nullptr;
        RemoveNamedSprites();
        ShopFixture::TearDown();
    }
    // An empty value reads as -1, which keeps "nothing was ever stored" apart from a stored 0. A
    // value of another type throws and fails the test, unlike the page's own reader, which takes
    // it as 0.
    static int32_t Share(const std::any& v) { return v.has_value() ? std::any_cast<int32_t>(v) : -1; }
};

// With the four gates closed and no owner for the skin page, recharge is the one page bound, so it
// is also the starting page. Four packs from 201 fill rows of three: 201 to 203 in the first, 204
// alone in the second, whose next cell exists but is hidden.
TEST_F(ShopPageTest, WithOnlyTheRechargePageTheWindowOpensOnItWithOneTabAndNoBubble) {
    closedFuncs = {ShopPage::kGateDailyShop, ShopPage::kGateHeroDecompose, ShopPage::kGateWorldBoss, ShopPage::kGateDrawCardScore};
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
    EXPECT_EQ(recharge->Rows()[1]->GetItem(0)->GoodsId(), 204u);
    EXPECT_FALSE(Shown(recharge->Rows()[1]->GetItem(1)->gameObject()));
    const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(page->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "shop pack 201"), texts.end());
    Press(page->m_btnClose.get());
    EXPECT_EQ(Window<ShopPage>(), nullptr);
}

// The shift is the width beyond 1334, capped at 80: 1334 gives 0, 1374 gives 40, and 1500 gives 80
// although it is 166 wider. The tab order is checked at every width as well.
TEST_F(ShopPageTest, TheBubbleMovesLeftOnAWiderWindowAndTheTabsFollowTheirIdsThoughRechargeIsBoundFirst) {
    struct Case {
        int width;
        float shift;
    } cases[] = {{1334, 0}, {1374, 40}, {1500, 80}};
    float designX = 0;
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.width, 750);
        // The window works out its shift once, while it binds its members, so each width needs a
        // fresh UI and a newly opened window.
        StartUISys();
        Frame();
        ShopPage* page = Open<ShopPage>();
        ASSERT_NE(page, nullptr) << c.width;
        auto* root = dynamic_cast<Engine::RectTransform*>(page->transform());
        ASSERT_NE(root, nullptr);
        EXPECT_FLOAT_EQ(root->rect().width, static_cast<float>(c.width));
        auto* corner = dynamic_cast<Engine::RectTransform*>(page->m_goRightDown->transform());
        ASSERT_NE(corner, nullptr);
        // The 1334 case has to stay first: it records the unshifted position that the other widths
        // are measured against.
        if (c.shift == 0) designX = corner->anchoredPosition().x;
        EXPECT_FLOAT_EQ(corner->anchoredPosition().x, designX - c.shift) << c.width;
        // Every gate open (the skin page has no owner here): the strip reads 1, 2, 3, 5, 6.
        std::vector<int> order;
        // The sibling indexes are gathered in id order, so a sorted list means the strip follows
        // the ids. Recharge has id 6 but is bound first, so this would fail without SortTabs.
        for (int id : {1, 2, 3, 4, 5, 6})
            if (SwitchTabItem* tab = page->Switcher()->GetTabById(id)) order.push_back(tab->transform()->GetSiblingIndex());
        ASSERT_EQ(order.size(), 5u) << c.width;
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << c.width;
        page->Close();
        Frame();
    }
    // The resolution belongs to the program, not to the fixture's window, so it is set back to the
    // design width for the tests that follow.
    Engine::Screen::SetResolution(1334, 750);
}

// Follows the two shared values through a jump. Value 1 holds the page type, 6 for recharge, and
// value 2 the group type. They are cleared only by a showing that finds a group other than 0.
TEST_F(ShopPageTest, AJumpSwitchesToABoundPageAndHandsItsGroupOnce) {
    DeliverDiamondCatalogue(1, 201, "shop pack ");
    // The jump opens the window, then switches to the page with the group type.
    ShopUIController::OnJumpMainShop(ShopSubPageType::Recharge, -5);
    Frames(3);
    ShopPage* page = Window<ShopPage>();
    ASSERT_NE(page, nullptr);
    // The page has been shown by now, yet the 6 is still there: -5 was stored as 0, and with group
    // 0 the page leaves both values alone.
    EXPECT_EQ(Share(page->Switcher()->ShareData1()), 6);
    EXPECT_EQ(Share(page->Switcher()->ShareData2()), 0);  // a negative group counts as none
    // Recharge is already the current page, so this jump does not show it again and the 3 waits in
    // the shared data until OnPageShowed is called below.
    page->OnJumpMainShop(ShopSubPageType::Recharge, 3);
    EXPECT_EQ(Share(page->Switcher()->ShareData2()), 3);
    // The page takes a group only when it is shown again.
    auto* recharge = page->Switcher()->GetChildPage<ShopRechargeSubPage>();
    ASSERT_NE(recharge, nullptr);
    recharge->OnPageShowed(6, 6);
    EXPECT_EQ(Share(page->Switcher()->ShareData1()), 0);
    EXPECT_EQ(Share(page->Switcher()->ShareData2()), 0);
    // Pages this window has not bound, and None, are ignored.
    page->OnJumpMainShop(ShopSubPageType::Skin, 2);
    page->OnJumpMainShop(ShopSubPageType::None, 2);
    EXPECT_EQ(page->CurPageType(), ShopSubPageType::Recharge);
    // Still 0, which proves that the two refused jumps returned before writing the shared values,
    // not just before switching the page.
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

// The sprites are installed before the window opens because the icons are set while it binds its
// members. The skin page has no tab here, so it is left out of the cases.
TEST_F(ShopPageTest, OpeningPlaysTheShopSoundAndEveryPageGetsItsTabIcons) {
    InstallNamedSprites({"sc_icon_tubiao1", "sc_icon_tubiao2", "sc_icon_tubiao3", "sc_icon_tubiao4", "sc_icon_tubiao5",
                         "sc_icon_tubiao6", "sc_icon_tubiao7", "sc_icon_tubiao8", "dhsd_img_01", "dhsd_img_02"});
    std::vector<uint32_t> sounds;
    ShopHooks::PlayUISound = [&sounds](uint32_t id) { sounds.push_back(id); };
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    // Comparing the whole list also proves that the sound was played once, not repeated by the
    // page switch at start-up.
    EXPECT_EQ(sounds, std::vector<uint32_t>{ShopPage::kSoundShop});
    struct Case {
        ShopSubPageType type;
        const char* selected;
        const char* notSelected;
    };
    for (const Case& c : {Case{ShopSubPageType::Shop, "sc_icon_tubiao2", "sc_icon_tubiao1"},
                          Case{ShopSubPageType::Score, "sc_icon_tubiao8", "sc_icon_tubiao7"},
                          Case{ShopSubPageType::BossScore, "sc_icon_tubiao6", "sc_icon_tubiao5"},
                          Case{ShopSubPageType::DrawCardScore, "dhsd_img_01", "dhsd_img_02"},
                          Case{ShopSubPageType::Recharge, "sc_icon_tubiao4", "sc_icon_tubiao3"}}) {
        SwitchTabItem* tab = page->Switcher()->GetTabById(static_cast<int>(c.type));
        ASSERT_NE(tab, nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(SpriteNameOf(tab->m_selectIcon.get()), c.selected);
        EXPECT_EQ(SpriteNameOf(tab->m_noSelectIcon.get()), c.notSelected);
    }
}

// A page bound after start-up is reachable but has no tab, since tabs are created once. The second
// half lights the recharge dot by hand and expects the shop's events to put it out.
TEST_F(ShopPageTest, AShopGateOpeningWhileShownBindsThePageWithoutATabAndTheRedDotsStayOff) {
    closedFuncs = {ShopPage::kGateHeroDecompose};
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    const int tabs = page->Switcher()->TabCount();
    EXPECT_FALSE(page->Switcher()->ContainsChildPage(static_cast<int>(ShopSubPageType::Score)));
    // Raises the gate event with a list of one entry, as if that function had just opened. It does
    // not touch closedFuncs, so what the event names and what the gates answer can be set apart.
    auto opened = [](int32_t funcType) {
        auto list = std::make_shared<FuncOpenTypeList>();
        net::CSFuncOpenEntry entry;
        entry.FuncOpenID = funcType;
        list->Add(entry);
        if (auto* e = GameEvent::Get<IFuncOpenLogic>()) e->OnFuncOpenDataChange(list);
    };
    // All gates answer open from here on. The score page still stays unbound after the next event,
    // which shows that the window filters by the gate named in the list and not by the gate's
    // state.
    closedFuncs.clear();
    // Another function's opening changes nothing here.
    opened(ShopPage::kGateHeroDecompose);
    EXPECT_FALSE(page->Switcher()->ContainsChildPage(static_cast<int>(ShopSubPageType::Score)));
    // The exchange shop's opening binds the newly open pages: no tab, but a jump reaches them.
    opened(ShopPage::kGateExchangeShop);
    EXPECT_TRUE(page->Switcher()->ContainsChildPage(static_cast<int>(ShopSubPageType::Score)));
    EXPECT_EQ(page->Switcher()->TabCount(), tabs);
    page->OnJumpMainShop(ShopSubPageType::Score, 0);
    EXPECT_EQ(page->CurPageType(), ShopSubPageType::Score);

    // A red dot lit on a tab is put out again by the shop's events.
    SwitchTabItem* recharge = page->Switcher()->GetTabById(static_cast<int>(ShopSubPageType::Recharge));
    ASSERT_NE(recharge, nullptr);
    // Each event is raised alone with the dot freshly lit, so one working event cannot hide
    // another that is not connected. The asserts before the raise make sure there is a drawn dot
    // to put out.
    for (auto raise : std::vector<std::function<void()>>{
             [] { GameEvent::Get<IShopLogicEvent>()->OnBuyBoxSrvDataChange(); },
             [] { GameEvent::Get<IShopLogicEvent>()->OnClickTargetGiftPage(); },
             [] { GameEvent::Get<IActorLogicEvent>()->OnMainPlayerBagDataChange(); },
             [] { GameEvent::Get<IWelfareUI>()->TargetGiftDataChange(); }}) {
        recharge->SetRedNote(true);
        ASSERT_NE(recharge->RedIcon(), nullptr);
        ASSERT_TRUE(recharge->RedIcon()->Drawn());
        raise();
        EXPECT_FALSE(recharge->RedIcon()->Drawn());
    }
}

// Closing the daily gate alone makes recharge the starting page; the score pages stay bound. The
// page is therefore shown without a goods table, and its group appears when the catalogue arrives.
TEST_F(ShopPageTest, TheRechargePageKeepsOneDiamondGroupOnTopOfItsRoot) {
    closedFuncs = {ShopPage::kGateDailyShop};
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    auto* recharge = page->Switcher()->GetChildPage<ShopRechargeSubPage>();
    ASSERT_NE(recharge, nullptr);
    // Without the goods table there is no group yet.
    EXPECT_EQ(recharge->Group(), nullptr);
    DeliverDiamondCatalogue(5, 201, "pack ");
    ShopGroupDiamondUI* group = recharge->Group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(Shown(group->gameObject()));
    // Five packs make two rows: 201 to 203, then 204 and 205, so the second cell of the second row
    // holds 205.
    ASSERT_EQ(group->Rows().size(), 2u);
    EXPECT_EQ(recharge->Rows()[1]->GetItem(1)->GoodsId(), 205u);
    // Another catalogue refills the same group.
    DeliverDiamondCatalogue(2, 301, "pack ");
    // The same pointer proves that the widget was refilled, not replaced. Two packs from 301 leave
    // 302 in the second cell of the first row.
    EXPECT_EQ(recharge->Group(), group);
    EXPECT_EQ(recharge->Rows()[0]->GetItem(1)->GoodsId(), 302u);
    // Something placed above it is pushed below again when the currencies or the stamina change.
    Engine::SceneObject* other = Engine::SceneObject::Create("other");
    other->transform()->SetParent(recharge->m_rectGroupRoot.get(), false);
    // Putting the other object at index 0 moves the group to 1. Both events end in RefreshSort,
    // which brings the group back to 0; the numbers passed with the power change are not used by
    // the page.
    other->transform()->SetSiblingIndex(0);
    ASSERT_EQ(group->transform()->GetSiblingIndex(), 1);
    GameEvent::Get<IShopLogicEvent>()->OnNotifyShopCurrency();
    EXPECT_EQ(group->transform()->GetSiblingIndex(), 0);
    other->transform()->SetSiblingIndex(0);
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerPowerChange(10, 20);
    EXPECT_EQ(group->transform()->GetSiblingIndex(), 0);
}

// Covers the two halves of centring: the target type that waits for the goods table, and the
// scroll offset worked out from the heights above the group.
TEST_F(ShopPageTest, TheRechargePageCentresOnAGroupTypeAndScrollsItsFirstGroupToTheTop) {
    closedFuncs = {ShopPage::kGateDailyShop, ShopPage::kGateHeroDecompose, ShopPage::kGateWorldBoss, ShopPage::kGateDrawCardScore};
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    auto* recharge = page->Switcher()->GetChildPage<ShopRechargeSubPage>();
    ASSERT_NE(recharge, nullptr);
    // Without the goods table the type waits for it; 0 keeps the type asked for before.
    recharge->CenterOn(2);
    recharge->CenterOn(0);
    EXPECT_EQ(recharge->TargetGroupType(), 2);
    EXPECT_EQ(recharge->Group(), nullptr);
    DeliverDiamondCatalogue(3, 201, "pack ");
    ASSERT_NE(recharge->Group(), nullptr);
    // Of the page's four event handlers only the one for OnShopDataChange clears the target, so
    // this also shows that the delivered catalogue raises that event.
    EXPECT_EQ(recharge->TargetGroupType(), 0);
    recharge->CenterOn(1);
    EXPECT_EQ(recharge->TargetGroupType(), 0) << "refreshed at once";
    // Two blocks of 120 and 80 above the diamond group, the root held at the top of the view.
    Engine::RectTransform* root = Engine::RectTransform::Of(recharge->m_rectGroupRoot.get());
    ASSERT_NE(root, nullptr);
    ASSERT_NE(recharge->m_scrollRect, nullptr);
    // Each block goes in at index 0, so the 120 one ends up above the 80 one and the diamond group
    // moves to index 2. The offset to reach it is 120 + 80 = 200.
    for (float height : {80.0f, 120.0f}) {
        Engine::SceneObject* block = Engine::SceneObject::Create("block");
        // The scroll adds up rect heights, so the block needs a RectTransform in place of the
        // transform it was created with.
        auto* rt = static_cast<Engine::RectTransform*>(block->ReplaceTransform(std::make_unique<Engine::RectTransform>()));
        rt->SetSizeDelta({300, height});
        rt->SetParent(root, false);
        rt->SetSiblingIndex(0);
    }
    ASSERT_EQ(recharge->Group()->transform()->GetSiblingIndex(), 2);
    // With both anchors on one point the size delta is the size itself, so the heights set in the
    // cases below are the root's real heights.
    root->SetAnchorMin({0.5f, 1});
    root->SetAnchorMax({0.5f, 1});
    const float view = recharge->m_scrollRect->viewRect()->rect().height;
    // The furthest scroll is the root's height minus the view's. With 500 to spare the full 200 is
    // used; with 150 it is cut to 150; with -10 the cut is skipped and 200 stays.
    struct Case {
        const char* what;
        float rootHeight, y;
    } cases[] = {
        {"the content reaches past the blocks", view + 500, 200},
        {"the content ends 150 below the view", view + 150, 150},
        {"the content is shorter than the view", view - 10, 200},
    };
    for (const Case& c : cases) {
        root->SetSizeDelta({640, c.rootHeight});
        root->SetAnchoredPosition({0, 0});
        // Gives the view a speed to lose: without StopMovement the last check of the loop would
        // still see 900.
        recharge->m_scrollRect->SetVelocity({0, 900});
        recharge->JustCenterOnChild(ShopRechargeSubPage::kGroupDiamond);
        EXPECT_FLOAT_EQ(root->anchoredPosition().y, c.y) << c.what;
        EXPECT_FLOAT_EQ(root->anchoredPosition().x, 640) << c.what;
        EXPECT_FLOAT_EQ(recharge->LastCenterPosition().y, c.y) << c.what;
        EXPECT_FLOAT_EQ(recharge->m_scrollRect->velocity().y, 0) << c.what;
    }
    // A type without a group, and none, leave the view where it is.
    root->SetAnchoredPosition({0, 33});
    recharge->JustCenterOnChild(5);
    recharge->JustCenterOnChild(0);
    EXPECT_FLOAT_EQ(root->anchoredPosition().y, 33);
}

// Adds score-shop lists to the window tests. Goods carries the fields the sorting and filtering
// tests vary; ScoreList fills in the rest the same way for each entry.
class ShopScorePageTest : public ShopPageTest {
protected:
    struct Goods {
        uint32_t shopId;
        int32_t bootyId, price, profession;
    };
    // Delivers a full list for one shop type, as the server would. Every entry costs currency 11
    // and can be bought once. The entries are written by index and nothing here grows
    // ShopItemList, so the goods must fit it.
    static void ScoreList(int32_t type, const std::vector<Goods>& goods) {
        auto pkg = Pkg(netMacros::CS_CMD_GET_SHOP_ITEM_RES);
        net::CSGetShopItemRes& res = *pkg->Body->GetShopItemRes();
        res.ShopType = static_cast<uint8_t>(type);
        res.ShopItemCount = static_cast<int32_t>(goods.size());
        for (size_t i = 0; i < goods.size(); ++i) {
            net::CSOneShopItemData& g = res.ShopItemList[i];
            g.ShopID = goods[i].shopId;
            g.BootyID = goods[i].bootyId;
            g.CurrencyType = 11;
            g.CurrencyNum = goods[i].price;
            g.HeroProfession = goods[i].profession;
            g.LeftBuyCnt = 1;
        }
        Deliver(*pkg);
    }
    // Reads the visible shop ids row by row, left to right, skipping cells that are missing or
    // hidden. Its name hides ShopFixture's Shown in this class and those derived from it, so tests
    // there must write ShopFixture::Shown to ask about an object.
    static std::vector<uint32_t> Shown(ShopGroupExchangeUI* group) {
        std::vector<uint32_t> ids;
        for (ShopExchangeItemGroupWidget* row : group->Rows())
            for (int c = 0; c < ShopExchangeItemGroupWidget::Count; ++c)
                if (ShopGroupDaliyUIItem* item = row->GetItem(c); item && ShopFixture::Shown(item->gameObject())) ids.push_back(item->Data()->ShopID);
        return ids;
    }
};

// Both lists arrive out of order, before the window opens. The score page sorts by BootyID: 10,
// 20, 30 belong to ids 2, 3, 1. The boss list has BootyID 0 throughout and comes out by shop id:
// 11, 12, 13.
TEST_F(ShopScorePageTest, ScorePagesOrderTheirGoodsAndHideBehindAClosedGate) {
    ScoreList(2, {{1, 30, 5, 0}, {2, 10, 5, 0}, {3, 20, 5, 0}});
    ScoreList(3, {{13, 0, 5, 0}, {11, 0, 5, 0}, {12, 0, 5, 0}});
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Switcher()->TabCount(), 5);
    page->OnJumpMainShop(ShopSubPageType::Score, 0);
    Frame();
    auto* score = page->Switcher()->GetChildPage<ShopScoreExchangeSubPage>();
    ASSERT_NE(score, nullptr);
    ASSERT_NE(score->Group(), nullptr);
    EXPECT_EQ(Shown(score->Group()), (std::vector<uint32_t>{2, 3, 1}));  // BootyID 10, 20, 30
    EXPECT_EQ(score->Group()->CurrencyType(), 11);
    page->OnJumpMainShop(ShopSubPageType::BossScore, 0);
    Frame();
    auto* boss = page->Switcher()->GetChildPage<ShopBossScoreExchangeSubPage>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Shown(boss->Group()), (std::vector<uint32_t>{11, 12, 13}));
    EXPECT_FALSE(ShopFixture::Shown(boss->m_goEmpty.get()));
    // The world-boss gate closes: the next refresh hides the group and shows the empty node.
    closedFuncs.insert(ShopPage::kGateWorldBoss);
    // Adding to closedFuncs raises no event, so the page has to be refreshed by hand to notice the
    // closed gate.
    boss->RefreshPage();
    EXPECT_FALSE(ShopFixture::Shown(boss->Group()->gameObject()));
    EXPECT_TRUE(ShopFixture::Shown(boss->m_goEmpty.get()));
}

// The page filters by profession and then sorts by price, highest first: 500, 300 and 100 give 22,
// 23, 21. Item 24 costs most of all but belongs to the second profession, so it appears only after
// the tab change. The ids come from the config, so the test does not depend on their values.
TEST_F(ShopScorePageTest, TheDrawCardPageShowsTheSelectedProfessionDearestFirst) {
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    ASSERT_GE(professions.size(), 2u);
    const auto first = static_cast<int32_t>(professions[0]->ProfessionID);
    const auto second = static_cast<int32_t>(professions[1]->ProfessionID);
    ScoreList(5, {{21, 0, 100, first}, {22, 0, 500, first}, {23, 0, 300, first}, {24, 0, 900, second}});
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    page->OnJumpMainShop(ShopSubPageType::DrawCardScore, 0);
    Frame();
    auto* draw = page->Switcher()->GetChildPage<ShopDrawCardScoreExchangeSubPage>();
    ASSERT_NE(draw, nullptr);
    ASSERT_EQ(draw->RaceTabs().size(), professions.size());
    EXPECT_EQ(draw->CurAttrType(), static_cast<uint32_t>(first));
    EXPECT_EQ(Shown(draw->Group()), (std::vector<uint32_t>{22, 23, 21}));
    draw->OnClickSwitchRaceTab(draw->RaceTabs()[1]);
    EXPECT_EQ(Shown(draw->Group()), std::vector<uint32_t>{24});
    EXPECT_TRUE(draw->RaceTabs()[1]->IsSelect());
    EXPECT_FALSE(draw->RaceTabs()[0]->IsSelect());
}

TEST_F(ShopScorePageTest, TheDrawCardGroupSitsBelowItsProfessionTabsAndRefreshesOnAnyShopOrCurrencyChange) {
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    ASSERT_GE(professions.size(), 2u);
    std::vector<std::string> icons;
    for (const auto& row : professions) icons.emplace_back(row->ProfessionIcon);
    // The tabs take their icons as the page is built, so the sprites must be in place before the
    // window opens.
    InstallNamedSprites(icons);
    const auto first = static_cast<int32_t>(professions[0]->ProfessionID);
    const auto second = static_cast<int32_t>(professions[1]->ProfessionID);
    ScoreList(5, {{21, 0, 100, first}, {22, 0, 500, first}, {24, 0, 900, second}});
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    page->OnJumpMainShop(ShopSubPageType::DrawCardScore, 0);
    Frame();
    auto* draw = page->Switcher()->GetChildPage<ShopDrawCardScoreExchangeSubPage>();
    ASSERT_NE(draw, nullptr);
    // Each tab: the profession's icon and caption; the separator line on all but the first; sound 5.
    ASSERT_EQ(draw->RaceTabs().size(), professions.size());
    for (size_t i = 0; i < professions.size(); ++i) {
        SwitchTabItem* tab = draw->RaceTabs()[i];
        EXPECT_EQ(SpriteNameOf(tab->FindChildComponent<Engine::Image>("m_icon")), icons[i]) << i;
        Engine::Transform* line = tab->FindChild("line");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->sceneObject()->activeSelf(), i != 0) << i;
        EXPECT_EQ(tab->ClickSoundName, 5);
        const std::string caption =
            TextConfigMgr::Instance().GetText(ShopDrawCardScoreExchangeSubPage::kTextRaceTab, std::string(professions[i]->ProfessionName));
        EXPECT_EQ(TextOf(tab->m_selectText.get()), caption) << i;
        EXPECT_EQ(TextOf(tab->m_noSelectText.get()), caption) << i;
    }
    // The group's own scroll view and countdown places, kept when the profession changes.
    auto layout = [&draw] {
        ShopGroupExchangeUI* group = draw->Group();
        auto* view = Engine::RectTransform::Of(group->m_goScrollView->transform());
        auto* time = Engine::RectTransform::Of(group->m_goTime->transform());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(time, nullptr);
        EXPECT_FLOAT_EQ(view->anchoredPosition().x, 25);
        EXPECT_FLOAT_EQ(view->anchoredPosition().y, -42);
        EXPECT_FLOAT_EQ(view->sizeDelta().y, 560);
        EXPECT_FLOAT_EQ(time->anchoredPosition().x, -21);
        EXPECT_FLOAT_EQ(time->anchoredPosition().y, -24);
    };
    ASSERT_NE(draw->Group(), nullptr);
    layout();
    draw->OnClickSwitchRaceTab(draw->RaceTabs()[1]);
    layout();
    draw->OnClickSwitchRaceTab(draw->RaceTabs()[0]);
    EXPECT_EQ(Shown(draw->Group()), (std::vector<uint32_t>{22, 21}));
    // The stored list changes without a push of its own: another shop's list redraws the page.
    std::shared_ptr<net::CSGetShopItemRes> list = ShopDataMgr::Instance().GetShopItemDataByShoptype(5);
    ASSERT_NE(list, nullptr);
    // Entry 0 is item 21. Raising it from 100 to 700 puts it above item 22 at 500, but the edit
    // raises no event, so the page still shows the old order until the unrelated list of shop 2
    // arrives.
    list->ShopItemList[0].CurrencyNum = 700;
    ScoreList(2, {{1, 30, 5, 0}});
    EXPECT_EQ(Shown(draw->Group()), (std::vector<uint32_t>{21, 22}));
    // And so does any currency change.
    list->ShopItemList[1].CurrencyNum = 800;
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnPlayerOtherCurrencyChange(static_cast<ResDef::CurrencyType>(11), 3);
    EXPECT_EQ(Shown(draw->Group()), (std::vector<uint32_t>{22, 21}));
    RemoveNamedSprites();
}

// Adds the daily page's records. The pack catalogue is delivered in SetUp, so the goods table is
// already there when a test opens the window.
class ShopDailyPageTest : public ShopScorePageTest {
protected:
    void SetUp() override {
        ShopScorePageTest::SetUp();
        PrivilegeDataMgr::Instance().Init();
        DeliverDiamondCatalogue(1, 201, "shop pack ");
    }
    // The fields mirror the notify packet, except lastFreeAgo, which is in seconds before the
    // current server time so that a case need not know the clock.
    struct Refresh {
        uint32_t count, dailyCnt, nextMoney;
        int32_t freeUsed, freeCnt, lastFreeAgo;
    };
    static void RefreshRecord(const Refresh& r) {
        auto pkg = Pkg(netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY);
        net::CSShopRefreshItemNumNotify& n = *pkg->Body->ShopRefreshItemNumNotify();
        n.ShopType = 1;
        n.Count = r.count;
        n.CfgDailyRefreshCnt = r.dailyCnt;
        n.NextMoneyType = 3;
        n.NextMoney = r.nextMoney;
        n.TodayUseFreeRefreshCnt = r.freeUsed;
        n.CfgDailyFreeRefreshCnt = r.freeCnt;
        // The free interval is fixed at 7200 seconds for the tests built on this: a last free
        // refresh 8000 seconds ago is due again, one 100 seconds ago has 7100 to go.
        n.CfgFreeRefreshInterval = 7200;
        n.LastFreeRefreshTime = static_cast<int32_t>(TimeUtil::ServerTime) - r.lastFreeAgo;
        Deliver(*pkg);
    }
    // Sends the privilege that adds refreshes. Without it the count goes out as 0 while entry 0 is
    // still filled, so only the count says that nothing is held.
    static void Privilege(bool has, float value) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
        net::CSNotifyPrivilegeData& data = *pkg->Body->NotifyPrivilegeData();
        data.PrivilegeCnt = has ? 1 : 0;
        data.PrivilegeList[0].PrivilegeType = ShopMainSaleSubPage::kPrivilegeRefreshCnt;
        data.PrivilegeList[0].Val = value;
        Deliver(*pkg);
    }
    // Expects the shop page to be the starting one, which holds as long as the test leaves the
    // daily gate open. Returns null if the window does not open, so callers assert on the result.
    ShopMainSaleSubPage* OpenDaily() {
        ShopPage* page = Open<ShopPage>();
        if (page == nullptr) return nullptr;
        Frame();
        EXPECT_EQ(page->CurPageType(), ShopSubPageType::Shop);
        return page->Switcher()->GetChildPage<ShopMainSaleSubPage>();
    }
};

// The ids are deliberately unsorted and must come out as sent, unlike on the score pages. The four
// goods fit one row.
TEST_F(ShopDailyPageTest, TheDailyGoodsShowInServerOrderAndAnEmptyListShowsTheEmptyNode) {
    ScoreList(1, {{1103, 0, 5, 0}, {1101, 0, 5, 0}, {1102, 0, 5, 0}, {1104, 0, 5, 0}});
    ShopMainSaleSubPage* daily = OpenDaily();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->Group(), nullptr);
    EXPECT_EQ(daily->ShowGroupCnt(), 1);
    EXPECT_FALSE(ShopFixture::Shown(daily->m_goEmpty.get()));
    ASSERT_EQ(daily->Group()->Rows().size(), 1u);
    std::vector<uint32_t> ids;
    for (int c = 0; c < ShopDailyItemGroupWidget::Count; ++c)
        if (ShopGroupDaliyUIItem* item = daily->Group()->Rows()[0]->GetItem(c); item && ShopFixture::Shown(item->gameObject()))
            ids.push_back(item->Data()->ShopID);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1103, 1101, 1102, 1104}));
    // Without the day's refresh record the refresh area stays hidden.
    EXPECT_FALSE(ShopFixture::Shown(daily->m_goBtnNode.get()));
    // Everything bought: the server's list is empty.
    ScoreList(1, {});
    EXPECT_EQ(daily->ShowGroupCnt(), 0);
    EXPECT_FALSE(ShopFixture::Shown(daily->Group()->gameObject()));
    EXPECT_TRUE(ShopFixture::Shown(daily->m_goEmpty.get()));
}

// The privilege adds 2 to the daily 5: with 5 used there are 2 left and the price shows, while 7
// used without it leaves none and the ban shows. A free refresh counts when one is unused and its
// interval is over, so 8000 seconds is due and 100 is cooling, which shows the price and the
// countdown together.
TEST_F(ShopDailyPageTest, TheRefreshButtonFollowsThePaidFreeAndCoolingCounts) {
    ScoreList(1, {{1101, 0, 5, 0}});
    struct Case {
        const char* what;
        Refresh refresh;
        bool privilege;
        bool cost, ban, free, freeCd;
    } cases[] = {
        {"paid ones left by the privilege", {5, 5, 20, 0, 0, 0}, true, true, false, false, false},
        {"the privilege lapsed", {7, 5, 20, 0, 0, 0}, false, false, true, false, false},
        {"a free one due", {0, 5, 20, 0, 1, 8000}, false, false, false, true, false},
        {"a free one cooling", {0, 5, 20, 0, 1, 100}, false, true, false, false, true},
        {"price 0 with paid ones left", {0, 5, 0, 0, 1, 8000}, false, true, false, true, false},
        {"free ones used up, no paid left", {5, 5, 20, 1, 1, 8000}, false, false, true, false, false},
    };
    ShopMainSaleSubPage* daily = OpenDaily();
    ASSERT_NE(daily, nullptr);
    for (const Case& c : cases) {
        // Both records are sent again for each case, so nothing carries over from the case before.
        // No advert is offered here, which is why the advert button stays hidden throughout.
        Privilege(c.privilege, 2.0f);
        RefreshRecord(c.refresh);
        daily->RefreshCostBtn();
        EXPECT_TRUE(ShopFixture::Shown(daily->m_goBtnNode.get())) << c.what;
        EXPECT_TRUE(ShopFixture::Shown(daily->m_btnCost.get())) << c.what;
        EXPECT_FALSE(ShopFixture::Shown(daily->m_btnAD.get())) << c.what;
        EXPECT_EQ(ShopFixture::Shown(daily->m_goCost.get()), c.cost) << c.what;
        EXPECT_EQ(ShopFixture::Shown(daily->m_goBan.get()), c.ban) << c.what;
        EXPECT_EQ(daily->CostGrey(), c.ban) << c.what;
        EXPECT_EQ(ShopFixture::Shown(daily->m_goFree.get()), c.free) << c.what;
        EXPECT_EQ(ShopFixture::Shown(daily->m_goFreeCD.get()), c.freeCd) << c.what;
        if (c.cost) {
            EXPECT_EQ(TextOf(daily->m_textPrice.get()), std::to_string(c.refresh.nextMoney)) << c.what;
        }
        if (c.freeCd) {
            EXPECT_EQ(TextOf(daily->m_textTipText.get()), TextConfigMgr::Instance().GetText(ShopMainSaleSubPage::kTextFreeCooling));
        }
    }
}

// Adds a recorder for outgoing packets and one daily item to open the page with.
class ShopDailyRefreshTest : public ShopDailyPageTest {
protected:
    void SetUp() override {
        ShopDailyPageTest::SetUp();
        sends = sent.Install();
        ScoreList(1, {{1101, 0, 5, 0}});
    }
    void TearDown() override {
        // Uninstalls only what was installed, and does so before the base fixtures are torn down.
        if (sends) sent.Uninstall();
        ShopDailyPageTest::TearDown();
    }
    // The refresh advert (16): three a day, ten minutes apart, `watched` used, the last `ago` seconds ago.
    static void RefreshAdvert(int32_t watched, int32_t ago) {
        const auto last = static_cast<uint32_t>(static_cast<int32_t>(TimeUtil::GetServerSeconds()) - ago);
        AdvertTest::Offer({.type = ShopMainSaleSubPage::kAdRefresh, .watched = watched, .lastWatch = last, .watchInterval = 600});
    }
    // Counts since the recorder was installed, so the numbers a test expects add up from step to
    // step.
    size_t Refreshes() const { return sent.Count(netMacros::CS_CMD_SHOP_REFRESH_ITEM_REQ); }

    SentPackets sent;
    bool sends = false;
};

// Walks the button through four states: too few diamonds (10 against 20), enough (100), a price of
// 0 with no diamonds at all, and nothing left. The count of requests goes 0, 1, 2 and stays at 2.
TEST_F(ShopDailyRefreshTest, APaidRefreshChecksTheCurrencyAndAFreeOneStillCoolingPaysItsPriceOfNothing) {
    ASSERT_TRUE(sends);
    ShopMainSaleSubPage* daily = OpenDaily();
    ASSERT_NE(daily, nullptr);
    // Paid refreshes left, no free ones, 20 diamonds a refresh.
    RefreshRecord({0, 5, 20, 0, 0, 0});
    Player().Diamond = 10;
    int quickBuys = 0;
    GameEvent::AddListener(IShopUI_Event::ShowQuickBuyUI(), EventListener::Callable(this, [&quickBuys] { ++quickBuys; }));
    Press(daily->m_btnCost.get());
    EXPECT_EQ(Refreshes(), 0u);
    EXPECT_EQ(quickBuys, 1) << "short of diamonds: the diamond quick buy";
    Player().Diamond = 100;
    Press(daily->m_btnCost.get());
    const auto reqs = sent.Of(netMacros::CS_CMD_SHOP_REFRESH_ITEM_REQ);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]->Body->ShopRefreshItemReq()->ShopType, 1);
    // A free one left at price 0 but still cooling: the currency check of 0 passes.
    Player().Diamond = 0;
    RefreshRecord({0, 5, 0, 0, 1, 100});
    Press(daily->m_btnCost.get());
    EXPECT_EQ(Refreshes(), 2u);
    // Nothing paid or free left: nothing is sent.
    RefreshRecord({5, 5, 20, 1, 1, 8000});
    // Calls the handler directly instead of pressing the button, so the handler's own check is
    // what has to stop the request.
    daily->OnClickCostBtn();
    EXPECT_EQ(Refreshes(), 2u);
}

// The free refresh is due by its own interval, 8000 seconds against 7200, so the countdown shown
// can only come from the advert, watched 100 seconds ago with 600 between watches.
TEST_F(ShopDailyRefreshTest, InAdvertModeACoolingAdvertShowsTheCostButtonAndTheAdvertsCountdown) {
    RefreshAdvert(1, 100);
    ShopMainSaleSubPage* daily = OpenDaily();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->IsHaveAd());
    // A free refresh due by its own interval; the advert's cool-down rules.
    RefreshRecord({0, 5, 20, 0, 1, 8000});
    daily->RefreshCostBtn();
    EXPECT_TRUE(ShopFixture::Shown(daily->m_btnCost.get()));
    EXPECT_FALSE(ShopFixture::Shown(daily->m_btnAD.get()));
    EXPECT_TRUE(ShopFixture::Shown(daily->m_goFreeCD.get()));
    EXPECT_FALSE(ShopFixture::Shown(daily->m_goFree.get())) << "no free label in advert mode";
    EXPECT_EQ(TextOf(daily->m_textTipText.get()), TextConfigMgr::Instance().GetText(ShopMainSaleSubPage::kTextAdCooling));
    const std::string cooling = TextOf(daily->m_textFreeCD.get());
    EXPECT_FALSE(cooling.empty());
    // Cooled down: the advert button instead.
    SetServerNow(static_cast<int64_t>(TimeUtil::GetServerSeconds()) + 500);
    daily->RefreshCostBtn();
    EXPECT_TRUE(ShopFixture::Shown(daily->m_btnAD.get()));
    EXPECT_FALSE(ShopFixture::Shown(daily->m_btnCost.get()));
    EXPECT_FALSE(ShopFixture::Shown(daily->m_goFreeCD.get()));
    // Every watch of the day used: the tip, and no advert started.
    RefreshAdvert(3, 1000);
    const size_t tips = Tips().size();
    daily->OnClickADBtn();
    EXPECT_EQ(Tips().size(), tips + 1);
    EXPECT_EQ(Tips().back(), TextConfigMgr::Instance().GetText(ShopMainSaleSubPage::kTextNoAdLeft));
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_START_WATCH_AD_REQ), 0u);
}

// The same action is tried without and with its privilege: first a tip with the privilege's own
// lock text and no packet, then one request for shop type 1.
TEST_F(ShopDailyRefreshTest, BuyingEverythingNeedsItsPrivilege) {
    ShopMainSaleSubPage* daily = OpenDaily();
    ASSERT_NE(daily, nullptr);
    RefreshRecord({0, 5, 20, 0, 0, 0});
    const size_t tips = Tips().size();
    daily->OnClickOneKeyBuyBtn();
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_ONE_KEY_BUY_SHOP_ITEM_REQ), 0u);
    ASSERT_EQ(Tips().size(), tips + 1);
    EXPECT_EQ(Tips().back(), PowerConfigMgr::Instance().GetPowerConfig(ShopMainSaleSubPage::kPrivilegeOneKeyBuy)->LockTips);
    // Built by hand because the Privilege helper sends the refresh-count type, and this button
    // asks for a different one.
    auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
    pkg->Body->NotifyPrivilegeData()->PrivilegeCnt = 1;
    pkg->Body->NotifyPrivilegeData()->PrivilegeList[0].PrivilegeType = ShopMainSaleSubPage::kPrivilegeOneKeyBuy;
    pkg->Body->NotifyPrivilegeData()->PrivilegeList[0].Val = 1;
    Deliver(*pkg);
    Press(daily->m_btnOneKeyBuy.get());
    const auto buys = sent.Of(netMacros::CS_CMD_ONE_KEY_BUY_SHOP_ITEM_REQ);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->Body->OneKeyBuyShopItemReq()->ShopType, 1);
}

}  // namespace
}  // namespace KyvGame::ShopTest
