#include "battle/actor/ActorPhysicsShape.h"

#include <algorithm>

#include "battle/fixmath/TSMath.h"
#include "battle/fixmath/TSQuaternion.h"

namespace BattleCore {

namespace {

TSVector2 Ground(const TSVector& v) { return {v.x, v.z}; }

#ifdef BATTLE_FIXMATH_INT128
using Wide = __int128;

// Segment tests whose points all lie within ±2^45 raw (8192 units) take the fast forms below. There
// differences stay below 2^46, products below 2^92 and crosses below 2^61, so no FP operation of
// the exact forms wraps or saturates, and the fast forms decide from the same integers.
constexpr int64_t kFastLimit = int64_t{1} << 45;

constexpr bool InFastRange(int64_t raw) { return -kFastLimit < raw && raw < kFastLimit; }
constexpr bool InFastRange(const TSVector2& v) { return InFastRange(v.x.RawValue()) && InFastRange(v.y.RawValue()); }

// The FP product of two raw values: the exact product floored to 32 fraction bits.
constexpr int64_t MulFloor(int64_t a, int64_t b) { return static_cast<int64_t>((static_cast<Wide>(a) * b) >> 32); }

constexpr uint64_t Mag(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// Whether FP::FromRaw(n) / FP::FromRaw(d) lies in [0, 1], for d != 0 and |n|, |d| < 2^62, without
// dividing. The division rounds |n|·2^32/|d| half up to q (and saturates from q = 2^63 on, which
// fails either way): with equal signs q ≤ 2^32 ⇔ 2^33·|n| < (2^33 + 1)·|d|; with opposite signs only
// q = 0 passes, ⇔ 2^33·|n| < |d|.
constexpr bool QuotientInUnit(int64_t n, int64_t d) {
    if (n == 0) return true;
    const Wide un = Mag(n), ud = Mag(d);
    if ((n ^ d) >= 0) return (un << 33) < (ud << 33) + ud;
    return (un << 33) < ud;
}

// IsLineIntersection for points in the fast range: the same crosses, the quotients compared exactly.
bool LineIntersectionFast(const TSVector2& a1, const TSVector2& a2, const TSVector2& b1, const TSVector2& b2) {
    const int64_t rx = a2.x.RawValue() - a1.x.RawValue(), ry = a2.y.RawValue() - a1.y.RawValue();
    const int64_t sx = b2.x.RawValue() - b1.x.RawValue(), sy = b2.y.RawValue() - b1.y.RawValue();
    const int64_t den = MulFloor(rx, sy) - MulFloor(ry, sx);
    if (den == 0) return false;
    const int64_t qx = b1.x.RawValue() - a1.x.RawValue(), qy = b1.y.RawValue() - a1.y.RawValue();
    return QuotientInUnit(MulFloor(qx, sy) - MulFloor(qy, sx), den) &&
           QuotientInUnit(MulFloor(qx, ry) - MulFloor(qy, rx), den);
}

// The skipping of the exact test of the segment p against a diagonal s of the box, where the two are
// apart along one axis: by g > 0 between their ranges, with S the sum of their extents along it.
//
// Why no hit is lost. Let den = X(r,s)/2^32 + e0, nt = X(q,s)/2^32 + e1 and nu = X(q,r)/2^32 + e2
// be the floored crosses, with X exact and |e| < 1, and τ = nt/den, υ = nu/den. A hit needs both
// rounded quotients in [0, 1], so τ, υ ∈ (-2^-33, 1 + 2^-33): P = p1 + τr and B = b1 + υs lie within
// 2^-33·|r| and 2^-33·|s| of the two segments along each axis. For w = P - B, X(w,s) = 2^32(e1 - τ·e0)
// and X(w,r) = 2^32(e2 - υ·e0), both below 2^32(2 + 2^-33) in size. With |den| ≥ 2,
// |X(r,s)| > 2^32(|den| - 1) ≥ 2^32, and w = αr + βs gives |w| < (2 + 2^-33)·S/(|den| - 1) along the
// axis. So a hit needs g < (2 + 2^-33)·S/(|den| - 1) + 2^-33·S, which g·(|den| - 1) ≥ 3S together with
// g·2^31 ≥ S rule out (the right side is then below 0.92·g). A den of 0 never hits. Segments with
// |den| = 1 (near-parallel) can hit however far apart they are, so they are never skipped.
struct ApartAxis {
    int64_t g, s;
    // slack is |den| - 1, wrapping to 2^64 - 1 for den = 0.
    constexpr bool Rules(uint64_t slack) const {
        return slack >= 1 && g > 0 && (static_cast<Wide>(g) << 31) >= s &&
               static_cast<Wide>(g) * slack >= Wide{3} * s;
    }
};

TSVector2 Raw(int64_t x, int64_t y) { return {FP::FromRaw(x), FP::FromRaw(y)}; }

// The box's test where the segment's bounds meet the box's.
[[gnu::noinline]] bool NearBoxFast(const TSVector2& p1, const TSVector2& p2, const TSVector2& min, const TSVector2& max) {
    return PhysPrimitives::IsPosInAABBBox(p1, min, max) || PhysPrimitives::IsPosInAABBBox(p2, min, max) ||
           LineIntersectionFast(p1, p2, min, max) || LineIntersectionFast(p1, p2, {min.x, max.y}, {max.x, min.y});
}

// The diagonals still to be tested of a box apart from the segment.
[[gnu::noinline]] bool DiagonalsFast(const TSVector2& p1, const TSVector2& p2, const TSVector2& min,
                                     const TSVector2& max, bool diagonal, bool antiDiagonal) {
    return (diagonal && LineIntersectionFast(p1, p2, min, max)) ||
           (antiDiagonal && LineIntersectionFast(p1, p2, {min.x, max.y}, {max.x, min.y}));
}
#endif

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
#ifdef BATTLE_FIXMATH_INT128
    if (InFastRange(a1) && InFastRange(a2) && InFastRange(b1) && InFastRange(b2)) {
        return LineIntersectionFast(a1, a2, b1, b2);
    }
#endif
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
    return SegmentBoxTest(p1, p2).Overlaps(center, size);
}

SegmentBoxTest::SegmentBoxTest(const TSVector2& p1, const TSVector2& p2) : m_p1(p1), m_p2(p2) {
#ifdef BATTLE_FIXMATH_INT128
    m_fast = InFastRange(p1) && InFastRange(p2);
    if (!m_fast) return;
    const int64_t x1 = p1.x.RawValue(), y1 = p1.y.RawValue(), x2 = p2.x.RawValue(), y2 = p2.y.RawValue();
    m_rx = x2 - x1;
    m_ry = y2 - y1;
    m_loX = std::min(x1, x2);
    m_hiX = std::max(x1, x2);
    m_loY = std::min(y1, y2);
    m_hiY = std::max(y1, y2);
#endif
}

bool SegmentBoxTest::Overlaps(const TSVector2& center, const TSVector2& size) const {
#ifdef BATTLE_FIXMATH_INT128
    if (m_fast) {
        // min and max as below: size * FP::Half is the raw size halved, rounded down.
        const int64_t hx = size.x.RawValue() >> 1, hy = size.y.RawValue() >> 1;
        const int64_t b1x = WrapSub(center.x.RawValue(), hx), b1y = WrapSub(center.y.RawValue(), hy);
        const int64_t b2x = WrapAdd(center.x.RawValue(), hx), b2y = WrapAdd(center.y.RawValue(), hy);
        if (InFastRange(b1x) && InFastRange(b1y) && InFastRange(b2x) && InFastRange(b2y)) {
            // A negative size swaps min and max; both diagonals still span the same rectangle.
            const int64_t gapX = std::max(std::min(b1x, b2x) - m_hiX, m_loX - std::max(b1x, b2x));
            const int64_t gapY = std::max(std::min(b1y, b2y) - m_hiY, m_loY - std::max(b1y, b2y));
            const TSVector2 min = Raw(b1x, b1y), max = Raw(b2x, b2y);
            if (gapX <= 0 && gapY <= 0) return NearBoxFast(m_p1, m_p2, min, max);
            // Apart along an axis, so neither end point is inside: only the diagonals can be met. The
            // one from min to max runs along (sx, sy), the other along (sx, -sy).
            const int64_t sx = b2x - b1x, sy = b2y - b1y;
            const Wide a = static_cast<Wide>(m_rx) * sy;
            const int64_t b = static_cast<int64_t>((static_cast<Wide>(m_ry) * sx) >> 32);
            const uint64_t slack1 = Mag(static_cast<int64_t>(a >> 32) - b) - 1;
            const uint64_t slack2 = Mag(static_cast<int64_t>((-a) >> 32) - b) - 1;
            const ApartAxis x{gapX, static_cast<int64_t>(Mag(m_rx) + Mag(sx))};
            const ApartAxis y{gapY, static_cast<int64_t>(Mag(m_ry) + Mag(sy))};
            const uint64_t both = std::min(slack1, slack2);
            if (x.Rules(both) || y.Rules(both)) return false;
            return DiagonalsFast(m_p1, m_p2, min, max, !(x.Rules(slack1) || y.Rules(slack1)),
                                 !(x.Rules(slack2) || y.Rules(slack2)));
        }
    }
#endif
    const TSVector2 min = center - size * FP::Half;
    const TSVector2 max = center + size * FP::Half;
    if (PhysPrimitives::IsPosInAABBBox(m_p1, min, max) || PhysPrimitives::IsPosInAABBBox(m_p2, min, max)) return true;
    return PhysPrimitives::IsLineIntersection(m_p1, m_p2, min, max) ||
           PhysPrimitives::IsLineIntersection(m_p1, m_p2, TSVector2{min.x, max.y}, TSVector2{max.x, min.y});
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
