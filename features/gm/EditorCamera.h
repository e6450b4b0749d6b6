#pragma once

// The editor preview's cameras: the camera holder the skill editor loads, and an orbit follower that
// turns around and zooms towards a followed object, stopping on the ground.

#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/media/Camera.h"

namespace KyvGame {

class EditorGameCamera {
public:
    // Loads the camera template once per path and keeps it across scene loads; false when it fails.
    bool InitCamera(const std::string& path);
    // Uses a camera already in the scene.
    void SetCamera(Engine::Camera* camera);

    Engine::Transform* CameraTrans() const { return m_trans.get(); }
    Engine::Camera* OwnCamera() const { return m_camera.get(); }
    bool IsValid() const { return static_cast<bool>(m_camera); }
    bool Enabled() const { return m_camera && m_camera->enabled(); }
    void SetEnabled(bool on) {
        if (m_camera) m_camera->SetEnabled(on);
    }

private:
    Engine::Ref<Engine::Camera> m_camera;
    std::string m_cameraPath;
    Engine::Ref<Engine::Transform> m_trans;
};

struct EditorClipPlaneVertexes {
    Engine::Vector3 UpperLeft, UpperRight, LowerLeft, LowerRight;
};

class EditorCameraView {
public:
    explicit EditorCameraView(EditorGameCamera* camera) : m_gameCamera(camera) {}
    void SetViewValue();
    EditorClipPlaneVertexes GetClipPlaneAt(Engine::Vector3 pos) const;

    EditorGameCamera* m_gameCamera;
    float halfFieldOfView = 0, planeAspect = 0, halfPlaneHeight = 0, halfPlaneWidth = 0;
};

class EditorCameraFollowBase {
public:
    explicit EditorCameraFollowBase(EditorGameCamera* camera) : m_ownCamera(camera) {}
    virtual ~EditorCameraFollowBase() = default;
    // The followed object (an actor's root).
    void SetFollowActor(Engine::Transform* actor) {
        if (m_followActor.get() != actor) m_followActor = actor;
    }
    virtual void LateUpdate() {}
    virtual void ResetFollow() {}
    virtual void ProcessDrag(float, float) {}
    virtual void ProcessZoom(float) {}

protected:
    EditorGameCamera* m_ownCamera;
    Engine::Ref<Engine::Transform> m_followActor;
};

class EditorCameraFollow : public EditorCameraFollowBase {
public:
    explicit EditorCameraFollow(EditorGameCamera* camera) : EditorCameraFollowBase(camera), m_cameraView(camera) {}

    void LateUpdate() override;
    void ResetFollow() override;
    void ProcessDrag(float x, float y) override;
    void ProcessZoom(float delta) override;

    Engine::Vector3 CameraLookAtPositon() const;
    static int CameraLineCollider();
    void UpdateCameraPositon();
    void HandleInput(float xMove, float yMove, float scroll, bool smooth);
    Engine::Vector3 GetCameraPosition(float pitch, float yaw, float distance) const;
    void GetDesiredPosition();
    void PositionUpdate();
    float GetCurrentCamDistance() const;
    static float ClampAngle(float angle, float min, float max);
    // The distance to the first blocker of the near-plane rectangle, -1 when nothing blocks.
    float CheckCameraClipPlane(Engine::Vector3 from, Engine::Vector3 to) const;

    float m_distance = 5, m_distanceMin = 2.8f, m_distanceMax = 30;
    float m_mouseSpeedX = 0.4f, m_mouseSpeedY = 0.24f;
    // Tuning an editor tool may read; the follower itself does not use these.
    float m_mouseScroll = 5, m_touchScroll = 0.3f;
    float m_mouseSmoothingFactor = 0.02f;
    float m_camDistanceSpeed = 0.2f;
    float m_camBottomDistance = 0.5f;
    float m_firstPersonThreshold = 0.8f, m_characterFadeThreshold = 1.8f;
    float m_mouseYMin = -30, m_mouseYMax = 60;
    float m_height = 1.5f;
    float m_autoRotSpeedMax = 90, m_autoRotSpeedMin = 5;
    Engine::Vector3 m_desiredPos{};
    float m_desiredDistance = 0;
    float m_lastDistance = 0;
    float m_mouseX = 0, m_mouseXSmooth = 0, m_mouseXVel = 0;
    float m_mouseY = 0, m_mouseYSmooth = 0, m_mouseYVel = 0;
    float m_distanceVel = 0;
    bool m_camBottom = false;
    bool m_constraint = false;
    bool m_smooth = false;
    Engine::Vector3 m_offset{};
    EditorCameraView m_cameraView;
};

}  // namespace KyvGame
