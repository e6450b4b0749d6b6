#include "engine/media/Physics.h"

namespace Engine {

namespace {
struct PhysicsState {
    bool autoSync = true, hitTriggers = true;
    int casts = 0;
};
PhysicsState& P() {
    static PhysicsState* s = new PhysicsState();
    return *s;
}
bool Miss(RaycastHit* hit) {
    ++P().casts;
    if (hit) *hit = RaycastHit();
    return false;
}
}  // namespace

namespace detail {
void ResetPhysics() { P() = PhysicsState(); }
}  // namespace detail

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics::Raycast(Vector3, Vector3, float, int, QueryTriggerInteraction) { return Miss(nullptr); }
bool Physics::Raycast(Vector3, Vector3, RaycastHit& hit, float, int, QueryTriggerInteraction) { return Miss(&hit); }
bool Physics::Raycast(const Ray&, RaycastHit& hit, float, int, QueryTriggerInteraction) { return Miss(&hit); }
bool Physics::SphereCast(Vector3, float, Vector3, RaycastHit& hit, float, int, QueryTriggerInteraction) { return Miss(&hit); }
bool Physics::Linecast(Vector3, Vector3, int, QueryTriggerInteraction) { return Miss(nullptr); }
bool Physics::Linecast(Vector3, Vector3, RaycastHit& hit, int, QueryTriggerInteraction) { return Miss(&hit); }
bool Physics::autoSyncTransforms() { return P().autoSync; }
void Physics::SetAutoSyncTransforms(bool v) { P().autoSync = v; }
bool Physics::queriesHitTriggers() { return P().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool v) { P().hitTriggers = v; }
int Physics::castCount() { return P().casts; }

bool NavMesh::Raycast(Vector3, Vector3, NavMeshHit& hit, int) {
    hit = NavMeshHit();
    return false;
}

bool NavMesh::SamplePosition(Vector3, NavMeshHit& hit, float, int) {
    hit = NavMeshHit();
    return false;
}

}  // namespace Engine
