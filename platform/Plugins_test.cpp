/*
 * Drives the crash report, gallery and skeleton facades and compares what arrives at the other
 * end. The crash report and gallery tests put recording plug-ins behind the facades, while the
 * skeleton tests run SkeletonImp on an engine object with a small skeleton written in JSON. Each
 * fixture calls PlatformFixture::SetUp first, because that resets services, plug-in and config;
 * anything set before it would be lost. The inherited TearDown resets them again.
 */
#include <gtest/gtest.h>

#include "engine/media/Skeleton.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/CrashReport.h"
#include "platform/GalleryPicker.h"
#include "platform/PlatformTestFixture.h"
#include "platform/DWukLib.h"
#include "platform/SDKLib.h"
#include "platform/Skeleton.h"
#include "platform/standin/StandinPlugins.h"

namespace WukGame {
namespace {

// Registers a CrashReportImp over a recording agent but leaves Init to the tests, so they can act
// before it or switch reporting off first.
class CrashReportTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        auto made = std::make_unique<StandinCrashReportAgent>();
        // The raw pointer is taken before the move and stays usable while the registered service
        // owns the agent; the reset in TearDown unregisters that service.
        agent = made.get();
        DCrashReport::RegistImp(std::make_unique<CrashReportImp>(std::move(made)));
        BaseConfigInfo::CrashReportAppID = "crash-app";
        BaseConfigInfo::CrashReportDebug = true;
    }
    StandinCrashReportAgent* agent = nullptr;
};

// Init passes the app id and debug switch from BaseConfigInfo and the channel and version from its
// arguments. The reports around it show the order that counts: one sent earlier is lost, not
// queued.
TEST_F(CrashReportTest, InitConfiguresTheAgentOnce) {
    DCrashReport::ReportException("early", "dropped", "");
    DCrashReport::Init("googleplay", "1.2.3");
    EXPECT_TRUE(agent->started);
    EXPECT_EQ(agent->appId, "crash-app");
    EXPECT_TRUE(agent->debugMode);
    EXPECT_EQ(agent->channel, "googleplay");
    EXPECT_EQ(agent->version, "1.2.3");
    EXPECT_EQ(agent->user, "");
    EXPECT_EQ(agent->delay, 0);
    EXPECT_EQ(agent->autoReportLevel, ICrashReportAgent::AutoReportLevel::Exception);
    EXPECT_FALSE(agent->exceptionQuit);
    EXPECT_FALSE(agent->hasLogCallback);

    DCrashReport::Init("other", "9");
    EXPECT_EQ(agent->channel, "googleplay") << "a second Init is ignored";

    DCrashReport::SetUserID("10086");
    DCrashReport::AddSceneData("scene", "main");
    DCrashReport::ReportException("Boom", "msg", "stack");
    EXPECT_EQ(agent->userId, "10086");
    EXPECT_EQ(agent->sceneData.at("scene"), "main");
    // Two reports were sent but one arrives; a size of 2 would mean that the early one had been
    // kept and sent after Init.
    ASSERT_EQ(agent->reports.size(), 1u) << "the report before Init was dropped";
    EXPECT_EQ(agent->reports[0].name, "Boom");
    const auto& extras = agent->reports[0].extras;
    // The loop checks just that the device keys are present, since most values depend on the
    // machine; two with known values are compared below.
    for (const char* key : {"ScreenSolution", "deviceModel", "deviceName", "deviceType", "deviceUId", "gDId", "gDName",
                            "gDVdr", "gDVer", "gDVdrID", "graphicsMemorySize", "systemMemorySize", "EngineVersion"})
        EXPECT_EQ(extras.count(key), 1u) << key;
    EXPECT_EQ(extras.at("ScreenSolution"), "1334x750");
    EXPECT_EQ(extras.at("deviceUId"), Engine::SystemInfo::deviceUniqueIdentifier());
}

// The switch is set before Init, so Init leaves the agent unstarted and IsInited() stays false;
// the later calls then have nothing to reach.
TEST_F(CrashReportTest, TheOffSwitchDropsEverything) {
    BaseConfigInfo::CrashReportDisable = true;
    DCrashReport::Init("googleplay", "1.0");
    DCrashReport::ReportException("Boom", "msg", "stack");
    DCrashReport::SetUserID("1");
    EXPECT_FALSE(agent->started);
    EXPECT_TRUE(agent->reports.empty());
    EXPECT_FALSE(DCrashReport::IsInited());
}

TEST_F(CrashReportTest, CoreReportsReachTheReporterThroughItsHook) {
    // The hook hands over string_views while the facade is given strings, so the texts are copied
    // here. ResetPlatformLayer resets the hooks, which keeps this lambda out of later tests.
    KyvGame::CoreHooks::ReportException = [](std::string_view e, std::string_view m, std::string_view s) {
        DCrashReport::ReportException(std::string(e), std::string(m), std::string(s));
    };
    DCrashReport::Init("c", "v");
    KyvGame::CoreHooks::ReportException("invalid renderer Record", "effect name:x", "");
    ASSERT_EQ(agent->reports.size(), 1u);
    EXPECT_EQ(agent->reports[0].message, "effect name:x");
}

// Installs a gallery plug-in whose permission and answers the tests control through the raw
// pointer; GalleryPickerPlugin owns it until the reset installs null.
class GalleryPickerTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        auto made = std::make_unique<StandinGalleryPlugin>();
        plugin = made.get();
        GalleryPickerPlugin::Install(std::move(made));
        // The facade needs a registered service as well as the plug-in, and this fixture registers
        // none by hand, so the native start-up has to run.
        WukNativeMgr::Init();
    }
    StandinGalleryPlugin* plugin = nullptr;
};

// The two permission calls take different ways: the request goes through SDKLib to the Java side
// and is found among the phone's recorded calls, while the check reads the plug-in. Requesting
// therefore does not change the answer; it stays 0 until the plug-in's own value is set to 1.
TEST_F(GalleryPickerTest, PermissionRequestGoesToThePlatformSdk) {
    DGalleryPicker::RequestPermission();
    std::vector<StandinJavaBridge::Recorded> calls = phone().CallsOf("RequestPermission");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target, SDKLib::kPlatformClass);
    EXPECT_EQ(calls[0].args, (JavaArgs{std::string("android.permission.WRITE_EXTERNAL_STORAGE")}));
    EXPECT_EQ(DGalleryPicker::CheckPermission(), 0);
    plugin->permission = 1;
    EXPECT_EQ(DGalleryPicker::CheckPermission(), 1);
}

// Both picks reach the picker before any answer, and the second replaces the stored callback. The
// one answer therefore lands in second, and first is never called, not even with "none".
TEST_F(GalleryPickerTest, OnlyTheLatestPickIsAnswered) {
    std::vector<std::string> first, second;
    DGalleryPicker::GetImageFromGallery([&](const std::optional<std::string>& p) { first.push_back(p.value_or("none")); }, "",
                                        "image/*", 128);
    EXPECT_TRUE(DGalleryPicker::IsMediaPickerBusy());
    DGalleryPicker::GetImageFromGallery([&](const std::optional<std::string>& p) { second.push_back(p.value_or("none")); },
                                        "", "image/*", 128);
    plugin->Answer(std::string("/sdcard/a.png"));
    EXPECT_FALSE(DGalleryPicker::IsMediaPickerBusy());
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"/sdcard/a.png"}));
    // Entry 0 is the first pick, so its mime and size reached the plug-in although its callback
    // was replaced.
    EXPECT_EQ(plugin->picks.at(0).mime, "image/*");
    EXPECT_EQ(plugin->picks.at(0).maxSize, 128);
    EXPECT_FALSE(DWukLib::HaveGalleryPicker()) << "the headless phone has no gallery plug-in class";
}

// The figure has no skeleton component, so there is no duration or bone to report; the two setters
// at the end just have to return.
TEST_F(GalleryPickerTest, SkeletonFacadeAnswersItsDefaultsWithoutARuntime) {
    Engine::SceneObject* go = Engine::SceneObject::Create("figure");
    EXPECT_EQ(DSkeleton::PlayAnimation(go, "idle", true, false), 0.0f);
    Engine::Vector3 bone = DSkeleton::GetBonePos(go, "head");
    EXPECT_EQ(bone.x + bone.y + bone.z, 0.0f);
    DSkeleton::SetSkin(go, "a");
    DSkeleton::SetWebGLFrameRate(30);
}

class SkeletonImpTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The data must be added before the Load below, which names it without the ".skel.json"
        // ending. Its durations, bone offset and atlas count are the numbers the tests expect.
        Engine::Resources::AddFile("Actor/hero.skel.json", R"({"animations":[{"name":"idle","duration":1.5},{"name":"skill","duration":0.8}],
            "skins":["default","gold"],"bones":[{"name":"root"},{"name":"head","parent":"root","x":1,"y":2}],"atlasCount":2})");
        go = Engine::SceneObject::Create("hero");
        anim = go->AddComponent<Engine::SkeletonAnimation>();
        anim->SetSkeletonDataAsset(Engine::Resources::Load<Engine::SkeletonData>("Actor/hero"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // asset without checking it again.
        ASSERT_NE(anim->skeletonDataAsset(), nullptr);
        DSkeleton::RegistImp(std::make_unique<SkeletonImp>());
    }
    Engine::SceneObject* go = nullptr;
    Engine::SkeletonAnimation* anim = nullptr;
};

// The last argument decides who controls looping. With false, "idle" loops because SetLoop(true)
// was called, although the loop argument is false; with true, "skill" follows the argument and
// does not loop, and the skeleton is put in its setup pose once more.
TEST_F(SkeletonImpTest, PlayAnimationAnswersTheDurationAndKeepsTheCurrentOneForUnknownNames) {
    anim->SetLoop(true);
    EXPECT_FLOAT_EQ(DSkeleton::PlayAnimation(go, "idle", false, false), 1.5f);
    EXPECT_EQ(anim->AnimationName(), "idle");
    EXPECT_TRUE(anim->state().GetCurrent(0)->loop()) << "the component's loop flag, not the argument";
    // An unknown name answers 0 and leaves "idle" playing, so a caller can't take 0 as a sign that
    // the animation stopped.
    EXPECT_EQ(DSkeleton::PlayAnimation(go, "huandan", true, true), 0.0f);
    EXPECT_EQ(anim->AnimationName(), "idle");

    int poses = anim->skeleton().setupPoseCount();
    EXPECT_FLOAT_EQ(DSkeleton::PlayAnimation(go, "skill", false, true), 0.8f);
    EXPECT_EQ(anim->AnimationName(), "skill");
    EXPECT_FALSE(anim->state().GetCurrent(0)->loop());
    EXPECT_EQ(anim->skeleton().setupPoseCount(), poses + 1);

    DSkeleton::SetAnimationTimeScale(go, 3);
    EXPECT_FLOAT_EQ(anim->timeScale(), 3);
    Engine::SceneObject* bare = Engine::SceneObject::Create("bare");
    EXPECT_EQ(DSkeleton::PlayAnimation(bare, "idle", true, false), 0.0f);
    EXPECT_EQ(DSkeleton::PlayAnimation(nullptr, "idle", true, false), 0.0f);
}

TEST_F(SkeletonImpTest, SkinScaleBonesAndFollowers) {
    DSkeleton::SetSkin(go, "gold");
    EXPECT_EQ(anim->skeleton().skinName(), "gold");
    DSkeleton::SetSkeletonScale(go, 2, -1);
    go->transform()->SetPosition({10, 0, 0});
    // The head sits at (1, 2); scaled by (2, -1) that is (2, -2), and the object's position (10,
    // 0, 0) brings it to (12, -2, 0). An unknown bone gives the zero vector, not the object's
    // position.
    EXPECT_EQ(DSkeleton::GetBonePos(go, "head"), Engine::Vector3(12, -2, 0));
    EXPECT_EQ(DSkeleton::GetBonePos(go, "tail"), Engine::Vector3());

    Engine::SceneObject* fx = Engine::SceneObject::Create("fx");
    DSkeleton::AddFollowEffect(go, "head", fx);
    // Adding the same effect again must leave a single follower.
    DSkeleton::AddFollowEffect(go, "head", fx);
    EXPECT_EQ(fx->GetComponents<Engine::BoneFollower>().size(), 1u);
    Tick();
    EXPECT_EQ(fx->transform()->position(), Engine::Vector3(12, -2, 0));
    // Called on a temporary SkeletonImp, so removal can't rely on anything kept in the registered
    // one. The follower is looked up after another tick, which leaves room for deferred removal.
    SkeletonImp().RemoveFollowEffect(fx);
    Tick();
    EXPECT_EQ(fx->GetComponent<Engine::BoneFollower>(), nullptr);
}

TEST_F(SkeletonImpTest, MaterialOverridesKeyOnTheAtlasPrimaryMaterial) {
    auto* gray = Engine::AdoptAsset(std::make_unique<Engine::Material>());
    // The skeleton has two atlases, so 0 and 1 are the valid indexes and 2 must add nothing.
    DSkeleton::SetMaterialOverride(go, gray, 2);  // the atlas count itself is out of range
    EXPECT_EQ(anim->materialOverrideCount(), 0);
    DSkeleton::SetMaterialOverride(go, gray, 1);
    EXPECT_EQ(anim->GetMaterialOverride(anim->skeletonDataAsset()->atlasPrimaryMaterial(1)), gray);
    // Overrides are keyed by the atlas material, so setting the same index again replaces the
    // entry and the count stays 1.
    DSkeleton::SetMaterialOverride(go, gray, 1);
    EXPECT_EQ(anim->materialOverrideCount(), 1);
    DSkeleton::ClearMaterialOverride(go);
    EXPECT_EQ(anim->materialOverrideCount(), 0);
}

}  // namespace
}  // namespace WukGame
