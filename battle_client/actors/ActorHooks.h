#pragma once

// What the actors need of the layers above or beside them (the audio system, the device, the team
// settings, the guide, the GM switches). Each hook is filled from app/ by the layer that answers it;
// an empty hook answers as if that layer were absent: no sound (play id 0), no vibration, false.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace KyvGame {

class GameActor;

struct ActorHooks {
    // Sounds by sound config id; each answers its play id (0 when nothing plays).
    static inline std::function<uint32_t(int32_t soundId, Engine::Vector3 position)> PlayWorldSound;
    static inline std::function<uint32_t(int32_t soundId)> PlayUISound;
    static inline std::function<uint32_t(int32_t soundId)> Play2DSound;
    static inline std::function<void(uint32_t audioId)> StopAudio;
    // The sound of a model for an event type (a monster's voice), and that of a hero in a skin (the
    // skin's model, or the hero's own without one); 0 for none.
    static inline std::function<uint32_t(uint32_t modelId, int32_t eventType)> ModelSoundId;
    static inline std::function<uint32_t(uint32_t heroId, uint32_t skinId, int32_t eventType)> HeroSoundId;
    // The player's settings: hurt vibration off, hero compose levels hidden in battle.
    static inline std::function<bool()> CloseHurtVibrate;
    static inline std::function<bool()> CloseBattleHeroComposeLvShow;
    // Whether a beginner-guide step is finished.
    static inline std::function<bool(int32_t guideId)> IsGuideFinished;
    // The GM switch that shows monsters' HP over them.
    static inline std::function<bool()> ShowMonsterHp;
    // The skill, hit, buff and talk components of a hero or monster that entered the map, in two
    // steps around its state visuals: the buff visuals and the skill caster before, the hit
    // reactions (and a talking boss's bubbles) after.
    enum class BattleVisualsStep { BeforeStates, AfterStates };
    static inline std::function<void(GameActor& actor, BattleVisualsStep step)> AttachBattleVisuals;
    // The short merge tip over a hero born at its highest merge level (the floating numbers).
    static inline std::function<void(GameActor& actor)> CreateMergeTips;

    static std::vector<std::string> DefaultNames();
    static void ResetAll();
};

}  // namespace KyvGame
