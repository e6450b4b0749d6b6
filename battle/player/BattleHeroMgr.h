#pragma once

// A player's hero roster. The frame uses the roster's hero list, its run data and the calls the
// command runs make; the grid and the heroes' creation come with the units.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/config/ResOrderedMap.h"
#include "battle/fixmath/TSVector.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {

class BattlePlayer;

// What a hero has done so far in the battle; kept across relives.
struct HeroRunData {
    int64_t damage = 0;
    int32_t hp = 0;
    int32_t shield = 0;
    int32_t ReliveCnt = 0;
};

class BattleHeroMgr {
public:
    explicit BattleHeroMgr(BattlePlayer& player) : m_ownPlayer(&player) {}
    BattleHeroMgr(const BattleHeroMgr&) = delete;
    BattleHeroMgr& operator=(const BattleHeroMgr&) = delete;

    void Update() {}
    // Offers the main-hero choice: LEVEL_SELECT_MAINHERO on the level logic.
    void SelectHero();
    void OnSelectHero(uint32_t heroId);
    void OnTouchScreen(const TSVector& touchPos) { m_touchPos = touchPos; }
    void OnUpgradeHero(uint32_t heroId) { m_upgradeHeroIds.push_back(heroId); }
    void ReliveHero(uint32_t heroId);
    void SetAutoAtkState(bool value) { m_isAutoAtk = value; }
    // Null when the hero has none.
    const HeroRunData* GetHeroRunData(uint32_t heroCfgId) const { return m_heroRunData.Find(heroCfgId); }
    HeroRunData& HeroRunDataOf(uint32_t heroCfgId) { return m_heroRunData.GetOrAdd(heroCfgId); }
    HeroEntity* CaptainHero() const;

    std::vector<std::unique_ptr<HeroEntity>> m_heroEntities;
    std::vector<uint32_t> m_selectHeroIds;
    std::vector<uint32_t> m_upgradeHeroIds;
    TSVector m_touchPos = TSVector::zero;
    bool m_isAutoAtk = false;

private:
    BattlePlayer* m_ownPlayer;
    ResOrderedMap<uint32_t, HeroRunData> m_heroRunData;
};

}  // namespace BattleCore
