// The sign-in programmes, the carnival and the event programmes: the daily calendar with its stages,
// the festival days, the regular and novice seven-day sign-ins, the seven-day carnival, the store
// review, novice online rewards, hero recruit, the collect activity, continuous and cumulative charge
// and the consumption rewards, pushed at role login and answered from the role's model under
// "welfareSignIn". Real-money charges count towards the charge programmes and buy the carnival's paid
// gift. Days turn at the server's day
// reset (05:00 at UTC+8).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/CarnivalGuideTask.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/SignSkinTalent.h"
#include "protocol/schema/VipOnlineMobileBind.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/ShopCharge.h"

namespace StandIn {

using net::netMacros;

namespace welfare_signin_standin {

// Refusal for a claim that is not due yet. The sign-in handlers also use it for a day outside the
// programme's range, so a client cannot tell the two cases apart.
constexpr int32_t kSignNotReady = 20560004;
// Refusal for a claim whose mark is already stored, and for a carnival gift bought up to its
// limit.
constexpr int32_t kSignTaken = 21042659;
// Three hours, 10800 seconds. Added to a UTC time it moves the day boundary to 21:00 UTC, which is
// 05:00 at UTC+8: 75600 + 10800 = 86400, the first second of the next day.
constexpr int64_t kSignDayShift = 8 * 3600 - 5 * 3600;
constexpr int32_t kBootyGoldType = 2;
constexpr int32_t kBootyDiamondType = 3;

// One item type and its amount. The type numbers go out as AwardItemType, and a count of 0 stands
// for "no reward" in the continuous charge table.
struct SignReward {
    int32_t type;
    int32_t count;
};

// The daily calendar: one reward per day, stages at a number of signed days.
constexpr int32_t kCalendarDays = 10;
// Added to the creation time to give the calendar's RefreshTime; 30 * 86400 is 2592000 and fits in
// an int32_t.
constexpr int32_t kCycleSeconds = 30 * 86400;
// Even days give diamonds and odd days gold: day 4 is 40 diamonds, day 5 is 2500 gold. The
// calendar push and the claim both call this, so what is shown and what is granted stay the same.
SignReward CalendarReward(int32_t day) { return day % 2 == 0 ? SignReward{kBootyDiamondType, 10 * day} : SignReward{kBootyGoldType, 500 * day}; }
// Runs in parallel with kStageRewards: AnswerTotalSign uses a stage's position here as the index
// there, so both tables need the same length and order.
constexpr int32_t kStages[] = {3, 7};
constexpr SignReward kStageRewards[] = {{kBootyDiamondType, 50}, {kBootyDiamondType, 120}};

// The festival days and the seven-day programmes.
constexpr const char* kFestivalTitles[] = {"第一天", "第二天", "第三天", "第四天", "第五天"};
// Shared by the regular cycle and the novice sign-in: the first wraps round after this many days,
// the second ends with them.
constexpr int32_t kSevenDays = 7;
// Day 1 gives 1000 gold and day 7 gives 7000. The argument is the day within the cycle, not the
// role's age in days.
SignReward SevenReward(int32_t day) { return {kBootyGoldType, 1000 * day}; }
SignReward NoviceReward(int32_t day) { return {kBootyDiamondType, 20 * day}; }

// Number of the server day that holds this moment. The value is widened to 64 bits before the
// shift is added, so a late 32-bit time cannot wrap. The numbers are meant to be compared with or
// subtracted from one another.
int64_t SignDayOf(uint32_t now) { return (static_cast<int64_t>(now) + kSignDayShift) / 86400; }

// All the programmes here share this one JSON value, so their keys must not collide; hence the
// prefixes such as "fest", "novice", "cv", "cumu", "lx" and "collect". The reference points into
// the role's model, so writing through it changes the role.
nlohmann::json& SignState(PlayerModel& p) { return p.Feature("welfareSignIn"); }

// A missing key and a value that is not an integer both read as 0. Counters and marks therefore
// need no setting up for a new role, and a boolean stored under a key would read as 0 too.
int64_t Get(const nlohmann::json& j, const std::string& key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// A claim mark counts as set when it is not zero. Some programmes store 1 and others the time of
// the claim, and both work because neither is 0.
bool Has(const nlohmann::json& j, const std::string& key) { return Get(j, key) != 0; }

// Appends at the list's current count and then raises it, so the count is both length and next
// slot. The caller must leave room for one more item.
void AddReward(net::CSBootyAwardList& list, const SignReward& r) {
    net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(list.AwardItemCnt++)];
    item.AwardItemType = r.type;
    item.AwardItemCnt = r.count;
}

// Grants the reward and answers with it through `fill`, which receives the answer body and the list.
template <class F>
void GrantAndReply(Request& req, PlayerModel& p, const SignReward& r, F&& fill) {
    // Shared end of the claim handlers. The grant step builds a list with one item, gives that
    // item to the role and hands GrantAward's result back to ReplyGranted; `fill` then copies the
    // same list into the answer. Callers have done their checks and written their claim mark
    // before they come here.
    ReplyGranted(
        req, 0,
        [&](net::CSBootyAwardList& list) {
            AddReward(list, r);
            // Grants item 0 alone, which matches the single AddReward above. A reward of several
            // items would need a grant for each of them.
            return GrantAward(p, list.AwardItem[0], req.Now());
        },
        fill);
}

// A role without a stored creation time is treated as created now. It is then on day 1 with 0
// online seconds, instead of being counted from 1970.
uint32_t CreateTimeOf(Request& req, const PlayerModel& p) { return p.createTime != 0 ? p.createTime : req.Now(); }
// Calendar days since the role's creation, day 1 being the creation day.
int32_t RoleDay(Request& req, const PlayerModel& p) { return static_cast<int32_t>(SignDayOf(req.Now()) - SignDayOf(CreateTimeOf(req, p))) + 1; }

// ---- daily and total sign-in

bool SignedToday(Request& req, const nlohmann::json& s) { return Has(s, "lastSignDay") && Get(s, "lastSignDay") == SignDayOf(req.Now()); }

// Sends the whole calendar and its stages, not a difference, so it serves both at login and after
// a claim. The state is read before the push is built, and the daily marks and stage marks come
// from the same JSON.
void PushCalendar(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    const int32_t signed_ = static_cast<int32_t>(Get(s, "signed"));
    // Needed for the state of the next day: without it the calendar would offer day n + 1 right
    // after day n was signed.
    const bool today = SignedToday(req, s);
    const uint32_t refresh = CreateTimeOf(req, p) + kCycleSeconds;
    req.Push(netMacros::CS_CMD_GET_DAILY_SIGN_ACT_DATA_RES, [&](net::CSPkgBody& body) {
        net::CSGetDailySignActDataRes& d = *body.GetDailySignActDataRes();
        d.ActivityID = 9010;
        d.SignDay = signed_;
        d.RefreshTime = static_cast<int32_t>(refresh);
        for (int32_t day = 1; day <= kCalendarDays; ++day) {
            net::CSSignActAwardDataEntry& e = d.SignAwardBootyList[static_cast<size_t>(d.SignCnt++)];
            e.Day = static_cast<int16_t>(day);
            // 1 is signed, 2 can be signed now, 3 is closed. With 3 days signed and none today,
            // days 1 to 3 are 1, day 4 is 2 and the rest are 3. Once day 4 is signed, day 5 stays
            // 3 until the server day turns.
            e.State = day <= signed_ ? 1 : (day == signed_ + 1 && !today ? 2 : 3);
            e.YueKaMul = day == 5 ? 2 : 1;
            AddReward(e.BootyAwardList, CalendarReward(day));
        }
        for (size_t i = 0; i < std::size(kStages); ++i) {
            net::CSSignActAwardDataEntry& e = d.TotalSignAwardBootyList[static_cast<size_t>(d.TotalSignAwardCnt++)];
            e.Day = static_cast<int16_t>(kStages[i]);
            // Same three states for a stage: 1 taken, 2 due, 3 not reached. With 5 signed days
            // stage 3 shows 2 until it is claimed, and stage 7 shows 3.
            e.State = Has(s, "stage" + std::to_string(kStages[i])) ? 1 : (signed_ >= kStages[i] ? 2 : 3);
            AddReward(e.BootyAwardList, kStageRewards[i]);
        }
    });
}

// Signs the next calendar day, at most one per server day. Days are counted by signing and not by
// date, so a missed date costs no reward: a role that signed 3 days and stayed away for a week
// goes on with day 4.
void AnswerDailySign(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const int32_t day = req.Pkg().Body->DailySignActSignReq()->SignDay;
    // Tested before the day number, so a second request on the same day is told "taken" and not
    // "not ready".
    if (SignedToday(req, s)) return req.ReplyResult(kSignTaken);
    // The one day accepted is the one after the last signed. After day 10 the next would be 11,
    // which is past the table and is refused.
    if (day != Get(s, "signed") + 1 || day > kCalendarDays) return req.ReplyResult(kSignNotReady);
    s["signed"] = day;
    // This mark and the count are written together: the count chooses the next day, and the mark
    // closes it until the day number changes.
    s["lastSignDay"] = SignDayOf(req.Now());
    req.Log("sign-in day " + std::to_string(day) + " claimed by role " + std::to_string(p->roleId));
    GrantAndReply(req, *p, CalendarReward(day), [day](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        body.DailySignActSignRes()->SignDay = day;
        list.CopyTo(body.DailySignActSignRes()->BootyAwardList);
    });
    // Goes out after the answer, from the updated state, so the client sees the day as signed and
    // a newly reached stage as due.
    PushCalendar(req, *p);
}

// Claims a stage of total signed days. It leaves the daily count alone, so a stage can be taken on
// the same day as a sign-in, and in any order with the other stage.
void AnswerTotalSign(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const int32_t day = req.Pkg().Body->SignTotalLoginAwardReq()->Day;
    const auto* stage = std::find(std::begin(kStages), std::end(kStages), day);
    // A day that is no stage, such as 5, gets the same answer as a stage not reached. The table
    // test must come first, because `stage` is used as an index further down.
    if (stage == std::end(kStages) || Get(s, "signed") < day) return req.ReplyResult(kSignNotReady);
    const std::string key = "stage" + std::to_string(day);
    if (Has(s, key)) return req.ReplyResult(kSignTaken);
    s[key] = 1;
    // The distance from the table's start turns the found stage into the index of its reward: day
    // 7 is at position 1, so 120 diamonds.
    GrantAndReply(req, *p, kStageRewards[stage - std::begin(kStages)], [day](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        body.SignTotalLoginAwardRes()->Day = day;
        list.CopyTo(body.SignTotalLoginAwardRes()->BootyAwardList);
    });
    PushCalendar(req, *p);
}

// ---- festival sign-in: day d opens on the role's d-th calendar day

void PushFestivalDays(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    // May be larger than the number of festival days. Every unclaimed day then shows as open.
    const int32_t reached = RoleDay(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyFestivalSignActData& d = *body.NotifyFestivalSignActData();
        for (int32_t day = 1; day <= static_cast<int32_t>(std::size(kFestivalTitles)); ++day) {
            net::CSFestivalSignActGiftEntry& e = d.FestivalSignActGiftList[static_cast<size_t>(d.GiftCnt++)];
            e.Days = static_cast<uint32_t>(day);
            // 1 claimed, 2 open, 3 still to come. On the role's third day, with day 1 claimed, the
            // five states are 1, 2, 2, 3, 3.
            e.State = Has(s, "fest" + std::to_string(day)) ? 1 : (day <= reached ? 2 : 3);
        }
    });
}

// Each festival day has its own mark, so days that were missed can still be claimed later and in
// any order. Only the range, the role's day and the mark decide.
void AnswerFestivalSign(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const int32_t day = req.Pkg().Body->FestivalSignActSignReq()->SignDay;
    if (day < 1 || day > static_cast<int32_t>(std::size(kFestivalTitles)) || day > RoleDay(req, *p)) return req.ReplyResult(kSignNotReady);
    const std::string key = "fest" + std::to_string(day);
    if (Has(s, key)) return req.ReplyResult(kSignTaken);
    s[key] = 1;
    // The same 800 gold is written in the configuration sent by PushSignInsAtEnter; a change has
    // to be made in both places or the client shows another amount than it gets.
    GrantAndReply(req, *p, {kBootyGoldType, 800}, [day](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        body.FestivalSignActSignRes()->SignDay = day;
        list.CopyTo(body.FestivalSignActSignRes()->BootyAwardList);
    });
    PushFestivalDays(req, *p);
}

// ---- seven-day sign-ins: the regular cycle turns with the calendar; novice days open one a day

int32_t SevenDayIdx(Request& req, const PlayerModel& p) { return (RoleDay(req, p) - 1) % kSevenDays + 1; }
// Subtracting 1 first makes the rounds start at 1: day 7 is round 1 with index 7, and day 8 is
// round 2 with index 1. Both this and SevenDayIdx rely on RoleDay being at least 1.
int32_t SevenRound(Request& req, const PlayerModel& p) { return (RoleDay(req, p) - 1) / kSevenDays + 1; }

void PushSevenData(Request& req, PlayerModel& p) {
    // One stored day number is enough, since the programme allows one claim a day. A role that has
    // not claimed reads as 0, which no present-day day number equals.
    const bool taken = Get(SignState(p), "sevenLast") == SignDayOf(req.Now());
    const int32_t round = SevenRound(req, p);
    const int32_t idx = SevenDayIdx(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifySevenSignActData& d = *body.NotifySevenSignActData();
        d.CurrSignRound = round;
        d.CurrSignDayIdx = idx;
        d.IsTodaySign = taken ? 1 : 0;
    });
}

// Sends the numbers of the claimed days and nothing for the others. With days 1 and 3 claimed the
// list is 1, 3 and its count 2, so an entry's position is not its day.
void PushNoviceData(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    req.Push(netMacros::CS_CMD_NOTIFY_NEWPLAYER_SIGN_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyNewPlayerSignActData& d = *body.NotifyNewPlayerSignActData();
        for (int32_t day = 1; day <= kSevenDays; ++day)
            if (Has(s, "novice" + std::to_string(day))) d.SignTimeList[static_cast<size_t>(d.SignDayCnt++)] = day;
    });
}

// Claims today's day of the running round. Nothing records the single days, so unlike the festival
// and novice days a missed one cannot be made up.
void AnswerSevenSign(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const net::CSSevenSignActSignReq& in = *req.Pkg().Body->SevenSignActSignReq();
    // The client must name the round and index the server works out now. A request prepared before
    // the day turned is refused here instead of being paid as the new day.
    if (in.Round != SevenRound(req, *p) || in.DayIdx != SevenDayIdx(req, *p)) return req.ReplyResult(kSignNotReady);
    if (Get(s, "sevenLast") == SignDayOf(req.Now())) return req.ReplyResult(kSignTaken);
    s["sevenLast"] = SignDayOf(req.Now());
    GrantAndReply(req, *p, SevenReward(in.DayIdx),
                  [](net::CSPkgBody& body, const net::CSBootyAwardList& list) { list.CopyTo(body.SevenSignActSignRes()->BootyAwardList); });
    PushSevenData(req, *p);
}

// Like the festival claim, with a mark for each day: a role on day 4 can still take days 1 to 4,
// each once, and from day 7 on all seven are open.
void AnswerNoviceSign(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const int32_t day = req.Pkg().Body->NewPlayerSignActSignReq()->SignDay;
    if (day < 1 || day > kSevenDays || day > RoleDay(req, *p)) return req.ReplyResult(kSignNotReady);
    const std::string key = "novice" + std::to_string(day);
    if (Has(s, key)) return req.ReplyResult(kSignTaken);
    s[key] = 1;
    GrantAndReply(req, *p, NoviceReward(day), [day](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        body.NewPlayerSignActSignRes()->SignDay = day;
        list.CopyTo(body.NewPlayerSignActSignRes()->BootyAwardList);
    });
    PushNoviceData(req, *p);
}

// ---- the seven-day carnival: its tasks by day, the goals' and gifts' sub-tasks and count boxes

constexpr uint32_t kCarnivalId = 21001;
// Used both as the length of the activity's window and as the highest day CarnivalDay returns.
constexpr int32_t kCarnivalDays = 7;
// One row type for two kinds of sub-task. A giftId of 0 makes it a goal, which is drawn once its
// progress is full; any other value makes it a gift, which is bought up to its limit. Code that
// handles rows tests giftId first, because the fields of the other kind are zero.
struct CarnivalSub {
    uint32_t task, sub;
    // The carnival day from which the row can be claimed or bought; it stays open afterwards.
    int32_t day;
    const char* desc;
    uint32_t maxProgress;  // goals: 1 counts as done at login
    uint32_t giftId;       // gifts: 0 for a goal
    // Shop type 1 is paid with real money and arrives through OnCarnivalCharge. For the other
    // types a price above 0 is taken in diamonds, and a price of 0 makes the gift free.
    int32_t shopType, price, limit;
    SignReward reward;
    // Last and with a default, so rows that are not sold for real money can leave it out.
    uint32_t goods = 0;  // a real-money gift's goods (shop type 1)
};
// The real-money gift's goods, a pack of the shop's table.
constexpr uint32_t kCarnivalGiftGoods = 141;
// The pair of task and sub finds a row, and the gift id alone keys its purchase count, so both
// must be unique. Changing the ids of a row detaches it from the marks and counts roles already
// hold.
const CarnivalSub kCarnivalSubs[] = {
    {1, 1, 1, "登录一次", 1, 0, 0, 0, 0, {kBootyGoldType, 2000}},
    {1, 2, 1, "免费见面礼", 0, 11, 0, 0, 1, {kBootyDiamondType, 30}},
    {1, 3, 1, "钻石礼包", 0, 12, 2, 50, 2, {kBootyGoldType, 5000}},
    {1, 4, 1, "超值礼包", 0, 13, 1, 6, 1, {kBootyDiamondType, 120}, kCarnivalGiftGoods},
    {2, 1, 2, "赢得三场战斗", 3, 0, 0, 0, 0, {kBootyDiamondType, 40}},
};
// Goes to the client as the heading of a task. The claim checks use CarnivalSub::day, so the day
// here has to agree with the rows of the same task.
struct CarnivalTask {
    int32_t id, day;
    const char* title;
};
const CarnivalTask kCarnivalTasks[] = {{1, 1, "初来乍到"}, {2, 2, "小试身手"}};
// A box opens once the number of completed sub-tasks reaches cnt. That number also names the box
// in requests and in its mark, so two boxes cannot share it.
struct CarnivalBox {
    int32_t cnt;
    SignReward reward;
};
const CarnivalBox kCarnivalBoxes[] = {{1, {kBootyDiamondType, 60}}, {3, {kBootyDiamondType, 150}}};

// Gift 12 is kept under "cvgift12_0" and the drawn goal 2/1 under "cvdrawn2_1". The underscore
// keeps pairs such as 1, 12 and 11, 2 apart. The keys are stored with the role, so another format
// would lose what was claimed.
std::string CarnivalKey(const char* what, uint32_t a, uint32_t b = 0) { return std::string("cv") + what + std::to_string(a) + "_" + std::to_string(b); }

// Gives nullptr for a pair outside the table. The ids come straight from the client, so callers
// test the result before using it.
const CarnivalSub* FindCarnivalSub(uint32_t task, uint32_t sub) {
    for (const CarnivalSub& c : kCarnivalSubs)
        if (c.task == task && c.sub == sub) return &c;
    return nullptr;
}

// From day 8 on the result stays 7, so the day checks keep passing for rows that had opened. The
// lower bound keeps the index sent to the client at 1 or more.
int32_t CarnivalDay(Request& req, const PlayerModel& p) { return std::clamp(RoleDay(req, p), 1, kCarnivalDays); }

// A goal with a maximum of 1 is done without any counter, as logging in fulfils it. Meant for
// goals: a gift has a maximum of 0, so its count of 0 would already pass.
bool CarnivalGoalDone(const nlohmann::json& s, const CarnivalSub& c) { return c.maxProgress == 1 || Get(s, CarnivalKey("progress", c.task, c.sub)) >= c.maxProgress; }

// Drawn goals and bought gifts count toward the boxes.
int32_t CarnivalCompleted(const nlohmann::json& s) {
    int32_t n = 0;
    // A row adds at most 1, however often its gift was bought: two purchases of gift 12 and one
    // drawn goal make 2. A goal that is done but not drawn adds nothing.
    for (const CarnivalSub& c : kCarnivalSubs)
        n += c.giftId != 0 ? (Get(s, CarnivalKey("gift", c.giftId)) > 0 ? 1 : 0) : (Has(s, CarnivalKey("drawn", c.task, c.sub)) ? 1 : 0);
    return n;
}

// Sends the role's full carnival state as one entry: completed count, gift purchases, goal
// progress and box marks. It goes out at login and again after each claim, purchase or paid gift.
void PushCarnivalData(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    const uint32_t open = CreateTimeOf(req, p);
    const int32_t day = CarnivalDay(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyCarnivalTaskData& d = *body.NotifyCarnivalTaskData();
        d.FullList = 1;
        net::CSCarnivalEntry& e = d.CarnivalList[static_cast<size_t>(d.CarnivalCnt++)];
        e.ActivityID = kCarnivalId;
        e.TaskProgressCnt = CarnivalCompleted(s);
        e.ActDayIdx = static_cast<uint32_t>(day);
        // Starts one second before the creation time, so the creation moment itself lies strictly
        // inside the window.
        e.ActOpenTime = open - 1;
        e.ActEndTime = open + kCarnivalDays * 86400;
        for (const CarnivalSub& c : kCarnivalSubs) {
            // Gifts and goals share the table but go into separate lists. The `continue` keeps a
            // gift from also being sent as a task with a maximum progress of 0.
            if (c.giftId != 0) {
                net::CSCarnivalGiftAwardEntry& g = e.GiftRecord[static_cast<size_t>(e.GiftCnt++)];
                g.GiftID = c.giftId;
                g.BuyCnt = static_cast<uint32_t>(Get(s, CarnivalKey("gift", c.giftId)));
                continue;
            }
            net::CSCarnivalTaskDataEntry& t = e.TaskList[static_cast<size_t>(e.TaskCnt++)];
            t.TaskID = c.task;
            t.TaskSubID = c.sub;
            t.ActivityID = kCarnivalId;
            t.ProgressMax = static_cast<int32_t>(c.maxProgress);
            // A finished goal shows exactly its maximum, even if the counter went beyond it: 5 of
            // 3 is sent as 3. The login goal shows 1 of 1 with no counter stored.
            t.Progress = CarnivalGoalDone(s, c) ? t.ProgressMax : static_cast<int32_t>(Get(s, CarnivalKey("progress", c.task, c.sub)));
            // No completion time is stored, so a finished goal carries the creation time; 0 means
            // it is not finished.
            t.CompleteTime = CarnivalGoalDone(s, c) ? open : 0;
            t.HaveDrawn = Has(s, CarnivalKey("drawn", c.task, c.sub)) ? 1 : 0;
        }
        for (const CarnivalBox& b : kCarnivalBoxes) {
            net::CSCarnivalTaskCntEntry& a = e.AwardRecord[e.AwardCnt++];
            a.TaskCnt = static_cast<uint32_t>(b.cnt);
            a.HaveDrawn = Has(s, CarnivalKey("box", static_cast<uint32_t>(b.cnt))) ? 1 : 0;
        }
    });
}

// Sends the three tables: tasks, sub-tasks and boxes. They do not depend on the role, so no player
// is needed. At login this goes out before PushCarnivalData, whose entries refer to the ids given
// here.
void PushCarnivalCfg(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyCarnivalTaskCfg& cfg = *body.NotifyCarnivalTaskCfg();
        cfg.ActivityID = kCarnivalId;
        for (const CarnivalTask& t : kCarnivalTasks) {
            net::CSCarnivalTaskCfgEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCnt++)];
            e.TaskID = t.id;
            e.ActivityID = kCarnivalId;
            e.TaskTitle = t.title;
            e.Days = t.day;
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_CARNIVAL_SUB_TASK_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyCarnivalSubTaskCfg& cfg = *body.NotifyCarnivalSubTaskCfg();
        cfg.ActivityID = kCarnivalId;
        for (const CarnivalSub& c : kCarnivalSubs) {
            net::CSCarnivalSubTaskCfgEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCnt++)];
            e.TaskID = c.task;
            e.TaskSubID = c.sub;
            e.ActivityID = kCarnivalId;
            e.TaskDesc = c.desc;
            e.MaxProgress = c.maxProgress;
            e.GiftID = c.giftId;
            e.ShopType = c.shopType;
            e.SalePrice = c.price;
            // A display price of twice the real one: 100 for the gift sold at 50. The purchase
            // takes `price`.
            e.OriPrice = c.price * 2;
            e.LimitCnt = c.limit;
            e.ShopID = static_cast<int32_t>(c.goods);
            // Only gifts priced in diamonds name a currency, with the same number as
            // kCurrencyDiamond; free gifts, real-money gifts and goals send 0.
            e.MoneyType = c.shopType == 2 ? 3 : 0;
            // The client reads gift contents and goal rewards from different lists, so the single
            // reward of a row goes into the one that fits its kind.
            AddReward(c.giftId != 0 ? e.GiftBootyList : e.TaskBootyList, c.reward);
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_CNT_AWARD_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyCarnivalTaskCntAwardCfg& cfg = *body.NotifyCarnivalTaskCntAwardCfg();
        cfg.ActivityID = kCarnivalId;
        for (const CarnivalBox& b : kCarnivalBoxes) {
            net::CSCarnivalTaskCntAwardEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCnt++)];
            e.TaskCnt = b.cnt;
            AddReward(e.BootyList, b.reward);
        }
    });
}

// Draws the reward of a finished goal. Drawing is also what makes the goal count toward the boxes,
// so the push afterwards carries a new completed count.
void AnswerCarnivalGoal(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSDrawnCarnivalTaskAwardReq& in = *req.Pkg().Body->DrawnCarnivalTaskAwardReq();
    const CarnivalSub* c = FindCarnivalSub(in.TaskID, in.TaskSubID);
    // Gift rows are turned away here. They hold no progress, and CarnivalGoalDone would take them
    // for finished.
    if (p == nullptr || c == nullptr || c->giftId != 0 || in.ActivityID != kCarnivalId) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const std::string key = CarnivalKey("drawn", c->task, c->sub);
    if (Has(s, key)) return req.ReplyResult(kSignTaken);
    // Both conditions must hold: the row's day has come and the progress is full. Either failing
    // gives the same answer.
    if (c->day > CarnivalDay(req, *p) || !CarnivalGoalDone(s, *c)) return req.ReplyResult(kSignNotReady);
    s[key] = 1;
    GrantAndReply(req, *p, c->reward, [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        list.CopyTo(body.DrawnCarnivalTaskAwardRes()->BootyAwardList);
    });
    PushCarnivalData(req, *p);
}

// Opens a count box. The request must name a box's exact number, 1 or 3; asking for 2 finds no box
// even when two sub-tasks are complete.
void AnswerCarnivalBox(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSDrawnCarnivalTaskCntAwardReq& in = *req.Pkg().Body->DrawnCarnivalTaskCntAwardReq();
    const auto* box = std::find_if(std::begin(kCarnivalBoxes), std::end(kCarnivalBoxes), [&](const CarnivalBox& b) { return b.cnt == in.TaskCnt; });
    if (p == nullptr || box == std::end(kCarnivalBoxes) || in.ActivityID != kCarnivalId) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const std::string key = CarnivalKey("box", static_cast<uint32_t>(box->cnt));
    if (Has(s, key)) return req.ReplyResult(kSignTaken);
    // The count is worked out from the marks at this moment and not stored, so it cannot drift
    // away from them. Opening a box does not use the sub-tasks up: the same three serve both
    // boxes.
    if (CarnivalCompleted(s) < box->cnt) return req.ReplyResult(kSignNotReady);
    s[key] = 1;
    GrantAndReply(req, *p, box->reward, [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        list.CopyTo(body.DrawnCarnivalTaskCntAwardRes()->BootyList);
    });
    PushCarnivalData(req, *p);
}

// Buys a free gift or one priced in diamonds. The checks run from the table to the limit, the day
// and the balance, and nothing is written until all have passed, so a refusal leaves the diamonds
// and the purchase count as they were.
void AnswerCarnivalGift(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSBuyCarnivalGiftReq& in = *req.Pkg().Body->BuyCarnivalGiftReq();
    const CarnivalSub* c = FindCarnivalSub(in.TaskID, in.TaskSubID);
    // Real-money gifts go through the charge road, not this request.
    if (p == nullptr || c == nullptr || c->giftId == 0 || c->giftId != static_cast<uint32_t>(in.GiftID) || c->shopType == 1)
        return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const std::string key = CarnivalKey("gift", c->giftId);
    // The stored value is a count and not a mark: gift 12 has a limit of 2, so the counts 0 and 1
    // pass and 2 is refused.
    if (Get(s, key) >= c->limit) return req.ReplyResult(kSignTaken);
    if (c->day > CarnivalDay(req, *p)) return req.ReplyResult(kSignNotReady);
    if (c->price > 0) {
        // Must come before the subtraction, which works on unsigned values and would wrap to a
        // huge balance if the role held less than the price.
        if (p->diamond < static_cast<uint32_t>(c->price)) return req.ReplyResult(kCurrencyShort);
        p->diamond -= static_cast<uint32_t>(c->price);
        // Reports the balance as changed. CountConsumption is registered as a change watch, and it
        // turns the lower balance into diamonds spent for the consumption tiers.
        req.Changed(ModelPart::kBase);
    }
    s[key] = Get(s, key) + 1;
    GrantAndReply(req, *p, c->reward, [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        list.CopyTo(body.BuyCarnivalGiftRes()->BootyList);
    });
    PushCarnivalData(req, *p);
}

// A real-money gift is paid through the charge road: its goods' charge buys it.
void OnCarnivalCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    // Stays nullptr when the charge is for other goods. Each charge listener is told the goods and
    // has to decide by itself whether they concern it.
    const CarnivalSub* c = nullptr;
    for (const CarnivalSub& sub : kCarnivalSubs)
        if (sub.shopType == 1 && sub.goods == goodId) c = &sub;
    if (c == nullptr) return;
    nlohmann::json& s = SignState(p);
    const std::string key = CarnivalKey("gift", c->giftId);
    // The charge has happened by the time this runs, so there is no request to refuse. The case is
    // logged, and neither the count nor the reward changes.
    if (Get(s, key) >= c->limit || c->day > CarnivalDay(req, p)) return req.Log("carnival gift " + std::to_string(c->giftId) + " charged past its limit or day");
    s[key] = Get(s, key) + 1;
    // Declared outside the push because two steps need it: the grant takes the item from it, and
    // the notification copies the same list.
    auto list = std::make_unique<net::CSBootyAwardList>();
    AddReward(*list, c->reward);
    // A charge has no claim request to answer, so GrantAndReply does not fit. The reward is
    // granted directly and the changed parts are reported here.
    req.Changed(GrantAward(p, list->AwardItem[0], req.Now()));
    req.Push(netMacros::CS_CMD_CHARGE_CARNIVAL_GIFT_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSChargeCarnivalGiftNotify& n = *body.ChargeCarnivalGiftNotify();
        n.GiftID = static_cast<int32_t>(c->giftId);
        n.TaskID = c->task;
        n.TaskSubID = c->sub;
        n.ActivityID = kCarnivalId;
        list->CopyTo(n.BootyList);
    });
    PushCarnivalData(req, p);
}

// The day icons name each day's award look; the client keeps them without showing them.
void PushCarnivalIcons(Request& req) {
    req.Push(netMacros::CS_CMD_NOTIFY_CARNIVAL_ICON_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyCarnivalIconCfg& cfg = *body.NotifyCarnivalIconCfg();
        for (int32_t day = 1; day <= kCarnivalDays; ++day) {
            net::CSCarnivalIconCfgEntry& e = cfg.CfgList[static_cast<size_t>(cfg.CfgCnt++)];
            e.Day = day;
            // The last day has an icon of its own; the six before it share one.
            e.IconName = day == kCarnivalDays ? "qrlb_img_12" : "qrlb_img_09";
        }
    });
}

// ---- the store review, novice online rewards, hero recruit and continuous charge

void PushStoreCommentData(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    req.Push(netMacros::CS_CMD_STORE_COMMENT_GUIDE_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        body.StoreCommentGuideDataNotify()->IsCommented = Has(s, "srCommented") ? 1 : 0;
        body.StoreCommentGuideDataNotify()->IsGetAward = Has(s, "srAward") ? 1 : 0;
    });
}

// Can be repeated without effect: it sets the same mark again, and the award has a separate mark,
// so a second review does not open a second award.
void AnswerStoreCommented(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    // The platform prompt returns nothing: the review is taken on the client's word.
    SignState(*p)["srCommented"] = 1;
    // No grant follows that would report a change, so the handler does it itself. The 0 names no
    // particular model part.
    req.Changed(0);
    req.ReplyResult(0);
    PushStoreCommentData(req, *p);
}

// The award needs the review mark first, and is then given once. Both marks go back to the client
// in the push.
void AnswerStoreCommentAward(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    if (!Has(s, "srCommented")) return req.ReplyResult(kSignNotReady);
    if (Has(s, "srAward")) return req.ReplyResult(kSignTaken);
    s["srAward"] = 1;
    // PushEventsAtEnter announces the same 100 diamonds in the configuration; the two have to be
    // changed together.
    GrantAndReply(req, *p, {kBootyDiamondType, 100}, [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        list.CopyTo(body.StoreCommentGuideGetAwardRes()->BootyAwardList);
    });
    PushStoreCommentData(req, *p);
}

// Novice online tasks unlock by online seconds, counted here from the role's creation.
constexpr uint32_t kNoviceTaskSeconds[] = {60, 600, 1800};
// Elapsed time since creation, including time spent offline. The comparison guards the unsigned
// subtraction: a clock behind the creation time gives 0 and not a huge number.
uint32_t OnlineSeconds(Request& req, const PlayerModel& p) { return req.Now() > CreateTimeOf(req, p) ? req.Now() - CreateTimeOf(req, p) : 0; }

void PushNoviceOnlineData(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    const uint32_t online = OnlineSeconds(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyNoviceRewardActData& d = *body.NotifyNoviceRewardActData();
        // The configuration pushed by PushEventsAtEnter carries the same activity type; the two
        // must agree for the client to match them.
        d.ActivityType = 46;
        d.LastestOnlineTime = online;
        for (uint32_t i = 0; i < std::size(kNoviceTaskSeconds); ++i) {
            const bool unlocked = online >= kNoviceTaskSeconds[i];
            // Works because the thresholds rise: the last one reached wins. At 700 seconds tasks 1
            // and 2 are unlocked and the value ends at 2; below 60 seconds it is left unset.
            if (unlocked) d.MaxUnlockTaskID = i + 1;
            net::CSNoviceOnlineRewardDataEntry& e = d.TaskList[d.TaskCnt++];
            e.ActivityTaskID = i + 1;
            e.IsGet = Has(s, "novOnline" + std::to_string(i + 1)) ? 1 : 0;
            // Can be claimed only while unlocked and not yet taken, so IsGet must be set first.
            // The two flags are never both 1.
            e.IsCan = unlocked && e.IsGet == 0 ? 1 : 0;
        }
    });
}

// Pays a novice online task. Each task has its own mark, so a higher task can be taken before a
// lower one.
void AnswerNoviceOnline(Request& req) {
    PlayerModel* p = req.Player();
    const uint32_t task = req.Pkg().Body->NoviceRewardActRecvReq()->TaskID;
    // The range check must come before kNoviceTaskSeconds is read at task - 1: a task of 0 would
    // wrap the unsigned index.
    if (p == nullptr || task < 1 || task > std::size(kNoviceTaskSeconds)) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const std::string key = "novOnline" + std::to_string(task);
    if (Has(s, key)) return req.ReplyResult(kSignTaken);
    if (OnlineSeconds(req, *p) < kNoviceTaskSeconds[task - 1]) return req.ReplyResult(kSignNotReady);
    s[key] = 1;
    // 300 gold per task number, so task 3 gives 900. The configuration push repeats this formula
    // with i + 1.
    GrantAndReply(req, *p, {kBootyGoldType, 300 * static_cast<int32_t>(task)}, [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        list.CopyTo(body.NoviceRewardActRecvRes()->BootyAwardList);
    });
    PushNoviceOnlineData(req, *p);
}


// Cumulative charge (activity 6): the real money charged in the week from the role's creation, counted
// by the charge listener below; each tier of the total is claimed once.
constexpr int32_t kCumuTiers[] = {6, 30};
// Counted in seconds from the creation moment, unlike the continuous charge, which follows server
// days. A role created one hour before the day reset is on day 2 an hour later, but its charge
// week still lasts a full seven times 24 hours.
constexpr uint32_t kChargeWeek = 7 * 86400;
// Ten diamonds for each unit of the tier: 60 for tier 6 and 300 for tier 30. The configuration and
// the claim both use this.
SignReward CumuReward(int32_t money) { return {kBootyDiamondType, money * 10}; }
std::string CumuKey(int32_t money) { return "cumu" + std::to_string(money); }

// Fills the total and one record for each tier claimed, for the reply as well as the push, so both
// show the same figures. Unclaimed tiers are left out; the client compares the total with the
// configuration.
void FillCumuChargeData(const nlohmann::json& s, net::CSGetCumuChargeDataRes& d) {
    d.CumuMoneyNum = static_cast<int32_t>(Get(s, "cumuRmb"));
    for (int32_t money : kCumuTiers) {
        if (!Has(s, CumuKey(money))) continue;
        net::CSCumuChargeActAwardRecord& r = d.CumuChargeActAwardRecord[static_cast<size_t>(d.RecordNum++)];
        r.CumuMoney = money;
        // The claim mark is the time of the claim, so it doubles as the date sent here.
        r.AwardTime = static_cast<int32_t>(Get(s, CumuKey(money)));
    }
}

// The page takes the data through its handler, asked for or not.
void PushCumuChargeData(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    req.Push(netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_RES, [&](net::CSPkgBody& body) { FillCumuChargeData(s, *body.GetCumuChargeDataRes()); });
}

// The tiers are the same for every role, so this answers without looking at the player.
void AnswerCumuChargeConf(Request& req) {
    req.Reply([](net::CSPkgBody& body) {
        net::CSGetCumuChargeConfRes& res = *body.GetCumuChargeConfRes();
        for (int32_t money : kCumuTiers) {
            net::CSCumuChargeActEntry& e = res.CumuChargeActEntries[static_cast<size_t>(res.EntryNum++)];
            e.CumuMoneyNum = money;
            AddReward(e.BootyAwardList, CumuReward(money));
        }
    });
}
void AnswerCumuChargeData(Request& req) {
    PlayerModel* p = req.Player();
    // Without a role the request still gets its normal kind of answer, with no total and no
    // records filled in.
    if (p == nullptr) return req.Reply([](net::CSPkgBody& body) { body.GetCumuChargeDataRes(); });
    const nlohmann::json& s = SignState(*p);
    req.Reply([&](net::CSPkgBody& body) { FillCumuChargeData(s, *body.GetCumuChargeDataRes()); });
}

// Pays one tier of the week's total. The total is not used up, so a charge of 30 allows both
// tiers. Only the counting of charges ends with the week; the claim does not look at the time.
void AnswerCumuChargeAward(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t money = req.Pkg().Body->GetCumuChargeAwardReq()->CumuMoney;
    // An amount that is no tier is refused here, so a client cannot make up an amount and have
    // CumuReward compute a reward for it.
    if (p == nullptr || std::find(std::begin(kCumuTiers), std::end(kCumuTiers), money) == std::end(kCumuTiers)) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    if (Has(s, CumuKey(money))) return req.ReplyResult(kSignTaken);
    if (Get(s, "cumuRmb") < money) return req.ReplyResult(kSignNotReady);
    s[CumuKey(money)] = req.Now();
    GrantAndReply(req, *p, CumuReward(money), [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        list.CopyTo(body.GetCumuChargeAwardRes()->BootyAwardList);
    });
    PushCumuChargeData(req, *p);
}

// The consumption rewards (activity type 7, open without end): tiers of diamonds spent since the role
// first logged in here, each claimed once. Spending is what a change of the role's model took from its
// diamonds, counted as the model changes.
constexpr int32_t kConsumeActivity = 9007;
constexpr int32_t kCurrencyDiamond = 3;
// A tier is claimed by its level and reached by its diamonds. The level is also the key of the
// stored claim, so it should stay with its tier when the table changes.
struct ConsumeTier {
    int32_t level;
    int32_t diamonds;
    SignReward reward;
};
// Tier 1 needs 50 diamonds spent and tier 2 needs 500 in total, not 500 more: spending 500 makes
// both due.
constexpr ConsumeTier kConsumeTiers[] = {{1, 50, {kBootyGoldType, 2000}}, {2, 500, {kBootyGoldType, 5000}}};

// Gives the nested "consume" object and creates it when it is absent or of another type, so
// callers can index it freely. Even a caller that just reads may therefore insert an empty object,
// which is why it takes a changeable model.
nlohmann::json& ConsumeState(PlayerModel& p) {
    nlohmann::json& s = SignState(p);
    if (!s.contains("consume") || !s["consume"].is_object()) s["consume"] = nlohmann::json::object();
    return s["consume"];
}

// The total is kept in 64 bits and cut to INT32_MAX before it is narrowed, so a very large total
// does not turn negative on its way to the client.
int32_t DiamondsSpent(PlayerModel& p) { return static_cast<int32_t>(std::min<int64_t>(Get(ConsumeState(p), "spent"), INT32_MAX)); }

// The diamonds the role holds when its counting starts, and each spending after it.
void CountConsumption(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    nlohmann::json& c = ConsumeState(*p);
    const int64_t now = p->diamond;
    // Leaves before anything is written when the balance is the same, so a model change that did
    // not touch the diamonds stores nothing. `contains` tells "not started yet" from a balance of
    // 0.
    if (c.contains("seen") && Get(c, "seen") == now) return;
    // Only a fall counts; a rise just moves the mark. Balances of 200, 150, 180 and 100 add 50,
    // then nothing, then 80: 130 spent. The first run has no "seen" and adds nothing, so earlier
    // spending is left out.
    if (c.contains("seen") && Get(c, "seen") > now) c["spent"] = Get(c, "spent") + (Get(c, "seen") - now);
    // Must follow the comparison above, which needs the old balance.
    c["seen"] = now;
    // Saved with the request's next flush.
    req.Changed(0);
}

void AnswerCumuConsumeConf(Request& req) {
    req.Reply([](net::CSPkgBody& body) {
        net::CSGetCumuConsumeConfRes& res = *body.GetCumuConsumeConfRes();
        res.ActivityID = kConsumeActivity;
        for (const ConsumeTier& tier : kConsumeTiers) {
            net::CSCumuConsumeActEntry& e = res.CumuConsumeActEntries[static_cast<size_t>(res.EntryNum++)];
            e.CumuMoneyLevel = tier.level;
            e.CumuMoneyType = kCurrencyDiamond;
            e.CumuMoneyNum = tier.diamonds;
            AddReward(e.BootyAwardList, tier.reward);
        }
    });
}

// Fills claims and spending for both the data request and the push after a claim. ConsumeState may
// insert its empty object here, so the model is not const.
void FillConsumeData(PlayerModel& p, net::CSGetCumuConsumeDataRes& res) {
    res.ActivityID = kConsumeActivity;
    // Falls back to an empty object when nothing was claimed, without storing one. The reference
    // keeps the returned temporary alive until the end of the function.
    const nlohmann::json& claimed = ConsumeState(p).value("claimed", nlohmann::json::object());
    for (const ConsumeTier& tier : kConsumeTiers) {
        const int64_t at = Get(claimed, std::to_string(tier.level));
        if (at == 0) continue;
        net::CSCumuConsumeActAwardRecord& r = res.CumuConsumeActAwardRecord[static_cast<size_t>(res.AwardRecordNum++)];
        r.CumuMoneyLevel = tier.level;
        r.CumuMoneyType = kCurrencyDiamond;
        r.CumuMoney = tier.diamonds;
        r.AwardTime = static_cast<int32_t>(at);
    }
    // Goes out even when nothing was spent, so the client gets a 0 and not a missing record.
    net::CSCumuConsumeMoneyRecord& spent = res.CumuConsumeMoneyRecord[static_cast<size_t>(res.CumuRecordNum++)];
    spent.CumuMoneyType = kCurrencyDiamond;
    spent.CumuMoney = DiamondsSpent(p);
}

void AnswerCumuConsumeData(Request& req) {
    PlayerModel* p = req.Player();
    // With no role the reply is sent with nothing filled in.
    req.Reply([p](net::CSPkgBody& body) {
        if (p != nullptr) FillConsumeData(*p, *body.GetCumuConsumeDataRes());
    });
}

// A tier is paid once the diamonds spent reach it, and once only; the spending and claims go out again.
void AnswerCumuConsumeAward(Request& req) {
    PlayerModel* p = req.Player();
    const int32_t level = req.Pkg().Body->GetCumuConsumeAwardReq()->CumuMoneyLevel;
    const ConsumeTier* tier = nullptr;
    for (const ConsumeTier& t : kConsumeTiers)
        if (t.level == level) tier = &t;
    if (p == nullptr || tier == nullptr) return req.ReplyResult(kNotSupported);
    nlohmann::json& c = ConsumeState(*p);
    // The claims are written by key further down, which needs an object. The first claim of a role
    // creates it here.
    if (!c.contains("claimed") || !c["claimed"].is_object()) c["claimed"] = nlohmann::json::object();
    if (Has(c["claimed"], std::to_string(level))) return req.ReplyResult(kSignTaken);
    if (DiamondsSpent(*p) < tier->diamonds) return req.ReplyResult(kSignNotReady);
    // Stored before the grant and as the time of the claim: FillConsumeData sends it as AwardTime,
    // and any value other than 0 blocks a second claim.
    c["claimed"][std::to_string(level)] = req.Now();
    GrantAndReply(req, *p, tier->reward, [level](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        net::CSGetCumuConsumeAwardRes& res = *body.GetCumuConsumeAwardRes();
        res.ActivityID = kConsumeActivity;
        res.CumuMoneyLevel = level;
        list.CopyTo(res.BootyAwardList);
    });
    req.Push(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_RES, [p](net::CSPkgBody& body) { FillConsumeData(*p, *body.GetCumuConsumeDataRes()); });
}

// For requests whose programmes have nothing counted here. A role is told "not ready" and a
// connection without a role "not supported"; no state is read or written.
void RefuseUncounted(Request& req) { req.ReplyResult(req.Player() == nullptr ? kNotSupported : kSignNotReady); }

// ---- continuous charge (activity 35): the real money charged on each day of its week from the role's
// creation, counted by the charge listener; a day's reward needs that day charged to its tier, and a
// number of days' reward that many days charged to the tier

constexpr uint32_t kLianXuActivity = 35;
constexpr int32_t kLianXuDays = 7;
// One cell describes two rewards that read `day` differently. For `daily` it is a certain day of
// the week that must reach the tier; for `days` it is how many days, whichever they are, must
// reach it.
struct LianXuCell {
    int32_t tier, day;
    SignReward daily;
    SignReward days;  // a count of 0: the cell has no days reward
};
// With 6 charged on days 1, 3 and 5 the daily rewards of days 1 and 3 are due, day 2's is not, and
// the 200 diamonds for three days are due as well.
constexpr LianXuCell kLianXuCells[] = {
    {6, 1, {kBootyGoldType, 1000}, {kBootyDiamondType, 0}},
    {6, 2, {kBootyGoldType, 1000}, {kBootyDiamondType, 0}},
    {6, 3, {kBootyGoldType, 1000}, {kBootyDiamondType, 200}},
};

std::string LianXuRmbKey(int32_t day) { return "lxRmb" + std::to_string(day); }
// Separate prefixes for the two rewards of a cell, as both can be claimed: "lxDaily6_3" and
// "lxDays6_3".
std::string LianXuClaimKey(bool daily, int32_t tier, int32_t day) {
    return std::string(daily ? "lxDaily" : "lxDays") + std::to_string(tier) + "_" + std::to_string(day);
}

// Counts the days whose own total reaches the tier. The days need not follow one another, and
// amounts are not carried over: 3 on one day and 3 on the next give no day for tier 6.
int32_t LianXuDaysCharged(const nlohmann::json& s, int32_t tier) {
    int32_t n = 0;
    for (int32_t day = 1; day <= kLianXuDays; ++day) n += Get(s, LianXuRmbKey(day)) >= tier ? 1 : 0;
    return n;
}

void PushLianXuCfg(Request& req, PlayerModel& p) {
    const uint32_t open = CreateTimeOf(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_CFG, [open](net::CSPkgBody& body) {
        net::CSNotifyLianXuChargeActCfg& cfg = *body.NotifyLianXuChargeActCfg();
        cfg.ActivityType = kLianXuActivity;
        cfg.OpenTime = open;
        cfg.EndTime = open + kLianXuDays * 86400;
        for (const LianXuCell& c : kLianXuCells) {
            net::CSLianXuChargeActCfgEntry& e = cfg.LianXuChargeActCfgList[static_cast<size_t>(cfg.CfgCnt++)];
            e.RMBDangWei = c.tier;
            e.DayIdx = c.day;
            e.DangweiDesc = "充值" + std::to_string(c.tier) + "元";
            AddReward(e.BootyAwardList, c.daily);
            // A cell without a days reward sends an empty list, so the client is not given an item
            // with a count of 0.
            if (c.days.count > 0) AddReward(e.DaysBootyAwardList, c.days);
        }
    });
}

// One record per day of the week reached: the days gone by, and today once it is charged; until then
// today stands open behind the records.
void PushLianXuData(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    const int32_t today = RoleDay(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyLianXuChargeActData& d = *body.NotifyLianXuChargeActData();
        d.ActivityType = kLianXuActivity;
        // After the week `today` is above 7, so the loop covers all seven days and the early stop
        // below is not reached.
        for (int32_t day = 1; day <= std::min(today, kLianXuDays); ++day) {
            const int64_t rmb = Get(s, LianXuRmbKey(day));
            // On day 3 with nothing charged yet, days 1 and 2 go out as records, with 0 for a day
            // that was missed, and day 3 is shown by the flag. Once it is charged it becomes the
            // third record.
            if (day == today && rmb == 0) {
                d.IsOpenNextCharge = 1;
                break;
            }
            net::CSDailyChargeRecordEntry& e = d.DailyChargeRecordList[static_cast<size_t>(d.DailyChargeRecordCnt++)];
            e.Day = day;
            e.RMB = static_cast<int32_t>(rmb);
        }
    });
}

// The claimed rewards go out with the charge records, so claimed days can be told apart.
void PushLianXuAwards(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    req.Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_AWARD_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyLianXuChargeAwardData& d = *body.NotifyLianXuChargeAwardData();
        d.ActivityType = kLianXuActivity;
        for (const LianXuCell& c : kLianXuCells) {
            if (Has(s, LianXuClaimKey(true, c.tier, c.day))) {
                net::CSDailyChargeAwardRecordEntry& e = d.DailyChargeAwardRecordList[static_cast<size_t>(d.DailyAwardRecordCnt++)];
                e.Day = c.day;
                e.RMBDangWei = c.tier;
            }
            if (Has(s, LianXuClaimKey(false, c.tier, c.day))) {
                net::CSTotalChargeAwardRecordEntry& e = d.TotalChargeAwardRecordList[static_cast<size_t>(d.TotalAwardRecordCnt++)];
                e.Day = c.day;
                e.RMBDangWei = c.tier;
            }
        }
    });
}

// Claims either reward of a cell, chosen by IsDaily. The two share the checks and differ in the
// mark, the condition and the reward.
void AnswerLianXuClaim(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSGetLianXuChargeAwardReq& in = *req.Pkg().Body->GetLianXuChargeAwardReq();
    const bool daily = in.IsDaily != 0;
    // Refusals are sent in the claim's own answer body with the activity type, in place of a bare
    // result code.
    const auto refuse = [&](int32_t ret) {
        req.Reply([&](net::CSPkgBody& body) {
            body.GetLianXuChargeAwardRes()->ActivityType = kLianXuActivity;
            body.GetLianXuChargeAwardRes()->Result.Ret = ret;
        });
    };
    // A days claim skips cells whose days count is 0. Asking for the days reward of day 1 or 2
    // therefore finds no cell and is refused as not supported, so an empty reward is not granted.
    const LianXuCell* cell = nullptr;
    for (const LianXuCell& c : kLianXuCells)
        if (c.tier == in.RMBDangWei && c.day == in.Day && (daily || c.days.count > 0)) cell = &c;
    if (p == nullptr || in.ActivityType != kLianXuActivity || cell == nullptr) return refuse(kNotSupported);
    nlohmann::json& s = SignState(*p);
    const std::string key = LianXuClaimKey(daily, cell->tier, cell->day);
    if (Has(s, key)) return refuse(kSignTaken);
    // For cell 6/3 the daily claim asks whether day 3 itself reached 6, and the days claim whether
    // at least three days of the week did.
    const bool due = daily ? Get(s, LianXuRmbKey(cell->day)) >= cell->tier : LianXuDaysCharged(s, cell->tier) >= cell->day;
    if (!due) return refuse(kSignNotReady);
    s[key] = req.Now();
    GrantAndReply(req, *p, daily ? cell->daily : cell->days, [](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        body.GetLianXuChargeAwardRes()->ActivityType = kLianXuActivity;
        list.CopyTo(body.GetLianXuChargeAwardRes()->BootyAwardList);
    });
    // The claim changes no charge record, so the award marks are the only part sent again.
    PushLianXuAwards(req, *p);
}

// Every real-money charge counts towards the day's continuous charge and the week's cumulative charge.
void OnSignInCharge(Request& req, PlayerModel& p, uint32_t goodId) {
    // Goods without a price above 0 count for neither programme.
    const int32_t price = ChargePrice(goodId);
    if (price <= 0) return;
    nlohmann::json& s = SignState(p);
    const int32_t today = RoleDay(req, p);
    // Only the first seven server days have a charge counter; LianXuDaysCharged and the push look
    // no further either.
    if (today <= kLianXuDays) {
        s[LianXuRmbKey(today)] = Get(s, LianXuRmbKey(today)) + price;
        PushLianXuData(req, p);
    }
    // Checked apart from the day above, because the two windows end at different moments: late in
    // the week a charge can count toward the total when the seven server days are over. A charge
    // of 6 on day 2 adds 6 to "lxRmb2" and 6 to "cumuRmb".
    if (req.Now() < CreateTimeOf(req, p) + kChargeWeek) {
        s["cumuRmb"] = Get(s, "cumuRmb") + price;
        PushCumuChargeData(req, p);
    }
    req.Changed(0);
}

// The collect activity (type 86): rounds of the same two tasks counting the role's heroes. A round's
// award is due once every task is complete; taking it opens the next round, whose task awards are
// taken anew.
constexpr uint32_t kCollectActivity = 86;
constexpr uint32_t kCollectSub = 1;
// The target is a number of heroes owned. The title spells that number out in words, so both have
// to be changed together.
struct CollectTask {
    uint32_t id;
    uint32_t target;
    const char* title;
    SignReward reward;
};
constexpr CollectTask kCollectTasks[] = {{1, 1, "收集一名英雄", {kBootyDiamondType, 30}}, {2, 20, "收集二十名英雄", {kBootyDiamondType, 300}}};
constexpr SignReward kCollectRoundAwards[] = {{kBootyDiamondType, 100}, {kBootyDiamondType, 200}};
// Taken from the award table, so a further award adds a round without any other change.
constexpr int32_t kCollectRounds = static_cast<int32_t>(std::size(kCollectRoundAwards));

std::string CollectRoundKey(int32_t round) { return "collectRound" + std::to_string(round); }
// Round 1 keeps the key of the single round the activity had.
std::string CollectTaskKey(int32_t round, uint32_t task) {
    // Round 1 task 2 is "collect2" and round 2 task 1 is "collect2_1": the underscore keeps the
    // later rounds from meeting the plain keys of round 1.
    return round == 1 ? "collect" + std::to_string(task) : "collect" + std::to_string(round) + "_" + std::to_string(task);
}
// The rounds are taken in order: the current one follows the last taken, the last staying current.
int32_t CollectRound(const nlohmann::json& s) {
    // Nothing taken gives 1, and round 1 taken gives 2. With both taken it stays at 2, so the
    // result can be used as a round number at any time.
    int32_t round = 1;
    while (round < kCollectRounds && Has(s, CollectRoundKey(round))) ++round;
    return round;
}
// Looks at the heroes owned and not at the task awards, so a round can be due while its task
// awards are still unclaimed. Heroes are not used up: a role with 20 completes round 2 as soon as
// it opens.
bool CollectTasksComplete(const PlayerModel& p) {
    for (const CollectTask& t : kCollectTasks)
        if (p.heroes.size() < t.target) return false;
    return true;
}

void PushCollectData(Request& req, PlayerModel& p) {
    const nlohmann::json& s = SignState(p);
    const uint32_t heroes = static_cast<uint32_t>(p.heroes.size());
    const int32_t round = CollectRound(s);
    // Claim times of the current round in the order of kCollectTasks; the push below reads them by
    // the same index. 0 means not taken.
    std::vector<uint32_t> taken;
    for (const CollectTask& t : kCollectTasks) taken.push_back(static_cast<uint32_t>(Get(s, CollectTaskKey(round, t.id))));
    std::vector<int32_t> roundsTaken;
    for (int32_t r = 1; r <= kCollectRounds; ++r)
        if (Has(s, CollectRoundKey(r))) roundsTaken.push_back(r);
    req.Push(netMacros::CS_CMD_NOTIFY_COLLECT_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyCollectActData& d = *body.NotifyCollectActData();
        d.ActivityType = kCollectActivity;
        d.ActivitySubID = kCollectSub;
        d.ActRound = round;
        for (int32_t r : roundsTaken) d.ActAwardRoundList[static_cast<size_t>(d.ActAwardRoundCount++)] = r;
        for (size_t i = 0; i < std::size(kCollectTasks); ++i) {
            net::CSCollectActTaskEntry& e = d.TaskList[d.TaskCnt++];
            e.TaskID = kCollectTasks[i].id;
            // The full number of heroes, also above the target: with 5 heroes task 1 reports 5 for
            // its target of 1.
            e.ProgressValue = heroes;
            e.AwardTime = taken[i];
        }
    });
}

// Sends the tasks, then the rounds, then the role's progress, so the client knows the ids before
// the data refers to them.
void PushCollectAtEnter(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_NOTIFY_COLLECT_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyCollectActCfg& cfg = *body.NotifyCollectActCfg();
        for (const CollectTask& t : kCollectTasks) {
            net::CSCollectActCfgEntry& e = cfg.ActCfgList[cfg.ActCfgCnt++];
            e.ActivitySubID = kCollectSub;
            e.ActivityTaskID = t.id;
            e.CollectCnt = t.target;
            e.Title = t.title;
            e.Desc = "已拥有的英雄都计入";
            AddReward(e.BootyList, t.reward);
        }
    });
    req.Push(netMacros::CS_CMD_NOTIFY_COLLECT_ACT_BASE_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyCollectActBaseCfg& cfg = *body.NotifyCollectActBaseCfg();
        for (int32_t round = 1; round <= kCollectRounds; ++round) {
            net::CSCollectActBaseEntry& e = cfg.ActCfgList[cfg.ActCfgCnt++];
            e.ActivitySubID = kCollectSub;
            e.ActRound = round;
            e.TitleIcon = "sjhd_biaoti";
            e.ActBgIcon = "sjhd_bg";
            e.ActFenweiIcon = "sjhd_banner";
            e.ActRule = "收集英雄完成任务，每个任务每轮奖励一次；任务全部完成可领取本轮奖励并进入下一轮。";
            AddReward(e.BootyList, kCollectRoundAwards[round - 1]);
        }
    });
    PushCollectData(req, p);
}

void AnswerCollectTask(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSCollectActRecvReq& in = *req.Pkg().Body->CollectActRecvReq();
    const CollectTask* task = nullptr;
    for (const CollectTask& t : kCollectTasks)
        if (t.id == in.TaskID) task = &t;
    if (p == nullptr || task == nullptr || in.ActivitySubID != kCollectSub) return req.ReplyResult(kNotSupported);
    nlohmann::json& s = SignState(*p);
    // The request is booked on the current round, so the same task can be paid again once the next
    // round is open.
    const std::string key = CollectTaskKey(CollectRound(s), task->id);
    if (Has(s, key)) return req.ReplyResult(kSignTaken);
    if (p->heroes.size() < task->target) return req.ReplyResult(kSignNotReady);
    // The time doubles as the mark and as the AwardTime that PushCollectData sends.
    s[key] = req.Now();
    const uint32_t id = task->id;
    GrantAndReply(req, *p, task->reward, [id](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        net::CSCollectActRecvRes& res = *body.CollectActRecvRes();
        res.ActivitySubID = kCollectSub;
        res.TaskID = id;
        list.CopyTo(res.BootyAwardList);
    });
    PushCollectData(req, *p);
}

// Taking a round's award is what moves the activity on: the new mark makes CollectRound return the
// next round, and the push then shows that round's tasks as not taken.
void AnswerCollectRound(Request& req) {
    PlayerModel* p = req.Player();
    const net::CSCollectActRoundRecvReq& in = *req.Pkg().Body->CollectActRoundRecvReq();
    const auto round = static_cast<int32_t>(in.ActRound);
    // A refusal names the round it refuses, as the award does.
    const auto refuse = [&](int32_t ret) {
        req.Reply([&](net::CSPkgBody& body) {
            net::CSCollectActRoundRecvRes& res = *body.CollectActRoundRecvRes();
            res.Result.Ret = ret;
            res.ActivitySubID = in.ActivitySubID;
            res.ActRound = in.ActRound;
        });
    };
    // The range check guards the award table, which is read at round - 1.
    if (p == nullptr || in.ActivitySubID != kCollectSub || in.ActRound < 1 || in.ActRound > static_cast<uint32_t>(kCollectRounds))
        return refuse(kNotSupported);
    nlohmann::json& s = SignState(*p);
    if (Has(s, CollectRoundKey(round))) return refuse(kSignTaken);
    const int32_t current = CollectRound(s);
    // A round before the current one has its mark and was answered above, so this leaves two
    // cases: a round that is still closed, and the current one with tasks open.
    if (round > current || (round == current && !CollectTasksComplete(*p))) return refuse(kSignNotReady);
    s[CollectRoundKey(round)] = req.Now();
    GrantAndReply(req, *p, kCollectRoundAwards[round - 1], [&in](net::CSPkgBody& body, const net::CSBootyAwardList& list) {
        net::CSCollectActRoundRecvRes& res = *body.CollectActRoundRecvRes();
        res.ActivitySubID = in.ActivitySubID;
        res.ActRound = in.ActRound;
        list.CopyTo(res.BootyAwardList);
    });
    PushCollectData(req, *p);
}

// Sends the store review, the novice online tasks, hero recruit and continuous charge. For each of
// them the configuration goes out before the role's data.
void PushEventsAtEnter(Request& req, PlayerModel& p) {
    req.Push(netMacros::CS_CMD_STORE_COMMENT_GUIDE_CONFIG_NOTIFY, [](net::CSPkgBody& body) {
        net::CSStoreCommentGuideConfigNotify& cfg = *body.StoreCommentGuideConfigNotify();
        cfg.TextDesc = "评价游戏领取礼物";
        cfg.Rmb = 0;
        cfg.LevelID = 0;
        // The amount AnswerStoreCommentAward grants, written a second time here.
        AddReward(cfg.BootyAwardList, {kBootyDiamondType, 100});
    });
    PushStoreCommentData(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyNoviceRewardActCfg& cfg = *body.NotifyNoviceRewardActCfg();
        cfg.ActivityType = 46;
        for (uint32_t i = 0; i < std::size(kNoviceTaskSeconds); ++i) {
            net::CSNoviceOnlineRewardActCfgEntry& e = cfg.TaskCfgList[cfg.TaskCfgCnt++];
            e.ActivityTaskID = i + 1;
            e.Time = kNoviceTaskSeconds[i];
            AddReward(e.BootyList, {kBootyGoldType, 300 * static_cast<int32_t>(i + 1)});
        }
    });
    PushNoviceOnlineData(req, p);
    req.Push(netMacros::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyHeroRecruitActCfg& cfg = *body.NotifyHeroRecruitActCfg();
        cfg.ActivityType = 37;
        net::CSHeroRecruitActCfgEntry& e = cfg.ActCfgList[cfg.ActCfgCnt++];
        e.ActivityTaskID = 1;
        e.HeroQuality = 3;
        e.HeroCnt = 2;
        e.Desc = "招募两名英雄";
        AddReward(e.BootyList, {kBootyDiamondType, 50});
    });
    // Sends the one task by its id with no progress set, to match the requests for it being
    // refused as not ready.
    req.Push(netMacros::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_DATA, [](net::CSPkgBody& body) {
        net::CSNotifyHeroRecruitActData& d = *body.NotifyHeroRecruitActData();
        d.ActivityType = 37;
        d.TaskList[d.TaskCnt++].TaskID = 1;
    });
    PushLianXuCfg(req, p);
    PushLianXuData(req, p);
    PushLianXuAwards(req, p);
}

// ---- at role login: configuration before data

void PushSignInsAtEnter(Request& req) {
    // A login push may run without a loaded role; then nothing is sent.
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    // The calendar carries its rewards and the role's state in one message, so no configuration
    // goes before it.
    PushCalendar(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyFestivalSignActCfg& cfg = *body.NotifyFestivalSignActCfg();
        for (size_t i = 0; i < std::size(kFestivalTitles); ++i) {
            net::CSFestivalSignActCfgEntry& e = cfg.ConfigList[static_cast<size_t>(cfg.ConfigCnt++)];
            e.Days = static_cast<uint32_t>(i + 1);
            e.Title = kFestivalTitles[i];
            AddReward(e.BootyAwardList, {kBootyGoldType, 800});
        }
    });
    PushFestivalDays(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifySevenSignActCfg& cfg = *body.NotifySevenSignActCfg();
        // The position in the array stands for the day: slot 0 holds day 1 and 1000 gold.
        for (int32_t day = 1; day <= kSevenDays; ++day) AddReward(cfg.ArrBootyList[static_cast<size_t>(cfg.DayCnt++)], SevenReward(day));
    });
    PushSevenData(req, *p);
    req.Push(netMacros::CS_CMD_NOTIFY_NEWPLAYER_SIGN_ACT_CFG, [](net::CSPkgBody& body) {
        net::CSNotifyNewPlayerSignActCfg& cfg = *body.NotifyNewPlayerSignActCfg();
        for (int32_t day = 1; day <= kSevenDays; ++day) {
            net::CSNewPlayerSignActCfgEntry& e = cfg.ConfigList[static_cast<size_t>(cfg.ConfigCnt++)];
            e.Days = static_cast<uint32_t>(day);
            AddReward(e.BootyAwardList, NoviceReward(day));
        }
    });
    PushNoviceData(req, *p);
    PushCarnivalCfg(req);
    PushCarnivalIcons(req);
    PushCarnivalData(req, *p);
    PushEventsAtEnter(req, *p);
    PushCollectAtEnter(req, *p);
}

}  // namespace welfare_signin_standin

// Connects this code to the server: one handler for each request, the pushes at role login, the
// watch on model changes, the charge listeners and the event that sends two programmes' states
// again.
void RegisterWelfareSignInHandlers(HandlerRegistry& r) {
    using namespace welfare_signin_standin;
    r.Add(netMacros::CS_CMD_DAILY_SIGN_ACT_SIGN_REQ, AnswerDailySign);
    r.Add(netMacros::CS_CMD_SIGN_TOTAL_LOGIN_AWARD_REQ, AnswerTotalSign);
    r.Add(netMacros::CS_CMD_FESTIVAL_SIGN_ACT_SIGN_REQ, AnswerFestivalSign);
    r.Add(netMacros::CS_CMD_SEVEN_SIGN_ACT_SIGN_REQ, AnswerSevenSign);
    r.Add(netMacros::CS_CMD_NEWPLAYER_SIGN_ACT_SIGN_REQ, AnswerNoviceSign);
    r.Add(netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_AWARD_REQ, AnswerCarnivalGoal);
    r.Add(netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_CNT_AWARD_REQ, AnswerCarnivalBox);
    r.Add(netMacros::CS_CMD_BUY_CARNIVAL_GIFT_REQ, AnswerCarnivalGift);
    r.Add(netMacros::CS_CMD_STORE_COMMENT_GUIDE_COMMENTED_REQ, AnswerStoreCommented);
    r.Add(netMacros::CS_CMD_STORE_COMMENT_GUIDE_GET_AWARD_REQ, AnswerStoreCommentAward);
    r.Add(netMacros::CS_CMD_NOVICE_REWARD_ACT_RECV_REQ, AnswerNoviceOnline);
    // Hero recruit: nothing of the stand-in counts toward it yet.
    r.Add(netMacros::CS_CMD_HERO_RECRUIT_ACT_RECV_REQ, RefuseUncounted);
    r.Add(netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_REQ, AnswerLianXuClaim);
    r.Add(netMacros::CS_CMD_GET_CUMU_CHARGE_CONF_REQ, AnswerCumuChargeConf);
    r.Add(netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_REQ, AnswerCumuChargeData);
    r.Add(netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_REQ, AnswerCumuConsumeConf);
    r.Add(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_REQ, AnswerCumuConsumeData);
    r.Add(netMacros::CS_CMD_GET_CUMU_CHARGE_AWARD_REQ, AnswerCumuChargeAward);
    r.Add(netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_REQ, AnswerCumuConsumeAward);
    // The previewed functions of the sample tables open past the levels a role reaches here.
    r.Add(netMacros::CS_CMD_FUNC_OPEN_BOOTY_REQ, RefuseUncounted);
    r.Add(netMacros::CS_CMD_COLLECT_ACT_RECV_REQ, AnswerCollectTask);
    r.Add(netMacros::CS_CMD_COLLECT_ACT_ROUND_RECV_REQ, AnswerCollectRound);
    // Registered ahead of CountConsumption for role login.
    r.AddRoleEnterPush(PushSignInsAtEnter);
    // At a role's first login this stores the balance its counting starts from. At later ones it
    // picks up a balance that changed since the last look.
    r.AddRoleEnterPush(CountConsumption);
    // The same function also runs on model changes, so diamonds spent in other features count
    // toward the tiers too.
    r.AddChangeWatch(CountConsumption);
    // Both listeners hear of a charge and work independently: buying the carnival's paid gift can
    // also raise the day's and the week's charge totals.
    AddChargeListener(OnSignInCharge);
    AddChargeListener(OnCarnivalCharge);
    // The client works a seven-day programme's red dots out when its state arrives, and only while the
    // programme's function is open: the states go again once the role knows its functions.
    r.AddEventListener(kEventFunctionsSent, [](Request& req) {
        // The event may come without a role, in which case nothing is sent. The states are sent
        // without their configuration, which went out at login.
        if (PlayerModel* p = req.Player()) {
            PushSevenData(req, *p);
            PushNoviceData(req, *p);
        }
    });
}

}  // namespace StandIn
