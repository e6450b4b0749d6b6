#include "app/ClientApp.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/app/BLogger.h"
#include "core/app/CoreClock.h"
#include "core/app/DLogger.h"
#include "core/app/GameApp.h"
#include "core/app/LogHandlers.h"
#include "core/app/LogicSysRegistry.h"
#include "core/app/ScriptApp.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "core/services/FileUtil.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/ScriptBehaviour.h"
#include "core/text/LocalizationManager.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FrameHooks.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "platform/CrashReport.h"
#include "platform/DWukLib.h"
#include "platform/EventLogReport.h"
#include "core/util/GameUtilTypes.h"
#include "platform/Skeleton.h"
#include "platform/VoiceIm.h"
#include "platform/WukLib.h"
#include "platform/WukLibNative.h"
#include "platform/WukSdkListener.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinJavaBridge.h"
#include "platform/standin/StandinPlugins.h"
#include "platform/SDKCallback.h"
#include "startup/release/GameMain.h"
#include "startup/release/SevenZip.h"
#include "startup/release/SmallPackage.h"
#include "startup/release/StartupHooks.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/SessionConfigHooks.h"
#include "session/wechat/WXShare.h"
#include "session/player/PlayerDataHooks.h"
#include "battle_client/session/BattleClientHooks.h"
#include "config/mgr/ConfigHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Asset.h"
#include "engine/Scene.h"
#include "net/client/GameClientFactory.h"
#include "net/http/HttpConnection.h"
#include "net/game/GameClient.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/EngineSceneLoader.h"
#include "startup/release/XGameStartup.h"
#include "ui/common/CommonUIController.h"
#include "ui/framework/StartupScreenView.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UIUtilImp.h"
#include "ui/login/LoginScreenHooks.h"
#include "app/HeadlessPlayer.h"
#include "app/LoginWiring.h"
#include "session/login/LoginHooks.h"

namespace KyvGame {

namespace {

std::atomic<bool> g_interrupted{false};
RunStages* g_stages = nullptr;
std::unique_ptr<ClientStartupScreen> g_startupScreen;

// The factory behaviour of the running engine, looked up on each call: every engine has its own.
class EngineGameClientFactory final : public WukGame::IGameClientFactory {
public:
    std::unique_ptr<WukGame::IGameClient> CreateTcpClient(const WukGame::NetClientConfig& config) override {
        auto* imp = WukGame::GameClientFactoryImp::Instance();
        return imp ? imp->CreateTcpClient(config) : nullptr;
    }
    std::unique_ptr<WukGame::IGameClient> CreateKcpClient(const WukGame::NetClientConfig& config) override {
        auto* imp = WukGame::GameClientFactoryImp::Instance();
        return imp ? imp->CreateKcpClient(config) : nullptr;
    }
    void FreeClient(WukGame::IGameClient* client) override {
        if (auto* imp = WukGame::GameClientFactoryImp::Instance()) imp->FreeClient(client);
    }
};

// The main scene as a document: one root carrying the game's entry behaviour.
nlohmann::json MainSceneDocument() {
    return nlohmann::json{{"format", "scene/1"},
                          {"roots", nlohmann::json::array({{{"name", "GameMain"},
                                                            {"components", nlohmann::json::array({{{"type", std::string(GameMain::kTypeName)}}})}}})}};
}

extern "C" void OnInterrupt(int) {
    g_interrupted = true;
}

}  // namespace

bool ClientApp::ParseArguments(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool takesValue = arg == "--frames" || arg == "--run-root" || arg == "--package" || arg == "--resources" ||
                          arg == "--version-url" || arg == "--login-url" || arg == "--account-file";
        if (takesValue && i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        if (arg == "--frames") {
            std::string_view value = argv[++i];
            int frames = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec != std::errc() || end != value.data() + value.size() || frames <= 0) {
                error = "--frames takes a positive number, not \"" + std::string(value) + "\"";
                return false;
            }
            options.frames = frames;
        } else if (arg == "--run-root") {
            options.runRoot = argv[++i];
        } else if (arg == "--package") {
            options.package = argv[++i];
        } else if (arg == "--resources") {
            options.resources = argv[++i];
        } else if (arg == "--version-url") {
            options.versionUrl = argv[++i];
        } else if (arg == "--login-url") {
            options.loginUrl = argv[++i];
        } else if (arg == "--account-file") {
            options.accountFile = argv[++i];
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return false;
        }
    }
    return true;
}

void ClientApp::InstallServices() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    WukGame::BLogger::SetLogHandler(std::make_unique<WukGame::EngineLogHandler>());
    WukGame::BLogger::SetLevel(31);
    // Before anything makes the game client, which keeps the hooks it finds.
    LoginWiring::InstallGameClientHooks();
    // The services this build has, in the locator's registration order; the resource facade and the
    // UI services come with their layers.
    WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>());
    WukGame::DGameClientFactory::RegistImp(std::make_unique<EngineGameClientFactory>());
    WukGame::DPlatform::RegistImp(std::make_unique<WukGame::PlatformImp>());
    WukGame::DUIUitl::RegistImp(std::make_unique<WukGame::UIUtilImp>());
    WukGame::DScriptBehaviour::RegistImp(std::make_unique<WukGame::ScriptBehaviourImp>());
    WukGame::DFileUtil::RegistImp(std::make_unique<WukGame::FileUtilImp>());
    WukGame::DSmallPackage::RegistImp(std::make_unique<WukGame::SmallPackageImp>());
    DLogger::SetPcOrEditorCheck([] { return WukGame::DPlatform::IsPcOrEditorPlatform(); });
    RegisterGameUtilTypes();
    WukGame::RegisterKitTypes();
    InstallTableReaders();
    InstallPlatform();
    InstallSessionConfigHooks();
}

void ClientApp::InstallPlatform() {
    using namespace WukGame;
    // The phone's Java side and its plug-ins are not on this machine: the in-process stand-ins serve.
    JavaBridge::Install(StandinJavaBridge::HeadlessPhone());
    WukSdkListener::Init();
    WukNativeMgr::Init();
    DCrashReport::RegistImp(std::make_unique<CrashReportImp>(std::make_unique<StandinCrashReportAgent>()));
    DVoiceIm::RegistImp(std::make_unique<VoiceImImp>(std::make_unique<StandinVoiceImSdk>()));
    DEventLogReport::RegistImp(std::make_unique<EventLogReportImp>());
    DSkeleton::RegistImp(std::make_unique<SkeletonImp>());

    CoreHooks::GetStatisticsName = [] { return DWukLib::GetStatisticsName(); };
    CoreHooks::GetPackageID = [] { return DWukLib::GetPackageID(); };
    CoreHooks::HaveHotProgram = [] { return DWukLib::HaveHotProgram(); };
    CoreHooks::IsSDKVersion = [] { return DWukLib::IsSDKVersion(); };
    CoreHooks::IsNotchinScreen = [] { return DWukLib::IsNotchinScreen(); };
    CoreHooks::DoQuit = [] { WukLib::DoQuit(); };
    CoreHooks::RestartApp = [] { DWukLib::RestartApp(); };
    CoreHooks::IsMiniGame = [] { return WebGLMiniGame::MiniGameLib::IsMiniGame(); };
    CoreHooks::ReportException = [](std::string_view exception, std::string_view message, std::string_view stackTrace) {
        DCrashReport::ReportException(std::string(exception), std::string(message), std::string(stackTrace));
    };
    CoreHooks::SetWebGLFrameRate = [](float frameRate) { DSkeleton::SetWebGLFrameRate(frameRate); };
    LocalizationHooks::GetLocaleLanguage = [] { return DWukLib::GetLocaleLanguage(); };
    LocalizationHooks::GetSdkCountryInfo = [] { return DWukLib::GetSdkCountryInfo(); };
    InstallStartupHooks();
}

void ClientApp::InstallStartupHooks() {
    using namespace WukGame;
    // The platform's 7z extractor is ours.
    WukLibNative::s_decompress7zip = [](const std::string& filePath, const std::string& exctractionPath, bool,
                                        bool fullPaths, const std::string& entry, const Bytes&) {
        return SevenZip::Extract(filePath, exctractionPath, fullPaths, entry);
    };
    StartupHooks::GetDataDir = [] {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        return native ? native->GetDataDir() : std::string();
    };
    StartupHooks::GetPlatformName = [] {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        return native ? native->GetPlatformName() : std::string();
    };
    StartupHooks::LoadStreamAssetFile = [](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        if (!native) return std::nullopt;
        // The start-up asks by full address; the bridge takes the path inside the streaming assets.
        const std::string& base = Engine::Application::streamingAssetsPath();
        std::string relative = path.rfind(base + "/", 0) == 0 ? path.substr(base.size() + 1) : path;
        Bytes bytes = native->LoadStreamAssetFile(relative);
        if (bytes.empty()) return std::nullopt;
        return bytes;
    };
    StartupHooks::GetArchName = [] { return DWukLib::GetArchName(); };
    StartupHooks::GetStorageFreeSpaceSize = [] {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        return native ? native->GetStorageFreeSpaceSize() : int64_t{0};
    };
    StartupHooks::StartDownloadProg = [](const std::string& url) {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        return native && native->StartDownloadProg(url);
    };
    StartupHooks::InstallApk = [](const std::string& url) {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        return native && native->InstallApk(url);
    };
    StartupHooks::GetDownloadStateData = [](const std::string& url) -> std::optional<std::string> {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        if (!native) return std::nullopt;
        std::string state = native->GetDownloadStateData(url);
        if (state.empty()) return std::nullopt;
        return state;
    };
    StartupHooks::Decompress7zip = [](const std::string& filePath, const std::string& exctractionPath, bool largeFiles,
                                      bool fullPaths, const std::string& entry) {
        IWukLibNative* native = WukLibUtil::GetWukLib();
        return native ? native->Decompress7zip(filePath, exctractionPath, largeFiles, fullPaths, entry, {})
                      : SevenZip::Extract(filePath, exctractionPath, fullPaths, entry);
    };
    StartupHooks::OnUpgrade = [] { SDKCallback::OnUpgrade(); };
    StartupHooks::OnUpgradeSuc = [] { SDKCallback::OnUpgradeSuc(); };
    StartupHooks::ReportEvent = [](const std::string& eventName, float duration, const std::string& error) {
        if (g_stages) g_stages->OnStartupEvent(eventName, error);
        EventLogReport::Instance().ReportEvent(eventName, duration >= 0, duration < 0 ? 0.0f : duration, error, nullptr, true);
    };
    StartupHooks::InitCrashReport = [](const std::string& channelName, const std::string& assetVersion) {
        DCrashReport::Init(channelName, assetVersion);
    };
    StartupHooks::InitServices = [] { ClientApp::InstallServices(); };
    KyvGame::GameMain::OnBackBtnClick = [] { SDKCallback::OnBackBtnClick(); };
}

void ClientApp::WireClock() {
    CoreClock::SetRealtimeSource([] { return Engine::Time::realtimeSinceStartup(); });
    CoreClock::SetLocalTimeSource([] {
        Engine::DateTime t = Engine::GetClock().LocalNow();
        return LocalDateTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
    });
}

void ClientApp::UnwireClock() {
    CoreClock::SetRealtimeSource({});
    CoreClock::SetLocalTimeSource({});
}

void ClientApp::RegisterLogicSystems(LogicSysRegistry& registry) {
    // BehaviourSingleSystem comes with core. The systems of the UI, presentation, feature and tool
    // layers are entered here as those layers are built; their data modules go into
    // DataCenterRegistry::Global() the same way.
    if (!registry.Contains("UISys")) {
        registry.Register("UISys", []() -> ILogicSys& { return UISys::Instance(); });
    }
    if (!registry.Contains("DataCenterSys")) {
        registry.Register("DataCenterSys", []() -> ILogicSys& { return DataCenterSys::Instance(); });
    }
    if (!registry.Contains("WXShareMgr")) {
        registry.Register("WXShareMgr", []() -> ILogicSys& { return WXShareMgr::Instance(); });
    }
    RegisterBattle(registry);
    // The feature controllers go into UIControllerRegistry::Global() as their layers are built.
    LoginWiring::RegisterScreens();
    if (!UIControllerRegistry::Global().Contains("CommonUIController")) {
        RegisterCommonUIControllers(UIControllerRegistry::Global());
    }
    DataCenterRegistry::Global().closeAllWindows = [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseAllWindow(true);
    };
    CoreHooks::ShowTipMsg = [](const std::string& text) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(text);
    };
}

std::vector<std::string> ClientApp::DefaultHooks() {
    std::vector<std::string> names;
#define GC_HOOK(owner, name) \
    if (!owner::name) names.push_back(#owner "::" #name);
    GC_HOOK(CoreHooks, GetStatisticsName) GC_HOOK(CoreHooks, GetPackageID) GC_HOOK(CoreHooks, HaveHotProgram)
    GC_HOOK(CoreHooks, IsSDKVersion) GC_HOOK(CoreHooks, IsNotchinScreen) GC_HOOK(CoreHooks, DoQuit)
    GC_HOOK(CoreHooks, RestartApp) GC_HOOK(CoreHooks, IsMiniGame) GC_HOOK(CoreHooks, ReportException)
    GC_HOOK(CoreHooks, SetWebGLFrameRate) GC_HOOK(CoreHooks, DestroyStartupGo) GC_HOOK(CoreHooks, DestroyObject)
    GC_HOOK(CoreHooks, CollectGC) GC_HOOK(CoreHooks, LoadResourceAsset) GC_HOOK(CoreHooks, ShowTipMsg)
    GC_HOOK(CoreHooks, GetText) GC_HOOK(CoreHooks, DebugNotchScreen) GC_HOOK(CoreHooks, DebugWXScreen)
    GC_HOOK(LocalizationHooks, GetLocaleLanguage) GC_HOOK(LocalizationHooks, GetSdkCountryInfo)
    GC_HOOK(ConfigHooks, CurPlayer) GC_HOOK(ConfigHooks, GetMoney) GC_HOOK(ConfigHooks, CheckHeroEntryUnlock)
    GC_HOOK(ConfigHooks, HasTuJianDataEntry) GC_HOOK(ConfigHooks, GetPrivilegeUIntVal)
    GC_HOOK(ConfigHooks, CheckFuncOpen) GC_HOOK(ConfigHooks, GetFuncOpenAwardTime)
    GC_HOOK(ConfigHooks, IsActivityRankOpen) GC_HOOK(ConfigHooks, GetFaBaoNewData)
    GC_HOOK(ConfigHooks, GetOtherPlayerFaBaoNewData) GC_HOOK(ConfigHooks, GetFaBaoNewSuitStar)
    GC_HOOK(ConfigHooks, CanActiveFaBao) GC_HOOK(ConfigHooks, CanLvUpFaBao) GC_HOOK(ConfigHooks, CanStarUpFaBao)
    GC_HOOK(ConfigHooks, IsBootyPoolOpen) GC_HOOK(ConfigHooks, GetSkinModelID) GC_HOOK(ConfigHooks, LoadAudioEntity)
    GC_HOOK(WukGame::StartupHooks, InitAssetBundleLoader) GC_HOOK(WukGame::StartupHooks, RegPersistAssetBundlePath)
    GC_HOOK(GameMain, OnBackBtnClick)
    GC_HOOK(PlayerDataHooks, TalentPoint) GC_HOOK(PlayerDataHooks, RefreshTalentRedDot)
    GC_HOOK(PlayerDataHooks, UpdateDailyChallengeRedDot) GC_HOOK(PlayerDataHooks, UpdateHeroDataUpLvState)
    GC_HOOK(PlayerDataHooks, UpdateHeroData) GC_HOOK(PlayerDataHooks, UpdateFightPlan)
    GC_HOOK(PlayerDataHooks, UpdataZhenRongData) GC_HOOK(PlayerDataHooks, UpdateEmojiData)
    GC_HOOK(PlayerDataHooks, UpdateUsingEmojiData) GC_HOOK(PlayerDataHooks, HeroBagSize)
    GC_HOOK(PlayerDataHooks, HeroCount) GC_HOOK(PlayerDataHooks, RefreshBadgeData)
    GC_HOOK(PlayerDataHooks, IsCanGetLevelPassReward) GC_HOOK(PlayerDataHooks, LastMaxLevelID)
    GC_HOOK(PlayerDataHooks, SetEliteUpStarChapterID) GC_HOOK(PlayerDataHooks, OpenGoldQuickBuy)
    GC_HOOK(PlayerDataHooks, OpenGetItemTips) GC_HOOK(PlayerDataHooks, ShowCostConfirm)
    GC_HOOK(PlayerDataHooks, GetDiffcultAllLevelCfgs) GC_HOOK(PlayerDataHooks, GetAllLevelCfgs)
    GC_HOOK(PlayerDataHooks, GetLevelCfg) GC_HOOK(PlayerDataHooks, GetChapterType)
    GC_HOOK(PlayerDataHooks, GetChapterCfg) GC_HOOK(PlayerDataHooks, GetDiffcultAllChapterCfgs)
    GC_HOOK(WukGame::EngineSceneLoader, SceneBundleLoaderAsync) GC_HOOK(WukGame::EngineSceneLoader, SceneBundleLoader)
    GC_HOOK(LoginHooks, ShowConfirm) GC_HOOK(LoginHooks, OnLoginData) GC_HOOK(LoginHooks, StartChapterReq)
    GC_HOOK(LoginHooks, AddSystemChat) GC_HOOK(LoginHooks, RecheckHeroRedNotes) GC_HOOK(LoginHooks, RefreshDanYaoRedNode)
    GC_HOOK(LoginHooks, CheckEliteTotalStarCount) GC_HOOK(LoginHooks, SetCrashUserId)
    GC_HOOK(LoginHooks, OnActivityOpenConfig) GC_HOOK(LoginHooks, ReportException) GC_HOOK(LoginHooks, CloseCurTopUIWindow)
    GC_HOOK(LoginScreenHooks, SetSprite) GC_HOOK(LoginScreenHooks, CurrencyIconName)
    GC_HOOK(WXShareHooks, IsActivityOpen) GC_HOOK(WXShareHooks, IsBattleLoaded) GC_HOOK(WXShareHooks, BattleItemBelowLimit)
#undef GC_HOOK
    for (std::string& name : BattleClientHooks::DefaultNames()) names.push_back(std::move(name));
    // Dialogs have no windows yet: the confirm hook and the connection's dialogs only log them.
    names.push_back("LoginHooks::ShowConfirm and the connection's dialogs (logged only)");
    return names;
}

RunStages* ClientApp::Stages() { return g_stages; }

void ClientApp::StartStartupScene(const Options& options, RunStages& stages) {
    GameMain::RegisterType();
    Engine::SceneManager::RegisterSceneDocument("SceneMain", MainSceneDocument());
    std::optional<HeadlessPlayer::Account> account;
    if (!options.accountFile.empty()) {
        HeadlessPlayer::Account read;
        std::string error;
        if (HeadlessPlayer::ReadAccount(options.accountFile, read, error)) {
            account = std::move(read);
        } else {
            Engine::Debug::LogError(error);
        }
    }
    GameMain::InitInGameMode = [account] {
        StartGameLogic();
        if (account) HeadlessPlayer::Start(*account);
        if (g_stages) {
            g_stages->Reach(RunStages::MainScene, StringFormat::Format("{0} logic systems", GameApp::Instance().GetLogicSysList().size()));
        }
    };
    InstallServices();
    // The base config comes from the package; a version-check address given to the program replaces
    // the one the package was built with.
    WukGame::AssetVersionMgr& versions = WukGame::AssetVersionMgr::Instance();
    if (!versions.Init())
        Engine::Debug::LogError("the base config could not be read from the package: " + versions.error());
    if (!options.versionUrl.empty()) WukGame::BaseConfigInfo::VerCheckUrl = options.versionUrl;
    if (!options.loginUrl.empty()) {
        LoginWiring::UseLoginServices(options.loginUrl);
        Engine::Debug::Log("login services at " + options.loginUrl);
    }
    Engine::Debug::Log("version check at " + WukGame::BaseConfigInfo::VerCheckUrl);
    g_stages = &stages;
    auto* startup = Engine::SceneObject::Create("XGameStartup")->AddComponent<WukGame::XGameStartup>();
    g_startupScreen = std::make_unique<ClientStartupScreen>();
    startup->SetView(&g_startupScreen->Create());
}

void ClientApp::StartMainScene() {
    WukGame::DEngineUtil::SetFrameRate(45);
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    WukGame::DCrashReport::Init(WukGame::BaseConfigInfo::PlatformName, WukGame::BaseConfigInfo::AbVersion);
    StartGameLogic();
}

void ClientApp::StartGameLogic() {
    ScriptApp* app = ScriptApp::Instance();
    if (app == nullptr) {
        Engine::Debug::LogError("the application behaviour could not be created");
        return;
    }
    app->InitInGameMode();

    const auto& systems = GameApp::Instance().GetLogicSysList();
    for (size_t i = 0; i < systems.size(); ++i)
        Engine::Debug::Log(StringFormat::Format("logic system {0} initialised: {1}", i + 1, systems[i]->GetSysName()));
    Engine::Debug::Log(StringFormat::Format("{0} logic systems running", systems.size()));
}

int ClientApp::Run(const Options& options) {
    Engine::EngineConfig config;
    config.runRoot = options.runRoot;
    config.dataPath = options.package;
    config.resourcesFolder = options.resources;
    Engine::Initialize(std::move(config));
    WireClock();
    RunStages stages;
    g_stages = &stages;
    InstallServices();
    RegisterLogicSystems(LogicSysRegistry::Global());
    if (options.verbose) {
        std::string line = "hooks at their default:";
        for (const std::string& name : DefaultHooks()) line += " " + name;
        Engine::Debug::Log(line);
    }

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    int frames = 0;
    uint64_t hook = Engine::AddFrameHook(Engine::FrameStage::Canvas, [&frames, &options] {
        ++frames;
        if (g_interrupted || (options.frames > 0 && frames >= options.frames)) Engine::Application::Quit();
    });

    StartStartupScene(options, stages);
    int code = Engine::RunMainLoop();
    Engine::RemoveFrameHook(hook);
    // The connection goes while the network's I/O context, made after the game client, still exists.
    GameClient::Instance().Shutdown();
    // The windows go while the engine holding their objects still runs.
    UISys::Instance().ResetForTests();
    Engine::Debug::Log(StringFormat::Format("stopped after {0} frames", frames));
    if (code == 0 && options.frames > 0 && !g_interrupted) {
        RunStages::Stage missing = stages.FirstMissing();
        if (missing != RunStages::kCount) {
            Engine::Debug::LogError("stage not reached: " + std::string(RunStages::Name(missing)));
            code = 1;
        } else {
            Engine::Debug::Log("every stage was reached");
        }
    }
    g_stages = nullptr;
    HeadlessPlayer::Stop();
    GameMain::InitInGameMode = {};
    g_startupScreen.reset();
    Engine::Shutdown();
    UnwireClock();
    return code;
}

}  // namespace KyvGame
