#pragma once

// Opens the lucky wheel's rule window on its show event.

#include "ui/framework/UISys.h"

namespace KyvGame {

class WelfareGiftUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void ShowSuperWelfareWheelRuleUI();
};

}  // namespace KyvGame
