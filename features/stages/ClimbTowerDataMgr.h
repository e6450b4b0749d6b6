#pragma once

// The climb tower: the player's tower state from the server (5604), the day number and the highest
// open floor derived from it, the three red dots, a floor's recommended fight value, and the three
// tower requests (daily reward 5621, pass reward 5623, direct pass 5625).

#include <cstdint>
#include <map>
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

namespace ResDef {
class ClimbTowerConfig;
}

namespace KyvGame {

class FuncOpenTypeList;

class ClimbTowerDataMgr : public BaseLogicSys<ClimbTowerDataMgr>, public EventOwner {
public:
    static constexpr int32_t kDailyRewardRefreshTime = 18000;

    bool OnInit() override;
    // Kept across a logout on purpose: DailyFreeChallengeNum, UnlockMaxLevelID, PassMaxLevelID, CurDay,
    // MaxOpenLvlNumber, CurChallengeLvlNumber and AwardCount.
    void OnRoleLogout() override;

    void UpdateClimbTowerData(const net::CSNotifyClimbTowerData* data);
    void CalcCurDay();
    void RefreshRedNoteStatus();
    bool CheckClimbTowerDailyRewardRedPoint() const;
    bool CheckClimbTowerPassRewardRedPoint() const;

    int32_t LevelIdToLevelNumber(int32_t levelId) const;
    bool LevelIsOpen(int32_t lvlNumber) const { return MaxOpenLvlNumber >= lvlNumber; }
    bool IsAwardGet(int32_t levelID) const;
    const std::vector<int32_t>& GetAwardIdList() const { return m_awardLevelIDLst; }
    int32_t GetLevelOpenTime(int32_t day) const;
    int32_t GetLevelRecommondFight(const ResDef::ClimbTowerConfig* cfg, bool& isFightPressing, bool& isFaceDifficult) const;
    static uint32_t GetDaliyRewardRefreshTime() { return kDailyRewardRefreshTime; }

    std::map<int32_t, int32_t>& TmpFirstPassBoxData() { return m_tmpFirstPassBoxData; }
    void RecordFirstPassBoxDisplayData(const void*) {}
    void ClearClimbTowerTmpData() { m_tmpFirstPassBoxData.clear(); }

    const net::CSNotifyClimbTowerData* ClimbTowerData() const { return m_climbTowerData.get(); }
    // Challenges left today.
    int32_t LeftChallengeCount() const { return BuyBattleCount + DailyFreeChallengeNum - BattleCount; }

    int32_t BattleCount = 0;
    int32_t BuyBattleCount = 0;
    int32_t DailyFreeChallengeNum = 0;
    int32_t YesterdayLevelID = 0;
    bool IsAwardToday = false;
    int32_t UnlockMaxLevelID = 0;
    int32_t PassMaxLevelID = 0;
    uint32_t CurDay = 0;
    int32_t MaxOpenLvlNumber = 0;
    int32_t CurChallengeLvlNumber = 0;
    int32_t AwardCount = 0;

private:
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);

    std::unique_ptr<net::CSNotifyClimbTowerData> m_climbTowerData;
    std::vector<int32_t> m_awardLevelIDLst;
    std::map<int32_t, int32_t> m_tmpFirstPassBoxData;
    bool m_listening = false;
};

class ClimbTowerNetMgr : public DataCenterModule<ClimbTowerNetMgr>, public EventOwner {
public:
    void Init() override;

    void NotifyPlayerClimbTowerData(CSMsgResult result, const net::CSPkg* pkg);
    void ClimbTowerAwardDailyBootyReq();
    void ClimbTowerAwardPassBootyReq(int32_t levelID);
    void ClimbTowerDirectPassReq();
    // Answers 5622, 5624, 5626: the result's tip, or the reward popup; the first two then tell the
    // reward windows.
    void ClimbTowerAwardDailyBootyRes(CSMsgResult result, const net::CSPkg* pkg);
    void ClimbTowerAwardPassBootyRes(CSMsgResult result, const net::CSPkg* pkg);
    void ClimbTowerDirectPassRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
