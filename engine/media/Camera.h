#pragma once

#include <vector>

#include "engine/SceneObject.h"

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera with real projection maths; nothing is drawn. The view looks along the transform's forward
// (+z), with y up; scale is ignored. Screen points are pixels from the bottom left, z the distance along
// the view in world units.
class Camera : public Behaviour {
    ENGINE_OBJECT(Camera, Behaviour)
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool v) { m_orthographic = v; }
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float v) { m_orthographicSize = v; }
    float fieldOfView() const { return m_fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float v) { m_fieldOfView = v; }
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float v) { m_near = v; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float v) { m_far = v; }
    // From the pixel rect unless set; ResetAspect goes back to that.
    float aspect() const;
    void SetAspect(float a) { m_aspect = a; }
    void ResetAspect() { m_aspect = 0; }
    // Normalised viewport rect.
    Rect rect() const { return m_rect; }
    void SetRect(Rect r) { m_rect = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    float depth() const { return m_depth; }
    void SetDepth(float d) { m_depth = d; }
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_clearFlags = f; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color c) { m_backgroundColor = c; }
    bool allowHDR() const { return m_allowHDR; }
    void SetAllowHDR(bool v) { m_allowHDR = v; }
    bool allowMSAA() const { return m_allowMSAA; }
    void SetAllowMSAA(bool v) { m_allowMSAA = v; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera, in enable order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct CameraFields;
    Vector3 ToView(Vector3 world) const;
    Vector3 FromView(Vector3 view) const;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
    float m_near = 0.3f, m_far = 1000;
    float m_aspect = 0;
    Rect m_rect{0, 0, 1, 1};
    float m_depth = 0;
    int m_cullingMask = -1;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19f, 0.3f, 0.47f, 0};
    bool m_allowHDR = false, m_allowMSAA = false;
};

}  // namespace Engine
