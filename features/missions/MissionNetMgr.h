#pragma once

// The mission requests and pushes: daily missions, activity boxes, achievements, challenge missions
// and dispatch missions. Pushes feed MissionDataMgr; answers show a refusal's tip or the reward popup
// and change nothing (the server's next push carries the effect).

#include <cstdint>
#include <vector>

#include "core/app/Singleton.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

class MissionNetMgr : public Singleton<MissionNetMgr>, public EventOwner {
public:
    // Once per process; the handlers stay across logins.
    void RegCmdHandle();
    bool Registered() const { return m_registered; }

    void RequestDailyMissionAward(uint32_t missionID);
    void RequestDailyMissionActiveAward(uint32_t activeDegree);
    void RequestDailyAllAward();
    void RequestDrawnAchieveAward(uint32_t id);
    void RequestAchieveAllAward();
    void RequestChallengeMissionActiveAward(uint32_t missionId);
    void RequestChallengeAllAward();
    // Hero numbers (roster numbers), at most 4 travel.
    void StartRewardMissionReq(uint32_t missionID, const std::vector<uint32_t>& heroIdList);
    void FinishRewardMissionReq(uint32_t missionId, bool isOneKey);
    void RefreshRewardMissionReq();

    void HandleDailyMissionCfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandleChallengeMissionCfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandleDailyMissionActiveData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleAchieveData(CSMsgResult result, const net::CSPkg* pkg);
    void RewardMissionNotify(CSMsgResult result, const net::CSPkg* pkg);
    void RewardMissionConfigNotify(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
