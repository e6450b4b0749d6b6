/*
 * Builds the list of logic systems in the registry's order and forwards each engine callback to
 * them. Init fills the list, so it has to come before Start and the update calls. The two optional
 * hooks live outside the class and are skipped when empty.
 */
#include "core/app/GameApp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/services/DPlatform.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "engine/media/Physics.h"

namespace KyvGame {

namespace {

struct Hooks {
    std::function<void()> resourceSetup;
    std::function<void(bool)> advertReadyCheck;
};

Hooks& GetHooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void GameApp::SetResourceSetup(std::function<void()> setup) {
    GetHooks().resourceSetup = std::move(setup);
}

void GameApp::SetAdvertReadyCheck(std::function<void(bool)> check) {
    GetHooks().advertReadyCheck = std::move(check);
}

bool GameApp::HasResourceSetup() { return static_cast<bool>(GetHooks().resourceSetup); }

bool GameApp::HasAdvertReadyCheck() { return static_cast<bool>(GetHooks().advertReadyCheck); }

void GameApp::Init() {
    // Lets Init run again without tripping the repeat check in AddLogicSys.
    m_listLogicMgr.clear();
    // Resource setup and the log level come before registration, because each system's OnInit runs
    // during it.
    if (GetHooks().resourceSetup) GetHooks().resourceSetup();
    if (WukGame::DPlatform::IsEditorPlatform()) DLogger::UpdateLogLevel();
    RegistAllSystem();
    InitSystemSetting();
}

void GameApp::RegistAllSystem() {
    RegistAllSystem(LogicSysRegistry::Global());
}

void GameApp::RegistAllSystem(const LogicSysRegistry& registry) {
    // Each system is constructed and initialised before the next one is constructed.
    for (std::string_view name : LogicSysRegistry::Order(GameRuntime::IsSkillEditor())) {
        ILogicSys* sys = registry.Create(name);
        // A name without a system is logged and skipped, so the remaining ones still start.
        if (sys == nullptr) {
            Engine::Debug::Log(StringFormat::Format("logic system {0} is not in this build, skipped", name));
            continue;
        }
        // The result is not needed: a rejected system is merely left out of the list, and the loop
        // goes on unless the logger throws.
        AddLogicSys(*sys);
    }
}

void GameApp::InitSystemSetting() { Engine::Physics::SetAutoSyncTransforms(false); }

bool GameApp::AddLogicSys(ILogicSys& logicSys) {
    // Compares addresses, so two different objects with the same name both pass.
    if (std::find(m_listLogicMgr.begin(), m_listLogicMgr.end(), &logicSys) != m_listLogicMgr.end()) {
        DLogger::Fatal("Repeat add logic system: {0}", logicSys.GetSysName());
        // Reached only with the fatal switch off; otherwise the line above throws FatalLogError.
        return false;
    }
    if (!logicSys.OnInit()) {
        // In editor mode this throws when the fatal switch is on; elsewhere it writes a warning
        // and false is returned.
        DLogger::EditorFatal("{0} Init failed", logicSys.GetSysName());
        return false;
    }
    // Added only after OnInit succeeded, so a system that failed receives no later callback, not
    // even OnDestroy.
    m_listLogicMgr.push_back(&logicSys);
    return true;
}

void GameApp::Start() {
    ForEach([](ILogicSys& s) { s.OnStart(); });
}

void GameApp::Update() {
    ForEach([](ILogicSys& s) { s.OnUpdate(); });
}

void GameApp::LateUpdate() {
    ForEach([](ILogicSys& s) { s.OnLateUpdate(); });
}

void GameApp::FixedUpdate() {
    ForEach([](ILogicSys& s) { s.OnFixedUpdate(); });
}

// In registration order too, not reversed.
void GameApp::Destroy() {
    ForEach([](ILogicSys& s) { s.OnDestroy(); });
}

void GameApp::RoleLogin() {
    ForEach([](ILogicSys& s) { s.OnRoleLogin(); });
}

void GameApp::RoleLogout() {
    ForEach([](ILogicSys& s) { s.OnRoleLogout(); });
}

void GameApp::OnApplicationPause(bool pause) {
    ForEach([pause](ILogicSys& s) { s.OnApplicationPause(pause); });
    // Runs after the systems have been told, and passes false on both pause and resume.
    if (GetHooks().advertReadyCheck) GetHooks().advertReadyCheck(false);
}

}  // namespace KyvGame
