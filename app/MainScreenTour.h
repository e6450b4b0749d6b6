#pragma once

namespace KyvGame {

// What the headless player does on the main screen: presses every entry it shows, one per look,
// logs the window each opened (or the jump stand-in of a feature not built yet) and closes it; then
// opens the chapter select from the main level page and starts the chosen level.
class MainScreenTour {
public:
    // One look; false while the main screen is not up.
    static bool Step();
    // Starts again with the next main screen (a new login builds a new one).
    static void Reset();
};

}  // namespace KyvGame
