#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The optional gift's, the lucky wheel's and the money tree's share of the client: their data
// modules, the rule window's controller, the optional gift, money tree and badge recast windows as
// jump targets,
// the main screen's checks and money-tree record, and the tour step of their windows.
struct WelfareGiftWiring {
    static void Install(LogicSysRegistry& registry);
    static bool TourStep();
};

}  // namespace KyvGame
