// The hero main window over its templates: tabs by the picture book's gate, the detail area sliding
// in and out, the currency slots per detail page, jumps, the buttons' windows, the controller's
// popups, and the chessboard page's help.

#include <gtest/gtest.h>

#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroChessboardPage.h"
#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroGongMingPage.h"
#include "features/heroes/screens/HeroLinkUI.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "protocol/schema/FashionRankGuide.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using HeroTest::HeroFixture;
using HeroUi::IsActive;

// The tests put these function ids in openFuncs to open a feature, and the same number turns up in
// tipAsks when a closed feature is asked for.
constexpr int32_t kTuJian = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_TUJIAN);
constexpr int32_t kOneKey = static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_ONE_CLICK_STAR_UP);

// Each test starts with the UI running, the player logged in and a roster of three heroes, and
// opens its windows itself.
class HeroMainWindowTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // The mix decides the sorted order that later tests rely on: number 2, at level 1 but star
        // 3, comes before the two heroes at level 5 and star 2, although it is fed second.
        Feed({{.no = 1, .id = 1001, .level = 5, .star = 2}, {.no = 2, .id = 5001, .level = 1, .star = 3, .spStage = 1},
              {.no = 3, .id = 1002, .level = 5, .star = 2}});
    }
    template <class T>
    T* Open() {
        // The window is asked for, one frame is run, and only then is it looked up. A window that
        // is absent or not yet created gives null, so a test can assert on the result before using
        // it.
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        T* w = Mgr().GetWindow<T>();
        return w && w->IsCreated() ? w : nullptr;
    }
    // The gate's word that the picture book opened.
    static void OpenBookGate() {
        // This only sends the change notice. The tests put kTuJian in openFuncs first, so that the
        // function already counts as open when the listeners react. The list is built from the
        // address of the local entry, which lives until this function returns.
        net::CSFuncOpenEntry entry;
        entry.FuncOpenID = kTuJian;
        if (auto* gate = GameEvent::Get<IFuncOpenLogic>())
            gate->OnFuncOpenDataChange(std::make_shared<FuncOpenTypeList>(std::vector<const net::CSFuncOpenEntry*>{&entry}));
    }
    // A missing tab and a missing label both give an empty string, so a comparison with a real
    // label fails instead of crashing.
    static std::string TabLabel(HeroMainUI* w, int id) {
        SwitchTabItem* tab = w->SwitchMgr()->GetTabById(id);
        return tab && tab->m_noSelectText ? tab->m_noSelectText->text() : std::string();
    }
    // Returns the red note node that the tab's icon is bound to, or null without a tab or icon.
    // The tests compare it by address with the manager's node.
    static RedNoteBaseItem* TabDot(HeroMainUI* w, int id) {
        SwitchTabItem* tab = w->SwitchMgr()->GetTabById(id);
        return tab && tab->RedIcon() ? tab->RedIcon()->BoundItem() : nullptr;
    }
};

// A page of the emoji tab for the window's tests.
class EmojiStandInPage : public ChildPageBase {};

// The emoji page's tab (3) stands when the picture book opens: the new tab takes its place in id order.
TEST_F(HeroMainWindowTest, ThePictureBooksTabOpenedLaterSortsBeforeTheEmojiTab) {
    // The hook is global and would stay bound for later tests. The destructor clears it even when
    // a failed ASSERT leaves the test early.
    struct Unbind {
        ~Unbind() { HeroScreenHooks::BindEmojiPage = nullptr; }
    } unbind;
    // The hook is set before the window opens, because the emoji tab has to be there at the first
    // look, ahead of the picture book's.
    HeroScreenHooks::BindEmojiPage = [](SwitchPageMgr& switcher, int tabId) {
        switcher.BindChildPage<EmojiStandInPage>(tabId, std::string("emoji"));
    };
    HeroMainUI* w = Open<HeroMainUI>();
    ASSERT_NE(w, nullptr);
    // These are tab ids and not positions: 2 is absent while the picture book is closed, and 3
    // keeps its number.
    EXPECT_EQ(w->SwitchMgr()->IdList(), (std::vector<int>{1, 3}));
    EXPECT_EQ(TabLabel(w, 3), "emoji");
    openFuncs = {kTuJian};
    OpenBookGate();
    ASSERT_EQ(w->SwitchMgr()->TabCount(), 3);
    // Tab 2 is made last but has to stand in the middle. The labels, the dot and the selection are
    // checked next, because an insertion could shift them onto the wrong tab.
    EXPECT_EQ(w->SwitchMgr()->IdList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TabLabel(w, 1), TextConfigMgr::Instance().GetText(HeroMainUI::kHeroTabText));
    EXPECT_EQ(TabLabel(w, 2), TextConfigMgr::Instance().GetText(HeroMainUI::kBookTabText));
    EXPECT_EQ(TabLabel(w, 3), "emoji");
    EXPECT_EQ(TabDot(w, 2), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroIllIllustratedbook).get());
    EXPECT_TRUE(w->SwitchMgr()->GetTabById(1)->IsSelect());
}

TEST_F(HeroMainWindowTest, TabsFollowThePictureBooksGate) {
    HeroMainUI* closed = Open<HeroMainUI>();
    ASSERT_NE(closed, nullptr);
    // With no function open and no emoji hook bound, the hero tab is the only one.
    EXPECT_EQ(closed->SwitchMgr()->TabCount(), 1);
    EXPECT_EQ(closed->OpenPageTypes(), std::vector<HeroSubType>{HeroSubType::Hero});
    EXPECT_FALSE(IsActive(closed->m_btnOneKeyStarUp.get()));
    ASSERT_NE(closed->Page(), nullptr);
    EXPECT_TRUE(closed->Page()->IsCreated());
    // A jump to the closed picture book shows the function's tip and stays on the hero tab.
    closed->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Illustratedbook), 4005);
    // The whole list is compared, so the jump must ask for the tip exactly once.
    EXPECT_EQ(tipAsks, std::vector<int32_t>{kTuJian});
    EXPECT_EQ(closed->CurPageType(), HeroSubType::Hero);
    // The gate opens it while the window stands: the page is bound and its tab joins the row at once,
    // with its red dot, the hero tab still shown.
    openFuncs = {kTuJian};
    OpenBookGate();
    EXPECT_EQ(closed->OpenPageTypes(), (std::vector<HeroSubType>{HeroSubType::Hero, HeroSubType::Illustratedbook}));
    ASSERT_EQ(closed->SwitchMgr()->TabCount(), 2);
    EXPECT_EQ(closed->SwitchMgr()->IdList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TabLabel(closed, 2), TextConfigMgr::Instance().GetText(HeroMainUI::kBookTabText));
    EXPECT_TRUE(closed->SwitchMgr()->GetTabById(1)->IsSelect());
    EXPECT_FALSE(closed->SwitchMgr()->GetTabById(2)->IsSelect());
    EXPECT_EQ(TabDot(closed, 2), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroIllIllustratedbook).get());
    EXPECT_EQ(TabDot(closed, 1), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroPlanTab).get());
    // A second word of the gate adds nothing.
    OpenBookGate();
    EXPECT_EQ(closed->SwitchMgr()->TabCount(), 2);
    EXPECT_EQ(closed->OpenPageTypes().size(), 2u);
    // Its tab shows the picture book.
    closed->SwitchMgr()->TabOnClick(closed->SwitchMgr()->GetTabById(2));
    Frame();
    EXPECT_EQ(closed->CurPageType(), HeroSubType::Illustratedbook);
    EXPECT_NE(closed->SwitchMgr()->GetChildPage<HeroIllustratedBookPage>(), nullptr);
    openFuncs.clear();
    // The first window is closed and a frame run, so that the next Open builds a new one which
    // finds both functions open from the start.
    closed->Close();
    Frame();

    openFuncs = {kTuJian, kOneKey};
    HeroMainUI* open = Open<HeroMainUI>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->SwitchMgr()->TabCount(), 2);
    EXPECT_EQ(open->SwitchMgr()->IdList(), (std::vector<int>{1, 2}));
    // The one-key button was hidden in the first window and shows here because kOneKey is now in
    // openFuncs.
    EXPECT_TRUE(IsActive(open->m_btnOneKeyStarUp.get()));
    open->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Illustratedbook), 1002);
    EXPECT_EQ(open->CurPageType(), HeroSubType::Illustratedbook);
    EXPECT_FALSE(IsActive(open->m_goHeroBtn.get()));
    auto* book = open->SwitchMgr()->GetChildPage<HeroIllustratedBookPage>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->JumpedHeroId(), 1002u);
    // The switcher's shared value is empty after the jump, so hero 1002 is not left there for a
    // later page switch to pick up.
    EXPECT_FALSE(open->SwitchMgr()->ShareData1().has_value());
    // Back on the hero tab the buttons show again.
    open->OnJumpMainShop(static_cast<int32_t>(HeroSubType::Hero), 0);
    EXPECT_TRUE(IsActive(open->m_goHeroBtn.get()));
}

TEST_F(HeroMainWindowTest, CloseFirstLeavesTheDetailThenCloses) {
    HeroMainUI* w = Open<HeroMainUI>();
    ASSERT_NE(w, nullptr);
    HeroPage* page = w->Page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsShowDetail());
    // The detail area holds the first hero of the sorted roster from the start.
    ASSERT_NE(page->DetailPage(), nullptr);
    ASSERT_TRUE(page->DetailPage()->Param());
    // Number 2 is the star 3 hero. The detail area is filled before it is ever shown, so the
    // button below only has to slide it in.
    EXPECT_EQ(page->DetailPage()->Param()->HeroData()->HeroNO, 2u);
    page->m_btnShowDetail->onClick.Invoke();
    EXPECT_TRUE(page->IsShowDetail());
    // No frame runs between the click and this check, so the click itself must already have put
    // the root at its shifted position.
    EXPECT_EQ(page->m_rectRoot->anchoredPosition().x, -667.0f);
    EXPECT_FALSE(IsActive(w->m_rectTabBG.get()));
    EXPECT_FALSE(IsActive(page->m_btnShowDetail.get()));
    EXPECT_TRUE(page->DetailPage()->InPanel());
    // The same button is pressed twice in this test. With the detail showing, the first press only
    // goes back to the list and brings the tab bar back; the second press closes the window.
    w->m_btnClose->onClick.Invoke();
    EXPECT_FALSE(page->IsShowDetail());
    EXPECT_TRUE(IsActive(w->m_rectTabBG.get()));
    EXPECT_NE(Mgr().GetWindow<HeroMainUI>(), nullptr);
    w->m_btnClose->onClick.Invoke();
    Frame();
    EXPECT_EQ(Mgr().GetWindow<HeroMainUI>(), nullptr);
}

TEST_F(HeroMainWindowTest, CurrenciesPerDetailPageAndTheHerosBackground) {
    // The names are registered before the window opens, because the icon and the background are
    // compared by sprite name below.
    UseSprites({"yx_bg_2", "yx_bg_4", "icon_currency_heroexp"});
    HeroMainUI* w = Open<HeroMainUI>();
    HeroPage* page = w->Page();
    // Collects the item id and money type of the visible slots in slot order. Comparing the whole
    // list checks the number, order and content of the currencies at once.
    auto shown = [page] {
        std::vector<std::pair<uint32_t, int32_t>> out;
        for (HeroDetailAreaItemCurrency* c : page->CurrencyItems())
            if (c != nullptr && c->Visible()) out.emplace_back(c->ItemId(), c->MoneyType());
        return out;
    };
    // The first slot is the bag item 21001 with money type 0, and the second is 99008 with money
    // type 10.
    EXPECT_EQ(shown(), (std::vector<std::pair<uint32_t, int32_t>>{{21001, 0}, {99008, 10}}));
    // A currency takes its item's icon; the bag item's count follows the bag.
    EXPECT_EQ(HeroUi::SpriteName(page->CurrencyItems()[1]->m_imgIcon.get()), "icon_currency_heroexp");
    EXPECT_EQ(page->CurrencyItems()[0]->m_textNum->text(), "0");
    Bag({{21001, 7}});
    // The slot's text is checked after the bag event has been raised, when it must go from 0 to 7.
    if (auto* logic = GameEvent::Get<IActorLogicEvent>()) logic->OnMainPlayerBagDataChange();
    EXPECT_EQ(page->CurrencyItems()[0]->m_textNum->text(), "7");
    // Its buy button opens the item's ways to get it.
    ASSERT_NE(page->CurrencyItems()[0]->m_btnCanBuy, nullptr);
    page->CurrencyItems()[0]->m_btnCanBuy->onClick.Invoke();
    Frame();
    EXPECT_NE(Mgr().GetWindow<GetItemTipsUI>(), nullptr);
    // Detail tab 2 needs three currencies where tab 1 needs two. Slot 1 changes from 99008 to
    // 99016, so its text must become 0 and not keep the earlier amount.
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnChangeHeroDetailTab(2);
    EXPECT_EQ(shown(), (std::vector<std::pair<uint32_t, int32_t>>{{99015, 17}, {99016, 18}, {99017, 19}}));
    EXPECT_EQ(page->CurrencyItems()[1]->m_textNum->text(), "0");
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnChangeHeroDetailTab(1);
    EXPECT_EQ(shown().size(), 2u);
    // The expected text comes from the same formatter with 100000, so the check does not depend on
    // how the number is abbreviated.
    EXPECT_EQ(page->CurrencyItems()[1]->m_textNum->text(), TextConfigMgr::Instance().Numdispose(uint64_t{100000}, "{0:0.00}", false));

    // The page's creation selected the first listed hero: its background shows.
    ASSERT_FALSE(page->PlanPage()->Heroes().empty());
    EXPECT_EQ(page->HeroBgName(), page->PlanPage()->Heroes().front()->BaseCfg()->HeroBgImage);
    // Selecting a hero in the list does three things, all checked below: it changes the
    // background, slides the detail in and hands the detail hero number 1 in place of number 2.
    page->PlanPage()->SelectHero(Roster().GetDataEntry(1));
    EXPECT_EQ(page->HeroBgName(), "yx_bg_2");
    EXPECT_EQ(HeroUi::SpriteName(page->m_imgHeroBg.get()), "yx_bg_2");
    EXPECT_TRUE(page->IsShowDetail());
    EXPECT_EQ(page->DetailPage()->Param()->HeroData()->HeroNO, 1u);
}

TEST_F(HeroMainWindowTest, ButtonsOpenTheirWindowsAndTheControllerItsPopups) {
    int decompose = 0, oneKey = 0;
    std::vector<uint32_t> upLv;
    // The hooks stand in for the real windows and write into this test's locals, so a press can be
    // counted without opening anything.
    HeroScreenHooks::OpenDecomposeUI = [&decompose] { ++decompose; };
    HeroScreenHooks::OpenOneClickStarUpUI = [&oneKey] { ++oneKey; };
    HeroScreenHooks::OpenHeroUpLvUI = [&upLv](uint32_t no) { upLv.push_back(no); };
    HeroMainUI* w = Open<HeroMainUI>();
    w->m_btnDecompose->onClick.Invoke();
    // The button and the direct call must reach the same hook, which makes the decompose count 2.
    w->ShowDecomposePage();
    // Invoke runs the listeners directly, so the button answers here although its function is not
    // in openFuncs.
    w->m_btnOneKeyStarUp->onClick.Invoke();
    EXPECT_EQ(decompose, 2);
    EXPECT_EQ(oneKey, 1);

    HeroUIControll controller;
    controller.RegUIMessage();
    // A partial record that raises a level opens the level-up popup.
    Feed({{.no = 1, .id = 1001, .level = 6, .star = 2}}, false);
    EXPECT_EQ(upLv, std::vector<uint32_t>{1});

    // The link result: unlinked level 1 and the grading's initial star, then the partner's.
    Feed({{.no = 1, .id = 1001, .level = 30, .star = 5, .link = 2}, {.no = 2, .id = 5001, .level = 1, .star = 3, .link = 1}});
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnShowHeroLinkResult(2, 1, false);
    Frame();
    HeroLinkResultUI* result = Mgr().GetWindow<HeroLinkResultUI>();
    ASSERT_NE(result, nullptr);
    const auto& rows = result->Rows();
    ASSERT_EQ(rows.size(), 5u);  // stars, level and the three basic attributes
    EXPECT_EQ(HeroTest::ShownStar(rows[0]->NowStars()), 3u);
    // The stars go from 3 to the partner's 5, and the level from 1 to the partner's 30.
    EXPECT_EQ(HeroTest::ShownStar(rows[0]->NewStars()), 5u);
    EXPECT_EQ(rows[1]->m_textNowValue->text(), "1");
    EXPECT_EQ(rows[1]->m_textNewValue->text(), "30");
    EXPECT_EQ(rows[2]->m_textName->text(), "攻击");
    // Of the attribute rows, the first has its background shown and the second has it hidden.
    EXPECT_TRUE(IsActive(rows[2]->m_goBg.get()));
    EXPECT_FALSE(IsActive(rows[3]->m_goBg.get()));
    // The controller is a local object registered by pointer. Its listeners must go before the
    // test ends, or a later event would call into a dead object.
    GameEvent::RemoveListener(IHeroUI_Event::ShowHeroUpLvUI(), &controller, &HeroUIControll::ShowHeroUpLvUI);
    GameEvent::RemoveListener(IHeroUI_Event::ShowHeroCallUI(), &controller, &HeroUIControll::ShowHeroCallUI);
    GameEvent::RemoveListener(IHeroUI_Event::ShowHeroOneKeyStarUpCongratUI(), &controller,
                              &HeroUIControll::ShowHeroOneKeyStarUpCongratUI);
    GameEvent::RemoveListener(IHeroUI_Event::OnShowHeroLinkResult(), &controller, &HeroUIControll::OnShowHeroLinkResult);
    // The hooks hold references to the counters above, so they are reset before those go out of
    // scope.
    HeroScreenHooks::Reset();
}

// The window's dots are badges that follow their nodes' aggregated state.
TEST_F(HeroMainWindowTest, BadgesFollowTheirNodes) {
    // The function is opened before the window, because the picture book's tab and its badge are
    // needed in the table below.
    openFuncs = {kTuJian};
    HeroMainUI* w = Open<HeroMainUI>();
    ASSERT_NE(w, nullptr);
    HeroPage* page = w->Page();
    ASSERT_NE(page, nullptr);
    SwitchTabItem* heroTab = w->SwitchMgr()->GetTabById(static_cast<int>(HeroSubType::Hero));
    SwitchTabItem* bookTab = w->SwitchMgr()->GetTabById(static_cast<int>(HeroSubType::Illustratedbook));
    ASSERT_TRUE(heroTab && bookTab);
    // Pairs each icon with the node it must follow, so that an icon bound to the wrong node fails
    // with that node's number.
    const std::pair<RedNoteIcon*, RedNoteNotify> badges[] = {
        {w->OneKeyStarRedIcon(), RedNoteNotify::RedHeroOneKeyUpStar},
        {w->DecomposeRedIcon(), RedNoteNotify::RedCanDecomposeHero},
        {page->DetailRedIcon(), RedNoteNotify::RedHeroDetail},
        {heroTab->RedIcon(), RedNoteNotify::RedHeroPlanTab},
        {bookTab->RedIcon(), RedNoteNotify::RedHeroIllIllustratedbook}};
    for (const auto& [icon, node] : badges) {
        ASSERT_NE(icon, nullptr) << static_cast<int>(node);
        EXPECT_EQ(icon->Type, RedNoteType::All);
        EXPECT_EQ(icon->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(node).get());
        // The node is lit, the icon checked, and the node put out again, so that it cannot light
        // the badge checked in the next round.
        RedNoteMgr::Instance().GetRedNoteItem(node)->SelfNote(true);
        EXPECT_TRUE(icon->Drawn()) << static_cast<int>(node);
        RedNoteMgr::Instance().GetRedNoteItem(node)->SelfNote(false);
    }
    // The holder of a badge stays shown; the badge draws or not.
    EXPECT_TRUE(IsActive(w->m_tfDecomposeRed.get()));
    // The page works on the window's own tab bar object, which is how opening the detail can hide
    // the window's tabs.
    EXPECT_EQ(page->RectTab(), w->m_rectTabBG.get());
}

// With two resonance heroes the page shows two places, and the lowest is the last one there is.
TEST_F(HeroMainWindowTest, ResonanceWithFewerThanFiveHeroesShowsThoseThereAre) {
    // The last list names the resonance heroes by number, 1 and 3. Hero 2 at level 1 stays outside
    // and must not pull the level down.
    Feed({{.no = 1, .id = 1001, .level = 30, .star = 2}, {.no = 2, .id = 5001, .level = 1, .star = 3},
          {.no = 3, .id = 1002, .level = 20, .star = 2}},
         true, 11, {1, 3});
    HeroGongMingPage* w = Open<HeroGongMingPage>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Places().size(), 5u);
    // Five places exist whatever the number of heroes; only the first two are visible here.
    for (size_t i = 0; i < w->Places().size(); ++i) EXPECT_EQ(w->Places()[i]->Visible(), i < 2) << i;
    // The level is the lower of 30 and 20, so 20. Counting hero 2 would give 1.
    EXPECT_EQ(w->GongMingLevel(), 20u);
    EXPECT_EQ(w->m_textLevel->text(), "20级");
    // At level 20 the press must answer with a tip that the required level is not reached.
    w->m_btnReceive->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{"未达到指定共鸣等级"});
}

// A bare window that only gives the chessboard page a parent to be created on.
class HeroChessboardHostUI : public UIWindow {};

TEST_F(HeroMainWindowTest, ChessboardHelpShowsUntilTheListIsPressed) {
    // The host has no template of its own, so one is added under its class name before it is
    // opened.
    AddWindowTemplate("HeroChessboardHostUI");
    HeroChessboardHostUI* host = Open<HeroChessboardHostUI>();
    ASSERT_NE(host, nullptr);
    auto* page = host->CreateWidgetByType<HeroChessboardPage>(host->transform());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->UseItem(), nullptr);
    EXPECT_EQ(page->UseItem()->GrayColorText(), "808080");
    EXPECT_FALSE(IsActive(page->m_goChessboardTip.get()));
    page->m_btnHelp->onClick.Invoke();
    EXPECT_TRUE(IsActive(page->m_goChessboardTip.get()));
    Frame();
    // This sends a click to the list's scene object instead of invoking a button's listeners.
    // Click must report success, so a list that takes no presses fails here and not at the tip
    // check.
    ASSERT_TRUE(Click(page->m_scrollRect->sceneObject()));
    EXPECT_FALSE(IsActive(page->m_goChessboardTip.get()));
}

}  // namespace
}  // namespace KyvGame
