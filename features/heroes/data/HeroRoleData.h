#pragma once

#include <cstdint>
#include <memory>

#include "session/player/ClientAttrImpact.h"

namespace net {
class CSActorAttrData;
class CSActorAttrKvData;
class CSFashionData;
class CSFightPlanData;
class CSHeroData;
class CSNotifyHeroZhenRongBootyRecord;
class CSPublicHeroData;
}  // namespace net

class OtherPlayerData;

namespace KyvGame {

class HeroDataMgr;
class PlayerData;

// What the logged-in role keeps beside the session's player data: its hero roster, its own attribute
// values, the impacts the role screen shows, the global attribute bonuses of every hero and its
// fashion record. Made with the role's first use after login and dropped at role logout; the player
// data reaches it through its hooks, which app/ points here.
class HeroRoleData {
public:
    static HeroRoleData& Instance();

    // The logged-in player's roster; null without player data.
    static HeroDataMgr* MainRoster();
    // The same, or one shared empty roster without player data.
    static HeroDataMgr& RosterOrEmpty();

    // Player data hooks.
    void UpdateHeroData(const net::CSHeroData* data);
    void UpdateFightPlan(const net::CSFightPlanData& data);
    void UpdataZhenRongData(const net::CSNotifyHeroZhenRongBootyRecord& data);
    void UpdateHeroDataUpLvState();
    int32_t HeroBagSize();
    int32_t HeroCount();
    void SetAttrData(const net::CSActorAttrData& data);
    void UpdateAttrData(const net::CSActorAttrKvData& data);
    void UpdateShowAttrData(const net::CSActorAttrKvData& data);
    void UpdateFashionData(const net::CSFashionData& data);

    // The role's state; made on first use.
    GameActorAttrData& AttrData();
    ActorAttrImpactMgr& AttrImpactMgr();
    ActorAttrImpactMgr& GlobalAttrMgr();
    const net::CSFashionData& FashionData();

    // Another player's roster, the profile's own, built from its public hero records and their line-up
    // (slot i is record i).
    static void UpdateOtherPlayerHeroData(OtherPlayerData& player, const net::CSPublicHeroData& data);
    // That roster; null when the profile has none of this feature's kind.
    static HeroDataMgr* OtherRoster(const OtherPlayerData& player);

    // At role logout: everything of the role goes.
    void Clear();
    bool HoldsRoleData() const { return m_role != nullptr; }

private:
    struct Role;
    HeroRoleData();
    ~HeroRoleData();
    Role& CurRole();

    std::unique_ptr<Role> m_role;
};

}  // namespace KyvGame
