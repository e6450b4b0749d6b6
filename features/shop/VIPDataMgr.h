#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/VipOnlineMobileBind.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The VIP level table with its gifts (10204) and the player's level, score, daily gift flag and bought
// gifts (10205); drives the VIP red dot.
class VIPDataMgr : public DataCenterModule<VIPDataMgr> {
public:
    // The configs and lists go, and the level, score and daily flag return to their construction
    // values, so the next role shows no stale level or red dot.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateVipCfg(const net::CSNotifyVipCfg& cfg);
    void UpdateVipData(const net::CSNotifyVipData& data);
    void RefreshVIPRedPoint();

    uint32_t VipLevel = 0;
    uint32_t VipScore = 0;
    bool IsGetDailyGift() const { return m_isGetDailyGift; }
    const std::vector<uint32_t>& GiftList() const { return m_giftList; }
    const std::vector<uint32_t>& VipLevelList() const { return m_vipLevelList; }

    const net::CSVipLevelCfgEntry* GetVipCfgByLevel(uint32_t lv) const;
    const net::CSVipGiftCfgEntry* GetGiftCfgByLevel(uint32_t lv) const;
    bool GetGiftIsCanBuy(uint32_t id) const;
    bool GetVIPEntranceRed() const { return !m_isGetDailyGift; }
    bool GetDailyFreeGiftRed() const { return !m_isGetDailyGift; }
    bool GetVIPTabRed(uint32_t lv) const;
    static int32_t GetVIPIntAddition(int32_t) { return 0; }
    static float GetVIPFloatAddition(int32_t) { return 0; }
    static uint32_t GetVIPUIntAddition(int32_t) { return 0; }
    static int32_t GetResChallengeOpenSweepVIPLevel() { return 0; }

private:
    bool m_isGetDailyGift = true;
    std::vector<uint32_t> m_giftList;
    std::vector<uint32_t> m_vipLevelList;
    std::map<uint32_t, std::unique_ptr<net::CSVipLevelCfgEntry>> m_dicVipLevelCfgs;
    std::map<uint32_t, std::unique_ptr<net::CSVipGiftCfgEntry>> m_dicVipGiftCfgs;
};

// The VIP notifications and the two VIP purchases.
class VIPNetMgr : public DataCenterModule<VIPNetMgr>, public EventOwner {
public:
    void Init() override;

    void SendBuyGift(uint32_t giftId);
    void SendGetFreeGift();

    void OnNotifyVipCfg(CSMsgResult result, const net::CSPkg* pkg);
    void OnNotifyVipData(CSMsgResult result, const net::CSPkg* pkg);
    // The purchases' answers: the server's refusal as a tip, else the reward popup.
    void OnVipBuyGiftRes(CSMsgResult result, const net::CSPkg* res);
    void OnVipDailyGiftRes(CSMsgResult result, const net::CSPkg* res);
};

}  // namespace KyvGame
