#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/login/AccountAuthMgr.h"

namespace net {
class CSBroadcastNotifyRes;
class CSPkg;
class CSRoleData;
}  // namespace net

namespace KyvGame {

class PlayerData;
class EventOwner;
class WorldDirMgr;

// The payment manager's base: it lives above the session, which holds it only through this.
class IChargeMgr {
public:
    virtual ~IChargeMgr() = default;
};

// The logic system that holds the session: the logged-in role's player data and the ordered list of
// data modules. It ticks the game client every frame and the modules while a role is logged in, and
// clears every module, every logic system and the player data at role logout.
class DataCenterSys : public BaseLogicSys<DataCenterSys> {
public:
    static constexpr std::string_view kSysName = "DataCenterSys";

    // Reads the global registry.
    DataCenterSys();
    explicit DataCenterSys(DataCenterRegistry& registry);
    ~DataCenterSys() override;
    DataCenterSys(const DataCenterSys&) = delete;
    DataCenterSys& operator=(const DataCenterSys&) = delete;

    bool OnInit() override;
    void OnUpdate() override;

    // Runs the module's Init and appends it; a module already in the list is ignored.
    void InitModule(IDataCenterModule& module);
    // The registry's module of that name; false (with a log line) when none was entered.
    bool InitModuleByName(std::string_view name);
    // The role-logout clearing; ends with the main login window.
    void CleanClientData();

    // The server directory and the account authentication of the session, owned here: made on first
    // use and never remade, so their state outlives a role logout (their own logouts clear it). The
    // process centre's pair is the one WorldDirMgr::Instance() and AccountAuthMgr::Instance() give, so
    // the login screens reach them before the centre is registered.
    WorldDirMgr& DirMgr();
    AccountAuthMgr& AuthMgr();
    // The payment manager, owned here like the two above: made on first use (the start-up step that
    // initialises it is normally first), never remade.
    template <class T>
    T& ChargeMgr() {
        static_assert(std::is_base_of_v<IChargeMgr, T>);
        if (!m_chargeMgr) m_chargeMgr = std::make_unique<T>();
        return dynamic_cast<T&>(*m_chargeMgr);
    }
    PlayerData* CurPlayerData() const { return m_curPlayerData.get(); }
    // The login answer sets the role's data; the skill-editor start makes one for role 1.
    void SetCurPlayerData(std::unique_ptr<PlayerData> data);
    const std::vector<IDataCenterModule*>& Modules() const { return m_listModule; }
    DataCenterRegistry& Registry() const { return *m_registry; }

    // The login handshake. Its command handlers, once per process (OnInit registers them).
    void RegisterLoginHandlers();
    // Connects to the directory's selected world.
    void StartLoginGame();
    // The connection stands: the account login 2001 goes out.
    void OnServerConnected(bool isReconnect);
    void ReconnectRoleLogin(uint64_t roleId);
    void ProcessRoleData(const net::CSRoleData& roleData, bool isDirty);
    void InitOnLoginSuccess();
    void HandleActLoginRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandleRoleLoginRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyRoleDataDirty(CSMsgResult result, const net::CSPkg* pkg);
    void HandleActLoginOutRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifySvrTime(CSMsgResult result, const net::CSPkg* pkg);
    void HandleActivityOpenConfig(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyWorldTip(CSMsgResult result, const net::CSPkg* pkg);
    // A broadcast's text: Msg filled with the parameters of FormatMsg when it has any.
    static std::string WorldTipText(const net::CSBroadcastNotifyRes& msg);
    void HandleOtherCurrencyData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleCreateRoleDataToReport(CSMsgResult result, const net::CSPkg* pkg);

private:
    std::unique_ptr<WorldDirMgr> m_dirMgr;
    std::unique_ptr<AccountAuthMgr> m_authMgr;
    std::unique_ptr<IChargeMgr> m_chargeMgr;

public:
    uint32_t SvrOpenTime = 0;
    // The account fields copied at account login.
    AccountData& CurrAccount() { return m_acctData; }
    const AccountData& CurrAccount() const { return m_acctData; }

private:
    AccountData m_acctData;

public:
    bool IsNeedAutoLogin = true;
    bool IsLogout = false;

private:
    void RegisterModules();
    void InitOther();

    DataCenterRegistry* m_registry;
    std::unique_ptr<PlayerData> m_curPlayerData;
    std::vector<IDataCenterModule*> m_listModule;
    std::unique_ptr<EventOwner> m_handlerOwner;
    bool m_loginHandlersRegistered = false;
};

}  // namespace KyvGame
