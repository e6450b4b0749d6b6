#pragma once

// The welfare data centre: the client's copy of what the server notifies for first charge, target
// gifts, the daily buy and daily special offers and the level-limited gift families, with the click
// flags of welfare entries and the reaction to a completed charge. Stores hold deep copies; no answer
// handler writes them, only the next notification does.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "features/welfare/moneytree/MoneyTreeData.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/Shop.h"

namespace KyvGame {

class FuncOpenTypeList;

namespace WelfareClick {
inline constexpr int32_t FIRST_CHARGE = 1;
inline constexpr int32_t VIP_UI = 12;
inline constexpr int32_t NEW_SERVER_REVELRY_GIFT = 13;
inline constexpr int32_t OPTIONAL_GIFT = 14;
// The target-gift entries' types (2 to 11) come from their function types on the main screen.
}  // namespace WelfareClick

// Claim states of a first-charge tier.
namespace FirstChargeState {
inline constexpr int32_t Claimable = 0;
inline constexpr int32_t NotClaimable = 2;
inline constexpr int32_t Claimed = 3;
}  // namespace FirstChargeState

class WelfareDataMgr : public BaseLogicSys<WelfareDataMgr>, public EventOwner {
public:
    static constexpr std::string_view kSysName = "WelfareDataMgr";

    WelfareDataMgr();
    void OnStart() override;
    void OnRoleLogin() override;
    void OnRoleLogout() override;

    // ---- click flags (memory only, emptied at logout)
    bool GetWelfareIsClick(int32_t type) const;
    // Raises ICommUI.OnChangeWelfareClick also when the flag was already set.
    void SetWelfareClick(int32_t type);

    void OnChargeSucc(const net::CSNotifyChargeSucc& data);
    bool IsNeGiftDone() const;

    // ---- first charge
    void UpdataFirstChargeCfg(const net::CSNotifyFirstChargeActCfg& res);
    void UpdataFirstChargeData(const net::CSNotifyFirstChargeActData& res);
    const net::CSFirstChargeActCfgEntry* GetChargeActCfgEntry(uint32_t dangWei) const;
    const net::CSNotifyFirstChargeActData* GetChargeActDataEntry() const { return m_firstChargeData.get(); }
    std::vector<const net::CSBootyAwardList*> GetBootyAwardLists(uint32_t dangWei) const;
    bool HaveDrawFirCharge() const { return m_firstChargeData && m_firstChargeData->FinishTime != 0; }
    bool CheckCharge() const { return HaveDrawFirCharge(); }
    bool CheckFirstChargeDone() const { return m_firstChargeData && m_firstChargeData->AwardTime != 0; }
    int32_t IsCanGetRewardFirCharge(uint32_t dangWei) const;
    bool CanShowFirstChargeRedNode() const;
    void RefreshFirstChargeData();
    // The current tier's entry icon; none without progress or config.
    std::optional<std::string> FirstChargeIconImage() const;
    // The actor save record's show-once flags (false, and nothing written, without a logged-in role).
    static bool IsNeedShowFirstCharge();
    static void SetNeedShowFirstCharge(bool show);
    static bool IsNeedShowSecondCharge();
    static void SetNeedShowSecondCharge(bool show);
    bool ForceHideFirstTime = false;
    // The money tree's tiers and the player's tree.
    ::KyvGame::MoneyTreeData MoneyTreeData;

    // ---- target gifts (now: TimeUtil::GetServerSeconds; a serverSeconds below 1 means now)
    void UpdateTargetGiftData(const net::CSNotifyTargetGiftData* data);
    const net::CSTargetGiftEntry* GetTargetGiftEntry(uint32_t giftID) const;
    const net::CSNotifyTargetGiftData* GetTargetGiftData() const { return m_notifyTargetGiftData.get(); }
    uint32_t GetMaxReachTime() const { return m_maxReachTime; }
    const std::map<uint32_t, bool>& GetTargetGiftRedPoint() const { return m_targetGiftRedPointDic; }
    void SetTargetGiftCheck(uint32_t giftID) { m_targetGiftRedPointDic.try_emplace(giftID, true); }
    bool CheckTargetGiftValid(uint32_t giftID, int64_t serverSeconds) const;
    static bool CheckTargetGiftValid(const net::CSTargetGiftEntry* entry, int64_t serverSeconds);
    bool CheckTargetGiftValidForShop(uint32_t giftID, int64_t serverSeconds) const;
    // Null when no record is held.
    std::optional<std::vector<const net::CSTargetGiftEntry*>> GetLastestValidTargetGiftUIEntryList(bool isAuto) const;
    bool CheckTargetGiftRedPoint() const;
    const net::CSTargetGiftEntry* GetLastestValidTargetGiftUIEntry() const;
    const net::CSTargetGiftEntry* GetLastestValidTargetGiftEntry() const;
    const net::CSTargetGiftEntry* GetLastestValidTargetGiftEntryByType(uint32_t type) const;
    std::vector<uint32_t> GetAllValidTargetGiftType() const;
    std::vector<const net::CSTargetGiftEntry*> GetTargetGiftEntryListByType(uint32_t type) const;
    static bool IsOverlayShowInShopTargetGiftType(int32_t type);
    static bool IsSpecificShopTargetGiftType(int32_t subShopPage, int32_t type);
    std::vector<uint32_t> GetAllOverlayShowTargetGiftTypeForSpecificShop(int32_t shopType) const;
    std::vector<uint32_t> GetAllSeparateShowTargetGiftTypeForSpecialShop(int32_t shopType) const;
    static bool IsMainShopTargetGiftType(int32_t) { return false; }
    bool HasToBeShowTargetGiftUI() const { return !m_targetGiftUIToBeShow.empty(); }
    const net::CSTargetGiftEntry* TryDequeueToBeShowTargetGiftEntry();
    void ClearInvaildTargetGiftData();
    const std::vector<uint32_t>& ToBeShowQueue() const { return m_targetGiftUIToBeShow; }

    // ---- daily buy and daily special offers
    void UpdateDailyBuyData(const net::CSNotifyDailyBuyActData& data);
    const net::CSNotifyDailyBuyActData& GetDailyBuyActData() const { return *m_notifyDailyBuyActData; }
    const net::CSActivityOpenEntry* GetDailyActivityOpenEntry() const;
    bool CheckDailyBuyGiftOpen() const;
    const std::vector<std::unique_ptr<net::CSDailyChargeActCfgEntry>>& DailyTeHuiActCfgList() const { return m_dailyTeHuiActCfgList; }
    const std::vector<std::unique_ptr<net::CSDailyChargeActDataEntry>>& DailyTeHuiActDataList() const { return m_dailyTeHuiActDataList; }
    const net::CSDailyChargeActDataEntry* GetDailyTeHuiActDataEntry(int32_t shopID) const;
    const net::CSDailyChargeActCfgEntry* GetDailyTeHuiActCfgEntry(int32_t shopID) const;
    const net::CSDailyChargeActCfgEntry* GetDailyTeHuiActCfgByType(int32_t type) const;
    bool CheckDailyTeHuiActRed() const;
    bool CheckHasBuyAnyNormalGift() const;
    bool CheckDailyTeHuiActCanBuyAll() const;
    void NotifyDailyTeHuiActCfg(const net::CSNotifyDailyChargeActConfig& cfg);
    void NotifyDailyTeHuiActData(const net::CSNotifyDailyChargeActData& data);

    // ---- level-limited gift families
    using GiftCfgList = std::vector<std::unique_ptr<net::CSLevelLimitGiftCfgEntry>>;
    static int32_t GetGiftTypeByActivityType(int32_t activityType);
    static int32_t GetActivityTypeByGiftType(int32_t giftType);
    uint32_t GetBuyCntByGoodsID(uint32_t goodID) const { return CountOf(m_limitGiftAllDatas, goodID); }
    uint32_t GetFestLimitBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_festLimitGiftDatas, dangwei); }
    uint32_t GetSuperWelfareGiftBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_superWelfareGiftDatas, dangwei); }
    uint32_t GetNewWelfareGiftBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_newGiftDatas, dangwei); }
    uint32_t GetUpPoolGiftBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_upPoolSaleGiftDatas, dangwei); }
    int32_t GetSuperWelfareGiftSortIndex(uint32_t dangwei) const;
    const net::CSLevelLimitGiftCfgEntry* GetLimitGiftCfgEntry(uint32_t giftType, uint32_t dangwei) const;
    const GiftCfgList& LimitGiftAllCfgs() const { return m_limitGiftAllCfgs; }
    const GiftCfgList& FestLimitGiftAllCfg() const { return m_festLimitGiftAllCfgs; }
    GiftCfgList& SuperWelfareGiftCfgs() { return m_superWelfareGiftCfgs; }
    const GiftCfgList& NewGiftCfgs() const { return m_newGiftCfgs; }
    const GiftCfgList& UpPoolSaleGiftCfgs() const { return m_upPoolSaleGiftCfgs; }
    bool CheckLevelLimitGiftRed(uint32_t giftType) const;
    void RefreshGiftRedDot();
    bool CheckNewWelfareDailyGiftRed() const;
    void RefreshNewWelfareRed();
    bool CheckSuperWelfareDailyGiftRed() const;
    bool CheckUpPoolDailyGiftRed() const;
    bool CheckLevelLimitRedPoint(const net::CSLevelLimitGiftCfgEntry& entry) const;
    bool CheckFestLevelLimitHasRedPoint() const;
    void UpdataLevelLimitGiftRes(const net::CSNotifyLevelLimitGiftCfg* res);
    void HandLevelLimitGiftData(const net::CSNotifyLevelLimitGiftData* data);

    // Every store back to construction (tests).
    void ResetForTests();

private:
    static uint32_t CountOf(const std::map<uint32_t, uint32_t>& m, uint32_t key) {
        auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    }
    static bool FreeAndLeft(const GiftCfgList& list, const std::map<uint32_t, uint32_t>& counts);
    void OnChargeSuccEvent(const std::shared_ptr<net::CSNotifyChargeSucc>& data);
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);
    void CheckChangeType(const net::CSNotifyTargetGiftData& data);
    bool Seen(uint32_t giftID) const;
    const net::CSTargetGiftEntry* LatestReached(std::optional<uint32_t> type) const;
    template <class F>
    void ForEachTargetGift(F&& f) const;

    bool m_started = false;
    std::map<int32_t, bool> m_welfareClickFlag;
    // first charge
    std::map<uint64_t, std::unique_ptr<net::CSFirstChargeActCfgEntry>> m_firstChargeCfgDic;
    std::unique_ptr<net::CSNotifyFirstChargeActData> m_firstChargeData;
    // target gifts
    std::unique_ptr<net::CSNotifyTargetGiftData> m_notifyTargetGiftData;
    uint32_t m_maxReachTime = 0;
    // Keyed by type in the order the types were first flagged.
    std::vector<std::pair<uint32_t, bool>> m_targetGiftAutoShowDic;
    std::map<uint32_t, bool> m_targetGiftRedPointDic;
    std::vector<uint32_t> m_targetGiftUIToBeShow;
    // daily buy and offers
    std::unique_ptr<net::CSNotifyDailyBuyActData> m_notifyDailyBuyActData;
    std::vector<std::unique_ptr<net::CSDailyChargeActCfgEntry>> m_dailyTeHuiActCfgList;
    std::vector<std::unique_ptr<net::CSDailyChargeActDataEntry>> m_dailyTeHuiActDataList;
    // level-limited families
    GiftCfgList m_festLimitGiftAllCfgs;
    std::map<uint32_t, uint32_t> m_festLimitGiftDatas;
    GiftCfgList m_limitGiftAllCfgs;
    std::map<uint32_t, uint32_t> m_limitGiftAllDatas;
    GiftCfgList m_superWelfareGiftCfgs;
    std::map<uint32_t, uint32_t> m_superWelfareGiftDatas;
    std::map<uint32_t, int32_t> m_superWelfarecfgSortIndexDic;
    GiftCfgList m_newGiftCfgs;
    std::map<uint32_t, uint32_t> m_newGiftDatas;
    GiftCfgList m_upPoolSaleGiftCfgs;
    std::map<uint32_t, uint32_t> m_upPoolSaleGiftDatas;
};

}  // namespace KyvGame
