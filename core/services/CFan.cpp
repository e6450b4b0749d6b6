#include "core/services/CFan.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees between d and the forward vector; 0 when either is (nearly) zero.
float AngleTo(Engine::Vector2 d, Engine::Vector2 forward) {
    float s = std::sqrt(d.sqrMagnitude() * forward.sqrMagnitude());
    if (s < 1e-15f) return 0;
    return std::acos(std::clamp(Engine::Vector2::Dot(d, forward) / s, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

namespace WukGame {

bool CFan::IsPointInFan(Engine::Vector2 point) const {
    Engine::Vector2 d = point - m_vCenter;
    if (d.sqrMagnitude() > m_fRadius * m_fRadius) return false;
    return AngleTo(d, m_vForward) <= m_fAngle;
}

}  // namespace WukGame

namespace KyvGame {

CFanBody::CFanBody(Engine::Vector3 vPosition, Engine::Vector3 vForward, float fDistance, float fRadiusIn,
                   float fRadiusOut, float fHeight, float fAngle, float fVerticalOffset)
    : m_vForward(vForward.x, vForward.z),
      m_fRadiusIn(fRadiusIn),
      m_fRadiusOut(fRadiusOut),
      m_fAngle(fAngle),
      m_fHeight(fHeight),
      m_fDistance(fDistance),
      m_fVerticalOffset(fVerticalOffset) {
    float len = vForward.magnitude();
    Engine::Vector3 unit = len > 1e-5f ? vForward / len : Engine::Vector3::zero();
    m_vCenter = vPosition + unit * fDistance;
}

bool CFanBody::Pt3InFan(Engine::Vector3 vPoint) const {
    if (vPoint.y < m_vCenter.y + m_fVerticalOffset - m_ActorHeight) return false;
    if (vPoint.y > m_vCenter.y + m_fHeight + m_fVerticalOffset + m_ActorHeight) return false;
    return Pt2InSector({vPoint.x, vPoint.z});
}

bool CFanBody::Pt2InSector(Engine::Vector2 vPoint) const {
    Engine::Vector2 d(vPoint.x - m_vCenter.x, vPoint.y - m_vCenter.z);
    float d2 = d.sqrMagnitude();
    float in2 = m_fRadiusIn * m_fRadiusIn;
    if (d2 < in2 && in2 > 0.01f) return false;
    float out = m_fRadiusOut + m_ActorRadius;
    if (d2 > out * out) return false;
    return AngleTo(d, m_vForward) <= m_fAngle * 0.5f;
}

}  // namespace KyvGame
