/*
 * Implements the kit's pointer components. On a UIButton a press records the current scale and
 * starts a shrink tween, a release or an interruption tweens back, and a click plays sounds, runs
 * the listeners and may start a protection period. Two flags tie these steps together: IsClick
 * holds from an animated press until recovery starts, actDiscard holds during protection, and
 * clicks are dropped while either is set. WukButton instead times long presses and repeated clicks
 * in Update from what the press stored.
 */
#include "ui/framework/kit/UIButton.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "startup/resource/DResources.h"

namespace WukGame {

namespace {

Engine::Vector3 Mul(Engine::Vector3 a, Engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

// ---- UIButton

UIButton::UIButton(const UIButton& other)
    : Engine::Button(other), ClickScale(other.ClickScale), SpringScale(other.SpringScale), ScaleSize(other.ScaleSize),
      ScaleTime(other.ScaleTime), RecoverTime(other.RecoverTime), ChlidObj(other.ChlidObj),
      protect_Click(other.protect_Click), protectTime(other.protectTime), isClickSound(other.isClickSound),
      clickSoundName(other.clickSoundName), DisableEff(other.DisableEff), NoClickObj(other.NoClickObj),
      _IsGray(other._IsGray) {}

std::vector<std::function<void(int)>>& UIButton::PlaySoundActions() {
    static std::vector<std::function<void(int)>> actions;
    return actions;
}

void UIButton::AddPlaySoundAction(std::function<void(int)> onClick) {
    if (onClick) PlaySoundActions().push_back(std::move(onClick));
}

Engine::Material* UIButton::GrayMaterial() {
    // A copy: enabling the keyword on the shared asset would gray every other user of it.
    static Engine::Ref<Engine::Material> gray;
    // A failed load leaves the holder empty, so the next call tries again; after a success the
    // same copy serves all callers.
    if (!gray) {
        Engine::Material* base = DResources::LoadResourceAsset<Engine::Material>("Mat/UIMat");
        if (base == nullptr) return nullptr;
        gray = Engine::Material::CreateCopy(base);
        gray->EnableKeyword("GRAY_ON");
    }
    return gray.get();
}

void UIButton::InitListener(PointerAction pointerDownAction, PointerAction pointerUpAction) {
    m_onPointerDownAction = std::move(pointerDownAction);
    m_onPointerUpAction = std::move(pointerUpAction);
}

void UIButton::CollectGraphics() {
    // The flag is set only once a scene object exists, so a call made too early does not lock in
    // an empty list.
    if (m_graphicsCollected || !sceneObject()) return;
    m_graphicsCollected = true;
    for (Engine::Graphic* g : sceneObject()->GetComponentsInChildren<Engine::Graphic>(false)) m_AllChildMg.emplace_back(g);
}

void UIButton::SetGray(bool isGray) {
    CollectGraphics();
    Engine::Material* mat = isGray ? GrayMaterial() : nullptr;
    for (auto& g : m_AllChildMg)
        if (g) g->SetMaterial(mat);
}

void UIButton::OnPointerDown(Engine::PointerEventData& data) {
    if (pointAction) pointAction();
    if (actDiscard || IsClick) return;
    Engine::Button::OnPointerDown(data);
    if (m_onPointerDownAction) m_onPointerDownAction(data);
    Engine::Transform* t = transform();
    // A tween already on the transform rules out the shrink: its halfway scale would be stored as
    // originalScale and the button would recover to the wrong size. IsClick then stays false, so
    // the click itself still goes through.
    if (!ClickScale || !IsInteractable() || t == nullptr || Engine::Tweens::IsTweening(t)) return;
    if (m_TweenId != 0) Engine::Tweens::Kill(m_TweenId);
    originalScale = t->localScale();
    IsClick = true;
    Engine::Vector3 target = Mul(originalScale, ScaleSize);
    m_TweenId = Engine::Tweens::LocalScale(t, target, ScaleTime).SetUpdate(true).id();
    for (auto& child : ChlidObj)
        if (child) Engine::Tweens::LocalScale(child.get(), target, ScaleTime).SetUpdate(true);
}

void UIButton::PlayRecover() {
    Engine::Transform* t = transform();
    if (t == nullptr) return;
    IsClick = false;
    // A resting scale of practically zero would leave the button invisible, so anything shorter
    // than 1e-5 recovers to one instead.
    Engine::Vector3 target = originalScale.sqrMagnitude() < 1e-10f ? Engine::Vector3(1, 1, 1) : originalScale;
    Engine::Ease ease = SpringScale ? Engine::Ease::OutBack : Engine::Ease::Linear;
    Engine::Ref<Engine::Transform> self(t);
    m_TweenId = Engine::Tweens::LocalScale(t, target, RecoverTime)
                    .SetUpdate(true)
                    .SetEase(ease)
                    .OnComplete([self] {
                        if (self) Engine::Tweens::KillAll(self.get());
                    })
                    .id();
    for (auto& child : ChlidObj)
        if (child) Engine::Tweens::LocalScale(child.get(), target, RecoverTime).SetUpdate(true).SetEase(ease);
}

void UIButton::OnPointerUp(Engine::PointerEventData& data) {
    if (actDiscard) return;
    Engine::Button::OnPointerUp(data);
    if (m_onPointerUpAction) m_onPointerUpAction(data);
    // The release comes before the click. PlayRecover clears IsClick here, otherwise
    // OnPointerClick would drop the click that belongs to this press.
    if (Engine::RectTransform::Of(transform()) != nullptr && ClickScale && IsInteractable() && IsClick) PlayRecover();
}

void UIButton::OnPointerClick(Engine::PointerEventData& data) {
    if (actDiscard || IsClick) return;
    const bool interactable = IsInteractable();
    if (isClickSound && interactable) {
        // Iterates over a copy, so a callback may register or clear callbacks without invalidating
        // the loop.
        auto actions = PlaySoundActions();
        for (auto& a : actions) a(clickSoundName);
    }
    Engine::Button::OnPointerClick(data);
    if (protect_Click && interactable) {
        actDiscard = true;
        ClickRunTime = protectTime;
    }
}

void UIButton::StepProtection() {
    if (!actDiscard) return;
    // Unscaled, so a frozen game time does not leave the button dead.
    if (ClickRunTime > 0) ClickRunTime -= Engine::Time::unscaledDeltaTime();
    else actDiscard = false;
}

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    Engine::Button::DoStateTransition(state, instant);
    if (state == SelectionState::Disabled && !IsInteractable()) {
        if (NoClickObj) NoClickObj->SetActive(true);
        SetGray(_IsGray);
        // After disabling in mid-press OnPointerUp finds the button not interactable and skips the
        // recovery, so it has to start here.
        if (IsClick) PlayRecover();
    } else if (state == SelectionState::Normal && IsInteractable()) {
        if (NoClickObj) NoClickObj->SetActive(false);
        if (_IsGray) SetGray(false);
    }
}

void UIButton::OnApplicationFocus(bool) {
    // Runs on gaining and losing focus alike. A release that happens outside the application may
    // not arrive, which would leave the button shrunk and deaf to clicks.
    if (ClickScale && IsInteractable() && IsClick) PlayRecover();
}

void UIButton::OnDestroy() {
    if (m_TweenId > 0) Engine::Tweens::Kill(m_TweenId);
    for (auto& child : ChlidObj)
        if (child) Engine::Tweens::KillAll(child.get());
    Engine::Button::OnDestroy();
}

// ---- WukButton

void WukButton::OnPointerDown(Engine::PointerEventData&) {
    if (durationThreshold > 0) {
        timePressStarted = Engine::Time::unscaledTime();
        isPointerDown = true;
        longPressTriggered = false;
        m_onLongPressStart.Invoke();
    }
    m_cd = startPoint;
    m_isDown = m_enableCombo;
    // Written back to the field. An interval of zero would keep the while loop in Update from ever
    // ending.
    m_interval = std::max(m_interval, 0.01f);
}

void WukButton::Update() {
    if (isPointerDown && !longPressTriggered && Engine::Time::unscaledTime() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        m_onLongPress.Invoke();
    }
    if (!m_isDown) return;
    // Unscaled, like the long press.
    m_cd -= Engine::Time::unscaledDeltaTime();
    // Catches up after a long frame: m_cd at -0.25 with an interval of 0.1 gives three clicks and
    // ends at 0.05. The active check sits inside because a listener may switch the component off
    // between two of them.
    while (m_cd < 0) {
        m_cd += m_interval;
        if (isActiveAndEnabled()) m_onClick.Invoke();
    }
}

void WukButton::OnPointerUp(Engine::PointerEventData&) {
    if (durationThreshold > 0) m_onLongPressCancel.Invoke();
    isPointerDown = false;
    m_isDown = false;
}

void WukButton::OnPointerExit(Engine::PointerEventData&) {
    if (durationThreshold > 0) m_onLongPressCancel.Invoke();
    isPointerDown = false;
}

void WukButton::OnPointerClick(Engine::PointerEventData&) {
    // The flag outlives the release and is reset by the next timed press, so letting go after a
    // long press gives no click.
    if (!longPressTriggered) m_onClick.Invoke();
}

// ---- UIDragListener, PassEventToScrollRect

void UIDragListener::InitListener(Action beginDrag, Action endDrag, Action drag, Action pointerDown, Action pointerUp) {
    OnBeginDragAction = std::move(beginDrag);
    OnEndDragAction = std::move(endDrag);
    OnDragAction = std::move(drag);
    OnPointerDownAction = std::move(pointerDown);
    OnPointerUpAction = std::move(pointerUp);
}

void PassEventToScrollRect::Pass(Engine::PointerEventData& data, Engine::EventTriggerType kind) {
    if (!isNeedPassEvent || !transform()) return;
    // Starts at the parent and stops at the first scroll view, so with nested views the outer one
    // gets nothing from here.
    for (Engine::Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        if (t->sceneObject()->GetComponent<Engine::ScrollRect>() != nullptr) {
            Engine::ExecuteEvents::Execute(t->sceneObject(), data, kind);
            return;
        }
}

}  // namespace WukGame

// ---- UIButtonSound

std::vector<std::function<void(int)>>& UIButtonSound::Actions() {
    static std::vector<std::function<void(int)>> actions;
    return actions;
}

void UIButtonSound::AddPlaySoundAction(std::function<void(int)> onClick) {
    if (onClick) Actions().push_back(std::move(onClick));
}

void UIButtonSound::OnPointerClick(Engine::PointerEventData&) {
    auto actions = Actions();
    for (auto& a : actions) a(m_clickSound);
}
