/*
 * Keeps an event's config and the role's progress in maps and works out from them which red dots
 * show. UpdateCfg and UpdateData each replace their own half and raise the change event at the
 * end, so listeners meet the finished maps. Lookups return pointers to entries the maps own, so a
 * pointer must not be kept across an update or logout. The dot checks join the two halves by day,
 * task id and gift id.
 */
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"

#include <algorithm>
#include <cmath>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/NumericCast.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"

namespace KyvGame {

namespace {

// For maps of unique_ptr: lends the stored pointer, or gives null for an unknown key. Using find
// instead of operator[] keeps a lookup from inserting an empty entry.
template <class M>
auto* Find(const M& m, uint32_t key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : it->second.get();
}

void RaiseRevelryChange() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateNewServerRevelryData();
}

}  // namespace

void NewServerRevelryDataMgr::OnRoleLogout() {
    m_dayList.clear();
    m_taskCfgDic.clear();
    m_giftCfgDic.clear();
    m_dayAwardCfgDic.clear();
    m_taskDataDic.clear();
    m_giftDataDic.clear();
    m_dayAwardStateDic.clear();
    // Kept, a role that claimed everything would light the next role's main-screen dot.
    AllCompleteCount = 0;
    AllTaskCount = 0;
}

// Has to cover the same members as OnRoleLogout; one missing here would let data left after a
// logout go unnoticed.
bool NewServerRevelryDataMgr::HoldsRoleData() const {
    return !m_dayList.empty() || !m_taskCfgDic.empty() || !m_giftCfgDic.empty() || !m_dayAwardCfgDic.empty() ||
           !m_taskDataDic.empty() || !m_giftDataDic.empty() || !m_dayAwardStateDic.empty() || AllCompleteCount != 0 ||
           AllTaskCount != 0;
}

void NewServerRevelryDataMgr::ResetForTests() {
    OnRoleLogout();
}

// Part days are rounded up: 90000 seconds after OpenTime is about 1.04 days and gives day 2, while
// exactly 86400 seconds still gives day 1. Without an activity entry the answer is day 1.
uint32_t NewServerRevelryDataMgr::GetActivityDay() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivityType);
    if (entry == nullptr) return 1;
    const int64_t diff = static_cast<int64_t>(TimeUtil::GetServerSeconds()) - static_cast<int64_t>(entry->OpenTime);
    return TruncToInt<uint32_t>(std::ceil(static_cast<double>(diff) / 86400.0));
}

NewServerRevelryDataMgr::TaskList* NewServerRevelryDataMgr::GetTaskCfgByDay(uint32_t day) {
    auto it = m_taskCfgDic.find(day);
    return it == m_taskCfgDic.end() ? nullptr : &it->second;
}

const NewServerRevelryDataMgr::GiftList* NewServerRevelryDataMgr::GetGiftCfgByDay(uint32_t day) const {
    auto it = m_giftCfgDic.find(day);
    return it == m_giftCfgDic.end() ? nullptr : &it->second;
}

const net::CSSecondWeekActAwardCfgEntry* NewServerRevelryDataMgr::GetDayAwardCfgByDay(uint32_t day) const {
    return Find(m_dayAwardCfgDic, day);
}

const net::CSSecondWeekActEntry* NewServerRevelryDataMgr::GetTaskDataByTaskId(uint32_t taskId) const { return Find(m_taskDataDic, taskId); }

const net::CSSecondWeekActGiftEntry* NewServerRevelryDataMgr::GetTaskDataByGiftId(uint32_t giftId) const {
    return Find(m_giftDataDic, giftId);
}

bool NewServerRevelryDataMgr::GetDayAwardIsGet(uint32_t day) const {
    auto it = m_dayAwardStateDic.find(day);
    return it != m_dayAwardStateDic.end() && it->second;
}

// A finished task with an undrawn reward lights the tab at once. Otherwise it takes all of the
// day's tasks finished and the day award not yet taken: with 3 of 3 finished and drawn, the day
// award alone decides.
bool NewServerRevelryDataMgr::GetNewServerTabRed(uint32_t day) const {
    auto it = m_taskCfgDic.find(day);
    if (it == m_taskCfgDic.end()) return false;
    size_t complete = 0;
    for (const auto& task : it->second) {
        const net::CSSecondWeekActEntry* data = GetTaskDataByTaskId(task->TaskID);
        if (data == nullptr || data->CompleteTime == 0) continue;
        ++complete;
        if (data->HaveDrawn == 0) return true;
    }
    return !GetDayAwardIsGet(day) && complete >= it->second.size();
}

// Once the gift click is recorded, the dot stays off whatever is left to buy. Before that, it
// lights when no gift data is held, or when a gift of the day was bought fewer times than its
// limit, such as 1 of 2.
bool NewServerRevelryDataMgr::GetGiftRed(uint32_t day) const {
    if (WelfareDataMgr::Instance().GetWelfareIsClick(WelfareClick::NEW_SERVER_REVELRY_GIFT)) return false;
    if (m_giftDataDic.empty()) return true;
    const GiftList* gifts = GetGiftCfgByDay(day);
    if (gifts == nullptr) return false;
    for (const auto& gift : *gifts) {
        const net::CSSecondWeekActGiftEntry* data = GetTaskDataByGiftId(gift->GiftID);
        if (data == nullptr || data->BuyCnt < gift->LimitCnt) return true;
    }
    return false;
}

bool NewServerRevelryDataMgr::GetNewServerHasRed() const {
    // Day 0 is the key of the award for the whole task set, due once the drawn tasks reach the
    // total. The non-zero test keeps 0 >= 0 from lighting the dot before data has arrived.
    if (AllCompleteCount != 0 && AllCompleteCount >= AllTaskCount && !GetDayAwardIsGet(0)) return true;
    const uint32_t today = GetActivityDay();
    // Days after today are skipped, so a day not yet reached cannot light the dot.
    for (uint32_t day : m_dayList)
        if (day <= today && GetNewServerTabRed(day)) return true;
    // GetGiftRed makes the same check; asking once here saves the loop.
    if (WelfareDataMgr::Instance().GetWelfareIsClick(WelfareClick::NEW_SERVER_REVELRY_GIFT)) return false;
    for (uint32_t day : m_dayList)
        if (day <= today && GetGiftRed(day)) return true;
    return false;
}

void NewServerRevelryDataMgr::UpdateCfg(const net::CSNotifySecondWeekActCfg& data) {
    m_taskCfgDic.clear();
    m_giftCfgDic.clear();
    m_dayAwardCfgDic.clear();
    m_dayList.clear();
    // The loops are bounded by both the sent count and the array size, so an oversized count
    // cannot read past the array. Entries are copied because the message belongs to the caller.
    for (uint32_t i = 0; i < data.GiftCfgCnt && i < data.GiftCfgList.size(); ++i) {
        auto copy = std::make_unique<net::CSSecondWeekActGiftCfgEntry>();
        data.GiftCfgList[i].CopyTo(*copy);
        m_giftCfgDic[copy->TaskDay].push_back(std::move(copy));
    }
    for (uint32_t i = 0; i < data.TaskCfgCnt && i < data.TaskCfgList.size(); ++i) {
        auto copy = std::make_unique<net::CSSecondWeekActCfgEntry>();
        data.TaskCfgList[i].CopyTo(*copy);
        const uint32_t day = copy->TaskDay;
        // Day 0 tasks are stored but kept out of m_dayList, so the per-day dot loops do not visit
        // them. The search keeps a day listed once however many tasks it has.
        if (day != 0 && std::find(m_dayList.begin(), m_dayList.end(), day) == m_dayList.end()) m_dayList.push_back(day);
        m_taskCfgDic[day].push_back(std::move(copy));
    }
    std::sort(m_dayList.begin(), m_dayList.end());
    AllTaskCount = data.TaskCfgCnt;
    for (uint32_t i = 0; i < data.AwardCfgCnt && i < data.AwardCfgList.size(); ++i) {
        auto copy = std::make_unique<net::CSSecondWeekActAwardCfgEntry>();
        data.AwardCfgList[i].CopyTo(*copy);
        const uint32_t day = copy->TaskDay;
        // A later award entry for the same day replaces the earlier one.
        m_dayAwardCfgDic[day] = std::move(copy);
    }
    RaiseRevelryChange();
}

void NewServerRevelryDataMgr::UpdateData(const net::CSNotifySecondWeekActData& data) {
    m_taskDataDic.clear();
    m_giftDataDic.clear();
    m_dayAwardStateDic.clear();
    // Recounted from zero for each message, since the task loop below adds to it.
    AllCompleteCount = 0;
    for (uint32_t i = 0; i < data.GiftDataCnt && i < data.GiftDataList.size(); ++i) {
        auto copy = std::make_unique<net::CSSecondWeekActGiftEntry>();
        data.GiftDataList[i].CopyTo(*copy);
        const uint32_t id = copy->GiftID;
        m_giftDataDic[id] = std::move(copy);
    }
    for (uint32_t i = 0; i < data.TaskDataCnt && i < data.TaskDataList.size(); ++i) {
        auto copy = std::make_unique<net::CSSecondWeekActEntry>();
        data.TaskDataList[i].CopyTo(*copy);
        // Counts drawn tasks, not merely finished ones: a finished task with an unclaimed reward
        // keeps the overall award from lighting up.
        if (copy->HaveDrawn == 1) ++AllCompleteCount;
        const uint32_t id = copy->TaskID;
        m_taskDataDic[id] = std::move(copy);
    }
    // A value other than 1 is stored as not taken, and GetDayAwardIsGet gives the same answer for
    // a day without an entry.
    for (uint32_t i = 0; i < data.AwardDataCnt && i < data.AwardDataList.size(); ++i)
        m_dayAwardStateDic[data.AwardDataList[i].TaskDay] = data.AwardDataList[i].HaveDrawn == 1;
    RaiseRevelryChange();
}

}  // namespace KyvGame
