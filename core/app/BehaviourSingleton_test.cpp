/*
 * Pins down the call order of the per-frame singleton system and the lifetime of both singleton
 * kinds. The system tests use a local BehaviourSingleSystem with Recorder objects that append
 * their calls to a shared list, which is then compared whole. The lazy singleton test goes through
 * the process-wide system instead, and the component singletons need the engine fixture.
 */
#include "core/app/BehaviourSingleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "engine/Scene.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

using Calls = std::vector<std::string>;

// Logs each call as "Phase:name" before running its hook, so whatever the hook triggers appears
// later in the list. It holds the list by reference, so the list must outlive it.
class Recorder : public BaseBehaviourSingleton {
public:
    Recorder(std::string name, Calls& calls, bool late = false)
        : m_late(late), m_name(std::move(name)), m_calls(calls) {}
    bool IsHaveLateUpdate() override { return m_late; }
    void Start() override {
        m_calls.push_back("Start:" + m_name);
        if (onStart) onStart();
    }
    void Update() override {
        m_calls.push_back("Update:" + m_name);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { m_calls.push_back("Late:" + m_name); }

    std::function<void()> onStart, onUpdate;
    // Public so that a test can change the answer after the start.
    bool m_late;

private:
    std::string m_name;
    Calls& m_calls;
};

TEST(BehaviourSingleSystemTest, StartsOnTheNextUpdateThenUpdatesAndLateUpdates) {
    Calls calls;
    BehaviourSingleSystem sys;
    // The system keeps bare pointers to these, so they must stay alive until its last update call.
    Recorder a("A", calls, /*late=*/true), b("B", calls);
    sys.RegSingleton(a);
    sys.RegSingleton(b);
    EXPECT_FALSE(a.m_isStart);
    sys.OnUpdate();
    sys.OnLateUpdate();
    EXPECT_TRUE(a.m_isStart);
    sys.OnUpdate();
    sys.OnLateUpdate();
    // Starts appear once, ahead of the first updates, and only A gets late updates because B did
    // not ask for them.
    EXPECT_EQ(calls, (Calls{"Start:A", "Start:B", "Update:A", "Update:B", "Late:A", "Update:A", "Update:B", "Late:A"}));
}

TEST(BehaviourSingleSystemTest, CreatedInsideStartStartsInThatPassInsideUpdateAtTheNextFrame) {
    Calls calls;
    BehaviourSingleSystem sys;
    Recorder a("A", calls), fromStart("S", calls), fromUpdate("U", calls);
    a.onStart = [&] { sys.RegSingleton(fromStart); };
    bool once = false;
    a.onUpdate = [&] {
        // The guard registers U a single time; without it the second frame would add the same
        // object again.
        if (!once) sys.RegSingleton(fromUpdate);
        once = true;
    };
    sys.RegSingleton(a);
    sys.OnUpdate();
    // S joins the waiting list while it is being drained, so it starts and updates in this frame.
    // U was registered during the update phase and is absent.
    EXPECT_EQ(calls, (Calls{"Start:A", "Start:S", "Update:A", "Update:S"}));
    calls.clear();
    sys.OnUpdate();
    // U is now started before any update and runs last, as update order follows start order.
    EXPECT_EQ(calls, (Calls{"Start:U", "Update:A", "Update:S", "Update:U"}));
}

TEST(BehaviourSingleSystemTest, LateUpdateIsDecidedAtTheStartOnly) {
    Calls calls;
    BehaviourSingleSystem sys;
    Recorder a("A", calls, false);
    sys.RegSingleton(a);
    sys.OnUpdate();
    // The system read the flag during OnUpdate and built its late list then, so this change has no
    // effect.
    a.m_late = true;  // too late to ask
    sys.OnLateUpdate();
    EXPECT_EQ(calls, (Calls{"Start:A", "Update:A"}));
}

TEST(BehaviourSingleSystemTest, ASingletonWhoseStartRaisesIsNotStartedTwice) {
    Calls calls;
    BehaviourSingleSystem sys;
    Recorder bad("Bad", calls), good("Good", calls);
    bad.onStart = [] { throw std::runtime_error("start failed"); };
    sys.RegSingleton(bad);
    sys.RegSingleton(good);
    // The exception leaves OnUpdate in the middle of the start phase, so Good is still waiting and
    // nothing has been updated.
    EXPECT_THROW(sys.OnUpdate(), std::runtime_error);
    sys.OnUpdate();
    // Bad left the waiting list before its Start ran and never reached the update list, so the
    // second pass handles Good alone.
    EXPECT_EQ(calls, (Calls{"Start:Bad", "Start:Good", "Update:Good"}));
}

class Lazy : public BehaviourSingleton<Lazy> {
public:
    void Awake() override { ++awakes; }
    int awakes = 0;
};

TEST(BehaviourSingletonTest, FirstUseCreatesWakesAndRegistersOnce) {
    // The system is shared by the whole process and may already hold other singletons, so the test
    // compares the growth of the count, not its value.
    size_t before = BehaviourSingleSystem::Instance().GetSingletonCount();
    Lazy& first = Lazy::Instance();
    Lazy& second = Lazy::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.awakes, 1);
    EXPECT_EQ(BehaviourSingleSystem::Instance().GetSingletonCount(), before + 1);
}

// The instance and its "already created" flag are static per type, so each host type has its own
// state. The full type name gives the name of the child object, here "_KyvGame.HostA".
class HostA : public WukGame::BBehaviourSingleton<HostA> {
    ENGINE_OBJECT(HostA, WukGame::BBehaviourSingleton<HostA>)
public:
    static constexpr std::string_view kFullTypeName = "KyvGame.HostA";
    HostA() = default;
};

class HostB : public WukGame::BBehaviourSingleton<HostB> {
    ENGINE_OBJECT(HostB, WukGame::BBehaviourSingleton<HostB>)
public:
    static constexpr std::string_view kFullTypeName = "KyvGame.HostB";
    HostB() = default;
};

class HostC : public WukGame::BBehaviourSingleton<HostC> {
    ENGINE_OBJECT(HostC, WukGame::BBehaviourSingleton<HostC>)
public:
    static constexpr std::string_view kFullTypeName = "KyvGame.HostC";
    HostC() = default;
};

class BBehaviourSingletonTest : public Engine::Testing::EngineFixture {};

TEST_F(BBehaviourSingletonTest, EachTypeLivesOnItsNamedChildOfThePersistentRoot) {
    HostA* a = HostA::Instance();
    HostB* b = HostB::Instance();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(HostA::Instance(), a);
    Engine::Transform* root = WukGame::UBehhaviourRoot::GetRootGo();
    EXPECT_EQ(root->sceneObject()->name(), "__instset_root");
    EXPECT_EQ(root->sceneObject()->scene(), Engine::SceneManager::dontDestroyOnLoadScene());
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(0)->sceneObject()->name(), "_KyvGame.HostA");
    EXPECT_EQ(root->GetChild(1)->sceneObject()->name(), "_KyvGame.HostB");
    // The component sits directly on the named child, so destroying that object below also
    // destroys the singleton.
    EXPECT_EQ(a->sceneObject(), root->GetChild(0)->sceneObject());

    // Once destroyed it is not created again.
    Engine::Destroy(a->sceneObject());
    // A frame runs between the destroy call and the checks.
    Tick();
    EXPECT_FALSE(HostA::HasInstance());
    // The reference is null by now, but the flag recording an earlier creation is still set, so
    // Instance skips creating another. The one child left under the root is HostB's.
    EXPECT_EQ(HostA::Instance(), nullptr);
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(BBehaviourSingletonTest, AChildAlreadyPresentUnderTheNameIsReused) {
    Engine::Transform* root = WukGame::UBehhaviourRoot::GetRootGo();
    // The name must match exactly what Instance builds, an underscore plus the full type name;
    // otherwise a second child would be created.
    Engine::SceneObject* existing = Engine::SceneObject::Create("_KyvGame.HostC");
    existing->transform()->SetParent(root, false);
    HostC* c = HostC::Instance();
    ASSERT_NE(c, nullptr);
    // The existing object had no HostC, so Instance added the component to it, and the child count
    // stays 1.
    EXPECT_EQ(c->sceneObject(), existing);
    EXPECT_EQ(root->childCount(), 1);
}

}  // namespace
}  // namespace KyvGame
