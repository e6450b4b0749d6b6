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
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) {
    g_interrupted = true;
}

}  // namespace

bool ClientApp::ParseArguments(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if ((arg == "--frames" || arg == "--run-root") && i + 1 >= argc) {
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
    // The services this build has, in the locator's registration order; the resource, HTTP, client
    // factory, UI, skeleton, crash, voice and event-log services come with their layers.
    WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    WukGame::DPlatform::RegistImp(std::make_unique<WukGame::PlatformImp>());
    WukGame::DScriptBehaviour::RegistImp(std::make_unique<WukGame::ScriptBehaviourImp>());
    WukGame::DFileUtil::RegistImp(std::make_unique<WukGame::FileUtilImp>());
    WukGame::DSmallPackage::RegistImp(std::make_unique<WukGame::SmallPackageImp>());
    DLogger::SetPcOrEditorCheck([] { return WukGame::DPlatform::IsPcOrEditorPlatform(); });
    RegisterGameUtilTypes();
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
        Bytes bytes = native->LoadStreamAssetFile(path);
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
    // The feature controllers go into UIControllerRegistry::Global() as their layers are built.
    DataCenterRegistry::Global().closeAllWindows = [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseAllWindow(true);
    };
    CoreHooks::ShowTipMsg = [](const std::string& text) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(text);
    };
}

void ClientApp::StartMainScene() {
    WukGame::DEngineUtil::SetFrameRate(45);
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    WukGame::DCrashReport::Init(WukGame::BaseConfigInfo::PlatformName, WukGame::BaseConfigInfo::AbVersion);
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
#ifdef GC_BUILTIN_RESOURCES
    // The UI templates of this checkout, until they ship in bundles.
    if (std::filesystem::is_directory(GC_BUILTIN_RESOURCES)) config.resourcesFolder = GC_BUILTIN_RESOURCES;
#endif
    Engine::Initialize(std::move(config));
    WireClock();
    InstallServices();
    RegisterLogicSystems(LogicSysRegistry::Global());

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    int frames = 0;
    uint64_t hook = Engine::AddFrameHook(Engine::FrameStage::Canvas, [&frames, &options] {
        ++frames;
        if (g_interrupted || (options.frames > 0 && frames >= options.frames)) Engine::Application::Quit();
    });

    StartMainScene();
    int code = Engine::RunMainLoop();
    Engine::RemoveFrameHook(hook);
    Engine::Debug::Log(StringFormat::Format("stopped after {0} frames", frames));
    Engine::Shutdown();
    UnwireClock();
    return code;
}

}  // namespace KyvGame
