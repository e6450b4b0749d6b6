#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The activities' share of the data centre: the pass request module and the pass data modules, and the festival's request module.
class ActivitiesModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
