/*
 * Drives whole frames through the engine and compares what a recording behaviour saw with sums
 * worked out by hand. The loop tests share one fixture: its set-up starts an engine, fixes the
 * step length and adds one recorder, and the tests advance it with Tick, RunFrames or RunMainLoop.
 * The recorder's counts and the Time values are then read between frames. The random and address
 * tests at the end need no engine fixture.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/Application.h"
#include "engine/FrameHooks.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

// Records what each callback saw and leaves the checking to the tests, which read the public
// members after a frame.
class Counter : public Behaviour {
    ENGINE_OBJECT(Counter, Behaviour)
public:
    int fixed = 0, updates = 0, late = 0;
    float lastFixedDelta = 0, lastFixedTime = 0;
    bool throwInUpdate = false;
    std::vector<bool> pauses;

protected:
    void FixedUpdate() override {
        ++fixed;
        lastFixedDelta = Time::deltaTime();
        // Overwritten at each step, so after a frame it holds the time of the last step run.
        lastFixedTime = Time::time();
    }
    void Update() override {
        ++updates;
        // Thrown after the count is raised, so updates also counts the calls that threw.
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { ++late; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class LoopTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The step counts expected below rest on this length. It is set after the base set-up, on
        // the engine that has just been started.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
        counter = SceneObject::Create("C")->AddComponent<Counter>();
    }
    Counter* counter = nullptr;
};

// Steps per frame are the capped, scaled frame time over 1/60. A frame of 1 s is cut to 1/3 s and
// gives 20 steps; at scale 2 a frame of 1/60 covers 2/60, so three frames give 6.
TEST_F(LoopTest, FixedStepsCatchUpAndFollowTimeScale) {
    struct Case {
        float timeScale;
        float frame;
        int frames;
        int expectedFixed;
        float expectedTime;
    } cases[] = {
        {1, 1.0f / 60, 3, 3, 3.0f / 60},
        {1, 1.0f, 1, 20, 1.0f / 3},  // a long frame is capped at a third of a second
        {0, 1.0f / 60, 5, 0, 0},     // frozen: no steps at all
        {2, 1.0f / 60, 3, 6, 6.0f / 60},
    };
    for (const Case& c : cases) {
        // Counts and times must start from zero in each case; SetUp also points counter at the new
        // engine's component.
        TearDown();
        SetUp();
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) Tick(c.frame);
        EXPECT_EQ(counter->fixed, c.expectedFixed) << "scale " << c.timeScale << " frame " << c.frame;
        EXPECT_EQ(counter->updates, c.frames);
        EXPECT_NEAR(Time::time(), c.expectedTime, 1e-4);
        // Unscaled time ignores the scale but not the cap: the frozen case still gains 5/60 s, and
        // the 1 s frame gains only 1/3 s.
        EXPECT_NEAR(Time::unscaledTime(), std::min(c.frame, 1.0f / 3) * c.frames, 1e-4);
    }
}

TEST_F(LoopTest, InsideFixedUpdateTimeIsFixedTime) {
    Tick(0.05f);  // three steps of 1/60
    EXPECT_EQ(counter->fixed, 3);
    // Inside a step deltaTime is the step length, while after the tick the same call gives the
    // whole frame's 0.05 again.
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 1.0f / 60);
    EXPECT_NEAR(counter->lastFixedTime, 0.05f, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(LoopTest, ThrowingUpdateDoesNotStopOthersNorTheNextFrame) {
    Counter* second = SceneObject::Create("D")->AddComponent<Counter>();
    counter->throwInUpdate = true;
    RunFrames(2);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(second->updates, 2);
    // A throw ends only that one callback: the same behaviour still gets its late update in both
    // frames.
    EXPECT_EQ(counter->late, 2);
    // One entry for each of the two frames.
    ASSERT_EQ(log().ExceptionCount(), 2u);
    EXPECT_NE(log().entries().back().text.find("boom"), std::string::npos);
    EXPECT_NE(log().entries().back().stack.find("Update"), std::string::npos);
}

TEST_F(LoopTest, PauseReachesActiveBehaviours) {
    SetPaused(true);
    SetPaused(false);
    EXPECT_EQ(counter->pauses, (std::vector<bool>{true, false}));
}

TEST_F(LoopTest, NativeMessagesArriveNextFrameOnTheMainThread) {
    SceneObject* listener = SceneObject::Create("WukSdkListener");
    std::vector<std::string> got;
    listener->RegisterMessageHandler("OnLogin", [&](const std::string& text) { got.push_back(text); });
    // Joined before the first check, so all four calls are finished and the only thing left to
    // wait for is the frame.
    std::thread([] {
        SendNativeMessage("WukSdkListener", "OnLogin", "first");
        SendNativeMessage("WukSdkListener", "OnLogin", "second");
        SendNativeMessage("Nobody", "OnLogin", "lost");
        Debug::Log("from a worker");
    }).join();
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(log().Contains("from a worker"));
    Tick();
    // Delivery keeps the order of sending. The handler runs inside Tick, so got needs no lock.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log().Contains(LogType::Warning, "Nobody.OnLogin"));
    EXPECT_TRUE(log().Contains("from a worker"));
}

TEST_F(LoopTest, RunFramesUsesTheTargetFrameRate) {
    Application::SetTargetFrameRate(30);
    RunFrames(3);
    EXPECT_NEAR(Time::time(), 0.1, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1, 1e-5);
    // Real time is read from the clock at the call, so it moves without a tick.
    clock().Advance(0.001);  // moves within a frame
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.101, 1e-5);
}

TEST_F(LoopTest, MainLoopAdvancesTimeByTheClockOrByFrames) {
    // Each frame takes three periods of the clock: measured time follows them from the second frame on
    // (the first measures from the loop's start), fixed time does not.
    constexpr int kFps = 50, kFrames = 6;
    constexpr double kPeriod = 1.0 / kFps;
    struct Case {
        FrameTime frameTime;
        // With a period of 0.02 s, measured time is 3 * 5 * 0.02 = 0.3 s and fixed time is 6 *
        // 0.02 = 0.12 s. A measured frame of 0.06 s stays below the cap of a third of a second.
        double expectedTime;
    } cases[] = {
        {FrameTime::Measured, 3 * (kFrames - 1) * kPeriod},
        {FrameTime::Fixed, kFrames * kPeriod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.frameTime));
        // A fresh engine per case.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        Application::SetTargetFrameRate(kFps);
        int frames = 0;
        // The hook stands in for a slow frame by moving the test clock, and it is also what ends
        // the loop, at the sixth frame.
        AddFrameHook(FrameStage::Canvas, [&] {
            clock().Advance(3 * kPeriod);
            if (++frames == kFrames) Application::Quit();
        });
        EXPECT_EQ(RunMainLoop(c.frameTime), 0);
        EXPECT_EQ(frames, kFrames);
        EXPECT_NEAR(Time::time(), c.expectedTime, 1e-6);
        EXPECT_NEAR(Time::unscaledTime(), c.expectedTime, 1e-6);
        EXPECT_EQ(counter->updates, kFrames);
    }
}

TEST(RandomTest, RangesFollowTheEngineRules) {
    Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves its upper end out; the float range below may return both ends.
        int v = Random::Range(3, 6);
        EXPECT_TRUE(v >= 3 && v < 6);
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
    }
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    // The same seed must restart the same sequence, whatever was drawn before.
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(ApplicationTest, OpenUrlOnlyTakesHttpAndHttps) {
    // The scheme is matched whatever its case. A blank is refused as it stands but accepted when
    // written as %20.
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"https://example.com/a", true}, {"HTTP://example.com", true}, {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false}, {"intent://x", false},
                 // Malformed web addresses: no host, a blank, a line break, a backslash before the user
                 // part, a tab in the path.
                 {"http:///etc/passwd", false}, {"http://pay.example.com/a b", false},
                 {"https://pay.example.com/\nSet-Cookie:x", false}, {"http://pay.example.com\\@evil.example/", false},
                 {"https://pay.example.com/\tx", false}, {"https://pay.example.com/pay?id=1&b=%20", true}};
    Debug::SetConsoleOutput(false);
    for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
    Debug::SetConsoleOutput(true);
}

}  // namespace
}  // namespace Engine
