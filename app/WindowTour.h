#pragma once

// A feature's window tour in the headless run: on the main screen, each entry's window is opened,
// logged once ("tour: {what} opened {window}") and closed, one entry per few frames.

#include <functional>
#include <string>
#include <vector>

#include "app/PageTour.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "engine/ui/Selectable.h"
#include "features/main/GameMainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// Every window the run's tour opens is logged and counted here, whichever feature's tour opened it;
// the "tour" stage reports the total and the windows that failed to open.
struct TourTally {
    static TourTally& Get() {
        static TourTally tally;
        return tally;
    }
    static void Reset() { Get() = TourTally{}; }
    // Told of the end of every step, with the window it opened or empty; kept over a Reset.
    static std::function<void(const std::string& window)>& OnStepEnded() {
        static std::function<void(const std::string&)> hook;
        return hook;
    }
    static void StepEnded(const std::string& window) {
        if (OnStepEnded()) OnStepEnded()(window);
    }
    // "tour: {what} opened {window}".
    static void Opened(const std::string& what, const std::string& window) {
        ++Get().opened;
        Engine::Debug::Log("tour: " + what + " opened " + window);
        StepEnded(window);
    }
    // "tour: {what} opened no window": a failure of the run.
    static void Failed(const std::string& what) {
        TourTally& t = Get();
        if (t.failed++ == 0) t.firstFailure = what;
        Engine::Debug::Log("tour: " + what + " opened no window");
        StepEnded({});
    }

    // "tour: {what} not pressed: its control is hidden or inactive": a failure of the run.
    static void Hidden(const std::string& what) {
        TourTally& t = Get();
        if (t.failed++ == 0) t.firstFailure = what;
        Engine::Debug::Log("tour: " + what + " not pressed: its control is hidden or inactive");
        StepEnded({});
    }
    // "tour: {what} skipped: {reason}": a step the role's data keeps shut, neither opened nor failed.
    static void Skipped(const std::string& what, const std::string& reason) {
        ++Get().skipped;
        Engine::Debug::Log("tour: " + what + " skipped: " + reason);
        StepEnded({});
    }

    int opened = 0;
    int failed = 0;
    int skipped = 0;
    std::string firstFailure;
};

// Whether a window is still loading its template: a wait for a window to open counts its looks only
// once nothing loads, since a load takes as many frames as the machine's speed gives it.
inline bool AnyWindowLoading(UIManager& mgr) {
    for (const UIWindow* w : mgr.GetAllWindowList())
        if (w != nullptr && w->IsInLoading()) return true;
    return false;
}

// Looks a wait for a window gives a load at most, however slow: a template that never comes fails.
constexpr int kLoadingLooks = 3000;

// Whether a look of a wait for a window counts towards its patience: not while a window loads, up to
// kLoadingLooks looks of loading.
inline bool CountsTowardsPatience(UIManager& mgr, int& loadingLooks) {
    if (AnyWindowLoading(mgr) && ++loadingLooks < kLoadingLooks) return false;
    return true;
}

// Whether a player can press the control now: shown, enabled and interactable.
inline bool TourPressable(const Engine::Button* button) {
    return button != nullptr && button->sceneObject() != nullptr && button->sceneObject()->activeInHierarchy() && button->enabled() &&
           button->IsInteractable();
}

// A tour's press of a control. A control the player could not press is a failed step, never a press.
inline bool TourPress(Engine::Button* button, const std::string& what) {
    if (!TourPressable(button)) {
        TourTally::Hidden(what);
        return false;
    }
    button->onClick.Invoke();
    return true;
}

// The run's player pressing a control, logged as "player: press <what>"; false when it could not be pressed.
inline bool PlayerPress(Engine::Button* button, const std::string& what) {
    if (!TourPressable(button)) return false;
    Engine::Debug::Log("player: press " + what);
    button->onClick.Invoke();
    return true;
}

// One look, while a run's step winds down, at the window over the main screen: closes it unless it is the
// main screen itself or a fixed window, for at most `limit` looks. True when it closed one.
inline bool CloseWindowOverMain(UIWindow* top, const UIWindow* hud, int& looks, int limit) {
    if (top == hud || top == nullptr || top->IsFixedUI() || ++looks >= limit) return false;
    top->Close();
    return true;
}

struct WindowTourEntry {
    const char* what;
    const char* window;
    std::function<void()> open;
};

class WindowTour {
public:
    static constexpr int kWaitFrames = 30;

    explicit WindowTour(std::vector<WindowTourEntry> entries) : m_entries(std::move(entries)) {}

    // False once every entry was visited, or while the main screen is not up.
    bool Step() {
        UIManager* mgr = UISys::Mgr();
        GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
        if (hud == nullptr || !hud->IsCreated()) return false;
        if (m_hud != hud->WindowId()) {
            m_hud = hud->WindowId();
            m_next = 0;
            m_opening = false;
        }
        if (m_next >= m_entries.size()) return false;
        const WindowTourEntry& entry = m_entries[m_next];
        if (!m_opening) {
            m_opening = true;
            m_waited = 0;
            m_loading = 0;
            entry.open();
            return true;
        }
        UIWindow* window = mgr->GetUIWindowByType(entry.window);
        const bool created = window != nullptr && window->IsCreated();
        // A window that loads its effects first takes a few frames, and its template as many as it takes.
        if (!created && (!CountsTowardsPatience(*mgr, m_loading) || ++m_waited < kWaitFrames)) return true;
        m_opening = false;
        ++m_next;
        if (created) {
            TourTally::Opened(entry.what, entry.window);
            PageTour::Visit(window);
        } else {
            TourTally::Failed(entry.what);
        }
        return true;
    }

private:
    std::vector<WindowTourEntry> m_entries;
    // The main screen's window id: a later main screen may take the address of the one it replaced.
    uint32_t m_hud = 0;
    size_t m_next = 0;
    bool m_opening = false;
    int m_waited = 0;
    int m_loading = 0;
};

}  // namespace KyvGame
