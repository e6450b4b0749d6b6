#include "battle/actor/ActorPhysicsShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

#include "battle/fixmath/FixTestTables.h"

namespace BattleCore {
namespace {

using P = PhysPrimitives;

TSVector2 V(FP x, FP y) { return {x, y}; }
constexpr FP Eps = FP::Precision;

// The 2 × 2 box from (0, 0) to (2, 2).
const BoxVer kBox = P::GetAABBBoxVers(TSVector2{FP(1), FP(1)}, TSVector2{FP(2), FP(2)});

TEST(PhysPrimitives, AABBCornersInOrder) {
    EXPECT_EQ(kBox.ver0, V(0, 0));
    EXPECT_EQ(kBox.ver1, V(2, 0));
    EXPECT_EQ(kBox.ver2, V(2, 2));
    EXPECT_EQ(kBox.ver3, V(0, 2));
    EXPECT_EQ(kBox.min, V(0, 0));
    EXPECT_EQ(kBox.max, V(2, 2));
}

TEST(PhysPrimitives, PointInBoxIsStrict) {
    struct Case {
        TSVector2 p;
        bool inside;
    };
    const Case cases[] = {
        {V(1, 1), true},       {V(0, 1), false},  {V(2, 1), false},       {V(1, 0), false},
        {V(1, 2), false},      {V(0, 0), false},  {V(Eps, Eps), true},    {V(FP(2) - Eps, FP(1)), true},
        {V(FP(2) + Eps, 1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(P::IsPosInAABBBox(c.p, kBox.min, kBox.max), c.inside) << c.p.x.ToString() << "," << c.p.y.ToString();
        EXPECT_EQ(P::IsPosInBox(c.p, kBox), c.inside) << c.p.x.ToString() << "," << c.p.y.ToString();
    }
}

TEST(PhysPrimitives, SegmentIntersectionCountsEndPoints) {
    struct Case {
        const char* name;
        TSVector2 a1, a2, b1, b2;
        bool hit;
    };
    const Case cases[] = {
        {"crossing", V(0, 0), V(2, 2), V(0, 2), V(2, 0), true},
        {"end_on_other", V(0, 0), V(1, 1), V(1, 1), V(2, 0), true},
        {"end_touches_middle", V(1, 0), V(1, 1), V(0, 1), V(2, 1), true},
        {"short_by_one_step", V(1, 0), V(FP(1), FP(1) - Eps), V(0, 1), V(2, 1), false},
        {"parallel", V(0, 0), V(2, 0), V(0, 1), V(2, 1), false},
        {"collinear_overlapping", V(0, 0), V(2, 0), V(1, 0), V(3, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(P::IsLineIntersection(c.a1, c.a2, c.b1, c.b2), c.hit) << c.name;
}

TEST(PhysPrimitives, SegmentAgainstCircleUsesLessOrEqual) {
    struct Case {
        const char* name;
        TSVector2 p1, p2, c;
        FP r;
        bool hit;
    };
    const Case cases[] = {
        {"touches", V(0, 0), V(2, 0), V(1, 1), FP(1), true},
        {"one_step_short", V(0, 0), V(2, 0), V(1, 1), FP(1) - Eps, false},
        {"beyond_end_uses_end_point", V(0, 0), V(2, 0), V(3, 0), FP(1), true},
        {"beyond_end_too_far", V(0, 0), V(2, 0), V(FP(3) + Eps, 0), FP(1), false},
        {"degenerate_segment", V(1, 1), V(1, 1), V(1, 2), FP(1), true},
    };
    for (const Case& c : cases) EXPECT_EQ(P::CheckLineOverlapCircle(c.p1, c.p2, c.c, c.r), c.hit) << c.name;
    EXPECT_EQ(P::GetClosestPointOnLine(V(0, 0), V(4, 0), V(1, 5)), V(1, 0));
    EXPECT_EQ(P::GetFarthestPointOnLine(V(0, 0), V(4, 0), V(1, 5)), V(4, 0));
    EXPECT_EQ(P::GetFarthestPointOnLine(V(0, 0), V(4, 0), V(2, 5)), V(4, 0));  // a tie gives p2
}

TEST(PhysPrimitives, CirclesTouchingExactlyOverlap) {
    EXPECT_TRUE(P::CheckOverlap(V(0, 0), FP(1), V(3, 0), FP(2)));
    EXPECT_FALSE(P::CheckOverlap(V(0, 0), FP(1), V(FP(3) + Eps, 0), FP(2)));
}

TEST(PhysPrimitives, SegmentAgainstAABB) {
    const TSVector2 c = V(1, 1), size = V(2, 2);
    struct Case {
        const char* name;
        TSVector2 p1, p2;
        bool hit;
    };
    const Case cases[] = {
        {"along_edge_short_of_corners", V(FP::Half, 0), V(FP(3) / FP(2), 0), false},
        {"along_edge_through_corner", V(-1, 0), V(1, 0), true},  // meets the diagonal at (0, 0)
        {"start_inside", V(1, 1), V(5, 5), true},
        {"end_inside", V(5, 1), V(FP(3) / FP(2), 1), true},
        {"crossing_through", V(-1, 1), V(3, 1), true},
        {"outside", V(3, 0), V(3, 2), false},
    };
    for (const Case& k : cases) EXPECT_EQ(P::CheckLineOverlapAABBBox(k.p1, k.p2, c, size), k.hit) << k.name;
}

TEST(PhysPrimitives, BoxAgainstCircle) {
    struct Case {
        const char* name;
        TSVector2 c;
        FP r;
        bool hit;
    };
    const Case cases[] = {
        {"touches_edge", V(3, 1), FP(1), true},
        {"one_step_off_edge", V(3, 1), FP(1) - Eps, false},
        {"centre_inside_small_radius", V(1, 1), FP::EN2, true},
        {"touches_corner_diagonally", V(3, 3), FP(1), false},  // bounds pass, the corner is sqrt 2 away
        {"contains_the_box", V(1, 1), FP(10), true},
    };
    for (const Case& k : cases) EXPECT_EQ(P::CheckBoxOverlapCircle(kBox, k.c, k.r), k.hit) << k.name;
    // The (2 × width) by height form.
    EXPECT_TRUE(P::CheckOverlap(V(1, 1), FP(1), FP(2), V(3, 1), FP(1)));
    EXPECT_FALSE(P::CheckOverlap(V(1, 1), FP(1), FP(2), V(1, 3), FP(1) - Eps));
}

TEST(PhysPrimitives, OrientedBoxAgainstAABB) {
    const TSVector2 c = V(1, 1), size = V(2, 2);
    auto box = [](FP cx, FP cz, FP w, FP l) {
        ActorBoxOverlapInput in;
        in.Set(TSVector{cx, FP(7), cz}, w, l, TSVector::forward);
        return in.m_vert;
    };
    struct Case {
        const char* name;
        BoxVer v;
        bool hit;
    };
    const Case cases[] = {
        {"corner_inside", box(3, 3, 3, 3), true},
        {"contains_aabb", box(1, 1, 10, 10), true},
        // Shares the edge x = 2: no corner strictly inside, but the edges at ver0 meet at (2, 0).
        {"shared_edge_meets_at_end_point", box(3, 1, 2, 2), true},
        // Touches only at (2, 2), where neither rectangle's ver0 edges run.
        {"touch_at_far_corner_misses", box(3, 3, 2, 2), false},
        {"plus_shape_crossing", box(1, 1, 6, FP::Half), true},
        {"apart", box(5, 5, 1, 1), false},
    };
    for (const Case& k : cases) EXPECT_EQ(P::CheckBoxOverlapAABBBox(k.v, c, size), k.hit) << k.name;
}

TEST(ActorPhysicsShapes, OrientedBoxCorners) {
    ActorBoxOverlapInput in;
    in.Set(TSVector{FP(1), FP(5), FP(2)}, FP(2), FP(4), TSVector{FP(0), FP(3), FP(1)});  // y of forward ignored
    EXPECT_EQ(in.m_vert.ver0, V(0, 0));
    EXPECT_EQ(in.m_vert.ver1, V(2, 0));
    EXPECT_EQ(in.m_vert.ver2, V(2, 4));
    EXPECT_EQ(in.m_vert.ver3, V(0, 4));
    EXPECT_EQ(in.m_vert.min, V(0, 0));
    EXPECT_EQ(in.m_vert.max, V(2, 4));
}

TEST(ActorPhysicsShapes, SweptCircleOfDistanceZeroIsASquare) {
    ActorSpherecastInput in;
    in.Set(TSVector{FP(1), FP(0), FP(1)}, FP(1), TSVector::forward, FP::Zero, true);
    const BoxVer& v = in.m_boxCheck.m_vert;
    EXPECT_EQ(v.min, V(0, 0));
    EXPECT_EQ(v.max, V(2, 2));
    // Turned to a sideways direction it is the same square, up to the rounding of the rotation.
    ActorSpherecastInput side;
    side.Set(TSVector{FP(1), FP(0), FP(1)}, FP(1), TSVector::right, FP::Zero, true);
    auto near = [](FP a, FP b) { return FP::Abs(a - b) <= FP::FromRaw(64); };
    EXPECT_TRUE(near(side.m_boxCheck.m_vert.min.x, FP(0)) && near(side.m_boxCheck.m_vert.min.y, FP(0)));
    EXPECT_TRUE(near(side.m_boxCheck.m_vert.max.x, FP(2)) && near(side.m_boxCheck.m_vert.max.y, FP(2)));

    ActorSpherecastInput full;
    full.Set(TSVector{FP(0), FP(0), FP(0)}, FP(1), TSVector::forward, FP(4), false);
    EXPECT_EQ(full.m_startSphere.m_center, V(0, 0));
    EXPECT_EQ(full.m_endSphere.m_center, V(0, 4));
    EXPECT_EQ(full.m_boxCheck.m_vert.min, V(-1, 0));
    EXPECT_EQ(full.m_boxCheck.m_vert.max, V(1, 4));
}

TEST(ActorPhysicsShapes, SegmentAndSectorInputs) {
    Testing::LoadGeneratedTables();
    ActorRaycastInput ray;
    ray.Set(TSVector{FP(1), FP(9), FP(1)}, TSVector{FP(0), FP(5), FP(1)}, FP(2));
    EXPECT_EQ(ray.m_pos1, V(1, 1));
    EXPECT_EQ(ray.m_pos2, V(1, 3));

    ActorRangeOverlapInput range;
    range.Set(TSVector{FP(0), FP(0), FP(0)}, FP(3), TSVector{FP(0), FP(0), FP(2)}, FP(180));
    EXPECT_EQ(range.m_forward, V(0, 1));
    EXPECT_EQ(range.m_dotVal, FP::Cos(FP(90) * FP::Deg2Rad));
    EXPECT_EQ(range.m_sphereOverlapInput.m_radius, FP(3));
}

// The segment tests as plain FP arithmetic, with their two divisions: the reference the faster
// forms must match bit for bit.
bool RefLineIntersection(const TSVector2& a1, const TSVector2& a2, const TSVector2& b1, const TSVector2& b2) {
    const TSVector2 r = a2 - a1;
    const TSVector2 s = b2 - b1;
    const FP den = P::Cross(r, s);
    if (den == FP::Zero) return false;
    const TSVector2 q = b1 - a1;
    const FP t = P::Cross(q, s) / den;
    const FP u = P::Cross(q, r) / den;
    return FP::Zero <= t && t <= FP::One && FP::Zero <= u && u <= FP::One;
}

bool RefLineOverlapAABBBox(const TSVector2& p1, const TSVector2& p2, const TSVector2& center, const TSVector2& size) {
    const TSVector2 min = center - size * FP::Half;
    const TSVector2 max = center + size * FP::Half;
    if (P::IsPosInAABBBox(p1, min, max) || P::IsPosInAABBBox(p2, min, max)) return true;
    if (RefLineIntersection(p1, p2, min, max)) return true;
    return RefLineIntersection(p1, p2, TSVector2{min.x, max.y}, TSVector2{max.x, min.y});
}

TSVector2 R(int64_t x, int64_t y) { return {FP::FromRaw(x), FP::FromRaw(y)}; }
constexpr int64_t kOne = FP::L_ONE;

struct SegmentBoxCase {
    TSVector2 p1, p2, center, size;
};

// Random segment and box pairs, in kinds that reach every branch: ordinary scenes, segments within
// a few raw steps of a diagonal's line (where the floored crosses decide alone), edges and corners
// on a quarter grid, tiny and huge coordinates, and raw bits at random (wrapping arithmetic).
class SegmentBoxCases {
public:
    explicit SegmentBoxCases(uint64_t seed) : m_rng(seed) {}

    SegmentBoxCase Next() {
        switch (Below(8)) {
            case 0: return Scene();
            case 1:
            case 2: return AlongDiagonal();
            case 3: return Grid();
            case 4: return Scaled(Below(12));  // raw values up to 2^12
            case 5: return Scaled(40 + Below(8));  // around the edge of the fast range
            case 6: return Scaled(48 + Below(16));
            default: return Touching();
        }
    }

private:
    uint64_t Bits() { return m_rng(); }
    int64_t Below(int64_t n) { return static_cast<int64_t>(Bits() % static_cast<uint64_t>(n)); }
    int64_t Between(int64_t lo, int64_t hi) { return lo + Below(hi - lo + 1); }
    // Raw values in [-2^bits, 2^bits).
    int64_t Signed(int bits) { return static_cast<int64_t>(Bits()) >> (63 - std::min(bits, 63)); }
    // Raw values in [0, 2^bits], for sizes.
    int64_t Unsigned(int bits) { return static_cast<int64_t>(Bits() >> (63 - std::min(bits, 62))) >> 1; }
    TSVector2 Point(int bits) { return R(Signed(bits), Signed(bits)); }

    SegmentBoxCase Scene() {
        SegmentBoxCase c;
        c.center = Point(36);
        c.size = R(Between(0, 4 * kOne), Between(0, 4 * kOne));
        c.p1 = Point(36);
        c.p2 = Below(2) ? c.p1 + Point(32) : Point(36);
        return c;
    }

    // p1 and p2 on the line of a diagonal at random multiples of it, moved by a few raw steps.
    SegmentBoxCase AlongDiagonal() {
        SegmentBoxCase c;
        c.center = Point(Below(2) ? 34 : 20 + static_cast<int>(Below(24)));
        const int sizeBits = 8 + static_cast<int>(Below(28));
        c.size = R(Signed(sizeBits), Signed(sizeBits));
        const TSVector2 min = c.center - c.size * FP::Half, max = c.center + c.size * FP::Half;
        const bool anti = Below(2) == 1;
        const TSVector2 b1 = anti ? TSVector2{min.x, max.y} : min;
        const TSVector2 b2 = anti ? TSVector2{max.x, min.y} : max;
        const int64_t sx = (b2 - b1).x.RawValue(), sy = (b2 - b1).y.RawValue();
        auto along = [&](int64_t k) {  // b1 + (k / 2^12)·(b2 - b1), then jitter
            const int jitter = static_cast<int>(Below(4));
            return R(b1.x.RawValue() + ((sx >> 8) * k >> 4) + Signed(jitter),
                     b1.y.RawValue() + ((sy >> 8) * k >> 4) + Signed(jitter));
        };
        c.p1 = along(Between(-40000, 40000));
        c.p2 = Below(4) == 0 ? c.p1 : along(Between(-40000, 40000));
        return c;
    }

    SegmentBoxCase Grid() {
        auto q = [&](int range) { return Between(-range, range) * (kOne / 4); };
        SegmentBoxCase c;
        c.center = R(q(8), q(8));
        c.size = R(q(8), q(8));  // zero and negative sizes too
        c.p1 = R(q(12), q(12));
        c.p2 = Below(6) == 0 ? c.p1 : R(q(12), q(12));
        return c;
    }

    SegmentBoxCase Scaled(int bits) {
        SegmentBoxCase c;
        c.center = Point(bits);
        c.size = Below(3) == 0 ? Point(bits) : R(Unsigned(bits), Unsigned(bits));
        c.p1 = Point(bits);
        c.p2 = Below(2) ? Point(bits) : c.p1 + Point(std::max(bits - 4, 0));
        return c;
    }

    // End points on or one raw step beside the box's corners and edges.
    SegmentBoxCase Touching() {
        SegmentBoxCase c;
        c.center = Point(34);
        c.size = R(Between(1, 3 * kOne), Between(1, 3 * kOne));
        const TSVector2 min = c.center - c.size * FP::Half, max = c.center + c.size * FP::Half;
        auto edge = [&]() {
            const FP xs[] = {min.x, max.x, c.center.x, min.x - FP(1), max.x + FP(1)};
            const FP ys[] = {min.y, max.y, c.center.y, min.y - FP(1), max.y + FP(1)};
            return R(xs[Below(5)].RawValue() + Between(-1, 1), ys[Below(5)].RawValue() + Between(-1, 1));
        };
        c.p1 = edge();
        c.p2 = edge();
        return c;
    }

    std::mt19937_64 m_rng;
};

struct Tally {
    int64_t cases = 0, mismatches = 0, hits = 0;
    int64_t apartHits = 0;  // hits whose segment's bounds do not touch the box's
};

bool BoundsApart(const SegmentBoxCase& c) {
    const TSVector2 a = c.center - c.size * FP::Half, b = c.center + c.size * FP::Half;
    return std::max(c.p1.x, c.p2.x) < std::min(a.x, b.x) || std::min(c.p1.x, c.p2.x) > std::max(a.x, b.x) ||
           std::max(c.p1.y, c.p2.y) < std::min(a.y, b.y) || std::min(c.p1.y, c.p2.y) > std::max(a.y, b.y);
}

Tally CompareSegmentTests(uint64_t seed, int64_t count) {
    SegmentBoxCases gen(seed);
    Tally t;
    SegmentBoxCase last = gen.Next();
    for (; t.cases < count; ++t.cases) {
        const SegmentBoxCase c = gen.Next();
        const bool want = RefLineOverlapAABBBox(c.p1, c.p2, c.center, c.size);
        t.hits += want;
        t.apartHits += want && BoundsApart(c);
        bool same = P::CheckLineOverlapAABBBox(c.p1, c.p2, c.center, c.size) == want;
        // One segment set up once, against this box and the last one.
        const SegmentBoxTest segment(c.p1, c.p2);
        same = same && segment.Overlaps(c.center, c.size) == want &&
               segment.Overlaps(last.center, last.size) == RefLineOverlapAABBBox(c.p1, c.p2, last.center, last.size);
        last = c;
        // The bare segment test, against a diagonal and against an edge of the box.
        const TSVector2 min = c.center - c.size * FP::Half, max = c.center + c.size * FP::Half;
        same = same && P::IsLineIntersection(c.p1, c.p2, min, max) == RefLineIntersection(c.p1, c.p2, min, max);
        const TSVector2 corner{max.x, min.y};
        same = same && P::IsLineIntersection(c.p1, c.p2, min, corner) == RefLineIntersection(c.p1, c.p2, min, corner);
        if (!same) {
            ++t.mismatches;
            ADD_FAILURE() << "segment (" << c.p1.x.RawValue() << ", " << c.p1.y.RawValue() << ") - (" << c.p2.x.RawValue()
                          << ", " << c.p2.y.RawValue() << "), box at (" << c.center.x.RawValue() << ", "
                          << c.center.y.RawValue() << ") size (" << c.size.x.RawValue() << ", " << c.size.y.RawValue()
                          << ")";
            if (t.mismatches > 10) break;
        }
    }
    return t;
}

TEST(PhysPrimitives, SegmentTestsMatchTheDividingFormsOnRandomCases) {
    const Tally t = CompareSegmentTests(20261227, 200000);
    EXPECT_EQ(t.mismatches, 0);
    EXPECT_GT(t.hits, t.cases / 50);  // the kinds do reach hits
    EXPECT_GT(t.apartHits, 0);         // and hits of the floored crosses away from the box
}

// The long run of the same comparison (a few minutes): --gtest_also_run_disabled_tests.
TEST(PhysPrimitives, DISABLED_SegmentTestsMatchTheDividingFormsLongRun) {
    const Tally t = CompareSegmentTests(7, 200000000);
    EXPECT_EQ(t.mismatches, 0);
    std::printf("%lld cases, %lld hits, %lld away from the box\n", static_cast<long long>(t.cases),
                static_cast<long long>(t.hits), static_cast<long long>(t.apartHits));
}

TEST(PhysPrimitives, SegmentTestsMatchTheDividingFormsOnDegenerateCases) {
    const TSVector2 c = V(1, 1), size = V(2, 2);
    const int64_t lim = int64_t{1} << 45;
    struct Case {
        const char* name;
        TSVector2 p1, p2, center, size;
        bool hit;
    };
    const Case cases[] = {
        {"zero_length_inside", V(1, 1), V(1, 1), c, size, true},
        {"zero_length_on_corner", V(0, 0), V(0, 0), c, size, false},
        {"zero_length_on_edge", V(1, 0), V(1, 0), c, size, false},
        {"collinear_with_diagonal_far", V(5, 5), V(7, 7), c, size, false},
        {"collinear_with_diagonal_overlapping", V(-1, -1), V(1, 1), c, size, true},
        {"along_edge_through_both_corners", V(-1, 2), V(3, 2), c, size, true},
        {"collinear_ending_on_corner", V(3, 3), V(2, 2), c, size, false},  // meets the other diagonal nowhere
        {"one_step_short_of_corner", V(3, 3), V(FP(2) + Eps, FP(2) + Eps), c, size, false},
        {"corner_clipped_off_the_diagonals", V(FP(3) / FP(2), -1), V(3, FP(1) / FP(2)), c, size, false},
        {"zero_box", V(0, 0), V(2, 2), c, V(0, 0), false},
        {"flat_box", V(0, 0), V(2, 2), c, V(2, 0), true},
        {"negative_size", V(0, 2), V(2, 0), c, V(-2, -2), true},
        // Almost parallel to the diagonal, a raw step off, far beyond it.
        {"near_parallel_far", V(6, 6) + R(0, 1), V(9, 9), c, size, false},
        // Two raw steps off the line of the diagonal of a 1.24 by 1.23 box, ten box lengths beyond
        // it: the floored crosses make the dividing form count a hit, so the faster one must too.
        {"near_parallel_floored_hit", R(53324456160, 52673983360), R(56657234672, 55966107322),
         R(2666222809, 2633699169), R(5332445618, 5267398338), true},
        {"box_of_one_raw_step_has_no_extent", R(-1, -1), R(1, 1), R(0, 0), R(1, 1), false},
        {"raw_steps_only", R(-1, -1), R(1, 1), R(0, 0), R(2, 2), true},  // floored crosses meet at the anti-diagonal's end
        {"tiny_segment_next_to_box", R(2 * kOne, 3), R(2 * kOne + 1, 5), c, size, false},
        {"at_fast_range_edge", R(lim - 1, 0), R(-(lim - 1), 0), R(0, 0), R(2, 2), true},
        {"beyond_fast_range", R(lim, 0), R(-lim, 0), R(0, 0), R(2, 2), true},
        {"wrapping_coordinates", R(INT64_MAX - 5, 0), R(INT64_MIN + 5, 0), R(0, 0), size, true},
    };
    for (const Case& k : cases) {
        const bool ref = RefLineOverlapAABBBox(k.p1, k.p2, k.center, k.size);
        EXPECT_EQ(P::CheckLineOverlapAABBBox(k.p1, k.p2, k.center, k.size), ref) << k.name;
        EXPECT_EQ(ref, k.hit) << k.name;
    }
}

// The rounded quotient decides end points: a segment from (0, 0) to (length, 0) against an upright
// one at x, crossed at its middle; t = x / length is rounded to 32 fraction bits, halves away from 0.
TEST(PhysPrimitives, SegmentIntersectionRoundsTheQuotients) {
    const int64_t two = 2 * kOne, four = 4 * kOne;
    struct Case {
        const char* name;
        int64_t length, x;
        bool hit;
    };
    const Case cases[] = {
        {"ends_on_it", two, two, true},
        {"a_quarter_step_short", four, four + 1, true},  // t = 1 + 2^-34 rounds to 1
        {"half_a_step_short", two, two + 1, false},      // t = 1 + 2^-33 rounds up
        {"starts_a_quarter_step_after", four, -1, true},
        {"starts_half_a_step_after", two, -1, false},
    };
    for (const Case& k : cases) {
        const TSVector2 a1 = R(0, 0), a2 = R(k.length, 0), b1 = R(k.x, -kOne / 2), b2 = R(k.x, kOne / 2);
        EXPECT_EQ(P::IsLineIntersection(a1, a2, b1, b2), k.hit) << k.name;
        EXPECT_EQ(RefLineIntersection(a1, a2, b1, b2), k.hit) << k.name;
        // The same with the roles swapped, so that u carries the rounding.
        EXPECT_EQ(P::IsLineIntersection(b1, b2, a1, a2), k.hit) << k.name;
        EXPECT_EQ(RefLineIntersection(b1, b2, a1, a2), k.hit) << k.name;
    }
}

}  // namespace
}  // namespace BattleCore
