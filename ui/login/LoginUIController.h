#pragma once

#include <functional>
#include <string>

#include "core/events/EventOwner.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// Opens and closes the main login window and the role-creation window on login events.
class LoginUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    // Opens the notice board with the notice document; the feature that owns the board fills it.
    static inline std::function<void(const std::string& text)> showNotifyUI;

private:
    void ShowMainLogin();
    void CloseMainLogin();
    void ShowAuthUI();
    void ShowCreateRoleUI();
    void CloseCreateRoleUI();
    void ShowNotifyUI(std::string text);
};

// Opens and closes the loading screen on the common UI events.
class LoadingUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;

private:
    void ShowLoadingUI(std::function<void()> action);
    void CloseLoadingUI();
    void OnLevelLoaded() {}
    void OnLoadFinish();
};

}  // namespace KyvGame
