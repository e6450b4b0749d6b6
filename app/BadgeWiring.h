#pragma once

namespace KyvGame {

// The badges' share of the client: the request module in the data centre, the bag, other-player and
// hero attribute hooks, the badge face of the reward icon, and the badge windows other screens open
// by name.
struct BadgeWiring {
    static void Install();
    // The client run's tour of the badge windows; false once done.
    static bool TourStep();
};

}  // namespace KyvGame
