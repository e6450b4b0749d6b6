#pragma once

#include <cstdint>

#include "config/ResList.h"
#include "config/schema/ClimbTower.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The climb tower's floors (by ascending LevelNumber) and the difficulty raises per server day (by
// ascending OpenDay). Every look-up walks the floors in floor order; none logs.
class ClimbTowerCfgMgr : public Singleton<ClimbTowerCfgMgr> {
public:
    ClimbTowerCfgMgr();

    ResList<ResDef::ClimbTowerConfig>& GetAllClimbTowerConfig() { return m_climbTowerCfgLst; }
    const ResDef::ClimbTowerConfig* GetClimbTowerConfigByLevelNumber(int32_t levelNumber);
    // The first floor above `levelNumber` that raises the daily reward: its number (0 when none) or
    // the floor.
    int32_t GetNextLvlNumberImproveDailyAward(int32_t levelNumber);
    const ResDef::ClimbTowerConfig* GetNextCTCfgImproveDailyAward(int32_t levelNumber);
    // The first floor above `levelNumber` with a pass reward: the floors still to climb to it (0 when
    // none) or the floor.
    int32_t GetNextLvlNumberPassAward(int32_t levelNumber);
    const ResDef::ClimbTowerConfig* GetNextLvlNumberPassAwardCfg(int32_t levelNumber);
    // Of the floors before the first whose LevelID is above `levelID`, the last with a daily reward.
    const ResDef::ClimbTowerConfig* GetLastDailyAwardCfg(int32_t levelID);
    // The first floor of the level.
    const ResDef::ClimbTowerConfig* GetClimbTowerConfig(int32_t levelID);
    // The highest floor open on the server day; 0 when none is.
    int32_t GetMaxOpenLevelNumber(uint32_t curDay);
    // The raise in force on the server day: the last record not above it; null before the first.
    const ResDef::ClimbTowerFaceDifficultCfg* GetClimbTowerFaceDifficultCfg(int32_t openDay);

private:
    const ResDef::ClimbTowerConfig* NextRewardFloor(int32_t levelNumber, bool passReward);

    ResList<ResDef::ClimbTowerConfig> m_climbTowerCfgLst;
    ResList<ResDef::ClimbTowerFaceDifficultCfg> m_ctFaceDifficultCfgLst;
};

}  // namespace KyvGame
