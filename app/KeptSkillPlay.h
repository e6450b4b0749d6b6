#pragma once

#include <string>

namespace KyvGame {

// The headless player before the kept-skill popup, which the main screen's unlock queue opens over
// everything after a battle's kept-skill notice: it presses start, watches the strip roll until the
// close hint shows, then taps the blank beside the popup, as a player does.
class KeptSkillPlay {
public:
    // The roll ends by itself within a few seconds; past this (seconds of frames, RunClock) it is stuck.
    static constexpr double kRollSeconds = 20;
    // A tapped popup is gone a frame or two later.
    static constexpr double kCloseSeconds = 5;
    // A look at the screens: true while the popup is the player's top window and it acts on it; false
    // when there is none (or another window lies over it). Sets `stuck` when the roll never ends.
    static bool Step(std::string& stuck);
    static void Reset();
};

}  // namespace KyvGame
