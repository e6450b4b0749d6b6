#pragma once

namespace KyvGame {

// What the headless player does with the shared windows once the main screen is up, before the main
// screen's own tour: opens each (another player's detail of its own role, the binding windows, the
// skill video, the two common dialogs, the inventory, the level-up and power-change popups), logs the
// window it sees and closes it. Once per main screen.
class WidgetsTour {
public:
    static constexpr int kPatience = 60;
    // One look; false once the tour is done or while the main screen is not up.
    static bool Step();
    static void Reset();
};

}  // namespace KyvGame
