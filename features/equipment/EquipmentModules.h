#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The equipment's share of the data centre: the pill modules and the equipment request module, which
// also starts and clears the equipment data module.
class EquipmentModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
