#pragma once

// The timed passes: round-based level tracks per activity type (the world boss pass), each with its
// round end, score, normal and super rewards, paid unlock and privilege. Filled by the notifications
// TongXingZhengNetMgr receives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSNotifySpecCfg;
class CSNotifySpecData;
class CSSpecDataEntry;
class CSSpecTypeConfigEntry;
class CSSpecConfigEntry;
class CSSpecAwardEntry;
}  // namespace net

namespace KyvGame {

// The text of a privilege value as a percent: the decimal point of its shortest text moved two places
// (0.05 → "5", 0.125 → "12.5"), so float noise never shows.
std::string PassPercentText(float value);

class ZhanLingTimeData {
public:
    explicit ZhanLingTimeData(int32_t activityType);
    ~ZhanLingTimeData();

    int32_t ActivityType() const { return m_activityType; }
    void InitCfg(const net::CSSpecTypeConfigEntry& entry);
    void InitData(const net::CSSpecDataEntry& entry);

    bool IsSysOpen() const;
    int32_t Level() const;
    int32_t NowScore() const;
    uint32_t GetEndTime() const;
    bool IsBuy() const;
    const net::CSSpecConfigEntry* GetCurLevelCfg() const;
    int32_t UpNeedScore() const;
    const std::vector<std::unique_ptr<net::CSSpecConfigEntry>>& GetZhanLingShowPrizeCfg() const { return m_showPrizeCfg; }
    uint32_t GetGoodId() const;
    std::string GetPrivilegeTitle() const;
    std::string GetPrivilegeDesc() const;
    const net::CSSpecAwardEntry* GetPrizeData(int32_t level, int32_t type) const;
    bool CheckHadGetAward(int32_t level, int32_t type) const;
    bool IsLevelCanGainPrize(int32_t prizeLv) const;
    bool IsCanGainAnyPrize() const;
    int32_t GetFirstCanGet() const;
    int32_t GetUnlockIndex() const;
    const net::CSSpecConfigEntry* GetRecommendZhanLingCfg(int32_t curMaxLevel) const;
    ZhanLingAwardData GetShowDialogPrize() const;
    void UpdateRed() const;
    bool HasData() const { return m_dataEntry != nullptr; }

private:
    int32_t m_activityType = 0;
    std::unique_ptr<net::CSSpecDataEntry> m_dataEntry;
    std::unique_ptr<net::CSSpecTypeConfigEntry> m_cfgEntry;
    std::vector<std::unique_ptr<net::CSSpecConfigEntry>> m_showPrizeCfg;
    std::vector<std::unique_ptr<net::CSSpecAwardEntry>> m_showPrizeData;
};

class ZhanLingTimeTypeDataMgr : public DataCenterModule<ZhanLingTimeTypeDataMgr> {
public:
    // One notification names at most 32 passes; a server naming ever new types gets no more records
    // than that, each holding a whole level table.
    static constexpr size_t kMaxTimedPasses = 32;

    ZhanLingTimeTypeDataMgr();
    ~ZhanLingTimeTypeDataMgr() override;

    void OnRoleLogout() override { ClearData(); }
    bool HoldsRoleData() const override { return !m_zhanLingTimeDatas.empty(); }

    bool IsTimeZhanLingType(TongXingZhengPageType pageType) const;
    // Null when absent and not to be created, or when kMaxTimedPasses records exist.
    ZhanLingTimeData* GetZhanLingData(int32_t activityType, bool isCreateNew);
    const std::vector<std::unique_ptr<ZhanLingTimeData>>& Datas() const { return m_zhanLingTimeDatas; }
    bool IsAnyZhanLingOpen() const;
    void UpdateZhanLingRed() const;
    void UpdateZhanLingTimeCfg(const net::CSNotifySpecCfg& msg);
    void UpdateZhanLingTimeData(const net::CSNotifySpecData& msg);
    void ClearData() {
        m_zhanLingTimeDatas.clear();
        m_loggedBound = false;
    }

private:
    // The pass window's pages served by timed passes.
    std::vector<TongXingZhengPageType> m_timeZhanLing{TongXingZhengPageType::WorldBossTongXingZhengPage};
    std::vector<std::unique_ptr<ZhanLingTimeData>> m_zhanLingTimeDatas;
    bool m_loggedBound = false;
};

}  // namespace KyvGame
