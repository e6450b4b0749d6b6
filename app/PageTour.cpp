#include "app/PageTour.h"

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/Screenshots.h"
#include "app/WindowTour.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/TipUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

namespace {

struct Tab {
    SwitchTabItem* item = nullptr;
    std::weak_ptr<const void> alive;
    // Its place among the window's tabs, from 1: the name of a tab that shows no page class.
    int place = 0;
};

struct TourState {
    bool enabled = false;
    PageTour::Tally tally;
    uint32_t windowId = 0;
    std::string windowName;
    bool collected = false;
    std::vector<Tab> tabs;
    std::set<const SwitchTabItem*> seen;
    std::map<std::string, int> names;
    size_t next = 0;
    // The tab pressed last, while its page fills.
    Tab pressed;
    bool pressing = false;
    int looks = 0;
    int loading = 0;
    // The last tip shown since that press.
    std::string tip;
};

TourState& S() {
    static TourState state;
    return state;
}

bool Shown(const UIWindowBase* w) {
    return w != nullptr && w->Visible() && w->gameObject() != nullptr && w->gameObject()->activeInHierarchy();
}

// The shown tabs under a window, in the order they were made.
void CollectTabs(const UIWindowBase* node, std::vector<SwitchTabItem*>& out) {
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        UIWindowBase* child = node->ChildAt(i);
        if (child == nullptr) continue;
        if (auto* tab = dynamic_cast<SwitchTabItem*>(child); tab && Shown(tab)) out.push_back(tab);
        CollectTabs(child, out);
    }
}

// The shown pages a switcher shows for this tab.
void CollectPages(const UIWindowBase* node, const SwitchTabItem* tab, int id, std::vector<ChildPageBase*>& out) {
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        UIWindowBase* child = node->ChildAt(i);
        if (child == nullptr) continue;
        if (auto* page = dynamic_cast<ChildPageBase*>(child); page && Shown(page)) {
            SwitchPageMgr* mgr = page->CurSwitchPageMgr();
            if (mgr != nullptr && mgr->GetTabById(id) == tab && mgr->GetCurShowType() == id) out.push_back(page);
        }
        CollectPages(child, tab, id, out);
    }
}

std::string TabLabel(const SwitchTabItem& tab) {
    for (const Engine::Text* t : {tab.m_selectText.get(), tab.m_noSelectText.get()})
        if (t != nullptr && !t->text().empty()) return t->text();
    return {};
}

// The tabs not seen yet go right after the one pressed last: a page's own tabs are pressed while it shows.
void AddNewTabs(UIWindow& window) {
    TourState& s = S();
    std::vector<SwitchTabItem*> found;
    CollectTabs(&window, found);
    std::vector<Tab> added;
    for (SwitchTabItem* tab : found)
        if (s.seen.insert(tab).second) added.push_back({tab, tab->LivenessToken(), static_cast<int>(s.seen.size())});
    s.tabs.insert(s.tabs.begin() + static_cast<std::ptrdiff_t>(s.next), added.begin(), added.end());
}

// Done with the window: the counts stay.
void Forget() {
    TourState& s = S();
    const bool enabled = s.enabled;
    PageTour::Tally tally = std::move(s.tally);
    s = TourState{};
    s.enabled = enabled;
    s.tally = std::move(tally);
}

void Close(UIWindow& window) {
    window.Close();
    Forget();
}

void Failed(const std::string& what, const std::string& reason) {
    PageTour::Tally& t = S().tally;
    if (t.failed++ == 0) t.firstFailure = what;
    Engine::Debug::Log("page: " + what + " failed: " + reason);
}

// Once the pressed tab's page has its rows, or patience ran out: false while it is still waited for.
bool Record(UIWindow& window, const Tab& tab, bool lastLook) {
    TourState& s = S();
    const int id = [&] {
        const int* p = std::any_cast<int>(&tab.item->EventParam1());
        return p ? *p : -1;
    }();
    std::vector<ChildPageBase*> pages;
    CollectPages(&window, tab.item, id, pages);
    std::optional<int> rows;
    std::string name;
    if (!pages.empty()) {
        for (ChildPageBase* page : pages) {
            if (!name.empty()) name += "+";
            name += page->TypeName();
            PageTour::Cells cells;
            PageTour::CollectCells(*page, cells);
            std::optional<int> n = PageTour::CountRows(page->transform(), nullptr, &cells);
            // A page of a page's own tabs may hold nothing itself: the page above refills its lists for it.
            if (UIWindowBase* above = page->Parent(); !n && above != nullptr && above->BaseType() == UIWindowBaseType::Widget) {
                cells.clear();
                PageTour::CollectCells(*above, cells);
                n = PageTour::CountRows(above->transform(), tab.item->transform(), &cells);
            }
            if (n) rows = rows.value_or(0) + *n;
        }
    } else if (tab.item->IsSelect()) {
        // A tab that refills the window's own lists instead of switching pages.
        name = StringFormat::Format("tab{0}", tab.place);
        PageTour::Cells cells;
        PageTour::CollectCells(window, cells);
        rows = PageTour::CountRows(window.transform(), tab.item->transform(), &cells);
    }
    if (!lastLook && (name.empty() || (rows && *rows == 0))) return false;
    if (name.empty()) {
        // Pressed without a word and left as it was: a tab the player cannot open yet (a later day).
        ++s.tally.locked;
        Engine::Debug::Log(StringFormat::Format("page: {0}/tab{1} locked: its tab \"{2}\" stays unselected and shows nothing", s.windowName,
                                                tab.place, TabLabel(*tab.item)));
        return true;
    }
    if (int uses = s.names[name]++; uses > 0) name += StringFormat::Format("-{0}", tab.place);
    const std::string what = s.windowName + "/" + name;
    ++s.tally.shown;
    if (!rows) {
        Engine::Debug::Log("page: " + what + " shown (no list)");
    } else {
        if (*rows == 0 && s.tally.empty++ == 0) s.tally.firstEmpty = what;
        Engine::Debug::Log(StringFormat::Format("page: {0} shown ({1} rows)", what, *rows));
    }
    if (Screenshots::Started()) Screenshots::Take("page-" + s.windowName + "-" + name);
    return true;
}

int ShownChildren(const Engine::Transform* t) {
    int n = 0;
    for (int i = 0; i < t->childCount(); ++i)
        if (const Engine::Transform* c = t->GetChild(i); c && c->sceneObject()->activeSelf()) ++n;
    return n;
}

// A scroll view's content; one not named is the only child of its viewport.
const Engine::Transform* ScrollContent(const Engine::ScrollRect& scroll) {
    if (scroll.content() != nullptr) return scroll.content();
    const Engine::Transform* viewport = scroll.transform()->Find("Viewport");
    return viewport != nullptr && viewport->childCount() == 1 ? viewport->GetChild(0) : nullptr;
}

// The rows of t when it is a list itself: a recycling list's items (those it shows when `shown`), the
// shown children of a scroll view's content or of a grid, the made cells a row or column lays out.
std::optional<int> ListRows(const Engine::Transform* t, const PageTour::Cells* cells, bool shown) {
    const Engine::SceneObject* go = t->sceneObject();
    if (const auto* loop = go->GetComponent<Engine::LoopListView>()) return shown ? loop->ShownItemCount() : loop->ItemTotalCount();
    if (const auto* scroll = go->GetComponent<Engine::ScrollRect>())
        if (const Engine::Transform* content = ScrollContent(*scroll)) return ShownChildren(content);
    if (go->GetComponent<Engine::GridLayoutGroup>() != nullptr) return ShownChildren(t);
    // A row or column laying out cells made from a template, or holding only its hidden template.
    if (cells != nullptr && go->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>() != nullptr) {
        int made = 0;
        for (int i = 0; i < t->childCount(); ++i)
            if (const Engine::Transform* c = t->GetChild(i); c && c->sceneObject()->activeSelf() && cells->count(c)) ++made;
        if (made > 0 || (t->childCount() > 0 && ShownChildren(t) == 0)) return made;
    }
    return std::nullopt;
}

// Each outermost shown list under t, with its rows.
template <class Visit>
void EachList(const Engine::Transform* t, const Engine::Transform* skip, const PageTour::Cells* cells, bool shown, const Visit& visit) {
    const Engine::SceneObject* go = t->sceneObject();
    if (go == nullptr || !go->activeSelf()) return;
    const bool holdsSkip = skip != nullptr && (skip == t || skip->IsChildOf(t));
    if (!holdsSkip) {
        if (std::optional<int> rows = ListRows(t, cells, shown)) {
            visit(*rows);
            return;
        }
    }
    for (int i = 0; i < t->childCount(); ++i)
        if (const Engine::Transform* c = t->GetChild(i)) EachList(c, skip, cells, shown, visit);
}

}  // namespace

void PageTour::Enable(bool on) { S().enabled = on; }

bool PageTour::Enabled() { return S().enabled; }

const PageTour::Tally& PageTour::Counts() { return S().tally; }

std::string PageTour::Summary() {
    const Tally& t = S().tally;
    std::string line = StringFormat::Format("pages: {0} shown, {1} empty, {2} failed", t.shown, t.empty, t.failed);
    if (t.locked > 0) line += StringFormat::Format(", {0} locked", t.locked);
    return line;
}

void PageTour::Reset() {
    const bool enabled = S().enabled;
    S() = TourState{};
    S().enabled = enabled;
}

void PageTour::NoteTip(const std::string& text) {
    if (S().pressing) S().tip = text;
}

void PageTour::Visit(UIWindow* window) {
    if (window == nullptr) return;
    TourState& s = S();
    // One window at a time: a second one while the first is toured is not expected, and closes.
    if (!s.enabled || s.windowId != 0) {
        window->Close();
        return;
    }
    s.windowId = window->WindowId();
    s.windowName = window->TypeName();
}

bool PageTour::Step() {
    TourState& s = S();
    if (s.windowId == 0) return false;
    UIManager* mgr = UISys::Mgr();
    UIWindow* window = mgr ? mgr->FindWindow(s.windowId) : nullptr;
    if (window == nullptr || !window->IsCreated()) {
        if (s.pressing) Failed(s.windowName + "/?", "the window closed after a tab was pressed");
        Forget();
        return true;
    }
    if (!s.collected) {
        s.collected = true;
        AddNewTabs(*window);
        if (s.tabs.empty()) Close(*window);
        return true;
    }
    if (s.pressing) {
        // A tab that refuses says why in a tip.
        if (auto* tips = mgr->GetWindow<TipUI>(); s.tip.empty() && tips != nullptr && tips->IsCreated()) {
            s.tip = !tips->WaitTips().empty() ? tips->WaitTips().back() : tips->m_textTip ? tips->m_textTip->text() : std::string("?");
        }
        if (!s.tip.empty()) {
            s.pressing = false;
            Failed(StringFormat::Format("{0}/tab{1}", s.windowName, s.pressed.place),
                   "its tab \"" + TabLabel(*s.pressed.item) + "\" answered the tip \"" + s.tip + "\"");
            return true;
        }
        // A tab may open a window of its own over this one: it is a page of its own kind, closed again.
        UIWindow* top = mgr->GetCurTopWindow();
        if (top != nullptr && top != window && !top->IsFixedUI() && dynamic_cast<TipUI*>(top) == nullptr) {
            s.pressing = false;
            ++s.tally.shown;
            Engine::Debug::Log(StringFormat::Format("page: {0}/{1} opened {2}", s.windowName, TabLabel(*s.pressed.item), top->TypeName()));
            top->Close();
            return true;
        }
        if (s.pressed.alive.expired()) {
            s.pressing = false;
            Failed(s.windowName + "/?", "its tab went when it was pressed");
            return true;
        }
        // A page's template counts nothing while it loads.
        const bool patient = CountsTowardsPatience(*mgr, s.loading);
        if (!Record(*window, s.pressed, patient && ++s.looks >= kPatience)) return true;
        s.pressing = false;
        AddNewTabs(*window);
        return true;
    }
    while (s.next < s.tabs.size()) {
        Tab tab = s.tabs[s.next++];
        if (tab.alive.expired() || !Shown(tab.item)) continue;
        // A tip still up from before would read as this tab's answer.
        if (auto* tips = mgr->GetWindow<TipUI>()) tips->Close();
        Engine::Button* button = tab.item->gameObject()->GetComponent<Engine::Button>();
        const std::string label = TabLabel(*tab.item);
        if (!PlayerPress(button, StringFormat::Format("{0}'s tab \"{1}\"", s.windowName, label))) {
            Failed(s.windowName + "/" + label, "its tab cannot be pressed");
            return true;
        }
        s.pressed = tab;
        s.pressing = true;
        s.looks = 0;
        s.loading = 0;
        s.tip.clear();
        return true;
    }
    Close(*window);
    return true;
}

void PageTour::CollectCells(const UIWindowBase& node, Cells& cells) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const UIWindowBase* child = node.ChildAt(i);
        if (child == nullptr) continue;
        if (child->transform() != nullptr && dynamic_cast<const SwitchTabItem*>(child) == nullptr) cells.insert(child->transform());
        CollectCells(*child, cells);
    }
}

std::optional<int> PageTour::CountRows(const Engine::Transform* root, const Engine::Transform* skip, const Cells* cells) {
    if (root == nullptr) return std::nullopt;
    int rows = 0;
    bool found = false;
    EachList(root, skip, cells, false, [&](int n) {
        found = true;
        rows += n;
    });
    if (!found) return std::nullopt;
    return rows;
}

std::vector<int> PageTour::ShownRows(const Engine::Transform* root, const Cells* cells) {
    std::vector<int> rows;
    // A recycling list has its count at once and makes the cells it shows at a later frame.
    if (root != nullptr) EachList(root, nullptr, cells, true, [&](int n) { rows.push_back(n); });
    return rows;
}

std::vector<int> PageTour::ShownRows(const UIWindowBase& window) {
    Cells cells;
    CollectCells(window, cells);
    return ShownRows(window.transform(), &cells);
}

bool PageTour::ListsFilled(const UIWindowBase& window) {
    const std::vector<int> rows = ShownRows(window);
    return std::all_of(rows.begin(), rows.end(), [](int n) { return n > 0; });
}

}  // namespace KyvGame
