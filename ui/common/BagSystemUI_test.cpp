// The inventory window.

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/ui/LoopListView.h"
#include "session/player/GoodsInfo.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/ItemWidgetTestUtil.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {
namespace {

using ItemWidgetTest::ItemWidgetFixture;
using Tab = BagSystemTapType;

// Supplies item rows, a logged-in player and a registered controller, so each test fills the bag
// and opens the window through the same event the game uses.
class BagSystemTest : public ItemWidgetFixture {
protected:
    BagSystemTest() {
        // Two places, count and capacity, make the count line readable in the checks, such as
        // "12/1024".
        textRows.push_back({BagSystemUI::kCountText, 2, "{0}/{1}"});
        textRows.push_back({BagSystemUI::kEquipTabText, 0, "Equipment "});
    }
    void SetUp() override {
        for (uint32_t id = 1; id <= 40; ++id) GoodsRow(id, 2, 1, 0);
        GoodsRow(60, 3, 2, 4, {}, 10);  // fragment, ready at ten
        GoodsRow(61, 3, 2, 4, {}, 10);
        GoodsRow(80, 3, 1, 2);          // boxes: shown as new when they arrive
        GoodsRow(81, 3, 1, 2);
        GoodsRow(70, 3, 5, 0);          // material
        GoodsRow(71, 3, 3, 0, {1});     // shown with the materials
        GoodsRow(72, 3, 3, 0, {0});     // not shown
        ItemWidgetFixture::SetUp();
        player = &Login();
        controller = std::make_unique<BagSystemUIController>();
        // Registered last in the setup but before any test body, since Open relies on this
        // listener.
        controller->RegUIMessage();
    }
    void TearDown() override {
        // The controller goes before the base fixture is torn down, because its event listener is
        // registered in its name.
        controller.reset();
        ItemWidgetFixture::TearDown();
    }
    BagSystemUI* Open() {
        GameEvent::Get<IBagSystemUI>()->ShowBagSystemUI();
        // The window is opened asynchronously, so frames have to pass before it can be fetched.
        // Tests check the result for null before using it.
        Frames(2);
        return Mgr().GetWindow<BagSystemUI>();
    }
    // The cells shown per row: shown cells' GIDs, 0 for a hidden cell.
    std::vector<std::vector<uint32_t>> Grid(BagSystemUI* w) {
        std::vector<std::vector<uint32_t>> rows;
        Engine::LoopListView* view = w->m_recycleListWidget->LoopRectView();
        for (int r = 0; r < view->ItemTotalCount(); ++r) {
            Engine::LoopListViewItem* item = view->GetShownItemByItemIndex(r);
            // Rows scrolled out of view have no item, so the result can be shorter than the list's
            // total count.
            if (item == nullptr) continue;
            std::vector<uint32_t> cells;
            for (BagSystemItemGroup* group : w->m_recycleListWidget->GetItemList()) {
                // Rows are matched by their list item and not by position, because reused rows
                // need not be stored in display order.
                if (group->LoopItem() != item) continue;
                for (int c = 0; c < group->Count(); ++c)
                    cells.push_back(Shown(group->GetItem(c)->gameObject()) ? group->GetItem(c)->InfoGID() : 0u);
            }
            rows.push_back(cells);
        }
        return rows;
    }
    PlayerData* player = nullptr;
    std::unique_ptr<BagSystemUIController> controller;
};

// Twelve entries need (12 + 4) / 5 = 3 rows, the last holding two. The bag's GIDs 101 to 112 go
// with items 1 to 12, so sorting by item id leaves them in GID order.
TEST_F(BagSystemTest, TwelvePropsFillTwoRowsAndAPart) {
    for (uint32_t i = 1; i <= 12; ++i) Bag({{100 + i, i, 1}});
    BagSystemUI* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurTapType(), Tab::Prop);
    EXPECT_EQ(w->m_recycleListWidget->LoopRectView()->ItemTotalCount(), 3);
    const auto grid = Grid(w);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0], (std::vector<uint32_t>{101, 102, 103, 104, 105}));
    EXPECT_EQ(grid[2], (std::vector<uint32_t>{111, 112, 0, 0, 0}));
    // Row 3 would begin at entry 15, past the twelve, and a negative row is refused before any
    // arithmetic.
    EXPECT_EQ(w->GetRowByIndex(3), nullptr);
    EXPECT_EQ(w->GetRowByIndex(-1), nullptr);
    EXPECT_EQ(w->m_textCount->text(), "12/1024");
    // Props have no action button, hence the tall grid and the hidden compose button.
    EXPECT_FLOAT_EQ(w->m_tfCenter->sizeDelta().y, BagSystemUI::kTallGrid);
    EXPECT_FALSE(Shown(w->m_btnComposeAll));
    EXPECT_FALSE(Shown(w->m_goNoItem));
}

// The item ids in bag order are 30, 12, 30 and 5. Sorted they give 5 (GID 204), 12 (202), then the
// two 30s, where 201 stays ahead of 203 because the sort is stable.
TEST_F(BagSystemTest, EqualQualitiesSortByItemIdAndKeepTheirOrder) {
    Bag({{201, 30, 1}, {202, 12, 1}, {203, 30, 2}, {204, 5, 1}});
    BagSystemUI* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ShownGoods(), (std::vector<uint32_t>{204, 202, 201, 203}));
}

TEST_F(BagSystemTest, TabsSwitchButtonsRowsAndTheGrid) {
    Bag({{301, 60, 3}, {302, 70, 1}, {303, 71, 1}, {304, 72, 1}});
    BagSystemUI* w = Open();
    ASSERT_NE(w, nullptr);
    // No props: the notice.
    EXPECT_TRUE(Shown(w->m_goNoItem));
    // The bag is not empty here; its four stacks simply belong to other tabs, so the notice
    // follows the tab's list and not the bag.
    EXPECT_TRUE(w->ShownGoods().empty());
    // Clicks the real button so that the tab type passes through the event parameter, a path that
    // a direct call to ShowChooseTapTypeItems would skip.
    w->Taps()[1]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(w->CurTapType(), Tab::Debris);
    EXPECT_TRUE(Shown(w->m_btnComposeAll));
    // Three of the ten fragments needed are not enough for the dot.
    EXPECT_FALSE(w->ComposeAllRed());
    EXPECT_FLOAT_EQ(w->m_tfCenter->sizeDelta().y, BagSystemUI::kShortGrid);
    ASSERT_FALSE(w->m_recycleListWidget->GetItemList().empty());
    EXPECT_FLOAT_EQ(w->m_recycleListWidget->GetItemList()[0]->rectTransform()->sizeDelta().y, BagSystemUI::kDebrisRow);
    EXPECT_TRUE(w->Taps()[1]->Selected());
    EXPECT_FALSE(w->Taps()[0]->Selected());
    // A fragment at ten is ready: the compose-all dot and the tab's.
    Bag({{301, 60, 10}});
    // Raised by hand to run the window's reload. Debris is the chosen tab, so the same pass
    // updates both the tab's dot and the compose-all dot.
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerBagDataChange();
    EXPECT_TRUE(w->ComposeAllRed());
    EXPECT_TRUE(Shown(w->Taps()[1]->m_goRedPoint));
    // Materials: type 5 and the shown type-3 goods.
    w->ShowChooseTapTypeItems(Tab::Material);
    // GID 304 is left out although it is in the bag, because its item 72 is the type-3 row that is
    // not shown.
    EXPECT_EQ(w->ShownGoods(), (std::vector<uint32_t>{302, 303}));
    EXPECT_FALSE(Shown(w->m_btnComposeAll));
    EXPECT_FLOAT_EQ(w->m_tfCenter->sizeDelta().y, BagSystemUI::kTallGrid);
}

// Follows one icon through three fills: a known fragment, an unknown item on the same tab, and
// that item on another tab. It pins down when the bar is written, kept and hidden.
TEST_F(BagSystemTest, AFragmentCellShowsItsCountAndProgressFromWhatItShows) {
    Bag({{301, 60, 3}});
    BagSystemUI* w = Open();
    ASSERT_NE(w, nullptr);
    w->ShowChooseTapTypeItems(Tab::Debris);
    ASSERT_FALSE(w->m_recycleListWidget->GetItemList().empty());
    BagSystemItem* cell = w->m_recycleListWidget->GetItemList()[0]->GetItem(0);
    ASSERT_NE(cell->m_rewardItem, nullptr);
    RewardItem* icon = cell->m_rewardItem;
    ASSERT_NE(icon->m_textProgress, nullptr);
    EXPECT_TRUE(Shown(icon->m_goProgressSlider));
    EXPECT_EQ(icon->m_textProgress->text(), "3/10");
    EXPECT_EQ(icon->m_textNum->text(), "3");
    // An item the tables do not know shows no display data: the bar stays as it was.
    GoodsInfo unknown;
    // The count of 7 differs from the 3 shown before, so an update made by mistake would be
    // visible in the progress text.
    unknown.UpdateData(999999, 0, 7);
    cell->InitItem(&unknown, Tab::Debris);
    EXPECT_TRUE(Shown(icon->m_goProgressSlider));
    EXPECT_EQ(icon->m_textProgress->text(), "3/10");
    // Other tabs hide it.
    cell->InitItem(&unknown, Tab::Prop);
    // Hiding does not depend on the goods row: outside Debris the bar is switched off even for an
    // item the tables lack.
    EXPECT_FALSE(Shown(icon->m_goProgressSlider));
}

// Two new items share the props tab, which shows that a cell's dot follows its own item while the
// tab's dot lasts until the last new one is tapped.
TEST_F(BagSystemTest, TappingANewItemClearsItsDots) {
    Bag({{401, 80, 1}, {402, 81, 1}}, /*isOld*/ false);
    BagSystemUI* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Taps()[0]->m_goRedPoint));
    BagSystemItemGroup* row = w->m_recycleListWidget->GetItemList()[0];
    EXPECT_TRUE(row->GetItem(0)->RedShown());
    // Goes through the icon's own button, so the handler bound in InitItem is tested along with
    // the clearing of the mark.
    row->GetItem(0)->m_rewardItem->m_btn->onClick.Invoke();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(row->GetItem(0)->RedShown());
    // GID 402 is still new, so the tab keeps its dot.
    EXPECT_TRUE(Shown(w->Taps()[0]->m_goRedPoint));
    row->GetItem(1)->m_rewardItem->m_btn->onClick.Invoke();
    EXPECT_FALSE(Shown(w->Taps()[0]->m_goRedPoint));
}

// Uses hooks for both the pieces and their drawing, so blank entries are enough: the test is about
// the count line and the button, not the look of a piece.
TEST_F(BagSystemTest, EquipmentTabCountsThePieces) {
    std::vector<std::shared_ptr<const net::CSEquipEntry>> pieces;
    for (int i = 0; i < 37; ++i) {
        auto e = std::make_shared<net::CSEquipEntry>();
        pieces.push_back(e);
    }
    ItemWidgetHooks::equipEntries = [&pieces] { return pieces; };
    int shown = 0;
    ItemWidgetHooks::showEquipItem = [&shown](UIWindowBase&, Engine::Transform*, const net::CSEquipEntry&) { ++shown; };
    BagSystemUI* w = Open();
    ASSERT_NE(w, nullptr);
    w->ShowChooseTapTypeItems(Tab::Equip);
    EXPECT_EQ(w->m_textCount->text(), "Equipment 37/512");
    EXPECT_EQ(w->EquipCount(), 37u);
    // Checks for some drawing rather than 37 calls, because the list asks only for the rows it
    // displays.
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(Shown(w->m_btnDecomposeEquip));
    w->m_btnDecomposeEquip->onClick.Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"EquipDecomposeUI 0"}));
    // Compose all without a ready fragment: its tip.
    w->OnClickComposeAll();
    // Called directly, as the compose button is hidden on this tab. The bag holds no fragments, so
    // the click must end in the tip.
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "id:" + std::to_string(BagSystemUI::kNoFragmentTip));
}

}  // namespace
}  // namespace KyvGame
