#pragma once

// The optional gift (activity 49): packs of one fixed reward and up to three choice slots, sold for
// real money under the pack id as goods id. The server owns definitions and buy states and pushes
// them; the client keeps deep copies, merged pack by pack, and never removes a box or candidate
// while the role is logged in.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/schema/FestivalPassWordBag.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

class OptionalGiftData {
public:
    uint32_t GiftId = 0;
    std::unique_ptr<net::CSCustomBagDataEntry> CustomBagDataEntry;
    std::unique_ptr<net::CSBuyDataEntry> BuyDataEntry;
    // Box ids of the choice slots, in first-seen order; only appended to.
    std::vector<uint32_t> SelectItemBoxList;

    void AnalysisCustomBagDataEntry(std::unique_ptr<net::CSCustomBagDataEntry> entry);
    void AnalysisBuyDataEntry(std::unique_ptr<net::CSBuyDataEntry> entry);
    const net::CSItemBoxEntry* GetItemBoxEntry(uint32_t itemBoxID) const;
    const net::CSBootyAwardItem* GetAwardItem(uint32_t bootyID) const;
    const net::CSCustomBagBootyEntry* GetOptBoxData(uint32_t itemBoxID) const;
    bool HasBothRecords() const { return CustomBagDataEntry && BuyDataEntry; }

private:
    std::map<uint32_t, std::unique_ptr<net::CSItemBoxEntry>> m_itemBoxDic;
    std::map<uint32_t, std::unique_ptr<net::CSBootyAwardItem>> m_itemBoxBootyAwardDic;
    std::map<uint32_t, std::unique_ptr<net::CSCustomBagBootyEntry>> m_itemOptBoxDataDic;
};

class OptionalGiftDataMgr : public DataCenterModule<OptionalGiftDataMgr> {
public:
    static constexpr int32_t kActivityType = 49;

    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return !m_optionalGiftDatas.empty() || !m_optionalGiftBagIdList.empty(); }

    void UpdateOptionalCfg(const net::CSNotifyCustomBagConfig& cfgs);
    void UpdateOptionalData(const net::CSCustomBagDataRes& datas);
    OptionalGiftData* GetOptionalGiftDataByGiftId(uint32_t giftId) const;
    const std::vector<uint32_t>& OptionalGiftBagIdList() const { return m_optionalGiftBagIdList; }
    // A pack bought up to its limit lights the entry (the server's rule, kept as it is).
    bool GetRedPoint() const;

private:
    OptionalGiftData& GetOrAdd(uint32_t bagId);

    std::map<uint32_t, std::unique_ptr<OptionalGiftData>> m_optionalGiftDatas;
    std::vector<uint32_t> m_optionalGiftBagIdList;
};

}  // namespace KyvGame
