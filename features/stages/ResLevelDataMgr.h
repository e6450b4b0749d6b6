#pragma once

// The resource levels: the server's counts per resource challenge (5605), the page the window last
// showed, the sweep and box-reward red dots, and the single sweep (4144/4145, also the daily
// challenge's, the tower's and the world boss's), one-key sweep (4153/4154) and box-reward
// (5610/5611) requests.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/ChallengeTower.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class ResLevelDataMgr : public BaseLogicSys<ResLevelDataMgr> {
public:
    static constexpr int32_t kFuncResLevel = 120;
    static constexpr int32_t kPrivilegeOneKey = 11;
    // The dynamic children under a challenge's node.
    static constexpr uint64_t kNodeSweep = 50;
    static constexpr uint64_t kNodeSweepOneKey = 51;
    static constexpr uint64_t kNodePrize = 52;

    // EnterResLevelPage is kept across a logout on purpose.
    void OnRoleLogout() override { m_resLevelDataList.clear(); }
    bool HoldsRoleData() const { return !m_resLevelDataList.empty(); }

    void UpdateResLevelData(const net::CSNotifyReplicaChallengeData* data);
    // The last entry with that id; none without one.
    const net::CSReplicaChallengeEntry* GetResLevelDataByChallengeID(int32_t challengeID) const;
    bool IsGainPrizeByChallengeId(int32_t challengeID, uint32_t levelID) const;
    bool IsPassAnyLevel(int32_t challengeID) const;
    bool GetRedByChallengeID(int32_t challengeID) const;
    bool GetGainPrizeRedByChallengeID(int32_t challengeID) const;
    bool IsCanUseOnekeySweep() const;
    void GetGroupRed() const;
    const std::vector<std::unique_ptr<net::CSReplicaChallengeEntry>>& List() const { return m_resLevelDataList; }

    int32_t EnterResLevelPage = 0;

private:
    std::vector<std::unique_ptr<net::CSReplicaChallengeEntry>> m_resLevelDataList;
};

class ResLevelNetMgr : public DataCenterModule<ResLevelNetMgr>, public EventOwner {
public:
    static constexpr int32_t kLogicTypeWorldBoss = 2;
    static constexpr int32_t kLogicTypeTip = 6;
    static constexpr int32_t kTextWorldBossDamage = 21042710;
    static constexpr int32_t kTextLogicTip = 21042777;

    void Init() override;
    bool HoldsRoleData() const override { return ResLevelDataMgr::Instance().HoldsRoleData(); }
    // The counts live in the logic system; the data centre's logout reaches it through here.
    void OnRoleLogout() override { ResLevelDataMgr::Instance().OnRoleLogout(); }

    void OnNotifyReplicaChallengeData(CSMsgResult result, const net::CSPkg* pkg);
    void ChapterSaoDangReq(int32_t levelID);
    void CSChapterSaoDangRes(CSMsgResult result, const net::CSPkg* pkg);
    void SendOneKeySweep(int32_t chapterType, int32_t challengeId, bool isBuy);
    void OnOneKeySweepRes(CSMsgResult result, const net::CSPkg* pkg);
    void ChapterGainLevelPrizeReq(int32_t challengeID, int32_t levelID);
    void ChapterGainLevelPrizeRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
