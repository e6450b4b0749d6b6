#pragma once

// The login reward: a short series of days claimed one login day at a time. The server sends the day
// list and each day's state and decides which day a claim pays.

#include <cstdint>
#include <memory>
#include <string>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// A logic system of the application: GameApp hands it the role's logout.
class LoginRewardDataMgr : public BaseLogicSys<LoginRewardDataMgr> {
public:
    static constexpr uint8_t kStateCanGet = 0;
    static constexpr uint8_t kStateGot = 1;

    void SaveServerCfg(const net::CSLoginAwardCfg* cfg);
    void SaveServerData(const net::CSLoginAwardData* data);
    void ResRecvHandle(const net::CSLoginAwardRes& answer);
    // Both records become new empty ones.
    void OnRoleLogout() override;
    bool HoldsRoleData() const { return (m_loginAwardCfg && m_loginAwardCfg->CfgNum != 0) || (m_loginAwardData && m_loginAwardData->Num != 0); }

    bool CheckRecvData() const;
    bool CheckRecvDayIsCanGet(uint32_t day) const;
    bool IsRecvAward(int index) const;
    int32_t CheckBGState(int index) const;
    std::string GetDayDisplay(int index) const;
    bool CheckPerDayOpen() const;

    const net::CSLoginAwardCfg* LoginAwardCfg() const { return m_loginAwardCfg.get(); }
    const net::CSLoginAwardData* LoginAwardData() const { return m_loginAwardData.get(); }
    bool IsFirstShowLoginReward() const;
    void SetIsFirstShowLoginReward(bool value);

private:
    const net::CSLoginAwardCfgEntry* CfgAt(int index) const;

    std::unique_ptr<net::CSLoginAwardCfg> m_loginAwardCfg;
    std::unique_ptr<net::CSLoginAwardData> m_loginAwardData;
};

class LoginRewardNetMgr : public DataCenterModule<LoginRewardNetMgr>, public EventOwner {
public:
    void Init() override;
    void OnRoleLogout() override { LoginRewardDataMgr::Instance().OnRoleLogout(); }
    bool HoldsRoleData() const override { return LoginRewardDataMgr::Instance().HoldsRoleData(); }

    void HandleLoginRewardCfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandleLoginAwardData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleReqCallBack(CSMsgResult result, const net::CSPkg* pkg);
    // No handler of its own, no overlay: the answer, and a send that fails, reach HandleReqCallBack
    // through the registration.
    void ReqLoginAward();
};

}  // namespace KyvGame
