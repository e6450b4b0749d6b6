#pragma once

// The role logout check of the modules' tests: every store filled as role 1001 (and seen to hold), the
// logout run as the role logout runs it, role 2002 entered, and nothing of role 1001 left in the
// stores or in the centre's modules.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame::LogoutCheck {

struct StoreRow {
    const char* store;
    std::function<void()> fill;   // role 1001's data, through the pushes; none when already filled
    std::function<bool()> holds;  // read back through the module's own queries
};

inline std::unique_ptr<PlayerData> RoleNumbered(uint64_t roleId) {
    auto role = std::make_unique<PlayerData>();
    role->roleid = roleId;
    return role;
}

// `logicLogout` runs after the centre's modules are cleared, for the logic systems the role logout
// clears next.
inline void ExpectNothingSurvives(DataCenterSys& centre, const std::vector<StoreRow>& rows, const std::function<void()>& logicLogout = {}) {
    for (const StoreRow& row : rows) {
        if (row.fill) row.fill();
        EXPECT_TRUE(row.holds()) << row.store << " was not filled";
    }
    centre.CleanClientData();
    if (logicLogout) logicLogout();
    centre.SetCurPlayerData(RoleNumbered(2002));
    for (const StoreRow& row : rows) EXPECT_FALSE(row.holds()) << row.store << " kept role 1001's data";
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData()) << "a module kept role 1001's data";
}

}  // namespace KyvGame::LogoutCheck
