#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// The shop's share of the client: its data modules and services in the data centre, and the hooks of
// lower layers that the activity table, the adverts and VIP answer.
struct ShopWiring {
    static void Install();
    // The shop's step of the login's end (the whole catalogue and the items of every open shop), which
    // comes after the friend lists: installed after the social wiring.
    static void InstallLoginData();
    // The shop's own hooks still at their default, for --verbose.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
