#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The welfare gifts' share of the client: the data modules of the optional gift, the seven-day
// optional gift and the lucky wheel, the rule window's controller, the optional gift, seven-day gift,
// money tree and badge recast windows as jump targets, the main screen's checks and money-tree
// record, and the tour step of their windows.
struct WelfareGiftWiring {
    static void Install(LogicSysRegistry& registry);
    static bool TourStep();
};

}  // namespace KyvGame
