/*
 * Serves four tables of missions and achievements by id. The constructor tells each dictionary how
 * to read the key from a row, and the single-row look-ups then share ConfigMgrUtil::Get.
 */
#include "config/mgr/MissionAchieveConfigMgr.h"

#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

// A dictionary needs its key function before the first look-up, so all four are set here. The
// lambdas capture nothing and can be kept for any time.
MissionAchieveConfigMgr::MissionAchieveConfigMgr() {
    m_dailyMissionCfgDic.Init([](const MissionConfig& r) { return r.MissionID; });
    m_achieveBases.Init([](const AchieveBaseConfig& r) { return r.ID; });
    m_rewardMissionCfgDic.Init([](const RewardMissionConfig& r) { return r.MissionID; });
    m_challengeMissionCfgDic.Init([](const YueKaTaskConfig& r) { return r.MissionID; });
}

const AchieveBaseConfig* MissionAchieveConfigMgr::GetAchieveBaseConfig(uint32_t id) {
    return ConfigMgrUtil::Get(m_achieveBases, id);
}

const MissionConfig* MissionAchieveConfigMgr::GetDailyMissionCfg(uint32_t missionID) {
    return ConfigMgrUtil::Get(m_dailyMissionCfgDic, missionID);
}

const RewardMissionConfig* MissionAchieveConfigMgr::GetRewardMissionCfg(uint32_t missionID) {
    return ConfigMgrUtil::Get(m_rewardMissionCfgDic, missionID);
}

const ResRowList<RewardMissionConfig>& MissionAchieveConfigMgr::GetMissionOfferRewardCfgList() {
    // Lent by reference from the dictionary, so callers must not keep it beyond the manager's
    // life.
    return m_rewardMissionCfgDic.RawList();
}

const YueKaTaskConfig* MissionAchieveConfigMgr::GetMissionChallengeConfig(uint32_t id) {
    return ConfigMgrUtil::Get(m_challengeMissionCfgDic, id);
}

}  // namespace KyvGame
