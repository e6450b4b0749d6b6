/*
 * Drives two task strips from hooks, checks and counts that other code supplies, reading them
 * again on each refresh instead of keeping a copy. CheckFunOpen decides whether a strip may show
 * and hands over to RefreshTaskInfo, which picks the task and fills or hides the strip. Later UI
 * events re-enter at one of these methods. ScriptGenerator has to run before the rest, because
 * they work on the widgets it looks up.
 */
#include "features/main/MainLvPageTaskStrips.h"

#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/schema/Head.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/ui/Layout.h"
#include "features/main/MainScreenHooks.h"
#include "protocol/schema/CarnivalGuideTask.h"
#include "protocol/schema/FashionRankGuide.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

namespace {
using ResDef::FuncType;
}  // namespace

// ---- beginner task

void MainLvPageGuideTaskBtn::ScriptGenerator() {
    m_imgBoard = FindChildComponent<Engine::Image>("m_imgBoard");
    m_rectDesc = FindChildComponent<Engine::RectTransform>("m_imgBoard/m_rectDesc");
    m_textTaskProgress = FindChildComponent<Engine::Text>("m_imgBoard/m_rectDesc/m_textTaskProgress");
    m_textTaskDes = FindChildComponent<Engine::Text>("m_imgBoard/m_rectDesc/m_textTaskDes");
    m_textFinish = FindChildComponent<Engine::Text>("m_imgBoard/m_rectDesc/m_textFinish");
    // The child is found as a transform but toggled as a scene object, so it is converted here.
    // With no such child the ref stays empty and BindMemberProperty makes no effect.
    if (Engine::Transform* red = FindChild("m_itemGuideTaskRedNode")) m_itemGuideTaskRedNode = red->sceneObject();
}

void MainLvPageGuideTaskBtn::BindMemberProperty() {
    if (m_itemGuideTaskRedNode) m_effGo = CreateUIEffect(kRedPointEffect, m_itemGuideTaskRedNode->transform(), nullptr);
}

void MainLvPageGuideTaskBtn::RegisterEvent() {
    AddUIEvent(IGuideTaskUI_Event::RefreshGuideTaskData(), [this] {
        RefreshTaskInfo();
        RefreshRedPoint();
    });
    // The event says "hide", the inverse of active, hence the negation. It flips only the object's
    // state: a later RefreshTaskInfo that finds a config shows the strip again.
    AddUIEvent(IGuideTaskUI_Event::HideGuideTaskBtn(), [this](bool isHide) { MainUi::SetActive(gameObject(), !isHide); });
    AddUIEvent(IGuideTaskUI_Event::RefreshRed(), this, &MainLvPageGuideTaskBtn::RefreshRedPoint);
}

void MainLvPageGuideTaskBtn::OnDestroy() {
    // The reset after destroying makes a second call harmless.
    if (m_effGo) DestroyUIEffect(m_effGo);
    m_effGo.reset();
}

void MainLvPageGuideTaskBtn::CheckFunOpen() {
    if (!MainUi::FuncOpen(FuncType::FUNC_TYPE_NEW_GUIDE_TASK, false) || !MainUi::ActOpenAndDelay(MainAct::NEW_GUIDE_TASK)) {
        MainUi::SetActive(gameObject(), false);
        return;
    }
    RefreshTaskInfo();
    RefreshRedPoint();
}

// Shows the current task, or hides the strip when there is none. The task comes from one hook and
// its name and maximum from another, looked up by the task's id.
void MainLvPageGuideTaskBtn::RefreshTaskInfo() {
    const net::CSNotifyNewGuidTaskData* task = MainScreenHooks::GetCurGuideTask ? MainScreenHooks::GetCurGuideTask() : nullptr;
    const net::CSNewGuidTaskCfgEntry* cfg =
        task && MainScreenHooks::GetGuideTaskCfg ? MainScreenHooks::GetGuideTaskCfg(static_cast<uint32_t>(task->TaskID)) : nullptr;
    // One test covers an unset hook, no current task and an id without a config. The config is
    // looked up only for a non-null task, so task can be dereferenced below.
    if (cfg == nullptr) {
        MainUi::SetActive(gameObject(), false);
        return;
    }
    MainUi::SetActive(gameObject(), true);
    MainUi::SetText(m_textTaskDes.get(), cfg->TaskName);
    // A CompleteTime of zero means still running. The finish label and the progress text exclude
    // each other, so exactly one of them is switched on.
    const bool complete = task->CompleteTime != 0;
    MainUi::SetActive(m_textFinish.get(), complete);
    MainUi::SetActive(m_textTaskProgress.get(), !complete);
    // With CurProgress 3 and ProgressMax 10 the text is a coloured 3 followed by /10. A completed
    // task skips this, as its progress text is hidden.
    if (!complete)
        MainUi::SetText(m_textTaskProgress.get(), G::R("<color=#ff815a>{0}</color>/{1}", task->CurProgress, cfg->ProgressMax));
    // Comes last because the texts and their visibility above change the size the layout has to
    // fit.
    if (m_rectDesc) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectDesc.get());
}

void MainLvPageGuideTaskBtn::RefreshRedPoint() {
    // A waiting reward lights the dot whatever else holds. The first look of the day lights it
    // only until the click is noted: with no reward, first look true and clicked true, the dot is
    // off.
    const bool red = MainUi::Check(MainCheck::GuideTaskAward) ||
                     (MainUi::Check(MainCheck::GuideTaskTodayFirst) && !MainUi::Check(MainCheck::GuideTaskClicked));
    MainUi::SetActive(m_itemGuideTaskRedNode.get(), red);
}

// ---- official rank task

void MainLvPageOfficerTaskBtn::ScriptGenerator() {
    m_imgBoard = FindChildComponent<Engine::Image>("m_imgBoard");
    m_textTaskDes = FindChildComponent<Engine::Text>("m_imgBoard/m_textTaskDes");
    m_textTaskProgress = FindChildComponent<Engine::Text>("m_imgBoard/m_textTaskDes/m_textTaskProgress");
    m_tfOfficerTaskRedNode = FindChild("m_tfOfficerTaskRedNode");
}

void MainLvPageOfficerTaskBtn::BindMemberProperty() {
    BindClickEvent([this](MainLvPageOfficerTaskBtn* self) { OnClick(self); });
}

void MainLvPageOfficerTaskBtn::RegisterEvent() {
    // A level change repeats the whole gate, since it may cross the opening level; a data change
    // only picks the task again.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), this, &MainLvPageOfficerTaskBtn::CheckFunOpen);
    AddUIEvent(ICommUI_Event::OnOfficerDataChange(), this, &MainLvPageOfficerTaskBtn::RefreshTaskInfo);
}

void MainLvPageOfficerTaskBtn::OnCreate() { m_redNoteIcon.Attach(*this, m_tfOfficerTaskRedNode.get()); }

void MainLvPageOfficerTaskBtn::CheckFunOpen() {
    // Starts true, so a missing config or missing player data does not block the strip. With
    // OpenLevel 20, level 19 hides it and level 20 lets it through.
    bool levelReached = true;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const ResDef::FuncOpenConfig* cfg =
        FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(FuncType::FUNC_TYPE_GUANZHI));
    if (cfg != nullptr && player != nullptr) levelReached = player->Level() >= cfg->OpenLevel;
    if (levelReached && !MainUi::Check(MainCheck::OfficerEnd)) {
        RefreshTaskInfo();
    } else {
        Show(false);
    }
}

void MainLvPageOfficerTaskBtn::RefreshRedNote() { m_redNoteIcon.ShowRedNode(MainUi::Check(MainCheck::OfficerRed)); }

// Common end of each path that shows a task. Progress and maximum are passed beside the config
// because they come from the task's record when there is one, and otherwise are 0 and the config's
// maximum.
void MainLvPageOfficerTaskBtn::ShowTask(const ResDef::GuanZhiTaskConfig& cfg, int64_t progress, int64_t max) {
    Show(true);
    RefreshRedNote();
    MainUi::SetText(m_textTaskDes.get(), cfg.TaskDesc);
    MainUi::SetText(m_textTaskProgress.get(), G::R("{0}/{1}", progress, max));
    MainUi::SetActive(m_textTaskProgress.get(), true);
}

// Picks one task in this order: a finished one whose reward is not drawn, the first open one of
// the current rank, then the first one of the next rank. Each path ends in ShowTask or
// Show(false), so the strip never keeps an outdated task.
void MainLvPageOfficerTaskBtn::RefreshTaskInfo() {
    auto configOf = [](uint32_t taskId, uint32_t subId) -> const ResDef::GuanZhiTaskConfig* {
        return MainScreenHooks::GetGuanZhiTaskConfig ? MainScreenHooks::GetGuanZhiTaskConfig(taskId, subId) : nullptr;
    };
    // An empty optional and an empty list differ: for the current rank the first hides the strip,
    // while the second falls through to the next rank.
    auto configList = [](std::string_view rank) -> std::optional<std::vector<const ResDef::GuanZhiTaskConfig*>> {
        if (!MainScreenHooks::GetGuanZhiTaskConfigList) return std::nullopt;
        return MainScreenHooks::GetGuanZhiTaskConfigList(static_cast<uint32_t>(MainUi::Count(rank)));
    };
    std::optional<std::vector<const net::CSGuanZhiTaskEntry*>> records =
        MainScreenHooks::GetCurTaskingEntryList ? MainScreenHooks::GetCurTaskingEntryList() : std::nullopt;
    if (!records) {
        Show(false);
        return;
    }
    // A record at 5 of 5 and not drawn wins over another at 2 of 5, wherever they stand in the
    // list. If the winner has no config the strip hides, and later records are not tried.
    for (const net::CSGuanZhiTaskEntry* record : *records) {
        if (record == nullptr || record->HaveDrawn != 0 || record->Progress < record->MaxProgress) continue;
        if (const ResDef::GuanZhiTaskConfig* cfg = configOf(record->TaskID, record->TaskSubID)) {
            ShowTask(*cfg, record->Progress, record->MaxProgress);
        } else {
            Show(false);
        }
        return;
    }
    std::optional<std::vector<const ResDef::GuanZhiTaskConfig*>> current = configList(MainCount::CurGuanZhiTaskID);
    if (!current) {
        Show(false);
        return;
    }
    for (const ResDef::GuanZhiTaskConfig* cfg : *current) {
        if (cfg == nullptr) continue;
        const net::CSGuanZhiTaskEntry* record = nullptr;
        // A task is identified by both ids together. The loop does not stop at a match, so with
        // duplicates the last record counts.
        for (const net::CSGuanZhiTaskEntry* r : *records)
            if (r != nullptr && r->TaskID == cfg->TaskID && r->TaskSubID == cfg->TaskSubID) record = r;
        // A config without a record counts as not started and is shown at 0.
        if (record == nullptr) {
            ShowTask(*cfg, 0, cfg->MaxProgress);
            return;
        }
        // The first pass already returned for full records not yet drawn, so what is skipped here
        // has been drawn.
        if (record->HaveDrawn != 0 || record->Progress >= record->MaxProgress) continue;
        if (const ResDef::GuanZhiTaskConfig* own = configOf(record->TaskID, record->TaskSubID)) {
            ShowTask(*own, record->Progress, record->MaxProgress);
        } else {
            Show(false);
        }
        return;
    }
    // Asked here as well as in CheckFunOpen, because the data event calls this method directly.
    if (MainUi::Check(MainCheck::OfficerEnd)) {
        Show(false);
        return;
    }
    // Only the first entry of the next rank is considered; if it is null the strip hides.
    std::optional<std::vector<const ResDef::GuanZhiTaskConfig*>> next = configList(MainCount::NextGuanZhiTaskID);
    if (next && !next->empty() && next->front() != nullptr) {
        ShowTask(*next->front(), 0, next->front()->MaxProgress);
    } else {
        Show(false);
    }
}

void MainLvPageOfficerTaskBtn::OnClick(MainLvPageOfficerTaskBtn*) { MainUi::OpenFeature("OfficerUI"); }

}  // namespace KyvGame
