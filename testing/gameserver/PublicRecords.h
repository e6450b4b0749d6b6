#pragma once

// What a role shows of itself in another player's profile: its worn equipment, worn badges and
// treasures, each filled by the handlers of that feature from the role's state.

namespace net {
class CSPublicEquipData;
class CSPublicFabaoNewData;
class CSPublicHuiZhangData;
}  // namespace net

namespace StandIn {

class PlayerModel;
class StandInTables;

void FillPublicEquip(const PlayerModel& role, net::CSPublicEquipData& out);
void FillPublicBadges(const PlayerModel& role, net::CSPublicHuiZhangData& out);
// The active treasures, each with its line-up place when it has one.
void FillPublicTreasures(const StandInTables& tables, const PlayerModel& role, net::CSPublicFabaoNewData& out);

}  // namespace StandIn
