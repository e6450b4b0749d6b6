#pragma once

// The elite challenge: the server's elite record (5606) with the attempts of the day and the claimed
// cumulative-star rewards, the star totals over the unlocked elite chapters, the chapter whose stars
// just rose, the attempt line and red dot, and the claim of a cumulative-star reward (5607/5608).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/ChallengeTower.h"
#include "session/datacenter/DataCenterModule.h"

namespace Engine {
class Text;
}

namespace net {
class CSPkg;
}

namespace ResDef {
class EliteChallengeBootyCfg;
class EliteChallengeConfig;
}  // namespace ResDef

namespace KyvGame {

class EliteChallengeDataMgr : public BaseLogicSys<EliteChallengeDataMgr> {
public:
    static constexpr int32_t kFuncElite = 121;
    static constexpr int32_t kTextBuyLeft = 20400034;
    static constexpr int32_t kTextAttemptsLeft = 21041382;

    // UpStarChapterID is kept across a logout on purpose.
    void OnRoleLogout() override;
    bool HoldsRoleData() const { return EliteChallengeData != nullptr || LastBattleChapterID != 0 || TotalStarCnt != -1 || OldTotalStarCnt != -1; }

    void NotifyEliteChallengeData(const net::CSNotifyEliteChallengeData* data);
    int32_t GetEliteChallengeBuyCount() const { return EliteChallengeData ? EliteChallengeData->BuyBattleNum : 0; }
    int32_t GetEliteChallengeBattleCount() const { return EliteChallengeData ? EliteChallengeData->BattleCount : 0; }
    // Attempts left; 0 before the server announced the elite activity.
    int32_t GetCurCanChallengeNum() const;
    // The attempt line of the elite windows; unchanged without the elite activity.
    void SetChallengeNum(Engine::Text* text) const;
    bool CheckUnlockCondition(const ResDef::EliteChallengeConfig* config) const;
    int32_t GetTotalStarCount() const;
    void CheckTotalStarCount();
    bool HasTotalStarChange() const { return UpStarChapterID != 0 && TotalStarCnt != OldTotalStarCnt; }
    bool CheckEliteChallengeRedPoint() const;
    // The claim time of a threshold among the first AwardCumuStarCount entries; none without a match.
    const net::CSECCumuStartAwardEntry* FindAward(int32_t cumuStar) const;
    // The booty table sorted by ascending threshold (a copy: the table's own list keeps file order).
    static std::vector<const ResDef::EliteChallengeBootyCfg*> SortedBootyList();

    std::unique_ptr<net::CSNotifyEliteChallengeData> EliteChallengeData;
    int32_t LastBattleChapterID = 0;
    int32_t TotalStarCnt = -1;
    int32_t OldTotalStarCnt = -1;
    int32_t UpStarChapterID = 0;
};

class EliteChallengeNetMgr : public DataCenterModule<EliteChallengeNetMgr>, public EventOwner {
public:
    void Init() override;
    bool HoldsRoleData() const override { return EliteChallengeDataMgr::Instance().HoldsRoleData(); }
    // The elite record lives in the logic system; the data centre's logout reaches it through here.
    void OnRoleLogout() override { EliteChallengeDataMgr::Instance().OnRoleLogout(); }

    void NotifyEliteChallengeData(CSMsgResult result, const net::CSPkg* pkg);
    void AwardECCumuStarReq(int32_t cumuStar);
    void AwardECCumuStarRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
