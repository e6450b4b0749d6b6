#pragma once

#include <string>
#include <vector>

namespace KyvGame {

class LogicSysRegistry;

// The profile's share of the client: the head data system, the head and skin modules, the head
// setting windows, and the hooks the lower layers leave for heads and skins.
struct ProfileWiring {
    static void Install(LogicSysRegistry& registry);
    // The head setting window in the headless run's tour.
    static bool TourStep();
};

}  // namespace KyvGame
