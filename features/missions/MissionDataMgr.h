#pragma once

// The mission data of the logged-in role: daily missions with the day's activity boxes, achievements
// (one shown per chain), month-card challenge missions and the timed dispatch missions. The server owns
// every entry: the module copies what its pushes carry and derives states, orders and red notes.

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSAchieveEntry;
class CSDailyMissionActiveDataNotify;
class CSDailyMissionActiveEntry;
class CSDailyMissionEntry;
class CSDailyMissionNotify;
class CSNotifyYueKaTaskData;
class CSRewardMissionConfigEntry;
class CSRewardMissionConfigNotify;
class CSRewardMissionEntry;
class CSRewardMissionNotify;
class CSYueKaTaskEntry;
}  // namespace net

namespace ResDef {
class AchieveBaseConfig;
class BootyConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroDataEntry;
class HeroDataMgr;

// The functions that gate the mission kinds.
struct MissionFuncs {
    static constexpr int32_t Task = 301;
    static constexpr int32_t RewardMission = 333;
    static constexpr int32_t YueKaTask = 342;
    static constexpr int32_t TaskAchieve = 353;
    // Asked without a tip; without a gate every function is open.
    static bool IsOpen(int32_t func);
};

// The mission window's tabs; the value is also the tab id.
enum class MissionType : int32_t { DailyMission = 0, OfferReward = 1, ChallengeMission = 2, Achieve = 3 };

// One achievement of the table with the role's entry, once a notification named it.
class MissionAchieveInfo {
public:
    explicit MissionAchieveInfo(uint32_t id);
    ~MissionAchieveInfo();

    uint32_t ID() const { return m_id; }
    const ResDef::AchieveBaseConfig* m_baseConfig = nullptr;
    // The award rows of the row's first booty id, filtered by the player's level when asked (a role
    // switch must not keep the rows of the previous role's level).
    std::vector<const ResDef::BootyConfig*> Booties() const;

    const net::CSAchieveEntry* AchieveEntry() const { return m_achieveEntry.get(); }
    bool HaveDrawn() const;
    bool IsDone() const;
    bool Unlock() const { return true; }
    void Update(const net::CSAchieveEntry& entry);
    // Not drawn before drawn, claimable before the rest, then SortNO.
    int CompareTo(const MissionAchieveInfo& other) const;

private:
    uint32_t m_id = 0;
    std::unique_ptr<net::CSAchieveEntry> m_achieveEntry;
};

class MissionDataMgr : public DataCenterModule<MissionDataMgr> {
public:
    MissionDataMgr();
    ~MissionDataMgr() override;

    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    // ---- daily, achievements, challenges
    void UpdateMissionData(const net::CSDailyMissionNotify& data);
    void UpdateMissionActiveData(const net::CSDailyMissionActiveDataNotify& data);
    void Update(std::span<const net::CSAchieveEntry> list, int count);
    void UpdateIncrement(std::span<const net::CSAchieveEntry> list, int count);
    void UpdateChallengeMissionData(const net::CSNotifyYueKaTaskData& data);

    const net::CSDailyMissionEntry* GetDailyMissionEntry(uint32_t missionID) const;
    uint32_t DailyMissionActiveDegree() const { return m_dailyMissionActiceDegree; }
    const std::vector<std::unique_ptr<net::CSDailyMissionEntry>>& GetDailyMissionList() const { return m_dailyMissionList; }
    const std::vector<std::unique_ptr<net::CSDailyMissionActiveEntry>>& GetDailyMissionActiveDegreeList() const {
        return m_dailyMissionActiveBoxList;
    }
    const std::vector<std::unique_ptr<net::CSYueKaTaskEntry>>& GetShowChallengeList() const { return m_challengeMissionList; }
    uint32_t GetAllActiveDegree() const;
    std::vector<MissionAchieveInfo*> GetShowAchieveList() const;
    const std::vector<std::unique_ptr<MissionAchieveInfo>>& AchieveInfos() const { return m_achieveInfos; }
    MissionAchieveInfo* GetAchieveInfo(uint32_t id) const;

    bool IsQuickGetDailyAward() const;
    bool IsQuickGetAward() const;
    bool IsQuickGetChallengeAward() const;
    void CheckDailyMissionRedPoint() const;
    void CheckAchieveRedPoint() const;
    void CheckChallengeRedPoint() const;

    static void SortByCanGet(std::vector<std::unique_ptr<net::CSDailyMissionEntry>>& list);
    static void SortByCanGet(std::vector<MissionAchieveInfo*>& list);
    static void SortByCanGet(std::vector<std::unique_ptr<net::CSYueKaTaskEntry>>& list);
    template <class T>
    static void Swap(std::vector<T>& list, size_t a, size_t b) {
        if (a < list.size() && b < list.size()) std::swap(list[a], list[b]);
    }

    // ---- dispatch missions
    void UpdateOfferRewardConfig(const net::CSRewardMissionConfigNotify& data);
    void UpdateOfferRewardData(const net::CSRewardMissionNotify* data);
    const net::CSRewardMissionEntry* GetRewardMissionEntry(uint32_t missionId) const;
    const net::CSRewardMissionConfigEntry* GetConfigByMissionID(uint32_t missionID) const;
    bool CheckRewardMissionCanSend(uint32_t missionId) const;
    bool CheckRewardMissionIsGoing(uint32_t missionId) const;
    bool CheckRewardMissionCanGet(uint32_t missionId) const;
    bool CheckRewardMissionGotReward(uint32_t missionId) const;
    bool CheckRewardMissionLock(uint32_t) const { return false; }
    bool IsAllTaskGoing() const;
    int GetCanSendTaskNum() const;
    int64_t GetCanRefreshTaskNum() const;
    bool IsOfferRewardCanFreeRefresh() const;
    bool CheckOfferRewardFreeRefreshRedPoint() const;
    bool CheckHeroHasSend(uint32_t heroNO) const;
    std::vector<std::shared_ptr<HeroDataEntry>> GetCanSendHeroList(uint32_t missionId) const;
    bool CheckRewardMissionCanSendRed(uint32_t missionId) const;
    void SortOfferReward(std::vector<const net::CSRewardMissionConfigEntry*>& list) const;
    void CheckRewardMissionRed();
    // The missions of the last data notification's list, in server order.
    std::span<const net::CSRewardMissionEntry> OfferList() const;

    const net::CSRewardMissionConfigNotify* OfferRewardConfig() const { return m_offerRewardConfig.get(); }
    const net::CSRewardMissionNotify* OfferRewardData() const { return m_offerRewardData.get(); }
    const std::vector<std::unique_ptr<net::CSRewardMissionEntry>>& RewardMissionEntries() const { return m_rewardMissionEntries; }
    bool IsOfferRewardClickRedPointDirty = false;

    // The roster the dispatch rules read (the logged-in role's; tests may give their own).
    static HeroDataMgr& Roster();
    static inline HeroDataMgr* s_rosterForTests = nullptr;

private:
    void RefreshInitData();
    void RefreshAchieve();
    // Seconds since the mission's start, signed.
    static int64_t Elapsed(const net::CSRewardMissionEntry& entry);

    std::vector<std::unique_ptr<net::CSDailyMissionEntry>> m_dailyMissionList;
    uint32_t m_dailyMissionActiceDegree = 0;
    std::vector<std::unique_ptr<net::CSDailyMissionActiveEntry>> m_dailyMissionActiveBoxList;
    // In table order; the id index beside it.
    std::vector<std::unique_ptr<MissionAchieveInfo>> m_achieveInfos;
    // Chain key to its shown achievement, in insertion order.
    std::vector<std::pair<uint64_t, MissionAchieveInfo*>> m_achievesDic;
    std::unique_ptr<net::CSRewardMissionConfigNotify> m_offerRewardConfig;
    std::vector<std::unique_ptr<net::CSRewardMissionEntry>> m_rewardMissionEntries;
    std::unique_ptr<net::CSRewardMissionNotify> m_offerRewardData;
    std::vector<std::unique_ptr<net::CSYueKaTaskEntry>> m_challengeMissionList;
};

}  // namespace KyvGame
