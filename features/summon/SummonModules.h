#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The summon feature's share of the data centre: its data modules under their names.
class SummonModules {
public:
    static void Register(DataCenterRegistry& registry);
    // Every summon singleton back to its start state (tests).
    static void ResetForTests();
};

}  // namespace KyvGame
