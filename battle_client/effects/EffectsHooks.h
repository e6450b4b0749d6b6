#pragma once

// What the battle's effects need of the battle screens above them; filled from app/. An empty hook
// answers as if the screen were absent: no target for flying booty, no damage numbers.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Math.h"

namespace BattleCore {
struct DamageInfo;
}

namespace KyvGame {

struct EffectsHooks {
    // The battle screen's drop counter on the battle plane (false when the screen or counter is missing).
    static inline std::function<bool(Engine::Vector3& worldPos)> DropCounterWorldPos;
    // The floating damage numbers of a hit on an actor standing at a position.
    static inline std::function<void(Engine::Vector3 actorPos, const BattleCore::DamageInfo* damage, uint32_t casterActorID)>
        CreateDamageTips;
    // Runs an action after that many seconds of game time on the guide's delay queue; the answer aborts
    // it. Empty: a game-time once timer named by `source`.
    static inline std::function<std::function<void()>(std::string_view source, float seconds, std::function<void()> action)>
        DelayCallback;
    // The hook, or the timer when it is empty.
    static std::function<void()> Delay(std::string_view source, float seconds, std::function<void()> action);
};

}  // namespace KyvGame
