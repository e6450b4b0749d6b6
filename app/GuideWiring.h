#pragma once

#include <string>
#include <vector>

namespace KyvGame {

class LogicSysRegistry;

// The function gate, the unlock queue, the beginner guide, the beginner tasks and the notices in the
// running client: their logic systems, data modules, window controllers, the guide's delay runner and
// the hooks of lower layers they answer.
class GuideWiring {
public:
    // The guide's hold on the battle among the windows' (a guide step pauses, a later one resumes).
    static constexpr const char* kPauseHolder = "BeginnerGuide";

    // Enters everything; repeated calls do nothing more.
    static void Register(LogicSysRegistry& registry);
    // The headless player's turn while a guide runs: it presses the control the overlay points at.
    // False when no guide runs.
    static bool PlayStep();
    // The headless player's look at this feature's windows once the main screen is up: each opened,
    // logged and closed, one per frame. False once done (again with the next main screen).
    static bool TourStep();
    // The guide's hooks to features not built yet.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
