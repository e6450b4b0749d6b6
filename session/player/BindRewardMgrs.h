#pragma once

// The account-binding and phone-binding rewards: the server pushes each one's configuration and the
// player's state, the binding windows read them, and one request claims the reward.

#include <cstdint>
#include <memory>

#include "core/app/GameTimer.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "protocol/schema/VipOnlineMobileBind.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The reward for binding the game account through the platform SDK.
class BindAccountActNetMgr : public DataCenterModule<BindAccountActNetMgr> {
public:
    BindAccountActNetMgr();
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void HandleBindActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandleBindActData(CSMsgResult result, const net::CSPkg* pkg);
    void OnBindAccountSuccess();

    // A player is logged in and the event is open.
    bool CheckBindActOpen() const;
    // The server recorded a claim.
    bool IsGetAwasrd() const { return m_getAwardTime > 0; }
    // Claims the reward (10132); the answer 10133 opens the reward popup.
    void ReqGetBindActAward();
    void HandleGetBindActAwardRes(CSMsgResult result, const net::CSPkg* pkg);

    const net::CSBootyAwardList& BindActAwardList() const { return *m_BindActAwardList; }
    bool IsBindActOpen() const { return m_isBindActOpen; }
    int32_t GetAwardTime() const { return m_getAwardTime; }
    bool BindSuccess() const { return m_bindSuccess; }

private:
    std::unique_ptr<net::CSBootyAwardList> m_BindActAwardList;
    bool m_isBindActOpen = false;
    int32_t m_getAwardTime = 0;
    bool m_bindSuccess = false;
    uint64_t m_bindToken = 0;
};

// The phone-binding reward's configuration, the player's state and the resend countdown of the
// verification code.
class BindPhoneDataMgr : public DataCenterModule<BindPhoneDataMgr> {
public:
    static constexpr int32_t kRecoverSeconds = 60;

    BindPhoneDataMgr();
    // Also makes the request module register its pushes, once.
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateMobileBindCfg(const net::CSMobileBindCfg* cfg);
    void UpdateMobileBindData(const net::CSMobileBindData* data);
    // A bound number with the reward not received, else the server's dot.
    bool CheckRedPoint() const;

    // One tick a second lowers RecoverTime and raises IBindPhoneUI.UpdateCountDown; the last raises 0.
    void StartTimer();
    void StopTimer();
    void UpdateTime();

    // Null after a role logout until the next configuration.
    const net::CSMobileBindCfg* MobileBindCfg() const { return m_mobileBindCfg.get(); }
    bool IsReceivedReward = false;
    uint32_t BindTime = 0;
    bool IsShowRedDot = false;
    bool IsShowThis = false;
    int32_t RecoverTime = 0;
    bool IsRecovering = false;

private:
    std::unique_ptr<net::CSMobileBindCfg> m_mobileBindCfg;
    ScopedGameTimer m_gameTimer;
    bool m_inited = false;
};

// The phone-binding requests and pushes.
class BindPhoneNetMgr : public DataCenterModule<BindPhoneNetMgr> {
public:
    // Registers the configuration (10210) and data (10211) pushes, once.
    void Init() override;
    void NotifyMobileBindCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyMobileBindData(CSMsgResult result, const net::CSPkg* pkg);
    // Claims the reward (10212); the answer 10213 opens the reward popup.
    void CSMobileBindAwardReq();
    // Tells the server the bind page was seen (10214); only a refusal of 10215 shows.
    void CSMobileBindClickReq();
    void HandleMobileBindAwardRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandleMobileBindClickRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

// Both rewards back to a fresh process's state, the countdown stopped (tests).
void ResetBindRewardsForTests();

}  // namespace KyvGame
