// The role's level, talents and the official rank on the stand-in server. The level rises when the
// role's experience fills it (RaiseRoleLevel, run by the server with every change of the base data),
// with the level's award in a level-up award notification.
// Talents are kept in the role's "talent" record
// (active normal and special ids in order of activation) and bought along the tables' chains with gold
// or talent points (currency 9); every unlock answers with the result and the talent id and pushes the
// whole talent state. The rank is kept in the "officer" record with one entry per task of the current
// rank: its progress (set by whoever drives the role; nothing here counts it), and whether its reward
// was claimed. A claim grants the task's booty; a promotion takes the rank's items, grants its
// up-reward and moves to the next rank with fresh tasks. Both push the rank state.
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/schema/Booty.h"
#include "config/schema/Head.h"
#include "config/schema/PlayerLevel.h"
#include "config/schema/Skill.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/FashionRankGuide.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/SignSkinTalent.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

// Turns filled experience into levels, grants the awards and reports them together. If a role goes
// from 4 to 6 and the award for 6 fills level 7, the second pass handles 7, and the role gets one
// notification with all the awards.
void RaiseRoleLevel(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    const uint16_t from = p->level;
    auto awards = std::make_unique<net::CSBootyAwardList>();
    uint32_t parts = 0;
    // A level's award may hold experience of its own: the levels it fills follow.
    for (std::vector<uint16_t> reached = FillLevels(*p, req.Tables()); !reached.empty(); reached = FillLevels(*p, req.Tables()))
        for (uint16_t level : reached)
            for (const auto& row : req.Tables().Config<ResDef::PlayerExpConfig>())
                if (row->Level == level && row->BootyAward != 0) parts |= GrantBootyRows(*p, req.Tables(), row->BootyAward, req.Now(), *awards);
    // Without a new level nothing is reported, pushed or raised, so calling this after a change
    // that filled no level has no visible effect.
    if (p->level == from) return;
    req.Changed(parts | ModelPart::kBase);
    req.Log("role " + std::to_string(p->roleId) + " level " + std::to_string(from) + " -> " + std::to_string(p->level));
    // One message for the whole climb, after the awards of all passes have been gathered in the
    // list.
    req.Push(net::netMacros::CS_CMD_BOOTY_NOTIFY_RES, [&](net::CSPkgBody& body) {
        body.BootyNotifyRes()->GetBootyType = static_cast<uint32_t>(net::GetBootyType::GET_BOOTY_TYPE_LV_UP);
        awards->CopyTo(body.BootyNotifyRes()->BootyList);
    });
    // Raised once per call, however many levels were gained, and after the new level and its
    // awards are in the role.
    req.RaiseEvent(kEventLevelUp);
}

namespace {

using net::netMacros;

constexpr int32_t kCurrencyTalentPoint = 9;

// ---- talents

nlohmann::json& TalentState(PlayerModel& p) {
    // Creates the record on first use and returns a reference into the role, so ids pushed to its
    // lists are kept. The order of the ids matters: the last one decides which talent may follow.
    nlohmann::json& s = p.Feature("talent");
    if (!s.is_object()) s = nlohmann::json::object();
    EnsureMembers(s, {"normal", "special"}, nlohmann::json::value_t::array);
    return s;
}

// First row whose id field equals id, or null. The field is passed as a member pointer because the
// tables name it differently, for example TalentID and SPTalentID; it has to be a uint32_t.
template <class T>
const T* ById(Request& req, uint32_t id, uint32_t T::*key) {
    for (const auto& row : req.Tables().Config<T>())
        if ((*row).*key == id) return row.get();
    return nullptr;
}

// Skips whatever isn't stored as an unsigned number. Code that adds an id must therefore store it
// unsigned, or the talent would be kept in the record but never seen as active.
std::vector<uint32_t> Ids(const nlohmann::json& list) {
    std::vector<uint32_t> out;
    for (const auto& v : list)
        if (v.is_number_unsigned()) out.push_back(v.get<uint32_t>());
    return out;
}

// Works out the whole talent state at once: a copy of the record, the talent points and the summed
// fight value. The returned function needs neither the request nor the role. Call it after the
// unlock is recorded, so the new talent and the reduced points are included.
BodyFill TalentData(Request& req, PlayerModel& p) {
    const nlohmann::json s = TalentState(p);
    const uint32_t points = *CurrencyOf(p, kCurrencyTalentPoint);
    int32_t fight = 0;
    // Ids without a table row are still sent in the list below but add nothing to the fight value.
    for (uint32_t id : Ids(s["normal"]))
        if (const auto* row = ById<ResDef::NormalTalentConfig>(req, id, &ResDef::NormalTalentConfig::TalentID))
            fight += static_cast<int32_t>(row->ExtraFightVal);
    for (uint32_t id : Ids(s["special"]))
        if (const auto* row = ById<ResDef::SpecialTalentConfig>(req, id, &ResDef::SpecialTalentConfig::SPTalentID))
            fight += static_cast<int32_t>(row->ExtraFightVal);
    return [s, points, fight](net::CSPkgBody& body) {
        net::CSNotifyTalentData& n = *body.NotifyTalentData();
        n.TalentPoint = static_cast<int32_t>(points);
        // Ids beyond the size of the fixed array are dropped, though their fight value is still in
        // the sum.
        for (uint32_t id : Ids(s["normal"]))
            if (n.NormalCount < static_cast<int32_t>(n.NormalList.size()))
                n.NormalList[static_cast<size_t>(n.NormalCount++)] = static_cast<int32_t>(id);
        for (uint32_t id : Ids(s["special"]))
            if (n.SpecialCount < static_cast<int32_t>(n.SpecialList.size()))
                n.SpecialList[static_cast<size_t>(n.SpecialCount++)] = static_cast<int32_t>(id);
        n.AddFightValue = fight;
    };
}

// The next normal talent: the first row, or the latest active one's next.
uint32_t NextNormal(Request& req, const std::vector<uint32_t>& active) {
    // Returns 0 when there is no next talent: an empty table, the end of the chain, or a latest
    // talent that has no row. With a chain 1, 2, 3 and {1, 2} active, the answer is 3.
    const auto& rows = req.Tables().Config<ResDef::NormalTalentConfig>();
    if (active.empty()) return rows.empty() ? 0 : rows.front()->TalentID;
    const auto* latest = ById<ResDef::NormalTalentConfig>(req, active.back(), &ResDef::NormalTalentConfig::TalentID);
    return latest ? latest->NextTalentID : 0;
}

// Same walk as NextNormal on the special chain, which advances by itself; its tie to the normal
// talents is checked in UnlockSpecial.
uint32_t NextSpecial(Request& req, const std::vector<uint32_t>& active) {
    const auto& rows = req.Tables().Config<ResDef::SpecialTalentConfig>();
    if (active.empty()) return rows.empty() ? 0 : rows.front()->SPTalentID;
    const auto* latest =
        ById<ResDef::SpecialTalentConfig>(req, active.back(), &ResDef::SpecialTalentConfig::SPTalentID);
    return latest ? latest->NextTalentID : 0;
}

// Both answers have the same two fields but different types, so the body accessor is passed in and
// Res is deduced from it. The id is sent back on refusals as well.
template <class Res>
void TalentAnswer(Request& req, int32_t ret, int32_t talentId, Res* (net::CSPkgBody::*member)() const) {
    req.Reply([&](net::CSPkgBody& body) {
        Res& r = *(body.*member)();
        r.Result.Ret = ret;
        r.TalentID = talentId;
    });
}

void UnlockNormal(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const int32_t id = req.Pkg().Body->ActiviteNormalTalentReq()->TalentID;
    nlohmann::json& s = TalentState(*p);
    const std::vector<uint32_t> active = Ids(s["normal"]);
    const auto* row =
        ById<ResDef::NormalTalentConfig>(req, static_cast<uint32_t>(id), &ResDef::NormalTalentConfig::TalentID);
    auto answer = [&](int32_t ret) { TalentAnswer(req, ret, id, &net::CSPkgBody::ActiviteNormalTalentRes); };
    // Talents can't be skipped or bought twice, because only the next of the chain passes. The id
    // <= 0 test is needed since NextNormal returns 0 at the end of the chain, which a request for
    // 0 would match.
    if (row == nullptr || id <= 0 || NextNormal(req, active) != static_cast<uint32_t>(id) || p->level < row->LevelLimt)
        return answer(kNotSupported);
    // Checked before subtracting, as gold is unsigned and would wrap round below zero.
    if (p->gold < row->CostGoldCnt) return answer(kCurrencyShort);
    p->gold -= row->CostGoldCnt;
    // The cast keeps the json number unsigned. Stored as a signed int, it would be skipped by Ids
    // and the chain would not advance.
    s["normal"].push_back(static_cast<uint32_t>(id));
    req.Changed(ModelPart::kBase);
    answer(0);
    req.Push(netMacros::CS_CMD_NOTIFY_TALENT_DATA, TalentData(req, *p));
}

// Runs like UnlockNormal on the special chain, with one more condition and with talent points as
// the price.
void UnlockSpecial(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const int32_t id = req.Pkg().Body->ActiviteSpecialTalentReq()->TalentID;
    nlohmann::json& s = TalentState(*p);
    const std::vector<uint32_t> active = Ids(s["special"]);
    const auto* row =
        ById<ResDef::SpecialTalentConfig>(req, static_cast<uint32_t>(id), &ResDef::SpecialTalentConfig::SPTalentID);
    auto answer = [&](int32_t ret) { TalentAnswer(req, ret, id, &net::CSPkgBody::ActiviteSpecialTalentRes); };
    if (row == nullptr || id <= 0 || NextSpecial(req, active) != static_cast<uint32_t>(id) || p->level < row->LevelLimt)
        return answer(kNotSupported);
    // The milestone's first normal talent must be active.
    uint32_t first = 0;
    // Takes the first normal talent, in table order, with the special one's TalentLv. If that
    // talent has id 46, then 46 has to be among the active normal ids; later talents of the same
    // level are not required.
    for (const auto& n : req.Tables().Config<ResDef::NormalTalentConfig>())
        if (n->TalentLv == row->TalentLv) {
            first = n->TalentID;
            break;
        }
    const std::vector<uint32_t> normal = Ids(s["normal"]);
    // Where no normal talent has this level, first is still 0. UnlockNormal never stores 0, so the
    // request is refused.
    if (std::find(normal.begin(), normal.end(), first) == normal.end()) return answer(kNotSupported);
    // Points into the role's own wallet, so the subtraction below is the payment itself. The
    // refusals for rank in the chain, level and milestone are already behind it.
    uint32_t* points = CurrencyOf(*p, kCurrencyTalentPoint);
    if (*points < row->CostMoneyCnt) return answer(kCurrencyShort);
    *points -= row->CostMoneyCnt;
    s["special"].push_back(static_cast<uint32_t>(id));
    req.Changed(ModelPart::kCurrencies);
    answer(0);
    req.Push(netMacros::CS_CMD_NOTIFY_TALENT_DATA, TalentData(req, *p));
}

// ---- official rank

const ResDef::GuanZhiConfig* Rank(Request& req, uint32_t id) {
    return ById<ResDef::GuanZhiConfig>(req, id, &ResDef::GuanZhiConfig::GuanZhiID);
}

// Tasks that share the rank's TaskID, in table order. The sub id tells them apart, and an unknown
// id gives an empty list.
std::vector<const ResDef::GuanZhiTaskConfig*> Tasks(Request& req, uint32_t taskId) {
    std::vector<const ResDef::GuanZhiTaskConfig*> out;
    for (const auto& row : req.Tables().Config<ResDef::GuanZhiTaskConfig>())
        if (row->TaskID == taskId) out.push_back(row.get());
    return out;
}

// Key of a task in the record's "tasks" object. The colon keeps pairs apart that would otherwise
// read the same: 1 and 23 give "1:23", 12 and 3 give "12:3".
std::string TaskKey(uint32_t taskId, uint32_t subId) {
    return std::to_string(taskId) + ":" + std::to_string(subId);
}

nlohmann::json& RankState(Request& req, PlayerModel& p) {
    nlohmann::json& s = p.Feature("officer");
    if (!s.is_object()) s = nlohmann::json::object();
    EnsureMembers(s, {"tasks"}, nlohmann::json::value_t::object);
    // A new role holds the lowest rank.
    if (!s.contains("rank")) {
        // The first row of the table is taken as the starting rank, so the order of the rows
        // matters. With an empty table the rank is 0, for which the later lookups find no row.
        const auto& rows = req.Tables().Config<ResDef::GuanZhiConfig>();
        s["rank"] = rows.empty() ? 0u : rows.front()->GuanZhiID;
    }
    return s;
}

// Describes either all tasks of the current rank (total) or just those in only, which is ignored
// when total is set. The values are read at once, so call it after the record has been changed.
BodyFill RankData(Request& req, PlayerModel& p, bool total,
                  const std::vector<const ResDef::GuanZhiTaskConfig*>& only = {}) {
    nlohmann::json& s = RankState(req, p);
    const uint32_t rank = s["rank"].get<uint32_t>();
    const ResDef::GuanZhiConfig* row = Rank(req, rank);
    std::vector<const ResDef::GuanZhiTaskConfig*> tasks =
        total ? (row ? Tasks(req, row->TaskID) : std::vector<const ResDef::GuanZhiTaskConfig*>{}) : only;
    // Plain copy of what one task line needs, so that the returned function does not depend on the
    // record or the table rows.
    struct Entry {
        uint32_t taskId, subId;
        int32_t progress, max;
        uint8_t drawn;
    };
    std::vector<Entry> entries;
    for (const auto* t : tasks) {
        // Read with a default, which adds nothing to the record. A task without an entry counts as
        // progress 0 and not claimed.
        const nlohmann::json e = s["tasks"].value(TaskKey(t->TaskID, t->TaskSubID), nlohmann::json::object());
        entries.push_back({t->TaskID, t->TaskSubID, e.value("progress", 0), static_cast<int32_t>(t->MaxProgress),
                           e.value("drawn", uint8_t{0})});
    }
    return [rank, total, entries](net::CSPkgBody& body) {
        net::CSGuanZhiData& d = *body.GuanZhiData();
        d.IsTotal = total ? 1 : 0;
        d.CurGuanZhiID = rank;
        for (const Entry& e : entries) {
            if (d.TaskCnt >= static_cast<int32_t>(d.TaskList.size())) break;
            net::CSGuanZhiTaskEntry& t = d.TaskList[static_cast<size_t>(d.TaskCnt++)];
            t.TaskID = e.taskId;
            t.TaskSubID = e.subId;
            t.Progress = e.progress;
            t.MaxProgress = e.max;
            // Sent as a flag, not a time: 1 once progress reaches the maximum, so 3 of 3 gives 1
            // and 2 of 3 gives 0.
            t.CompleteTime = e.progress >= e.max ? 1 : 0;
            t.HaveDrawn = e.drawn;
        }
    };
}

// Pays out one finished task of the current rank. The task is searched among that rank's tasks
// alone, so one left over from an earlier rank is refused.
void ClaimTask(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    const net::CSGuanZhiGetTaskBootyReq& in = *req.Pkg().Body->GuanZhiGetTaskBootyReq();
    nlohmann::json& s = RankState(req, *p);
    const ResDef::GuanZhiConfig* rank = Rank(req, s["rank"].get<uint32_t>());
    const ResDef::GuanZhiTaskConfig* task = nullptr;
    for (const auto* t : rank ? Tasks(req, rank->TaskID) : std::vector<const ResDef::GuanZhiTaskConfig*>{})
        if (t->TaskID == in.TaskID && t->TaskSubID == in.TaskSubID) task = t;
    if (task == nullptr) return req.ReplyResult(kNotSupported);
    // operator[] adds the entry if it is missing, and the next line makes it an object so that
    // value can be called on it. An entry added by a refused claim is harmless, as it reads like
    // no entry.
    nlohmann::json& e = s["tasks"][TaskKey(task->TaskID, task->TaskSubID)];
    if (!e.is_object()) e = nlohmann::json::object();
    // Refuses a second claim as well as an unfinished task.
    if (e.value("drawn", 0) != 0 || e.value("progress", 0) < static_cast<int32_t>(task->MaxProgress))
        return req.ReplyResult(kNotSupported);
    e["drawn"] = 1;
    net::CSBootyAwardList list;
    req.Changed(GrantBootyRows(*p, req.Tables(), task->BootyID, req.Now(), list));
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.GuanZhiGetTaskBootyRes()->BootyAwardList); });
    // Sends this task alone, with IsTotal 0, now marked as claimed.
    req.Push(netMacros::CS_CMD_GUANZHI_DATA_NOTIFY, RankData(req, *p, false, {task}));
}

// Moves the role up one rank. All refusals come first, the item cost last among them, so a refused
// promotion leaves rank, tasks and bag as they were.
void Promote(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return req.ReplyResult(kNoRole);
    nlohmann::json& s = RankState(req, *p);
    const ResDef::GuanZhiConfig* rank = Rank(req, s["rank"].get<uint32_t>());
    // Stops at the top rank and also when the next rank has no row, since the role would otherwise
    // hold a rank that can't be looked up.
    if (rank == nullptr || rank->NextGuanZhiID == 0 || Rank(req, rank->NextGuanZhiID) == nullptr)
        return req.ReplyResult(kNotSupported);
    const auto tasks = Tasks(req, rank->TaskID);
    // Claiming is what counts, not progress: a finished but unclaimed task blocks the promotion.
    // The empty test is needed because std::all_of is true for an empty list.
    const bool allDrawn =
        !tasks.empty() && std::all_of(tasks.begin(), tasks.end(), [&](const ResDef::GuanZhiTaskConfig* t) {
            return s["tasks"].value(TaskKey(t->TaskID, t->TaskSubID), nlohmann::json::object()).value("drawn", 0) != 0;
        });
    if (!allDrawn) return req.ReplyResult(kNotSupported);
    uint32_t parts = 0;
    // A rank with a cost of 0 or less takes nothing, and the bag is not marked as changed for it.
    if (rank->CostItemCnt > 0) {
        if (!p->TakeItem(static_cast<uint32_t>(rank->CostItemID), static_cast<uint32_t>(rank->CostItemCnt)))
            return req.ReplyResult(kItemShort);
        parts |= ModelPart::kBag;
    }
    net::CSBootyAwardList list;
    if (rank->UpAwardID != 0) parts |= GrantBootyRows(*p, req.Tables(), rank->UpAwardID, req.Now(), list);
    // rank still points to the old rank's table row, so its next id can be read here although the
    // record is being changed.
    s["rank"] = rank->NextGuanZhiID;
    // Drops all progress and claims of the old rank. The push below therefore shows the new rank's
    // tasks at progress 0.
    s["tasks"] = nlohmann::json::object();
    req.Changed(parts);
    // The new rank is pushed before the answer: the promotion popup reads it when it opens.
    req.Push(netMacros::CS_CMD_GUANZHI_DATA_NOTIFY, RankData(req, *p, true));
    req.Reply([&](net::CSPkgBody& body) { list.CopyTo(body.GuanZhiUpRes()->BootyAwardList); });
}

// Gives an entering role its whole talent and rank state. Building the messages also creates both
// records for a role that has none, with the starting rank set.
void PushAtEnter(Request& req) {
    PlayerModel* p = req.Player();
    if (p == nullptr) return;
    req.Push(netMacros::CS_CMD_NOTIFY_TALENT_DATA, TalentData(req, *p));
    req.Push(netMacros::CS_CMD_GUANZHI_DATA_NOTIFY, RankData(req, *p, true));
}

}  // namespace

// Adds the four requests and the entry push. RaiseRoleLevel is not registered, as it answers no
// request of its own.
void RegisterProgressionHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_ACTIVITE_NORMAL_TALENT_REQ, UnlockNormal);
    registry.Add(netMacros::CS_CMD_ACTIVITE_SPECIAL_TALENT_REQ, UnlockSpecial);
    registry.Add(netMacros::CS_CMD_GUANZHI_GET_TASK_BOOTY_REQ, ClaimTask);
    registry.Add(netMacros::CS_CMD_GUANZHI_UP_REQ, Promote);
    registry.AddRoleEnterPush(PushAtEnter);
}

}  // namespace StandIn
