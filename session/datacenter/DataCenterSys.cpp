/*
 * Runs the session's life cycle over modules and steps that are looked up by name in a registry.
 * OnInit starts the modules and then the one-time steps, OnUpdate ticks the listed modules while
 * player data exists, and CleanClientData takes the role down again. The registry's name lists set
 * the order, whatever the order of registration, and a name without an entry is skipped.
 */
#include "session/datacenter/DataCenterSys.h"

#include <algorithm>
#include <string>

#include "core/app/DLogger.h"
#include "core/app/GameApp.h"
#include "core/app/GameRuntime.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "net/game/GameClient.h"
#include "platform/DWukLib.h"
#include "platform/SDKLib.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

DataCenterSys::DataCenterSys() : DataCenterSys(DataCenterRegistry::Global()) {}

DataCenterSys::DataCenterSys(DataCenterRegistry& registry) : m_registry(&registry) {}

// Defaulted here because the header only forward-declares PlayerData, WorldDirMgr and EventOwner,
// and unique_ptr needs the complete types to delete them.
DataCenterSys::~DataCenterSys() = default;

bool DataCenterSys::OnInit() {
    RegisterLoginHandlers();
    RegisterModules();
    InitOther();
    if (GameRuntime::IsSkillEditor()) {
        auto player = std::make_unique<PlayerData>();
        player->roleid = 1;
        // Set after the modules' Init, which therefore runs without this player; from here on
        // OnUpdate ticks the modules.
        m_curPlayerData = std::move(player);
    }
    WukGame::DWukLib::DealMessage(static_cast<int32_t>(WukGame::PLATFORM_DEAL_TYPE::PDTFinishLoading), "");
    return true;
}

void DataCenterSys::OnUpdate() {
    GameClient::Instance().OnUpdate();
    if (!m_curPlayerData) return;
    // By index: a module's update may register another module.
    for (size_t i = 0; i < m_listModule.size(); ++i) m_listModule[i]->OnUpdate();
}

void DataCenterSys::InitModule(IDataCenterModule& module) {
    if (std::find(m_listModule.begin(), m_listModule.end(), &module) != m_listModule.end()) return;
    // Init runs before the append, so the list holds initialised modules. It stores plain
    // pointers, so a module must outlive its use here.
    module.Init();
    m_listModule.push_back(&module);
}

bool DataCenterSys::InitModuleByName(std::string_view name) {
    IDataCenterModule* module = m_registry->CreateModule(name);
    if (module == nullptr) {
        DLogger::Info("data module {0} is not built into this program", std::string(name));
        return false;
    }
    InitModule(*module);
    return true;
}

void DataCenterSys::RegisterModules() {
    for (std::string_view name : DataCenterRegistry::kModuleOrder) InitModuleByName(name);
}

void DataCenterSys::InitOther() {
    for (std::string_view name : DataCenterRegistry::kInitSteps) {
        const DataCenterRegistry::Step* step = m_registry->InitStep(name);
        if (step == nullptr) {
            DLogger::Info("session service {0} is not built into this program", std::string(name));
            continue;
        }
        (*step)();
    }
}

WorldDirMgr& DataCenterSys::DirMgr() {
    if (!m_dirMgr) m_dirMgr = std::make_unique<WorldDirMgr>();
    return *m_dirMgr;
}

AccountAuthMgr& DataCenterSys::AuthMgr() {
    if (!m_authMgr) m_authMgr = std::make_unique<AccountAuthMgr>();
    return *m_authMgr;
}

void DataCenterSys::SetCurPlayerData(std::unique_ptr<PlayerData> data) { m_curPlayerData = std::move(data); }

void DataCenterSys::CleanClientData() {
    // Stands outside the role check, so a battle is left even when no player data exists. The
    // hooks may be empty, hence the tests before the calls.
    if (m_registry->isBattleRunning && m_registry->isBattleRunning() && m_registry->leaveBattle) {
        m_registry->leaveBattle();
    }
    if (m_curPlayerData) {
        if (m_registry->closeAllWindows) m_registry->closeAllWindows();
        for (size_t i = 0; i < m_listModule.size(); ++i) m_listModule[i]->OnRoleLogout();
        GameApp::Instance().RoleLogout();
        // A name with no logout step falls back to the module of that name, so a module that is
        // also in the list gets OnRoleLogout twice and must bear the repeat.
        for (std::string_view name : DataCenterRegistry::kLogoutSteps) {
            if (const DataCenterRegistry::Step* step = m_registry->LogoutStep(name)) {
                (*step)();
            } else if (IDataCenterModule* module = m_registry->CreateModule(name)) {
                module->OnRoleLogout();
            }
        }
        // Reset after the clearing above, so that code can still read the role's data.
        m_curPlayerData.reset();
    }
    if (auto* login = GameEvent::Get<ILoginUI>()) login->ShowMainLogin();
}

}  // namespace KyvGame
