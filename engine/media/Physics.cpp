/*
 * Answers collider casts with a counted miss and runs line walks and nearest-point queries over
 * navigation triangles. State sits in one PhysicsState reached through P(), which is created on
 * first use. AddTriangles files a batch of triangles under an id, and both nav queries first
 * gather the triangles whose area bit is in the mask, then work in x and z. Raycast looks for the
 * first outer edge the walk leaves through, while SamplePosition takes the closest point over the
 * selected triangles. Nothing here locks the shared state.
 */
#include "engine/media/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {

namespace {
struct NavTriangle {
    Vector3 a, b, c;
    int area = 0;
};
struct PhysicsState {
    bool autoSync = true, hitTriggers = true;
    int casts = 0;
    std::map<int, std::vector<NavTriangle>> navData;
    int nextNavId = 1;
};
PhysicsState& P() {
    // Allocated once and never deleted, so the state stays usable while other static objects are
    // being destroyed at exit.
    static PhysicsState* s = new PhysicsState();
    return *s;
}
// Counts the cast and overwrites the caller's hit, so a RaycastHit reused from an earlier call
// carries no stale collider or distance. Overloads without a hit pass null.
bool Miss(RaycastHit* hit) {
    ++P().casts;
    if (hit) *hit = RaycastHit();
    return false;
}
}  // namespace

namespace detail {
// Replaces the whole state: flags, cast count and triangles go back to their defaults, and nav ids
// start at 1 again, so ids handed out earlier no longer name their data.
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

namespace {

constexpr float kNavEps = 1e-5f;

float Cross2(float ax, float az, float bx, float bz) { return ax * bz - az * bx; }

// The pointers go into the vectors held by navData, so they hold only until triangles are added,
// removed or reset. Use the result within one query and don't store it.
std::vector<const NavTriangle*> NavSelected(int areaMask) {
    std::vector<const NavTriangle*> out;
    for (const auto& [id, tris] : P().navData) {
        for (const NavTriangle& t : tris) {
            // The range test comes first because shifting a 32-bit value by 32 or more, or by a
            // negative count, is undefined. The cast makes mask -1 a value with all bits set. Mask
            // 8 selects area 3, since 8 >> 3 is 1.
            if (t.area >= 0 && t.area < 32 && (static_cast<unsigned>(areaMask) >> t.area & 1u) != 0) out.push_back(&t);
        }
    }
    return out;
}

// Checks which side of each edge the point lies on. Mixed signs mean outside, so either winding
// works, and values within the tolerance count as on the edge. For corners (0,0), (1,0), (1,1),
// the point (0.5,0.2) gives 0.2, 0.5, 0.3 and is inside; (0.2,0.5) gives 0.5, 0.8, -0.3 and is
// outside.
bool NavInside(const NavTriangle& t, Vector3 p) {
    const float d1 = Cross2(t.b.x - t.a.x, t.b.z - t.a.z, p.x - t.a.x, p.z - t.a.z);
    const float d2 = Cross2(t.c.x - t.b.x, t.c.z - t.b.z, p.x - t.b.x, p.z - t.b.z);
    const float d3 = Cross2(t.a.x - t.c.x, t.a.z - t.c.z, p.x - t.c.x, p.z - t.c.z);
    const bool neg = d1 < -kNavEps || d2 < -kNavEps || d3 < -kNavEps;
    const bool pos = d1 > kNavEps || d2 > kNavEps || d3 > kNavEps;
    return !(neg && pos);
}

bool NavSame(Vector3 p, Vector3 q) { return std::fabs(p.x - q.x) <= kNavEps && std::fabs(p.z - q.z) <= kNavEps; }

// An edge is a boundary unless another selected triangle shares it.
bool NavBoundary(const std::vector<const NavTriangle*>& tris, const NavTriangle* own, Vector3 p, Vector3 q) {
    for (const NavTriangle* t : tris) {
        if (t == own) continue;
        const Vector3 c[3] = {t->a, t->b, t->c};
        for (int i = 0; i < 3; ++i) {
            const Vector3 u = c[i], v = c[(i + 1) % 3];
            // Neighbours may run along the edge in either direction, so both pairings are tried.
            // Both ends must match: an edge that only partly overlaps another still counts as a
            // boundary.
            if ((NavSame(u, p) && NavSame(v, q)) || (NavSame(u, q) && NavSame(v, p))) return false;
        }
    }
    return true;
}

Vector3 NavClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    // The clamp keeps the point between the ends, and a zero-length segment yields a instead of
    // dividing by zero. From (1.5,1.5) to the segment (1,1)-(2,1), t is 0.5 and the point is
    // (1.5,1).
    const float t = len2 <= 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f);
    return Vector3(a.x + dx * t, a.y + (b.y - a.y) * t, a.z + dz * t);
}

float NavFlatDist(Vector3 p, Vector3 q) { return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.z - q.z) * (p.z - q.z)); }

}  // namespace

int NavMesh::AddTriangles(const std::vector<Vector3>& corners, int area) {
    std::vector<NavTriangle> tris;
    // One or two corners left over at the end are dropped: 7 corners make 2 triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) tris.push_back({corners[i], corners[i + 1], corners[i + 2], area});
    const int id = P().nextNavId++;
    P().navData[id] = std::move(tris);
    return id;
}

void NavMesh::RemoveData(int id) { P().navData.erase(id); }

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit();
    const std::vector<const NavTriangle*> tris = NavSelected(areaMask);
    // With nothing selected the hit stays zeroed; its position is not set to the target.
    if (tris.empty()) return false;
    bool onMesh = false;
    for (const NavTriangle* t : tris) onMesh = onMesh || NavInside(*t, source);
    if (!onMesh) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    const float rx = target.x - source.x, rz = target.z - source.z;
    // Accepted crossings lie at 1 or less, so a value still above 1 after the loops means no exit
    // was found.
    float best = 2;
    Vector3 normal;
    for (const NavTriangle* t : tris) {
        const Vector3 c[3] = {t->a, t->b, t->c};
        for (int i = 0; i < 3; ++i) {
            const Vector3 p = c[i], q = c[(i + 1) % 3], other = c[(i + 2) % 3];
            const float ex = q.x - p.x, ez = q.z - p.z;
            const float denom = Cross2(rx, rz, ex, ez);
            // A walk parallel to the edge has no single crossing point, and the divisions below
            // would blow up.
            if (std::fabs(denom) <= kNavEps) continue;
            const float wx = p.x - source.x, wz = p.z - source.z;
            // Solves source + along * r = p + onEdge * e. Walking from (0.1,0.5) to (3,0.5)
            // against the edge (2,0)-(2,1), denom is 2.9, along is 1.9 / 2.9 = 0.655 and onEdge is
            // 0.5, so the walk crosses at x = 2.
            const float along = Cross2(wx, wz, ex, ez) / denom;  // on the walk
            const float onEdge = Cross2(wx, wz, rx, rz) / denom;  // on the edge
            if (along <= kNavEps || along > 1 || along >= best || onEdge < 0 || onEdge > 1) continue;
            // Only a walk going out through the edge leaves the mesh there.
            Vector3 n(-ez, 0, ex);
            // The third corner tells which side is inside, so the normal points into the triangle
            // whatever its winding.
            if (n.x * (other.x - p.x) + n.z * (other.z - p.z) < 0) n = Vector3(ez, 0, -ex);
            if (n.x * rx + n.z * rz >= 0) continue;
            // Left until last because it scans all the selected triangles; the cheap tests above
            // rule out most work first.
            if (!NavBoundary(tris, t, p, q)) continue;
            best = along;
            normal = n.normalized();
        }
    }
    if (best > 1) {
        hit.position = target;
        hit.distance = NavFlatDist(source, target);
        return false;
    }
    hit.position = source + (target - source) * best;
    hit.normal = normal;
    hit.distance = NavFlatDist(source, hit.position);
    hit.mask = areaMask;
    hit.hit = true;
    return true;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit();
    float bestDist = maxDistance;
    bool found = false;
    for (const NavTriangle* t : NavSelected(areaMask)) {
        Vector3 nearest;
        if (NavInside(*t, source)) {
            nearest = Vector3(source.x, t->a.y, source.z);
        } else {
            const Vector3 on[3] = {NavClosestOnSegment(source, t->a, t->b), NavClosestOnSegment(source, t->b, t->c),
                                   NavClosestOnSegment(source, t->c, t->a)};
            nearest = on[0];
            for (const Vector3& v : on) {
                if (NavFlatDist(source, v) < NavFlatDist(source, nearest)) nearest = v;
            }
        }
        const float d = NavFlatDist(source, nearest);
        // Starting from maxDistance makes this one test enforce both the reach and the minimum. A
        // point exactly at the limit is accepted, and on a tie the later triangle wins.
        if (d <= bestDist) {
            bestDist = d;
            hit.position = nearest;
            hit.distance = d;
            // Reports the area of the triangle found, not the query's mask: area 3 gives 8.
            // NavSelected has already limited the area to 0..31, so the shift is defined.
            hit.mask = static_cast<int>(1u << t->area);
            hit.hit = true;
            found = true;
        }
    }
    return found;
}

}  // namespace Engine
