#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The stages' share of the data centre: the challenge, kept-skill, daily-challenge and climb-tower
// modules.
class StagesModules {
public:
    static void Register(DataCenterRegistry& registry);
    // Every stage singleton back to its start state (tests).
    static void ResetForTests();
};

}  // namespace KyvGame
