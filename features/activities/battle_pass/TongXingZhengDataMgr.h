#pragma once

// The client's copy of the level passes (one record per activity type) and of the month-card track,
// and the questions the pass windows and other features ask of them. Filled by the notifications that
// TongXingZhengNetMgr receives; every stored message is a deep copy.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSBootyAwardList;
class CSNotifyZhanLingData;
class CSNotifyZhanLingLevelConfig;
class CSNotifyZhanLingActParamConfig;
class CSNotifyYueKaData;
class CSNotifyYueKaCfg;
class CSZhanLingCfgEntry;
class CSZhanLingActParamEntry;
class CSZhanLingEntry;
class CSZhanLingStage;
class CSYueKaConfigEntry;
class CSYueKaAwardEntry;
}  // namespace net

namespace KyvGame {

// The pages of the pass window.
enum class TongXingZhengPageType : int32_t {
    None = 0,
    ZhuXianTongXingZhengPage = 1,
    GuanZhiTongXingZhengPage = 2,
    TiLiTongXingZhengPage = 3,
    PlayerLvXingZhengPage = 4,
    WorldBossTongXingZhengPage = 5,
    ClimbTowerTongXingZhengPage = 6,
    Max = 7,
};

namespace PassAct {
inline constexpr int32_t kYueKa = 63;
inline constexpr int32_t kLevel = 72;
inline constexpr int32_t kGuanZhi = 73;
inline constexpr int32_t kPlayerLv = 74;
inline constexpr int32_t kWorldBoss = 75;
inline constexpr int32_t kClimbTower = 88;
inline constexpr int32_t kMax = 93;
}  // namespace PassAct

namespace PassFunc {
inline constexpr int32_t kYueKa = 303;
inline constexpr int32_t kZhuXian = 626;
inline constexpr int32_t kGuanZhi = 627;
inline constexpr int32_t kPlayerLv = 628;
inline constexpr int32_t kWorldBoss = 629;
inline constexpr int32_t kClimbTower = 633;
}  // namespace PassFunc

// Award types of the month card; the level passes use 0 for the free and 1 for the paid reward.
namespace YueKaAward {
inline constexpr int32_t kNormal = 0;
inline constexpr int32_t kExtra = 1;
inline constexpr int32_t kLevelMaxBox = 2;
}  // namespace YueKaAward

// Maps the pass window's page types to activity and function types, and back.
class TongXingZhengTypeHelper {
public:
    static int32_t GetActivityType(TongXingZhengPageType page);
    static int32_t GetFuncType(TongXingZhengPageType page);
    static TongXingZhengPageType GetUITypeByActivity(int32_t activityType);
};

// What buying a track gives: now (levels reached) and in total.
struct ZhanLingAwardData {
    ZhanLingAwardData();
    ZhanLingAwardData(ZhanLingAwardData&&) noexcept;
    ZhanLingAwardData& operator=(ZhanLingAwardData&&) noexcept;
    ~ZhanLingAwardData();
    std::unique_ptr<net::CSBootyAwardList> CanGainList;
    std::unique_ptr<net::CSBootyAwardList> AllPrizeList;
};

// One level pass.
class ZhanLingData {
public:
    explicit ZhanLingData(int32_t activityType);
    ~ZhanLingData();

    int32_t ActivityType() const { return m_activityType; }
    int32_t CurStage() const { return m_curStage; }
    int32_t CurrZhanLingLevel() const { return m_currZhanLingLevel; }
    const std::vector<std::unique_ptr<net::CSZhanLingActParamEntry>>& ActParamCfgList() const { return m_actParamCfgList; }
    // The level configs in notification order.
    const std::vector<std::unique_ptr<net::CSZhanLingCfgEntry>>& AllLvCfgList() const { return m_allLvCfgList; }

    void UpdateData(const net::CSNotifyZhanLingData& msg);
    void UpdateCfg(const net::CSNotifyZhanLingLevelConfig& msg);
    void UpdateCfg(const net::CSNotifyZhanLingActParamConfig& msg);

    bool IsSysOpen() const;
    std::vector<const net::CSZhanLingCfgEntry*> GetZhanLingShowPrizeCfg(int32_t stage) const;
    const net::CSZhanLingActParamEntry* GetStageCfg(int32_t stage) const;
    const net::CSZhanLingStage* GetStageData(int32_t stage) const;
    bool IsBuy(int32_t stage) const;
    const net::CSZhanLingEntry* GetZhanLingEntry(int32_t level) const;
    const net::CSZhanLingCfgEntry* GetZhanLingCfg(int32_t level) const;
    const net::CSZhanLingCfgEntry* GetZhanLingCfgByTargetId(int32_t dest) const;
    bool CheckHadGetAward(int32_t level, int32_t type) const;
    std::vector<int32_t> GetZhanLingStages() const;
    bool IsStageOpen(int32_t stage) const;
    bool IsCanGainFristPrize(int32_t stage) const;
    bool IsGainAllPrize(int32_t stage) const;
    bool IsAnyStageHasPrize() const;
    // Also sets the stage's red dot while the pass is open.
    bool IsCanGainPrize(int32_t stage) const;
    int32_t GetFirstCanGet(int32_t stage) const;
    int32_t GetUnlockIndex(int32_t stage) const;
    const net::CSZhanLingCfgEntry* GetRecommendZhanLingCfg(int32_t stage, int32_t curMaxLevel) const;
    ZhanLingAwardData GetShowDialogPrize(int32_t stage) const;
    void UpdateRed() const;

private:
    bool LevelHasPrize(const net::CSZhanLingCfgEntry& cfg, bool bought) const;
    void CheckPopup(const net::CSZhanLingCfgEntry& cfg, int32_t level);

    int32_t m_activityType = 0;
    std::vector<std::unique_ptr<net::CSZhanLingActParamEntry>> m_actParamCfgList;
    int32_t m_curStage = 0;
    int32_t m_currZhanLingLevel = 0;
    std::vector<std::unique_ptr<net::CSZhanLingStage>> m_allStageDataList;
    std::vector<std::unique_ptr<net::CSZhanLingEntry>> m_allZhanLingDataList;
    std::vector<std::unique_ptr<net::CSZhanLingCfgEntry>> m_allLvCfgList;
    std::map<int32_t, const net::CSZhanLingCfgEntry*> m_allLvCfgDic;
    std::map<int32_t, const net::CSZhanLingCfgEntry*> m_targetZhanLingCfgDic;
};

class TongXingZhengDataMgr : public DataCenterModule<TongXingZhengDataMgr> {
public:
    TongXingZhengDataMgr();
    ~TongXingZhengDataMgr() override;

    void OnRoleLogout() override { ClearData(); }
    bool HoldsRoleData() const override;
    void ClearData();

    // Level passes.
    const std::vector<std::unique_ptr<ZhanLingData>>& ZhanLingDataList() const { return m_zhanLingDataList; }
    bool IsAnyZhanLingOpen() const;
    void UpdateZhanLingRed() const;
    int32_t FindZhanLingDataIndex(int32_t actType) const;
    ZhanLingData* GetZhanLingData(int32_t actType, bool isCreateNew);
    std::vector<int32_t>& NeedPopActList() { return m_needPopActList; }
    // Queues a purchase popup for an activity type (once) and asks the popup queue to look again.
    void QueuePopup(int32_t actType);

    // Month card.
    bool IsYueKaOpen() const;
    bool HaveBuyYueKa() const;
    int32_t GetSelfYueKaLv() const;
    int32_t GetCurRound() const;
    uint32_t GetEndTime() const;
    int32_t GetYueKaScore() const;
    int32_t GetYueKaUnlockLevel() const;
    int32_t GetYueKaMaxWinScore() const;
    uint32_t ExtraBoxRecvdCnt() const;
    uint32_t ExtraBoxMaxCnt() const { return m_extraBoxMaxCnt; }
    uint32_t GetYueKaLvMaxTargetScore() const;
    uint32_t GetYueKaLvMaxBoxCnt() const;
    const net::CSYueKaConfigEntry* GetYueKaLevelCfg(int32_t level) const;
    const std::vector<std::unique_ptr<net::CSYueKaConfigEntry>>& GetYueKaLvCfgList() const { return m_yueKaCfgs; }
    const net::CSYueKaConfigEntry* GetRecommendLevelCfg(int32_t level) const;
    const net::CSYueKaAwardEntry* GetYueKaAwardEntryData(int32_t level, int32_t awardType) const;
    bool CheckHadGetAward(int32_t level, int32_t awardType) const;
    int32_t GetFirstCanGet() const;
    bool HaveAward() const;
    std::unique_ptr<net::CSBootyAwardList> GetNowCanGainShowPrize() const;
    // The month card's name gradient, top and bottom.
    static Engine::Color GetYueKaNameTopColor();
    static Engine::Color GetYueKaNameBottomColor();
    std::unique_ptr<net::CSBootyAwardList> GetAllShowPrize() const;
    bool CheckDataValid(bool showTips) const;
    const net::CSBootyAwardList* ExtraBoxBootyAwardList() const { return m_csBootyAwardList.get(); }
    const net::CSNotifyYueKaData* SvrYueKaData() const { return m_svrYueKaData.get(); }

    // Notification entry points.
    void OnNotifyZhanLingData(const net::CSNotifyZhanLingData& msg);
    void OnNotifyZhanLingCfg(const net::CSNotifyZhanLingLevelConfig& msg);
    void OnNotifyZhanLingStageCfg(const net::CSNotifyZhanLingActParamConfig& msg);
    void OnNotifyYueKaData(const net::CSNotifyYueKaData& msg);
    void OnNotifyYueKaCfg(const net::CSNotifyYueKaCfg& msg);

private:
    std::unique_ptr<net::CSBootyAwardList> MergeSuperUpTo(int32_t maxLevel) const;

    std::vector<std::unique_ptr<ZhanLingData>> m_zhanLingDataList;
    std::vector<int32_t> m_needPopActList;
    std::unique_ptr<net::CSNotifyYueKaData> m_svrYueKaData;
    std::vector<std::unique_ptr<net::CSYueKaConfigEntry>> m_yueKaCfgs;
    std::unique_ptr<net::CSBootyAwardList> m_csBootyAwardList;
    uint32_t m_extraBoxMaxCnt = 0;
};

}  // namespace KyvGame
