#pragma once

namespace KyvGame {

// The shared widgets' seams: the reward popup's item icon, and the hooks of the widgets and dialogs
// that layers of this build answer.
struct WidgetWiring {
    static void Install();
};

}  // namespace KyvGame
