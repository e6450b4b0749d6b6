// The missions' requests: daily missions with the day's activity boxes, achievements, month-card
// challenge missions and dispatch missions. Progress comes from role events (a won stage) and the role
// login; every claim grants what the sample booty table gives. A role's state is kept in its model under
// "missions"; days turn at 05:00 in UTC+8. Dispatch missions run on the server clock (Request::Now), which
// tests move with GameServerStandIn::SetServerTime.
#include <algorithm>
#include <string>
#include <vector>

#include "config/schema/Booty.h"
#include "config/schema/Hero.h"
#include "config/schema/Achievement.h"
#include "config/schema/Mission.h"
#include "config/schema/WorldBoss.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

using net::netMacros;

namespace {

// Refusals, as the client has their texts.
constexpr int32_t kMissionNotDone = 21049004;
// Covers each way the sent heroes can fail HeroesFit: wrong count, not owned, sent twice, too
// weak, wrong profession or away.
constexpr int32_t kMissionBadHeroes = 21049005;
constexpr int32_t kMissionNoRefresh = 20490003;
// Shares the general currency code, so a refresh the role cannot pay is refused with the same
// number as kCurrencyShort.
constexpr int32_t kMissionMoneyShort = kCurrencyShort;

// The two behavior values are compared with Behavior.Type of the table rows, so they must agree
// with the numbers in the tables.
constexpr int32_t kBehaviorStageWon = 1;
constexpr int32_t kBehaviorLogin = 2;
// Comes to 10800 seconds: eight hours turn UTC into local time, and five taken off move 05:00 to
// the day boundary. At 21:00 UTC, which is 05:00 in UTC+8, the sum reaches 24:00 and the day
// number goes up by one.
constexpr int64_t kMissionDayOffset = 8 * 3600 - 5 * 3600;

// The day's activity boxes: the degree each needs and its booty.
struct MissionBox {
    // Also the box's identity: claims name it by this number and "boxes" stores it, so two boxes
    // must not share a degree.
    uint32_t degree;
    // Several booty rows can carry the same id; PushDaily lists each of them as one item of the
    // box.
    uint32_t bootyId;
};
constexpr MissionBox kMissionBoxes[] = {{20, 6001}, {40, 6002}, {60, 6003}, {80, 6001}, {100, 6002}};

// The dispatch rules the server sends with its configuration.
constexpr uint32_t kOfferRefreshTimesMax = 5;
// The size the offer is first filled to, and the base from which RefreshOffer works out how many
// missions it may replace.
constexpr uint32_t kOfferMissionNumMax = 4;
// The most missions one refresh replaces; fewer idle ones lower both the number and the price.
constexpr uint32_t kOfferRefreshMissionNum = 3;
// Diamonds for each mission replaced, so a paid refresh of three costs 3 * 20 = 60.
constexpr uint32_t kOfferPriceRate = 20;
// This is what the client is told; RefreshOffer takes the price from p->diamond directly, so a
// change of currency has to be made in both places.
constexpr uint32_t kOfferMoneyType = 3;  // diamonds

// Gives the role's stored mission state, after starting a new day in it if needed. No timer turns
// the day: it happens on the first call after 05:00, so code that reads "missions" has to come
// through here or it may see yesterday's values.
nlohmann::json& MissionState(PlayerModel& p, uint32_t now) {
    nlohmann::json& m = p.Feature("missions");
    const int64_t day = (static_cast<int64_t>(now) + kMissionDayOffset) / 86400;
    // Tests for a different day, not a later one, so a server clock moved back across 05:00 also
    // clears the daily members.
    if (!m.contains("day") || m["day"] != day) {
        m["day"] = day;
        m["daily"] = nlohmann::json::object();
        m["boxes"] = nlohmann::json::array();
        m["degree"] = 0;
        m["refreshCnt"] = 0;
        m["freeUsed"] = false;
    }
    // Stands outside the day test because these members outlive the day: achievements, challenge
    // progress and running dispatches carry on past 05:00.
    EnsureMembers(m, {"achieve", "challenge"}, nlohmann::json::value_t::object);
    EnsureMembers(m, {"offer"}, nlohmann::json::value_t::array);
    return m;
}

// Reads a missing or non-integer member as 0, which the callers take as "not yet": no progress,
// not complete, not drawn, not started.
int64_t MissionNum(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// One progress entry: progress "p", completion time "t", drawn "d".
nlohmann::json& Progress(nlohmann::json& list, uint32_t id) {
    // JSON object keys are strings, hence the conversion. Indexing inserts a missing id, so even a
    // push or a refused claim can create an entry. The object is map-based, so the returned
    // reference stays valid while other ids are added.
    nlohmann::json& e = list[std::to_string(id)];
    if (!e.is_object()) e = {{"p", 0}, {"t", 0}, {"d", 0}};
    return e;
}

// Moves one entry on by one event, if the row's behavior is of the event's kind. With a maximum of
// 3, stage wins take "p" through 1, 2 and 3; the third sets "t", and further wins leave the entry
// as it is, so the completion time is kept.
void Advance(nlohmann::json& e, int32_t behavior, uint32_t max, uint32_t now, int32_t kind) {
    if (behavior != kind || MissionNum(e, "t") != 0) return;
    // A maximum of 0 counts as 1, so such a mission still needs one event and shows 1 of 1 when
    // complete.
    const int64_t goal = std::max<uint32_t>(max, 1);
    // A log-in fills the goal at once, whatever the maximum; a won stage adds one and stops at the
    // goal.
    e["p"] = kind == kBehaviorLogin ? goal : std::min(goal, MissionNum(e, "p") + 1);
    if (MissionNum(e, "p") >= goal) e["t"] = now;
}

// The claim loops set "d" as soon as this holds, which is what keeps a second claim from paying
// again.
bool ProgressClaimable(const nlohmann::json& e) { return MissionNum(e, "t") != 0 && MissionNum(e, "d") == 0; }

// A template because the daily, achievement and challenge entries are separate package types that
// share these four field names.
template <class E>
void FillProgress(const nlohmann::json& e, uint32_t max, E& out) {
    out.Progress = static_cast<int32_t>(MissionNum(e, "p"));
    // Uses the same lower limit of 1 as Advance, so a complete entry's progress equals the maximum
    // sent with it.
    out.ProgressMax = static_cast<int32_t>(std::max<uint32_t>(max, 1));
    out.CompleteTime = static_cast<uint32_t>(MissionNum(e, "t"));
    out.HaveDrawn = static_cast<uint8_t>(MissionNum(e, "d") != 0 ? 1 : 0);
}

// Every mission kind advances on the event.
void AdvanceAll(Request& req, int32_t kind) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    // Turns the day before anything advances, so a stage won just after 05:00 counts for the new
    // day's missions.
    nlohmann::json& m = MissionState(*p, req.Now());
    for (const auto& row : req.Tables().Config<ResDef::MissionConfig>())
        Advance(Progress(m["daily"], row->MissionID), row->Behavior.Type, row->MaxProgress, req.Now(), kind);
    // Achievements and challenge missions go through the same Advance as the daily ones; what
    // differs is that their lists are not cleared at the day turn.
    for (const auto& row : req.Tables().Config<ResDef::AchieveBaseConfig>())
        Advance(Progress(m["achieve"], row->ID), row->Behavior.Type, row->MaxProgress, req.Now(), kind);
    for (const auto& row : req.Tables().Config<ResDef::YueKaTaskConfig>())
        Advance(Progress(m["challenge"], row->MissionID), row->Behavior.Type, row->MaxProgress, req.Now(), kind);
    // No model part is named, since advancing touches the mission state alone and grants nothing.
    req.Changed(0);
}

// Sends the mission list and then the degree with its boxes, both rebuilt from the tables and the
// state. The role is dereferenced without a test, so callers check req.Player() first; the same
// holds for the other pushes of role state below.
void PushDaily(Request& req) {
    nlohmann::json& m = MissionState(*req.Player(), req.Now());
    req.Push(netMacros::CS_CMD_DAILYMISSION_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSDailyMissionNotify& n = *body.DailyMissionNotify();
        n.FullList = 1;
        n.DailyMissionCnt = 0;
        for (const auto& row : req.Tables().Config<ResDef::MissionConfig>()) {
            // The package's list has a fixed size; rows past it are not sent, though they still
            // advance and can be claimed.
            if (n.DailyMissionCnt >= static_cast<int32_t>(n.DailyMissionList.size())) break;
            net::CSDailyMissionEntry& e = n.DailyMissionList[static_cast<size_t>(n.DailyMissionCnt++)];
            e.MissionID = row->MissionID;
            e.ActiveDegree = row->ActiveDegree;
            FillProgress(Progress(m["daily"], row->MissionID), row->MaxProgress, e);
        }
    });
    req.Push(netMacros::CS_CMD_DAILYMISSION_ACTIVE_DATA_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSDailyMissionActiveDataNotify& n = *body.DailyMissionActiveDataNotify();
        const int64_t degree = MissionNum(m, "degree");
        n.ActiveDegree = static_cast<uint32_t>(degree);
        n.ActiveAwardNum = 0;
        for (const MissionBox& box : kMissionBoxes) {
            net::CSDailyMissionActiveEntry& e = n.ActiveAwardList[n.ActiveAwardNum++];
            e.ActiveDegree = box.degree;
            // The state keeps no time at which a box was reached, so an open box carries the time
            // of this push and a closed one 0.
            e.CompleteTime = degree >= box.degree ? req.Now() : 0;
            // "boxes" holds the degrees claimed today and is emptied at the day turn, which makes
            // the boxes claimable again.
            e.HaveDrawn = std::find(m["boxes"].begin(), m["boxes"].end(), box.degree) != m["boxes"].end() ? 1 : 0;
            e.BootyAwardList.AwardItemCnt = 0;
            for (const auto& row : req.Tables().Config<ResDef::BootyConfig>()) {
                // Skips on instead of stopping, because the rows of one booty need not lie next to
                // each other in the table.
                if (row->BootyID != box.bootyId || e.BootyAwardList.AwardItemCnt >= static_cast<int32_t>(e.BootyAwardList.AwardItem.size())) continue;
                net::CSBootyAwardItem& item = e.BootyAwardList.AwardItem[static_cast<size_t>(e.BootyAwardList.AwardItemCnt++)];
                item.AwardItemType = row->ItemType;
                item.AwardItemID = row->ItemID;
                item.AwardItemCnt = row->ItemCnt;
            }
        }
    });
}

// Goes by the table and not by the stored entries, so an achievement the role has never advanced
// is sent too, with progress 0.
void PushAchieve(Request& req) {
    nlohmann::json& m = MissionState(*req.Player(), req.Now());
    req.Push(netMacros::CS_CMD_ACHIEVE_NOTIFY_RES, [&](net::CSPkgBody& body) {
        net::CSAchieveNotifyRes& n = *body.AchieveNotifyRes();
        n.FullList = 1;
        n.AchieveCnt = 0;
        for (const auto& row : req.Tables().Config<ResDef::AchieveBaseConfig>()) {
            if (n.AchieveCnt >= static_cast<int32_t>(n.ArrAchieve.size())) break;
            net::CSAchieveEntry& e = n.ArrAchieve[static_cast<size_t>(n.AchieveCnt++)];
            e.AchieveID = row->ID;
            FillProgress(Progress(m["achieve"], row->ID), row->MaxProgress, e);
        }
    });
}

// Sends the month-card missions with progress gathered across days, as MissionState clears "daily"
// but not "challenge".
void PushChallenge(Request& req) {
    nlohmann::json& m = MissionState(*req.Player(), req.Now());
    req.Push(netMacros::CS_CMD_NOTIFY_YUEKA_TASK_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyYueKaTaskData& n = *body.NotifyYueKaTaskData();
        n.TaskCnt = 0;
        for (const auto& row : req.Tables().Config<ResDef::YueKaTaskConfig>()) {
            if (n.TaskCnt >= static_cast<int32_t>(n.TaskList.size())) break;
            net::CSYueKaTaskEntry& e = n.TaskList[static_cast<size_t>(n.TaskCnt++)];
            e.MissionID = row->MissionID;
            FillProgress(Progress(m["challenge"], row->MissionID), row->MaxProgress, e);
        }
    });
}

// ---- dispatch

const ResDef::RewardMissionConfig* OfferRow(const Request& req, uint32_t id) {
    // The result points at the table's own row, which the table keeps owning. An id without a row
    // gives null, and callers test for that before using it.
    for (const auto& row : req.Tables().Config<ResDef::RewardMissionConfig>())
        if (row->MissionID == id) return row.get();
    return nullptr;
}

// Fills the offer on first use with the table's first four missions. Afterwards missions are
// replaced in place and not removed, so a claimed one stays listed with "got" set until a refresh
// takes its slot. The reference leads into the role's stored state, so writes through it are kept.
nlohmann::json& Offer(Request& req) {
    nlohmann::json& m = MissionState(*req.Player(), req.Now());
    nlohmann::json& offer = m["offer"];
    // "start" 0 means not sent out and "got" 0 not yet paid; the other dispatch functions tell a
    // mission's stage from these two.
    if (offer.empty())
        for (const auto& row : req.Tables().Config<ResDef::RewardMissionConfig>())
            if (offer.size() < kOfferMissionNumMax) offer.push_back({{"id", row->MissionID}, {"start", 0}, {"heroes", nlohmann::json::array()}, {"got", 0}});
    return offer;
}

// Ready means started, unpaid and its time run. The limit is inclusive: a start at 1760000000 with
// 3600 seconds required is claimable from 1760003600 on.
bool OfferClaimable(const Request& req, const nlohmann::json& o) {
    const ResDef::RewardMissionConfig* row = OfferRow(req, o.value("id", 0u));
    const int64_t start = MissionNum(o, "start");
    // The difference is signed and 64 bits wide, so a clock set back before the start gives a
    // negative time and not a huge one.
    return row != nullptr && start != 0 && MissionNum(o, "got") == 0 && static_cast<int64_t>(req.Now()) - start >= row->RequiredTime;
}

// A mission whose time has run no longer counts as running even while its award waits, so its
// heroes are free for another dispatch before the claim.
bool OfferRunning(const Request& req, const nlohmann::json& o) {
    return MissionNum(o, "start") != 0 && MissionNum(o, "got") == 0 && !OfferClaimable(req, o);
}

// Depends on the tables and the constants above, not on the role, and is therefore sent at role
// entry and not after each dispatch change.
void PushOfferConfig(Request& req) {
    req.Push(netMacros::CS_CMD_REWARD_MISSION_CONFIG_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSRewardMissionConfigNotify& n = *body.RewardMissionConfigNotify();
        n.MissionConfigCnt = 0;
        for (const auto& row : req.Tables().Config<ResDef::RewardMissionConfig>()) {
            if (n.MissionConfigCnt >= n.MissionConfigList.size()) break;
            net::CSRewardMissionConfigEntry& e = n.MissionConfigList[n.MissionConfigCnt++];
            e.MissionID = row->MissionID;
            e.MissionName = std::string(row->MissionName);
            e.RewardIcon = std::string(row->RewardIcon);
            e.RequiredTime = row->RequiredTime;
            e.MissionQuality = row->MissionQuality;
            e.RefreshWeight = row->RefreshWeight;
            e.HeroQualityMin = row->HeroQualityMin;
            e.HeroStarMin = row->HeroStarMin;
            e.RequiredHeroNum = row->RequiredHeroNum;
            // The table's and the package's arrays have their own lengths, so the shorter one sets
            // the limit; the booty ids below are copied under the same rule.
            for (size_t i = 0; i < std::min(e.HeroProfessionIDList.size(), row->HeroProfessionIDList.size()); ++i)
                e.HeroProfessionIDList[i] = row->HeroProfessionIDList[i];
            e.MissionDesc = std::string(row->MissionDesc);
            for (size_t i = 0; i < std::min(e.BootyIdList.size(), row->BootyIdList.size()); ++i) e.BootyIdList[i] = row->BootyIdList[i];
            e.RoleLevelMin = row->RoleLevelMin;
        }
        // Sent from the constants that RefreshOffer enforces, so the limits and prices the client
        // shows match what the server applies.
        n.RefreshTimesMax = kOfferRefreshTimesMax;
        n.MissionNumMax = kOfferMissionNumMax;
        n.RefreshMissionNum = kOfferRefreshMissionNum;
        n.MissionRefreshPriceRate = kOfferPriceRate;
        n.MissionRefreshMoneyType = kOfferMoneyType;
    });
}

void PushOffer(Request& req) {
    // Comes before the list is read because this call may still have to fill an empty offer.
    nlohmann::json& offer = Offer(req);
    const nlohmann::json& m = MissionState(*req.Player(), req.Now());
    req.Push(netMacros::CS_CMD_REWARD_MISSION_NOTIFY, [&](net::CSPkgBody& body) {
        net::CSRewardMissionNotify& n = *body.RewardMissionNotify();
        n.FullList = 1;
        n.MissionCnt = 0;
        for (const nlohmann::json& o : offer) {
            if (n.MissionCnt >= static_cast<int32_t>(n.MissionList.size())) break;
            net::CSRewardMissionEntry& e = n.MissionList[static_cast<size_t>(n.MissionCnt++)];
            e.MissionID = o.value("id", 0u);
            e.StartTime = static_cast<uint32_t>(MissionNum(o, "start"));
            e.HeroNoCount = 0;
            // The list is const here, so "heroes" must exist in each mission; both places that
            // create one write it, if only as an empty array. Values that are not unsigned
            // numbers, and heroes past the package's room, are left out.
            for (const auto& h : o["heroes"])
                if (e.HeroNoCount < e.HeroNoList.size() && h.is_number_unsigned()) e.HeroNoList[e.HeroNoCount++] = h.get<uint32_t>();
            e.RewardReceived = static_cast<uint8_t>(MissionNum(o, "got") != 0 ? 1 : 0);
        }
        // "freeUsed" goes back to false at the day turn, which gives the free refresh back.
        n.IsCanFreeRefresh = m.value("freeUsed", false) ? 0 : 1;
        n.RefreshCnt = static_cast<uint32_t>(MissionNum(m, "refreshCnt"));
        n.PaidRefreshTimes = n.RefreshCnt;
    });
}

// The award of a claimed mission, its model change recorded.
template <class Res>
void ClaimAnswer(Request& req, uint32_t parts, const net::CSBootyAwardList& list, Res* (net::CSPkgBody::*member)() const) {
    // The parts are the bits gathered from GrantBootyRows, so the change is recorded together with
    // what the award touched.
    req.Changed(parts);
    // The member pointer picks the response's accessor on the body, which lets one function answer
    // all the claim requests whose responses have a BootyList.
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo((body.*member)()->BootyList); });
}

// ---- handlers

void DrawDaily(Request& req, bool all) {
    // Serves both the single and the claim-all request. It walks the table, marks each matching
    // complete mission as drawn, adds its degree to the day and gathers the awards into one list,
    // then replies once and pushes the new state.
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    nlohmann::json& m = MissionState(*p, req.Now());
    // The single request's body is read in single mode only, as the claim-all command comes with a
    // different body.
    const uint32_t only = all ? 0 : req.Pkg().Body->DrawnDailyMissionAwardReq()->MissionID;
    net::CSBootyAwardList list;
    uint32_t parts = 0;
    bool any = false;
    for (const auto& row : req.Tables().Config<ResDef::MissionConfig>()) {
        nlohmann::json& e = Progress(m["daily"], row->MissionID);
        // In single mode other ids are passed over; in both modes an unfinished or already drawn
        // mission is.
        if ((!all && row->MissionID != only) || !ProgressClaimable(e)) continue;
        any = true;
        e["d"] = 1;
        // The degree grows on the claim and not on completion, so a finished but unclaimed mission
        // does not open a box.
        m["degree"] = MissionNum(m, "degree") + row->ActiveDegree;
        // Grants the first reward id of the row; the parts of several missions are joined bit by
        // bit for one change record.
        parts |= GrantBootyRows(*p, req.Tables(), row->RewardIdList[0], req.Now(), list);
    }
    // One refusal covers an unknown id, an unfinished mission and one already claimed; nothing has
    // been granted by then.
    if (!any) return req.ReplyResult(kMissionNotDone);
    req.Log((all ? std::string("every complete daily mission") : "daily mission " + std::to_string(only)) + " claimed by role " +
            std::to_string(p->roleId) + ": activity " + std::to_string(MissionNum(m, "degree")));
    if (all) {
        ClaimAnswer(req, parts, list, &net::CSPkgBody::DailyMissionAllAwardRes);
    } else {
        ClaimAnswer(req, parts, list, &net::CSPkgBody::DrawnDailyMissionAwardRes);
    }
    // Follows the answer because the claim raised the degree: going from 0 to 20 opens the first
    // box, and the client learns it from this push.
    PushDaily(req);
}

void DrawBox(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    nlohmann::json& m = MissionState(*p, req.Now());
    const uint32_t degree = req.Pkg().Body->DrawnDailyActiveAwardReq()->ActiveDegree;
    const MissionBox* box = nullptr;
    // The degree must match a box exactly: 20 finds the first box, while 30 finds none and leaves
    // box null for the refusal below.
    for (const MissionBox& b : kMissionBoxes)
        if (b.degree == degree) box = &b;
    const bool drawn = std::find(m["boxes"].begin(), m["boxes"].end(), degree) != m["boxes"].end();
    // Claiming does not use up degree and needs no order: at 60 the boxes of 20, 40 and 60 can
    // each be claimed once.
    if (box == nullptr || drawn || MissionNum(m, "degree") < degree) return req.ReplyResult(kMissionNotDone);
    // Stored before the grant, and read again by PushDaily to show the box as drawn.
    m["boxes"].push_back(degree);
    net::CSBootyAwardList list;
    const uint32_t parts = GrantBootyRows(*p, req.Tables(), box->bootyId, req.Now(), list);
    ClaimAnswer(req, parts, list, &net::CSPkgBody::DrawnDailyActiveAwardRes);
    PushDaily(req);
}

// Works like DrawDaily but adds no activity degree, and since "achieve" is not cleared at the day
// turn, an achievement pays once for good.
void DrawAchieve(Request& req, bool all) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    nlohmann::json& m = MissionState(*p, req.Now());
    const uint32_t only = all ? 0 : req.Pkg().Body->DrawnAchieveAwardReq()->AchieveID;
    net::CSBootyAwardList list;
    uint32_t parts = 0;
    bool any = false;
    for (const auto& row : req.Tables().Config<ResDef::AchieveBaseConfig>()) {
        nlohmann::json& e = Progress(m["achieve"], row->ID);
        if ((!all && row->ID != only) || !ProgressClaimable(e)) continue;
        any = true;
        e["d"] = 1;
        // Pays the first booty id of the row, as the daily claim does with its reward ids.
        parts |= GrantBootyRows(*p, req.Tables(), row->BootyIDList[0], req.Now(), list);
        req.Log("achievement " + std::to_string(row->ID) + " claimed by role " + std::to_string(p->roleId));
    }
    if (!any) return req.ReplyResult(kMissionNotDone);
    if (all) {
        ClaimAnswer(req, parts, list, &net::CSPkgBody::AchieveAllAwardRes);
    } else {
        ClaimAnswer(req, parts, list, &net::CSPkgBody::DrawnAchieveAwardRes);
    }
    PushAchieve(req);
}

// Same course as the achievement claim, with its own table and progress list; these rows hold a
// single reward id instead of a list.
void DrawChallenge(Request& req, bool all) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    nlohmann::json& m = MissionState(*p, req.Now());
    const uint32_t only = all ? 0 : req.Pkg().Body->YueKaTaskAwardReq()->MissionID;
    net::CSBootyAwardList list;
    uint32_t parts = 0;
    bool any = false;
    for (const auto& row : req.Tables().Config<ResDef::YueKaTaskConfig>()) {
        nlohmann::json& e = Progress(m["challenge"], row->MissionID);
        if ((!all && row->MissionID != only) || !ProgressClaimable(e)) continue;
        any = true;
        e["d"] = 1;
        parts |= GrantBootyRows(*p, req.Tables(), row->RewardId, req.Now(), list);
    }
    // Leaves before any change is recorded or pushed, so a refused claim sends just its result.
    if (!any) return req.ReplyResult(kMissionNotDone);
    if (all) {
        ClaimAnswer(req, parts, list, &net::CSPkgBody::YueKaTaskAllAwardRes);
    } else {
        ClaimAnswer(req, parts, list, &net::CSPkgBody::YueKaTaskAwardRes);
    }
    PushChallenge(req);
}

// Gives the table's description of a hero, which holds the profession and grading; the star comes
// from the role's own entry. Null for an id without a row, which HeroesFit treats as unfit.
const ResDef::HeroBaseConfig* HeroRow(const Request& req, uint32_t heroId) {
    for (const auto& row : req.Tables().Config<ResDef::HeroBaseConfig>())
        if (row->HeroID == heroId) return row.get();
    return nullptr;
}

// The heroes must be the role's, free, of the least quality and star, and match the mission's
// professions as a multiset.
bool HeroesFit(Request& req, const ResDef::RewardMissionConfig& row, const net::CSStartRewardMissionReq& start, const nlohmann::json& offer) {
    // The count comes from the client, so it is brought into 0 to the list's size before it is
    // used as an index: -1 becomes 0.
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(start.HeroNOCount, 0, static_cast<int32_t>(start.HeroNOList.size())));
    if (n != row.RequiredHeroNum) return false;
    // A working copy of the professions still to be filled. For 1 and 2, a hero of profession 2
    // strikes out the 2 and the next must have 1, so the order sent does not matter, but two
    // heroes of profession 1 fail at the second.
    std::vector<int32_t> wanted(row.HeroProfessionIDList.begin(), row.HeroProfessionIDList.begin() + std::min<size_t>(n, row.HeroProfessionIDList.size()));
    std::vector<uint32_t> seen;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t no = start.HeroNOList[i];
        const HeroEntry* hero = req.Player()->HeroByNo(no);
        const ResDef::HeroBaseConfig* base = hero ? HeroRow(req, hero->heroId) : nullptr;
        // Refuses a hero the role does not own, one without a table row, and one sent twice, who
        // would otherwise fill two places.
        if (base == nullptr || std::find(seen.begin(), seen.end(), no) != seen.end()) return false;
        seen.push_back(no);
        if (base->Grading < row.HeroQualityMin || hero->star < row.HeroStarMin) return false;
        auto it = std::find(wanted.begin(), wanted.end(), static_cast<int32_t>(base->ProfessionID));
        if (it == wanted.end()) return false;
        wanted.erase(it);
        // Looks through the whole offer, since a hero may be away on a different mission than the
        // one being started.
        for (const nlohmann::json& o : offer)
            if (OfferRunning(req, o) && std::find(o["heroes"].begin(), o["heroes"].end(), no) != o["heroes"].end()) return false;
    }
    return true;
}

void StartOffer(Request& req) {
    if (req.Player() == nullptr) return req.ReplyResult(kNoRole);
    const net::CSStartRewardMissionReq& start = *req.Pkg().Body->StartRewardMissionReq();
    // Fetched before the search, so that a role without an offer gets one first.
    nlohmann::json& offer = Offer(req);
    const ResDef::RewardMissionConfig* row = OfferRow(req, start.MissionID);
    auto it = std::find_if(offer.begin(), offer.end(), [&](const nlohmann::json& o) { return o.value("id", 0u) == start.MissionID; });
    // A claimed mission keeps its start time, so it cannot be started again either; its slot has
    // to be refreshed first. This test precedes the hero check, so a started mission is refused as
    // such and not for its heroes, who are away on it.
    if (row == nullptr || it == offer.end() || MissionNum(*it, "start") != 0) return req.ReplyResult(kMissionNotDone);
    if (!HeroesFit(req, *row, start, offer)) return req.ReplyResult(kMissionBadHeroes);
    (*it)["start"] = req.Now();
    (*it)["heroes"] = std::vector<uint32_t>(start.HeroNOList.begin(), start.HeroNOList.begin() + start.HeroNOCount);
    // Sending heroes out takes nothing from the role, so no model part is named.
    req.Changed(0);
    req.ReplyResult(0);
    PushOffer(req);
}

// Pays one ready dispatch, or all ready ones when IsOneKey is set, into a single award list.
void FinishOffer(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const net::CSFinishRewardMissionReq& fin = *req.Pkg().Body->FinishRewardMissionReq();
    net::CSBootyAwardList list;
    uint32_t parts = 0;
    bool any = false;
    for (nlohmann::json& o : Offer(req)) {
        const uint32_t id = o.value("id", 0u);
        // With IsOneKey set the mission id is ignored, and missions still running are passed over
        // without failing the request.
        if ((fin.IsOneKey == 0 && id != fin.MissionID) || !OfferClaimable(req, o)) continue;
        any = true;
        // "start" is left as it is; together with "got" it marks the slot as idle for
        // RefreshOffer.
        o["got"] = 1;
        // OfferClaimable has already needed this row for its required time, so it is found here as
        // well.
        if (const ResDef::RewardMissionConfig* row = OfferRow(req, id)) parts |= GrantBootyRows(*p, req.Tables(), row->BootyIdList[0], req.Now(), list);
    }
    if (!any) return req.ReplyResult(kMissionNotDone);
    ClaimAnswer(req, parts, list, &net::CSPkgBody::FinishRewardMissionRes);
    PushOffer(req);
}

void RefreshOffer(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    nlohmann::json& m = MissionState(*p, req.Now());
    nlohmann::json& offer = Offer(req);
    std::vector<size_t> idle;
    // A mission is idle before its start and after its claim. Running ones, and finished ones not
    // yet claimed, keep their slots, so a refresh cannot cost the role an award.
    for (size_t i = 0; i < offer.size(); ++i)
        if (MissionNum(offer[i], "start") == 0 || MissionNum(offer[i], "got") != 0) idle.push_back(i);
    // With a full offer of four this comes to the idle count, at most 3: four idle give 3, two
    // idle give 2, and none gives 0, which is refused below.
    const int64_t n = std::min<int64_t>(kOfferRefreshMissionNum, static_cast<int64_t>(kOfferMissionNumMax + idle.size()) - static_cast<int64_t>(offer.size()));
    // The free refresh counts too, so a day allows five in all: one free and four paid.
    if (n < 1 || MissionNum(m, "refreshCnt") >= kOfferRefreshTimesMax) return req.ReplyResult(kMissionNoRefresh);
    const bool free = !m.value("freeUsed", false);
    const uint32_t price = free ? 0 : kOfferPriceRate * static_cast<uint32_t>(n);
    // Tested before anything changes, so a refusal leaves the counter and the offer alone, and the
    // unsigned subtraction below cannot wrap.
    if (p->diamond < price) return req.ReplyResult(kMissionMoneyShort);
    p->diamond -= price;
    m["freeUsed"] = true;
    m["refreshCnt"] = MissionNum(m, "refreshCnt") + 1;
    // The idle missions give way to the table's next ones, in turn.
    const auto& rows = req.Tables().Config<ResDef::RewardMissionConfig>();
    // The counter was just raised, so the day's first refresh begins at row index 1 and the second
    // at 2. With five rows the third takes 3, 4 and 0.
    size_t next = static_cast<size_t>(MissionNum(m, "refreshCnt"));
    // The test for empty rows also guards the remainder below, which would otherwise divide by
    // zero.
    for (int64_t k = 0; k < n && static_cast<size_t>(k) < idle.size() && !rows.empty(); ++k) {
        const uint32_t id = rows[(next++) % rows.size()]->MissionID;
        // Written into the same slot, so the other missions keep their places; the old heroes and
        // claim mark go with the old entry.
        offer[idle[static_cast<size_t>(k)]] = {{"id", id}, {"start", 0}, {"heroes", nlohmann::json::array()}, {"got", 0}};
    }
    // The base part is named when diamonds were taken; a free refresh changes the mission state
    // alone.
    req.Changed(price > 0 ? ModelPart::kBase : 0);
    req.ReplyResult(0);
    PushOffer(req);
}

void PushAllMissions(Request& req) {
    if (req.Player() == nullptr) return;
    // Runs before the pushes so that log-in missions already go out complete. A second log-in on
    // the same day finds their "t" set and changes nothing.
    AdvanceAll(req, kBehaviorLogin);
    PushDaily(req);
    PushAchieve(req);
    PushChallenge(req);
    // Precedes PushOffer, so the client has the missions' descriptions before the offer names them
    // by id.
    PushOfferConfig(req);
    PushOffer(req);
}

}  // namespace

void RegisterMissionsHandlers(HandlerRegistry& registry) {
    // A handler receives the request alone, so the lambdas fix whether one or all complete
    // missions are claimed.
    registry.Add(netMacros::CS_CMD_DRAWN_DAILY_MISSION_AWARD_REQ, [](Request& req) { DrawDaily(req, false); });
    registry.Add(netMacros::CS_CMD_DAILYMISSION_ALL_AWARD_REQ, [](Request& req) { DrawDaily(req, true); });
    registry.Add(netMacros::CS_CMD_DRAWN_DAILY_ACTIVE_AWARD_REQ, &DrawBox);
    registry.Add(netMacros::CS_CMD_DRAWN_ACHIEVE_AWARD_REQ, [](Request& req) { DrawAchieve(req, false); });
    registry.Add(netMacros::CS_CMD_ACHIEVE_ALL_AWARD_REQ, [](Request& req) { DrawAchieve(req, true); });
    registry.Add(netMacros::CS_CMD_YUEKA_TASK_AWARD_REQ, [](Request& req) { DrawChallenge(req, false); });
    registry.Add(netMacros::CS_CMD_YUEKA_TASK_ALL_AWARD_REQ, [](Request& req) { DrawChallenge(req, true); });
    registry.Add(netMacros::CS_CMD_START_REWARD_MISSION_REQ, &StartOffer);
    registry.Add(netMacros::CS_CMD_FINISH_REWARD_MISSION_REQ, &FinishOffer);
    registry.Add(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ, &RefreshOffer);
    // Brings an entering role up to date without a request for it.
    registry.AddRoleEnterPush(&PushAllMissions);
    // Advances first and then pushes the three lists a win can move; dispatches depend on time
    // alone and are not sent. The role is tested here as well as in AdvanceAll, because the pushes
    // dereference it.
    registry.AddEventListener(kEventStageWon, [](Request& req) {
        if (req.Player() == nullptr) return;
        AdvanceAll(req, kBehaviorStageWon);
        PushDaily(req);
        PushAchieve(req);
        PushChallenge(req);
    });
}

}  // namespace StandIn
