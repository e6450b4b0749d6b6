/*
 * Drives the decoration page inside an opened style window and checks its buttons, costs, preview
 * sprites, tips, red dots and layout. Tests that depend on owned items send them through
 * UpdatePlayerHeadInfo before OpenPage. They then pass items straight to
 * UpdateDecorationSelectParam or press a cell of the grid. The tab name test alone needs no
 * window, because GetTabNameByType is static.
 */
#include "config/FuncGateOverrideTestUtil.h"
#include "features/profile/decoration/StyleDecorationPage.h"

#include <gtest/gtest.h>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/testing/UiHarness.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/fashion/StyleUI.h"
#include "features/profile/widgets/PlayerHeadItem.h"

namespace KyvGame::ProfileTest {
namespace {

class StyleDecorationPageTest : public ProfileFixture {
protected:
    // Runs one frame after opening so that the window can be looked up with its page. It returns
    // null instead of asserting, since gtest's ASSERT macros work only in functions returning
    // void; callers must check the result.
    StyleDecorationPage* OpenPage() {
        StyleUI::Open(StylePageType::Decoration);
        Frame();
        StyleUI* ui = Window<StyleUI>();
        return ui ? ui->Switch()->GetChildPage<StyleDecorationPage>() : nullptr;
    }
};

TEST_F(StyleDecorationPageTest, TheButtonsAndCostOfASelectionByKindAndState) {
    // The default head and the plain frames are owned and in use; the golden frame is owned since now
    // (it lasts 72 hours), not worn.
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1001, 0}}, {{2001}, {2002, 0, static_cast<uint32_t>(kProfileNow)}}, {{3001}}, 1001, 0, 2001, 3001));
    StyleDecorationPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The flags follow the order of the checks in the loop: four buttons, then the two cost areas.
    // The owned frame 2002, for example, sets only change, while the badge frame 2003 sets unlock
    // and itemCost.
    struct Case {
        const char* what;
        HeadItemPtr item;
        bool change, unlock, wear, go, currency, itemCost;
    };
    const Case cases[] = {
        {"head in use", Heads().GetHeadItemParam(1001, 0), false, false, true, false, false, false},
        {"locked head sold for gold", Heads().GetHeadItemParam(1002, 0), false, true, false, false, true, false},
        {"locked head given to veterans", Heads().GetHeadItemParam(1004, 1), false, false, false, true, false, false},
        {"frame in use", Heads().GetHeadFrameItem(2001), false, false, true, false, false, false},
        {"owned frame", Heads().GetHeadFrameItem(2002), true, false, false, false, false, false},
        {"frame made of badges", Heads().GetHeadFrameItem(2003), false, true, false, false, false, true},
        // Sold for currency: the go button stays beside the price and the unlock button.
        {"chat frame sold for diamonds", Heads().GetChatFrameItem(3002), false, true, false, true, true, false},
    };
    // All cases run on the same page, so each one also proves that the state of the case before is
    // cleared. Going from frame 2003 to chat frame 3002 must hide the item cost and show the
    // currency cost.
    for (const Case& c : cases) {
        // A null item would quietly test the empty selection instead of the named case, so the
        // test stops here.
        ASSERT_TRUE(c.item) << c.what;
        page->UpdateDecorationSelectParam(c.item);
        EXPECT_EQ(Shown(page->m_btnChange.get()), c.change) << c.what;
        EXPECT_EQ(Shown(page->m_btnUnlock.get()), c.unlock) << c.what;
        EXPECT_EQ(Shown(page->m_btnWear.get()), c.wear) << c.what;
        EXPECT_EQ(Shown(page->m_btnGoto.get()), c.go) << c.what;
        EXPECT_EQ(Shown(page->m_goCurrencyCost.get()), c.currency) << c.what;
        EXPECT_EQ(Shown(page->m_goItemCost.get()), c.itemCost) << c.what;
    }
    // No selection: the area empties and every button hides.
    page->UpdateDecorationSelectParam(nullptr);
    // The last case left the unlock and go buttons shown, so this fails if a null selection merely
    // returns early.
    for (Engine::Button* b : {page->m_btnChange.get(), page->m_btnUnlock.get(), page->m_btnWear.get(), page->m_btnGoto.get()}) EXPECT_FALSE(Shown(b));
    EXPECT_TRUE(TextOf(page->m_textName.get()).empty());
}

TEST_F(StyleDecorationPageTest, AFrameShortOfItsBadgesShowsTheTipAndThePreviewKeepsTheLastHeadInTheLastFrame) {
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1001, 0}}, {{2001}}, {}, 1001, 0, 2001));
    StyleDecorationPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The head is chosen before the frame, and the preview must then combine both: the second
    // selection replaces the frame sprite but keeps head_1002.
    page->UpdateDecorationSelectParam(Heads().GetHeadItemParam(1002, 0));
    page->UpdateDecorationSelectParam(Heads().GetHeadFrameItem(2003));
    EXPECT_EQ(page->Preview()->IconSprite(), "head_1002");
    EXPECT_EQ(page->Preview()->FrameSprite(), "frame_2003");
    // One piece of item 50101 still leaves frame 2003 short of its price, so the unlock click has
    // to end in the tip.
    GiveItem(50101, 1);
    page->OnClickUnlockBtn();
    EXPECT_EQ(shownTips.back(), G::R(StyleDecorationPage::kTextItemShort));
}

TEST_F(StyleDecorationPageTest, ClickingAHeadIconMarksItSeenAndASecondClickSelectsNothingNew) {
    Player().BodyType = 1;
    Heads().OnLoginData();
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1001, 0}, {1004, 1}}, {{2001}}, {}, 1001, 0, 2001));
    // The red mark must be there before the click, or its absence afterwards would prove nothing.
    ASSERT_TRUE(Heads().GetHeadItemParam(1004, 1)->CheckRed());
    StyleDecorationPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* icons = page->Switch()->GetChildPage<StyleDecorationHeadIconPage>();
    ASSERT_NE(icons, nullptr);
    StyleDecorationItemBase* veteran = nullptr;
    // Searches the shown cells for the item instead of using a fixed index, because the position
    // depends on the page's sort order.
    for (auto* item : icons->ShownItems())
        if (item->GetData() == Heads().GetHeadItemParam(1004, 1)) veteran = item;
    ASSERT_NE(veteran, nullptr);
    EXPECT_TRUE(Shown(veteran->m_tfRedPoint.get()));
    int selections = 0;
    // The listener writes to selections by reference. Since owner is declared after the counter,
    // it is destroyed first; keep that order.
    EventOwner owner;
    GameEvent::AddListener(IStyleUI_Event::UpdateDecorationSelectParam(), EventListener::Callable(&owner, [&selections](const HeadItemPtr&) { ++selections; }));
    Press(veteran->m_btnClick.get());
    // A single click may raise the event more than once, so only a minimum is checked and the
    // exact count is stored below.
    EXPECT_GE(selections, 1);
    EXPECT_TRUE(HeadSaveDataMgr::Instance().IsClicked(1004));
    EXPECT_FALSE(Shown(veteran->m_tfRedPoint.get()));
    EXPECT_EQ(page->Selection(), Heads().GetHeadItemParam(1004, 1));
    const int before = selections;
    // Calls the tab page directly with the widget already selected. The count must stay at its
    // stored value, which shows that the repeat is filtered in UpdatePageSelectData and not just
    // in the button's click handler.
    icons->UpdatePageSelectData(veteran);
    EXPECT_EQ(selections, before) << "the selected item again raises no selection";
}

TEST_F(StyleDecorationPageTest, AClosedChatFrameFunctionLeavesTwoTabs) {
    testing::FuncGateOverride gates;
    gates.closed = {StyleDecorationPage::kFuncChatFrame};
    // The override must be in place before the page opens, since the number of tabs is settled
    // while it opens.
    gates.Install();
    StyleDecorationPage* page = OpenPage();
    // Removed before the assertion on purpose of clean-up: a failing ASSERT returns from the test
    // at once and would leave the closed gate in force for later tests.
    testing::FuncGateOverride::Remove();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Switch()->TabCount(), 2);
}

TEST_F(StyleDecorationPageTest, EachTabIsNamedByItsKind) {
    // Literal text ids are used instead of the page's constants, so a changed constant makes this
    // test fail.
    EXPECT_EQ(StyleDecorationPage::GetTabNameByType(StyleDecorationPageType::HeadIcon), 20080010);
    EXPECT_EQ(StyleDecorationPage::GetTabNameByType(StyleDecorationPageType::HeadFrame), 20080011);
    EXPECT_EQ(StyleDecorationPage::GetTabNameByType(StyleDecorationPageType::ChatFrame), 20080023);
    EXPECT_EQ(StyleDecorationPage::GetTabNameByType(StyleDecorationPageType::Max), 0);
}

// The page sits clear of the window's name panel and back button; the shown buttons, the cost and the
// description never cover one another, and the grid's items lie apart inside the tab area.
TEST_F(StyleDecorationPageTest, ThePageItsButtonsCostAndItemsLieApart) {
    using Engine::Testing::Overlap;
    using Engine::Testing::WorldRectOf;
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1001, 0}}, {{2001}, {2002, 0, static_cast<uint32_t>(kProfileNow)}}, {{3001}}, 1001, 0, 2001, 3001));
    StyleDecorationPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    StyleUI* ui = Window<StyleUI>();
    ASSERT_NE(ui, nullptr);
    const Engine::Rect area = WorldRectOf(page->transform());
    EXPECT_FALSE(Overlap(area, WorldRectOf(ui->m_goNameAttr->transform())));
    EXPECT_FALSE(Overlap(area, WorldRectOf(ui->m_btnClose->transform())));
    EXPECT_FALSE(Overlap(area, WorldRectOf(ui->m_btnCloseAll->transform())));
    // Between them these six items bring up every button and both cost areas: 1001 shows wear,
    // 1002 unlock with a currency cost, 1004 go, 2002 change, 2003 the item cost, and 3002 unlock
    // beside go.
    const HeadItemPtr selections[] = {Heads().GetHeadItemParam(1001, 0), Heads().GetHeadItemParam(1002, 0), Heads().GetHeadItemParam(1004, 1),
                                      Heads().GetHeadFrameItem(2002), Heads().GetHeadFrameItem(2003), Heads().GetChatFrameItem(3002)};
    for (const HeadItemPtr& item : selections) {
        ASSERT_TRUE(item);
        page->UpdateDecorationSelectParam(item);
        // Only visible buttons and costs are collected, because hidden ones may share the same
        // place. The name and description are always added.
        std::vector<Engine::Transform*> shown;
        for (Engine::Button* b : {page->m_btnChange.get(), page->m_btnUnlock.get(), page->m_btnWear.get(), page->m_btnGoto.get()})
            if (Shown(b)) shown.push_back(b->transform());
        for (Engine::SceneObject* go : {page->m_goCurrencyCost.get(), page->m_goItemCost.get()})
            if (Shown(go)) shown.push_back(go->transform());
        for (Engine::Text* t : {page->m_textName.get(), page->m_textDesc.get()}) shown.push_back(t->transform());
        // Starting j at i + 1 tests each pair once and never an element against itself. Chat frame
        // 3002 gives five elements (unlock, go, currency cost, name, description), hence ten
        // pairs.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(WorldRectOf(shown[i]), WorldRectOf(shown[j]))) << shown[i]->sceneObject()->name() << " over " << shown[j]->sceneObject()->name();
    }
    auto* icons = page->Switch()->GetChildPage<StyleDecorationHeadIconPage>();
    ASSERT_NE(icons, nullptr);
    const Engine::Rect tabArea = WorldRectOf(page->m_tfActivityNodeContent.get());
    std::vector<Engine::Rect> cells;
    for (StyleDecorationItemBase* item : icons->ShownItems()) {
        const Engine::Rect r = WorldRectOf(item->transform());
        // Only the left and right edges are held to the tab area; the vertical position is not
        // checked. The 0.01 leaves room for float rounding.
        EXPECT_GE(r.xMin(), tabArea.xMin() - 0.01f);
        EXPECT_LE(r.xMax(), tabArea.xMax() + 0.01f);
        // The cell is compared with those gathered before it and added afterwards, so it is never
        // tested against itself.
        for (const Engine::Rect& other : cells) EXPECT_FALSE(Overlap(r, other));
        cells.push_back(r);
    }
    // With fewer than two cells the overlap check above would have compared nothing and still
    // passed.
    EXPECT_GE(cells.size(), 2u);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
