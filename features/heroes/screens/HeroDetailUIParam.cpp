/*
 * Turns a bare hero id and level into a display entry, checking the base config before allocating
 * anything so that a failed lookup keeps the member defaults.
 */
#include "features/heroes/screens/HeroDetailUIParam.h"

#include "config/mgr/HeroConfigMgr.h"

namespace KyvGame {

HeroDetailUIParam::HeroDetailUIParam(uint32_t heroID, uint32_t heroLv) {
    if (HeroConfigMgr::Instance().GetHeroBaseConfig(heroID) == nullptr) return;
    m_heroData = std::make_shared<HeroDataEntry>();
    m_heroData->UpdateNoActiveHero(heroID, heroLv, 0, false);
    m_isShowBtn = true;
}

}  // namespace KyvGame
