#pragma once

// The summon tests' logout check: every hold of the first role filled, then the data centre's logout
// and a second role's login, after which none of them holds and no module keeps role data.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame::SummonTest {

using Holds = std::vector<std::pair<const char*, std::function<bool()>>>;

inline void EnterRole(DataCenterSys& centre, uint64_t roleId) {
    auto role = std::make_unique<PlayerData>();
    role->roleid = roleId;
    centre.SetCurPlayerData(std::move(role));
}

inline void ExpectNothingSurvivesRelogin(DataCenterSys& centre, const Holds& holds) {
    for (const auto& [what, held] : holds) EXPECT_TRUE(held()) << what << " was not filled";
    centre.CleanClientData();
    EnterRole(centre, 2002);
    for (const auto& [what, held] : holds) EXPECT_FALSE(held()) << what << " of role 1001 survived";
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

}  // namespace KyvGame::SummonTest
