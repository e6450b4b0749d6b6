#include "core/app/ScriptApp.h"

#include "core/app/GameLogicMain.h"

namespace KyvGame {

void ScriptApp::InitInGameMode() {
    GameLogicMain::Init();
}
void ScriptApp::InitInSkillEditorMode() {
    GameLogicMain::InitInSkillEditorMode();
}

void ScriptApp::Start() {
    GameLogicMain::Start();
}
void ScriptApp::Update() {
    GameLogicMain::Update();
}
void ScriptApp::LateUpdate() {
    GameLogicMain::LateUpdate();
}
void ScriptApp::FixedUpdate() {
    GameLogicMain::FixedUpdate();
}
void ScriptApp::OnDestroy() {
    GameLogicMain::Destroy();
}
void ScriptApp::OnApplicationPause(bool isPause) {
    GameLogicMain::OnApplicationPause(isPause);
}

}  // namespace KyvGame
