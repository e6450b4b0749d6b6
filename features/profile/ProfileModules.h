#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The profile's share of the data centre: the head requests, the skin data and requests, the talent
// requests and the official rank data and requests.
class ProfileModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
