#include "engine/ui/LoopListView.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/testing/UiFixture.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using Testing::CreateUiObject;

class LoopListViewTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = Testing::CreateCanvas();
        SceneObject* view = CreateUiObject("List", canvas, {300, 250});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        SceneObject* c = CreateUiObject("Content", view, {0, 0});
        content = c->GetComponent<RectTransform>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        scroll->SetViewport(view->GetComponent<RectTransform>());
        // Two templates: rows of 40 and headers of 60.
        SceneObject* row = CreateUiObject("Row", c, {300, 40});
        row->AddComponent<Text>();
        CreateUiObject("Header", c, {300, 60});
        list = view->AddComponent<LoopListView>();
    }
    void Init(int count, LoopListViewInitParam params = {}) {
        list->InitListView(
            count,
            [this](LoopListView* v, int i) -> LoopListViewItem* {
                if (i >= limit || i < from) return nullptr;
                ++built;
                LoopListViewItem* item = v->NewListViewItem(i % 10 == 0 ? "Header" : "Row");
                if (auto* t = item->GetComponent<Text>()) t->SetText("row " + std::to_string(i));
                return item;
            },
            params);
    }
    SceneObject* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    LoopListView* list = nullptr;
    int built = 0;
    int limit = 1 << 30;
    int from = 0;
};

TEST_F(LoopListViewTest, ShowsTheItemsOverlappingTheViewportPlusOne) {
    Init(100, {20, 0});
    // 60 + 40 x 4 = 220 < 250, the sixth item overlaps, then one more.
    EXPECT_EQ(list->ShownItemIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list->GetShownItemByItemIndex(0)->ItemPrefabName(), "Header");
    EXPECT_EQ(list->GetShownItemByItemIndex(3)->ItemPrefabName(), "Row");
    EXPECT_EQ(list->GetShownItemByItemIndex(7), nullptr);
    // Items not yet shown count as long as the first template; the shown header is measured.
    EXPECT_FLOAT_EQ(list->ContentSize(), 60 + 99 * 40 + 20);
    EXPECT_FLOAT_EQ(content->rect().height, list->ContentSize());
    // Item 2 starts 100 below the top.
    RectTransform* r2 = list->GetShownItemByItemIndex(2)->CachedRectTransform();
    EXPECT_FLOAT_EQ(r2->anchoredPosition().y, -100 - 20);
    // The templates stay hidden.
    EXPECT_FALSE(content->Find("Row")->sceneObject()->activeSelf());
}

TEST_F(LoopListViewTest, ScrollingRecyclesItemsThroughTheirPools) {
    Init(100);
    int objects = content->childCount();
    list->MovePanelToItemIndex(20);
    EXPECT_EQ(list->ShownItemIndexes().front(), 20);
    EXPECT_EQ(content->childCount(), objects);  // the items scrolled out were reused
    list->MovePanelToItemIndex(95);
    EXPECT_EQ(list->ShownItemIndexes().back(), 99);
    EXPECT_GT(list->PoolCount("Header"), 0);  // no header among 95..99
    int before = built;
    // Items already shown are not built again.
    list->UpdateListView();
    EXPECT_EQ(built, before);
    // Pooled objects come back with their ids.
    list->MovePanelToItemIndex(0);
    EXPECT_EQ(list->ShownItemIndexes().front(), 0);
    std::set<int> ids;
    for (int i : list->ShownItemIndexes()) ids.insert(list->GetShownItemByItemIndex(i)->ItemId());
    EXPECT_EQ(ids.size(), list->ShownItemIndexes().size());
    EXPECT_LE(*ids.rbegin(), 9);  // no more than nine objects were ever made
    // Fewer objects than items: only what is shown plus the pools.
    int rows = 0;
    for (int i = 0; i < content->childCount(); ++i) rows += content->GetChild(i)->sceneObject()->name() == "Row" ? 1 : 0;
    EXPECT_LE(rows, 12);
    EXPECT_EQ(list->NewListViewItem("Nope"), nullptr);
}

TEST_F(LoopListViewTest, CountChangesRefreshAndAnEndFromTheBuilder) {
    Init(100);
    list->MovePanelToItemIndex(50, 0);
    list->SetListItemCount(3);
    EXPECT_EQ(list->ShownItemIndexes(), (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    int before = built;
    list->RefreshAllShownItem();
    EXPECT_EQ(built, before + 3);
    limit = 2;
    list->SetListItemCount(10);
    list->RefreshAllShownItem();
    EXPECT_EQ(list->ShownItemIndexes(), (std::vector<int>{0, 1}));
    limit = 1 << 30;
    list->RefreshAllShownItemWithFirstIndex(5);
    EXPECT_EQ(list->ShownItemIndexes().front(), 5);
}

TEST_F(LoopListViewTest, AHugeCountBeforeTheRealOneHoldsNothingPerItem) {
    // Bound with the largest count until the data arrive; the builder ends the list at once. A content
    // pivoted at its centre reads its offset from corners a hundred billion units away.
    content->SetPivot({0.5f, 0.5f});
    limit = 0;
    Init(2147483647);
    EXPECT_TRUE(list->ShownItemIndexes().empty());
    EXPECT_EQ(list->ItemTotalCount(), 2147483647);
    EXPECT_GT(list->ContentSize(), 1e10f);
    limit = 1 << 30;
    list->SetListItemCount(100);
    list->RefreshAllShownItem();
    EXPECT_EQ(list->ShownItemIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "back at the very top";
    EXPECT_FLOAT_EQ(list->ContentSize(), 60 + 99 * 40);
}

TEST_F(LoopListViewTest, DraggingTheListShowsLaterItems) {
    Init(100);
    Vector2 at = ScreenCenterOf(list->sceneObject());
    Drag(at, at + Vector2(0, 200), 4);
    std::vector<int> shown = list->ShownItemIndexes();
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.front(), 3);
    EXPECT_EQ(list->GetShownItemByItemIndex(shown.front())->ItemIndex(), shown.front());
}

std::vector<int> Indexes(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// Rows start at 0, 60 (the header of 60), 100, 140 ... 380, 420 (a header), 480, 520, 560, 600 in a
// viewport of 250.
struct DistanceCase {
    const char* name;
    LoopListViewInitParam params;
    std::vector<int> atTop, atItem5, backAtItem3;
};

class LoopListViewDistanceTest : public LoopListViewTest, public testing::WithParamInterface<DistanceCase> {};

TEST_P(LoopListViewDistanceTest, ItemsAreMadeWithinTheCreationDistanceAndKeptWithinTheRecycleDistance) {
    const DistanceCase& c = GetParam();
    Init(100, c.params);
    EXPECT_EQ(list->ShownItemIndexes(), c.atTop) << c.name;
    list->MovePanelToItemIndex(5);
    EXPECT_EQ(list->ShownItemIndexes(), c.atItem5) << c.name;
    list->MovePanelToItemIndex(3);
    EXPECT_EQ(list->ShownItemIndexes(), c.backAtItem3) << c.name;
}

LoopListViewInitParam Distances(float createStart, float createEnd, float recycleStart, float recycleEnd) {
    LoopListViewInitParam p;
    p.createDistanceStart = createStart;
    p.createDistanceEnd = createEnd;
    p.recycleDistanceStart = recycleStart;
    p.recycleDistanceEnd = recycleEnd;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Distances, LoopListViewDistanceTest,
    testing::Values(
        // The viewport and one more.
        DistanceCase{"none", {}, Indexes(0, 6), Indexes(5, 11), Indexes(3, 10)},
        // 100 past the end: up to the item starting before 350, 570, 490, and one more.
        DistanceCase{"made past the end", Distances(0, 100, 0, 0), Indexes(0, 9), Indexes(5, 14), Indexes(3, 12)},
        // Scrolled back, item 13 (at 560) stays below 140 + 250 + 200; item 14 (at 600) goes.
        DistanceCase{"kept past the end", Distances(0, 100, 0, 200), Indexes(0, 9), Indexes(5, 14), Indexes(3, 13)},
        // A recycle distance within the creation distance keeps nothing more.
        DistanceCase{"recycled within the made band", Distances(0, 100, 0, 50), Indexes(0, 9), Indexes(5, 14), Indexes(3, 12)},
        // 100 before the start: at item 5 (220) the items ending after 120, from item 2 (100 to 140);
        // back at item 3 (140), from item 0 (0 to 60).
        DistanceCase{"made before the start", Distances(100, 0, 0, 0), Indexes(0, 6), Indexes(2, 11), Indexes(0, 10)}));

TEST_F(LoopListViewTest, ItemsBeforeTheStartAreKeptWithinTheRecycleDistance) {
    Init(100, Distances(100, 0, 200, 0));
    // At 220 the made band begins at 120, with item 2; item 0 (0 to 60) still ends after 220 - 200.
    list->MovePanelToItemIndex(5);
    EXPECT_EQ(list->ShownItemIndexes().front(), 0);
    // At 380 the made band begins at 280, with item 6 (260 to 300); items 4 (180 to 220) and 5 still end
    // after 380 - 200 and stay, item 3 (ending at 180) goes.
    list->MovePanelToItemIndex(9);
    const std::vector<int> shown = list->ShownItemIndexes();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{4, 5, 6}));
}

struct MarginCase {
    ListItemArrangeType arrange;
    float margin;
    std::vector<int> shown;  // at the start
    float firstStart;        // where item 0 begins in the content
    float contentSize;
};

class LoopListViewMarginTest : public LoopListViewTest, public testing::WithParamInterface<MarginCase> {};

TEST_P(LoopListViewMarginTest, TopMarginComesBeforeTheFirstItemAlongTheList) {
    const MarginCase& c = GetParam();
    bool vertical = c.arrange == ListItemArrangeType::TopToBottom;
    if (!vertical) {
        scroll->horizontal = true;
        scroll->vertical = false;
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
    }
    list->arrangeType = c.arrange;
    list->topMargin = c.margin;
    Init(100);
    EXPECT_EQ(list->ShownItemIndexes(), c.shown);
    EXPECT_FLOAT_EQ(list->ContentSize(), c.contentSize);
    RectTransform* first = list->GetShownItemByItemIndex(0)->CachedRectTransform();
    Rect r = first->rect();
    if (vertical) {
        EXPECT_FLOAT_EQ(first->anchoredPosition().y, -c.firstStart - (1 - first->pivot().y) * r.height);
    } else {
        EXPECT_FLOAT_EQ(first->anchoredPosition().x, c.firstStart + first->pivot().x * r.width);
    }
    // Moving to an item brings that item, not the margin, to the viewport's start.
    list->MovePanelToItemIndex(2);
    float start2 = c.firstStart + (vertical ? 60 + 40 : 300 + 300);
    EXPECT_NEAR(vertical ? content->anchoredPosition().y : -content->anchoredPosition().x, start2, 1e-3f);
    EXPECT_EQ(list->ShownItemIndexes().front(), 2);
    // Back at the start the margin shows again.
    list->SetListItemCount(100, true);
    EXPECT_EQ(list->ShownItemIndexes(), c.shown);
    EXPECT_NEAR(vertical ? content->anchoredPosition().y : content->anchoredPosition().x, 0, 1e-3f);
}

// Vertical: a header of 60, then rows of 40 (the first template's 40 for those not yet shown).
// Horizontal: every item is 300 wide, as wide as the viewport.
INSTANTIATE_TEST_SUITE_P(
    Margins, LoopListViewMarginTest,
    testing::Values(MarginCase{ListItemArrangeType::TopToBottom, 0, {0, 1, 2, 3, 4, 5, 6}, 0, 60 + 99 * 40},
                    MarginCase{ListItemArrangeType::TopToBottom, 100, {0, 1, 2, 3, 4}, 100, 100 + 60 + 99 * 40},
                    MarginCase{ListItemArrangeType::TopToBottom, 400, {0}, 400, 400 + 60 + 99 * 40},
                    MarginCase{ListItemArrangeType::LeftToRight, 100, {0, 1}, 100, 100 + 100 * 300}));

TEST_F(LoopListViewTest, ItemsNotShownYetCountTheDefaultLengthGiven) {
    LoopListViewInitParam p;
    p.itemDefaultWithPaddingSize = 20;
    Init(100, p);
    // Items 0 to 6 are measured (60 + 6 x 40); the 93 others count 20 each.
    EXPECT_FLOAT_EQ(list->ContentSize(), 60 + 6 * 40 + 93 * 20);
}

TEST_F(LoopListViewTest, IndexesWithoutAnItemBeforeTheFirstLeaveTheirPlaceEmpty) {
    // Items 0 to 2 are shown elsewhere: the list begins with item 3, after their three places.
    from = 3;
    Init(100, Distances(300, 300, 400, 400));
    const std::vector<int> shown = list->ShownItemIndexes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 3);
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(3)->CachedRectTransform()->anchoredPosition().y, -3 * 40 - 20);
    list->MovePanelToItemIndex(3);
    EXPECT_EQ(list->ShownItemIndexes().front(), 3);
    // Back at the very top the rows stay.
    list->SetListItemCount(100, true);
    EXPECT_EQ(list->ShownItemIndexes().front(), 3);
    // After an item, an index without one still ends the list.
    from = 0;
    limit = 2;
    list->RefreshAllShownItem();
    EXPECT_EQ(list->ShownItemIndexes(), (std::vector<int>{0, 1}));
}

struct SnapCase {
    const char* name;
    bool enable;
    float startOffset;  // where the content is let go
    float settlesAt;    // where it ends after the frames
};

class LoopListViewSnapTest : public LoopListViewTest, public testing::WithParamInterface<SnapCase> {};

// Items start at 0, 60, 100, 140 ...; the content is moved by hand, then frames of 0.1 s run.
TEST_P(LoopListViewSnapTest, ALetGoListGlidesToTheNearestItemStart) {
    const SnapCase& c = GetParam();
    LoopListViewInitParam p;
    p.itemSnapEnable = c.enable;
    p.smoothDumpRate = 0.3f;
    p.snapFinishThreshold = 0.01f;
    p.snapVecThreshold = 145;
    Init(100, p);
    content->SetAnchoredPosition({content->anchoredPosition().x, c.startOffset});
    Tick(0.1f);
    const float first = content->anchoredPosition().y;
    if (c.enable && c.startOffset != c.settlesAt) {
        // One frame closes 1 - e^(-0.1 / 0.3) of the gap.
        const float gap = c.settlesAt - c.startOffset;
        EXPECT_NEAR(first, c.startOffset + gap * (1 - std::exp(-0.1f / 0.3f)), 0.05f) << c.name;
    }
    for (int i = 0; i < 60; ++i) Tick(0.1f);
    EXPECT_NEAR(content->anchoredPosition().y, c.settlesAt, 0.011f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Snap, LoopListViewSnapTest,
    testing::Values(SnapCase{"off by default", false, 75, 75}, SnapCase{"back to item 1", true, 75, 60},
                    SnapCase{"on to item 2", true, 85, 100}, SnapCase{"on an item start already", true, 140, 140}));

}  // namespace
}  // namespace Engine
