#pragma once

#include <cstdint>
#include <vector>

#include "session/datacenter/DataCenterModule.h"
#include "session/player/ClientAttrImpact.h"

namespace net {
class CSHeroData;
}

namespace KyvGame {

// One fetter of the player.
struct HeroFetterData {
    uint32_t FetterType = 0;
    uint32_t FetterLv = 0;
    bool Awarded = false;
};

// The player's fetters as the hero record reports them (data module "HeroFetterDataMgr"), fed by the
// player's own hero record. No design table or request exists for them yet.
class HeroFetterDataMgr : public DataCenterModule<HeroFetterDataMgr> {
public:
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return !m_heroFetterDataList.empty(); }

    // Entries of the message update the fetter of their type or are appended; others stay.
    void UpdateHeroFetterData(const net::CSHeroData& data);
    const HeroFetterData* GetHeroFetterData(uint32_t fetterType) const;
    bool CheckedHeroFetterActivated(uint32_t fetterType) const { return GetHeroFetterData(fetterType) != nullptr; }
    bool CheckReceiveRewaredByType(uint32_t fetterType) const;
    bool CheckCanGetRewardByType(uint32_t fetterType) const;
    bool CheckHasCanRecvReward() const;

    const std::vector<HeroFetterData>& HeroFetterDataList() const { return m_heroFetterDataList; }
    ActorAttrImpactMgr& AllFetterAttrMgr() { return m_allFetterAttrMgr; }

private:
    ActorAttrImpactMgr m_allFetterAttrMgr{"AllFetterAttr"};
    std::vector<HeroFetterData> m_heroFetterDataList;
};

}  // namespace KyvGame
