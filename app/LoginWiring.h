#pragma once

#include <optional>
#include <string>

namespace KyvGame {

class RunStages;

// The login road's seams: the connection's hooks, the login screens' controllers, the login hooks,
// the login system, the platform info's service paths and the stages of the road.
struct LoginWiring {
    // The connection's hooks; before anything makes the game client, which keeps the hooks it found.
    static void InstallGameClientHooks();
    // The controllers of the login, loading and (stand-in) main screens, and the login hooks.
    static void RegisterScreens();
    // At the start of the game logic: the login system's subscriptions and the stage watchers, then
    // the main login window.
    static void ShowMainLogin(RunStages* stages);

    // Every service path of the platform info text that is an http or https address moved onto `base`
    // (scheme, host and port; the path stays). None, with a message, for a text that is not platform
    // info or a base that is not an http or https address.
    static std::optional<std::string> RebaseServicePaths(const std::string& platformInfo, const std::string& base,
                                                         std::string& error);
    // The platform info is read through the resources with its service paths on `base`.
    static void UseLoginServices(const std::string& base);
};

}  // namespace KyvGame
