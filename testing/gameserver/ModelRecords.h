#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace net {
class CSActorAttrData;
class CSActorAttrKvData;
class CSBagData;
class CSFashionData;
class CSBootyAwardItem;
class CSBootyAwardList;
class CSFightPlanData;
class CSHeroData;
class CSItemData;
class CSNotifyCurrencyData;
class CSPkgBody;
class CSNotifyHeroZhenRongBootyRecord;
class CSRoleBaseData;
class CSRoleData;
}  // namespace net

namespace ResDef {
class LadderPriceConfig;
}  // namespace ResDef

namespace StandIn {

class PlayerModel;
class Request;
class StandInTables;
struct BagItem;
struct HeroEntry;

// The protocol records of a role's model, for answers and data pushes. Lists longer than a record
// holds are cut at its maximum.

// Fills the detail of a bag item whose kind carries one (badges); a feature's handlers enter it.
using ItemDetailFill = std::function<void(const PlayerModel& player, const BagItem& item, net::CSItemData& out)>;
void SetItemDetailFill(uint8_t itemType, ItemDetailFill fill);
// One bag item as the bag records carry it, its detail filled.
void FillBagItem(const PlayerModel& player, const BagItem& item, uint32_t count, net::CSItemData& out);

// The parts (ModelPart: base with the attributes, bag, levels, stages) of the role data; the others
// are left out. The bag
// goes whole, its items not new.
void FillRoleData(const PlayerModel& player, uint32_t parts, net::CSRoleData& out);
// The role's attributes as the server works them out from its level: the record with the base values,
// and the key-value part with the totals its level bonus raises (attack, health) and the critical
// ratio, which the client applies over the record.
void FillRoleAttr(const PlayerModel& player, net::CSActorAttrData& attr, net::CSActorAttrKvData& kv);
// The head, frames and photo address of the role's look (ProfileHandlers.cpp).
void FillRoleLook(const PlayerModel& player, net::CSRoleBaseData& base);
// The fashions the role owns, with the worn one (ProfileHandlers.cpp).
void FillRoleFashion(const PlayerModel& player, net::CSFashionData& out);
// Whether the role holds a privilege (a PrivilegeType) with a value above 0, as its login push
// tells the client (ProfileHandlers.cpp).
bool HoldsPrivilege(const PlayerModel& player, int32_t type);
// The role's personal signature (the settings' record).
std::string SignOf(const PlayerModel& player);
// The bag as the client last got it, by GID.
std::map<uint32_t, BagItem> BagSnapshot(const PlayerModel& player);
// What changed since `sent`, as the client applies it: new and changed stacks, and a count of 0 for
// each stack that left. False when nothing changed.
bool FillBagChanges(const PlayerModel& player, const std::map<uint32_t, BagItem>& sent, net::CSBagData& out);
void FillCurrencyData(const PlayerModel& player, net::CSNotifyCurrencyData& out);
// The whole list with the bag size, the resonance heroes and the picture book.
void FillHeroData(const PlayerModel& player, net::CSHeroData& out);
// The heroes as the client last got them, by number.
std::map<uint32_t, HeroEntry> HeroSnapshot(const PlayerModel& player);
// The hero record of a change since `sent`: only the new and changed heroes (IsAll 0), the bag size,
// resonance and picture book whole; the whole list when a hero left.
void FillHeroChanges(const PlayerModel& player, const std::map<uint32_t, HeroEntry>& sent, net::CSHeroData& out);
// The fight plan and the claimed line-ups (HeroModel.h).
void FillFightPlanData(const PlayerModel& player, net::CSFightPlanData& out);
void FillZhenRongRecord(const PlayerModel& player, net::CSNotifyHeroZhenRongBootyRecord& out);

// Adds one awarded thing to the model: goods (1) to the bag, gold (2), diamond (3), experience (4),
// a hero (5) and stamina (7); element 0 of the award's parameters takes the GID of a created stack or
// hero. Returns the ModelPart bits it changed, 0 for a kind the model does not keep (left to the
// feature) or a count below 1.
uint32_t GrantAward(PlayerModel& player, net::CSBootyAwardItem& award, uint32_t now);
// Every row of a booty id once, granted and appended to `list` (as far as it holds); the changed parts.
uint32_t GrantBootyRows(PlayerModel& player, const StandInTables& tables, uint32_t bootyId, uint32_t now, net::CSBootyAwardList& list);
// The answer of a request that grants rewards: `grant` fills the reward list and returns the parts it
// changed; those and `parts` are marked changed, then `fill` puts the list in the answer.
void ReplyGranted(Request& req, uint32_t parts, const std::function<uint32_t(net::CSBootyAwardList&)>& grant,
                  const std::function<void(net::CSPkgBody&, const net::CSBootyAwardList&)>& fill);
// The role's amount of a currency (stamina, gold, diamond or another by its type), or null for a type
// below 1.
uint32_t* CurrencyOf(PlayerModel& player, int32_t type);
// The price of purchase `num` on a price ladder: the ladder's row of that number, a later purchase
// paying its last row; null when the ladder has none.
const ResDef::LadderPriceConfig* LadderPriceOf(const StandInTables& tables, int32_t priceId, int32_t num);
// Takes the prices of purchases `first` to `last` of a ladder from the role: 0, with the ModelPart bits
// it changed added to `parts`, or the refusal (kPriceMissing, kCurrencyShort) and nothing taken.
int32_t PayLadderPrices(PlayerModel& player, const StandInTables& tables, int32_t priceId, int32_t first, int32_t last, uint32_t& parts);

}  // namespace StandIn
