#pragma once

// The challenge activities the server announces (5600) with their time windows (5603), the purchase
// of extra attempts (5601/5602) and the start of a climb-tower floor with its two confirmations.

#include <cstdint>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/ChallengeTower.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace ResDef {
class ClimbTowerConfig;
}

namespace KyvGame {

class ChallengeDataMgr : public DataCenterModule<ChallengeDataMgr> {
public:
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return m_Data != nullptr || m_TimeData != nullptr; }

    void UpdatePlayerChallengeData(const net::CSNotifyChallengeActivityCfg* data);
    void UpdatePlayerChallengeTimeData(const net::CSNotifyChallengeActTime* data);

    // The open entries outside any group, in notification order.
    const std::vector<const net::CSChallengeActivityEntry*>& GetChallengeData() const { return m_activityEntryList; }
    // The same list for the challenge hub, which sorts it in place.
    std::vector<const net::CSChallengeActivityEntry*>& ChallengeDataList() { return m_activityEntryList; }
    // The open entries of the group; null when the group has none.
    const std::vector<const net::CSChallengeActivityEntry*>* GetChallengeByGroupID(int32_t groupID) const;
    // Closed entries are found too.
    const net::CSChallengeActivityEntry* GetChallengeActCfgsByID(int32_t challengeID) const;
    const net::CSChallengeActivityEntry* GetChallengeActCfgsBySysOpenID(int32_t funcType) const;
    const net::CSNotifyChallengeActTimeEntry* GetChallengeTimeDataByID(int32_t challengeID) const;

private:
    std::unique_ptr<net::CSNotifyChallengeActivityCfg> m_Data;
    std::unique_ptr<net::CSNotifyChallengeActTime> m_TimeData;
    std::vector<const net::CSChallengeActivityEntry*> m_activityEntryList;
    std::map<int32_t, std::vector<const net::CSChallengeActivityEntry*>> m_activityEntryGroupDic;
};

class ChallengeNetMgr : public DataCenterModule<ChallengeNetMgr>, public EventOwner {
public:
    static constexpr int32_t kTextBought = 21042740;
    static constexpr int32_t kTextTitle = 20010029;
    static constexpr int32_t kTextPressingContent = 21042943;
    static constexpr int32_t kTextPressingFight = 20410002;
    static constexpr int32_t kTextPressingPass = 21042944;
    static constexpr int32_t kTextShowOnce = 20010063;
    static constexpr int32_t kTextFaceDifficult = 21042925;
    static constexpr int32_t kTextFaceCancel = 21042926;
    static constexpr int32_t kTextFaceFight = 21042927;

    void Init() override;

    void NotifyChallengeData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyChallengeTimeData(CSMsgResult result, const net::CSPkg* pkg);
    void ChallengeActBuyCountReq(int32_t challengeID, bool isBuy);
    void ChallengeActBuyCountRes(CSMsgResult result, const net::CSPkg* pkg);
    void ClimbTowerStartChallenge(const ResDef::ClimbTowerConfig* curCTCfg, bool isFightPressing, bool isFaceDifficult);

    // The stronger-enemy percentage of the face-difficult dialog: empty unless 0 <= d <= 2 and a
    // raise row exists for the day.
    static std::string FaceDifficultPercent(int32_t maxOpenLvlNumber, int32_t levelNumber, uint32_t curDay);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
