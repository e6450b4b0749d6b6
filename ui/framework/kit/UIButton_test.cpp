// Kit buttons: protection, press animation, gray look, long press and repeated clicks.

#include "ui/framework/kit/UIButton.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "ui/framework/kit/KitTestUtil.h"

namespace WukGame {
namespace {

class UIButtonTest : public KitTest::KitFixture {
protected:
    UIButton* MakeButton() {
        auto* img = Engine::Testing::CreateUi<Engine::Image>("Btn", canvas, {100, 60});
        auto* b = img->sceneObject()->AddComponent<UIButton>();
        b->SetTargetGraphic(img);
        b->onClick.AddListener([this] { ++clicks; });
        return b;
    }
    // Press now, release `hold` seconds later, in frames of dt.
    void Hold(Engine::SceneObject* go, float hold, float dt) {
        Engine::Vector2 at = ScreenCenterOf(go);
        Engine::UIInput::Press(at);
        Tick(dt);
        for (float t = dt; t < hold - 1e-4f; t += dt) Tick(dt);
        Engine::UIInput::Release(at);
        Tick(dt);
    }
    int clicks = 0;
};

// Protection outlasts protectTime by up to a frame, since StepProtection clears actDiscard only on
// a frame that starts with no time left.
TEST_F(UIButtonTest, ProtectedButtonIgnoresClicksUntilAFrameFindsNoTimeLeft) {
    UIButton* b = MakeButton();
    b->protect_Click = true;
    ASSERT_TRUE(Click(b->sceneObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->actDiscard);
    ASSERT_TRUE(Click(b->sceneObject()));  // about 0.03 s later
    EXPECT_EQ(clicks, 1);
    // Twelve frames add 0.2 s to the 0.03 s already spent, which covers protectTime and the one
    // extra frame that clears the flag.
    for (int i = 0; i < 12; ++i) Tick(1.0f / 60);  // 0.23 s after the click
    EXPECT_FALSE(b->actDiscard);
    ASSERT_TRUE(Click(b->sceneObject()));
    EXPECT_EQ(clicks, 2);
}

// With a time scale of zero the scaled delta time is zero, so a countdown based on it would not
// finish.
TEST_F(UIButtonTest, ProtectionRunsOnWhileGameTimeIsFrozen) {
    UIButton* b = MakeButton();
    b->protect_Click = true;
    Engine::Time::SetTimeScale(0);
    ASSERT_TRUE(Click(b->sceneObject()));
    for (int i = 0; i < 20; ++i) Tick(1.0f / 60);
    EXPECT_FALSE(b->actDiscard);
    Engine::Time::SetTimeScale(1);
}

TEST_F(UIButtonTest, PressShrinksAndReleaseRestoresTheScale) {
    UIButton* b = MakeButton();
    Engine::PointerEventData data;
    b->OnPointerDown(data);
    EXPECT_TRUE(b->IsClick);
    // Ten frames are about 0.167 s, past the 0.1 s of ScaleTime; the fifteen after the release are
    // 0.25 s, past the 0.18 s of RecoverTime.
    for (int i = 0; i < 10; ++i) Tick(1.0f / 60);
    EXPECT_NEAR(b->transform()->localScale().x, 0.95f, 1e-4f);
    b->OnPointerUp(data);
    EXPECT_FALSE(b->IsClick);
    for (int i = 0; i < 15; ++i) Tick(1.0f / 60);
    EXPECT_NEAR(b->transform()->localScale().x, 1.0f, 1e-4f);

    // A button scaled to zero comes back at one.
    b->transform()->SetLocalScale({0, 0, 0});
    // Zero times ScaleSize is still zero, and originalScale is zero too, which makes PlayRecover
    // choose (1, 1, 1).
    b->OnPointerDown(data);
    b->OnPointerUp(data);
    for (int i = 0; i < 15; ++i) Tick(1.0f / 60);
    EXPECT_NEAR(b->transform()->localScale().y, 1.0f, 1e-4f);
}

TEST_F(UIButtonTest, ButtonAlreadyAnimatingIsNotShrunkAndStillClicks) {
    UIButton* b = MakeButton();
    // A move tween is enough, because the guard asks for any tween on the transform and not just a
    // scale tween; five seconds keep it running through the click.
    Engine::Tweens::LocalMove(b->transform(), {0, 10, 0}, 5);
    ASSERT_TRUE(Click(b->sceneObject()));
    EXPECT_FALSE(b->IsClick);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, ClickSoundReachesEveryRegisteredCallback) {
    std::vector<int> played;
    UIButton::AddPlaySoundAction([&](int s) { played.push_back(s); });
    UIButton::AddPlaySoundAction([&](int s) { played.push_back(s + 100); });
    UIButton* b = MakeButton();
    b->clickSoundName = 3;
    ASSERT_TRUE(Click(b->sceneObject()));
    // Both callbacks get the 3, in order of registration, and the second adds 100.
    EXPECT_EQ(played, (std::vector<int>{3, 103}));
    b->isClickSound = false;
    ASSERT_TRUE(Click(b->sceneObject()));
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(UIButtonTest, DisabledButtonShowsNoClickObjectAndGraysOnACopy) {
    // GrayMaterial copies this asset; without a source there would be no gray material and the
    // test would stop at the null check.
    Engine::Resources::AddFile("Mat/UIMat.mat.json", std::string_view(R"({"shader":"UI/Default"})"));
    UIButton* b = MakeButton();
    // Created before the button is first grayed, because the graphics are collected only once.
    auto* label = Engine::Testing::CreateUi<Engine::Text>("Label", b->sceneObject());
    Engine::SceneObject* noClick = Engine::Testing::CreateUiObject("NoClick", b->sceneObject());
    noClick->SetActive(false);
    b->NoClickObj = noClick;
    b->SetIsGray(true);
    b->SetInteractable(false);
    EXPECT_TRUE(noClick->activeSelf());
    Engine::Material* gray = label->material();
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(gray->IsKeywordEnabled("GRAY_ON"));
    EXPECT_EQ(b->targetGraphic()->material(), gray);
    // Loads the asset by name to show that the keyword went to the copy and not to the shared
    // material.
    auto* shared = DResources::LoadResourceAsset<Engine::Material>("Mat/UIMat");
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->IsKeywordEnabled("GRAY_ON"));

    b->SetInteractable(true);
    EXPECT_FALSE(noClick->activeSelf());
    EXPECT_NE(label->material(), gray);
}

class WukButtonTest : public KitTest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        btn = Engine::Testing::CreateUi<Engine::Image>("Hold", canvas, {100, 60})->sceneObject()->AddComponent<WukButton>();
        // The listeners append to one list, so the tests can compare the order across different
        // kinds of event.
        btn->onLongPressStart().AddListener([this] { events.push_back("start"); });
        btn->onLongPress().AddListener([this] { events.push_back("long"); });
        btn->onLongPressCancel().AddListener([this] { events.push_back("cancel"); });
        btn->onClick().AddListener([this] {
            events.push_back("click");
            clickTimes.push_back(Engine::Time::unscaledTime() - pressedAt);
        });
    }
    void Press() {
        Engine::UIInput::Press(ScreenCenterOf(btn->sceneObject()));
        pressedAt = Engine::Time::unscaledTime();
    }
    void Release() { Engine::UIInput::Release(ScreenCenterOf(btn->sceneObject())); }
    WukButton* btn = nullptr;
    std::vector<std::string> events;
    std::vector<float> clickTimes;
    float pressedAt = 0;
};

// A hold of 1.2 s passes the threshold of 1 s. The release brings the cancel event even though the
// long press has fired, but no click, because longPressTriggered is still set.
TEST_F(WukButtonTest, LongPressFiresOnceThenCancelsWithoutClick) {
    btn->durationThreshold = 1;
    Press();
    for (int i = 0; i < 72; ++i) Tick(1.0f / 60);  // 1.2 s
    Release();
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "long", "cancel"}));
}

TEST_F(WukButtonTest, HeldComboRepeatsTheClickAfterTheStartPoint) {
    btn->m_enableCombo = true;
    Press();
    Tick(0.01f);
    // Sets the origin back to the start of the frame that delivered the press, so that clickTimes
    // count from there.
    pressedAt = Engine::Time::unscaledTime() - 0.01f;
    for (int i = 0; i < 74; ++i) Tick(0.01f);  // 0.75 s held
    Release();
    Tick(0.01f);
    // Three repeats come from Update at about 0.5, 0.6 and 0.7 s; the fourth click comes from the
    // release.
    ASSERT_EQ(clickTimes.size(), 4u);
    EXPECT_NEAR(clickTimes[0], 0.5f, 0.015f);
    EXPECT_NEAR(clickTimes[1], 0.6f, 0.015f);
    EXPECT_NEAR(clickTimes[2], 0.7f, 0.015f);
    EXPECT_GT(clickTimes[3], 0.75f);  // the release's own click
}

TEST_F(WukButtonTest, ZeroIntervalRepeatsEveryHundredthAndBreakStops) {
    btn->m_enableCombo = true;
    // The press raises this to 0.01, which gives the loop in Update an end.
    btn->m_interval = 0;
    Press();
    Tick(0.1f);
    for (int i = 0; i < 4; ++i) Tick(0.1f);
    // Five ticks of 0.1 use up startPoint, but a click needs m_cd below zero.
    EXPECT_TRUE(clickTimes.empty());
    Tick(0.0555f);  // 0.5555 s: m_cd reaches -0.0555, one click per 0.01
    // Six steps of 0.01 lift m_cd from -0.0555 to 0.0045.
    EXPECT_EQ(clickTimes.size(), 6u);
    btn->BreakClick();
    Tick(0.1f);
    EXPECT_EQ(clickTimes.size(), 6u);
}

TEST_F(UIButtonTest, PassEventHandsDragsToTheEnclosingScrollView) {
    struct Case {
        bool pass;
        bool moves;
    } cases[] = {{true, true}, {false, false}};
    // The item handles drag events itself and so keeps them from the scroll view unless it passes
    // them on; the false case shows that the movement comes from Pass.
    for (const Case& c : cases) {
        Engine::SceneObject* view = Engine::Testing::CreateUiObject("View", canvas, {400, 400});
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        view->AddComponent<Engine::Image>();
        Engine::SceneObject* content = Engine::Testing::CreateUiObject("Content", view, {400, 2000});
        scroll->SetContent(Engine::RectTransform::Of(content->transform()));
        scroll->SetViewport(Engine::RectTransform::Of(view->transform()));
        scroll->horizontal = false;
        // No limits and no inertia, so the offset shows the drag alone.
        scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        auto* item = Engine::Testing::CreateUi<Engine::Image>("Item", content, {200, 100});
        item->sceneObject()->AddComponent<PassEventToScrollRect>()->isNeedPassEvent = c.pass;
        Tick();
        float before = Engine::RectTransform::Of(content->transform())->anchoredPosition().y;
        Engine::Vector2 at = ScreenCenterOf(item->sceneObject());
        Drag(at, at + Engine::Vector2(0, 100));
        float after = Engine::RectTransform::Of(content->transform())->anchoredPosition().y;
        // Half of the 100 dragged is enough, which leaves room for a drag that starts counting
        // late.
        EXPECT_EQ(after > before + 50, c.moves) << c.pass;
        // The old view would occupy the same spot of the canvas, so it is removed before the next
        // case builds its own.
        Engine::Destroy(view, 0);
        Tick();
    }
}

}  // namespace
}  // namespace WukGame
