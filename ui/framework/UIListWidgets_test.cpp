// Event items, recycling list items and template lists.

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

class Card : public UIEventItem<Card> {};

class Row : public UILoopItemWidget {
public:
    // Counts OnCreate calls over all rows. Being static it outlives a test, so SetUp resets it to
    // 0.
    static inline int creations = 0;
    void OnCreate() override { ++creations; }
};

class Cell : public UIWindowWidget, public IWukUITemplateItem<int> {
public:
    // -1 marks a cell that Refresh has not reached; the test data holds no negative values.
    int value = -1;
    void Refresh(int data) override { value = data; }
};

class Page : public UIWindow {};

class UIListWidgetsTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // Anchors from 0 to 1 with no size delta stretch the page over its whole parent.
        nlohmann::json full = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
        Engine::Testing::TemplateBuilder b("Page");
        b.Set("", "rect", full)
            .Component("", "Canvas", {{"overrideSorting", true}})
            .Component("", "GraphicRaycaster")
            .Object("m_goCard")
            .Set("m_goCard", "rect", {{"sizeDelta", {100, 100}}, {"anchoredPosition", {-500, 0}}})
            .Component("m_goCard", "Image")
            .Object("Cells")
            .Object("List")
            .Set("List", "rect", {{"sizeDelta", {400, 300}}})
            .Component("List", "Image")
            .Component("List", "RectMask2D")
            .Component("List", "ScrollRect", {{"content", {{"$ref", "List/Content"}}}, {"viewport", {{"$ref", "List"}}},
                                              {"horizontal", false}})
            .Component("List", "LoopListView")
            .Object("List/Content")
            .Set("List/Content", "rect", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 0}}})
            .Object("List/Content/Row")
            .Set("List/Content/Row", "rect", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 50}}})
            .Component("List/Content/Row", "LoopListViewItem");
        // The path is "UI/" plus the type name, which is what UIManager::GetUIResourcePath builds
        // for an unregistered type; ShowWindow<Page> needs the template in place before it runs.
        b.AddToResources("UI/Page");
        Engine::Testing::TemplateBuilder("Cell").Object("Label").AddToResources("UI/Cell");
        StartUISys();
        page = Mgr().ShowWindow<Page>(false);
        ASSERT_NE(page, nullptr);
        Row::creations = 0;
    }
    Page* page = nullptr;
};

// The second bind finds the slot filled and installs nothing, so one click yields one entry, with
// the new action and its parameter: "second:9", and neither "first:1" nor a repeat.
TEST_F(UIListWidgetsTest, ClickBindsOnceAndTheLatestActionWins) {
    Card* card = page->CreateWidget<Card>("m_goCard");
    ASSERT_NE(card, nullptr);
    std::vector<std::string> heard;
    card->BindClickEvent([&](Card* c) { heard.push_back("first:" + std::to_string(c == card)); }, 5);
    card->BindClickEvent([&](Card* c) { heard.push_back("second:" + std::to_string(std::any_cast<int>(c->EventParam1()))); },
                         9);
    EXPECT_EQ(card->gameObject()->GetComponents<Engine::Button>().size(), 1u);
    EXPECT_EQ(card->gameObject()->GetComponent<Engine::Button>()->transition(), Engine::Selectable::Transition::None);
    Frame();
    ASSERT_TRUE(Click(card->gameObject()));
    EXPECT_EQ(heard, (std::vector<std::string>{"second:9"}));
    EXPECT_FALSE(card->EventParam2().has_value());
    EXPECT_TRUE(card->IsClickSound);
    EXPECT_EQ(card->ClickSoundName, 2);
}

// One click is a press and a release, so the two triggers report true and then false.
TEST_F(UIListWidgetsTest, PressReportsDownThenUp) {
    Card* card = page->CreateWidget<Card>("m_goCard");
    std::vector<bool> presses;
    card->BindPressEvent([&](Card*, bool down) { presses.push_back(down); });
    Frame();
    ASSERT_TRUE(Click(card->gameObject()));
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

TEST_F(UIListWidgetsTest, ClickAddsTheKitButtonWithTheItemsSoundSettings) {
    Card* card = page->CreateWidget<Card>("m_goCard");
    // Has to come before the bind, which copies the settings to the button when it installs the
    // hook.
    card->IsClickSound = false;
    card->ClickSoundName = 4;
    card->BindClickEvent([](Card*) {});
    auto* kit = card->gameObject()->GetComponent<WukGame::UIButton>();
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(kit->isClickSound);
    EXPECT_EQ(kit->clickSoundName, 4);
}

TEST_F(UIListWidgetsTest, PointerButtonBindsClickAndLongPress) {
    Card* card = page->CreateWidget<Card>("m_goCard");
    int clicks = 0;
    std::vector<bool> presses;
    // Both binds meet the same WukButton: the first adds it, the second finds it through
    // GetComponent. No Engine::Button appears, since only BindClickEvent adds one.
    card->BindClickEventEx([&](Card*) { ++clicks; });
    card->BindPressEventEx([&](Card*, bool fired) { presses.push_back(fired); }, {}, {}, {}, 0.5f);
    auto* button = card->gameObject()->GetComponent<WukGame::WukButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(card->gameObject()->GetComponents<WukGame::WukButton>().size(), 1u);
    EXPECT_FLOAT_EQ(button->durationThreshold, 0.5f);
    EXPECT_EQ(card->gameObject()->GetComponent<Engine::Button>(), nullptr);
    Frame();
    // The mouse: a released touch also leaves the object, which cancels once more.
    ASSERT_TRUE(Click(card->gameObject(), Engine::PointerEventData::kMouseId));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, std::vector<bool>{false});  // released before the threshold
    Engine::Vector2 at = ScreenCenterOf(card->gameObject());
    // Press and release are separate here so that the frames in between carry the hold past the
    // 0.5 threshold. The long press then adds true, and the release adds false as its cancel.
    Engine::UIInput::Press(at, Engine::PointerEventData::kMouseId);
    Frames(40);
    Engine::UIInput::Release(at, Engine::PointerEventData::kMouseId);
    Frame();
    EXPECT_EQ(presses, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(clicks, 1);  // a long press swallows its click
}

TEST_F(UIListWidgetsTest, RecycledItemObjectsKeepTheirWidget) {
    auto* list = page->CreateWidget<UIRecycleListViewWidget<Row>>("List");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->LoopRectView(), nullptr);
    // The callback runs whenever the view needs a row. CreateItem gives a new or a known widget,
    // and UpdateItem must follow in both cases because a known one still has its former index.
    list->LoopRectView()->InitListView(100, [&](Engine::LoopListView*, int index) -> Engine::LoopListViewItem* {
        Row* row = list->CreateItem("Row");
        if (row == nullptr) return nullptr;
        row->UpdateItem(index);
        return row->LoopItem();
    });
    Frame();
    int shown = list->LoopRectView()->ShownItemCount();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(list->GetItemCount(), shown);
    EXPECT_EQ(Row::creations, shown);
    // Far down the list the same item objects come back: no new widgets.
    list->LoopRectView()->MovePanelToItemIndex(50);
    Frame();
    EXPECT_EQ(list->GetItemCount(), static_cast<int>(list->GetItemList().size()));
    EXPECT_LE(list->GetItemCount(), shown + 2);
    EXPECT_EQ(Row::creations, list->GetItemCount());
    Engine::LoopListViewItem* item = list->LoopRectView()->GetShownItemByItemIndex(50);
    ASSERT_NE(item, nullptr);
    Row* row = list->GetItem(item->ItemId());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Index(), 50);
    // Handing over an object that already has a widget finds it by ItemId, so the same pointer
    // returns and nothing is created.
    EXPECT_EQ(list->CreateItem(item), row);
    // No item object comes back for an unknown name, and CreateItem passes that on as null.
    EXPECT_EQ(list->CreateItem("NoSuchTemplate"), nullptr);
}

TEST_F(UIListWidgetsTest, TemplateListGrowsHidesAndRefreshes) {
    WukUITemplateList<Cell, int> cells(page, page->FindChild("Cells"));
    std::vector<int> vs{10, 20};
    cells.AdjustNum(vs);
    ASSERT_EQ(cells.size(), 2u);
    // With no data given only the count drops: cell 1 is hidden but stays in the vector as a
    // spare.
    cells.AdjustNum(1, nullptr, false);
    EXPECT_FALSE(cells[1]->Visible());
    std::vector<int> three{1, 2, 3};
    // Cell 1 is shown again and cell 2 is created. With reverse set, cell i gets the value at 3 -
    // 1 - i, so cell 0 reads index 2, which holds 3.
    cells.AdjustNum(3, &three, true);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[1]->Visible());
    EXPECT_EQ(cells[0]->value, 3);
    EXPECT_EQ(cells[1]->value, 2);
    EXPECT_EQ(cells[2]->value, 1);
    cells.AdjustNum(0, nullptr, false);
    EXPECT_EQ(cells.ValidCount(), 0);
    for (Cell* c : cells) EXPECT_FALSE(c->Visible());
    // Hiding does not touch the data, so cell 0 still has the 3 from the reversed refresh.
    EXPECT_EQ(cells[0]->value, 3);
}

}  // namespace
}  // namespace KyvGame::UiTest
