// The welfare data centre's ranking activities and activity resources.

#include "features/welfare/core/WelfareDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"

namespace KyvGame {

// Getters in this file hand out raw pointers into these containers, so none of those pointers may
// be kept across this call or across the next push of the same data. The red dot node is left in
// place.
void WelfareDataMgr::ClearActRankData() {
    m_dictActRankCfg.Clear();
    m_dicActRankBootyCfg.clear();
    m_dicOpenRankTaskCfg.clear();
    m_openRankTaskDatas.clear();
    m_dicOpenRankUICfgs.clear();
}

// Each push replaces the whole set. Entries are keyed by type, so when ids 1 and 2 both arrive
// with type 89, only id 2 remains.
void WelfareDataMgr::NotifyActRankCfg(const net::CSNotifyActRankCfg& cfg) {
    m_dictActRankCfg.Clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const net::CSNotifyActRankEntry& e = cfg.CfgList[static_cast<size_t>(i)];
        m_dictActRankCfg.Set(e.ActivityType, WelfareNet::CopyOf(e));
    }
}

// The bands are emptied again for each block, so if an activity id comes twice in one push, the
// last block counts and the two are not joined.
void WelfareDataMgr::NotifyActRankBootyCfg(const net::CSNotifyAllActRankBootyCfg& cfg) {
    m_dicActRankBootyCfg.clear();
    for (int32_t i = 0; i < cfg.AllCfgCnt; ++i) {
        const net::CSNotifyActRankBootyCfg& block = cfg.AllCfgList[static_cast<size_t>(i)];
        auto& bands = m_dicActRankBootyCfg[block.ActivityID];
        bands.clear();
        for (int32_t k = 0; k < block.CfgCnt; ++k) bands.push_back(WelfareNet::CopyOf(block.CfgList[static_cast<size_t>(k)]));
    }
}

// Rows of several activities arrive in one flat list and are grouped here by activity, in pushed
// order. Sorting by target is left to OrderChain, which the readers call.
void WelfareDataMgr::NotifyOpenRankTaskCfg(const net::CSNotifyActRankTaskCfg& cfg) {
    m_dicOpenRankTaskCfg.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const net::CSNotifyActRankTaskEntry& e = cfg.CfgList[static_cast<size_t>(i)];
        m_dicOpenRankTaskCfg[e.ActivityID].push_back(WelfareNet::CopyOf(e));
    }
}

// The new progress is stored first, then the dots are worked out from it, and only then is the
// event raised, so listeners find both up to date. Progress is one flat list looked up by task id
// alone, so task ids have to be unique across activities.
void WelfareDataMgr::NotifyOpenRankTaskData(const net::CSNotifyActRankTaskData& data) {
    m_openRankTaskDatas.clear();
    for (int32_t i = 0; i < data.RankTaskCnt; ++i) m_openRankTaskDatas.push_back(WelfareNet::CopyOf(data.RankTaskList[static_cast<size_t>(i)]));
    RefreshOpenRankRedNote();
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdataOpenRankTaskData();
}

void WelfareDataMgr::NotifyOpenRankUICfg(const net::CSNotifyActOpenRankCfg& cfg) {
    m_dicOpenRankUICfgs.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) m_dicOpenRankUICfgs[cfg.CfgList[static_cast<size_t>(i)].ActivityID] = WelfareNet::CopyOf(cfg.CfgList[static_cast<size_t>(i)]);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdataOpenRankUICfg();
}

void WelfareDataMgr::NotifyActResourceCfg(const net::CSNotifyActResourceCfg& cfg) {
    m_actResourceCfgEntryList.clear();
    for (int32_t i = 0; i < cfg.ResCnt; ++i) m_actResourceCfgEntryList.push_back(WelfareNet::CopyOf(cfg.ResList[static_cast<size_t>(i)]));
}

// Tells whether some stored ranking activity uses this rank. It looks only at the pushed
// configuration, not at whether the activity is running. The map is keyed by type, hence the scan
// over all entries.
bool WelfareDataMgr::isActivityRankOpen(uint32_t rankID) const {
    const std::vector<uint32_t>& types = m_dictActRankCfg.Keys();
    return std::any_of(types.begin(), types.end(), [&](uint32_t type) { return m_dictActRankCfg[type]->MapRankID == rankID; });
}

// The shared empty entry lets callers read fields without a null check. A returned reference to a
// stored entry lasts only until the next push.
const net::CSNotifyActRankEntry& WelfareDataMgr::GetActRankCfgEntry(uint32_t type) const {
    static const net::CSNotifyActRankEntry kNone;
    return m_dictActRankCfg.ContainsKey(type) ? *m_dictActRankCfg[type] : kNone;
}

std::vector<const net::CSActRankBootyEntry*> WelfareDataMgr::GetActRankBootyList(int32_t activityID) const {
    std::vector<const net::CSActRankBootyEntry*> out;
    auto it = m_dicActRankBootyCfg.find(activityID);
    if (it != m_dicActRankBootyCfg.end())
        for (const auto& e : it->second) out.push_back(e.get());
    return out;
}

// Null when no entry was pushed for the activity, so callers must check before reading.
const net::CSNotifyActOpenRankEntry* WelfareDataMgr::GetOpenRankUICfg(int32_t activityID) const {
    auto it = m_dicOpenRankUICfgs.find(activityID);
    return it == m_dicOpenRankUICfgs.end() ? nullptr : it->second.get();
}

// Null means no progress was pushed for the task, which the chain methods treat differently from
// progress that is present but incomplete.
const net::CSActRankTaskEntry* WelfareDataMgr::GetOpenRankTaskData(uint32_t taskID) const {
    auto it = std::find_if(m_openRankTaskDatas.begin(), m_openRankTaskDatas.end(), [&](const auto& e) { return e->TaskID == taskID; });
    return it == m_openRankTaskDatas.end() ? nullptr : it->get();
}

// Stable over the pushed order where targets tie.
void WelfareDataMgr::OrderChain(TaskList& list) {
    // Sorts the stored list itself, which is why the methods that call this are not const. A list
    // already in order stays as it is.
    if (list.size() > 1)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->TaskProgress < b->TaskProgress; });
}

// A task without a progress record is passed over, not taken as unfinished. In a chain of 10, 20
// and 30 where 10 is taken, 20 has no record and 30 is incomplete, the result is 30. If nothing
// matches, the last task is returned; null comes back only when the activity has no tasks.
const net::CSNotifyActRankTaskEntry* WelfareDataMgr::GetOpenRankCurTask(int32_t activityID) {
    auto it = m_dicOpenRankTaskCfg.find(activityID);
    if (it == m_dicOpenRankTaskCfg.end() || it->second.empty()) return nullptr;
    OrderChain(it->second);
    for (const auto& task : it->second) {
        const net::CSActRankTaskEntry* d = GetOpenRankTaskData(static_cast<uint32_t>(task->TaskID));
        if (d != nullptr && (d->CompleteTime == 0 || d->HaveDrawn == 0)) return task.get();
    }
    return it->second.back().get();
}

// Stricter than GetOpenRankCurTask: an incomplete task can be the current one, but only a complete
// task not yet drawn counts here.
bool WelfareDataMgr::IsCanGetOpenRankTargetRank(int32_t activityID) {
    auto it = m_dicOpenRankTaskCfg.find(activityID);
    if (it == m_dicOpenRankTaskCfg.end()) return false;
    OrderChain(it->second);
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& task) {
        const net::CSActRankTaskEntry* d = GetOpenRankTaskData(static_cast<uint32_t>(task->TaskID));
        return d != nullptr && d->CompleteTime != 0 && d->HaveDrawn == 0;
    });
}

// Both type and param have to match; if several entries do, the first in pushed order is returned.
const net::CSActResourceCfgEntry* WelfareDataMgr::GetActResourceCfgEntry(int32_t actType, uint32_t param) const {
    auto it = std::find_if(m_actResourceCfgEntryList.begin(), m_actResourceCfgEntryList.end(),
                           [&](const auto& e) { return e->ActivityID == actType && e->param == param; });
    return it == m_actResourceCfgEntryList.end() ? nullptr : it->get();
}

std::vector<const net::CSActResourceCfgEntry*> WelfareDataMgr::GetActResourceCfgEntryList(int32_t actType) const {
    std::vector<const net::CSActResourceCfgEntry*> out;
    for (const auto& e : m_actResourceCfgEntryList)
        if (e->ActivityID == actType) out.push_back(e.get());
    return out;
}

void WelfareDataMgr::RefreshOpenRankRedNote() {
    const std::shared_ptr<RedNoteItem>& item = m_openRankActivityNoteItem;
    // Before the first role login there is no node, so a push arriving earlier only stores its
    // data; OnRoleLogin refreshes the dots later.
    if (!item) return;
    // If no hook is installed, the function counts as open. When it is closed, only this node's
    // own note is cleared and the children keep their last values.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kActRankFunc, false)) {
        item->SelfNote(false);
        return;
    }
    for (uint32_t type : m_dictActRankCfg.Keys()) {
        const auto& entry = m_dictActRankCfg[type];
        // Two keys are in play: the type decides whether the activity is open, while the activity
        // id finds the task chain and names the child node.
        const bool red = ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(type)) && IsCanGetOpenRankTargetRank(entry->ActivityID);
        item->GetDynamicChild(static_cast<uint64_t>(entry->ActivityID), "RedNoteDynamicItem")->SelfNote(red);
    }
}

}  // namespace KyvGame
