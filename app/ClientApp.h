#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/HeadlessPlayer.h"
#include "engine/Routine.h"
#include "app/RunStages.h"

namespace KyvGame {

class LogicSysRegistry;

// The composition root of the client: installs the services, wires the engine's clock into core,
// enters the logic systems that this build has, and starts the main scene's script.
class ClientApp {
public:
    struct Options {
        // Frames to run before stopping; 0 or less runs until interrupted.
        int frames = 0;
        // Everything the engine writes goes under this folder.
        std::filesystem::path runRoot = "run";
        // The installed package (zip) and the folder of built-in resources; none when empty.
        std::filesystem::path package;
        std::filesystem::path resources;
        // Replaces the package's version-check address (the update server to use).
        std::string versionUrl;
        // The base address of the login services (authentication, directory, notices); replaces the
        // origin of every service path of the platform info.
        std::string loginUrl;
        // The analytics collection host (with a port); replaces the stored and built-in setting.
        std::string eventLogHost;
        // An account file ({"uuid", "passwd"}): a headless player logs in with it and plays the login
        // screens.
        std::string accountFile;
        // Pictures of the screen go here, one per stage reached and per window the tour opens; none
        // when empty.
        std::filesystem::path screenshots;
        // The font texts are drawn with in those pictures; the installed one when empty.
        std::filesystem::path font;
        // Prints the hooks still at their default once at start.
        bool verbose = false;
        // The tour presses every tab of the windows it opens and logs the page each shows.
        bool pages = false;
        // Presses the start-up dialogs' default button by itself (also when an account file is given:
        // the headless player drives the run); otherwise they wait for a click.
        bool autoConfirm = false;
        // Prints the usage and stops.
        bool help = false;
        // Runs as the mini-game build on the web player, over the stand-in mini-game host (on an iPhone
        // with "--mini-game ios").
        bool miniGame = false;
        bool miniGameIos = false;
    };

    // The build the client runs as: the phone's, or the mini-game build on the web player over the
    // stand-in host, on an iPhone or an Android phone. Chosen before the services are installed; the
    // version-check address goes into the host's configuration text.
    struct Build {
        bool miniGame = false;
        bool ios = false;
        std::string versionUrl;
    };
    static void SetBuild(Build build);
    static const Build& CurrentBuild();
    // The host's configuration text: the mini-game package's base config, its version-check address
    // replaced by the one given and its other addresses on that check's server moved with it.
    static std::string MiniGameConfigText(const std::string& packageConfig, const std::string& versionUrl);
    // Whether the four switches of the mini-game build agree: the engine's web player, the web
    // platform service on the host's phone system, the web mode of the resources and a registered host
    // whose configuration text says "isH5":1. Empty when they do, else what disagrees.
    static std::string MiniGameSwitchesDisagree();

    // Reads "--frames N", "--run-root DIR", "--package FILE", "--resources DIR", "--version-url URL",
    // "--login-url URL", "--account-file FILE", "--auto-confirm", "--screenshots DIR", "--font FILE",
    // "--verbose", "--pages", "--mini-game [ios|android]" and "--help"; false with a message for anything
    // else, an option's value missing or another option in its place.
    static bool ParseArguments(int argc, const char* const* argv, Options& options, std::string& error);
    // The options in a few lines, for --help and argument errors.
    static std::string Usage();

    // The framework logger's engine sink at level 31, then the service implementations, once per process.
    static void InstallServices();
    // Empties the service slots InstallServices filled and lets it run again (tests: each leaves the
    // locator as it found it; the game installs once per process).
    static void UninstallServicesForTests();
    // The config tables through the resource facade, the text table and the text hook.
    static void InstallTableReaders();
    // The resource facade (ResourcesImp) and what the layers below ask of it: the UI's templates, core's
    // resource hooks, the bundle loader and scene-bundle steps of the start-up, the bundle pool's queries
    // and the application core's resource setup.
    static void InstallResources();
    // Counts, from now on, the loads the built-in resources answer once the bundles are open, each path
    // logged once as a warning (the engine forgets the watch when it restarts).
    static void WatchBuiltinFallbacks();
    static int BuiltinFallbackCount();
    // "resources: N bundles opened, M built-in fallbacks".
    static std::string ResourceSummary();
    // Bundle mode without the start-up scene, as the start-up enters it: the bundle settings, the file
    // system over the external folder and the package, the loader and the persistent bundles. Sets *ready.
    static Engine::Routine EnterBundleMode(std::shared_ptr<bool> ready);
    // The platform bridge over its stand-ins, the services behind it and core's platform hooks; in the
    // mini-game build also the stand-in host (pumped every frame), the web preload helper and the web
    // log report.
    static void InstallPlatform();
    // The start-up's platform, analytics and crash-reporter hooks, and the platform's 7z extractor.
    static void InstallStartupHooks();
    // Core's clock reads the engine's.
    static void WireClock();
    static void UnwireClock();
    // The logic systems of the layers built so far.
    static void RegisterLogicSystems(LogicSysRegistry& registry);
    // The battle session and driver: their logic systems, the battle requests' module and the hooks
    // of the lower layers they answer.
    static void RegisterBattle(LogicSysRegistry& registry);
    // The hooks and services the lower layers leave for higher ones that are still at their default,
    // by name, from every hook table.
    static std::vector<std::string> DefaultHooks();
    // Why a hook stays at its default (its answer lies outside this client: a phone platform, the
    // mini-game host, the engine's editor); empty for a hook that should have been filled.
    static std::string DefaultHookReason(std::string_view name);
    // The start-up scene: the scene documents, the version-check address, then XGameStartup, which
    // unpacks, checks the version, updates and enters the main scene, whose GameMain starts the logic.
    // A headless player plays the login screens with the account when one is given.
    static void StartStartupScene(const Options& options, RunStages& stages,
                                  std::optional<HeadlessPlayer::Account> account = std::nullopt);
    // The stages of the current run (null outside Run).
    static RunStages* Stages();

    // The main scene's start-up without loading the scene: GameMain's steps at once, then the
    // application behaviour and the game logic. Logs the logic systems that were initialised, in order.
    static void StartMainScene();
    // The application behaviour and the game logic; logs the logic systems initialised, in order.
    static void StartGameLogic();

    // The whole program on an engine it sets up and shuts down; the exit code. A run limited by
    // frames fails (1) naming the first stage of this build that was not reached.
    static int Run(const Options& options);
};

}  // namespace KyvGame
