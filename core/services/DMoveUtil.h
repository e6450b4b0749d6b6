#pragma once

// Ground and movement constants shared by the map layers, the actor casts and the movement agents.

#include "engine/Math.h"

namespace KyvGame {

struct DMoveUtil {
    static constexpr float GroundHeight = 0.0f;
    static constexpr float MoveCheckHeight = 0.5f;
    static constexpr float ActorPosScale = 1.23f;
    static Engine::Quaternion Left90Rotate() { return Engine::Quaternion::Euler(0, -90, 0); }
    static Engine::Quaternion Right90Rotate() { return Engine::Quaternion::Euler(0, 90, 0); }
    // Always true; y is raised to the ground when below it.
    static bool MoveToGround(Engine::Vector3 pos, Engine::Vector3& gourndPos) {
        gourndPos = pos;
        if (gourndPos.y < GroundHeight) gourndPos.y = GroundHeight;
        return true;
    }
};

}  // namespace KyvGame
