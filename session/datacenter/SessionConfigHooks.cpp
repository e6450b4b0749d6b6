/*
 * Connects the config managers to the live session by storing lambdas in their hooks. The lambdas
 * look up the player on every call, so they keep working across logins and logouts.
 */
#include "session/datacenter/SessionConfigHooks.h"

#include "config/mgr/ConfigHooks.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PrivilegeDataMgr.h"

namespace KyvGame {

void InstallSessionConfigHooks() {
    ConfigHooks::CurPlayer = []() -> std::optional<ConfigPlayerInfo> {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        // No role is logged in; the empty optional tells this apart from a player at level 0.
        if (player == nullptr) return std::nullopt;
        return ConfigPlayerInfo{player->Level(), player->Stma};
    };
    ConfigHooks::GetMoney = [](int32_t currencyType) -> uint32_t {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        // Without a role the amount reads as 0.
        return player != nullptr ? player->GetMoney(currencyType) : 0;
    };
    ConfigHooks::GetPrivilegeUIntVal = [](int32_t privilegeType) {
        return PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(privilegeType);
    };
}

}  // namespace KyvGame
