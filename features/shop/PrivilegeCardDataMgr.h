#pragma once

// Privilege cards: month-card style subscriptions, one per card type, each paying a daily reward while
// days are left; holding every card lets the player claim an activate-all prize in rounds. The cards
// are built from whichever of the configuration, the state and the card's goods arrives first.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "protocol/schema/Shop.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class PrivilegeCard {
public:
    uint32_t m_type = 0;
    uint32_t Day = 0;
    std::unique_ptr<net::CSGoodsInfoEntry> m_yuekaEntry;
    uint32_t m_LeftDays = 0;
    bool m_isGetDaily = false;
    net::CSBootyAwardList m_dailyAwardList;
    net::CSBootyAwardList m_getAwardList;
    std::vector<std::pair<uint8_t, float>> m_privleges;
};

// A logic system of the application: GameApp hands it the role's logout.
class PrivilegeCardDataMgr : public BaseLogicSys<PrivilegeCardDataMgr> {
public:
    static constexpr uint32_t kGoodsTypeCard = 8;

    void HandPrivilegeCardCfg(const net::CSNotifyMonthCardActCfg& notify);
    void HandPrivilegeCardData(const net::CSNotifyMonthCardActData& notify);
    void HandPrivilegeCardShopData(const net::CSGoodsInfoEntry& goods);
    // The cards go and the login-day red is allowed again; the rounds claimed and the last claim's
    // time are reset too, so the next role does not inherit them. Round configs stay.
    void OnRoleLogout() override;
    bool HoldsRoleData() const { return !m_order.empty() || m_nowRound != 0 || m_lastGainPrizeTime != 0; }

    std::vector<PrivilegeCard*> GetPrivilegeCardList() const;
    bool HaveTeQuanCard(uint32_t type) const;
    const net::CSMonthCardActivateBootyCfgEntry* GetCurrentRoundPrizeCfg() const;
    bool IsCanGainNowRoundPrize() const;
    bool IsNeedRed() const;
    void CheckYueKaRed() const;

    int32_t NowRound() const { return m_nowRound; }
    uint32_t LastGainPrizeTime() const { return m_lastGainPrizeTime; }
    bool IsShowRed = false;

private:
    PrivilegeCard& CardOf(uint32_t type);

    std::map<uint32_t, std::unique_ptr<PrivilegeCard>> m_privilegeCards;
    std::vector<uint32_t> m_order;  // insertion order of the card types
    std::map<int32_t, std::unique_ptr<net::CSMonthCardActivateBootyCfgEntry>> m_monthCardActivateBootyCfg;
    int32_t m_nowRound = 0;
    uint32_t m_lastGainPrizeTime = 0;
};

class PrivilegeCardNetMgr : public DataCenterModule<PrivilegeCardNetMgr>, public EventOwner {
public:
    void Init() override;
    void OnRoleLogout() override { PrivilegeCardDataMgr::Instance().OnRoleLogout(); }
    bool HoldsRoleData() const override { return PrivilegeCardDataMgr::Instance().HoldsRoleData(); }

    void NotifyTeQuanCardActCfg(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyTeQuanCardActData(CSMsgResult result, const net::CSPkg* pkg);
    void TeQuanActAwardReq(uint32_t type);
    void GainActiveAllReq();
};

}  // namespace KyvGame
