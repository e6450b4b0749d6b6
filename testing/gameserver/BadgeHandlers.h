#pragma once

// What tests and other features' handlers use of the badge handlers: a badge made in the role's bag.

#include <cstdint>
#include <vector>

namespace StandIn {

class PlayerModel;
class StandInTables;

// A new badge of the kind in the bag (one item of its own, not stacked) with its attribute and skill
// ids; the attributes are rolled from the kind's quality when none are given. Returns its GID, 0 for an
// id without a badge row.
uint32_t AddBadge(PlayerModel& player, const StandInTables& tables, int32_t badgeId, uint32_t now,
                  const std::vector<int32_t>& attrIds = {}, const std::vector<int32_t>& skillIds = {});

}  // namespace StandIn
