#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The profile's share of the data centre: the head requests, the skin and the fashion data and requests,
// the emoji, the customer-service offer, the settings requests, the talent requests and the official
// rank data and requests.
class ProfileModules {
public:
    static void Register(DataCenterRegistry& registry);
};

}  // namespace KyvGame
