// Every scroll view of every template can show its last row: its content is filled past its view the
// way its window fills it (copies of the row template its code copies, rows made by type where it holds
// none, or a text grown long), and scrolled to either end the last row's far edge comes into the view.
// A recycling list places its own rows and is left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientTestFixture.h"
#include "engine/ComponentQuery.h"
#include "engine/Template.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "startup/resource/DResources.h"

namespace KyvGame {
namespace {

namespace fs = std::filesystem;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Transform;

// Scroll views with no rows to reach: their code moves the content itself, or they hold one page at a
// time or a fixed set of controls.
const std::map<std::string, std::string> kNotLists = {
    {"ChatChannalPage: m_rectScrollView/Viewport/Content/m_itemTemp/m_scrollView", "a chat row that slides sideways to uncover its delete button"},
    {"LevelNodeUI: m_goScrollView", "the stage strip the widget slides; its five nodes stay in view"},
    {"MailUI: m_rectContainer/Scroll View", "the receive-all and delete-all buttons"},
    {"MainTourUI: ScrollView", "the moving background the window slides"},
    {"ShopGroupGoldUI: m_goScrollView", "the gold group lays its rows out beside its scroll view"},
    {"StyleFashionPage: Bottom/m_scrollRectActivityNode", "the page area of the tabs, one page at a time"},
    {"StyleFashionUI: m_scrollRectActivityNode", "the page area of the tabs, one page at a time"},
    {"StyleTitlePage: m_scrollRectActivityNode", "the page area of the tabs, one page at a time"},
    {"StyleUI: m_scrollRectActivityNode", "the page area of the tabs, one page at a time"},
    {"UpPoolUI: m_rectContent/m_scrollRectActivityNode", "the page area of the tabs, one page at a time"},
    {"UpPoolUpToParUI: m_rectContent/m_scrollRectActivityNode", "the page swiper, which places its pages itself"},
    {"WorldBossHeroSettingUI: m_btnBG/InfoPanel/OtherInfo/m_scrollOtherInfo", "the available heroes' page, which scrolls its own list"},
};

// Gives the names of the window templates with the suffix cut off: "MailUI.template.json" becomes
// "MailUI", which is both the name loaded as "UI/MailUI" and the first part of a key in kNotLists.
std::vector<std::string> UiTemplates() {
    std::vector<std::string> names;
    const std::string suffix = ".template.json";
    for (const auto& entry : fs::directory_iterator(fs::path(GC_DATA_DIR) / "ui" / "UI")) {
        const std::string file = entry.path().filename().string();
        if (file.ends_with(suffix)) names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    // A directory iterator promises no order, so the names are sorted to visit the templates in
    // the same order on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Walks from t up to root and puts each name in front of the path, leaving out root itself: a node
// "Content" below "Viewport" below the window gives "Viewport/Content". The keys of kNotLists are
// spelled in this form, so renaming a node in a template changes its key.
std::string PathOf(const Transform* t, const Transform* root) {
    std::string path;
    for (; t != nullptr && t != root; t = t->parent()) path = t->sceneObject()->name() + (path.empty() ? "" : "/" + path);
    return path.empty() ? "its root" : path;
}

// A rectangle's extent in world space along one axis.
struct Span {
    float min = 0, max = 0;
};
Span SpanOf(RectTransform* r, int axis) {
    r->SyncChain();
    Engine::Vector3 corners[4];
    r->GetWorldCorners(corners);
    // The span starts inside out, so the first corner replaces both ends. Taking the least and
    // greatest of all four corners keeps min below max even for a rectangle that is turned or
    // mirrored.
    Span s{1e30f, -1e30f};
    for (const auto& c : corners) {
        const float v = axis == 0 ? c.x : c.y;
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
    }
    return s;
}

template <class T>
bool Has(const Transform* t) {
    return t->sceneObject()->GetComponent<T>() != nullptr;
}

// The axis a layout group stacks its rows along.
int GrowthAxis(const Transform* t) {
    // Axes are numbered 0 for x and 1 for y throughout, and -1 stands for none: here, a node
    // without a layout group.
    SceneObject* o = t->sceneObject();
    if (o->GetComponent<Engine::VerticalLayoutGroup>()) return 1;
    if (o->GetComponent<Engine::HorizontalLayoutGroup>()) return 0;
    // A grid with a fixed number of columns can only add lines downward, and one with fixed rows
    // only sideways. With neither fixed, the start axis is the one filled first, so the grid grows
    // along the other: cells filled horizontally wrap into new lines along y.
    if (auto* grid = o->GetComponent<Engine::GridLayoutGroup>()) {
        if (grid->constraint == Engine::GridLayoutGroup::Constraint::FixedColumnCount) return 1;
        if (grid->constraint == Engine::GridLayoutGroup::Constraint::FixedRowCount) return 0;
        return grid->startAxis == Engine::GridLayoutGroup::Axis::Horizontal ? 1 : 0;
    }
    return -1;
}

// Lays out a subtree as the frames would: the deepest layouts first, until the sizes settle.
void LayOut(Transform* root) {
    std::vector<RectTransform*> order;
    // Children are walked before their parent is added, so a parent is rebuilt after everything
    // below it and can use their new sizes. Inactive nodes are left out, which is why Check
    // activates each copied row and the test activates a scroll view with all its parents.
    std::function<void(Transform*)> walk = [&](Transform* t) {
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        if (auto* r = RectTransform::Of(t); r && t->sceneObject()->activeInHierarchy()) order.push_back(r);
    };
    walk(root);
    // One pass from the bottom up is not always enough: a parent may give a child a new width,
    // which changes the height its text needs, which in turn changes the parent. The number of
    // passes is fixed; nothing tests whether the sizes have stopped changing.
    for (int pass = 0; pass < 3; ++pass)
        for (RectTransform* r : order) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

// The node whose rows a scroll view's content stacks along the axis: the content itself or the
// nearest layout group below it stacking along it.
Transform* RowParent(Transform* content, int axis) {
    // Searches level by level, so the group nearest the content wins over a deeper one. Four
    // levels are looked at, the content itself being the first.
    std::vector<Transform*> level{content};
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        std::vector<Transform*> next;
        for (Transform* t : level) {
            const int grows = GrowthAxis(t);
            // A group stacking along the other axis is passed over but its children are still
            // searched: a horizontal group in a vertical scroll view may hold the column of rows.
            // A negative axis accepts the first group that stacks at all.
            if (grows >= 0 && (axis < 0 || grows == axis)) return t;
            for (int i = 0; i < t->childCount(); ++i) next.push_back(t->GetChild(i));
        }
        level = std::move(next);
    }
    return nullptr;
}

Engine::Text* ContentText(Transform* content) {
    // A text on the content itself comes before any below it; otherwise the first one found below
    // is taken.
    if (auto* text = content->sceneObject()->GetComponent<Engine::Text>()) return text;
    for (Engine::Text* t : Engine::HeldComponentsInChildren<Engine::Text>(content->sceneObject(), true)) return t;
    return nullptr;
}

// Check adds to a set of faults instead of failing at once, so one run reports every scroll view
// that falls short and not just the first.
class ScrollViewRowsTest : public Testing::ClientPackageFixture {
protected:
    // The faults of one scroll view, filled and scrolled; none when its last row can be seen.
    void Check(const std::string& where, Engine::ScrollRect& scroll, std::set<std::string>& faults) {
        RectTransform* content = scroll.content();
        RectTransform* view = scroll.viewRect();
        if (content == nullptr || view == nullptr) return;
        // A view that scrolls one way fixes the axis. One that scrolls both ways leaves it at -1,
        // to be decided by the layout group found or, for a text, set to y.
        int axis = scroll.vertical && !scroll.horizontal ? 1 : scroll.horizontal && !scroll.vertical ? 0 : -1;
        if (!scroll.vertical && !scroll.horizontal) {
            faults.insert(where + ": it scrolls along no axis");
            return;
        }
        // After the filling below, either rows holds the copies and text is null, or rows is empty
        // and text is set. The direction of the rows and the wording of the last fault depend on
        // which.
        std::vector<RectTransform*> rows;
        RectTransform* last = nullptr;
        Engine::Text* text = nullptr;
        if (Transform* parent = RowParent(content, axis)) {
            if (axis < 0) axis = GrowthAxis(parent);
            // The row template the code copies: an item named as one, else the first child; rows made by
            // type where it holds none.
            SceneObject* row = nullptr;
            // The loop ends at the first child whose name starts with "m_item", so with several
            // such children the first is the one copied.
            for (int i = 0; i < parent->childCount() && row == nullptr; ++i)
                if (parent->GetChild(i)->sceneObject()->name().starts_with("m_item")) row = parent->GetChild(i)->sceneObject();
            if (row == nullptr && parent->childCount() > 0) row = parent->GetChild(0)->sceneObject();
            SceneObject* made = nullptr;
            if (row == nullptr) {
                made = Engine::Testing::CreateUiObject("Row", parent->sceneObject(), {120, 120});
                // A layout group that controls its children's sizes asks for their preferred size,
                // and a bare object would have none to give. The copies made of this row carry the
                // element too.
                auto* size = made->AddComponent<Engine::LayoutElement>();
                size->SetPreferredWidth(120);
                size->SetPreferredHeight(120);
                row = made;
            }
            const float viewLength = SpanOf(view, axis).max - SpanOf(view, axis).min;
            // The batch is the total wanted, not the number added: 4, 8, 16 and so on up to 256.
            // With a view 600 long and rows of 120 without gaps, 4 rows take 480 and 8 take 960,
            // and 16 take 1920, which is past twice the view and ends the filling.
            for (int batch = 4; batch <= 256; batch *= 2) {
                while (static_cast<int>(rows.size()) < batch) {
                    SceneObject* copy = Engine::Instantiate(row, parent, false);
                    // A row template may be inactive in its window, and a copy that stayed
                    // inactive would be left out of the layout.
                    copy->SetActive(true);
                    rows.push_back(RectTransform::Of(copy->transform()));
                }
                LayOut(scroll.transform());
                float lo = 1e30f, hi = -1e30f;
                for (RectTransform* r : rows) {
                    const Span s = SpanOf(r, axis);
                    lo = std::min(lo, s.min);
                    hi = std::max(hi, s.max);
                }
                if (hi - lo > 2 * viewLength) break;
            }
            if (made != nullptr) made->SetActive(false);
            LayOut(scroll.transform());
            float lo = 1e30f, hi = -1e30f;
            for (RectTransform* r : rows) {
                const Span s = SpanOf(r, axis);
                lo = std::min(lo, s.min);
                hi = std::max(hi, s.max);
            }
            // The filling aims at twice the view, but anything longer than the view is enough to
            // need scrolling. Rows that all land on the same spot span one row however many there
            // are, and end up here.
            if (hi - lo <= viewLength) {
                faults.insert(where + ": its rows never fill past its view (" + std::to_string(rows.size()) + " rows take " +
                              std::to_string(static_cast<int>(hi - lo)) + " of " + std::to_string(static_cast<int>(viewLength)) + ")");
                return;
            }
            last = rows.back();
        } else if ((text = ContentText(content)) != nullptr) {
            if (axis < 0) axis = 1;
            std::string lines;
            // Eighty short lines, each ending in a line break, make the text need far more height
            // than a line or two would.
            for (int i = 0; i < 80; ++i) lines += "line " + std::to_string(i) + "\n";
            text->SetText(lines);
            LayOut(scroll.transform());
            last = text->rectTransform();
            // The rectangle must reach the height the text asks for, give or take one unit for
            // rounding. If it stays shorter, scrolling to its edge would not show the last lines,
            // so the position test below would prove nothing.
            if (last->rect().height + 1 < text->preferredHeight()) {
                faults.insert(where + ": its text does not grow with its lines (" + std::to_string(static_cast<int>(last->rect().height)) +
                              " of " + std::to_string(static_cast<int>(text->preferredHeight())) + ")");
                return;
            }
        } else {
            faults.insert(where + ": its content lays out no rows and holds no text");
            return;
        }
        if ((axis == 1 && !scroll.vertical) || (axis == 0 && !scroll.horizontal)) {
            faults.insert(where + std::string(": its rows grow along ") + (axis == 1 ? "y" : "x") + ", which it does not scroll");
            return;
        }
        // The far edge of the last row, the way the rows run.
        const float direction = rows.size() >= 2 ? (SpanOf(rows.back(), axis).min - SpanOf(rows.front(), axis).min) : (axis == 1 ? -1.0f : 1.0f);
        bool seen = false;
        // Either end will do, since which of 0 and 1 shows the last row depends on the way the
        // rows run.
        for (float end : {0.0f, 1.0f}) {
            scroll.StopMovement();
            if (axis == 1) scroll.SetVerticalNormalizedPosition(end);
            else scroll.SetHorizontalNormalizedPosition(end);
            const Span row = SpanOf(last, axis), v = SpanOf(view, axis);
            // Rows running down have the last one at a lower y than the first, so the direction is
            // negative and the far edge is the bottom one. A text has no rows to compare and
            // counts as running down along y.
            const float far = direction < 0 ? row.min : row.max;
            // One unit of slack absorbs rounding. In a view from -300 to 300, a far edge at -300.4
            // counts as seen and one at -420 does not.
            if (far >= v.min - 1 && far <= v.max + 1) seen = true;
        }
        if (!seen) {
            const Span c = SpanOf(content, axis), v = SpanOf(view, axis);
            faults.insert(where + ": its last row cannot be scrolled into view (content " + std::to_string(static_cast<int>(c.max - c.min)) +
                          " long in a view " + std::to_string(static_cast<int>(v.max - v.min)) + " long" +
                          (text ? ", a text" : ", " + std::to_string(rows.size()) + " rows") + ")");
        }
    }
};

TEST_F(ScrollViewRowsTest, EveryScrollViewShowsItsLastRow) {
    EnterBundleMode();
    auto* rootTemplate = WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("UI/UIRoot");
    ASSERT_NE(rootTemplate, nullptr);
    SceneObject* root = Engine::Instantiate(rootTemplate, nullptr, false);
    // Windows are put under this node so that views stretched to their parent get a real size to
    // be filled past.
    Transform* canvas = root->transform()->Find("Canvas/m_tfCanvas");
    ASSERT_NE(canvas, nullptr);
    Tick();
    // A set keeps the report sorted and lists a fault once when two scroll views share the same
    // path and message.
    std::set<std::string> faults;
    std::set<std::string> notLists;
    int checked = 0;
    for (const std::string& name : UiTemplates()) {
        auto* t = WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("UI/" + name);
        ASSERT_NE(t, nullptr) << name;
        SceneObject* window = Engine::Instantiate(t, canvas, false);
        window->SetActive(true);
        for (Engine::ScrollRect* scroll : Engine::HeldComponentsInChildren<Engine::ScrollRect>(window, true)) {
            if (scroll->sceneObject()->GetComponent<Engine::LoopListView>() != nullptr) continue;
            // A scroll view inside a row of another is checked as it stands in its template.
            for (Transform* p = scroll->transform(); p != nullptr; p = p->parent()) p->sceneObject()->SetActive(true);
            const std::string where = name + ": " + PathOf(scroll->transform(), window->transform());
            if (kNotLists.contains(where)) {
                // Exceptions met are remembered so that the end of the test can tell which entries
                // of kNotLists match nothing any more.
                notLists.insert(where);
                continue;
            }
            ++checked;
            Check(where, *scroll, faults);
        }
        // Each window goes, with the rows copied into it, before the next one is made, so they do
        // not pile up under the canvas.
        Engine::DestroyImmediate(window);
    }
    Engine::DestroyImmediate(root);
    // Without this floor the test would pass with no faults when few or no scroll views were
    // found.
    EXPECT_GT(checked, 100);
    // An entry whose template or path has changed fails here, so the list of exceptions cannot
    // quietly outlive what it excuses.
    for (const auto& [where, why] : kNotLists) EXPECT_TRUE(notLists.contains(where)) << where << " (" << why << ") is in no template";
    std::string lines;
    for (const std::string& f : faults) lines += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << checked << " scroll views cannot show their last row:" << lines;
}

// Views whose rows outgrow them: each is a scroll view that clips its rows and whose content grows
// with them, so the check above reaches their last row.
TEST_F(ScrollViewRowsTest, ViewsOfManyRowsScrollClipAndGrow) {
    // Each pair is a template's name and the path of its scroll view below the window's root.
    const std::vector<std::pair<std::string, std::string>> views = {
        {"HeroDecomposeUI", "bg/m_tfScrollView"},
        {"HeroDecomposeDetialUI", "bg/m_tfScrollView"},
        {"OneClickStarUpCongratUI", "m_tfScrollView"},
        {"HeroEmojiPage", "m_scrollRect"},
        {"ConsumeGiftPage", "m_tfContent/m_scrollRect/Viewport/m_tfItemContent/m_itemNode/Image/Scroll View"},
        {"OpenRankDetailUI", "m_rectAward/RankAward/m_itemRankAward/Booty"},
    };
    EnterBundleMode();
    for (const auto& [name, path] : views) {
        auto* t = WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("UI/" + name);
        ASSERT_NE(t, nullptr) << name;
        // No canvas is needed here: only the components the template carries are looked at, and
        // nothing is laid out or measured.
        SceneObject* window = Engine::Instantiate(t, nullptr, false);
        Transform* node = window->transform()->Find(path);
        // The ASSERT checks end the whole test, leaving later views unchecked, because the lines
        // after them use the pointer. The two EXPECT checks below report and go on to the next
        // view.
        ASSERT_NE(node, nullptr) << name << ": " << path;
        auto* scroll = node->sceneObject()->GetComponent<Engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr) << name << ": " << path << " does not scroll";
        ASSERT_NE(scroll->content(), nullptr) << name;
        RectTransform* view = scroll->viewRect();
        ASSERT_NE(view, nullptr) << name;
        SceneObject* viewObject = view->sceneObject();
        // Either kind of mask counts as clipping, but it must sit on the view's own object; one on
        // a parent is not accepted.
        EXPECT_TRUE(viewObject->GetComponent<Engine::RectMask2D>() != nullptr || viewObject->GetComponent<Engine::Mask>() != nullptr)
            << name << ": its rows are not clipped to the view";
        // The fitter has to be on the content itself, as the scroll range follows the content's
        // size and not that of the rows in it.
        EXPECT_NE(scroll->content()->sceneObject()->GetComponent<Engine::ContentSizeFitter>(), nullptr)
            << name << ": its content does not grow with its rows";
        Engine::DestroyImmediate(window);
    }
}

}  // namespace
}  // namespace KyvGame
