#pragma once

// Hints on the hero grid: after the player stops dragging, the current hero actor can point in the
// direction of a suggested move by its direction animation, after a delay.

#include <cstdint>
#include <map>
#include <vector>

#include "battle/player/BattlePlayerData.h"
#include "battle_client/actors/GameActor.h"
#include "core/app/GameTimer.h"

namespace BattleCore {
class ActorEntity;
class MapInfo;
}  // namespace BattleCore

namespace KyvGame {

enum class MoveDir : int32_t { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

// One hint: a grid cell with the entity on it and a move direction.
class BattleHintData {
public:
    BattleHintData() = default;
    BattleHintData(int32_t gridId, int32_t gridEntityCfgId, int32_t lv, int32_t posX, int32_t posZ, BattleCore::ActorEntity* entity)
        : GridId(gridId), GridEntityCfgId(gridEntityCfgId), Lv(lv), PosX(posX), PosZ(posZ), BindEntity(entity) {}
    void Clear();

    int32_t GridId = -1;
    int32_t GridEntityCfgId = -1;
    int32_t Lv = -1;
    int32_t PosX = -10;
    int32_t PosZ = -10;
    MoveDir MoveDir_ = MoveDir::None;
    BattleCore::ActorEntity* BindEntity = nullptr;
};

class BattleHintCtrl {
public:
    static constexpr float kHitTimerInterval = 5;

    void OnInit();
    void OnUpdate(bool isInDrag);
    void OnDestroy();
    void RefreshGridData();
    void CloseCurActorDirectionAnim();
    void SetMoveAnimator();
    void DestroyTimer() { m_hitTimer.Reset(); }

    // The hero actor that shows the hints, by its direction animation.
    void SetCurActor(GameActor* actor);
    GameActor* CurActor() const { return m_curGameActor.get(); }
    BattleHintData& LastGrid() { return m_lastGrid; }
    bool NeedCheck = false;
    bool TimerRunning() const { return !m_hitTimer.IsNull(); }
    size_t HintCount() const { return m_battleHint.size(); }

private:
    std::map<uint64_t, std::vector<BattleHintData>> m_battleHint;
    ScopedGameTimer m_hitTimer;
    float m_hitTimerInterval = kHitTimerInterval;
    const BattleCore::MapInfo* m_info = nullptr;
    std::vector<BattleCore::HeroCheckHintData> m_actors;
    BattleHintData m_lastGrid;
    GameActorRef m_curGameActor;
    bool m_checkDrag = false;
};

}  // namespace KyvGame
