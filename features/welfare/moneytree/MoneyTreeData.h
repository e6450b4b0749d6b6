#pragma once

// The money tree (activity 81): the server adds diamonds to the player's tree; each tier has a
// progress range and a goods bought for real money once the tier is full. The client keeps the
// tiers and the player's tree as pushed, and the local record that decides the daily look.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/schema/MailMission.h"

namespace KyvGame {

class MoneyTreeData {
public:
    void UpdateMoneyTreeCfgs(const net::CSMoneyTreeConfigNotify& notifyData);
    void UpdateMoneyTreeData(const net::CSMoneyTreeDataNotify& notifyData);
    const net::CSMoneyTreeConfigEntry* GetCurMoneyTreeCfg() const;
    uint32_t GetOldProgress() const { return m_addNum > m_curProgress ? 0 : m_curProgress - m_addNum; }
    void ResetAddNum() { m_addNum = 0; }
    // Whether the window's opening stamps the daily record: a full tier not looked at today at this tier.
    bool NeedShowRedDot() const;
    void Clear();

    uint32_t CurProgress() const { return m_curProgress; }
    uint32_t CurDangWei() const { return m_curDangWei; }
    uint32_t CurActID() const { return m_curActID; }
    bool IsBuy() const { return m_isBuy; }
    bool IsMax() const { return m_isMax; }
    uint32_t AddNum() const { return m_addNum; }
    bool IsNewDangWei() const { return m_isNewDangWei; }
    void SetIsNewDangWei(bool v) { m_isNewDangWei = v; }
    bool HoldsRoleData() const { return !m_cfgList.empty() || m_curActID != 0 || m_curProgress != 0 || m_curDangWei != 0; }

private:
    std::vector<std::unique_ptr<net::CSMoneyTreeConfigEntry>> m_cfgList;
    uint32_t m_curActID = 0;
    uint32_t m_curDangWei = 0;
    uint32_t m_curProgress = 0;
    bool m_isBuy = false;
    uint32_t m_addNum = 0;
    bool m_isMax = false;
    bool m_isNewDangWei = false;
};

}  // namespace KyvGame
