#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/app/ILogicSys.h"
#include "session/datacenter/DataCenterModule.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

class PlayerData;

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

    PlayerData* CurPlayerData() const { return m_curPlayerData.get(); }
    // The login answer sets the role's data; the skill-editor start makes one for role 1.
    void SetCurPlayerData(std::unique_ptr<PlayerData> data);
    const std::vector<IDataCenterModule*>& Modules() const { return m_listModule; }
    DataCenterRegistry& Registry() const { return *m_registry; }

    uint32_t SvrOpenTime = 0;
    bool IsNeedAutoLogin = true;
    bool IsLogout = false;

private:
    void RegisterModules();
    void InitOther();

    DataCenterRegistry* m_registry;
    std::unique_ptr<PlayerData> m_curPlayerData;
    std::vector<IDataCenterModule*> m_listModule;
};

}  // namespace KyvGame
