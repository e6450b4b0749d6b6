#pragma once

// Pills eaten by the role, as the server counts them: the can-eat rules by the player's level, the
// pill red dot and the attribute totals every hero gets.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "protocol/schema/DailyMissionPillEmoji.h"
#include "session/datacenter/DataCenterModule.h"

namespace ResDef {
class DanYaoConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

// One summed attribute of the totals: data type, add type of the slot that made it, value.
struct DanYaoAttrTotal {
    int16_t DataType = 0;
    uint8_t AddType = 0;
    float Value = 0;
};

class DanYaoDataMgr : public DataCenterModule<DanYaoDataMgr> {
public:
    static constexpr int32_t kFuncDanYao = 606;

    void Init() override { SetDanYaoTypeCnt(); }
    void OnRoleLogout() override { m_useEntries.clear(); }
    bool HoldsRoleData() const override { return !m_useEntries.empty(); }

    void SetDanYaoTypeCnt();
    void UpdateUseData(const net::CSNotifyDanYaoUseData& data);
    const net::CSDanYaoUseEntry* GetUseEntry(uint32_t itemId) const;
    uint32_t GetDanYaoUseCnt(uint32_t itemId) const;
    int32_t GetDanYaoTypeCnt() const { return m_danyaoTypeCnt; }
    bool CheckCanEatingById(uint32_t itemId) const;
    bool CheckCanEatingByType(uint32_t type) const;
    bool CheckCanEating() const;
    bool IsMaxLv(uint32_t itemId) const;
    // A fresh list on every call, one entry per attribute id in first-seen order.
    std::vector<DanYaoAttrTotal> GetAttrDict() const;
    void RefreshDanYaoRedNode() const;
    static void SortCookingList(std::vector<const ResDef::DanYaoConfig*>& list);
    const std::vector<std::unique_ptr<net::CSDanYaoUseEntry>>& UseEntries() const { return m_useEntries; }

private:
    int32_t m_danyaoTypeCnt = 0;
    std::vector<std::unique_ptr<net::CSDanYaoUseEntry>> m_useEntries;
};

}  // namespace KyvGame
