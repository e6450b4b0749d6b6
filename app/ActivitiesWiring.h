#pragma once

namespace KyvGame {

// The activities' share of the client: the pass modules in the data centre, the pass window's and
// the popup queue's controllers, and the answers the main screen, the shop, the missions, chat and
// the popup queue ask of the passes.
struct ActivitiesWiring {
    static void Install();
    // The pass window, its pages and the purchase popups in the headless run's tour.
    static bool TourStep();
};

}  // namespace KyvGame
