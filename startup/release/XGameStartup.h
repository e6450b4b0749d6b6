#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/BTimerTick.h"
#include "core/app/TickWatcher.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "startup/release/AssetUpdater.h"
#include "startup/release/StartupUI.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame {

// Start parameters that survive a reload of the start-up scene (a gray update chosen on the login
// screen).
struct XGameStartParamData {
    static inline bool fromGrayUpdate = false;
    static inline AssetVerInfo grayVerInfo;
    static void Reset() {
        fromGrayUpdate = false;
        grayVerInfo = {};
    }
};

// The start-up scene's behaviour: prepares the services, the base config and the asset folders, runs
// the first-run copy, the version check and the update, then loads the main scene. Every failure
// leaves the player on this screen with a text or a dialog that retries, quits or restarts.
class XGameStartup : public Engine::Behaviour, public StartupUI {
    ENGINE_OBJECT(XGameStartup, Engine::Behaviour)
public:
    static constexpr std::string_view kPreparingText = "正在准备进入游戏";
    static constexpr std::string_view kPersistListPath = "Config/AbConfig/need_persist_assetbundle";
    static constexpr std::string_view kTypeName = "WukGame.XGameStartup";

    // The start-up scenes built into the application: "SceneRelease" (this behaviour) and
    // "Scene_obbdownload" (the expansion-file download), with their behaviours' type names.
    static void RegisterScenes();
    // The view a start-up scene draws on, asked for when the behaviour starts without one; none: the
    // headless view.
    static inline std::function<IStartupScreenView*()> CreateView;

    XGameStartup();
    ~XGameStartup() override;

    // The screen the UI framework gives; a headless view (logging, pressing the default button) when
    // none is set before Start.
    void SetView(IStartupScreenView* view);
    // A view the behaviour keeps for its life.
    void SetView(std::unique_ptr<IStartupScreenView> view);
    IStartupScreenView* view() const { return m_view; }
    HeadlessStartupView* headlessView() const { return m_headless.get(); }
    ReleaseConfirmBehaviour& confirmUI() { return *m_confirmUI; }
    ReleaseConfirmBehaviourIos& confirmUIIos() { return *m_confirmUIIos; }
    std::string m_startScene = "SceneMain";

    // StartupUI
    void ShowText(const std::string& text) override;
    void SetProgress(uint32_t curValue, uint32_t maxValue, bool isPercentage) override;
    void ShowProgressBar(bool show) override;
    void ShowDownInfo(float downzise, float totalsize, bool show, float speendown, bool init) override;
    void BeginDownload() override;

    void ShowConfirm(std::string detail, bool showCancel, std::function<void()> confirmAction,
                     std::function<void()> cancelAction);
    void ShowConfirmIos(std::string detail, std::function<void()> confirmAction, std::function<void()> helpAction);
    void StartTickTitle(std::string titlePrefix);
    void StopTickTitle();
    void RetryUpdate();
    void OnUpdateConfirmOK();
    void OnUpdateConfirmCancel();
    void OnManualUpdate(const AssetVerInfo& verInfo);
    void ShowManualDownload() {}
    void StartEnterGameScene();
    // The version label.
    void SetVersionLabel(std::string text);
    // Quits through the platform, or the engine without one (the dialogs' quit).
    static void QuitApplication();
    // The release pictures "logo" and "start" on the screen's images that show them.
    void SetReleasePictures();
    // The end of entering the game, once the bundle loader is ready: the persist list, then the main
    // scene; a failure leaves its text or dialog on the screen. Runs on this behaviour.
    Engine::Routine EnterMainScene(BTickWatcher reportWatch);
    // Cancels the pending release pictures of the kept start-up root and destroys it at once; nothing
    // keeps one in this build, so there is nothing to do unless a host set it (RunByHybrid keeps none).
    static void DestroyStartupGo();
    // A start-up screen on a host's own object: the behaviour (entering "SceneMain") on `root`, drawing
    // on its children "LoadingPannel/Title", "LoadingPannel/Progress", "Version", "ConfirmUI" and
    // "ConfirmUIIos" through the UI framework's view, with "Background1" stretched to the screen.
    // Null for a null root.
    static XGameStartup* RunByHybrid(Engine::SceneObject* root);
    // The bundle settings of a run: the rule, the external bundle folder, plain names, "file://".
    static void InitAbStartup();

    // "1.500M" for 1572864 bytes.
    static std::string GetDataSize(int64_t size);
    // "1024B", "1.00KB", "1024.00KB", "1.50M".
    static std::string GetDownDataSize(int64_t size);
    // The scene-load percent for a load progress with the given base.
    static int32_t ScenePercent(float base, float progress);
    // The file systems of the bundle code per platform; the Android one serves every platform but the
    // web player, whose file system is the web one.
    static std::unique_ptr<VfsSystem> VfsAndroidCreateAbSystem();
    static std::unique_ptr<VfsSystem> VfsWindowsCreateAbSystem();
    static std::unique_ptr<VfsSystem> VfsIphoneCreateAbSystem();
    // The web driver alone, on the WebGL platform; outside it a system without drivers.
    static std::unique_ptr<VfsSystem> VfsWebGLCreateAbSystem();
    static void InitCustomAbVfs();
    // The bundle file system of the platform, then the bundle loader through its hook; `ready` says
    // whether the loader came up (true without a hook).
    static Engine::Routine InitVfsAndLoader(std::shared_ptr<bool> ready);
    // The bundle names of the persist list, registered as bundles that stay loaded.
    static bool LoadAbCacheConfig(const std::vector<uint8_t>& data);
    // The screen's images that show the release pictures "logo" and "start".
    static constexpr const char* kLogoChild = "Logo";
    static constexpr const char* kBackgroundChild = "Background1";

    // What the title animation and the tests read.
    float downloadTotal() const { return m_totaldownSize; }
    float downloadCurrent() const { return m_curdownSize; }
    const std::string& version() const { return m_labelVersion; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitStart();
    void SetDonwInfo();
    Engine::Routine GameStartup();
    Engine::Routine CrtUpdateFromGrayUpdate(AssetVerInfo verInfo);
    Engine::Routine ContinueDownloadAb(AssetVerInfo svrVerInfo);
    Engine::Routine ContinueDownloadProg(AssetVerInfo svrVerInfo);
    Engine::Routine DelayLoadScene();
    Engine::Routine TickRefreshTitle(std::string titlePrefix);

    IStartupScreenView* m_view = nullptr;
    std::unique_ptr<IStartupScreenView> m_ownedView;
    std::unique_ptr<HeadlessStartupView> m_headless;
    std::unique_ptr<ReleaseConfirmBehaviour> m_confirmUI;
    std::unique_ptr<ReleaseConfirmBehaviourIos> m_confirmUIIos;
    std::string m_labelVersion;
    Engine::RoutineHandle m_tickRefreshCort;
    Engine::RoutineHandle m_mainRoutine;
    float m_totaldownSize = 0, m_curspeeddownSize = 0, m_curdownSize = 0, m_downBeginTime = 0;
    std::optional<BTimerTick> m_downTick;
    // The release pictures this screen asked for, cancelled when it goes.
    Engine::Ref<Engine::Image> m_shownLogo, m_shownBackground;

public:
    // A start-up root kept past the scene change, with its logo and background images: a host that
    // keeps one sets them; DestroyStartupGo ends it.
    static inline Engine::Ref<Engine::Image> m_imgLogo, m_imgBackground;
    static inline Engine::Ref<Engine::SceneObject> m_startupGoRoot;
    static inline bool m_isInitShareResult = false;
};

}  // namespace WukGame
