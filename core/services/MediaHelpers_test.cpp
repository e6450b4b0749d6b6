// The engine helpers over cameras, renderers, animators, particles, audio mixers, touches and physics.

#include <gtest/gtest.h>

#include <cmath>

#include "core/app/LogHandlers.h"
#include "core/app/LogTestSinks.h"
#include "core/services/CommHelper.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPhysics.h"
#include "core/services/DTransform.h"
#include "engine/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/Audio.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

using namespace Engine;

// Runs each test with a recording log sink in place of the engine's handler, so that messages can
// be asserted. The log handler and the hooks are static state shared by the whole test program;
// TearDown resets both so that the next test does not inherit them.
class MediaHelpersTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sink = KyvGame::testing::InstallBLogSink();
        BLogger::SetLevel(31);
        // Drops whatever was logged during setup, so that events[0] is the test's own first
        // message.
        sink->events.clear();
    }
    void TearDown() override {
        BLogger::SetLogHandler(std::make_unique<EngineLogHandler>());
        // A test may install a hook that captures its locals by reference, as the animator test
        // does, so no hook may outlive the test body.
        KyvGame::CoreHooks::ResetAll();
        EngineFixture::TearDown();
    }
    // Dereferences the parent, which must not be null. The new object starts active; tests hide it
    // themselves where they need to.
    SceneObject* Child(SceneObject* parent, const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    KyvGame::testing::RecordingBLogSink* sink = nullptr;
};

// The scene holds no colliders, so every cast here misses. What differs is the output on a miss:
// the actor distance and the line-cast point are zeroed, while the ground casts leave the caller's
// point as it was.
TEST_F(MediaHelpersTest, PhysicsCastsMissAndLeaveGroundPointsAlone) {
    DPhysics::Hit hit;
    EXPECT_FALSE(DPhysics::Raycast({0, 1, 0}, {0, -1, 0}, hit, 10, ~0));
    EXPECT_FALSE(DPhysics::SphereOrLineCast({}, 1, {1, 0, 0}, hit, 5, ~0));
    // Starts away from zero so that the check below proves the miss wrote to it.
    float dist = 7;
    EXPECT_FALSE(DPhysics::SphereOrLineCastForActor({1, 9, 1}, 0.5f, {1, 3, 0}, dist, 5, ~0));
    EXPECT_EQ(dist, 0);
    float x = 1, y = 2, z = 3;
    EXPECT_FALSE(DPhysics::Linecast(0, 0, 0, 1, 1, 1, ~0, x, y, z));
    EXPECT_EQ(x + y + z, 0);
    EXPECT_FALSE(DPhysics::LinecastCheck({}, {1, 0, 0}, ~0));
    // Differs from the queried point (1, 2, 3), so the check tells an untouched output from one
    // filled with the input.
    float gx = 4, gy = 5, gz = 6;
    EXPECT_FALSE(DPhysics::CastPositionOntoGround(1, 2, 3, gx, gy, gz, 100, ~0));
    EXPECT_EQ(Vector3(gx, gy, gz), Vector3(4, 5, 6));
    Vector3 keep(7, 8, 9);
    EXPECT_FALSE(DPhysics::CastPositionOntoGround({1, 2, 3}, keep, ~0));
    EXPECT_EQ(keep, Vector3(7, 8, 9));
    EXPECT_EQ(DPhysics::MAX_SCENE_SIZE, 10000.0f);
}

TEST_F(MediaHelpersTest, MeshVerticesOnTheGroundAndScaled) {
    auto* mesh = AdoptAsset(std::make_unique<Mesh>());
    mesh->SetVertices({{2, 5, 4}, {-1, -3, 6}});
    SceneObject* root = SceneObject::Create("shadow");
    root->transform()->SetPosition({10, 3, 10});
    // Only the heights change: 5 and -3 are both replaced by 0.12, measured from the root, while x
    // and z stay.
    DTransform::UpdateVertexOnGround(mesh, root->transform(), 11);
    EXPECT_EQ(mesh->vertices()[0], Vector3(2, 0.12f, 4));  // no ground: the root's height is the ground
    EXPECT_EQ(mesh->vertices()[1], Vector3(-1, 0.12f, 6));
    // Divides x and z by the scale and keeps the height, so (2, 0.12, 4) becomes (1, 0.12, 2).
    DTransform::UpdateVertexScale(mesh, 2);
    EXPECT_EQ(mesh->vertices()[0], Vector3(1, 0.12f, 2));
    EXPECT_EQ(mesh->vertices()[1], Vector3(-0.5f, 0.12f, 3));
}

TEST_F(MediaHelpersTest, UiScaleKeepsAFixedScreenSizeCappedAtTheMinimum) {
    auto* cam = SceneObject::Create("cam")->AddComponent<Camera>();
    SceneObject* label = SceneObject::Create("label");
    label->transform()->SetPosition({0, 0, 10});
    // e = 750 / 540 x 50 pixels each side; at depth 10 a pixel is 2 x 10 x tan 30 / 750 world units.
    float expected = 2 * (750.0f / 540.0f * 50.0f) * (2 * 10 * std::tan(30 * Mathf::Deg2Rad) / 750.0f) / 100.0f;
    // The expected value is about 0.0214: 138.9 pixels at 0.0154 world units each, divided by 100.
    // It lies below the last argument of 1, so it comes back unchanged.
    EXPECT_NEAR(DTransform::CalUIScale(cam, cam->transform(), label->transform(), 1), expected, 1e-5);
    // Here 0.0214 is above the last argument, which acts as the upper limit and is returned
    // instead.
    EXPECT_FLOAT_EQ(DTransform::CalUIScale(cam, cam->transform(), label->transform(), 0.01f), 0.01f);
    label->transform()->SetPosition({0, 0, 20});
    // A pixel covers twice the world size at twice the depth, so the scale must double to look the
    // same on screen.
    EXPECT_NEAR(DTransform::CalUIScale(cam, cam->transform(), label->transform(), 1), 2 * expected, 1e-5);
    cam->SetOrthographic(true);
    // Without perspective the depth drops out: the view is 10 units high over 750 pixels, which
    // gives about 0.0185 although the label is still at depth 20.
    EXPECT_NEAR(DTransform::CalUIScale(cam, cam->transform(), label->transform(), 1),
                2 * (750.0f / 540.0f * 50.0f) * (10.0f / 750.0f) / 100.0f, 1e-5);
}

TEST_F(MediaHelpersTest, MixerGroupsTouchesAndArrays) {
    auto* mixer = AdoptAsset(std::make_unique<AudioMixer>());
    mixer->AddGroup("", "Master");
    mixer->AddGroup("Master", "Bgm");
    mixer->AddGroup("Master", "Skill");
    mixer->AddGroup("Master", "BOSS_Skill");
    AudioMixerGroup* bgm = DEngineUtil::AudioMixerFindMatchingGroups(mixer, "Master/Bgm");
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(bgm->path(), "Master/Bgm");
    // The name matches both "Master/Skill" and "Master/BOSS_Skill". An ambiguous name gives null
    // and a log message rather than the first match.
    EXPECT_EQ(DEngineUtil::AudioMixerFindMatchingGroups(mixer, "Skill"), nullptr);
    EXPECT_EQ(DEngineUtil::AudioMixerFindMatchingGroups(mixer, "Voice"), nullptr);
    // The two failed lookups log one message each, in call order; the successful one logs nothing.
    ASSERT_EQ(sink->events.size(), 2u);
    EXPECT_NE(sink->events[0].Message.find("get audio mix failed, found many group: Skill"), std::string::npos);
    EXPECT_NE(sink->events[1].Message.find("get audio mix failed, found no group: Voice"), std::string::npos);

    InputSimulator::Press(4, {1, 2});
    InputSimulator::Press(9, {3, 4});
    Tick();
    Touch t;
    // The touch is found by its finger id, not by its index: id 9 belongs to the second press.
    ASSERT_TRUE(DEngineUtil::GetTouchByFingerId(9, t));
    EXPECT_EQ(t.position, Vector2(3, 4));
    EXPECT_FALSE(DEngineUtil::GetTouchByFingerId(2, t));
    // The same variable still held finger 9's data, so these checks show that a failed lookup
    // resets it.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2());

    EXPECT_EQ(DEngineUtil::CreateEngineArray<Material>(3), std::vector<Material*>(3, nullptr));
    // A negative length gives an empty array instead of failing.
    EXPECT_TRUE(DEngineUtil::CreateEngineArray(TypeOf<Material>(), -1).empty());
    auto* mat = AdoptAsset(std::make_unique<Material>());
    // The three-component form stores w as 0. Writing by property id and reading by name reach the
    // same value.
    DEngineUtil::SetMaterialVector3(mat, Shader::PropertyToID("_Dir"), {1, 2, 3});
    EXPECT_EQ(mat->GetVector("_Dir"), Vector4(1, 2, 3, 0));
    DEngineUtil::SetMaterialVector4(mat, Shader::PropertyToID("_Dir"), {1, 2, 3, 4});
    EXPECT_EQ(mat->GetVector("_Dir"), Vector4(1, 2, 3, 4));
}

TEST_F(MediaHelpersTest, RendererOrderAndSpriteColourReachInactiveDescendants) {
    SceneObject* root = SceneObject::Create("fx");
    auto* a = root->AddComponent<MeshRenderer>();
    SceneObject* hidden = Child(root, "hidden");
    // The object is hidden so that the calls below pass only if their walk includes inactive
    // objects.
    hidden->SetActive(false);
    auto* b = hidden->AddComponent<SpriteRenderer>();
    auto* shared = AdoptAsset(std::make_unique<Material>());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    DEngineUtil::SetRendererOrder(root, "Actor2", 7, 0);
    EXPECT_EQ(a->sharedMaterial(), shared) << "queue 0 leaves the materials shared";
    EXPECT_EQ(b->sortingLayerName(), "Actor2");
    EXPECT_EQ(b->sortingOrder(), 7);
    // A non-zero queue gives each renderer a material of its own to carry the value. The shared
    // asset keeps its 2000, so other users of it are not reordered.
    DEngineUtil::SetRendererOrder(root, "Actor", 2, 3100);
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial()->renderQueue(), 3100);
    EXPECT_EQ(b->sharedMaterial()->renderQueue(), 3100);
    EXPECT_EQ(shared->renderQueue(), 2000);
    // A null root is accepted and ignored.
    DEngineUtil::SetRendererOrder(nullptr, "Actor", 1, 1);

    // The colour is packed as 0xRRGGBB: FF, 80 and 00 become 1, 128/255 and 0, with alpha set to
    // 1.
    DEngineUtil::SetSpriteRendererColor(root, 0xFF8000);
    EXPECT_EQ(b->color(), Color(1, 128 / 255.0f, 0, 1));
}

TEST_F(MediaHelpersTest, AnimatorControllersAndUnscaledUpdates) {
    // The file is registered with its full suffix but loaded as "Anim/Hero"; the controller's name
    // is the last part of that path.
    Resources::AddFile("Anim/Hero.controller.json", R"({"layers":[{"states":[{"name":"idle","length":2,"loop":true}]}]})");
    SceneObject* root = SceneObject::Create("hero");
    SceneObject* body = Child(root, "body");
    auto* animator = body->AddComponent<Animator>();
    // An unknown path is reported as false. The calls pass the root although the animator sits on
    // its child, so the lookup has to search descendants.
    EXPECT_FALSE(DEngineUtil::SetAnimatorController(root, "Anim/Missing"));
    EXPECT_TRUE(DEngineUtil::SetAnimatorController(root, "Anim/Hero"));
    EXPECT_EQ(animator->controllerName(), "Hero");
    // The path is valid here; it fails because the object has no animator.
    EXPECT_FALSE(DEngineUtil::SetAnimatorController(SceneObject::Create("bare"), "Anim/Hero"));
    // The resource facade answers when it is installed.
    int loads = 0;
    // Counting the calls proves that the load went through the hook, and did so once. The path
    // arrives without a suffix, as the caller gave it.
    KyvGame::CoreHooks::LoadResourceAsset = [&](const std::string& path) {
        ++loads;
        return Resources::Load(path, TypeOf<AnimatorController>());
    };
    EXPECT_TRUE(DEngineUtil::SetAnimatorController(root, "Anim/Hero"));
    EXPECT_EQ(loads, 1);

    auto* particles = body->AddComponent<ParticleSystem>();
    particles->rateOverTime = 10;
    // With the time scale at 0 a normal tick moves nothing, so later progress can come only from
    // the unscaled updates.
    Time::SetTimeScale(0);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    // Half a second of the 2-second state is 0.25 of it, and 10 particles per second give 5.
    DEngineUtil::UnscaleUpdate(root, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5);
    EXPECT_EQ(particles->particleCount(), 5);
    // A disabled animator is skipped, so its time stays at 0.25.
    animator->SetEnabled(false);
    DEngineUtil::UnscaleUpdateAnimator(root, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5);
    // Particles on an inactive object are not advanced either; the count stays at 5.
    body->SetActive(false);
    DEngineUtil::UnscaleUpdateParticle(particles, 0.5f);
    EXPECT_EQ(particles->particleCount(), 5);
}

TEST_F(MediaHelpersTest, CameraLookupAndLocalTimeStamp) {
    EXPECT_EQ(CommHelper::GetCamera(), nullptr);
    SceneObject* root = SceneObject::Create("CameraRoot");
    auto* first = Child(root, "cam")->AddComponent<Camera>();
    // No camera carries the main tag yet, so the one below "CameraRoot" is returned.
    EXPECT_EQ(CommHelper::GetCamera(), first);
    auto* main = SceneObject::Create("Main")->AddComponent<Camera>();
    main->sceneObject()->SetTag("MainCamera");
    // A camera tagged "MainCamera" takes precedence over the one found before.
    EXPECT_EQ(CommHelper::GetCamera(), main);

    // The manual clock starts at 2024-01-01 12:00 UTC, 20:00 local (UTC+8).
    int64_t ms = (DateTime{2024, 1, 1, 20, 0, 0, 0}.ToTicks() - DateTime{1970, 1, 1, 0, 0, 0, 0}.ToTicks()) / 10000;
    // The stamp counts milliseconds from 1970 in local time and keeps the low 32 bits:
    // 1704139200000 becomes 3332150784. It wraps about every 49.7 days, so two stamps can be
    // compared only over shorter spans.
    EXPECT_EQ(CommHelper::GetTimeStampNow(), static_cast<uint32_t>(ms));
    clock().Advance(1.5);
    EXPECT_EQ(CommHelper::GetTimeStampNow(), static_cast<uint32_t>(ms + 1500));
}

}  // namespace
}  // namespace WukGame
