#pragma once

// The daily challenge: the server's state of the day (5612), its two red dots, and the requests that
// collect the reached boxes (5613/5614) and raise the difficulty (5615/5616).

#include <cstdint>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/ChallengeTower.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class DailyChallengeDataMgr : public DataCenterModule<DailyChallengeDataMgr> {
public:
    static constexpr int32_t DefaultMaxPoint = 10000;

    // ChallengeID and BestBattlePoint are kept across a logout on purpose, until the next notification.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateDailyChallengeData(const net::CSNotifyDailyChallengeData& data);
    void UpDailyChallenge(const net::CSUpDailyChallengeRes& res);
    void UpdateRedNoteState();
    bool IsHaveTime() const { return BattleCount < BuyBattleNum + FreeBattleNum; }
    bool HaveGetBooty(int32_t point) const;
    // The score that completes the difficulty: the fourth box's threshold, or DefaultMaxPoint.
    int32_t MaxPoint() const;

    int32_t BuyBattleNum = 0;
    int32_t FreeBattleNum = 0;
    int32_t BattleCount = 0;
    int32_t SaoDangCount = 0;
    int32_t LevelID = 0;
    int32_t ChallengeID = 0;
    int32_t Difficult = 0;
    int32_t BattlePoint = 0;
    uint32_t AwardTime = 0;
    int32_t BestBattlePoint = 0;
    int32_t SkillGroupID = 0;

    const std::vector<int32_t>& GetAwardList() const { return m_getAwardLst; }

private:
    std::vector<int32_t> m_getAwardLst;
};

class DailyChallengeNetMgr : public DataCenterModule<DailyChallengeNetMgr>, public EventOwner {
public:
    static constexpr int32_t kTextUpDone = 21042783;

    void Init() override;

    void NotifyDailyChallengeData(CSMsgResult result, const net::CSPkg* pkg);
    void GetDailyChallengeAwardReq();
    void GetDailyChallengeAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    void UpDailyChallengeReq();
    void UpDailyChallengeRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
