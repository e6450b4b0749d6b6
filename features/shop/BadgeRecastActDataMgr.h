#pragma once

// The badge recast event: tasks with a target and a reward to claim, and gifts that are free, bought
// with a game currency or with real money, each with a purchase limit. The red dots mark claimable
// tasks and free gifts not sold out, one child per entry.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// How a badge recast gift is paid for: the protocol's kinds, in the unsigned type of
// CSHuiZhangActGiftConfig.GoodType.
enum class BadgeRecastGiftGoodType : uint32_t {
    Free = static_cast<uint32_t>(net::HuiZhangActGoodType::Free),
    RMB = static_cast<uint32_t>(net::HuiZhangActGoodType::RMB),
    Currency = static_cast<uint32_t>(net::HuiZhangActGoodType::Currency),
};

class BadgeRecastActDataMgr : public DataCenterModule<BadgeRecastActDataMgr> {
public:

    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateBadgeRecastActCfg(const net::CSHuiZhangActCfgNotify* notify);
    void UpdateBadgeRecastActData(const net::CSHuiZhangActDataNotify* notify);
    void RefreshBadgeRecastActRedNode() const;

    const std::vector<std::unique_ptr<net::CSHuiZhangActTaskConfig>>& GetBadgeRecastActTaskCfgs() const { return m_taskCfgList; }
    const std::vector<std::unique_ptr<net::CSHuiZhangActGiftConfig>>& GetBadgeRecastActGiftCfgs() const { return m_giftCfgList; }
    // The lists themselves: the event window's pages sort them in place.
    std::vector<std::unique_ptr<net::CSHuiZhangActTaskConfig>>& TaskCfgList() { return m_taskCfgList; }
    std::vector<std::unique_ptr<net::CSHuiZhangActGiftConfig>>& GiftCfgList() { return m_giftCfgList; }
    const net::CSHuiZhangActTaskEntry* GetBadgeRecastActTaskData(uint32_t taskId) const;
    const net::CSHuiZhangActGiftEntry* GetBadgeRecastActGiftData(uint32_t giftId) const;
    const net::CSHuiZhangActBaseConfig* BaseCfg() const { return m_baseCfg.get(); }
    uint32_t ActivityID() const { return m_activityID; }

private:
    std::unique_ptr<net::CSHuiZhangActBaseConfig> m_baseCfg;
    std::vector<std::unique_ptr<net::CSHuiZhangActTaskConfig>> m_taskCfgList;
    std::vector<std::unique_ptr<net::CSHuiZhangActGiftConfig>> m_giftCfgList;
    uint32_t m_activityID = 0;
    std::map<uint32_t, std::unique_ptr<net::CSHuiZhangActTaskEntry>> m_taskDataDic;
    std::map<uint32_t, std::unique_ptr<net::CSHuiZhangActGiftEntry>> m_giftDataDic;
};

class BadgeRecastActNetMgr : public DataCenterModule<BadgeRecastActNetMgr>, public EventOwner {
public:
    void Init() override;

    void NotifyBadgeRecastActCfgCfgs(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyBadgeRecastActCfgData(CSMsgResult result, const net::CSPkg* pkg);
    // Free and currency gifts; a real-money gift goes through the charge check with its goods.
    void BadgeRecastActBuyGiftReq(uint32_t giftId);
    void BadgeRecastActAwardTaskReq(uint32_t taskId);
};

}  // namespace KyvGame
