/*
 * Turns login and loading events into calls on the UI manager, so that senders need no knowledge
 * of the window classes. RegUIMessage on both controllers must run before the events can reach
 * them. The handlers keep no window pointers: they ask UISys for the manager on every call that
 * needs it and do nothing when there is none. The notice text takes another route, through a
 * static hook that another feature fills.
 */
#include "ui/login/LoginUIController.h"

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "ui/framework/UIManager.h"
#include "ui/login/InputRoleNameUI.h"
#include "ui/login/LoadingUI.h"
#include "ui/login/MainLoginUI.h"

namespace KyvGame {

void LoginUIController::RegUIMessage() {
    using E = ILoginUI_Event;
    GameEvent::AddListener(E::ShowMainLogin(), this, &LoginUIController::ShowMainLogin);
    GameEvent::AddListener(E::CloseMainLogin(), this, &LoginUIController::CloseMainLogin);
    GameEvent::AddListener(E::ShowAuthUI(), this, &LoginUIController::ShowAuthUI);
    GameEvent::AddListener(E::ShowCreateRoleUI(), this, &LoginUIController::ShowCreateRoleUI);
    GameEvent::AddListener(E::CloseCreateRoleUI(), this, &LoginUIController::CloseCreateRoleUI);
    GameEvent::AddListener(E::ShowNotifyUI(), this, &LoginUIController::ShowNotifyUI);
}

void LoginUIController::ShowMainLogin() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowNoTweenWindow<MainLoginUI>();
}

void LoginUIController::CloseMainLogin() {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<MainLoginUI>();
}

void LoginUIController::ShowAuthUI() {
    UIManager* mgr = UISys::Mgr();
    // GetWindow looks the window up without a show request, so the event has no effect when no
    // main login window is found.
    if (MainLoginUI* login = mgr ? mgr->GetWindow<MainLoginUI>() : nullptr) login->ShowAuthUI();
}

void LoginUIController::ShowCreateRoleUI() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The login window is requested first because the name window is meant to appear over it.
    mgr->ShowNoTweenWindow<MainLoginUI>();
    mgr->ShowWindowAsync<InputRoleNameUI>(nullptr, false, true);
}

void LoginUIController::CloseCreateRoleUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<InputRoleNameUI>();
}

void LoginUIController::ShowNotifyUI(std::string text) {
    if (showNotifyUI) {
        showNotifyUI(text);
        return;
    }
    // Without a hook the text is dropped and its size alone is logged.
    DLogger::Warning("notice window not in this build: {0} bytes of notices", text.size());
}

void LoadingUIController::RegUIMessage() {
    using E = ICommUI_Event;
    GameEvent::AddListener(E::ShowLoadingUI(), this, &LoadingUIController::ShowLoadingUI);
    GameEvent::AddListener(E::CloseLoadingUI(), this, &LoadingUIController::CloseLoadingUI);
    GameEvent::AddListener(E::OnLevelLoaded(), this, &LoadingUIController::OnLevelLoaded);
    GameEvent::AddListener(E::OnLoadFinish(), this, &LoadingUIController::OnLoadFinish);
}

void LoadingUIController::ShowLoadingUI(std::function<void()> action) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowNoTweenWindow<LoadingUI>([action](LoadingUI* ui) {
        // The action travels by value inside the callback, which may run after this handler has
        // returned; a null window means there is nothing to initialise.
        if (ui) ui->Init(action);
    });
}

void LoadingUIController::CloseLoadingUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<LoadingUI>();
}

void LoadingUIController::OnLoadFinish() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowNoTweenWindow<LoadingUI>([](LoadingUI* ui) {
        if (ui) ui->FinishLoad();
    });
}

}  // namespace KyvGame
