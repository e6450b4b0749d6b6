#pragma once

// The client actor of a monster: its model from the monster config, its voices and the components a
// monster needs on the map; frame models lie flat under the top-down camera.

#include <cstdint>

#include "battle_client/actors/ActorCmpt.h"
#include "battle_client/actors/GameActor.h"

namespace ResDef {
class MonsterCfg;
}

namespace KyvGame {

class GameMonsterActor : public GameActor {
public:
    bool OnCreate(BattleCore::ActorEntity* entity) override;
    void OnEnterMap() override;
    uint32_t GetActorModelID() override;
    uint32_t GetActorComposeLv() override { return 0; }
    uint32_t GetSortID() override { return 0; }
    uint32_t GetActorQuality() override { return 0; }

    const ResDef::MonsterCfg* MonsterCfg();
    void PlayEventSound(int32_t eventType);
    void SetRotate();
    bool CheckHaveBubble();

private:
    void OnActorStateChange(int32_t);

    const ResDef::MonsterCfg* m_monsterCfg = nullptr;
};

// Monsters' relay of the first arrival at a point: nothing to show.
class ActorRelayVisualEventCmpt : public ActorCmptOf<ActorRelayVisualEventCmpt> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.ActorRelayVisualEventCmpt";
    void Awake() override;

private:
    void OnFirstArrived(int32_t) {}
};

}  // namespace KyvGame
