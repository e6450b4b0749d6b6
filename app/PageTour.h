#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace KyvGame {

class UIWindow;
class UIWindowBase;

// The pages of the windows the run's tour opens ("gameclient --pages"): a window the tour is done with
// is handed here instead of being closed. Each tab of its tab strips (and of the strips its pages
// show) is pressed as a player would, one at a time, and the page it shows is logged as
// "page: <window>/<page> shown (<rows> rows)" once its rows came or after kPatience looks. A page with
// a list and no rows is empty; a tab that cannot be pressed or answers with a tip has failed, one that
// is pressed and stays as it was is locked. The window closes after its last tab.
class PageTour {
public:
    struct Tally {
        int shown = 0;
        int empty = 0;
        int failed = 0;
        int locked = 0;
        std::string firstEmpty;
        std::string firstFailure;
    };

    static void Enable(bool on);
    static bool Enabled();
    // Closes the window at once while the page tour is off.
    static void Visit(UIWindow* window);
    // A tip shown: after a tab's press, the tab refused.
    static void NoteTip(const std::string& text);
    // One look; false while no window is being toured.
    static bool Step();
    static const Tally& Counts();
    // "pages: N shown, E empty, F failed" (", L locked" when some were).
    static std::string Summary();
    // Forgets the window being toured and the counts; stays enabled.
    static void Reset();

    // The roots of the widgets made under a window or page, its tabs left out.
    using Cells = std::set<const Engine::Transform*>;
    static void CollectCells(const UIWindowBase& node, Cells& cells);
    // The rows under root: the cells of its outermost shown lists, summed (a recycling list counts its
    // items, a scroll view the shown children of its content, a grid its shown children, a row or
    // column layout the shown widgets of `cells` it holds, none when it holds only hidden templates). A list holding `skip` (the tab strip) is
    // left out. None when root shows no list.
    static std::optional<int> CountRows(const Engine::Transform* root, const Engine::Transform* skip = nullptr,
                                        const Cells* cells = nullptr);

    // The rows each outermost shown list under root shows, counted as CountRows counts but for a
    // recycling list's, which are the items it has made; empty when it shows no list. The window's are
    // read with the cells made under it.
    static std::vector<int> ShownRows(const Engine::Transform* root, const Cells* cells = nullptr);
    static std::vector<int> ShownRows(const UIWindowBase& window);
    // Whether each of the window's lists shows a row (true without lists).
    static bool ListsFilled(const UIWindowBase& window);

    // Looks a page may take to fill (its data asked for when it shows).
    static constexpr int kPatience = 30;
};

}  // namespace KyvGame
