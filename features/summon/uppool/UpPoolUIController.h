#pragma once

// Opens the rate-up event window and the summon-task window, which the summon feature builds; the
// welfare controller calls them on the events that name them.

#include "core/events/EventArgTypes.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

class UpPoolUIController {
public:
    // The page type is not used: the window always starts on the login-welfare tab.
    static void ShowUpPoolUI(UpPoolPageType type);
    static void ShowUpPoolUpToParUI(UpPoolUpToParPageType type);
};

}  // namespace KyvGame
