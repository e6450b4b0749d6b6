#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The badges' share of the data centre: the request module, which also carries the badge data
// through role logout.
class BadgeModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
