#pragma once

// Opens the rate-up event window and the summon-task window on the welfare events that name them.
// The welfare centre's controller leaves these two to the summon feature, which builds the windows.

#include "core/events/EventArgTypes.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

class UpPoolUIController : public IUiController {
public:
    void RegUIMessage() override;
    // The page type is not used: the window always starts on the login-welfare tab.
    static void ShowUpPoolUI(UpPoolPageType type);
    static void ShowUpPoolUpToParUI(UpPoolUpToParPageType type);
};

}  // namespace KyvGame
