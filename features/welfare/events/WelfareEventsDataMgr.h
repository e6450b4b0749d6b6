/*
 * Keeps the pushed configuration of each programme beside the role's pushed progress and works out
 * from the two together which awards are open, claimable or taken. The Update and Notify methods
 * are fed by the net module's handlers, and the const queries read what those stored, so an answer
 * is as fresh as the last push. A query may run before one half has arrived; consumption levels,
 * day awards and the store review then come out as not claimable. Pointers handed out are borrowed
 * from the stores, so a caller should ask again after a push or a logout.
 */
#pragma once

// The charge and event programmes' share of the welfare data centre: continuous charge (tiers of day
// and days awards against the days charged), cumulative charge and consumption tiers, the collect activity's rounds, hero recruit tasks, novice online rewards and the store
// review, as the server last pushed them, with the queries their pages and the main screen ask.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/VipOnlineMobileBind.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

// Callers reach these methods through WelfareDataMgr::Instance(), as the net handlers and the
// tests do.
class WelfareEventsDataMgr : public DataCenterModule<WelfareEventsDataMgr> {
public:
    // The numbers must agree with the server: hero recruit and novice claims send theirs as the
    // request's ActivityType.
    static constexpr int32_t kDailyChargeActivity = 35;
    static constexpr int32_t kHeroRecruitActivity = 37;
    static constexpr int32_t kNoviceOnlineActivity = 46;
    static constexpr int32_t kStoreCommentActivity = 90;
    static constexpr int32_t kStoreCommentFunc = 715;

    // Drops role progress such as the charged total and the spending records; the consumption
    // configuration stays.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;
    // Every store back to construction (tests).
    void ResetForTests();

    // ---- continuous charge; tiers in the order of their first appearance
    using LianXuEntry = net::CSLianXuChargeActCfgEntry;
    using LianXuList = std::vector<std::unique_ptr<LianXuEntry>>;
    using LianXuDic = std::vector<std::pair<int32_t, LianXuList>>;
    // Groups the flat entry list by RMBDangWei. Entries of tiers 6, 30, 6, 6, 6 become two groups:
    // tier 6 with four days, then tier 30 with one.
    void UpdateLianXuChargeCfg(const net::CSNotifyLianXuChargeActCfg& cfg);
    void UpdateLianXuChargeData(const net::CSNotifyLianXuChargeActData& data);
    // Settles the red dot again as well, so a claim can put it out with no charge push following.
    void UpdateLianXuChargeAwardData(const net::CSNotifyLianXuChargeAwardData& data);
    const LianXuDic& GetLianXuChargeCfgDic() const { return m_lianXuChargeCfgDIc; }
    const LianXuList* GetLianXuChargeListByDangWei(int32_t tier) const;
    const net::CSNotifyLianXuChargeActData* GetLianXuChargeActData() const { return m_lianXuChargeActData.get(); }
    const net::CSNotifyLianXuChargeAwardData* GetLianXuChargeAwardData() const { return m_lianXuChargeAwardData.get(); }
    const LianXuEntry* GetLianXuChargeActCfgEntry(int32_t day, int32_t tier) const;
    // True when the day's recorded charge is at least the entry's tier: 9 counts at tier 6, 3 does
    // not.
    bool CheckDayHasCharge(const LianXuEntry* entry) const;
    int32_t CheckDayHasChargeValue(const LianXuEntry* entry) const;
    bool CheckDailyHasAward(const LianXuEntry* entry) const;
    // Needs the award record as well as the charge, and stays false for a fully charged day until
    // the first award push.
    bool CheckDayCanAward(const LianXuEntry* entry) const;
    // Without charge records no day is open. With records for days 1 to 3, day 4 stays shut while
    // IsOpenNextCharge is 0.
    bool CheckDayIsOpen(const LianXuEntry* entry) const;
    // A day is over once charging has moved past it and it has nothing left to claim. The latest
    // recorded day is not over, even when charged.
    bool CheckDayIsDied(const LianXuEntry* entry) const;
    // Counts charged days, not a streak: 6, 3 and 6 on days 1 to 3 give 2 at tier 6.
    int32_t CheckDaysByDangWei(int32_t tier) const;
    bool CheckTotalHasAward(int32_t tier, int32_t days) const;
    bool CheckCanGetTotalAward(int32_t tier, int32_t days) const;
    // The day whose entry carries a days award, or 0 when the tier has none. It need not be the
    // tier's last day: days 1 to 4 with the award on day 3 give 3.
    int32_t GetFinalDay(int32_t tier) const;
    bool CheckFinalHasAward(int32_t tier) const;
    bool CheckCanGetFinalAward(int32_t tier) const;
    bool CheckCanAwardByDangWei(int32_t tier) const;
    bool CheckLianXuRedNode() const;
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
    // Looks the tier up by amount, so two tiers of the same amount count as taken together.
    bool GetGiftIsRwardByDangwei(int32_t money) const;
    // False while the activity is closed; otherwise looks for a tier that is reached and not
    // taken. With 30 charged and 6 taken, a tier of 30 makes it true.
    bool CheckIsCanGetChargeEntry() const;
    const net::CSGetCumuConsumeConfRes* ConsumeGiftCfg() const { return m_consumeGiftCfg.get(); }
    const std::vector<const net::CSCumuConsumeActEntry*>& ConsumeCfgList() const { return m_consumeCfgList; }
    // Having a record does not mean the level is taken: an AwardTime of 0 leaves it claimable.
    const net::CSCumuConsumeActAwardRecord* GetConsumeDataByCumuMoneyLv(int32_t level) const;
    // Spending is kept apart per currency; null when nothing is recorded for the type.
    const net::CSCumuConsumeMoneyRecord* GetConsumeMoneyDataByType(uint8_t type) const;
    bool CheckConsumeGiftRedNode() const;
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
    // An untaken round before the current one is claimable as it stands, while the current one
    // needs its tasks complete. In round 3 with round 1 taken, round 2 makes this true. A
    // sub-activity of a single round has no round award.
    bool IsCanGetRoundAward() const;
    bool IsGetAllRoundAward() const;
    int32_t GetShowAwardRound() const;
    // A base entry of round 0 fits every round, so the order of the entries decides which one is
    // returned.
    const net::CSCollectActBaseEntry* GetCollectActRoundCfg() const;
    // Each task has its own dot under its ID, lit when progress reaches CollectCnt and AwardTime
    // is still 0.
    void RefreshCollectActRedNode();

    // ---- hero recruit
    void NotifyHeroRecruitActCfg(const net::CSNotifyHeroRecruitActCfg& cfg);
    void NotifyHeroRecruitActData(const net::CSNotifyHeroRecruitActData& data);
    const std::vector<std::unique_ptr<net::CSHeroRecruitActCfgEntry>>& HeroRecruitActCfgList() const { return m_heroRecruitActCfgList; }
    const net::CSHeroRecruitActTaskEntry* GetHeroRecruitActDataEntry(uint32_t taskID) const;
    bool CheckHeroRecruitRed() const;

    // ---- novice online rewards
    void NotifyNoviceRewardActData(const net::CSNotifyNoviceRewardActCfg& cfg);
    // Shares its name with the configuration push; the argument type alone picks the overload.
    void NotifyNoviceRewardActData(const net::CSNotifyNoviceRewardActData& data);
    const std::vector<std::unique_ptr<net::CSNoviceOnlineRewardActCfgEntry>>& NoviceOnlineRewardActCfgList() const {
        return m_noviceOnlineRewardActCfgList;
    }
    const net::CSNoviceOnlineRewardDataEntry* GetNoviceOnlineRewardActDataEntry(uint32_t taskID) const;
    const net::CSNoviceOnlineRewardActCfgEntry* GetNoviceOnlineRewardActCfgEntry(uint32_t taskID) const;
    bool CheckNoviceOnlineRewardActRed() const;
    // A configured task without a state counts as not received.
    bool CheckNoviceOnlineRewardAllRecved() const;
    // Seconds to the next task's unlock: its Time less the online seconds now; none past the last task.
    std::optional<float> NoviceNextUnlockSeconds() const;
    float NoviceLastestOnlineTime() const { return m_noviceLastestOnlineTime; }
    uint32_t NoviceOnlineMaxUnlockTaskID() const { return m_noviceOnlineMaxUnlockTaskID; }
    // Server time when the novice data arrived. Online seconds run on from here: 500 pushed and 30
    // elapsed make 530.
    int64_t NoviceDataRecvTime = 0;

    // ---- store review
    void UpdateStoreCommentCfg(const net::CSStoreCommentGuideConfigNotify& cfg);
    void UpdateStoreCommentData(const net::CSStoreCommentGuideDataNotify& data);
    const net::CSStoreCommentGuideConfigNotify* GetStoreCommentCfg() const { return m_storeCommentCfg.get(); }
    const net::CSStoreCommentGuideDataNotify* GetStoreCommentData() const { return m_storeCommentData.get(); }
    bool IsCommented() const;
    // Needs both records, a review made and the award not yet taken.
    bool HaveStoreCommentAwardToGet() const;
    bool IsGetAward() const;
    // Does not ask for the configuration: false without a data record or once the award is taken.
    bool CheckStoreCommentFuncOpen() const;
    // The platform allows a review prompt: outside an SDK build always, in one on iOS, or on Android in TW.
    static bool StoreReviewPlatformAllowed();

private:
    // Every entry has its own allocation, so pointers to entries survive a list growing, but not
    // the entry's replacement.
    LianXuDic m_lianXuChargeCfgDIc;
    std::unique_ptr<net::CSNotifyLianXuChargeActData> m_lianXuChargeActData;
    std::unique_ptr<net::CSNotifyLianXuChargeAwardData> m_lianXuChargeAwardData;
    std::vector<std::unique_ptr<net::CSCumuChargeActEntry>> m_cumuChargeActEntrys;
    std::vector<int32_t> m_cumuChargeInfos;
    std::unique_ptr<net::CSGetCumuConsumeConfRes> m_consumeGiftCfg;
    // Does not own its entries, so it has to be rebuilt whenever their owner is replaced.
    std::vector<const net::CSCumuConsumeActEntry*> m_consumeCfgList;
    // Keyed by CumuMoneyLevel, while the spending map below is keyed by CumuMoneyType; a level's
    // entry links the two.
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
    float m_noviceLastestOnlineTime = 0;
    uint32_t m_noviceOnlineMaxUnlockTaskID = 0;
    std::unique_ptr<net::CSStoreCommentGuideConfigNotify> m_storeCommentCfg;
    std::unique_ptr<net::CSStoreCommentGuideDataNotify> m_storeCommentData;
};

}  // namespace KyvGame
