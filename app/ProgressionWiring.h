#pragma once

namespace KyvGame {

class LogicSysRegistry;

// Talents and the official rank in the client: the talent data system, their windows as jump targets,
// and the hooks the lower layers leave for talent points, talent and rank attributes and rank names.
struct ProgressionWiring {
    static void Install(LogicSysRegistry& registry);
    // The talent page and the official rank window in the headless run's tour.
    static bool TourStep();
};

}  // namespace KyvGame
