#pragma once

#include "engine/Math.h"

namespace WukGame {

// A flat fan: centre, forward direction, radius and the half-opening angle in degrees.
class CFan {
public:
    CFan(Engine::Vector2 cencter, Engine::Vector2 forward, float radius, float angle)
        : m_vCenter(cencter), m_vForward(forward), m_fRadius(radius), m_fAngle(angle) {}
    // A point on the arc is inside.
    bool IsPointInFan(Engine::Vector2 point) const;

    Engine::Vector2 m_vCenter;
    Engine::Vector2 m_vForward;
    float m_fRadius;
    float m_fAngle;
};

}  // namespace WukGame

namespace KyvGame {

// A fan-shaped volume on the ground: between an inner and an outer radius around a centre pushed
// `fDistance` along the forward direction, within the full opening angle, with a height band. Actors
// are given a tolerance of 2 in height and 0.5 in radius.
class CFanBody {
public:
    static constexpr float m_ActorHeight = 2.0f;
    static constexpr float m_ActorRadius = 0.5f;

    CFanBody(Engine::Vector3 vPosition, Engine::Vector3 vForward, float fDistance, float fRadiusIn, float fRadiusOut,
             float fHeight, float fAngle, float fVerticalOffset);

    bool Pt3InFan(Engine::Vector3 vPoint) const;
    // (x, z) on the ground plane.
    bool Pt2InSector(Engine::Vector2 vPoint) const;

    Engine::Vector2 m_vForward;
    Engine::Vector3 m_vCenter;
    float m_fRadiusIn;
    float m_fRadiusOut;
    float m_fAngle;
    float m_fHeight;
    float m_fDistance;
    float m_fVerticalOffset;
    Engine::Vector2 m_vLocalForward;
};

}  // namespace KyvGame
