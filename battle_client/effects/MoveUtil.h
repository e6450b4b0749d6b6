#pragma once

// The wall test of a movement direction against the navigation mesh, and the collision agent that
// never reports a hit.

#include <cstdint>

#include "core/services/DMoveUtil.h"
#include "engine/Math.h"

namespace KyvGame {

class InputMoveCtrlAgent {
public:
    // True when the hero may move (colliderSpeedScale: the fraction of its speed along a wall).
    static bool CheckColliderWall(float heroPosX, float heroPosY, float heroPosZ, float& prefDirX, float& prefDirZ,
                                  float speedDist, float& colliderSpeedScale);
};

class ColliderDamageAgent {
public:
    static bool CheckCollider(uint32_t& colliderActorID) {
        colliderActorID = 0;
        return false;
    }
};

}  // namespace KyvGame
