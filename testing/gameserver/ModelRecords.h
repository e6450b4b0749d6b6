#pragma once

#include <cstdint>
#include <map>

namespace net {
class CSBagData;
class CSHeroData;
class CSNotifyCurrencyData;
class CSRoleData;
}  // namespace net

namespace StandIn {

class PlayerModel;
struct BagItem;

// The protocol records of a role's model, for answers and data pushes. Lists longer than a record
// holds are cut at its maximum.

// The parts (ModelPart: base, bag, levels, stages) of the role data; the others are left out. The bag
// goes whole, its items not new.
void FillRoleData(const PlayerModel& player, uint32_t parts, net::CSRoleData& out);
// The bag as the client last got it, by GID.
std::map<uint32_t, BagItem> BagSnapshot(const PlayerModel& player);
// What changed since `sent`, as the client applies it: new and changed stacks, and a count of 0 for
// each stack that left. False when nothing changed.
bool FillBagChanges(const PlayerModel& player, const std::map<uint32_t, BagItem>& sent, net::CSBagData& out);
void FillCurrencyData(const PlayerModel& player, net::CSNotifyCurrencyData& out);
// The whole list.
void FillHeroData(const PlayerModel& player, net::CSHeroData& out);

}  // namespace StandIn
