// The stages: the challenge activities with their time windows and bought attempts (5600, 5603,
// 5601), the climb tower (5604; daily reward 5621, pass reward 5623, direct pass 5625) and the daily
// challenge (5612; boxes 5613, difficulty 5615). State per role under the model's "stages" feature;
// counters turn at 05:00 UTC+8. A tower floor or a daily challenge fought through the chapter start
// is counted when the battle handlers end its chapter.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/schema/Chapter.h"
#include "config/schema/ClimbTower.h"
#include "config/schema/DailyEliteChallenge.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ItemHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StageSweepHandlers.h"
#include "testing/gameserver/StandInTables.h"
#include "testing/gameserver/WorldBossHandlers.h"

namespace StandIn {

namespace {

using net::netMacros;

// The elite and resource counters live under a different key, with a day stamp of their own, so
// each state is renewed independently.
constexpr const char* kStagesFeature = "stages";
// Results, texts of the sample text table.
constexpr int32_t kNoAttempts = 21042696;
// Answers a request to raise the daily difficulty when the table has no next group.
constexpr int32_t kNoHigher = 21042665;
// Refuses a purchase once kBuyMax attempts were bought on the same day.
constexpr int32_t kBuyLimit = 21041349;
// Answers reward claims with nothing to grant, a direct pass with no floor left, and a daily sweep
// without a score of the day.
constexpr int32_t kNothingToTake = 21049901;

// These ids name activities in requests and hub entries. The chapter kinds below have the same
// values but are compared with ChapterType, so the two sets should not be mixed.
constexpr int32_t kTowerChallengeId = 4;
constexpr int32_t kDailyChallengeId = 6;
// The tower's allowance is this plus the bought attempts minus the battles counted: after 3
// battles and 1 purchase, 3 + 1 - 3 = 1 is left.
constexpr int32_t kTowerFreeCount = 3;
constexpr int32_t kDailyFreeCount = 3;
// Sweeps are counted down from this value, unlike the battle and purchase counters, which count up
// from 0.
constexpr int32_t kDailySweeps = 2;
// Holds separately for the tower and the daily challenge, since each has its own counter.
constexpr int32_t kBuyMax = 2;
// The price ladder of the tower's and the daily challenge's bought attempts.
constexpr int32_t kBuyCostId = 109;
// The privilege the daily challenge's sweep needs, and the result of a role without it.
constexpr int32_t kPrivilegeDailySweep = 24;
constexpr int32_t kSweepLocked = 20010116;
constexpr int32_t kChapterKindTower = 4;
constexpr int32_t kChapterKindDaily = 6;
// A daily challenge's score: a won battle scores more than a lost one.
constexpr int32_t kDailyWinPoints = 400;
constexpr int32_t kDailyLossPoints = 100;
// Days turn at 05:00 in UTC+8.
constexpr int64_t kDayShift = 8 * 3600 - 5 * 3600;

// Numbers the days that start at 05:00 in UTC+8. Second 75600 is 21:00 UTC: 75600 + 10800 = 86400
// gives day 1, one second earlier still gives day 0.
int64_t DayOf(uint32_t now) { return (static_cast<int64_t>(now) + kDayShift) / 86400; }

// The role's stage state, its day counters renewed when the day turned.
nlohmann::json& StagesState(Request& req, PlayerModel& player) {
    // Returns the live state, so writes through the reference change the model. Handlers go
    // through here before reading a day counter, as this is where the renewal takes place.
    nlohmann::json& s = player.Feature(kStagesFeature);
    const int64_t today = DayOf(req.Now());
    // A missing day reads as -1 and so never equals today, which fills the counters of a new role.
    // "towerPass", "towerAwarded", "dailyGroup", "dailyBest" and "dailyAwardTime" are not renewed
    // and carry over to the next day.
    if (s.value("day", int64_t{-1}) != today) {
        s["day"] = today;
        s["towerBattles"] = 0;
        s["towerBought"] = 0;
        s["towerAwardToday"] = false;
        s["dailyBattles"] = 0;
        s["dailyBought"] = 0;
        // Starts full, because AnswerDailySweep subtracts from it and refuses at 0.
        s["dailySweeps"] = kDailySweeps;
        s["dailyPoint"] = 0;
        s["dailyAwarded"] = nlohmann::json::array();
        s["bought"] = nlohmann::json::object();
    }
    return s;
}

// Builds a sorted list of pointers on every call; the rows themselves stay owned by the tables.
// The order of the floors comes from LevelNumber, not from the table's order, and floors with
// equal numbers keep their table order.
std::vector<const ResDef::ClimbTowerConfig*> Floors(const Request& req) {
    std::vector<const ResDef::ClimbTowerConfig*> floors;
    for (const auto& row : req.Tables().Config<ResDef::ClimbTowerConfig>()) floors.push_back(row.get());
    std::stable_sort(floors.begin(), floors.end(), [](auto* a, auto* b) { return a->LevelNumber < b->LevelNumber; });
    return floors;
}

// Null when the id is not a tower floor.
const ResDef::ClimbTowerConfig* FloorOf(const Request& req, int32_t levelId) {
    for (const ResDef::ClimbTowerConfig* f : Floors(req))
        if (f->LevelID == levelId) return f;
    return nullptr;
}

// Null when the table has no such level, which callers check before they read a reward from it.
const ResDef::LevelBaseConfig* GameLevel(const Request& req, int32_t levelId) {
    for (const auto& row : req.Tables().Config<ResDef::LevelBaseConfig>())
        if (static_cast<int32_t>(row->LevelID) == levelId) return row.get();
    return nullptr;
}

// Goes from level to chapter to the chapter's type. If either lookup fails the result is 0, which
// is neither the tower nor the daily kind, so OnChapterEnd ignores the battle.
int32_t ChapterKindOf(const Request& req, int32_t levelId) {
    const ResDef::LevelBaseConfig* level = GameLevel(req, levelId);
    if (level == nullptr) return 0;
    for (const auto& row : req.Tables().Config<ResDef::ChapterConfig>())
        if (row->ChapterID == level->ChapterID) return row->ChapterType;
    return 0;
}

// The group is the role's difficulty. A null row means that difficulty does not exist, which
// AnswerDailyUp uses to find the top.
const ResDef::DailyChallengeCfg* DailyRow(const Request& req, int32_t group) {
    for (const auto& row : req.Tables().Config<ResDef::DailyChallengeCfg>())
        if (row->GroupID == group) return row.get();
    return nullptr;
}

// The tower: the lowest floor not passed is the one to fight; 0 passed at first.
int32_t TowerUnlock(const Request& req, const nlohmann::json& s) {
    // With floors 11, 12 and 13, a pass of 0 gives 11, a pass of 11 gives 12, and a pass of 13
    // gives 13 again. Callers therefore compare the result with "towerPass": equal means the top
    // floor is passed. 0 means the table has no floors.
    const auto floors = Floors(req);
    const int32_t pass = s.value("towerPass", 0);
    if (floors.empty()) return 0;
    if (pass == 0) return floors.front()->LevelID;
    for (size_t i = 0; i < floors.size(); ++i) {
        if (floors[i]->LevelID == pass) return i + 1 < floors.size() ? floors[i + 1]->LevelID : pass;
    }
    // Reached when the stored floor is no longer in the table; the role then starts from the
    // lowest one.
    return floors.front()->LevelID;
}

// Needs a player, which callers have checked. It reports counters that are already stored, so
// handlers change the state before calling it.
void PushTower(Request& req) {
    PlayerModel& player = *req.Player();
    nlohmann::json& s = StagesState(req, player);
    const std::vector<int32_t> awarded = s.value("towerAwarded", std::vector<int32_t>{});
    req.Push(netMacros::CS_CMD_NOTIFY_CLIMB_TOWER_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyClimbTowerData& n = *body.NotifyClimbTowerData();
        n.BattleCount = s.value("towerBattles", 0);
        n.BuyBattleCount = s.value("towerBought", 0);
        n.DailyFreeChallengeNum = kTowerFreeCount;
        n.YesterdayLevelID = 0;
        n.IsAwardToday = s.value("towerAwardToday", false) ? 1 : 0;
        // The list of claimed floors grows with the climb and may exceed the packet's fixed list;
        // what does not fit is not sent.
        const size_t count = std::min(awarded.size(), n.AwardLevelIDList.size());
        n.AwardCount = static_cast<int32_t>(count);
        for (size_t i = 0; i < count; ++i) n.AwardLevelIDList[i] = awarded[i];
        // Once the top floor is passed this equals PassMaxLevelID.
        n.UnlockMaxLevelID = TowerUnlock(req, s);
        n.PassMaxLevelID = s.value("towerPass", 0);
    });
}

// Needs a player. When the difficulty has no row, the level and skill fields go out as 0 while the
// counters are still sent.
void PushDaily(Request& req) {
    PlayerModel& player = *req.Player();
    nlohmann::json& s = StagesState(req, player);
    // A role that never raised its difficulty has no "dailyGroup" and starts at group 1. The same
    // default is used wherever the group is read and has to stay the same there.
    const int32_t group = s.value("dailyGroup", 1);
    const ResDef::DailyChallengeCfg* row = DailyRow(req, group);
    const std::vector<int32_t> awarded = s.value("dailyAwarded", std::vector<int32_t>{});
    req.Push(netMacros::CS_CMD_NOTIFY_DAILY_CHALLENGE_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyDailyChallengeData& n = *body.NotifyDailyChallengeData();
        n.BuyBattleNum = s.value("dailyBought", 0);
        n.FreeBattleNum = kDailyFreeCount;
        n.BattleCount = s.value("dailyBattles", 0);
        n.SaoDangCount = s.value("dailySweeps", 0);
        n.LevelInfo.LevelID = row ? row->LevelID : 0;
        n.LevelInfo.Difficult = group;
        n.ChallengeID = row ? row->LevelID : 0;
        n.BattlePoint = s.value("dailyPoint", 0);
        n.BestBattlePoint = s.value("dailyBest", 0);
        // The 0u makes value() return an unsigned time; a plain 0 would read it as a signed int.
        n.AwardTime = s.value("dailyAwardTime", 0u);
        const size_t count = std::min(awarded.size(), n.AwardPointList.size());
        n.AwardCount = static_cast<int32_t>(count);
        for (size_t i = 0; i < count; ++i) n.AwardPointList[i] = awarded[i];
        n.SelectSkillID = row ? row->SkillGropID : 0;
    });
}

// Fills a top-level entry: GroupID 0 is also what DressCards looks for. Purchase limit and price
// ladder are the same for both activities built with it, so only the free attempts are passed in.
void FillActivity(net::CSChallengeActivityEntry& e, int32_t id, int32_t funcType, int32_t kind, const std::string& name, int32_t free) {
    e.ChallengeID = id;
    e.GroupID = 0;
    e.SysOpenID = funcType;
    e.SortingID = static_cast<uint8_t>(id);
    e.ChallengeName = name;
    e.ChapterType = kind;
    e.IsOpen = 1;
    e.FreeChallengeNum = free;
    e.BuyMaxNum = kBuyMax;
    e.CostID = kBuyCostId;
}

// What each mode's card in the challenge hub shows: its title picture, the cover of a locked card
// and the rewards its levels give (hero experience potions and breakthrough stones). The parts of a
// group's card (the resource levels' kinds) have no card of their own.
void DressCards(net::CSNotifyChallengeActivityCfg& cfg) {
    // Works on whatever the entries hold at the time of the call, so it has to run after all
    // activities were appended.
    constexpr int32_t kExpPotion = 1001, kBreakStone = 3001;
    // Guards both ends: a negative count becomes 0, and a count larger than the list is cut to its
    // size.
    const size_t count = std::min(static_cast<size_t>(std::max(cfg.CfgCount, 0)), cfg.CfgList.size());
    for (size_t i = 0; i < count; ++i) {
        net::CSChallengeActivityEntry& e = cfg.CfgList[i];
        // The tabs 31 and 32 carry group 3 and are skipped; the group's own entry has group 0 and
        // gets a card.
        if (e.GroupID != 0) continue;
        // The picture name ends in the activity id, so the tower, with id 4, gets "tzdt_title_4".
        e.TitleImage = "tzdt_title_" + std::to_string(e.ChallengeID);
        e.UnlockImage = "tzdt_img_lock";
        e.BootyList.AwardItemCnt = 2;
        for (size_t k = 0; k < 2; ++k) {
            net::CSBootyAwardItem& award = e.BootyList.AwardItem[k];
            award.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
            award.AwardItemID = k == 0 ? kExpPotion : kBreakStone;
            award.AwardItemCnt = 1;
        }
    }
}

// Builds the activity list and the time windows side by side, lets the other handlers append
// theirs, and sends them as two separate pushes.
void PushActivities(Request& req) {
    // All stay open through the day, to the next 05:00.
    const auto now = static_cast<int64_t>(req.Now());
    // Turns the next day number back into a UTC second. At second 100000 the day is 1, so end is 2
    // * 86400 - 10800 = 162000, the window opened at 75600, and 62000 seconds are left.
    const int64_t end = (DayOf(req.Now()) + 1) * 86400 - kDayShift;
    net::CSNotifyChallengeActivityCfg cfg;
    // Set before the other handlers are called, because they append at this index and would
    // otherwise overwrite the tower and daily entries.
    cfg.CfgCount = 2;
    FillActivity(cfg.CfgList[0], kTowerChallengeId, 103, kChapterKindTower, "镇妖塔", kTowerFreeCount);
    FillActivity(cfg.CfgList[1], kDailyChallengeId, 122, kChapterKindDaily, "每日挑战", kDailyFreeCount);
    net::CSNotifyChallengeActTime time;
    time.NotifyCount = 2;
    const int32_t ids[2] = {kTowerChallengeId, kDailyChallengeId};
    for (size_t i = 0; i < 2; ++i) {
        time.NotifyList[i].ChallengeID = ids[i];
        time.NotifyList[i].OpenTime = static_cast<int32_t>(end - 86400);
        time.NotifyList[i].EndTime = static_cast<int32_t>(end);
        time.NotifyList[i].LeftTime = static_cast<int32_t>(end - now);
    }
    FillSweepActivities(cfg, time, static_cast<int32_t>(end - 86400), static_cast<int32_t>(end), static_cast<int32_t>(end - now));
    FillWorldBossActivity(cfg, time, static_cast<int32_t>(end - 86400), static_cast<int32_t>(end), static_cast<int32_t>(end - now));
    // Comes after both appending calls, since entries added later would stay without pictures and
    // rewards.
    DressCards(cfg);
    req.Push(netMacros::CS_CMD_NOTIFY_CHALLENGE_ACTIVITY_CFG, [&](net::CSPkgBody& body) { cfg.CopyTo(*body.NotifyChallengeActivityCfg()); });
    req.Push(netMacros::CS_CMD_NOTIFY_CHALLENGE_ACT_TIME, [&](net::CSPkgBody& body) { time.CopyTo(*body.NotifyChallengeActTime()); });
}

void AnswerBuyCount(Request& req) {
    // Each helper returns true only when the purchase was its own and has been answered, so the
    // first true ends the request. The tower and daily challenge are tried last, and any other id
    // is refused as not supported.
    if (AnswerSweepBuyCount(req)) return;
    if (AnswerWorldBossBuyCount(req)) return;
    PlayerModel* player = req.Player();
    const net::CSChallengeActBuyCountReq& in = *req.Pkg().Body->ChallengeActBuyCountReq();
    if (player == nullptr || (in.ChallengeID != kTowerChallengeId && in.ChallengeID != kDailyChallengeId)) {
        req.ReplyResult(kNotSupported);
        return;
    }
    nlohmann::json& s = StagesState(req, *player);
    // Both activities share the code below and differ only in the counter named here.
    const std::string key = in.ChallengeID == kTowerChallengeId ? "towerBought" : "dailyBought";
    const int32_t bought = s.value(key, 0);
    if (bought >= kBuyMax) {
        req.ReplyResult(kBuyLimit);
        return;
    }
    uint32_t parts = 0;
    // Pays exactly one step of the ladder: with 1 attempt bought, both bounds are 2. A refusal
    // leaves the counter unchanged.
    if (const int32_t refused = PayLadderPrices(*player, req.Tables(), kBuyCostId, bought + 1, bought + 1, parts); refused != 0) {
        req.ReplyResult(refused);
        return;
    }
    s[key] = bought + 1;
    req.Changed(parts);
    if (in.ChallengeID == kTowerChallengeId) PushTower(req); else PushDaily(req);
    req.Reply([&](net::CSPkgBody& body) {
        body.ChallengeActBuyCountRes()->ChallengeID = in.ChallengeID;
        body.ChallengeActBuyCountRes()->IsBuy = in.IsBuy;
    });
}

// ---- climb tower

void AnswerTowerDaily(Request& req) {
    // Pays the tower's reward once a day, for the highest passed floor that has one. If floor 13
    // is passed but only 11 has a daily reward, the one of 11 is given.
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = StagesState(req, *player);
    const int32_t level = s.value("towerPass", 0);
    const ResDef::ClimbTowerConfig* reward = nullptr;
    for (const ResDef::ClimbTowerConfig* f : Floors(req)) {
        // Compares level ids while the floors are ordered by LevelNumber, so this relies on ids
        // rising with the floor number. With no floor passed, level is 0, the loop ends at the
        // first floor, and there is no reward.
        if (f->LevelID > level) break;
        if (f->DailyBootyID != 0) reward = f;
    }
    if (s.value("towerAwardToday", false) || reward == nullptr) return req.ReplyResult(kNothingToTake);
    auto list = std::make_unique<net::CSBootyAwardList>();
    const uint32_t parts = GrantBootyDraw(req, *player, static_cast<uint32_t>(reward->DailyBootyID), *list);
    s["towerAwardToday"] = true;
    req.Changed(parts);
    PushTower(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.ClimbTowerAwardDailyBootyRes()->BootyList); });
}

void AnswerTowerPass(Request& req) {
    // Claims the one-time reward of a passed floor. "towerAwarded" is kept across days, so a floor
    // pays only once per role.
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = StagesState(req, *player);
    const int32_t levelId = req.Pkg().Body->ClimbTowerAwardPassBootyReq()->LevelID;
    std::vector<int32_t> awarded = s.value("towerAwarded", std::vector<int32_t>{});
    const ResDef::ClimbTowerConfig* floor = FloorOf(req, levelId);
    const bool taken = std::find(awarded.begin(), awarded.end(), levelId) != awarded.end();
    // A floor counts as passed when its id is not above "towerPass", which again needs ids that
    // rise with the floors. The null test comes first because the second test reads the row.
    if (floor == nullptr || floor->PassBootyID == 0 || levelId > s.value("towerPass", 0) || taken) return req.ReplyResult(kNothingToTake);
    auto list = std::make_unique<net::CSBootyAwardList>();
    const uint32_t parts = GrantBootyDraw(req, *player, static_cast<uint32_t>(floor->PassBootyID), *list);
    // awarded is a copy, so the claim is recorded only when it is stored back in the next step.
    awarded.push_back(levelId);
    s["towerAwarded"] = awarded;
    req.Changed(parts);
    PushTower(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.ClimbTowerAwardPassBootyRes()->BootyList); });
}

// Passes the floor to fight: one attempt, and the floor's first-pass reward.
uint32_t PassTowerFloor(Request& req, PlayerModel& player, nlohmann::json& s, int32_t levelId, net::CSBootyAwardList& out) {
    // Moves the role's progress and grants the reward into out. It checks nothing and does not
    // count the attempt: both callers do that and make sure levelId is the next floor. Returns the
    // changed model parts, 0 when the floor has no reward.
    s["towerPass"] = levelId;
    const ResDef::LevelBaseConfig* level = GameLevel(req, levelId);
    return level && level->FristBootyID > 0 ? GrantBootyDraw(req, player, static_cast<uint32_t>(level->FristBootyID), out) : 0;
}

// Passes the next floor without a battle, at the cost of one attempt.
void AnswerTowerDirectPass(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = StagesState(req, *player);
    const int32_t unlock = TowerUnlock(req, s);
    const int32_t left = kTowerFreeCount + s.value("towerBought", 0) - s.value("towerBattles", 0);
    // Tested before the attempts, so a role at the top is told there is nothing to take even when
    // it has attempts left. An unlock of 0 means the table has no floors.
    if (unlock == 0 || unlock == s.value("towerPass", 0)) return req.ReplyResult(kNothingToTake);
    if (left <= 0) return req.ReplyResult(kNoAttempts);
    auto list = std::make_unique<net::CSBootyAwardList>();
    s["towerBattles"] = s.value("towerBattles", 0) + 1;
    const uint32_t parts = PassTowerFloor(req, *player, s, unlock, *list);
    req.Changed(parts);
    PushTower(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.ClimbTowerDirectPassRes()->BootyList); });
}

// ---- daily challenge

void AnswerDailyAward(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = StagesState(req, *player);
    const ResDef::DailyChallengeCfg* row = DailyRow(req, s.value("dailyGroup", 1));
    std::vector<int32_t> awarded = s.value("dailyAwarded", std::vector<int32_t>{});
    auto list = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    bool any = false;
    if (row != nullptr) {
        for (const auto& box : row->ChallengeBooty) {
            // Boxes are told apart by their Point value. A win and a loss make 500 points, so a
            // box at 300 opens and one at 600 waits. Claimed values are added during the loop, so
            // a second box with the same Point would not be granted.
            if (box.Point > s.value("dailyPoint", 0) || std::find(awarded.begin(), awarded.end(), box.Point) != awarded.end()) continue;
            parts |= GrantBootyDraw(req, *player, static_cast<uint32_t>(box.ID), *list);
            awarded.push_back(box.Point);
            any = true;
        }
    }
    // Nothing is written before this, so a claim without a reachable box leaves the claimed list
    // and the award time as they were.
    if (!any) return req.ReplyResult(kNothingToTake);
    s["dailyAwarded"] = awarded;
    s["dailyAwardTime"] = req.Now();
    req.Changed(parts);
    PushDaily(req);
    req.Reply([&](net::CSPkgBody& body) { list->CopyTo(body.AwardDailyChallengeRes()->BootyList); });
}

void AnswerDailyUp(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = StagesState(req, *player);
    // Raises the difficulty by exactly one. It is not renewed with the day, and the level to fight
    // changes with it, since CheckChapterStart and the sweep both look up the level by this group.
    const int32_t next = s.value("dailyGroup", 1) + 1;
    const ResDef::DailyChallengeCfg* row = DailyRow(req, next);
    if (row == nullptr) return req.ReplyResult(kNoHigher);
    s["dailyGroup"] = next;
    // Only the feature's own state changed, so no other model part is named.
    req.Changed(0);
    PushDaily(req);
    req.Reply([&](net::CSPkgBody& body) {
        body.UpDailyChallengeRes()->LevelInfo.LevelID = row->LevelID;
        body.UpDailyChallengeRes()->LevelInfo.Difficult = next;
    });
}

// A tower start must name the floor to fight (none once the top floor is passed), a daily challenge
// start the level of the day's difficulty.
int32_t CheckChapterStart(Request& req, const ChapterStart& start) {
    PlayerModel* player = req.Player();
    // 0 lets the start go ahead. Other chapter kinds get it too, as this check has no say over
    // them.
    if (player == nullptr || (start.kind != kChapterKindTower && start.kind != kChapterKindDaily)) return 0;
    // Read only what the days do not renew, so that a refusal leaves the model as it was.
    const nlohmann::json* found = player->FindFeature(kStagesFeature);
    // Works on a copy, or on an empty object for a role without state, in which case the defaults
    // apply: no floor passed and difficulty 1.
    const nlohmann::json s = found != nullptr && found->is_object() ? *found : nlohmann::json::object();
    if (start.kind == kChapterKindTower) {
        const int32_t next = TowerUnlock(req, s);
        // Three conditions are needed: a floor exists, it is the one named, and it is not already
        // passed. The last one matters at the top, where TowerUnlock returns the passed floor
        // itself.
        return next != 0 && start.levelId == next && next != s.value("towerPass", 0) ? 0 : kLevelLocked;
    }
    const ResDef::DailyChallengeCfg* row = DailyRow(req, s.value("dailyGroup", 1));
    return row != nullptr && row->LevelID == start.levelId ? 0 : kLevelLocked;
}

// A tower floor or the daily challenge ended: its attempt is used, a won floor is passed, the daily
// score grows.
void OnChapterEnd(Request& req, const ChapterEnd& end) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    // Chapter ends of every kind arrive here. Other kinds return before StagesState is touched.
    const int32_t kind = ChapterKindOf(req, end.startedLevel);
    if (kind != kChapterKindTower && kind != kChapterKindDaily) return;
    nlohmann::json& s = StagesState(req, *player);
    uint32_t parts = 0;
    if (kind == kChapterKindTower) {
        // Counted for wins and losses alike.
        s["towerBattles"] = s.value("towerBattles", 0) + 1;
        // Only the next floor moves the progress: winning an already passed floor grants nothing
        // and cannot lower "towerPass". The award list must be present because PassTowerFloor
        // writes the first-pass reward into it.
        if (end.win && end.startedLevel == TowerUnlock(req, s) && end.startedLevel != s.value("towerPass", 0) && end.awards)
            parts = PassTowerFloor(req, *player, s, end.startedLevel, *end.awards);
        req.Changed(parts);
        PushTower(req);
        return;
    }
    const int32_t score = end.win ? kDailyWinPoints : kDailyLossPoints;
    s["dailyBattles"] = s.value("dailyBattles", 0) + 1;
    // Points add up over the day, while the best score is the highest single battle. After a win
    // and a loss, "dailyPoint" is 500 and "dailyBest" 400.
    s["dailyPoint"] = s.value("dailyPoint", 0) + score;
    s["dailyBest"] = std::max(s.value("dailyBest", 0), score);
    req.Changed(0);
    PushDaily(req);
}

}  // namespace

// Offered every sweep request before the resource levels. False means the level is not the daily
// one and nothing was sent; each refusal below returns true, because its reply has already gone
// out.
bool AnswerDailySweep(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return false;
    const int32_t levelId = req.Pkg().Body->ChapterSaoDangReq()->LevelID;
    nlohmann::json& s = StagesState(req, *player);
    const ResDef::DailyChallengeCfg* row = DailyRow(req, s.value("dailyGroup", 1));
    // The test for 0 keeps a request that names level 0 from matching a row without a level.
    if (row == nullptr || row->LevelID == 0 || row->LevelID != levelId) return false;
    if (!HoldsPrivilege(*player, kPrivilegeDailySweep)) {
        req.ReplyResult(kSweepLocked);
        return true;
    }
    // A sweep scores the best battle's points again, so it needs a score of the day.
    if (s.value("dailyPoint", 0) <= 0) {
        req.ReplyResult(kNothingToTake);
        return true;
    }
    if (s.value("dailySweeps", 0) <= 0) {
        req.ReplyResult(kNoAttempts);
        return true;
    }
    const ResDef::LevelBaseConfig* level = GameLevel(req, levelId);
    // The sweep is used and the score raised even if the level has no sweep reward; the list in
    // the answer is then empty.
    s["dailySweeps"] = s.value("dailySweeps", 0) - 1;
    // Adds the best single battle, not the day's total: 500 points with a best of 400 become 900.
    // "dailyBest" itself does not change, so the next sweep adds 400 again.
    s["dailyPoint"] = s.value("dailyPoint", 0) + s.value("dailyBest", 0);
    auto list = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    if (level != nullptr && level->SaoDangBootyID > 0) parts = GrantBootyDraw(req, *player, static_cast<uint32_t>(level->SaoDangBootyID), *list);
    req.Log("daily challenge " + std::to_string(levelId) + " of role " + std::to_string(player->roleId) + " swept, " +
            std::to_string(s.value("dailySweeps", 0)) + " sweeps left");
    req.Changed(parts);
    PushDaily(req);
    req.Reply([&](net::CSPkgBody& body) {
        body.ChapterSaoDangRes()->LevelID = levelId;
        list->CopyTo(body.ChapterSaoDangRes()->BootyList);
    });
    return true;
}

// Chapter ends reach both OnChapterEnd and the sweep handlers' watcher. Each filters by chapter
// kind, 4 and 6 here against 3 and 5 there, so no battle is counted twice.
void RegisterStagesHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_REQ, AnswerBuyCount);
    registry.Add(netMacros::CS_CLIMB_TOWER_AWARD_DAILY_BOOTY_REQ, AnswerTowerDaily);
    registry.Add(netMacros::CS_CLIMB_TOWER_AWARD_PASS_BOOTY_REQ, AnswerTowerPass);
    registry.Add(netMacros::CS_CLIMB_TOWER_DIRECT_PASS_REQ, AnswerTowerDirectPass);
    registry.Add(netMacros::CS_CMD_AWARD_DAILY_CHALLENGE_REQ, AnswerDailyAward);
    registry.Add(netMacros::CS_CMD_UP_DAILY_CHALLENGE_REQ, AnswerDailyUp);
    registry.AddRoleEnterPush([](Request& req) {
        // The push methods dereference the player, so nothing is sent without one.
        if (req.Player() == nullptr) return;
        PushActivities(req);
        PushTower(req);
        PushDaily(req);
    });
    registry.AddChapterEndWatch(OnChapterEnd);
    registry.AddChapterStartCheck(CheckChapterStart);
}

}  // namespace StandIn
