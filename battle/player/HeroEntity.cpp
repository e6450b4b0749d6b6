#include "battle/player/HeroEntity.h"

#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"

namespace BattleCore {

HeroRunData* HeroEntity::FindHeroRunData() {
    if (!OwnPlayer || !OwnPlayer->m_heroMgr) return nullptr;
    // The record is the player's; the hero only keeps it current.
    return const_cast<HeroRunData*>(OwnPlayer->m_heroMgr->GetHeroRunData(ActorConfigId()));
}

}  // namespace BattleCore
