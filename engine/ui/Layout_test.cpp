/*
 * Runs the layout components on real scene objects under a canvas and checks the resulting
 * positions and sizes. A test builds a small tree, sets the group's fields, then either calls
 * Tick() to reach the canvas step or forces a rebuild. Positions are read through TopLeft(), which
 * compares world corners and so doesn't depend on the anchors or pivots the layout chose.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using Testing::CreateUi;
using Testing::CreateUiObject;

class LayoutTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = Testing::CreateCanvas();
    }
    // The cast is unchecked, so pass only objects that have a RectTransform, such as those from
    // CreateUiObject().
    RectTransform* Rt(SceneObject* o) { return static_cast<RectTransform*>(o->transform()); }
    // Offset of the child's top-left corner from the parent's, x right and y down.
    Vector2 TopLeft(SceneObject* child) {
        RectTransform* c = Rt(child);
        auto* p = static_cast<RectTransform*>(c->parent());
        Vector3 cc[4], pc[4];
        c->GetWorldCorners(cc);
        p->GetWorldCorners(pc);
        // Corner 1 is the upper left one. World y grows upwards, so the child's y is taken from
        // the parent's to make distances down the panel positive.
        return {cc[1].x - pc[1].x, pc[1].y - cc[1].y};
    }
    SceneObject* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacingAtTheCanvasStep) {
    SceneObject* panel = CreateUiObject("Panel", canvas, {200, 400});
    auto* g = panel->AddComponent<VerticalLayoutGroup>();
    g->SetPadding({10, 10, 5, 5});
    g->spacing = 4;
    // With height control and height expansion off, the children keep their own 30 and 40, and the
    // spare height of the panel isn't shared out.
    g->childControlHeight = false;
    g->childForceExpandHeight = false;
    SceneObject* a = CreateUiObject("A", panel, {50, 30});
    SceneObject* hidden = CreateUiObject("Hidden", panel, {50, 30});
    hidden->SetActive(false);
    SceneObject* b = CreateUiObject("B", panel, {50, 40});
    SceneObject* ignored = CreateUiObject("Ignored", panel, {50, 40}, {7, 7});
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Still centred in the 200 x 400 panel: (200 - 50) / 2 = 75 and (400 - 30) / 2 = 185.
    EXPECT_EQ(TopLeft(a), Vector2(75, 185));  // not laid out before the canvas step
    Tick();
    EXPECT_EQ(TopLeft(a), Vector2(10, 5));
    EXPECT_EQ(Rt(a)->rect().width, 180);  // width controlled and expanded
    // Top padding 5, A's height 30 and one spacing of 4 give 39. The hidden child between A and B
    // takes neither height nor spacing.
    EXPECT_EQ(TopLeft(b), Vector2(10, 39));
    EXPECT_EQ(Rt(ignored)->anchoredPosition(), Vector2(7, 7));
    EXPECT_FLOAT_EQ(g->preferredHeight(), 5 + 30 + 4 + 40 + 5);
    // Showing a child lays the group out again at the next step.
    hidden->SetActive(true);
    g->SetDirty();
    Tick();
    EXPECT_EQ(TopLeft(hidden), Vector2(10, 39));
    // The shown child now sits between them in sibling order, so B moves down by its height and
    // one more spacing: 39 + 30 + 4 = 73.
    EXPECT_EQ(TopLeft(b), Vector2(10, 73));
}

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByFlexibleSizes) {
    SceneObject* bar = CreateUiObject("Bar", canvas, {300, 50});
    auto* g = bar->AddComponent<HorizontalLayoutGroup>();
    g->childForceExpandWidth = false;
    SceneObject* a = CreateUiObject("A", bar);
    a->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    SceneObject* b = CreateUiObject("B", bar);
    auto* eb = b->AddComponent<LayoutElement>();
    eb->SetPreferredWidth(50);
    eb->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(bar));
    EXPECT_EQ(Rt(a)->rect().width, 100);
    // The preferred widths take 100 + 50 of the 300. The 150 left go to B, the only child with a
    // flexible width, which makes 50 + 150 = 200.
    EXPECT_EQ(Rt(b)->rect().width, 200);
    EXPECT_EQ(TopLeft(b).x, 100);
    // Height expansion is still on, so A fills the bar's height without asking for one.
    EXPECT_EQ(Rt(a)->rect().height, 50);
}

TEST_F(LayoutTest, GridPlacesCellsByCornerAxisAndConstraint) {
    SceneObject* grid = CreateUiObject("Grid", canvas, {330, 300});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(CreateUiObject("C" + std::to_string(i), grid));
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(grid));
    // Three cells need 3 * 100 + 2 * 10 = 320 and fit in 330; a fourth doesn't. Cell 2 is
    // therefore in the third column at 2 * 110, and cell 3 starts the next row at 50 + 5.
    EXPECT_EQ(TopLeft(cells[2]), Vector2(220, 0));
    EXPECT_EQ(TopLeft(cells[3]), Vector2(0, 55));
    EXPECT_EQ(Rt(cells[4])->rect().size(), Vector2(100, 50));
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->startAxis = GridLayoutGroup::Axis::Vertical;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(grid));
    // Down the columns first: 0 1 2 in column 0, 3 4 in column 1.
    EXPECT_EQ(TopLeft(cells[2]), Vector2(0, 110));
    // Five cells in two columns need three rows, so cell 3 is the first of column 1, at 100 + 10.
    EXPECT_EQ(TopLeft(cells[3]), Vector2(110, 0));
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(grid));
    // Starting from the right puts cell 0 in the right-hand column. The block of cells is 210 wide
    // and still aligned to the left of the grid, so that column begins at 110 and not at 230.
    EXPECT_EQ(TopLeft(cells[0]), Vector2(110, 0));
    EXPECT_FLOAT_EQ(g->preferredHeight(), 3 * 50 + 2 * 5);
}

TEST_F(LayoutTest, FitterSizesToTheTextAndTheTextToItsContent) {
    SceneObject* box = CreateUiObject("Box", canvas, {10, 10});
    auto* fit = box->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* text = box->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("abcd");
    Tick();
    // At font size 20 the test font measures 10 per character and 24 per line: four characters
    // give 40 x 24, and two lines with at most six characters give 60 x 48.
    EXPECT_EQ(Rt(box)->rect().size(), Vector2(40, 24));
    text->SetText("abcd\nefghij");
    Tick();
    EXPECT_EQ(Rt(box)->rect().size(), Vector2(60, 48));
    // The mesh built in the same step sees the new size.
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 2);

    // A list that grows with its children.
    SceneObject* list = CreateUiObject("List", canvas, {100, 0});
    auto* g = list->AddComponent<VerticalLayoutGroup>();
    g->childForceExpandHeight = false;
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The rows' heights come only from their LayoutElement: three times 30 with no spacing or
    // padding makes the 90 expected below.
    for (int i = 0; i < 3; ++i) CreateUiObject("Row", list)->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    Tick();
    EXPECT_EQ(Rt(list)->rect().height, 90);
}

}  // namespace
}  // namespace Engine
