#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// The equipment's share of the client: its data modules in the data centre, the equipment controller,
// the hero page's equipment tab, and the hooks of lower layers that equipment and pills answer.
struct EquipmentWiring {
    static void Install();
    // One step of the run's tour of the equipment windows; false once done.
    static bool TourStep();
    // The equipment's own hooks still at their default, for --verbose.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
