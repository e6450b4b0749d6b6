/*
 * Declares a container whose pointer handlers and late per-frame step work on the same velocity,
 * drag and bounds fields. Scroll position is exposed twice: as content offset through the
 * content's own transform, and as a normalised value that the two single-axis setters forward to a
 * private overload. The view and content rectangles are cached, so the accessors return stored
 * values and compute nothing.
 */
#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Moves its content inside its viewport by dragging and scrolling, with inertia, elastic edges or
// clamping, in unscaled time at late update.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IRectChangeListener {
    ENGINE_OBJECT(ScrollRect, Behaviour)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    // Copies the settings and the two references only. Velocity, drag state, cached bounds and
    // onValueChanged listeners start at their defaults, so a copy is at rest and notifies nobody.
    ScrollRect(const ScrollRect& other)
        : Behaviour(other), IRectChangeListener(other), horizontal(other.horizontal), vertical(other.vertical),
          movementType(other.movementType), elasticity(other.elasticity), inertia(other.inertia),
          decelerationRate(other.decelerationRate), scrollSensitivity(other.scrollSensitivity),
          m_content(other.m_content), m_viewport(other.m_viewport) {}

    RectTransform* content() const { return m_content.get(); }
    // Only swaps the reference: velocity and the cached bounds still describe the old content
    // until they are next refreshed.
    void SetContent(RectTransform* c) { m_content = Ref<RectTransform>(c); }
    RectTransform* viewport() const { return m_viewport.get(); }
    void SetViewport(RectTransform* v) { m_viewport = Ref<RectTransform>(v); }
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity left after one second. At 0.135, ten frames of 1/60 s leave
    // 0.135^(1/6), about 72 percent.
    float decelerationRate = 0.135f;
    // Scales the wheel delta into content units: at 10, a delta of -5 moves the content up by 50.
    float scrollSensitivity = 1;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    bool isDragging() const { return m_dragging; }
    // 0 at the left or bottom end, 1 at the right or top end.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // Clears the velocity alone; a drag in progress goes on, and the content stays where it is.
    void StopMovement() { m_velocity = Vector2::zero(); }
    RectTransform* viewRect() const;
    // Content and view rectangles in the view's space, as of the last update.
    Rect viewBounds() const { return m_viewBounds; }
    Rect contentBounds() const { return m_contentBounds; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    // A size notification changes nothing here, so the stored bounds keep their old values until
    // something else refreshes them.
    void OnRectTransformDimensionsChange() override {}

    void UpdateBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend struct UiRegistration;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    // Axis 0 is horizontal and 1 is vertical, as the public wrappers pass it.
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& data, Vector2& local) const;
    void UpdatePrevData();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Rect m_viewBounds, m_contentBounds;
    Rect m_prevViewBounds, m_prevContentBounds;
    Vector2 m_prevPosition;
    bool m_hasPrev = false;
};

}  // namespace Engine
