// The whole start-up against the stand-in update server on loopback: first-run copy, version check,
// update and entering the main scene; injected faults end in their dialog with nothing installed, and a
// retry after the fault is gone succeeds.

#include <gtest/gtest.h>

#include "engine/BundleWriter.h"
#include "engine/Scene.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AssetBundleWWWLoader.h"
#include "startup/bundle/SceneAssetLoader.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/release/StartupTestFixture.h"
#include "testing/updateserver/UpdateServerStandIn.h"

namespace WukGame::Testing {
namespace {

using Fault = StandIn::UpdateServerStandIn::Fault;

Tools::FileMap Assets(std::initializer_list<std::pair<const char*, const char*>> items) {
    Tools::FileMap map;
    for (auto& [name, text] : items) map[name] = Tools::Bytes(text, text + std::strlen(text));
    return map;
}

// The bundle holding the persist list, with the index that names it; the same in both versions.
Tools::FileMap WithPersistListBundle(Tools::FileMap assets) {
    const std::string bundle = "config_abconfig_need_persist_assetbundle";
    auto archive = Engine::BundleWriter(bundle).AddAsset("need_persist_assetbundle", "TextAsset", std::string_view("UI/Main\n")).Build();
    EXPECT_TRUE(archive);
    if (archive) assets[bundle + ".ab"] = *archive;
    assets["resources.bytes"] = Tools::Bytes();
    std::string index = R"({")" + bundle + R"(":[")" + bundle + R"("]})";
    assets["resources.bytes"].assign(index.begin(), index.end());
    for (const char* name : {"deps.bytes", "shader_path_info.bytes"}) assets[name] = Tools::Bytes{'{', '}'};
    return assets;
}

Tools::FileMap V1() { return WithPersistListBundle(Assets({{"a.ab", "alpha-1"}, {"b.ab", "beta-1"}, {"c.ab", "gamma"}})); }
Tools::FileMap V2() {
    return WithPersistListBundle(Assets({{"a.ab", "alpha-2"}, {"b.ab", "beta-1"}, {"c.ab", "gamma"}, {"d.ab", "delta-2"}}));
}

void ResetBundleState() {
    AssetBundleDepend::ResetForTests();
    AssetBundleEncMgr::ResetForTests();
    AssetBundleLoader::ResetForTests();
    AssetBundlePool::ResetForTests();
    AssetBundleFileMgr::ResetForTests();
    SceneAssetLoader::ResetForTests();
    XResCacheMgr::ResetForTests();
}

class StartupLoopbackTest : public StartupFixture {
protected:
    void Configure(Engine::EngineConfig& config) override { config.webTransport.reset(); }

    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(server.SetAssets(V2(), "2", "1.2.3"));
        std::string config = R"({"channel":"c1","verurl":")" + server.versionUrl() + R"(","version":"1.2.3","stage":2})";
        InstallPackage(V1(), "1", "stamp-1", config);
        ResetBundleState();
        // The persist list comes from its bundle, through the loader the start-up initialises.
        StartupHooks::InitAssetBundleLoader = &AssetBundleLoader::StartupInit;
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        view.autoPress = false;
    }
    void TearDown() override {
        server.Stop();
        ResetBundleState();
        StartupFixture::TearDown();
    }

    // A start of the client: fresh process state, a new start-up scene object.
    XGameStartup* StartClient() {
        AssetVersionMgr::ResetForTests();
        AssetUpdater::ResetForTests();
        AssetBundlePrepare::ResetForTests();
        auto* startup = Engine::SceneObject::Create("XGameStartup")->AddComponent<XGameStartup>();
        startup->SetView(&view);
        return startup;
    }
    bool InMainScene() const {
        auto* scene = Engine::SceneManager::GetActiveScene();
        return scene && scene->name() == "SceneMain";
    }
    bool RunToMainScene() {
        bool ok = Pump([&] { return InMainScene(); });
        if (!ok) ADD_FAILURE() << "not in the main scene; title: " << view.title() << "\n" << log().Text();
        return ok;
    }
    std::string AssetText(const std::string& name) { return ExternText(name).value_or("<none>"); }
    size_t AssetRequests() {
        size_t n = 0;
        for (const std::string& r : server.Requests())
            if (r.find(".ab") != std::string::npos) ++n;
        return n;
    }
    void ExpectOnlyVersionOne() {
        EXPECT_NE(AssetText("root.bytes").find(R"("ver":"1")"), std::string::npos);
        EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "a.ab"));
        EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "d.ab"));
    }
    void ExpectVersionTwo() {
        EXPECT_NE(AssetText("root.bytes").find(R"("ver":"2")"), std::string::npos);
        EXPECT_EQ(AssetText("a.ab"), "alpha-2");
        EXPECT_EQ(AssetText("d.ab"), "delta-2");
        EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "b.ab"));  // unchanged: read from the package
        AssetBundleFileSet set;
        std::string error;
        EXPECT_TRUE(set.Load(ExternDir(), error)) << error;
        EXPECT_EQ(set.GetAllFileInfo().size(), 8u);  // with the persist list's bundle and the index
        EXPECT_EQ(AssetVersionMgr::Instance().assetVersion(), "1.2.3.2");
    }
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> files;
        for (const std::string& name : Engine::Files::ListFiles(DataDir(), true))
            files[name] = Engine::Files::ReadAllText(DataDir() + "/" + name).value_or("");
        return files;
    }

    StandIn::UpdateServerStandIn server;
    HeadlessStartupView view;
};

TEST_F(StartupLoopbackTest, FreshStartUnpacksUpdatesAndEntersTheMainScene) {
    StartClient();
    ASSERT_TRUE(RunToMainScene()) << view.title();
    EXPECT_EQ(AssetText("asset_time.bytes"), "stamp-1");
    EXPECT_NE(AssetText("cab_list.bytes").find("a.ab"), std::string::npos);
    ExpectVersionTwo();
    // The unpacked files moved into place: the disk holds the update once.
    EXPECT_FALSE(Engine::Files::Exists(AssetVersionMgr::downTempDir() + "a.ab"));
    EXPECT_FALSE(Engine::Files::Exists(AssetVersionMgr::downTempDir() + "d.ab"));
    for (const char* e : {"event_startup", "event_start_unpack", "event_end_unpack", "event_start_check_ver",
                          "event_end_check_ver", "event_start_update_ab", "event_end_update_ab", "event_start_enter_game",
                          "event_preload_config"})
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
    ASSERT_TRUE(Pump([&] { return std::find(events.begin(), events.end(), "event_end_enter_game") != events.end(); }, 20));
    // Only the changed files were fetched, the root list first.
    EXPECT_EQ(AssetRequests(), 2u);
    EXPECT_EQ(server.Requests()[0], "/version");
    EXPECT_EQ(server.Requests()[1], "/assets/2/root.bytes");

    // A second start with nothing new changes nothing and fetches nothing but the version.
    auto before = Snapshot();
    server.ClearRequests();
    Engine::SceneManager::LoadScene("SceneRelease");
    Tick();
    events.clear();
    StartClient();
    ASSERT_TRUE(RunToMainScene());
    ASSERT_TRUE(Pump([&] { return !events.empty() && events.back() == "event_end_enter_game"; }, 20));
    EXPECT_EQ(std::find(events.begin(), events.end(), "event_start_unpack"), events.end());
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/version"});
    EXPECT_EQ(Snapshot(), before);
}

// The scene is entered only once the bundle loader's start-up routine has finished with an index.
TEST_F(StartupLoopbackTest, MainSceneWaitsForTheBundleLoader) {
    StartupHooks::InitAssetBundleLoader = [](std::shared_ptr<bool> inited) -> Engine::Routine {
        co_await Engine::NextFrame{};
        *inited = false;
    };
    StartClient();
    ASSERT_TRUE(Pump([&] { return view.title() == "进入游戏失败(资源错误)"; })) << view.title();
    EXPECT_FALSE(InMainScene());

    // The loader over the package's index: the next start goes through.
    Engine::SceneManager::LoadScene("SceneRelease");
    Tick();
    StartupHooks::InitAssetBundleLoader = &AssetBundleLoader::StartupInit;
    StartClient();
    ASSERT_TRUE(RunToMainScene());
    ASSERT_NE(AssetBundleLoader::Instance(), nullptr);
    EXPECT_TRUE(AssetBundleLoader::Instance()->IsInited());
    // The persist list was read from its bundle and registered.
    EXPECT_TRUE(AssetBundlePool::Instance()->IsNeedPersistAb("ui_main"));
}

// Without the persist list's bundle the start stops with its text.
TEST_F(StartupLoopbackTest, AMissingPersistListStopsTheStart) {
    Tools::FileMap v1 = V1();
    v1.erase("config_abconfig_need_persist_assetbundle.ab");
    std::string config = R"({"channel":"c1","verurl":")" + server.versionUrl() + R"(","version":"1.2.3","stage":2})";
    InstallPackage(v1, "1", "stamp-1", config);
    server.SetVersionReply(R"({"update":0})");
    StartClient();
    ASSERT_TRUE(Pump([&] { return view.title() == "进入游戏失败(need_persist_assetbundle)"; })) << view.title();
    EXPECT_FALSE(InMainScene());
}

struct FaultCase {
    const char* name;
    Fault fault;
    const char* path;
    const char* errorPart;
};

class StartupFaultTest : public StartupLoopbackTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StartupFaultTest, FaultEndsInItsDialogAndARetrySucceeds) {
    const FaultCase& c = GetParam();
    server.InjectFault(c.fault, c.path);
    XGameStartup* startup = StartClient();
    // A short base, so that the drip passes its time-out in a second of the engine's time.
    if (c.fault == Fault::Drip) AssetVersionMgr::Instance().m_downloadBaseSeconds = 1;
    if (c.fault == Fault::Stall) {
        ASSERT_TRUE(Pump([&] { return server.StalledCount() > 0; }));
        Tick(29.0f);
        EXPECT_FALSE(startup->confirmUI().isShown());
        Tick(2.0f);
    }
    ASSERT_TRUE(Pump([&] { return startup->confirmUI().isShown(); })) << view.title();
    EXPECT_NE(startup->confirmUI().content().find(c.errorPart), std::string::npos) << startup->confirmUI().content();
    EXPECT_FALSE(InMainScene());
    ExpectOnlyVersionOne();
    if (c.fault == Fault::Traversal) {
        EXPECT_EQ(AssetRequests(), 0u);
        EXPECT_FALSE(Engine::Files::Exists(DataDir() + "/StreamingAssets/escape.ab"));
        EXPECT_FALSE(Engine::Files::Exists(DataDir() + "/escape.ab"));
    }

    server.ClearFaults();
    startup->confirmUI().OnConfirm();  // retry
    ASSERT_TRUE(RunToMainScene()) << view.title();
    ExpectVersionTwo();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartupFaultTest,
    ::testing::Values(FaultCase{"AssetNotFound", Fault::NotFound, "a.ab", "404"},
                      FaultCase{"RootNotFound", Fault::NotFound, "root.bytes", "404"},
                      FaultCase{"AssetStalls", Fault::Stall, "a.ab", "Request stalled"},
                      FaultCase{"WrongCrc", Fault::WrongCrc, "d.ab", "校验错误"},
                      FaultCase{"WrongSize", Fault::WrongSize, "a.ab", "the list says"},
                      FaultCase{"SizePast32Bits", Fault::SizePlus4G, "a.ab", "the list says 42949"},
                      FaultCase{"AssetDrips", Fault::Drip, "a.ab", "Request timeout"},
                      FaultCase{"Traversal", Fault::Traversal, "../escape.ab", "unsafe path [../escape.ab]"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Archives of a few kilobytes that unpack to 600 KB each, in an update whose budget is 1 MB: the one
// that would pass it is not unpacked, and the disk never holds more than the budget.
TEST_F(StartupLoopbackTest, AnUpdateUnpacksNoMoreThanItsBudget) {
    Tools::FileMap big;
    for (const char* name : {"a.ab", "d.ab", "e.ab"}) big[name] = Tools::Bytes(600 << 10, static_cast<uint8_t>(name[0]));
    ASSERT_TRUE(server.SetAssets(big, "2", "1.2.3"));
    XGameStartup* startup = StartClient();
    AssetVersionMgr::Instance().m_unpackBudget = 1 << 20;
    ASSERT_TRUE(Pump([&] { return startup->confirmUI().isShown(); })) << view.title();
    EXPECT_FALSE(InMainScene());
    EXPECT_TRUE(log().Contains("past the update's budget of 1048576 bytes")) << log().Text();
    auto written = [&] {
        size_t bytes = 0;
        for (const std::string& name : Engine::Files::ListFiles(DataDir(), true))
            bytes += Engine::Files::ReadAllBytes(DataDir() + "/" + name).value_or(Engine::Bytes()).size();
        return bytes;
    };
    EXPECT_LE(written(), size_t(1) << 20);
    // Each retry finds what the last one unpacked still on the disk and counts it: the disk never
    // holds more than the budget, however often the player retries.
    for (int retry = 0; retry < 3; ++retry) {
        SCOPED_TRACE(retry);
        startup->confirmUI().OnConfirm();
        ASSERT_TRUE(Pump([&] { return !startup->confirmUI().isShown(); }));
        ASSERT_TRUE(Pump([&] { return startup->confirmUI().isShown() || InMainScene(); })) << view.title();
        EXPECT_FALSE(InMainScene());
        EXPECT_LE(written(), size_t(1) << 20);
    }
    ExpectOnlyVersionOne();
}

TEST_F(StartupLoopbackTest, CrashBetweenInstallsIsRepairedByTheNextStart) {
    for (int stopAfter : {1, 2, 3}) {
        SCOPED_TRACE(stopAfter);
        // A fresh device each round.
        Engine::Files::DeleteFolderRecursive(DataDir());
        server.ClearRequests();
        XGameStartup* startup = StartClient();
        AssetVersionMgr::Instance().m_stopInstallAfter = stopAfter;
        ASSERT_TRUE(Pump([&] { return AssetVersionMgr::Instance().installStopped(); }));
        EXPECT_NE(AssetText("root.bytes").find(R"("ver":"1")"), std::string::npos);
        Engine::Destroy(startup->sceneObject());
        Tick();

        StartClient();
        ASSERT_TRUE(RunToMainScene()) << view.title();
        ExpectVersionTwo();
        Engine::SceneManager::LoadScene("SceneRelease");
        Tick();
    }
}

TEST_F(StartupLoopbackTest, MobileDataAsksWithTheSizeAndCancelQuits) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    XGameStartup* startup = StartClient();
    ASSERT_TRUE(Pump([&] { return startup->confirmUI().isShown(); }));
    int64_t size = AssetVersionMgr::Instance().GetToUpdateSize();
    EXPECT_EQ(startup->confirmUI().content(),
              "需要更新2个文件，共" + XGameStartup::GetDataSize(size) + "，是否更新？");
    EXPECT_TRUE(startup->confirmUI().cancelShown());
    startup->confirmUI().OnCancel();
    EXPECT_EQ(quits, 1);
    ExpectOnlyVersionOne();
}

TEST_F(StartupLoopbackTest, ServerKindsWithoutUpdate) {
    struct Case {
        std::string reply;
        std::string title;
        bool dialog;
    } cases[] = {
        {R"({"update":3,"err":"服务器维护中"})", "服务器维护中", false},
        {R"({"update":4})", "未知的更新类型: UPDATE_REPAIR_CLIENT", false},
        {R"({"update":2,"err":"请更新程序","prog_url":"https://store/x"})", "", true},
    };
    for (const Case& c : cases) {
        server.SetVersionReply(c.reply);
        XGameStartup* startup = StartClient();
        ASSERT_TRUE(Pump([&] { return AssetUpdater::Instance().svrVerInfo().has_value(); })) << c.reply;
        RunFrames(3);
        if (c.dialog) {
            ASSERT_TRUE(startup->confirmUI().isShown());
            EXPECT_EQ(startup->confirmUI().content(), "请更新程序");
            startup->confirmUI().OnConfirm();
            RunFrames(2);
        } else {
            EXPECT_EQ(view.title(), c.title);
        }
        EXPECT_FALSE(InMainScene());
        Engine::Destroy(startup->sceneObject());
        Tick();
    }
}

TEST_F(StartupLoopbackTest, AFailedVersionCheckIsRetried) {
    server.SetVersionReply("{}");
    XGameStartup* startup = StartClient();
    ASSERT_TRUE(Pump([&] { return startup->confirmUI().isShown(); }));
    EXPECT_EQ(startup->confirmUI().content(), "检查版本失败: 版本信息解析失败(1)");
    EXPECT_NE(std::find(events.begin(), events.end(), "event_fail_check_ver"), events.end());
    server.SetVersionReply(std::nullopt);
    startup->confirmUI().OnConfirm();
    ASSERT_TRUE(RunToMainScene());
    ExpectVersionTwo();
}

TEST_F(StartupLoopbackTest, GrayUpdateSkipsTheSizeDialogAndAsksForARestart) {
    server.SetVersionReply(R"({"update":0})");
    StartClient();
    ASSERT_TRUE(RunToMainScene());
    EXPECT_EQ(AssetVersionMgr::Instance().assetVersion(), "1.2.3.1");
    server.SetVersionReply(std::nullopt);
    // The login screen chose a gray update: it sets the parameters and reloads the start-up scene.
    Engine::SceneManager::LoadScene("SceneRelease");
    Tick();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    XGameStartParamData::fromGrayUpdate = true;
    XGameStartParamData::grayVerInfo.m_updateType = AssetUpdateType::UPDATE_ASSET;
    XGameStartParamData::grayVerInfo.m_assetUrl = server.assetUrl();
    // The same process: the asset version manager keeps what the first start read.
    auto* startup = Engine::SceneObject::Create("XGameStartup")->AddComponent<XGameStartup>();
    startup->SetView(&view);
    ASSERT_TRUE(Pump([&] { return startup->confirmUI().isShown(); }));
    EXPECT_EQ(startup->confirmUI().content(), "资源已更新，\n需要重启游戏");
    EXPECT_EQ(AssetText("a.ab"), "alpha-2");
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "b.ab"));  // unchanged files were not fetched
    EXPECT_FALSE(startup->confirmUI().cancelShown());
    startup->confirmUI().OnConfirm();
    EXPECT_EQ(restarts, 1);
}

TEST_F(StartupLoopbackTest, NoDataFolderStopsAtTheFirstScreen) {
    StartupHooks::GetDataDir = [] { return std::string(); };
    GameCoreConfig::SetRunWebGL(true);
    StartClient();
    RunFrames(5);
    // The bundle settings of the start-up came first: the web platform flag is off, names are not hashed.
    EXPECT_FALSE(GameCoreConfig::RunWebGLMode());
    EXPECT_FALSE(AssetBundleUtil::m_abHashMd5);
    EXPECT_TRUE(GameCoreConfig::UseAssetBundle);
    EXPECT_EQ(events, (std::vector<std::string>{"event_startup", "event_fail_startup:find sdcard failed"}));
    EXPECT_EQ(view.title(), "找不到存储卡");
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace WukGame::Testing
