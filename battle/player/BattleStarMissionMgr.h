#pragma once

// A player's star missions: only elite battles have them. Built from the elite challenge's config
// and the progress the player carries in, updated by the battle's events, shown through the level
// logic's LEVEL_STAR_MISSION_CHANGE.

#include <cstdint>
#include <vector>

#include "battle/player/PlayerCreateParam.h"
#include "battle/schema/Challenge.h"

namespace BattleCore {

class BattleContext;
class BattlePlayer;



class BattleStarMissionMgr {
public:
    static constexpr int32_t CHAPTER_TYPE_ELITE = 5;

    explicit BattleStarMissionMgr(BattlePlayer& ownPlayer) : m_ownPlayer(&ownPlayer) {}

    void Init(const PlayerCreateParam& createParam);
    void UpdateMission(StarMissionType missionType, int32_t Val);
    void CalculMission();
    void RestMission(StarMissionType missionType);
    void Destroy() { StarMissionList.clear(); }
    // The mission at `index` when it has that type, else null.
    const StarMissionData* GetStarMissionIsFin(StarMissionType missionType, int32_t index) const;
    BattleContext& Context() const;

    std::vector<StarMissionData> StarMissionList;

private:
    bool IsEliteBattle() const;
    void SendChange();

    BattlePlayer* m_ownPlayer;
};

}  // namespace BattleCore
