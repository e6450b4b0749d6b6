/*
 * Shows a plain full-screen window with the role's name and level when the main-screen events ask
 * for it. RegUIMessage ties both events to the controller, whose handlers open and close the
 * window through UIManager. Once the window is there, the static OnShown runs first and the
 * caller's own callback second.
 */
#include "app/GameMainStandIn.h"

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

void GameMainStandInUI::ScriptGenerator() { m_textRole = FindChildComponent<Engine::Text>("m_textRole"); }

void GameMainStandInUI::OnCreate() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (m_textRole && player) m_textRole->SetText(StringFormat::Format("{0} (level {1})", player->roleName, player->Level()));
}

void GameMainStandInController::RegUIMessage() {
    GameEvent::AddListener(ICommUI_Event::ShowGameMainUI(), this, &GameMainStandInController::ShowGameMainUI);
    GameEvent::AddListener(ICommUI_Event::CloseGameMainUI(), this, &GameMainStandInController::CloseGameMainUI);
}

void GameMainStandInController::ShowGameMainUI(std::function<void()> onLoaded) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowNoTweenWindow<GameMainStandInUI>([onLoaded](GameMainStandInUI* ui) {
        // With a null window neither OnShown nor onLoaded runs, so a caller that waits for
        // onLoaded needs its own way out.
        if (ui == nullptr) return;
        Engine::Debug::Log("main screen: a stand-in window until the main screen is built");
        if (OnShown) OnShown();
        if (onLoaded) onLoaded();
    });
}

void GameMainStandInController::CloseGameMainUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GameMainStandInUI>();
}

}  // namespace KyvGame
