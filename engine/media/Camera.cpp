/*
 * Converts points between world, viewport and screen space for perspective and orthographic
 * cameras, and keeps the shared list of enabled cameras. A world point goes through view space,
 * relative to the camera's position and rotation, then to viewport coordinates and then to pixels;
 * the reverse calls undo these steps. Viewport and screen points carry the view depth in z, which
 * the way back needs.
 */
#include "engine/media/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/media/MediaState.h"

namespace Engine {

float Camera::aspect() const {
    // A positive m_aspect overrides the shape of the pixel rectangle; without one, a rectangle of
    // no height gives 1 instead of a division by zero.
    if (m_aspect > 0) return m_aspect;
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h};
}

// Rounds instead of truncating: half of a 1001-pixel screen is 501.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Vector3 Camera::ToView(Vector3 world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromView(Vector3 view) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = ToView(world);
    float nx, ny;
    if (m_orthographic) {
        nx = v.x / (m_orthographicSize * aspect());
        ny = v.y / m_orthographicSize;
    } else {
        float t = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
        // A point on the camera plane has no projection; keep it finite.
        float z = std::fabs(v.z) < 1e-6f ? (v.z < 0 ? -1e-6f : 1e-6f) : v.z;
        nx = v.x / (z * t * aspect());
        ny = v.y / (z * t);
    }
    // Moves -1..1 to 0..1, so a point straight ahead lands on 0.5, 0.5. The z returned is the real
    // depth, not the value nudged for the division, and is negative behind the camera.
    return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    Vector3 v;
    if (m_orthographic) {
        v = {nx * m_orthographicSize * aspect(), ny * m_orthographicSize, vp.z};
    } else {
        float t = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
        // With a 90 degree field of view t is 1, so at depth 10 and aspect 2 the right edge lies
        // 20 units from the axis.
        v = {nx * t * aspect() * vp.z, ny * t * vp.z, vp.z};
    }
    return FromView(v);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    Rect p = pixelRect();
    return {p.x + vp.x * p.width, p.y + vp.y * p.height, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    return {p.width != 0 ? (s.x - p.x) / p.width : 0, p.height != 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    Vector3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, m_near});
    if (m_orthographic) return Ray(nearPoint, transform()->forward());
    // Perspective rays fan out from the camera position, while orthographic ones run parallel;
    // both start on the near plane.
    return Ray(nearPoint, nearPoint - transform()->position());
}

void Camera::OnEnable() {
    auto& list = detail::Media().cameras;
    // Empty references are swept out here, so the list does not grow with cameras that are gone.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    list.emplace_back(this);
}

void Camera::OnDisable() {
    auto& list = detail::Media().cameras;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Camera>& r) { return !r || r.get() == this; }),
               list.end());
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& r : detail::Media().cameras)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::main() {
    // The list is in the order of enabling, so among several tagged cameras the one enabled
    // earliest wins.
    for (Camera* c : allCameras())
        if (c->sceneObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace Engine
