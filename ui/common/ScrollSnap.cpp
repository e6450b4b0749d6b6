/*
 * Moves a scroll view's content until a chosen child sits at the viewport's centre, and hands out
 * a scale for each child by its horizontal distance from that centre. For snapping, the drag
 * handlers turn the content's displacement, or the nearest child, into a target index, and
 * Update() then eases the content there over several frames. Both helpers measure in the
 * viewport's local space through CenterIn, so their distances compare directly with content
 * offsets.
 */
#include "ui/common/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "core/util/WukMath.h"
#include "engine/ui/Layout.h"

namespace KyvGame {

namespace {

// Takes the pivot's place in the view and adds the midpoint of two opposite corners, since the
// pivot need not be the centre. A rect 100 wide with its pivot on the left edge has corners at x 0
// and 100, which adds 50. A null argument gives the origin.
Engine::Vector3 CenterIn(Engine::RectTransform* view, Engine::RectTransform* rect) {
    if (!view || !rect) return {0, 0, 0};
    // Positions written through anchors are placed on demand.
    view->SyncChain();
    rect->SyncChain();
    Engine::Vector3 corners[4];
    rect->GetLocalCorners(corners);
    Engine::Vector3 pivot = view->InverseTransformPoint(rect->position());
    return {pivot.x + (corners[0].x + corners[2].x) / 2, pivot.y + (corners[0].y + corners[2].y) / 2,
            pivot.z + (corners[0].z + corners[2].z) / 2};
}

Engine::RectTransform* ViewOf(Engine::ScrollRect* scroll) { return scroll ? scroll->viewRect() : nullptr; }

}  // namespace

void UICenterOnChild::Init(Engine::ScrollRect* scrollRect, float checkTheshold) {
    m_scrollRect = scrollRect;
    m_content = scrollRect ? scrollRect->content() : nullptr;
    m_xCheckThreshold = checkTheshold;
    if (!scrollRect) return;
    // Lets the first and last child reach the centre; a clamped or elastic view would pull the
    // content back to its edges.
    scrollRect->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    // With inertia on, the view would go on moving the content after release, against the easing
    // in Update().
    scrollRect->inertia = false;
    Engine::SceneObject* go = scrollRect->sceneObject();
    m_eventTrigger.Attach(go);
    // The handlers capture this, so the helper has to stay at the same address after Init.
    auto add = [this](Engine::EventTriggerType type, void (UICenterOnChild::*handler)()) {
        m_eventTrigger.Add(type, [this, handler](Engine::BaseEventData&) { (this->*handler)(); });
    };
    add(Engine::EventTriggerType::Drag, &UICenterOnChild::OnDrag);
    add(Engine::EventTriggerType::EndDrag, &UICenterOnChild::OnEndDrag);
    add(Engine::EventTriggerType::BeginDrag, &UICenterOnChild::OnStartDrag);
}

int UICenterOnChild::ChildCount() const { return m_content ? m_content->childCount() : 0; }

Engine::RectTransform* UICenterOnChild::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return dynamic_cast<Engine::RectTransform*>(m_content->GetChild(index));
}

Engine::RectTransform* UICenterOnChild::View() const { return ViewOf(m_scrollRect); }

Engine::Vector3 UICenterOnChild::GetCenter(Engine::RectTransform* rect) const { return CenterIn(View(), rect); }

void UICenterOnChild::OnStartDrag() {
    if (m_content) m_startX = m_content->anchoredPosition().x;
}

void UICenterOnChild::OnDrag() {
    // Stops a slide in progress so that Update() does not pull the content away from the pointer.
    m_isMoving = false;
    if (m_onDragCallback) m_onDragCallback(m_targetIdx);
}

int UICenterOnChild::MoveCount(float distance) const {
    // Past the threshold, one child plus one per whole item width dragged.
    return 1 + static_cast<int>(std::trunc(std::fabs(distance))) / m_itemSize;
}

void UICenterOnChild::OnEndDrag() {
    if (!m_content) return;
    if (m_xCheckThreshold == 0) {
        FindClosest();
        return;
    }
    // Positive when the content went right, which brings a lower index to the centre; hence the
    // subtraction below for positive values and the addition for negative ones.
    float a = m_content->anchoredPosition().x - m_startX;
    int count = ChildCount();
    int newIdx = m_targetIdx;
    if (a > m_xCheckThreshold) {
        if (m_isCanMoveMore) {
            if (m_itemSize == 0) return;
            newIdx = std::max(0, m_targetIdx - MoveCount(a));
        } else {
            newIdx = std::max(0, m_targetIdx - 1);
        }
    } else if (a < -m_xCheckThreshold) {
        if (m_isCanMoveMore) {
            if (m_itemSize == 0) return;
            newIdx = std::min(count - 1, m_targetIdx + MoveCount(a));
        } else if (m_targetIdx + 1 < count) {
            newIdx = m_targetIdx + 1;
        }
    }
    // The target callback reports changes only. The end callback and the slide follow either way,
    // so a drag below the threshold glides back to the old child.
    if (newIdx != m_targetIdx) {
        m_targetIdx = newIdx;
        if (m_callback) m_callback(newIdx);
    }
    if (m_endcallback) m_endcallback(m_targetIdx);
    m_isMoving = true;
}

void UICenterOnChild::FindClosest() {
    int count = ChildCount();
    if (count == 0) return;
    Engine::Vector3 c = GetCenter(View());
    int best = 0;
    float bestDist = 0;
    for (int i = 0; i < count; ++i) {
        Engine::Vector3 p = GetCenter(Child(i));
        float dx = p.x - c.x, dy = p.y - c.y, dz = p.z - c.z;
        float d = dx * dx + dy * dy + dz * dz;
        // Squared distances order the same as real ones, so no root is needed. The strict
        // comparison keeps the lower index on a tie.
        if (i == 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    m_targetIdx = best;
    if (m_callback) m_callback(best);
    m_isMoving = true;
}

void UICenterOnChild::CenterOnChild(int childIndex, bool isImmediately) {
    Engine::RectTransform* child = Child(childIndex);
    if (!child) return;
    // The layout has to be current before the child is measured, or the offset would come from old
    // positions.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_content);
    m_targetIdx = childIndex;
    if (isImmediately) {
        Engine::Vector3 d = GetCenter(child);
        Engine::Vector3 c = GetCenter(View());
        Engine::Vector2 pos = m_content->anchoredPosition();
        // Shifts the content by the child's offset, reversed: with the child at 150, the centre at
        // 0 and the content at -50, it goes to -200.
        m_content->SetAnchoredPosition({pos.x - (d.x - c.x), pos.y - (d.y - c.y)});
    } else {
        m_isMoving = true;
    }
    // Both callbacks fire right away, even when the slide has only been requested; the arrival is
    // reported by m_onEndMovingCallback from Update().
    if (m_callback) m_callback(m_targetIdx);
    if (m_endcallback) m_endcallback(m_targetIdx);
}

void UICenterOnChild::Update() {
    if (!m_isMoving || !m_content) return;
    if (Engine::RectTransform* child = Child(m_targetIdx)) {
        Engine::Vector3 d = GetCenter(child);
        Engine::Vector3 c = GetCenter(View());
        Engine::Vector2 pos = m_content->anchoredPosition();
        // Worked out again on each call from the present offset, so the slide follows a child
        // whose place in the content changes.
        Engine::Vector2 target{pos.x - (d.x - c.x), pos.y - (d.y - c.y)};
        float x = WukMath::SmoothDamp(pos.x, target.x, m_velocity.x, m_Elasticity);
        float y = WukMath::SmoothDamp(pos.y, target.y, m_velocity.y, m_Elasticity);
        m_content->SetAnchoredPosition({x, y});
        float speed = std::sqrt(m_velocity.x * m_velocity.x + m_velocity.y * m_velocity.y);
        // Still moving fast enough, so carry on next frame. Below a speed of 1, or when the target
        // child does not exist, the slide ends here.
        if (speed >= 1) return;
    }
    if (m_onEndMovingCallback) m_onEndMovingCallback(m_targetIdx);
    m_isMoving = false;
}

void UIScrollScale::Init(Engine::ScrollRect* view, float centerScale, float borderScale, float borderRange) {
    m_view = view;
    m_centerScale = centerScale;
    m_borderScale = borderScale;
    m_borderRange = borderRange;
    if (view) m_root = view->content();
    // Runs the first pass at once, so set the callback before Init if it should receive these
    // scales.
    Update();
}

Engine::Vector3 UIScrollScale::GetCenter(Engine::RectTransform* rect) const { return CenterIn(ViewOf(m_view), rect); }

void UIScrollScale::Update() {
    if (!m_root) return;
    float c = GetCenter(ViewOf(m_view)).x;
    for (int i = 0; i < m_root->childCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(m_root->GetChild(i));
        if (!child) continue;
        // std::clamp needs an upper bound not below the lower one, so a negative range is raised
        // to 0.
        float d = std::clamp(std::fabs(GetCenter(child).x - c), 0.0f, std::max(m_borderRange, 0.0f));
        // A range of 0 puts every child at the border.
        float f = m_borderRange > 0 ? std::clamp(d / m_borderRange, 0.0f, 1.0f) : 1.0f;
        // Linear between the two scales: from 1.08 to 0.95 with a range of 400, a child 200 away
        // gets 1.015.
        float scale = m_centerScale + (m_borderScale - m_centerScale) * f;
        if (m_callback) m_callback(child, scale);
    }
    // Comes after the callbacks, as they may have changed sizes that the layout depends on.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_root);
}

}  // namespace KyvGame
