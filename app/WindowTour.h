#pragma once

// A feature's window tour in the headless run: on the main screen, each entry's window is opened,
// logged once ("tour: {what} opened {window}") and closed, one entry per few frames.

#include <functional>
#include <string>
#include <vector>

#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "features/main/GameMainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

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
        if (m_hud != hud) {
            m_hud = hud;
            m_next = 0;
            m_opening = false;
        }
        if (m_next >= m_entries.size()) return false;
        const WindowTourEntry& entry = m_entries[m_next];
        if (!m_opening) {
            m_opening = true;
            m_waited = 0;
            entry.open();
            return true;
        }
        UIWindow* window = mgr->GetUIWindowByType(entry.window);
        const bool created = window != nullptr && window->IsCreated();
        // A window that loads its effects first takes a few frames.
        if (!created && ++m_waited < kWaitFrames) return true;
        m_opening = false;
        ++m_next;
        if (created) {
            Engine::Debug::Log(StringFormat::Format("tour: {0} opened {1}", entry.what, entry.window));
            window->Close();
        } else {
            Engine::Debug::Log(StringFormat::Format("tour: {0} opened no window", entry.what));
        }
        return true;
    }

private:
    std::vector<WindowTourEntry> m_entries;
    GameMainUI* m_hud = nullptr;
    size_t m_next = 0;
    bool m_opening = false;
    int m_waited = 0;
};

}  // namespace KyvGame
