#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The optional gift's and the lucky wheel's share of the client: their data modules, the rule
// window's controller, the optional gift window as a jump target, the main screen's red-dot checks,
// and the tour step of their windows.
struct WelfareGiftWiring {
    static void Install(LogicSysRegistry& registry);
    static bool TourStep();
};

}  // namespace KyvGame
