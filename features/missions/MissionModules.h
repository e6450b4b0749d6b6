#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The missions' share of the data centre: the data module (joined at each login) and the request
// module's push handlers (one init step).
class MissionModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
