/*
 * Opens the two summon windows asynchronously through the UI manager and does nothing when there
 * is no manager; the summon-task window is switched to the requested page once its callback runs.
 */
#include "features/summon/uppool/UpPoolUIController.h"

#include "features/summon/uppool/UpPoolUI.h"
#include "features/summon/uppool/UpPoolUpToParUI.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

void UpPoolUIController::ShowUpPoolUI(UpPoolPageType) {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<UpPoolUI>(nullptr, false, false);
}

void UpPoolUIController::ShowUpPoolUpToParUI(UpPoolUpToParPageType type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<UpPoolUpToParUI>([type](UpPoolUpToParUI* w) {
            if (w) w->SwitchPage(static_cast<int32_t>(type));
        }, false, false);
}

}  // namespace KyvGame
