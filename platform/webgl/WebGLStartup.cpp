/*
 * Takes a web build from its first screen to the main scene in one routine, which awaits each
 * stage in turn and ends at the first failure. The answer of the version check gives the asset
 * address, the asset list is loaded from there, and both are kept in one static State that
 * CreateVfsDriver hands to the web file system. That order matters: a driver made earlier would
 * get an old address and a list that is then replaced. Outcomes are read from each stage's error
 * or result after the await, not from the await itself.
 */
#include "platform/webgl/WebGLStartup.h"

#include <memory>
#include <utility>

#include "core/app/GameCoreConfig.h"
#include "core/app/TickWatcher.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/DPlatform.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/webgl/WebGLPrepare.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/release/AssetBundleConfig.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetUpdater.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/ReleaseUtil.h"
#include "startup/release/StartupHooks.h"
#include "startup/release/StartupText.h"
#include "startup/release/XGameStartup.h"

namespace WebGLMiniGame {

using KyvGame::StringFormat;
using WukGame::AssetUpdateType;
using WukGame::StartupHooks;
using WukGame::StartupText;
using T = WukGame::StartupTextDefine;

namespace {

struct State {
    std::string assetUrl;
    // Never null from the start, so Files() can dereference it before any list has been loaded.
    std::unique_ptr<WebGLAssetFileSet> files = std::make_unique<WebGLAssetFileSet>();
};

// Built on first use and kept until the program ends, so the references AssetUrl and Files return
// do not dangle, though a new list or a reset replaces what they refer to.
State& S() {
    static State state;
    return state;
}

void Step(const std::string& line) { Engine::Debug::Log("mini-game start-up: " + line); }

void Quit() {
    // The start-up's own quit: the platform's, or the engine's without one.
    WukGame::XGameStartup::QuitApplication();
}

// The web build's bundle settings: the rule of a run in web mode, which stays on for the whole run,
// and the writable bundle folder; names are plain, as the asset list gives them.
void InitWebGLAbStartup() {
    WukGame::GameCoreConfig::SetRunWebGL(true);
    WukGame::AssetBundleConfig::InitConfig(true, true);
    WukGame::AssetBundleUtil::SetExternAssetBundleDir(WukGame::ReleaseUtil::GetDataDir() + "/StreamingAssets/ab/");
    WukGame::AssetBundleUtil::m_abHashMd5 = false;
    WukGame::AssetBundleUtil::SetFileProtocol("file://");
}

}  // namespace

const std::vector<std::string>& WebGLStartup::StartupFiles() {
    static const std::vector<std::string> files{"Config/AudioCfg"};
    return files;
}

const std::string& WebGLStartup::AssetUrl() { return S().assetUrl; }

const WebGLAssetFileSet& WebGLStartup::Files() { return *S().files; }

std::unique_ptr<WukGame::IVfsDriver> WebGLStartup::CreateVfsDriver() {
    // The driver gets a plain pointer while State keeps ownership, so it is usable only until Run
    // or ResetForTests replaces the set.
    return std::make_unique<VfsWebGLFsDriver>(S().assetUrl, S().files.get());
}

// Assigning a fresh State destroys the loaded list and empties the address.
void WebGLStartup::ResetForTests() { S() = State(); }

Engine::Routine WebGLStartup::Run(WukGame::XGameStartup& startup) {
    WukGame::AssetVersionMgr& versions = WukGame::AssetVersionMgr::Instance();
    startup.ShowProgressBar(false);
    startup.ShowText(StartupText(T::ID_STARTUP_GAME_ETNERING));
    StartupHooks::Report("event_startup");
    // Has to come before the preparation: the check for the program modules' list reads the bundle
    // folder that is set here.
    InitWebGLAbStartup();
    if (WukGame::ReleaseUtil::GetDataDir().empty()) {
        StartupHooks::Report("event_fail_startup", -1, "find sdcard failed");
        startup.ShowText(StartupText(T::ID_STARTUP_FIND_SDCARD_FAILD));
        co_return;
    }

    WebGLPrepare* prepare = WebGLPrepare::Instance();
    // Kept in a variable because the log line that uses it is written only once the preparation
    // has succeeded.
    const bool copiesModules = WukGame::DPlatform::IsIosPlatform() && WebGLPrepare::CheckNeedPrepareIOSDllFile();
    Engine::Routine prep = prepare->StartPrepare();
    co_await std::move(prep);
    // StartPrepare clears its error when it starts, so what is read here belongs to this run even
    // after a retry.
    if (prepare->error()) {
        StartupHooks::Report("event_fail_startup", -1, *prepare->error());
        startup.ShowConfirm(StartupText(T::ID_STARTUP_ASSETVER_INIT_FAILED, {*prepare->error()}), false, Quit, {});
        co_return;
    }
    Step(StringFormat::Format("the base config of channel {0}, version {1}, asset version {2}{3}",
                              WukGame::BaseConfigInfo::PlatformName, WukGame::BaseConfigInfo::AppVer,
                              WukGame::BaseConfigInfo::AbVersion, WukGame::BaseConfigInfo::IsH5 ? ", isH5 1" : ""));
    if (copiesModules) Step("on iOS the program modules' digest list is missing; no program code is copied or loaded");
    // The addresses come from the config just parsed, and they are registered before the release
    // pictures are set.
    WebGLImagePrepare::Instance()->InitUrl();
    startup.SetReleasePictures();
    Step(StringFormat::Format("the pictures' addresses: logo {0}, loading {1}, login {2}", WukGame::BaseConfigInfo::DownLogoUrl,
                              WukGame::BaseConfigInfo::DownLoadingUrl, WukGame::BaseConfigInfo::LoginBGUrl));
    // The hook is optional and may be unset. It runs only now because the channel name it receives
    // comes from the config.
    if (StartupHooks::InitCrashReport) StartupHooks::InitCrashReport(WukGame::BaseConfigInfo::PlatformName, versions.assetVersion());
    startup.SetVersionLabel(StartupText(T::ID_STARTUP_VERSION_INFO, {versions.assetVersion()}));

    // The version check names the asset server, where the web build's files lie under their hashes.
    StartupHooks::Report("event_start_check_ver");
    startup.StartTickTitle(StartupText(T::ID_STARTUP_CHECK_UPDATE));
    Engine::Routine check = WukGame::AssetUpdater::Instance().CheckUpdate(false, &startup);
    co_await std::move(check);
    // Stopped before the answer is looked at, so none of the early returns below leaves the title
    // ticking.
    startup.StopTickTitle();
    StartupHooks::Report("event_end_check_ver");
    const std::optional<WukGame::AssetVerInfo>& info = WukGame::AssetUpdater::Instance().svrVerInfo();
    // No version information means that the check itself failed; the text comes from the version
    // manager. The retry callback may run after this routine has ended, so it relies on the
    // start-up object outliving the dialog.
    if (!info) {
        StartupHooks::Report("event_fail_check_ver");
        startup.ShowConfirm(StartupText(T::ID_STARTUP_CHECK_VERSION_FAILED, {versions.error()}), false,
                            [&startup] { startup.RetryUpdate(); }, {});
        co_return;
    }
    switch (info->m_updateType) {
        // These three go on alike, since the address in the answer is what the following stages
        // work from.
        case AssetUpdateType::UPDATE_NONE:
        case AssetUpdateType::UPDATE_ASSET:
        case AssetUpdateType::UPDATE_REPAIR_CLIENT:
            break;
        case AssetUpdateType::UPDATE_PROGRAME:
        case AssetUpdateType::UPDATE_ERROR:
            // A web build has no program to install: the server's text is all it can show.
            startup.ShowText(info->m_err);
            co_return;
        default:
            // Any other type ends the start-up with its name on the screen, so an unexpected
            // answer can be recognised.
            startup.ShowText(StartupText(T::ID_STARTUP_CHECK_UPDATE_JSON_DETAIL, {WukGame::AssetUpdateTypeName(info->m_updateType)}));
            co_return;
    }
    State& s = S();
    s.assetUrl = info->m_assetUrl;
    if (!s.assetUrl.empty() && s.assetUrl.back() == '/') s.assetUrl.pop_back();

    // The list of the files the asset server holds for this build.
    startup.StartTickTitle(StartupText(T::ID_STARTUP_CHECK_UPDATE_CONTENT));
    // Each run loads into a new set, so a retry does not mix with entries of an earlier attempt.
    s.files = std::make_unique<WebGLAssetFileSet>();
    Engine::Routine list = s.files->Load(s.assetUrl + "/" + std::string(kAssetListName));
    co_await std::move(list);
    startup.StopTickTitle();
    if (s.files->Error()) {
        StartupHooks::Report("event_fail_update_ab", -1, *s.files->Error());
        startup.ShowConfirm(StartupText(T::ID_STARTUP_CHECK_UPDATE_CONTENT_FAILED, {*s.files->Error()}), false,
                            [&startup] { startup.RetryUpdate(); }, {});
        co_return;
    }
    Step(StringFormat::Format("the asset list of {0} files at {1}/{2}", s.files->Files().size(), s.assetUrl, kAssetListName));

    // The bundle loader over the web file system: its index comes from the asset server.
    WukGame::BTickWatcher reportWatch;
    startup.ShowText(StartupText(T::ID_STARTUP_GAME_ETNERING));
    startup.ShowProgressBar(false);
    StartupHooks::Report("event_start_enter_game");
    // The loader's start reports success through this flag. Shared ownership keeps it valid for
    // both routines, and it stays false unless it is set.
    auto loaderReady = std::make_shared<bool>(false);
    Engine::Routine loaderInit = WukGame::XGameStartup::InitVfsAndLoader(loaderReady);
    co_await std::move(loaderInit);
    WukGame::AssetBundleLoader* loader = WukGame::AssetBundleLoader::Instance();
    // Both are checked because the steps below use the loader without testing it again.
    if (!*loaderReady || loader == nullptr) {
        StartupHooks::Report("event_fail_enter_game", -1, "AssetBundleLoader.Init failed");
        startup.ShowText("进入游戏失败(资源错误)");
        co_return;
    }
    const size_t preloadEntries = WukGame::AssetBundleDepend::Instance().GetWebGLPreloadResouceList().size();
    Step(StringFormat::Format("the web file system over {0} and the bundle loader, {1} start-up preload entries", s.assetUrl,
                              preloadEntries));

    // What must be open before anything may load it at once.
    Engine::Routine preload = loader->PreloadStartupWebGLResList(
        [&startup](int done, int total) {
            // Guards the division below against an empty preload.
            if (total <= 0) return;
            // Multiplying first keeps the whole-number division useful: 3 of 7 gives 300 / 7 = 42,
            // while 3 / 7 * 100 would give 0.
            const int percent = done * 100 / total;
            startup.ShowText(StartupText(T::ID_STARTUP_GAME_ETNERING) + std::to_string(percent) + "%");
            startup.SetProgress(static_cast<uint32_t>(percent), 100, true);
        },
        kPreloadCountOnce);
    co_await std::move(preload);
    startup.ShowProgressBar(false);
    Step(StringFormat::Format("the start-up preload holds {0} resources", loader->GetPreloadResourceCount()));

    WukWebGLFileCache* cache = WukWebGLFileCache::Instance();
    // The same list is passed twice, which makes each file skippable. A name the asset list lacks
    // is no error then, but a failed download still is.
    Engine::Routine files = cache->StartLoad(StartupFiles(), StartupFiles());
    co_await std::move(files);
    if (cache->error()) {
        StartupHooks::Report("event_fail_enter_game", -1, *cache->error());
        startup.ShowConfirm(StartupText(T::ID_STARTUP_ENTER_GAME_FAILED, {*cache->error()}), false, Quit, {});
        co_return;
    }
    // Can be 0 on a successful start, since skipped and empty files are not cached.
    Step(StringFormat::Format("the file cache holds {0} start-up files", cache->CachedCount()));

    // The watch was created before the loader's start, so it spans the loader, the preload and the
    // file cache as well.
    Engine::Routine enter = startup.EnterMainScene(reportWatch);
    co_await std::move(enter);
}

}  // namespace WebGLMiniGame
