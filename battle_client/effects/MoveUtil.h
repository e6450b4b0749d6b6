#pragma once

// Ground and movement constants of the map and the actor casts, the wall test of a movement direction
// against the navigation mesh, and the collision agent that never reports a hit.

#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace KyvGame {

struct DMoveUtil {
    static constexpr float GroundHeight = 0.0f;
    static constexpr float MoveCheckHeight = 0.5f;
    static constexpr float ActorPosScale = 1.23f;
    static Engine::Quaternion Left90Rotate() { return Engine::Quaternion::Euler(0, -90, 0); }
    static Engine::Quaternion Right90Rotate() { return Engine::Quaternion::Euler(0, 90, 0); }
    // Always true; y is raised to the ground when below it.
    static bool MoveToGround(Engine::Vector3 pos, Engine::Vector3& gourndPos);
};

class InputMoveCtrlAgent {
public:
    // A ray on the navigation mesh (area mask 1): true with the hit normal when it hits. The headless
    // engine has no navigation mesh, so nothing is hit unless a scene provides one.
    static inline std::function<bool(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3& normal)> NavMeshRaycast;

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
