// The server's side of the treasures: the treasure notification 9120 (with the records 9129 and the
// ensure count 9130) at role login and after every change, activation from chips (9121), star-up
// (9123) and level-up (9125) with their table costs, battle slots (9127), and breaking the chips of
// treasures at their top star down into their yields (9133). The resonance reset (9131) is refused:
// the sample tables have no resonance. Treasure draws are granted here for the summon handlers. The
// role's treasures are kept in its "treasure" feature state.
#include "testing/gameserver/TreasureHandlers.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/schema/DrawPool.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Item.h"
#include "config/schema/Treasure.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/PublicRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace {

// Answers the treasure requests from one JSON record per role, which maps treasure ids to star,
// level and active flag and lists the battle slots. Each handler that changes a treasure or a slot
// runs the same course: find the role, check everything that can refuse, take the costs, change
// the record, report the changed model parts, push the treasures and answer. Costs, limits and
// professions come from table rows looked up on every request. Draws made elsewhere enter through
// GrantTreasureDraw, which leaves reporting the changed parts to its caller, and other roles' view
// of the record is filled by FillPublicTreasures.
constexpr const char* kTreasureFeature = "treasure";
constexpr int32_t kTreasureMissing = 21042964;
constexpr int32_t kTreasureMax = 21042976;
constexpr int32_t kTreasureSlotClosed = 21042936;
constexpr uint32_t kTreasureSlots = 5;
// One draw in this many gives chips alone.
constexpr uint32_t kChipDrawOneIn = 4;
constexpr uint32_t kChipDrawCount = 5;

// "entries": id → {star, level, active}; "battle": [{prof, slot, id}].
nlohmann::json& TreasureState(PlayerModel& p) {
    // Both members are ensured on each access, so callers can use "entries" as an object and
    // "battle" as an array even for a role that never had a treasure.
    nlohmann::json& s = p.Feature(kTreasureFeature);
    EnsureMembers(s, {"entries"}, nlohmann::json::value_t::object);
    EnsureMembers(s, {"battle"}, nlohmann::json::value_t::array);
    return s;
}

// Scans the table in order and returns the first match, or null. The row stays owned by the
// tables, so the pointer must not be deleted or kept beyond them.
template <class T, class Pred>
const T* TreasureRow(const StandInTables& tables, Pred pred) {
    for (const auto& row : tables.Config<T>())
        if (pred(*row)) return row.get();
    return nullptr;
}

const ResDef::FaBaoNewBaseConfig* BaseRow(const StandInTables& t, uint32_t id) {
    return TreasureRow<ResDef::FaBaoNewBaseConfig>(t, [id](const auto& r) { return r.FaBaoID == id; });
}

// Each row belongs to one star of one treasure. Callers recognise the top star by the missing row
// for star + 1.
const ResDef::FaBaoNewUpStarConfig* StarRow(const StandInTables& t, uint32_t id, uint32_t star) {
    return TreasureRow<ResDef::FaBaoNewUpStarConfig>(t, [id, star](const auto& r) { return r.FaBaoID == id && r.Star == star; });
}

// Goes from the star row to its skill row and takes the profession from there, so it can differ
// between stars of one treasure. Star 0 is looked up as star 1; a missing row or a negative
// profession gives 0.
uint32_t ProfessionOf(const StandInTables& t, uint32_t id, uint32_t star) {
    const ResDef::FaBaoNewUpStarConfig* s = StarRow(t, id, std::max<uint32_t>(star, 1));
    const auto* skill = s ? TreasureRow<ResDef::GamePlayGongFaCfg>(t, [s](const auto& r) { return r.GongFaID == s->GongFaID; }) : nullptr;
    return skill ? static_cast<uint32_t>(std::max(skill->GongFaBelongProfession, 0)) : 0;
}

// Level rows are shared by all treasures with the same FaBaoLevel and profession, which is why the
// treasure's base row and star are needed to find one. Null means an unknown treasure or a level
// the table does not have.
const ResDef::FaBaoNewUpQualityConfig* LevelRow(const StandInTables& t, uint32_t id, uint32_t star, uint32_t level) {
    const ResDef::FaBaoNewBaseConfig* base = BaseRow(t, id);
    if (base == nullptr) return nullptr;
    const uint32_t prof = ProfessionOf(t, id, star);
    return TreasureRow<ResDef::FaBaoNewUpQualityConfig>(
        t, [&](const auto& r) { return r.FaBaoLevel == base->FaBaoLevel && r.ProfessionalID == prof && r.QualityLevel == level; });
}

// A missing row reads as 0, so callers have to cope with it: the starting star is raised to at
// least 1, and a minimum treasure level of 0 shuts out no treasure of level 0 or more.
int32_t FuncParam(const StandInTables& t, uint32_t id) {
    const auto* row = TreasureRow<ResDef::FaBaoNewFuncConfig>(t, [id](const auto& r) { return r.FuncID == id; });
    return row ? row->Param : 0;
}

// Returns a pointer into the role's own record, so writing through it changes the state directly.
// Ids are stored as decimal strings, because JSON object keys are strings; an unknown id gives
// null and adds nothing.
nlohmann::json* EntryOf(PlayerModel& p, uint32_t id) {
    nlohmann::json& entries = TreasureState(p)["entries"];
    auto it = entries.find(std::to_string(id));
    return it == entries.end() ? nullptr : &*it;
}

// Each level adds a flat 10 to the star row's value: a row worth 500 at level 3 gives 500 + 10 * 3
// = 530.
uint32_t FightOf(const StandInTables& t, uint32_t id, const nlohmann::json& e) {
    const ResDef::FaBaoNewUpStarConfig* s = StarRow(t, id, e.value("star", 1u));
    return (s ? s->FightVal : 0) + 10 * e.value("level", 0u);
}

void FillEntry(const StandInTables& t, uint32_t id, const nlohmann::json& e, net::CSFaBaoNewEntry& out) {
    out.FaBaoID = id;
    out.Star = static_cast<uint16_t>(e.value("star", 0u));
    out.Level = static_cast<uint16_t>(e.value("level", 0u));
    out.IsActive = e.value("active", false) ? 1 : 0;
    // An inactive treasure shows no fight value, which agrees with the total in PushTreasures,
    // where it is left out too.
    out.FightVal = out.IsActive ? FightOf(t, id, e) : 0;
    out.ResonanceID = 0;
}

// 9120: all treasures, or only the changed ones; the battle list is always whole.
void PushTreasures(Request& req, bool all, const std::vector<uint32_t>& changed) {
    PlayerModel& p = *req.Player();
    nlohmann::json& s = TreasureState(p);
    req.Push(netMacros::CS_CMD_NOTIFY_FABAONEW_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyFaBaoNewData& n = *body.NotifyFaBaoNewData();
        n.IsAll = all ? 1 : 0;
        n.FaBaoCnt = 0;
        uint32_t fight = 0;
        for (const auto& [key, e] : s["entries"].items()) {
            const auto id = static_cast<uint32_t>(std::stoul(key));
            // Summed before the filter below, so that a push of one changed treasure still carries
            // the total over all active ones.
            if (e.value("active", false)) fight += FightOf(req.Tables(), id, e);
            if (!all && std::find(changed.begin(), changed.end(), id) == changed.end()) continue;
            // Goes on instead of stopping when the list is full, because the remaining treasures
            // still count towards the total.
            if (n.FaBaoCnt >= n.FaBaoList.size()) continue;
            FillEntry(req.Tables(), id, e, n.FaBaoList[n.FaBaoCnt++]);
        }
        n.FaBaoFightVal = fight;
        n.BattleCnt = 0;
        for (const auto& b : s["battle"]) {
            if (n.BattleCnt >= n.BattleList.size()) break;
            net::CSFaBaoNewBattleEntry& out = n.BattleList[n.BattleCnt++];
            out.FaBaoID = b.value("id", 0u);
            out.ProfessionID = static_cast<uint8_t>(b.value("prof", 0u));
            out.SlotID = static_cast<uint8_t>(b.value("slot", 0u));
        }
        n.SuitCount = 0;
        n.SuitFightVal = 0;
    });
}

// PushTreasures dereferences the role unchecked, so the check has to come first here. The record
// and ensure notifications carry fixed empty values, as neither is kept in the state.
void PushTreasuresAtEnter(Request& req) {
    if (req.Player() == nullptr) return;
    PushTreasures(req, true, {});
    req.Push(netMacros::CS_CMD_NOTIFY_FABAONEW_RECORD, [](net::CSPkgBody& body) {
        body.NotifyFaBaoNewRecord()->IsAll = 1;
        body.NotifyFaBaoNewRecord()->RecordCnt = 0;
    });
    req.Push(netMacros::CS_CMD_NOTIFY_FABAONEW_ENSURE_CNT, [](net::CSPkgBody& body) { body.NotifyFaBaoNewEnsureCnt()->PurpleEnsureCnt = 0; });
}

// Tells which model part to report after a currency changed: types 1 to 3 belong to the base part,
// the others to the currencies part.
uint32_t MoneyPart(int32_t type) { return type >= 1 && type <= 3 ? ModelPart::kBase : ModelPart::kCurrencies; }

// Takes the currency; false (nothing taken) when short.
bool TakeMoney(PlayerModel& p, int32_t type, uint32_t cnt, uint32_t& parts) {
    // A table row without a price counts as paid, and no part is marked as changed.
    if (type == 0 || cnt == 0) return true;
    uint32_t* have = CurrencyOf(p, type);
    // A currency type the role has no field for is refused in the same way as too small a balance.
    if (have == nullptr || *have < cnt) return false;
    *have -= cnt;
    parts |= MoneyPart(type);
    return true;
}

// Sends the refusal itself when there is no role, so a caller only has to return on null and must
// not reply again.
PlayerModel* TreasureRole(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) req.ReplyResult(kNoRole);
    return p;
}

void HandleActive(Request& req) {
    PlayerModel* p = TreasureRole(req);
    if (p == nullptr) return;
    const uint32_t id = req.Pkg().Body->FaBaoNewActiveReq()->FaBaoID;
    const ResDef::FaBaoNewBaseConfig* base = BaseRow(req.Tables(), id);
    nlohmann::json* e = EntryOf(*p, id);
    // An entry that exists but is inactive may still be activated; only an active one is refused,
    // along with ids that have no base row.
    if (base == nullptr || (e && e->value("active", false))) return req.ReplyResult(kNotSupported);
    if (p->CountOf(base->ChipID) < base->ActiveDebrisCnt) return req.ReplyResult(kItemShort);
    p->TakeItem(base->ChipID, base->ActiveDebrisCnt);
    // Replaces the entry as a whole, so the pointer fetched above is not used after this. The
    // starting star is the table parameter, but at least 1.
    GiveTreasure(*p, id, std::max(FuncParam(req.Tables(), 1), 1), 0, true);
    req.Changed(ModelPart::kBag);
    PushTreasures(req, false, {id});
    req.Reply([id](net::CSPkgBody& body) { body.FaBaoNewActiveRes()->FaBaoID = id; });
}

void HandleStarUp(Request& req) {
    PlayerModel* p = TreasureRole(req);
    if (p == nullptr) return;
    const uint32_t id = req.Pkg().Body->FaBaoNewUpStarReq()->FaBaoID;
    nlohmann::json* e = EntryOf(*p, id);
    const ResDef::FaBaoNewBaseConfig* base = BaseRow(req.Tables(), id);
    if (e == nullptr || base == nullptr || !e->value("active", false)) return req.ReplyResult(kTreasureMissing);
    const uint32_t star = e->value("star", 1u);
    const ResDef::FaBaoNewUpStarConfig* row = StarRow(req.Tables(), id, star);
    // The row of the current star holds the price, and the next star's row only proves that there
    // is a star to rise to.
    if (row == nullptr || StarRow(req.Tables(), id, star + 1) == nullptr) return req.ReplyResult(kTreasureMax);
    const uint32_t own = p->CountOf(base->ChipID);
    const uint32_t other = row->CostChipID != 0 ? p->CountOf(row->CostChipID) : 0;
    // Both kinds of chips count together: at a price of 10, 7 own chips and 5 of the other kind
    // suffice, and 7 and 3 are then taken.
    if (own + other < row->CostChipCnt) return req.ReplyResult(kItemShort);
    uint32_t parts = ModelPart::kBag;
    // Comes last among the checks because it takes the money at once; a refusal after it would
    // leave the role charged for nothing.
    if (!TakeMoney(*p, static_cast<int32_t>(row->CostCurrencyType), row->CostCurrencyCnt, parts)) return req.ReplyResult(kCurrencyShort);
    // The treasure's own chips first, then the other chip.
    const uint32_t fromOwn = std::min(own, row->CostChipCnt);
    p->TakeItem(base->ChipID, fromOwn);
    if (row->CostChipCnt > fromOwn) p->TakeItem(row->CostChipID, row->CostChipCnt - fromOwn);
    (*e)["star"] = star + 1;
    req.Changed(parts);
    PushTreasures(req, false, {id});
    req.Reply([id](net::CSPkgBody& body) { body.FaBaoNewUpStarRes()->FaBaoID = id; });
}

void HandleLevelUp(Request& req) {
    PlayerModel* p = TreasureRole(req);
    if (p == nullptr) return;
    const uint32_t id = req.Pkg().Body->FaBaoNewUpLevelReq()->FaBaoID;
    nlohmann::json* e = EntryOf(*p, id);
    if (e == nullptr || !e->value("active", false)) return req.ReplyResult(kTreasureMissing);
    const uint32_t star = e->value("star", 1u), level = e->value("level", 0u);
    const ResDef::FaBaoNewUpQualityConfig* row = LevelRow(req.Tables(), id, star, level);
    const ResDef::FaBaoNewUpQualityConfig* next = LevelRow(req.Tables(), id, star, level + 1);
    // The current level's row sets the price and the next level's row sets the star needed. An
    // unknown base row ends here as well, since LevelRow then returns null.
    if (row == nullptr || next == nullptr || next->NeedStar > star) return req.ReplyResult(kTreasureMax);
    // A first pass that only checks, so that a shortage in a later material cannot leave the
    // earlier ones already taken.
    for (const ResDef::ItemCostEntry& m : row->UpCostMaterial)
        if (m.ItemID != 0 && p->CountOf(m.ItemID) < m.ItemCnt) return req.ReplyResult(kItemShort);
    uint32_t parts = 0;
    if (!TakeMoney(*p, static_cast<int32_t>(row->CostCurrencyType), row->CostCurrencyCnt, parts)) return req.ReplyResult(kCurrencyShort);
    // The bag is marked as changed only if a material was really taken, so a level paid in
    // currency alone reports just the currency's part.
    for (const ResDef::ItemCostEntry& m : row->UpCostMaterial)
        if (m.ItemID != 0 && m.ItemCnt != 0) {
            p->TakeItem(m.ItemID, m.ItemCnt);
            parts |= ModelPart::kBag;
        }
    (*e)["level"] = level + 1;
    req.Changed(parts);
    PushTreasures(req, false, {id});
    req.Reply([id](net::CSPkgBody& body) { body.FaBaoNewUpLevelRes()->FaBaoID = id; });
}

void HandleBattle(Request& req) {
    PlayerModel* p = TreasureRole(req);
    if (p == nullptr) return;
    const net::CSFaBaoNewBattleReq& in = *req.Pkg().Body->FaBaoNewBattleReq();
    const uint32_t prof = in.ProfessionID, slot = in.Slot, id = in.FaBaoID;
    nlohmann::json& battle = TreasureState(*p)["battle"];
    // A slot is known by profession and number together, so slot 1 of two professions makes two
    // separate places.
    auto inSlot = [&](const nlohmann::json& b) { return b.value("prof", 0u) == prof && b.value("slot", 0u) == slot; };
    if (slot < 1 || slot > kTreasureSlots) return req.ReplyResult(kNotSupported);
    uint8_t operate = 0;
    if (id == 0) {
        // Taking off what sits in the slot.
        const auto before = battle.size();
        battle.erase(std::remove_if(battle.begin(), battle.end(), inSlot), battle.end());
        // An unchanged size means that nothing sat in the slot, and the request is refused instead
        // of answered as a success.
        if (battle.size() == before) return req.ReplyResult(kTreasureMissing);
        operate = 1;
    } else {
        nlohmann::json* e = EntryOf(*p, id);
        const ResDef::FaBaoNewBaseConfig* base = BaseRow(req.Tables(), id);
        if (e == nullptr || base == nullptr || !e->value("active", false)) return req.ReplyResult(kTreasureMissing);
        // The profession is taken at the treasure's present star and must match the one asked for;
        // the treasure's FaBaoLevel must also reach the table's minimum.
        if (ProfessionOf(req.Tables(), id, e->value("star", 1u)) != prof ||
            static_cast<int64_t>(base->FaBaoLevel) < FuncParam(req.Tables(), 3))
            return req.ReplyResult(kNotSupported);
        const auto* slotRow = TreasureRow<ResDef::FaBaoNewSlotConfig>(
            req.Tables(), [&](const auto& r) { return r.ProfessionalID == prof && r.SlotID == slot; });
        // A slot without a table row counts as closed, just like one that needs a higher role
        // level.
        if (slotRow == nullptr || p->level < slotRow->NeedRoleLevel) return req.ReplyResult(kTreasureSlotClosed);
        // The treasure leaves any other slot; what sat in this one goes back to the list.
        battle.erase(std::remove_if(battle.begin(), battle.end(), [&](const nlohmann::json& b) { return b.value("id", 0u) == id || inSlot(b); }),
                     battle.end());
        // The removal above keeps each treasure in one slot and each slot with one treasure. With
        // A in slot 1 and B in slot 2, moving A to slot 2 drops both entries and adds A again,
        // leaving slot 1 empty. The three key and value pairs make this one JSON object.
        battle.push_back({{"prof", prof}, {"slot", slot}, {"id", id}});
    }
    // Only the treasure record changed, so no model part is named. The push that follows has an
    // empty change list and therefore carries no treasures, just the totals and the whole battle
    // list.
    req.Changed(0);
    PushTreasures(req, false, {});
    req.Reply([id, operate](net::CSPkgBody& body) {
        body.FaBaoNewBattleRes()->FaBaoID = id;
        body.FaBaoNewBattleRes()->Operate = operate;
    });
}

void HandleDecompose(Request& req) {
    PlayerModel* p = TreasureRole(req);
    if (p == nullptr) return;
    auto res = std::make_unique<net::CSFaBaoChipDescomposeRes>();
    net::CSBootyAwardList& list = res->BootyList;
    list.AwardItemCnt = 0;
    // Collects the yields of all treasures and merges equal ones by type and item id, so goods
    // gained from two treasures appear as one sum. Currencies pass item id 0 and are told apart by
    // type alone.
    auto add = [&](int32_t type, int32_t itemId, int64_t cnt) {
        if (cnt <= 0) return;
        for (int32_t i = 0; i < list.AwardItemCnt; ++i) {
            net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(i)];
            if (a.AwardItemType == type && a.AwardItemID == itemId) {
                a.AwardItemCnt += static_cast<int32_t>(cnt);
                return;
            }
        }
        if (static_cast<size_t>(list.AwardItemCnt) >= list.AwardItem.size()) return;
        net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
        a.AwardItemType = type;
        a.AwardItemID = itemId;
        a.AwardItemCnt = static_cast<int32_t>(cnt);
    };
    uint32_t parts = 0;
    for (const auto& [key, e] : TreasureState(*p)["entries"].items()) {
        const auto id = static_cast<uint32_t>(std::stoul(key));
        const uint32_t star = e.value("star", 0u);
        const ResDef::FaBaoNewBaseConfig* base = BaseRow(req.Tables(), id);
        // Skips treasures below their top star, whose chips are still needed to rise: the present
        // star must have a row and the next one must not.
        if (base == nullptr || StarRow(req.Tables(), id, star) == nullptr || StarRow(req.Tables(), id, star + 1) != nullptr) continue;
        const uint32_t prof = ProfessionOf(req.Tables(), id, star);
        const auto* row = TreasureRow<ResDef::FaBaoNewDescomposeConfig>(
            req.Tables(), [&](const auto& r) { return r.ChipLevel == base->FaBaoLevel && r.ProfessionalID == prof; });
        if (row == nullptr || row->ChipCnt == 0) continue;
        // Only whole units are broken down: with 23 chips at 10 a unit, 2 units take 20 chips and
        // leave 3, and an item count of 4 in the row yields 8.
        const uint32_t units = p->CountOf(base->ChipID) / row->ChipCnt;
        if (units == 0) continue;
        p->TakeItem(base->ChipID, units * row->ChipCnt);
        parts |= ModelPart::kBag;
        // The products are formed in 64 bits, since a table count times the units could pass the
        // 32-bit range.
        for (const ResDef::ItemCostEntry& i : row->ItemList)
            if (i.ItemID != 0) add(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS), static_cast<int32_t>(i.ItemID),
                                   static_cast<int64_t>(i.ItemCnt) * units);
        for (const ResDef::CurrencyCostEntry& c : row->CurrencyList)
            if (c.CurrencyType > 0) add(c.CurrencyType, 0, static_cast<int64_t>(c.CurrencyCnt) * units);
    }
    if (list.AwardItemCnt == 0) return req.ReplyResult(kItemShort);
    // Granting waits until the walk over the entries is done, so each merged yield is granted
    // once.
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) {
        net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(i)];
        net::CSBootyAwardItem grant;
        a.CopyTo(grant);
        // A result of 0 means that GrantAward changed no part; the type is then tried as a plain
        // currency and added to the balance here.
        if (const uint32_t changed = GrantAward(*p, grant, req.Now()); changed != 0) {
            parts |= changed;
        } else if (uint32_t* have = CurrencyOf(*p, a.AwardItemType)) {
            *have += static_cast<uint32_t>(a.AwardItemCnt);
            parts |= MoneyPart(a.AwardItemType);
        }
    }
    req.Changed(parts);
    // No treasure push is needed, because stars, levels and slots stay as they were; only the bag
    // and the yields changed.
    req.Reply([&](net::CSPkgBody& body) { res->CopyTo(*body.FaBaoChipDescomposeRes()); });
}

}  // namespace

// Creates the entry or replaces all of it, so star and level of an existing one are lost; the
// callers here use it only for treasures not yet active. Reporting and pushing the change is left
// to the caller.
void GiveTreasure(PlayerModel& player, uint32_t faBaoId, uint32_t star, uint32_t level, bool active) {
    TreasureState(player)["entries"][std::to_string(faBaoId)] = {{"star", star}, {"level", level}, {"active", active}};
}

// Grants cnt draws into the role and fills the answer alongside. The returned parts are for the
// caller to report, as Changed is not called here; 0 means that the tables offer no treasure to
// draw.
uint32_t GrantTreasureDraw(Request& req, PlayerModel& player, const ResDef::BootyPoolConfig& pool, int32_t cnt, net::CSChouKaFabaoData& out) {
    std::vector<const ResDef::FaBaoNewBaseConfig*> shown;
    for (const auto& row : req.Tables().Config<ResDef::FaBaoNewBaseConfig>())
        if (row->IsHidden == 0) shown.push_back(row.get());
    out.ChouKaFabaoCnt = 0;
    out.BootyList.AwardItemCnt = 0;
    if (shown.empty()) return 0;
    uint32_t parts = ModelPart::kBag;
    std::vector<uint32_t> changed;
    for (int32_t i = 0; i < cnt; ++i) {
        // The treasure is picked before the chip roll, because a chip draw needs to know whose
        // chips to give.
        const ResDef::FaBaoNewBaseConfig* pick = shown[req.Random().Below(static_cast<uint32_t>(shown.size()))];
        // The roll comes before the space check, so a random number is used up either way. When
        // the chip list is full, the draw goes on as a treasure draw.
        if (req.Random().Below(kChipDrawOneIn) == 0 && static_cast<size_t>(out.BootyList.AwardItemCnt) < out.BootyList.AwardItem.size()) {
            net::CSBootyAwardItem& a = out.BootyList.AwardItem[static_cast<size_t>(out.BootyList.AwardItemCnt++)];
            a.AwardItemType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
            a.AwardItemID = static_cast<int32_t>(pick->ChipID);
            a.AwardItemCnt = static_cast<int32_t>(kChipDrawCount);
            player.AddItem(pick->ChipID, kChipDrawCount, req.Now());
            continue;
        }
        // Checked before anything is given, so the role gets no treasure that the answer has no
        // room to show.
        if (static_cast<size_t>(out.ChouKaFabaoCnt) >= out.ChouKaFabaoList.size()) continue;
        net::CSChouKaFabaoEntry& e = out.ChouKaFabaoList[static_cast<size_t>(out.ChouKaFabaoCnt++)];
        e.FabaoID = static_cast<int32_t>(pick->FaBaoID);
        e.BootyList.AwardItemCnt = 0;
        // Looked up afresh for each draw, so a treasure won earlier in the same request already
        // counts as owned and its second copy turns into chips.
        nlohmann::json* entry = EntryOf(player, pick->FaBaoID);
        if (entry == nullptr || !entry->value("active", false)) {
            e.IsDecompose = 0;
            GiveTreasure(player, pick->FaBaoID, std::max(FuncParam(req.Tables(), 1), 1), 0, true);
            changed.push_back(pick->FaBaoID);
            continue;
        }
        // Owned already: the copy becomes its chips.
        e.IsDecompose = 1;
        // A table value of 0 still gives one chip, so a repeated treasure never comes to nothing.
        const uint32_t chips = std::max<uint32_t>(pick->DescomposeGetItemCnt, 1);
        net::CSBootyAwardItem& a = e.BootyList.AwardItem[0];
        a.AwardItemType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
        a.AwardItemID = static_cast<int32_t>(pick->ChipID);
        a.AwardItemCnt = static_cast<int32_t>(chips);
        e.BootyList.AwardItemCnt = 1;
        player.AddItem(pick->ChipID, chips, req.Now());
    }
    (void)pool;
    // Only newly activated treasures are pushed; a draw of nothing but chips leaves the treasure
    // record alone and shows up through the bag part.
    if (!changed.empty()) PushTreasures(req, false, changed);
    return parts;
}

void RegisterTreasureHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_FABAONEW_ACTIVE_REQ, HandleActive);
    registry.Add(netMacros::CS_CMD_FABAONEW_UPSTAR_REQ, HandleStarUp);
    registry.Add(netMacros::CS_CMD_FABAONEW_UP_LEVEL_REQ, HandleLevelUp);
    registry.Add(netMacros::CS_CMD_FABAONEW_BATTLE_REQ, HandleBattle);
    registry.Add(netMacros::CS_CMD_FABAONEW_WASH_RESONANCE_REQ, [](Request& req) { req.ReplyResult(kNotSupported); });
    registry.Add(netMacros::CS_CMD_FABAOCHIP_DESCOMPOSE_REQ, HandleDecompose);
    registry.AddRoleEnterPush(PushTreasuresAtEnter);
}

// The role is const here, so the members cannot be created on demand as TreasureState does; their
// presence and type are checked instead, and a role without a record gives an empty list.
void FillPublicTreasures(const StandInTables& tables, const PlayerModel& role, net::CSPublicFabaoNewData& out) {
    out.BattleCnt = 0;
    const nlohmann::json* s = role.FindFeature(kTreasureFeature);
    if (s == nullptr || !s->contains("entries") || !(*s)["entries"].is_object()) return;
    for (const auto& [key, e] : (*s)["entries"].items()) {
        if (out.BattleCnt >= out.BattleList.size()) break;
        // Despite the list's name, every active treasure goes in while there is room, whether it
        // sits in a battle slot or not.
        if (!e.value("active", false)) continue;
        const auto id = static_cast<uint32_t>(std::stoul(key));
        net::CSPublicFaBaoNewEntry& pub = out.BattleList[out.BattleCnt++];
        FillEntry(tables, id, e, pub.FaBaoInfo);
        // Stays 0 for a treasure in no slot, which is how a reader tells it from one in battle;
        // the loop below fills it in when a slot holds the id.
        pub.FaBaoBattleInfo.FaBaoID = 0;
        if (!s->contains("battle") || !(*s)["battle"].is_array()) continue;
        for (const auto& b : (*s)["battle"])
            if (b.value("id", 0u) == id) {
                pub.FaBaoBattleInfo.FaBaoID = id;
                pub.FaBaoBattleInfo.ProfessionID = static_cast<uint8_t>(b.value("prof", 0u));
                pub.FaBaoBattleInfo.SlotID = static_cast<uint8_t>(b.value("slot", 0u));
            }
    }
}

}  // namespace StandIn
