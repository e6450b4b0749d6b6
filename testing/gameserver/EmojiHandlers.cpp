// Emoji on the stand-in server: the role owns the table's default emoji and those it bought at the
// row's price, and keeps one id per in-use slot (0 for an empty slot). Every change answers with the
// result and pushes the new owned or in-use list.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "config/schema/ChatEmoji.h"
#include "config/schema/Param.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;

// Names the feature in the role's model that holds the "owned" and "using" lists.
constexpr const char* kEmojiFeature = "emoji";

// Finds the emoji's table row, or null for an id the table does not have. The row belongs to the
// tables, so callers only read it.
const ResDef::EmojiConfig* EmojiRow(const Request& req, uint32_t id) {
    for (const auto& row : req.Tables().Config<ResDef::EmojiConfig>())
        if (row->EmojiID == id) return row.get();
    return nullptr;
}

// The value is clamped before the cast, since a negative float has no valid size_t: -1 gives 0
// slots, 4 gives 4 and 20 gives 16. Without the row there are no slots, and any request that names
// an emoji is refused.
size_t SlotCount(const Request& req) {
    for (const auto& row : req.Tables().Config<ResDef::FuncParamConfig>())
        if (row->FuncID == static_cast<int32_t>(ResDef::FuncIdDef::EquipEmojiCnt)) return static_cast<size_t>(std::clamp(row->FuncVal, 0.0f, 16.0f));
    return 0;
}

// Returns the role's emoji state after bringing it into shape; the functions below rely on that
// and index both lists without checks. Default emoji are added only when the owned list is missing
// or not an array, so a default added to the table later does not reach a role whose list exists.
nlohmann::json& State(const Request& req, PlayerModel& p) {
    nlohmann::json& s = p.Feature(kEmojiFeature);
    if (!s.is_object()) s = nlohmann::json::object();
    if (!s.contains("owned") || !s["owned"].is_array()) {
        s["owned"] = nlohmann::json::array();
        for (const auto& row : req.Tables().Config<ResDef::EmojiConfig>())
            if (row->IsDefault == 1) s["owned"].push_back(row->EmojiID);
    }
    EnsureMembers(s, {"using"}, nlohmann::json::value_t::array);
    nlohmann::json& slots = s["using"];
    // The table decides the length, whatever was saved: with 4 slots, [5, 6] becomes [5, 6, 0, 0];
    // with 1 slot it becomes [5], and the emoji cut off stays owned.
    const size_t count = SlotCount(req);
    while (slots.size() < count) slots.push_back(0);
    while (slots.size() > count) slots.erase(slots.size() - 1);
    return s;
}

bool Owned(const nlohmann::json& s, uint32_t id) {
    const auto& owned = s["owned"];
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

BodyFill OwnedList(const nlohmann::json& s) {
    // The fill keeps its own copy of the list, so it does not depend on the state it was made
    // from.
    const nlohmann::json owned = s["owned"];
    return [owned](net::CSPkgBody& body) {
        net::CSNotifyEmojiData& n = *body.NotifyEmojiData();
        n.Total = 1;
        for (const auto& id : owned) {
            // Ids beyond the message's room are left out of the push but remain owned.
            if (n.EmojiCnt >= n.EmojiList.size()) break;
            n.EmojiList[n.EmojiCnt++] = id.get<uint32_t>();
        }
    };
}

BodyFill UsingList(const nlohmann::json& s) {
    const nlohmann::json slots = s["using"];
    return [slots](net::CSPkgBody& body) {
        net::CSNotifyUsingEmojiData& n = *body.NotifyUsingEmojiData();
        for (const auto& id : slots) {
            if (n.UsingEmojiCnt >= n.UsingEmojiList.size()) break;
            n.UsingEmojiList[n.UsingEmojiCnt++] = id.get<uint32_t>();
        }
    };
}

// Buys an emoji the role lacks at its row's price; a row without a price cannot be bought.
void AnswerActive(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const uint32_t id = req.Pkg().Body->ActiveEmojiReq()->EmojiID;
    const ResDef::EmojiConfig* row = EmojiRow(req, id);
    nlohmann::json& s = State(req, *p);
    // All of this is settled before the wallet is touched. The ownership test keeps a repeated
    // request from paying twice, and the price test rules out a negative count, which the casts
    // below would turn into a huge one.
    if (row == nullptr || Owned(s, id) || row->ActiveCostMoneyType == 0 || row->ActiveCostMoneyCnt <= 0) return req.ReplyResult(kNotSupported);
    uint32_t* wallet = CurrencyOf(*p, row->ActiveCostMoneyType);
    if (wallet == nullptr || *wallet < static_cast<uint32_t>(row->ActiveCostMoneyCnt)) return req.ReplyResult(kCurrencyShort);
    *wallet -= static_cast<uint32_t>(row->ActiveCostMoneyCnt);
    s["owned"].push_back(id);
    // The wallet's address tells which part holds it: gold, diamonds and stamina lie in the base
    // part, other currencies in their own.
    req.Changed(wallet == &p->gold || wallet == &p->diamond || wallet == &p->stamina ? ModelPart::kBase : ModelPart::kCurrencies);
    req.ReplyResult(0);
    req.Push(netMacros::CS_CMD_NOTIFY_EMOJI_DATA, OwnedList(s));
}

// Sets the slots: at most one id per slot, each owned (or 0), none twice.
void AnswerSetUsing(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const net::CSSetUsingEmojiReq& in = *req.Pkg().Body->SetUsingEmojiReq();
    nlohmann::json& s = State(req, *p);
    // The count comes from the client, so it is limited to the array's size before the entries are
    // read.
    const size_t count = std::min<size_t>(in.UsingEmojiCnt, in.UsingEmojiList.size());
    if (count > s["using"].size()) return req.ReplyResult(kNotSupported);
    std::vector<uint32_t> slots(in.UsingEmojiList.begin(), in.UsingEmojiList.begin() + static_cast<std::ptrdiff_t>(count));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == 0) continue;
        // Zeros were skipped above, so several empty slots are fine, while [5, 5] is refused.
        // Nothing has been stored yet, so a refusal leaves the old slots in place.
        if (!Owned(s, slots[i]) || std::count(slots.begin(), slots.end(), slots[i]) > 1) return req.ReplyResult(kNotSupported);
    }
    // The request replaces the whole row of slots: with 4 slots, sending [5] stores [5, 0, 0, 0]
    // and empties the rest.
    slots.resize(s["using"].size(), 0);
    s["using"] = slots;
    req.Changed(0);
    req.ReplyResult(0);
    req.Push(netMacros::CS_CMD_NOTIFY_USING_EMOJI_DATA, UsingList(s));
}

// For a role without emoji state this is where the defaults and empty slots are first made, so the
// client starts with both lists.
void PushEmojiAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    const nlohmann::json& s = State(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_EMOJI_DATA, OwnedList(s));
    req.Push(netMacros::CS_CMD_NOTIFY_USING_EMOJI_DATA, UsingList(s));
}

}  // namespace

void RegisterEmojiHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_ACTIVE_EMOJI_REQ, AnswerActive);
    registry.Add(netMacros::CS_CMD_SET_USING_EMOJI_REQ, AnswerSetUsing);
    registry.AddRoleEnterPush(PushEmojiAtEnter);
}

}  // namespace StandIn
