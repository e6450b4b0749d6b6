#include "app/ClientApp.h"
#include "app/UIDependImp.h"

#include "app/ActorsWiring.h"
#include "app/EffectsWiring.h"
#include "app/BattleScreensWiring.h"
#include "app/BattleViewWiring.h"
#include "app/CommonUiWiring.h"
#include "app/EquipmentWiring.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdio>
#include <optional>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/app/BLogger.h"
#include "core/app/CoreClock.h"
#include "core/app/DLogger.h"
#include "core/app/DataMisses.h"
#include "core/app/GameApp.h"
#include "core/app/LogHandlers.h"
#include "core/app/GameCoreConfig.h"
#include "core/app/LogicSysRegistry.h"
#include "core/app/ScriptApp.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DJson.h"
#include "startup/resource/DResources.h"
#include "core/services/DPlatform.h"
#include "core/services/FileUtil.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/ScriptBehaviour.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextMisses.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/render/RgbaImage.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FrameHooks.h"
#include "engine/Files.h"
#include "engine/JsonParse.h"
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
#include "platform/WukWebViewObject.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinJavaBridge.h"
#include "platform/standin/StandinPlugins.h"
#include "platform/SDKCallback.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "platform/webgl/WebGLHelper.h"
#include "platform/webgl/WebGLLogReport.h"
#include "startup/release/GameMain.h"
#include "startup/release/ObbDownBehaviour.h"
#include "startup/release/ObbMgr.h"
#include "startup/release/SevenZip.h"
#include "startup/release/SmallPackage.h"
#include "startup/release/StartupHooks.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/SessionConfigHooks.h"
#include "session/wechat/WXShare.h"
#include "session/player/PlayerDataHooks.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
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
#include "ui/common/CommonWidgetHooks.h"
#include "ui/framework/StartupScreenView.h"
#include "ui/framework/UISys.h"
#include "ui/framework/WaitingUI.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "ui/framework/kit/UIUtilImp.h"
#include "ui/login/LoginScreenHooks.h"
#include "app/AndroidObbImp.h"
#include "app/BaseLibMgr.h"
#include "app/HeadlessPlayer.h"
#include "app/GmWiring.h"
#include "app/GuideWiring.h"
#include "app/StagesWiring.h"
#include "app/HeroWiring.h"
#include "app/HeroBookWiring.h"
#include "app/LoginWiring.h"
#include "app/OutputFold.h"
#include "app/RunClock.h"
#include "app/RunEnd.h"
#include "app/RunFolderLock.h"
#include "app/Screenshots.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/effects/BattlePicture.h"
#include "battle_client/effects/Lod.h"
#include "battle_client/scene/MapMask.h"
#include "battle_client/session/BattleSys.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/WindowCreatedHook.h"
#include "app/FrameCost.h"
#include "app/PageTour.h"
#include "app/PictureWait.h"
#include "ui/login/LoadingUI.h"
#include "app/WindowTour.h"
#include "app/ActionsRun.h"
#include "startup/bundle/AssetBundlePool.h"
#include "app/SceneAudioWiring.h"
#include "app/ShopWiring.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/LoginRewardDataMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "app/MissionsWiring.h"
#include "app/BadgeWiring.h"
#include "app/TreasureWiring.h"
#include "app/SummonWiring.h"
#include "app/ActivitiesWiring.h"
#include "app/ItemWidgetWiring.h"
#include "app/WidgetWiring.h"
#include "app/WelfareGiftWiring.h"
#include "app/WelfareWiring.h"
#include "app/Welfare2Wiring.h"
#include "app/ChatWiring.h"
#include "app/SocialWiring.h"
#include "app/OtherPlayerHeroWiring.h"
#include "app/ProfileWiring.h"
#include "app/UiBindingCheck.h"
#include "session/login/LoginHooks.h"

namespace KyvGame {

namespace {

std::atomic<int> g_interrupted{0};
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

// The run cannot go on: it ends as failed, as every failed run does (see the frame hook in Run).
void GiveUp(const std::string& reason) {
    if (g_stages) g_stages->Fail(reason);
    else Engine::Application::Quit();
}

extern "C" void OnInterrupt(int signal) {
    g_interrupted = signal;
}

// Every thread's CPU so far: the loader and network threads work for the frame too.
double ProcessCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace

std::string ClientApp::Usage() {
    return "usage: gameclient [--frames N] [--run-root DIR] [--package FILE] [--resources DIR] [--version-url URL]\n"
           "                  [--login-url URL] [--event-log-host HOST] [--account-file FILE] [--auto-confirm]\n"
           "                  [--screenshots DIR]\n"
           "                  [--font FILE] [--verbose] [--pages] [--mini-game [ios|android]] [--help]\n"
           "  --frames N          stop after N frames at most; stopped short of the game, exit 1 naming the first\n"
           "                      stage not reached\n"
           "  --run-root DIR      folder for everything the client writes, one client at a time\n"
           "  --package FILE      the installed package; --resources DIR the built-in resources\n"
           "  --version-url URL   the update server's version check\n"
           "  --login-url URL     the login services (authentication, directory, notices)\n"
           "  --event-log-host HOST  the analytics collection host (host or host:port; http only to a loopback\n"
           "                      host): an SDK build posts its first-run events to HOST/sync_data\n"
           "  --account-file FILE a headless player logs in with this account and plays; the run ends a second\n"
           "                      after its last stage, or after its failure (exit 1)\n"
           "  --auto-confirm      press the start-up dialogs' default button (so does --account-file)\n"
           "  --screenshots DIR   write a PNG picture of the screen per stage, per window opened and per page\n"
           "                      the tour shows, and DIR/index.html listing them in order\n"
           "  --font FILE         the font of the texts in those pictures (default: the installed CJK font)\n"
           "  --verbose           list the hooks still at their default and, at the end, the missing text ids\n"
           "  --pages             the tour presses every tab of each window it opens and logs the page each shows\n"
           "  --mini-game [ios]   run as the mini-game build on the web player over the stand-in mini-game host,\n"
           "                      on an Android phone or with ios on an iPhone; --package is then the mini-game's\n"
           "                      package folder\n"
           "The stand-in servers of a local run are started by scripts/run.\n";
}

bool ClientApp::ParseArguments(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool takesValue = arg == "--frames" || arg == "--run-root" || arg == "--package" || arg == "--resources" ||
                          arg == "--version-url" || arg == "--login-url" || arg == "--event-log-host" ||
                          arg == "--account-file" ||
                          arg == "--screenshots" || arg == "--font";
        if (takesValue) {
            // "--frames --verbose" is a forgotten value, not a value.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // An empty path or address names nothing: taken as it is, a folder would be the current
            // one and a file would fail later without a word.
            if (std::string_view(argv[i + 1]).empty()) {
                error = std::string(arg) + " needs a value, not an empty one";
                return false;
            }
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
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
        } else if (arg == "--event-log-host") {
            options.eventLogHost = argv[++i];
        } else if (arg == "--account-file") {
            options.accountFile = argv[++i];
        } else if (arg == "--screenshots") {
            options.screenshots = argv[++i];
        } else if (arg == "--font") {
            options.font = argv[++i];
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--pages") {
            options.pages = true;
        } else if (arg == "--auto-confirm") {
            options.autoConfirm = true;
        } else if (arg == "--mini-game") {
            options.miniGame = true;
            // The phone system it runs on, when named.
            if (i + 1 < argc && (std::string_view(argv[i + 1]) == "ios" || std::string_view(argv[i + 1]) == "android"))
                options.miniGameIos = std::string_view(argv[++i]) == "ios";
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return false;
        }
    }
    return true;
}

namespace {
bool g_servicesInstalled = false;
ClientApp::Build g_build;
uint64_t g_hostPump = 0;

// The battle world under the HUD in the pictures, with the damage numbers floating over it.
bool DrawBattleWorld(Engine::RgbaImage& picture) {
    if (!BattlePicture::Draw(picture)) return false;
    std::vector<BattlePicture::FloatingText> texts;
    for (const auto& tip : FloatingTipsCtrl::Queue()) {
        const Engine::SceneObject* go = tip && !tip->isDestroy ? tip->Object() : nullptr;
        if (go == nullptr || !go->activeInHierarchy()) continue;
        const Engine::Transform* label = go->transform()->Find("m_text");
        const Engine::Text* text = label ? label->sceneObject()->GetComponent<Engine::Text>() : nullptr;
        texts.push_back({go->transform()->position(), tip->Text(), text ? text->color() : Engine::Color(1, 1, 1, 1)});
    }
    BattlePicture::DrawFloatingTexts(picture, texts);
    return true;
}

// Once the battle's end was sent, the battle may run on until the server answers: the pictures
// while the answer is awaited show the world as it stood in the frame the end was sent, whatever the
// latency.
struct HeldWorld {
    const void* battle = nullptr;
    bool drawn = false;
    Engine::RgbaImage world;
};

HeldWorld& HeldBattleWorld() {
    static HeldWorld held;
    return held;
}

// Whether this frame waits on what the machine's speed or another process paces: a window's
// template or a bundle loading (the loader spends a slice of the real clock a frame), the game
// server's answer to what was sent, another client's line. A picture run's frame budget passes over such frames.
bool WaitsOnPace(const RunStages& stages) {
    UIManager* mgr = UISys::Mgr();
    if (mgr != nullptr && AnyWindowLoading(*mgr)) return true;
    if (WukGame::AssetBundlePool::IsHaveLoadingTask && WukGame::AssetBundlePool::IsHaveLoadingTask()) return true;
    // The game client is asked only after login: made earlier, it would take its transport before
    // the start-up read which one the build uses (a mini-game's web socket).
    if (stages.Reached(RunStages::Login) && GameClient::Instance().AwaitsAnswer()) return true;
    return ActionsRun::AwaitsOtherRole();
}

// At the end of the frame whose battle step sent the end (BattleScreensWiring::NoteBattleEnd).
void HoldBattleWorld() {
    HeldWorld& held = HeldBattleWorld();
    held.battle = BattleCoreSys::Instance().CurrentBattle();
    held.world = Engine::RgbaImage(Engine::Screen::width(), Engine::Screen::height(), {0, 0, 0, 255});
    held.drawn = DrawBattleWorld(held.world);
}

bool PaintBattleWorld(Engine::RgbaImage& picture) {
    HeldWorld& held = HeldBattleWorld();
    const void* battle = BattleCoreSys::Instance().CurrentBattle();
    if (battle != nullptr && BattleSys::Instance().IsQuitBattle() && held.battle == battle && held.world.width == picture.width &&
        held.world.height == picture.height) {
        if (held.drawn) picture = held.world;
        return held.drawn;
    }
    return DrawBattleWorld(picture);
}

// Windows popping up, shown at the size and shade their pop tween ends at, for a picture. A
// near-transparent backdrop only stops presses (a waiting overlay's, a full-screen window's): it is
// left out, so a picture does not depend on whether a wait was still up in its frame. A scroll view
// whose content lies outside its bounds (a row just laid out, springing back) is shown where it comes
// to rest.
std::function<void()> PoseSettledWindows() {
    struct Held {
        Engine::Ref<Engine::Transform> root;
        Engine::Vector3 scale;
        Engine::Ref<Engine::Image> modal;
        Engine::Color shade;
    };
    struct HeldScroll {
        Engine::Ref<Engine::ScrollRect> scroll;
        Engine::Vector2 position, velocity;
    };
    std::vector<Held> held;
    std::vector<HeldScroll> scrolls;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return nullptr;
    constexpr float kBlockerAlpha = 0.0101f;
    for (UIWindow* w : mgr->GetAllWindowList()) {
        Engine::Transform* root = w ? w->transform() : nullptr;
        if (root == nullptr) continue;
        for (Engine::ScrollRect* scroll : root->sceneObject()->GetComponentsInChildren<Engine::ScrollRect>()) {
            Engine::RectTransform* content = scroll->content();
            if (content == nullptr || !scroll->isActiveAndEnabled() || scroll->isDragging() ||
                scroll->movementType == Engine::ScrollRect::MovementType::Unrestricted)
                continue;
            const Engine::Vector2 position = content->anchoredPosition(), velocity = scroll->velocity();
            for (int axis = 0; axis < 2; ++axis) {
                if (!(axis == 0 ? scroll->horizontal : scroll->vertical)) continue;
                const float at = axis == 0 ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
                const float rest = std::clamp(at, 0.0f, 1.0f);
                if (axis == 0) scroll->SetHorizontalNormalizedPosition(rest); else scroll->SetVerticalNormalizedPosition(rest);
            }
            if (content->anchoredPosition() != position) scrolls.push_back({Engine::Ref<Engine::ScrollRect>(scroll), position, velocity});
        }
        Engine::Image* modal = w->ModalSprite();
        const bool popping = w->IsTweenPopping();
        const float alpha = popping ? w->CurModalAlpha() : modal ? modal->color().a : 0;
        const bool blocker = modal && alpha > 0 && alpha <= kBlockerAlpha;
        if (!popping && !blocker) continue;
        held.push_back({popping ? root : nullptr, root->localScale(), modal, modal ? modal->color() : Engine::Color()});
        if (popping) root->SetLocalScale({1, 1, 1});
        if (modal) modal->SetColor({0, 0, 0, blocker ? 0.0f : alpha});
    }
    if (held.empty() && scrolls.empty()) return nullptr;
    return [held = std::move(held), scrolls = std::move(scrolls)] {
        for (const Held& h : held) {
            if (h.root) h.root->SetLocalScale(h.scale);
            if (h.modal) h.modal->SetColor(h.shade);
        }
        for (const HeldScroll& h : scrolls) {
            Engine::ScrollRect* scroll = h.scroll.get();
            if (scroll == nullptr || scroll->content() == nullptr) continue;
            scroll->content()->SetAnchoredPosition(h.position);
            scroll->SetVelocity(h.velocity);
            scroll->UpdateBounds();
        }
    };
}
}  // namespace

void ClientApp::SetBuild(Build build) { g_build = std::move(build); }

const ClientApp::Build& ClientApp::CurrentBuild() { return g_build; }

std::string ClientApp::MiniGameConfigText(const std::string& packageConfig, const std::string& versionUrl) {
    std::string error;
    std::optional<nlohmann::ordered_json> config = Engine::ParseOrderedJson(packageConfig, error);
    if (!config || !config->is_object()) return packageConfig;
    auto originOf = [](const std::string& url) {
        const size_t at = url.find("://");
        if (at == std::string::npos) return std::string();
        const size_t slash = url.find('/', at + 3);
        return slash == std::string::npos ? url : url.substr(0, slash);
    };
    const std::string from = config->contains("verurl") && (*config)["verurl"].is_string() ? originOf((*config)["verurl"].get<std::string>())
                                                                                           : std::string();
    const std::string to = originOf(versionUrl);
    if (versionUrl.empty() || to.empty()) return config->dump(1);
    (*config)["verurl"] = versionUrl;
    if (from.empty()) return config->dump(1);
    for (auto& [key, value] : config->items()) {
        if (!value.is_string() || key == "verurl") continue;
        const std::string text = value.get<std::string>();
        if (text.rfind(from + "/", 0) == 0) value = to + text.substr(from.size());
    }
    return config->dump(1);
}

std::string ClientApp::MiniGameSwitchesDisagree() {
    std::string wrong;
    auto check = [&wrong](bool ok, const char* what) {
        if (!ok) wrong += (wrong.empty() ? "" : "; ") + std::string(what);
    };
    check(Engine::Application::platform() == Engine::RuntimePlatform::WebGLPlayer, "the engine is not the web player");
    check(WukGame::DPlatform::IsWebGLPlatform() && WukGame::DPlatform::IsWebGLMode(), "the platform service is not the web one");
    check(WukGame::GameCoreConfig::RunWebGLMode(), "the resources are not in web mode");
    check(WebGLMiniGame::MiniGameLib::IsMiniGame(), "no mini-game host is registered");
    check(WukGame::DPlatform::IsIosPlatform() == WebGLMiniGame::MiniGameLib::IsIosPlatform(),
          "the platform service and the host name different phone systems");
    std::string error;
    std::optional<nlohmann::json> config = Engine::ParseJson(WebGLMiniGame::MiniGameLib::Lib().GetConfigText(), error);
    check(config && config->is_object() && config->value("isH5", 0) == 1, "the host's configuration text does not say \"isH5\":1");
    return wrong;
}

void ClientApp::InstallServices() {
    if (g_servicesInstalled) return;
    g_servicesInstalled = true;
    // The web mode of the resources is the build's from the start: every reader of the flag, the UI's
    // preloader among them, sees the same answer for the whole run.
    WukGame::GameCoreConfig::SetRunWebGL(g_build.miniGame);
    // The web build has its own framework sink: its fatal lines are errors of the engine's log.
    if (g_build.miniGame) {
        WukGame::BLogger::SetLogHandler(std::make_unique<WebGLMiniGame::EngineWebGLLogHandler>());
    } else {
        WukGame::BLogger::SetLogHandler(std::make_unique<WukGame::EngineLogHandler>());
    }
    WukGame::BLogger::SetLevel(31);
    // Before anything makes the game client, which keeps the hooks it finds.
    LoginWiring::InstallGameClientHooks();
    // The dependency table's batches go through the web helper, which preloads nothing outside the web build.
    UIDependImp::InstallPreloadBatch();
    // The services this build has, in the locator's registration order. The platform's plug-ins are
    // the in-process stand-ins: the phone's Java side is not on this machine.
    InstallResources();
    WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>());
    WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    if (g_build.miniGame) {
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::WebGLPlatformImp>(g_build.ios));
    } else {
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::PlatformImp>());
    }
    WukGame::DGameClientFactory::RegistImp(std::make_unique<EngineGameClientFactory>());
    WukGame::DUIUitl::RegistImp(std::make_unique<WukGame::UIUtilImp>());
    WukGame::DSkeleton::RegistImp(std::make_unique<WukGame::SkeletonImp>());
    WukGame::DScriptBehaviour::RegistImp(std::make_unique<WukGame::ScriptBehaviourImp>());
    WukGame::DFileUtil::RegistImp(std::make_unique<WukGame::FileUtilImp>());
    WukGame::DCrashReport::RegistImp(
        std::make_unique<WukGame::CrashReportImp>(std::make_unique<WukGame::StandinCrashReportAgent>()));
    WukGame::DVoiceIm::RegistImp(std::make_unique<WukGame::VoiceImImp>(std::make_unique<WukGame::StandinPhoneVoiceImSdk>()));
    WukGame::DSmallPackage::RegistImp(std::make_unique<WukGame::SmallPackageImp>());
    WukGame::DEventLogReport::RegistImp(std::make_unique<WukGame::EventLogReportImp>());
    DLogger::SetPcOrEditorCheck([] { return WukGame::DPlatform::IsPcOrEditorPlatform(); });
    // The switch that closes the detailed log lives in the device's flag record.
    DLogger::SetCloseLogStore([] { return ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().DLogger_IsCloseLog2; },
                              [](int value) {
                                  CommFlagSaveData& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
                                  flags.DLogger_IsCloseLog2 = value;
                                  flags.Save();
                              });
    RegisterGameUtilTypes();
    WukGame::RegisterKitTypes();
    InstallTableReaders();
    InstallPlatform();
    InstallSessionConfigHooks();
}

void ClientApp::UninstallServicesForTests() {
    using namespace WukGame;
    DResources::Unregist();
    DJson::Unregist();
    DHttpRequest::Unregist();
    DGameClientFactory::Unregist();
    DPlatform::Unregist();
    DUIUitl::Unregist();
    DScriptBehaviour::Unregist();
    DFileUtil::Unregist();
    DSmallPackage::Unregist();
    DCrashReport::Unregist();
    DVoiceIm::Unregist();
    DEventLogReport::Unregist();
    DSkeleton::Unregist();
    WebGLMiniGame::MiniGameLib::Unregist();
    WebGLMiniGame::DWebGLHelper::Unregist();
    WebGLMiniGame::DWebGLLogReport::Unregist();
    DUIDepend::Unregist();
    // The sprite helper's loader and the windows' template loader read through the facade just unregistered.
    WukGame::UISpriteHelper::Reset();
    UIResources::SetTemplateLoader(nullptr);
    UIResources::SetHotMarker(nullptr);
    if (g_hostPump != 0) Engine::RemoveFrameHook(g_hostPump);
    g_hostPump = 0;
    WukGame::GameCoreConfig::SetRunWebGL(false);
    g_build = {};
    g_servicesInstalled = false;
}

namespace {

// The mini-game build's host, its web preload helper, its windows' dependency preloader and its log
// report. The host keeps its storage in the run folder and answers in the frame after each question.
void InstallMiniGameHost(const ClientApp::Build& build) {
    auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    host->platform = build.ios ? "ios" : "android";
    host->deviceOS = build.ios ? "iOS 16.0" : "Android 10";
    host->deviceModel = build.ios ? "iPhone 13" : "HeadlessHost";
    host->openID = "standin-open-id";
    host->appID = "standin-mini-game";
    // The player keeps the game's messages coming, and the host holds club data to hand out.
    host->subscribeMainSwitch = true;
    host->clubData = "standin-club-data";
    host->KeepStorageIn("minigame-storage.json");
    // The package's base config, as the host hands it to the game.
    const std::string configPath = Engine::Application::dataPath() + "/Config.bytes";
    std::optional<std::string> packageConfig = Engine::Files::ReadAllText(configPath);
    if (!packageConfig) Engine::Debug::LogError("the mini-game package has no base config: " + configPath);
    host->configText = ClientApp::MiniGameConfigText(packageConfig.value_or(std::string()), build.versionUrl);
    host->logLine = [](const std::string& line) { Engine::Debug::Log(line); };
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(host));
    // The host answers at the start of each frame.
    if (g_hostPump != 0) Engine::RemoveFrameHook(g_hostPump);
    g_hostPump = Engine::AddFrameHook(Engine::FrameStage::Input, [] {
        if (auto* h = dynamic_cast<WebGLMiniGame::StandinMiniGameHost*>(WebGLMiniGame::MiniGameLib::GetImp())) h->Pump();
    });
    static WebGLMiniGame::BundleLoaderPreload loaderPreload;
    WebGLMiniGame::DWebGLHelper::RegistImp(std::make_unique<WebGLMiniGame::WebGLHelperImp>(&loaderPreload));
    DUIDepend::RegistImp(std::make_unique<UIDependImp>());
    WebGLMiniGame::DWebGLLogReport::RegistImp(std::make_unique<WebGLMiniGame::WebGlLogReport>());
    Engine::Debug::Log(StringFormat::Format("mini-game host: the web player on {0}, its storage in {1}", build.ios ? "iOS" : "Android",
                                            Engine::Application::runRoot() + "/minigame-storage.json"));
}

}  // namespace

void ClientApp::InstallPlatform() {
    using namespace WukGame;
    // The phone's Java side and its plug-ins are not on this machine: the in-process stand-ins serve.
    std::unique_ptr<StandinJavaBridge> phone = StandinJavaBridge::HeadlessPhone();
    // The client's phone carries the voice service's library; its stand-in answers as a phone's does.
    phone->AddClass(std::string(WukLib::kVoiceImSdkClass));
    JavaBridge::Install(std::move(phone));
    WukSdkListener::Init();
    WukNativeMgr::Init();
    ObbMgr::Instance().SetObbInterface(std::make_unique<AndroidObbImp>());
    if (g_build.miniGame) InstallMiniGameHost(g_build);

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
    CoreHooks::ReportFatalLog = [](std::string_view exception, std::string_view message) {
        WebGLMiniGame::DWebGLLogReport::ReportFatalLog(std::string(exception), std::string(message));
    };
    CoreHooks::SetWebGLFrameRate = [](float frameRate) { DSkeleton::SetWebGLFrameRate(frameRate); };
    LocalizationHooks::GetLocaleLanguage = [] { return DWukLib::GetLocaleLanguage(); };
    LocalizationHooks::GetSdkCountryInfo = [] { return DWukLib::GetSdkCountryInfo(); };
    // The voice and translation services' keys and address: the build's, or the stored settings'.
    LocalizationManager::ApplyStoredSettings();
    // The analytics service's address and app ids, likewise.
    WukGame::EventLogReport::ApplyStoredSettings();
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
    StartupHooks::InitServices = [] { BaseLibMgr::InitLib(); };
    StartupHooks::InitNativeMgr = [] { WukNativeMgr::Init(); };
    StartupHooks::SetMediumLodLevel = [] { EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::MediumLevel); };
    KyvGame::GameMain::OnBackBtnClick = [] { SDKCallback::OnBackBtnClick(); };
}

void ClientApp::WireClock() {
    CoreClock::SetRealtimeSource([] { return Engine::Time::realtimeSinceStartup(); });
    CoreClock::SetLocalTimeSource([] {
        Engine::DateTime t = Engine::GetClock().LocalNow();
        return LocalDateTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
    });
    // Pictures of countdowns read the same in two runs only when the server time stands as the server's does.
    if (Screenshots::Started()) RunClock::HoldServerTime(true);
}

void ClientApp::UnwireClock() {
    CoreClock::SetRealtimeSource({});
    CoreClock::SetLocalTimeSource({});
    RunClock::HoldServerTime(false);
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
    if (!registry.Contains("GameClubDataMgr")) {
        registry.Register("GameClubDataMgr", []() -> ILogicSys& { return GameClubDataMgr::Instance(); });
    }
    if (!registry.Contains("LoginRewardDataMgr")) {
        registry.Register("LoginRewardDataMgr", []() -> ILogicSys& { return LoginRewardDataMgr::Instance(); });
    }
    if (!registry.Contains("PrivilegeCardDataMgr")) {
        registry.Register("PrivilegeCardDataMgr", []() -> ILogicSys& { return PrivilegeCardDataMgr::Instance(); });
    }
    RegisterBattle(registry);
    ActorsWiring::Install(registry);
    EffectsWiring::Install(registry);
    // The feature controllers go into UIControllerRegistry::Global() as their layers are built.
    LoginWiring::RegisterScreens();
    if (!UIControllerRegistry::Global().Contains("CommonUIController")) {
        RegisterCommonUIControllers(UIControllerRegistry::Global());
    }
    CommonUiWiring::Install();
    // The run's end counts the bound nodes the windows' templates lack, less the optional ones.
    UiBindingCheck::Install();
    WidgetWiring::Install();
    HeroWiring::Install(DataCenterRegistry::Global(), UIControllerRegistry::Global());
    HeroBookWiring::Install(DataCenterRegistry::Global());
    ShopWiring::Install();
    MissionsWiring::Install();
    BadgeWiring::Install();
    TreasureWiring::Install();
    OtherPlayerHeroWiring::Install();
    SummonWiring::Install();
    ActivitiesWiring::Install();
    ActivitiesWiring::RegisterSystems(registry);
    EquipmentWiring::Install();
    BattleScreensWiring::Install();
    BattleViewWiring::Install();
    ItemWidgetWiring::Install();
    GuideWiring::Register(registry);
    WelfareWiring::Install(registry);
    WelfareGiftWiring::Install(registry);
    Welfare2Wiring::Install(registry);
    ChatWiring::Install(registry);
    SocialWiring::Install(registry);
    ShopWiring::InstallLoginData();
    ProfileWiring::Install(registry);
    StagesWiring::Install(registry);
    GmWiring::Install(registry);
    SceneAudioWiring::Install(registry);
    DataCenterRegistry::Global().closeAllWindows = [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseAllWindow(true);
    };
    CoreHooks::ShowTipMsg = [](const std::string& text) {
        // A headless run has no one to read the tips: they go to the log.
        Engine::Debug::Log("tip: " + text);
        HeadlessPlayer::NoteTip(text);
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(text);
    };
}

RunStages* ClientApp::Stages() { return g_stages; }

void ClientApp::StartStartupScene(const Options& options, RunStages& stages,
                                  std::optional<HeadlessPlayer::Account> account) {
    // The start-up scenes are built in; the main scene comes from its bundle.
    GameMain::RegisterType();
    WukGame::XGameStartup::RegisterScenes();
    PageTour::Enable(options.pages);
    GameMain::InitInGameMode = [account] {
        if (account) HeadlessPlayer::SaveLogin(*account);
        StartGameLogic();
        if (account) HeadlessPlayer::Start(*account);
        if (g_stages) {
            g_stages->Reach(RunStages::MainScene, StringFormat::Format("{0} logic systems", GameApp::Instance().GetLogicSysList().size()));
        }
    };
    InstallServices();
    // The base config comes from the package (the mini-game's from its host, at its start-up); a
    // version-check address given to the program replaces the one the package was built with.
    if (!g_build.miniGame) {
        WukGame::AssetVersionMgr& versions = WukGame::AssetVersionMgr::Instance();
        if (!versions.Init())
            Engine::Debug::LogError("the base config could not be read from the package: " + versions.error());
    }
    if (!options.versionUrl.empty()) WukGame::BaseConfigInfo::VerCheckUrl = options.versionUrl;
    if (!options.loginUrl.empty()) {
        LoginWiring::UseLoginServices(options.loginUrl);
        GmWiring::UseDevelopmentNotice(options.loginUrl);
        Engine::Debug::Log("login services at " + options.loginUrl);
    }
    if (!options.eventLogHost.empty()) {
        WukGame::EventLogSettings settings = WukGame::EventLogReport::CurrentSettings();
        settings.reportHost = options.eventLogHost;
        WukGame::EventLogReport::SetSettings(std::move(settings));
        const std::string url = WukGame::EventLogReport::ReportUrl(options.eventLogHost);
        Engine::Debug::Log(url.empty() ? "event log: the host \"" + options.eventLogHost + "\" names no endpoint"
                                       : "event log at " + url);
    }
    Engine::Debug::Log("version check at " + WukGame::BaseConfigInfo::VerCheckUrl);
    g_stages = &stages;
    // A new screen each time the start-up scene starts (a gray update enters it again). Its dialogs
    // press themselves only when the headless player drives the run or the program is told to.
    const bool autoConfirm = options.autoConfirm || account.has_value();
    WukGame::XGameStartup::CreateView = [autoConfirm]() -> WukGame::IStartupScreenView* {
        g_startupScreen = std::make_unique<ClientStartupScreen>();
        g_startupScreen->headless().autoPress = autoConfirm;
        // A server that never answers ends a headless run instead of being asked again for ever.
        g_startupScreen->headless().maxPresses = HeadlessPlayer::kMaxTries;
        g_startupScreen->headless().giveUp = [](const std::string& reason) { GiveUp("start-up: " + reason); };
        return &g_startupScreen->Create();
    };
    // The expansion-file download scene draws on the same template.
    WukGame::DownloadUIBase::CreateView = []() -> std::unique_ptr<WukGame::IDownloadScreenView> {
        return std::make_unique<DownloadScreenView>();
    };
    Engine::SceneManager::LoadScene("SceneRelease");
}

void ClientApp::StartMainScene() {
    // The main scene's own start, handing over to the game logic; a hand-over the run installed stays.
    std::function<void()> handOver = std::exchange(GameMain::InitInGameMode, [] { StartGameLogic(); });
    GameMain::StartInGameMode();
    GameMain::InitInGameMode = std::move(handOver);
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
    // A headless run without its account would wait at the login form for ever.
    std::optional<HeadlessPlayer::Account> account;
    if (!options.accountFile.empty()) {
        HeadlessPlayer::Account read;
        std::string error;
        if (!HeadlessPlayer::ReadAccount(options.accountFile, read, error)) {
            std::fprintf(stderr, "gameclient: %s\n", error.c_str());
            return 2;
        }
        account = std::move(read);
    }
    // Held until the process ends: a second client in this folder is refused at once.
    RunFolderLock folderLock;
    if (std::string error; !folderLock.Take(options.runRoot, error)) {
        std::fprintf(stderr, "gameclient: %s\n", error.c_str());
        return 1;
    }
    if (!options.screenshots.empty()) {
        std::string error;
        if (!Screenshots::Start(options.screenshots, error)) {
            std::fprintf(stderr, "gameclient: %s\n", error.c_str());
            return 2;
        }
    }
    // Standard error folds a line repeated every frame; the log file keeps them all.
    Engine::SetConsoleFilter(std::make_unique<OutputFold>());
    Engine::EngineConfig config;
    config.runRoot = options.runRoot;
    config.dataPath = options.package;
    if (options.miniGame) config.profile = "webgl";
    SetBuild({options.miniGame, options.miniGameIos, options.versionUrl});
    config.resourcesFolder = options.resources;
    config.fontFile = options.font;
    Engine::Initialize(std::move(config));
    WatchBuiltinFallbacks();
    WireClock();
    RunStages stages;
    stages.SetMiniGame(options.miniGame);
    g_stages = &stages;
    if (Screenshots::Started()) {
        Screenshots::SetWorldPainter(PaintBattleWorld);
        // Headless, the web view's page is its text, drawn where the view lies.
        Screenshots::SetViewPainter([](Engine::RgbaImage& picture) {
            if (const WukGame::WukWebViewObject* view = WukGame::WukLib::CurrentWebView()) view->DrawPage(picture);
        });
        Screenshots::SetPoser(PoseSettledWindows);
        // The HUD's masks keep the battle's time, held from its end while its answer is awaited: the
        // frames the server's answers take leave them as they are.
        MapMaskInfoItem::Clock() = [] {
            static float held = 0;
            const BattleCoreSys& battle = BattleCoreSys::Instance();
            const float time = battle.GetBattleTime();
            if ((!battle.IsCurrBattleFinish() && !BattleSys::Instance().IsQuitBattle()) || time == 0) held = time;
            return held;
        };
        // A window's lists may fill from an answer or over its next frames: its picture waits for them.
        WindowCreatedHook() = [](UIWindow* window) {
            // A waiting overlay shows nothing of its own until a wait has lasted a second: its picture
            // would show the screen at whatever moment of the exchange the latency puts its opening.
            if (dynamic_cast<const WaitingOverlay*>(window) != nullptr) return;
            Screenshots::WindowCreated(window->TypeName(), Screenshots::SteadyLists([id = window->WindowId()]() -> std::optional<std::vector<int>> {
                                           UIManager* mgr = UISys::Mgr();
                                           UIWindow* w = mgr ? mgr->FindWindow(id) : nullptr;
                                           if (w == nullptr || !w->IsCreated()) return std::nullopt;
                                           // Nor is a window still showing itself piece by piece, or awaiting an answer.
                                           if (PictureWaits(*w)) return std::vector<int>{0};
                                           // A loading screen shows its bar once its load has begun.
                                           if (const auto* own = dynamic_cast<const LoadingUI*>(w); own != nullptr && own->LoadPending())
                                               return std::vector<int>{0};
                                           // Nor is a window whose web page is still coming.
                                           const WukGame::WukWebViewObject* view = WukGame::WukLib::CurrentWebView();
                                           if (view != nullptr && view->pageLoading()) return std::vector<int>{0};
                                           // Nor is a window the loading screen still covers.
                                           const LoadingUI* loading = mgr->GetWindow<LoadingUI>();
                                           if (loading != nullptr && loading != w && loading->IsCreated() && loading->Visible())
                                               return std::vector<int>{0};
                                           return PageTour::ShownRows(*w);
                                       }),
                                       [id = window->WindowId()] {
                                           UIManager* mgr = UISys::Mgr();
                                           return mgr == nullptr || mgr->FindWindow(id) == nullptr;
                                       });
        };
        stages.SetOnReach([](RunStages::Stage stage) {
            // The battle's middle picture comes between its start and its end.
            if (stage == RunStages::BattleEnd) Screenshots::EndSpan();
            // The start-up goes on to the version check and the download, the main scene to the login
            // service's notices, and the login to the game server and the role's data, at the network's
            // pace: their pictures are taken before any answer can show.
            const bool atOnce = stage == RunStages::StartUp || stage == RunStages::MainScene || stage == RunStages::Login ||
                                stage == RunStages::RoleCreation;
            Screenshots::TakeStage(RunStages::Name(stage), atOnce ? 0 : Screenshots::kStageDelayFrames);
            if (stage == RunStages::Battle)
                Screenshots::BeginSpan("battle-middle", [] { return static_cast<int64_t>(BattleCoreSys::Instance().GetFrameID()); });
        });
    }
    InstallServices();
    RegisterLogicSystems(LogicSysRegistry::Global());
    if (options.miniGame) {
        // The four switches of the build agree from the first frame, or the run is not the mini-game's.
        if (std::string wrong = MiniGameSwitchesDisagree(); !wrong.empty()) {
            stages.Fail("the mini-game build's switches disagree: " + wrong);
        } else {
            Engine::Debug::Log(StringFormat::Format(
                "mini-game build: the web player, the web platform on {0}, web mode, the host's config \"isH5\":1",
                options.miniGameIos ? "iOS" : "Android"));
        }
    }
    if (options.verbose) {
        const std::vector<std::string> defaults = DefaultHooks();
        std::string line = StringFormat::Format("{0} hooks at their default:", defaults.size());
        for (const std::string& name : defaults) {
            const std::string reason = DefaultHookReason(name);
            line += "\n  " + name + ": " + (reason.empty() ? std::string("no reason given, the hook should be filled") : reason);
        }
        Engine::Debug::Log(line);
    }

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    // What the frames would take at the rates asked for (the battle has a rate of its own).
    double scheduledSeconds = 0;
    FrameCost cost;
    double lastCpu = ProcessCpuMicros();
    TourTally::OnStepEnded() = [&cost](const std::string& window) { cost.StepEnded(window); };
    // The headless player's run ends by itself once it has nothing left to do.
    RunEnd end(options.frames, account.has_value());
    uint64_t hook = Engine::AddFrameHook(Engine::FrameStage::Canvas, [&scheduledSeconds, &cost, &stages, &lastCpu, &end] {
        const int rate = Engine::Application::targetFrameRate();
        scheduledSeconds += 1.0 / (rate > 0 ? rate : 60);
        const double cpu = ProcessCpuMicros();
        cost.AddFrame(FrameCost::PhaseOf(stages, HeadlessPlayer::Resting()), cpu - lastCpu);
        lastCpu = cpu;
        if (BattleScreensWiring::NoteBattleEnd() && Screenshots::Started()) HoldBattleWorld();
        if (end.Frame(stages, Screenshots::Started() && WaitsOnPace(stages)) || g_interrupted) Engine::Application::Quit();
    });

    StartStartupScene(options, stages, std::move(account));
    HeadlessPlayer::onGiveUp = [](const std::string& reason) { GiveUp(reason); };
    const double loopStart = Engine::GetClock().Now();
    // A run that takes pictures keeps its time on its frames: the same command shows the same thing at
    // the same frame however slow the machine is (tweens, smoothed motion, the battle's steps).
    int code = Engine::RunMainLoop(Screenshots::Started() ? Engine::FrameTime::Fixed : Engine::FrameTime::Measured);
    const double loopSeconds = Engine::GetClock().Now() - loopStart;
    HeadlessPlayer::onGiveUp = {};
    Engine::RemoveFrameHook(hook);
    TourTally::OnStepEnded() = {};
    // The connection goes while the network's I/O context, made after the game client, still exists.
    GameClient::Instance().Shutdown();
    // The windows go while the engine holding their objects still runs.
    UISys::Instance().ResetForTests();
    Engine::Debug::Log(ResourceSummary());
    {
        const std::vector<int32_t> missing = MissingTextIds();
        std::string line = StringFormat::Format("texts: {0} ids missing", missing.size());
        if (options.verbose) {
            for (size_t i = 0; i < missing.size(); ++i) line += (i == 0 ? ": " : ", ") + std::to_string(missing[i]);
        }
        Engine::Debug::Log(line);
    }
    for (const std::string& line : UiBindingCheck::SummaryLines()) Engine::Debug::Log(line);
    for (const std::string& line : DataMisses::SummaryLines()) Engine::Debug::Log(line);
    // Beside the configured rate, how well the loop kept time.
    Engine::Debug::Log(StringFormat::Format("stopped after {0} frames in {1:F1} s ({2:F1} per second; {3:F1} s at the rates set)",
                                            end.Frames(), loopSeconds, loopSeconds > 0 ? end.Frames() / loopSeconds : 0.0,
                                            scheduledSeconds));
    if (Screenshots::Started() && options.frames > 0)
        Engine::Debug::Log(StringFormat::Format("frame budget: {0} of {1} frames counted, {2} waited on loads, answers or another client",
                                                end.BudgetFrames(), options.frames, end.Frames() - end.BudgetFrames()));
    Engine::Debug::Log(cost.Line());
    code = end.Conclude(stages, code, g_interrupted.load());
    if (Screenshots::Started()) {
        WindowCreatedHook() = nullptr;
        MapMaskInfoItem::Clock() = nullptr;
        size_t written = Screenshots::Stop();
        Engine::Debug::Log(StringFormat::Format("{0} screenshots in {1}", written, options.screenshots.string()));
    }
    g_stages = nullptr;
    HeadlessPlayer::Stop();
    GameMain::InitInGameMode = {};
    WukGame::XGameStartup::CreateView = {};
    WukGame::DownloadUIBase::CreateView = {};
    g_startupScreen.reset();
    Engine::Shutdown();
    UnwireClock();
    Engine::SetConsoleFilter(nullptr);
    return code;
}

}  // namespace KyvGame
