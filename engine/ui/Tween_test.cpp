/*
 * Checks easing curves, timing, looping, killing and error handling of tweens by ticking the
 * engine in fixed steps. Each test starts tweens on the fixture's object, on extra objects or on
 * no target, advances a number of frames and then compares property values, callbacks and the
 * count of live tweens.
 */
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

class TweenTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        o = SceneObject::Create("Target");
    }
    // At the default step, ten frames make one second, so frame counts below read as tenths of a
    // second.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Tick(dt);
    }
    SceneObject* o = nullptr;
};

// Worked values: InOutQuad at 0.75 is -1 + 2.5 * 0.75 = 0.875, and OutQuad at 0.5 is -0.5 * -1.5 =
// 0.75. OutBack is checked at both ends and at a point where it overshoots 1.
TEST_F(TweenTest, EasesMatchTheirCurves) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {{Ease::Linear, 0.3f, 0.3f},     {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
                 {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBack, 0.5f, 1.0876975f},
                 {Ease::OutBack, 1, 1},          {Ease::OutBack, 0, 0}};
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " " << c.t;
}

TEST_F(TweenTest, RunsOnTheEngineClockWithDelayAndCompletes) {
    std::vector<std::string> calls;
    TweenHandle h = Tweens::LocalMove(o->transform(), {10, 0, 0}, 1.0f);
    h.SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    EXPECT_TRUE(Tweens::IsTweening(o->transform()));
    Frames(5);  // the delay
    EXPECT_EQ(o->transform()->localPosition().x, 0);
    // Elapsed is now 1.0, less 0.5 of delay: half of the one-second move, so x is 5.
    Frames(5);
    EXPECT_NEAR(o->transform()->localPosition().x, 5, 1e-3f);
    Frames(5);
    // Exact, unlike the check half-way, because finishing applies the curve at 1 instead of a
    // phase computed from time.
    EXPECT_EQ(o->transform()->localPosition().x, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledTweensStopWithTimeUnscaledOnesRunOn) {
    TweenHandle scaled = Tweens::LocalScale(o->transform(), {2, 2, 2}, 1);
    SceneObject* other = SceneObject::Create("Other");
    TweenHandle unscaled = Tweens::LocalScale(other->transform(), {2, 2, 2}, 1);
    scaled.SetEase(Ease::Linear);
    unscaled.SetEase(Ease::Linear).SetUpdate(true);
    // Freezes scaled time only: the first tween keeps writing its start scale of 1 while the other
    // gets half-way from 1 to 2.
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(o->transform()->localScale().x, 1);
    EXPECT_NEAR(other->transform()->localScale().x, 1.5f, 1e-3f);
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, YoyoLoopsRunBackAndInfiniteLoopsNeverComplete) {
    float last = -1;
    TweenHandle h = Tweens::Float(nullptr, 0, 10, 1, [&](float v) { last = v; });
    h.SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(5);
    EXPECT_NEAR(last, 5, 1e-3f);
    Frames(10);
    EXPECT_NEAR(last, 5, 1e-3f);  // half-way back
    // That makes 21 frames for a two-second run; the spare one absorbs rounding in the summed time
    // steps. Two yoyo loops end back at the start value, 0.
    Frames(6);
    EXPECT_EQ(last, 0);
    EXPECT_FALSE(h.IsActive());
    bool done = false;
    TweenHandle forever = Tweens::Fade(Testing::CreateUi<Image>("Img", nullptr), 0, 0.5f);
    forever.SetLoops(-1).OnComplete([&] { done = true; });
    // Five seconds, or about ten loops of 0.5 each.
    Frames(50);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, KillCompleteAndDestroyedTargets) {
    bool completed = false;
    TweenHandle h = Tweens::AnchorPosX(Testing::CreateUiObject("R", nullptr)->GetComponent<RectTransform>(), 50, 1);
    h.OnComplete([&] { completed = true; });
    // No frame has run yet, so completing must capture the start value itself, and it calls
    // onComplete before returning.
    EXPECT_TRUE(Tweens::Complete(h.id()));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Tweens::Kill(h.id()));

    completed = false;
    h = Tweens::RotateZ(o->transform(), 90, 1);
    h.OnComplete([&] { completed = true; });
    EXPECT_EQ(Tweens::KillAll(o->transform()), 1);
    EXPECT_FALSE(completed);
    // Killed before its first step and without completion, so the rotation was never written.
    EXPECT_EQ(o->transform()->localEulerAngles().z, 0);

    h = Tweens::RotateZ(o->transform(), 90, 1);
    h.OnComplete([&] { completed = true; });
    Destroy(o);
    // The first step after the target goes away ends the tween; the remaining frames show that
    // nothing fires later.
    Frames(20);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsTween) {
    int steps = 0;
    // Added first, so it is stepped before the good tween, which must still get its step in the
    // same frame.
    TweenHandle bad = Tweens::Float(nullptr, 0, 1, 1, [](float) { throw std::runtime_error("boom"); });
    TweenHandle good = Tweens::Float(nullptr, 0, 1, 1, [&](float) { ++steps; });
    Frames(2);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_EQ(steps, 2);
    // One exception over two frames: the failed tween is not stepped again.
    EXPECT_EQ(log().ExceptionCount(), 1u);
    EXPECT_GT(good.id(), bad.id());
}

}  // namespace
}  // namespace Engine
