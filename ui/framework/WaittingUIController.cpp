/*
 * Turns the wait events of ICommUI into calls on the two overlay windows. Once RegUIMessage has
 * subscribed the handlers, senders need to know only the event interface, not the windows. Each
 * request looks up the window manager first and is dropped when there is none, so events sent
 * before the UI starts have no effect.
 */
#include "ui/framework/WaittingUIController.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "ui/framework/WaitingUI.h"

namespace KyvGame {

void WaittingUIController::RegUIMessage() {
    using E = ICommUI_Event;
    GameEvent::AddListener(E::ShowWaitUI(), this, &WaittingUIController::ShowWaitUI);
    GameEvent::AddListener(E::ShowWaitUITip(), this, &WaittingUIController::ShowWaitUITip);
    GameEvent::AddListener(E::FinWaitUI(), this, &WaittingUIController::FinWaitUI);
    GameEvent::AddListener(E::ShowAsyncWaitUI(), this, &WaittingUIController::ShowAsyncWaitUI);
    GameEvent::AddListener(E::ShowAsyncWaitUITip(), this, &WaittingUIController::ShowAsyncWaitUITip);
    GameEvent::AddListener(E::RemoveAsyncWaitRecord(), this, &WaittingUIController::RemoveAsyncWaitRecord);
}

void WaittingUIController::ShowWaitUI(uint32_t id) { ShowWaitUITip(id, std::string(), nullptr); }

void WaittingUIController::ShowWaitUITip(uint32_t id, std::string tip, std::function<void()> onWaiting) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // An overlay already open is reused, so its id and text change while its clock runs on.
    mgr->ShowNoTweenWindow<WaitingUI>([id, tip, onWaiting](WaitingUI* ui) {
        if (ui) ui->ShowWaitUI(id, tip, onWaiting);
    });
}

void WaittingUIController::FinWaitUI(uint32_t id) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->GetWindowAsync<WaitingUI>([id](WaitingUI* ui) {
        // The overlay decides whether the id ends its wait; an answer to an older request leaves
        // it open.
        if (ui == nullptr || !ui->FinWaitUI(id)) return;
        ui->Close();
    });
}

void WaittingUIController::ShowAsyncWaitUI(std::string className) { ShowAsyncWaitUITip(std::move(className), {}); }

void WaittingUIController::ShowAsyncWaitUITip(std::string recordName, std::string tip) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<AsyncWaitingUI>(
        [recordName, tip](AsyncWaitingUI* ui) {
            if (ui) ui->RecordAsyncUI(recordName, tip);
        },
        false, true);
}

void WaittingUIController::RemoveAsyncWaitRecord(std::string className) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->GetWindowAsync<AsyncWaitingUI>([className](AsyncWaitingUI* ui) {
        if (ui) ui->RemoveRecordName(className);
    });
}

}  // namespace KyvGame
