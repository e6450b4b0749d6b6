#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// The treasures' share of the client: the treasure modules in the data centre, the config, hero,
// other-player and summon hooks they answer, the treasure face of the reward icon, the windows other
// screens open by name, and the hooks the treasure screens need of summon and shop.
struct TreasureWiring {
    static void Install();
    static std::vector<std::string> DefaultHooks();
    // The client run's tour of the treasure windows; false once done.
    static bool TourStep();
};

}  // namespace KyvGame
