/*
 * Drives the player from the start-up screen to the main scene. InitStart sets up a view, services
 * and bundle settings, then starts the web hook's routine, the normal start or the gray update.
 * The normal start unpacks, reads the base info, checks the version and may download an index and
 * assets; the gray update joins it at the index. Routines hand over through m_mainRoutine, and a
 * dialog ends its routine and leaves the next step to a button callback. StartEnterGameScene then
 * opens the bundle file system and loader before the scene load, which runs on a persistent object
 * because this screen may disappear first.
 */
#include "startup/release/XGameStartup.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "core/app/RoutineMgr.h"
#include "core/app/TickWatcher.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/util/NumericCast.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Debug.h"
#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/media/Camera.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/SceneAssetLoader.h"
#include "startup/release/AssetBundleConfig.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetBundlePrepare.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/EngineSceneLoader.h"
#include "startup/release/ObbDownBehaviour.h"
#include "startup/release/ObbMgr.h"
#include "startup/release/ReleaseUtil.h"
#include "startup/release/StartupHooks.h"
#include "startup/release/StartupText.h"
#include "startup/release/StartupUITextIDBinder.h"
#include "startup/resource/ReleaseSpriteLoader.h"
#include "startup/resource/XResource.h"
#include "startup/vfs/ZipUtil.h"

namespace WukGame {

namespace {

using T = StartupTextDefine;

// The buffer fits what the callers here pass: an int64 byte count divided down to megabytes has at
// most 13 digits before the point. Longer text would be cut by snprintf, not written past the end.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

void Quit() {
    if (KyvGame::CoreHooks::DoQuit) KyvGame::CoreHooks::DoQuit();
    else Engine::Application::Quit();
}

// Without a restart hook the application just quits, and the player has to open it again.
void Restart() {
    if (KyvGame::CoreHooks::RestartApp) KyvGame::CoreHooks::RestartApp();
    else Quit();
}

// The object that hosts the scene load: it must outlive the start-up scene it replaces.
KyvGame::RoutineBehaviour* PersistentHost() {
    static constexpr std::string_view kName = "__startup_scene_loader";
    // Looking the object up by name lets a second entry into the game reuse the one kept across
    // scene changes instead of adding another.
    Engine::SceneObject* go = Engine::SceneObject::Find(kName);
    if (!go) {
        go = Engine::SceneObject::Create(std::string(kName));
        Engine::DontDestroyOnLoad(go);
    }
    auto* host = go->GetComponent<KyvGame::RoutineBehaviour>();
    return host ? host : go->AddComponent<KyvGame::RoutineBehaviour>();
}

// The scene phase of entering the game; touches the start-up screen only while it still exists.
Engine::Routine LoadMainScene(Engine::Ref<XGameStartup> self, std::string scene, BTickWatcher reportWatch) {
    // Times the scene load alone. The reportWatch parameter was started in DelayLoadScene, so its
    // figure also covers the bundle loader and the persist list.
    BTickWatcher stepWatch;
    const float base = 0.3f;
    co_await EngineSceneLoader::LoadSceneAsync(
        scene,
        [self, base](float progress) {
            // The scene change can destroy the start-up behaviour while progress still arrives.
            // The reference then tests false and the callback leaves the screen alone.
            if (!self) return;
            int32_t percent = XGameStartup::ScenePercent(base, progress);
            self->ShowText(StartupText(T::ID_STARTUP_GAME_ETNERING) + std::to_string(percent) + "%");
            self->SetProgress(static_cast<uint32_t>(percent), 100, false);
        },
        {});
    // Sent before the error check, so a failed load reports its duration too; event_end_enter_game
    // follows only on success.
    StartupHooks::Report("event_load_scene0", stepWatch.ElapseTime());
    // The scene-bundle loader's error, or the scene loader's when the scene could not be loaded at all.
    std::string error = SceneAssetLoader::Instance().haveError() ? SceneAssetLoader::Instance().lastError()
                                                                 : EngineSceneLoader::LastError();
    if (!error.empty()) {
        BLogger::Warning("enter game failed: {0}", error);
        // Once the screen is gone there is nowhere to show a dialog, and the failure is left to
        // the log line above.
        if (self) self->ShowConfirm(StartupText(T::ID_STARTUP_ENTER_GAME_FAILED, {error}), false, Quit, {});
        co_return;
    }
    StartupHooks::Report("event_end_enter_game", reportWatch.ElapseTime());
    Engine::Debug::Log("start-up: entered " + scene);
}

}  // namespace

// The dialogs are created without a view so that confirmUI() and confirmUIIos() can be used at
// once; SetView gives them their screen later.
XGameStartup::XGameStartup()
    : m_confirmUI(std::make_unique<ReleaseConfirmBehaviour>(nullptr)),
      m_confirmUIIos(std::make_unique<ReleaseConfirmBehaviourIos>(nullptr)) {}

// The dialogs draw on the same screen as the texts, so all three pointers change together. This
// overload takes no ownership: the caller must keep the view alive while the behaviour uses it.
void XGameStartup::SetView(IStartupScreenView* view) {
    m_view = view;
    m_confirmUI->SetView(view);
    m_confirmUIIos->SetView(view);
}
void XGameStartup::SetView(std::unique_ptr<IStartupScreenView> view) {
    // The new pointer is installed before the move. The assignment below destroys any view owned
    // earlier, and by then neither m_view nor the dialogs point to it.
    SetView(view.get());
    m_ownedView = std::move(view);
}

XGameStartup::~XGameStartup() = default;

XGameStartup* XGameStartup::RunByHybrid(Engine::SceneObject* root) {
    Engine::Debug::LogError("XGameStartup.RunByHybrid.");
    if (root == nullptr) return nullptr;
    auto* startup = root->AddComponent<XGameStartup>();
    startup->m_startScene = "SceneMain";
    // A missing hook, or one that returns null, leaves m_view empty; InitStart then tries
    // CreateView and finally the headless view.
    if (StartupHooks::CreateHybridView) {
        if (std::unique_ptr<IStartupScreenView> view = StartupHooks::CreateHybridView(*root)) startup->SetView(std::move(view));
    }
    return startup;
}

std::string XGameStartup::GetDataSize(int64_t size) { return Fixed(static_cast<double>(size) / 1024.0 / 1024.0, 3) + "M"; }

// Both limits belong to the smaller unit: 1024 gives "1024B" and 1025 gives "1.00KB", while
// 1048576 gives "1024.00KB" and 1048577 gives "1.00M". Zero and negative sizes print as plain
// bytes.
std::string XGameStartup::GetDownDataSize(int64_t size) {
    if (size > 1048576) return Fixed(static_cast<double>(size) / 1024.0 / 1024.0, 2) + "M";
    if (size < 1025) return std::to_string(size) + "B";
    return Fixed(static_cast<double>(size) / 1024.0, 2) + "KB";
}

int32_t XGameStartup::ScenePercent(float base, float progress) {
    // The base is the share of the bar counted as done before the load; progress from 0 to 1 fills
    // the rest. The cast drops the fraction: base 0.3 with progress 0.25 gives 0.3 + 0.7 * 0.25 =
    // 0.475, shown as 47.
    return static_cast<int32_t>((base + (1 - base) * progress) * 100);
}

// Each line of the list is turned into its path hash, the form in which the pool gets the names.
// Without a pool nothing is registered, yet the result is still true, so entering the game goes
// on.
bool XGameStartup::LoadAbCacheConfig(const std::vector<uint8_t>& data) {
    std::vector<std::string> names;
    for (const std::string& line : AssetBundleUtil::ReadTextStringList(std::span<const uint8_t>(data)))
        names.push_back(AssetBundleUtil::GetPathHash(line));
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->RegPersistAssetBundlePath(names);
    return true;
}

std::unique_ptr<VfsSystem> XGameStartup::VfsAndroidCreateAbSystem() {
    auto vfs = std::make_unique<VfsSystem>();
    // This folder is set by InitAbStartup, which therefore has to run before any of these file
    // systems is built.
    vfs->AddVfsDriver(std::make_unique<VfsLocalFsDriver>(AssetBundleUtil::GetExternAssetBundleDir()));
    const std::string& package = Engine::Application::dataPath();
    vfs->AddVfsDriver(std::make_unique<ZipVfsDriver>(package));
    // Swaps the file name and keeps the folder: "/a/b/base.apk" gives "/a/b/split_init_pack.apk".
    // A path without a slash gives the bare file name, because npos + 1 wraps to 0.
    std::string splitPackPath = package.substr(0, package.rfind('/') + 1) + "split_init_pack.apk";
    // A missing split package gives a driver without files. It lies beside the package, which may be
    // outside the run root, so the check asks the file system itself rather than the run's files.
    std::error_code ec;
    // With the error code overload a failed lookup counts as "not a file" instead of throwing, so
    // the start goes on without this driver.
    if (std::filesystem::is_regular_file(splitPackPath, ec))
        vfs->AddVfsDriver(std::make_unique<ZipVfsDriver>(splitPackPath));
    // Logged whether or not the file was found; the line alone does not show that the split
    // package is in use.
    BLogger::Info("Init driver splitPackPath: {0}", splitPackPath);
    return vfs;
}

std::unique_ptr<VfsSystem> XGameStartup::VfsWindowsCreateAbSystem() {
    auto vfs = std::make_unique<VfsSystem>();
    vfs->AddVfsDriver(std::make_unique<VfsLocalFsDriver>(AssetBundleUtil::GetExternAssetBundleDir()));
    vfs->AddVfsDriver(std::make_unique<VfsLocalFsDriver>(Engine::Application::dataPath() + "/../ab_enc/ab/"));
    return vfs;
}

std::unique_ptr<VfsSystem> XGameStartup::VfsIphoneCreateAbSystem() {
    auto vfs = std::make_unique<VfsSystem>();
    vfs->AddVfsDriver(std::make_unique<VfsLocalFsDriver>(AssetBundleUtil::GetExternAssetBundleDir()));
    vfs->AddVfsDriver(std::make_unique<VfsLocalFsDriver>(Engine::Application::streamingAssetsPath() + "/ab/"));
    return vfs;
}

// The result is never null. Off the web platform, or when the hook is missing or gives no driver,
// the caller gets a system without drivers and the log gets a warning.
std::unique_ptr<VfsSystem> XGameStartup::VfsWebGLCreateAbSystem() {
    auto vfs = std::make_unique<VfsSystem>();
    if (!DPlatform::IsWebGLPlatform()) {
        BLogger::Warning("the web file system serves only the web build");
        return vfs;
    }
    std::unique_ptr<IVfsDriver> web = StartupHooks::CreateWebGLVfsDriver ? StartupHooks::CreateWebGLVfsDriver() : nullptr;
    if (web) {
        vfs->AddVfsDriver(std::move(web));
    } else {
        BLogger::Warning("the web build has no file-system driver");
    }
    return vfs;
}

void XGameStartup::InitCustomAbVfs() {
    // The web player has no package: its files are the web driver's.
    AssetBundleFileMgr::Instance().RegCustomCreateVfs(DPlatform::IsWebGLPlatform() ? &VfsWebGLCreateAbSystem
                                                                                    : &VfsAndroidCreateAbSystem);
}

// ---- StartupUI ----

void XGameStartup::ShowText(const std::string& text) {
    if (m_view) m_view->SetTitle(text);
}

// Each update also makes the bar visible, so hiding it has to come after the last update. The
// third argument has no effect here: the view gets the raw value and maximum.
void XGameStartup::SetProgress(uint32_t curValue, uint32_t maxValue, bool) {
    if (!m_view) return;
    m_view->SetProgress(curValue, maxValue);
    m_view->SetProgressVisible(true);
}

void XGameStartup::ShowProgressBar(bool show) {
    if (m_view) m_view->SetProgressVisible(show);
}

// downzise replaces the current size, but speendown is summed: calls with 100 (init), 50 and 50
// leave 200 in m_curspeeddownSize. That field is thus an amount received, not a rate; SetDonwInfo
// turns it into one. The total is taken only with init.
void XGameStartup::ShowDownInfo(float downzise, float totalsize, bool show, float speendown, bool init) {
    if (!show) {
        m_downTick.reset();
        // Clearing the begin time along with the ticker lets the next BeginDownload pass its guard
        // and measure from a new start.
        m_totaldownSize = m_curspeeddownSize = m_curdownSize = m_downBeginTime = 0;
        return;
    }
    if (init) {
        m_totaldownSize = totalsize;
        m_curspeeddownSize = speendown;
    } else {
        m_curspeeddownSize += speendown;
    }
    m_curdownSize = downzise;
    SetDonwInfo();
}

void XGameStartup::BeginDownload() {
    // Repeated calls during one download keep the first begin time; resetting it would divide the
    // whole amount received by too short a time and inflate the speed.
    if (m_downBeginTime > 0 && m_downTick) return;
    m_downBeginTime = Engine::Time::realtimeSinceStartup();
    SetDonwInfo();
    // The ticker refreshes the text between data reports, so the average speed sinks while nothing
    // arrives. Update drives it, and as a member it goes with the behaviour whose pointer it
    // captures.
    m_downTick.emplace(1.0f, [this] { SetDonwInfo(); });
}

void XGameStartup::SetDonwInfo() {
    // Sizes come from the server's lists: converted clamped.
    std::string totalText = GetDataSize(KyvGame::TruncToInt<int64_t>(m_totaldownSize));
    std::string currentText = GetDataSize(KyvGame::TruncToInt<int64_t>(m_curdownSize));
    // The speed is an average since BeginDownload. With 1048576 of 4194304 bytes there, all
    // received in 2 seconds, the text gets "1.000M", "4.000M", 25 percent and "512.00KB".
    float seconds = Engine::Time::realtimeSinceStartup() - m_downBeginTime;
    float speed = Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable
                      ? 0.0f
                      : m_curspeeddownSize;
    // Right after BeginDownload no time may have passed, and before the first size report the
    // total is zero; both divisions then yield 0 instead of infinity or NaN.
    int64_t perSecond = seconds > 0 ? KyvGame::TruncToInt<int64_t>(speed / seconds) : 0;
    int64_t percent = m_totaldownSize > 0 ? KyvGame::TruncToInt<int64_t>(m_curdownSize / m_totaldownSize * 100) : 0;
    ShowText(StartupText(T::ID_STARTUP_TXT_DOWNINFO,
                         {currentText, totalText, std::to_string(percent), GetDownDataSize(perSecond)}));
}

// ---- dialogs and actions ----

void XGameStartup::ShowConfirm(std::string detail, bool showCancel, std::function<void()> confirmAction,
                               std::function<void()> cancelAction) {
    m_confirmUI->ShowConfirm(std::move(detail), showCancel, std::move(confirmAction), std::move(cancelAction));
}

void XGameStartup::ShowConfirmIos(std::string detail, std::function<void()> confirmAction, std::function<void()> helpAction) {
    m_confirmUIIos->ShowConfirm(std::move(detail), std::move(confirmAction), std::move(helpAction));
}

void XGameStartup::StartTickTitle(std::string titlePrefix) {
    // Ends an earlier title loop first, since two loops would overwrite each other's text.
    StopTickTitle();
    m_tickRefreshCort = StartRoutine(TickRefreshTitle(std::move(titlePrefix)));
}

void XGameStartup::StopTickTitle() {
    if (m_tickRefreshCort) Engine::detail::StopRoutine(m_tickRefreshCort.id());
    // The emptied handle makes a second stop do nothing. Callers stop the loop before they show a
    // result, or its next tick would replace that text.
    m_tickRefreshCort = {};
}

// The prefix is taken by value because the routine outlives the call that started it. The dots run
// 1, 2, 3, 0 and round again, one step per half second, and the previous title stays until the
// first wait is over.
Engine::Routine XGameStartup::TickRefreshTitle(std::string titlePrefix) {
    int dots = 0;
    for (;;) {
        co_await Engine::WaitForSeconds{0.5f};
        // Checked after the wait and before writing, so an error recorded meanwhile ends the loop
        // without one more title.
        if (AssetVersionMgr::Instance().haveErr()) co_return;
        dots = dots < 3 ? dots + 1 : 0;
        ShowText(titlePrefix + std::string(static_cast<size_t>(dots), '.'));
    }
}

// Makes the same choice of path as InitStart but skips its one-time set-up. A normal retry runs
// GameStartup from the top, including the unpacking check; a gray retry reuses the stored version
// info.
void XGameStartup::RetryUpdate() {
    if (DPlatform::IsWebGLPlatform() && StartupHooks::StartWebGLGame) {
        m_mainRoutine = StartRoutine(StartupHooks::StartWebGLGame(*this));
        return;
    }
    m_mainRoutine = XGameStartParamData::fromGrayUpdate
                        ? StartRoutine(CrtUpdateFromGrayUpdate(XGameStartParamData::grayVerInfo))
                        : StartRoutine(GameStartup());
}

// Reads the updater's current answer when the button is pressed and does nothing if there is none.
// The routines take the info by value, so a later check cannot change it under a running download.
void XGameStartup::OnUpdateConfirmOK() {
    const std::optional<AssetVerInfo>& info = AssetUpdater::Instance().svrVerInfo();
    if (!info) return;
    if (StartupHooks::OnUpgrade) StartupHooks::OnUpgrade();
    if (info->m_updateType == AssetUpdateType::UPDATE_ASSET || info->m_updateType == AssetUpdateType::UPDATE_REPAIR_CLIENT)
        m_mainRoutine = StartRoutine(ContinueDownloadAb(*info));
    else
        m_mainRoutine = StartRoutine(ContinueDownloadProg(*info));
}

void XGameStartup::OnUpdateConfirmCancel() { Quit(); }

void XGameStartup::QuitApplication() { Quit(); }

void XGameStartup::SetVersionLabel(std::string text) {
    m_labelVersion = std::move(text);
    if (m_view) m_view->SetVersion(m_labelVersion);
}

void XGameStartup::OnManualUpdate(const AssetVerInfo& verInfo) { ReleaseUtil::StartManualDownLoadProg(verInfo.m_progUrl); }

void XGameStartup::StartEnterGameScene() {
    ShowText(StartupText(T::ID_STARTUP_GAME_ETNERING));
    // The bar comes back with the first scene-load progress, because SetProgress makes it visible.
    ShowProgressBar(false);
    ReleaseUtil::OnGameEnter();
    m_mainRoutine = StartRoutine(DelayLoadScene());
}

// ---- start ----

void XGameStartup::Start() { InitStart(); }

void XGameStartup::OnDestroy() {
    // A picture still loading would otherwise be delivered to an image that goes away with this
    // screen.
    UIReleaseTextureHelper::CancelSetTexture(m_shownLogo.get());
    UIReleaseTextureHelper::CancelSetTexture(m_shownBackground.get());
}

void XGameStartup::DestroyStartupGo() {
    if (!m_startupGoRoot) return;
    // The requests are cancelled while the images still exist, then the root is destroyed.
    // Clearing the static references makes a second call return at the first check.
    UIReleaseTextureHelper::CancelSetTexture(m_imgLogo.get());
    UIReleaseTextureHelper::CancelSetTexture(m_imgBackground.get());
    m_imgLogo = {};
    m_imgBackground = {};
    Engine::DestroyImmediate(m_startupGoRoot.get());
    m_startupGoRoot = {};
}

void XGameStartup::SetReleasePictures() {
    if (!m_view) return;
    // The image is remembered so that OnDestroy can cancel its request. A view without this child
    // skips the logo and still gets its background.
    if (Engine::Image* logo = m_view->FindImage(kLogoChild)) {
        m_shownLogo = logo;
        UIReleaseTextureHelper::SetReleaseLogo(logo, UIReleaseTextureHelper::LOGO_TEXTURE_NAME, false, true);
    }
    if (Engine::Image* background = m_view->FindImage(kBackgroundChild)) {
        m_shownBackground = background;
        UIReleaseTextureHelper::SetReleaseLogo(background, UIReleaseTextureHelper::START_TEXTURE_NAME, false, true);
    }
}

void XGameStartup::Update() {
    if (m_downTick) m_downTick->OnUpdate();
    if (m_view) m_view->Update();
}

void XGameStartup::InitAbStartup() {
    // The web platform flag starts off; the rules take the web mode that remains (an instant game's).
    GameCoreConfig::SetRunWebGL(false);
    AssetBundleConfig::InitConfig(true, GameCoreConfig::RunWebGLMode());
    // With an empty data folder this would be "/StreamingAssets/ab/"; InitStart checks for that
    // case soon afterwards and stops before any file work is started.
    AssetBundleUtil::SetExternAssetBundleDir(ReleaseUtil::GetDataDir() + "/StreamingAssets/ab/");
    AssetBundleUtil::m_abHashMd5 = false;
    AssetBundleUtil::SetFileProtocol("file://");
}

void XGameStartup::RegisterScenes() {
    // The scene documents below name their behaviours by these type names, so the types are
    // registered along with them, before a scene is loaded.
    Engine::RegisterType<XGameStartup>(std::string(kTypeName));
    Engine::RegisterType<ObbDownBehaviour>(std::string(ObbDownBehaviour::kTypeName));
    StartupUITextIDBinder::RegisterType();
    auto scene = [](std::string_view root, std::string_view type) {
        return nlohmann::json{{"format", "scene/1"},
                              {"roots", nlohmann::json::array({{{"name", std::string(root)},
                                                                {"components", nlohmann::json::array({{{"type", std::string(type)}}})}}})}};
    };
    Engine::SceneManager::RegisterSceneDocument("SceneRelease", scene("XGameStartup", kTypeName));
    Engine::SceneManager::RegisterSceneDocument("Scene_obbdownload", scene("ObbDownload", ObbDownBehaviour::kTypeName));
}

void XGameStartup::InitStart() {
    // The view first: its template comes from the built-in resources until the bundles are open.
    if (!m_view && CreateView) SetView(CreateView());
    // CreateView may be unset or return null. The headless view fills the gap, so the steps below
    // have a view to write to.
    if (!m_view) {
        m_headless = std::make_unique<HeadlessStartupView>();
        SetView(m_headless.get());
    }
    Engine::Screen::SetSleepTimeout(-1);
    // The camera survives scene changes, so a reloaded start-up scene finds it by name and does
    // not add a second one.
    if (!Engine::SceneObject::Find("backgroundCamera")) {
        // Black behind the UI while scenes change; the engine has no occlusion culling or dynamic
        // resolution to switch off.
        Engine::SceneObject* go = Engine::SceneObject::Create("backgroundCamera");
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 0, 1});
        camera->SetCullingMask(Engine::LayerMask::GetMask({"UI"}));
        camera->SetDepth(-10);
        camera->SetAllowHDR(false);
        camera->SetAllowMSAA(false);
        Engine::DontDestroyOnLoad(go);
    }
    ShowText(std::string(kPreparingText));
    ShowProgressBar(false);
    GameCoreConfig::UseAssetBundle = true;
    if (StartupHooks::InitServices) StartupHooks::InitServices();
    // The web build reads its base config and its files in its own way from here on.
    if (DPlatform::IsWebGLPlatform() && StartupHooks::StartWebGLGame) {
        m_mainRoutine = StartRoutine(StartupHooks::StartWebGLGame(*this));
        return;
    }
    AssetVersionMgr::Instance().Init();
    InitAbStartup();
    StartupHooks::Report("event_startup");
    // Without a data folder no routine is started: the screen keeps this text and offers no retry.
    if (ReleaseUtil::GetDataDir().empty()) {
        StartupHooks::Report("event_fail_startup", -1, "find sdcard failed");
        ShowText(StartupText(T::ID_STARTUP_FIND_SDCARD_FAILD));
        return;
    }
    SetReleasePictures();
    if (!XGameStartParamData::fromGrayUpdate) {
        m_mainRoutine = StartRoutine(GameStartup());
    } else {
        // GameStartup would fill the version label, but the gray path does not go through it, so
        // the label is set here.
        m_labelVersion = StartupText(T::ID_STARTUP_VERSION_INFO, {AssetVersionMgr::Instance().assetVersion()});
        if (m_view) m_view->SetVersion(m_labelVersion);
        m_mainRoutine = StartRoutine(CrtUpdateFromGrayUpdate(XGameStartParamData::grayVerInfo));
    }
}

Engine::Routine XGameStartup::GameStartup() {
    AssetVersionMgr& mgr = AssetVersionMgr::Instance();
    AssetBundlePrepare* unpacker = AssetBundlePrepare::Instance();
    if (!unpacker) {
        // Only outside play mode, or once the engine has destroyed it.
        ShowConfirm(StartupText(T::ID_STARTUP_PREPARE_FAILED, {"no unpacker"}), false, Quit, {});
        co_return;
    }
    AssetBundlePrepare& prepare = *unpacker;
    ShowProgressBar(false);
    ShowText(StartupText(T::ID_STARTUP_GAME_ETNERING));
    // On a retry the label may still show the version read last time; it stays empty until
    // ReadBaseInfo has succeeded again.
    m_labelVersion.clear();
    if (m_view) m_view->SetVersion({});
    co_await prepare.CheckNeedPrepare();

    ShowText(StartupText(T::ID_STARTUP_GAME_ETNERING));
    if (BaseConfigInfo::enableObbSplitMode() && ObbMgr::Instance().IsNeedDownloadObb()) {
        // The expansion-file scene takes over from here, so this routine ends before any
        // unpacking.
        Engine::SceneManager::LoadScene("Scene_obbdownload");
        co_return;
    }
    BTickWatcher watch;
    bool reportedStart = false;
    // StartPrepareAb runs in either case; the flag makes the end and fail events appear only after
    // a start event, that is, when there was something to unpack.
    if (!prepare.IsHaveErr() && prepare.NeedPrepare()) {
        StartupHooks::Report("event_start_unpack");
        reportedStart = true;
    }
    co_await prepare.StartPrepareAb(this);

    if (prepare.IsHaveErr()) {
        if (reportedStart) StartupHooks::Report("event_fail_unpack", -1, prepare.error());
        ShowConfirm(StartupText(T::ID_STARTUP_PREPARE_FAILED, {prepare.error()}), false, Quit, {});
        co_return;
    }
    if (reportedStart) StartupHooks::Report("event_end_unpack", watch.ElapseTime());
    // The crash report and the version label below both need the asset version, so a failed read
    // ends the start with a dialog that quits.
    if (!mgr.ReadBaseInfo()) {
        ShowConfirm(StartupText(T::ID_STARTUP_ASSETVER_INIT_FAILED, {mgr.error()}), false, Quit, {});
        co_return;
    }
    if (StartupHooks::InitCrashReport) StartupHooks::InitCrashReport(BaseConfigInfo::PlatformName, mgr.assetVersion());
    m_labelVersion = StartupText(T::ID_STARTUP_VERSION_INFO, {mgr.assetVersion()});
    if (m_view) m_view->SetVersion(m_labelVersion);
    StartupHooks::Report("event_start_check_ver");
    StartTickTitle(StartupText(T::ID_STARTUP_CHECK_UPDATE));
    co_await AssetUpdater::Instance().CheckUpdate(false, this);

    StopTickTitle();
    StartupHooks::Report("event_end_check_ver");
    const std::optional<AssetVerInfo>& info = AssetUpdater::Instance().svrVerInfo();
    if (!info) {
        StartupHooks::Report("event_fail_check_ver");
        ShowConfirm(StartupText(T::ID_STARTUP_CHECK_VERSION_FAILED, {mgr.error()}), false, [this] { RetryUpdate(); }, {});
        co_return;
    }
    // UPDATE_ASSET alone leaves the switch and goes on to the index download; the other cases
    // finish the routine here.
    switch (info->m_updateType) {
        case AssetUpdateType::UPDATE_NONE:
            StartEnterGameScene();
            co_return;
        case AssetUpdateType::UPDATE_ASSET:
            break;
        case AssetUpdateType::UPDATE_PROGRAME:
            if (info->m_help.empty()) {
                ShowConfirm(info->m_err, true, [this] { OnUpdateConfirmOK(); }, [this] { OnUpdateConfirmCancel(); });
            } else {
                // Copied because info refers to the updater's own value, which may have changed by
                // the time the player presses the help button.
                std::string help = info->m_help;
                ShowConfirmIos(info->m_err, [this] { OnUpdateConfirmOK(); }, [help] { Engine::Application::OpenURL(help); });
            }
            co_return;
        case AssetUpdateType::UPDATE_ERROR:
            ShowText(info->m_err);
            co_return;
        default:
            ShowText(StartupText(T::ID_STARTUP_CHECK_UPDATE_JSON_DETAIL, {AssetUpdateTypeName(info->m_updateType)}));
            co_return;
    }
    std::string assetUrl = info->m_assetUrl;
    mgr.LoadLocalAllAssetMd5();
    StartTickTitle(StartupText(T::ID_STARTUP_CHECK_UPDATE_CONTENT));
    co_await mgr.DownloadLatestIndex(assetUrl);
    co_await mgr.BeginUpdateIndex(assetUrl);

    StopTickTitle();
    if (mgr.haveErr()) {
        ShowConfirm(StartupText(T::ID_STARTUP_CHECK_UPDATE_CONTENT_FAILED, {mgr.error()}), false, [this] { RetryUpdate(); }, {});
        co_return;
    }
    // On a local network the download starts without a question. Any other state, no connection
    // included, asks first with the file count and size, such as "12" and "1.500M" for 12 files of
    // 1572864 bytes.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        OnUpdateConfirmOK();
    } else {
        ShowConfirm(StartupText(T::ID_STARTUP_ASSET_UPDATE_INFO,
                                {std::to_string(mgr.GetUpdateFileCount()), GetDataSize(mgr.GetToUpdateSize())}),
                    true, [this] { OnUpdateConfirmOK(); }, [this] { OnUpdateConfirmCancel(); });
    }
}

// The update was already chosen on the login screen, so there is no version check and no question
// about the size here. Anything but an asset update goes straight to the program download.
Engine::Routine XGameStartup::CrtUpdateFromGrayUpdate(AssetVerInfo verInfo) {
    co_await Engine::NextFrame{};
    AssetVersionMgr& mgr = AssetVersionMgr::Instance();
    if (verInfo.m_updateType != AssetUpdateType::UPDATE_ASSET) {
        m_mainRoutine = StartRoutine(ContinueDownloadProg(verInfo));
        co_return;
    }
    mgr.LoadLocalAllAssetMd5();
    StartTickTitle(StartupText(T::ID_STARTUP_CHECK_UPDATE_CONTENT));
    co_await mgr.DownloadLatestIndex(verInfo.m_assetUrl);
    if (mgr.haveErr()) {
        // Stopped by hand on this early exit as well, since the title loop belongs to the
        // behaviour and does not end with this routine.
        StopTickTitle();
        StartupHooks::Report("event_fail_update_ab", -1, mgr.error());
        ShowConfirm(StartupText(T::ID_STARTUP_ASSET_UPDATE_FAILED, {mgr.error()}), true, [this] { RetryUpdate(); }, {});
        co_return;
    }
    co_await mgr.BeginUpdateIndex(verInfo.m_assetUrl);
    StopTickTitle();
    m_mainRoutine = StartRoutine(ContinueDownloadAb(verInfo));
}

Engine::Routine XGameStartup::ContinueDownloadAb(AssetVerInfo svrVerInfo) {
    AssetVersionMgr& mgr = AssetVersionMgr::Instance();
    BTickWatcher watch;
    StartupHooks::Report("event_start_update_ab");
    ShowText(StartupText(T::ID_STARTUP_ASSET_UPDATE));
    // The behaviour passes itself as the StartupUI, which gives the asset update access to the
    // progress bar and the download text.
    co_await mgr.BeginUpdateAsset(svrVerInfo.m_assetUrl, this);
    // A stopped installation counts as neither success nor failure: no event, dialog, success hook
    // or scene load follows. It is tested before the error so that no failure dialog appears for
    // it.
    if (mgr.installStopped()) co_return;
    if (mgr.haveErr()) {
        StartupHooks::Report("event_fail_update_ab", -1, mgr.error());
        ShowConfirm(StartupText(T::ID_STARTUP_ASSET_UPDATE_FAILED, {mgr.error()}), true, [this] { RetryUpdate(); }, {});
        co_return;
    }
    StartupHooks::Report("event_end_update_ab", watch.ElapseTime());
    // Changed scripts and gray updates end in a restart; only a plain asset update enters the game
    // in the same run.
    if (mgr.scriptUpdated() || XGameStartParamData::fromGrayUpdate) {
        ShowConfirm(StartupText(T::ID_STARTUP_UPDATE_NEED_RESTART), false, Restart, {});
    } else {
        // Reads the base info again so that the label shows the version just installed, not the
        // one from before the download.
        mgr.ReadBaseInfo();
        m_labelVersion = StartupText(T::ID_STARTUP_VERSION_INFO, {mgr.assetVersion()});
        if (m_view) m_view->SetVersion(m_labelVersion);
        StartEnterGameScene();
    }
    // Reached on both branches without waiting for the restart button or the scene load, so the
    // hook tells only that the download succeeded.
    if (StartupHooks::OnUpgradeSuc) StartupHooks::OnUpgradeSuc();
}

Engine::Routine XGameStartup::ContinueDownloadProg(AssetVerInfo svrVerInfo) {
    // The start-up ends here: the program is fetched through its URL, and no scene load follows.
    ReleaseUtil::StartManualDownLoadProg(svrVerInfo.m_progUrl);
    co_return;
}

Engine::Routine XGameStartup::DelayLoadScene() {
    // One frame passes first, which lets the text set by StartEnterGameScene appear before the
    // loading work begins.
    co_await Engine::NextFrame{};
    BTickWatcher reportWatch;
    StartupHooks::Report("event_start_enter_game");
    // The awaited routine gives back no value, so the outcome travels through a flag that both
    // sides share and keep alive.
    auto loaderReady = std::make_shared<bool>(false);
    Engine::Routine loaderInit = InitVfsAndLoader(loaderReady);
    co_await std::move(loaderInit);
    if (!*loaderReady) {
        StartupHooks::Report("event_fail_enter_game", -1, "AssetBundleLoader.Init failed");
        ShowText("进入游戏失败(资源错误)");
        co_return;
    }
    Engine::Routine enter = EnterMainScene(reportWatch);
    co_await std::move(enter);
}

Engine::Routine XGameStartup::InitVfsAndLoader(std::shared_ptr<bool> ready) {
    // The file system factory is registered before the loader hook runs, so that the loader can
    // already work with it.
    InitCustomAbVfs();
    *ready = true;
    if (!StartupHooks::InitAssetBundleLoader) co_return;
    // Starts as false, so a hook that finishes without setting it counts as a failed loader.
    auto inited = std::make_shared<bool>(false);
    Engine::Routine loaderInit = StartupHooks::InitAssetBundleLoader(inited);
    co_await std::move(loaderInit);
    *ready = *inited;
}

Engine::Routine XGameStartup::EnterMainScene(BTickWatcher reportWatch) {
    auto loaded = std::make_shared<bool>(false);
    Engine::RoutineHandle listLoad = XResource::LoadAsync(
        std::string(kPersistListPath), Engine::TypeOf<Engine::TextAsset>(),
        [loaded](Engine::Object* asset) {
            // A missing asset or one of another type makes the cast null; the flag then stays
            // false and the game is not entered.
            if (auto* text = dynamic_cast<Engine::TextAsset*>(asset)) *loaded = LoadAbCacheConfig(text->bytes());
        },
        nullptr);
    // An empty handle leaves nothing to wait for, and the flag decides alone.
    if (listLoad) co_await listLoad;
    if (!*loaded) {
        ShowText("进入游戏失败(need_persist_assetbundle)");
        co_return;
    }
    ShowProgressBar(false);
    BTickWatcher stepWatch;
    StartupHooks::Report("event_preload_config", stepWatch.ElapseTime());
    // The load runs on the persistent host because a routine on this behaviour would end with the
    // start-up scene. It gets a checked reference instead of a bare pointer, and its own copy of
    // the scene name.
    PersistentHost()->StartRoutine(LoadMainScene(Engine::Ref<XGameStartup>(this), m_startScene, reportWatch));
}

}  // namespace WukGame
