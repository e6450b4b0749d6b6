#include "battle/actor/ActorPhysicsShape.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace BattleCore
