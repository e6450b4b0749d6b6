#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// The main screen in the running client: its controller, the screen jumps to its windows, the
// back key on it, and the hooks it leaves to the features still to come.
class MainScreenWiring {
public:
    // Enters the main screen's controller and jump targets; once per process.
    static void Register();
    // The main screen's hooks, checks and counts nobody answers yet.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
