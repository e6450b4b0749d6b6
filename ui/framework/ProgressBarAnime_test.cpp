// Bar-width animations with wraps and retargeting, the value bar, and the roulette's schedule.

#include "ui/framework/ProgressBarAnime.h"

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "engine/testing/UiHarness.h"
#include "ui/framework/RouletteUIHelper.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

// Shares one 100-unit bar and two counters among the animation tests, so a case can assert on the
// width drawn and on how often the end and wrap callbacks ran.
class ProgressBarAnimeTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        bar = Engine::Testing::CreateUi<Engine::Image>("Bar", Engine::Testing::CreateCanvas(), {100, 12});
    }
    float Width() const { return bar->rectTransform()->sizeDelta().x; }
    // With MaxWidth 100 a value of 0.2 reads as a width of 20. SumTime keeps its default of 1, so
    // 50 frames of 0.02 s span a whole animation. The callbacks capture the fixture, and their
    // counts add up until a test clears them.
    ProgressBarAnimeParam Param(float begin, float target, int count) {
        ProgressBarAnimeParam p;
        p.PBarImage = bar.get();
        p.MaxWidth = 100;
        p.BeginValue = begin;
        p.TargetValue = target;
        p.Count = count;
        p.isUnscale = true;
        p.CB = [this](uint32_t) { ++ends; };
        p.CBWhenNext = [this](uint32_t) { ++wraps; };
        return p;
    }
    Engine::Ref<Engine::Image> bar;
    int ends = 0, wraps = 0;
};

// Runs each case to its middle and then past its end: 25 frames are 0.5 s of the 1 s animation,
// and 35 more reach 1.2 s.
TEST_F(ProgressBarAnimeTest, WidthsWrapsAndTheEnd) {
    struct Case {
        float begin, target;
        int count;
        float startWidth, midWidth, endWidth;
        int wraps;
    };
    // Distance is the difference in values plus one full width per wrap. The second row travels 2
    // x 100 units from 50, so half-way it has gone 100 units and stands at 50 again.
    const Case cases[] = {
        {0.2f, 0.8f, 0, 20, 50, 80, 0},
        {0.5f, 0.5f, 2, 50, 50, 50, 2},
        // A bar filled to the brim ends full (with the wrap of reaching it).
        {0, 1, 0, 0, 50, 100, 1},
        // Draining backwards through one wrap.
        {0.5f, 0.5f, -1, 50, 0, 50, 1},
    };
    for (const Case& c : cases) {
        ends = wraps = 0;
        uint32_t id = ProgressBarAnime::Instance().StartProgressBarAnime(Param(c.begin, c.target, c.count));
        EXPECT_NEAR(Width(), c.startWidth, 1e-3);
        Frames(25, 0.02f);  // half-way
        EXPECT_NEAR(Width(), c.midWidth, 3) << c.count;
        Frames(35, 0.02f);
        EXPECT_NEAR(Width(), c.endWidth, 1e-3) << c.count;
        // Exactly one end call is expected, although the frames run on for 0.2 s after the
        // animation is over.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(wraps, c.wraps) << c.count;
        EXPECT_FALSE(ProgressBarAnime::Instance().IsRunning(id));
    }
}

// Passing a running id as LastId must keep the id, the drawn width and the wraps left, while the
// target and the callbacks come from the new request.
TEST_F(ProgressBarAnimeTest, RetargetingKeepsTheWrapsStillToRunAndStopSilences) {
    uint32_t id = ProgressBarAnime::Instance().StartProgressBarAnime(Param(0, 0, 2));
    Frames(30, 0.02f);  // about 120 of 200 units: one wrap done
    EXPECT_EQ(wraps, 1);
    // About 20 here: 120 units travelled, less the 100 of the finished wrap.
    float now = Width();
    // The begin value of 0.9 would put the bar at 90. The width check below proves that it gives
    // way to the running width.
    ProgressBarAnimeParam again = Param(0.9f, 0.5f, 0);
    again.LastId = id;
    int secondEnds = 0;
    again.CB = [&secondEnds](uint32_t) { ++secondEnds; };
    EXPECT_EQ(ProgressBarAnime::Instance().StartProgressBarAnime(again), id);
    EXPECT_NEAR(Width(), now, 1e-3);
    Frames(60, 0.02f);
    // The new request asks for no wraps, so this second one is carried over from the first: the
    // bar fills from about 20 to 100, wraps, and stops at 50.
    EXPECT_EQ(wraps, 2);
    EXPECT_NEAR(Width(), 50, 1e-3);
    // The replaced request's end callback stays silent, and the end is reported through the new
    // one.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(secondEnds, 1);

    // Travels 400 units in 1 s, so the five frames before the stop cover about 40, short of the
    // first wrap. The wrap count must therefore still be 2 at the end.
    uint32_t stopped = ProgressBarAnime::Instance().StartProgressBarAnime(Param(0, 1, 3));
    Frames(5, 0.02f);
    ProgressBarAnime::Instance().StopProgressBarAnime(stopped);
    // An id that is not running must be accepted and change nothing.
    ProgressBarAnime::Instance().StopProgressBarAnime(999);
    Frames(60, 0.02f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(wraps, 2);
}

class ValueBar : public ProgressBarUI {};

// The bar's full width is expected to come from the template's 200-unit rectangle, since no
// SetMaxWidth call is made here.
TEST_F(ProgressBarAnimeTest, ValueBarShowsValueOverMaximum) {
    Engine::Testing::TemplateBuilder b("ValueBar");
    b.Object("m_rectProgress")
        .Set("m_rectProgress", "rect", {{"anchorMin", {0, 0.5}}, {"anchorMax", {0, 0.5}}, {"sizeDelta", {200, 10}}})
        .Object("m_textProgress")
        .Component("m_textProgress", "Text");
    b.AddToResources("UI/ValueBar");
    AddWindowTemplate("BarHost");
    class BarHost : public UIWindow {};
    BarHost* host = Mgr().ShowWindow<BarHost>(false);
    ValueBar* w = host->CreateWidgetByType<ValueBar>(host->transform());
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->m_maxWidth, 200);
    struct Case {
        float cur, max, width;
        const char* text;
    };
    // 3 of 4 gives 0.75 x 200 = 150. A maximum of 0 shows a full bar, and the text still prints
    // both numbers as given.
    for (const Case& c : {Case{3, 4, 150, "3/4"}, Case{5, 0, 200, "5/0"}, Case{0, 10, 0, "0/10"}}) {
        w->SetVale(c.cur, c.max);
        EXPECT_FLOAT_EQ(w->m_rectProgress->sizeDelta().x, c.width);
        EXPECT_EQ(w->m_textProgress->text(), c.text);
    }
    w->ActiveText(false);
    EXPECT_FALSE(w->m_goTextProgress->activeSelf());
}

// The roulette, stepped one slot per frame at full speed.
class RouletteTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
    }
    // One move-after callback: the slot arrived at and the seconds it is to be shown.
    struct Move {
        int slot;
        float step;
    };
    // The frame limit ends the loop even if the roulette does not stop, so such a failure shows up
    // in the caller's checks and does not hang the run.
    void Spin(RouletteUIHelper& r, int maxFrames = 600) {
        ASSERT_TRUE(r.Start());
        for (int i = 0; i < maxFrames && r.IsLooping(); ++i) Frame();
    }
    std::vector<Move> moves;
    std::vector<int> blinks;
    // No slot has the number -1, so it stands for a completion callback that has not run.
    int completed = -1;
};

// From slot 2 of 8, passes over the start fall on moves 8, 16, 24 and 32. Slowing begins with move
// 25, and the stop on slot 5 comes at move 35, three steps after the fourth pass.
TEST_F(RouletteTest, FastRoundsThenASlowDownOntoTheTargetAndBlinks) {
    RouletteUIHelper r(8, 2, 5, nullptr, [this](int s, float t) { moves.push_back({s, t}); },
                       [this](int s, int i) { blinks.push_back(s * 10 + i); }, [this](int s) { completed = s; }, true);
    Spin(r);
    EXPECT_EQ(completed, 5);
    // Each blink is stored as slot x 10 + index, so the list proves the slot, the 1-based index
    // and the order together.
    EXPECT_EQ(blinks, (std::vector<int>{51, 52, 53, 54}));
    EXPECT_TRUE(r.IsDestroy());
    EXPECT_EQ(r.CurLoopCount(), 4);
    // The set-up shows the start; then three fast rounds, slowing from the step after the third pass.
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front().slot, 2);
    size_t passes = 0, slowAt = 0;
    for (size_t i = 1; i < moves.size(); ++i) {
        // Move 0 is the set-up and is left out of the count. The third pass is move 24, which
        // makes slowAt 25.
        if (moves[i].slot == 2 && ++passes == 3) slowAt = i + 1;
    }
    EXPECT_EQ(passes, 4u);
    ASSERT_LT(slowAt, moves.size());
    for (size_t i = 0; i < slowAt; ++i) EXPECT_FLOAT_EQ(moves[i].step, 0.01f) << i;
    // The first slow step is (0.01 - 0.005) + 0.01 = 0.015 s, and each later one adds 0.01 s.
    EXPECT_NEAR(moves[slowAt].step, 0.015f, 1e-6);
    EXPECT_NEAR(moves[slowAt + 1].step, 0.025f, 1e-6);
    for (size_t i = slowAt + 1; i < moves.size(); ++i) EXPECT_LE(moves[i].step, 0.12f + 1e-6);
    EXPECT_EQ(moves.back().slot, 5);
}

// Passing the target in the fast rounds must not stop the spin. It ends on the fourth arrival,
// after one set-up move and 4 x 8 steps.
TEST_F(RouletteTest, ATargetOnTheStartStopsOnTheFourthPass) {
    RouletteUIHelper r(8, 2, 2, nullptr, [this](int s, float t) { moves.push_back({s, t}); },
                       [this](int s) { completed = s; }, false);
    Spin(r);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(r.CurLoopCount(), 4);
    EXPECT_EQ(moves.size(), 1u + 4 * 8);
    EXPECT_FALSE(r.IsDestroy());
}

// Checks that both argument lists reach the right constructor, with and without the blink
// callback, and that the flag decides whether the roulette is destroyed after completing.
TEST_F(RouletteTest, TheFactoryTakesAutoDestroyFourth) {
    std::unique_ptr<RouletteUIHelper> blinking = RouletteUIHelperFactory::Create(
        8, 2, 5, true, nullptr, [this](int s, float t) { moves.push_back({s, t}); },
        [this](int s, int i) { blinks.push_back(s * 10 + i); }, [this](int s) { completed = s; });
    Spin(*blinking);
    EXPECT_EQ(completed, 5);
    EXPECT_EQ(blinks, (std::vector<int>{51, 52, 53, 54}));
    EXPECT_TRUE(blinking->IsDestroy()) << "destroyed after its end";

    completed = -1;
    std::unique_ptr<RouletteUIHelper> kept =
        RouletteUIHelperFactory::Create(8, 1, 3, false, nullptr, nullptr, [this](int s) { completed = s; });
    Spin(*kept);
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(kept->IsDestroy());
    EXPECT_FALSE(RouletteUIHelperFactory::Create()->Start()) << "an empty roulette has no slots";
}

// Speed 2 halves the first step from 0.01 to 0.005 s. Start refuses a ring without slots, a
// negative target and a destroyed roulette.
TEST_F(RouletteTest, TimeSpeedAndRefusals) {
    RouletteUIHelper fast(4, 0, 1, nullptr, [this](int s, float t) { moves.push_back({s, t}); }, nullptr, false);
    fast.SetTimeSpeed(2);
    Spin(fast);
    EXPECT_FLOAT_EQ(moves.front().step, 0.005f);

    RouletteUIHelper empty(0, 0, 0, nullptr, nullptr, nullptr, false);
    EXPECT_FALSE(empty.Start());
    RouletteUIHelper negative(8, 0, -1, nullptr, nullptr, nullptr, false);
    EXPECT_FALSE(negative.Start());
    RouletteUIHelper gone(8, 0, 3, nullptr, nullptr, nullptr, false);
    gone.Destroy();
    EXPECT_FALSE(gone.Start());
    EXPECT_FALSE(gone.IsLooping());

    // Destroyed mid-spin: no more moves, no completion.
    moves.clear();
    RouletteUIHelper stopped(8, 0, 3, nullptr, [this](int s, float t) { moves.push_back({s, t}); },
                             [this](int s) { completed = s; }, false);
    ASSERT_TRUE(stopped.Start());
    Frames(5);
    stopped.Destroy();
    // The count is taken after Destroy, so any later growth would mean that the routine was still
    // running.
    size_t seen = moves.size();
    Frames(20);
    EXPECT_EQ(moves.size(), seen);
    EXPECT_EQ(completed, -1);
}

}  // namespace
}  // namespace KyvGame::UiTest
