#pragma once

// Opens the welfare windows on the welfare show events. It checks nothing itself: whoever raises the
// event, and the windows, make the function and activity checks. Only the events whose windows this
// feature builds are answered, so the main screen's entries fall back to their own opening for the
// rest.

#include "core/events/EventArgTypes.h"
#include "features/welfare/core/WelfarePageTypes.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

class WelfareUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void ShowFirstChargeUI();
    static void OnShowFirstChargeUI(ResDef::FirstChargeType type);
    static void ShowSuperWelfareUI(SuperWelfarePageType type);
    static void ShowWelfareUI(WelfareType type);
    static void ShowHeroWelfareMainUI(HeroWelfarePageType type);
    static void ShowSuperWelfareNewUI(SuperWelfareNewPageType type);
};

}  // namespace KyvGame
