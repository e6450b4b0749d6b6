// Screen fit, background stretch, circle layout, breathing light and the touch effect.

#include "ui/framework/kit/ScreenFit.h"

#include <gtest/gtest.h>

#include "core/services/DPlatform.h"
#include "core/util/WukPlatform.h"
#include "engine/Application.h"
#include "engine/media/Input.h"
#include "engine/media/Renderer.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/kit/KitTestUtil.h"
#include "ui/framework/kit/MouseEffectInputMgr.h"

namespace WukGame {
namespace {

// Stands in for an iOS device, so that the model check in SetUIFit can be reached.
struct IosPlatform : PlatformImp {
    bool IsIosPlatform() override { return true; }
    bool IsAndroidPlatform() override { return false; }
};

using ScreenFitTest = KitTest::KitFixture;

TEST_F(ScreenFitTest, BackgroundCoversScreensOfOtherAspects) {
    struct Case {
        int w, h;
        float scale;
    } cases[] = {{2340, 1080, 1.21875f}, {2048, 1536, 1.3333334f}, {1920, 1080, 1.0f}};
    // The expected factors are the larger aspect over the smaller: 2.1667 / 1.7778 for the wide
    // screen, 1.7778 / 1.3333 for the narrow one, and 1 where the aspect already fits.
    for (const Case& c : cases) {
        // The resolution has to be set before the tick, because the component's Start reads it
        // then and does not look again.
        Engine::Screen::SetResolution(c.w, c.h);
        auto* bg = Engine::Testing::CreateUiObject("Bg", canvas)->AddComponent<UIBackgroundImageStretch>();
        Tick();
        EXPECT_NEAR(bg->transform()->localScale().x, c.scale, 1e-4f) << c.w;
        EXPECT_NEAR(bg->transform()->localScale().y, c.scale, 1e-4f) << c.w;
        EXPECT_FLOAT_EQ(bg->transform()->localScale().z, 1);
    }
    Engine::Screen::SetResolution(2340, 1080);
    auto* ex = Engine::Testing::CreateUiObject("BgEx", canvas)->AddComponent<UIBackgroundImageStretchEx>();
    // Set between AddComponent and Tick, as Start reads the field. The screen's 2.1667 is then
    // divided by 2 and not by 16:9.
    ex->m_defaultAspect = 2.0f;
    Tick();
    EXPECT_NEAR(ex->transform()->localScale().x, 2.1666667f / 2.0f, 1e-4f);
}

TEST_F(ScreenFitTest, CircleLayoutPlacesChildrenClockwiseOrCounterClockwise) {
    struct Case {
        CircleLayoutGroup::Direction dir;
        std::vector<Engine::Vector2> want;
    } cases[] = {
        {CircleLayoutGroup::Direction::Right, {{0, 100}, {100, 0}, {0, -100}, {-100, 0}}},
        {CircleLayoutGroup::Direction::Left, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}}},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* ring = Engine::Testing::CreateUiObject("Ring", canvas);
        for (int i = 0; i < 4; ++i) Engine::Testing::CreateUiObject("c", ring);
        auto* layout = ring->AddComponent<CircleLayoutGroup>();
        layout->m_radius = 100;
        layout->m_direction = c.dir;
        // The fields are set after AddComponent, so the layout is called directly and no tick is
        // needed.
        layout->Reposition();
        for (int i = 0; i < 4; ++i) {
            Engine::Vector3 p = ring->transform()->GetChild(i)->localPosition();
            // The tolerance is needed because the sine and cosine of the right angles come out
            // near zero and not exactly zero.
            EXPECT_NEAR(p.x, c.want[static_cast<size_t>(i)].x, 1e-3f) << i;
            EXPECT_NEAR(p.y, c.want[static_cast<size_t>(i)].y, 1e-3f) << i;
        }
    }
}

class UIFitTest : public KitTest::KitFixture {
protected:
    // The platform is unregistered before WukPlatform::Init runs again, so that the iOS answers do
    // not carry over into the next test.
    void TearDown() override {
        DPlatform::Unregist();
        KyvGame::WukPlatform::Init();
        KitFixture::TearDown();
    }
};

TEST_F(UIFitTest, SmallIPhoneLeavesThirtyOfTheTopInset) {
    // Registration comes before Init, the reverse of the clean-up, so that Init works with the iOS
    // platform.
    DPlatform::RegistImp(std::make_unique<IosPlatform>());
    KyvGame::WukPlatform::Init();
    Engine::DeviceProfile device = Engine::SystemInfo::device();
    device.deviceModel = "iPhone12,1";
    Engine::SystemInfo::SetDevice(device);
    Engine::Screen::SetSafeArea({0, 0, 1334, 660});  // a 90-pixel top inset
    auto* panel = Engine::RectTransform::Of(Engine::Testing::CreateUiObject("Panel", canvas)->transform());
    // Anchors at opposite corners stretch the panel over its parent, so its offsets are measured
    // from the parent's edges.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    UIFit fit;
    // Both spacings are passed as 0, so the 30 read back below can only come from the device
    // model.
    fit.InitUIFit(panel, true, 0, true, 0);
    fit.SetUIFit();
    EXPECT_FLOAT_EQ(fit.SpacingNum(), 30);
    // The safe area ends at 660 of a height of 750, so the offset is 660 + 30 - 750 = -60.
    EXPECT_FLOAT_EQ(panel->offsetMax().y, -60);
    EXPECT_FLOAT_EQ(panel->offsetMax().x, 0);
    // No bottom inset: the bottom-left offset is reset.
    EXPECT_FLOAT_EQ(panel->offsetMin().x, 0);
    EXPECT_FLOAT_EQ(panel->offsetMin().y, 0);
}

TEST_F(UIFitTest, OtherPhonesKeepTheirSpacingAndFitTheBottom) {
    // This area reaches up to 40 + 710 = 750, the full height, so only the left and the bottom
    // have an inset.
    Engine::Screen::SetSafeArea({10, 40, 1300, 710});
    auto* panel = Engine::RectTransform::Of(Engine::Testing::CreateUiObject("Panel", canvas)->transform());
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    UIFit fit;
    fit.InitUIFit(panel, false, 12, true, 25);
    fit.SetUIFit();
    EXPECT_FLOAT_EQ(fit.SpacingNum(), 12);
    EXPECT_FLOAT_EQ(panel->offsetMax().y, 0);     // no reverse fit
    EXPECT_FLOAT_EQ(panel->offsetMin().y, 15);    // |40 - 25|
    fit.InitUIFit(panel, false, 12, true, 40);    // d = 0: the safe area's x
    fit.SetUIFit();
    EXPECT_FLOAT_EQ(panel->offsetMin().x, 10);
    EXPECT_FLOAT_EQ(panel->offsetMin().y, 0);

    auto* other = Engine::RectTransform::Of(Engine::Testing::CreateUiObject("Other", canvas, {10, 10}, {100, 100})->transform());
    auto* ref = Engine::RectTransform::Of(Engine::Testing::CreateUiObject("Ref", canvas, {30, 40})->transform());
    // The position moves back by the reference's size: 100 - 30 = 70 and 100 - 40 = 60.
    fit.SetNotFit(other, ref);
    EXPECT_FLOAT_EQ(other->anchoredPosition().x, 70);
    EXPECT_FLOAT_EQ(other->anchoredPosition().y, 60);
}

TEST_F(ScreenFitTest, BreathingLightPulsesTheTextsAlphaUntilDestroyed) {
    auto* text = Engine::Testing::CreateUi<WukText>("Hint", canvas);
    // The colour is set before the first tick, because Start saves it and the pulse then changes
    // only the alpha.
    text->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* light = text->sceneObject()->AddComponent<UIBreathingLight>();
    Tick();
    EXPECT_TRUE(light->IsRunning());
    for (int i = 0; i < 89; ++i) Tick(1.0f / 60);  // 1.5 s: up at the end alpha
    // The alpha moves 0.5 in about 90 frames, roughly 0.006 a frame on average, so 0.03 leaves
    // room for being a frame early or late.
    EXPECT_NEAR(text->color().a, 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(text->color().r, 0.2f);
    EXPECT_FLOAT_EQ(text->color().b, 0.6f);
    for (int i = 0; i < 90; ++i) Tick(1.0f / 60);  // and back down to the start alpha
    EXPECT_NEAR(text->color().a, 0.5f, 0.03f);
    light->Destroy();
    EXPECT_FALSE(light->IsRunning());
    // Destroy leaves the alpha where it was, so the value is read after the call and must not move
    // during the next 0.3 s.
    float a = text->color().a;
    Tick(0.3f);
    EXPECT_FLOAT_EQ(text->color().a, a);
}

TEST_F(ScreenFitTest, TouchEffectRestartsAtEveryPress) {
    // Both templates have to be in the resources before Init, which starts the loading of the
    // effect.
    Engine::Testing::TemplateBuilder("MouseTopRoot")
        .Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}})
        .AddToResources(KyvGame::MouseEffectInputMgr::m_uiPath);
    Engine::Testing::TemplateBuilder("eff_ui_dianji")
        .Object("Spark")
        .Component("Spark", "SpriteRenderer")
        .AddToResources(KyvGame::MouseEffectInputMgr::m_cursorPath);
    KyvGame::MouseEffectInputMgr mgr;
    mgr.Init(canvas->transform());
    EXPECT_EQ(mgr.ClickEffect(), nullptr);  // presses show nothing until it has loaded
    // The effect is not there straight after Init, so a few frames with Update are run to let the
    // loading finish.
    for (int i = 0; i < 4; ++i) {
        Tick();
        mgr.Update();
    }
    Engine::SceneObject* fx = mgr.ClickEffect();
    ASSERT_NE(fx, nullptr);
    // Once loaded, the effect stays hidden until the first press.
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(fx->transform()->Find("Spark")->sceneObject()->GetComponent<Engine::Renderer>()->sortingOrder(), 9999);
    // Two different points show that the effect is moved to each new press and does not stay at
    // the first.
    for (Engine::Vector2 at : {Engine::Vector2(100, 200), Engine::Vector2(300, 50)}) {
        // The press needs a tick before Update so that the manager sees it as this frame's input.
        Engine::InputSimulator::Press(0, at);
        Tick();
        mgr.Update();
        EXPECT_TRUE(fx->activeSelf());
        EXPECT_NEAR(fx->transform()->position().x, at.x, 1e-3f);
        EXPECT_NEAR(fx->transform()->position().y, at.y, 1e-3f);
        // The release gets a tick of its own, so the next round begins with a new press and not a
        // held button.
        Engine::InputSimulator::Release(0);
        Tick();
    }
}

}  // namespace
}  // namespace WukGame
