#pragma once

#include <string>
#include <vector>

namespace KyvGame {

class LogicSysRegistry;

// The stages' share of the client: the challenge, kept-skill, daily-challenge and climb-tower modules
// in the data centre, the climb tower's logic system, and the hooks of lower layers they answer.
struct StagesWiring {
    static void Install(LogicSysRegistry& registry);
    // The headless run's visit of the stage windows; false once done or off the main screen.
    static bool TourStep();
    // The stages' own hooks still at their default, for --verbose.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
