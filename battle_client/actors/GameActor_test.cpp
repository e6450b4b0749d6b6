/*
 * Checks how actors, their components, the animator wrapper and the hero drag behave from creation
 * to teardown. A fixture gives each test a fresh actor with no entity behind it, and small test
 * components report what happened through a shared log pointer, a hook and an update counter.
 * Starts run when the component pool is updated and loop updates when the frame timers are, so
 * tests drive the two separately and in that order. The pool, the actor manager and the battle
 * camera are singletons that outlive a test, so they have to be reset around it.
 */
#include "battle_client/actors/GameActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/GameHeroActor.h"
#include "core/app/DLogger.h"
#include "core/app/GameTimer.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/scene/DebugBehaviours.h"
#include "engine/Asset.h"
#include "engine/media/Animation.h"
#include "engine/media/Camera.h"
#include "engine/media/Input.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

// An actor without an entity or a model.
class BareActor final : public GameActor {
public:
    uint32_t GetActorModelID() override { return 0; }
    uint32_t GetActorComposeLv() override { return 0; }
    uint32_t GetSortID() override { return 0; }
    uint32_t GetActorQuality() override { return 0; }
};

// Points at the fixture's startLog from SetUp to TearDown and is null otherwise.
// LoggingCmpt::Start writes through it without a check, so these components may start only while
// the fixture is up.
std::vector<std::string>* g_startLog = nullptr;

// Components that log their start and may add another or free themselves in it.
template <int N>
class LoggingCmpt : public ActorCmptOf<LoggingCmpt<N>> {
public:
    // Each N needs its own name, because the tests tell the components apart by it in the log and
    // in the refusal warning. Any N other than 1 or 2 gets "Test.Three".
    static constexpr std::string_view kCmptName = N == 1 ? "Test.One" : N == 2 ? "Test.Two" : "Test.Three";
    // Asked for in Awake, thus before Start, so a test can check that an early request is kept and
    // served later.
    void Awake() override { this->RequestLoopUpdate(); }
    void Start() override {
        g_startLog->push_back(std::string(kCmptName));
        // Runs after the log entry, so a component added by the hook is logged after the one that
        // added it. The hook may also remove this very component, so no member should be used
        // after it.
        if (onStart) onStart();
    }
    void Update() override { ++updates; }
    std::function<void()> onStart;
    int updates = 0;
};
using CmptOne = LoggingCmpt<1>;
using CmptTwo = LoggingCmpt<2>;
using CmptThree = LoggingCmpt<3>;

// A component that adds another while it wakes.
class AddingCmpt final : public ActorCmptOf<AddingCmpt> {
public:
    static constexpr std::string_view kCmptName = "Test.Adding";
    // The inner AddCmpt runs to its end while the outer one is still waking its component, which
    // is what decides their order in the list.
    void Awake() override { OwnActor()->AddCmpt<CmptThree>(); }
};

// The battle client's fixture for its config tables (the drag reads its limits from them).
class GameActorTest : public BattleTest::BattleClientFixture {
protected:
    // The log pointer is set and the pool emptied before the actor is created, so no component can
    // start without a log and none is left over from an earlier test.
    void SetUp() override {
        BattleClientFixture::SetUp();
        g_startLog = &startLog;
        ActorCmptPool::Instance().ResetForTests();
        ASSERT_TRUE(actor.Create(nullptr));
    }
    // The actor goes first, while the pool it gives its components back to is still in its normal
    // state. The log pointer is cleared only after both resets, and the base fixture closes last.
    void TearDown() override {
        actor.Destroy();
        ActorCmptPool::Instance().ResetForTests();
        ActorManager::Instance().ResetForTests();
        g_startLog = nullptr;
        BattleClientFixture::TearDown();
    }
    BareActor actor;
    std::vector<std::string> startLog;
};

TEST_F(GameActorTest, ComponentsStartNewestFirstAndThoseAddedDuringAStartStartInTheSamePass) {
    // Lets whatever is already waiting start now, so the pass under test deals only with the
    // components added below.
    ActorCmptPool::Instance().Update();
    startLog.clear();
    CmptOne* one = actor.AddCmpt<CmptOne>();
    actor.AddCmpt<CmptTwo>();
    // The hook fires in the middle of the pass. Two was added last and starts first, One follows
    // and adds Three, and Three still starts before the same Update returns.
    one->onStart = [this] { actor.AddCmpt<CmptThree>(); };
    ActorCmptPool::Instance().Update();
    EXPECT_EQ(startLog, (std::vector<std::string>{"Test.Two", "Test.One", "Test.Three"}));
    EXPECT_EQ(actor.AddCmpt<CmptOne>(), one) << "one component per class";
    // The pool's pass only starts components. One round of the frame timers then gives exactly one
    // update, so updates goes from 0 to 1.
    GameTimerMgr::Instance().Update();
    EXPECT_EQ(one->updates, 1) << "the loop update asked for before the start runs from the frame timers";
}

TEST_F(GameActorTest, AComponentAddedWhileAnotherWakesComesBeforeItInTheList) {
    AddingCmpt* adding = actor.AddCmpt<AddingCmpt>();
    ASSERT_NE(adding, nullptr);
    CmptThree* added = actor.GetCmpt<CmptThree>();
    ASSERT_NE(added, nullptr);
    const auto& list = actor.Components();
    const auto at = [&list](const ActorCmpt* c) {
        // The list holds smart pointers, so the search compares the raw address. A component that
        // is not found would give the list's size, which fails the check on the last index below.
        return std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }) - list.begin();
    };
    EXPECT_LT(at(added), at(adding)) << "the waking component joins the list after its Awake";
    EXPECT_EQ(at(adding), static_cast<std::ptrdiff_t>(list.size()) - 1);
}

TEST_F(GameActorTest, AComponentFreedDuringItsOwnStartGetsNoTimersAndNeverStarts) {
    ActorCmptPool::Instance().Update();
    // Both counts are taken after the pending starts have run, so any later difference comes from
    // the component that removes itself.
    const size_t started = ActorCmptPool::Instance().StartedCount();
    const size_t timers = GameTimerMgr::Instance().GetLiveTimerCount();
    CmptOne* one = actor.AddCmpt<CmptOne>();
    one->onStart = [this] { actor.RemoveCmpt<CmptOne>(); };
    ActorCmptPool::Instance().Update();
    EXPECT_EQ(ActorCmptPool::Instance().StartedCount(), started);
    EXPECT_EQ(GameTimerMgr::Instance().GetLiveTimerCount(), timers);
    EXPECT_EQ(actor.GetCmpt<CmptOne>(), nullptr);
}

TEST_F(GameActorTest, RemovedComponentsLoseTheirListenersOnBothDispatchers) {
    CmptOne* one = actor.AddCmpt<CmptOne>();
    int calls = 0;
    // Both listeners name the component as owner, one on the entity's events and one on the
    // actor's own. Removing the component must clear both, so sending the two events afterwards
    // leaves calls at 0.
    one->AddEntityEventListener(5, ActorEventCallback::IntArg(one, "count", [&](int32_t) { ++calls; }));
    one->AddEventListener(ActorEventType::RefreshRender, ActorEventCallback::NoArg(one, "count", [&] { ++calls; }));
    actor.RemoveCmpt<CmptOne>();
    actor.OnEntityEvent(5);
    actor.Event().SendEvent(ActorEventType::RefreshRender);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameActorTest, ADestroyedActorReadsAsNullAndRefusesComponents) {
    BareActor other;
    ASSERT_TRUE(other.Create(nullptr));
    // Taken while the actor is alive. After Destroy the C++ object still exists on the stack, yet
    // the reference, IsNull, Same and Equals must all treat it as null.
    GameActorRef ref(&other);
    Engine::SceneObject* root = other.GoModel();
    EXPECT_EQ(ActorManager::Instance().GetActor(root), &other);
    other.Destroy();
    EXPECT_TRUE(GameActor::IsNull(&other));
    EXPECT_TRUE(GameActor::Same(&other, nullptr));
    EXPECT_TRUE(other.Equals(nullptr));
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(other.AddCmpt<CmptOne>(), nullptr);
    // The text stops at the opening bracket, so the match does not depend on the value printed
    // after it.
    EXPECT_EQ(Warnings("Actor is destoryed, cant add component: Test.One, IsDestrying["), 1);
    // The same refusal stops the editor.
    DLogger::SetEditorMode(true);
    EXPECT_THROW(other.AddCmpt<CmptTwo>(), FatalLogError);
    // The mode is set through a static call and would stay on for later code, so it is switched
    // off right after the check. EXPECT_THROW does not leave the test on failure, so this line is
    // still reached.
    DLogger::SetEditorMode(false);
    EXPECT_EQ(ActorManager::Instance().GetActor(root), nullptr);
    BareActor third;
    ASSERT_TRUE(third.Create(nullptr));
    third.Destroy();
    EXPECT_TRUE(GameActor::Same(&other, &third)) << "two destroyed actors are equal";
}

TEST_F(GameActorTest, VisibilityFollowsTheThreeHidingReasons) {
    int changes = 0;
    actor.Event().AddEventListener(static_cast<int32_t>(ActorEventType::ActorVisibleChanged),
                                   ActorEventCallback::NoArg(this, "visible", [&] { ++changes; }), this);
    // The event reports changes of the result, not of each reason. Hiding for the first reason
    // counts 1, adding the second and lifting the first count nothing, and lifting the second
    // counts 2.
    actor.SetHiddenLeaveMap(true);
    actor.SetHiddenDrag(true);
    EXPECT_FALSE(actor.Visible());
    actor.SetHiddenLeaveMap(false);
    EXPECT_FALSE(actor.Visible());
    actor.SetHiddenDrag(false);
    EXPECT_TRUE(actor.Visible());
    EXPECT_EQ(changes, 2);
}

TEST_F(GameActorTest, TheAnimatorReadsBackOnlyItsOwnIntegersAndIsSafeWithoutAnAnimator) {
    ActorAnimator* animator = actor.Animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->MainAnimator(), nullptr) << "no model, no animator";
    animator->SetInteger(AnimatorParamDefine::SkillIndex(), 3);
    // There is no engine animator to ask, so the 3 comes from the component's own record. A
    // parameter that was never written reads as 0.
    EXPECT_EQ(animator->GetInteger(AnimatorParamDefine::SkillIndex()), 3);
    EXPECT_EQ(animator->GetInteger(AnimatorParamDefine::ImpactId()), 0);
    animator->SetBool(AnimatorParamDefine::Death(), true);
    EXPECT_TRUE(animator->Agent().RecordedBool(AnimatorParamDefine::Death())) << "kept for an animator that comes later";
    // Neither this nor the speed change has an animator to act on. The first must simply return,
    // and the second must still be remembered for GetSpeed.
    animator->PlayAniToEnd();
    animator->SetAllAnimSpeed(0.5f);
    EXPECT_FLOAT_EQ(animator->GetSpeed(), 0.5f);
}

// An animator on its own object, driven by a controller with one bool and one int parameter.
Engine::Animator* MakeAnimator(const char* name) {
    // The file is registered with its extension and loaded without it. The parameter names have to
    // match those behind AnimatorParamDefine, or the values read back later would not be the ones
    // written.
    Engine::Resources::AddFile("Anim/AgentTest.controller.json", R"({
        "parameters":[{"name":"death","type":"Bool"},{"name":"SkillIndex","type":"Int"}],
        "layers":[{"name":"Base Layer","default":"idle","states":[{"name":"idle","length":1}]}]})");
    auto* controller = Engine::Resources::Load<Engine::AnimatorController>("Anim/AgentTest");
    // Every call makes a new scene object, so each animator gets its own event relay and the
    // handler counts of two animators never mix.
    auto* animator = Engine::SceneObject::Create(name)->AddComponent<Engine::Animator>();
    if (controller) animator->SetRuntimeAnimatorController(controller);
    return animator;
}

TEST_F(GameActorTest, TheMainAnimatorCarriesOneEventRelayWhichLeavesWithIt) {
    ActorAnimator* component = actor.Animator();
    ASSERT_NE(component, nullptr);
    Engine::Animator* first = MakeAnimator("First");
    Engine::Animator* second = MakeAnimator("Second");
    component->SetMainAnimator(first);
    auto* relay = first->sceneObject()->GetComponent<AnimEventBehaviour>();
    ASSERT_NE(relay, nullptr) << "the relay is added to the animator's object";
    EXPECT_EQ(relay->HandleCount(), 1);
    component->SetMainAnimator(first);
    EXPECT_EQ(relay->HandleCount(), 1) << "the animator in use again registers no second handler";
    EXPECT_EQ(component->Agent().AnimatorCount(), 1u);
    component->SetMainAnimator(second);
    EXPECT_EQ(relay->HandleCount(), 0) << "the old object's relay loses the component's handler";
    ASSERT_NE(second->sceneObject()->GetComponent<AnimEventBehaviour>(), nullptr);
    EXPECT_EQ(second->sceneObject()->GetComponent<AnimEventBehaviour>()->HandleCount(), 1);
    // Fires the same event on the relay that lost its handler and on the one that has it. Neither
    // call may fail, with or without a listener.
    relay->OnAnimEventHandle(3);
    second->sceneObject()->GetComponent<AnimEventBehaviour>()->OnAnimEventHandle(3);
    component->SetMainAnimator(nullptr);
    EXPECT_EQ(second->sceneObject()->GetComponent<AnimEventBehaviour>()->HandleCount(), 0);
    EXPECT_EQ(component->Agent().AnimatorCount(), 0u);
}

TEST_F(GameActorTest, AFreshAnimatorRecoversTheRecordedWritesUntilTheyAreCleared) {
    const int death = AnimatorParamDefine::Death();
    const int skill = AnimatorParamDefine::SkillIndex();
    ActorAnimatorAgent agent;
    // The agent holds no animator yet, so these three writes can only be recorded.
    // RecoveryAnimator then copies them onto the fresh one.
    agent.SetBool(death, true);
    agent.SetInteger(skill, 3);
    agent.SetSpeed(0.5f);
    Engine::Animator* fresh = MakeAnimator("Fresh");
    ASSERT_TRUE(fresh->isInitialized());
    // Set away from the default on purpose, so the check below proves that recovery writes the
    // culling mode too.
    fresh->SetCullingMode(Engine::AnimatorCullingMode::CullCompletely);
    agent.RecoveryAnimator(fresh);
    EXPECT_FLOAT_EQ(fresh->speed(), 0.5f);
    EXPECT_EQ(fresh->GetInteger(skill), 3);
    EXPECT_TRUE(fresh->GetBool(death));
    EXPECT_EQ(fresh->cullingMode(), ActorAnimatorAgent::kDefaultCullingMode) << "the remembered culling, the default until set";
    // Adding the same animator twice must leave one entry, or later writes would reach it twice.
    agent.AddAnimator(fresh);
    agent.AddAnimator(fresh);
    EXPECT_EQ(agent.AnimatorCount(), 1u);
    agent.ClearAllValue();
    Engine::Animator* later = MakeAnimator("Later");
    // Starts at 2 so that the 1 read below shows rebinding writes the default speed after a clear,
    // instead of leaving the animator as it was.
    later->SetSpeed(2);
    agent.ReBindAnimator(later);
    EXPECT_FLOAT_EQ(later->speed(), 1.0f);
    EXPECT_EQ(later->GetInteger(skill), 0);
    EXPECT_FALSE(later->GetBool(death));
}

}  // namespace
}  // namespace KyvGame

namespace KyvGame {
namespace {

TEST_F(GameActorTest, ADraggedHeroStaysWithinTheRadiusAndSnapsBackOnlyWhenReleasedClose) {
    struct Case {
        Engine::Vector3 release;
        bool snapsBack;
    };
    // With the default limit 0.08 (squared): 0.25 away is 0.0625, 0.3 away is 0.09.
    const Case cases[] = {{{0.25f, 0, 0}, true}, {{0.3f, 0, 0}, false}, {{0, 0, 2}, false}};
    for (const Case& c : cases) {
        // A drag that does not snap back leaves the actor where it was dropped, so each case puts
        // it back at the origin first.
        actor.ModelTrans()->SetPosition(Engine::Vector3::zero());
        HeroDragCmpt* drag = actor.AddCmpt<HeroDragCmpt>();
        // Set after AddCmpt because Awake fills both limits from the config tables and would
        // overwrite earlier values.
        drag->m_touchMoveBtnDist = 0.85f;
        drag->m_dragDisNotToResetPos = 0.08f;
        // Pressing exactly on the actor makes the grab offset zero, so the actor's target equals
        // the release point.
        drag->OnClickDownActor(Engine::Vector3(0, 0, 0));
        EXPECT_TRUE(drag->IsDraging);
        drag->OnDragActor(c.release);
        // Read before IsNeedToResetThePos, which may move the actor as well as answer. In the
        // third case the release 2 away is held at 0.85, and 0.7225 squared distance is over 0.08,
        // so the actor stays there.
        const Engine::Vector3 dragged = actor.Position();
        EXPECT_NEAR(dragged.magnitude(), std::min(c.release.magnitude(), 0.85f), 1e-4) << c.release.x;
        EXPECT_EQ(dragged.y, 0);
        EXPECT_EQ(drag->IsNeedToResetThePos(), c.snapsBack) << c.release.x;
        EXPECT_FALSE(drag->IsDraging);
        EXPECT_NEAR(actor.Position().magnitude(), c.snapsBack ? 0 : dragged.magnitude(), 1e-4);
        // There is one component per class, so without this the next round would get the old drag
        // back with its state.
        actor.RemoveCmpt<HeroDragCmpt>();
    }
}

TEST_F(GameActorTest, TheDragTakesThePointerThroughTheBattleCamera) {
    // The battle camera looks straight down on the battle plane.
    Engine::SceneObject* root = Engine::SceneObject::Create(CameraMgr::kRootName);
    Engine::SceneObject* lens = Engine::SceneObject::Create("Cam");
    lens->transform()->SetParent(root->transform(), false);
    // The drag converts the pointer at depth 0. With an orthographic lens the depth does not
    // change x and z here, while a perspective lens would give its own position for every pointer.
    lens->AddComponent<Engine::Camera>()->SetOrthographic(true);
    lens->transform()->SetPosition(Engine::Vector3(0, 10, 0));
    lens->transform()->SetEulerAngles(Engine::Vector3(90, 0, 0));
    CameraMgr& battleCamera = CameraMgr::InitBattle();
    Engine::Camera* camera = battleCamera.Cam();
    ASSERT_NE(camera, nullptr);
    // The reverse of the drag's conversion for points on the plane, so a test can name a world
    // point and move the pointer there.
    const auto screenOf = [camera](Engine::Vector3 world) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return Engine::Vector2(s.x, s.y);
    };
    actor.ModelTrans()->SetPosition(Engine::Vector3::zero());
    HeroDragCmpt* drag = actor.AddCmpt<HeroDragCmpt>();
    drag->m_touchMoveBtnDist = 0.85f;
    // The pointer moves with the next frame.
    Engine::InputSimulator::MouseMove(screenOf(Engine::Vector3(0, 0, 0)));
    Tick();
    drag->OnClickDownActor();
    // This point is about 0.56 from the start, inside the 0.85 radius, so the actor must reach it
    // without being held back.
    Engine::InputSimulator::MouseMove(screenOf(Engine::Vector3(0.5f, 0, 0.25f)));
    Tick();
    drag->OnDragActor();
    EXPECT_NEAR(actor.Position().x, 0.5f, 1e-3);
    EXPECT_NEAR(actor.Position().z, 0.25f, 1e-3);
    EXPECT_EQ(actor.Position().y, 0);
    actor.RemoveCmpt<HeroDragCmpt>();
    // The battle camera is reached through a static accessor, so it is dropped here to keep it
    // from later tests.
    CameraMgr::ResetBattle();
}

}  // namespace
}  // namespace KyvGame
