/*
 * Checks how routines, asynchronous operations and invokes advance when frames are run by hand.
 * Small coroutines record their progress in a counter or a list that the test owns, and the tests
 * compare it after a known number of frames. A frame lasts 1/60 s of real time, which the waits in
 * seconds are measured against. Counters and lists are passed by reference, so they must outlive
 * the routines that write to them.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/AsyncOperation.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

class Host : public Behaviour {
    ENGINE_OBJECT(Host, Behaviour)
};

// Has no end of its own, so the counter keeps rising by one per resume until something stops the
// routine.
Routine Counting(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

Routine Sequence(std::vector<std::string>& out) {
    out.push_back("start");
    co_await WaitForSeconds{0.5f};
    out.push_back("scaled");
    co_await WaitForSecondsRealtime{0.5f};
    out.push_back("real");
    co_await WaitForEndOfFrame();
    out.push_back("end-of-frame");
}

Routine Throwing(int& steps) {
    ++steps;
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine Child(std::vector<std::string>& out) {
    out.push_back("child");
    co_await NextFrame();
    out.push_back("child done");
}

// The child is started inside the parent's first step, and the parent writes nothing until the
// child has ended.
Routine Parent(std::vector<std::string>& out) {
    co_await Child(out);
    out.push_back("parent resumed");
}

Routine WaitOp(const AsyncOperation& op, int& frameSeen) {
    co_await op;
    frameSeen = Time::frameCount();
}

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = SceneObject::Create("Host");
        host = object->AddComponent<Host>();
    }
    SceneObject* object = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsToFirstWaitThenOncePerFrame) {
    int steps = 0;
    RoutineHandle h = host->StartRoutine(Counting(steps));
    // StartRoutine itself runs the first step, before any frame; three frames then bring the
    // counter to 4.
    EXPECT_EQ(steps, 1);
    RunFrames(3);
    EXPECT_EQ(steps, 4);
    host->StopRoutine(h);
    host->StopRoutine(h);  // stopping twice does nothing
    RunFrames(2);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsHostButNotWhenMerelyDisabled) {
    struct Case {
        const char* what;
        std::function<void(SceneObject*, Host*)> act;
        bool keepsRunning;
    } cases[] = {
        {"disabled", [](SceneObject*, Host* h) { h->SetEnabled(false); }, true},
        {"deactivated", [](SceneObject* o, Host*) { o->SetActive(false); }, false},
        {"destroyed", [](SceneObject* o, Host*) { Destroy(o); }, false},
        {"component destroyed", [](SceneObject*, Host* h) { Destroy(h); }, false},
    };
    int counts[4] = {};
    int* steps = counts;  // outlives the loop: a surviving routine keeps counting
    for (const Case& c : cases) {
        SceneObject* o = SceneObject::Create(c.what);
        Host* h = o->AddComponent<Host>();
        RoutineHandle handle = h->StartRoutine(Counting(*steps));
        c.act(o, h);
        // The start gives one step and two frames add at most two, so only a surviving routine
        // gets past 2.
        RunFrames(2);
        EXPECT_EQ(handle.IsRunning(), c.keepsRunning) << c.what;
        // A destroyed host still runs its routines until the end of that frame.
        EXPECT_EQ(*steps > 2, c.keepsRunning) << c.what;
        // Moves the pointer on to the next counter, so a survivor from an earlier case does not
        // disturb the next one.
        ++steps;
    }
}

TEST_F(RoutineTest, WaitsForScaledRealAndEndOfFrame) {
    std::vector<std::string> out;
    Time::SetTimeScale(0.5f);
    host->StartRoutine(Sequence(out));
    RunFrames(59);  // 0.98 s of real time is only 0.49 s scaled
    EXPECT_EQ(out, (std::vector<std::string>{"start"}));
    // The 60th frame brings scaled time to 0.5 s, which ends the first wait.
    RunFrames(1);
    EXPECT_EQ(out.back(), "scaled");
    // Thirty frames cover the 0.5 s of real time. The end-of-frame wait that follows is met within
    // them too, so "real" is no longer the last entry.
    RunFrames(30);
    EXPECT_EQ(out.back(), "end-of-frame");
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineOnly) {
    int bad = 0, good = 0;
    host->StartRoutine(Throwing(bad));
    host->StartRoutine(Counting(good));
    RunFrames(3);
    // The counter rises before the first wait and the throw comes on the resume, so it stays at 1,
    // while the other routine gets its start and three frames.
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(good, 4);
    EXPECT_EQ(log().ExceptionCount(), 1u);
    EXPECT_TRUE(log().Contains("routine failed"));
}

TEST_F(RoutineTest, NestedRoutineResumesItsParent) {
    std::vector<std::string> out;
    host->StartRoutine(Parent(out));
    EXPECT_EQ(out, (std::vector<std::string>{"child"}));
    // The parent stands before the child in the list, so the pass has already gone by it when the
    // child ends. It resumes in this same frame because Step looks for waiting parents.
    RunFrames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"child", "child done", "parent resumed"}));
}

TEST_F(RoutineTest, StartOnAnInactiveHostIsRefused) {
    object->SetActive(false);
    int steps = 0;
    // The refused coroutine is destroyed while still suspended at its start, so its body never
    // runs and the returned handle is empty.
    EXPECT_FALSE(host->StartRoutine(Counting(steps)));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(RoutineTest, OperationsCompleteAtAFrameBoundaryNeverInsideTheCall) {
    struct Case {
        int latency;
        int framesToDone;
    } cases[] = {{1, 1}, {3, 3}};
    for (const Case& c : cases) {
        SetAsyncLatency(c.latency);
        AsyncOperation op;
        int runs = 0;
        detail::ScheduleAsync(&op, 1, [&](AsyncOperation*) { ++runs; });
        EXPECT_FALSE(op.isDone());
        EXPECT_EQ(runs, 0);
        int frames = 0;
        // The limit of 10 frames lets the test fail instead of hanging if the operation does not
        // complete.
        while (!op.isDone() && frames < 10) {
            RunFrames(1);
            ++frames;
            if (!op.isDone()) {
                // Progress stays at or below 0.9 while the work is pending; 1 is reserved for
                // completion.
                EXPECT_LE(op.progress(), 0.9f);
            }
        }
        EXPECT_EQ(frames, c.framesToDone) << "latency " << c.latency;
        EXPECT_EQ(op.progress(), 1.0f);
    }
}

TEST_F(RoutineTest, HeldOperationsWaitUntilReleasedAndDisposeCancels) {
    HoldAsyncOperations(true);
    AsyncOperation held, disposed;
    bool ranDisposed = false;
    int completedCalls = 0;
    held.AddCompleted([&](AsyncOperation&) { ++completedCalls; });
    detail::ScheduleAsync(&held, 1, [](AsyncOperation*) {});
    detail::ScheduleAsync(&disposed, 1, [&](AsyncOperation*) { ranDisposed = true; });
    int seen = -1;
    host->StartRoutine(WaitOp(held, seen));
    RunFrames(5);
    EXPECT_FALSE(held.isDone());
    // Disposed before the release, so its work must not run and it must not count as done.
    disposed.Dispose();
    ReleaseAsyncOperations();
    int releasedAt = Time::frameCount();
    RunFrames(2);
    EXPECT_TRUE(held.isDone());
    EXPECT_EQ(completedCalls, 1);
    EXPECT_EQ(seen, releasedAt);  // the waiting routine resumed in the frame it completed
    EXPECT_FALSE(ranDisposed);
    EXPECT_FALSE(disposed.isDone());
    HoldAsyncOperations(false);
}

TEST_F(RoutineTest, InvokeRunsInScaledTimeAndDiesWithItsBehaviour) {
    int calls = 0;
    host->Invoke("once", [&] { ++calls; }, 0.1f);
    EXPECT_TRUE(host->IsInvoking("once"));
    // Five frames are 0.083 s, short of the 0.1 s delay; two more make 0.117 s.
    RunFrames(5);
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking());
    host->InvokeRepeating("tick", [&] { ++calls; }, 0, 0.05f);
    RunFrames(6);
    int afterRepeat = calls;
    // The count still holds 1 from the first invoke, so this asks for at least two ticks.
    EXPECT_GE(afterRepeat, 3);
    Destroy(object);
    // Ten frames are 0.167 s, room for three more ticks if the repeat had outlived its object.
    RunFrames(10);
    EXPECT_EQ(calls, afterRepeat);
}

}  // namespace
}  // namespace Engine
