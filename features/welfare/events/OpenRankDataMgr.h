#pragma once

// The ranking activities' share of the welfare data centre: each ranking activity (keyed by its type),
// its rank bands, its chain of target tasks with the player's progress, its window art, and the
// activity resource entries; with the server-open ranking's red dots.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/PlayerRank.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

class RedNoteItem;

class OpenRankDataMgr : public DataCenterModule<OpenRankDataMgr> {
public:
    static constexpr int32_t kActRankFunc = 377;
    using TaskList = std::vector<std::unique_ptr<net::CSNotifyActRankTaskEntry>>;

    void OnRoleLogout() override;
    bool HoldsRoleData() const override;
    // The welfare centre's role login: takes the ranking node (the tree is ready) and refreshes its dots.
    void OnRoleLogin();

    void NotifyActRankCfg(const net::CSNotifyActRankCfg& cfg);
    void NotifyActRankBootyCfg(const net::CSNotifyAllActRankBootyCfg& cfg);
    void NotifyOpenRankTaskCfg(const net::CSNotifyActRankTaskCfg& cfg);
    void NotifyOpenRankTaskData(const net::CSNotifyActRankTaskData& data);
    void NotifyOpenRankUICfg(const net::CSNotifyActOpenRankCfg& cfg);
    void NotifyActResourceCfg(const net::CSNotifyActResourceCfg& cfg);

    const std::map<uint32_t, std::unique_ptr<net::CSNotifyActRankEntry>>& DictActRankCfg() const { return m_dictActRankCfg; }
    // The ranking node taken at role login; null before the first.
    const std::shared_ptr<RedNoteItem>& OpenRankActivityNoteItem() const { return m_openRankActivityNoteItem; }
    bool isActivityRankOpen(uint32_t rankID) const;
    // An empty entry or list for an activity without one.
    const net::CSNotifyActRankEntry& GetActRankCfgEntry(uint32_t type) const;
    std::vector<const net::CSActRankBootyEntry*> GetActRankBootyList(int32_t activityID) const;
    const net::CSNotifyActOpenRankEntry* GetOpenRankUICfg(int32_t activityID) const;
    const net::CSActRankTaskEntry* GetOpenRankTaskData(uint32_t taskID) const;
    // Orders the stored chain by target, then: the first task not complete or not taken; else the last.
    const net::CSNotifyActRankTaskEntry* GetOpenRankCurTask(int32_t activityID);
    bool IsCanGetOpenRankTargetRank(int32_t activityID);
    const net::CSActResourceCfgEntry* GetActResourceCfgEntry(int32_t actType, uint32_t param) const;
    std::vector<const net::CSActResourceCfgEntry*> GetActResourceCfgEntryList(int32_t actType) const;
    void RefreshOpenRankRedNote();

private:
    void OrderChain(TaskList& list);

    // Null before the first role login; kept across logout and taken again at the next login.
    std::shared_ptr<RedNoteItem> m_openRankActivityNoteItem;

    std::map<uint32_t, std::unique_ptr<net::CSNotifyActRankEntry>> m_dictActRankCfg;
    std::map<int32_t, std::vector<std::unique_ptr<net::CSActRankBootyEntry>>> m_dicActRankBootyCfg;
    std::map<int32_t, TaskList> m_dicOpenRankTaskCfg;
    std::vector<std::unique_ptr<net::CSActRankTaskEntry>> m_openRankTaskDatas;
    std::map<int32_t, std::unique_ptr<net::CSNotifyActOpenRankEntry>> m_dicOpenRankUICfgs;
    std::vector<std::unique_ptr<net::CSActResourceCfgEntry>> m_actResourceCfgEntryList;
};

}  // namespace KyvGame
