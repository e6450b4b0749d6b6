#pragma once

#include "battle_client/actors/ActorHooks.h"

namespace KyvGame {

class GameActor;

// The skill, hit, buff and talk components a hero or monster gets when it enters the map.
struct ActorVisuals {
    // The buff visuals and the skill caster before the actor's state visuals, the hit reactions and a
    // talking boss's bubbles after them.
    static void Attach(GameActor& actor, ActorHooks::BattleVisualsStep step);
    // The battle's effect, drop and actor-visual hooks, and the effect components' engine types.
    static void InstallBattleClientHooks();
};

}  // namespace KyvGame
