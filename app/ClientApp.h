#pragma once

#include <filesystem>
#include <string>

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
    };

    // Reads "--frames N" and "--run-root DIR"; false with a message for anything else.
    static bool ParseArguments(int argc, const char* const* argv, Options& options, std::string& error);

    // The framework logger's engine sink at level 31, then the service implementations, once per process.
    static void InstallServices();
    // The platform bridge over its stand-ins, the services behind it and core's platform hooks.
    static void InstallPlatform();
    // The start-up's platform, analytics and crash-reporter hooks, and the platform's 7z extractor.
    static void InstallStartupHooks();
    // Core's clock reads the engine's.
    static void WireClock();
    static void UnwireClock();
    // The logic systems of the layers built so far.
    static void RegisterLogicSystems(LogicSysRegistry& registry);
    // The main scene's start-up: frame rate, physics step, then the application behaviour and the
    // game logic. Logs the logic systems that were initialised, in order.
    static void StartMainScene();

    // The whole program on an engine it sets up and shuts down; the exit code.
    static int Run(const Options& options);
};

}  // namespace KyvGame
