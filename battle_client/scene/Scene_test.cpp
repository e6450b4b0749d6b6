/*
 * Checks the battle camera and the scrolling scenery strips against an engine that the tests step
 * by hand. Camera tests set a resolution, build a CameraRoot and compare sizes after a number of
 * ticks. Chain tests place bare transforms and call the layout or the recycling step directly,
 * while the strip test loads a template, waits for its copies and then calls FixedUpdate itself.
 * The battle camera and the session are shared between tests, so the cases that use them have to
 * reset them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_client/audio/AudioSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/scene/SceneTestUtil.h"
#include "battle_client/scene/ScrollScene.h"
#include "battle_client/session/BattleSys.h"
#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/Map.h"
#include "core/app/GameTime.h"
#include "core/codec/ResBinTestUtil.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "session/save/ClientSaveData.h"
#include "startup/resource/DResources.h"

namespace KyvGame {
namespace {

class SceneFixture : public SceneTest::SampleDataFixture {
protected:
    void SetUp() override {
        SampleDataFixture::SetUp();
        // The battle camera is held statically, so one found by an earlier test would refer to an
        // engine that is gone.
        CameraMgr::ResetBattle();
        Engine::Screen::SetResolution(1334, 750);
        GameTime::StartFrame();
    }
    void TearDown() override {
        // Dropped while the engine still exists, because the base class tears it down.
        CameraMgr::ResetBattle();
        SampleDataFixture::TearDown();
    }
    // "CameraRoot" with its camera one level down.
    static Engine::SceneObject* MakeCameraRoot(bool withCamera = true) {
        Engine::SceneObject* root = Engine::SceneObject::Create(CameraMgr::kRootName);
        Engine::SceneObject* cam = Engine::SceneObject::Create("Cam");
        cam->transform()->SetParent(root->transform(), false);
        if (withCamera) cam->AddComponent<Engine::Camera>()->SetOrthographic(true);
        return root;
    }
    // Frames of at most 0.1 s (the engine caps a frame's delta).
    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest tenth: 0.5 s gives 5.5, cut to 5 ticks, while 0.02 s
        // gives 0.7, cut to none, and is played by the next line as one short tick.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) Tick(0.1f);
        if (seconds < 0.05f) Tick(seconds);
        GameTime::StartFrame();
    }
};

TEST_F(SceneFixture, TheBaseSizeAndMapSizeFollowTheScreenShape) {
    struct Case {
        int w, h;
        float base;
        Engine::Vector2 map, mapWithHeight;
    };
    // The base size is 6.67 at 1334x750 and at the wider shape, and grows as the screen narrows:
    // 1024x768 has the ratio 1.3333 against 1.7787, so 6.67 x 1.334 = 8.89778.
    const std::vector<Case> cases = {
        {1334, 750, 6.67f, {12, 7.5f}, {12, 14}},
        {1920, 1080, 6.673335f, {12, 7.5f}, {12, 14}},
        {2340, 1080, 6.67f, {15, 7.5f}, {15, 14}},
        {1024, 768, 8.897779f, {12, 7.5f}, {12, 18}},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.w, c.h);
        CameraMgr camera;
        camera.Init(MakeCameraRoot());
        EXPECT_NEAR(CameraMgr::BaseCameraSize(), c.base, 1e-5f) << c.w << "x" << c.h;
        EXPECT_EQ(camera.GetMapSize(false), c.map) << c.w << "x" << c.h;
        EXPECT_EQ(camera.GetMapSize(true), c.mapWithHeight) << c.w << "x" << c.h;
        EXPECT_FALSE(camera.Root()->activeSelf()) << "hidden until the battle";
        EXPECT_FLOAT_EQ(camera.GetScreenWidth(), 1334);
        EXPECT_FLOAT_EQ(camera.GetScreenHeight(), 750);
        // The next case builds a root of the same name, so this one must not stay behind.
        Engine::Destroy(camera.Root(), 0);
    }
}

TEST_F(SceneFixture, ASizeMoveEasesOnScaledTimeAndEndsExactly) {
    CameraMgr camera;
    camera.Init(MakeCameraRoot());
    camera.SetOrthographicSize(8.67f, 1.0f);
    Step(0.5f);
    camera.UpdateCamera();
    EXPECT_NEAR(camera.Cam()->orthographicSize(), 7.67f, 1e-4f) << "smoothstep is one half at the middle";
    // The request is 7.6705 against a current 7.67, so neither the target nor the one second
    // length is replaced.
    camera.SetOrthographicSize(camera.Cam()->orthographicSize() + 0.0005f, 5.0f);
    EXPECT_NEAR(camera.TargetSize(), 8.67f, 1e-6f) << "a change within 0.001 leaves the move alone";
    // A step under a zero time scale adds no scaled time, so half of the move is still left when
    // the scale returns to 1.
    Engine::Time::SetTimeScale(0);
    Step(1.0f);
    camera.UpdateCamera();
    EXPECT_NEAR(camera.Cam()->orthographicSize(), 7.67f, 1e-4f) << "paused";
    Engine::Time::SetTimeScale(1);
    Step(0.5f);
    camera.UpdateCamera();
    EXPECT_FLOAT_EQ(camera.Cam()->orthographicSize(), 8.67f);
    EXPECT_FLOAT_EQ(camera.BeginTime(), -1);
    camera.RefreshInit();
    EXPECT_FLOAT_EQ(camera.Cam()->orthographicSize(), 6.67f);
}

TEST_F(SceneFixture, WithoutACameraEveryCameraOperationIsSilent) {
    CameraMgr camera;
    camera.Init(MakeCameraRoot(false));
    camera.SetOrthographicSize(9, 1);
    camera.SetPosY(2, 1);
    camera.OnEnterBattle();
    camera.UpdateCamera();
    camera.RefreshInit();
    EXPECT_FALSE(camera.Root()->activeSelf());
    EXPECT_FLOAT_EQ(camera.BeginTime(), -1);
    EXPECT_EQ(camera.GetMapSize(false), Engine::Vector2(12, 7.5f));
}

TEST_F(SceneFixture, TheBattleCameraComesFromCameraRootAndShowsWithTheBattle) {
    EXPECT_EQ(CameraMgr::Battle(), nullptr);
    MakeCameraRoot();
    // The earlier null was not remembered: the root is found now that it exists, and later calls
    // return the same object.
    CameraMgr* camera = CameraMgr::Battle();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(CameraMgr::Battle(), camera);
    camera->OnEnterBattle();
    EXPECT_TRUE(camera->Root()->activeSelf());
    camera->OnLeaveBattle();
    EXPECT_FALSE(camera->Root()->activeSelf());
}

// A chain of `n` layers of the given splice length, each on its own copy at the origin.
struct ChainCase {
    int copies;
    std::vector<float> expected;
};

TEST_F(SceneFixture, AChainLaysItsLayersEndToEndAroundTheMiddleCopy) {
    // The middle copy has index n / 2, which is 2 for both four and five copies, so the fifth adds
    // -20 at the low end and leaves the others where they were. A single copy is not laid out.
    const std::vector<ChainCase> cases = {
        {4, {20, 10, 0, -10}},
        {5, {20, 10, 0, -10, -20}},
        {1, {3}},
    };
    for (const ChainCase& c : cases) {
        ResDef::MapLoopSceneLayerInfo info;
        info.SpliceLength = 10;
        ScrollSceneLayerData chain;
        for (int i = 0; i < c.copies; ++i) {
            Engine::SceneObject* layer = Engine::SceneObject::Create("layer_1");
            // The single copy starts at 3 so that being left alone can be told from being moved to
            // the origin.
            layer->transform()->SetPosition(Engine::Vector3(c.copies == 1 ? 3.0f : 0.0f, 5, 1));
            chain.AddTrans(layer->transform());
        }
        // A null transform is ignored; if it were stored, the member count checked below would be
        // one too high.
        chain.AddTrans(nullptr);
        chain.Init(info);
        ASSERT_EQ(chain.Members().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Engine::Vector3 p = chain.Members()[i]->position();
            EXPECT_FLOAT_EQ(p.x, c.expected[i]) << c.copies << " copies, member " << i;
            EXPECT_FLOAT_EQ(p.y, c.copies == 1 ? 5.0f : 0.0f) << "ground height, unless left alone";
            EXPECT_FLOAT_EQ(p.z, 1);
        }
    }
}

TEST_F(SceneFixture, AChainRecyclesItsLastMemberAtTheScreenEdge) {
    ResDef::MapLoopSceneLayerInfo info;
    info.SpliceLength = 10;
    ScrollSceneLayerData chain;
    std::vector<Engine::Transform*> members;
    // This test makes no camera root, so the chain falls back to the design width 1334 and its
    // left limit is -667.
    for (float x : {-600.0f, -610.0f, -620.0f, -671.0f}) {
        Engine::SceneObject* layer = Engine::SceneObject::Create("layer");
        layer->transform()->SetPosition(Engine::Vector3(x, 0, 0));
        members.push_back(layer->transform());
        chain.AddTrans(layer->transform());
    }
    // Set directly, because Init would also lay the members out again and lose these positions.
    chain.SingleSpriteWidthOrHeight = 10;
    chain.CheckNeedDisplaceLayer();
    EXPECT_FLOAT_EQ(members[3]->position().x, -671) << "far edge -666.5 has not reached -667";
    members[3]->SetPosition(Engine::Vector3(-672, 0, 0));
    // The far edge is now -672 + 5 - 0.5 = -667.5, past the limit, so the member goes one length
    // above the greatest: -600 + 10 = -590.
    chain.CheckNeedDisplaceLayer();
    EXPECT_FLOAT_EQ(members[3]->position().x, -590) << "moved beyond the greatest member";
    // The least member is now the one at -620, whose far edge is -615.5.
    chain.CheckNeedDisplaceLayer();
    EXPECT_FLOAT_EQ(members[2]->position().x, -620) << "one move per frame, then nothing is past the edge";
}

TEST_F(SceneFixture, TheTopStripLoadsItsTemplateRunsItsLayersAndStopsItsSoundOnDestroy) {
    Engine::SceneObject* root = MakeCameraRoot();
    // The strip hangs its root under the session's battle root, so the session is set up before
    // Create.
    BattleSys::Instance().ResetForTests();
    BattleSys::Instance().OnInit();
    ScrollSceneSys strip;
    strip.Create(1);
    ASSERT_NE(strip.Root(), nullptr);
    // The template arrives asynchronously, so it is given a few short frames; FixedUpdate is not
    // called yet and the layers keep their first layout.
    for (int i = 0; i < 5 && strip.Copies().empty(); ++i) Step(0.02f);
    ASSERT_EQ(strip.Copies().size(), 4u);
    ASSERT_EQ(strip.Chains().size(), 2u);
    EXPECT_EQ(strip.Copies().front()->EffectHandles().size(), 1u);
    std::vector<float> xs;
    for (const auto& member : strip.Chains()[1]->Members()) xs.push_back(member->position().x);
    EXPECT_EQ(xs, (std::vector<float>{20, 10, 0, -10}));

    // The first frame measures the camera from the origin: 2 to the right moves layer 2 by -2.
    root->transform()->SetPosition(Engine::Vector3(2, 0, 0));
    Step(0.1f);
    // The forward value is 0 - 2 = -2 and a layer subtracts its step, so at a follow rate of 1 the
    // member at 0 goes to 2.
    strip.FixedUpdate();
    EXPECT_FLOAT_EQ(strip.Chains()[1]->Members()[2]->position().x, 2);
    EXPECT_TRUE(strip.Copies().front()->IsSoundPlaying(0)) << "layer 1 runs and plays its sound";
    EXPECT_FALSE(strip.Copies().front()->IsSoundPlaying(1)) << "layer 2 never runs by itself";
    AudioEffectGroup* world = AudioSys::GameMgr().GetEffectGroupByType(AudioEffectGroupType::WorldEffect);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->RunningAudioCount(), 4) << "each copy plays its own";
    const float x0 = strip.Chains()[0]->Members()[2]->position().x;
    Step(0.1f);
    // The camera has stood still since the last call, so its part is 0 and the 0.2 to the left
    // comes from the layer's own speed.
    strip.FixedUpdate();
    EXPECT_NEAR(strip.Chains()[0]->Members()[2]->position().x, x0 - 2 * 0.1f, 1e-4f) << "SelfSpeed x dt";

    strip.OnDestroy();
    EXPECT_EQ(strip.Root(), nullptr);
    EXPECT_TRUE(strip.Copies().empty());
    AudioSys::Instance().OnUpdate();
    EXPECT_EQ(world->RunningAudioCount(), 0) << "no layer sound outlives the strip";
    BattleSys::Instance().ResetForTests();
}

TEST_F(SceneFixture, TheLevelBuilderKeepsFourStripsAndOnlyConfiguredOnesBuild) {
    BattleSys& session = BattleSys::Instance();
    session.OnInit();
    ASSERT_TRUE(session.DataMgr().InitBaseInfo(10101, 1));
    LevelBuilder& builder = session.LevelBuilderObj();
    builder.CreateScrollSceneGo();
    for (int kind = 0; kind < 4; ++kind) ASSERT_NE(builder.ScrollScene(kind), nullptr) << kind;
    // Create makes the root before the template has loaded, so it can be checked without stepping
    // a frame.
    EXPECT_NE(builder.ScrollScene(0)->Root(), nullptr) << "the sample loop has a top strip";
    EXPECT_NE(builder.ScrollScene(1)->Root(), nullptr) << "and a bottom one";
    EXPECT_EQ(builder.ScrollScene(2)->Root(), nullptr) << "the left strip waits for a map config";
    EXPECT_EQ(builder.ScrollScene(3)->Root(), nullptr) << "no right strip in the loop";
    EXPECT_EQ(builder.ScrollScene(4), nullptr);
    builder.ScrollSceneGoUpdate();
    builder.DestroyScrollSceneSys();
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(builder.ScrollScene(kind), nullptr) << kind;
    session.ResetForTests();
}

}  // namespace
}  // namespace KyvGame
