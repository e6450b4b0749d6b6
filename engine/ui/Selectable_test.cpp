/*
 * Drives the button, toggle, slider, input field, dropdown and polygon collider and checks what
 * they report and show. Each test builds its controls under the canvas that SetUp makes, mostly
 * through Control, which puts an Image beneath the control. Simulated presses, clicks and typing
 * then go in, and listeners that append to local vectors show which notifications arrived and in
 * what order. Those vectors are captured by reference and often cleared midway, so an expectation
 * covers only what happened since the last clear.
 */
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include "engine/testing/UiFixture.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using Testing::CreateUi;
using Testing::CreateUiObject;

class ControlsTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = Testing::CreateCanvas();
    }
    template <class T>
    T* Control(const char* name, Vector2 pos = {}, Vector2 size = {100, 40}) {
        // Tests read targetGraphic() without assigning one, so they rely on the control picking up
        // the Image added here.
        SceneObject* o = CreateUiObject(name, canvas, size, pos);
        o->AddComponent<Image>();
        return o->AddComponent<T>();
    }
    SceneObject* canvas = nullptr;
};

TEST_F(ControlsTest, ButtonCallsListenersInOrderWhileActiveAndInteractable) {
    auto* b = Control<Button>("Ok");
    std::vector<int> calls;
    // The first listener needs this id before the second one is registered, so it captures the
    // variable by reference; it is filled in before the first click.
    uint64_t second = 0;
    b->onClick.AddListener([&] {
        calls.push_back(1);
        b->onClick.RemoveListener(second);        // takes effect at the next click
        b->onClick.AddListener([&] { calls.push_back(3); });
    });
    second = b->onClick.AddListener([&] { calls.push_back(2); });
    ASSERT_TRUE(Click(b->sceneObject()));
    // The listener list changes while it is being called: 2 still runs although it was just
    // removed, and 3 does not run although it was just added.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    b->SetInteractable(false);
    Click(b->sceneObject());
    EXPECT_TRUE(calls.empty());
    b->SetInteractable(true);
    // The button itself is interactable here; the group alone has to block the click.
    b->sceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Click(b->sceneObject());
    EXPECT_TRUE(calls.empty());
    b->sceneObject()->GetComponent<CanvasGroup>()->SetInteractable(true);
    Click(b->sceneObject());
    // Of the clicks since the clear only this one got through. It runs the 3 added by the first
    // click, while the 3 it adds itself would wait for another.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    b->sceneObject()->SetActive(false);
    // Press skips the pointer, so this checks that the button itself refuses while its object is
    // inactive.
    b->Press();
    EXPECT_EQ(calls.size(), 2u);
}

// Records the states the base shows.
class StateButton : public Button {
    ENGINE_OBJECT(StateButton, Button)
public:
    std::vector<SelectionState> seen;
    void DoStateTransition(SelectionState s, bool instant) override {
        Button::DoStateTransition(s, instant);
        seen.push_back(s);
    }
};

TEST_F(ControlsTest, StatesFollowThePointerAndTintTheTarget) {
    auto* b = Control<StateButton>("Ok");
    Vector2 at = ScreenCenterOf(b->sceneObject());
    // Drops whatever was recorded while the button was being created.
    b->seen.clear();
    UIInput::Press(at);
    Tick();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(b->targetGraphic()->canvasRenderer()->GetColor(), b->colors.pressedColor);
    UIInput::Release(at);
    Tick();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Selected);
    // The button is 100 wide, so 300 to the right of its centre is well off it, and pressing there
    // takes the selection away.
    UIInput::Press(at + Vector2(300, 0));
    Tick();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
    b->SetInteractable(false);
    // There is no Tick before this check: the disabled state and its tint have to be applied at
    // once.
    EXPECT_EQ(b->seen.back(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(b->targetGraphic()->canvasRenderer()->GetColor(), b->colors.disabledColor);
}

TEST_F(ControlsTest, TogglesInAGroupTurnEachOtherOff) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles are 100 wide with centres at -150, 0 and 150, so they do not overlap and a
        // click reaches just one.
        Toggle* x = Control<Toggle>(("T" + std::to_string(i)).c_str(), {float(i * 150 - 150), 0});
        // Set before the toggle joins the group and has a listener, so the starting state leaves
        // no entry in changes.
        x->SetIsOnWithoutNotify(i == 0);
        x->SetGroup(group);
        x->SetGraphic(CreateUi<Image>("Check", x->sceneObject(), {20, 20}));
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs.
        x->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(x);
    }
    Tick();
    Click(t[1]->sceneObject());
    // The toggle that was on reports off before the clicked one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_EQ(t[0]->graphic()->canvasRenderer()->GetAlpha(), 0);
    EXPECT_EQ(t[1]->graphic()->canvasRenderer()->GetAlpha(), 1);
    // The only toggle on stays on unless the group allows switching off (and reports that it is on).
    changes.clear();
    Click(t[1]->sceneObject());
    EXPECT_TRUE(t[1]->isOn());
    group->allowSwitchOff = true;
    Click(t[1]->sceneObject());
    EXPECT_FALSE(t[1]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), t[2]);
    // "1+" comes from the refused click and "1-" from the allowed one; switching on t[2] without
    // notifying adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(ControlsTest, SliderClampsRoundsAndMovesItsFillAndHandle) {
    auto* s = Control<Slider>("Volume", {}, {200, 20});
    SceneObject* area = CreateUiObject("Fill Area", s->sceneObject(), {0, 0});
    // Anchors from corner to corner make the area as large as the slider, so the anchors of the
    // fill inside it are fractions of the slider's length.
    area->GetComponent<RectTransform>()->SetAnchorMin({0, 0});
    area->GetComponent<RectTransform>()->SetAnchorMax({1, 1});
    s->SetFillRect(CreateUiObject("Fill", area, {0, 0})->GetComponent<RectTransform>());
    SceneObject* handleArea = CreateUiObject("Handle Area", s->sceneObject(), {0, 0});
    handleArea->GetComponent<RectTransform>()->SetAnchorMin({0, 0});
    handleArea->GetComponent<RectTransform>()->SetAnchorMax({1, 1});
    s->SetHandleRect(CreateUiObject("Handle", handleArea, {10, 20})->GetComponent<RectTransform>());
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // With whole numbers 3.6 becomes 4, which is 4 / 10 = 0.4 of the range, and -2.4 becomes -2,
    // which is (-2 + 10) / 20 = 0.4. 12 is clamped to 10. The empty range 5 to 5 has to give a
    // normalized value of 0, not a division by zero.
    struct Case {
        float min, max;
        bool whole;
        float set, value, normalized;
    } cases[] = {{0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 10, true, 3.6f, 4, 0.4f}, {0, 10, false, 12, 10, 1},
                 {5, 5, false, 7, 5, 0}, {-10, 10, true, -2.4f, -2, 0.4f}};
    for (const Case& c : cases) {
        s->SetMinValue(c.min);
        s->SetMaxValue(c.max);
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.value);
        EXPECT_FLOAT_EQ(s->normalizedValue(), c.normalized);
    }
    s->SetMinValue(0);
    s->SetMaxValue(1);
    s->SetWholeNumbers(false);
    seen.clear();
    s->SetValueWithoutNotify(0.5f);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(s->fillRect()->anchorMax(), Vector2(0.5f, 1));
    EXPECT_EQ(s->handleRect()->anchorMin(), Vector2(0.5f, 0));
    // Pressing three quarters along sets the value there.
    Click(ScreenCenterOf(s->sceneObject()) + Vector2(50, 0));
    // The slider is 200 wide, so 50 right of its centre is 150 / 200 = 0.75.
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    ASSERT_EQ(seen.size(), 1u);
}

TEST_F(ControlsTest, InputFieldLimitsAndValidatesWhatIsTyped) {
    auto* f = Control<InputField>("Name", {}, {200, 40});
    Text* label = CreateUi<Text>("Text", f->sceneObject(), {200, 40});
    f->SetTextComponent(label);
    // A limit of 0 means no limit, and limits count characters, not bytes: two of the three
    // Chinese characters stay. A minus is kept only at the front and only the first decimal point
    // survives.
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* input;
        const char* kept;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "hello world", "hello world"},
        {InputField::ContentType::Standard, 4, "hello", "hell"},
        {InputField::ContentType::Standard, 2, "中文字", "中文"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {InputField::ContentType::Pin, 0, "12ab34", "1234"},
    };
    for (const Case& c : cases) {
        f->SetContentType(c.type);
        f->SetCharacterLimit(c.limit);
        f->SetText(c.input);
        EXPECT_EQ(f->text(), c.kept) << c.input;
    }
    f->SetContentType(InputField::ContentType::Password);
    f->SetCharacterLimit(0);
    f->SetText("abc");
    EXPECT_EQ(label->text(), "***");

    f->SetContentType(InputField::ContentType::Standard);
    f->SetCharacterLimit(5);
    f->SetText("");
    std::vector<std::string> values, ended;
    f->onValueChanged.AddListener([&](const std::string& v) { values.push_back(v); });
    f->onEndEdit.AddListener([&](const std::string& v) { ended.push_back(v); });
    TypeText("ignored");  // nothing is focused yet
    EXPECT_EQ(f->text(), "");
    ASSERT_TRUE(Click(f->sceneObject()));
    EXPECT_TRUE(f->isFocused());
    TypeText("abcdefg");
    EXPECT_EQ(f->text(), "abcde");
    // One notification for each accepted character; the two beyond the limit of 5 report nothing.
    EXPECT_EQ(values.size(), 5u);
    UIInput::Submit();
    Tick();
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abcde"}));
}

TEST_F(ControlsTest, DropdownClampsItsValueAndShowsTheCaption) {
    auto* d = Control<Dropdown>("Server");
    Text* caption = CreateUi<Text>("Label", d->sceneObject());
    d->SetCaptionText(caption);
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    d->AddOptions(std::vector<std::string>{"One", "Two", "Three"});
    EXPECT_EQ(caption->text(), "One");
    // With three options the last index is 2, so 7 is clamped to it.
    d->SetValue(7);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(caption->text(), "Three");
    d->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Two");
    // Adding the options and the silent set both changed the caption, yet only SetValue reported.
    EXPECT_EQ(seen, (std::vector<int>{2}));
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(caption->text(), "");
    // The list opens even with no options left.
    Click(d->sceneObject());
    EXPECT_TRUE(d->IsExpanded());
}

TEST_F(ControlsTest, PolygonOverlapIsExact) {
    SceneObject* o = CreateUiObject("Hit", canvas, {100, 100}, {10, 0});
    auto* p = o->AddComponent<PolygonCollider2D>();
    // The slanted edge is x + y = 40 and the border counts as inside: (20, 20) lies on it, (21,
    // 20) is just past it.
    p->points = {{0, 0}, {40, 0}, {0, 40}};
    Vector2 origin = ScreenCenterOf(o);
    struct Case {
        Vector2 local;
        bool inside;
    } cases[] = {{{10, 10}, true}, {{20, 20}, true}, {{21, 20}, false}, {{-1, 5}, false}, {{0, 0}, true}, {{39, 0.5f}, true}};
    for (const Case& c : cases) EXPECT_EQ(p->OverlapPoint(origin + c.local), c.inside) << c.local.x << "," << c.local.y;
    p->offset = {-10, 0};
    // With the offset, (-5, 5) falls on (5, 5) of the triangle; without it the point would be
    // outside.
    EXPECT_TRUE(p->OverlapPoint(origin + Vector2(-5, 5)));
}

}  // namespace
}  // namespace Engine
