#pragma once

// The visual of the battle's level logic: turns the level's events into session calls, requests and
// events for the HUD, the guide and the windows, and answers the HUD's questions about the level.
// One object lives with the session and is bound to each battle's level logic in turn.

#include <cstdint>

#include "battle/frame/Entity.h"

namespace BattleCore {
class BattleLevelLogic;
class BattlePlayer;
class MapInfo;
}  // namespace BattleCore

namespace KyvGame {

class LevelLogicVisual final : public BattleCore::IEntityVisual {
public:
    // At every battle start.
    void Init(bool isVisitMode);
    void SetOwner(BattleCore::BattleLevelLogic* entity) { m_owner = entity; }
    BattleCore::BattleLevelLogic* Owner() const { return m_owner; }
    void OnEntityEvent(int32_t eventId) override;
    // Whether the player id is the logged-in role's.
    bool IsSelf(uint64_t playerId) const;

    // 0, null or false without a bound level logic.
    float GetRefreshMonsterTime() const;
    int32_t GetKillMonsterNumber() const;
    int32_t GetKillBossNumber() const;
    BattleCore::BattlePlayer* GetBattlePlayer(uint64_t playerId) const;
    const BattleCore::MapInfo* GetMapInfo() const;
    bool IsWaitMatchStage() const;
    float GetExpRate() const;
    float GetTotalExp() const;
    int32_t GetBattlePlayerLv() const;
    int32_t CurBattleType() const;
    int32_t GetCurBattleHeroCnt(uint32_t heroId, uint32_t composeLv) const;
    void ClearLevelLogic();

    float BattleCameraScale() const { return m_battleCameraScale; }
    float BattleCameraChgTime() const { return m_battleCameraChgTime; }

private:
    BattleCore::BattleLevelLogic* m_owner = nullptr;
    bool m_isVisitMode = false;
    float m_battleCameraScale = 1;
    float m_battleCameraChgTime = 0;
};

}  // namespace KyvGame
