#pragma once

// The shapes of the collision queries and their exact primitives, all in the ground plane: a world
// position (x, y, z) is the point (x, z). Point-in-box tests are strict; a circle touching an edge
// and two touching circles overlap; segment end points count.

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

struct PhysSettings {
    static constexpr FP MaxFP = FP::MaxValue;
    static constexpr FP Epsilon = FP(119209) * FP::EN9;
    static constexpr FP EpsilonSqr = Epsilon * Epsilon;
    static constexpr FP Pi = FP::Pi;
};

// Corners in order around the rectangle, and its axis-aligned bounds.
struct BoxVer {
    TSVector2 ver0, ver1, ver2, ver3, min, max;
};

struct ActorRaycastInput {
    TSVector2 m_pos1, m_pos2;
    void Set(const TSVector& startPos, const TSVector& dir, FP dist);
    void Set(const TSVector& startPos, const TSVector& endPos);
};

struct ActorSphereOverlapInput {
    TSVector2 m_center;
    FP m_radius;
    void Set(const TSVector& center, FP radius);
};

struct ActorRangeOverlapInput {
    ActorSphereOverlapInput m_sphereOverlapInput;
    TSVector2 m_forward;
    FP m_dotVal;
    // degree is the full opening angle.
    void Set(const TSVector& center, FP radius, const TSVector& forward, FP degree);
};

struct ActorBoxOverlapInput {
    BoxVer m_vert;
    // length runs along forward, width across it; centred on center.
    void Set(const TSVector& center, FP width, FP length, TSVector forward);
};

struct ActorSpherecastInput {
    ActorBoxOverlapInput m_boxCheck;
    ActorSphereOverlapInput m_startSphere, m_endSphere;
    bool m_isSimpleWorld = false;
    void Set(const TSVector& start, FP radius, const TSVector& dir, FP distance, bool isSimpleWorld);
};

// CheckLineOverlapAABBBox of one segment against many boxes, with what depends on the segment
// alone worked out once; the same results.
class SegmentBoxTest {
public:
    SegmentBoxTest(const TSVector2& p1, const TSVector2& p2);
    bool Overlaps(const TSVector2& center, const TSVector2& size) const;

private:
    TSVector2 m_p1, m_p2;
    int64_t m_rx = 0, m_ry = 0;
    int64_t m_loX = 0, m_hiX = 0, m_loY = 0, m_hiY = 0;
    bool m_fast = false;
};

// The exact primitives; ActorPhysics (the actor queries) inherits them.
class PhysPrimitives {
public:
    static BoxVer GetAABBBoxVers(const TSVector2& center, const TSVector2& size);
    static constexpr FP Cross(const TSVector2& a, const TSVector2& b) { return a.x * b.y - a.y * b.x; }
    static bool IsPosInAABBBox(const TSVector2& pos, const TSVector2& min, const TSVector2& max);
    static bool IsPosInBox(const TSVector2& pos, const BoxVer& box);
    static bool IsLineIntersection(const TSVector2& a1, const TSVector2& a2, const TSVector2& b1, const TSVector2& b2);
    static TSVector2 GetClosestPointOnLine(const TSVector2& p1, const TSVector2& p2, const TSVector2& point);
    static TSVector2 GetFarthestPointOnLine(const TSVector2& p1, const TSVector2& p2, const TSVector2& point);
    static bool CheckLineOverlapCircle(const TSVector2& p1, const TSVector2& p2, const TSVector2& center, FP radius);
    // The segment against the box's two diagonals, or an end point strictly inside.
    static bool CheckLineOverlapAABBBox(const TSVector2& p1, const TSVector2& p2, const TSVector2& center,
                                        const TSVector2& size);
    static bool CheckBoxOverlapCircle(const BoxVer& v, const TSVector2& c, FP r);
    static bool CheckBoxOverlapCircle(const TSVector2& boxCenter, const TSVector2& boxSize, const TSVector2& c, FP r) {
        return CheckBoxOverlapCircle(GetAABBBoxVers(boxCenter, boxSize), c, r);
    }
    // The box is (2 × boxWidth) by boxHeight.
    static bool CheckOverlap(const TSVector2& boxCenter, FP boxWidth, FP boxHeight, const TSVector2& c, FP r) {
        return CheckBoxOverlapCircle(boxCenter, TSVector2{boxWidth * FP(2), boxHeight}, c, r);
    }
    static bool CheckBoxOverlapAABBBox(const BoxVer& v, const TSVector2& box2Center, const TSVector2& box2Size);
    // Two circles.
    static bool CheckOverlap(const TSVector2& c1, FP r1, const TSVector2& c2, FP r2) {
        return r1 + r2 >= TSVector2::Distance(c1, c2);
    }
};

}  // namespace BattleCore
