#pragma once

#include <functional>

#include "core/events/EventOwner.h"
#include "engine/ui/Text.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The game's main screen until the main-screen layer exists: a full-screen window naming the role.
class GameMainStandInUI : public UIWindow {
public:
    bool IsFullScreen() const override { return true; }
    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void OnCreate() override;

    Engine::Ref<Engine::Text> m_textRole;
};

// Opens the stand-in main screen on the main-screen events, under the main screen's controller name.
class GameMainStandInController : public IUiController, public EventOwner {
public:
    // Told each time the main screen shows.
    static inline std::function<void()> OnShown;

    void RegUIMessage() override;

private:
    void ShowGameMainUI(std::function<void()> onLoaded);
    void CloseGameMainUI();
};

}  // namespace KyvGame
