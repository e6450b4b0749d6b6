#pragma once

// What the badge windows ask of the equipment screens, which sit beside them and are built on their
// own. app/ fills them; until then the recast window's rule button does nothing.

#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace KyvGame {

struct BadgeHooks {
    // Opens the equipment rule tip, without waiting overlay or tween, its content placed at world
    // position `at`.
    static inline std::function<void(const Engine::Vector3& at, int32_t titleTextId, int32_t contentTextId)> ShowRuleTips;

    static void Reset() { ShowRuleTips = nullptr; }
};

}  // namespace KyvGame
