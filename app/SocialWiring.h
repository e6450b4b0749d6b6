#pragma once

#include <vector>

namespace KyvGame {

class LogicSysRegistry;

// Social's share of the client: the friend lists and ranking cache in the loop, the mail and ranking
// modules, the friend, report, mail and ranking windows, and the answers other screens ask of them
// (is a role a friend or blocked, the friend and mail dots, the report window).
struct SocialWiring {
    static void Install(LogicSysRegistry& registry);
    // The friend, mail, ranking and report windows in the headless run's tour.
    static bool TourStep();
};

}  // namespace KyvGame
