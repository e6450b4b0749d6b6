// The server's side of the festival: its look, the pass (five levels, free gold and extra diamonds),
// the collect-words exchange (two tiers paid with bag items), three missions with two degree boxes,
// two limited gifts (one free, one for diamonds) and the consumption and charge tiers, pushed at role login and after each change. State per role
// under the model's "festival" feature: the pass level, experience and purchase, the claimed rewards,
// the exchanges made, and the amounts consumed and charged (set by a test, or the defaults below).
#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/catalogue.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "testing/gameserver/FestivalHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

using net::netMacros;

// Refusals (text ids the client shows).
inline constexpr int32_t kFestNotReached = 21042660;
// Also returned when a degree box, a charge tier or a consumption tier has already been drawn, not
// only for the pass and the missions.
inline constexpr int32_t kFestClaimed = 21042659;
// Covers an exchange count or gift purchase over its limit, and a pass level to buy that is not
// above the current one or is past the last.
inline constexpr int32_t kFestNoneLeft = 21041349;

namespace {

constexpr const char* kFestFeature = "festival";
constexpr int32_t kFestGold = 2;
constexpr int32_t kFestDiamond = 3;
constexpr int32_t kFestItem = 1;
// Last level of the pass. The config push, the data push and the claim-all loop run from 1 to this
// value, so the fixed lists they fill need room for that many entries.
constexpr int32_t kFestLevels = 5;
constexpr int32_t kFestLevelExp = 100;
// Price of one pass level. AnswerFestBuyLevel multiplies it by the number of levels bought, and
// PushFestPassConfig sends the same constant to the client.
constexpr int32_t kFestLevelDiamonds = 50;

// One item a tier asks for, with the count needed for a single exchange.
struct FestWord {
    uint32_t itemId;
    uint32_t count;
};
// One row of the exchange. The limit is the total number of exchanges a role may make, while the
// reward and the word counts are per exchange.
struct FestTier {
    uint32_t dangWei;
    uint32_t limit;
    int32_t rewardType;
    int32_t rewardCount;
    std::vector<FestWord> words;
};
// The table is built on the first call and lives until the program ends, so references and
// iterators into it stay valid inside the reply lambdas. One exchange of tier 1 takes two of item
// 1001 and one of item 2002, gives 5000 gold, and can be made three times.
const std::vector<FestTier>& FestTiers() {
    static const std::vector<FestTier> tiers = {{1, 3, kFestGold, 5000, {{1001, 2}, {2002, 1}}}, {2, 1, kFestDiamond, 100, {{2002, 5}}}};
    return tiers;
}

// A mission's fixed data. Only whether its award was drawn is kept in the role's state; the
// progress comes from MissionProgress.
struct FestMission {
    uint32_t id;
    const char* desc;
    int32_t progressMax;
    // Points toward the degree boxes. FestDegree adds them once the mission's award is drawn, not
    // when the mission is merely complete.
    uint32_t degree;
    int32_t gold;
};
// The first two are complete from the start, the third never is.
constexpr FestMission kFestMissions[] = {{1, "登录游戏", 1, 20, 300}, {2, "通关关卡", 3, 20, 600}, {3, "消耗体力", 100, 20, 900}};
// Each value is both the degree a box needs and the number of diamonds it gives. Missions 1 and 2
// bring 20 each, so drawing both reaches the second box without mission 3.
constexpr uint32_t kFestBoxes[] = {20, 40};

// Consumption tiers in diamonds, charge tiers in diamonds and in money.
constexpr int32_t kFestConsumeTiers[] = {100, 500};
// These amounts also name the claim: the client sends the amount itself, and the state key is
// built from it, such as "ch100". Changing an amount therefore detaches claims already stored
// under the old one.
constexpr int32_t kFestChargeTiers[] = {100, 1000};
// Amounts of money rather than diamonds, claimed by amount like the tiers above but stored under
// the "rmb" prefix.
constexpr int32_t kFestRmbTiers[] = {30, 300};

// Returns a reference into the role's model, so what FestSet writes through it is seen by the next
// read in the same request.
nlohmann::json& FestState(PlayerModel& p) { return p.Feature(kFestFeature); }

// A missing key and a value that is not an integer both give the fallback. A fresh role therefore
// needs no prepared state: claim flags and counters read as 0, and some amounts read as the
// default their caller passes.
int64_t FestNum(PlayerModel& p, const std::string& key, int64_t fallback = 0) {
    const nlohmann::json& j = FestState(p);
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// Creates the key when it is absent. It reports no change by itself; handlers call req.Changed for
// the parts of the model that an award or a payment touches.
void FestSet(PlayerModel& p, const std::string& key, int64_t value) { FestState(p)[key] = value; }

// A role without a stored level starts at 3, so levels 1 to 3 can be claimed at once while 4 and 5
// have to be bought.
int32_t FestLevel(PlayerModel& p) { return static_cast<int32_t>(FestNum(p, "level", 3)); }
// Any nonzero value counts as bought, and PushFestPassData sends the same number as
// BuyZhanlingTime. No handler here writes this key, so the extra track opens only through the
// state the role was given.
bool FestBought(PlayerModel& p) { return FestNum(p, "bought") != 0; }
// State key of one claimed award: type 1 is the free track and type 2 the extra one, so the free
// award of level 2 is "zl2_1". The underscore keeps level and type apart.
std::string ZlKey(int32_t level, int32_t type) { return "zl" + std::to_string(level) + "_" + std::to_string(type); }

// Appends one award to a list of fixed capacity; when the list is full the entry is left out and
// the count stays as it is. Without an id the type doubles as the id, so gold goes out as type 2
// with id 2.
void FestAward(net::CSBootyAwardList& list, int32_t type, int32_t count, int32_t id = 0) {
    if (list.AwardItemCnt >= static_cast<int32_t>(list.AwardItem.size())) return;
    net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    a.AwardItemType = type;
    a.AwardItemID = id != 0 ? id : type;
    a.AwardItemCnt = count;
}

// Applies every entry of the list to the role and gathers the touched parts, so that they are
// reported in one Changed call. Handlers fill the list first, then grant it, then copy the same
// list into the reply, which keeps what is shown equal to what was given.
void FestGrant(Request& req, PlayerModel& p, net::CSBootyAwardList& list) {
    uint32_t parts = 0;
    for (int32_t i = 0; i < list.AwardItemCnt; ++i) parts |= GrantAward(p, list.AwardItem[static_cast<size_t>(i)], req.Now());
    req.Changed(parts);
}

// ---- look and pass

void PushFestLook(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_FEST_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyFestActCfg& c = *body.NotifyFestActCfg();
        c.ActivityID = 9053;
        c.EntranceName = "春节活动";
        c.EntranceIcon = "fest_spring_icon";
        c.BottomFrame = "fest_spring";
        c.Banner = "fest_spring_banner";
        c.BottomBanner = "fest_spring_banner_btm";
        c.ImgTabSelectColor = "ffe08a";
        c.ImgTabNoSelectColor = "c8b8a0";
    });
}

// Sends what each level offers. The amounts repeat the formulas in FestClaimLevel and must change
// together with them: level 3 shows 300 gold and 30 diamonds, and a claim gives exactly that.
void PushFestPassConfig(Request& req) {
    req.Push(netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_LEVEL_CFG, [](net::CSPkgBody& body) {
        net::CSFestivalZLLevelConfig& c = *body.FestivalZLLevelConfig();
        for (int32_t level = 1; level <= kFestLevels; ++level) {
            net::CSFestivalZLLevelCfgEnrty& e = c.CfgList[static_cast<size_t>(c.CfgCnt++)];
            e.Level = level;
            // The last level has no next one to earn, so it asks for no experience.
            e.NeedExp = level < kFestLevels ? kFestLevelExp : 0;
            FestAward(e.FreeBootyList, kFestGold, 100 * level);
            FestAward(e.ExtraBootyList, kFestDiamond, 10 * level);
        }
        c.CurrencyType = kFestDiamond;
        c.CurrencyNum = kFestLevelDiamonds;
        c.AddExp = kFestLevelExp;
        c.UpLevel = 1;
        c.GoodID = 801;
        c.UltimateAwardLevel = kFestLevels;
    });
}

// Sends the role's own standing. It is pushed at login and again after a claim or a level
// purchase, since either changes what it reports.
void PushFestPassData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_DATA, [&](net::CSPkgBody& body) {
        net::CSFestivalZhanLingData& d = *body.FestivalZhanLingData();
        d.Level = FestLevel(p);
        d.Exp = static_cast<uint32_t>(FestNum(p, "exp"));
        d.BuyZhanlingTime = static_cast<uint32_t>(FestNum(p, "bought"));
        net::CSFestivalZhanLingAwardData& a = d.FestivalZhanLingAwardData;
        for (int32_t level = 1; level <= kFestLevels; ++level) {
            const bool free = FestNum(p, ZlKey(level, 1)) != 0;
            const bool extra = FestNum(p, ZlKey(level, 2)) != 0;
            // A level with neither award claimed gets no entry, so the list's index is not the
            // level; the level is written into each entry.
            if (!free && !extra) continue;
            net::CSFestivalZhanLingAwardEntry& e = a.AwardList[static_cast<size_t>(a.AwardCnt++)];
            e.Level = level;
            e.IsGetFreeAward = free ? 1 : 0;
            e.IsGetExtraAward = extra ? 1 : 0;
        }
    });
}

// Claims one track of one level into the list; the refusal's result otherwise.
int32_t FestClaimLevel(PlayerModel& p, int32_t level, int32_t type, net::CSBootyAwardList& list) {
    // Rejects a level or track outside the table before any key is built from the client's values.
    if (level < 1 || level > kFestLevels || (type != 1 && type != 2)) return kNotSupported;
    // Reaching the level is enough for the free track; the extra track also needs the purchase. At
    // level 3 without it, level 3 type 1 passes, while level 3 type 2 and level 4 type 1 are
    // refused.
    if (level > FestLevel(p) || (type == 2 && !FestBought(p))) return kFestNotReached;
    if (FestNum(p, ZlKey(level, type)) != 0) return kFestClaimed;
    // Marks the award as taken and only adds it to the list. The caller must still pass the list
    // to FestGrant, or the role ends up with the flag but not the award.
    FestSet(p, ZlKey(level, type), 1);
    if (type == 1) {
        FestAward(list, kFestGold, 100 * level);
    } else {
        FestAward(list, kFestDiamond, 10 * level);
    }
    return 0;
}

// Serves both a single claim and a claim of everything. Either way the list is granted once, the
// reply carries it, and the pass data follows so that the client sees the new flags.
void AnswerFestPassClaim(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSFestivalZhanLingGetAwardReq& in = *req.Pkg().Body->FestivalZhanLingGetAwardReq();
    net::CSBootyAwardList list;
    if (in.IsGetAll == 1) {
        // Refusals of single levels are ignored here, because a level out of reach or already
        // claimed is simply skipped. A fresh role at level 3 without the purchase gets 100, 200
        // and 300 gold.
        for (int32_t level = 1; level <= kFestLevels; ++level)
            for (int32_t type : {1, 2}) FestClaimLevel(*p, level, type, list);
        // An empty list means that no level could be claimed, whether unreached or already taken;
        // both cases get the same refusal.
        if (list.AwardItemCnt == 0) return req.ReplyResult(kFestNotReached);
    } else if (int32_t ret = FestClaimLevel(*p, in.Level, in.AwardTpye, list); ret != 0) {
        return req.ReplyResult(ret);
    }
    FestGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.FestivalZhanLingGetAwardRes()->BootyList); });
    PushFestPassData(req, *p);
}

// Raises the pass straight to the requested level for diamonds. The claims already made stay, and
// the new levels' awards are still to be claimed separately.
void AnswerFestBuyLevel(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const int32_t target = req.Pkg().Body->FestivalZhanLingBuyLevelReq()->TargetLevel;
    const int32_t level = FestLevel(*p);
    // Must come before the cost is computed: it makes the difference at least 1, so the cast to
    // unsigned cannot turn a negative price into a huge one, and it keeps the level within the
    // table.
    if (target <= level || target > kFestLevels) return req.ReplyResult(kFestNoneLeft);
    // Going from level 3 to level 5 costs 2 * 50 = 100 diamonds.
    const uint32_t cost = static_cast<uint32_t>((target - level) * kFestLevelDiamonds);
    // Checked before the subtraction, so a refused purchase leaves both the diamonds and the level
    // untouched.
    if (p->diamond < cost) return req.ReplyResult(kCurrencyShort);
    p->diamond -= cost;
    FestSet(*p, "level", target);
    // Experience gathered toward the old level is dropped, so the bought level starts from zero.
    FestSet(*p, "exp", 0);
    req.Changed(ModelPart::kBase);
    req.ReplyResult(0);
    PushFestPassData(req, *p);
}

// ---- collect words

void PushFestWordsConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyFestivalJiziCfg& c = *body.NotifyFestivalJiziCfg();
        for (const FestTier& t : FestTiers()) {
            net::CSFestivalJiziCfgEntry& e = c.ConfigList[static_cast<size_t>(c.ConfigCnt++)];
            e.DangWei = t.dangWei;
            // In the config this is the limit; the field of the same name in PushFestWordsData
            // carries the exchanges already made.
            e.ExchangeCnt = t.limit;
            FestAward(e.BootyAwardList, t.rewardType, t.rewardCount);
            for (const FestWord& w : t.words) {
                net::CSFestivalJiziConsumeEntry& ce = e.ConsumeList[e.ConsumeCnt++];
                ce.ItemID = w.itemId;
                ce.ItemCnt = w.count;
            }
        }
    });
}

// Sends the exchanges made so far, per tier. A tier that was never exchanged is left out, so a
// fresh role gets an empty list.
void PushFestWordsData(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyFestivalJiziData& d = *body.NotifyFestivalJiziData();
        for (const FestTier& t : FestTiers()) {
            const int64_t done = FestNum(p, "jz" + std::to_string(t.dangWei));
            if (done == 0) continue;
            net::CSFestivalJiziDataEntry& e = d.GiftList[static_cast<size_t>(d.GiftCnt++)];
            e.DangWei = t.dangWei;
            e.ExchangeCnt = static_cast<uint32_t>(done);
        }
    });
}

// Trades words for a reward, several exchanges at a time if asked. All refusals come before the
// first change, so a refused request costs nothing.
void AnswerFestExchange(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSFestivalJiziExchangeReq& in = *req.Pkg().Body->FestivalJiziExchangeReq();
    const auto& tiers = FestTiers();
    auto tier = std::find_if(tiers.begin(), tiers.end(), [&in](const FestTier& t) { return t.dangWei == in.DangWei; });
    // A count of zero is refused here; it would otherwise pass the limit and item checks and
    // produce an award of zero.
    if (tier == tiers.end() || in.ExchangeCnt == 0) return req.ReplyResult(kNotSupported);
    const std::string key = "jz" + std::to_string(tier->dangWei);
    const int64_t done = FestNum(*p, key);
    // The sum is made in 64 bits, so a huge count from the client is caught instead of wrapping.
    // Passing this check also keeps the products below small. With 2 exchanges done on tier 1,
    // asking for 2 more gives 4 > 3 and is refused.
    if (done + in.ExchangeCnt > tier->limit) return req.ReplyResult(kFestNoneLeft);
    // Every word is checked before any is taken, so a role short of the second word does not lose
    // the first.
    for (const FestWord& w : tier->words)
        if (p->CountOf(w.itemId) < w.count * in.ExchangeCnt) return req.ReplyResult(kItemShort);
    // Two exchanges of tier 1 take four of item 1001 and two of item 2002.
    for (const FestWord& w : tier->words) p->TakeItem(w.itemId, w.count * in.ExchangeCnt);
    FestSet(*p, key, done + in.ExchangeCnt);
    net::CSBootyAwardList list;
    // The reward grows with the count as one entry: two exchanges of tier 1 give a single award of
    // 10000 gold.
    FestAward(list, tier->rewardType, tier->rewardCount * static_cast<int32_t>(in.ExchangeCnt));
    // Reports the words taken from the bag; FestGrant reports only the parts touched by the
    // reward.
    req.Changed(ModelPart::kBag);
    FestGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) {
        body.FestivalJiziExchangeRes()->DangWei = static_cast<int32_t>(tier->dangWei);
        list.CopyTo(body.FestivalJiziExchangeRes()->BootyAwardList);
    });
    PushFestWordsData(req, *p);
}

// ---- missions

std::string MissionKey(uint32_t id) { return "m" + std::to_string(id); }
// The prefix keeps boxes apart from missions in the same state, as "box20" beside "m1".
std::string BoxKey(uint32_t degree) { return "box" + std::to_string(degree); }

// Progress is fixed, not counted: mission 3 stands at 10 of 100, and the others are at their
// maximum.
int32_t MissionProgress(const FestMission& m) { return m.id == 3 ? 10 : m.progressMax; }

// The degree is worked out from the drawn missions on each call and never stored, so it cannot
// drift from the flags. One of the first two missions drawn gives 20, both give 40.
uint32_t FestDegree(PlayerModel& p) {
    uint32_t degree = 0;
    for (const FestMission& m : kFestMissions)
        if (FestNum(p, MissionKey(m.id)) != 0) degree += m.degree;
    return degree;
}

// Sends the fixed side of the missions. The gold shown comes from the same table that
// FestDrawMission pays from.
void PushFestMissionConfig(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyFestivalMissionCfg& c = *body.NotifyFestivalMissionCfg();
        for (const FestMission& m : kFestMissions) {
            net::FestivalMissionCfgEntry& e = c.MissionCfgList[c.MissionCfgCnt++];
            e.MissionID = m.id;
            e.MissionDesc = m.desc;
            e.MaxProgress = static_cast<uint32_t>(m.progressMax);
            e.ActiveDegree = m.degree;
            FestAward(e.BootyList, kFestGold, m.gold);
        }
        c.ActiveDegreeIcon = "fest_spring_degree";
    });
}

// With full set, every mission is sent and onlyId is ignored; otherwise just the mission with that
// id. The FullList flag tells the client which of the two it received.
void PushFestMissions(Request& req, PlayerModel& p, bool full, uint32_t onlyId = 0) {
    req.Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyFestivalMissionData& d = *body.NotifyFestivalMissionData();
        d.FullList = full ? 1 : 0;
        for (const FestMission& m : kFestMissions) {
            if (!full && m.id != onlyId) continue;
            net::CSFestivalMissionEntry& e = d.FestivalMissionList[static_cast<size_t>(d.FestivalMissionCnt++)];
            e.MissionID = m.id;
            e.Progress = MissionProgress(m);
            e.ProgressMax = m.progressMax;
            // No completion time is stored, so a complete mission carries the time of this push,
            // and zero marks one that is not complete.
            e.CompleteTime = e.Progress >= m.progressMax ? req.Now() : 0;
            e.HaveDrawn = FestNum(p, MissionKey(m.id)) != 0 ? 1 : 0;
            e.ActiveDegree = m.degree;
        }
    });
}

// Sends the current degree with the state of each box. It follows every mission draw as well as
// every box draw, because drawing a mission is what raises the degree.
void PushFestDegree(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DEGREE, [&](net::CSPkgBody& body) {
        net::CSNotifyFestivalMissionDegree& d = *body.NotifyFestivalMissionDegree();
        d.ActiveDegree = FestDegree(p);
        for (uint32_t box : kFestBoxes) {
            net::CSFestivalMissionActiveEntry& e = d.ActiveAwardList[d.ActiveAwardNum++];
            e.ActiveDegree = box;
            e.CompleteTime = d.ActiveDegree >= box ? req.Now() : 0;
            e.HaveDrawn = FestNum(p, BoxKey(box)) != 0 ? 1 : 0;
            // The box's own threshold is the diamond amount, as in AnswerFestDegreeBox; the two
            // have to stay alike.
            FestAward(e.BootyAwardList, kFestDiamond, static_cast<int32_t>(box));
        }
    });
}

// Shared by the single draw and the draw of all missions. On success it sets the flag and adds the
// gold to the list, leaving the grant to the caller; on refusal it changes nothing.
int32_t FestDrawMission(PlayerModel& p, const FestMission& m, net::CSBootyAwardList& list) {
    if (MissionProgress(m) < m.progressMax) return kFestNotReached;
    if (FestNum(p, MissionKey(m.id)) != 0) return kFestClaimed;
    FestSet(p, MissionKey(m.id), 1);
    FestAward(list, kFestGold, m.gold);
    return 0;
}

void AnswerFestMission(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const uint32_t id = req.Pkg().Body->DrawnFestivalMissionAwardReq()->MissionID;
    const FestMission* m = std::find_if(std::begin(kFestMissions), std::end(kFestMissions), [id](const FestMission& x) { return x.id == id; });
    // The end pointer means an unknown id and must be caught before the pointer is dereferenced
    // below.
    if (m == std::end(kFestMissions)) return req.ReplyResult(kNotSupported);
    net::CSBootyAwardList list;
    if (int32_t ret = FestDrawMission(*p, *m, list); ret != 0) return req.ReplyResult(ret);
    FestGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.DrawnFestivalMissionAwardRes()->BootyList); });
    // Only the drawn mission changed, so only that one is sent again.
    PushFestMissions(req, *p, false, id);
    PushFestDegree(req, *p);
}

void AnswerFestAllMissions(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    net::CSBootyAwardList list;
    // Results are ignored so that missions which cannot be drawn are passed over. A fresh role
    // gets 300 and 600 gold, and mission 3 adds nothing; a second request finds the list empty and
    // is refused.
    for (const FestMission& m : kFestMissions) FestDrawMission(*p, m, list);
    if (list.AwardItemCnt == 0) return req.ReplyResult(kFestNotReached);
    FestGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.FestivalMissionAllAwardRes()->BootyList); });
    PushFestMissions(req, *p, true);
    PushFestDegree(req, *p);
}

void AnswerFestDegreeBox(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const uint32_t box = req.Pkg().Body->DrawnFestivalDegreeAwardReq()->ActiveDegree;
    // Only exact box values are accepted, which also limits the keys a client can cause to be
    // written.
    if (std::find(std::begin(kFestBoxes), std::end(kFestBoxes), box) == std::end(kFestBoxes)) return req.ReplyResult(kNotSupported);
    // Drawing a box does not spend the degree: at 40 both boxes can be drawn, in either order.
    if (FestDegree(*p) < box) return req.ReplyResult(kFestNotReached);
    if (FestNum(*p, BoxKey(box)) != 0) return req.ReplyResult(kFestClaimed);
    FestSet(*p, BoxKey(box), 1);
    net::CSBootyAwardList list;
    FestAward(list, kFestDiamond, static_cast<int32_t>(box));
    FestGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.DrawnFestivalDegreeAwardRes()->BootyList); });
    PushFestDegree(req, *p);
}

// ---- consumption and charge tiers

int32_t FestConsumed(PlayerModel& p) { return static_cast<int32_t>(FestNum(p, "consumed", 150)); }
// The default of 300 diamonds reaches the tier of 100 but not the one of 1000.
int32_t FestCharged(PlayerModel& p) { return static_cast<int32_t>(FestNum(p, "charged", 300)); }
// The bare key "rmb" holds the amount charged, while claims of the money tiers add the tier to it,
// as in "rmb30". The default of 30 just reaches the first tier.
int32_t FestRmbCharged(PlayerModel& p) { return static_cast<int32_t>(FestNum(p, "rmb", 30)); }

// Sends the tiers and then the role's amount and claims, as two messages. Both go out again after
// a claim, although only the second has changed by then.
void PushFestConsume(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_CONF_RES, [&](net::CSPkgBody& body) {
        net::CSGetFestCumuConsumeConfRes& c = *body.GetFestCumuConsumeConfRes();
        c.ActivityID = 9069;
        // The end is counted from the moment of the push, so it lies seven days ahead each time
        // and the activity does not run out.
        c.EndTime = static_cast<int32_t>(req.Now() + 7 * 86400);
        int32_t level = 0;
        for (int32_t need : kFestConsumeTiers) {
            net::CSFestCumuConsumeActEntry& e = c.FestCumuConsumeActEntries[static_cast<size_t>(c.EntryNum++)];
            // Levels count from 1 in table order. AnswerFestConsumeAward turns the level back into
            // an index, and the claim key uses it too, so reordering the table would change what
            // stored claims mean.
            e.CumuMoneyLevel = ++level;
            e.CumuMoneyType = kFestDiamond;
            e.CumuMoneyNum = need;
            FestAward(e.BootyAwardList, kFestGold, need * 10);
            e.ShowText = "累计消耗" + std::to_string(need) + "钻石";
        }
    });
    req.Push(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_DATA_RES, [&](net::CSPkgBody& body) {
        net::CSGetFestCumuConsumeDataRes& d = *body.GetFestCumuConsumeDataRes();
        d.ActivityID = 9069;
        net::CSFestCumuConsumeMoneyRecord& m = d.FestCumuConsumeMoneyRecord[static_cast<size_t>(d.CumuRecordNum++)];
        m.CumuMoneyType = kFestDiamond;
        m.CumuMoney = FestConsumed(p);
        int32_t level = 0;
        for (int32_t need : kFestConsumeTiers) {
            // Counted before the skip, so a tier keeps its number when an earlier one is
            // unclaimed: with only the second claimed, the single record says level 2.
            ++level;
            if (FestNum(p, "cs" + std::to_string(level)) == 0) continue;
            net::CSFestCumuConsumeActAwardRecord& r = d.FestCumuConsumeActAwardRecord[static_cast<size_t>(d.AwardRecordNum++)];
            r.CumuMoneyLevel = level;
            r.CumuMoneyType = kFestDiamond;
            r.CumuMoney = need;
            r.AwardTime = static_cast<int32_t>(req.Now());
        }
    });
}

void AnswerFestConsumeAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    const int32_t level = req.Pkg().Body->GetFestCumuConsumeAwardReq()->CumuMoneyLevel;
    // Guards the array access below, where level 1 reads index 0.
    if (level < 1 || level > static_cast<int32_t>(std::size(kFestConsumeTiers))) return req.ReplyResult(kNotSupported);
    const int32_t need = kFestConsumeTiers[level - 1];
    // With the default of 150 consumed, level 1 needs 100 and pays 1000 gold, while level 2 needs
    // 500 and is refused.
    if (FestConsumed(*p) < need) return req.ReplyResult(kFestNotReached);
    if (FestNum(*p, "cs" + std::to_string(level)) != 0) return req.ReplyResult(kFestClaimed);
    FestSet(*p, "cs" + std::to_string(level), 1);
    net::CSBootyAwardList list;
    FestAward(list, kFestGold, need * 10);
    FestGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) {
        body.GetFestCumuConsumeAwardRes()->ActivityID = 9069;
        body.GetFestCumuConsumeAwardRes()->CumuMoneyLevel = level;
        list.CopyTo(body.GetFestCumuConsumeAwardRes()->BootyAwardList);
    });
    PushFestConsume(req, *p);
}

// The tiers are the same for every role, so this answers without looking up a player.
void ReplyFestChargeConf(Request& req) {
    req.Reply([](net::CSPkgBody& body) {
        net::CSGetFestCumuChargeConfRes& c = *body.GetFestCumuChargeConfRes();
        for (int32_t need : kFestChargeTiers) {
            net::CSFestCumuChargeActEntry& e = c.FestCumuChargeActEntries[static_cast<size_t>(c.EntryNum++)];
            e.CumuMoneyNum = need;
            // The factor of 5 must match the one AnswerFestChargeAward passes on: the tier of 100
            // shows and pays 500 gold.
            FestAward(e.BootyAwardList, kFestGold, need * 5);
            e.ShowText = "累计充值" + std::to_string(need) + "钻石";
        }
    });
}

// Fills the same body for the reply to a data request and for the push after a claim. Only claimed
// tiers get a record, and its time is that of sending, since no claim time is stored.
void FillFestChargeData(net::CSPkgBody& body, PlayerModel& p, uint32_t now) {
    net::CSGetFestCumuChargeDataRes& d = *body.GetFestCumuChargeDataRes();
    d.CumuMoneyNum = FestCharged(p);
    for (int32_t need : kFestChargeTiers) {
        if (FestNum(p, "ch" + std::to_string(need)) == 0) continue;
        net::CSFestCumuChargeActAwardRecord& r = d.FestCumuChargeActAwardRecord[static_cast<size_t>(d.RecordNum++)];
        r.CumuMoney = need;
        r.AwardTime = static_cast<int32_t>(now);
    }
}

void ReplyFestChargeData(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    req.Reply([&](net::CSPkgBody& body) { FillFestChargeData(body, *p, req.Now()); });
}

void ReplyFestRmbConf(Request& req) {
    req.Reply([](net::CSPkgBody& body) {
        net::CSGetFestRmbCumuChargeConfRes& c = *body.GetFestRmbCumuChargeConfRes();
        for (int32_t need : kFestRmbTiers) {
            net::CSFestRmbCumuChargeActEntry& e = c.CumuChargeActEntries[static_cast<size_t>(c.EntryNum++)];
            e.CumuMoneyNum = need;
            // Two diamonds for each unit of money, so 30 gives 60; AnswerFestRmbAward passes the
            // same factor.
            FestAward(e.BootyAwardList, kFestDiamond, need * 2);
            e.ShowText = "累计充值" + std::to_string(need) + "元";
        }
    });
}

// The money counterpart of FillFestChargeData, also shared by the reply and the push, with its own
// message types and keys.
void FillFestRmbData(net::CSPkgBody& body, PlayerModel& p, uint32_t now) {
    net::CSGetFestRmbCumuChargeDataRes& d = *body.GetFestRmbCumuChargeDataRes();
    d.CumuMoneyNum = FestRmbCharged(p);
    for (int32_t need : kFestRmbTiers) {
        if (FestNum(p, "rmb" + std::to_string(need)) == 0) continue;
        net::CSFRCumuChargeActAwardRecord& r = d.CumuChargeActAwardRecord[static_cast<size_t>(d.RecordNum++)];
        r.CumuMoney = need;
        r.AwardTime = static_cast<int32_t>(now);
    }
}

void ReplyFestRmbData(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    req.Reply([&](net::CSPkgBody& body) { FillFestRmbData(body, *p, req.Now()); });
}

// One charge tier claim: `prefix` keeps the drawn tiers apart, `charged` is the amount so far.
template <size_t N, class Fill>
void AnswerFestChargeTier(Request& req, const int32_t (&tiers)[N], int32_t money, const std::string& prefix, int32_t charged, int32_t rewardType,
                          int32_t rewardPer, Fill&& fill) {
    // Used below without a null test, so a caller must have refused a request without a player
    // first, as both do.
    PlayerModel* p = req.Player();
    // The amount has to equal a tier exactly; 150 is refused even when more than that was charged.
    if (std::find(std::begin(tiers), std::end(tiers), money) == std::end(tiers)) return req.ReplyResult(kNotSupported);
    if (charged < money) return req.ReplyResult(kFestNotReached);
    if (FestNum(*p, prefix + std::to_string(money)) != 0) return req.ReplyResult(kFestClaimed);
    // Set before the grant and under the key just tested, so a repeated claim for the same tier is
    // refused.
    FestSet(*p, prefix + std::to_string(money), 1);
    net::CSBootyAwardList list;
    FestAward(list, rewardType, money * rewardPer);
    FestGrant(req, *p, list);
    // The caller's fill chooses the response message to copy the list into, which is all that
    // differs between the two kinds of reply.
    req.Reply([&](net::CSPkgBody& body) { fill(body, list); });
}

void AnswerFestChargeAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    // A refusal returns only from the helper, so the push after this call is sent whether the
    // claim succeeded or not.
    AnswerFestChargeTier(req, kFestChargeTiers, req.Pkg().Body->GetFestCumuChargeAwardReq()->CumuMoney, "ch", FestCharged(*p), kFestGold, 5,
                         [](net::CSPkgBody& body, const net::CSBootyAwardList& list) { list.CopyTo(body.GetFestCumuChargeAwardRes()->BootyAwardList); });
    req.Push(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_RES, [&](net::CSPkgBody& body) { FillFestChargeData(body, *p, req.Now()); });
}

void AnswerFestRmbAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    AnswerFestChargeTier(req, kFestRmbTiers, req.Pkg().Body->GetFestRmbCumuChargeAwardReq()->CumuMoney, "rmb", FestRmbCharged(*p), kFestDiamond, 2,
                         [](net::CSPkgBody& body, const net::CSBootyAwardList& list) { list.CopyTo(body.GetFestRmbCumuChargeAwardRes()->BootyAwardList); });
    req.Push(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_DATA_RES, [&](net::CSPkgBody& body) { FillFestRmbData(body, *p, req.Now()); });
}

// ---- limited gifts

constexpr uint32_t kActFestGift = 50;
// One gift of the table. A price of zero diamonds makes it free, and maxBuy limits the purchases
// per role.
struct FestGift {
    uint32_t dangWei;
    uint32_t goodType;
    uint32_t diamonds;
    uint32_t maxBuy;
    int32_t gold;
};
// Gift 1 is free, can be taken once and gives 100 gold; gift 2 costs 20 diamonds, can be bought
// twice and gives 200 gold each time.
constexpr FestGift kFestGifts[] = {{1, 0, 0, 1, 100}, {2, 2, 20, 2, 200}};

// Unlike the claim flags, the value under this key is a count of purchases.
std::string GiftKey(uint32_t dangWei) { return "fg" + std::to_string(dangWei); }

// Lists every gift, including those never bought, which carry a count of 0. After a purchase this
// is sent alone, because the config does not change.
void PushFestGiftCounts(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyLevelLimitGiftData& d = *body.NotifyLevelLimitGiftData();
        d.ActivityType = kActFestGift;
        for (const FestGift& g : kFestGifts) {
            net::CSLevelLimitGiftEntry& e = d.LevelLimitGiftList[static_cast<size_t>(d.GiftCnt++)];
            e.DangWei = g.dangWei;
            e.BuyCnt = static_cast<uint32_t>(FestNum(p, GiftKey(g.dangWei)));
        }
    });
}

void PushFestGifts(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyLevelLimitGiftCfg& cfg = *body.NotifyLevelLimitGiftCfg();
        cfg.ActivityType = kActFestGift;
        for (const FestGift& g : kFestGifts) {
            net::CSLevelLimitGiftCfgEntry& e = cfg.GiftDataList[static_cast<size_t>(cfg.GiftCnt++)];
            e.DangWei = g.dangWei;
            e.GoodType = g.goodType;
            // A free gift names no currency, so the type is 0 along with the price.
            e.CurrencyType = g.diamonds > 0 ? kFestDiamond : 0;
            e.CurrencyCnt = g.diamonds;
            e.MaxBuyCnt = g.maxBuy;
            e.Title = "节日礼包" + std::to_string(g.dangWei);
            FestAward(e.BootyAwardList, kFestGold, g.gold);
        }
    });
    PushFestGiftCounts(req, p);
}

// ---- at role login

void PushFestivalAtEnter(Request& req) {
    // Runs through AddRoleEnterPush and answers no request, so without a player it returns
    // silently instead of sending a refusal. Each config goes out before the role's data that
    // refers to it. The charge and money tiers are not pushed here; they are sent when the client
    // asks for them.
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    PushFestLook(req);
    PushFestPassConfig(req);
    PushFestPassData(req, *p);
    PushFestWordsConfig(req);
    PushFestWordsData(req, *p);
    PushFestMissionConfig(req);
    PushFestMissions(req, *p, true);
    PushFestDegree(req, *p);
    PushFestConsume(req, *p);
    PushFestGifts(req, *p);
}

}  // namespace

// Returns false without replying when the purchase belongs to another activity, so that the caller
// can go on to handle it. True means a reply was sent, be it a refusal or the gift, and the caller
// must not reply again.
bool AnswerFestLimitGiftBuy(Request& req) {
    const net::CSLevelLimitGiftBuyReq& in = *req.Pkg().Body->LevelLimitGiftBuyReq();
    if (in.ActivityType != kActFestGift) return false;
    PlayerModel* p = req.Player();
    const auto* gift = std::find_if(std::begin(kFestGifts), std::end(kFestGifts), [&](const FestGift& g) { return g.dangWei == in.DangWei; });
    // The player is tested only after the activity type matches, and before anything below uses
    // it.
    if (p == nullptr || gift == std::end(kFestGifts)) {
        req.ReplyResult(kNotSupported);
        return true;
    }
    const std::string key = GiftKey(gift->dangWei);
    // Gift 2 passes with a count of 0 or 1 and is refused at 2.
    if (FestNum(*p, key) >= gift->maxBuy) {
        req.ReplyResult(kFestNoneLeft);
        return true;
    }
    // A free gift skips the payment, and with it the report of changed currencies.
    if (gift->diamonds > 0) {
        // The balance is checked before the subtraction, so a refused purchase changes neither the
        // diamonds nor the count.
        if (p->diamond < gift->diamonds) {
            req.ReplyResult(kCurrencyShort);
            return true;
        }
        p->diamond -= gift->diamonds;
        req.Changed(ModelPart::kBase | ModelPart::kCurrencies);
    }
    FestSet(*p, key, FestNum(*p, key) + 1);
    net::CSBootyAwardList list;
    FestAward(list, kFestGold, gift->gold);
    FestGrant(req, *p, list);
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.LevelLimitGiftBuyRes()->BootyAwardList); });
    PushFestGiftCounts(req, *p);
    return true;
}

// Ties each request to its handler. The limited gift purchase is not added here:
// AnswerFestLimitGiftBuy has to be called by the handler of that command, which is why it stands
// outside the unnamed namespace.
void RegisterFestivalHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_REQ, AnswerFestPassClaim);
    registry.Add(netMacros::CS_CMD_FESTIVAL_ZHANLING_BUY_LEVEL_REQ, AnswerFestBuyLevel);
    registry.Add(netMacros::CS_CMD_FESTIVAL_JIZI_EXCHANGE_REQ, AnswerFestExchange);
    registry.Add(netMacros::CS_CMD_DRAWN_FESTIVAL_MISSION_AWARD_REQ, AnswerFestMission);
    registry.Add(netMacros::CS_CMD_DRAWN_FESTIVAL_DEGREE_AWARD_REQ, AnswerFestDegreeBox);
    registry.Add(netMacros::CS_CMD_FESTIVAL_MISSION_ALL_AWARD_REQ, AnswerFestAllMissions);
    registry.Add(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_AWARD_REQ, AnswerFestConsumeAward);
    registry.Add(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_CONF_REQ, ReplyFestChargeConf);
    registry.Add(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_REQ, ReplyFestChargeData);
    registry.Add(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_AWARD_REQ, AnswerFestChargeAward);
    registry.Add(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_CONF_REQ, ReplyFestRmbConf);
    registry.Add(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_DATA_REQ, ReplyFestRmbData);
    registry.Add(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_AWARD_REQ, AnswerFestRmbAward);
    registry.AddRoleEnterPush(PushFestivalAtEnter);
}

}  // namespace StandIn
