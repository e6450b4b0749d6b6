// The world boss: the player's damage, battles and progress awards (5500), battle purchases (5501 and
// through the challenge purchase 5601), the skill choice (5503, 5505) and the progress awards (5510).
// A battle of the boss level is counted when the battle handlers end its chapter: its damage adds to
// the total, a better battle becomes the highest, and every threshold the highest reaches grants its
// award once. State per role under the model's "worldboss" feature; the battles turn at 05:00 UTC+8.
#include <algorithm>
#include <string>
#include <vector>

#include "config/schema/Chapter.h"
#include "config/schema/WorldBoss.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/WorldBoss.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ItemHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"
#include "testing/gameserver/WorldBossHandlers.h"

namespace StandIn {

namespace {

using net::netMacros;

// Key of the boss state inside the player model. That state holds "day", "battles", "bought",
// "max", "total" and "awards", the last mapping a damage threshold as decimal text to the time it
// was granted.
constexpr const char* kWbFeature = "worldboss";
constexpr int32_t kWbFuncWorldBoss = 101;
constexpr int32_t kWbChapterKindWorldBoss = 2;
constexpr int32_t kWbBossChallengeId = 1;
constexpr int32_t kWbFree = 2;
constexpr int32_t kWbBuyMax = 2;
constexpr int32_t kWbCostId = 109;
// Results, texts of the sample text table.
constexpr int32_t kWbBuyLimit = 21041349;
constexpr int32_t kWbNothingToTake = 21041026;
// Three hours: plus 8 to reach UTC+8, minus 5 so that the day number changes at 05:00 there and
// not at midnight.
constexpr int64_t kWbDayShift = 8 * 3600 - 5 * 3600;

// Number of the battle day. The turn falls at 21:00 UTC: second 75599 gives (75599 + 10800) /
// 86400 = 0, second 75600 gives exactly 1.
int64_t WbDayOf(uint32_t now) { return (static_cast<int64_t>(now) + kWbDayShift) / 86400; }

// The boss state of the role, brought up to date on access: there is no timer, so the first call
// on a new day is what clears the counters. Handlers must read the state through here, or they
// would see yesterday's battles and purchases. The reference points into the player's feature, so
// writes to it are writes to the model.
nlohmann::json& WbBossState(Request& req, PlayerModel& player) {
    nlohmann::json& s = player.Feature(kWbFeature);
    const int64_t today = WbDayOf(req.Now());
    // The default -1 makes a role without state take the reset as well. Only the daily counters
    // are cleared; "max", "total" and "awards" last across days, so a threshold is not granted
    // again the next day.
    if (s.value("day", int64_t{-1}) != today) {
        s["day"] = today;
        s["battles"] = 0;
        s["bought"] = 0;
    }
    // Later code calls contains and value on "awards" directly, and value throws on a null entry,
    // so the object must exist from here on.
    if (!s.contains("awards")) s["awards"] = nlohmann::json::object();
    return s;
}

// First configuration row of the boss challenge, or null when the table has none. The tables own
// the row. Callers go on with a progress ID of 0 when it is null.
const ResDef::WorldBossConfig* WbBossRow(const Request& req) {
    for (const auto& row : req.Tables().Config<ResDef::WorldBossConfig>())
        if (row->BossChallengeID == kWbBossChallengeId) return row.get();
    return nullptr;
}

// The award rows of one progress ID in table order, which is also the order the client receives
// them in. The pointers stay owned by the tables.
std::vector<const ResDef::WorldBossProgressAwardCfg*> WbProgress(const Request& req, int32_t progressId) {
    std::vector<const ResDef::WorldBossProgressAwardCfg*> rows;
    for (const auto& row : req.Tables().Config<ResDef::WorldBossProgressAwardCfg>())
        if (row->ProgressID == progressId) rows.push_back(row.get());
    return rows;
}

// Goes from the level to its chapter and from the chapter to its type, since the level row is only
// used for its chapter ID. An unknown level leaves the chapter at -1 and gives false unless a
// chapter row carries that ID.
bool WbIsBossLevel(const Request& req, int32_t levelId) {
    int32_t chapter = -1;
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>())
        if (static_cast<int32_t>(row->LevelID) == levelId) chapter = row->ChapterID;
    for (const auto& row : req.Tables().Config<ResDef::ChapterConfig>())
        if (row->ChapterID == chapter) return row->ChapterType == kWbChapterKindWorldBoss;
    return false;
}

// Sends the whole boss state, not a difference, so callers push after they have finished changing
// it. It dereferences the player unchecked: a role must be present.
void WbPushBoss(Request& req) {
    PlayerModel& player = *req.Player();
    nlohmann::json& s = WbBossState(req, player);
    const ResDef::WorldBossConfig* row = WbBossRow(req);
    const auto progress = WbProgress(req, row ? row->ProgressID : 0);
    req.Push(netMacros::CS_CMD_PLAYER_NOTIFY_WORLD_BOSS_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyPlayerWorldBossData& n = *body.NotifyPlayerWorldBossData();
        n.MaxDamage = s.value("max", int64_t{0});
        n.TotalDamage = s.value("total", int64_t{0});
        n.BuyBattleNum = s.value("bought", 0);
        n.BattleCount = s.value("battles", 0);
        // Two free battles plus those bought, less those fought: 1 bought and 2 fought leave 1.
        // Chapter ends are counted without a cap, so the floor of 0 keeps extra battles from
        // showing as a negative number.
        n.LeftBattleCount = std::max(0, kWbFree + n.BuyBattleNum - n.BattleCount);
        n.BossChallengeID = row ? row->BossChallengeID : 0;
        n.LevelInfo.LevelID = row ? row->LevelID : 0;
        n.LevelInfo.Difficult = 1;
        // AwardList has its own capacity; rows beyond it are left out of the push, though they can
        // still be granted.
        const size_t count = std::min(progress.size(), n.AwardList.size());
        n.AwardCount = static_cast<int32_t>(count);
        for (size_t i = 0; i < count; ++i) {
            n.AwardList[i].Damage = progress[i]->Damage;
            // A time of 0 marks a threshold that has not been granted yet.
            n.AwardList[i].AwardTime = s["awards"].value(std::to_string(progress[i]->Damage), 0u);
        }
    });
}

}  // namespace

// Needs a request with a player, as WbPushBoss does.
void PushWorldBossData(Request& req) { WbPushBoss(req); }

namespace {

// Grants every threshold the highest damage reached and not yet granted.
uint32_t WbGrantReached(Request& req, PlayerModel& player, nlohmann::json& s, net::CSBootyAwardList& out) {
    const ResDef::WorldBossConfig* row = WbBossRow(req);
    uint32_t parts = 0;
    for (const ResDef::WorldBossProgressAwardCfg* p : WbProgress(req, row ? row->ProgressID : 0)) {
        const std::string key = std::to_string(p->Damage);
        // With a highest damage of 5000 and thresholds 1000, 5000 and 8000, the first two pass and
        // the third waits. A second row with the same damage is skipped, because the first one has
        // already written the key.
        if (s.value("max", int64_t{0}) < p->Damage || s["awards"].contains(key)) continue;
        // The change bits of all grants are gathered so that the caller can report them in one
        // Changed call.
        parts |= GrantBootyDraw(req, player, p->AwardID, out);
        s["awards"][key] = req.Now();
    }
    return parts;
}

// Runs for every chapter end and leaves at once unless a role is present and the level belongs to
// a boss chapter.
void WbOnChapterEnd(Request& req, const ChapterEnd& end) {
    PlayerModel* player = req.Player();
    if (player == nullptr || !WbIsBossLevel(req, end.startedLevel)) return;
    nlohmann::json& s = WbBossState(req, *player);
    const int64_t damage = std::max<int64_t>(0, end.damage);
    s["battles"] = s.value("battles", 0) + 1;
    s["total"] = s.value("total", int64_t{0}) + damage;
    // Only a strictly higher damage is a record; equalling the old one is not. "max" must be
    // written before WbGrantReached runs, since that compares the thresholds with it.
    if (damage > s.value("max", int64_t{0})) {
        s["max"] = damage;
        if (end.newRecord) *end.newRecord = 1;
    }
    uint32_t parts = 0;
    // Without a list to put the awards in, nothing is granted or marked, so reached thresholds
    // stay open for WbAnswerAward or a later battle.
    if (end.awards) parts = WbGrantReached(req, *player, s, *end.awards);
    req.Changed(parts);
    WbPushBoss(req);
}

// One more battle of the day, priced by the activity's ladder at its number; 0 or the refusal, and
// nothing changed on a refusal.
int32_t WbBuyOne(Request& req, PlayerModel& player) {
    nlohmann::json& s = WbBossState(req, player);
    const int32_t bought = s.value("bought", 0);
    if (bought >= kWbBuyMax) return kWbBuyLimit;
    uint32_t parts = 0;
    // Both ends of the ladder range are the number of this purchase: with 1 already bought, only
    // step 2 is charged. Payment comes before the counter, so a refusal leaves "bought" as it was.
    if (const int32_t refused = PayLadderPrices(player, req.Tables(), kWbCostId, bought + 1, bought + 1, parts); refused != 0) return refused;
    s["bought"] = bought + 1;
    req.Changed(parts);
    WbPushBoss(req);
    return 0;
}

void WbAnswerBuy(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    // WbBuyOne runs first, so on success the state push is issued before the reply.
    req.ReplyResult(WbBuyOne(req, *player));
}

// Takes one threshold by its exact damage value. It shares the "awards" keys with WbGrantReached,
// so what a battle's end has granted can't be taken here again.
void WbAnswerAward(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = WbBossState(req, *player);
    const int64_t damage = req.Pkg().Body->AwardWorldBossReq()->Damage;
    const ResDef::WorldBossConfig* row = WbBossRow(req);
    const ResDef::WorldBossProgressAwardCfg* award = nullptr;
    for (const ResDef::WorldBossProgressAwardCfg* p : WbProgress(req, row ? row->ProgressID : 0))
        if (p->Damage == damage) award = p;
    const std::string key = std::to_string(damage);
    // An unknown threshold, one not reached and one already granted all get the same result.
    if (award == nullptr || s.value("max", int64_t{0}) < damage || s["awards"].contains(key)) return req.ReplyResult(kWbNothingToTake);
    auto list = std::make_unique<net::CSBootyAwardList>();
    const uint32_t parts = GrantBootyDraw(req, *player, award->AwardID, *list);
    // Marked before the push, so that the client sees the award time in the state it receives
    // ahead of the reply.
    s["awards"][key] = req.Now();
    req.Changed(parts);
    WbPushBoss(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.AwardWorldBossRes()->BootyList); });
}

}  // namespace

void FillWorldBossActivity(net::CSNotifyChallengeActivityCfg& cfg, net::CSNotifyChallengeActTime& time, int32_t openTime, int32_t endTime,
                           int32_t leftTime) {
    // Both lists are checked before either grows. The entry and its time window belong together by
    // ChallengeID, and one full list must not leave half a pair.
    if (static_cast<size_t>(cfg.CfgCount) >= cfg.CfgList.size() || static_cast<size_t>(time.NotifyCount) >= time.NotifyList.size()) return;
    net::CSChallengeActivityEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCount++)];
    e.ChallengeID = kWorldBossChallengeId;
    e.GroupID = 0;
    e.SysOpenID = kWbFuncWorldBoss;
    e.SortingID = static_cast<uint8_t>(kWorldBossChallengeId);
    e.ChallengeName = "世界首领";
    e.ChapterType = kWbChapterKindWorldBoss;
    e.IsOpen = 1;
    // The same limits WbPushBoss and WbBuyOne work with, so what the client displays agrees with
    // what is enforced.
    e.FreeChallengeNum = kWbFree;
    e.BuyMaxNum = kWbBuyMax;
    e.CostID = kWbCostId;
    net::CSNotifyChallengeActTimeEntry& t = time.NotifyList[static_cast<size_t>(time.NotifyCount++)];
    t.ChallengeID = kWorldBossChallengeId;
    t.OpenTime = openTime;
    t.EndTime = endTime;
    t.LeftTime = leftTime;
}

// True means the request has been answered, with a refusal too; false means no reply was made and
// the caller still owes one. A missing player also gives false.
bool AnswerWorldBossBuyCount(Request& req) {
    const net::CSChallengeActBuyCountReq& in = *req.Pkg().Body->ChallengeActBuyCountReq();
    PlayerModel* player = req.Player();
    if (in.ChallengeID != kWorldBossChallengeId || player == nullptr) return false;
    if (const int32_t refused = WbBuyOne(req, *player); refused != 0) {
        req.ReplyResult(refused);
        return true;
    }
    req.Reply([&](net::CSPkgBody& body) {
        body.ChallengeActBuyCountRes()->ChallengeID = in.ChallengeID;
        body.ChallengeActBuyCountRes()->IsBuy = in.IsBuy;
    });
    return true;
}

void RegisterWorldBossHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_BUY_BOSS_BATTLE_COUNT_REQ, WbAnswerBuy);
    // Both skill requests are acknowledged with result 0 and change no state.
    registry.Add(netMacros::CS_CMD_BOSS_RERAND_SKILL_REQ, [](Request& req) { req.ReplyResult(0); });
    registry.Add(netMacros::CS_CMD_BOSS_CONFIRM_SELECT_SKILL_REQ, [](Request& req) { req.ReplyResult(0); });
    registry.Add(netMacros::CS_CMD_AWARD_WORLD_BOSS_REQ, WbAnswerAward);
    registry.AddChapterEndWatch(WbOnChapterEnd);
    // Role entry can reach this push without a player, and WbPushBoss does not check for one.
    registry.AddRoleEnterPush([](Request& req) {
        if (req.Player() != nullptr) WbPushBoss(req);
    });
}

}  // namespace StandIn
