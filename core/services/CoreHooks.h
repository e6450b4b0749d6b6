#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace KyvGame {

// The services of higher layers that core calls (platform bridge, crash reporter, start-up scene,
// resource facade, UI tips, texts, GM switches). Each is installed from app/ when its layer exists;
// an empty one answers as that layer's facade does with no service registered: the empty text, 0,
// false, or nothing.
struct CoreHooks {
    // Platform bridge.
    static inline std::function<std::string()> GetStatisticsName;
    static inline std::function<int32_t()> GetPackageID;
    static inline std::function<bool()> HaveHotProgram;
    static inline std::function<bool()> IsSDKVersion;
    static inline std::function<bool()> IsNotchinScreen;
    // Marks the bridge as finishing, then quits; when empty the engine application quits.
    static inline std::function<void()> DoQuit;
    static inline std::function<void()> RestartApp;
    // Mini-game facade.
    static inline std::function<bool()> IsMiniGame;
    // Crash reporter.
    static inline std::function<void(std::string_view exception, std::string_view message, std::string_view stackTrace)>
        ReportException;
    // Log-report service of the web build: a fatal line of the game logger (exception, message).
    static inline std::function<void(std::string_view exception, std::string_view message)> ReportFatalLog;
    // Skeletal animation runtime of the web build.
    static inline std::function<void(float frameRate)> SetWebGLFrameRate;
    // Start-up scene: destroys its UI root.
    static inline std::function<void()> DestroyStartupGo;
    // Resource facade: destroys (or pools) an engine object after `delay` seconds; runs a full
    // garbage collection.
    static inline std::function<void(Engine::Object* obj, float delay)> DestroyObject;
    static inline std::function<void()> CollectGC;
    // Resource facade: loads the asset at a resource path synchronously; when empty, the engine's
    // built-in resources answer.
    static inline std::function<Engine::Object*(const std::string& path)> LoadResourceAsset;
    // UI: a short tip.
    static inline std::function<void(const std::string& text)> ShowTipMsg;
    static void ShowTip(const std::string& text) {
        if (ShowTipMsg) ShowTipMsg(text);
    }
    // Text table: the text of an id.
    static inline std::function<std::string(int32_t textId)> GetText;
    // GM switches.
    static inline std::function<bool()> DebugNotchScreen;
    static inline std::function<bool()> DebugWXScreen;

    // Empties every hook (tests).
    static void ResetAll();
};

}  // namespace KyvGame
