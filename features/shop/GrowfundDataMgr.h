#pragma once

// The growth fund: a one-time real-money purchase that then pays a reward at each of a list of role
// levels. The server sends the fund's parameters, the reward list and the player's state; the client
// keeps copies, answers the welfare windows' questions and sends the claim of one level's reward.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/app/Singleton.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class GrowfundDataMgr : public Singleton<GrowfundDataMgr> {
public:
    static constexpr uint8_t kStateClaimed = 1;
    static constexpr uint8_t kStateCanClaim = 2;
    static constexpr int32_t kActivityGrowFund = 27;

    void UpdateGrowFundCfg(const net::CSNotifyGrowFundCfg& notify);
    void UpdateGrowFundData(const net::CSNotifyGrowFundData& notify);
    // Everything of the role goes, the parameters, level and bought flag included, so the next role
    // starts from construction values.
    void OnRoleLogout();
    bool HoldsRoleData() const;

    bool CheckCanOperateGrowFund() const;
    bool IsGrowFundSignEnd() const { return CheckAllGrowFundRewarded(); }
    bool CheckCanGrowFundGetAward() const;
    bool CheckAllGrowFundRewarded() const;
    const net::CSGrowFundAwardCfgEntry* GetGrowFundAwardCfgEntry(int32_t level) const;
    const net::CSGrowFundAwardDataEntry* GetGrowFundAwardDataEntry(int32_t level) const;

    const net::CSFundParamConfig& GrowFundParamCfg() const { return m_growFundParamCfg; }
    const std::vector<std::unique_ptr<net::CSGrowFundAwardCfgEntry>>& GrowFundCfgList() const { return m_growFundCfgList; }
    int32_t GrowFundCurLevel() const { return m_growFundCurLevel; }
    bool IsBuyGrowFund() const { return m_isBuyGrowValueFund; }
    bool NoBuyGrowRed() const { return m_noBuyGrowRed; }
    // The welfare page clears the flag when it opens; raises IWelfareUI.RefreshGrowFundRed.
    void SetNoBuyGrowRed(bool value);

private:
    net::CSFundParamConfig m_growFundParamCfg;
    std::vector<std::unique_ptr<net::CSGrowFundAwardCfgEntry>> m_growFundCfgList;
    std::map<int32_t, std::unique_ptr<net::CSGrowFundAwardDataEntry>> m_growFundDataDic;
    int32_t m_growFundCurLevel = 0;
    bool m_isBuyGrowValueFund = false;
    bool m_noBuyGrowRed = false;
    // The page was seen since login: the unbought flag stays off until the next login.
    bool m_redSeen = false;
};

class GrowfundNetMgr : public DataCenterModule<GrowfundNetMgr>, public EventOwner {
public:
    void Init() override;
    void OnRoleLogout() override { GrowfundDataMgr::Instance().OnRoleLogout(); }
    bool HoldsRoleData() const override { return GrowfundDataMgr::Instance().HoldsRoleData(); }

    void NotifyGrowFundCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyGrowFundData(CSMsgResult result, const net::CSPkg* pkg);
    void ReceiveGrowFundAwardReq(int32_t roleLevel);
    // The claim's answer: the server's refusal as a tip, else the reward popup and the red-dot refresh.
    void ReceiveGrowFundAwardRes(CSMsgResult result, const net::CSPkg* res);
};

}  // namespace KyvGame
