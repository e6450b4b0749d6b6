/*
 * Checks how routines live and end with their hosts, by counting the frames in which a routine
 * still runs. The routine tests share the RoutineMgr singleton and drive the engine frame by
 * frame. Two further tests cover the framework's cancellable operation and the watch on it,
 * without any frames.
 */
#include "core/app/RoutineMgr.h"

#include <gtest/gtest.h>

#include "core/app/BAsyncOper.h"
#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "engine/Scene.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

// Counts once in the step that runs at the start and once more in each later frame, so three
// frames give 1 + 3 = 4. The counter is held by reference and must live as long as the routine
// runs.
Engine::Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await Engine::NextFrame{};
    }
}

// Looks only at root objects of the persistent scene, so a hit also shows that the host was moved
// there.
int CountNamed(std::string_view name) {
    int n = 0;
    for (Engine::SceneObject* o : Engine::SceneManager::dontDestroyOnLoadScene()->GetRootObjects())
        if (o->name() == name) ++n;
    return n;
}

class RoutineMgrTest : public Engine::Testing::EngineFixture {
protected:
    RoutineMgr& mgr = RoutineMgr::Instance();
};

TEST_F(RoutineMgrTest, GlobalRoutinesShareOnePersistentHost) {
    int a = 0, b = 0;
    GameRoutine ra = mgr.StartGlobalRoutine("a", CountFrames(a));
    GameRoutine rb = mgr.StartGlobalRoutine("b", CountFrames(b));
    EXPECT_EQ(CountNamed("RoutineMgr"), 1);
    EXPECT_EQ(ra.m_bindBehaviour, rb.m_bindBehaviour);
    EXPECT_EQ(ra.m_name, "a");
    RunFrames(3);
    EXPECT_EQ(a, 4);  // the first step runs at the start
    EXPECT_EQ(b, 4);
}

TEST_F(RoutineMgrTest, StoppedRoutineRunsNoMoreAndItsHandleIsEmptied) {
    int n = 0;
    GameRoutine r = mgr.StartGlobalRoutine("count", CountFrames(n));
    RunFrames(2);
    mgr.StopRoutine(r);
    EXPECT_FALSE(r.m_cort);
    EXPECT_EQ(r.m_bindBehaviour, nullptr);
    // Taken after the stop: one step at the start and two frames make 3, and three more frames
    // must not add to it.
    int stoppedAt = n;
    RunFrames(3);
    EXPECT_EQ(n, stoppedAt);
    mgr.StopRoutine(r);  // a second stop does nothing
    EXPECT_FALSE(r.m_cort);
}

TEST_F(RoutineMgrTest, RoutineOnAnObjectEndsWithItsObject) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Window");
    int n = 0;
    auto r = mgr.StartRoutine("window", CountFrames(n), go);
    ASSERT_TRUE(r.has_value());
    RoutineBehaviour* host = go->GetComponent<RoutineBehaviour>();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(r->m_bindBehaviour.get(), host);
    // A second routine on the same object reuses its host.
    int m = 0;
    auto r2 = mgr.StartRoutine("window2", CountFrames(m), go);
    // Counts the components, since a second host on the object would otherwise go unnoticed.
    EXPECT_EQ(go->GetComponents<RoutineBehaviour>().size(), 1u);

    RunFrames(2);
    Engine::Destroy(go);
    // Gives the destruction a frame to go through before the count is taken.
    RunFrames(1);
    int endedAt = n;
    RunFrames(3);
    EXPECT_EQ(n, endedAt);
    // The routine has ended, yet the handle still has to be emptied by the StopRoutine call below.
    EXPECT_FALSE(r->m_cort.IsRunning());
    mgr.StopRoutine(*r);  // the host is gone: only the handle is emptied
    EXPECT_FALSE(r->m_cort);
}

TEST_F(RoutineMgrTest, GlobalHostIsMadeAgainAfterItsObjectWasDestroyed) {
    int n = 0;
    GameRoutine r = mgr.StartGlobalRoutine("a", CountFrames(n));
    // The immediate form removes the host without a frame in between, so the next line can already
    // expect none.
    Engine::DestroyImmediate(r.m_bindBehaviour->sceneObject());
    EXPECT_EQ(CountNamed("RoutineMgr"), 0);
    mgr.StartGlobalRoutine("b", CountFrames(n));
    EXPECT_EQ(CountNamed("RoutineMgr"), 1);
}

TEST_F(RoutineMgrTest, NoHostStartsNothing) {
    testing::RecordingDLogSink* sink = testing::InstallDLogSink();
    DLogger::SetLevel(31);
    // In editor mode the editor-fatal line would raise, and the calls below would throw instead of
    // returning an empty result.
    DLogger::SetEditorMode(false);
    int n = 0;
    // The cast picks the overload; a bare nullptr would fit both pointer types and not compile.
    EXPECT_FALSE(mgr.StartRoutine("lost", CountFrames(n), static_cast<Engine::Behaviour*>(nullptr)).has_value());
    EXPECT_FALSE(mgr.StartRoutine("lost2", CountFrames(n), static_cast<Engine::SceneObject*>(nullptr)).has_value());
    // The routine objects were created but never started, so not even the first step ran.
    EXPECT_EQ(n, 0);
    bool sawBehaviour = false, sawGo = false;
    for (const auto& e : sink->events) {
        sawBehaviour |= e.Message.find("StartRoutine lost failed, bindBehaviour is null") != std::string::npos;
        sawGo |= e.Message.find("StartRoutine lost2 failed, BindGo is null") != std::string::npos;
    }
    EXPECT_TRUE(sawBehaviour);
    EXPECT_TRUE(sawGo);
}

TEST(BAsyncOperTest, OnlyTheCurrentOperationCounts) {
    WukGame::BAsyncOper oper;
    oper.Begin();
    uint32_t id = oper.CurrOperId();
    EXPECT_TRUE(oper.IsCurrOperValid(id));
    oper.Cancel();
    EXPECT_FALSE(oper.IsCurrOperValid(id));
    oper.Begin();
    uint32_t fresh = oper.CurrOperId();
    EXPECT_TRUE(oper.IsCurrOperValid(fresh));
    // The new operation has another id, so a late callback that still holds the old one stays
    // refused.
    EXPECT_FALSE(oper.IsCurrOperValid(id));
}

TEST(BAsyncOperTest, WatchSeesCancelAndAnOwnerThatWentAway) {
    // A watch without an operation counts as valid, so code that was given none is not held up.
    WukGame::BAsyncOperWatch none;
    EXPECT_TRUE(none.IsValid());
    auto oper = std::make_unique<WukGame::BAsyncOper>();
    WukGame::BAsyncOperWatch watch(oper.get());
    EXPECT_TRUE(watch.Given());
    EXPECT_TRUE(watch.IsValid());
    oper->Cancel();
    EXPECT_FALSE(watch.IsValid());
    WukGame::BAsyncOperWatch later(oper.get());
    // The watch does not keep the operation alive, and it must still answer once the owner has
    // destroyed it.
    oper.reset();
    EXPECT_FALSE(later.IsValid());
}

}  // namespace
}  // namespace KyvGame
