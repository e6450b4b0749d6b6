#pragma once

#include <vector>

#include "engine/SceneObject.h"

namespace Engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Collider;

struct RaycastHit {
    Vector3 point, normal;
    float distance = 0;
    Collider* collider = nullptr;
    Transform* transform() const;
};

// Casts never hit: nothing in the running game needs a hit, and the callers' fallbacks run. Every form
// gives false and a zeroed hit.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~0x4;  // all but "Ignore Raycast"
    static constexpr float Infinity = 3.402823466e+38f;

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool v);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool v);
    static void SyncTransforms() {}
    // Casts made so far, for tests.
    static int castCount();
};

// Colliders hold state only and never fire triggers.
class Collider : public Component {
    ENGINE_OBJECT(Collider, Component)
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool v) { m_enabled = v; }
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool v) { m_isTrigger = v; }

protected:
    Collider() = default;
    Collider(const Collider&) = default;

private:
    bool m_enabled = true, m_isTrigger = false;
};

class BoxCollider : public Collider {
    ENGINE_OBJECT(BoxCollider, Collider)
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;
    Vector3 center, size{1, 1, 1};
};

class SphereCollider : public Collider {
    ENGINE_OBJECT(SphereCollider, Collider)
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;
    Vector3 center;
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
    ENGINE_OBJECT(CapsuleCollider, Collider)
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;
    Vector3 center;
    float radius = 0.5f, height = 2;
    int direction = 1;
};

class MeshCollider : public Collider {
    ENGINE_OBJECT(MeshCollider, Collider)
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;
    bool convex = false;
};

class Rigidbody : public Component {
    ENGINE_OBJECT(Rigidbody, Component)
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    bool isKinematic = false, useGravity = true;
    float mass = 1;
    Vector3 velocity;
};

struct NavMeshHit {
    Vector3 position, normal;
    float distance = 0;
    int mask = 0;
    bool hit = false;
};

// The walkable ground: triangles in the ground plane (x, z), each of an area (0..31) that queries select
// by a mask of area bits. Without triangles queries report nothing.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // Adds triangles of one area (three corners each); the answer removes them with RemoveData.
    static int AddTriangles(const std::vector<Vector3>& corners, int area);
    static void RemoveData(int id);
    // Walks the straight line from source to target on the mesh. True when it leaves the mesh on the way:
    // the boundary point, the boundary's normal (flat, pointing back onto the mesh) and the distance
    // walked; a source off the mesh is hit at once. False with the target when the walk gets there.
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask);
    // The nearest mesh point within maxDistance in the ground plane.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace Engine
