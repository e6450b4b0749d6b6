/*
 * Turns the end of a drag into a choice of target child and then slides the content until that
 * child's centre meets the viewport's. The drag handlers or CenterOnChild set the target index and
 * the moving flag; Update, called every frame, does the sliding and clears the flag on landing.
 * UIScrollScale works beside it without sharing state, mapping each child's distance from the
 * centre to a scale that it hands to its callback. Both measure in the viewport's local
 * coordinates.
 */
#include "ui/framework/UICenterOnChild.h"

#include <cmath>
#include <limits>

#include "core/app/GameTime.h"
#include "engine/ui/Layout.h"

namespace KyvGame {

namespace {
// The centre of a rect in the viewport's local coordinates.
Engine::Vector2 CenterIn(const Engine::ScrollRect* scroll, Engine::RectTransform* rect) {
    // A null rect or view gives (0, 0), which a caller cannot tell from a real centre at the
    // origin.
    Engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (rect == nullptr || view == nullptr) return {};
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre of the rect.
    Engine::Vector3 local = view->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    return {local.x, local.y};
}
}  // namespace

void UICenterOnChild::Init(Engine::ScrollRect* scrollRect, float checkTheshold) {
    m_scrollRect = scrollRect;
    m_xCheckThreshold = checkTheshold;
    if (scrollRect == nullptr) return;
    m_content = scrollRect->content();
    // Unrestricted movement lets the first and last child reach the centre too, and with inertia
    // off the scroll view's own glide does not compete with Update.
    scrollRect->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    scrollRect->inertia = false;
    Engine::SceneObject* go = scrollRect->sceneObject();
    auto* trigger = go->GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = go->AddComponent<Engine::EventTrigger>();
    auto add = [trigger](Engine::EventTriggerType kind, std::function<void(Engine::BaseEventData&)> fn) {
        Engine::EventTrigger::Entry entry;
        entry.eventID = kind;
        entry.callback.AddListener(std::move(fn));
        trigger->triggers.push_back(std::move(entry));
    };
    // The entries are appended and hold `this`, so call Init once per object and keep the object
    // at its address for as long as the trigger can fire.
    add(Engine::EventTriggerType::Drag, [this](Engine::BaseEventData& d) { OnDrag(d); });
    add(Engine::EventTriggerType::EndDrag, [this](Engine::BaseEventData& d) { OnEndDrag(d); });
    add(Engine::EventTriggerType::BeginDrag, [this](Engine::BaseEventData& d) { OnStartDrag(d); });
}

Engine::Vector2 UICenterOnChild::GetCenter(Engine::RectTransform* rect) const { return CenterIn(m_scrollRect.get(), rect); }

Engine::Vector2 UICenterOnChild::ViewCenter() const {
    return GetCenter(m_scrollRect ? m_scrollRect->viewRect() : nullptr);
}

int UICenterOnChild::ChildCount() const { return m_content ? m_content->childCount() : 0; }

Engine::RectTransform* UICenterOnChild::Child(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return Engine::RectTransform::Of(m_content->GetChild(i));
}

void UICenterOnChild::OnStartDrag(Engine::BaseEventData&) {
    if (m_content) m_startX = m_content->anchoredPosition().x;
}

// A finger on the view takes over from a slide under way. The callback gets the target chosen
// before this drag.
void UICenterOnChild::OnDrag(Engine::BaseEventData&) {
    m_isMoving = false;
    if (m_onDragCallback) m_onDragCallback(m_targetIdx);
}

// Integer division, so the caller must rule out an item size of 0. A drag of 450 with items of 200
// gives 1 + 450 / 200 = 3.
int UICenterOnChild::MoveMoreCount(float distance) const {
    // One child for passing the threshold, and one more per whole item dragged.
    return 1 + static_cast<int>(std::trunc(distance)) / m_itemSize;
}

void UICenterOnChild::OnEndDrag(Engine::BaseEventData&) {
    if (!m_content) return;
    // With no threshold the nearest child wins, and m_endcallback is not called on this path.
    if (m_xCheckThreshold == 0) {
        FindClosest();
        return;
    }
    float a = m_content->anchoredPosition().x - m_startX;
    int index = m_targetIdx;
    int count = ChildCount();
    // Content dragged to the right brings earlier children into view, so the index goes down; to
    // the left it goes up. Both stop at the ends of the list.
    if (a > m_xCheckThreshold) {
        if (m_isCanMoveMore) {
            if (m_itemSize == 0) return;
            index = std::max(0, m_targetIdx - MoveMoreCount(std::abs(a)));
        } else {
            index = std::max(0, m_targetIdx - 1);
        }
    } else if (a < -m_xCheckThreshold) {
        if (m_isCanMoveMore) {
            if (m_itemSize == 0) return;
            index = std::min(count - 1, m_targetIdx + MoveMoreCount(std::abs(a)));
        } else if (m_targetIdx + 1 < count) {
            index = m_targetIdx + 1;
        }
    }
    // The target callback hears changes only, but the end callback and the slide follow either
    // way, so a drag that fell short is pulled back to its child.
    if (index != m_targetIdx) {
        m_targetIdx = index;
        if (m_callback) m_callback(index);
    }
    if (m_endcallback) m_endcallback(m_targetIdx);
    m_isMoving = true;
}

void UICenterOnChild::FindClosest() {
    int count = ChildCount();
    if (count == 0) return;
    Engine::Vector2 c = ViewCenter();
    float best = std::numeric_limits<float>::infinity();
    int target = 0;
    for (int i = 0; i < count; ++i) {
        float d = (GetCenter(Child(i)) - c).sqrMagnitude();
        // The strict comparison keeps the lower index when two children are equally near.
        if (d < best) {
            best = d;
            target = i;
        }
    }
    m_targetIdx = target;
    if (m_callback) m_callback(target);
    m_isMoving = true;
}

void UICenterOnChild::CenterOnChild(int childIndex, bool isImmediately) {
    if (childIndex < 0 || childIndex >= ChildCount()) return;
    // Child positions must be up to date before their centres are measured below.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_content.get());
    m_targetIdx = childIndex;
    if (isImmediately) {
        Engine::Vector2 d = GetCenter(Child(childIndex)) - ViewCenter();
        // Moving the content by the negative offset centres the child: one that lies 200 to the
        // right moves the content 200 to the left.
        m_content->SetAnchoredPosition(m_content->anchoredPosition() - d);
    } else {
        m_isMoving = true;
    }
    if (m_callback) m_callback(m_targetIdx);
    if (m_endcallback) m_endcallback(m_targetIdx);
}

void UICenterOnChild::Update() {
    if (!m_isMoving) return;
    if (Engine::RectTransform* child = Child(m_targetIdx)) {
        Engine::Vector2 d = GetCenter(child) - ViewCenter();
        Engine::Vector2 pos = m_content->anchoredPosition();
        Engine::Vector2 target = pos - d;
        float inf = std::numeric_limits<float>::infinity();
        // SmoothDamp reads and updates m_velocity, which therefore has to last from frame to
        // frame.
        pos.x = Engine::Mathf::SmoothDamp(pos.x, target.x, m_velocity.x, m_Elasticity, inf, GameTime::deltaTime);
        pos.y = Engine::Mathf::SmoothDamp(pos.y, target.y, m_velocity.y, m_Elasticity, inf, GameTime::deltaTime);
        m_content->SetAnchoredPosition(pos);
        // The slide ends by speed, not position, so the content may rest slightly off the exact
        // centre. A target index without a child ends it at once.
        if (m_velocity.magnitude() >= 1) return;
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
    // Runs one pass right away, so a callback set before Init gets its scales here.
    Update();
}

Engine::Vector2 UIScrollScale::GetCenter(Engine::RectTransform* rect) const { return CenterIn(m_view.get(), rect); }

void UIScrollScale::Update() {
    if (!m_root) return;
    float c = GetCenter(m_view ? m_view->viewRect() : nullptr).x;
    for (int i = 0; i < m_root->childCount(); ++i) {
        Engine::RectTransform* child = Engine::RectTransform::Of(m_root->GetChild(i));
        if (child == nullptr) continue;
        // Distances beyond the range count as the range, which must not be negative. With range
        // 400, centre 1.08 and border 0.95, a child 200 away gets f = 0.5 and scale 1.015; a range
        // of 0 gives every child the centre scale.
        float d = std::clamp(std::abs(GetCenter(child).x - c), 0.0f, m_borderRange);
        float f = m_borderRange > 0 ? std::clamp(d / m_borderRange, 0.0f, 1.0f) : 0.0f;
        float scale = m_centerScale + (m_borderScale - m_centerScale) * f;
        if (m_callback) m_callback(child, scale);
    }
    // After the loop, so that changes the callback made to the children are laid out once per
    // pass.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_root.get());
}

}  // namespace KyvGame
