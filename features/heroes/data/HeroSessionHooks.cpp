/*
 * Connects the session, config and login layers to the hero feature by filling their hook slots
 * with small lambdas. Calls for the player's own data go to the HeroRoleData singleton, those for
 * other players to its static methods, so the lower layers need not include the feature's classes.
 */
#include "features/heroes/data/HeroSessionHooks.h"

#include <memory>

#include "config/mgr/ConfigHooks.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "session/login/LoginHooks.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame {

// Each slot is assigned, not appended to, so a repeated call just replaces the handlers.
void InstallHeroSessionHooks() {
    using H = PlayerDataHooks;
    // Looks the singleton up at call time, so installing the hooks does not create it.
    auto role = []() -> HeroRoleData& { return HeroRoleData::Instance(); };
    H::UpdateHeroDataUpLvState = [role] { role().UpdateHeroDataUpLvState(); };
    H::UpdateHeroData = [role](const net::CSHeroData* data) { role().UpdateHeroData(data); };
    H::UpdateFightPlan = [role](const net::CSFightPlanData& data) { role().UpdateFightPlan(data); };
    H::UpdataZhenRongData = [role](const net::CSNotifyHeroZhenRongBootyRecord& data) { role().UpdataZhenRongData(data); };
    H::HeroBagSize = [role] { return role().HeroBagSize(); };
    H::HeroCount = [role] { return role().HeroCount(); };
    H::SetAttrData = [role](const net::CSActorAttrData& data) { role().SetAttrData(data); };
    H::UpdateAttrData = [role](const net::CSActorAttrKvData& data) { role().UpdateAttrData(data); };
    H::UpdateShowAttrData = [role](const net::CSActorAttrKvData& data) { role().UpdateShowAttrData(data); };
    H::UpdateFashionData = [role](const net::CSFashionData& data) { role().UpdateFashionData(data); };
    // Makes the concrete type that HeroRoleData::OtherRoster() casts back to; a roster of another
    // type would never be filled.
    OtherPlayerDataHooks::MakeHeroDataMgr = []() -> std::unique_ptr<IHeroRoster> { return std::make_unique<HeroDataMgr>(); };
    OtherPlayerDataHooks::UpdateHeroData = [](OtherPlayerData& player, const net::CSPublicHeroData& data) {
        HeroRoleData::UpdateOtherPlayerHeroData(player, data);
    };
    // Without player data no hero counts as unlocked.
    ConfigHooks::CheckHeroEntryUnlock = [](uint32_t heroId) {
        HeroDataMgr* roster = HeroRoleData::MainRoster();
        return roster != nullptr && roster->CheckHeroEntryUnlock(heroId);
    };
    LoginHooks::RecheckHeroRedNotes = [] {
        if (HeroDataMgr* roster = HeroRoleData::MainRoster()) roster->CheckHeroRedNoteState();
    };
}

}  // namespace KyvGame
