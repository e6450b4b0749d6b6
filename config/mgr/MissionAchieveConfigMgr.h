#pragma once

#include <cstdint>

#include "config/ResDictionary.h"
#include "config/schema/Achievement.h"
#include "config/schema/Mission.h"
#include "config/schema/WorldBoss.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Daily missions, achievements, dispatch missions and challenge missions, each by id. Misses log the
// table's miss line and give null.
class MissionAchieveConfigMgr : public Singleton<MissionAchieveConfigMgr> {
public:
    MissionAchieveConfigMgr();

    ResDictionary<uint32_t, ResDef::AchieveBaseConfig>& AchieveBaseConfigs() { return m_achieveBases; }
    ResDictionary<uint32_t, ResDef::MissionConfig>& DailyMissionCfgDic() { return m_dailyMissionCfgDic; }
    ResDictionary<uint32_t, ResDef::RewardMissionConfig>& RewardMissionCfgDic() { return m_rewardMissionCfgDic; }

    const ResDef::AchieveBaseConfig* GetAchieveBaseConfig(uint32_t id);
    const ResDef::MissionConfig* GetDailyMissionCfg(uint32_t missionID);
    const ResDef::RewardMissionConfig* GetRewardMissionCfg(uint32_t missionID);
    // The dispatch table's own row list in file order.
    const ResRowList<ResDef::RewardMissionConfig>& GetMissionOfferRewardCfgList();
    const ResDef::YueKaTaskConfig* GetMissionChallengeConfig(uint32_t id);

private:
    ResDictionary<uint32_t, ResDef::MissionConfig> m_dailyMissionCfgDic;
    ResDictionary<uint32_t, ResDef::AchieveBaseConfig> m_achieveBases;
    ResDictionary<uint32_t, ResDef::RewardMissionConfig> m_rewardMissionCfgDic;
    ResDictionary<uint32_t, ResDef::YueKaTaskConfig> m_challengeMissionCfgDic;
};

}  // namespace KyvGame
