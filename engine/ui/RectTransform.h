#pragma once

#include <functional>

#include "engine/SceneObject.h"

namespace Engine {

class Camera;  // the media module's; without one, world units are screen pixels

// A transform with a rectangle anchored in its parent's rectangle. The anchored position is the stored
// value; the local position follows it whenever the parent's rectangle changes. A local or world position
// written directly is taken over as the new anchored position.
class RectTransform : public Transform {
    ENGINE_OBJECT(RectTransform, Transform)
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    // The transform as a rect transform, or null (cheaper than a dynamic cast).
    static RectTransform* Of(Transform* t) {
        return t && &t->GetType() == &TypeOf<RectTransform>() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && &t->GetType() == &TypeOf<RectTransform>() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 anchoredPosition();
    Vector3 anchoredPosition3D();
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 offsetMin();
    Vector2 offsetMax();
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetSizeDelta(Vector2 v);
    void SetPivot(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Local rectangle around the pivot, from the parent's rectangle and the anchors.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]);

    // Places this transform from its anchored position (or takes over a position written directly).
    void Sync();
    // Sync from the root down to this transform.
    void SyncChain();
    // Sync of a whole subtree, parents first.
    static void SyncTree(Transform* root);

    // Whether a screen point, seen through the camera (none for screen-space overlay), lies in the
    // rectangle; the placement must be current (SyncTree).
    bool ContainsScreenPoint(Vector2 screen, Vector3* world = nullptr, const Camera* camera = nullptr) const;

private:
    friend struct UiRegistration;
    Rect ParentRect() const;
    // SyncChain, giving this transform's rectangle.
    Rect SyncChainRect();
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Place(const Rect& parentRect);
    static void SyncBelow(Transform* t, const Rect& rect);
    Rect RectFor(const Rect& parentRect) const;
    void ParentChanged(const Rect& oldParent, const Rect& newParent);
    // Keeps the anchored position across the change and re-places the children.
    void Modify(const std::function<void()>& change);
    void NotifyDimensions();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_placed;  // the local x, y this transform last wrote
    bool m_hasPlaced = false;
    // rect() as last worked out, valid while detail::RectEpoch() stays at m_rectEpoch (0: never).
    mutable Rect m_rect;
    mutable uint64_t m_rectEpoch = 0;
};

// Components told when their rectangle changed size or place in the parent.
class IRectChangeListener {
public:
    virtual ~IRectChangeListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransformUtility {
public:
    // Screen point to a point in the rectangle's local plane; false when the plane cannot be reached.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace Engine
