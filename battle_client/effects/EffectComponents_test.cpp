/*
 * Drives the effect components through a simulated engine: each test builds scene objects, sets up
 * their components, advances time with Tick and checks the resulting state. Order matters
 * throughout, because a component added to an active object wakes at once. Tests that need
 * settings in place first therefore add it to an inactive object and activate that afterwards.
 * Templates are loaded from JSON registered in memory. The shader finder, the remembered shader
 * look-ups and the platform are shared beyond one test, so whatever a test changes there is put
 * back.
 */
#include "battle_client/effects/EffectComponents.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_client/effects/LineRenderers.h"
#include "core/services/DPlatform.h"
#include "core/util/WukPlatform.h"
#include "engine/Asset.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/media/Input.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

using Engine::Vector3;

class EffectComponentsTest : public Engine::Testing::EngineFixture {
protected:
    // The types are registered for each test, after the engine is up and before a template can
    // name them.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterEffectComponentTypes();
    }
    // Finder and map are static and outlive a test. The finders capture locals of the test body by
    // reference, so they must go with it. The map also remembers misses: two tests ask for
    // "Particles/Additive UI Effect Mask", one finding nothing and one finding a shader, and a
    // miss kept from the first would stop the swap in the second.
    void TearDown() override {
        UIParticleMaskBehaviour::FindShader = nullptr;
        UIParticleMaskBehaviour::ClearShaderMap();
        EngineFixture::TearDown();
    }
    // The object carries no LineRenderer, so tests that use it check the output of ComputePoints
    // instead of a drawn line.
    ComplexLineRenderController* Line(int32_t curve) {
        Engine::SceneObject* go = Engine::SceneObject::Create("line");
        auto* line = go->AddComponent<ComplexLineRenderController>();
        line->typeCurve = curve;
        return line;
    }
};

TEST_F(EffectComponentsTest, ComplexLineCurvesBetweenItsEnds) {
    // With ends 10 apart, c is the distance from the start. The arch gives 0 at c = 0, 1 at c = 5
    // and 0 at c = 10; the sine gives -1 at c = 2.5 and 1 at c = 7.5.
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        int32_t curve;
        std::function<float(float c)> height;
    };
    const std::vector<Case> cases = {
        {0, [pi](float c) { return std::cos(pi / 2 * (2 * c / 10 - 1)); }},  // an arch
        {1, [pi](float c) { return std::sin(pi * (2 * c / 10 - 1)); }},      // down, then up
        {9, [pi](float c) { return std::sin(pi * (2 * c / 10 - 1)); }},      // unknown types draw the sine
    };
    for (const Case& k : cases) {
        ComplexLineRenderController* line = Line(k.curve);
        line->BeginSetPoint();
        line->AddPoint(Vector3(0, 0, 0));
        line->AddPoint(Vector3(10, 0, 0));
        line->AddPoint(Vector3(50, 50, 50));  // a third point is ignored
        line->EndSetPoint();
        const std::vector<Vector3> points = line->ComputePoints();
        ASSERT_EQ(points.size(), 12u);
        for (int i = 0; i < 12; ++i) {
            // Twelve points leave eleven gaps, so both ends are included: i = 0 gives 0, i = 1
            // about 0.909 and i = 11 gives 10.
            const float c = 10.0f * static_cast<float>(i) / 11.0f;
            EXPECT_NEAR(points[i].x, c, 1e-4f) << k.curve << " " << i;
            EXPECT_NEAR(points[i].y, k.height(c), 1e-4f) << k.curve << " " << i;
        }
    }
    // Ends that coincide have no direction: the points stand above the start.
    ComplexLineRenderController* still = Line(0);
    // A length of zero must not turn into NaN through a division; x and z have to equal the start
    // exactly, while the height is left open.
    still->SetPosition(Vector3(2, 0, 3), Vector3(2, 0, 3));
    for (const Vector3& p : still->ComputePoints()) {
        EXPECT_EQ(p.x, 2);
        EXPECT_EQ(p.z, 3);
    }
}

TEST_F(EffectComponentsTest, StraightLineDrawsOnlyOnceStarted) {
    Engine::SceneObject* go = Engine::SceneObject::Create("ray");
    auto* renderer = go->AddComponent<Engine::LineRenderer>();
    auto* line = go->AddComponent<LineRenderController>();
    // A position set before the first frame is kept but not drawn, so the renderer still has no
    // points until the Tick below.
    line->SetPosition(Vector3(1, 0, 0), Vector3(2, 0, 0));
    EXPECT_EQ(renderer->positionCount(), 0);
    Tick();
    EXPECT_EQ(renderer->positionCount(), 2);
    line->BeginSetPoint();
    for (int i = 0; i < 3; ++i) line->AddPoint(Vector3(static_cast<float>(i), 0, 0));
    // Once the line has started, ending a point list draws it at once, without another Tick.
    // Unlike the curved line, this one keeps the third point.
    line->EndSetPoint();
    EXPECT_EQ(renderer->positionCount(), 3);
    EXPECT_EQ(renderer->GetPosition(2), Vector3(2, 0, 0));
}

TEST_F(EffectComponentsTest, MeshLineTailClosesInAndNeverShrinksTheMesh) {
    Engine::SceneObject* go = Engine::SceneObject::Create("mesh");
    Engine::SceneObject* tail = Engine::SceneObject::Create("tail");
    tail->transform()->SetParent(go->transform(), false);
    tail->transform()->SetLocalPosition(Vector3(0, 0, -2));
    // Inactive while it is set up, so that the tail marker and speed are there when the component
    // wakes and measures the authored length of 2.
    go->SetActive(false);
    auto* mesh = go->AddComponent<MeshLineRenderController>();
    mesh->m_tailGo = tail->transform();
    mesh->m_tailSpeed = 6;
    go->SetActive(true);  // wakes with its tail marker 2 away
    Tick(0.1f);  // places the tail at the object
    go->transform()->SetPosition(Vector3(0, 0, 6));
    Tick(0.1f);  // 6 away from a marker authored 2 away: stretched 3 times along z, the tail moves 0.6
    EXPECT_NEAR(go->transform()->localScale().z, 3, 1e-4f);
    EXPECT_EQ(go->transform()->localScale().x, 1);
    EXPECT_NEAR(mesh->TailPos().z, 0.6f, 1e-4f);
    // The tail has 5.4 left and covers 6 * 0.1 = 0.6 a frame, so it needs nine of these twenty
    // frames.
    for (int i = 0; i < 20; ++i) Tick(0.1f);
    // The tolerance is one step of 0.6 plus a rounding margin, as the tail may stop up to a step
    // short.
    EXPECT_NEAR(mesh->TailPos().z, 6, 0.61f);
    // By now the distance is well under the authored 2, which would give a factor below 1; the
    // scale stops at 1 instead.
    EXPECT_EQ(go->transform()->localScale().z, 1);
}

TEST_F(EffectComponentsTest, LocalTrailKeepsTenPointsAndFadesWhenStill) {
    Engine::SceneObject* go = Engine::SceneObject::Create("trail");
    go->AddComponent<Engine::LineRenderer>();
    Engine::SceneObject* followed = Engine::SceneObject::Create("bullet");
    auto* trail = go->AddComponent<LocalTrailRender>();
    trail->objToFollow = followed->transform();
    Tick(0.01f);
    // Fifteen moves against a ceiling of ten points; checking after each one also catches a trail
    // that overshoots briefly and is trimmed later.
    for (int i = 1; i <= 15; ++i) {
        followed->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
        Tick(0.01f);
        EXPECT_LE(trail->Points().size(), 10u);
    }
    // The object now stands still. The loop allows up to 200 * 0.05 = 10 s for the trail to
    // shorten, and ends with one point left, not none.
    for (int i = 0; i < 200 && trail->Points().size() > 1; ++i) Tick(0.05f);
    EXPECT_EQ(trail->Points().size(), 1u);
}

TEST_F(EffectComponentsTest, DelayAndTimedSwitchFollowGameTime) {
    Engine::SceneObject* go = Engine::SceneObject::Create("late");
    go->SetActive(false);
    auto* delay = go->AddComponent<Delay>();
    // Set while the object is inactive, since the first enabling already starts the wait and would
    // otherwise use the default of 1.
    delay->delayTime = 2;
    // Each enabling hides the object for the delay, the first and a later one alike.
    for (int enabling = 0; enabling < 2; ++enabling) {
        // Changes nothing on the first pass, but on the second it takes down the object the delay
        // has shown, so that the next line is a real enabling again.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_FALSE(go->activeSelf()) << enabling;
        // Nineteen steps make 1.9 s, still short of the delay of 2. The extra step of 0.11 reaches
        // 2.01, so rounding in the summed steps can't decide the result.
        for (int i = 0; i < 19; ++i) Tick(0.1f);
        EXPECT_FALSE(go->activeSelf()) << enabling;
        Tick(0.11f);
        EXPECT_TRUE(go->activeSelf()) << enabling;
    }

    Engine::SceneObject* target = Engine::SceneObject::Create("target");
    Engine::SceneObject* host = Engine::SceneObject::Create("host");
    // Mode, delay and target must be set before the host is enabled, because enabling starts the
    // timer.
    host->SetActive(false);
    auto* sw = host->AddComponent<EffectTimeDelay>();
    sw->ModeSet = static_cast<int32_t>(EffectTimeDelayMode::SceneObjectOff);
    sw->timeDelay = 1;
    sw->trans = target->transform();
    host->SetActive(true);
    for (int i = 0; i < 10; ++i) Tick(0.1f);
    EXPECT_TRUE(target->activeSelf());  // a frame plus one second
    // Ten steps make up the second itself, but the wait begins a frame late. Two further frames
    // cover that frame and any rounding in the sum.
    Tick(0.1f);
    Tick(0.1f);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(sw->Triggered());
    // Disabling the host undoes the switch, so a reused effect finds its target active again.
    host->SetActive(false);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(EffectComponentsTest, DestroyControlRestoresTrailTimesForTheNextUse) {
    Engine::SceneObject* go = Engine::SceneObject::Create("fx");
    // The trail entry has to be listed before the component wakes, since the trail's own time of
    // 0.8 is remembered for the entries present then.
    go->SetActive(false);
    auto* trail = go->AddComponent<Engine::TrailRenderer>();
    trail->SetTime(0.8f);
    Engine::SceneObject* spark = Engine::SceneObject::Create("spark");
    auto* ctr = go->AddComponent<EffectDestroyCtr>();
    ctr->AllTrailRender.push_back({trail, 0.1f});
    ctr->DestroyImmediatelySceneObjects.emplace_back(spark);
    go->SetActive(true);
    // Ending the effect hides the spark at once but only shortens the trail, from 0.8 to the
    // entry's 0.1, so the trail can still run out.
    ctr->MySetDestryoed();
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_FLOAT_EQ(trail->time(), 0.1f);
    // Going inactive is what resets the effect: the trail gets its 0.8 back and the ending flag
    // clears, ready for the next use.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(trail->time(), 0.8f);
    EXPECT_FALSE(ctr->IsDestroying());
}

TEST_F(EffectComponentsTest, ATemplateAuthorsTheTrailEntriesOfItsEndAndEachCopyPointsAtItsOwnTrail) {
    Engine::Resources::AddFile("Effect/test/fx_trail.template.json", R"({"format": "template/1", "root": {"name": "fx",
        "components": [{"type": "EffectDestroyCtr",
            "AllTrailRender": [{"m_render": {"$ref": "tail", "component": "TrailRenderer"}, "m_time": 0.1}]}],
        "children": [{"name": "tail", "components": [{"type": "TrailRenderer"}]}]}})");
    auto* tpl = dynamic_cast<Engine::SceneObjectTemplate*>(Engine::Resources::Load("Effect/test/fx_trail"));
    ASSERT_NE(tpl, nullptr);
    // A single copy couldn't tell a reference bound to its own child from one shared by all
    // copies; the second must point at its own tail too.
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* go = Engine::Instantiate(tpl, nullptr, false);
        ASSERT_NE(go, nullptr);
        auto* ctr = go->GetComponent<EffectDestroyCtr>();
        ASSERT_NE(ctr, nullptr);
        ASSERT_EQ(ctr->AllTrailRender.size(), 1u);
        auto* own = go->transform()->Find("tail")->sceneObject()->GetComponent<Engine::TrailRenderer>();
        EXPECT_EQ(ctr->AllTrailRender[0].m_render.get(), own) << "copy " << i;
        EXPECT_FLOAT_EQ(ctr->AllTrailRender[0].m_time, 0.1f);
    }
}

// Line and trail settings not set in code come with the effect's template.
TEST_F(EffectComponentsTest, ATemplateAuthorsTheLineOffsetsTheStretchAxesAndTheTrailLimit) {
    Engine::Resources::AddFile("Effect/test/fx_lines.template.json", R"({"format": "template/1", "root": {"name": "fx",
        "components": [{"type": "ComplexLineRenderController", "UpdatePos": true,
                        "StartPointOffset": {"x": 0, "y": 1, "z": 0}, "EndPointOffset": {"x": 0, "y": 0, "z": -2}},
                       {"type": "MeshLineRenderController", "m_scaleAxis": {"x": 1, "y": 0, "z": 1}},
                       {"type": "LocalTrailRender", "limitTrailLength": false}]}})");
    auto* tpl = dynamic_cast<Engine::SceneObjectTemplate*>(Engine::Resources::Load("Effect/test/fx_lines"));
    ASSERT_NE(tpl, nullptr);
    Engine::SceneObject* go = Engine::Instantiate(tpl, nullptr, false);
    ASSERT_NE(go, nullptr);
    auto* complex = go->GetComponent<ComplexLineRenderController>();
    auto* mesh = go->GetComponent<MeshLineRenderController>();
    auto* trail = go->GetComponent<LocalTrailRender>();
    // Stops the test if a component is absent, as the checks below dereference all three.
    ASSERT_TRUE(complex && mesh && trail);
    EXPECT_TRUE(complex->UpdatePos);
    EXPECT_EQ(complex->StartPointOffset, Vector3(0, 1, 0));
    EXPECT_EQ(complex->EndPointOffset, Vector3(0, 0, -2));
    EXPECT_EQ(mesh->m_scaleAxis, Vector3(1, 0, 1));
    EXPECT_FALSE(trail->limitTrailLength);
}

TEST_F(EffectComponentsTest, SortingLayerOrdersEveryRendererInactiveOnesToo) {
    Engine::SceneObject* go = Engine::SceneObject::Create("ui_fx");
    go->AddComponent<Engine::SpriteRenderer>();
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* child = Engine::SceneObject::Create("child");
        child->transform()->SetParent(go->transform(), false);
        child->AddComponent<Engine::SpriteRenderer>();
        child->SetActive(false);
    }
    auto* layer = go->AddComponent<EffectSortingLayer>();
    // The children went inactive before the layer was added, so their order of 7 shows that
    // fetching the renderers doesn't skip inactive objects.
    layer->ResetLayer(7, false);
    int count = 0;
    go->VisitPreOrder(true, [&count](const Engine::SceneObject* o) {
        for (Engine::Renderer* r : o->GetComponents<Engine::Renderer>()) {
            EXPECT_EQ(r->sortingOrder(), 7);
            ++count;
        }
        return true;
    });
    // Guards the checks inside the visitor, which would pass unnoticed if the walk never reached
    // the two inactive children.
    EXPECT_EQ(count, 3);
    // Adds to the current order instead of replacing it: 7 + 3 = 10.
    EffectSortingLayer::AddOrder(go->GetComponentsInChildren<Engine::Renderer>(true), 3, "");
    EXPECT_EQ(go->GetComponent<Engine::Renderer>()->sortingOrder(), 10);
    // Once the cached renderers are forgotten the next order fetches them again.
    layer->Destroy();
    layer->ResetLayer(4, false);
    EXPECT_EQ(go->GetComponent<Engine::Renderer>()->sortingOrder(), 4);
}

TEST_F(EffectComponentsTest, MaskedShadersAreLookedUpOnce) {
    int lookups = 0;
    UIParticleMaskBehaviour::FindShader = [&lookups](const std::string&) -> Engine::Shader* {
        ++lookups;
        return nullptr;
    };
    // Two objects with the same shader name: the first look-up misses and the second is answered
    // from the remembered miss. Without a variant the material keeps its shader.
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* go = Engine::SceneObject::Create("particles");
        auto* r = go->AddComponent<Engine::SpriteRenderer>();
        Engine::Material* shared = Engine::Material::Create(nullptr, "fx_mat");
        shared->SetShaderName("Particles/Additive");
        r->SetSharedMaterial(shared);
        go->AddComponent<UIParticleMaskBehaviour>();
        EXPECT_EQ(r->material()->shaderName(), "Particles/Additive");
    }
    EXPECT_EQ(lookups, 1);
    // The key is the shader name, a space and the suffix, so asking directly for that name meets
    // the same remembered miss and the finder isn't called.
    EXPECT_EQ(UIParticleMaskBehaviour::GetNewShader("Particles/Additive UI Effect Mask"), nullptr);
    EXPECT_EQ(lookups, 1);
}

TEST_F(EffectComponentsTest, AFoundMaskedVariantReplacesTheShaderAndKeepsTheQueueAndAMaskedOneIsLeftAlone) {
    // The shader's own queue of 3000 differs from the material's 3100, so a swap that took over
    // the shader's queue would show.
    Engine::Resources::AddFile("Shaders/additive_mask.shader.json", R"({"name": "Particles/Additive UI Effect Mask", "renderQueue": 3000})");
    Engine::Shader* masked = Engine::Resources::Load<Engine::Shader>("Shaders/additive_mask");
    ASSERT_NE(masked, nullptr);
    std::vector<std::string> asked;
    UIParticleMaskBehaviour::FindShader = [&asked, masked](const std::string& name) -> Engine::Shader* {
        asked.push_back(name);
        return name == "Particles/Additive UI Effect Mask" ? masked : nullptr;
    };
    struct Case {
        std::string shader;
        bool swapped;
    };
    // The second name already ends in the mask suffix. It must neither be swapped nor get the
    // suffix twice, so the finder is asked once for both cases.
    for (const Case& c : {Case{"Particles/Additive", true}, Case{"Particles/Additive UI Effect Mask", false}}) {
        Engine::SceneObject* go = Engine::SceneObject::Create("particles");
        auto* r = go->AddComponent<Engine::SpriteRenderer>();
        Engine::Material* shared = Engine::Material::Create(nullptr, "fx_mat");
        shared->SetShaderName(c.shader);
        shared->SetRenderQueue(3100);
        r->SetSharedMaterial(shared);
        go->AddComponent<UIParticleMaskBehaviour>();
        EXPECT_EQ(r->material()->shader() == masked, c.swapped) << c.shader;
        EXPECT_EQ(r->material()->rawRenderQueue(), 3100) << c.shader;
    }
    EXPECT_EQ(asked, std::vector<std::string>{"Particles/Additive UI Effect Mask"}) << "a masked shader asks for nothing";
}

TEST_F(EffectComponentsTest, ParticlesCloseInOnTheirTargetOnUnscaledTimeAfterAWaitASecondPlayRestarts) {
    Engine::SceneObject* go = Engine::SceneObject::Create("gold");
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionEnabled = false;
    // With no speed, no emission and equal lifetimes, the two emitted particles move only through
    // the mover and die together.
    ps->startSpeed = 0;
    ps->startLifetimeMin = ps->startLifetime = 3;
    ps->duration = 100;
    auto* mover = go->AddComponent<ParticleTargetMove>();
    Engine::Transform* counter = Engine::SceneObject::Create("counter")->transform();
    counter->SetPosition(Vector3(10, 0, 0));
    int arrived = 0;
    mover->Play(counter, [&arrived] { ++arrived; });
    EXPECT_EQ(ps->customSimulationSpace.get(), counter);
    ps->Emit(2);
    for (int i = 0; i < 5; ++i) Tick(0.1f);
    // Play without arguments keeps the target and the callback of the first call, which is why the
    // arrival is still reported at the end.
    mover->Play();  // not active yet: the wait starts again
    for (int i = 0; i < 7; ++i) Tick(0.1f);
    EXPECT_FALSE(mover->IsActive()) << "1.2 s after the first play, 0.7 s after the second";
    for (int i = 0; i < 4; ++i) Tick(0.1f);
    ASSERT_TRUE(mover->IsActive()) << "delay + 0.01 s after the second play";
    std::vector<Engine::Particle> particles;
    ps->GetParticles(particles);
    ASSERT_EQ(particles.size(), 2u);
    const float before = particles[0].position.x;
    // Stops game time for one frame. The particles must still cover 5 * 0.1 = half of the distance
    // left, which from 4 would lead to 7.
    Engine::Time::SetTimeScale(0);
    Tick(0.1f);
    Engine::Time::SetTimeScale(1);
    ps->GetParticles(particles);
    EXPECT_NEAR(particles[0].position.x, before + (10 - before) * 0.5f, 1e-4f) << "speed 5 over an unscaled 0.1 s";
    // Forty steps give 4 s, longer than the particles' lifetime of 3 s, so the arrival must fall
    // within the loop.
    for (int i = 0; i < 40 && arrived == 0; ++i) Tick(0.1f);
    EXPECT_EQ(arrived, 1) << "called once in the first frame without particles";
    EXPECT_FALSE(mover->IsActive());
}

// Key K in the desktop editor sends the particles to the same target again, without the callback.
TEST_F(EffectComponentsTest, KeyKInTheEditorPlaysAgainToTheSameTargetWithoutCallback) {
    Engine::SceneObject* go = Engine::SceneObject::Create("gold");
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionEnabled = false;
    ps->startLifetimeMin = ps->startLifetime = 0.5f;
    ps->duration = 100;
    auto* mover = go->AddComponent<ParticleTargetMove>();
    mover->delayTime = 0.2f;
    Engine::Transform* counter = Engine::SceneObject::Create("counter")->transform();
    int arrived = 0;
    mover->Play(counter, [&arrived] { ++arrived; });
    ps->Emit(1);
    for (int i = 0; i < 20 && arrived == 0; ++i) Tick(0.1f);
    ASSERT_EQ(arrived, 1);
    ASSERT_FALSE(ps->isPlaying());

    // The key is held for one frame so that Update sees it, then released for another so that the
    // next press counts as a new one.
    const auto pressK = [this] {
        Engine::InputSimulator::KeyDown(Engine::KeyCode::K);
        Tick(0.02f);
        Engine::InputSimulator::KeyUp(Engine::KeyCode::K);
        Tick(0.02f);
    };
    pressK();
    EXPECT_FALSE(ps->isPlaying()) << "outside the editor the key does nothing";

    struct EditorPlatform final : WukGame::PlatformImp {
        bool IsEditorPlatform() override { return true; }
    };
    WukGame::DPlatform::RegistImp(std::make_unique<EditorPlatform>());
    // Run again after the platform is registered, and once more after it is removed, so that
    // WukPlatform follows each change.
    WukPlatform::Init();
    pressK();
    EXPECT_TRUE(ps->isPlaying()) << "played again";
    EXPECT_EQ(ps->customSimulationSpace.get(), counter) << "towards the same target";
    ps->Emit(1);
    // Two loops, because the mover is inactive both while it waits and after arrival: the first
    // passes the wait, the second the flight. A single loop on IsActive would end before the
    // flight began.
    for (int i = 0; i < 20 && mover->IsActive() == false; ++i) Tick(0.1f);
    for (int i = 0; i < 20 && mover->IsActive(); ++i) Tick(0.1f);
    EXPECT_FALSE(mover->IsActive()) << "the particles arrived";
    EXPECT_EQ(arrived, 1) << "the second flight has no callback";
    WukGame::DPlatform::Unregist();
    WukPlatform::Init();
    Engine::InputSimulator::Reset();
}

TEST_F(EffectComponentsTest, TheOrderRecordPutsTheAuthoredSortingBackWhenItGoes) {
    Engine::SceneObject* go = Engine::SceneObject::Create("bullet");
    auto* top = go->AddComponent<Engine::SpriteRenderer>();
    Engine::SceneObject* child = Engine::SceneObject::Create("glow");
    child->transform()->SetParent(go->transform(), false);
    child->SetActive(false);
    auto* glow = child->AddComponent<Engine::SpriteRenderer>();
    top->SetSortingOrder(3);
    glow->SetSortingOrder(7);
    // Added after the orders 3 and 7 are set, because waking records them at once.
    auto* record = go->AddComponent<EffectOrderRecordBehaviour>();
    ASSERT_EQ(record->OriginalSoringInfos().size(), 2u) << "inactive children are recorded too";
    top->SetSortingOrder(40);
    // A fresh record here would take 40 as the authored order of the top renderer, and the check
    // for 3 below would fail.
    record->RefreshShader();  // already recorded: keeps the authored values
    glow->SetSortingOrder(41);
    // Destroys the component at once, so the restored orders can be checked without a Tick.
    Engine::DestroyImmediate(record);
    EXPECT_EQ(top->sortingOrder(), 3);
    EXPECT_EQ(glow->sortingOrder(), 7);
}

}  // namespace
}  // namespace KyvGame
