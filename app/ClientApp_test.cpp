#include "app/ClientApp.h"
#include "app/HeadlessPlayer.h"
#include "app/ClientTestFixture.h"
#include "app/LoginWiring.h"
#include "battle/fixmath/Fix64LutData.h"
#include "battle_client/effects/Lod.h"
#include "core/codec/UnsafeBitConvert.h"
#include "startup/release/GameMain.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/BLogger.h"
#include "core/app/GameApp.h"
#include "core/app/GameTimer.h"
#include "core/app/LogicSysRegistry.h"
#include "core/services/CoreHooks.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/text/LocalizationManager.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "core/app/GameCoreConfig.h"
#include "core/services/DPlatform.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/JsonParse.h"
#include "engine/Prefs.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/webgl/WebGLHelper.h"
#include "platform/webgl/WebGLLogReport.h"
#include "ui/framework/UIResources.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "platform/DWukLib.h"
#include "platform/standin/StandinJavaBridge.h"
#include "session/login/AccountAuthMgr.h"
#include "startup/resource/DResources.h"
#include "net/client/GameClientFactory.h"
#include "net/http/DHttpRequest.h"
#include "net/game/GameClientHooks.h"
#include "session/login/AccountAuthMgr.h"

#include <algorithm>

namespace KyvGame {
namespace {

TEST(ClientAppArgumentsTest, FramesAndRunRoot) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int frames;
    } cases[] = {
        {{"gameclient"}, true, 0},
        {{"gameclient", "--frames", "300"}, true, 300},
        {{"gameclient", "--frames"}, false, 0},
        {{"gameclient", "--frames", "0"}, false, 0},
        {{"gameclient", "--frames", "12x"}, false, 0},
        {{"gameclient", "--frobnicate"}, false, 0},
        {{"gameclient", "--run-root", "/tmp/r", "--frames", "5"}, true, 5},
        {{"gameclient", "--version-url", "http://127.0.0.1:9/version", "--verbose"}, true, 0},
        {{"gameclient", "--package", "/p/base.apk", "--resources", "/p/res"}, true, 0},
        {{"gameclient", "--version-url"}, false, 0},
        {{"gameclient", "--package"}, false, 0},
        {{"gameclient", "--login-url", "http://127.0.0.1:9", "--account-file", "/a.json"}, true, 0},
        {{"gameclient", "--event-log-host", "127.0.0.1:9"}, true, 0},
        {{"gameclient", "--event-log-host"}, false, 0},
        {{"gameclient", "--account-file"}, false, 0},
        // Another option where a value belongs is a forgotten value.
        {{"gameclient", "--frames", "--verbose"}, false, 0},
        {{"gameclient", "--account-file", "--frames", "5"}, false, 0},
        {{"gameclient", "--help"}, true, 0},
        {{"gameclient", "--screenshots", "/tmp/shots", "--font", "/f.ttc", "--frames", "7"}, true, 7},
        {{"gameclient", "--screenshots"}, false, 0},
        {{"gameclient", "--screenshots", "--font", "/f.ttc"}, false, 0},
        // An empty value is a usage error too.
        {{"gameclient", "--run-root", ""}, false, 0},
        {{"gameclient", "--screenshots", "", "--frames", "3"}, false, 0},
        {{"gameclient", "--font", ""}, false, 0},
        {{"gameclient", "--account-file", ""}, false, 0},
        {{"gameclient", "--package", "", "--resources", "/p/res"}, false, 0},
    };
    for (const Case& c : cases) {
        ClientApp::Options options;
        std::string error;
        EXPECT_EQ(ClientApp::ParseArguments(static_cast<int>(c.args.size()), c.args.data(), options, error), c.ok)
            << c.args.size() << " " << error;
        if (c.ok) {
            EXPECT_EQ(options.frames, c.frames);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(ClientAppArgumentsTest, PathsAndAddressesAreKept) {
    const char* args[] = {"gameclient", "--package", "/p/base.apk", "--resources", "/p/res",
                          "--version-url", "http://127.0.0.1:9/version", "--verbose", "--screenshots", "/tmp/shots", "--pages"};
    ClientApp::Options options;
    std::string error;
    ASSERT_TRUE(ClientApp::ParseArguments(11, args, options, error)) << error;
    EXPECT_EQ(options.screenshots, "/tmp/shots");
    EXPECT_EQ(options.package, "/p/base.apk");
    EXPECT_EQ(options.resources, "/p/res");
    EXPECT_EQ(options.versionUrl, "http://127.0.0.1:9/version");
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.pages);
    EXPECT_FALSE(options.help);
    const std::string usage = ClientApp::Usage();
    for (const char* option : {"--frames", "--login-url", "--event-log-host", "--account-file", "--screenshots", "--font", "--verbose", "--pages", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(ClientAppArgumentsTest, TheMiniGameBuildAndItsPhoneSystem) {
    struct Case {
        std::vector<const char*> args;
        bool ok, miniGame, ios;
        int frames;
    } cases[] = {
        {{"gameclient", "--mini-game"}, true, true, false, 0},
        {{"gameclient", "--mini-game", "ios", "--frames", "9"}, true, true, true, 9},
        {{"gameclient", "--mini-game", "android"}, true, true, false, 0},
        {{"gameclient", "--mini-game", "--frames", "4"}, true, true, false, 4},
        // Anything else after it is an argument of its own.
        {{"gameclient", "--mini-game", "iphone"}, false, true, false, 0},
        {{"gameclient"}, true, false, false, 0},
    };
    for (const Case& c : cases) {
        ClientApp::Options options;
        std::string error;
        EXPECT_EQ(ClientApp::ParseArguments(static_cast<int>(c.args.size()), c.args.data(), options, error), c.ok) << error;
        if (!c.ok) continue;
        EXPECT_EQ(options.miniGame, c.miniGame);
        EXPECT_EQ(options.miniGameIos, c.ios);
        EXPECT_EQ(options.frames, c.frames);
    }
    EXPECT_NE(ClientApp::Usage().find("--mini-game [ios"), std::string::npos);
}

// The host's base config is the package's with the version check given to the program, and the
// addresses on that check's server follow it.
TEST(ClientAppMiniGameTest, TheHostsConfigFollowsTheVersionCheck) {
    const std::string package = R"({"channel":"c1","verurl":"http://127.0.0.1:18080/version","isH5":1,)"
                                R"("downlogo_url":"http://127.0.0.1:18080/minigame/logo.png","video_url":"https://cdn.test/v/"})";
    std::string error;
    auto text = Engine::ParseJson(ClientApp::MiniGameConfigText(package, "http://127.0.0.1:4242/version"), error);
    ASSERT_TRUE(text && text->is_object()) << error;
    EXPECT_EQ((*text)["verurl"], "http://127.0.0.1:4242/version");
    EXPECT_EQ((*text)["downlogo_url"], "http://127.0.0.1:4242/minigame/logo.png");
    EXPECT_EQ((*text)["video_url"], "https://cdn.test/v/") << "another server's address stays";
    EXPECT_EQ((*text)["isH5"], 1);
    EXPECT_EQ(ClientApp::MiniGameConfigText("not json", "http://x/version"), "not json");
}

// The account file is named by whoever starts the run: a FIFO, an endless device or a huge file end
// with a reason at once instead of hanging or filling the memory.
TEST(HeadlessPlayerAccountTest, OnlyASmallRegularFileIsReadAsAnAccount) {
    std::string pattern = (std::filesystem::temp_directory_path() / "account-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    const std::filesystem::path fifo = dir / "pipe", big = dir / "big.json", good = dir / "good.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(big) << R"({"uuid":"u","passwd":")" << std::string(HeadlessPlayer::kMaxAccountFileBytes, 'p') << R"("})";
    std::ofstream(good) << R"({"uuid":"u1","passwd":"p1"})";
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {{fifo.string(), "not a regular file"}, {"/dev/zero", "not a regular file"},
                 {big.string(), "larger than"}, {(dir / "none.json").string(), "cannot open"}};
    for (const Case& c : cases) {
        HeadlessPlayer::Account account;
        std::string error;
        EXPECT_FALSE(HeadlessPlayer::ReadAccount(c.path, account, error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
    HeadlessPlayer::Account account;
    std::string error;
    ASSERT_TRUE(HeadlessPlayer::ReadAccount(good.string(), account, error)) << error;
    EXPECT_EQ(account.uuid, "u1");
    EXPECT_EQ(account.passwd, "p1");
    std::filesystem::remove_all(dir);
}

// The login service's refusal ends the run with what the player read; an accepted login or none
// yet is no refusal.
TEST(HeadlessPlayerAccountTest, ARefusedLoginFailsTheRunWithTheServicesReason) {
    AuthAccountObject refused;
    refused.ret = 6;
    EXPECT_EQ(HeadlessPlayer::Refusal(&refused, "wrong password"), "the login service refused the account: wrong password (ret 6)");
    EXPECT_EQ(HeadlessPlayer::Refusal(&refused, ""), "the login service refused the account (ret 6)");
    AuthAccountObject accepted;
    EXPECT_EQ(HeadlessPlayer::Refusal(&accepted, "a tip"), "");
    EXPECT_EQ(HeadlessPlayer::Refusal(nullptr, "a tip"), "");
}

TEST(LoginWiringTest, ServicePathsMoveOntoTheLoginServices) {
    const std::string info = R"({"EncKey":"k","Platform":[{"Name":"c1","AuthPath":"https://login.example.invalid/a/auth.php?x=1",
        "DirPath":"https://login.example.invalid/dir","DirChannelName":"chan","PayPath":"not an address"}]})";
    std::string error;
    auto moved = LoginWiring::RebaseServicePaths(info, "http://127.0.0.1:4321/ignored", error);
    ASSERT_TRUE(moved) << error;
    auto json = nlohmann::json::parse(*moved);
    const auto& entry = json["Platform"][0];
    EXPECT_EQ(entry["AuthPath"], "http://127.0.0.1:4321/a/auth.php?x=1");
    EXPECT_EQ(entry["DirPath"], "http://127.0.0.1:4321/dir");
    EXPECT_EQ(entry["DirChannelName"], "chan");
    EXPECT_EQ(entry["PayPath"], "not an address");
    EXPECT_EQ(json["EncKey"], "k");
    EXPECT_FALSE(LoginWiring::RebaseServicePaths(info, "ftp://h/", error));
    EXPECT_FALSE(LoginWiring::RebaseServicePaths("[]", "http://127.0.0.1:1", error));
}

class RunStagesTest : public Engine::Testing::EngineFixture {};

TEST_F(RunStagesTest, StartupEventsMoveTheStagesOnAndEachIsLoggedOnce) {
    struct Case {
        std::vector<const char*> events;
        RunStages::Stage missing;
        const char* line;
    } cases[] = {
        {{}, RunStages::StartUp, nullptr},
        // The start-up counts once its first-run unpack is over.
        {{"event_startup", "event_start_unpack"}, RunStages::StartUp, nullptr},
        {{"event_startup", "event_start_unpack", "event_fail_unpack"}, RunStages::StartUp, "start-up failed: event_fail_unpack"},
        {{"event_startup", "event_start_check_ver"}, RunStages::VersionCheck, "stage start-up: reached"},
        // The end of a check is reported also when it failed.
        {{"event_startup", "event_start_check_ver", "event_end_check_ver", "event_fail_check_ver"}, RunStages::VersionCheck,
         "start-up failed: event_fail_check_ver"},
        {{"event_startup", "event_start_check_ver", "event_end_check_ver", "event_start_update_ab"}, RunStages::Update,
         "stage version check: reached"},
        {{"event_startup", "event_start_check_ver", "event_end_check_ver", "event_start_update_ab", "event_end_update_ab",
          "event_start_enter_game"},
         RunStages::MainScene, "stage update: reached (new assets installed)"},
        {{"event_startup", "event_start_check_ver", "event_end_check_ver", "event_start_enter_game"}, RunStages::MainScene,
         "stage update: reached (nothing new)"},
    };
    for (const Case& c : cases) {
        log().Clear();
        RunStages stages;
        for (const char* e : c.events) stages.OnStartupEvent(e, "");
        EXPECT_EQ(stages.FirstMissing(), c.missing) << c.events.size();
        if (c.line) {
            EXPECT_TRUE(log().Contains(c.line)) << log().Text();
        }
        if (c.missing == RunStages::VersionCheck) {
            EXPECT_FALSE(log().Contains("stage version check: reached")) << log().Text();
        }
    }

    RunStages stages;
    EXPECT_TRUE(stages.Reach(RunStages::MainScene, "2 logic systems"));
    EXPECT_FALSE(stages.Reach(RunStages::MainScene));
    stages.OnStartupEvent("event_fail_startup", "find sdcard failed");
    EXPECT_FALSE(stages.Reached(RunStages::StartUp));
    EXPECT_TRUE(log().Contains("start-up failed: event_fail_startup: find sdcard failed")) << log().Text();
    EXPECT_EQ(stages.LastFailure(), "event_fail_startup: find sdcard failed");
    stages.Fail("the version server did not answer");
    stages.Fail("a second reason");
    EXPECT_EQ(stages.Failure(), "the version server did not answer");
    EXPECT_TRUE(log().Contains("run failed: the version server did not answer")) << log().Text();
    EXPECT_FALSE(log().Contains("a second reason"));
    for (RunStages::Stage s : {RunStages::StartUp, RunStages::VersionCheck, RunStages::Update}) stages.Reach(s);
    EXPECT_EQ(stages.FirstMissing(), RunStages::Login);
    for (RunStages::Stage s : {RunStages::Login, RunStages::RoleCreation, RunStages::InGame}) stages.Reach(s);
    EXPECT_EQ(stages.FirstMissing(), RunStages::kCount);
}

// A run that stopped by itself ends with how far it came: short of "in game" it failed, and only a
// run through its fights reached every stage.
TEST_F(RunStagesTest, TheEndLineNamesHowFarTheRunCame) {
    struct Case {
        int upTo;  // every stage up to this one was reached
        const char* line;
        bool failed;
    } cases[] = {
        {-1, "stage not reached: start-up", true},
        {RunStages::RoleCreation, "stage not reached: in game", true},
        {RunStages::InGame, "last stage reached: in game; first not reached: battle", false},
        {RunStages::Battle, "last stage reached: battle; first not reached: battle end", false},
        {RunStages::Actions, "last stage reached: actions; first not reached: fights", false},
        {RunStages::Fights, "every stage was reached", false},
    };
    for (const Case& c : cases) {
        RunStages stages;
        for (int i = 0; i <= c.upTo; ++i) stages.Reach(static_cast<RunStages::Stage>(i));
        const RunStages::Verdict verdict = stages.EndOfRun();
        EXPECT_EQ(verdict.line, c.line);
        EXPECT_EQ(verdict.failed, c.failed) << c.line;
    }
    // A stage passed over is named though later ones were reached; a start-up failure says why.
    RunStages gap;
    for (int i = 0; i < RunStages::kCount; ++i)
        if (i != RunStages::Result) gap.Reach(static_cast<RunStages::Stage>(i));
    EXPECT_EQ(gap.EndOfRun().line, "last stage reached: fights; first not reached: result");
    RunStages early;
    early.OnStartupEvent("event_fail_startup", "find sdcard failed");
    EXPECT_EQ(early.EndOfRun().line, "stage not reached: start-up (event_fail_startup: find sdcard failed)");
}

// The client's start-up on the test engine: once per process.
class ClientAppRunTest : public Engine::Testing::EngineFixture {
protected:
    // The game logic, its event bus and the services go, so a later start in this process is a first.
    void TearDown() override {
        ClientApp::UnwireClock();
        Testing::LeaveGameLogic();
        EngineFixture::TearDown();
    }
};

// The client's services over its built-in resources.
class ClientSettingsTest : public Testing::ClientPackageFixture {
protected:
    void TearDown() override {
        Testing::LeaveGameLogic();
        ParamConfigMgr::ResetForTests();
        ClientPackageFixture::TearDown();
    }
};

TEST_F(ClientSettingsTest, BuildSettingsComeFromTheStoredSettingsAndTheStoresAreTheSaveRecords) {
    // The service keys: the stored settings replace the build's values when the services go in.
    Engine::Prefs::SetString("voiceim_key", "VK-STORED-1");
    Engine::Prefs::SetString("voiceim_secret", "VS-STORED-2");
    Engine::Prefs::SetString("translate_key", "TK-STORED-3");
    Engine::Prefs::SetString("translate_address", "https://translate.test/translate?api-version=3.0");
    ClientApp::InstallServices();
    const VoiceImInitCfg cfg = LocalizationManager::GetVoiceImInitCfg();
    EXPECT_EQ(cfg.voiceImKey, "VK-STORED-1");
    EXPECT_EQ(cfg.voiceImSecret, "VS-STORED-2");
    EXPECT_EQ(LocalizationManager::GetTranslateKey(), "TK-STORED-3");
    for (const char* key : {"voiceim_key", "voiceim_secret", "translate_key", "translate_address"}) Engine::Prefs::DeleteKey(key);
    LocalizationManager::SetSettings(LocalizationSettings::FromBuild());

    // The switch that closes the detailed log is the flag record's, and the feedback cool-down the
    // parameter table's.
    DLogger::SetIsCloseLog(true);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().DLogger_IsCloseLog2, 1);
    EXPECT_TRUE(DLogger::IsCloseLog());
    DLogger::SetIsCloseLog(false);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().DLogger_IsCloseLog2, 0);
    ParamConfigMgr::ResetForTests();
    TimeUtil::SetRealtimeSource([] { return 5.0f; });
    TimeUtil::LastFeedBackTime = TimeUtil::GetServerSeconds();
    EXPECT_EQ(TimeUtil::GetCanFeedBackCoolTime(), 60) << "the sample's cool-down";
    TimeUtil::LastFeedBackTime = 0;
    TimeUtil::SetRealtimeSource({});
}

// The phone build has no UI dependency preloader: every window is created in the call that shows it.
TEST_F(ClientSettingsTest, ThePhoneBuildHasNoUIDependencyPreloader) {
    ClientApp::InstallServices();
    EXPECT_EQ(DUIDepend::GetImp(), nullptr);
    EXPECT_EQ(DUIDepend::PreloadUIDepend("GameMainUI", "UI/GameMainUI", nullptr, 10, {}), nullptr) << "native windows open at once";
    EXPECT_FALSE(DUIDepend::IsForceSyncLoad("GameMainUI"));
}

// The mini-game build on the web player: from the services on, the engine, the platform service,
// the resources' mode and the host agree that this is the mini-game build, on the host's phone system.
class ClientMiniGameBuildTest : public Engine::Testing::EngineFixture {
protected:
    void Configure(Engine::EngineConfig& config) override {
        config.profile = "webgl";
        config.dataPath = runRoot() / "minigame";
        std::filesystem::create_directories(runRoot() / "minigame");
        std::ofstream(runRoot() / "minigame" / "Config.bytes")
            << R"({"channel":"c1","verurl":"http://127.0.0.1:18080/version","isH5":1,"login_url":"http://127.0.0.1:18080/minigame/login.png"})";
    }
    void TearDown() override {
        Testing::LeaveGameLogic();
        EngineFixture::TearDown();
    }
};

TEST_F(ClientMiniGameBuildTest, TheFourSwitchesAgreeFromTheServicesOn) {
    ClientApp::SetBuild({.miniGame = true, .ios = true, .versionUrl = "http://127.0.0.1:5151/version"});
    ClientApp::InstallServices();
    EXPECT_EQ(ClientApp::MiniGameSwitchesDisagree(), "");
    EXPECT_EQ(Engine::Application::platform(), Engine::RuntimePlatform::WebGLPlayer);
    EXPECT_TRUE(WukGame::DPlatform::IsWebGLPlatform());
    EXPECT_TRUE(WukGame::DPlatform::IsIosPlatform());
    EXPECT_TRUE(WebGLMiniGame::MiniGameLib::IsIosPlatform());
    EXPECT_TRUE(WukGame::GameCoreConfig::RunWebGLMode());
    ASSERT_TRUE(WebGLMiniGame::MiniGameLib::IsMiniGame());
    std::string error;
    auto config = Engine::ParseJson(WebGLMiniGame::MiniGameLib::GetConfigText(), error);
    ASSERT_TRUE(config && config->is_object()) << error;
    EXPECT_EQ((*config)["isH5"], 1);
    EXPECT_EQ((*config)["verurl"], "http://127.0.0.1:5151/version");
    EXPECT_EQ((*config)["login_url"], "http://127.0.0.1:5151/minigame/login.png");
    // The framework's lines go to the web build's sink: a fatal line is an error of the engine's log.
    WukGame::BLogger::Log(WukGame::BLogLevel::FATAL, "framework fatal probe");
    EXPECT_TRUE(log().Contains(Engine::LogType::Error, "framework fatal probe")) << log().Text();
    // The web services are the build's, and none is left at its default.
    EXPECT_NE(WebGLMiniGame::DWebGLHelper::GetImp(), nullptr);
    EXPECT_NE(WebGLMiniGame::DWebGLLogReport::GetImp(), nullptr);
    EXPECT_NE(DUIDepend::GetImp(), nullptr);
    // The host answers in the next frame: the engine pumps it.
    bool answered = false;
    WebGLMiniGame::MiniGameLib::GetSubscribeSetting([&answered](bool) { answered = true; });
    EXPECT_FALSE(answered);
    RunFrames(1);
    EXPECT_TRUE(answered);
    // Its storage is a file of the run folder.
    WebGLMiniGame::MiniGameLib::SetStorageSync("k", "v");
    EXPECT_TRUE(Engine::Files::Exists("minigame-storage.json"));

    // A window's template and its dependencies go to the web helper as one batch before it is shown.
    class Helper final : public WebGLMiniGame::IWebGLHelper {
    public:
        void BeginPreload() override {}
        void AddPreloadAsset(const std::string&, WebGLMiniGame::AssetBundleLoadFromType, const std::string& path, int32_t,
                             bool) override {
            paths.push_back(path);
        }
        WebGLMiniGame::PreloadOperPtr EndPreload(int32_t, WebGLMiniGame::PreloadFailCallback) override {
            return std::make_shared<WebGLMiniGame::WebGLHelperPreloadAsyncOper>();
        }
        void ClearPreloadAsset(const std::string&) override {}
        bool IsCurrInPreload(const std::string&) override { return false; }
        int32_t GetPreloadResourceCount() override { return 0; }
        std::vector<std::string> paths;
    };
    auto helper = std::make_unique<Helper>();
    Helper* seen = helper.get();
    WebGLMiniGame::DWebGLHelper::RegistImp(std::move(helper));
    EXPECT_NE(DUIDepend::PreloadUIDepend("GameMainUI", "UI/GameMainUI", nullptr, 10, {}), nullptr);
    ASSERT_FALSE(seen->paths.empty());
    EXPECT_EQ(seen->paths.front(), "UI/GameMainUI");
}

TEST_F(ClientMiniGameBuildTest, ThePhoneBuildOnTheWebPlayerIsNotTheMiniGame) {
    ClientApp::InstallServices();
    // The phone build's framework sink keeps a fatal line a warning of the engine's log.
    WukGame::BLogger::Log(WukGame::BLogLevel::FATAL, "framework fatal probe");
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "framework fatal probe")) << log().Text();
    const std::string wrong = ClientApp::MiniGameSwitchesDisagree();
    EXPECT_NE(wrong.find("platform service"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("web mode"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("no mini-game host"), std::string::npos) << wrong;
}

TEST_F(ClientSettingsTest, ALostHeartbeatBreaksTheGuideThroughTheConnectionsHooks) {
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    ASSERT_TRUE(AccountAuthMgr::BreakGuide) << "the guide answers it";
    auto guideBreak = AccountAuthMgr::BreakGuide;
    int broken = 0;
    AccountAuthMgr::BreakGuide = [&] { ++broken; };
    GameClientHooks::Get().BreakGuide();
    AccountAuthMgr::BreakGuide = guideBreak;
    EXPECT_EQ(broken, 1);
}

// The main scene started without loading it, over the client's built-in resources.
class ClientMainSceneTest : public Testing::ClientPackageFixture {
protected:
    void TearDown() override {
        ProtoBase::UnsafeBitConvert::SetBitMode(ProtoBase::ProtoUnsafeBitMode::UnsafeModeNoAlign);
        EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::LowLevel);
        ClientApp::UnwireClock();
        Testing::LeaveGameLogic();
        ClientPackageFixture::TearDown();
    }
};

// The main scene's start runs whole before the logic: codec mode, fixed-point tables, level of detail.
TEST_F(ClientMainSceneTest, ItsStartPreparesTheProcessBeforeTheLogic) {
    ClientApp::WireClock();
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    ProtoBase::UnsafeBitConvert::SetBitMode(ProtoBase::ProtoUnsafeBitMode::UnsafeModeNoAlign);
    EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::LowLevel);
    int runHandOvers = 0;
    GameMain::InitInGameMode = [&runHandOvers] { ++runHandOvers; };
    ClientApp::StartMainScene();
    EXPECT_EQ(ProtoBase::UnsafeBitConvert::BitMode(), ProtoBase::ProtoUnsafeBitMode::UnSafeModeAlign);
    EXPECT_EQ(EngineLodMgr::Instance().LodLevel(), EngineLodLevel::MediumLevel);
    EXPECT_TRUE(BattleCore::Fix64LutData::CheckBattleTables());
    EXPECT_FALSE(log().Contains("[FixedLib] LoadAsset fixedLib fail.")) << log().Text();
    EXPECT_TRUE(log().Contains("31 logic systems running")) << log().Text();
    // The hand-over the run installs is neither used nor replaced.
    EXPECT_EQ(runHandOvers, 0);
    ASSERT_TRUE(GameMain::InitInGameMode);
    GameMain::InitInGameMode();
    EXPECT_EQ(runHandOvers, 1);
    GameMain::InitInGameMode = {};
}

TEST_F(ClientAppRunTest, StartsTheGameLogicAndRunsItsSystemsEveryFrame) {
    ClientApp::WireClock();
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    ClientApp::StartMainScene();
    // Every system of the game's order is built into the client and registered in that order.
    for (size_t i = 0; i < LogicSysRegistry::kSystemOrder.size(); ++i) {
        const std::string line = StringFormat::Format("logic system {0} initialised: {1}", i + 1, LogicSysRegistry::kSystemOrder[i]);
        EXPECT_TRUE(log().Contains(line)) << line << "\n" << log().Text();
    }
    EXPECT_TRUE(log().Contains("31 logic systems running")) << log().Text();

    // A game timer runs on the behaviour singletons that the first system drives.
    int fired = 0;
    const GameTimerHandle probe = GameTimerMgr::Instance().CreateLoopFrameTimer("probe", [&] { ++fired; });
    RunFrames(300);
    // The probe counts on this test's stack: it goes with the test.
    GameTimerMgr::Instance().DestroyTimer(probe);
    EXPECT_EQ(fired, 300);
    EXPECT_EQ(log().ExceptionCount(), 0u) << log().Text();

    // The platform bridge runs over the stand-in phone, and core's platform hooks reach it.
    ASSERT_NE(WukGame::DWukLib::GetImp(), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("WukSdkListener"), nullptr);
    auto* phone = dynamic_cast<WukGame::StandinJavaBridge*>(WukGame::JavaBridge::Get());
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->ListenerName(), "WukSdkListener");
    ASSERT_TRUE(CoreHooks::IsSDKVersion && CoreHooks::IsMiniGame && CoreHooks::GetPackageID);
    EXPECT_FALSE(CoreHooks::IsSDKVersion());
    EXPECT_FALSE(CoreHooks::IsMiniGame());
    EXPECT_EQ(WukGame::DWukLib::GetBattaryLevel(), 100);
    EXPECT_EQ(LocalizationHooks::GetLocaleLanguage(), "zh-CN");

    // The services and hooks with providers are installed; the rest are listed as defaults.
    EXPECT_NE(WukGame::DHttpRequest::GetImp(), nullptr);
    EXPECT_NE(WukGame::DGameClientFactory::GetImp(), nullptr);
    std::vector<std::string> defaults = ClientApp::DefaultHooks();
    auto listed = [&](const std::string& name) { return std::find(defaults.begin(), defaults.end(), name) != defaults.end(); };
    EXPECT_FALSE(listed("CoreHooks::GetText"));
    EXPECT_FALSE(listed("CoreHooks::IsSDKVersion"));
    EXPECT_FALSE(listed("CoreHooks::ShowTipMsg"));  // the UI framework shows tips
    // The resource facade is in.
    EXPECT_NE(WukGame::DResources::GetImp(), nullptr);
    ClientApp::UnwireClock();
}

}  // namespace
}  // namespace KyvGame
