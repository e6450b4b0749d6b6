// The server's side of the badges: the badge data notification 4401 at role login and after every
// change, wearing, taking off and swapping (4402, 4404, 4406; a worn badge leaves the bag), recasting
// with the quality's cost and two rolled schemes (4408) and keeping one (4410), decomposing into the
// quality's yield (4412), locking (4414, 4416) and composing three materials into the recipe's
// result (4418). The role's badges are kept in its "badges" feature state.
#include "testing/gameserver/BadgeHandlers.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "config/schema/Badge.h"
#include "config/schema/Item.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/PublicRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace {

// Marks badges among the bag's items and selects the badge member when an item's detail is
// created.
constexpr uint8_t kItemBadge = static_cast<uint8_t>(net::ItemType::ITEM_HUIZHANG);
// Answers a badge that is not where the request needs it, and also a confirmation without a
// pending recast.
constexpr int32_t kBadgeMissing = 21049001;
constexpr int32_t kBadgeLocked = 21042881;
constexpr int32_t kBadgeNotAllowed = 21049004;
// Hero types run from 1 to this. 0 is left free, and WornTypeOf uses it for "not worn".
constexpr int32_t kMaxHeroType = 5;
// Upper bound for the attributes AddBadge picks by itself.
constexpr size_t kBadgeAttrs = 3;

// The feature state: "details" by GID ({id, attrs, skills, lock, fight}), "worn" hero type → GID,
// "wornItems" GID → item id, "recasts" GID → two skill lists, "counts" quality → recasts done.
nlohmann::json& BadgeState(PlayerModel& p) {
    nlohmann::json& s = p.Feature("badges");
    // Creates the missing members as empty objects, so callers can index the five of them without
    // testing. JSON keys are strings, hence the to_string and stoi or stoul around GIDs, hero
    // types and qualities.
    EnsureMembers(s, {"details", "worn", "wornItems", "recasts", "counts"}, nlohmann::json::value_t::object);
    return s;
}

// The read path for a const role: it goes through FindFeature and leaves the state as it is, where
// BadgeState would add members. The pointer holds until that badge's detail is erased.
const nlohmann::json* BadgeDetailOf(const PlayerModel& p, uint32_t gid) {
    const nlohmann::json* s = p.FindFeature("badges");
    if (s == nullptr || !s->contains("details")) return nullptr;
    auto it = (*s)["details"].find(std::to_string(gid));
    return it == (*s)["details"].end() ? nullptr : &*it;
}

// Walks the table and returns its first row with the key, or null. T has to be named at the call,
// since a lambda does not take part in deducing the function pointer's type.
template <class T>
const T* BadgeRow(const StandInTables& tables, int32_t key, int32_t (*keyOf)(const T&)) {
    for (const auto& row : tables.Config<T>())
        if (keyOf(*row) == key) return row.get();
    return nullptr;
}

const ResDef::HuiZhangConfig* BadgeKind(const StandInTables& t, int32_t id) {
    return BadgeRow<ResDef::HuiZhangConfig>(t, id, [](const ResDef::HuiZhangConfig& r) { return r.HuiZhangID; });
}

// Adds the values of the attributes and the scores of the skills: attributes worth 100 and 50 with
// a skill scoring 30 make 180. Ids without a table row add nothing. Both arrays must be present in
// `d`, because it is indexed as const.
int32_t BadgeFight(const StandInTables& t, const nlohmann::json& d) {
    int64_t fight = 0;
    for (const auto& a : d["attrs"]) {
        const auto* row = BadgeRow<ResDef::HuiZhangAttrConfig>(t, a.get<int32_t>(), [](const ResDef::HuiZhangAttrConfig& r) { return r.AttrID; });
        if (row) fight += static_cast<int64_t>(row->AttrData.Value);
    }
    for (const auto& s : d["skills"]) {
        const auto* row = BadgeRow<ResDef::HuiZhangSkillConfig>(t, s.get<int32_t>(), [](const ResDef::HuiZhangSkillConfig& r) { return r.SkillID; });
        if (row) fight += row->SkillScore;
    }
    // The sum runs in 64 bits and is cut to 0 through the int32 maximum, so large table values
    // cannot wrap into a negative strength.
    return static_cast<int32_t>(std::clamp<int64_t>(fight, 0, std::numeric_limits<int32_t>::max()));
}

// Writes a stored detail into the message. The counts grow only with entries that fit, so ids
// beyond the fixed lists are left out.
void FillDetail(const nlohmann::json& d, net::CSHuiZhangDetail& out) {
    out.HuiZhangID = d.value("id", 0);
    out.BaseAttrCnt = 0;
    for (const auto& a : d["attrs"])
        if (static_cast<size_t>(out.BaseAttrCnt) < out.BaseAttrIDList.size()) out.BaseAttrIDList[static_cast<size_t>(out.BaseAttrCnt++)] = a.get<int32_t>();
    out.SkillIDCnt = 0;
    for (const auto& s : d["skills"])
        if (static_cast<size_t>(out.SkillIDCnt) < out.SkillIDList.size()) out.SkillIDList[static_cast<size_t>(out.SkillIDCnt++)] = s.get<int32_t>();
    out.IsLock = d.value("lock", 0) != 0 ? 1 : 0;
    // The floor at 0 comes before the cast; a negative number would turn into a huge unsigned one.
    out.FightVal = static_cast<uint32_t>(std::max(d.value("fight", 0), 0));
}

// A worn badge has no bag entry, so its item data is put together again from the GID, the item id
// kept in "wornItems" and the stored detail.
void FillWornItem(const PlayerModel& p, uint32_t gid, int32_t itemId, net::CSItemData& out) {
    out.ItemGID = gid;
    out.ItemID = static_cast<uint32_t>(itemId);
    out.StackCnt = 1;
    out.ItemType = kItemBadge;
    // The detail member must exist before it is filled: the next line dereferences it.
    out.Detail.create(kItemBadge);
    if (const nlohmann::json* d = BadgeDetailOf(p, gid)) FillDetail(*d, *out.Detail.HuiZhangDetail);
}

// The worn hero type of a GID, 0 when it lies in the bag or nowhere.
int32_t WornTypeOf(PlayerModel& p, uint32_t gid) {
    // "worn" is keyed by hero type, so finding a GID means scanning it. A GID sits under one type
    // at most, because HandleWear takes it out of the bag and refuses badges that are not there.
    for (const auto& [type, worn] : BadgeState(p)["worn"].items())
        if (worn.get<uint32_t>() == gid) return std::stoi(type);
    return 0;
}

// The pointer leads into the bag's vector, so adding or erasing an item invalidates it; HandleWear
// copies the item for that reason.
BagItem* BagBadge(PlayerModel& p, uint32_t gid) {
    for (BagItem& item : p.bag)
        if (item.gid == gid && item.itemType == kItemBadge) return &item;
    return nullptr;
}

// 4401 with the given hero types' entries (0 for none worn), recasts and quality counts.
void PushBadges(Request& req, bool total, const std::vector<int32_t>& types, const std::vector<uint32_t>& recasts, bool counts) {
    // The role is dereferenced untested: callers make sure there is one before they push.
    PlayerModel& p = *req.Player();
    nlohmann::json& s = BadgeState(p);
    req.Push(netMacros::CS_HUIZHANG_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSHuiZhangDataNotify& n = *body.HuiZhangDataNotify();
        // Set by PushAllBadges for the full picture at login; the handlers send it as 0 with just
        // the entries they touched.
        n.IsTotal = total ? 1 : 0;
        n.HuiZhangUseCnt = 0;
        for (int32_t type : types) {
            if (static_cast<size_t>(n.HuiZhangUseCnt) >= n.HuiZhangUseList.size()) break;
            net::CSHuiZhangEntry& e = n.HuiZhangUseList[static_cast<size_t>(n.HuiZhangUseCnt++)];
            e.HeroType = type;
            auto worn = s["worn"].find(std::to_string(type));
            if (worn == s["worn"].end()) {
                // GID 0 reports the hero type as empty. This is how taking a badge off, or
                // swapping with an empty place, reaches the client.
                e.ItemData.ItemGID = 0;
                continue;
            }
            const uint32_t gid = worn->get<uint32_t>();
            FillWornItem(p, gid, s["wornItems"].value(std::to_string(gid), 0), e.ItemData);
        }
        n.HuiZhangRecastCnt = 0;
        for (uint32_t gid : recasts) {
            auto it = s["recasts"].find(std::to_string(gid));
            // A GID without a pending recast is passed over, and so are those beyond the list's
            // size.
            if (it == s["recasts"].end() || static_cast<size_t>(n.HuiZhangRecastCnt) >= n.HuiZhangRecastList.size()) continue;
            net::CSHuiZhangRecastEntry& e = n.HuiZhangRecastList[static_cast<size_t>(n.HuiZhangRecastCnt++)];
            e.ItemGID = gid;
            const nlohmann::json& base = *BadgeDetailOf(p, gid);
            e.HuiZhangDetailCnt = 0;
            for (const auto& skills : *it) {
                if (static_cast<size_t>(e.HuiZhangDetailCnt) >= e.HuiZhangDetailList.size()) break;
                // Each scheme is a copy of the badge's stored detail with the skills exchanged, so
                // showing the schemes leaves the badge itself unchanged until HandleRecastConfirm.
                nlohmann::json scheme = base;
                scheme["skills"] = skills;
                FillDetail(scheme, e.HuiZhangDetailList[static_cast<size_t>(e.HuiZhangDetailCnt++)]);
            }
        }
        n.HuiZhangQualityCnt = 0;
        // The count was set to 0 just before, so leaving here sends an empty quality list.
        if (!counts) return;
        for (const auto& [quality, count] : s["counts"].items()) {
            if (static_cast<size_t>(n.HuiZhangQualityCnt) >= n.HuiZhangQualityList.size()) break;
            net::CSHuiZhangQualityEntry& e = n.HuiZhangQualityList[static_cast<size_t>(n.HuiZhangQualityCnt++)];
            e.Quality = std::stoi(quality);
            e.RecastCnt = count.get<int32_t>();
        }
    });
}

// Collects every hero type with a worn badge and every GID with a pending recast, then sends them
// as one total. A recast left unconfirmed at logout is therefore offered again at the next login.
void PushAllBadges(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    std::vector<int32_t> types;
    for (const auto& [type, gid] : BadgeState(*p)["worn"].items()) types.push_back(std::stoi(type));
    std::vector<uint32_t> recasts;
    for (const auto& [gid, schemes] : BadgeState(*p)["recasts"].items()) recasts.push_back(static_cast<uint32_t>(std::stoul(gid)));
    PushBadges(req, true, types, recasts, true);
}

// A badge's detail changed: the worn one is pushed in 4401, a bag one in the bag's changes.
void BadgeChanged(Request& req, uint32_t gid) {
    PlayerModel& p = *req.Player();
    // A worn badge is not in the bag, so the bag's changes could not carry its new detail.
    if (const int32_t type = WornTypeOf(p, gid); type != 0) {
        PushBadges(req, false, {type}, {}, false);
        return;
    }
    // The detail lives in the feature state, not in the BagItem, whose id and count stay the same;
    // raising the revision marks the item as changed.
    if (BagItem* item = BagBadge(p, gid)) ++item->revision;
    req.Changed(ModelPart::kBag);
}

// Takes the item and currency entries of a cost row; false, with nothing taken, when one falls short.
template <class Row>
bool TakeBadgeCost(PlayerModel& p, const Row& row, int32_t& shortResult) {
    // First pass: tests the items and then the currencies, and returns at the first shortage with
    // its result code. Entries with id or count 0 are unused places in the row.
    for (const auto& e : row.ItemList) {
        if (e.ItemID == 0 || e.ItemCnt == 0) continue;
        if (p.CountOf(e.ItemID) < e.ItemCnt) {
            shortResult = kItemShort;
            return false;
        }
    }
    for (const auto& e : row.CurrencyList) {
        if (e.CurrencyType == 0 || e.CurrencyCnt <= 0) continue;
        uint32_t* have = CurrencyOf(p, e.CurrencyType);
        if (have == nullptr || *have < static_cast<uint32_t>(e.CurrencyCnt)) {
            shortResult = kCurrencyShort;
            return false;
        }
    }
    // Second pass, reached only when all tests passed. It repeats the same filters, so the balance
    // dereferenced below was already found non-null above.
    for (const auto& e : row.ItemList)
        if (e.ItemID != 0 && e.ItemCnt != 0) p.TakeItem(e.ItemID, e.ItemCnt);
    for (const auto& e : row.CurrencyList)
        if (e.CurrencyType != 0 && e.CurrencyCnt > 0) *CurrencyOf(p, e.CurrencyType) -= static_cast<uint32_t>(e.CurrencyCnt);
    return true;
}

// Moves a badge from the bag to a hero type. Say type 2 wears GID 7 and GID 9 is asked for: the
// bag loses 9 and gets 7 back, "worn" maps 2 to 9, and "wornItems" drops 7 and gains 9. The
// details stay under their GIDs, so attributes, skills and lock survive the move.
void HandleWear(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSWearHuiZhangReq& in = *req.Pkg().Body->WearHuiZhangReq();
    const int32_t type = in.HeroType;
    if (p == nullptr || type < 1 || type > kMaxHeroType || BagBadge(*p, in.ItemGID) == nullptr) return req.ReplyResult(kBadgeMissing);
    nlohmann::json& s = BadgeState(*p);
    // A copy, since the erase on the next line would leave a pointer into the bag dangling, while
    // GID and item id are needed further down.
    const BagItem item = *BagBadge(*p, in.ItemGID);
    std::erase_if(p->bag, [&](const BagItem& b) { return b.gid == item.gid; });
    // A badge worn there before goes back to the bag.
    const std::string key = std::to_string(type);
    if (auto old = s["worn"].find(key); old != s["worn"].end()) {
        const uint32_t oldGid = old->get<uint32_t>();
        // The old badge's item id comes from "wornItems", so the new bag entry is built before
        // that record is erased.
        p->bag.push_back(BagItem{oldGid, static_cast<uint32_t>(s["wornItems"].value(std::to_string(oldGid), 0)), 1, kItemBadge, req.Now()});
        s["wornItems"].erase(std::to_string(oldGid));
    }
    s["worn"][key] = item.gid;
    s["wornItems"][std::to_string(item.gid)] = item.itemId;
    req.Changed(ModelPart::kBag);
    // Only this hero type's entry is sent. The badge that came back travels with the bag's
    // changes.
    PushBadges(req, false, {type}, {}, false);
    req.Reply([](net::CSPkgBody&) {});
}

// The reverse of HandleWear. The request names just the GID, so the hero type is looked up; type 0
// means the badge is not worn and is refused.
void HandleUnWear(Request& req) {
    PlayerModel* p = req.Player();
    const uint32_t gid = req.Pkg().Body->UnWearHuiZhangReq()->ItemGID;
    const int32_t type = p ? WornTypeOf(*p, gid) : 0;
    if (type == 0) return req.ReplyResult(kBadgeMissing);
    nlohmann::json& s = BadgeState(*p);
    // Reads the item id from "wornItems", which must therefore be erased afterwards.
    p->bag.push_back(BagItem{gid, static_cast<uint32_t>(s["wornItems"].value(std::to_string(gid), 0)), 1, kItemBadge, req.Now()});
    s["worn"].erase(std::to_string(type));
    s["wornItems"].erase(std::to_string(gid));
    req.Changed(ModelPart::kBag);
    // The type no longer has a "worn" entry, so the push reports it with GID 0.
    PushBadges(req, false, {type}, {}, false);
    req.Reply([](net::CSPkgBody&) {});
}

// Exchanges the badges of two different hero types, and one of them may be empty: with GID 7 on
// type 1 and nothing on type 2, type 2 ends with 7 and type 1 with none. "wornItems" needs no
// change, as it is keyed by GID.
void HandleSwap(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSSwapHuiZhangReq& in = *req.Pkg().Body->SwapHuiZhangReq();
    const int32_t a = in.HeroType1, b = in.HeroType2;
    if (p == nullptr || a < 1 || a > kMaxHeroType || b < 1 || b > kMaxHeroType || a == b) return req.ReplyResult(kBadgeNotAllowed);
    nlohmann::json& worn = BadgeState(*p)["worn"];
    const std::string ka = std::to_string(a), kb = std::to_string(b);
    // Both values are copied out before either key is erased; an empty optional stands for a type
    // that wears nothing.
    std::optional<nlohmann::json> ga, gb;
    if (worn.contains(ka)) ga = worn[ka];
    if (worn.contains(kb)) gb = worn[kb];
    if (!ga && !gb) return req.ReplyResult(kBadgeMissing);
    worn.erase(ka);
    worn.erase(kb);
    if (gb) worn[ka] = *gb;
    if (ga) worn[kb] = *ga;
    // The bag is untouched and no part bit is passed, as the exchange happened within the feature
    // state.
    req.Changed(0);
    PushBadges(req, false, {a, b}, {}, false);
    req.Reply([](net::CSPkgBody&) {});
}

// The detail of a badge the role owns (worn or in the bag), null otherwise.
nlohmann::json* OwnedBadge(PlayerModel& p, uint32_t gid) {
    // Possession is tested before the detail is looked up, so a stored detail alone does not make
    // the badge the role's. The result points into the state, and HandleLock and
    // HandleRecastConfirm write through it.
    if (WornTypeOf(p, gid) == 0 && BagBadge(p, gid) == nullptr) return nullptr;
    auto it = BadgeState(p)["details"].find(std::to_string(gid));
    return it == BadgeState(p)["details"].end() ? nullptr : &*it;
}

// One skill of the gear, drawn by weight; 0 when the gear has none.
int32_t RollSkill(Request& req, int32_t gear) {
    std::vector<const ResDef::HuiZhangSkillConfig*> rows;
    std::vector<uint32_t> weights;
    for (const auto& row : req.Tables().Config<ResDef::HuiZhangSkillConfig>()) {
        if (row->SkillGear != gear) continue;
        rows.push_back(row.get());
        // A weight of 0 or less counts as 1, so each skill of the gear can be drawn. `rows` and
        // `weights` grow together, which lets the drawn index address both.
        weights.push_back(static_cast<uint32_t>(std::max(row->Weight, 1)));
    }
    std::optional<size_t> pick = req.Random().Weighted(weights);
    return pick ? rows[*pick]->SkillID : 0;
}

// Pays for a recast and stores two skill schemes to choose from. The badge keeps its skills until
// HandleRecastConfirm takes one of them.
void HandleRecast(Request& req) {
    PlayerModel* p = req.Player();
    const uint32_t gid = req.Pkg().Body->RecastHuiZhangReq()->ItemGID;
    nlohmann::json* d = p ? OwnedBadge(*p, gid) : nullptr;
    // Null both for a badge the role does not own and for one whose id has no row, so the one test
    // below covers both.
    const ResDef::HuiZhangConfig* kind = d ? BadgeKind(req.Tables(), d->value("id", 0)) : nullptr;
    if (kind == nullptr) return req.ReplyResult(kBadgeMissing);
    const auto* cost = BadgeRow<ResDef::HuiZhangRecastConsumeConfig>(req.Tables(), kind->Quality,
                                                                      [](const ResDef::HuiZhangRecastConsumeConfig& r) { return r.Quality; });
    std::vector<const ResDef::HuiZhangRecastConfig*> shapes;
    for (const auto& row : req.Tables().Config<ResDef::HuiZhangRecastConfig>())
        if (row->Quality == kind->Quality) shapes.push_back(row.get());
    // Cost row and shapes are checked before anything is taken, and the payment is the last step
    // that can refuse: a role does not pay for a recast that then fails.
    if (cost == nullptr || shapes.empty()) return req.ReplyResult(kBadgeNotAllowed);
    int32_t shortResult = 0;
    if (!TakeBadgeCost(*p, *cost, shortResult)) return req.ReplyResult(shortResult);
    nlohmann::json& s = BadgeState(*p);
    const std::string quality = std::to_string(kind->Quality);
    // Recasts are counted per quality over all the role's badges. With LuckyRecastCnt 10 and 9
    // done, (9 + 1) % 10 is 0 and this one is lucky; with 10 done it is 1 and ordinary. A
    // LuckyRecastCnt of 0 turns lucky recasts off.
    const int32_t done = s["counts"].value(quality, 0);
    // Every LuckyRecastCnt-th recast of a quality draws from its lucky shapes.
    const bool lucky = kind->LuckyRecastCnt > 0 && (done + 1) % kind->LuckyRecastCnt == 0;
    nlohmann::json schemes = nlohmann::json::array();
    for (int scheme = 0; scheme < 2; ++scheme) {
        std::vector<uint32_t> weights;
        // Shapes of the other kind get weight 0 instead of being left out, so the drawn index
        // still fits `shapes`.
        for (const auto* shape : shapes) weights.push_back((shape->IsLuckyRecast != 0) == lucky ? std::max<uint32_t>(shape->Weight, 1) : 0);
        std::optional<size_t> pick = req.Random().Weighted(weights);
        // Without a draw the quality's first shape is used; `shapes` is known not to be empty
        // here.
        const ResDef::HuiZhangRecastConfig* shape = pick ? shapes[*pick] : shapes.front();
        nlohmann::json skills = nlohmann::json::array();
        // Each positive gear asks for one skill. A gear without skills yields 0 and adds none, so
        // a scheme can be shorter than its shape.
        for (int32_t gear : shape->SkillGear)
            if (gear > 0)
                if (const int32_t skill = RollSkill(req, gear); skill != 0) skills.push_back(skill);
        schemes.push_back(skills);
    }
    // Replaces schemes still pending from an earlier recast of this badge.
    s["recasts"][std::to_string(gid)] = schemes;
    s["counts"][quality] = done + 1;
    req.Changed(ModelPart::kBag | ModelPart::kBase | ModelPart::kCurrencies);
    // No hero types are sent: what the badge wears as skills has not changed yet, only its pending
    // schemes and the counts.
    PushBadges(req, false, {}, {gid}, true);
    req.Reply([](net::CSPkgBody&) {});
}

// Puts the chosen scheme's skills into the badge and works its strength out again from them, in
// that order, because BadgeFight reads the new skills.
void HandleRecastConfirm(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSRecastHuiZhangConfirmReq& in = *req.Pkg().Body->RecastHuiZhangConfirmReq();
    const uint32_t gid = in.ItemGID;
    nlohmann::json* d = p ? OwnedBadge(*p, gid) : nullptr;
    if (d == nullptr) return req.ReplyResult(kBadgeMissing);
    nlohmann::json& recasts = BadgeState(*p)["recasts"];
    auto pending = recasts.find(std::to_string(gid));
    if (pending == recasts.end()) return req.ReplyResult(kBadgeMissing);
    // HandleRecast stores two schemes, so indexes 0 and 1 pass. A refused index leaves the schemes
    // pending for another try.
    if (in.Index < 0 || static_cast<size_t>(in.Index) >= pending->size()) return req.ReplyResult(kBadgeNotAllowed);
    (*d)["skills"] = (*pending)[static_cast<size_t>(in.Index)];
    (*d)["fight"] = BadgeFight(req.Tables(), *d);
    // Erased after the skills were copied out of it, so one recast can be confirmed once. `d`
    // stays valid, as it points into "details".
    recasts.erase(pending);
    BadgeChanged(req, gid);
    req.Reply([gid](net::CSPkgBody& body) { body.RecastHuiZhangConfirmRes()->ItemGID = gid; });
}

// Merges awards of the same type and id: yields of 5 and 3 of one item become a single entry of 8.
// An id of 0 or a count that is not positive adds nothing.
void AddAward(net::CSBootyAwardList& list, net::BootyItemType type, int32_t id, int32_t count) {
    if (id == 0 || count <= 0) return;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) {
        net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(i)];
        if (a.AwardItemType == static_cast<int32_t>(type) && a.AwardItemID == id) {
            a.AwardItemCnt += count;
            return;
        }
    }
    // A full list turns away new kinds, while the loop above can still add to the entries it
    // holds.
    if (static_cast<size_t>(list.AwardItemCnt) >= list.AwardItem.size()) return;
    net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    a.AwardItemType = static_cast<int32_t>(type);
    a.AwardItemID = id;
    a.AwardItemCnt = count;
}

// Stamina, gold and diamonds have booty types of their own. Other currencies pass their number on
// unchanged, and GrantBadgeAwards looks them up by that number.
net::BootyItemType CurrencyBooty(int32_t currencyType) {
    switch (currencyType) {
        case 1: return net::BootyItemType::BOOTY_ITEM_TYPE_STMA;
        case 2: return net::BootyItemType::BOOTY_ITEM_TYPE_GOLD;
        case 3: return net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND;
        default: return static_cast<net::BootyItemType>(currencyType);
    }
}

// Grants the list into the model; the parts it changed.
uint32_t GrantBadgeAwards(Request& req, PlayerModel& p, net::CSBootyAwardList& list) {
    uint32_t parts = 0;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) {
        net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(i)];
        // GrantAward goes first, and 0 means it changed nothing. Only then is the award type tried
        // as a currency type, the form in which CurrencyBooty passes on the remaining currencies.
        const uint32_t granted = GrantAward(p, a, req.Now());
        if (granted != 0) {
            parts |= granted;
        } else if (uint32_t* have = CurrencyOf(p, a.AwardItemType)) {
            // Currencies the model keeps by type.
            *have += static_cast<uint32_t>(a.AwardItemCnt);
            parts |= ModelPart::kCurrencies;
        }
    }
    return parts;
}

// Works in three steps: check the badges and note their yields, sum the yields into one award
// list, then remove the badges and grant the list.
void HandleDecompose(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSHuiZhangDecomposeReq& in = *req.Pkg().Body->HuiZhangDecomposeReq();
    // The count comes from the request, so it is held between 0 and the list's size before it is
    // used as a loop bound.
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(in.DecomposeCnt, 0, static_cast<int32_t>(in.DecomposeGIDList.size())));
    if (p == nullptr || n == 0) return req.ReplyResult(kBadgeNotAllowed);
    // Every badge must be in the bag and unlocked, else nothing is decomposed.
    std::vector<const ResDef::HuiZhangDecomposeConfig*> yields;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t gid = in.DecomposeGIDList[i];
        const nlohmann::json* d = BagBadge(*p, gid) ? BadgeDetailOf(*p, gid) : nullptr;
        if (d == nullptr) return req.ReplyResult(kBadgeMissing);
        if (d->value("lock", 0) != 0) return req.ReplyResult(kBadgeLocked);
        const ResDef::HuiZhangConfig* kind = BadgeKind(req.Tables(), d->value("id", 0));
        // A kind or quality without a row gives null: that badge is still decomposed but yields
        // nothing.
        yields.push_back(kind ? BadgeRow<ResDef::HuiZhangDecomposeConfig>(req.Tables(), kind->Quality,
                                                                          [](const ResDef::HuiZhangDecomposeConfig& r) { return r.Quality; })
                              : nullptr);
    }
    // Shared with the reply's lambda, which holds its own reference to the list.
    auto awards = std::make_shared<net::CSBootyAwardList>();
    for (const ResDef::HuiZhangDecomposeConfig* y : yields) {
        if (y == nullptr) continue;
        for (const auto& e : y->ItemList)
            if (e.ItemCnt != 0) AddAward(*awards, net::BootyItemType::BOOTY_ITEM_TYPE_GOODS, static_cast<int32_t>(e.ItemID), static_cast<int32_t>(e.ItemCnt));
        // The currency type doubles as the award id. AddAward refuses id 0, so unused currency
        // places drop out here, and two currencies are not merged with each other.
        for (const auto& e : y->CurrencyList) AddAward(*awards, CurrencyBooty(e.CurrencyType), e.CurrencyType == 0 ? 0 : e.CurrencyType, e.CurrencyCnt);
    }
    nlohmann::json& s = BadgeState(*p);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t gid = in.DecomposeGIDList[i];
        std::erase_if(p->bag, [gid](const BagItem& b) { return b.gid == gid; });
        s["details"].erase(std::to_string(gid));
        s["recasts"].erase(std::to_string(gid));
    }
    // The grant runs while the argument is evaluated, so the model holds the rewards by the time
    // Changed is called with the parts.
    req.Changed(ModelPart::kBag | GrantBadgeAwards(req, *p, *awards));
    req.Reply([awards](net::CSPkgBody& body) { awards->CopyTo(body.HuiZhangDecomposeRes()->BootyAwardList); });
}

// Serves both the lock and the unlock request; repeating either just stores the same value. The
// lock keeps a badge from being decomposed or picked for composing, but it can still be worn and
// recast.
void HandleLock(Request& req, uint32_t gid, bool lock) {
    PlayerModel* p = req.Player();
    nlohmann::json* d = p ? OwnedBadge(*p, gid) : nullptr;
    if (d == nullptr) return req.ReplyResult(kBadgeMissing);
    (*d)["lock"] = lock ? 1 : 0;
    BadgeChanged(req, gid);
    req.Reply([](net::CSPkgBody&) {});
}

void HandleCompose(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t material = req.Pkg().Body->HuiZhangItemComposeReq()->ItemID;
    const auto* recipe = BadgeRow<ResDef::HuiZhangItemComposeConfig>(req.Tables(), material,
                                                                      [](const ResDef::HuiZhangItemComposeConfig& r) { return r.ItemID; });
    // A recipe without a result counts as no recipe. From here on ComposeItemID is not 0, which
    // AddAward needs in order to add an entry.
    if (p == nullptr || recipe == nullptr || recipe->ComposeItemID == 0) return req.ReplyResult(kBadgeNotAllowed);
    // The server picks the materials: unlocked badges of the id in the bag, oldest first.
    std::vector<uint32_t> picked;
    for (const BagItem& item : p->bag) {
        // Once enough are picked, the rest of the bag is passed over.
        if (item.itemId != static_cast<uint32_t>(material) || static_cast<int32_t>(picked.size()) >= recipe->ItemCnt) continue;
        // Locks are kept in badge details, so an entry without one counts as unlocked.
        const nlohmann::json* d = item.itemType == kItemBadge ? BadgeDetailOf(*p, item.gid) : nullptr;
        if (d == nullptr || d->value("lock", 0) == 0) picked.push_back(item.gid);
    }
    // At least one material is required: a recipe count of 0 picks nothing and ends here instead
    // of composing for free.
    if (static_cast<int32_t>(picked.size()) < std::max(recipe->ItemCnt, 1)) return req.ReplyResult(kItemShort);
    // Tests each currency before the next loop takes any, and the materials were counted above, so
    // a refusal leaves bag and balances as they were.
    for (const auto& c : recipe->CurrencyList) {
        if (c.CurrencyType == 0 || c.CurrencyCnt <= 0) continue;
        uint32_t* have = CurrencyOf(*p, c.CurrencyType);
        if (have == nullptr || *have < static_cast<uint32_t>(c.CurrencyCnt)) return req.ReplyResult(kCurrencyShort);
    }
    for (const auto& c : recipe->CurrencyList)
        if (c.CurrencyType != 0 && c.CurrencyCnt > 0) *CurrencyOf(*p, c.CurrencyType) -= static_cast<uint32_t>(c.CurrencyCnt);
    nlohmann::json& s = BadgeState(*p);
    for (uint32_t gid : picked) {
        std::erase_if(p->bag, [gid](const BagItem& b) { return b.gid == gid; });
        s["details"].erase(std::to_string(gid));
    }
    auto awards = std::make_shared<net::CSBootyAwardList>();
    // Set up front without tracking which balances the recipe touched.
    uint32_t parts = ModelPart::kBag | ModelPart::kBase | ModelPart::kCurrencies;
    // A result with a row in the badge table is made as a badge with a GID and a detail; anything
    // else is granted as goods.
    if (BadgeKind(req.Tables(), recipe->ComposeItemID) != nullptr) {
        // AddBadge puts the badge into the bag itself, so this branch must not also pass the list
        // to GrantBadgeAwards.
        const uint32_t gid = AddBadge(*p, req.Tables(), recipe->ComposeItemID, req.Now());
        AddAward(*awards, net::BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG, recipe->ComposeItemID, 1);
        // Tells the client which badge was made. Entry 0 is the one just added, as the list was
        // empty before.
        awards->AwardItem[0].AwardItemParam[0] = static_cast<int32_t>(gid);
    } else {
        AddAward(*awards, net::BootyItemType::BOOTY_ITEM_TYPE_GOODS, recipe->ComposeItemID, 1);
        parts |= GrantBadgeAwards(req, *p, *awards);
    }
    req.Log("role " + std::to_string(p->roleId) + " composed " + std::to_string(picked.size()) + " of item " + std::to_string(material) +
            " into item " + std::to_string(recipe->ComposeItemID));
    req.Changed(parts);
    req.Reply([awards](net::CSPkgBody& body) { awards->CopyTo(body.HuiZhangItemComposeRes()->BootyAwardList); });
}

}  // namespace

// Makes a badge in the bag together with its stored detail and returns its GID. An unknown badge
// id returns 0 and changes nothing. Skills are stored just as given, so without any the badge
// starts with none.
uint32_t AddBadge(PlayerModel& p, const StandInTables& tables, int32_t badgeId, uint32_t now, const std::vector<int32_t>& attrIds,
                  const std::vector<int32_t>& skillIds) {
    const ResDef::HuiZhangConfig* kind = BadgeKind(tables, badgeId);
    if (kind == nullptr) return 0;
    nlohmann::json attrs = nlohmann::json::array();
    // Given attributes are stored as they are. Otherwise the kind's AttrCnt decides, held between
    // 1 and kBadgeAttrs: 2 takes the quality's first two rows, 0 takes one and 5 takes three.
    if (!attrIds.empty()) {
        for (int32_t a : attrIds) attrs.push_back(a);
    } else {
        // The first rows of the quality, as many as the kind carries.
        for (const auto& row : tables.Config<ResDef::HuiZhangAttrConfig>())
            if (static_cast<int32_t>(row->Quality) == kind->Quality && attrs.size() < std::min<size_t>(static_cast<size_t>(std::max(kind->AttrCnt, 1)), kBadgeAttrs))
                attrs.push_back(row->AttrID);
    }
    nlohmann::json skills = nlohmann::json::array();
    for (int32_t s : skillIds) skills.push_back(s);
    const uint32_t gid = p.NextGid();
    p.bag.push_back(BagItem{gid, static_cast<uint32_t>(badgeId), 1, kItemBadge, now});
    nlohmann::json d = {{"id", badgeId}, {"attrs", attrs}, {"skills", skills}, {"lock", 0}};
    // Worked out once the attributes and skills are in `d`, since BadgeFight reads both.
    d["fight"] = BadgeFight(tables, d);
    // Stored under the GID of the bag entry above; this shared key is the only link between item
    // and detail.
    BadgeState(p)["details"][std::to_string(gid)] = d;
    return gid;
}

void RegisterBadgeHandlers(HandlerRegistry& r) {
    // Bag entries carry no badge detail, so this supplies it from the feature state when item data
    // of this type is filled. An item without a stored detail is left as it is.
    SetItemDetailFill(kItemBadge, [](const PlayerModel& p, const BagItem& item, net::CSItemData& out) {
        if (const nlohmann::json* d = BadgeDetailOf(p, item.gid); d && out.Detail.HuiZhangDetail) FillDetail(*d, *out.Detail.HuiZhangDetail);
    });
    r.AddRoleEnterPush(PushAllBadges);
    r.Add(netMacros::CS_WEAR_HUIZHANG_REQ, HandleWear);
    r.Add(netMacros::CS_UNWEAR_HUIZHANG_REQ, HandleUnWear);
    r.Add(netMacros::CS_SWAP_HUIZHANG_REQ, HandleSwap);
    r.Add(netMacros::CS_RECAST_HUIZHANG_REQ, HandleRecast);
    r.Add(netMacros::CS_RECAST_HUIZHANG_CONFIRM_REQ, HandleRecastConfirm);
    r.Add(netMacros::CS_HUIZHANG_DECOMPOSE_REQ, HandleDecompose);
    r.Add(netMacros::CS_LOCK_HUIZHANG_REQ, [](Request& req) { HandleLock(req, req.Pkg().Body->LockHuiZhangReq()->ItemGID, true); });
    r.Add(netMacros::CS_UNLOCK_HUIZHANG_REQ, [](Request& req) { HandleLock(req, req.Pkg().Body->UnLockHuiZhangReq()->ItemGID, false); });
    r.Add(netMacros::CS_HUIZHANG_ITEM_COMPOSE_REQ, HandleCompose);
}

// Works on a const role, so it cannot use BadgeState and tests the members itself.
void FillPublicBadges(const PlayerModel& role, net::CSPublicHuiZhangData& out) {
    // Set before the first return, so a role without badge state gives an empty list.
    out.HuiZhangUseCnt = 0;
    const nlohmann::json* s = role.FindFeature("badges");
    if (s == nullptr || !s->contains("worn") || !(*s)["worn"].is_object()) return;
    const nlohmann::json* items = s->contains("wornItems") ? &(*s)["wornItems"] : nullptr;
    for (const auto& [type, worn] : (*s)["worn"].items()) {
        if (static_cast<size_t>(out.HuiZhangUseCnt) >= out.HuiZhangUseList.size()) break;
        const uint32_t gid = worn.get<uint32_t>();
        net::CSHuiZhangEntry& e = out.HuiZhangUseList[static_cast<size_t>(out.HuiZhangUseCnt++)];
        e.HeroType = std::stoi(type);
        // Without a recorded item id the entry goes out with id 0, still carrying its GID and,
        // when stored, its detail.
        FillWornItem(role, gid, items ? items->value(std::to_string(gid), 0) : 0, e.ItemData);
    }
}

}  // namespace StandIn
