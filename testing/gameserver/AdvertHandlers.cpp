// The help box on the stand-in server: an offer of heroes for a price, beside free rewards, kept in
// the role's "helpbox" state until it is bought or cancelled. The offer goes out (12702) when it is
// made and at each role login while it stands; buying it (12703) takes the price, grants the heroes
// and the free rewards and answers them as the booty list; cancelling it (12705) drops it.
// The supply box: one a day, offered (10124) at each role login until it is taken that day; its price
// is paid until its free time, after which it is taken for nothing (10125 answers the rewards).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/AdvertHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

namespace {

using net::netMacros;

// Key of the role's feature state, an object with "offer" (the standing offer) and "sent" (whether
// it has gone out since it was made).
constexpr const char* kFeature = "helpbox";
// The offer's answer when there is none to buy or cancel.
constexpr int32_t kNoOffer = kNotSupported;

// Looks the offer up with FindFeature, so asking never creates the state. The pointer leads into
// the role's own JSON and dangles once "offer" is erased, which is why callers that change the
// state work on a copy.
const nlohmann::json* Offer(const PlayerModel& p) {
    const nlohmann::json* s = p.FindFeature(kFeature);
    // The order of these tests matters: indexing a const JSON object by a key it lacks is
    // undefined, so contains comes before each use of [].
    if (s == nullptr || !s->is_object() || !s->contains("offer") || !(*s)["offer"].is_object()) return nullptr;
    return &(*s)["offer"];
}

// A whole number of the offer, 0 when missing or out of range.
uint32_t Field(const nlohmann::json& j, const char* key) {
    // Covers signed and unsigned integers; a fraction, a string or a missing key gives 0.
    if (!j.contains(key) || !j[key].is_number_integer()) return 0u;
    // Read as a signed 64-bit number first, so that the range test sees a value before it is
    // narrowed: -5 gives 0, and 4294967296 gives 0 instead of wrapping.
    const int64_t v = j[key].get<int64_t>();
    return v >= 0 && v <= static_cast<int64_t>(UINT32_MAX) ? static_cast<uint32_t>(v) : 0u;
}

// Turns the stored JSON into the message. PushOffer uses it for the notice and Buy for the grant,
// so a role receives the heroes and rewards it was shown, cut to the same list sizes.
void FillNotify(const nlohmann::json& offer, net::CSNotifyHelpBoxData& out) {
    out.IsBuy = 0;
    out.IsFreeBootyAward = 0;
    out.MoneyType = static_cast<int32_t>(Field(offer, "moneyType"));
    out.Money = static_cast<int32_t>(Field(offer, "money"));
    size_t n = 0;
    if (offer.contains("heroes") && offer["heroes"].is_array()) {
        for (const auto& h : offer["heroes"]) {
            // Stops at a full list or at the first entry that is not an object; whatever follows
            // is neither announced nor granted.
            if (n == out.HeroList.size() || !h.is_object()) break;
            out.HeroList[n].HeroID = Field(h, "id");
            out.HeroList[n].HeroNum = Field(h, "num");
            ++n;
        }
    }
    // The count is what tells a reader how many slots of the fixed list are in use, so it is set
    // from the entries really written.
    out.HeroCnt = static_cast<uint16_t>(n);
    size_t f = 0;
    if (offer.contains("free") && offer["free"].is_array()) {
        for (const auto& item : offer["free"]) {
            if (f == out.FreeBooty.AwardItem.size() || !item.is_object()) break;
            net::CSBootyAwardItem& e = out.FreeBooty.AwardItem[f++];
            e.AwardItemType = static_cast<int32_t>(Field(item, "type"));
            e.AwardItemID = static_cast<int32_t>(Field(item, "id"));
            e.AwardItemCnt = static_cast<int32_t>(Field(item, "num"));
        }
    }
    out.FreeBooty.AwardItemCnt = static_cast<int32_t>(f);
}

// Sends the standing offer once per connection of the role.
void PushOffer(Request& req) {
    // The login push calls this whatever "sent" says, while the change watch calls it only as long
    // as "sent" is false. Setting the flag at the end is what keeps later changes from pushing the
    // same offer again.
    PlayerModel* p = req.Player();
    const nlohmann::json* offer = p ? Offer(*p) : nullptr;
    if (offer == nullptr) return;
    nlohmann::json copy = *offer;
    req.Push(netMacros::CS_CMD_NOTIFY_HELP_BOX_DATA, [&copy](net::CSPkgBody& b) { FillNotify(copy, *b.NotifyHelpBoxData()); });
    p->Feature(kFeature)["sent"] = true;
}

// Refuses first, then pays, grants, drops the offer and answers. Both refusals come before the
// first change to the model, so a refused purchase leaves wallet and offer as they were.
void Buy(Request& req) {
    PlayerModel* p = req.Player();
    const nlohmann::json* standing = p ? Offer(*p) : nullptr;
    if (standing == nullptr) return req.ReplyResult(kNoOffer);
    // A copy, because the steps below change the role's state, and the pointer leads into that
    // state.
    const nlohmann::json offer = *standing;
    const int32_t moneyType = static_cast<int32_t>(Field(offer, "moneyType"));
    const uint32_t money = Field(offer, "money");
    uint32_t* wallet = CurrencyOf(*p, moneyType);
    // An offer with price 0 needs no wallet at all. Otherwise the balance must cover the price:
    // with a price of 30, a balance of 29 is refused and 30 passes. This also keeps the unsigned
    // subtraction below from wrapping.
    if (money > 0 && (wallet == nullptr || *wallet < money)) return req.ReplyResult(kCurrencyShort);
    uint32_t parts = 0;
    if (money > 0) {
        *wallet -= money;
        // CurrencyOf returns the address of the balance, so comparing addresses tells whether the
        // money came from a base field (gold, diamond, stamina) or from the currencies kept by
        // type.
        parts |= wallet == &p->gold || wallet == &p->diamond || wallet == &p->stamina ? ModelPart::kBase : ModelPart::kCurrencies;
    }
    net::CSNotifyHelpBoxData granted;
    FillNotify(offer, granted);
    net::CSBootyAwardList list;
    // Writes the entry into the next free slot and counts it only when GrantAward changed
    // something. If the second of three awards grants nothing, the third overwrites its slot and
    // the answer lists two.
    auto add = [&](int32_t type, int32_t id, int32_t num) {
        // With the list full, a further award is not granted either, so the answer and the model
        // agree.
        if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) return;
        net::CSBootyAwardItem& e = list.AwardItem[static_cast<size_t>(list.AwardItemCnt)];
        e.AwardItemType = type;
        e.AwardItemID = id;
        e.AwardItemCnt = num;
        const uint32_t changed = GrantAward(*p, e, req.Now());
        if (changed == 0) return;
        parts |= changed;
        ++list.AwardItemCnt;
    };
    for (size_t i = 0; i < granted.HeroCnt; ++i)
        add(static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_HERO), static_cast<int32_t>(granted.HeroList[i].HeroID),
            static_cast<int32_t>(granted.HeroList[i].HeroNum));
    for (int32_t i = 0; i < granted.FreeBooty.AwardItemCnt; ++i) {
        const net::CSBootyAwardItem& free = granted.FreeBooty.AwardItem[static_cast<size_t>(i)];
        add(free.AwardItemType, free.AwardItemID, free.AwardItemCnt);
    }
    // Erased before Changed and the reply: a second purchase finds no offer, and so does the
    // change watch.
    p->Feature(kFeature).erase("offer");
    req.Changed(parts);
    req.Reply([&list](net::CSPkgBody& b) {
        net::CSBuyHelpBoxRes* res = b.BuyHelpBoxRes();
        res->Result.Ret = 0;
        list.CopyTo(res->BootyList);
    });
}

// Drops the offer without touching the wallet. "sent" keeps its old value, which has no effect
// until OfferHelpBox sets it back to false.
void Cancel(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr || Offer(*p) == nullptr) return req.ReplyResult(kNoOffer);
    p->Feature(kFeature).erase("offer");
    // No part bit is passed, as only feature state changed.
    req.Changed(0);
    req.ReplyResult(0);
}

// ---- the supply box

constexpr const char* kSupplyFeature = "supplybox";
// The one gift id in use: PushSupply announces it and TakeSupply refuses every other.
constexpr uint32_t kSupplyGiftId = 1;
constexpr const char* kSupplyName = "补给箱";
constexpr int32_t kSupplyMoneyType = 3;  // diamonds
constexpr uint32_t kSupplyMoney = 30;
// Days turn at 05:00 in UTC+8; the box of a day turns free at 17:00.
constexpr int64_t kSupplyDayOffset = 8 * 3600 - 5 * 3600;
constexpr int64_t kSupplyFreeAfter = 12 * 3600;
// No offer stands: none today, or the gift asked for is not the one offered.
constexpr int32_t kNoSupplyOffer = kNotSupported;
// Taken already today.
constexpr int32_t kSupplyTaken = 21042569;

struct SupplyReward {
    net::BootyItemType type;
    int32_t id;
    int32_t num;
};
// FillSupply copies each row without a bounds check, so this table must stay within the size of
// the message's award list.
constexpr SupplyReward kSupplyRewards[] = {{net::BootyItemType::BOOTY_ITEM_TYPE_GOLD, 0, 2000},
                                           {net::BootyItemType::BOOTY_ITEM_TYPE_GOODS, 1001, 2}};

// Shifts the time so that whole days begin at 05:00 in UTC+8. The offset is 10800: 75599 gives
// 86399 / 86400 = 0, and one second later 75600 gives 1.
int64_t SupplyDay(uint32_t now) { return (static_cast<int64_t>(now) + kSupplyDayOffset) / 86400; }

// Takes the start of the current day back to Unix time and adds twelve hours. For day 1 that is
// 86400 - 10800 + 43200 = 118800, which is 17:00 in UTC+8.
uint32_t SupplyFreeTime(uint32_t now) { return static_cast<uint32_t>(SupplyDay(now) * 86400 - kSupplyDayOffset + kSupplyFreeAfter); }

bool SupplyTakenToday(const PlayerModel& p, uint32_t now) {
    const nlohmann::json* s = p.FindFeature(kSupplyFeature);
    // The default -1 matches no day, since the day of an unsigned time is at least 0; a role
    // without a record counts as not having taken the box.
    return s != nullptr && s->is_object() && s->value("takenDay", int64_t{-1}) == SupplyDay(now);
}

// The one source of price, free time and rewards for both the notice and the taking. It appends to
// the award list, so `out` must come in with a count of 0.
void FillSupply(uint32_t now, net::CSNotifySupplyGiftData& out) {
    out.GiftID = kSupplyGiftId;
    out.GiftName = kSupplyName;
    out.FreeTime = SupplyFreeTime(now);
    out.MoneyType = kSupplyMoneyType;
    out.Money = kSupplyMoney;
    for (const SupplyReward& r : kSupplyRewards) {
        net::CSBootyAwardItem& e = out.BootyList.AwardItem[static_cast<size_t>(out.BootyList.AwardItemCnt++)];
        e.AwardItemType = static_cast<int32_t>(r.type);
        e.AwardItemID = r.id;
        e.AwardItemCnt = r.num;
    }
}

// Stores nothing: the offer follows from the date and the "takenDay" record alone, so TakeSupply
// does not depend on this push.
void PushSupply(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr || SupplyTakenToday(*p, req.Now())) return;
    const uint32_t now = req.Now();
    req.Push(netMacros::CS_CMD_NOTIFY_SUPPLY_GIFT_DATA, [now](net::CSPkgBody& b) { FillSupply(now, *b.NotifySupplyGiftData()); });
}

void TakeSupply(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr || req.Pkg().Body->SupplyGiftAwardReq()->GiftID != kSupplyGiftId) return req.ReplyResult(kNoSupplyOffer);
    // One reading of the clock serves the taken test, the free-time test and the recorded day, so
    // they cannot fall on different days.
    const uint32_t now = req.Now();
    if (SupplyTakenToday(*p, now)) return req.ReplyResult(kSupplyTaken);
    auto offer = std::make_unique<net::CSNotifySupplyGiftData>();
    FillSupply(now, *offer);
    // Strictly before: at exactly 17:00:00 the box is already free.
    const bool bought = now < offer->FreeTime;
    uint32_t parts = 0;
    // Before its free time the box is bought.
    if (bought) {
        uint32_t* wallet = CurrencyOf(*p, static_cast<int32_t>(offer->MoneyType));
        if (wallet == nullptr || *wallet < offer->Money) return req.ReplyResult(kCurrencyShort);
        *wallet -= offer->Money;
        parts |= wallet == &p->gold || wallet == &p->diamond || wallet == &p->stamina ? ModelPart::kBase : ModelPart::kCurrencies;
    }
    auto list = std::make_unique<net::CSBootyAwardList>();
    for (int32_t i = 0; i < offer->BootyList.AwardItemCnt; ++i) {
        net::CSBootyAwardItem& e = list->AwardItem[static_cast<size_t>(list->AwardItemCnt)];
        offer->BootyList.AwardItem[static_cast<size_t>(i)].CopyTo(e);
        const uint32_t changed = GrantAward(*p, e, now);
        // The slot is counted only after a successful grant, so the next reward overwrites one
        // that gave nothing.
        if (changed == 0) continue;
        parts |= changed;
        ++list->AwardItemCnt;
    }
    // Storing the day's number makes a reset needless: after the next 05:00 the comparison in
    // SupplyTakenToday no longer matches.
    p->Feature(kSupplyFeature)["takenDay"] = SupplyDay(now);
    req.Changed(parts);
    req.Reply([&list](net::CSPkgBody& b) {
        net::CSSupplyGiftAwardRes* res = b.SupplyGiftAwardRes();
        res->Result.Ret = 0;
        list->CopyTo(res->BootyList);
    });
    req.Log("supply box " + std::to_string(kSupplyGiftId) + (bought ? " bought" : " taken free") + " by role " + std::to_string(p->roleId));
}

}  // namespace

// Replaces a standing offer, bought or not. Building the JSON apart and moving it in leaves the
// member names that Offer and FillNotify read.
void OfferHelpBox(PlayerModel& player, const HelpBoxOffer& offer) {
    nlohmann::json j = nlohmann::json::object();
    j["moneyType"] = offer.moneyType;
    j["money"] = offer.money;
    j["heroes"] = nlohmann::json::array();
    for (const auto& [id, num] : offer.heroes) j["heroes"].push_back({{"id", id}, {"num", num}});
    j["free"] = nlohmann::json::array();
    for (const HelpBoxOffer::Reward& r : offer.free) j["free"].push_back({{"type", r.type}, {"id", r.id}, {"num", r.num}});
    nlohmann::json& state = player.Feature(kFeature);
    state["offer"] = std::move(j);
    // Lets the change watch send this offer even when an earlier one had gone out.
    state["sent"] = false;
}

void RegisterAdvertHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_BUY_HELP_BOX_REQ, &Buy);
    registry.Add(netMacros::CS_CMD_CANCEL_HELP_BOX_REQ, &Cancel);
    registry.Add(netMacros::CS_CMD_SUPPLY_GIFT_AWARD_REQ, &TakeSupply);
    registry.AddRoleEnterPush(&PushOffer);
    registry.AddRoleEnterPush(&PushSupply);
    // A new offer goes out as soon as it is made.
    registry.AddChangeWatch([](Request& req) {
        // Runs with a request's changes. The is_object test must precede value(), which throws on
        // other JSON types; PushOffer then sets "sent", so one offer passes here once.
        PlayerModel* p = req.Player();
        const nlohmann::json* s = p ? p->FindFeature(kFeature) : nullptr;
        if (s && s->is_object() && Offer(*p) != nullptr && !s->value("sent", false)) PushOffer(req);
    });
}

}  // namespace StandIn
