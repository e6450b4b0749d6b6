#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/WebRequest.h"

namespace Engine {


// Start settings of the engine.
struct EngineConfig {
    // Everything the engine writes lies under this folder (a temporary folder in tests).
    std::filesystem::path runRoot = "run";
    // "android" (the build the game describes), "pc", or "webgl" (the mini-game build: the web player, its
    // package a folder as under pc).
    std::string profile = "android";
    std::unique_ptr<IClock> clock;  // a steady clock when empty
    // Project settings document; built-in defaults when empty.
    std::filesystem::path projectSettings;
    // Built-in resources, keyed by resource path; none when empty.
    std::filesystem::path resourcesFolder;
    // The installed package: a zip under android, a folder under pc and webgl. Defaults under the run root.
    std::filesystem::path dataPath;
    // The streaming assets of the webgl profile, a folder or a web address; dataPath + "/StreamingAssets"
    // when empty. The other profiles derive theirs from dataPath.
    std::string streamingAssetsPath;
    // The log file; runRoot/"log.txt" when empty.
    std::filesystem::path logFile;
    bool writeLogFile = true;
    // The transport for web requests; libcurl when empty.
    std::unique_ptr<IWebTransport> webTransport;
    // Extra certificate authorities for https.
    std::string caFile;
    // The font texts are drawn with in pictures of the screen; the installed one when empty.
    std::filesystem::path fontFile;
    uint32_t randomSeed = 0;  // 0: the project settings' seed
    std::string version = "1.0.0";
    std::string systemLanguage = "ChineseSimplified";
};

// Sets the engine up; an earlier engine is shut down first.
void Initialize(EngineConfig config);
// Destroys every object (with its callbacks), stops the routines and requests, closes the log file.
void Shutdown();
bool IsInitialized();

// One frame: clock, messages and due asynchronous work, fixed steps, update, routines and delayed
// calls, late update, end of frame. realDelta is capped by Time::maximumDeltaTime().
void Tick(float realDelta);
// Reaches every active behaviour's OnApplicationPause / OnApplicationFocus.
void SetPaused(bool paused);
void SetFocus(bool focused);
bool IsPaused();
// How the main loop's frames advance the engine's time.
enum class FrameTime {
    // By the clock's time since the last frame.
    Measured,
    // By one period of the target frame rate per frame, however long the frame took: what happens at a
    // frame then depends on the frames before it, not on the machine's speed.
    Fixed,
};
// The runner of the program: ticks at the target frame rate until Application::Quit.
int RunMainLoop(FrameTime frameTime = FrameTime::Measured);

// May be called from any thread; delivered at the next frame to the handler that the first active object
// of that name registered for method.
void SendNativeMessage(std::string object, std::string method, std::string text);

// The clock the engine reads.
IClock& GetClock();

}  // namespace Engine
