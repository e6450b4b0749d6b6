#pragma once

#include "engine/Math.h"
#include "engine/media/Physics.h"

namespace WukGame {

// Ray, sphere and line casts and projection onto the ground, over the engine's physics.
class DPhysics {
public:
    // The highest point of any scene; ground projection casts from just above it.
    static inline float MAX_SCENE_SIZE = 10000.0f;
    using Hit = Engine::RaycastHit;
    using Trigger = Engine::QueryTriggerInteraction;

    static bool Raycast(Engine::Vector3 origin, Engine::Vector3 direction, Hit& hitInfo, float maxDistance, int layerMask,
                        Trigger queryTriggerInteraction = Trigger::UseGlobal);
    static bool Raycast(const Engine::Ray& ray, Hit& hitInfo, float distance, int layer);
    static bool SphereCast(Engine::Vector3 origin, float radius, Engine::Vector3 dir, Hit& hitInfo, float maxDistance,
                           int layerMask, Trigger queryTriggerInteraction = Trigger::UseGlobal);
    // The sphere cast; when it hits nothing, a ray over radius + maxDistance.
    static bool SphereOrLineCast(Engine::Vector3 origin, float radius, Engine::Vector3 dir, Hit& hitInfo, float maxDistance,
                                 int layerMask, Trigger queryTriggerInteraction = Trigger::UseGlobal);
    // At the movement check height and flat; `dist` is how far the actor may move (0 without a hit).
    static bool SphereOrLineCastForActor(Engine::Vector3 origin, float radius, Engine::Vector3 dir, float& dist,
                                         float maxDistance, int layerMask);
    static bool Linecast(Engine::Vector3 startPos, Engine::Vector3 endPos, Hit& hit, int layerMask);
    static bool LinecastCheck(Engine::Vector3 startPos, Engine::Vector3 endPos, int layerMask);
    // On a hit the hit point; otherwise false and (0, 0, 0).
    static bool Linecast(float startX, float startY, float startZ, float endX, float endY, float endZ, int layerMask,
                         float& hitX, float& hitY, float& hitZ);
    // A ray straight down from (x, maxHeight, z) over 2 x maxHeight (y is not used); the hit point
    // on a hit, the three left as they were otherwise.
    static bool CastPositionOntoGround(float x, float y, float z, float& gx, float& gy, float& gz, float maxHeight,
                                       int layerMask);
    // A ray straight down from above the highest scene point; hitPos is left as it was without a hit.
    static bool CastPositionOntoGround(Engine::Vector3 pos, Engine::Vector3& hitPos, int layerMask);
};

}  // namespace WukGame
