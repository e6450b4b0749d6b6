#pragma once

#include <string>
#include <vector>

namespace KyvGame {

class LogicSysRegistry;

// Chat's share of the client: the chat system, its UI controller, the chat window's jump, the main
// screen's ticker and private-chat dot, the login's system lines and the profile's chat dot.
struct ChatWiring {
    static void Install(LogicSysRegistry& registry);
    // The chat window and the link picker in the headless run's tour.
    static bool TourStep();
    // Chat's own hooks still at their default, for --verbose.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
