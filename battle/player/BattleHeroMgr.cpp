#include "battle/player/BattleHeroMgr.h"

#include <algorithm>

#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"

namespace BattleCore {

void BattleHeroMgr::SelectHero() {
    if (BattleLevelLogic* logic = m_ownPlayer->Context().logic) {
        logic->SendVisualEvent(EntityVisualEvent::LEVEL_SELECT_MAINHERO, nullptr, false, false);
    }
}

void BattleHeroMgr::OnSelectHero(uint32_t heroId) { m_selectHeroIds.push_back(heroId); }

void BattleHeroMgr::ReliveHero(uint32_t heroId) {
    for (const auto& hero : m_heroEntities) {
        if (hero->ActorConfigId() == heroId && hero->IsDied()) {
            ++HeroRunDataOf(heroId).ReliveCnt;
            return;
        }
    }
}

HeroEntity* BattleHeroMgr::CaptainHero() const {
    for (const auto& hero : m_heroEntities) {
        if (hero->m_isCaptain) return hero.get();
    }
    return nullptr;
}

}  // namespace BattleCore
