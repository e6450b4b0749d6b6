/*
 * Connects the wheel rule event to its window: the listener asks the UI manager to open it, and
 * does nothing while there is no manager.
 */
#include "features/welfare/optional/WelfareGiftUIController.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

void WelfareGiftUIController::RegUIMessage() {
    GameEvent::AddListener(IWelfareUI_Event::ShowSuperWelfareWheelRuleUI(), &WelfareGiftUIController::ShowSuperWelfareWheelRuleUI);
}

void WelfareGiftUIController::ShowSuperWelfareWheelRuleUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<SuperWelfareWheelRuleUI>(nullptr, false, true);
}

}  // namespace KyvGame
