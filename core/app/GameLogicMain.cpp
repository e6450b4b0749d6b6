/*
 * Starts the game logic and forwards the engine's callbacks to the GameApp singleton. Both
 * start-up entries share the flag m_init, so the one-time part runs in whichever comes first. In
 * that part the mode and the log are set before the event bus and the systems, whose OnInit may
 * already depend on them. The frame callbacks stamp GameTime before they pass the call on.
 */
#include "core/app/GameLogicMain.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/app/DLogger.h"
#include "core/app/GameApp.h"
#include "core/app/GameRuntime.h"
#include "core/app/GameTime.h"
#include "core/app/LogHandlers.h"
#include "core/events/GameEvent.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/util/WukPlatform.h"

namespace KyvGame {

namespace {

// A function-local static, built on first use, so the hook can be installed at any point of the
// program's start-up.
std::function<void()>& ShowMainLoginHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void GameLogicMain::SetShowMainLogin(std::function<void()> showMainLogin) {
    ShowMainLoginHook() = std::move(showMainLogin);
}

bool GameLogicMain::Init() {
    WukPlatform::Init();
    GameTime::StartFrame();
    if (!m_init) {
        m_init = true;
        GameRuntime::SetIsSkillEditor(false);
        InitLog();
        GameEvent::Init();
        GameApp::Instance().Init();
    }
    // Outside the one-time block, so a later Init asks for the login window again without
    // registering the systems twice.
    if (ShowMainLoginHook()) ShowMainLoginHook()();
    return true;
}

bool GameLogicMain::InitInSkillEditorMode() {
    WukPlatform::Init();
    GameTime::StartFrame();
    // After a normal Init this changes nothing: the game logic stays in the mode it was started
    // in.
    if (m_init) return true;
    m_init = true;
    GameRuntime::SetIsSkillEditor(true);
    InitLog();
    GameEvent::Init();
    GameApp::Instance().Init();
    return true;
}

void GameLogicMain::InitLog() {
    DLogger::SetEditorMode(WukPlatform::IsEditorPlatform());
    DLogger::SetLevel(20);
    WukGame::DEngineUtil::SetBLogLevel(20);
    // Installed after the level, so the game logger's own level line of the first start-up goes nowhere.
    // In the web build fatal lines also go to the log-report service.
    DLogger::SetLogHandler(std::make_unique<GameLogHandler>([](std::string_view line) {
        // Platform and hook are looked up for each fatal line, so a hook installed after InitLog
        // is still used, and an empty one is skipped.
        if (WukGame::DPlatform::IsWebGLMode() && CoreHooks::ReportFatalLog) CoreHooks::ReportFatalLog("", line);
    }));
}

void GameLogicMain::Start() {
    GameTime::StartFrame();
    GameApp::Instance().Start();
}

void GameLogicMain::Update() {
    GameTime::StartFrame();
    GameApp::Instance().Update();
}

void GameLogicMain::LateUpdate() {
    GameTime::StartFrame();
    GameApp::Instance().LateUpdate();
}

void GameLogicMain::FixedUpdate() {
    GameTime::StartFrame();
    GameApp::Instance().FixedUpdate();
}

void GameLogicMain::Destroy() {
    GameTime::StartFrame();
    GameApp::Instance().Destroy();
}

void GameLogicMain::OnApplicationPause(bool isPause) {
    GameApp::Instance().OnApplicationPause(isPause);
}

}  // namespace KyvGame
