#include "features/welfare/events/OpenRankDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"

namespace KyvGame {

void OpenRankDataMgr::OnRoleLogout() {
    m_dictActRankCfg.clear();
    m_dicActRankBootyCfg.clear();
    m_dicOpenRankTaskCfg.clear();
    m_dicOpenRankUICfgs.clear();
    m_openRankTaskDatas.clear();
}

bool OpenRankDataMgr::HoldsRoleData() const {
    return !m_dictActRankCfg.empty() || !m_dicActRankBootyCfg.empty() || !m_dicOpenRankTaskCfg.empty() || !m_dicOpenRankUICfgs.empty() ||
           !m_openRankTaskDatas.empty();
}

void OpenRankDataMgr::NotifyActRankCfg(const net::CSNotifyActRankCfg& cfg) {
    m_dictActRankCfg.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const net::CSNotifyActRankEntry& e = cfg.CfgList[static_cast<size_t>(i)];
        m_dictActRankCfg[e.ActivityType] = WelfareNet::CopyOf(e);
    }
}

void OpenRankDataMgr::NotifyActRankBootyCfg(const net::CSNotifyAllActRankBootyCfg& cfg) {
    m_dicActRankBootyCfg.clear();
    for (int32_t i = 0; i < cfg.AllCfgCnt; ++i) {
        const net::CSNotifyActRankBootyCfg& block = cfg.AllCfgList[static_cast<size_t>(i)];
        auto& bands = m_dicActRankBootyCfg[block.ActivityID];
        bands.clear();
        for (int32_t k = 0; k < block.CfgCnt; ++k) bands.push_back(WelfareNet::CopyOf(block.CfgList[static_cast<size_t>(k)]));
    }
}

void OpenRankDataMgr::NotifyOpenRankTaskCfg(const net::CSNotifyActRankTaskCfg& cfg) {
    m_dicOpenRankTaskCfg.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const net::CSNotifyActRankTaskEntry& e = cfg.CfgList[static_cast<size_t>(i)];
        m_dicOpenRankTaskCfg[e.ActivityID].push_back(WelfareNet::CopyOf(e));
    }
}

void OpenRankDataMgr::NotifyOpenRankTaskData(const net::CSNotifyActRankTaskData& data) {
    m_openRankTaskDatas.clear();
    for (int32_t i = 0; i < data.RankTaskCnt; ++i) m_openRankTaskDatas.push_back(WelfareNet::CopyOf(data.RankTaskList[static_cast<size_t>(i)]));
    RefreshOpenRankRedNote();
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdataOpenRankTaskData();
}

void OpenRankDataMgr::NotifyOpenRankUICfg(const net::CSNotifyActOpenRankCfg& cfg) {
    m_dicOpenRankUICfgs.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) m_dicOpenRankUICfgs[cfg.CfgList[static_cast<size_t>(i)].ActivityID] = WelfareNet::CopyOf(cfg.CfgList[static_cast<size_t>(i)]);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdataOpenRankUICfg();
}

void OpenRankDataMgr::NotifyActResourceCfg(const net::CSNotifyActResourceCfg& cfg) {
    m_actResourceCfgEntryList.clear();
    for (int32_t i = 0; i < cfg.ResCnt; ++i) m_actResourceCfgEntryList.push_back(WelfareNet::CopyOf(cfg.ResList[static_cast<size_t>(i)]));
}

bool OpenRankDataMgr::isActivityRankOpen(uint32_t rankID) const {
    return std::any_of(m_dictActRankCfg.begin(), m_dictActRankCfg.end(), [&](const auto& kv) { return kv.second->MapRankID == rankID; });
}

const net::CSNotifyActRankEntry& OpenRankDataMgr::GetActRankCfgEntry(uint32_t type) const {
    static const net::CSNotifyActRankEntry kNone;
    auto it = m_dictActRankCfg.find(type);
    return it == m_dictActRankCfg.end() ? kNone : *it->second;
}

std::vector<const net::CSActRankBootyEntry*> OpenRankDataMgr::GetActRankBootyList(int32_t activityID) const {
    std::vector<const net::CSActRankBootyEntry*> out;
    auto it = m_dicActRankBootyCfg.find(activityID);
    if (it != m_dicActRankBootyCfg.end())
        for (const auto& e : it->second) out.push_back(e.get());
    return out;
}

const net::CSNotifyActOpenRankEntry* OpenRankDataMgr::GetOpenRankUICfg(int32_t activityID) const {
    auto it = m_dicOpenRankUICfgs.find(activityID);
    return it == m_dicOpenRankUICfgs.end() ? nullptr : it->second.get();
}

const net::CSActRankTaskEntry* OpenRankDataMgr::GetOpenRankTaskData(uint32_t taskID) const {
    auto it = std::find_if(m_openRankTaskDatas.begin(), m_openRankTaskDatas.end(), [&](const auto& e) { return e->TaskID == taskID; });
    return it == m_openRankTaskDatas.end() ? nullptr : it->get();
}

// Stable over the pushed order where targets tie.
void OpenRankDataMgr::OrderChain(TaskList& list) {
    if (list.size() > 1)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->TaskProgress < b->TaskProgress; });
}

const net::CSNotifyActRankTaskEntry* OpenRankDataMgr::GetOpenRankCurTask(int32_t activityID) {
    auto it = m_dicOpenRankTaskCfg.find(activityID);
    if (it == m_dicOpenRankTaskCfg.end() || it->second.empty()) return nullptr;
    OrderChain(it->second);
    for (const auto& task : it->second) {
        const net::CSActRankTaskEntry* d = GetOpenRankTaskData(static_cast<uint32_t>(task->TaskID));
        if (d != nullptr && (d->CompleteTime == 0 || d->HaveDrawn == 0)) return task.get();
    }
    return it->second.back().get();
}

bool OpenRankDataMgr::IsCanGetOpenRankTargetRank(int32_t activityID) {
    auto it = m_dicOpenRankTaskCfg.find(activityID);
    if (it == m_dicOpenRankTaskCfg.end()) return false;
    OrderChain(it->second);
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& task) {
        const net::CSActRankTaskEntry* d = GetOpenRankTaskData(static_cast<uint32_t>(task->TaskID));
        return d != nullptr && d->CompleteTime != 0 && d->HaveDrawn == 0;
    });
}

const net::CSActResourceCfgEntry* OpenRankDataMgr::GetActResourceCfgEntry(int32_t actType, uint32_t param) const {
    auto it = std::find_if(m_actResourceCfgEntryList.begin(), m_actResourceCfgEntryList.end(),
                           [&](const auto& e) { return e->ActivityID == actType && e->param == param; });
    return it == m_actResourceCfgEntryList.end() ? nullptr : it->get();
}

std::vector<const net::CSActResourceCfgEntry*> OpenRankDataMgr::GetActResourceCfgEntryList(int32_t actType) const {
    std::vector<const net::CSActResourceCfgEntry*> out;
    for (const auto& e : m_actResourceCfgEntryList)
        if (e->ActivityID == actType) out.push_back(e.get());
    return out;
}

void OpenRankDataMgr::OnRoleLogin() {
    m_openRankActivityNoteItem = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedOpenRankActivity);
    RefreshOpenRankRedNote();
}

void OpenRankDataMgr::RefreshOpenRankRedNote() {
    const std::shared_ptr<RedNoteItem>& item = m_openRankActivityNoteItem;
    if (!item) return;
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kActRankFunc, false)) {
        item->SelfNote(false);
        return;
    }
    for (const auto& [type, entry] : m_dictActRankCfg) {
        const bool red = ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(type)) && IsCanGetOpenRankTargetRank(entry->ActivityID);
        item->GetDynamicChild(static_cast<uint64_t>(entry->ActivityID), "RedNoteDynamicItem")->SelfNote(red);
    }
}

}  // namespace KyvGame
