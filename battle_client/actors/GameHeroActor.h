#pragma once

// The client actor of a hero: its model from the skin or the composite config, its voices, the
// components a hero needs on the map, the upgrade effect; and the drag of a hero over the battle plane.

#include <cstdint>

#include "battle_client/actors/ActorCmpt.h"
#include "battle_client/actors/GameActor.h"
#include "core/events/EventOwner.h"
#include "engine/Math.h"

namespace BattleCore {
class HeroEntity;
}
namespace ResDef {
class HeroBaseConfig;
class HeroCompositeInfoCfg;
}  // namespace ResDef

namespace KyvGame {

// Event types of the model sound table.
enum class ModelSoundEvent : int32_t { BattleHeroEnterSound = 3, BattleHeroAwakeningSound = 4, BattleHeroDieSound = 5 };

class GameHeroActor : public GameActor, public EventOwner {
public:
    static constexpr uint32_t kEffHeroUpgrade = 198;
    static constexpr int32_t kChapterWorldBoss = 2;
    static constexpr int32_t kChapterClimbTower = 4;

    bool OnCreate(BattleCore::ActorEntity* entity) override;
    void OnEnterMap() override;
    void OnDestroy() override;
    uint32_t GetActorModelID() override;
    uint32_t GetActorComposeLv() override;
    uint32_t GetSortID() override { return 0; }
    uint32_t GetActorQuality() override;

    const ResDef::HeroBaseConfig* HeroCfg();
    const ResDef::HeroCompositeInfoCfg* HeroCompositeCfg();
    uint32_t GetHeroStar() const;
    uint32_t PlayHeroSound(ModelSoundEvent eventType);
    bool IsOnlyCaptainPlaySound() const;
    void OnHeroUpgrade(uint32_t heroId);
    uint64_t UpgradeEffectID() const { return m_upgradeEffectID; }

private:
    void OnActorStateChange(int32_t);
    void PlayEnterSound();

    const ResDef::HeroBaseConfig* m_heroCfg = nullptr;
    const ResDef::HeroCompositeInfoCfg* m_heroCompositeCfg = nullptr;
    bool m_compositeRead = false;
    uint64_t m_upgradeEffectID = 0;
    BattleCore::HeroEntity* m_heroEntity = nullptr;
};

// Lets a finger drag a hero within a radius and snaps it back when released close to its start.
class HeroDragCmpt : public ActorCmptOf<HeroDragCmpt> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.HeroDragCmpt";

    void Awake() override;
    void OnDestroy() override;
    // The pointer, turned into a point of the battle plane by the battle camera.
    void OnClickDownActor();
    void OnDragActor();
    // The same from a given world point on the battle plane (x across, z up the screen).
    void OnClickDownActor(Engine::Vector3 touchWorld);
    void OnDragActor(Engine::Vector3 touchWorld);
    static Engine::Vector3 TouchWorldPoint();
    void OnEndDragActor() {}
    bool IsNeedToResetThePos();
    void ResetPosition();
    Engine::Vector3 GetEndDragPos() const;

    bool IsDraging = false;
    float m_touchMoveBtnDist = 0.85f;
    float m_dragDisNotToResetPos = 0.08f;

private:
    bool m_canMove = false;
    Engine::Vector2 m_firstActorPos;
    Engine::Vector3 m_firstActorPosV3;
    Engine::Vector2 m_firstRelVec;
};

}  // namespace KyvGame
