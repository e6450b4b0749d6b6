#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The activities' share of the data centre: the pass request module and the pass data modules, the
// festival's request module, the main-level gifts' data and push modules, the world boss's request
// module and the idle tour's modules.
class ActivitiesModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
