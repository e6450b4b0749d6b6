#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The activities' share of the client: the pass modules in the data centre, the controllers of the
// pass window, of the popup queue's pass dialog and of the target-gift popup, and the answers the main screen, the shop, the missions, chat and
// the popup queue ask of the passes.
struct ActivitiesWiring {
    static void Install();
    // The festival data, a logic system in the loop's order.
    static void RegisterSystems(LogicSysRegistry& registry);
    // The pass window, its pages, the purchase popups and the target-gift popup in the headless run's tour.
    static bool TourStep();
};

}  // namespace KyvGame
