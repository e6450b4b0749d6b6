#pragma once

namespace KyvGame {

class GameActor;

// The skill, hit, buff and talk components a hero or monster gets when it enters the map.
struct ActorVisuals {
    static void Attach(GameActor& actor);
    // The battle's effect, drop and actor-visual hooks, and the effect components' engine types.
    static void InstallBattleClientHooks();
};

}  // namespace KyvGame
