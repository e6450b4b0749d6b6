#include "battle/actor/ActorPhysicsShape.h"

#include "battle/fixmath/TSMath.h"
#include "battle/fixmath/TSQuaternion.h"

namespace BattleCore {

namespace {

TSVector2 Ground(const TSVector& v) { return {v.x, v.z}; }

}  // namespace

void ActorRaycastInput::Set(const TSVector& startPos, const TSVector& dir, FP dist) {
    m_pos1 = Ground(startPos);
    m_pos2 = m_pos1 + TSVector2::Normalize(Ground(dir)) * dist;
}

void ActorRaycastInput::Set(const TSVector& startPos, const TSVector& endPos) {
    m_pos1 = Ground(startPos);
    m_pos2 = Ground(endPos);
}

void ActorSphereOverlapInput::Set(const TSVector& center, FP radius) {
    m_center = Ground(center);
    m_radius = radius;
}

void ActorRangeOverlapInput::Set(const TSVector& center, FP radius, const TSVector& forward, FP degree) {
    m_sphereOverlapInput.Set(center, radius);
    m_forward = TSVector2::Normalize(Ground(forward));
    m_dotVal = TSMath::Cos(degree * FP::Half * FP::Deg2Rad);
}

void ActorBoxOverlapInput::Set(const TSVector& center, FP width, FP length, TSVector forward) {
    forward.y = FP::Zero;
    const TSQuaternion rot = TSQuaternion::LookRotation(forward);
    const FP hw = width * FP::Half;
    const FP hl = length * FP::Half;
    auto corner = [&](FP x, FP z) { return Ground(center + rot * TSVector{x, FP::Zero, z}); };
    BoxVer& v = m_vert;
    v.ver0 = corner(-hw, -hl);
    v.ver1 = corner(hw, -hl);
    v.ver2 = corner(hw, hl);
    v.ver3 = corner(-hw, hl);
    v.min = {TSMath::Min(TSMath::Min(v.ver0.x, v.ver1.x), TSMath::Min(v.ver2.x, v.ver3.x)),
             TSMath::Min(TSMath::Min(v.ver0.y, v.ver1.y), TSMath::Min(v.ver2.y, v.ver3.y))};
    v.max = {TSMath::Max(TSMath::Max(v.ver0.x, v.ver1.x), TSMath::Max(v.ver2.x, v.ver3.x)),
             TSMath::Max(TSMath::Max(v.ver0.y, v.ver1.y), TSMath::Max(v.ver2.y, v.ver3.y))};
}

void ActorSpherecastInput::Set(const TSVector& start, FP radius, const TSVector& dir, FP distance, bool isSimpleWorld) {
    m_isSimpleWorld = isSimpleWorld;
    const TSVector end = start + dir.normalized() * distance;
    const TSVector middle = (start + end) * FP::Half;
    if (isSimpleWorld) {
        m_boxCheck.Set(middle, radius * FP(2), distance + radius * FP(2), dir);
        return;
    }
    m_boxCheck.Set(middle, radius * FP(2), distance, dir);
    m_startSphere.Set(start, radius);
    m_endSphere.Set(end, radius);
}

BoxVer PhysPrimitives::GetAABBBoxVers(const TSVector2& center, const TSVector2& size) {
    const TSVector2 half = size * FP::Half;
    BoxVer v;
    v.min = center - half;
    v.max = center + half;
    v.ver0 = v.min;
    v.ver1 = {v.max.x, v.min.y};
    v.ver2 = v.max;
    v.ver3 = {v.min.x, v.max.y};
    return v;
}

bool PhysPrimitives::IsPosInAABBBox(const TSVector2& pos, const TSVector2& min, const TSVector2& max) {
    return min.x < pos.x && pos.x < max.x && min.y < pos.y && pos.y < max.y;
}

bool PhysPrimitives::IsPosInBox(const TSVector2& pos, const BoxVer& box) {
    return Cross(box.ver1 - box.ver0, pos - box.ver0) * Cross(box.ver3 - box.ver2, pos - box.ver2) > FP::Zero &&
           Cross(box.ver2 - box.ver1, pos - box.ver1) * Cross(box.ver0 - box.ver3, pos - box.ver3) > FP::Zero;
}

bool PhysPrimitives::IsLineIntersection(const TSVector2& a1, const TSVector2& a2, const TSVector2& b1,
                                        const TSVector2& b2) {
    const TSVector2 r = a2 - a1;
    const TSVector2 s = b2 - b1;
    const FP den = Cross(r, s);
    if (den == FP::Zero) return false;
    const TSVector2 q = b1 - a1;
    const FP t = Cross(q, s) / den;
    const FP u = Cross(q, r) / den;
    return FP::Zero <= t && t <= FP::One && FP::Zero <= u && u <= FP::One;
}

TSVector2 PhysPrimitives::GetClosestPointOnLine(const TSVector2& p1, const TSVector2& p2, const TSVector2& point) {
    const TSVector2 d = p2 - p1;
    const FP t = TSMath::Clamp(TSVector2::Dot(point - p1, d) / d.LengthSquared(), FP::Zero, FP::One);
    return p1 + d * t;
}

TSVector2 PhysPrimitives::GetFarthestPointOnLine(const TSVector2& p1, const TSVector2& p2, const TSVector2& point) {
    return TSVector2::DistanceSquared(p1, point) > TSVector2::DistanceSquared(p2, point) ? p1 : p2;
}

bool PhysPrimitives::CheckLineOverlapCircle(const TSVector2& p1, const TSVector2& p2, const TSVector2& center,
                                            FP radius) {
    return TSVector2::DistanceSquared(GetClosestPointOnLine(p1, p2, center), center) <= radius * radius;
}

bool PhysPrimitives::CheckLineOverlapAABBBox(const TSVector2& p1, const TSVector2& p2, const TSVector2& center,
                                             const TSVector2& size) {
    const TSVector2 min = center - size * FP::Half;
    const TSVector2 max = center + size * FP::Half;
    if (IsPosInAABBBox(p1, min, max) || IsPosInAABBBox(p2, min, max)) return true;
    if (IsLineIntersection(p1, p2, min, max)) return true;
    return IsLineIntersection(p1, p2, TSVector2{min.x, max.y}, TSVector2{max.x, min.y});
}

bool PhysPrimitives::CheckBoxOverlapCircle(const BoxVer& v, const TSVector2& c, FP r) {
    if (v.min.x > c.x + r || v.min.y > c.y + r || v.max.x < c.x - r || v.max.y < c.y - r) return false;
    if (CheckLineOverlapCircle(v.ver0, v.ver1, c, r) || CheckLineOverlapCircle(v.ver1, v.ver2, c, r) ||
        CheckLineOverlapCircle(v.ver2, v.ver3, c, r) || CheckLineOverlapCircle(v.ver3, v.ver0, c, r)) {
        return true;
    }
    return IsPosInBox(c, v);
}

bool PhysPrimitives::CheckBoxOverlapAABBBox(const BoxVer& v, const TSVector2& box2Center, const TSVector2& box2Size) {
    const BoxVer a = GetAABBBoxVers(box2Center, box2Size);
    if (v.min.x > a.max.x || v.min.y > a.max.y || v.max.x < a.min.x || v.max.y < a.min.y) return false;
    for (const TSVector2* p : {&v.ver0, &v.ver1, &v.ver2, &v.ver3}) {
        if (IsPosInAABBBox(*p, a.min, a.max)) return true;
    }
    for (const TSVector2* p : {&a.ver0, &a.ver1, &a.ver2, &a.ver3}) {
        if (IsPosInBox(*p, v)) return true;
    }
    // Only the two edges of each rectangle that meet at its ver0.
    return IsLineIntersection(v.ver0, v.ver1, a.ver0, a.ver3) || IsLineIntersection(v.ver0, v.ver1, a.ver0, a.ver1) ||
           IsLineIntersection(v.ver0, v.ver3, a.ver0, a.ver1) || IsLineIntersection(v.ver0, v.ver3, a.ver0, a.ver3);
}

}  // namespace BattleCore
