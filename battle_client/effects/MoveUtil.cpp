/*
 * Probes a short way along the wanted direction on the navigation mesh and, on a hit, uses the
 * wall's tangent to tell sliding from walking straight in.
 */
#include "battle_client/effects/MoveUtil.h"

#include <cmath>

#include "engine/media/Physics.h"

namespace KyvGame {

namespace {
constexpr float kMinMoveLen = 1e-5f;
constexpr float kProbe = 0.2f;
constexpr float kStraightInto = 0.03f;
// This is an area mask, not an index: bit 0 selects area 0.
constexpr int kWalkableArea = 1;

Engine::Vector3 NormalizedOrZero(Engine::Vector3 v) {
    return v.magnitude() <= kMinMoveLen ? Engine::Vector3::zero() : v.normalized();
}
}  // namespace

bool InputMoveCtrlAgent::CheckColliderWall(float heroPosX, float heroPosY, float heroPosZ, float& prefDirX,
                                           float& prefDirZ, float /*speedDist*/, float& colliderSpeedScale) {
    const Engine::Vector3 d = NormalizedOrZero(Engine::Vector3(prefDirX, 0, prefDirZ));
    colliderSpeedScale = 1;
    const Engine::Vector3 from(heroPosX, heroPosY, heroPosZ);
    Engine::NavMeshHit hit;
    if (!Engine::NavMesh::Raycast(from, from + d * kProbe, hit, kWalkableArea)) return true;
    Engine::Vector3 normal = hit.normal;
    normal.y = 0;
    const Engine::Vector3 n = NormalizedOrZero(normal);
    const Engine::Vector3 t = DMoveUtil::Right90Rotate() * n;
    const float l = Engine::Vector3::Dot(d, t);
    // The limit is about 1.7 degrees either side of head-on. At 45 degrees l is 0.707 in size, so
    // the hero slides at that share of its speed. A zero direction gives l = 0 and counts as
    // blocked.
    if (l >= -kStraightInto && l <= kStraightInto) return false;
    colliderSpeedScale = std::fabs(l);
    return true;
}

}  // namespace KyvGame
