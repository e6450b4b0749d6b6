#pragma once

// What the summon handlers use of the treasure handlers: a treasure draw's results granted into the
// role, and the treasure notification after them.

#include <cstdint>

namespace net {
class CSChouKaFabaoData;
}  // namespace net

namespace ResDef {
class BootyPoolConfig;
}  // namespace ResDef

namespace StandIn {

class PlayerModel;
class Request;

// `cnt` draws: a treasure not active yet is activated, an active one is turned into its chips, and
// some draws give chips alone. Returns the model parts changed; pushes the treasure changes.
uint32_t GrantTreasureDraw(Request& req, PlayerModel& player, const ResDef::BootyPoolConfig& pool, int32_t cnt, net::CSChouKaFabaoData& out);
// A treasure the role owns, active, at the star and level (tests and the role's start).
void GiveTreasure(PlayerModel& player, uint32_t faBaoId, uint32_t star, uint32_t level, bool active = true);

}  // namespace StandIn
