#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The sign-ins', the charge and event programmes' and the carnival's share of the client: their
// logic system, data and net modules, windows, and the main-screen and summon hooks they answer.
struct Welfare2Wiring {
    static void Install(LogicSysRegistry& registry);
    // The client run's look at this share's windows, one per step; false once all were opened.
    static bool TourStep();
};

}  // namespace KyvGame
