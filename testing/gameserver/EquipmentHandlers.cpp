// The equipment (16111 slot level, 16113 tempering, 16115 decompose, 16117 wear, 16119 one-key wear,
// 16121 one-key slot level) and the pills (13206 one pill, 13208 every pill). The role's equipment
// lives in its feature state "equipment": {"bag": [item], "slots": [{prof, pos, level, cuilian, fail,
// item}]}, an item being {gid, id, fight, extras}; the pills eaten in "pills": {"<item id>": count}.
// Every change is pushed (16110 with what changed, 13210) before the answer. A role without
// equipment state starts with the sample items of kStarterEquip in its bag.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/schema/Equip.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Pill.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/PublicRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;
using Json = nlohmann::json;

// Both keys name an area of the role's feature state. Handlers here read and write the equipment
// area through EquipState, while FillPublicEquip looks it up read-only under the same key, so
// changing a key would cut off the state already stored.
constexpr const char* kEquipFeature = "equipment";
constexpr const char* kPillFeature = "pills";
// Results, texts of the client's text table.
constexpr int32_t kEquipMaxLevel = 21042747;
constexpr int32_t kEquipItemLevelLow = 9122;
constexpr int32_t kCuiLianItemLevelLow = 9123;
constexpr int32_t kNothingToWear = 21042743;
constexpr int32_t kPosLocked = 21042912;
constexpr int32_t kNoSuchEquip = 20010051;
constexpr int32_t kPillUsedUp = 20010082;
// Ids for which the equipment table has no row are skipped when the bag is seeded.
constexpr uint32_t kStarterEquip[] = {1101, 1102, 1111, 1201};
// Gold sits in a field of its own rather than among the other currencies, so Wallet and the change
// masks both test for this value.
constexpr int32_t kGoldCurrency = 2;

// Scans the table in order and returns the first row that matches, or null. The pointer is
// borrowed from the loaded tables and must not be freed. T appears in no parameter, so each caller
// has to name it.
template <class T>
const T* Row(const Request& req, auto match) {
    for (const auto& row : req.Tables().Config<T>())
        if (match(*row)) return row.get();
    return nullptr;
}

const ResDef::EquipBaseConfig* BaseOf(const Request& req, uint32_t id) {
    return Row<ResDef::EquipBaseConfig>(req, [id](const auto& r) { return r.EquipID == id; });
}

// The fight value of an item: the stand-in's own formula over its base and extra attributes.
int32_t FightOf(const Request& req, const ResDef::EquipBaseConfig& base, const std::vector<int32_t>& extras) {
    // The attribute sum is cut to a whole number before the level part is added. A base value of
    // 100 with extras of 5.5 and 4.7 at level 3 gives 110.2, then 110, plus 30, so 140. Extra ids
    // without a table row add nothing.
    float v = base.AttrData.Value;
    for (int32_t id : extras)
        if (const auto* e = Row<ResDef::EquipExtraAttrConfig>(req, [id](const auto& r) { return static_cast<int32_t>(r.ExtraAttrID) == id; }))
            v += e->AttrData.Value;
    return static_cast<int32_t>(v) + base.EquipLevel * 10;
}

// The presence of the "bag" key marks the state as set up. An emptied bag keeps its key, so the
// starter items are given once and do not come back after being worn or decomposed. Handlers go
// through here before they use "bag" or "slots".
Json& EquipState(Request& req, PlayerModel& player) {
    Json& s = player.Feature(kEquipFeature);
    if (!s.contains("bag")) {
        s["bag"] = Json::array();
        s["slots"] = Json::array();
        for (uint32_t id : kStarterEquip) {
            const ResDef::EquipBaseConfig* base = BaseOf(req, id);
            if (base == nullptr) continue;
            // The first ExtraAttrCnt lines of the item's position and level.
            std::vector<int32_t> extras;
            for (const auto& row : req.Tables().Config<ResDef::EquipExtraAttrConfig>())
                if (row->EquipPosType == base->EquipPosType && row->EquipLevel == base->EquipLevel &&
                    static_cast<int32_t>(extras.size()) < base->ExtraAttrCnt)
                    extras.push_back(static_cast<int32_t>(row->ExtraAttrID));
            // The fight value is stored with the item, and one-key wear compares these stored
            // values. A change to FightOf therefore does not touch items already in a bag.
            s["bag"].push_back({{"gid", player.NextGid()}, {"id", id}, {"fight", FightOf(req, *base, extras)}, {"extras", extras}});
        }
    }
    return s;
}

void FillEntry(const Json& item, net::CSEquipEntry& e) {
    e.EquipID = item.value("id", 0u);
    e.EquipGID = item.value("gid", 0u);
    e.FightVal = item.value("fight", 0);
    // The conditional yields a temporary array in both cases, and the const reference keeps it
    // alive to the end of the function.
    const Json& extras = item.contains("extras") ? item["extras"] : Json::array();
    // Extra ids beyond the fixed size of the packet list are dropped; with fewer ids the remaining
    // places stay as they were.
    for (size_t i = 0; i < extras.size() && i < e.ExtraAttrIDList.size(); ++i) e.ExtraAttrIDList[i] = extras[i].get<int32_t>();
}

void FillSlot(const Json& slot, net::CSEquipPosEntry& p) {
    p.EquipHeroType = slot.value("prof", uint8_t{0});
    p.EquipPosType = slot.value("pos", uint8_t{0});
    p.PosLevel = slot.value("level", 0);
    p.PosCuiLianLevel = slot.value("cuilian", 0);
    p.CuiLianFailCnt = slot.value("fail", 0);
    // The slot is const, so reading "item" does not create it: the key has to exist, which callers
    // ensure before they pass a slot in.
    FillEntry(slot["item"], p.EquipData);
}

// What one answer changed, pushed as one 16110.
struct EquipChange {
    // These pointers borrow elements of the state's arrays. Adding to or erasing from the arrays
    // can move the elements, so fill them in only after the last such change and push before the
    // next one.
    std::vector<const Json*> added;
    // Held as ids, since the items themselves have already left the bag.
    std::vector<uint32_t> deleted;
    std::vector<const Json*> slots;
};

// A null change sends the whole bag and all slots marked as a total; otherwise only the listed
// differences go out.
void PushEquip(Request& req, Json& state, const EquipChange* change) {
    req.Push(netMacros::CS_EQUIP_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSEquipDataNotify& n = *body.EquipDataNotify();
        n.IsTotal = change == nullptr ? 1 : 0;
        std::vector<const Json*> added;
        std::vector<const Json*> slots;
        if (change == nullptr) {
            for (const Json& i : state["bag"]) added.push_back(&i);
            for (const Json& s : state["slots"]) slots.push_back(&s);
        } else {
            added = change->added;
            slots = change->slots;
            // The packet's count doubles as the write index, and entries that do not fit its fixed
            // list are left out. The item and slot loops below follow the same rule.
            for (uint32_t gid : change->deleted)
                if (n.DeleteEquipCnt < static_cast<int32_t>(n.DeleteEquipGIDList.size())) n.DeleteEquipGIDList[static_cast<size_t>(n.DeleteEquipCnt++)] = gid;
        }
        for (const Json* i : added)
            if (n.EquipCnt < static_cast<int32_t>(n.EquipList.size())) FillEntry(*i, n.EquipList[static_cast<size_t>(n.EquipCnt++)]);
        for (const Json* s : slots)
            if (n.PosCnt < static_cast<int32_t>(n.PosList.size())) FillSlot(*s, n.PosList[static_cast<size_t>(n.PosCnt++)]);
    });
}

// A slot exists only once something has been worn there, so null means a position never used. The
// pointer goes stale when a slot is added.
Json* FindSlot(Json& state, int32_t prof, int32_t pos) {
    for (Json& s : state["slots"])
        if (s.value("prof", 0) == prof && s.value("pos", 0) == pos) return &s;
    return nullptr;
}

// Returns a reference so that callers can pay from or add to the balance directly. Whoever changes
// it must also mark the matching part: kBase for gold, kCurrencies for the rest.
uint32_t& Wallet(PlayerModel& p, int32_t currency) { return currency == kGoldCurrency ? p.gold : p.currencies[static_cast<uint32_t>(currency)]; }

// Takes every non-empty cost, or nothing and false when one is short; `lack` names the first short one.
template <size_t N>
bool Pay(PlayerModel& p, const std::array<ResDef::CurrencyCostEntry, N>& costs, uint32_t& parts, int32_t* lack = nullptr) {
    // All costs are checked before any is taken, so a refusal leaves the balances whole. With 800
    // gold and 10 of currency 5, a cost of 500 gold and 20 of currency 5 stops at the second
    // entry, sets `lack` to 5 and keeps the 800 gold. The 64-bit comparison prevents a negative
    // count from turning into a huge unsigned one.
    for (const auto& c : costs)
        if (c.CurrencyType != 0 && static_cast<int64_t>(Wallet(p, c.CurrencyType)) < c.CurrencyCnt) {
            if (lack) *lack = c.CurrencyType;
            return false;
        }
    for (const auto& c : costs) {
        if (c.CurrencyType == 0 || c.CurrencyCnt <= 0) continue;
        Wallet(p, c.CurrencyType) -= static_cast<uint32_t>(c.CurrencyCnt);
        // Parts are added to the mask rather than assigned, so one mask can gather several
        // payments, as the one-key raise does.
        parts |= c.CurrencyType == kGoldCurrency ? ModelPart::kBase : ModelPart::kCurrencies;
    }
    return true;
}

const ResDef::EquipPosLevelConfig* PosLevelRow(const Request& req, int32_t level) {
    return Row<ResDef::EquipPosLevelConfig>(req, [level](const auto& r) { return r.PosLevel == level; });
}

const ResDef::EquipPosCuiLianConfig* CuiLianRow(const Request& req, int32_t level) {
    return Row<ResDef::EquipPosCuiLianConfig>(req, [level](const auto& r) { return r.PosCuiLianLevel == level; });
}

// The slot-level cap of an item level, as the client's tables give it.
int32_t UpCap(const Request& req, int32_t equipLevel) {
    // The row of a level holds the cost of leaving that level and the item level this needs. An
    // item can therefore take its slot one past the highest row that names its level.
    int32_t top = 0;
    bool any = false;
    for (const auto& r : req.Tables().Config<ResDef::EquipPosLevelConfig>())
        if (r->EquipLevelLimit == equipLevel) {
            top = std::max(top, r->PosLevel);
            any = true;
        }
    // An item level that no row names, or one named only by the row of level 0, has a cap of 0.
    if (!any || top == 0) return 0;
    // If rows 0 to 4 ask for item level 10 and rows 5 to 9, the last ones, for 20, an item of
    // level 10 gives top 4 and cap 5. An item of level 20 gives top 9, and as there is no row 10
    // the cap stays 9.
    return PosLevelRow(req, top + 1) ? top + 1 : top;
}

int32_t CuiLianCap(const Request& req, int32_t equipLevel) {
    // Starts at -1 so that a match on level 0 counts: if only row 0 names the item level and row 1
    // exists, the cap is 1. Unlike UpCap, this takes the last matching row in table order, not the
    // highest, so the order of the rows matters.
    int32_t last = -1;
    for (const auto& r : req.Tables().Config<ResDef::EquipPosCuiLianConfig>())
        if (r->EquipLevelLimit == equipLevel) last = r->PosCuiLianLevel;
    if (last < 0) return 0;
    return CuiLianRow(req, last + 1) ? last + 1 : last;
}

// The slot-level step of one slot: 0 when raised, else the refusal (`lack` names a short currency).
int32_t RaiseSlot(Request& req, PlayerModel& p, Json& slot, uint32_t& parts, int32_t* lack = nullptr) {
    // Payment comes after all the other checks, so currency is never taken for a raise that is
    // then refused.
    const ResDef::EquipBaseConfig* base = BaseOf(req, slot["item"].value("id", 0u));
    const int32_t level = slot.value("level", 0);
    const ResDef::EquipPosLevelConfig* cur = PosLevelRow(req, level);
    if (base == nullptr || cur == nullptr) return kNoSuchEquip;
    // Tested before the cap, so the player is told to get a better item rather than that the slot
    // is finished. With rows 0 to 4 asking for item level 10 and row 5 for 20, an item of level 10
    // rises from 4 to 5 and is refused here at 5.
    if (base->EquipLevel < cur->EquipLevelLimit) return kEquipItemLevelLow;
    // The next level needs a row of its own, even though the cost comes from the current one.
    if (PosLevelRow(req, level + 1) == nullptr || level >= UpCap(req, base->EquipLevel)) return kEquipMaxLevel;
    if (!Pay(p, cur->CurrencyList, parts, lack)) return kCurrencyShort;
    slot["level"] = level + 1;
    return 0;
}

void AnswerPosUpLevel(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSEquipPosUpLevelReq& in = *req.Pkg().Body->EquipPosUpLevelReq();
    Json& state = EquipState(req, *p);
    Json* slot = FindSlot(state, in.EquipHeroType, in.EquipPosType);
    if (slot == nullptr) return req.ReplyResult(kNoSuchEquip);
    uint32_t parts = 0;
    // A refusal leaves before anything is marked as changed or pushed.
    if (const int32_t ret = RaiseSlot(req, *p, *slot, parts); ret != 0) return req.ReplyResult(ret);
    req.Changed(parts);
    EquipChange change;
    change.slots.push_back(slot);
    PushEquip(req, state, &change);
    req.ReplyResult(0);
}

void AnswerPosUpCuiLian(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSEquipPosUpCuiLianLevelReq& in = *req.Pkg().Body->EquipPosUpCuiLianLevelReq();
    Json& state = EquipState(req, *p);
    Json* slot = FindSlot(state, in.EquipHeroType, in.EquipPosType);
    if (slot == nullptr) return req.ReplyResult(kNoSuchEquip);
    const uint32_t equipId = (*slot)["item"].value("id", 0u);
    const ResDef::EquipBaseConfig* base = BaseOf(req, equipId);
    const int32_t level = slot->value("cuilian", 0);
    const ResDef::EquipPosCuiLianConfig* cur = CuiLianRow(req, level);
    if (base == nullptr || cur == nullptr) return req.ReplyResult(kNoSuchEquip);
    // Here the cap is tested before the item level, the reverse of RaiseSlot, so a slot at its cap
    // answers kEquipMaxLevel even if its current row asks for a better item.
    if (level >= CuiLianCap(req, base->EquipLevel)) return req.ReplyResult(kEquipMaxLevel);
    if (base->EquipLevel < cur->EquipLevelLimit) return req.ReplyResult(kCuiLianItemLevelLow);
    uint32_t parts = 0;
    // The cost is taken before the outcome is decided, so a failed attempt costs as much as a
    // successful one.
    if (!Pay(*p, cur->CostList, parts)) return req.ReplyResult(kCurrencyShort);
    const int32_t fails = slot->value("fail", 0);
    // Each failure in a row raises the chance. A ratio of 0.2 with 0.1 added per failure gives 0.5
    // after three failures, so a draw under 5000 succeeds.
    const float chance = std::clamp(cur->SuccessRatio + cur->FailAddRatio * static_cast<float>(fails), 0.0f, 1.0f);
    // A break-through always holds; enough failures in a row guarantee the next attempt.
    const bool success = cur->IsBreakThrough != 0 || (cur->SuccessAfterFailCnt > 0 && fails >= cur->SuccessAfterFailCnt) ||
                         static_cast<float>(req.Random().Below(10000)) < chance * 10000.0f;
    (*slot)["cuilian"] = success ? level + 1 : level;
    (*slot)["fail"] = success ? 0 : fails + 1;
    req.Changed(parts);
    EquipChange change;
    change.slots.push_back(slot);
    PushEquip(req, state, &change);
    // A failed attempt gets this same answer rather than an error result. The client can tell it
    // by the old and new levels being equal.
    req.Reply([&](net::CSPkgBody& body) {
        net::CSEquipPosUpCuiLianLevelRes& out = *body.EquipPosUpCuiLianLevelRes();
        out.EquipID = static_cast<int32_t>(equipId);
        out.OldPosCuiLianLevel = level;
        out.NewPosCuiLianLevel = success ? level + 1 : level;
    });
}

int32_t BootyTypeOf(const Request& req, int32_t currency) {
    // A currency without a row gives booty type 0.
    const auto* row = Row<ResDef::CurrencyTypeConfig>(req, [currency](const auto& r) { return static_cast<int32_t>(r.CurrencyType) == currency; });
    return row ? static_cast<int32_t>(row->BootyType) : 0;
}

void AnswerDecompose(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSEquipDecomposeReq& in = *req.Pkg().Body->EquipDecomposeReq();
    Json& state = EquipState(req, *p);
    // Totals per currency, kept in the order in which they are first met; the answer lists them in
    // that order.
    std::vector<std::pair<int32_t, int32_t>> yield;
    EquipChange change;
    // The count comes from the client, so it is held within the packet's list before it is used as
    // a loop bound.
    const int32_t n = std::clamp<int32_t>(in.EquipCnt, 0, static_cast<int32_t>(in.EquipGIDList.size()));
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t gid = in.EquipGIDList[static_cast<size_t>(i)];
        Json& bag = state["bag"];
        auto it = std::find_if(bag.begin(), bag.end(), [gid](const Json& e) { return e.value("gid", 0u) == gid; });
        // Unknown ids are passed over without failing the request. Worn items are not in the bag,
        // so they are not found either. An id sent twice is gone by its second turn and pays out
        // once.
        if (it == bag.end()) continue;
        if (const ResDef::EquipBaseConfig* base = BaseOf(req, it->value("id", 0u))) {
            const auto* row = Row<ResDef::EquipDecomposeConfig>(
                req, [base](const auto& r) { return r.EquipQuality == base->EquipQuality && r.EquipStar == base->EquipStar; });
            // The loop does not run when no row fits the quality and star; the item is then
            // removed without a yield.
            for (size_t k = 0; row != nullptr && k < row->CurrencyList.size(); ++k) {
                const ResDef::CurrencyCostEntry& c = row->CurrencyList[k];
                if (c.CurrencyType == 0 || c.CurrencyCnt <= 0) continue;
                // Two items giving 100 of currency 5 each make one entry of 200, not two award
                // lines.
                auto sum = std::find_if(yield.begin(), yield.end(), [&c](const auto& y) { return y.first == c.CurrencyType; });
                if (sum != yield.end()) {
                    sum->second += c.CurrencyCnt;
                } else {
                    yield.emplace_back(c.CurrencyType, c.CurrencyCnt);
                }
            }
        }
        bag.erase(it);
        change.deleted.push_back(gid);
    }
    // One item found is enough for success; the request is refused only when none was.
    if (change.deleted.empty()) return req.ReplyResult(kNoSuchEquip);
    uint32_t parts = 0;
    for (const auto& [currency, count] : yield) {
        Wallet(*p, currency) += static_cast<uint32_t>(count);
        parts |= currency == kGoldCurrency ? ModelPart::kBase : ModelPart::kCurrencies;
    }
    req.Changed(parts);
    PushEquip(req, state, &change);
    req.Reply([&](net::CSPkgBody& body) {
        net::CSBootyAwardList& list = body.EquipDecomposeRes()->BootyAwardList;
        for (const auto& [currency, count] : yield) {
            // Only the displayed list is cut here; the wallet has already received the full yield.
            if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) break;
            net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
            item.AwardItemType = BootyTypeOf(req, currency);
            item.AwardItemCnt = count;
        }
    });
}

// The line-up hero of a profession and its level; none without one.
std::optional<uint32_t> PlanHeroLevel(const Request& req, PlayerModel& p, int32_t prof) {
    // Goes through the line-up in order and stops at the first hero of the profession, even if a
    // later one has a higher level. A number of 0 is an empty place.
    for (uint32_t no : HeroRoleState::Read(p).plan) {
        HeroEntry* hero = no != 0 ? FindHero(p, no) : nullptr;
        if (hero == nullptr) continue;
        const auto* cfg = Row<ResDef::HeroBaseConfig>(req, [hero](const auto& r) { return r.HeroID == hero->heroId; });
        if (cfg && static_cast<int32_t>(cfg->ProfessionID) == prof) return hero->level;
    }
    return std::nullopt;
}

bool PosOpen(const Request& req, Json& state, PlayerModel& p, int32_t prof, int32_t pos) {
    // A position that has been worn once stays open, even if the hero later leaves the line-up.
    if (FindSlot(state, prof, pos) != nullptr) return true;
    std::optional<uint32_t> level = PlanHeroLevel(req, p, prof);
    const auto* c = Row<ResDef::EquipConstConfig>(req, [pos](const auto& r) { return r.EquipPosType == pos; });
    // An unused position needs both a line-up hero of the profession and a table row. With
    // Param[0] at 20, a hero of level 19 finds it closed and one of level 20 finds it open.
    return level && c && static_cast<int64_t>(*level) >= c->Param[0];
}

// Puts a bag item on; its position's old item goes back to the bag.
void Wear(Json& state, size_t bagIndex, int32_t prof, int32_t pos, EquipChange& change) {
    // Copied, because the erase on the next line destroys the bag's element.
    Json item = state["bag"][bagIndex];
    state["bag"].erase(bagIndex);
    // To the client the item leaves the bag list here and comes back inside the slot entry.
    change.deleted.push_back(item.value("gid", 0u));
    Json* slot = FindSlot(state, prof, pos);
    // Level, tempering and failures belong to the position, not the item: a new slot starts them
    // at 0, while a swap replaces only "item" and keeps them.
    if (slot == nullptr) {
        state["slots"].push_back({{"prof", prof}, {"pos", pos}, {"level", 0}, {"cuilian", 0}, {"fail", 0}, {"item", item}});
    } else {
        state["bag"].push_back((*slot)["item"]);
        (*slot)["item"] = item;
    }
}

// Pointers into the state taken after every change to it.
void Collect(Json& state, const std::vector<uint32_t>& returned, const std::vector<std::pair<int32_t, int32_t>>& worn, EquipChange& change) {
    // Call this after the last Wear of a request, since each Wear erases from the bag and may add
    // to either array.
    for (const Json& i : state["bag"])
        if (std::find(returned.begin(), returned.end(), i.value("gid", 0u)) != returned.end()) change.added.push_back(&i);
    for (const auto& [prof, pos] : worn) change.slots.push_back(FindSlot(state, prof, pos));
}

void AnswerWear(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const uint32_t gid = req.Pkg().Body->EquipWearReq()->EquipGID;
    Json& state = EquipState(req, *p);
    Json& bag = state["bag"];
    auto it = std::find_if(bag.begin(), bag.end(), [gid](const Json& e) { return e.value("gid", 0u) == gid; });
    const ResDef::EquipBaseConfig* base = it == bag.end() ? nullptr : BaseOf(req, it->value("id", 0u));
    if (base == nullptr) return req.ReplyResult(kNoSuchEquip);
    // The request names only the item; its table row decides the profession and position it goes
    // to.
    const int32_t prof = base->EquipHeroType;
    const int32_t pos = base->EquipPosType;
    if (!PosOpen(req, state, *p, prof, pos)) return req.ReplyResult(kPosLocked);
    Json* old = FindSlot(state, prof, pos);
    std::vector<uint32_t> returned;
    // Read before Wear, which overwrites the slot's item.
    if (old != nullptr) returned.push_back((*old)["item"].value("gid", 0u));
    EquipChange change;
    // The iterator becomes an index while it is still valid; nothing since the search has added to
    // or removed from the bag.
    Wear(state, static_cast<size_t>(it - bag.begin()), prof, pos, change);
    Collect(state, returned, {{prof, pos}}, change);
    // Wearing costs nothing and touches only the feature state, so no model part is named.
    req.Changed(0);
    PushEquip(req, state, &change);
    req.ReplyResult(0);
}

void AnswerOneKeyWear(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const int32_t prof = req.Pkg().Body->EquipOneKeyWearReq()->EquipHeroType;
    Json& state = EquipState(req, *p);
    EquipChange change;
    std::vector<uint32_t> returned;
    std::vector<std::pair<int32_t, int32_t>> worn;
    // Locked positions are skipped, so the rest of the set can still be put on.
    for (int32_t pos = 1; pos <= 4; ++pos) {
        if (!PosOpen(req, state, *p, prof, pos)) continue;
        // The best rated item of the position, if it beats the worn one.
        int32_t best = -1;
        size_t bestAt = 0;
        Json& bag = state["bag"];
        // Starting from -1 lets an item with a fight value of 0 be chosen, and the strict
        // comparison keeps the earliest of equals. A bag with 120, 150 and 150 gives index 1.
        for (size_t i = 0; i < bag.size(); ++i) {
            const ResDef::EquipBaseConfig* base = BaseOf(req, bag[i].value("id", 0u));
            if (base && base->EquipHeroType == prof && base->EquipPosType == pos && bag[i].value("fight", 0) > best) {
                best = bag[i].value("fight", 0);
                bestAt = i;
            }
        }
        Json* slot = FindSlot(state, prof, pos);
        // A tie keeps the worn item: against a best of 150, a worn 130 is replaced and a worn 150
        // stays. Without this, repeated requests would swap equal items back and forth.
        if (best < 0 || (slot != nullptr && (*slot)["item"].value("fight", 0) >= best)) continue;
        if (slot != nullptr) returned.push_back((*slot)["item"].value("gid", 0u));
        // The index is used at once because Wear shifts the bag; the next position searches
        // afresh.
        Wear(state, bestAt, prof, pos, change);
        worn.emplace_back(prof, pos);
    }
    if (worn.empty()) return req.ReplyResult(kNothingToWear);
    req.Log(std::to_string(worn.size()) + " equipment pieces of profession " + std::to_string(prof) + " worn by role " + std::to_string(p->roleId));
    Collect(state, returned, worn, change);
    req.Changed(0);
    PushEquip(req, state, &change);
    req.ReplyResult(0);
}

void AnswerOneKeyUpPosLevel(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const int32_t prof = req.Pkg().Body->EquipOneKeyUpPosLevelReq()->EquipHeroType;
    Json& state = EquipState(req, *p);
    uint32_t parts = 0;
    int32_t lack = 0;
    std::vector<int32_t> raised;
    // Round after round, each slot of the profession one level, while anything rises.
    for (int round = 0; round < 100; ++round) {
        bool any = false;
        for (int32_t pos = 1; pos <= 4; ++pos) {
            Json* slot = FindSlot(state, prof, pos);
            // A refused slot does not stop the others, and it is tried again in the next round.
            // When several run short, `lack` keeps the currency of the latest shortage.
            if (slot == nullptr || RaiseSlot(req, *p, *slot, parts, &lack) != 0) continue;
            any = true;
            // A position is listed once however many levels it gained.
            if (std::find(raised.begin(), raised.end(), pos) == raised.end()) raised.push_back(pos);
        }
        if (!any) break;
    }
    // Nothing rose. Any shortage met decides the answer; otherwise it is kEquipMaxLevel, also when
    // the slots are empty or the items too low.
    if (raised.empty()) {
        return req.Reply([lack](net::CSPkgBody& body) {
            net::CSEquipOneKeyUpPosLevelRes& out = *body.EquipOneKeyUpPosLevelRes();
            out.Result.Ret = lack != 0 ? kCurrencyShort : kEquipMaxLevel;
            out.LackCurrencyType = lack;
        });
    }
    req.Changed(parts);
    EquipChange change;
    // RaiseSlot changes levels in place and moves no slot; each raised position was found before,
    // so none of these is null.
    for (int32_t pos : raised) change.slots.push_back(FindSlot(state, prof, pos));
    PushEquip(req, state, &change);
    req.Reply([&raised](net::CSPkgBody& body) {
        net::CSEquipOneKeyUpPosLevelRes& out = *body.EquipOneKeyUpPosLevelRes();
        for (int32_t pos : raised) out.UpPosTypeList[static_cast<size_t>(out.UpPosCnt++)] = pos;
    });
}

// ---- pills ----

uint32_t UsedPill(const PlayerModel& p, uint32_t itemId) {
    // A plain lookup that creates no state; a role that has eaten no pills counts as 0.
    const Json* s = p.FindFeature(kPillFeature);
    return s ? s->value(std::to_string(itemId), 0u) : 0u;
}

uint32_t PillRoom(const Request& req, const PlayerModel& p, uint32_t itemId) {
    // The limit depends on the role's level band, both ends included. A pill without a band for
    // this level has no room and cannot be eaten.
    for (const auto& r : req.Tables().Config<ResDef::DanYaoMaxUseCntConfig>())
        if (r->DanYaoItemID == itemId && r->MinLv <= p.level && p.level <= r->MaxLv)
            return r->MaxUseCnt > UsedPill(p, itemId) ? r->MaxUseCnt - UsedPill(p, itemId) : 0;
    return 0;
}

void PushPills(Request& req, PlayerModel& p, const std::vector<uint32_t>* changed) {
    const Json& s = p.Feature(kPillFeature);
    req.Push(netMacros::CS_CMD_NOTIFY_DANYAO_USE_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyDanYaoUseData& n = *body.NotifyDanYaoUseData();
        n.Total = changed == nullptr ? 1 : 0;
        for (const auto& [key, count] : s.items()) {
            // The keys must be decimal item ids, as EatPill writes them; std::stoul throws on text
            // that is not a number.
            const uint32_t id = static_cast<uint32_t>(std::stoul(key));
            if (changed && std::find(changed->begin(), changed->end(), id) == changed->end()) continue;
            if (n.DanYaoUseCnt >= n.DanYaoUseList.size()) break;
            net::CSDanYaoUseEntry& e = n.DanYaoUseList[n.DanYaoUseCnt++];
            e.DanYaoItemID = id;
            e.UseCnt = count.get<uint32_t>();
        }
    });
}

// Eats up to `count` of the pill; the number eaten.
uint32_t EatPill(Request& req, PlayerModel& p, uint32_t itemId, uint32_t count) {
    // Asking for 5 with room for 3 and 10 in the bag eats 3.
    const uint32_t n = std::min({count, PillRoom(req, p, itemId), p.CountOf(itemId)});
    // The items are taken first, so the eaten count grows only when they really left the bag.
    if (n == 0 || !p.TakeItem(itemId, n)) return 0;
    Json& s = p.Feature(kPillFeature);
    s[std::to_string(itemId)] = UsedPill(p, itemId) + n;
    return n;
}

void AnswerPillUse(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSDanYaoUseItemReq& in = *req.Pkg().Body->DanYaoUseItemReq();
    const uint32_t id = static_cast<uint32_t>(in.DanYaoItemID);
    // Counts of 0 or less are refused here, before the casts to unsigned below would make a
    // negative one huge.
    if (Row<ResDef::DanYaoConfig>(req, [id](const auto& r) { return r.DanYaoItemID == id; }) == nullptr || in.ItemCnt <= 0)
        return req.ReplyResult(kNoSuchEquip);
    // Owning fewer than asked refuses the whole request, whereas a lack of room only reduces the
    // amount eaten, down to kPillUsedUp at 0.
    if (p->CountOf(id) < static_cast<uint32_t>(in.ItemCnt)) return req.ReplyResult(kItemShort);
    if (EatPill(req, *p, id, static_cast<uint32_t>(in.ItemCnt)) == 0) return req.ReplyResult(kPillUsedUp);
    req.Changed(ModelPart::kBag);
    const std::vector<uint32_t> changed = {id};
    PushPills(req, *p, &changed);
    req.ReplyResult(0);
}

void AnswerPillUseAll(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    std::vector<uint32_t> changed;
    // Asks for all that is held of each pill and leaves the limit to EatPill; pills not held or
    // without room return 0 and stay out of the push.
    for (const auto& r : req.Tables().Config<ResDef::DanYaoConfig>())
        if (EatPill(req, *p, r->DanYaoItemID, p->CountOf(r->DanYaoItemID)) > 0) changed.push_back(r->DanYaoItemID);
    if (changed.empty()) return req.ReplyResult(kPillUsedUp);
    req.Changed(ModelPart::kBag);
    PushPills(req, *p, &changed);
    req.ReplyResult(0);
}

}  // namespace

void RegisterEquipmentHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_EQUIP_POS_UP_LEVEL_REQ, AnswerPosUpLevel);
    registry.Add(netMacros::CS_EQUIP_POS_UP_CUILIAN_LEVEL_REQ, AnswerPosUpCuiLian);
    registry.Add(netMacros::CS_EQUIP_DECOMPOSE_REQ, AnswerDecompose);
    registry.Add(netMacros::CS_EQUIP_WEAR_REQ, AnswerWear);
    registry.Add(netMacros::CS_EQUIP_ONE_KEY_WEAR_REQ, AnswerOneKeyWear);
    registry.Add(netMacros::CS_EQUIP_ONE_KEY_UP_POS_LEVEL_REQ, AnswerOneKeyUpPosLevel);
    registry.Add(netMacros::CS_CMD_DANYAO_USE_ITEM_REQ, AnswerPillUse);
    registry.Add(netMacros::CS_CMD_DANYAO_USE_ALL_REQ, AnswerPillUseAll);
    // On entering, the client gets both states in full, hence the null change lists. EquipState
    // seeds the starter items here for a role that has no equipment state yet.
    registry.AddRoleEnterPush([](Request& req) {
        PlayerModel* p = req.Player();
        if (p == nullptr) return;
        PushEquip(req, EquipState(req, *p), nullptr);
        req.Changed(0);
        PushPills(req, *p, nullptr);
    });
}

void FillPublicEquip(const PlayerModel& role, net::CSPublicEquipData& out) {
    out.PosCnt = 0;
    // The role is const and is only looked up: no starter items are created, and a role without
    // equipment state shows no positions.
    const Json* state = role.FindFeature(kEquipFeature);
    if (state == nullptr || !state->contains("slots")) return;
    for (const Json& slot : (*state)["slots"]) {
        if (static_cast<size_t>(out.PosCnt) >= out.PosList.size()) break;
        // FillSlot reads "item" without a check, so slots lacking it are left out before they take
        // a place in the list.
        if (!slot.contains("item")) continue;
        FillSlot(slot, out.PosList[static_cast<size_t>(out.PosCnt++)]);
    }
}

}  // namespace StandIn
