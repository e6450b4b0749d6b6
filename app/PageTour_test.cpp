/*
 * Builds small trees of scene objects by hand and checks how many rows the page tour reads from
 * them. Two tests run a table of cases: each case fills a fresh root, the count is compared with
 * the expected value, and the root is destroyed. No window stands behind these trees, so a case
 * that needs made cells puts them into the set itself, as CollectCells would from a window's
 * widgets. The last test covers the tour's state before any window is handed to it.
 */
#include "app/PageTour.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace KyvGame {
namespace {

using Engine::SceneObject;
using Engine::Transform;

class PageRowsTest : public Engine::Testing::EngineFixture {};

// Returns the new object so that calls nest, as in a viewport and the content under it. The active
// flag is the object's own, which is what the row count reads.
SceneObject* Child(SceneObject* parent, const char* name, bool active = true) {
    SceneObject* go = Engine::Testing::CreateUiObject(name, parent);
    go->SetActive(active);
    return go;
}

// The first `shown` cells are active and the rest are not. Hidden ones go into `cells` too, so a
// case can show that being a made cell is not enough to count.
void Cells(SceneObject* parent, int shown, int hidden, PageTour::Cells* cells = nullptr) {
    for (int i = 0; i < shown + hidden; ++i) {
        SceneObject* cell = Child(parent, "cell", i < shown);
        if (cells) cells->insert(cell->transform());
    }
}

// Each case builds a page under root and says the rows it shows, or none when it shows no list;
// `skip` is set by the cases that put the tab strip in a list.
struct RowsCase {
    const char* what;
    // `skip` is a reference to the pointer, so what a case stores there reaches CountRows; left
    // alone it stays null and no list is left out.
    std::function<void(SceneObject* root, PageTour::Cells& cells, const Transform*& skip)> build;
    // Zero and none differ: zero is a list found with nothing in it, none means that no list was
    // found.
    std::optional<int> rows;
};

TEST_F(PageRowsTest, RowsAreTheShownCellsOfThePagesOutermostLists) {
    const RowsCase cases[] = {
        {"a scroll view counts its content's shown children",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) {
             auto* scroll = root->AddComponent<Engine::ScrollRect>();
             SceneObject* content = Child(Child(root, "Viewport"), "Content");
             scroll->SetContent(content->GetComponent<Engine::RectTransform>());
             Cells(content, 3, 1);
         },
         3},
        {"a scroll view without a content counts the only child of its viewport",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) {
             // With no content set, the lookup goes by the child name "Viewport" and needs exactly
             // one child there; the name of that child is free.
             SceneObject* list = Child(root, "list");
             list->AddComponent<Engine::ScrollRect>();
             Cells(Child(Child(list, "Viewport"), "m_rectGroupRoot"), 2, 0);
         },
         2},
        {"an empty grid is a list of no rows",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) { Child(root, "grid")->AddComponent<Engine::GridLayoutGroup>(); },
         0},
        {"rows holding lists of their own count once",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) {
             // The walk stops at the outer grid, so its 2 rows count and the 8 cells inside them
             // do not.
             SceneObject* grid = Child(root, "grid");
             grid->AddComponent<Engine::GridLayoutGroup>();
             for (int i = 0; i < 2; ++i) {
                 SceneObject* row = Child(grid, "row");
                 row->AddComponent<Engine::GridLayoutGroup>();
                 Cells(row, 4, 0);
             }
         },
         2},
        {"lists side by side add up, a hidden one does not",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) {
             // The third grid's cells are active themselves; they stay out because the walk turns
             // back at their inactive parent, leaving 2 + 2.
             for (bool active : {true, true, false}) {
                 SceneObject* grid = Child(root, "grid", active);
                 grid->AddComponent<Engine::GridLayoutGroup>();
                 Cells(grid, 2, 0);
             }
         },
         4},
        {"a layout counts the made cells it holds, not its plain children",
         [](SceneObject* root, PageTour::Cells& cells, const Transform*&) {
             SceneObject* column = Child(root, "m_tfContent");
             column->AddComponent<Engine::VerticalLayoutGroup>();
             Cells(column, 2, 1, &cells);
             // Active but absent from `cells`, so the count stays at 2 of the column's four
             // children.
             Child(column, "title");
         },
         2},
        {"a layout holding only its hidden template is a list of no rows",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) {
             SceneObject* column = Child(root, "m_tfItemContent");
             column->AddComponent<Engine::VerticalLayoutGroup>();
             Child(column, "m_itemNode", false);
         },
         0},
        {"a layout of plain children only is no list",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) {
             SceneObject* row = Child(root, "cost");
             row->AddComponent<Engine::HorizontalLayoutGroup>();
             // The cells are not registered, so none count as made, and since they are active the
             // row is not taken for an empty list either.
             Cells(row, 2, 0);
         },
         std::nullopt},
        {"the list holding the tab strip is left out",
         [](SceneObject* root, PageTour::Cells&, const Transform*& skip) {
             SceneObject* strip = Child(root, "tabs");
             strip->AddComponent<Engine::GridLayoutGroup>();
             Cells(strip, 3, 0);
             // Any descendant of the grid will do as `skip`; without it this grid would count 3.
             skip = strip->transform()->GetChild(1);
         },
         std::nullopt},
        {"a page without lists shows none",
         [](SceneObject* root, PageTour::Cells&, const Transform*&) { Cells(Child(root, "panel"), 3, 0); }, std::nullopt},
    };
    for (const RowsCase& c : cases) {
        SceneObject* root = Engine::Testing::CreateUiObject("page", nullptr);
        PageTour::Cells cells;
        const Transform* skip = nullptr;
        c.build(root, cells, skip);
        EXPECT_EQ(PageTour::CountRows(root->transform(), skip, &cells), c.rows) << c.what;
        // `cells` and `skip` point into this tree, so they must not outlive the iteration.
        Engine::DestroyImmediate(root);
    }
    EXPECT_EQ(PageTour::CountRows(nullptr), std::nullopt);
}

// What a window's picture waits for: the rows each of its lists shows.
TEST_F(PageRowsTest, ShownRowsAreReadPerOutermostList) {
    struct Case {
        const char* what;
        std::function<void(SceneObject* root, PageTour::Cells& cells)> build;
        // One entry for each list in tree order: {} is no list, while {0} is a list still empty.
        std::vector<int> rows;
    } cases[] = {
        {"no list at all", [](SceneObject* root, PageTour::Cells&) { Cells(Child(root, "panel"), 2, 0); }, {}},
        {"two grids, one still empty", [](SceneObject* root, PageTour::Cells&) {
             // Kept apart, the second grid's 0 stays visible; a sum of 3 would hide it.
             for (int shown : {3, 0}) {
                 SceneObject* grid = Child(root, "grid");
                 grid->AddComponent<Engine::GridLayoutGroup>();
                 Cells(grid, shown, 1);
             }
         }, {3, 0}},
        {"a hidden grid does not count", [](SceneObject* root, PageTour::Cells&) {
             Child(root, "grid", false)->AddComponent<Engine::GridLayoutGroup>();
         }, {}},
        {"a column holding only its hidden template", [](SceneObject* root, PageTour::Cells&) {
             SceneObject* column = Child(root, "m_tfItemContent");
             column->AddComponent<Engine::VerticalLayoutGroup>();
             Child(column, "m_itemNode", false);
         }, {0}},
        {"a column with a made cell", [](SceneObject* root, PageTour::Cells& cells) {
             SceneObject* column = Child(root, "m_tfItemContent");
             column->AddComponent<Engine::VerticalLayoutGroup>();
             Child(column, "m_itemNode", false);
             Cells(column, 1, 0, &cells);
         }, {1}},
    };
    for (const Case& c : cases) {
        SceneObject* root = Engine::Testing::CreateUiObject("window", nullptr);
        PageTour::Cells cells;
        c.build(root, cells);
        EXPECT_EQ(PageTour::ShownRows(root->transform(), &cells), c.rows) << c.what;
        Engine::DestroyImmediate(root);
    }
    EXPECT_TRUE(PageTour::ShownRows(nullptr).empty());
}

// The tour's state is one static shared by the whole process, so it is reset first. With no window
// held, Step returns before it asks for the UI manager, and no engine fixture is needed.
TEST(PageTourTest, TheSummaryCountsFromNothing) {
    PageTour::Reset();
    EXPECT_EQ(PageTour::Summary(), "pages: 0 shown, 0 empty, 0 failed");
    EXPECT_FALSE(PageTour::Step());
}

}  // namespace
}  // namespace KyvGame
