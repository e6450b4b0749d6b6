// The function gate, the beginner guide and the beginner tasks: the opened functions (3013), the
// guides a role has not finished (3019 at login, 3017, 3020) and the beginner task chain (10152 and
// 10153 at login, 10154, 10156).
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "config/schema/Guide.h"
#include "config/schema/Param.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace {

using net::netMacros;

// The task is not complete or its reward was taken.
constexpr int32_t kGuideTaskNotDone = 21042900;
// The tasks' reward type of gold (BootyItemType).
constexpr int32_t kAwardGold = 2;

// The beginner task chain this server hands out: a look at the main screen, then the second level.
struct GuideTaskRow {
    int32_t taskId;
    const char* name;
    const char* desc;
    int32_t progressMax;
    int32_t goldAward;
};
constexpr std::array kGuideTasks = {
    GuideTaskRow{1, "初入江湖", "进入主界面", 1, 100},
    GuideTaskRow{2, "小有所成", "角色达到2级", 2, 200},
};

bool FuncIsOpen(const PlayerModel& player, const ResDef::FuncOpenConfig& row) {
    if (player.level < row.OpenLevel) return false;
    if (row.OpenLevelID == 0) return true;
    auto it = player.stages.find(static_cast<int32_t>(row.OpenLevelID));
    return it != player.stages.end() && it->second.passCount > 0;
}

// The functions the role's level and cleared stages open, in table order.
std::vector<int32_t> OpenFunctions(Request& req, const PlayerModel& player) {
    std::vector<int32_t> open;
    for (const auto& row : req.Tables().Config<ResDef::FuncOpenConfig>()) {
        if (FuncIsOpen(player, *row) && open.size() < 256) open.push_back(static_cast<int32_t>(row->FuncID));
    }
    return open;
}

void FillFuncOpened(net::CSPkgBody& body, const std::vector<int32_t>& open) {
    net::CSGuideFuncOpenedRes& res = *body.GuideFuncOpenedRes();
    const size_t n = std::min(open.size(), res.FuncOpenedList.size());
    res.FuncOpenedCnt = static_cast<int32_t>(n);
    for (size_t i = 0; i < n; ++i) res.FuncOpenedList[i].FuncOpenID = open[i];
}

// The list the role was last told, so a change of level or progress can push what it opened. Kept
// in the model without marking a change: a watch that did would run every watch again.
void RememberSent(PlayerModel& player, const std::vector<int32_t>& open) { player.Feature("funcopen")["sent"] = open; }

void AnswerFuncOpened(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNoRole);
    const std::vector<int32_t> open = OpenFunctions(req, *player);
    RememberSent(*player, open);
    req.Reply(netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES, [&](net::CSPkgBody& body) { FillFuncOpened(body, open); });
    req.RaiseEvent(kEventFunctionsSent);
}

// After any change of the role: when the open set grew past what the client was told, the whole list
// goes out unasked, as the real server does on a level-up or a cleared stage.
void PushNewlyOpened(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    const nlohmann::json* state = player->FindFeature("funcopen");
    if (state == nullptr || !state->contains("sent") || !(*state)["sent"].is_array()) return;
    std::set<int32_t> sent;
    for (const auto& id : (*state)["sent"])
        if (id.is_number_integer()) sent.insert(id.get<int32_t>());
    const std::vector<int32_t> open = OpenFunctions(req, *player);
    std::vector<int32_t> added;
    for (int32_t id : open)
        if (!sent.contains(id)) added.push_back(id);
    if (added.empty()) return;
    std::string line = "functions opened:";
    for (int32_t id : added) line += " " + std::to_string(id);
    req.Log(line);
    RememberSent(*player, open);
    req.Push(netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES, [&](net::CSPkgBody& body) { FillFuncOpened(body, open); });
}

// The guides the role has not finished: every guide of the table until the role finishes it.
nlohmann::json& Unfinished(Request& req, PlayerModel& player) {
    nlohmann::json& state = player.Feature("guide");
    if (!state.contains("unfinished") || !state["unfinished"].is_array()) {
        std::set<uint32_t> ids;
        for (const auto& row : req.Tables().Config<ResDef::GuideConfig>()) ids.insert(row->GuideID);
        state["unfinished"] = nlohmann::json::array();
        for (uint32_t id : ids) state["unfinished"].push_back(id);
        req.Changed(0);
    }
    return state["unfinished"];
}

void PushGuideData(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return;
    std::vector<uint16_t> ids;
    for (const auto& id : Unfinished(req, *player)) {
        if (id.is_number_unsigned() && ids.size() < 128) ids.push_back(static_cast<uint16_t>(id.get<uint32_t>()));
    }
    req.Push(netMacros::CS_CMD_NOTIFY_GUIDE_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyGuideData& data = *body.NotifyGuideData();
        data.UnCompletedNum = static_cast<uint32_t>(ids.size());
        std::copy(ids.begin(), ids.end(), data.GuideRecord.begin());
    });
}

void AnswerGuideComplete(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNoRole);
    const uint32_t id = req.Pkg().Body->GuideCompleteReq()->GuideID;
    nlohmann::json& unfinished = Unfinished(req, *player);
    auto it = std::find(unfinished.begin(), unfinished.end(), nlohmann::json(id));
    if (it != unfinished.end()) {
        unfinished.erase(it);
        req.Changed(0);
    }
    req.Log("guide " + std::to_string(id) + " complete");
    req.ReplyResult(0);
}

void AnswerGuideTrigger(Request& req) {
    const net::CSGuideTriggerReq& trigger = *req.Pkg().Body->GuideTriggerReq();
    req.Log("guide " + std::to_string(trigger.GuideID) + (trigger.State == 0 ? " started" : " finished"));
    req.ReplyResult(0);
}

// The role's current task: its index in the chain (past the end once the last reward was taken),
// whether its reward was taken and whether today's look was recorded.
struct TaskState {
    size_t index = 0;
    bool clicked = false;
};

TaskState ReadTask(PlayerModel& player) {
    const nlohmann::json& state = player.Feature("guidetask");
    TaskState t;
    if (state.contains("index") && state["index"].is_number_unsigned()) t.index = state["index"].get<size_t>();
    if (state.contains("clicked") && state["clicked"].is_boolean()) t.clicked = state["clicked"].get<bool>();
    return t;
}

void WriteTask(Request& req, PlayerModel& player, const TaskState& t) {
    nlohmann::json& state = player.Feature("guidetask");
    state["index"] = t.index;
    state["clicked"] = t.clicked;
    req.Changed(0);
}

int32_t TaskProgress(const PlayerModel& player, const GuideTaskRow& row) {
    return row.taskId == 1 ? 1 : std::min<int32_t>(player.level, row.progressMax);
}

void PushTaskData(Request& req, PlayerModel& player) {
    const TaskState t = ReadTask(player);
    if (t.index >= kGuideTasks.size()) return;
    const GuideTaskRow& row = kGuideTasks[t.index];
    const int32_t progress = TaskProgress(player, row);
    const uint32_t now = req.Now();
    req.Push(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_DATA, [&](net::CSPkgBody& body) {
        net::CSNotifyNewGuidTaskData& data = *body.NotifyNewGuidTaskData();
        data.TaskID = row.taskId;
        data.CurProgress = progress;
        data.CompleteTime = progress >= row.progressMax ? now : 0;
        data.IsClick = t.clicked ? 1 : 0;
    });
}

void FillAward(net::CSBootyAwardList& list, const GuideTaskRow& row) {
    list.AwardItemCnt = 1;
    list.AwardItem[0].AwardItemType = kAwardGold;
    list.AwardItem[0].AwardItemCnt = row.goldAward;
}

void PushTasks(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr || ReadTask(*player).index >= kGuideTasks.size()) return;
    req.Push(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_CFG, [&](net::CSPkgBody& body) {
        net::CSNotifyNewGuidTaskCfg& cfg = *body.NotifyNewGuidTaskCfg();
        cfg.TaskDataCnt = static_cast<int32_t>(kGuideTasks.size());
        for (size_t i = 0; i < kGuideTasks.size(); ++i) {
            net::CSNewGuidTaskCfgEntry& entry = cfg.TaskDataList[i];
            entry.TaskID = kGuideTasks[i].taskId;
            entry.SortNo = static_cast<int32_t>(i + 1);
            entry.TaskName = kGuideTasks[i].name;
            entry.TaskDesc = kGuideTasks[i].desc;
            entry.ProgressMax = kGuideTasks[i].progressMax;
            entry.ShowProgress = 1;
            FillAward(entry.BootyAwardList, kGuideTasks[i]);
        }
    });
    PushTaskData(req, *player);
}

void AnswerTaskAward(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNoRole);
    TaskState t = ReadTask(*player);
    const int32_t taskId = req.Pkg().Body->RecvNewGuideTaskAwardReq()->TaskID;
    if (t.index >= kGuideTasks.size() || kGuideTasks[t.index].taskId != taskId ||
        TaskProgress(*player, kGuideTasks[t.index]) < kGuideTasks[t.index].progressMax) {
        return req.ReplyResult(kGuideTaskNotDone);
    }
    const GuideTaskRow& row = kGuideTasks[t.index];
    player->gold += static_cast<uint32_t>(row.goldAward);
    ++t.index;
    WriteTask(req, *player, t);
    req.Changed(ModelPart::kBase);
    const bool last = t.index >= kGuideTasks.size();
    req.Reply([&](net::CSPkgBody& body) {
        net::CSRecvNewGuideTaskAwardRes& res = *body.RecvNewGuideTaskAwardRes();
        res.IsLast = last ? 1 : 0;
        FillAward(res.BootyAwardList, row);
    });
    PushTaskData(req, *player);
}

void AnswerTaskClick(Request& req) {
    PlayerModel* player = req.Player();
    if (player == nullptr) return req.ReplyResult(kNoRole);
    TaskState t = ReadTask(*player);
    t.clicked = true;
    WriteTask(req, *player, t);
    req.ReplyResult(0);
    PushTaskData(req, *player);
}

}  // namespace

void RegisterGuideHandlers(HandlerRegistry& registry) {
    registry.Add(netMacros::CS_CMD_GUIDE_FUNC_OPENED_REQ, AnswerFuncOpened);
    registry.Add(netMacros::CS_CMD_GUIDE_COMPLETE_REQ, AnswerGuideComplete);
    registry.Add(netMacros::CS_CMD_GUIDE_TRIGGER_REQ, AnswerGuideTrigger);
    registry.Add(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ, AnswerTaskAward);
    registry.Add(netMacros::CS_CMD_CLICK_NEW_GUIDE_TASK_ACT_REQ, AnswerTaskClick);
    registry.AddRoleEnterPush(PushGuideData);
    registry.AddRoleEnterPush(PushTasks);
    registry.AddChangeWatch(PushNewlyOpened);
}

}  // namespace StandIn
