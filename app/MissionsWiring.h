#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// The missions' share of the client: the data module and request pushes in the data centre, the
// mission window's controller, and the main screen's mission red-note checks.
struct MissionsWiring {
    static void Install();
    // The missions' own hooks still at their default, for --verbose.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
