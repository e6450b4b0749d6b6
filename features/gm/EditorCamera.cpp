/*
 * Loads the editor preview's camera and orbits it around a followed object. Drag and zoom end in
 * HandleInput, which changes the target angles, their smoothed copies and the desired distance;
 * LateUpdate turns these into a position and moves the camera there. The follower and its view
 * share one camera holder by raw pointer, so the holder must outlive both. The clip check relies
 * on plane sizes that only SetViewValue fills in, so that has to run first, and again when the
 * field of view, aspect or near plane changes.
 */
#include "features/gm/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/services/DPhysics.h"
#include "engine/Time.h"
#include "engine/media/Physics.h"
#include "startup/resource/XResource.h"

namespace KyvGame {

bool EditorGameCamera::InitCamera(const std::string& path) {
    if (path == m_cameraPath) return IsValid();
    // Stored before the load, so a path that failed is not loaded again on the next call with it.
    m_cameraPath = path;
    Engine::SceneObject* go = WukGame::XResource::AllocOrNewInstanceGo(path, nullptr, true);
    if (go == nullptr) {
        // A missing template is an asset fault: logged, and the holder stays without camera.
        DLogger::Error("load camera path failed: {0}", path);
        return false;
    }
    Engine::DontDestroyOnLoad(go);
    // The camera may sit on a child of the template, so the transform kept is the camera's own and
    // not the root's.
    SetCamera(go->GetComponentInChildren<Engine::Camera>(true));
    return IsValid();
}

void EditorGameCamera::SetCamera(Engine::Camera* camera) {
    m_camera = camera;
    m_trans = camera ? camera->transform() : nullptr;
}

void EditorCameraView::SetViewValue() {
    Engine::Camera* camera = m_gameCamera ? m_gameCamera->OwnCamera() : nullptr;
    if (camera == nullptr) return;
    // Half the angle, turned from degrees into the radians tan expects: 60 degrees give about
    // 0.524, and a near plane at 0.3 then has a half height of about 0.173.
    halfFieldOfView = camera->fieldOfView() * 0.5f * 0.017453292f;
    planeAspect = camera->aspect();
    halfPlaneHeight = camera->nearClipPlane() * std::tan(halfFieldOfView);
    halfPlaneWidth = halfPlaneHeight * planeAspect;
}

EditorClipPlaneVertexes EditorCameraView::GetClipPlaneAt(Engine::Vector3 p) const {
    EditorClipPlaneVertexes v{};
    Engine::Transform* t = m_gameCamera ? m_gameCamera->CameraTrans() : nullptr;
    Engine::Camera* camera = m_gameCamera ? m_gameCamera->OwnCamera() : nullptr;
    if (t == nullptr || camera == nullptr) return v;
    const Engine::Vector3 right = t->right() * halfPlaneWidth, up = t->up() * halfPlaneHeight;
    const Engine::Vector3 forward = t->forward() * camera->nearClipPlane();
    v.UpperLeft = p - right + up + forward;
    v.UpperRight = p + right + up + forward;
    v.LowerLeft = p - right - up + forward;
    v.LowerRight = p + right - up + forward;
    return v;
}

// The point the camera circles, m_height above the actor's root. Without an actor it logs an error
// and returns the origin, which is why the input and update entries check for an actor first.
Engine::Vector3 EditorCameraFollow::CameraLookAtPositon() const {
    if (!m_followActor) {
        DLogger::Error("m_followActor is null");
        return {};
    }
    return m_followActor->position() + Engine::Vector3{0, m_height, 0};
}

// Layer n becomes bit n of the mask, so the casts test the default layer alone.
int EditorCameraFollow::CameraLineCollider() { return 1 << GameLayer::DefaultLayer(); }

void EditorCameraFollow::LateUpdate() {
    if (!m_followActor) return;
    UpdateCameraPositon();
}

void EditorCameraFollow::UpdateCameraPositon() {
    // The position is worked out first because PositionUpdate only applies m_desiredPos.
    GetDesiredPosition();
    PositionUpdate();
}

void EditorCameraFollow::ResetFollow() {
    m_distance = std::clamp(m_distance, m_distanceMin, m_distanceMax);
    // The desired distance starts at 0, which would put the camera on the look-at point itself; a
    // reset before the first update avoids that. A distance of 40 becomes 30 under the default
    // limits.
    m_desiredDistance = m_distance;
}

void EditorCameraFollow::ProcessDrag(float x, float y) {
    if (m_followActor) HandleInput(x * m_mouseSpeedX, y * m_mouseSpeedY, 0, true);
}

void EditorCameraFollow::ProcessZoom(float delta) {
    if (m_followActor) HandleInput(0, 0, delta, true);
}

// Whole turns are removed before the limits apply: 725 folds to 365, then to 5, which fits -30 to
// 60. Clamped directly it would end at 60. Exactly 360 is not folded.
float EditorCameraFollow::ClampAngle(float angle, float min, float max) {
    while (angle < -360 || angle > 360) angle += angle < -360 ? 360 : -360;
    return std::clamp(angle, min, max);
}

Engine::Vector3 EditorCameraFollow::GetCameraPosition(float pitch, float yaw, float distance) const {
    // The offset points backwards along z and is then rotated: with the actor at the origin, both
    // angles 0 and distance 5, the camera stands at (0, 1.5, -5).
    return CameraLookAtPositon() + Engine::Quaternion::Euler(pitch, yaw, 0) * Engine::Vector3{0, 0, -distance};
}

void EditorCameraFollow::GetDesiredPosition() { m_desiredPos = GetCameraPosition(m_mouseYSmooth, m_mouseXSmooth, m_desiredDistance); }

void EditorCameraFollow::PositionUpdate() {
    Engine::Transform* t = m_ownCamera ? m_ownCamera->CameraTrans() : nullptr;
    if (t == nullptr) return;
    t->SetPosition(m_desiredPos);
    // A camera standing on its look-at point has no direction to face, so a tiny distance skips
    // the turn.
    if (m_distance > 0.05f) t->LookAt(CameraLookAtPositon());
}

float EditorCameraFollow::GetCurrentCamDistance() const {
    Engine::Transform* t = m_ownCamera ? m_ownCamera->CameraTrans() : nullptr;
    return t ? Engine::Vector3::Distance(t->position(), CameraLookAtPositon()) : 0.0f;
}

void EditorCameraFollow::HandleInput(float xMove, float yMove, float scroll, bool smooth) {
    m_smooth = smooth;
    Engine::Transform* t = m_ownCamera ? m_ownCamera->CameraTrans() : nullptr;
    const Engine::Vector3 camPos = t ? t->position() : Engine::Vector3{};
    // Looks for ground within m_camBottomDistance below the camera. At a distance of 0.1 or less
    // no line is cast and m_camBottom keeps its last value.
    if (m_distance > 0.1f && t != nullptr)
        m_camBottom = WukGame::DPhysics::LinecastCheck(camPos, camPos - Engine::Vector3{0, m_camBottomDistance, 0}, CameraLineCollider());
    m_mouseX += xMove;
    bool floor = false;
    // On the ground and no higher than the look-at point, only moves that raise the pitch count:
    // from 10, a yMove of 5 changes nothing while -5 gives 15.
    if (m_camBottom && camPos.y - CameraLookAtPositon().y <= 0) {
        if (yMove < 0) m_mouseY -= yMove;
        floor = true;
    } else {
        m_mouseY -= yMove;
    }
    m_mouseY = ClampAngle(m_mouseY, m_mouseYMin, m_mouseYMax);
    if (smooth) {
        const float dt = Engine::Time::deltaTime();
        // SmoothDamp keeps its speed in the velocity members between calls, so they must not be
        // reset from one input to the next.
        m_mouseXSmooth = Engine::Mathf::SmoothDamp(m_mouseXSmooth, m_mouseX, m_mouseXVel, m_mouseSmoothingFactor, Engine::Physics::Infinity, dt);
        m_mouseYSmooth = Engine::Mathf::SmoothDamp(m_mouseYSmooth, m_mouseY, m_mouseYVel, m_mouseSmoothingFactor, Engine::Physics::Infinity, dt);
    } else {
        m_mouseXSmooth = m_mouseX;
        m_mouseYSmooth = m_mouseY;
    }
    // Target and smoothed yaw shift together, which keeps their gap: 370 and 365 become 10 and 5.
    // Shifting one alone would send the camera round a full turn.
    while (m_mouseXSmooth < -360) {
        m_mouseX += 360;
        m_mouseXSmooth += 360;
    }
    while (m_mouseXSmooth > 360) {
        m_mouseX -= 360;
        m_mouseXSmooth -= 360;
    }
    // On the ground the target pitch is the lower limit, so smoothing cannot dip below it: target
    // 15 and smoothed 0 give 15. The target was clamped above, so this limit stays at or under the
    // maximum.
    m_mouseYSmooth = ClampAngle(m_mouseYSmooth, floor ? m_mouseY : m_mouseYMin, m_mouseYMax);
    // A positive scroll moves closer: 5 less 3 is 2, held at the default minimum of 2.8.
    m_desiredDistance = std::max(std::clamp(m_desiredDistance - scroll, m_distanceMin, m_distanceMax), 0.05f);
}

float EditorCameraFollow::CheckCameraClipPlane(Engine::Vector3 from, Engine::Vector3 to) const {
    const EditorClipPlaneVertexes corners = m_cameraView.GetClipPlaneAt(to);
    const int mask = CameraLineCollider();
    Engine::Camera* camera = m_ownCamera ? m_ownCamera->OwnCamera() : nullptr;
    const float nearClip = camera ? camera->nearClipPlane() : 0.0f;
    float result = -1;
    Engine::RaycastHit hit;
    if (WukGame::DPhysics::Linecast(from, to, hit, mask) && hit.transform() && !hit.transform()->sceneObject()->CompareTag("Player"))
        result = hit.distance - nearClip;
    Engine::Transform* t = m_ownCamera ? m_ownCamera->CameraTrans() : nullptr;
    if (t == nullptr) return result;
    const Engine::Vector3 r = t->right() * m_cameraView.halfPlaneWidth, u = t->up() * m_cameraView.halfPlaneHeight;
    // The same order as the corners in ends, since each line starts at offset i and runs to corner
    // i; a swapped pair would cross the lines.
    const Engine::Vector3 offsets[4] = {u - r, u + r, Engine::Vector3{} - u - r, r - u};
    const Engine::Vector3 ends[4] = {corners.UpperLeft, corners.UpperRight, corners.LowerLeft, corners.LowerRight};
    for (int i = 0; i < 4; ++i) {
        if (!WukGame::DPhysics::Linecast(from + offsets[i], ends[i], hit, mask)) continue;
        // Taking the corner's offset off the hit point moves it onto the line that starts at from,
        // so corner hits compare with the centre one. A result of -1 means no hit so far and gives
        // way to the first.
        if (result == -1 || result > hit.distance) result = Engine::Vector3::Distance(from, hit.point - offsets[i]);
    }
    return result;
}

}  // namespace KyvGame
