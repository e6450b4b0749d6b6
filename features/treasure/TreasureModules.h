#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The treasures' share of the data centre: the request module and the treasure data.
class TreasureModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
