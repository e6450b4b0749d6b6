/*
 * Keeps the beginner tasks pushed by the server, sends the claim and first-look requests, and
 * draws the current task in a window. Pushes enter through BeginnerGuideNetMgr and are stored in
 * BeginnerGuideDataMgr; storing a task raises RefreshGuideTaskData, and the open window answers by
 * running Init and reading the data manager again. Clicks go the other way, from window to net
 * manager to server. The configuration and the current task arrive in separate messages joined by
 * TaskID, so a task can be held with no entry to describe it.
 */
#include "features/guide/BeginnerGuide.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

using net::netMacros;

namespace {

// "The reward is not there yet."
constexpr int32_t kNoRewardTip = 21041353;

template <class T>
std::unique_ptr<T> CopyOf(const T& source) {
    auto copy = std::make_unique<T>();
    source.CopyTo(*copy);
    return copy;
}

// Fits the IGuideTaskUI events without arguments; HideGuideTaskBtn carries a bool and is raised
// directly. Does nothing when GameEvent has no IGuideTaskUI to give.
void RaiseGuideTask(void (IGuideTaskUI::*event)()) {
    if (auto* ui = GameEvent::Get<IGuideTaskUI>()) (ui->*event)();
}

}  // namespace

// ---- data

void BeginnerGuideDataMgr::UpdateNewGuideTaskCfg(const net::CSNotifyNewGuidTaskCfg& cfg) {
    std::unique_ptr<net::CSNotifyNewGuidTaskCfg> copy = CopyOf(cfg);
    // Each push replaces the whole table instead of merging into it, so a task missing from the
    // new configuration is gone, and pointers handed out earlier by GetTaskInfoById must not be
    // used after this.
    m_taskCfgDict.Clear();
    // The count comes from the message, so it is capped at the list's real length; zero or a
    // negative count skips the loop and leaves the table empty. Three entries with ids 7, 7 and 8
    // and a count of 3 give two tasks.
    const int32_t count = std::min<int32_t>(copy->TaskDataCnt, static_cast<int32_t>(copy->TaskDataList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSNewGuidTaskCfgEntry& entry = copy->TaskDataList[static_cast<size_t>(i)];
        // A repeated id keeps its first entry.
        if (m_taskCfgDict.ContainsKey(entry.TaskID)) continue;
        m_taskCfgDict.Add(entry.TaskID, std::shared_ptr<net::CSNewGuidTaskCfgEntry>(CopyOf(entry)));
    }
}

// A null data keeps the stored task but still raises the refresh. The copy is stored before the
// event because GuideTaskUI::Init reads the task back from this manager rather than from the
// event.
void BeginnerGuideDataMgr::UpdateNewGuideTaskData(const net::CSNotifyNewGuidTaskData* data) {
    if (data != nullptr) m_csNotifyNewGuidTaskData = CopyOf(*data);
    // The strip and the window show nothing for a task the configuration lacks.
    if (data != nullptr && GetTaskInfoById(data->TaskID) == nullptr)
        DLogger::Warning("beginner task {0} is not in the task configuration; not shown", data->TaskID);
    RaiseGuideTask(&IGuideTaskUI::RefreshGuideTaskData);
}

// The local shared_ptr ends with the call; the returned pointer stays valid because the table
// holds the entry, and lasts until the next configuration push or ClearTaskData. Callers must
// handle null for an unknown id.
const net::CSNewGuidTaskCfgEntry* BeginnerGuideDataMgr::GetTaskInfoById(int32_t taskId) const {
    std::shared_ptr<net::CSNewGuidTaskCfgEntry> entry;
    return m_taskCfgDict.TryGetValue(taskId, entry) ? entry.get() : nullptr;
}

bool BeginnerGuideDataMgr::CheckTaskAwardIsHave() const {
    return m_csNotifyNewGuidTaskData && m_csNotifyNewGuidTaskData->CompleteTime != 0 &&
           m_csNotifyNewGuidTaskData->HaveReceive == 0;
}

// Reads the server's mark in the last pushed task, not m_clicked, so it changes when new task data
// arrives. False when no task is held.
bool BeginnerGuideDataMgr::IsTodayFirstClick() const {
    return m_csNotifyNewGuidTaskData && m_csNotifyNewGuidTaskData->IsClick != 1;
}

// Runs at logout and after the last task is claimed. The three fields are what HoldsRoleData
// tests, so they must be cleared together; a left-over m_clicked would also stop the next role's
// first look from being reported.
void BeginnerGuideDataMgr::ClearTaskData() {
    m_taskCfgDict.Clear();
    m_csNotifyNewGuidTaskData.reset();
    m_clicked = false;
}

// ---- messages

void BeginnerGuideNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_CFG,
                        CSMsgDelegate::Method(this, &BeginnerGuideNetMgr::NotifyNewGuideTaskCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_DATA,
                        CSMsgDelegate::Method(this, &BeginnerGuideNetMgr::NotifyNewGuideData));
}

bool BeginnerGuideNetMgr::HoldsRoleData() const {
    const BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    return data.TaskCount() > 0 || data.GetCurGuideTaskData() != nullptr || data.Clicked();
}

void BeginnerGuideNetMgr::NotifyNewGuideTaskCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyNewGuidTaskCfg")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyNewGuidTaskCfg() : nullptr)
        BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskCfg(*body);
}

void BeginnerGuideNetMgr::NotifyNewGuideData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyNewGuidTaskData")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyNewGuidTaskData() : nullptr)
        BeginnerGuideDataMgr::Instance().UpdateNewGuideTaskData(body);
}

void BeginnerGuideNetMgr::NewGuideTaskRewardReq(int32_t taskId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->RecvNewGuideTaskAwardReq()->TaskID = taskId;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_RECV_NEW_GUIDE_TASK_ACT_AWARD_RES,
                                     CSMsgDelegate::Method(this, &BeginnerGuideNetMgr::NewGuideTaskRewardRes), true);
}

void BeginnerGuideNetMgr::NewGuideTaskRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSRecvNewGuideTaskAwardRes")) return;
    const auto* res = pkg->Body ? pkg->Body->RecvNewGuideTaskAwardRes() : nullptr;
    // A true from ShowResultTip ends the handling here, so a refused claim opens no reward window
    // and leaves the tasks as they were.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    if (res->IsLast != 0) {
        // HideGuideTaskBtn(true) closes the task window, and it comes before the reward event so
        // that the reward isn't shown over a window whose task is about to be cleared.
        if (auto* ui = GameEvent::Get<IGuideTaskUI>()) ui->HideGuideTaskBtn(true);
        BeginnerGuideDataMgr::Instance().ClearTaskData();
    }
    // The reward list comes from the answer, so clearing the task data above doesn't touch it. The
    // shared copy lets the reward UI keep the list after the packet is gone.
    auto awards = std::shared_ptr<net::CSBootyAwardList>(CopyOf(res->BootyAwardList));
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(awards, false, true, true);
}

void BeginnerGuideNetMgr::NewGuideTaskClickReq(uint8_t reserve) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CLICK_NEW_GUIDE_TASK_ACT_REQ);
    if (!pkg) return;
    pkg->Body->ClickNewGuideTaskReq()->Reserve = reserve;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CLICK_NEW_GUIDE_TASK_ACT_RES,
                                     CSMsgDelegate::Method(this, &BeginnerGuideNetMgr::NewGuideTaskClickRes), true);
}

void BeginnerGuideNetMgr::NewGuideTaskClickRes(CSMsgResult result, const net::CSPkg* pkg) {
    // An error leaves m_clicked false, so the next opening of the window asks again.
    if (WukUtil::CheckHaveError(result, pkg, "CSClickNewGuideTaskRes")) return;
    // A refusal still counts as today's look: the red dot goes until the next login.
    if (const auto* res = pkg->Body ? pkg->Body->ClickNewGuideTaskRes() : nullptr) ShowResultTip(res->Result);
    BeginnerGuideDataMgr::Instance().UpdateClickState(true);
    RaiseGuideTask(&IGuideTaskUI::RefreshRed);
}

// ---- window

void GuideTaskUI::ScriptGenerator() {
    m_textTitle = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("m_bg/imgTitle/m_textTitle"));
    m_textTaskTitle = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("m_bg/Image/Image/m_textTaskTitle"));
    m_textTaskDes = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("m_bg/Image/m_textTaskDes"));
    m_tfContent = Engine::Ref<Engine::Transform>(FindChild("m_bg/Image/Scroll View/Viewport/m_tfContent"));
    Engine::Transform* reward = FindChild("m_bg/Image/Scroll View/Viewport/m_tfContent/m_itemReward");
    m_itemReward = Engine::Ref<Engine::SceneObject>(reward ? reward->sceneObject() : nullptr);
    m_btnGoToTask = Engine::Ref<Engine::Button>(FindChildComponent<Engine::Button>("m_bg/m_btnGoToTask"));
    m_btnReceive = Engine::Ref<Engine::Button>(FindChildComponent<Engine::Button>("m_bg/m_btnReceive"));
    m_btnClose = Engine::Ref<Engine::Button>(FindChildComponent<Engine::Button>("m_bg/m_btnClose"));
}

void GuideTaskUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnGoToTask) m_btnGoToTask->onClick.AddListener([this] { OnGoToTask(); });
    if (m_btnReceive) m_btnReceive->onClick.AddListener([this] { OnReceive(); });
}

void GuideTaskUI::RegisterEvent() {
    AddUIEvent(IGuideTaskUI_Event::RefreshGuideTaskData(), this, &GuideTaskUI::Init);
    AddUIEvent(IGuideTaskUI_Event::HideGuideTaskBtn(), [this](bool isHide) {
        if (isHide) Close();
    });
}

void GuideTaskUI::OnCreate() {
    if (m_itemReward) m_itemReward->SetActive(false);
    // Opening the window is the player's look at the task: the first of the day is reported once,
    // which clears the strip's red dot.
    const BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    // IsTodayFirstClick is the server's view and Clicked the local one. Both are needed: after a
    // refused report the task can still say first look, and Clicked stops later openings from
    // sending it again.
    if (data.IsTodayFirstClick() && !data.Clicked()) BeginnerGuideNetMgr::Instance().NewGuideTaskClickReq(0);
}

// With CurProgress 3 and ProgressMax 5, a complete task shows 4/5 when ShowProgress is 4 and 3/5
// when it is 0; an unfinished one shows 3/5 in the other colour and ignores ShowProgress.
std::string GuideTaskUI::ProgressText(const net::CSNotifyNewGuidTaskData& task, const net::CSNewGuidTaskCfgEntry& cfg) {
    if (task.CompleteTime != 0) {
        const int32_t shown = cfg.ShowProgress >= 1 ? cfg.ShowProgress : task.CurProgress;
        return StringFormat::Format("(<color=#7c4b3c>{0}/{1}</color>)", shown, cfg.ProgressMax);
    }
    return StringFormat::Format("(<color=#c5543e>{0}/{1}</color>)", task.CurProgress, cfg.ProgressMax);
}

void GuideTaskUI::Init() {
    const BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    const net::CSNotifyNewGuidTaskData* task = data.GetCurGuideTaskData();
    const net::CSNewGuidTaskCfgEntry* cfg = task ? data.GetTaskInfoById(task->TaskID) : nullptr;
    // With no task or no matching configuration the window keeps what it showed before, including
    // its buttons.
    if (cfg == nullptr) return;
    if (m_textTaskTitle) m_textTaskTitle->SetText(cfg->TaskName);
    if (m_textTaskDes) m_textTaskDes->SetText(cfg->TaskDesc + ProgressText(*task, *cfg));
    // A negative count becomes 0 and one above the list's length becomes that length, so the index
    // below stays inside AwardItem.
    const int32_t count = std::clamp<int32_t>(cfg->BootyAwardList.AwardItemCnt, 0,
                                               static_cast<int32_t>(cfg->BootyAwardList.AwardItem.size()));
    AdjustIconNum(&m_rewardItems, count, m_tfContent.get(), m_itemReward.get());
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(m_rewardItems.size()); ++i) {
        RewardItemEx* item = m_rewardItems[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        const net::CSBootyAwardItem& award = cfg->BootyAwardList.AwardItem[static_cast<size_t>(i)];
        std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(award);
        RewardItemArgs args;
        args.showQualityBoxEffect = true;
        item->InitItem(show.get(), args);
        // The configuration may be replaced while the window is open: the click keeps its own copy.
        auto own = std::make_shared<net::CSBootyAwardItem>();
        award.CopyTo(*own);
        item->SetCallBack([own](RewardItemEx*) { BootyHelper::ClickItemFunc(nullptr, own.get(), 0); });
    }
    // Exactly one of the two buttons is switched on: claim while a finished task's reward is
    // waiting, go-to in all other cases, a task already claimed included.
    const bool waiting = data.CheckTaskAwardIsHave();
    if (m_btnReceive) m_btnReceive->sceneObject()->SetActive(waiting);
    if (m_btnGoToTask) m_btnGoToTask->sceneObject()->SetActive(!waiting);
}

void GuideTaskUI::OnGoToTask() {
    const BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    const net::CSNotifyNewGuidTaskData* task = data.GetCurGuideTaskData();
    const net::CSNewGuidTaskCfgEntry* cfg = task ? data.GetTaskInfoById(task->TaskID) : nullptr;
    if (cfg == nullptr) return;
    UIJumpMgr::Instance().JumpUI(static_cast<uint32_t>(cfg->TaskJump));
    Close();
}

void GuideTaskUI::OnReceive() {
    const BeginnerGuideDataMgr& data = BeginnerGuideDataMgr::Instance();
    if (!data.CheckTaskAwardIsHave()) CoreHooks::ShowTip(G::R(kNoRewardTip));
    if (const net::CSNotifyNewGuidTaskData* task = data.GetCurGuideTaskData())
        BeginnerGuideNetMgr::Instance().NewGuideTaskRewardReq(task->TaskID);
}

}  // namespace KyvGame
