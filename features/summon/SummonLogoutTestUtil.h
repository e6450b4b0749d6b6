#pragma once

// The summon tests' logout check: every hold of the first role filled, then the data centre's logout
// and a second role's login, after which none of them holds and no module keeps role data.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/RoleLogoutTestUtil.h"

namespace KyvGame::SummonTest {

using Holds = std::vector<std::pair<const char*, std::function<bool()>>>;

inline void EnterRole(DataCenterSys& centre, uint64_t roleId) { centre.SetCurPlayerData(LogoutCheck::RoleNumbered(roleId)); }

inline void ExpectNothingSurvivesRelogin(DataCenterSys& centre, const Holds& holds) {
    std::vector<LogoutCheck::StoreRow> rows;
    for (const auto& [what, held] : holds) rows.push_back({what, nullptr, held});
    LogoutCheck::ExpectNothingSurvives(centre, rows);
}

}  // namespace KyvGame::SummonTest
