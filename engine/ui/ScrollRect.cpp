/*
 * Scrolls a content rectangle inside a view by drag, wheel and code, and reports the normalized
 * position when it changes. UpdateBounds measures view and content in the view's local space, and
 * CalculateOffset uses those bounds to tell how far a move would leave a gap at an edge. The drag
 * and wheel handlers move the content at once, while LateUpdate adds inertia and spring-back,
 * tracks the drag's velocity and fires the change event. The bounds are a snapshot, so they must
 * be refreshed before offsets are calculated and after the content moves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"

namespace Engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns an overshoot into a resisted one that keeps its sign and never reaches viewSize: 100 past
// the edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43. An empty view returns 0 and avoids
// the division.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(over) * 0.55f / viewSize) + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    // May be null when no viewport is set and the own transform is not a RectTransform, hence the
    // callers' checks.
    return m_viewport ? m_viewport.get() : RectTransform::Of(transform());
}

// Makes the next LateUpdate record a fresh baseline without firing onValueChanged.
void ScrollRect::OnEnable() { m_hasPrev = false; }

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_scrolling = false;
    m_velocity = Vector2::zero();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* content = m_content.get();
    if (!view) return;
    // The corners are converted into the view's space below, so the view's own placement must be
    // current too.
    view->SyncChain();
    m_viewBounds = view->rect();
    if (!content) {
        m_contentBounds = Rect();
        return;
    }
    content->SyncChain();
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Starts from an inverted box, so the first corner sets all four limits. Taking all corners
    // also covers content rotated against the view.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& c : corners) {
        Vector3 l = view->InverseTransformPoint(c);
        x0 = std::min(x0, l.x), y0 = std::min(y0, l.y), x1 = std::max(x1, l.x), y1 = std::max(y1, l.y);
    }
    Rect cb(x0, y0, x1 - x0, y1 - y0);
    // Content smaller than the view acts as if it filled the view, placed by its pivot.
    Vector2 pivot = content->pivot();
    if (m_viewBounds.width > cb.width) {
        // With 100 wide content in a 200 view, pivot 0.5 adds 50 on each side, while pivot 0 adds
        // all 100 on the right.
        float excess = m_viewBounds.width - cb.width;
        cb.x -= excess * pivot.x;
        cb.width = m_viewBounds.width;
    }
    if (m_viewBounds.height > cb.height) {
        float excess = m_viewBounds.height - cb.height;
        cb.y -= excess * pivot.y;
        cb.height = m_viewBounds.height;
    }
    m_contentBounds = cb;
}

// Returns the correction to add after moving the content by delta, or 0 on an axis that is
// disabled or leaves no gap. With the view from 0 to 200 and the content from 30 to 330, minOffset
// is -30 and pulls it back left. UpdateBounds makes the content at least as large as the view, so
// gaps at both ends do not occur together.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    float minX = m_contentBounds.xMin(), maxX = m_contentBounds.xMax();
    float minY = m_contentBounds.yMin(), maxY = m_contentBounds.yMax();
    if (horizontal) {
        minX += delta.x;
        maxX += delta.x;
        float maxOffset = m_viewBounds.xMax() - maxX, minOffset = m_viewBounds.xMin() - minX;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        minY += delta.y;
        maxY += delta.y;
        float maxOffset = m_viewBounds.yMax() - maxY, minOffset = m_viewBounds.yMin() - minY;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // Keeps the bounds matched to the position, as LateUpdate compares both with the previous
        // frame.
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
    // Pointer movement in the units of the content's parent.
    RectTransform* space = m_content ? RectTransform::Of(m_content->parent()) : nullptr;
    if (!space) space = viewRect();
    return space && RectTransformUtility::ScreenPointToLocalPointInRectangle(space, data.position, data.pressEventCamera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    // Pressing stops content that is still gliding, even if no drag follows.
    m_velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    if (!LocalCursor(data, m_pointerStart)) return;
    m_contentStart = m_content->anchoredPosition();
    // Set only once both start points are known, as OnDrag measures from them.
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_dragging || data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !m_content) return;
    Vector2 local;
    if (!LocalCursor(data, local)) return;
    UpdateBounds();
    // Measured from the drag's start rather than the last event, so rounding does not build up and
    // returning the pointer returns the content.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    // This puts the content exactly on the edge; for elastic movement the lines below let it back
    // out by the resisted amount.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Scrolling down is a positive delta; content moving up is positive in the UI.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // A list that scrolls one way takes the stronger wheel axis, so (3, -1) scrolls a vertical
        // one by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here and is drawn back in LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - m_content->anchoredPosition());
    SetContentAnchoredPosition(position);
    m_scrolling = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!m_dragging && dt > 0 && (offset != Vector2::zero() || m_velocity != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                float speed = Get(m_velocity, axis);
                // A wheel step since the last update makes the spring three times slower, so it
                // does not fight the scrolling.
                float smoothTime = m_scrolling ? elasticity * 3 : elasticity;
                float now = Get(content->anchoredPosition(), axis);
                At(position, axis) = Mathf::SmoothDamp(now, now + Get(offset, axis), speed, smoothTime,
                                                       std::numeric_limits<float>::infinity(), dt);
                // Ends the slow tail of the motion, so the content comes to rest.
                if (std::fabs(speed) < 1) speed = 0;
                At(m_velocity, axis) = speed;
            } else if (inertia) {
                // The power of dt makes the decay independent of the frame rate: at a rate of
                // 0.25, half a second halves the velocity, whether in one step or several.
                At(m_velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(Get(m_velocity, axis)) < 1) At(m_velocity, axis) = 0;
                At(position, axis) += Get(m_velocity, axis) * dt;
            } else {
                At(m_velocity, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        Vector2 fresh = (content->anchoredPosition() - m_prevPosition) / dt;
        // Blends in a share of the newest speed to smooth out jitter: with dt 0.02 the share is
        // 0.2, so from rest a speed of 500 gives 100. The result carries the glide after release.
        m_velocity = Vector2::Lerp(m_velocity, fresh, dt * 10);
    }
    if (!m_hasPrev || !(m_viewBounds == m_prevViewBounds) || !(m_contentBounds == m_prevContentBounds) ||
        content->anchoredPosition() != m_prevPosition) {
        // Read before UpdatePrevData sets m_hasPrev. The new state is stored before the event, so
        // content moved by a listener is noticed on the next update.
        bool report = m_hasPrev;
        UpdatePrevData();
        if (report) onValueChanged.Invoke(normalizedPosition());
    }
    m_scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    m_prevPosition = m_content ? m_content->anchoredPosition() : Vector2::zero();
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
    m_hasPrev = true;
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    if (m_contentBounds.width <= m_viewBounds.width || Mathf::Approximately(m_contentBounds.width, m_viewBounds.width))
        return m_viewBounds.xMin() > m_contentBounds.xMin() ? 1.0f : 0.0f;
    // 0 means the left edges meet and 1 the right ones: 500 wide content starting 100 left of a
    // 200 wide view gives 100 / 300, about 0.33. Equal widths would divide by zero and are handled
    // above.
    return (m_viewBounds.xMin() - m_contentBounds.xMin()) / (m_contentBounds.width - m_viewBounds.width);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (m_contentBounds.height <= m_viewBounds.height || Mathf::Approximately(m_contentBounds.height, m_viewBounds.height))
        return m_viewBounds.yMin() > m_contentBounds.yMin() ? 1.0f : 0.0f;
    // Measured from the bottom, so 1 shows the top of the content.
    return (m_viewBounds.yMin() - m_contentBounds.yMin()) / (m_contentBounds.height - m_viewBounds.height);
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Slides the content so that value * hidden of it lies before the view's lower edge: with 300
// hidden, 0.5 puts its start 150 before the view's. The value is not clamped, and the horizontal
// and vertical switches do not apply, as the position is set directly.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_content.get();
    if (!content) return;
    UpdateBounds();
    float hidden = axis == 0 ? m_contentBounds.width - m_viewBounds.width : m_contentBounds.height - m_viewBounds.height;
    float viewMin = axis == 0 ? m_viewBounds.xMin() : m_viewBounds.yMin();
    float contentMin = axis == 0 ? m_contentBounds.xMin() : m_contentBounds.yMin();
    float targetMin = viewMin - value * hidden;
    Vector2 ap = content->anchoredPosition();
    float next = Get(ap, axis) + targetMin - contentMin;
    if (std::fabs(Get(ap, axis) - next) > 0.01f) {
        At(ap, axis) = next;
        content->SetAnchoredPosition(ap);
        // Stops a glide on this axis, which would otherwise carry the content away from the
        // requested place.
        At(m_velocity, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace Engine
