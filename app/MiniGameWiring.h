#pragma once

#include <string>

namespace WebGLMiniGame {
class StandinMiniGameHost;
}

namespace KyvGame {

// The mini-game build's part of the headless run: its windows in the tour (the friends' ranking the
// host draws, the game club page) and the player's touches that the host passes to the game's touch
// subscriptions. Outside the mini-game build it does nothing.
struct MiniGameWiring {
    // The run's host, or null outside the mini-game build.
    static WebGLMiniGame::StandinMiniGameHost* Host();
    // The player touches the screen where it is about to press; the host tells the touch listeners.
    static void Touch(const std::string& where);
    // The tour's look at the mini-game's windows, one per step; false once all were opened.
    static bool TourStep();
    static void Reset();
};

}  // namespace KyvGame
