/*
 * Declares one shared manager that sits between the server pushes and the welfare windows. The
 * Update, Updata and Notify methods take protocol messages and fill the private stores; the
 * getters and Check methods answer from them. Most pointers and references returned lead straight
 * into a store, so they hold only until the next push or clearing step and should be fetched again
 * after each refresh. Configuration and player progress usually arrive in separate messages, so a
 * reader has to cope with one being there without the other. Role logout must empty whatever
 * belongs to the role, because the manager itself lives on.
 */
#pragma once

// The welfare data centre: the client's copy of what the server notifies for first charge, target
// gifts, the daily buy and daily special offers, the level-limited gift families, the sign-ins and the
// seven-day login, continuous and cumulative charge, consumption, the collect and hero recruit
// activities, the server-open ranking, novice online rewards, the store review and the money tree,
// with the click flags of welfare entries and the reaction to a completed charge. Stores hold deep
// copies; no answer handler writes them, only the next notification does.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/app/WukDictionary.h"
#include "core/events/EventOwner.h"
#include "features/welfare/moneytree/MoneyTreeData.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/SignSkinTalent.h"
#include "protocol/schema/VipOnlineMobileBind.h"

namespace KyvGame {

// A forward declaration is enough, since the class is named here only inside a shared_ptr
// reference.
class FuncOpenTypeList;
// Held through a shared_ptr, which remembers its deleter from creation, so the manager can be
// destroyed where this type is incomplete.
class RedNoteItem;

namespace WelfareClick {
// These values are keys of the click-flag map and are also cast to WelfareClickType when the
// change event is raised, so they have to agree with that enum.
inline constexpr int32_t FIRST_CHARGE = 1;
inline constexpr int32_t VIP_UI = 12;
inline constexpr int32_t NEW_SERVER_REVELRY_GIFT = 13;
inline constexpr int32_t OPTIONAL_GIFT = 14;
// The target-gift entries' types (2 to 11) come from their function types on the main screen.
}  // namespace WelfareClick

// Claim states of a first-charge tier.
namespace FirstChargeState {
// Claimable is 0, so a result must be compared by name: used as a plain condition it would read
// the wrong way round. The value 1 is not used here.
inline constexpr int32_t Claimable = 0;
inline constexpr int32_t NotClaimable = 2;
inline constexpr int32_t Claimed = 3;
}  // namespace FirstChargeState

// States of a sign-in day or stage.
namespace SignInStateType {
// Taken from the protocol enum and widened to uint32_t, the type in which the festival day states
// are stored, so the two compare without a cast.
inline constexpr uint32_t SIGNIN_STATE_DONE = static_cast<uint32_t>(net::SignInStateType::SIGNIN_STATE_DONE);
inline constexpr uint32_t SIGNIN_STATE_CAN = static_cast<uint32_t>(net::SignInStateType::SIGNIN_STATE_CAN);
inline constexpr uint32_t SIGNIN_STATE_CANNOT = static_cast<uint32_t>(net::SignInStateType::SIGNIN_STATE_CANNOT);
}  // namespace SignInStateType

// Keeps every welfare store in one object for the whole session. It is an EventOwner so that it
// can register itself as a listener. Its stores are unique_ptrs and containers of them, so it
// cannot be copied, and moving or sorting a list leaves the entries at their addresses. A new
// per-role store also needs a line in OnRoleLogout, or the next role starts with the previous
// one's data.
class WelfareDataMgr : public BaseLogicSys<WelfareDataMgr>, public EventOwner {
public:
    using ActRankCfgDict = WukDictionary<uint32_t, std::unique_ptr<net::CSNotifyActRankEntry>>;
    static constexpr std::string_view kSysName = "WelfareDataMgr";

    // Gives the target-gift, daily-buy and daily sign-in records an empty object each; the other
    // records held by pointer stay null until a push.
    WelfareDataMgr();
    void OnStart() override;
    void OnRoleLogin() override;
    void OnRoleLogout() override;

    // ---- click flags (memory only, emptied at logout)
    bool GetWelfareIsClick(int32_t type) const;
    // Raises ICommUI.OnChangeWelfareClick also when the flag was already set.
    void SetWelfareClick(int32_t type);

    // Takes the message by reference; the private listener OnChargeSuccEvent unwraps the shared
    // pointer and filters out null before calling it.
    void OnChargeSucc(const net::CSNotifyChargeSucc& data);
    // Compares the bought counts with MaxBuyCnt over the new-welfare gifts only; the other gift
    // families play no part.
    bool IsNeGiftDone() const;

    // ---- first charge
    void UpdataFirstChargeCfg(const net::CSNotifyFirstChargeActCfg& res);
    // Replaces the whole progress record, so a pointer taken earlier from GetChargeActDataEntry
    // must not be used after this call.
    void UpdataFirstChargeData(const net::CSNotifyFirstChargeActData& res);
    // Null for a tier that is not configured. The pointer is valid until the next first-charge
    // configuration or logout.
    const net::CSFirstChargeActCfgEntry* GetChargeActCfgEntry(uint32_t dangWei) const;
    // Null until the first progress push and again after logout, so callers have to check it.
    const net::CSNotifyFirstChargeActData* GetChargeActDataEntry() const { return m_firstChargeData.get(); }
    std::vector<const net::CSBootyAwardList*> GetBootyAwardLists(uint32_t dangWei) const;
    // Reads the finish time, not the award time: with FinishTime 500 and AwardTime 0 this is true
    // while CheckFirstChargeDone is still false.
    bool HaveDrawFirCharge() const { return m_firstChargeData && m_firstChargeData->FinishTime != 0; }
    bool CheckCharge() const { return HaveDrawFirCharge(); }
    // True once the award time is set; that alone does not make IsCanGetRewardFirCharge return
    // Claimed, which also asks the shop about the goods.
    bool CheckFirstChargeDone() const { return m_firstChargeData && m_firstChargeData->AwardTime != 0; }
    int32_t IsCanGetRewardFirCharge(uint32_t dangWei) const;
    bool CanShowFirstChargeRedNode() const;
    // Has to be called after a change of progress, configuration or click flag: the first-charge
    // update handlers raise the window refresh but do not touch the dot.
    void RefreshFirstChargeData();
    // The current tier's entry icon; none without progress or config.
    std::optional<std::string> FirstChargeIconImage() const;
    // The actor save record's show-once flags (false, and nothing written, without a logged-in role).
    static bool IsNeedShowFirstCharge();
    // Changes the flag and saves the record at once; without a role's record the call has no
    // effect.
    static void SetNeedShowFirstCharge(bool show);
    static bool IsNeedShowSecondCharge();
    static void SetNeedShowSecondCharge(bool show);
    // Lasts across a role change, as logout leaves it alone.
    bool ForceHideFirstTime = false;
    // The money tree's tiers and the player's tree.
    ::KyvGame::MoneyTreeData MoneyTreeData;

    // ---- target gifts (now: TimeUtil::GetServerSeconds; a serverSeconds below 1 means now)
    void UpdateTargetGiftData(const net::CSNotifyTargetGiftData* data);
    const net::CSTargetGiftEntry* GetTargetGiftEntry(uint32_t giftID) const;
    // The record is replaced at logout, so do not keep this pointer across a role change.
    const net::CSNotifyTargetGiftData* GetTargetGiftData() const { return m_notifyTargetGiftData.get(); }
    uint32_t GetMaxReachTime() const { return m_maxReachTime; }
    const std::map<uint32_t, bool>& GetTargetGiftRedPoint() const { return m_targetGiftRedPointDic; }
    // Adds the gift as true only if it has no entry yet. A second call for the same gift changes
    // nothing, and an entry already holding false would stay false.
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
    // Answers false whatever the type, so callers never place a target gift on the main shop page
    // through this check.
    static bool IsMainShopTargetGiftType(int32_t) { return false; }
    bool HasToBeShowTargetGiftUI() const { return !m_targetGiftUIToBeShow.empty(); }
    // Not const, unlike the lookups around it, because it works on the queue itself. To ask only
    // whether something waits, use HasToBeShowTargetGiftUI, which leaves the queue as it is.
    const net::CSTargetGiftEntry* TryDequeueToBeShowTargetGiftEntry();
    void ClearInvaildTargetGiftData();
    // A live view of the queue, not a snapshot: it changes as gifts are taken out, so do not loop
    // over it while dequeuing.
    const std::vector<uint32_t>& ToBeShowQueue() const { return m_targetGiftUIToBeShow; }

    // ---- daily buy and daily special offers
    void UpdateDailyBuyData(const net::CSNotifyDailyBuyActData& data);
    // Before the first push this is an empty record rather than a missing one, so a caller cannot
    // tell the two apart by a null check.
    const net::CSNotifyDailyBuyActData& GetDailyBuyActData() const { return *m_notifyDailyBuyActData; }
    const net::CSActivityOpenEntry* GetDailyActivityOpenEntry() const;
    bool CheckDailyBuyGiftOpen() const;
    const std::vector<std::unique_ptr<net::CSDailyChargeActCfgEntry>>& DailyTeHuiActCfgList() const { return m_dailyTeHuiActCfgList; }
    // Lets a caller reorder the list in place. Only the owning pointers move, so entry pointers
    // already handed out stay valid after a sort. On a non-const manager this overload is chosen
    // even for plain reading.
    std::vector<std::unique_ptr<net::CSDailyChargeActCfgEntry>>& DailyTeHuiActCfgList() { return m_dailyTeHuiActCfgList; }
    const std::vector<std::unique_ptr<net::CSDailyChargeActDataEntry>>& DailyTeHuiActDataList() const { return m_dailyTeHuiActDataList; }
    // The progress entry and the configuration entry of one shop ID sit in separate lists, so
    // finding one does not prove that the other exists.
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
    // Takes a goods ID, while the four lookups below take a tier. All are uint32_t, so the
    // compiler does not catch a mix-up; a wrong key simply tends to read as 0 bought.
    uint32_t GetBuyCntByGoodsID(uint32_t goodID) const { return CountOf(m_limitGiftAllDatas, goodID); }
    uint32_t GetFestLimitBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_festLimitGiftDatas, dangwei); }
    uint32_t GetSuperWelfareGiftBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_superWelfareGiftDatas, dangwei); }
    // IsNeGiftDone compares this count with the gift's MaxBuyCnt, so an unknown tier counts as
    // nothing bought and leaves the family unfinished.
    uint32_t GetNewWelfareGiftBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_newGiftDatas, dangwei); }
    uint32_t GetUpPoolGiftBuyCntByDangwei(uint32_t dangwei) const { return CountOf(m_upPoolSaleGiftDatas, dangwei); }
    int32_t GetSuperWelfareGiftSortIndex(uint32_t dangwei) const;
    const net::CSLevelLimitGiftCfgEntry* GetLimitGiftCfgEntry(uint32_t giftType, uint32_t dangwei) const;
    const GiftCfgList& LimitGiftAllCfgs() const { return m_limitGiftAllCfgs; }
    const GiftCfgList& FestLimitGiftAllCfg() const { return m_festLimitGiftAllCfgs; }
    // Only a mutable accessor exists for this family, so it cannot be read through a const
    // manager. Adding or removing entries here would change the store itself.
    GiftCfgList& SuperWelfareGiftCfgs() { return m_superWelfareGiftCfgs; }
    const GiftCfgList& NewGiftCfgs() const { return m_newGiftCfgs; }
    GiftCfgList& NewGiftCfgs() { return m_newGiftCfgs; }
    const GiftCfgList& UpPoolSaleGiftCfgs() const { return m_upPoolSaleGiftCfgs; }
    bool CheckLevelLimitGiftRed(uint32_t giftType) const;
    // Also run when the open functions change, so it must give the right result at any time and
    // not just after a gift push.
    void RefreshGiftRedDot();
    bool CheckNewWelfareDailyGiftRed() const;
    // Runs right after RefreshGiftRedDot when the open functions change; the two dots are kept by
    // separate calls, so one does not update the other.
    void RefreshNewWelfareRed();
    bool CheckSuperWelfareDailyGiftRed() const;
    bool CheckUpPoolDailyGiftRed() const;
    bool CheckLevelLimitRedPoint(const net::CSLevelLimitGiftCfgEntry& entry) const;
    bool CheckFestLevelLimitHasRedPoint() const;
    void UpdataLevelLimitGiftRes(const net::CSNotifyLevelLimitGiftCfg* res);
    void HandLevelLimitGiftData(const net::CSNotifyLevelLimitGiftData* data);

    // ======== sign-ins and the seven-day login
    static constexpr int32_t kSignFunc = 307;
    static constexpr int32_t kSignActivity = 10;
    static constexpr int32_t kFestivalSignActivity = 5;
    // Narrowed to uint8_t to match the stored day states, so these compare directly with
    // GetSevenDayloginStatu.
    static constexpr uint8_t kLoginCanRecv = static_cast<uint8_t>(net::LoginActSignStatus::LOGIN_ACT_CAN_RECV_STATUS);
    static constexpr uint8_t kLoginHadRecv = static_cast<uint8_t>(net::LoginActSignStatus::LOGIN_ACT_HAD_RECV_STATUS);

    // ---- daily and total sign-in
    void UpdateSignInData(const net::CSGetDailySignActDataRes& res);
    bool IsSignInEnd() const;
    bool IsCanSignIn(bool isdaily) const;
    // Refers to an object that exists from construction on. Logout swaps it for a new one, so a
    // kept reference would dangle.
    const net::CSGetDailySignActDataRes& CurSignInResData() const { return *m_curSignInResData; }
    // Goes back to 0 at logout together with the day and total lists.
    int32_t CurSignDayNum() const { return m_curSignDayNum; }
    using EntryList = std::vector<std::unique_ptr<net::CSSignActAwardDataEntry>>;
    const EntryList& DaySignInData() const { return m_daySignInData; }
    const EntryList& TotalSignInData() const { return m_totalSignInData; }

    // ---- festival sign-in
    using FestivalCfgList = std::vector<std::unique_ptr<net::CSFestivalSignActCfgEntry>>;
    // The configuration outlives a logout but the day states do not, so after a role change there
    // can be configured days without any state.
    FestivalCfgList& FestivalSignActCfgList() { return m_festivalSignActCfgs; }
    void UpdtaFestivalSignActCfg(const net::CSNotifyFestivalSignActCfg& res);
    void UpdtaFestivalSignActData(const net::CSNotifyFestivalSignActData& res);
    // The result is meant to be compared with the SignInStateType constants above, which have the
    // same type.
    uint32_t GetFestivalSignStateByDay(uint32_t day) const;
    bool IsNeedFestivalSignRed() const;

    // ---- seven-day login
    void UpdateSevenDayLoginActCfg(const net::CSNotifyLoginActCfg& cfg);
    void UpdateSevenDayLoginActData(const net::CSNotifyLoginActData& data);
    // Null before the configuration push and after logout; the login states live in their own map.
    const net::CSNotifyLoginActCfg* SevenDayLoginActCfg() const { return m_sevenDayLoginActCfg.get(); }
    uint8_t GetSevenDayloginStatu(int32_t day) const;
    bool CheckSevenDayLoginRedPoint() const;
    int32_t GetSevenDayLoginDayCnt() const;
    bool CheckSevenDayLoginActIsOver() const;

    // ======== continuous and cumulative charge, consumption, collect, hero recruit, novice online, store review
    static constexpr int32_t kDailyChargeActivity = 35;
    static constexpr int32_t kHeroRecruitActivity = 37;
    static constexpr int32_t kNoviceOnlineActivity = 46;
    static constexpr int32_t kStoreCommentActivity = 90;
    static constexpr int32_t kStoreCommentFunc = 715;

    // ---- continuous charge; tiers in the order of their first appearance
    using LianXuEntry = net::CSLianXuChargeActCfgEntry;
    using LianXuList = std::vector<std::unique_ptr<LianXuEntry>>;
    using LianXuDic = std::vector<std::pair<int32_t, LianXuList>>;
    void UpdateLianXuChargeCfg(const net::CSNotifyLianXuChargeActCfg& cfg);
    void UpdateLianXuChargeData(const net::CSNotifyLianXuChargeActData& data);
    void UpdateLianXuChargeAwardData(const net::CSNotifyLianXuChargeAwardData& data);
    // The tiers are pairs in a vector, so walking it keeps their order of appearance, which a
    // std::map would replace with key order.
    const LianXuDic& GetLianXuChargeCfgDic() const { return m_lianXuChargeCfgDIc; }
    // Returns a pointer to the tier's own list inside the store, so it is lost when the
    // configuration is replaced or logout clears it.
    const LianXuList* GetLianXuChargeListByDangWei(int32_t tier) const;
    // Kept apart from the award record below: each has its own push, so either can be null while
    // the other is set.
    const net::CSNotifyLianXuChargeActData* GetLianXuChargeActData() const { return m_lianXuChargeActData.get(); }
    const net::CSNotifyLianXuChargeAwardData* GetLianXuChargeAwardData() const { return m_lianXuChargeAwardData.get(); }
    const LianXuEntry* GetLianXuChargeActCfgEntry(int32_t day, int32_t tier) const;
    bool CheckDayHasCharge(const LianXuEntry* entry) const;
    int32_t CheckDayHasChargeValue(const LianXuEntry* entry) const;
    bool CheckDailyHasAward(const LianXuEntry* entry) const;
    bool CheckDayCanAward(const LianXuEntry* entry) const;
    bool CheckDayIsOpen(const LianXuEntry* entry) const;
    bool CheckDayIsDied(const LianXuEntry* entry) const;
    int32_t CheckDaysByDangWei(int32_t tier) const;
    bool CheckTotalHasAward(int32_t tier, int32_t days) const;
    bool CheckCanGetTotalAward(int32_t tier, int32_t days) const;
    int32_t GetFinalDay(int32_t tier) const;
    bool CheckFinalHasAward(int32_t tier) const;
    bool CheckCanGetFinalAward(int32_t tier) const;
    bool CheckCanAwardByDangWei(int32_t tier) const;
    bool CheckLianXuRedNode() const;
    // These three public times go back to 0 at logout with the configuration and both records, so
    // a 0 can also mean that nothing has been received.
    uint32_t LianxuChargeOpenTime = 0;
    uint32_t LianxuChargeEndTime = 0;
    uint32_t LianxuChargeDelayTime = 0;

    // ---- cumulative charge and consumption (fetched on demand; the answers come as pushes)
    static constexpr int32_t kCumuChargeActivity = 6;
    void UpdataCumuChargeActEntry(const net::CSGetCumuChargeConfRes& res);
    void UpdataCumuChargeActData(const net::CSGetCumuChargeDataRes& res);
    void UpdateConsumeGiftCfg(const net::CSGetCumuConsumeConfRes& res);
    void UpdateConsumeGiftData(const net::CSGetCumuConsumeDataRes& res);
    const std::vector<std::unique_ptr<net::CSCumuChargeActEntry>>& CumuChargeActEntryList() const { return m_cumuChargeActEntrys; }
    // The pages sort these lists in place, so every reader sees the shown order.
    std::vector<std::unique_ptr<net::CSCumuChargeActEntry>>& CumuChargeActEntryList() { return m_cumuChargeActEntrys; }
    bool GetGiftIsRwardByDangwei(int32_t money) const;
    bool CheckIsCanGetChargeEntry() const;
    const net::CSGetCumuConsumeConfRes* ConsumeGiftCfg() const { return m_consumeGiftCfg.get(); }
    // The pointers own nothing. Their entries must outlive the list, so the list has to be rebuilt
    // or emptied whenever the configuration behind it is dropped, as ResetForTests does with both.
    const std::vector<const net::CSCumuConsumeActEntry*>& ConsumeCfgList() const { return m_consumeCfgList; }
    // Sorting swaps bare pointers only and leaves the order inside ConsumeGiftCfg unchanged.
    std::vector<const net::CSCumuConsumeActEntry*>& ConsumeCfgList() { return m_consumeCfgList; }
    const net::CSCumuConsumeActAwardRecord* GetConsumeDataByCumuMoneyLv(int32_t level) const;
    const net::CSCumuConsumeMoneyRecord* GetConsumeMoneyDataByType(uint8_t type) const;
    bool CheckConsumeGiftRedNode() const;
    // A public running value that logout sets back to 0 along with the cumulative-charge entries.
    int32_t CurCumuMoneyNum = 0;

    // ---- collect activity: rounds of tasks of the sub-activity in force
    void NotifyCollectActCfg(const net::CSNotifyCollectActCfg& cfg);
    void NotifyCollectActBaseCfg(const net::CSNotifyCollectActBaseCfg& cfg);
    void NotifyCollectActData(const net::CSNotifyCollectActData& data);
    const std::vector<std::unique_ptr<net::CSCollectActCfgEntry>>& CollectActCfgEntryList() const { return m_collectActCfgEntryList; }
    uint32_t CollectActType() const { return m_activityType; }
    uint32_t CollectActSubId() const { return m_activitySubId; }
    int32_t CollectActRound() const { return m_nowActRound; }
    const net::CSCollectActTaskEntry* GetCollectActData(uint32_t taskID) const;
    int32_t GetCollectActAllRoundNum() const;
    bool CollectActRoundAwardIsReceived(int32_t round) const;
    bool GetAllTaskIsComplete() const;
    bool IsCanGetRoundAward() const;
    bool IsGetAllRoundAward() const;
    int32_t GetShowAwardRound() const;
    const net::CSCollectActBaseEntry* GetCollectActRoundCfg() const;
    void RefreshCollectActRedNode();

    // ---- hero recruit
    void NotifyHeroRecruitActCfg(const net::CSNotifyHeroRecruitActCfg& cfg);
    void NotifyHeroRecruitActData(const net::CSNotifyHeroRecruitActData& data);
    const std::vector<std::unique_ptr<net::CSHeroRecruitActCfgEntry>>& HeroRecruitActCfgList() const { return m_heroRecruitActCfgList; }
    const net::CSHeroRecruitActTaskEntry* GetHeroRecruitActDataEntry(uint32_t taskID) const;
    bool CheckHeroRecruitRed() const;

    // ---- novice online rewards
    void NotifyNoviceRewardActData(const net::CSNotifyNoviceRewardActCfg& cfg);
    // Shares its name with the configuration handler above; the message type alone decides which
    // store is filled.
    void NotifyNoviceRewardActData(const net::CSNotifyNoviceRewardActData& data);
    const std::vector<std::unique_ptr<net::CSNoviceOnlineRewardActCfgEntry>>& NoviceOnlineRewardActCfgList() const {
        return m_noviceOnlineRewardActCfgList;
    }
    // Looks among the progress entries, while the next method looks among the configured tasks;
    // the same task ID is used for both.
    const net::CSNoviceOnlineRewardDataEntry* GetNoviceOnlineRewardActDataEntry(uint32_t taskID) const;
    const net::CSNoviceOnlineRewardActCfgEntry* GetNoviceOnlineRewardActCfgEntry(uint32_t taskID) const;
    bool CheckNoviceOnlineRewardActRed() const;
    bool CheckNoviceOnlineRewardAllRecved() const;
    // Seconds to the next task's unlock: its Time less the online seconds now; none past the last task.
    std::optional<float> NoviceNextUnlockSeconds() const;
    // Stored as a float, which holds whole numbers exactly up to 16,777,216; above that, adding 1
    // can be lost.
    float NoviceLastestOnlineTime() const { return m_noviceLastestOnlineTime; }
    uint32_t NoviceOnlineMaxUnlockTaskID() const { return m_noviceOnlineMaxUnlockTaskID; }
    // Logout leaves it standing although the novice lists are emptied, so use it only together
    // with data that is present.
    int64_t NoviceDataRecvTime = 0;

    // ---- store review
    void UpdateStoreCommentCfg(const net::CSStoreCommentGuideConfigNotify& cfg);
    void UpdateStoreCommentData(const net::CSStoreCommentGuideDataNotify& data);
    // This and the data record below survive a role change, so a non-null pointer does not prove
    // that the current role's push has arrived.
    const net::CSStoreCommentGuideConfigNotify* GetStoreCommentCfg() const { return m_storeCommentCfg.get(); }
    const net::CSStoreCommentGuideDataNotify* GetStoreCommentData() const { return m_storeCommentData.get(); }
    bool IsCommented() const;
    bool HaveStoreCommentAwardToGet() const;
    bool IsGetAward() const;
    bool CheckStoreCommentFuncOpen() const;
    // The platform allows a review prompt: outside an SDK build always, in one on iOS, or on Android in TW.
    static bool StoreReviewPlatformAllowed();

    // ======== server-open ranking and activity resources
    static constexpr int32_t kActRankFunc = 377;
    using TaskList = std::vector<std::unique_ptr<net::CSNotifyActRankTaskEntry>>;

    void NotifyActRankCfg(const net::CSNotifyActRankCfg& cfg);
    void NotifyActRankBootyCfg(const net::CSNotifyAllActRankBootyCfg& cfg);
    void NotifyOpenRankTaskCfg(const net::CSNotifyActRankTaskCfg& cfg);
    void NotifyOpenRankTaskData(const net::CSNotifyActRankTaskData& data);
    void NotifyOpenRankUICfg(const net::CSNotifyActOpenRankCfg& cfg);
    void NotifyActResourceCfg(const net::CSNotifyActResourceCfg& cfg);

    // In push order: the ranking windows' tabs keep it among equal sort keys.
    const ActRankCfgDict& DictActRankCfg() const { return m_dictActRankCfg; }
    // The ranking node taken at role login; null before the first.
    const std::shared_ptr<RedNoteItem>& OpenRankActivityNoteItem() const { return m_openRankActivityNoteItem; }
    // Takes the rank ID unsigned, like the key of the ranking dictionary, while the booty, task
    // and window stores are keyed by signed activity IDs.
    bool isActivityRankOpen(uint32_t rankID) const;
    // An empty entry or list for an activity without one.
    const net::CSNotifyActRankEntry& GetActRankCfgEntry(uint32_t type) const;
    // Builds a new vector on each call, but its pointers lead into the store; keep the result no
    // longer than the configuration.
    std::vector<const net::CSActRankBootyEntry*> GetActRankBootyList(int32_t activityID) const;
    const net::CSNotifyActOpenRankEntry* GetOpenRankUICfg(int32_t activityID) const;
    const net::CSActRankTaskEntry* GetOpenRankTaskData(uint32_t taskID) const;
    // Orders the stored chain by target, then: the first task not complete or not taken; else the last.
    const net::CSNotifyActRankTaskEntry* GetOpenRankCurTask(int32_t activityID);
    // Not const, like GetOpenRankCurTask above, which reorders the stored chain; neither can be
    // called through a const manager.
    bool IsCanGetOpenRankTargetRank(int32_t activityID);
    const net::CSActResourceCfgEntry* GetActResourceCfgEntry(int32_t actType, uint32_t param) const;
    std::vector<const net::CSActResourceCfgEntry*> GetActResourceCfgEntryList(int32_t actType) const;
    // Called at role login right after the ranking node is fetched, so that the node is in place
    // before its state is worked out.
    void RefreshOpenRankRedNote();
    // The two clearing steps of role logout that stand alone.
    void ClearActRankData();
    void ClearCollectActData();

    // Every store back to construction (tests).
    void ResetForTests();

private:
    // A missing key gives 0 and adds nothing to the map. With {5: 2} stored, key 5 gives 2 and key
    // 7 gives 0, so never bought and a stored count of 0 look the same.
    static uint32_t CountOf(const std::map<uint32_t, uint32_t>& m, uint32_t key) {
        auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    }
    // The list and the counts have to come from the same gift family; the types are identical for
    // all families, so nothing else enforces it.
    static bool FreeAndLeft(const GiftCfgList& list, const std::map<uint32_t, uint32_t>& counts);
    void OnChargeSuccEvent(const std::shared_ptr<net::CSNotifyChargeSucc>& data);
    // Reacts to the event alone and ignores the list, so a null list does no harm.
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);
    void CheckChangeType(const net::CSNotifyTargetGiftData& data);
    bool Seen(uint32_t giftID) const;
    const net::CSTargetGiftEntry* LatestReached(std::optional<uint32_t> type) const;
    template <class F>
    void ForEachTargetGift(F&& f) const;

    // Set once and left alone by logout and by ResetForTests, because the listeners also stay
    // registered.
    bool m_started = false;
    // Holds only true values in practice: SetWelfareClick sets them and nothing sets one back, so
    // a flag ends only when logout clears the map.
    std::map<int32_t, bool> m_welfareClickFlag;
    // first charge
    std::map<uint64_t, std::unique_ptr<net::CSFirstChargeActCfgEntry>> m_firstChargeCfgDic;
    // Null carries meaning here: no progress known, hence nothing claimable, no icon and no red
    // dot.
    std::unique_ptr<net::CSNotifyFirstChargeActData> m_firstChargeData;
    // target gifts
    std::unique_ptr<net::CSNotifyTargetGiftData> m_notifyTargetGiftData;
    uint32_t m_maxReachTime = 0;
    // Keyed by type in the order the types were first flagged.
    std::vector<std::pair<uint32_t, bool>> m_targetGiftAutoShowDic;
    // Keyed by gift ID, not by type as the auto-show list above is.
    std::map<uint32_t, bool> m_targetGiftRedPointDic;
    // Holds gift IDs rather than entry pointers, so the queue stays usable when the target-gift
    // record is replaced; the entry has to be looked up again when its turn comes.
    std::vector<uint32_t> m_targetGiftUIToBeShow;
    // daily buy and offers
    std::unique_ptr<net::CSNotifyDailyBuyActData> m_notifyDailyBuyActData;
    std::vector<std::unique_ptr<net::CSDailyChargeActCfgEntry>> m_dailyTeHuiActCfgList;
    // Separate from the configuration above because the two arrive in different pushes; entries
    // are matched by shop ID.
    std::vector<std::unique_ptr<net::CSDailyChargeActDataEntry>> m_dailyTeHuiActDataList;
    // level-limited families
    GiftCfgList m_festLimitGiftAllCfgs;
    std::map<uint32_t, uint32_t> m_festLimitGiftDatas;
    GiftCfgList m_limitGiftAllCfgs;
    // Read by goods ID, for example {1001: 2} for two purchases of goods 1001, while the other
    // families' counts are read by tier.
    std::map<uint32_t, uint32_t> m_limitGiftAllDatas;
    GiftCfgList m_superWelfareGiftCfgs;
    std::map<uint32_t, uint32_t> m_superWelfareGiftDatas;
    // Belongs to the super-welfare list and has to be cleared with it, as logout does; old indexes
    // would not fit a new list.
    std::map<uint32_t, int32_t> m_superWelfarecfgSortIndexDic;
    GiftCfgList m_newGiftCfgs;
    std::map<uint32_t, uint32_t> m_newGiftDatas;
    GiftCfgList m_upPoolSaleGiftCfgs;
    std::map<uint32_t, uint32_t> m_upPoolSaleGiftDatas;
    // sign-ins
    std::unique_ptr<net::CSGetDailySignActDataRes> m_curSignInResData;
    int32_t m_curSignDayNum = 0;
    EntryList m_daySignInData;
    EntryList m_totalSignInData;
    FestivalCfgList m_festivalSignActCfgs;
    // Day to state. Emptied at logout, unlike the festival configuration above it.
    std::map<uint32_t, uint32_t> m_festivalSignActDic;
    std::unique_ptr<net::CSNotifyLoginActCfg> m_sevenDayLoginActCfg;
    // Day to login state, in the narrow type of kLoginCanRecv and kLoginHadRecv.
    std::map<int32_t, uint8_t> m_sevenDayLoginActLoginStatuDict;
    // charge and event programmes
    LianXuDic m_lianXuChargeCfgDIc;
    std::unique_ptr<net::CSNotifyLianXuChargeActData> m_lianXuChargeActData;
    std::unique_ptr<net::CSNotifyLianXuChargeAwardData> m_lianXuChargeAwardData;
    std::vector<std::unique_ptr<net::CSCumuChargeActEntry>> m_cumuChargeActEntrys;
    std::vector<int32_t> m_cumuChargeInfos;
    std::unique_ptr<net::CSGetCumuConsumeConfRes> m_consumeGiftCfg;
    // Bare pointers to entries owned elsewhere; clearing this list frees nothing.
    std::vector<const net::CSCumuConsumeActEntry*> m_consumeCfgList;
    std::map<int32_t, std::unique_ptr<net::CSCumuConsumeActAwardRecord>> m_consumeDataDic;
    std::map<uint8_t, std::unique_ptr<net::CSCumuConsumeMoneyRecord>> m_consumeMoneyDataDic;
    std::vector<std::unique_ptr<net::CSCollectActCfgEntry>> m_collectActCfgEntryList;
    std::vector<std::unique_ptr<net::CSCollectActBaseEntry>> m_collectActBaseCfgEntryList;
    std::vector<std::unique_ptr<net::CSCollectActTaskEntry>> m_collectActTaskDataList;
    uint32_t m_activityType = 0;
    uint32_t m_activitySubId = 0;
    int32_t m_nowActRound = 0;
    std::vector<int32_t> m_nowActAwardReceivedRoundList;
    std::vector<std::unique_ptr<net::CSHeroRecruitActCfgEntry>> m_heroRecruitActCfgList;
    std::vector<std::unique_ptr<net::CSHeroRecruitActTaskEntry>> m_heroRecruitActDataList;
    std::vector<std::unique_ptr<net::CSNoviceOnlineRewardActCfgEntry>> m_noviceOnlineRewardActCfgList;
    std::vector<std::unique_ptr<net::CSNoviceOnlineRewardDataEntry>> m_noviceOnlineRewardActDataList;
    // Reset at logout together with the highest unlocked task, so the next role does not start
    // from the former role's online time.
    float m_noviceLastestOnlineTime = 0;
    uint32_t m_noviceOnlineMaxUnlockTaskID = 0;
    std::unique_ptr<net::CSStoreCommentGuideConfigNotify> m_storeCommentCfg;
    std::unique_ptr<net::CSStoreCommentGuideDataNotify> m_storeCommentData;
    // ranking
    void OrderChain(TaskList& list);

    // Null before the first role login; kept across logout and taken again at the next login.
    std::shared_ptr<RedNoteItem> m_openRankActivityNoteItem;

    // Keeps insertion order, which a std::map would lose by sorting on the key.
    ActRankCfgDict m_dictActRankCfg;
    std::map<int32_t, std::vector<std::unique_ptr<net::CSActRankBootyEntry>>> m_dicActRankBootyCfg;
    // Each chain is put into target order in place, so the order in which the server sent the
    // tasks is not kept.
    std::map<int32_t, TaskList> m_dicOpenRankTaskCfg;
    std::vector<std::unique_ptr<net::CSActRankTaskEntry>> m_openRankTaskDatas;
    std::map<int32_t, std::unique_ptr<net::CSNotifyActOpenRankEntry>> m_dicOpenRankUICfgs;
    // Not emptied at logout; ResetForTests clears it separately.
    std::vector<std::unique_ptr<net::CSActResourceCfgEntry>> m_actResourceCfgEntryList;
};

}  // namespace KyvGame
