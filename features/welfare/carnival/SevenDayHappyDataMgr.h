#pragma once

// The carnival's two editions, the seven-day (21001) and the fourteen-day (21002) carnival: each a
// set of day tasks with goal and gift sub-tasks, the player's progress, bought counts and count boxes,
// as the server pushed them, and the red dots of a sub-task, a task, a day and the edition.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/schema/CarnivalGuideTask.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

// How a carnival gift is obtained.
enum class SevenDayHappyShopType : int32_t { Free = 0, RMBBuy = 1, MoneyBuy = 2 };

// One edition's configuration and progress.
class CarnivalSet {
public:
    using SubTaskMap = std::map<uint32_t, std::unique_ptr<net::CSCarnivalSubTaskCfgEntry>>;
    using DataMap = std::map<uint32_t, std::unique_ptr<net::CSCarnivalTaskDataEntry>>;

    void UpdateTaskCfg(const net::CSNotifyCarnivalTaskCfg& cfg);
    void UpdateSubTaskCfg(const net::CSNotifyCarnivalSubTaskCfg& cfg);
    void UpdateTaskAwardCfg(const net::CSNotifyCarnivalTaskCntAwardCfg& cfg);
    void UpdateIconCfg(const net::CSNotifyCarnivalIconCfg& cfg);
    void UpdateTaskData(const net::CSCarnivalEntry& entry, uint8_t fullList);
    // Drops the role's progress and configuration; the red flag stays until the next progress push.
    void ClearForLogout();
    // Also the counts, flags and day the logout keeps (tests).
    void ResetForTests();
    bool HoldsRoleData() const;

    const std::vector<int32_t>& GetTaskIDListByDay(int32_t day) const;
    const net::CSCarnivalTaskCfgEntry* GetTaskCfg(int32_t taskID) const;
    const SubTaskMap& GetSubTaskCfgDic(uint32_t taskID) const;
    const net::CSCarnivalSubTaskCfgEntry* GetSubTaskCfgEntry(uint32_t taskID, uint32_t subTaskID) const;
    const net::CSCarnivalTaskDataEntry* GetTaskDataEntry(uint32_t taskID, uint32_t subTaskID) const;
    const std::map<int32_t, std::unique_ptr<net::CSBootyAwardList>>& GetTaskCntAwardDic() const { return m_taskCntAwardDic; }
    uint32_t GetGiftBuyNum(uint32_t giftID) const;
    bool TaskCntAwardIsTaked(uint32_t cnt) const;
    std::string GetDayAwardIcon(int32_t day) const;
    uint32_t GetLastTime() const;
    bool CheckActivityIsOpen() const;
    bool CheckSubTaskHasRed(uint32_t taskID, uint32_t subTaskID) const;
    bool CheckTaskHasRed(uint32_t taskID) const;
    bool CheckDayTaskRed(int32_t day) const;

    bool ShowRed() const { return m_bShowRed; }
    int32_t TaskCompleteCnt() const { return m_taskCompleteCnt; }
    uint32_t CurDay() const { return m_curDay; }
    uint32_t StartTime() const { return m_startTime; }
    uint32_t EndTime() const { return m_endTime; }

private:
    void UpdateOtherInfo();
    bool DayOpen(int32_t days) const { return static_cast<int64_t>(m_curDay) >= days; }

    std::map<uint32_t, DataMap> m_taskDataDic;
    std::map<uint32_t, uint32_t> m_giftBuyCntDic;
    std::map<uint32_t, bool> m_taskCntAwardStateDic;
    std::map<uint32_t, SubTaskMap> m_subTaskCfgDic;
    std::map<int32_t, std::unique_ptr<net::CSCarnivalTaskCfgEntry>> m_taskCfgDic;
    std::map<int32_t, std::vector<int32_t>> m_dayTaskListDic;
    std::map<int32_t, std::unique_ptr<net::CSBootyAwardList>> m_taskCntAwardDic;
    std::map<int32_t, std::string> m_iconCfgDic;
    bool m_bShowRed = false;
    int32_t m_taskCompleteCnt = 0;
    uint32_t m_curDay = 0;
    uint32_t m_startTime = 0;
    uint32_t m_endTime = 0;
};

class SevenDayHappyDataMgr : public DataCenterModule<SevenDayHappyDataMgr> {
public:
    enum ActivityID : uint32_t { SevenActivity = 21001, FourteenActivity = 21002 };
    static constexpr int32_t kSevenFunc = 335;
    static constexpr int32_t kSevenActivityType = 21;
    static constexpr int32_t kFourteenActivityType = 80;

    void OnRoleLogout() override;
    // Both sets back to empty, counts included (tests).
    void ResetForTests();
    bool HoldsRoleData() const override;

    // The set of the edition (the fourteen-day one for 21002, else the seven-day one).
    CarnivalSet& Set(uint32_t activityID) { return activityID == FourteenActivity ? m_sec : m_seven; }
    const CarnivalSet& Set(uint32_t activityID) const { return activityID == FourteenActivity ? m_sec : m_seven; }
    const CarnivalSet& Seven() const { return m_seven; }
    const CarnivalSet& Fourteen() const { return m_sec; }

    // Progress routing of push 10139; false when the push stored nothing.
    bool UpdateCarnivalTaskData(const net::CSNotifyCarnivalTaskData& data);
    void UpdateActivityNum(int32_t num) { m_ActiveNum = num; }
    int32_t ActiveNum() const { return m_ActiveNum; }

    bool CheckActivityIsOpen() const { return m_seven.CheckActivityIsOpen(); }
    bool CheckActivityIsOpenSec() const { return m_sec.CheckActivityIsOpen(); }
    bool CheckSevenActiveIsOpen() const;
    bool CheckFourTeenActiveIsOpen() const;
    bool ShowRed() const { return m_seven.ShowRed(); }
    bool ShowRedSec() const { return m_sec.ShowRed(); }

    // The window's state 0 to 4 for the carnival it names: one carnival running (0 seven-day, 1
    // fourteen-day), both running (2 or 3 by the named one), else 4.
    int32_t NowState(uint32_t activityID) const;
    int32_t CheckNowState() const { return NowState(static_cast<uint32_t>(m_ActivityID)); }

private:
    CarnivalSet m_seven;
    CarnivalSet m_sec;
    int32_t m_ActiveNum = 0;
    // Nothing assigns it: the module's own state check names no carnival.
    int32_t m_ActivityID = 0;
};

}  // namespace KyvGame
