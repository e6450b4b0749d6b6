/*
 * Drives scene objects, behaviours and transforms through frames and immediate calls, then
 * compares what happened with exact expected lists. A Probe writes its callbacks to one shared
 * log, so the order across objects is checked as well as the calls themselves. Lifecycle tests
 * build a tree, clear the log to drop set-up noise, act or tick, then compare. A hook set on a
 * probe lets a test change the scene from inside a callback. The remaining tests check lookups,
 * tree walks, sibling order and transform arithmetic directly, without the log.
 */
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/testing/Diagnostics.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

// Shared by the probes of a test and kept between tests in one process, so the fixture empties it
// before each one.
std::vector<std::string> g_calls;

// Records its callbacks as "tag.Callback"; a hook may act inside any of them.
class Probe : public Behaviour {
    ENGINE_OBJECT(Probe, Behaviour)
public:
    std::string tag;
    // Empty unless a test sets it, and set after AddComponent has returned. To hook Awake or the
    // first OnEnable, the probe must therefore be added to an inactive object.
    std::function<void(Probe&, const std::string&)> hook;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Logs before running the hook, so whatever the hook sets off is listed after the callback
    // that caused it. With the order reversed, a destruction made in a.Update would appear ahead
    // of a.Update.
    void Note(const std::string& what) {
        g_calls.push_back(tag + "." + what);
        if (hook) hook(*this, what);
    }
};

// The tag is assigned once AddComponent has returned. A probe added to an active object therefore
// logs ".Awake" and ".OnEnable" with nothing before the dot, while one added to an inactive object
// is tagged by the time it wakes.
Probe* AddProbe(SceneObject* o, std::string tag) {
    auto* p = o->AddComponent<Probe>();
    p->tag = std::move(tag);
    return p;
}

class SceneObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
        // The fixed step equals the 1/60 s frame that the order test ticks with, which gives one
        // FixedUpdate per frame in its expected list.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }
};

TEST_F(SceneObjectTest, CallbacksRunInEngineOrderAcrossFrames) {
    SceneObject* go = SceneObject::Create("A");
    // Awake and OnEnable run at once on an active object; the tag is set afterwards, so look at the order.
    AddProbe(go, "a");
    g_calls.clear();
    Tick(1.0f / 60.0f);
    Tick(1.0f / 60.0f);
    // Seven entries for two frames: Start belongs to the first frame alone, so the frames give
    // four and three.
    std::vector<std::string> expected = {".Start",       ".FixedUpdate", ".Update", ".LateUpdate",
                                         ".FixedUpdate", ".Update",      ".LateUpdate"};
    for (auto& e : expected) e = "a" + e;
    EXPECT_EQ(g_calls, expected);
    g_calls.clear();
    // Destroy without a delay only marks the object here. The next frame still runs its three
    // update callbacks, and OnDisable and OnDestroy follow LateUpdate.
    Destroy(go);
    EXPECT_TRUE(go->IsPendingDestroy());
    Tick(1.0f / 60.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneObjectTest, AwakeWaitsForActivationAndDisableDoesNotRepeatAwake) {
    SceneObject* go = SceneObject::Create("A");
    go->SetActive(false);
    Probe* p = AddProbe(go, "a");
    EXPECT_TRUE(g_calls.empty());
    p->SetEnabled(false);
    go->SetActive(true);  // Awake even when disabled; no OnEnable
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake"}));
    // No frame is ticked in this test: enabling a behaviour on an active object delivers OnEnable
    // inside the call, and so do the activation changes below.
    p->SetEnabled(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(SceneObjectTest, ObjectsMadeOrDestroyedInsideCallbacks) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* victim = SceneObject::Create("Victim");
    AddProbe(victim, "v");
    Ref<SceneObject> child;
    Probe* pa = AddProbe(a, "a");
    pa->hook = [&](Probe&, const std::string& what) {
        // The hook runs for every callback of "a", in both frames. Testing child makes the body
        // run once; a second pass would create another child and pass on a victim pointer that is
        // already dead.
        if (what != "Update" || child) return;
        // Made during Update: it wakes at once but starts and updates only next frame.
        SceneObject* c = SceneObject::Create("Child");
        AddProbe(c, "c");
        child = c;
        // Takes effect inside a.Update, so v.OnDisable and v.OnDestroy are logged before
        // a.LateUpdate and the victim gets no LateUpdate in this frame.
        DestroyImmediate(victim);
    };
    g_calls.clear();
    Tick();
    // The victim was enabled first, so it runs first; once destroyed it is skipped.
    std::vector<std::string> frame1 = {"v.Start", "a.Start", "v.FixedUpdate", "a.FixedUpdate", "v.Update", "a.Update",
                                       ".Awake",  ".OnEnable", "v.OnDisable", "v.OnDestroy", "a.LateUpdate"};
    EXPECT_EQ(g_calls, frame1);
    g_calls.clear();
    Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Start", "a.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update",
                                                 "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(SceneObjectTest, DestroyRunsDisableThenDestroyInPreOrderAndHandlesGoNull) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* kid = SceneObject::Create("Kid");
    kid->transform()->SetParent(root->transform());
    SceneObject* grandkid = SceneObject::Create("Grandkid");
    grandkid->transform()->SetParent(kid->transform());
    AddProbe(root, "r");
    AddProbe(kid, "k");
    AddProbe(grandkid, "g");
    // One handle to the destroyed object and one to a component on its descendant, to show that
    // destroying a subtree clears both kinds.
    Ref<SceneObject> handle(kid);
    Ref<Probe> probe(grandkid->GetComponent<Probe>());
    int id = kid->GetInstanceID();
    EXPECT_NE(id, 0);
    g_calls.clear();
    Destroy(kid);
    Destroy(kid);  // a repeat is harmless
    EXPECT_TRUE(handle != nullptr);
    EXPECT_EQ(PendingDestroyNames().size(), 2u);
    Tick();
    // The frame logs its ordinary callbacks first, so only the last four entries belong to the
    // destruction. The whole subtree is disabled before the first OnDestroy.
    std::vector<std::string> tail(g_calls.end() - 4, g_calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"k.OnDisable", "g.OnDisable", "k.OnDestroy", "g.OnDestroy"}));
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_EQ(root->transform()->childCount(), 0);
    // Using a handle whose object is gone throws instead of reaching freed memory.
    EXPECT_THROW(handle->name(), NullReferenceError);
}

// A type of its own because the execution order is registered per type; the callbacks and the log
// come from Probe.
class Early : public Probe {
    ENGINE_OBJECT(Early, Probe)
};

TEST_F(SceneObjectTest, ExecutionOrderSortsFirstThenEnableOrder) {
    RegisterType<Early>("Test.Early").ExecutionOrder(-10);
    AddProbe(SceneObject::Create("A"), "a");
    auto* e = SceneObject::Create("E")->AddComponent<Early>();
    e->tag = "e";
    AddProbe(SceneObject::Create("B"), "b");
    g_calls.clear();
    Tick();
    std::vector<std::string> updates;
    // The leading dot matters: "a.FixedUpdate" and "a.LateUpdate" contain "Update" but not
    // ".Update", so they are left out.
    for (auto& c : g_calls)
        if (c.find(".Update") != std::string::npos) updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"e.Update", "a.Update", "b.Update"}));
}

TEST_F(SceneObjectTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject* go = SceneObject::Create("Fx");
    Ref<SceneObject> handle(go);
    // With frames of 1/60 s, five reach about 0.083 s and seven about 0.117 s, one on each side of
    // the delay. Six would land on 0.1 s itself, where float rounding decides, so it is not
    // checked.
    Destroy(go, 0.1f);
    RunFrames(5);
    EXPECT_TRUE(handle != nullptr);
    RunFrames(2);
    EXPECT_TRUE(handle == nullptr);
}

TEST_F(SceneObjectTest, ChangingActiveInsideOnEnableIsSafe) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* kid = SceneObject::Create("Kid");
    kid->transform()->SetParent(root->transform());
    AddProbe(kid, "k");
    root->SetActive(false);
    // Added while the root is inactive, so the hook is in place before the root's first OnEnable.
    // The kid's probe already woke when it was added, so a wrong activation would show up as
    // k.OnEnable.
    Probe* pr = AddProbe(root, "r");
    pr->hook = [&](Probe&, const std::string& what) {
        if (what == "OnEnable") kid->SetActive(false);
    };
    g_calls.clear();
    root->SetActive(true);
    // The child was switched off before the activation reached it: it is never enabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_FALSE(kid->activeInHierarchy());
    EXPECT_EQ(log().ExceptionCount(), 0u) << log().Text();
}

TEST_F(SceneObjectTest, FindByPathAndByName) {
    SceneObject* root = SceneObject::Create("UIRoot");
    auto make = [](const char* name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    };
    SceneObject* panel = make("Panel", root);
    SceneObject* button = make("Button", panel);
    SceneObject* hidden = make("Hidden", panel);
    hidden->SetActive(false);
    struct Case {
        const char* path;
        SceneObject* expected;
    } cases[] = {{"Panel/Button", button}, {"Panel/Hidden", hidden}, {"Panel/Missing", nullptr},
                 {"Missing/Button", nullptr}, {"", root}, {"Panel", panel}};
    for (const Case& c : cases) {
        Transform* t = root->transform()->Find(c.path);
        // Find returns a transform or null, so null is mapped to a null object before comparing;
        // the path is printed to tell which case failed.
        EXPECT_EQ(t ? t->sceneObject() : nullptr, c.expected) << c.path;
    }
    EXPECT_EQ(SceneObject::Find("Button"), button);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);  // only active objects
    // A name with slashes is followed as a path that starts at the root object's own name.
    EXPECT_EQ(SceneObject::Find("UIRoot/Panel/Button"), button);
}

TEST_F(SceneObjectTest, ComponentLookupsWalkPreOrderAndHonourInactive) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A");
    a->transform()->SetParent(root->transform());
    SceneObject* b = SceneObject::Create("B");
    b->transform()->SetParent(root->transform());
    Probe* pa = AddProbe(a, "a");
    Probe* pb = AddProbe(b, "b");
    a->SetActive(false);
    // "A" comes first in pre-order but is inactive, so the default lookup skips it and reaches B's
    // probe. Including inactive objects gives A's probe instead.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pa);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    // The upward search begins with the object itself, so B's own transform is found before the
    // root's.
    EXPECT_EQ(b->GetComponentInParent<Transform>(), b->transform());
    EXPECT_EQ(root->GetComponent<Behaviour>(), nullptr);
    EXPECT_EQ(b->GetComponent<Behaviour>(), pb);  // subclasses count
}

TEST_F(SceneObjectTest, WalksStartedFromAVisitLeaveTheOuterWalkWhole) {
    // Root(A(A1, A2), B(B1)): a visit of A walks B's tree to its end and B's again until B1 stops it.
    SceneObject* root = SceneObject::Create("Root");
    auto child = [](SceneObject* parent, const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetParent(parent->transform());
        return o;
    };
    SceneObject* a = child(root, "A");
    child(a, "A1");
    child(a, "A2");
    SceneObject* b = child(root, "B");
    child(b, "B1");
    std::vector<std::string> outer, inner;
    // When A is visited, B is still waiting on the stack shared by the walks of this thread. The
    // inner walks must stop at that depth and leave the entry in place.
    root->VisitPreOrder(true, [&](const SceneObject* o) {
        outer.push_back(o->name());
        if (o == a) {
            b->VisitPreOrder(true, [&](const SceneObject* x) {
                inner.push_back(x->name());
                return true;
            });
            b->VisitPreOrder(true, [&](const SceneObject* x) {
                inner.push_back(x->name());
                return x->name() != "B1";
            });
        }
        // Stopping at A2 leaves B pending; the walk's scratch level drops it on return, and the
        // full walk further down must again list six names.
        return o->name() != "A2";  // stops the outer walk before B
    });
    EXPECT_EQ(outer, (std::vector<std::string>{"Root", "A", "A1", "A2"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"B", "B1", "B", "B1"}));
    std::vector<std::string> again;
    root->VisitPreOrder(true, [&](const SceneObject* o) {
        again.push_back(o->name());
        return true;
    });
    EXPECT_EQ(again, (std::vector<std::string>{"Root", "A", "A1", "A2", "B", "B1"}));
}

TEST_F(SceneObjectTest, ADestroyThatDestroysAnotherTreeFromOnDestroyFinishesBoth) {
    SceneObject* first = SceneObject::Create("First");
    SceneObject* kid = SceneObject::Create("Kid");
    kid->transform()->SetParent(first->transform());
    SceneObject* other = SceneObject::Create("Other");
    SceneObject* otherKid = SceneObject::Create("OtherKid");
    otherKid->transform()->SetParent(other->transform());
    AddProbe(first, "f");
    Probe* pk = AddProbe(kid, "k");
    AddProbe(other, "o");
    AddProbe(otherKid, "ok");
    pk->hook = [&](Probe&, const std::string& what) {
        // Starts a second destruction while the first is still delivering OnDestroy. Kid is last
        // in its tree, so the entries of the other tree follow k.OnDestroy.
        if (what == "OnDestroy") DestroyImmediate(other);
    };
    // The raw pointers dangle after the destruction, so the outcome is read through handles taken
    // beforehand.
    Ref<SceneObject> hf(first), hk(kid), ho(other), hok(otherKid);
    g_calls.clear();
    DestroyImmediate(first);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"f.OnDisable", "k.OnDisable", "f.OnDestroy", "k.OnDestroy", "o.OnDisable",
                                                 "ok.OnDisable", "o.OnDestroy", "ok.OnDestroy"}));
    EXPECT_TRUE(hf == nullptr);
    EXPECT_TRUE(hk == nullptr);
    EXPECT_TRUE(ho == nullptr);
    EXPECT_TRUE(hok == nullptr);
}

TEST_F(SceneObjectTest, TransformSolvesLocalValuesFromWorldValues) {
    SceneObject* parent = SceneObject::Create("P");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("C");
    // Passing false keeps the child's local scale at 1, so its world scale becomes the parent's 2.
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then translation: (0,0,1) becomes (0,0,2), the 90 degree turn about y
    // makes it (2,0,0), and adding the parent's position gives (12,0,0).
    EXPECT_EQ(child->transform()->position(), Vector3(12, 0, 0));
    child->transform()->SetPosition({10, 4, 0});
    // The inverse path: (10,4,0) less (10,0,0) is (0,4,0), the turn about y leaves it alone, and
    // dividing by 2 gives (0,2,0).
    EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(parent->transform()->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));
    // A direction is only rotated and keeps length 1; the vector below is also scaled, to length
    // 2. Neither picks up the parent's position.
    EXPECT_EQ(parent->transform()->TransformDirection({0, 0, 1}), Vector3(1, 0, 0));
    EXPECT_EQ(parent->transform()->TransformVector({0, 0, 1}), Vector3(2, 0, 0));
    // Re-parenting keeps the world placement by default.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->transform()->position(), Vector3(10, 4, 0));
    // With no parent left to supply the scale, the local scale has to take over the 2.
    EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(SceneObjectTest, SiblingOrderIsInsertionOrderAndMovable) {
    SceneObject* root = SceneObject::Create("Root");
    std::vector<SceneObject*> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(SceneObject::Create(n));
        kids.back()->transform()->SetParent(root->transform());
    }
    // The order a, b, c becomes c, a, b, which puts "a" at index 1.
    kids[2]->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0)->sceneObject()->name(), "c");
    EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);
    // Passes an index far beyond the child count, which has to end up as the last place, index 2
    // here.
    kids[2]->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2)->sceneObject(), kids[2]);
}

}  // namespace
}  // namespace Engine
