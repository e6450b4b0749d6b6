// The optional gift, the seven-day optional gift, the lucky wheel and the money tree. Optional packs (their id is their real-money goods id):
// definitions and buy states pushed at login, a choice changed per slot, and a paid pack granting its
// fixed reward and the chosen ones. The lucky wheel: its parameters, cells and boxes pushed at login;
// a turn hits a cell not hit yet at the ladder price of the next turn; a box reached by the turns
// made (0 is the free box) is taken once. The money tree: its tiers and the player's tree pushed at
// login, grown by charged diamonds. The seven-day gift: two offers of seven days, one goods each.
// A role's state is kept in its model under "welfareGifts".
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/schema/Misc.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace welfare_gift_standin {

// Keeps a role's gift offers in one JSON object of its model, split by offer, and tells the client
// about them with pushes read back from that object. A login sends an offer's configuration and
// then its state. Client requests change pack choices, turn the wheel and take its boxes, while
// purchases arrive through the charge listener, which hands the goods id to the offers' handlers
// in turn. A handler that accepts a purchase or claim records it first, then grants the award, and
// pushes the state last, so that push already holds the new values.
constexpr int32_t kBadChoice = 21041500;
constexpr int32_t kSoldOut = 21041499;
constexpr int32_t kAllHit = 20660012;
constexpr int32_t kNotReached = 20410004;
constexpr int32_t kTaken = 21042659;
// Shares the server's common code for too little currency instead of having one of its own.
constexpr int32_t kNotEnough = kCurrencyShort;

constexpr int32_t kBootyGold = 2;
constexpr int32_t kBootyDiamond = 3;
// The same number as kBootyDiamond but used in a different field: this one names the currency a
// price is paid in, the other the type of an award item.
constexpr uint32_t kCurrencyDiamond = 3;

// One award line; type takes the kBooty values and count is the amount granted. Fill turns it into
// a protocol item.
struct Award {
    int32_t type, count;
};

// Optional packs: id (= goods id), limit, fixed booty and its award, then the choice boxes.
struct Candidate {
    // The id a choice is stored and sent under. AnswerChangeChoice accepts it only within its own
    // box, and OnPackCharge looks it up there again.
    uint32_t bootyId;
    Award award;
};
// One slot of a pack, from which the role picks exactly one candidate. The pick is stored under
// boxId, so box ids must differ within a pack.
struct ChoiceBox {
    uint32_t boxId;
    std::vector<Candidate> candidates;
};
// The id doubles as the goods id: FindPack is called with the client's bag id and also with a
// charged goods id, and ChargePrice takes it too. limit counts purchases over the role's whole
// life, since nothing here resets them.
struct OptionalPack {
    uint32_t id;
    int32_t limit;
    const char* name;
    uint32_t fixedBox;
    Candidate fixed;
    std::vector<ChoiceBox> boxes;
};
// The table is built on the first call and never changed afterwards, so the pointers FindPack
// returns stay valid. Pack 602 has no choice boxes and can be bought without choosing first; pack
// 601 needs a choice in both 60110 and 60120.
const std::vector<OptionalPack>& Packs() {
    static const std::vector<OptionalPack> packs = {
        {601, 2, "英雄自选礼包", 60100, {60101, {kBootyDiamond, 300}},
         {{60110, {{60111, {kBootyGold, 5000}}, {60112, {kBootyDiamond, 50}}}}, {60120, {{60121, {kBootyGold, 8000}}, {60122, {kBootyDiamond, 80}}}}}},
        {602, 1, "普通礼包", 60200, {60201, {kBootyGold, 20000}}, {}},
    };
    return packs;
}

// The lucky wheel (type 1): twelve cells, boxes at 0 (free), 2, 5 and 10 turns, priced by ladder 360.
constexpr uint32_t kWheelType = 1;
// Sent to the client as the ladder to show and used by WheelPrice to pick the price rows, so the
// shown and the charged price come from the same ladder.
constexpr int32_t kWheelLadder = 360;
// needTurns is also the box's identity: the client names a box by it and the taken boxes are
// stored by it, so no two boxes may share a value.
struct WheelBox {
    uint32_t needTurns;
    Award award;
};
const WheelBox kWheelBoxes[] = {{0, {kBootyGold, 1000}}, {2, {kBootyGold, 3000}}, {5, {kBootyDiamond, 50}}, {10, {kBootyDiamond, 200}}};
constexpr uint32_t kWheelCells = 12;
// Every third cell gives diamonds and the others gold, growing with the cell number: cell 3 gives
// 30 diamonds, cell 4 gives 2000 gold, cell 12 gives 120 diamonds. The configuration push and the
// turn both call this, so the shown award is the granted one.
Award CellAward(uint32_t cellId) { return cellId % 3 == 0 ? Award{kBootyDiamond, static_cast<int32_t>(10 * cellId)} : Award{kBootyGold, static_cast<int32_t>(500 * cellId)}; }

// The seven-day optional gift's offers and their goods.
constexpr uint32_t kSevenActs[] = {8201, 8202};
// Parallel to kSevenActs: the goods at an index buy the offer at the same index, so both arrays
// must keep the same length and order.
constexpr uint32_t kSevenGoods[] = {801, 802};
constexpr uint32_t kSevenDays = 7;

// The root of the state kept here. Its keys are "packs", "wheel", "tree", "seven" and "chapter",
// each an object made when first asked for.
nlohmann::json& State(PlayerModel& p) { return p.Feature("welfareGifts"); }

// Returns the object under the key, creating it when missing and replacing a value of another
// kind, so callers can index the result without a check. The returned reference survives later
// insertions next to it, because nlohmann::json keeps object members in a std::map by default.
nlohmann::json& Obj(nlohmann::json& j, const std::string& key) {
    nlohmann::json& v = j[key];
    if (!v.is_object()) v = nlohmann::json::object();
    return v;
}

// Reads a stored list of ids; a missing key or a value that is not an array gives an empty list,
// and elements that are not unsigned numbers are skipped. The result is a copy, so a caller that
// adds to it must write it back.
std::vector<uint32_t> List(const nlohmann::json& j, const std::string& key) {
    std::vector<uint32_t> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& v : *it)
        if (v.is_number_unsigned()) out.push_back(v.get<uint32_t>());
    return out;
}

// A missing or non-integer value reads as 0. The code relies on this: 0 stands for never bought,
// nothing chosen and no turns made, so a new role needs no prepared state.
int64_t Num(const nlohmann::json& j, const std::string& key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

void Fill(net::CSBootyAwardList& list, const Award& a) {
    // A full list drops the award instead of writing past the end of the array.
    if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) return;
    net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    item.AwardItemType = a.type;
    item.AwardItemCnt = a.count;
}

// Grants into the model and the list.
uint32_t GrantInto(Request& req, PlayerModel& p, const Award& a, net::CSBootyAwardList& list) {
    // Fill appends the award and the next line grants the entry just appended, so the list must
    // still have room when this is called. The callers start from a new list and add only a few
    // awards.
    Fill(list, a);
    return GrantAward(p, list.AwardItem[static_cast<size_t>(list.AwardItemCnt - 1)], req.Now());
}

// ---- optional packs

const OptionalPack* FindPack(uint32_t id) {
    for (const OptionalPack& p : Packs())
        if (p.id == id) return &p;
    return nullptr;
}

// Keyed by the pack id as text, since JSON object keys are strings. It holds "bought", the
// purchase count, and "choices", the chosen booty id per box id. Merely reading a pack creates its
// empty entry.
nlohmann::json& PackState(PlayerModel& p, uint32_t id) { return Obj(Obj(State(p), "packs"), std::to_string(id)); }

// Sends each pack as a list of boxes, the fixed one first and then the choice boxes. Nothing here
// depends on the role; purchase counts and choices follow in PushPackData.
void PushPackConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_CUSTOM_BAY_CONFIG, [](net::CSPkgBody& body) {
        net::CSNotifyCustomBagConfig& cfg = *body.NotifyCustomBagConfig();
        for (const OptionalPack& pack : Packs()) {
            net::CSCustomBagDataEntry& e = cfg.BagData[cfg.BagCnt++];
            e.BagID = pack.id;
            e.GoodName = pack.name;
            e.Price = static_cast<uint32_t>(ChargePrice(pack.id));
            e.LimitBuyCnt = pack.limit;
            net::CSItemBoxEntry& fixed = e.ItemBoxList[e.ItemBoxCnt++];
            fixed.ItemBoxID = pack.fixedBox;
            net::CSItemContentEntry& fc = fixed.BootyData[static_cast<size_t>(fixed.BootyCnt++)];
            fc.BootyID = pack.fixed.bootyId;
            Fill(fc.BootyList, pack.fixed.award);
            for (const ChoiceBox& b : pack.boxes) {
                net::CSItemBoxEntry& box = e.ItemBoxList[e.ItemBoxCnt++];
                box.ItemBoxID = b.boxId;
                // Type 1 marks a box to choose from, here and in PushPackData; the fixed box keeps
                // the field's default.
                box.ItemBoxType = 1;
                for (const Candidate& c : b.candidates) {
                    net::CSItemContentEntry& ce = box.BootyData[static_cast<size_t>(box.BootyCnt++)];
                    ce.BootyID = c.bootyId;
                    Fill(ce.BootyList, c.award);
                }
            }
        }
    });
}

// Sends the purchase count, the fixed item and the choices made so far for every pack. It runs at
// login and after each change of choice or purchase.
void PushPackData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_CUSTOM_BAG_DATA_RES, [&p](net::CSPkgBody& body) {
        net::CSCustomBagDataRes& res = *body.CustomBagDataRes();
        for (const OptionalPack& pack : Packs()) {
            nlohmann::json& st = PackState(p, pack.id);
            net::CSBuyDataEntry& e = res.BuyBagData[res.BuyBagCnt++];
            e.BagID = pack.id;
            e.Price = static_cast<uint32_t>(ChargePrice(pack.id));
            e.BuyCnt = static_cast<int32_t>(Num(st, "bought"));
            net::CSCustomBagBootyEntry& fixed = e.FixBoxData[static_cast<size_t>(e.FixBoxCnt++)];
            fixed.ItemID = pack.fixed.bootyId;
            fixed.ItemBoxID = pack.fixedBox;
            for (const ChoiceBox& b : pack.boxes) {
                const int64_t chosen = Num(Obj(st, "choices"), std::to_string(b.boxId));
                // A slot without a choice is left out of the list rather than sent with item 0.
                if (chosen == 0) continue;
                net::CSCustomBagBootyEntry& c = e.OptBoxData[static_cast<size_t>(e.OptBoxCnt++)];
                c.ItemID = static_cast<uint32_t>(chosen);
                c.ItemBoxID = b.boxId;
                c.ItemBoxType = 1;
            }
        }
    });
}

// Stores one slot's choice after checking that the pack, the box in it and the candidate in that
// box all exist. A missing role gets the same refusal as an unknown choice.
void AnswerChangeChoice(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSChangeCustomBagReq& r = *req.Pkg().Body->ChangeCustomBagReq();
    const OptionalPack* pack = FindPack(r.BagID);
    const ChoiceBox* box = nullptr;
    // box stays null for an unknown pack or for a box of another pack, and the test below then
    // refuses the request before pack or box is used.
    if (pack != nullptr)
        for (const ChoiceBox& b : pack->boxes)
            if (b.boxId == r.ItemBoxID) box = &b;
    const bool known = box != nullptr && std::any_of(box->candidates.begin(), box->candidates.end(),
                                                      [&](const Candidate& c) { return c.bootyId == r.BootyID; });
    if (p == nullptr || !known) return req.ReplyResult(kBadChoice);
    // Stored under the box id, so a later choice for the same slot replaces the earlier one.
    Obj(PackState(*p, pack->id), "choices")[std::to_string(box->boxId)] = r.BootyID;
    req.Changed(0);
    req.Reply([&](net::CSPkgBody& body) { body.ChangeCustomBagRes()->BagID = r.BagID; });
    PushPackData(req, *p);
}

// A paid pack: refused (nothing granted, the reward push carries the result) when sold out or not
// every slot chosen.
void OnPackCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    const OptionalPack* pack = FindPack(goodId);
    if (pack == nullptr) return;
    nlohmann::json& st = PackState(p, pack->id);
    // The whole purchase is checked and its awards collected before anything is granted or
    // counted, so a refusal leaves the model's currencies and the purchase count untouched.
    int32_t refusal = 0;
    if (Num(st, "bought") >= pack->limit) refusal = kSoldOut;
    std::vector<Award> awards{pack->fixed.award};
    for (const ChoiceBox& b : pack->boxes) {
        const int64_t chosen = Num(Obj(st, "choices"), std::to_string(b.boxId));
        auto it = std::find_if(b.candidates.begin(), b.candidates.end(), [&](const Candidate& c) { return c.bootyId == chosen; });
        // The first refusal is kept: a sold-out pack with an empty slot reports kSoldOut, not
        // kBadChoice.
        if (it == b.candidates.end()) refusal = refusal != 0 ? refusal : kBadChoice;
        else awards.push_back(it->award);
    }
    if (refusal != 0) {
        req.Push(netMacros::CS_CMD_NOTIFY_CUSTOM_BAG_BUY_SUCC_AWARD,
                 [refusal](net::CSPkgBody& body) { body.NotifyCustomBagBuySuccAward()->Result.Ret = refusal; });
        return;
    }
    // The choices are not cleared, so a second purchase of pack 601 grants the same picks unless
    // the role changes them. With 60112 and 60121 chosen, one purchase grants 300 diamonds, 50
    // diamonds and 8000 gold.
    st["bought"] = Num(st, "bought") + 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    // Each grant returns the model parts it changed; they are joined bit by bit so that one
    // Changed call reports them together.
    for (const Award& a : awards) parts |= GrantInto(req, p, a, *list);
    req.Changed(parts);
    req.Push(netMacros::CS_CMD_NOTIFY_CUSTOM_BAG_BUY_SUCC_AWARD, [&](net::CSPkgBody& body) { list->CopyTo(body.NotifyCustomBagBuySuccAward()->BootyAwardList); });
    PushPackData(req, p);
}

// ---- lucky wheel

nlohmann::json& Wheel(PlayerModel& p) { return Obj(State(p), "wheel"); }

// Sends three pushes: the wheel's parameters, its cells and its boxes. The cells are numbered from
// 1, and these ids are what the state stores as hits.
void PushWheelConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_TURNTABLE_PARAM_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyTurnTableParamCfg& cfg = *body.NotifyTurnTableParamCfg();
        net::CSTurnTableParamCfgEntry& e = cfg.TurnTableParamCfgList[cfg.TurnTableTypeCnt++];
        e.TurnTableType = kWheelType;
        e.MultyTurnCnt = 10;
        e.CostMoneyType = kCurrencyDiamond;
        e.IsUseLadderPrice = 1;
        e.LadderID = kWheelLadder;
    });
    req.Push(netMacros::CS_CMD_NOTIFY_TURNTABLE_CELL_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyTurnTableCellCfg& cfg = *body.NotifyTurnTableCellCfg();
        for (uint32_t id = 1; id <= kWheelCells; ++id) {
            net::CSTurnTableCellEntry& e = cfg.TurnTableCellList[cfg.CellCnt++];
            e.TurnTableType = kWheelType;
            e.CellID = id;
            e.CellType = id == kWheelCells ? 1 : 0;
            Fill(e.BootyList, CellAward(id));
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_TURNTABLE_BOX_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyTurnTableBoxCfg& cfg = *body.NotifyTurnTableBoxCfg();
        for (const WheelBox& b : kWheelBoxes) {
            net::CSTurnTableBoxBootyCfgEntry& e = cfg.TurnTableBoxBootyCfgList[cfg.TurnTableBoxBootyCfgCnt++];
            e.TurnTableType = kWheelType;
            e.NeedTurnCnt = b.needTurns;
            // The icon name is built from the turns needed, for example "hd_icon_box5", so a box
            // with a new threshold also needs an icon of that name.
            e.BoxIcon = "hd_icon_box" + std::to_string(b.needTurns);
            Fill(e.BootyList, b.award);
        }
    });
}

// Sends the turn count with the cells hit, then the boxes taken with the same cells again as
// history. Both pushes read the stored state, so callers must write their change before calling
// this.
void PushWheelData(Request& req, PlayerModel& p) {
    nlohmann::json& w = Wheel(p);
    const std::vector<uint32_t> hits = List(w, "hits");
    const std::vector<uint32_t> boxes = List(w, "boxes");
    req.Push(netMacros::CS_CMD_NOTIFY_TURNTABLE_TURN_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyTurnTableTurnData& d = *body.NotifyTurnTableTurnData();
        d.Total = 1;
        net::CSTurnTableEntry& e = d.TurnTableList[d.TurnTableTypeCnt++];
        e.TurnTableType = kWheelType;
        e.TotalTurnCnt = static_cast<uint32_t>(Num(w, "turns"));
        for (uint32_t id : hits) e.HitCellList.HitCellID[e.HitCellList.HitCellCnt++] = id;
    });
    req.Push(netMacros::CS_CMD_NOTIFY_TURNTABLE_AWARD_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyTurnTableAwardData& d = *body.NotifyTurnTableAwardData();
        d.Total = 1;
        net::CSTurnTableAwardEntry& e = d.TurnTableAwardList[d.TurnTableTypeCnt++];
        e.TurnTableType = kWheelType;
        for (uint32_t n : boxes) e.AwardBoxList[e.AwardBoxCnt++] = n;
        for (uint32_t id : hits) e.HisHitCellIdList[e.HisHitCellCnt++] = static_cast<int32_t>(id);
    });
}

// The ladder's price for buy number n, capped at its last number.
int32_t WheelPrice(const Request& req, uint32_t n) {
    int32_t price = 0, best = 0;
    for (const auto& row : req.Tables().Config<ResDef::LadderPriceConfig>()) {
        // Keeps the row of this ladder with the highest Num not above n, whatever order the rows
        // come in. With rows for 1, 3 and 5, buy 4 costs the price of row 3 and buy 12 that of row
        // 5. Without a fitting row the price stays 0.
        if (row->PriceID != kWheelLadder || row->Num > static_cast<int32_t>(n) || row->Num < best) continue;
        best = row->Num;
        price = row->CurrencyNum;
    }
    return price;
}

// Makes a single turn; a request for another count is refused. The checks for a cell left and for
// enough diamonds come before the payment, so a refused turn costs nothing.
void AnswerWheelTurn(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSTurntableTurnReq& r = *req.Pkg().Body->TurntableTurnReq();
    if (p == nullptr || r.TurnTableType != kWheelType || r.TurnCnt != 1) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Wheel(*p);
    std::vector<uint32_t> hits = List(w, "hits");
    // Only cells not hit yet take part in the draw, so a cell comes up once per role and the wheel
    // is used up after twelve turns.
    std::vector<uint32_t> left;
    for (uint32_t id = 1; id <= kWheelCells; ++id)
        if (std::find(hits.begin(), hits.end(), id) == hits.end()) left.push_back(id);
    if (left.empty()) return req.ReplyResult(kAllHit);
    // The price follows the number of cells already hit: with three hit, the next turn is buy
    // number 4.
    const int32_t price = WheelPrice(req, static_cast<uint32_t>(hits.size()) + 1);
    if (p->diamond < static_cast<uint32_t>(price)) return req.ReplyResult(kNotEnough);
    p->diamond -= static_cast<uint32_t>(price);
    // The random number is an index into the remaining cells, not a cell id. With cells 1 and 2
    // hit, index 0 means cell 3. Below needs a count above zero, which the test for an empty list
    // has ensured.
    const uint32_t cell = left[req.Random().Below(static_cast<uint32_t>(left.size()))];
    hits.push_back(cell);
    w["hits"] = hits;
    w["turns"] = Num(w, "turns") + 1;
    auto list = std::make_unique<net::CSBootyAwardList>();
    // kBase is added because the price was taken from the diamonds, even when the cell itself
    // gives only gold.
    req.Changed(ModelPart::kBase | GrantInto(req, *p, CellAward(cell), *list));
    req.Reply([&](net::CSPkgBody& body) {
        net::CSTurntableTurnRes& res = *body.TurntableTurnRes();
        res.TurnTableType = kWheelType;
        res.HitCellList.HitCellID[res.HitCellList.HitCellCnt++] = cell;
        list->CopyTo(res.BootyAwardList);
    });
    PushWheelData(req, *p);
}

// Gives out a box once the role has made the turns it needs. Turns are not used up, so five turns
// open the boxes at 0, 2 and 5.
void AnswerWheelBox(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSGetTurnTableBoxAwardReq& r = *req.Pkg().Body->GetTurnTableBoxAwardReq();
    const WheelBox* box = nullptr;
    for (const WheelBox& b : kWheelBoxes)
        if (b.needTurns == r.NeedTurnCnt) box = &b;
    if (p == nullptr || r.TurnTableType != kWheelType || box == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& w = Wheel(*p);
    std::vector<uint32_t> boxes = List(w, "boxes");
    if (std::find(boxes.begin(), boxes.end(), box->needTurns) != boxes.end()) return req.ReplyResult(kTaken);
    // The free box needs 0 turns and so passes here for a role that has never turned; only the
    // taken check above limits it.
    if (Num(w, "turns") < box->needTurns) return req.ReplyResult(kNotReached);
    boxes.push_back(box->needTurns);
    w["boxes"] = boxes;
    auto list = std::make_unique<net::CSBootyAwardList>();
    req.Changed(GrantInto(req, *p, box->award, *list));
    req.Reply([&](net::CSPkgBody& body) {
        net::CSGetTurnTableBoxAwardRes& res = *body.GetTurnTableBoxAwardRes();
        res.TurnTableType = kWheelType;
        res.NeedTurnCnt = box->needTurns;
        list->CopyTo(res.BootyAwardList);
    });
    PushWheelData(req, *p);
}

// ---- money tree: every charged diamond grows the tree; a full tier's goods is bought once, and
// the tree moves on to the next tier (the last one stays bought)

struct TreeTier {
    // A tier is full when progress reaches end. Progress runs on across tiers and is not reset, so
    // a tier's begin equals the end of the one before.
    int32_t tier;
    uint32_t begin, end, goods;
};
constexpr uint32_t kTreeAct = 8101;
const TreeTier kTreeTiers[] = {{1, 0, 300, 701}, {2, 300, 1000, 702}};
// A new tree starts inside the first tier, with 180 of its 300 still to grow.
constexpr uint32_t kTreeStart = 120;

nlohmann::json& Tree(PlayerModel& p) {
    nlohmann::json& t = Obj(State(p), "tree");
    // Seeds the start value only when the key is missing, so later logins keep the progress made.
    if (!t.contains("progress")) t["progress"] = kTreeStart;
    return t;
}

// A role without a stored tier is on tier 1, and a tier number missing from the table falls back
// to the first row. The result refers into kTreeTiers, which lets callers recognise the last tier
// by its address.
const TreeTier& CurTier(PlayerModel& p) {
    const int64_t tier = std::max<int64_t>(1, Num(Tree(p), "tier"));
    for (const TreeTier& t : kTreeTiers)
        if (t.tier == tier) return t;
    return kTreeTiers[0];
}

// The tier is looked up anew here, so a push made right after a tier was bought already shows the
// next one. added is only the growth of this step and is 0 at login and after buying a tier.
void PushTreeData(Request& req, PlayerModel& p, uint32_t added) {
    nlohmann::json& t = Tree(p);
    const TreeTier& tier = CurTier(p);
    req.Push(netMacros::CS_CMD_MONEYTREE_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSMoneyTreeDataNotify& d = *body.MoneyTreeDataNotify();
        d.ActID = kTreeAct;
        d.DangWei = static_cast<uint32_t>(tier.tier);
        d.CurProgress = static_cast<uint32_t>(Num(t, "progress"));
        d.AddProgress = added;
        d.IsBuy = Num(t, "bought") != 0 ? 1 : 0;
        d.IsMax = &tier == &kTreeTiers[std::size(kTreeTiers) - 1] ? 1 : 0;
    });
}

// Handles two kinds of charge: the goods of the current tier buy that tier, and other priced goods
// make the tree grow.
void OnTreeCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    nlohmann::json& t = Tree(p);
    const TreeTier& tier = CurTier(p);
    if (goodId == tier.goods) {
        if (Num(t, "bought") != 0 || static_cast<uint32_t>(Num(t, "progress")) < tier.end) return req.Log("money tree goods charged out of turn");
        // The last tier has no successor, so it is marked bought and stays current; an earlier one
        // moves the role on by raising the tier number. The mark thus belongs to the last tier
        // alone.
        if (&tier == &kTreeTiers[std::size(kTreeTiers) - 1]) {
            t["bought"] = 1;
        } else {
            t["tier"] = tier.tier + 1;
        }
        return PushTreeData(req, p, 0);
    }
    const int32_t price = ChargePrice(goodId);
    const bool ownGoods = FindPack(goodId) != nullptr || std::find(std::begin(kSevenGoods), std::end(kSevenGoods), goodId) != std::end(kSevenGoods);
    // Goods without a positive price add nothing, and the optional packs and seven-day goods are
    // left out of the tree's growth.
    if (price <= 0 || ownGoods) return;
    // Progress counts ten per unit of price: a price of 6 adds 60 and takes a new tree from 120 to
    // 180. It may pass the tier's end, and the surplus then counts towards the next tier.
    const uint32_t added = static_cast<uint32_t>(price) * 10;
    t["progress"] = Num(t, "progress") + added;
    PushTreeData(req, p, added);
}

// ---- seven-day optional gift: two offers of seven days; an offer's goods buys its earliest open
// day not bought yet

uint32_t SevenGiftId(size_t offer, uint32_t day) { return kSevenActs[offer] * 10 + day; }

// Day 1 is the role's first day.
uint32_t SevenCurDay(const Request& req, const PlayerModel& p) {
    // A role without a creation time counts as created now and is on day 1. Days are full spans of
    // 86400 seconds from creation, not calendar days: 90000 seconds after creation it is day 2. A
    // clock behind the creation time also gives day 1 instead of wrapping round in the unsigned
    // subtraction.
    const uint32_t start = p.createTime != 0 ? p.createTime : req.Now();
    return req.Now() >= start ? (req.Now() - start) / 86400 + 1 : 1;
}

// Sends all seven days of both offers, with the time each was bought or 0. The current day is not
// capped, so a role older than a week sends a number above 7.
void PushSevenData(Request& req, PlayerModel& p) {
    nlohmann::json& bought = Obj(State(p), "seven");
    const uint32_t day = SevenCurDay(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyOptionalGiftData& d = *body.NotifyOptionalGiftData();
        for (size_t o = 0; o < std::size(kSevenActs); ++o) {
            net::CSOptionalGiftEntry& e = d.OptionalGiftList[d.OptionalGiftCnt++];
            e.ActID = kSevenActs[o];
            e.CurDay = day;
            for (uint32_t dd = 1; dd <= kSevenDays; ++dd) {
                net::CSOptionalGiftDayEntry& g = e.DayGiftList[e.DayGiftCnt++];
                g.GiftID = SevenGiftId(o, dd);
                g.BuyTime = static_cast<uint32_t>(Num(bought, std::to_string(g.GiftID)));
            }
        }
    });
}

// Gift ids are built by SevenGiftId: day 3 of the first offer is 82013 and day 7 of the second is
// 82027. The one-digit day keeps the ids of the two offers apart.
void PushSevenConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_CFG_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyOptionalGiftCfg& c = *body.NotifyOptionalGiftCfg();
        for (size_t o = 0; o < std::size(kSevenActs); ++o)
            for (uint32_t dd = 1; dd <= kSevenDays; ++dd) {
                net::CSOptionalGiftCfgEntry& e = c.GiftCfgList[c.GiftCfgCnt++];
                e.ActID = kSevenActs[o];
                e.GiftID = SevenGiftId(o, dd);
                e.OpenDay = dd;
                e.TagName = "第" + std::to_string(dd) + "天";
                e.TitleName1 = "英雄礼包";
                e.TitleName2 = "七日礼第" + std::to_string(dd) + "天";
                e.ShopID = kSevenGoods[o];
                e.HeroID = 1001 + static_cast<uint32_t>(o);
                // The activity's tab shows its hero, lit while selected.
                e.SelectIcon = "qrlb_tab_hero" + std::to_string(o + 1) + "_xz";
                e.UnselectIcon = "qrlb_tab_hero" + std::to_string(o + 1) + "_wxz";
                // 100 diamonds times the day number. OnSevenCharge grants by the same formula, so
                // a change here must be made there too.
                Fill(e.BootyAwardList, {kBootyDiamond, static_cast<int32_t>(100 * dd)});
            }
    });
}

// The charge names only the offer, not a day, so the day is picked here: the earliest open one not
// bought yet. On day 3 with day 1 bought, the charge buys day 2 and grants 200 diamonds.
void OnSevenCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    const auto* it = std::find(std::begin(kSevenGoods), std::end(kSevenGoods), goodId);
    if (it == std::end(kSevenGoods)) return;
    const size_t offer = static_cast<size_t>(it - std::begin(kSevenGoods));
    nlohmann::json& bought = Obj(State(p), "seven");
    const uint32_t day = SevenCurDay(req, p);
    // The cap keeps a role older than a week within the seven gifts that exist.
    for (uint32_t dd = 1; dd <= std::min(day, kSevenDays); ++dd) {
        const std::string key = std::to_string(SevenGiftId(offer, dd));
        if (Num(bought, key) != 0) continue;
        // The purchase time serves as the bought mark as well, and PushSevenData sends it as
        // BuyTime.
        bought[key] = req.Now();
        auto list = std::make_unique<net::CSBootyAwardList>();
        req.Changed(GrantInto(req, p, {kBootyDiamond, static_cast<int32_t>(100 * dd)}, *list));
        req.Push(netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_BUY_DATA, [&](net::CSPkgBody& body) {
            body.NotifyOptionalGiftBuyData()->ShopID = goodId;
            list->CopyTo(body.NotifyOptionalGiftBuyData()->BootyList);
        });
        return PushSevenData(req, p);
    }
    req.Log("seven-day gift goods charged with no open day left");
}

// ---- main-level gifts: two gifts without a level to pass, bought with goods 901 and 902

struct ChapterGift {
    // The key of the purchase mark in the state, separate from the goods id by which a charge
    // finds the gift.
    uint32_t id;
    uint32_t goods;
    const char* name;
    int32_t diamonds;
    uint32_t model;  // the model the gift's page shows, a row of the model table
};
const ChapterGift kChapterGifts[] = {{1, 901, "章节礼包1", 300, 111}, {2, 902, "章节礼包2", 680, 112}};

// Tells the client only whether each gift was bought; the stored time itself is not sent.
void PushChapterGiftData(Request& req, PlayerModel& p) {
    const nlohmann::json& bought = Obj(State(p), "chapter");
    req.Push(netMacros::CS_CHAPTER_GIFT_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSChapterGiftDataNotify& d = *body.ChapterGiftDataNotify();
        for (const ChapterGift& g : kChapterGifts) {
            net::CSChapterGiftEntry& e = d.ChapterGiftList[static_cast<size_t>(d.ChapterGiftCnt++)];
            e.GiftID = static_cast<int32_t>(g.id);
            e.IsBuy = Num(bought, std::to_string(g.id)) != 0 ? 1 : 0;
        }
    });
}

void PushChapterGiftConfig(Request& req) {
    req.Push(netMacros::CS_CHAPTER_GIFT_CFG_NOTIFY, [](net::CSPkgBody& body) {
        net::CSChapterGiftCfgNotify& c = *body.ChapterGiftCfgNotify();
        for (const ChapterGift& g : kChapterGifts) {
            net::CSChapterGiftConfigEntry& e = c.ChapterGiftCfgList[static_cast<size_t>(c.ChapterGiftCfgCnt++)];
            e.GiftID = g.id;
            e.GiftName = g.name;
            e.GoodsID = g.goods;
            e.bossID = g.model;
            e.ImgScale = 1.0f;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = 3;
            e.BootyAwardList.AwardItem[0].AwardItemCnt = g.diamonds;
        }
    });
}

// Each gift can be bought once, and a repeated charge is logged without a grant. Goods that belong
// to no gift here run through the loop without effect. The award list only serves the grant and is
// not sent; the client gets the new bought state.
void OnChapterGiftCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    for (const ChapterGift& g : kChapterGifts) {
        if (g.goods != goodId) continue;
        nlohmann::json& bought = Obj(State(p), "chapter");
        if (Num(bought, std::to_string(g.id)) != 0) return req.Log("main-level gift charged again");
        bought[std::to_string(g.id)] = req.Now();
        auto list = std::make_unique<net::CSBootyAwardList>();
        req.Changed(GrantInto(req, p, {kBootyDiamond, g.diamonds}, *list));
        return PushChapterGiftData(req, p);
    }
}

// The goods id goes to all four handlers, and each decides for itself whether it applies. An offer
// whose goods should not grow the money tree must also be excluded in OnTreeCharge.
void OnGiftsCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    OnChapterGiftCharge(req, p, goodId);
    OnPackCharge(req, p, goodId);
    OnTreeCharge(req, p, goodId);
    OnSevenCharge(req, p, goodId);
}

// ---- at role login: configuration before data

void PushGiftsAtEnter(Request& req) {
    // Without a role there is no state to send, so not even the configuration goes out.
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    PushPackConfig(req);
    PushPackData(req, *p);
    PushWheelConfig(req);
    PushWheelData(req, *p);
    req.Push(netMacros::CS_CMD_MONEYTREE_CONFIG_NOTIFY, [](net::CSPkgBody& body) {
        net::CSMoneyTreeConfigNotify& cfg = *body.MoneyTreeConfigNotify();
        for (const TreeTier& t : kTreeTiers) {
            net::CSMoneyTreeConfigEntry& e = cfg.EntryList[cfg.CfgCnt++];
            e.ActID = kTreeAct;
            e.DangWei = t.tier;
            e.BeginProgree = t.begin;
            e.EndProgress = t.end;
            e.GoodsID = t.goods;
        }
    });
    PushTreeData(req, *p, 0);
    PushSevenConfig(req);
    PushSevenData(req, *p);
    PushChapterGiftConfig(req);
    PushChapterGiftData(req, *p);
}

}  // namespace welfare_gift_standin

// Connects the three client requests, the login push and the charge listener. The packs, the tree
// tiers, the seven-day gifts and the main-level gifts have no buy request here; a purchase reaches
// them only through the listener.
void RegisterWelfareGiftHandlers(HandlerRegistry& r) {
    using namespace welfare_gift_standin;
    r.Add(netMacros::CS_CMD_CHANGE_CUSTOM_BAG_REQ, AnswerChangeChoice);
    r.Add(netMacros::CS_CMD_TURNTABLE_TURN_REQ, AnswerWheelTurn);
    r.Add(netMacros::CS_CMD_GET_TURNTABLE_BOX_AWARD_REQ, AnswerWheelBox);
    r.AddRoleEnterPush(PushGiftsAtEnter);
    AddChargeListener(OnGiftsCharge);
}

}  // namespace StandIn
