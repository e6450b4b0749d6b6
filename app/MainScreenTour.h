#pragma once

namespace KyvGame {

// What the headless player does on the main screen: opens the chapter select from the main level
// page and starts the chosen level; back from the battle, presses every entry the screen shows, one
// per look, logs the window each opened (or the jump stand-in of a feature not built yet) and closes it.
class MainScreenTour {
public:
    // One look of the tour; false while the main screen is not up and once every entry was pressed.
    static bool Step();
    // One look towards the level's start; false while the main screen is not up.
    static bool StartChapter();
    // Starts again with the next main screen (a new login builds a new one).
    static void Reset();
};

}  // namespace KyvGame
