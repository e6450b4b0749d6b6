#pragma once

// The new-server revelry (the protocol's second-week activity, activity type 36): its days, tasks, day
// awards and gift packs as configured, the player's progress as notified, the current day and the red
// dots of a day, of the window's tabs and of the main-screen button.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/schema/ActResourceStarUpWeek.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

class NewServerRevelryDataMgr : public DataCenterModule<NewServerRevelryDataMgr> {
public:
    static constexpr int32_t kActivityType = 36;

    void OnRoleLogout() override;
    // Every store back to construction (tests).
    void ResetForTests();
    bool HoldsRoleData() const override;

    // ceil((now - OpenTime) / 86400) of the open entry; 1 without one.
    static uint32_t GetActivityDay();
    using TaskList = std::vector<std::unique_ptr<net::CSSecondWeekActCfgEntry>>;
    using GiftList = std::vector<std::unique_ptr<net::CSSecondWeekActGiftCfgEntry>>;
    // The stored lists themselves (the window sorts the task list in place); null without one.
    TaskList* GetTaskCfgByDay(uint32_t day);
    const GiftList* GetGiftCfgByDay(uint32_t day) const;
    const net::CSSecondWeekActAwardCfgEntry* GetDayAwardCfgByDay(uint32_t day) const;
    const net::CSSecondWeekActEntry* GetTaskDataByTaskId(uint32_t taskId) const;
    const net::CSSecondWeekActGiftEntry* GetTaskDataByGiftId(uint32_t giftId) const;
    bool GetDayAwardIsGet(uint32_t day) const;
    bool GetNewServerTabRed(uint32_t day) const;
    bool GetGiftRed(uint32_t day) const;
    bool GetNewServerHasRed() const;

    void UpdateCfg(const net::CSNotifySecondWeekActCfg& data);
    void UpdateData(const net::CSNotifySecondWeekActData& data);

    const std::vector<uint32_t>& DayList() const { return m_dayList; }
    uint32_t AllCompleteCount = 0;
    uint32_t AllTaskCount = 0;

private:
    std::vector<uint32_t> m_dayList;
    std::map<uint32_t, TaskList> m_taskCfgDic;
    std::map<uint32_t, GiftList> m_giftCfgDic;
    std::map<uint32_t, std::unique_ptr<net::CSSecondWeekActAwardCfgEntry>> m_dayAwardCfgDic;
    std::map<uint32_t, std::unique_ptr<net::CSSecondWeekActEntry>> m_taskDataDic;
    std::map<uint32_t, std::unique_ptr<net::CSSecondWeekActGiftEntry>> m_giftDataDic;
    std::map<uint32_t, bool> m_dayAwardStateDic;
};

}  // namespace KyvGame
