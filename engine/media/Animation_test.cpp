/*
 * Checks curve evaluation, document reading, the state machine, clip sampling and event delivery
 * by running small documents through the public interface. The animator fixtures register JSON
 * text as resource files, load a controller from them and attach an animator to an object that
 * also carries a receiver. Tests then advance time either with Tick, which lets components step
 * themselves under the engine's clock, or with Update, which steps one animator by hand. Results
 * are read back from the state info, the transforms and the receiver's list of event integers, so
 * both the effects and their order are checked. Clip files must be registered before the
 * controller that names them is loaded.
 */
#include "engine/media/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"

namespace Engine {
namespace {

// The linear curve rises 10 over 2 seconds, so 0.5 s gives 2.5. The ease curve has flat ends and
// follows 3s² - 2s³: at s = 0.25 that is 0.1875 - 0.03125 = 0.15625. The infinite out tangent
// holds 1 right up to the next key, and exactly on that key's time the new value 5 applies. Times
// outside the keys clamp to the nearest end.
TEST(AnimationCurveTest, HermiteValuesStepsAndWrapModes) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve step({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
    AnimationCurve hermite({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)});
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    } cases[] = {
        {&linear, -1, 0},   {&linear, 0.5f, 2.5f}, {&linear, 2, 10},       {&linear, 3, 10},
        {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f}, {&step, 0.99f, 1},    {&step, 1, 5},
        // h00*0 + h10*1*2 + h01*1 at s = 0.5: 0.125*2 + 0.5.
        {&hermite, 0.5f, 0.75f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5) << c.t;

    // The two ends wrap differently so that they can be told apart. Looping past the end maps 2.5
    // to 0.5, value 2.5. Ping-pong before the start mirrors -0.5 to 0.5, also 2.5, whereas a loop
    // there would land on 1.5 and give 7.5.
    AnimationCurve looped = linear;
    looped.postWrapMode = WrapMode::Loop;
    looped.preWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(looped.Evaluate(2.5f), 2.5f, 1e-5);
    EXPECT_NEAR(looped.Evaluate(-0.5f), 2.5f, 1e-5);
    // A curve with no keys evaluates to 0 instead of reading a first key that isn't there.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

// AddKey returns the index where the key ended up, so the later call with the earlier time also
// gets 0 and pushes the first key to index 1. A second key at time 1 is refused and the length
// stays 2.
TEST(AnimationCurveTest, KeysStayInOrderAndDocumentsAreStrict) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 1), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 7), -1);
    EXPECT_EQ(c.length(), 2);

    std::string error;
    AnimationCurve read;
    // The document lists its keys in reverse time order; reading sorts them, so the key at time 0
    // with value 2 comes first.
    ASSERT_TRUE(read.Read(nlohmann::json::parse(R"({"keys":[{"time":1,"value":4},{"time":0,"value":2}],"postWrapMode":2})"),
                          "m_curve", error));
    EXPECT_FLOAT_EQ(read.keys()[0].value, 2);
    EXPECT_EQ(read.postWrapMode, WrapMode::Loop);
    EXPECT_FALSE(read.Read(nlohmann::json::parse(R"({"keys":[{"time":"x"}]})"), "m_curve", error));
    EXPECT_EQ(error, "m_curve.keys[0].time: expected a number");
    error.clear();
    // The wrap modes have the values 0, 1, 2, 4 and 8, so 3 is inside the range but names no mode
    // and has to be refused.
    EXPECT_FALSE(read.Read(nlohmann::json::parse(R"({"postWrapMode":3})"), "m_curve", error));
    EXPECT_NE(error.find("postWrapMode"), std::string::npos);
}

// Records the integer of each event it is handed, in order of arrival. Since every event in the
// fixture's clips carries a different integer, the list shows which events fired, how often and in
// what sequence.
class Receiver : public Behaviour {
    ENGINE_OBJECT(Receiver, Behaviour)
public:
    std::vector<int> got;

protected:
    void Awake() override {
        AnimationEvents::Register(this, "OnAnimEventHandle", [this](const AnimationEvent& e) { got.push_back(e.intParameter); });
    }
};

class AnimatorTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::AddFile("Anim/attack.anim.json",
                           R"({"length":1,"events":[{"time":0.5,"function":"OnAnimEventHandle","int":7},
                               {"time":1,"function":"OnAnimEventHandle","int":8}]})");
        Resources::AddFile("Anim/idle.anim.json", R"({"length":2,"loop":true,
                               "events":[{"time":0,"function":"OnAnimEventHandle","int":1}]})");
        // "speed" appears in two unrelated roles: a Float parameter with default 0.5, and the
        // playback rate 2 of the attack state. The death state has no clip, so its own length of 3
        // applies. The exit transition from attack has no condition and depends on time alone.
        Resources::AddFile("Anim/Hero.controller.json", R"({
            "parameters":[{"name":"attack","type":"Trigger"},{"name":"speed","type":"Float","default":0.5},
                          {"name":"dead","type":"Bool"}],
            "layers":[{"name":"Base Layer","default":"idle",
              "states":[{"name":"idle","clip":"Anim/idle"},{"name":"attack","clip":"Anim/attack","speed":2},
                        {"name":"death","length":3}],
              "transitions":[{"from":"idle","to":"attack","conditions":[{"param":"attack","mode":"If"}]},
                             {"from":"attack","to":"idle","exitTime":1},
                             {"from":"Any","to":"death","conditions":[{"param":"dead","mode":"If"}]}]}]})");
        controller = Resources::Load<AnimatorController>("Anim/Hero");
        ASSERT_NE(controller, nullptr);
        auto* so = SceneObject::Create("Hero");
        receiver = so->AddComponent<Receiver>();
        animator = so->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};

// The 0.1 tick plays idle, firing its event at time 0, and ends by entering attack at time 0. The
// next tick moves attack by 0.3 * 2 = 0.6, passing the event at 0.5. The third would reach 1.2:
// the event at 1.0 fires, the exit time is met, and idle is entered again with its time-0 event in
// that same tick, hence 7, 8, 1.
TEST_F(AnimatorTest, TriggersAreConsumedAndExitTimesReturn) {
    EXPECT_EQ(animator->controllerName(), "Hero");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    animator->SetTrigger("attack");
    Tick(0.1f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Base Layer.attack"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("attack"));
    // The reported length is the clip's own and isn't divided by the state's speed of 2.
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_FALSE(animator->GetBool("attack"));  // consumed
    // Attack runs at speed 2: its events fire in order and at 1.0 it goes back to idle.
    Tick(0.3f);
    EXPECT_EQ(receiver->got, (std::vector<int>{1, 7}));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4);
    Tick(0.3f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_EQ(receiver->got, (std::vector<int>{1, 7, 8, 1}));
}

TEST_F(AnimatorTest, AnyStateManualStepsSpeedAndRebind) {
    animator->SetBool("dead", true);
    // A step of zero length still evaluates transitions, so a state change can be forced without
    // moving time.
    animator->Update(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("death"));
    animator->Update(9999);  // jumping far ahead is safe and stays in the state
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("death"));
    // Rebind has to restore the parameters along with the states: if "dead" stayed true, the
    // transition from any state would lead straight back to death on the next step.
    animator->Rebind();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FALSE(animator->GetBool("dead"));

    // Three ways of scaling time are separated here. Speed 0 freezes the state, and so does a time
    // scale of 0 even at speed 2. In unscaled mode the time scale no longer counts: 0.25 s * 2 =
    // 0.5 s of a 2 s clip, a normalized time of 0.25.
    animator->SetSpeed(0);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->SetSpeed(2);
    Time::SetTimeScale(0);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Tick(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5);

    // Play takes effect at once: the new time is visible without a step in between.
    animator->Play("attack", 0, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
    animator->SetLogWarnings(false);
    // Setting an unknown parameter doesn't create it, so reading it back gives 0. Warnings are
    // switched off first because the miss is intended.
    animator->SetInteger("missing", 3);
    EXPECT_EQ(animator->GetInteger("missing"), 0);
    EXPECT_EQ(log().Count(LogType::Exception), 0);
}

// Handlers run in the middle of a step, so the step must not carry on with a state or controller
// that the handler has just replaced. The first update covers 0 to 0.6 and meets event 7; the
// second covers 0.9 to 1.1 and meets event 8. Two calls in total also shows that idle's time-0
// event did not fire: had the exit transition still been taken after event 8, it would have added
// a third.
TEST_F(AnimatorTest, AHandlerMayRebindOrPlayDuringAStep) {
    int calls = 0;
    AnimationEvents::Register(receiver, "OnAnimEventHandle", [&](const AnimationEvent& e) {
        ++calls;
        if (e.intParameter == 7) animator->SetRuntimeAnimatorController(controller);
        if (e.intParameter == 8) animator->Play("death");
    });
    animator->Play("attack", 0, 0);
    animator->Update(0.3f);  // the event at 0.5 rebinds: the step ends in the default state
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    animator->Play("attack", 0, 0.9f);
    animator->Update(0.1f);  // the event at 1.0 plays another state instead of the exit transition
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("death"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

TEST_F(AnimatorTest, ControllerDocumentsFailWithTheFieldPath) {
    struct Case {
        const char* doc;
        const char* error;
    } cases[] = {
        {R"({"layers":[{"states":[{"name":"a","speed":"fast"}]}]})", "layers[0].states[0].speed: expected a number"},
        {R"({"layers":[{"states":[{"name":"a"}],"transitions":[{"from":"a","to":"b"}]}]})",
         "layers[0].transitions[0].to: expected the name of a state"},
        {R"({"parameters":[{"name":"p","type":"Vector"}]})", "parameters[0].type: expected Float, Int, Bool or Trigger"},
        {R"({"parameters":[{"type":"Bool"}]})", "parameters[0].name: missing"},
    };
    for (const auto& c : cases) {
        AnimatorController ctrl;
        std::string error;
        // A null clip lookup is enough here because none of these documents names a clip.
        EXPECT_FALSE(ctrl.Read(nlohmann::json::parse(c.doc), nullptr, error));
        EXPECT_EQ(error, c.error);
    }
    // The brackets balance, so this is well-formed JSON nested 100 arrays deep; loading it must
    // end in null.
    Resources::AddFile("Anim/Deep.controller.json", std::string(100, '[') + std::string(100, ']'));
    EXPECT_EQ(Resources::Load<AnimatorController>("Anim/Deep"), nullptr);
}

// A panel whose animator rolls a strip: curves on a child and a grandchild, and on the panel itself.
class AnimatorCurveTest : public Testing::EngineFixture {
protected:
    // Strip has a rect transform and Badge a plain one, which lets one clip cover both kinds of
    // target. Badge starts inactive, so its curves must find and change an object that is switched
    // off before the active curve can turn it on.
    void SetUp() override {
        EngineFixture::SetUp();
        panel = Testing::CreateUiObject("Panel", nullptr, {900, 500});
        strip = RectTransform::Of(Testing::CreateUiObject("Strip", panel, {100, 100})->transform());
        badge = SceneObject::Create("Badge");
        badge->transform()->SetParent(strip, false);
        badge->SetActive(false);
        receiver = panel->AddComponent<Receiver>();
    }
    // Registers both documents under fixed names, then loads the controller, which pulls in the
    // clip. Gives null when the controller is refused, so callers assert on the result before
    // using it. The animator sits on the panel, and curve paths are therefore relative to the
    // panel.
    Animator* Animate(const std::string& clip, const std::string& controller) {
        Resources::AddFile("Anim/Roll.anim.json", clip);
        Resources::AddFile("Anim/Roll.controller.json", controller);
        AnimatorController* c = Resources::Load<AnimatorController>("Anim/Roll");
        if (c == nullptr) return nullptr;
        auto* animator = panel->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(c);
        return animator;
    }
    static constexpr const char* kController =
        R"({"layers":[{"default":"roll","states":[{"name":"roll","clip":"Anim/Roll"}]}]})";
    SceneObject* panel = nullptr;
    RectTransform* strip = nullptr;
    SceneObject* badge = nullptr;
    Receiver* receiver = nullptr;
};

// The tangents of -300 equal the slope between the keys, making the strip's motion a straight
// line: -75 at 0.25 s and -180 at 0.6 s. Badge's scale keys have zero tangents and ease instead.
// The last update runs to 5.6 s, far past the 1 s clip, and the values of the final keys remain.
TEST_F(AnimatorCurveTest, CurvesMoveChildrenBeforeTheStepsEventsAndHoldAtTheEnd) {
    Animator* animator = Animate(R"({"length":1,"events":[{"time":0.5,"function":"OnAnimEventHandle","int":1}],
        "curves":[{"path":"Strip","property":"anchoredPosition.x",
                   "keys":[{"time":0,"value":0,"outTangent":-300},{"time":1,"value":-300,"inTangent":-300}]},
                  {"path":"Strip/Badge","property":"localScale.y","keys":[{"time":0,"value":1},{"time":1,"value":2}]},
                  {"path":"Strip/Badge","property":"active","keys":[{"time":0,"value":0},{"time":0.9,"value":0},{"time":1,"value":1}]},
                  {"path":"Missing","property":"localPosition.x","keys":[{"time":0,"value":5}]},
                  {"path":"Strip/Badge","property":"anchoredPosition.y","keys":[{"time":0,"value":5}]}]})",
                                 kController);
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1);
    // All five curves are kept on reading, including the two that can't be applied; whether a
    // target exists is only settled when the clip is sampled.
    ASSERT_EQ(animator->runtimeAnimatorController()->animationClips()[0]->curves().size(), 5u);
    std::vector<float> seen;
    AnimationEvents::Register(receiver, "OnAnimEventHandle", [&](const AnimationEvent&) { seen.push_back(strip->anchoredPosition().x); });
    animator->Update(0.25f);
    EXPECT_NEAR(strip->anchoredPosition().x, -75, 1e-3);
    EXPECT_NEAR(badge->transform()->localScale().y, 1.15625f, 1e-4);  // eased: 1 + (3s² - 2s³) at s = 0.25
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1);
    EXPECT_FALSE(badge->activeSelf());
    // The event at 0.5 sees the strip where the same step put it.
    animator->Update(0.35f);
    EXPECT_EQ(seen, std::vector<float>{-180});
    // The strip's world place follows it; its rect children go with it.
    EXPECT_NEAR(strip->position().x - panel->transform()->position().x, -180, 1e-3);
    animator->Update(5);
    EXPECT_NEAR(strip->anchoredPosition().x, -300, 1e-3);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().y, 2);
    EXPECT_TRUE(badge->activeSelf());
    // A plain transform has no anchored position: that curve is passed over, as is a missing path.
    EXPECT_FLOAT_EQ(badge->transform()->localPosition().y, 0);
    EXPECT_EQ(log().ExceptionCount(), 0u);

    // Disabled, the animator moves nothing.
    strip->SetAnchoredPosition({7, 0});
    animator->SetEnabled(false);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 7);
}

// Looping comes from the clip, as the controller's state doesn't ask for it. At 2.5 s the time
// wraps to 0.5, giving z = 0.5 * 2 = 1 and x scale = 1 + 0.5 = 1.5; the tick then reaches 0.75, z
// = 1.5. The second curve leaves out "path", which means the same as an empty one: the animated
// object itself.
TEST_F(AnimatorCurveTest, ALoopingClipWrapsItsCurvesAndTheObjectItselfMoves) {
    Animator* animator = Animate(R"({"length":2,"loop":true,
        "curves":[{"path":"","property":"localPosition.z","keys":[{"time":0,"value":0,"outTangent":2},{"time":2,"value":4,"inTangent":2}]},
                  {"property":"localScale.x","keys":[{"time":0,"value":1,"outTangent":1},{"time":2,"value":3,"inTangent":1}]}]})",
                                 kController);
    ASSERT_NE(animator, nullptr);
    animator->Update(1.5f);
    EXPECT_NEAR(panel->transform()->localPosition().z, 3, 1e-4);
    animator->Update(1);  // 2.5 s: half a second into the second pass
    EXPECT_NEAR(panel->transform()->localPosition().z, 1, 1e-4);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.5f, 1e-4);
    Tick(0.25f);  // it steps itself as well
    EXPECT_NEAR(panel->transform()->localPosition().z, 1.5f, 1e-4);
}

TEST_F(AnimatorCurveTest, BadCurvesAreRefusedWithTheFieldPath) {
    struct Case {
        const char* doc;
        const char* error;
    } cases[] = {
        {R"({"curves":{"path":"a"}})", "curves: expected an array"},
        {R"({"curves":[3]})", "curves[0]: expected an object"},
        {R"({"curves":[{"path":3,"property":"active","keys":[{"time":0,"value":1}]}]})", "curves[0].path: expected a string"},
        {R"({"curves":[{"path":"a","keys":[{"time":0,"value":1}]}]})", "curves[0].property: missing"},
        {R"({"curves":[{"path":"a","property":"rotation.x","keys":[{"time":0,"value":1}]}]})",
         "curves[0].property: expected localPosition, anchoredPosition or localScale with an axis, or active"},
        {R"({"curves":[{"path":"a","property":"active"}]})", "curves[0].keys: missing"},
        {R"({"curves":[{"path":"a","property":"active","keys":[]}]})", "curves[0].keys: expected at least one key"},
        {R"({"curves":[{"path":"a","property":"active","keys":[{"time":0,"value":"on"}]}]})",
         "curves[0].keys[0].value: expected a number"},
        {R"({"curves":[{"path":"a","property":"active","keys":{"time":0}}]})", "curves[0].keys: expected an array"},
    };
    for (const auto& c : cases) {
        AnimationClip clip;
        std::string error;
        EXPECT_FALSE(clip.Read(nlohmann::json::parse(c.doc), error)) << c.doc;
        EXPECT_EQ(error, c.error);
    }
    Resources::AddFile("Anim/Bad.anim.json", R"({"length":1,"curves":[{"path":"a","property":"size.x","keys":[{"time":0,"value":1}]}]})");
    EXPECT_EQ(Resources::Load<AnimationClip>("Anim/Bad"), nullptr);
    AnimationClip clip;
    // An unknown property adds nothing. The two later calls share path and property, so the second
    // replaces the first: one curve remains and it evaluates to 0, not 1.
    EXPECT_FALSE(clip.SetCurve("a", "color.r", AnimationCurve::Constant(0, 1, 1)));
    EXPECT_TRUE(clip.SetCurve("a", "active", AnimationCurve::Constant(0, 1, 1)));
    EXPECT_TRUE(clip.SetCurve("a", "active", AnimationCurve::Constant(0, 1, 0)));
    ASSERT_EQ(clip.curves().size(), 1u);
    EXPECT_FLOAT_EQ(clip.curves()[0].curve.Evaluate(0.5f), 0);
}

// The fixture's animator shares the receiver and is disabled so that idle's events don't mix into
// the list. Clips are found by the name given to AddClip, here "hit", and not by their resource
// path. Two ticks reach 0.6 s and fire event 7; two more pass the 1 s length, where event 8 must
// still fire before playback stops.
TEST_F(AnimatorTest, LegacyAnimationPlaysClipsByNameForTheirLength) {
    animator->SetEnabled(false);
    auto* anim = receiver->sceneObject()->AddComponent<Animation>();
    anim->AddClip(Resources::Load<AnimationClip>("Anim/attack"), "hit");
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_FALSE(anim->isPlaying());
    receiver->got.clear();
    ASSERT_TRUE(anim->Play("hit"));
    EXPECT_TRUE(anim->IsPlaying("hit"));
    Tick(0.6f * 0.5f);
    Tick(0.6f * 0.5f);
    EXPECT_EQ(receiver->got, std::vector<int>{7});
    Tick(0.3f);
    Tick(0.3f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(receiver->got, (std::vector<int>{7, 8}));
}

}  // namespace
}  // namespace Engine
