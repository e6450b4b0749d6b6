/*
 * Holds the festival state that the window, its pages and the red dots read, and answers their
 * questions about it. Tiers, pass, exchange and missions get their configuration and their
 * progress through separate writer calls, so a reader can find one before the other has arrived.
 * The records stay owned by the manager and are handed out as references or raw pointers, so a
 * reader should fetch them again after a push instead of keeping them. Nothing here sends a
 * request; claims go out through HolidayActNetMgr.
 */
#pragma once

// The client's copy of the running festival's activities: its look, the consumption and charge tiers,
// the festival pass, the collect-words exchange and the missions. Only HolidayActNetMgr writes it;
// every stored record is a deep copy, read only up to its counts.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ILogicSys.h"
#include "protocol/schema/FestivalPassWordBag.h"

namespace net {
class CSBootyAwardItem;
class CSBootyAwardList;
class CSNotifyFestActCfg;
class CSGetFestCumuConsumeConfRes;
class CSGetFestCumuConsumeDataRes;
class CSFestCumuConsumeActEntry;
class CSFestCumuConsumeActAwardRecord;
class CSGetFestCumuChargeConfRes;
class CSGetFestCumuChargeDataRes;
class CSFestCumuChargeActEntry;
class CSGetFestRmbCumuChargeConfRes;
class CSGetFestRmbCumuChargeDataRes;
class CSFestRmbCumuChargeActEntry;
class CSFestivalZLLevelConfig;
class CSFestivalZLLevelCfgEnrty;
class CSFestivalZhanLingData;
class CSFestivalZhanLingAwardEntry;
class CSNotifyFestivalJiziCfg;
class CSNotifyFestivalJiziData;
class CSFestivalJiziCfgEntry;
class CSNotifyFestivalMissionData;
class CSNotifyFestivalMissionDegree;
class CSNotifyFestivalMissionCfg;
class CSFestivalMissionEntry;
class CSFestivalMissionActiveEntry;
class FestivalMissionCfgEntry;
}  // namespace net

namespace KyvGame {

// The festival activity kinds; also the festival window's tab ids.
enum class HolidayActType : int32_t {
    // The window casts these values to int as page ids, so no two kinds may share one. They are
    // not the activity numbers in FestAct: kTabRows in the window pairs the two, for example
    // activity 53 with kind 3, the exchange.
    HolidayAct_CONSUME_GIFT = 0,
    HolidayAct_CHARGE_GIFT = 1,
    HolidayAct_CHARGE_RMB_GIFIT = 2,
    HolidayAct_FESTIVAL_EXCHANGE = 3,
    HolidayAct_LEVEL_LIMIT_GIFT = 4,
    HolidayAct_FESTIVAL_ZL = 5,
    HolidayAct_MISSION_ACT = 6,
};

// The activity types that open the festival kinds.
namespace FestAct {
// The window asks ActivityDataMgr::IsActivtyOpen about these numbers before it binds a tab. A
// HolidayActType value passed there would ask about a different activity.
inline constexpr int32_t kLimitGift = 50;
inline constexpr int32_t kJiZi = 53;
inline constexpr int32_t kZhanLing = 54;
inline constexpr int32_t kMission = 59;
inline constexpr int32_t kCumuCharge = 68;
inline constexpr int32_t kCumuConsume = 69;
inline constexpr int32_t kRmbCumuCharge = 70;
}  // namespace FestAct

// The festival pass's reward tracks, as the award request carries them.
inline constexpr int32_t FZLLAT_FREE = static_cast<int32_t>(net::FestivalZhanLingLevelAwardType::FZLLAT_FREE);
// Kept as int32_t so that it passes without a cast to ReqZlGetAward and CheckHadGetAward, which
// take the track as a plain integer.
inline constexpr int32_t FZLLAT_EXTRA = static_cast<int32_t>(net::FestivalZhanLingLevelAwardType::FZLLAT_EXTRA);

class HolidayActDataMgr;

// One consumption tier and its place in the server's list.
class HolidayLimitConsumeEntry {
public:
    HolidayLimitConsumeEntry();
    // Declared here and defined elsewhere because the entry type is only forward-declared in this
    // header, and unique_ptr needs the complete type to delete it.
    ~HolidayLimitConsumeEntry();
    // The sort value is the tier's place in the server's list. It settles the order between two
    // tiers whose drawn and done states are equal, so it has to be passed again with each update.
    void Update(const net::CSFestCumuConsumeActEntry* entry, int32_t sort);
    // The pointer is lent: this object still owns the record, and a later Update or the destructor
    // can end its life.
    const net::CSFestCumuConsumeActEntry* CSCumuConsumeActEntry() const { return m_cumuConsumeActEntry.get(); }
    bool IsDone() const;
    bool HaveDrawn() const;
    int32_t Sort() const { return m_sort; }
    // Negative when this tier shows first: undrawn, then done, then the server's order.
    int32_t CompareTo(const HolidayLimitConsumeEntry& other) const;

private:
    std::unique_ptr<net::CSFestCumuConsumeActEntry> m_cumuConsumeActEntry;
    int32_t m_sort = 0;
};

class HolidayActDataMgr : public BaseLogicSys<HolidayActDataMgr> {
public:
    static constexpr std::string_view kSysName = "HolidayActDataMgr";
    HolidayActDataMgr();
    // Out of line for the same reason as the entry's destructor: the unique_ptr members below hold
    // types that are incomplete here.
    ~HolidayActDataMgr() override;
    void OnRoleLogout() override;

    // ---- writers (HolidayActNetMgr)
    void UpdateFestActCfg(const net::CSNotifyFestActCfg* cfg);
    // Despite the name this takes the consumption tiers, not charge tiers:
    // NotifyCumuConsumeConfRes feeds it, and LimitChargeList() hands out consumption entries.
    void UpdateLimitChargeData(const net::CSGetFestCumuConsumeConfRes& res);
    // Has its own push command, so nothing on the client makes it run after UpdateLimitChargeData.
    // It must cope with an empty tier list.
    void UpdateCumuConsumeData(const net::CSGetFestCumuConsumeDataRes& res);
    // The reference points into the received packet, not at a copy, so whatever is kept must be
    // copied before returning. The same holds for the three other charge writers.
    void UpdateCumuChargeActEntry(const net::CSGetFestCumuChargeConfRes& res);
    void UpdateCumuChargeActData(const net::CSGetFestCumuChargeDataRes& res);
    void UpdateRmbCumuChargeActEntry(const net::CSGetFestRmbCumuChargeConfRes& res);
    void UpdateRmbCumuChargeActData(const net::CSGetFestRmbCumuChargeDataRes& res);
    void NotifyFestivalZlLevelConfig(const net::CSFestivalZLLevelConfig& cfg);
    void NotifyFestivalZlData(const net::CSFestivalZhanLingData& data);
    void UpdataFestivalExchangeCfg(const net::CSNotifyFestivalJiziCfg& cfg);
    void UpdataFestivalExchangeData(const net::CSNotifyFestivalJiziData& data);
    // The net module passes a pointer it has already tested for null and frees the record right
    // after the call, so no part of it may be kept by address.
    void UpdateMissionEntryList(const net::CSNotifyFestivalMissionData* data);
    void UpdateMissionDegreeData(const net::CSNotifyFestivalMissionDegree& degree);
    void UpdateMissionCfgList(const net::CSNotifyFestivalMissionCfg* cfg);

    // ---- festival look
    const net::CSNotifyFestActCfg* FestActCfg() const { return m_festActCfg.get(); }
    // Sprite names, except ImgTabSelectColor and ImgTabNoSelectColor, which the window passes on
    // as tab text colours. An empty sprite name leaves the window's image as it was.
    std::string ImgBgTopStr, ImgBgBtmStr, ImgBgFrameStr, ImgLowBgStr, ImgBannerStr, ImgBannerBottomStr, ImgTabNoSelectStr,
        ImgTabSelectStr, ItemBgStr, ImgTaskBoxNormal, ImgTaskBoxCanGet, ImgTaskBoxGot, ImgBannerBeam, ImgTaskBannerBg,
        ImgTabSelectColor, ImgTabNoSelectColor, ImgItemRope, ImgItemTitleMask, ImgZLTopBg, ImgZLLvBg, ImgZLMidBg, ImgZLBtmBg;

    // ---- consumption
    std::vector<std::unique_ptr<HolidayLimitConsumeEntry>>& LimitChargeList() { return m_limitChargeList; }
    int32_t CurCostActiveTime = 0;
    int32_t GetCostNumByCurrencyType(int32_t type) const;
    bool GetIsAwardByCostLevel(const net::CSFestCumuConsumeActEntry& entry) const;
    // Decides the red dot of the window's consumption tab.
    bool IsCumuConsumeHaveDoneActive() const;

    // ---- charge (diamonds and money)
    const std::vector<std::unique_ptr<net::CSFestCumuChargeActEntry>>& CumuChargeActEntryList() const { return m_cumuChargeActEntrys; }
    const std::vector<std::unique_ptr<net::CSFestRmbCumuChargeActEntry>>& CumuChargeRmbActEntryList() const { return m_cumuChargeRmbActEntrys; }
    int32_t CurCumuMoneyNum = 0;
    int32_t CurCumuRmbMoneyNum = 0;
    // A tier is looked up by its money amount, the same value that SendGetCumuChargeAwardReq sends
    // to claim it, and not by its position in the list.
    bool GetGiftIsRwardByDangwei(int32_t cumuMoneyNum) const;
    bool GetRmbGiftIsRwardByDangwei(int32_t cumuMoneyNum) const;
    bool CheckIsCanGetChargeEntry() const;
    // Decides the red dot of the money charge tab; the diamond version above is a separate check
    // over separate records.
    bool CheckIsCanGetRmbChargeEntry() const;

    // ---- festival pass
    const net::CSFestivalZLLevelConfig* FestivalZlLevelCfg() const { return m_festivalZlLevelCfg.get(); }
    const std::vector<std::unique_ptr<net::CSFestivalZLLevelCfgEnrty>>& GetFestivalZlLevelConfigs() const { return m_festivalZlLevelConfigs; }
    const net::CSFestivalZhanLingData* FestivalZlData() const { return m_festivalZlData.get(); }
    int32_t MaxLevel() const { return m_MaxLevel; }
    int32_t GetFestivalZlLevel() const;
    int32_t GetFestivalZlExp() const;
    int32_t GetFestivalZlNeedExp() const;
    bool FestivalZlLevelIsMax() const;
    const net::CSFestivalZLLevelCfgEnrty* GetFestivalZlLevelConfigEntry(int32_t level) const;
    bool HaveBuyFestivalZl() const;
    const net::CSFestivalZhanLingAwardEntry* GetFestivalZlAwardEntryData(int32_t level) const;
    // The free and the extra track are claimed separately, so a level alone does not identify a
    // reward: the answer belongs to the pair of level and track.
    bool CheckHadGetAward(int32_t level, int32_t awardType) const;
    // Returns -1 when nothing can be claimed. Index 0 is a real hit, so callers must compare with
    // -1 and not test for zero.
    int32_t GetFirstCanGetIndex() const;
    bool IsShowFestivalZlRed() const { return GetFirstCanGetIndex() != -1; }
    bool HaveAward() const { return IsShowFestivalZlRed(); }
    uint32_t GetEndTime() const;
    static const net::CSBootyAwardItem* GetAwardItem(const net::CSBootyAwardList* awardList);
    // An exact match, not "at least": with a top level of 30, level 30 answers true and 29 answers
    // false. The buy-level window stays shut when this is true.
    bool IsCheckMaxLevel() const { return GetFestivalZlLevel() == m_MaxLevel; }
    // Merged previews: the season's rewards of one track, or those of the levels startLv..endLv.
    using BootyItems = std::vector<std::unique_ptr<net::CSBootyAwardItem>>;
    // The caller owns the returned items, so it may sort or merge them without touching the pass
    // configuration.
    BootyItems GetBootyListPreview(int32_t awardType) const;
    void UpdateBootyListBuyLvPreview(int32_t startLv, int32_t endLv, int32_t awardType, BootyItems* list) const;
    // Adds by (type, id); a count below 1 ends the list's merge.
    static void AddToBootyAwardList(BootyItems& sourceList, const net::CSBootyAwardList& awardList);
    // Higher quality first, then lower id; items the table lacks after all others, by id.
    static void SortAwardBootyList(BootyItems& list);

    // ---- collect-words exchange
    const std::vector<std::unique_ptr<net::CSFestivalJiziCfgEntry>>& FestivalExchangeCfgList() const { return m_festivalExchangeCfg; }
    // The largest consume count an exchange tier has shown; the collect-words page raises it for its layout.
    int32_t MaxItemAwardCnt() const { return m_maxItemAwardCnt; }
    // Overwrites without comparing, so keeping the largest value is the caller's job: setting 3
    // after 5 leaves 3.
    void SetMaxItemAwardCnt(int32_t value) { m_maxItemAwardCnt = value; }
    uint32_t GetGiftExchangeCountByDangwei(uint32_t dangwei) const;
    bool CheckCurEntryCanExchange(const net::CSFestivalJiziCfgEntry& entry) const;
    // Decides the red dot of the exchange tab. The window asks again when the bag changes as well
    // as when exchange data arrives.
    bool CheckCanGetFestivalExchange() const;

    // ---- missions
    const net::CSNotifyFestivalMissionCfg* MissionCfg() const { return m_missionCfg.get(); }
    const std::vector<std::unique_ptr<net::FestivalMissionCfgEntry>>& GetHolidayMissionCfgList() const { return m_holidayMissionCfgList; }
    const std::vector<std::unique_ptr<net::CSFestivalMissionActiveEntry>>& GetHolidayMissionActEntryList() const { return m_holidayMissionActEntryList; }
    const net::CSNotifyFestivalMissionDegree* GetHolidayMissionDegreeData() const { return m_holidayMissionDegreeData.get(); }
    const std::vector<std::unique_ptr<net::CSFestivalMissionEntry>>& GetHolidayMissionEntryList() const { return m_holidayMissionEntryList; }
    const net::FestivalMissionCfgEntry* GetHolidayMissionCfg(uint32_t missionId) const;
    const net::CSFestivalMissionEntry* GetHolidayMissionEntry(uint32_t missionId) const;
    // Decides the red dot of the mission tab.
    bool CheckIsMissionHasRed() const;

private:
    // Null until a configuration has been stored, so readers of FestActCfg() must test it, as the
    // window's SetArt does.
    std::unique_ptr<net::CSNotifyFestActCfg> m_festActCfg;
    // LimitChargeList() gives this out as a mutable reference, so a caller can reorder it in
    // place. The server's order is not lost by that, since each entry carries its own Sort().
    std::vector<std::unique_ptr<HolidayLimitConsumeEntry>> m_limitChargeList;
    std::map<int32_t, int32_t> m_currencyCostDic;
    std::map<int32_t, std::unique_ptr<net::CSFestCumuConsumeActAwardRecord>> m_AwardRecordDic;
    std::vector<std::unique_ptr<net::CSFestCumuChargeActEntry>> m_cumuChargeActEntrys;
    std::vector<int32_t> m_getGiftInfos;
    std::vector<std::unique_ptr<net::CSFestRmbCumuChargeActEntry>> m_cumuChargeRmbActEntrys;
    std::vector<int32_t> m_cumuRmbChargeInfos;
    std::unique_ptr<net::CSFestivalZLLevelConfig> m_festivalZlLevelCfg;
    std::vector<std::unique_ptr<net::CSFestivalZLLevelCfgEnrty>> m_festivalZlLevelConfigs;
    std::unique_ptr<net::CSFestivalZhanLingData> m_festivalZlData;
    // Starts at 0, so until a level configuration has been taken in, IsCheckMaxLevel() compares
    // the current level with 0.
    int32_t m_MaxLevel = 0;
    std::vector<std::unique_ptr<net::CSFestivalJiziCfgEntry>> m_festivalExchangeCfg;
    std::map<uint32_t, uint32_t> m_festivalExchangeDataDic;
    int32_t m_maxItemAwardCnt = 0;
    std::unique_ptr<net::CSNotifyFestivalMissionDegree> m_holidayMissionDegreeData;
    std::vector<std::unique_ptr<net::CSFestivalMissionEntry>> m_holidayMissionEntryList;
    std::vector<std::unique_ptr<net::CSFestivalMissionActiveEntry>> m_holidayMissionActEntryList;
    std::vector<std::unique_ptr<net::FestivalMissionCfgEntry>> m_holidayMissionCfgList;
    std::unique_ptr<net::CSNotifyFestivalMissionCfg> m_missionCfg;
};

}  // namespace KyvGame
