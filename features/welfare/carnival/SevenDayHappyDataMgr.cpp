/*
 * Keeps what the server pushes about the two carnival editions and answers lookups and red-dot
 * questions from it. Configuration and progress pushes fill separate maps of a CarnivalSet, and
 * the queries join them by task, sub-task, gift or task count. Most configuration replaces its
 * map, while progress merges unless the push is marked full. SevenDayHappyDataMgr holds one set
 * per edition and routes progress entries to them. The flag behind ShowRed is worked out at the
 * end of a progress push, so configuration arriving later counts in it from the next one, whereas
 * the Check methods read the maps live.
 */
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"

namespace KyvGame {

namespace {

// Returns a borrowed pointer: the map keeps ownership, so the pointer dies once a later push
// clears the map or replaces that entry. A missing key gives null.
template <class M, class K>
auto* FindCarnivalEntry(const M& m, K key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : it->second.get();
}

}  // namespace

// ---- configuration

void CarnivalSet::UpdateTaskCfg(const net::CSNotifyCarnivalTaskCfg& cfg) {
    // Both maps come from the same push and are cleared together; otherwise a day could still list
    // an id that GetTaskCfg no longer finds.
    m_taskCfgDic.clear();
    m_dayTaskListDic.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const net::CSCarnivalTaskCfgEntry& e = cfg.CfgList[static_cast<size_t>(i)];
        m_taskCfgDic[e.TaskID] = WelfareNet::CopyOf(e);
        std::vector<int32_t>& day = m_dayTaskListDic[e.Days];
        day.push_back(e.TaskID);
        // Keeps the day's list in ascending id order whatever the push order: ids 7 then 3 on one
        // day end as 3, 7.
        std::sort(day.begin(), day.end());
    }
}

void CarnivalSet::UpdateSubTaskCfg(const net::CSNotifyCarnivalSubTaskCfg& cfg) {
    m_subTaskCfgDic.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const net::CSCarnivalSubTaskCfgEntry& e = cfg.CfgList[static_cast<size_t>(i)];
        m_subTaskCfgDic[e.TaskID][e.TaskSubID] = WelfareNet::CopyOf(e);
    }
}

void CarnivalSet::UpdateTaskAwardCfg(const net::CSNotifyCarnivalTaskCntAwardCfg& cfg) {
    m_taskCntAwardDic.clear();
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) {
        const net::CSCarnivalTaskCntAwardEntry& e = cfg.CfgList[static_cast<size_t>(i)];
        // The task count a box asks for is its key, the same number the drawn records carry, which
        // is how UpdateOtherInfo pairs a box with its record.
        m_taskCntAwardDic[e.TaskCnt] = WelfareNet::CopyOf(e.BootyList);
    }
}

void CarnivalSet::UpdateIconCfg(const net::CSNotifyCarnivalIconCfg& cfg) {
    // Nothing is cleared first: a day the push leaves out keeps the icon name it had.
    for (int32_t i = 0; i < cfg.CfgCnt; ++i) m_iconCfgDic[cfg.CfgList[static_cast<size_t>(i)].Day] = cfg.CfgList[static_cast<size_t>(i)].IconName;
}

// ---- progress

void CarnivalSet::UpdateTaskData(const net::CSCarnivalEntry& src, uint8_t fullList) {
    const std::unique_ptr<net::CSCarnivalEntry> entry = WelfareNet::CopyOf(src);
    // These four values are overwritten by partial and full pushes alike; the merge concerns the
    // maps below.
    m_taskCompleteCnt = entry->TaskProgressCnt;
    m_curDay = entry->ActDayIdx;
    m_startTime = entry->ActOpenTime;
    m_endTime = entry->ActEndTime;
    // Any value other than 1 means a partial push: records it names overwrite the old ones by key,
    // and the rest stay.
    if (fullList == 1) {
        m_taskDataDic.clear();
        m_giftBuyCntDic.clear();
        m_taskCntAwardStateDic.clear();
    }
    for (int32_t i = 0; i < entry->TaskCnt; ++i) {
        const net::CSCarnivalTaskDataEntry& t = entry->TaskList[static_cast<size_t>(i)];
        m_taskDataDic[t.TaskID][t.TaskSubID] = WelfareNet::CopyOf(t);
    }
    for (int32_t i = 0; i < entry->GiftCnt; ++i) m_giftBuyCntDic[entry->GiftRecord[static_cast<size_t>(i)].GiftID] = entry->GiftRecord[static_cast<size_t>(i)].BuyCnt;
    for (uint32_t i = 0; i < entry->AwardCnt; ++i) m_taskCntAwardStateDic[entry->AwardRecord[i].TaskCnt] = entry->AwardRecord[i].HaveDrawn != 0;
    // Reads the day, the count and the maps, so it runs after they are stored; it runs before the
    // event so that a listener asking ShowRed gets the new flag.
    UpdateOtherInfo();
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->CheckSevenDayEntrance();
}

// Leaves m_iconCfgDic and m_bShowRed as they are. With both times at 0 CheckActivityIsOpen answers
// false, and with m_curDay at 0 no day from 1 up counts as open.
void CarnivalSet::ClearForLogout() {
    m_taskDataDic.clear();
    m_subTaskCfgDic.clear();
    m_taskCfgDic.clear();
    m_dayTaskListDic.clear();
    m_taskCntAwardDic.clear();
    m_startTime = m_endTime = 0;
    // A role's counts, drawn flags and day are not the next role's: a merge push would light the
    // next role's dot over them.
    m_giftBuyCntDic.clear();
    m_taskCntAwardStateDic.clear();
    m_taskCompleteCnt = 0;
    m_curDay = 0;
}

void CarnivalSet::ResetForTests() { ClearForLogout(); }

// Tests the same fields that ClearForLogout empties, so it is false right after a logout. A field
// added to one of the two belongs in the other as well.
bool CarnivalSet::HoldsRoleData() const {
    return !m_taskDataDic.empty() || !m_subTaskCfgDic.empty() || !m_taskCfgDic.empty() || !m_dayTaskListDic.empty() ||
           !m_taskCntAwardDic.empty() || m_startTime != 0 || m_endTime != 0 || !m_giftBuyCntDic.empty() ||
           !m_taskCntAwardStateDic.empty() || m_taskCompleteCnt != 0 || m_curDay != 0;
}

// ---- queries

const std::vector<int32_t>& CarnivalSet::GetTaskIDListByDay(int32_t day) const {
    // Static because the function returns a reference, and the empty answer has to outlive the
    // call.
    static const std::vector<int32_t> kNone;
    auto it = m_dayTaskListDic.find(day);
    return it == m_dayTaskListDic.end() ? kNone : it->second;
}

const net::CSCarnivalTaskCfgEntry* CarnivalSet::GetTaskCfg(int32_t taskID) const {
    return FindCarnivalEntry(m_taskCfgDic, taskID);
}

const CarnivalSet::SubTaskMap& CarnivalSet::GetSubTaskCfgDic(uint32_t taskID) const {
    static const SubTaskMap kNone;
    auto it = m_subTaskCfgDic.find(taskID);
    return it == m_subTaskCfgDic.end() ? kNone : it->second;
}

const net::CSCarnivalSubTaskCfgEntry* CarnivalSet::GetSubTaskCfgEntry(uint32_t taskID, uint32_t subTaskID) const {
    // An unknown task goes through the shared empty map, so a missing task and a missing sub-task
    // both end as null.
    return FindCarnivalEntry(GetSubTaskCfgDic(taskID), subTaskID);
}

const net::CSCarnivalTaskDataEntry* CarnivalSet::GetTaskDataEntry(uint32_t taskID, uint32_t subTaskID) const {
    auto it = m_taskDataDic.find(taskID);
    return it == m_taskDataDic.end() ? nullptr : FindCarnivalEntry(it->second, subTaskID);
}

uint32_t CarnivalSet::GetGiftBuyNum(uint32_t giftID) const {
    auto it = m_giftBuyCntDic.find(giftID);
    return it == m_giftBuyCntDic.end() ? 0 : it->second;
}

bool CarnivalSet::TaskCntAwardIsTaked(uint32_t cnt) const {
    auto it = m_taskCntAwardStateDic.find(cnt);
    // A count without a record reads as not drawn, so a reached box stays on offer until a
    // progress push records it as drawn.
    return it != m_taskCntAwardStateDic.end() && it->second;
}

std::string CarnivalSet::GetDayAwardIcon(int32_t day) const {
    auto it = m_iconCfgDic.find(day);
    return it == m_iconCfgDic.end() ? std::string() : it->second;
}

uint32_t CarnivalSet::GetLastTime() const {
    const int64_t now = TimeUtil::GetServerSeconds();
    // The subtraction is done in 64 bits and only when the end is not past. One second after the
    // end the answer is 0, where unsigned arithmetic would wrap to a huge number.
    return static_cast<int64_t>(m_endTime) < now ? 0 : static_cast<uint32_t>(static_cast<int64_t>(m_endTime) - now);
}

bool CarnivalSet::CheckActivityIsOpen() const {
    const int64_t now = TimeUtil::GetServerSeconds();
    return static_cast<int64_t>(m_startTime) < now && now < static_cast<int64_t>(m_endTime);
}

// Judges a sub-task first as a goal, by its progress record, then as a free gift, by its
// configuration. A task without configuration has no dot, because its day is unknown.
bool CarnivalSet::CheckSubTaskHasRed(uint32_t taskID, uint32_t subTaskID) const {
    const net::CSCarnivalTaskCfgEntry* task = GetTaskCfg(static_cast<int32_t>(taskID));
    if (task == nullptr) return false;
    const net::CSCarnivalTaskDataEntry* data = GetTaskDataEntry(taskID, subTaskID);
    if (data != nullptr && data->GiftID == 0) {
        // A drawn goal ends the check here; an unfinished one, or one whose day has not come,
        // falls through to the gift test.
        if (data->HaveDrawn != 0) return false;
        if (data->CompleteTime != 0 && DayOpen(task->Days)) return true;
    }
    const net::CSCarnivalSubTaskCfgEntry* cfg = GetSubTaskCfgEntry(taskID, subTaskID);
    if (cfg == nullptr || cfg->GiftBootyList.AwardItemCnt < 1 || cfg->SalePrice != 0) return false;
    // A gift with LimitCnt 1 lights at 0 bought and goes dark at 1. The shop type is tested
    // besides the price because a real-money gift can also carry a SalePrice of 0.
    return static_cast<int64_t>(GetGiftBuyNum(cfg->GiftID)) < cfg->LimitCnt && DayOpen(task->Days) &&
           cfg->ShopType == static_cast<int32_t>(SevenDayHappyShopType::Free);
}

bool CarnivalSet::CheckTaskHasRed(uint32_t taskID) const {
    const SubTaskMap& subs = GetSubTaskCfgDic(taskID);
    // Walks the configured sub-tasks, so a progress record without configuration lights nothing.
    return std::any_of(subs.begin(), subs.end(), [&](const auto& kv) { return CheckSubTaskHasRed(taskID, kv.first); });
}

bool CarnivalSet::CheckDayTaskRed(int32_t day) const {
    if (!DayOpen(day)) return false;
    const std::vector<int32_t>& tasks = GetTaskIDListByDay(day);
    return std::any_of(tasks.begin(), tasks.end(), [&](int32_t id) { return CheckTaskHasRed(static_cast<uint32_t>(id)); });
}

void CarnivalSet::UpdateOtherInfo() {
    m_bShowRed = false;
    for (const auto& [id, task] : m_taskCfgDic)
        if (DayOpen(task->Days) && CheckTaskHasRed(static_cast<uint32_t>(id))) {
            m_bShowRed = true;
            return;
        }
    // Boxes light the edition's flag alone, not a day or a task. With 3 tasks completed, an
    // undrawn box for 3 counts and one for 5 does not.
    for (const auto& [cnt, award] : m_taskCntAwardDic)
        if (!TaskCntAwardIsTaked(static_cast<uint32_t>(cnt)) && m_taskCompleteCnt >= cnt) {
            m_bShowRed = true;
            return;
        }
}

// ---- the module

void SevenDayHappyDataMgr::OnRoleLogout() {
    m_seven.ClearForLogout();
    m_sec.ClearForLogout();
}

void SevenDayHappyDataMgr::ResetForTests() {
    m_seven.ResetForTests();
    m_sec.ResetForTests();
}

bool SevenDayHappyDataMgr::HoldsRoleData() const { return m_seven.HoldsRoleData() || m_sec.HoldsRoleData(); }

bool SevenDayHappyDataMgr::UpdateCarnivalTaskData(const net::CSNotifyCarnivalTaskData& data) {
    // Stored before the routing and even when the push is then rejected. UpdateTaskData raises
    // CheckSevenDayEntrance, and a listener calling NowState from there already gets the new
    // number.
    m_ActiveNum = data.CarnivalCnt;
    if (data.CarnivalCnt == 2) {
        // Two entries naming both editions go by id, in whichever order they come; any other pair
        // goes by position, the first edition's then the second's.
        const net::CSCarnivalEntry& a = data.CarnivalList[0];
        const net::CSCarnivalEntry& b = data.CarnivalList[1];
        // Only the exact pair 21002, 21001 is swapped. A pair such as 21002, 30000 stays in
        // position, so the 21002 entry lands in m_seven.
        const bool reversed = a.ActivityID == FourteenActivity && b.ActivityID == SevenActivity;
        m_seven.UpdateTaskData(reversed ? b : a, data.FullList);
        m_sec.UpdateTaskData(reversed ? a : b, data.FullList);
        return true;
    }
    if (data.CarnivalCnt != 1) return false;
    const net::CSCarnivalEntry& e = data.CarnivalList[0];
    // Set would hand an unknown id to the seven-day set, so a single foreign entry is turned away
    // first.
    if (e.ActivityID != SevenActivity && e.ActivityID != FourteenActivity) return false;
    Set(e.ActivityID).UpdateTaskData(e, data.FullList);
    return true;
}

bool SevenDayHappyDataMgr::CheckSevenActiveIsOpen() const {
    // With no hook installed the function counts as open, which leaves the activity and the time
    // window to decide.
    const bool func = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kSevenFunc, false);
    return func && ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kSevenActivityType) && CheckActivityIsOpen();
}

int32_t SevenDayHappyDataMgr::NowState(uint32_t activityID) const {
    // With one carnival running the argument is ignored: the open checks decide, the seven-day
    // edition first.
    if (m_ActiveNum == 1) {
        if (CheckSevenActiveIsOpen()) return 0;
        if (CheckFourTeenActiveIsOpen()) return 1;
        return 4;
    }
    // With two running no open check is made; the id alone picks the state, and an id of 0 gives
    // 4.
    if (m_ActiveNum == 2) return activityID == SevenActivity ? 2 : (activityID == FourteenActivity ? 3 : 4);
    return 4;
}

bool SevenDayHappyDataMgr::CheckFourTeenActiveIsOpen() const {
    return ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kFourteenActivityType) && CheckActivityIsOpenSec();
}

}  // namespace KyvGame
