/*
 * Declares a base control that tracks pointer and selection state, and the button, toggle, slider
 * and dropdown built on it. Each derived control adds its own value or action and a public event
 * for listeners, while the base decides how a state looks. Plain setters and public fields only
 * store what they are given, so some changes need an explicit refresh. Toggles refer to their
 * group and register themselves with it while enabled. The polygon hit area is independent of the
 * controls.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

// One tint per state, multiplied by colorMultiplier before it reaches the target graphic's
// renderer.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// Has no entry for the normal state, which is shown by removing the override sprite.
struct SpriteState {
    Ref<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal", highlightedTrigger = "Highlighted", pressedTrigger = "Pressed",
                selectedTrigger = "Selected", disabledTrigger = "Disabled";
};

// A control that reacts to the pointer: its state is normal, highlighted, pressed, selected or disabled.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_OBJECT(Selectable, Behaviour)
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    // None also keeps a pointer press from selecting the control.
    enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Selectable() = default;
    Selectable(const Selectable& other) = default;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    // Interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;
    Transition transition() const { return m_transition; }
    // Takes effect at the next state change; call UpdateState to show it at once. The same holds
    // for the target graphic and the public colour, sprite and trigger fields.
    void SetTransition(Transition t) { m_transition = t; }
    Graphic* targetGraphic() const { return m_targetGraphic.get(); }
    void SetTargetGraphic(Graphic* g) { m_targetGraphic = Ref<Graphic>(g); }
    // Null both when there is no target and when the target is some other kind of graphic; sprite
    // swapping then does nothing.
    Image* image() const { return dynamic_cast<Image*>(m_targetGraphic.get()); }
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    NavigationMode navigation = NavigationMode::Automatic;

    SelectionState currentSelectionState() const;
    // The trigger last set by an animation transition.
    const std::string& lastTrigger() const { return m_lastTrigger; }
    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }
    bool hasSelection() const { return m_hasSelection; }
    void Select();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    // Shows the state on the target graphic (tint, sprite or animation trigger).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void UpdateState(bool instant = false);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    Ref<Graphic> m_targetGraphic;

private:
    friend struct UiRegistration;
    // These three flags record raw events, even while the control is not interactable.
    // currentSelectionState ranks them, so they need not exclude each other.
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
    std::string m_lastTrigger;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_OBJECT(Button, Selectable)
public:
    Button() = default;
    // onClick is not copied, so a copied button starts without listeners.
    Button(const Button& other) : Selectable(other) {}
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    // Calls the listeners while the button is active and interactable.
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_OBJECT(Toggle, Selectable)
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    Toggle() = default;
    // Copies the on state and the group reference but no listeners. The group does not count the
    // copy until it is enabled and registers.
    Toggle(const Toggle& other) : Selectable(other), toggleTransition(other.toggleTransition), m_isOn(other.m_isOn),
                                  m_group(other.m_group), m_graphic(other.m_graphic) {}

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool v) { Set(v, true); }
    // Silences the whole exchange: grouped toggles that go off as a result do not call their
    // listeners either.
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return m_group.get(); }
    void SetGroup(ToggleGroup* g);
    // Shown (alpha 1) when on.
    Graphic* graphic() const { return m_graphic.get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend struct UiRegistration;
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void PlayEffect();
    // On by default, so a group of new toggles can begin with several on; the Start methods of the
    // toggles and the group reduce them to one.
    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Behaviour {
    ENGINE_OBJECT(ToggleGroup, Behaviour)
public:
    ToggleGroup() = default;
    // Membership is not copied, because toggles add themselves through their own group reference.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}
    // Consulted when a toggle is switched off. Clearing it does not switch one on by itself;
    // EnsureValidState does that.
    bool allowSwitchOff = false;
    // The given toggle should already be on. Otherwise the last of the others finds none on as it
    // goes off, and switches itself back on unless allowSwitchOff is set.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    // Toggles leave when disabled, so a disabled one that is on does not count as the group's
    // active toggle.
    std::vector<Ref<Toggle>> m_toggles;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_OBJECT(Slider, Selectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    Slider() = default;
    Slider(const Slider& other) : Selectable(other), m_fillRect(other.m_fillRect), m_handleRect(other.m_handleRect),
                                  m_direction(other.m_direction), m_minValue(other.m_minValue), m_maxValue(other.m_maxValue),
                                  m_wholeNumbers(other.m_wholeNumbers), m_value(other.m_value) {}

    RectTransform* fillRect() const { return m_fillRect.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return m_handleRect.get(); }
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    float minValue() const { return m_minValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    // Clamped to the range, rounded when whole numbers.
    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Skips only the listeners; the value is still clamped and the visuals still move.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 when min equals max.
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // The press has already set the value, so dragging follows from the first movement instead of
    // waiting for the threshold.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

protected:
    void OnEnable() override;

private:
    friend struct UiRegistration;
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    // Clamped when stored by Set and OnEnable, and again by value() on reading.
    float m_value = 0;
};

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
    ENGINE_OBJECT(Dropdown, Selectable)
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };
    Dropdown() = default;
    // The copy starts closed and without listeners, but keeps the options and the chosen index.
    Dropdown(const Dropdown& other) : Selectable(other), options(other.options), m_captionText(other.m_captionText),
                                      m_captionImage(other.m_captionImage), m_value(other.m_value) {}

    // After editing this directly, call RefreshShownValue; neither the caption nor m_value follows
    // by itself.
    std::vector<OptionData> options;
    Text* captionText() const { return m_captionText.get(); }
    // Only stores the target; its text is written at the next RefreshShownValue.
    void SetCaptionText(Text* t) { m_captionText = Ref<Text>(t); }
    Image* captionImage() const { return m_captionImage.get(); }
    void SetCaptionImage(Image* i) { m_captionImage = Ref<Image>(i); }
    // An index into options. It is also 0 when the list is empty, so check the list before using
    // it.
    int value() const { return m_value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    UIEvent<int> onValueChanged;
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& items);
    void RefreshShownValue();
    // The list of options is shown after a click; choosing one closes it.
    bool IsExpanded() const { return m_expanded; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnCancel(BaseEventData& data) override;

protected:
    void Start() override { RefreshShownValue(); }

private:
    friend struct UiRegistration;
    void Set(int v, bool notify);
    Ref<Text> m_captionText;
    Ref<Image> m_captionImage;
    int m_value = 0;
    bool m_expanded = false;
};

// A 2D polygon hit area (state and an exact point test; no physics).
class PolygonCollider2D : public Behaviour {
    ENGINE_OBJECT(PolygonCollider2D, Behaviour)
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D& other) = default;
    // Corners in order around the outline, in local space. The last one joins the first, so the
    // first need not be repeated.
    std::vector<Vector2> points;
    // Shifts all points in local space, before the transform's rotation and scale apply.
    Vector2 offset;
    bool isTrigger = false;
    // Whether the world point lies inside the polygon (edges included).
    bool OverlapPoint(Vector2 worldPoint) const;
};

}  // namespace Engine
