/*
 * Passes ray, sphere and line queries to the engine's static physics calls and builds a few
 * combined queries on top of them. The plain casts forward their arguments unchanged, so the
 * result and hit data come straight from the engine. The combined ones keep a local hit record and
 * hand back just a distance or a point. Nothing is stored between calls; one ground projection
 * reads the shared scene height.
 */
#include "core/services/DPhysics.h"

#include <algorithm>

#include "core/services/DMoveUtil.h"

namespace WukGame {

using Engine::Physics;
using Engine::Vector3;

bool DPhysics::Raycast(Vector3 origin, Vector3 direction, Hit& hitInfo, float maxDistance, int layerMask, Trigger q) {
    return Physics::Raycast(origin, direction, hitInfo, maxDistance, layerMask, q);
}

bool DPhysics::Raycast(const Engine::Ray& ray, Hit& hitInfo, float distance, int layer) {
    return Physics::Raycast(ray, hitInfo, distance, layer);
}

bool DPhysics::SphereCast(Vector3 origin, float radius, Vector3 dir, Hit& hitInfo, float maxDistance, int layerMask, Trigger q) {
    return Physics::SphereCast(origin, radius, dir, hitInfo, maxDistance, layerMask, q);
}

bool DPhysics::SphereOrLineCast(Vector3 origin, float radius, Vector3 dir, Hit& hitInfo, float maxDistance, int layerMask,
                                Trigger q) {
    if (Physics::SphereCast(origin, radius, dir, hitInfo, maxDistance, layerMask, q)) return true;
    // A sphere whose centre travels maxDistance has its front at radius + maxDistance, so the ray
    // gets the same reach: radius 0.5 and maxDistance 3 give a ray of 3.5.
    return Physics::Raycast(origin, dir, hitInfo, radius + maxDistance, layerMask, q);
}

bool DPhysics::SphereOrLineCastForActor(Vector3 origin, float radius, Vector3 dir, float& dist, float maxDistance,
                                        int layerMask) {
    // A miss leaves this 0, but an actor that is fully blocked can get 0 too, so callers must tell
    // the two apart by the return value.
    dist = 0;
    Vector3 from(origin.x, KyvGame::DMoveUtil::MoveCheckHeight, origin.z);
    Vector3 flat(dir.x, 0, dir.z);
    Hit hit;
    if (Physics::SphereCast(from, radius, flat, hit, maxDistance, layerMask)) {
        dist = hit.distance;
        return true;
    }
    if (Physics::Raycast(from, flat, hit, radius + maxDistance, layerMask)) {
        // The ray measures from the actor's centre, so the radius comes off to stop its edge at
        // the obstacle: a hit at 2.0 with radius 0.5 allows 1.5, and a hit at 0.3 is clamped to 0.
        dist = std::max(0.0f, hit.distance - radius);
        return true;
    }
    return false;
}

bool DPhysics::Linecast(Vector3 startPos, Vector3 endPos, Hit& hit, int layerMask) {
    return Physics::Linecast(startPos, endPos, hit, layerMask);
}

bool DPhysics::LinecastCheck(Vector3 startPos, Vector3 endPos, int layerMask) {
    return Physics::Linecast(startPos, endPos, layerMask);
}

bool DPhysics::Linecast(float startX, float startY, float startZ, float endX, float endY, float endZ, int layerMask,
                        float& hitX, float& hitY, float& hitZ) {
    Hit hit;
    if (Physics::Linecast({startX, startY, startZ}, {endX, endY, endZ}, hit, layerMask)) {
        hitX = hit.point.x;
        hitY = hit.point.y;
        hitZ = hit.point.z;
        return true;
    }
    hitX = hitY = hitZ = 0;
    return false;
}

bool DPhysics::CastPositionOntoGround(float x, float, float z, float& gx, float& gy, float& gz, float maxHeight,
                                      int layerMask) {
    Hit hit;
    // With maxHeight 50 the ray covers heights 50 down to -50; ground outside that band is not
    // found.
    if (!Physics::Raycast({x, maxHeight, z}, Vector3::down(), hit, 2 * maxHeight, layerMask)) return false;
    gx = hit.point.x;
    gy = hit.point.y;
    gz = hit.point.z;
    return true;
}

bool DPhysics::CastPositionOntoGround(Vector3 pos, Vector3& hitPos, int layerMask) {
    Hit hit;
    // At the default scene size the ray starts at 10001 and ends at -9999. The incoming pos.y
    // plays no part.
    if (!Physics::Raycast({pos.x, MAX_SCENE_SIZE + 1, pos.z}, Vector3::down(), hit, 2 * MAX_SCENE_SIZE, layerMask)) return false;
    hitPos = hit.point;
    return true;
}

}  // namespace WukGame
