#pragma once

// The window the headless player looks at: the top one under the passing overlays.

#include "ui/framework/UIManager.h"

namespace KyvGame {

// The world tip's marquee and the floating tips sit over everything without taking a press or hiding
// what is beneath them (the window manager counts them with the main screen): a player reads the
// window under them, such as a draw's sword or its drawn hero, and acts on it.
inline UIWindow* PlayerTopWindow(UIManager* mgr) {
    if (mgr == nullptr) return nullptr;
    const auto& sorted = mgr->GetSortWindowList();
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        bool main = false;
        if (!UIManager::CheckWindowType(*it, main) || main) return *it;
    }
    return nullptr;
}

}  // namespace KyvGame
