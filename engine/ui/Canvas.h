#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

enum AdditionalCanvasShaderChannels {
    AdditionalCanvasShaderChannelsNone = 0,
    AdditionalCanvasShaderChannelsTexCoord1 = 1,
    AdditionalCanvasShaderChannelsTexCoord2 = 2,
    AdditionalCanvasShaderChannelsTexCoord3 = 4,
    AdditionalCanvasShaderChannelsNormal = 8,
    AdditionalCanvasShaderChannelsTangent = 16,
};

// A root canvas in a screen-space mode covers the screen: its rectangle is the screen size divided by the
// scale factor. An overlay's world units are screen pixels; a camera-mode canvas with a camera faces it
// at the plane distance, scaled to fill its view. A nested canvas without overrideSorting takes its
// parent canvas's sorting.
class Canvas : public Behaviour {
    ENGINE_OBJECT(Canvas, Behaviour)
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode m);
    // The camera component of a camera-mode canvas (the media module's Camera).
    template <class C = Camera>
    C* worldCamera() const {
        return dynamic_cast<C*>(m_worldCamera.get());
    }
    Component* worldCameraComponent() const { return m_worldCamera.get(); }
    void SetWorldCamera(Component* camera);
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d);
    // The camera through which screen points reach this canvas's plane: none for an overlay (or a
    // camera-mode canvas without a camera), the root's world camera, and for a world-space canvas
    // without one the main camera.
    Camera* ConversionCamera() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    Canvas* parentCanvas() const;

    // The sorting in effect (a nested canvas without override answers its parent's).
    int sortingOrder() const;
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int sortingLayerID() const;
    void SetSortingLayerID(int id) { m_sortingLayerID = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool v) { m_overrideSorting = v; }
    int additionalShaderChannels() const { return m_channels; }
    void SetAdditionalShaderChannels(int channels) { m_channels = channels; }
    bool pixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool v) { m_pixelPerfect = v; }
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { m_referencePixelsPerUnit = v; }

    // The root canvas's own factor; a nested canvas answers its root's.
    float scaleFactor() const;
    void SetScaleFactor(float f);
    // Places a screen-space root over the screen (or in front of its camera).
    void UpdateRootRect();

    // Runs the canvas step of the frame now: layouts, then meshes.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct UiRegistration;
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Component> m_worldCamera;
    float m_planeDistance = 100;
    int m_sortingOrder = 0;
    int m_sortingLayerID = 0;
    bool m_overrideSorting = false;
    int m_channels = 0;
    bool m_pixelPerfect = false;
    float m_referencePixelsPerUnit = 100;
    float m_scaleFactor = 1;
};

// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public Behaviour {
    ENGINE_OBJECT(CanvasScaler, Behaviour)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // the constant-pixel-size factor
    float referencePixelsPerUnit = 100;

    // For ScaleWithScreenSize and match m: (w / refW)^(1 - m) * (h / refH)^m.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    // Applies the factor to the canvas on this object.
    void Handle();

protected:
    void OnEnable() override;
    void Update() override;
};

// Alpha, interactivity and raycast blocking for everything below it.
class CanvasGroup : public Behaviour {
    ENGINE_OBJECT(CanvasGroup, Behaviour)
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    float alpha() const { return m_alpha; }
    void SetAlpha(float a);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    // The groups on the object and above it, until one that ignores its parents.
    static float GetAlpha(const SceneObject* object);
    static bool AllowsInteraction(const SceneObject* object);
    static bool BlocksRaycasts(const SceneObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct UiRegistration;
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

// Sorting layers of the project settings: "Default" is 0, every other gets its index in the list plus 1.
class SortingLayer {
public:
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    // The layer's place in the drawing order (its index in the list); 0 for an unknown id.
    static int GetLayerValue(int id);
    static bool IsValid(int id);
};

}  // namespace Engine
