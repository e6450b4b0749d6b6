#pragma once

namespace KyvGame {

// Another player's hero window reads that player's treasures, equipment and badge: the slots it
// shows, the tips they open, and the treasure windows' question whether that window is open.
struct OtherPlayerHeroWiring {
    static void Install();
    // The run's tour: the role's own profile answer opens the window on its first line-up hero.
    static bool TourStep();
};

}  // namespace KyvGame
