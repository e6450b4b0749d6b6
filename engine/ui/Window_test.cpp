// A small window built from a template: a title, a close button, a tab toggle and a recycling list of
// 100 items with a buy button each, driven through the test harness as a player would.

#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using nlohmann::json;

// nlohmann::json reads a braced list of pairs that start with strings as an object, so this gives
// one object with five keys. Where both anchors are equal, as for List, sizeDelta is the size
// itself (400 by 500). Where they differ, it is added to the stretched span: the item's {0, 100}
// means full width and 100 high.
json Rect(std::vector<float> amin, std::vector<float> amax, std::vector<float> size, std::vector<float> pos = {0, 0},
          std::vector<float> pivot = {0.5f, 0.5f}) {
    return {{"anchorMin", amin}, {"anchorMax", amax}, {"sizeDelta", size}, {"anchoredPosition", pos}, {"pivot", pivot}};
}

// SetUp wires the listeners to closed and bought, so a test clicks through the harness and then
// reads those two members to see what reached the game side.
class WindowTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Testing::TemplateBuilder b("ShopWindow");
        b.Set("", "rect", Rect({0, 0}, {1, 1}, {0, 0}))
            .Set("", "layer", "UI")
            .Component("", "Canvas", {{"sortingOrder", 10}})
            .Component("", "CanvasScaler", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", {1334, 750}}})
            .Component("", "GraphicRaycaster")
            .Object("Title")
            .Set("Title", "rect", Rect({0, 1}, {1, 1}, {0, 60}, {0, -30}))
            .Component("Title", "Text", {{"text", "Shop"}, {"fontSize", 30}, {"alignment", "MiddleCenter"}})
            .Object("Close")
            .Set("Close", "rect", Rect({1, 1}, {1, 1}, {60, 60}, {-30, -30}))
            .Component("Close", "Image", {{"color", "#ff0000"}})
            .Component("Close", "Button")
            .Object("Tab")
            .Set("Tab", "rect", Rect({0, 1}, {0, 1}, {120, 40}, {60, -80}))
            .Component("Tab", "Image")
            .Component("Tab", "Toggle", {{"isOn", false}, {"graphic", {{"$ref", "Tab/Check"}, {"component", "Image"}}}})
            .Object("Tab/Check")
            .Component("Tab/Check", "Image")
            .Object("List")
            .Set("List", "rect", Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {400, 500}, {0, -50}))
            .Component("List", "Image")
            .Component("List", "RectMask2D")
            .Component("List", "ScrollRect",
                       {{"content", {{"$ref", "List/Content"}}},
                        {"viewport", {{"$ref", "List"}}},
                        {"horizontal", false},
                        {"movementType", "Clamped"},
                        {"inertia", false}})
            .Component("List", "LoopListView")
            .Object("List/Content")
            .Set("List/Content", "rect", Rect({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}))
            .Object("List/Content/Item")
            .Set("List/Content/Item", "rect", Rect({0, 1}, {1, 1}, {0, 100}))
            .Component("List/Content/Item", "LoopListViewItem", {{"Padding", 10}})
            .Object("List/Content/Item/Label")
            .Set("List/Content/Item/Label", "rect", Rect({0, 0}, {1, 1}, {-120, 0}, {-60, 0}))
            .Component("List/Content/Item/Label", "Text", {{"fontSize", 24}})
            .Object("List/Content/Item/Buy")
            .Set("List/Content/Item/Buy", "rect", Rect({1, 0.5f}, {1, 0.5f}, {100, 60}, {-60, 0}))
            .Component("List/Content/Item/Buy", "Image")
            .Component("List/Content/Item/Buy", "Button");
        SceneObjectTemplate* t = b.AddToResources("UI/ShopWindow");
        ASSERT_NE(t, nullptr);
        // Template errors are caught before instantiation, with the log as the message. A fatal
        // failure in SetUp makes gtest skip the test body, so the tests can use window and list
        // without checking them.
        ASSERT_EQ(t->errorCount(), 0) << log().Text();
        window = Instantiate(t);
        ASSERT_NE(window, nullptr);
        Find("Close")->GetComponent<Button>()->onClick.AddListener([this] { closed = true; });
        list = Find("List")->GetComponent<LoopListView>();
        // Runs when the list needs a row for index i. Rows are recycled, so whatever depends on
        // the index, here the label and the buy listener, has to be set again on each call.
        list->InitListView(100, [this](LoopListView* v, int i) -> LoopListViewItem* {
            LoopListViewItem* item = v->NewListViewItem("Item");
            item->transform()->Find("Label")->sceneObject()->GetComponent<Text>()->SetText("Item " + std::to_string(i));
            Button* buy = item->transform()->Find("Buy")->sceneObject()->GetComponent<Button>();
            // A reused row still carries the listener of its former index. Without this line a row
            // that went from item 0 to item 6 would add both 0 and 6 to bought on one click.
            buy->onClick.RemoveAllListeners();
            // The index is captured by value, so the listener keeps the number the row was filled
            // with.
            buy->onClick.AddListener([this, i] { bought.push_back(i); });
            return item;
        });
        Tick();
    }
    // Paths are relative to the window root, with slashes between levels. Returns null when
    // nothing is found there.
    SceneObject* Find(std::string_view path) {
        Transform* t = window->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    // Null when the index has no row at present. A row that is built but clipped still gives its
    // button, which the clipped click below depends on.
    SceneObject* ItemButton(int index) {
        LoopListViewItem* item = list->GetShownItemByItemIndex(index);
        return item ? item->transform()->Find("Buy")->sceneObject() : nullptr;
    }
    SceneObject* window = nullptr;
    LoopListView* list = nullptr;
    bool closed = false;
    std::vector<int> bought;
};

TEST_F(WindowTest, ClickScrollAndReadTheWindow) {
    // 500 px of list, items of 110: 0..4 overlap it, 5 is the one more.
    EXPECT_EQ(list->ShownItemIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    std::vector<std::string> texts = VisibleTexts(window);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Shop");
    EXPECT_EQ(texts[1], "Item 0");
    // Item 5 is built but clipped away below the viewport.
    std::string dump = DumpWindow(window);
    // The four lines are matched as one string, so their order counts too, and nothing may be
    // printed between them. The order is that in which SetUp adds the objects.
    EXPECT_NE(dump.find("Text Title \"Shop\"\nButton Close\nToggle Tab off\nScrollRect List 0,1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Text List/Content/Item/Label \"Item 4\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("\"Item 5\""), std::string::npos) << dump;

    ASSERT_TRUE(Click(ItemButton(2)));
    EXPECT_EQ(bought, (std::vector<int>{2}));
    ASSERT_TRUE(Click(window, "Tab"));
    EXPECT_TRUE(Find("Tab")->GetComponent<Toggle>()->isOn());

    // Scrolling down by 5 items: the content follows the pointer from where the drag began (55 px in).
    Vector2 at = ScreenCenterOf(Find("List"));
    // The drag goes in 11 steps of 55 px. The first step starts the drag and moves nothing, so the
    // content travels 605 - 55 = 550 px, exactly five items of 110.
    Drag(at, at + Vector2(0, 605), 11);
    std::vector<int> shown = list->ShownItemIndexes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 5);
    ASSERT_TRUE(Click(ItemButton(6)));
    EXPECT_EQ(bought, (std::vector<int>{2, 6}));
    // The viewport now covers 550 to 1050 of the content. Item 9 starts at 990, so its top 60 px
    // are inside and it counts as visible.
    EXPECT_NE(DumpWindow(window).find("\"Item 9\""), std::string::npos);
    // A clipped button cannot be clicked.
    SceneObject* hidden = ItemButton(shown.back());
    ASSERT_NE(hidden, nullptr);
    // The result of the click is not looked at; the proof is that bought still has two entries.
    Click(hidden);
    EXPECT_EQ(bought.size(), 2u);

    // Jump to the end, then close.
    list->MovePanelToItemIndex(99);
    Tick();
    // Index 99 is the last of the 100 items, so at the end of the list no spare row follows it.
    EXPECT_EQ(list->ShownItemIndexes().back(), 99);
    EXPECT_NE(DumpWindow(window).find("\"Item 99\""), std::string::npos);
    ASSERT_TRUE(Click(window, "Close"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(log().ExceptionCount(), 0u);
    EXPECT_EQ(log().ErrorCount(), 0u) << log().Text();
}

}  // namespace
}  // namespace Engine
