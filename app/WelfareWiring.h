#pragma once

#include <string>
#include <vector>

namespace KyvGame {

class LogicSysRegistry;

// The welfare centre's share of the client: its logic system, data modules and window controller,
// the revelry window as a jump target, and the hooks of the shop, the main screen and the unlock
// queue that the welfare data answers.
struct WelfareWiring {
    static void Install(LogicSysRegistry& registry);
};

}  // namespace KyvGame
