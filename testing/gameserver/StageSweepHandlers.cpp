// The elite challenge (5606; cumulative-star rewards 5607) and the resource levels (5605; sweep 4144,
// one-key sweep 4153, box rewards 5610). State per role under the model's "stageSweep" feature; the
// day's counters turn with the other stages' (05:00 UTC+8). An elite or resource chapter fought
// through the chapter start is counted when the battle handlers end it; a won one is passed.
#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ItemHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StageSweepHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;

// Key of this feature's state in the role's model. The tower and daily challenge keep theirs under
// "stages", so both states can have a "day" member without touching each other.
constexpr const char* kSweepFeature = "stageSweep";
// Refuses a sweep when the free and bought sweeps of the day are used up.
constexpr int32_t kSweepNoAttempts = 21042696;
constexpr int32_t kSweepBuyLimit = 21041349;
// One result for every claim that cannot be granted: no such reward, already taken, or not yet
// earned.
constexpr int32_t kSweepNothingToTake = 21049901;
constexpr int32_t kSweepNotPassed = 21042564;
// Compared with ChapterConfig's ChapterType, not with a ChallengeID, though the resource kind and
// kResGroupId are both 3, and the elite kind and kEliteChallengeId both 5.
constexpr int32_t kChapterKindRes = 3;
constexpr int32_t kChapterKindElite = 5;
// Moves a UTC second so that a plain division by 86400 changes at 21:00 UTC, which is 05:00 in
// UTC+8. The shift is 10800: second 75599 gives day 0, second 75600 gives 86400 / 86400 = day 1.
constexpr int64_t kSweepDayShift = 8 * 3600 - 5 * 3600;

// One row of the challenge hub. A group of 0 marks a top-level card, while a tab carries the id of
// its group's row. costId is the price ladder given to PayLadderPrices, and a buyMax of 0 means no
// attempts are sold.
struct SweepActivity {
    int32_t id, group, funcType, kind;
    const char* name;
    int32_t free, buyMax, costId;
};
// The elite activity, the resource-level group and its two tabs.
constexpr SweepActivity kSweepActivities[] = {
    {kEliteChallengeId, 0, 121, kChapterKindElite, "精英挑战", 3, 2, 109},
    {kResGroupId, 0, 120, kChapterKindRes, "资源副本", 0, 0, 0},
    {31, kResGroupId, 120, kChapterKindRes, "金币副本", 2, 3, 1},
    {32, kResGroupId, 120, kChapterKindRes, "经验副本", 2, 3, 1},
};

// Returns the live state, so changes made through the reference stay in the model. Handlers fetch
// it before they read a counter, because the renewal happens here and not on a timer.
nlohmann::json& SweepState(Request& req, PlayerModel& player) {
    nlohmann::json& s = player.Feature(kSweepFeature);
    const int64_t today = (static_cast<int64_t>(req.Now()) + kSweepDayShift) / 86400;
    // A role without a stored day reads as -1, which matches no real day, so its counters are
    // created on first use.
    if (s.value("day", int64_t{-1}) != today) {
        s["day"] = today;
        s["eliteBattles"] = 0;
        s["eliteBought"] = 0;
        // Drops the counters of all resource challenges at once; ResState builds them again on
        // demand. "boxes" and "eliteAwarded" are left alone, so claimed rewards stay claimed.
        // References from ResState do not survive this, so they have to be taken after SweepState.
        s["res"] = nlohmann::json::object();
    }
    return s;
}

// One resource challenge's counters of the day and its claimed boxes (kept across days).
nlohmann::json& ResState(nlohmann::json& s, int32_t challengeId) {
    // operator[] inserts a null for a challenge not seen today, which the next check turns into
    // zeroed counters.
    nlohmann::json& res = s["res"][std::to_string(challengeId)];
    if (!res.is_object()) res = {{"bought", 0}, {"sweeps", 0}, {"battles", 0}};
    // Callers read s["boxes"] with value(), which throws on anything but an object, so the member
    // is created here. Adding it does not disturb res, since a json object keeps references to its
    // other members valid.
    EnsureMembers(s, {"boxes"}, nlohmann::json::value_t::object);
    return res;
}

// Finds the row by id; the pointer refers to the constant table and stays valid. The group's own
// row is found too, so callers that need a tab must also check its group.
const SweepActivity* ActivityOf(int32_t challengeId) {
    for (const SweepActivity& a : kSweepActivities)
        if (a.id == challengeId) return &a;
    return nullptr;
}

// Scans the level table; null for an unknown id, which callers must handle because the id usually
// comes straight from the client.
const ResDef::LevelBaseConfig* SweepLevel(const Request& req, int32_t levelId) {
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>())
        if (static_cast<int32_t>(row->LevelID) == levelId) return row.get();
    return nullptr;
}

// The first row in table order that belongs to the chapter; null when the chapter has no level.
const ResDef::LevelBaseConfig* FirstLevelOf(const Request& req, int32_t chapterId) {
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>())
        if (row->ChapterID == chapterId) return row.get();
    return nullptr;
}

// Returns 0 for an unknown chapter, which equals neither of the kinds handled here.
int32_t KindOfChapter(const Request& req, int32_t chapterId) {
    for (const auto& row : req.Tables().Config<ResDef::ChapterConfig>())
        if (row->ChapterID == chapterId) return row->ChapterType;
    return 0;
}

// A record alone is not enough: a lost battle also leaves one, with a passCount of 0.
bool LevelPassedBy(const PlayerModel& player, int32_t levelId) {
    auto it = player.stages.find(levelId);
    return it != player.stages.end() && it->second.passCount > 0;
}

// Dereferences the player unchecked, so callers make sure there is one first.
void PushElite(Request& req) {
    nlohmann::json& s = SweepState(req, *req.Player());
    const nlohmann::json awarded = s.value("eliteAwarded", nlohmann::json::array());
    req.Push(netMacros::CS_CMD_NOTIFY_ELITE_CHALLENGE_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyEliteChallengeData& n = *body.NotifyEliteChallengeData();
        n.BuyBattleNum = s.value("eliteBought", 0);
        n.BattleCount = s.value("eliteBattles", 0);
        // The stored list may be longer than the packet's fixed list, so entries beyond its size
        // are not sent.
        const size_t count = std::min(awarded.size(), n.AwardCumuStarList.size());
        n.AwardCumuStarCount = static_cast<int32_t>(count);
        for (size_t i = 0; i < count; ++i) {
            n.AwardCumuStarList[i].CumuStar = awarded[i].value("star", 0);
            // The 0u makes value() read the time as unsigned, matching the type in which it was
            // stored.
            n.AwardCumuStarList[i].AwardTime = awarded[i].value("time", 0u);
        }
    });
}

// Sends the tabs of the resource group, not the group itself. The player must not be null. Reading
// through ResState also creates the zeroed counters of a tab not used today.
void PushRes(Request& req) {
    nlohmann::json& s = SweepState(req, *req.Player());
    req.Push(netMacros::CS_CMD_NOTIFY_REPLICA_CHALLENGE_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyReplicaChallengeData& n = *body.NotifyReplicaChallengeData();
        int32_t count = 0;
        for (const SweepActivity& a : kSweepActivities) {
            // The elite row and the group's own row have group 0 and are passed over, which leaves
            // 31 and 32. The size check keeps the writes inside the packet's list.
            if (a.group != kResGroupId || static_cast<size_t>(count) >= n.List.size()) continue;
            const nlohmann::json& res = ResState(s, a.id);
            net::CSReplicaChallengeEntry& e = n.List[static_cast<size_t>(count++)];
            e.ChallengeID = a.id;
            e.BattleCount = res.value("battles", 0);
            e.BuyBattleNum = res.value("bought", 0);
            e.SaoDangCount = res.value("sweeps", 0);
            // Relies on the ResState call above, which guarantees that s["boxes"] is an object.
            const std::vector<int32_t> boxes = s["boxes"].value(std::to_string(a.id), std::vector<int32_t>{});
            const size_t boxCount = std::min(boxes.size(), e.PassLevelBootyLevelIDList.size());
            e.PassLevelBootyCnt = static_cast<int32_t>(boxCount);
            for (size_t i = 0; i < boxCount; ++i) e.PassLevelBootyLevelIDList[i] = boxes[i];
        }
        n.Count = count;
    });
}

// The stars of the elite chapters the role passed, over the whole table.
int32_t EliteStars(const Request& req, const PlayerModel& player) {
    int32_t total = 0;
    for (const auto& row : req.Tables().Config<ResDef::EliteChallengeConfig>()) {
        auto it = player.stages.find(row->ChapterID);
        // Stars are kept as three bits, so they are counted rather than added: 7 gives 3 stars, 5
        // gives 2. The mask drops any higher bits.
        if (it != player.stages.end()) total += std::popcount(static_cast<unsigned>(it->second.stars & 7));
    }
    return total;
}

// Grants the reward of one star threshold. The client names the threshold, which has to match a
// table row exactly, be unclaimed, and be covered by the stars from EliteStars. Stars are not
// spent, so each threshold can be taken once.
void AnswerEliteAward(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SweepState(req, *player);
    const int32_t star = req.Pkg().Body->AwardECCumuStarReq()->CumuStar;
    const ResDef::EliteChallengeBootyCfg* row = nullptr;
    for (const auto& r : req.Tables().Config<ResDef::EliteChallengeBootyCfg>())
        if (r->CumuStar == star) row = r.get();
    // This is a copy; the claim counts only once it is written back to s below.
    nlohmann::json awarded = s.value("eliteAwarded", nlohmann::json::array());
    const bool taken = std::any_of(awarded.begin(), awarded.end(), [&](const nlohmann::json& a) { return a.value("star", 0) == star; });
    if (row == nullptr || taken || EliteStars(req, *player) < star) return req.ReplyResult(kSweepNothingToTake);
    auto list = std::make_unique<net::CSBootyAwardList>();
    const uint32_t parts = GrantBootyDraw(req, *player, static_cast<uint32_t>(row->BootyID), *list);
    awarded.push_back({{"star", star}, {"time", req.Now()}});
    s["eliteAwarded"] = awarded;
    req.Changed(parts);
    PushElite(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.AwardECCumuStarRes()->BootyList); });
}

// One sweep of a passed resource level: a free sweep, else a bought one.
bool SweepOnce(Request& req, PlayerModel& player, nlohmann::json& res, const SweepActivity& a, const ResDef::LevelBaseConfig& level,
               net::CSBootyAwardList& out, uint32_t& parts) {
    // Only sweeps use up this allowance; "battles" is counted for the client and not subtracted.
    // With 2 free, 1 bought and 2 swept, 2 + 1 - 2 = 1 sweep is left.
    if (a.free + res.value("bought", 0) - res.value("sweeps", 0) <= 0) return false;
    res["sweeps"] = res.value("sweeps", 0) + 1;
    // A level without a sweep reward still uses the sweep. parts is combined with |= so that the
    // one-key loop collects the changes of all its sweeps.
    if (level.SaoDangBootyID > 0) parts |= GrantBootyDraw(req, player, static_cast<uint32_t>(level.SaoDangBootyID), out);
    return true;
}

// Sweeps one level once. The daily challenge uses the same request, so its handler is asked first
// and this one goes on only with levels it did not claim.
void AnswerSweep(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    // True means a reply, possibly a refusal, was already sent, so nothing more may be answered
    // here.
    if (AnswerDailySweep(req)) return;
    const int32_t levelId = req.Pkg().Body->ChapterSaoDangReq()->LevelID;
    const ResDef::LevelBaseConfig* level = SweepLevel(req, levelId);
    // The challenge comes from the level's own row, not from the client, so the sweep is charged
    // to the tab the level belongs to.
    const SweepActivity* a = level ? ActivityOf(level->ChallengeID) : nullptr;
    // Group 0 rules out elite levels and the group's own row; only the tabs can be swept.
    if (a == nullptr || a->group != kResGroupId) return req.ReplyResult(kNotSupported);
    if (!LevelPassedBy(*player, levelId)) return req.ReplyResult(kSweepNotPassed);
    nlohmann::json& s = SweepState(req, *player);
    nlohmann::json& res = ResState(s, a->id);
    auto list = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    if (!SweepOnce(req, *player, res, *a, *level, *list, parts)) return req.ReplyResult(kSweepNoAttempts);
    req.Changed(parts);
    PushRes(req);
    req.Reply([&](net::CSPkgBody& body) {
        body.ChapterSaoDangRes()->LevelID = levelId;
        list->CopyTo(body.ChapterSaoDangRes()->BootyList);
    });
}

// Sweeps the last passed chapter of the challenge for every sweep left, buying the rest first when asked.
void AnswerOneKeySweep(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSChapterOneKeySaoDangReq& in = *req.Pkg().Body->ChapterOneKeySaoDangReq();
    const SweepActivity* a = ActivityOf(in.ChallengeID);
    if (a == nullptr || a->group != kResGroupId) return req.ReplyResult(kNotSupported);
    const ResDef::LevelBaseConfig* best = nullptr;
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>())
        if (row->ChallengeID == a->id && LevelPassedBy(*player, static_cast<int32_t>(row->LevelID)) && (!best || row->ChapterID > best->ChapterID)) best = row.get();
    if (best == nullptr) return req.ReplyResult(kSweepNotPassed);
    nlohmann::json& s = SweepState(req, *player);
    nlohmann::json& res = ResState(s, a->id);
    uint32_t parts = 0;
    const int32_t bought = res.value("bought", 0);
    // With 2 free, 1 bought and 2 swept, 1 is left. If buying is asked for, purchases 2 and 3 are
    // paid, bought becomes 3, and the loop below makes 2 + 3 - 2 = 3 sweeps.
    const int32_t left = a->free + bought - res.value("sweeps", 0);
    // Buying first takes the prices of every purchase still open, as the one-key dialog sums them.
    const bool buys = in.IsUseBuy != 0 && bought < a->buyMax;
    // Having no sweeps left is refused only when nothing will be bought, because a purchase opens
    // new ones.
    if (!buys && left <= 0) return req.ReplyResult(kSweepNoAttempts);
    if (buys) {
        // Pays all steps from bought + 1 up to buyMax in one call. On refusal the handler leaves
        // before bought is raised, so no sweep is gained.
        if (const int32_t refused = PayLadderPrices(*player, req.Tables(), a->costId, bought + 1, a->buyMax, parts); refused != 0)
            return req.ReplyResult(refused);
        res["bought"] = a->buyMax;
    }
    auto list = std::make_unique<net::CSBootyAwardList>();
    int32_t swept = 0;
    while (SweepOnce(req, *player, res, *a, *best, *list, parts)) ++swept;
    req.Changed(parts);
    PushRes(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.ChapterOneKeySaoDangRes()->BootyList); });
}

// Grants the one-time box of a passed level. Claims are listed per challenge and not renewed with
// the day.
void AnswerResBox(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    const net::CSReplicaChallengeGetBootyReq& in = *req.Pkg().Body->ReplicaChallengeGetBootyReq();
    const ResDef::LevelBaseConfig* level = SweepLevel(req, in.LevelID);
    nlohmann::json& s = SweepState(req, *player);
    // Called only for its side effect: it makes sure s["boxes"] is an object before value() reads
    // it.
    ResState(s, in.ChallengeID);
    std::vector<int32_t> boxes = s["boxes"].value(std::to_string(in.ChallengeID), std::vector<int32_t>{});
    const bool taken = std::find(boxes.begin(), boxes.end(), in.LevelID) != boxes.end();
    // The null test has to come first because the later ones read level. The ChallengeID must
    // match the level's own, otherwise one box could be claimed again under another challenge's
    // list.
    if (level == nullptr || level->ChallengeID != in.ChallengeID || level->BoxBootyID <= 0 || taken || !LevelPassedBy(*player, in.LevelID))
        return req.ReplyResult(kSweepNothingToTake);
    auto list = std::make_unique<net::CSBootyAwardList>();
    const uint32_t parts = GrantBootyDraw(req, *player, static_cast<uint32_t>(level->BoxBootyID), *list);
    boxes.push_back(in.LevelID);
    s["boxes"][std::to_string(in.ChallengeID)] = boxes;
    req.Changed(parts);
    PushRes(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.ReplicaChallengeGetBootyRes()->BootyList); });
}

// An elite chapter's attempt is used, a won one gets its three stars; a won resource chapter passes
// its level. The client reads a level's record by the level id and a chapter's by the chapter id, so
// both are kept.
void OnSweepChapterEnd(Request& req, const ChapterEnd& end) {
    // Runs for chapter ends of every kind and leaves at once unless the chapter is elite or
    // resource; the tower and daily kinds are counted by the other watcher.
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    const ResDef::LevelBaseConfig* named = SweepLevel(req, end.startedLevel);
    // startedLevel may hold a level id or a chapter id. When no level has that id, it is taken as
    // the chapter itself.
    const int32_t chapter = named ? named->ChapterID : end.startedLevel;
    const int32_t kind = KindOfChapter(req, chapter);
    if (kind != kChapterKindElite && kind != kChapterKindRes) return;
    nlohmann::json& s = SweepState(req, *player);
    const ResDef::LevelBaseConfig* first = FirstLevelOf(req, chapter);
    if (kind == kChapterKindElite) {
        s["eliteBattles"] = s.value("eliteBattles", 0) + 1;
        // Stars go only to the chapter's record, which is where EliteStars looks them up. 7 sets
        // all three bits.
        if (end.win) player->stages[chapter].stars = 7;
    } else if (first != nullptr) {
        nlohmann::json& res = ResState(s, first->ChallengeID);
        res["battles"] = res.value("battles", 0) + 1;
    }
    // When the chapter has no level the second id is 0 and is skipped. Otherwise a win also marks
    // the first level as passed, which LevelPassedBy needs for sweeps and boxes.
    for (int32_t id : {chapter, first ? static_cast<int32_t>(first->LevelID) : 0}) {
        if (id == 0) continue;
        StageRecord& record = player->stages[id];
        record.difficult = end.difficult;
        // Raised to at least 1 and never lowered, so replaying a chapter leaves both counts as
        // they are, and a later loss does not undo a pass.
        record.battleCount = std::max(record.battleCount, 1);
        if (end.win) record.passCount = std::max(record.passCount, 1);
    }
    req.Changed(ModelPart::kStages);
    if (kind == kChapterKindElite) PushElite(req); else PushRes(req);
}

}  // namespace

// Appends behind the entries the caller has already placed, so both counts must be set before the
// call. PushActivities starts them at 2, which puts these rows at index 2 to 5 if the lists have
// room.
void FillSweepActivities(net::CSNotifyChallengeActivityCfg& cfg, net::CSNotifyChallengeActTime& time, int32_t openTime, int32_t endTime,
                         int32_t leftTime) {
    for (const SweepActivity& a : kSweepActivities) {
        // Stops when either list is full, so an activity never gets an entry without its time
        // window.
        if (static_cast<size_t>(cfg.CfgCount) >= cfg.CfgList.size() || static_cast<size_t>(time.NotifyCount) >= time.NotifyList.size()) return;
        net::CSChallengeActivityEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCount++)];
        e.ChallengeID = a.id;
        e.GroupID = a.group;
        e.SysOpenID = a.funcType;
        // Narrowed to one byte; the largest id in the table is 32.
        e.SortingID = static_cast<uint8_t>(a.id);
        e.ChallengeName = a.name;
        e.ChapterType = a.kind;
        e.IsOpen = 1;
        e.FreeChallengeNum = a.free;
        e.BuyMaxNum = a.buyMax;
        e.CostID = a.costId;
        net::CSNotifyChallengeActTimeEntry& t = time.NotifyList[static_cast<size_t>(time.NotifyCount++)];
        t.ChallengeID = a.id;
        t.OpenTime = openTime;
        t.EndTime = endTime;
        t.LeftTime = leftTime;
    }
}

// Entry point for other handlers; it adds the null check that PushElite leaves to its callers.
void PushEliteCounters(Request& req) {
    if (req.Player() != nullptr) PushElite(req);
}

// Sells one attempt. True means a reply was sent, refusals included; false means nothing was sent
// and the caller may offer the request to another handler.
bool AnswerSweepBuyCount(Request& req) {
    const net::CSChallengeActBuyCountReq& in = *req.Pkg().Body->ChallengeActBuyCountReq();
    const SweepActivity* a = ActivityOf(in.ChallengeID);
    PlayerModel* player = req.Player();
    // The group's own row has a buyMax of 0 and is turned down here too; only the elite activity
    // and the two tabs sell attempts.
    if (a == nullptr || player == nullptr || a->buyMax == 0) return false;
    nlohmann::json& s = SweepState(req, *player);
    // Binds to the counter itself, so the assignment after payment updates the state directly.
    // Elite has one flat counter, while each tab keeps its own in ResState.
    nlohmann::json& bought = a->kind == kChapterKindElite ? s["eliteBought"] : ResState(s, a->id)["bought"];
    const int32_t count = bought.is_number_integer() ? bought.get<int32_t>() : 0;
    if (count >= a->buyMax) {
        req.ReplyResult(kSweepBuyLimit);
        return true;
    }
    uint32_t parts = 0;
    // The range has a single step: a role with 1 purchase pays the price of purchase 2 only. The
    // counter is raised after the payment succeeded.
    if (const int32_t refused = PayLadderPrices(*player, req.Tables(), a->costId, count + 1, count + 1, parts); refused != 0) {
        req.ReplyResult(refused);
        return true;
    }
    bought = count + 1;
    req.Changed(parts);
    if (a->kind == kChapterKindElite) PushElite(req); else PushRes(req);
    req.Reply([&](net::CSPkgBody& body) {
        body.ChallengeActBuyCountRes()->ChallengeID = in.ChallengeID;
        body.ChallengeActBuyCountRes()->IsBuy = in.IsBuy;
    });
    return true;
}

void RegisterStageSweepHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_AWARD_ELITE_CHALLENGE_CUMU_STAR_REQ, AnswerEliteAward);
    registry.Add(netMacros::CS_CMD_CHAPTER_SAO_DANG_REQ, AnswerSweep);
    registry.Add(netMacros::CS_CMD_CHAPTER_ONE_KEY_SAO_DANG_REQ, AnswerOneKeySweep);
    registry.Add(netMacros::CS_CMD_REPLICA_CHALLENGE_GET_BOOTY_REQ, AnswerResBox);
    // Sends both sets of counters when a role enters. The null check is needed because both push
    // methods dereference the player.
    registry.AddRoleEnterPush([](Request& req) {
        if (req.Player() == nullptr) return;
        PushElite(req);
        PushRes(req);
    });
    registry.AddChapterEndWatch(OnSweepChapterEnd);
}

}  // namespace StandIn
