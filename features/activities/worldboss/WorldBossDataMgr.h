#pragma once

// The world boss as the server counts it: the last player notification (damage, battles, awards) and
// the challenge activity's rules and time read through the challenge data. WorldBossNetMgr writes it;
// the world boss window, the main screen's challenge list, the boss bar and the sweep tip read it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSNotifyPlayerWorldBossData;
class CSNotifyChallengeActTimeEntry;
class CSChallengeActivityEntry;
}  // namespace net

namespace KyvGame {

class WorldBossDataMgr : public BaseLogicSys<WorldBossDataMgr> {
public:
    static constexpr std::string_view kSysName = "WorldBossDataMgr";
    static constexpr int32_t kFuncWorldBoss = 101;
    static constexpr const char* kBossModel = "sj_gw01";
    static constexpr const char* kNoBossModel = "sj_gw02";

    WorldBossDataMgr();
    ~WorldBossDataMgr() override;
    bool OnInit() override { return true; }
    void OnRoleLogout() override;

    const net::CSNotifyPlayerWorldBossData* WorldBossData() const { return m_playerData.get(); }
    int32_t CurrChallengeID() const;
    // The activity entry of the world boss function, then its time entry; null when either is missing.
    const net::CSChallengeActivityEntry* WorldBossActEntry() const;
    const net::CSNotifyChallengeActTimeEntry* WorldBossActTime() const;
    int32_t GetBattleCount() const;
    int32_t GetBattleLeftCount() const;
    int32_t GetBuyBattleNum() const;
    int64_t GetTotalDamage() const;
    int64_t GetHighestDamage() const;
    bool TryGetLevelID(int32_t& levelID) const;
    // Open from OpenTime to EndTime, both ends included.
    bool IsActivtyOpen() const;
    bool TryGetOpenTime(int32_t& openTime) const;
    bool TryGetEndTime(int32_t& endTime) const;
    bool TryGetActivityTime(int32_t& openTime, int32_t& endTime) const;
    // Challenges left by the activity's rules (never below 0); 0 without the activity entry.
    int32_t GetChallengeNum() const;
    bool CheckWorldBossRedPoint() const;
    static const char* GetBossModel() { return kBossModel; }
    static const char* GetNoBossModel() { return kNoBossModel; }
    // Keeps a deep copy, sets red-dot node 4 and tells the listeners; null is ignored.
    void UpdatePlayerWorldBossData(const net::CSNotifyPlayerWorldBossData* data);

private:
    std::unique_ptr<net::CSNotifyPlayerWorldBossData> m_playerData;
};

// The world boss's notifications and its four requests (no screen sends them: the window buys through
// the challenge purchase and starts battles through the chapter start).
class WorldBossNetMgr : public DataCenterModule<WorldBossNetMgr>, public EventOwner {
public:
    void Init() override;

    void BuyBossBattleCountReq();
    void BossReRandSkillReq();
    void BossConfirmSelectSkillReq();
    void AwardWorldBossReq(int64_t damage);

    void NotifyPlayerWorldBossData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyWorldBossEvent(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
