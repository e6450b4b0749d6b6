#pragma once

// What the server says about the hero and treasure draw pools: which pools are open for the role,
// their free-draw times, draw counts and claimed draw-count rewards, the server's draw-count reward
// lists, and the tabs unlocked while the game runs.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/schema/CardDraw.h"
#include "session/datacenter/DataCenterModule.h"

namespace ResDef {
class BootyPoolConfig;
}

namespace KyvGame {

enum class DrawCardType : int32_t { None = 0, Hero = 1, FaBao = 2 };

// Kinds of pool, the numbers of the pool table's `BootyPoolType`.
enum class DrawCardPoolType : uint8_t { Ordinary = 0, Friend = 1, Advanced = 2, LineUp = 3, Pay = 4, Up = 5 };

DrawCardPoolType PoolTypeOf(const ResDef::BootyPoolConfig& row);

class DrawCardDataMgr : public DataCenterModule<DrawCardDataMgr> {
public:
    static constexpr int32_t kAdTypeNormalHero = 4;
    static constexpr int32_t kAdTypeSeniorHero = 11;

    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    // 4361: a full list replaces every pool, a partial one adds and replaces.
    void UpdateChouKaBootyPool(const net::CSCmdChouKaDataNotify& notify);
    // 4366.
    void UpdateBootyPoolUnlock(uint32_t poolID);
    // 4370: a count below 1 keeps the lists, any other replaces all of them.
    void UpdataChoukaCntBootyNotify(const net::CSCmdChouKaCntConfigNotify& notify);

    bool isPoolOpen(uint32_t poolID) const { return GetBootyPoolData(poolID) != nullptr; }
    const net::CSChouKaBootyPoolEntry* GetBootyPoolData(uint32_t poolID) const;
    uint32_t GetBootyPoolEndTime(uint32_t poolID) const;
    const std::vector<std::unique_ptr<net::CSChouKaCntRewardConfig>>* GetChouKaCntBootyNotifyByPoolID(uint32_t poolID) const;
    // One row per tab: each tab's first open pool in arrival order, of the draw type.
    std::vector<const ResDef::BootyPoolConfig*> GetCurOpenBootyPoolConfigList(int32_t type) const;
    bool IsBootyPoolFree(uint32_t poolID) const;
    bool IsNeedShowDrawCardRed() const;
    bool IsDrawCardRed() const;
    bool isUpPoolOpen() const;
    const ResDef::BootyPoolConfig* GetOpeningUpPoolCfg() const;
    // Open pool ids in arrival order.
    std::vector<uint32_t> OpenPoolIds() const;

    const std::vector<int32_t>& NewUnlockBootyPool() const { return m_newUnlockBootyPoolTab; }
    // True when the tab was in the unlocked list.
    bool RemoveNewUnlockTab(int32_t tabID);

    // The local no-red toggle is on.
    static bool NoRed();

    bool AutoSkipDrawCardAnim = false;
    // The summon window was opened during this role's session.
    bool HasOpenUI() const { return m_hasOpenUI; }
    void SetHasOpenUI(bool value) { m_hasOpenUI = value; }

private:
    struct PoolSlot {
        uint32_t id = 0;
        std::unique_ptr<net::CSChouKaBootyPoolEntry> entry;
    };
    struct RewardList {
        uint32_t poolID = 0;
        std::vector<std::unique_ptr<net::CSChouKaCntRewardConfig>> list;
    };
    PoolSlot* Slot(uint32_t poolID);
    void Store(const net::CSChouKaBootyPoolEntry& entry, bool warnRepeat);

    std::vector<PoolSlot> m_svrChouKaBootyPoolDic;
    std::vector<RewardList> m_chouKaCntBootyNotifyDic;
    std::vector<int32_t> m_newUnlockBootyPoolTab;
    bool m_hasOpenUI = false;
};

}  // namespace KyvGame
