/*
 * Turns pointer, selection and submit events into control states, visuals and value callbacks. The
 * base handlers record flags, UpdateState reduces them to one state, and DoStateTransition shows
 * it. Toggle, Slider and Dropdown each pass value changes through a Set method that ignores an
 * unchanged value and stores the new one before notifying. Grouped toggles call back into each
 * other through ToggleGroup, and that early return is what ends the recursion. The polygon test at
 * the end shares no state with the controls.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentQuery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

// Fills in the target only when none was assigned, so an explicit choice of graphic survives.
void Selectable::Awake() {
    if (!m_targetGraphic) m_targetGraphic = Ref<Graphic>(detail::HeldComponent<Graphic>(sceneObject()));
}

// UpdateState does nothing while the control is disabled, so changes made in that time are shown
// here.
void Selectable::OnEnable() { UpdateState(true); }

// Forgets the pointer and selection flags, so the control does not come back pressed or
// highlighted from events that came before it was disabled.
void Selectable::OnDisable() {
    m_pointerInside = m_pointerDown = m_hasSelection = false;
}

void Selectable::SetInteractable(bool v) {
    if (m_interactable == v) return;
    // Stored before the deselection below, so that an OnDeselect arriving during it already
    // resolves to Disabled.
    m_interactable = v;
    if (!v) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == sceneObject()) es->SetSelectedGameObject(nullptr);
    }
    UpdateState();
}

// The groups are asked anew rather than cached, so a change in a group above reaches the visuals
// only with the next UpdateState.
bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::AllowsInteraction(sceneObject()); }

// The order of the tests is the priority, since several flags can be set at once. After a left
// press that also selects, the state is Pressed; on release over the control it becomes Selected,
// not Highlighted, because selection is tested before hovering.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateState(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

// Applies the look for the state at once. Subclasses can override this to show states differently,
// while the choice of state stays in currentSelectionState.
void Selectable::DoStateTransition(SelectionState state, bool) {
    switch (m_transition) {
    case Transition::ColorTint: {
        Color c = state == SelectionState::Normal        ? colors.normalColor
                  : state == SelectionState::Highlighted ? colors.highlightedColor
                  : state == SelectionState::Pressed     ? colors.pressedColor
                  : state == SelectionState::Selected    ? colors.selectedColor
                                                         : colors.disabledColor;
        if (Graphic* g = m_targetGraphic.get()) g->canvasRenderer()->SetColor(c * colors.colorMultiplier);
        break;
    }
    case Transition::SpriteSwap: {
        // Normal gives null, which removes the override so that the image's own sprite shows
        // again. A state with no sprite assigned ends the same way.
        Sprite* s = state == SelectionState::Highlighted ? spriteState.highlightedSprite.get()
                    : state == SelectionState::Pressed   ? spriteState.pressedSprite.get()
                    : state == SelectionState::Selected  ? spriteState.selectedSprite.get()
                    : state == SelectionState::Disabled  ? spriteState.disabledSprite.get()
                                                         : nullptr;
        if (Image* img = image()) img->SetOverrideSprite(s);
        break;
    }
    // Only records the trigger name, for lastTrigger() to return.
    case Transition::Animation:
        m_lastTrigger = state == SelectionState::Normal        ? animationTriggers.normalTrigger
                        : state == SelectionState::Highlighted ? animationTriggers.highlightedTrigger
                        : state == SelectionState::Pressed     ? animationTriggers.pressedTrigger
                        : state == SelectionState::Selected    ? animationTriggers.selectedTrigger
                                                               : animationTriggers.disabledTrigger;
        break;
    case Transition::None:
        break;
    }
}

// Does nothing while the event system is in the middle of a selection change, so a call from a
// select or deselect handler cannot start a nested one.
void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (es && !es->alreadySelecting()) es->SetSelectedGameObject(sceneObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    UpdateState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    // Selecting comes before m_pointerDown is set: an OnSelect during it may show Selected, and
    // the update at the end then settles on Pressed.
    if (IsInteractable() && navigation != NavigationMode::None) Select();
    // Set even when the control is not interactable. The state stays Disabled, as that test comes
    // first, but turns to Pressed if interaction is allowed while the button is held.
    m_pointerDown = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
    UpdateState();
}

void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
    UpdateState();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
    UpdateState();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (m_group.get() == g) return;
    // A disabled toggle was already taken out of the group by OnDisable, so only an enabled one
    // has to leave here.
    if (m_group && isActiveAndEnabled()) m_group->UnregisterToggle(this);
    m_group = Ref<ToggleGroup>(g);
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        // A toggle that joins while on wins: the others in the group are switched off, with
        // callbacks.
        if (m_isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    m_graphic = Ref<Graphic>(g);
    PlayEffect();
}

// Shows the on state through the alpha of m_graphic, separately from the tint that state
// transitions put on the target graphic.
void Toggle::PlayEffect() {
    if (Graphic* g = m_graphic.get()) g->canvasRenderer()->SetAlpha(m_isOn ? 1.0f : 0.0f);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (m_group) m_group->RegisterToggle(this);
    PlayEffect();
}

void Toggle::OnDisable() {
    if (m_group) m_group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() {
    // Settles start-up conflicts silently: toggles switched off here do not call their listeners.
    if (m_group && m_isOn) m_group->NotifyToggleOn(this, false);
    PlayEffect();
}

// With A on and B being switched on, B stores true and notifies the group, which calls Set(false)
// on A. A finds B on, so it stays off. A's listeners therefore hear false before B's hear true.
void Toggle::Set(bool value, bool notify) {
    if (m_isOn == value) return;
    m_isOn = value;
    ToggleGroup* g = m_group.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // m_isOn is already updated, so AnyTogglesOn sees the new value. Switching off the last
        // toggle finds none on and, unless allowSwitchOff is set, puts this one back on.
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            m_isOn = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect();
    // Passes m_isOn rather than value, because the group rule may have reversed the request.
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

void ToggleGroup::RegisterToggle(Toggle* t) { detail::AddUnique(m_toggles, t); }
void ToggleGroup::UnregisterToggle(Toggle* t) { detail::RemoveItem(m_toggles, t); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates over a copy, since a listener called in the loop may enable, disable or regroup
    // toggles and so change m_toggles.
    auto toggles = m_toggles;
    for (auto& r : toggles) {
        Toggle* t = r.get();
        if (!t || t == toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : m_toggles)
        if (r && r->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : m_toggles)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

// First means earliest in m_toggles, not most recently switched on; null when none is on.
Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto a = ActiveToggles();
    return a.empty() ? nullptr : a.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Lifted for the loop, because Toggle::Set would otherwise switch the last toggle straight
    // back on.
    allowSwitchOff = true;
    auto toggles = m_toggles;
    for (auto& r : toggles) {
        if (!r) continue;
        if (sendCallback) r->SetIsOn(false);
        else r->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

// Repairs both broken cases: with none on, the first registered toggle is switched on unless
// allowSwitchOff is set; with several on, the earliest stays and the rest go off.
void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> on = ActiveToggles();
    if (!allowSwitchOff && on.empty() && !m_toggles.empty() && m_toggles.front()) {
        m_toggles.front()->SetIsOn(true);
        // Set skips the group while the group is inactive, so the notification is made here as
        // well. Toggles already off return early from it.
        NotifyToggleOn(m_toggles.front().get());
        return;
    }
    if (on.size() > 1) NotifyToggleOn(on.front());
}

float Slider::ClampValue(float v) const {
    // Sorting the bounds lets a range run backwards: a minimum of 10 and a maximum of 0 clamp to
    // 0..10.
    float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const { return ClampValue(m_value); }

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below. A reversed range needs no special case: 4 between
    // 10 and 0 gives -6 / -10 = 0.6.
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0;
    return Mathf::Clamp01((value() - m_minValue) / (m_maxValue - m_minValue));
}

void Slider::SetNormalizedValue(float v) { SetValue(m_minValue + (m_maxValue - m_minValue) * Mathf::Clamp01(v)); }

void Slider::Set(float v, bool notify) {
    float c = ClampValue(v);
    if (m_value == c) return;
    m_value = c;
    // The visuals are brought up to date before the callback, so listeners see a slider that
    // matches its value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(c);
}

void Slider::SetFillRect(RectTransform* r) {
    m_fillRect = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    m_handleRect = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

// Clamps the value again and notifies if that moves it: raising the minimum to 3 with a value of 1
// sends 3 to the listeners.
void Slider::SetMinValue(float v) {
    m_minValue = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_maxValue = v;
    Set(m_value, true);
    // Needed although Set may redraw. Raising the maximum from 10 to 20 leaves a value of 5 alone,
    // so Set returns early, yet the normalised position falls from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    m_wholeNumbers = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Clamped directly rather than through Set, so enabling a slider never calls onValueChanged.
    m_value = ClampValue(m_value);
    UpdateVisuals();
}

// Positions the parts by anchors, as fractions of their parents. At a normalised value of 0.25,
// RightToLeft makes the fill span x from 0.75 to 1 and puts both handle anchors at x 0.75. Across
// the sliding axis the anchors span 0 to 1.
void Slider::UpdateVisuals() {
    int axis = (m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft) ? 0 : 1;
    bool reverse = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    float n = normalizedValue();
    if (RectTransform* fill = m_fillRect.get()) {
        Vector2 amin = Vector2::zero(), amax = Vector2::one();
        if (reverse) (axis == 0 ? amin.x : amin.y) = 1 - n;
        else (axis == 0 ? amax.x : amax.y) = n;
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = m_handleRect.get()) {
        Vector2 amin = Vector2::zero(), amax = Vector2::one();
        float at = reverse ? 1 - n : n;
        (axis == 0 ? amin.x : amin.y) = at;
        (axis == 0 ? amax.x : amax.y) = at;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    // Measures in the parent of the handle, or else of the fill, because their anchors are
    // fractions of that rectangle. Any other area would let the handle drift from the pointer.
    if (m_handleRect) area = RectTransform::Of(m_handleRect->parent());
    if (!area && m_fillRect) area = RectTransform::Of(m_fillRect->parent());
    if (!area) area = RectTransform::Of(transform());
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, data.pressEventCamera, local))
        return;
    Rect r = area->rect();
    int axis = (m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft) ? 0 : 1;
    bool reverse = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Subtracting the rectangle's edge makes the position independent of the pivot. With a width
    // of 200 and r.x = -100, a local x of 50 gives 150 / 200 = 0.75, and a reversed slider takes
    // 0.25.
    float n = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base runs first for selection and the pressed state; the value then jumps to the pressed
    // point without waiting for a drag.
    Selectable::OnPointerDown(data);
    if (IsInteractable() && data.button == PointerEventData::InputButton::Left) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable() && data.button == PointerEventData::InputButton::Left) UpdateDrag(data);
}

void Dropdown::Set(int v, bool notify) {
    int count = static_cast<int>(options.size());
    // An empty list is handled apart, because std::clamp is undefined when the upper bound, here
    // -1, lies below the lower. With three options, 7 becomes 2 and -1 becomes 0.
    int c = count == 0 ? 0 : std::clamp(v, 0, count - 1);
    if (c == m_value) return;
    m_value = c;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(c);
}

// Resets the value to 0 without calling onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& items) {
    options.insert(options.end(), items.begin(), items.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options list is public and can shrink without m_value following, so the index is checked
    // here; out of range, the caption is emptied and its image disabled.
    const OptionData* o = m_value >= 0 && m_value < static_cast<int>(options.size()) ? &options[static_cast<size_t>(m_value)] : nullptr;
    if (Text* t = m_captionText.get()) t->SetText(o ? o->text : "");
    if (Image* i = m_captionImage.get()) {
        i->SetSprite(o ? o->image.get() : nullptr);
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::Show() {
    if (isActiveAndEnabled() && IsInteractable()) m_expanded = true;
}

void Dropdown::Hide() { m_expanded = false; }

// A click only opens: clicking again while expanded leaves it open, and closing goes through Hide.
void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

bool PolygonCollider2D::OverlapPoint(Vector2 world) const {
    if (points.size() < 3) return false;
    // Uses the collider's own z so that the tested point lies at the depth of its transform. The
    // offset is then subtracted, since the points are stored relative to it.
    Vector3 l = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    Vector2 p{l.x - offset.x, l.y - offset.y};
    bool inside = false;
    size_t n = points.size();
    // j trails i by one and starts at the last point, so the first pass covers the closing edge.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = points[i], b = points[j];
        // On an edge counts as inside.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A cross product near zero puts the point on the edge's line; the range checks then limit
        // it to the segment between a and b.
        if (std::fabs(cross) < 1e-5f && p.x >= std::min(a.x, b.x) - 1e-5f && p.x <= std::max(a.x, b.x) + 1e-5f &&
            p.y >= std::min(a.y, b.y) - 1e-5f && p.y <= std::max(a.y, b.y) + 1e-5f)
            return true;
        // Counts edges crossed to the right of the point; an odd count is inside. In a square from
        // 0 to 2, the point (1, 1) crosses only the edge at x = 2, while (3, 1) crosses none. The
        // strict comparison on both ends counts a shared vertex once and rules out horizontal
        // edges, whose height would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace Engine
