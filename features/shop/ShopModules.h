#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The shop's share of the data centre: its data modules, the advert and charge services started after
// the modules, and the activity table's and adverts' logout clears.
class ShopModules {
public:
    static void Register(DataCenterRegistry& registry);
    // Every shop singleton back to its start state (tests).
    static void ResetForTests();
};

}  // namespace KyvGame
