/*
 * Declares pointer components for UI objects, driven by event system callbacks. UIButton extends
 * the engine's button and shares its press and protection state between the pointer handlers, the
 * per-frame step and the state changes. WukButton does not derive from it and keeps its own timers
 * and events. Click sounds go through static callback lists that take an int, one for UIButton and
 * one for UIButtonSound, so a sound player has to register with both. Copies take over settings
 * but start without press state and callbacks.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Material.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace WukGame {

// The numbers are explicit because the sound callbacks receive a plain int. The default 2 of
// clickSoundName and m_clickSound equals SOUND_TYPE_CLICK_BTN.
enum class UIButtonSoundType : int {
    SOUND_TYPE_NONE = 0,
    SOUND_TYPE_CLICK = 1,
    SOUND_TYPE_CLICK_BTN = 2,
    SOUND_TYPE_CLOSE_BTN = 3,
    SOUND_TYPE_POP_WINDOW = 4,
    SOUND_TYPE_COMMON_TAB = 5,
    SOUND_TYPE_CLICK_HERO_CUT_CARD = 1002,
    SOUND_TYPE_CLICK_LOGIN_START = 1003,
};

// The kit button: press-and-release scale animation, click sound, protection against double clicks,
// a gray look and a "no click" overlay while disabled.
class UIButton : public Engine::Button {
    ENGINE_OBJECT(UIButton, Engine::Button)
public:
    using PointerAction = std::function<void(Engine::PointerEventData&)>;

    UIButton() = default;
    UIButton(const UIButton& other);

    bool ClickScale = true;
    bool SpringScale = true;
    // A factor per axis on the scale found at the press, not an absolute scale: a button at 2
    // shrinks to 1.9.
    Engine::Vector3 ScaleSize{0.95f, 0.95f, 0.95f};
    float ScaleTime = 0.1f;
    float RecoverTime = 0.18f;
    // These are tweened to the button's own target scale, not relative to theirs, so they should
    // rest at the same scale as the button.
    std::vector<Engine::Ref<Engine::Transform>> ChlidObj;
    bool protect_Click = false;
    // Seconds of unscaled time after an accepted click, used only with protect_Click.
    float protectTime = 0.2f;
    bool isClickSound = true;
    int clickSoundName = 2;
    bool DisableEff = false;
    Engine::Ref<Engine::SceneObject> NoClickObj;
    // True while protection runs: releases and clicks are dropped, and a press reaches only
    // pointAction.
    bool actDiscard = false;
    float ClickRunTime = 0;
    std::function<void()> pointAction;
    // Set when a press starts the shrink and cleared when the recovery starts, not when it ends.
    bool IsClick = false;
    Engine::Vector3 originalScale;

    bool IsGray() const { return _IsGray; }
    // Only stores the wish; the look changes when the button next becomes disabled. SetGray
    // changes it at once.
    void SetIsGray(bool v) { _IsGray = v; }
    void SetGray(bool isGray);
    void InitListener(PointerAction pointerDownAction, PointerAction pointerUpAction);
    PointerAction& OnPointerDownAction() { return m_onPointerDownAction; }
    PointerAction& OnPointerUpAction() { return m_onPointerUpAction; }
    // Id of the latest scale tween on the button itself, 0 before the first animated press; it is
    // kept after that tween ends.
    uint64_t TweenId() const { return m_TweenId; }

    static void AddPlaySoundAction(std::function<void(int)> onClick);
    static void ClearPlaySoundActions() { PlaySoundActions().clear(); }
    // The gray copy of "Mat/UIMat", made once; null without the asset.
    static Engine::Material* GrayMaterial();

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void DoStateTransition(SelectionState state, bool instant) override;
    // The protection step, also offered under its old name.
    void LongPressConsistant() { StepProtection(); }

protected:
    void Update() override { StepProtection(); }
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    friend struct KitTypes;
    static std::vector<std::function<void(int)>>& PlaySoundActions();
    void StepProtection();
    void PlayRecover();
    void CollectGraphics();

    bool _IsGray = false;
    PointerAction m_onPointerDownAction, m_onPointerUpAction;
    uint64_t m_TweenId = 0;
    // Gathered once, on the first SetGray, so graphics have to be in place by then to follow the
    // gray look.
    std::vector<Engine::Ref<Engine::Graphic>> m_AllChildMg;
    bool m_graphicsCollected = false;
};

// A light pointer component: long press (start, fire, cancel) and a click repeating while held.
class WukButton : public Engine::Behaviour,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::IPointerExitHandler,
                  public Engine::IPointerClickHandler {
    ENGINE_OBJECT(WukButton, Engine::Behaviour)
public:
    WukButton() = default;
    WukButton(const WukButton& other)
        : Engine::Behaviour(other), durationThreshold(other.durationThreshold), m_enableCombo(other.m_enableCombo),
          startPoint(other.startPoint), m_interval(other.m_interval) {}

    // Seconds to hold before the long press fires; zero turns the long press events off, start and
    // cancel included.
    float durationThreshold = 0;
    bool m_enableCombo = false;
    // Seconds from the press to the first repeated click, after which m_interval applies. With 0.5
    // and 0.1 a held button clicks at about 0.5, 0.6 and 0.7.
    float startPoint = 0.5f;
    float m_interval = 0.1f;

    Engine::UIEvent<>& onLongPress() { return m_onLongPress; }
    Engine::UIEvent<>& onLongPressStart() { return m_onLongPressStart; }
    Engine::UIEvent<>& onLongPressCancel() { return m_onLongPressCancel; }
    Engine::UIEvent<>& onClick() { return m_onClick; }
    // Ends the repetition for the current press; the release can still click, and the next press
    // repeats again.
    void BreakClick() { m_isDown = false; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void Update() override;

private:
    Engine::UIEvent<> m_onLongPress, m_onLongPressStart, m_onLongPressCancel, m_onClick;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;
    bool m_isDown = false;
    float m_cd = 0;
};

// Forwards drag and press events to callbacks.
class UIDragListener : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
    ENGINE_OBJECT(UIDragListener, Engine::Behaviour)
public:
    using Action = std::function<void(Engine::PointerEventData&)>;
    UIDragListener() = default;
    // A copy starts without callbacks, so InitListener has to be called on it again.
    UIDragListener(const UIDragListener& other) : Engine::Behaviour(other) {}
    Action OnBeginDragAction, OnEndDragAction, OnDragAction, OnPointerDownAction, OnPointerUpAction;
    void InitListener(Action beginDrag, Action endDrag, Action drag, Action pointerDown, Action pointerUp);
    void OnBeginDrag(Engine::PointerEventData& d) override { Call(OnBeginDragAction, d); }
    void OnEndDrag(Engine::PointerEventData& d) override { Call(OnEndDragAction, d); }
    void OnDrag(Engine::PointerEventData& d) override { Call(OnDragAction, d); }
    void OnPointerDown(Engine::PointerEventData& d) override { Call(OnPointerDownAction, d); }
    void OnPointerUp(Engine::PointerEventData& d) override { Call(OnPointerUpAction, d); }

private:
    static void Call(const Action& a, Engine::PointerEventData& d) {
        // An empty std::function throws when called, so events nobody registered for are skipped
        // here.
        if (a) a(d);
    }
};

// Hands drags and scrolling on to the nearest enclosing scroll view, so buttons in lists still scroll.
class PassEventToScrollRect : public Engine::Behaviour,
                              public Engine::IBeginDragHandler,
                              public Engine::IEndDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IScrollHandler {
    ENGINE_OBJECT(PassEventToScrollRect, Engine::Behaviour)
public:
    PassEventToScrollRect() = default;
    PassEventToScrollRect(const PassEventToScrollRect& other) = default;
    // When false the events end here rather than reaching the scroll view, as this component still
    // handles them.
    bool isNeedPassEvent = true;
    void OnBeginDrag(Engine::PointerEventData& d) override { Pass(d, Engine::EventTriggerType::BeginDrag); }
    void OnEndDrag(Engine::PointerEventData& d) override { Pass(d, Engine::EventTriggerType::EndDrag); }
    void OnDrag(Engine::PointerEventData& d) override { Pass(d, Engine::EventTriggerType::Drag); }
    void OnScroll(Engine::PointerEventData& d) override { Pass(d, Engine::EventTriggerType::Scroll); }

private:
    void Pass(Engine::PointerEventData& data, Engine::EventTriggerType kind);
};

}  // namespace WukGame

// Plays the click sound for objects that are not kit buttons.
class UIButtonSound : public Engine::Behaviour, public Engine::IPointerClickHandler {
    ENGINE_OBJECT(UIButtonSound, Engine::Behaviour)
public:
    UIButtonSound() = default;
    UIButtonSound(const UIButtonSound& other) : Engine::Behaviour(other), m_clickSound(other.m_clickSound) {}
    int m_clickSound = 2;
    static void AddPlaySoundAction(std::function<void(int)> onClick);
    // The list is static, so this silences every UIButtonSound at once until something registers
    // again.
    static void ClearPlaySoundActions() { Actions().clear(); }
    void OnPointerClick(Engine::PointerEventData& data) override;

private:
    static std::vector<std::function<void(int)>>& Actions();
};
