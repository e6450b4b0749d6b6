/*
 * Declares one store per activity, fed by the Update methods and read through plain getters and
 * claim queries. The getters return pointers into the store, which are null until the matching
 * message arrives and again after logout. Single messages are updated in place, whereas charge
 * records and task lists are rebuilt, so pointers to their elements last only until the next
 * update. The static login helpers work on the data passed in and need no stored state.
 */
#pragma once

// The rate-up event bundle's copies: make-up charge, login activity, hero star-up tracks, god-bless
// gift and summon tasks, the queries the rate-up windows and the main-page buttons ask of them, and
// the events raised when they change. Every stored message is a deep copy.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "session/datacenter/DataCenterModule.h"

namespace net {
// Declared by name only, so code that includes this header must include the protocol schemas
// itself to read any field.
class CSNotifyBuQiLianXuChargeActCfg;
class CSNotifyBuQiLianXuChargeActData;
class CSNotifyBQLianXuChargeAwardData;
class CSBuQiDailyChargeRecordEntry;
class CSNotifyLianXuChargeParamCfg;
class CSNotifyLoginActCfg;
class CSNotifyLoginActData;
class CSLoginActCfgEntry;
class CSLoginActEntry;
class CSNotifyHeroUpStarActCfg;
class CSNotifyHeroUpStarActData;
class CSNotifyGodGiftConfig;
class CSNotifyGodGiftData;
class CSNotifyTaskStandardConfig;
class CSNotifyTaskStandardData;
class CSTaskStandardCfgEntry;
class CSTaskStandardDataEntry;
}  // namespace net

namespace KyvGame {

// The numbering differs from UpPoolUpToParPageType: SevenDayCharge is 4 here and 3 there, so a
// value must not be cast from one enum to the other.
enum class UpPoolPageType : int32_t { None = 0, LoginWelfare = 1, UpStar = 2, UpStar1 = 3, SevenDayCharge = 4, SaleGift = 5 };
enum class UpPoolUpToParPageType : int32_t { GodBlessGift = 0, UpToParForCall = 1, LoginWelfare = 2, SevenDayCharge = 3, SaleGift = 4 };
// Selects the status CheckHadGetAward reads: PayBooty takes PayStatus, and LoginBooty takes
// LoginStatus.
enum class UpPoolLoginWelfareRewardItemType : int32_t { LoginBooty = 0, PayBooty = 1 };

// The activity types of the bundle.
namespace UpPoolAct {
inline constexpr uint32_t kUpPoolBuyBox = 30;
inline constexpr uint32_t kLoginBooty = 31;
inline constexpr uint32_t kLianXuCharge = 32;
inline constexpr uint32_t kHeroUpStar = 33;
inline constexpr uint32_t kZhuanShuTeHui = 34;
inline constexpr uint32_t kSevenLogin = 56;
inline constexpr uint32_t kHeroUpStar1 = 66;
// Configuration messages with another type clear the stored gift configuration.
inline constexpr uint32_t kGodGift = 76;
// The one type the task maps accept; lists of other types are ignored on arrival.
inline constexpr uint32_t kSummonTask = 77;
}  // namespace UpPoolAct

class UpPoolDataMgr : public DataCenterModule<UpPoolDataMgr> {
public:
    using TaskCfgList = std::vector<std::shared_ptr<net::CSTaskStandardCfgEntry>>;
    using TaskDataList = std::vector<std::shared_ptr<net::CSTaskStandardDataEntry>>;

    // Sent as the first jump parameter by JumpToDrawCardSpecUI.
    static constexpr uint32_t kDrawCardWindowId = 110;

    UpPoolDataMgr();
    ~UpPoolDataMgr() override;

    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void JumpToDrawCardSpecUI() const;

    // Make-up charge.
    void UpdateBuQiLianChongCfg(const net::CSNotifyBuQiLianXuChargeActCfg& msg);
    void UpdateBuQiLianChongParamCfg(const net::CSNotifyLianXuChargeParamCfg& msg);
    void UpdateBuQiLianChongAwardData(const net::CSNotifyBQLianXuChargeAwardData& msg);
    void UpdateBuQiLianChongActData(const net::CSNotifyBuQiLianXuChargeActData& msg);
    const net::CSNotifyBuQiLianXuChargeActCfg* BuQiLianChongCfg() const { return m_buQiLianChongCfg.get(); }
    const net::CSNotifyBQLianXuChargeAwardData* BuQiLianChongAwardData() const { return m_buqiLianChongAwardData.get(); }
    const net::CSNotifyLianXuChargeParamCfg* BuQiLianChongParamCfg() const { return m_buQiLianChongParamCfg.get(); }
    // Each act data message rebuilds the list, so references to its entries end there.
    const std::vector<std::unique_ptr<net::CSBuQiDailyChargeRecordEntry>>& BuQiLianChongRecordList() const { return m_buQiLianChongRecordList; }
    // Needs the configuration, the award data and a charge record of the day; without them it is
    // false.
    bool IsCurBuQiLianChongHaveCanGet() const;
    bool IsBuQiLianChongAllGet() const;
    int32_t GetLianXuChargeFuncValue(int32_t activityId) const;
    bool TryGetInt32BuQiLianXuChargeParamCfg(int32_t activityType, int32_t funcId, int32_t& value) const;
    // The once-a-day hint; with `save` today is stored as the day it was shown.
    bool CheckBuQiLianXuChargeTipsActive(bool save) const;

    // Login activity.
    void UpdateLoginActCfg(const net::CSNotifyLoginActCfg& msg);
    void UpdateLoginActData(const net::CSNotifyLoginActData& msg);
    const net::CSNotifyLoginActCfg* LoginActCfg() const { return m_loginActCfg.get(); }
    const net::CSNotifyLoginActData* LoginActData() const { return m_loginActData.get(); }
    bool IsPayLoginWelfareGoods() const;
    static bool CanGetReward(const net::CSLoginActEntry* entry);
    static bool IsCannotGetReward(const net::CSLoginActEntry* entry);
    static bool IsUnlock(const net::CSLoginActEntry* entry);
    bool CheckHadGetAward(int32_t loginDay, UpPoolLoginWelfareRewardItemType type) const;
    // Returns an index into the list of the data passed in, or -1, which has to be tested before
    // it is used.
    static int32_t GetFirstCanGet(const net::CSNotifyLoginActData* data);
    static int32_t GetUnlockIndex(const net::CSNotifyLoginActData* data);
    static int32_t GetUnlockDayCount(const net::CSNotifyLoginActData* data);
    bool HaveLoginWelfareRewardToGet() const;
    const net::CSLoginActCfgEntry* GetLoginActEntryConfigByDay(int32_t day) const;

    // Hero star-up tracks.
    void UpdateHeroUpStarActCfg(const net::CSNotifyHeroUpStarActCfg& msg);
    void UpdateHeroUpStarActData(const net::CSNotifyHeroUpStarActData& msg);
    // Null for a type without a message. The pointer holds until logout, and an update of the same
    // type changes the contents behind it.
    const net::CSNotifyHeroUpStarActCfg* GetHeroUpStarActCfgByType(uint32_t activityType) const;
    const net::CSNotifyHeroUpStarActData* GetHeroUpStarActDataByType(uint32_t activityType) const;
    bool IsCurUpStarHaveCanGet(uint32_t activityType) const;

    // God-bless gift.
    void UpdateGodGiftCfg(const net::CSNotifyGodGiftConfig& msg);
    void UpdateGodGiftData(const net::CSNotifyGodGiftData& msg);
    // Null also after a configuration for another activity type has come in.
    const net::CSNotifyGodGiftConfig* GodBlessGiftCfg() const { return m_godBlessGiftCfg.get(); }
    // Follows the last data message and is set back at logout; a new configuration does not touch
    // it.
    bool IsGodBlessGiftRewardGot() const { return m_isGodBlessGiftGot; }

    // Summon tasks (activity 77 only).
    void UpdateTaskStandardCfg(const net::CSNotifyTaskStandardConfig* msg);
    void UpdateTaskStandardData(const net::CSNotifyTaskStandardData* msg);
    // Gives write access to the stored list, so a caller can reorder it in place; the next
    // configuration message replaces the list and any such change.
    TaskCfgList* GetTaskStandardCfgsByType(uint32_t activityType);
    const TaskDataList* GetTaskStandardDatasByType(uint32_t activityType) const;
    const net::CSTaskStandardCfgEntry* GetTaskStandardCfg(uint32_t activityType, uint32_t taskId) const;
    const net::CSTaskStandardDataEntry* GetTaskStandardData(uint32_t activityType, uint32_t taskId) const;
    bool CheckIsHaveTaskStandardCanGet(uint32_t activityType) const;

private:
    // Null means that the message has not come since login, which the queries treat differently
    // from a message with a count of 0.
    std::unique_ptr<net::CSNotifyBuQiLianXuChargeActCfg> m_buQiLianChongCfg;
    std::unique_ptr<net::CSNotifyBQLianXuChargeAwardData> m_buqiLianChongAwardData;
    std::vector<std::unique_ptr<net::CSBuQiDailyChargeRecordEntry>> m_buQiLianChongRecordList;
    std::unique_ptr<net::CSNotifyLianXuChargeParamCfg> m_buQiLianChongParamCfg;
    std::unique_ptr<net::CSNotifyLoginActCfg> m_loginActCfg;
    std::unique_ptr<net::CSNotifyLoginActData> m_loginActData;
    // Keyed by the ActivityType in the message, so several star-up tracks can be held side by
    // side. Configuration and data arrive separately, and a type may have one without the other.
    std::map<uint32_t, std::unique_ptr<net::CSNotifyHeroUpStarActCfg>> m_heroUpStarActCfgs;
    std::map<uint32_t, std::unique_ptr<net::CSNotifyHeroUpStarActData>> m_heroUpStarActDatas;
    std::unique_ptr<net::CSNotifyGodGiftConfig> m_godBlessGiftCfg;
    // A plain flag with no message behind it; true alone is enough for HoldsRoleData to report
    // stored data.
    bool m_isGodBlessGiftGot = false;
    // The entries are shared_ptr, so a copied list keeps its tasks alive after an update has
    // replaced them here.
    std::map<uint32_t, TaskCfgList> m_taskStandardCfgDic;
    std::map<uint32_t, TaskDataList> m_taskStandardDataDic;
};

}  // namespace KyvGame
