/*
 * Answers tower questions by walking two sorted lists, floors by LevelNumber and difficulty
 * records by OpenDay. The scans for the next reward and for the record in force depend on that
 * order, since they stop at the first floor that fits or the first record past the limit. Changing
 * a sort key therefore changes results, not just speed. A search that finds nothing gives null, or
 * 0 where a number is returned.
 */
#include "config/mgr/ClimbTowerCfgMgr.h"

#include <algorithm>

namespace KyvGame {

using namespace ResDef;

namespace {
template <class T>
int ThreeWay(T a, T b) {
    // Compares instead of subtracting, so values far apart cannot overflow and flip the order.
    return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

ClimbTowerCfgMgr::ClimbTowerCfgMgr() {
    m_climbTowerCfgLst.Init(
        [](const ClimbTowerConfig& a, const ClimbTowerConfig& b) { return ThreeWay(a.LevelNumber, b.LevelNumber); });
    m_ctFaceDifficultCfgLst.Init([](const ClimbTowerFaceDifficultCfg& a, const ClimbTowerFaceDifficultCfg& b) {
        return ThreeWay(a.OpenDay, b.OpenDay);
    });
}

const ClimbTowerConfig* ClimbTowerCfgMgr::GetClimbTowerConfigByLevelNumber(int32_t levelNumber) {
    for (const auto& floor : m_climbTowerCfgLst.Data()) {
        if (floor->LevelNumber == levelNumber) return floor.get();
    }
    return nullptr;
}

const ClimbTowerConfig* ClimbTowerCfgMgr::NextRewardFloor(int32_t levelNumber, bool passReward) {
    // Floors ascend, so the first one above the given number with a reward is also the nearest.
    for (const auto& floor : m_climbTowerCfgLst.Data()) {
        if (floor->LevelNumber <= levelNumber) continue;
        // A booty id of 0 means the floor has no reward of the kind asked for, and the search
        // moves on.
        if ((passReward ? floor->PassBootyID : floor->DailyShowBootyID) == 0) continue;
        return floor.get();
    }
    return nullptr;
}

int32_t ClimbTowerCfgMgr::GetNextLvlNumberImproveDailyAward(int32_t levelNumber) {
    const ClimbTowerConfig* floor = NextRewardFloor(levelNumber, false);
    return floor ? floor->LevelNumber : 0;
}

const ClimbTowerConfig* ClimbTowerCfgMgr::GetNextCTCfgImproveDailyAward(int32_t levelNumber) {
    return NextRewardFloor(levelNumber, false);
}

int32_t ClimbTowerCfgMgr::GetNextLvlNumberPassAward(int32_t levelNumber) {
    const ClimbTowerConfig* floor = NextRewardFloor(levelNumber, true);
    // The result is a distance, not a floor number: from floor 5 to a reward on floor 8 it is 3. A
    // floor that is found lies strictly above, so 0 only means none.
    if (!floor) return 0;
    // Wrapping subtraction, as the numbers of the data always fit.
    return static_cast<int32_t>(static_cast<uint32_t>(floor->LevelNumber) - static_cast<uint32_t>(levelNumber));
}

const ClimbTowerConfig* ClimbTowerCfgMgr::GetNextLvlNumberPassAwardCfg(int32_t levelNumber) {
    return NextRewardFloor(levelNumber, true);
}

const ClimbTowerConfig* ClimbTowerCfgMgr::GetLastDailyAwardCfg(int32_t levelID) {
    const ClimbTowerConfig* candidate = nullptr;
    for (const auto& floor : m_climbTowerCfgLst.Data()) {
        // Stopping here relies on LevelID rising together with LevelNumber, the key the list is
        // sorted by.
        if (floor->LevelID > levelID) break;
        // Later floors overwrite earlier ones, and the floor with the given id itself counts.
        if (floor->DailyShowBootyID != 0) candidate = floor.get();
    }
    return candidate;
}

const ClimbTowerConfig* ClimbTowerCfgMgr::GetClimbTowerConfig(int32_t levelID) {
    for (const auto& floor : m_climbTowerCfgLst.Data()) {
        if (floor->LevelID == levelID) return floor.get();
    }
    return nullptr;
}

int32_t ClimbTowerCfgMgr::GetMaxOpenLevelNumber(uint32_t curDay) {
    int32_t maxNumber = 0;
    for (const auto& floor : m_climbTowerCfgLst.Data()) {
        // Both sides are widened so that a day above the signed 32-bit range does not turn
        // negative.
        if (static_cast<int64_t>(floor->OpenDay) <= static_cast<int64_t>(curDay)) {
            // The list is not ordered by OpenDay, so every floor is visited and the highest open
            // number is kept, even if a lower floor is still closed.
            maxNumber = std::max(maxNumber, floor->LevelNumber);
        }
    }
    return maxNumber;
}

const ClimbTowerFaceDifficultCfg* ClimbTowerCfgMgr::GetClimbTowerFaceDifficultCfg(int32_t openDay) {
    const ClimbTowerFaceDifficultCfg* inForce = nullptr;
    for (const auto& record : m_ctFaceDifficultCfgLst.Data()) {
        // With records for days 1, 8 and 15, day 10 stops at 15 and keeps 8; a day before the
        // first record gives null.
        if (record->OpenDay > openDay) break;
        inForce = record.get();
    }
    return inForce;
}

}  // namespace KyvGame
