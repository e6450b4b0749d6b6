#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "startup/release/StartupUI.h"
#include "startup/vfs/VfsSystem.h"

namespace Engine {
class SceneObject;
}

namespace WukGame {

class XGameStartup;

// What the start-up needs from layers above it (the platform bridge, analytics, the crash reporter) and
// from the bundle layer that is built later. app/ fills them; an empty hook answers as the platform's
// facade does without a service (none, 0, false or nothing), except where said.
struct StartupHooks {
    // Platform bridge.
    static inline std::function<std::string()> GetDataDir;
    static inline std::function<std::string()> GetPlatformName;
    // A file inside the installed package's streaming assets, by its full address.
    static inline std::function<std::optional<std::vector<uint8_t>>(const std::string& filePath)> LoadStreamAssetFile;
    static inline std::function<std::string()> GetArchName;
    static inline std::function<int64_t()> GetStorageFreeSpaceSize;
    static inline std::function<bool(const std::string& url)> StartDownloadProg;
    static inline std::function<bool(const std::string& url)> InstallApk;
    static inline std::function<std::optional<std::string>(const std::string& url)> GetDownloadStateData;
    // The 7z extractor; empty: our own (SevenZip::Extract).
    static inline std::function<int32_t(const std::string& filePath, const std::string& exctractionPath, bool largeFiles,
                                        bool fullPaths, const std::string& entry)>
        Decompress7zip;
    static inline std::function<void()> OnUpgrade;
    static inline std::function<void()> OnUpgradeSuc;

    // Analytics, each event once per installation; duration is negative when the event has none.
    static inline std::function<void(const std::string& eventName, float duration, const std::string& error)> ReportEvent;
    // Crash reporter.
    static inline std::function<void(const std::string& channelName, const std::string& assetVersion)> InitCrashReport;

    // The service registration, once per process.
    static inline std::function<void()> InitServices;
    // The platform bridge's native manager, once per process; the main scenes make it before the services.
    static inline std::function<void()> InitNativeMgr;
    // The engine's level of detail, set to medium when the main scene starts.
    static inline std::function<void()> SetMediumLodLevel;

    // The web build's file-system driver over its asset list (the platform layer's); empty or null:
    // the web file system has no driver.
    static inline std::function<std::unique_ptr<IVfsDriver>()> CreateWebGLVfsDriver;
    // The web build's start-up on the web player, run by the start-up behaviour in place of the
    // phone's from the base config on (the platform layer's); empty: the phone's runs there too.
    static inline std::function<Engine::Routine(XGameStartup& startup)> StartWebGLGame;
    // The screen of a host that brings its own start-up objects (XGameStartup::RunByHybrid): a view over
    // the children of `root`, kept by the start-up behaviour (the UI framework's).
    static inline std::function<std::unique_ptr<IStartupScreenView>(Engine::SceneObject& root)> CreateHybridView;

    // Bundle layer: the loader's start-up routine, which the start-up waits for and which sets *inited
    // when the loader is ready (empty: ready; the client's is AssetBundleLoader::StartupInit).
    static inline std::function<Engine::Routine(std::shared_ptr<bool> inited)> InitAssetBundleLoader;

    // Empties every hook (tests).
    static void ResetAll();

    // Callers' forms with the defaults above.
    static std::string DataDir() { return GetDataDir ? GetDataDir() : std::string(); }
    static void Report(const std::string& eventName, float duration = -1, const std::string& error = {}) {
        if (ReportEvent) ReportEvent(eventName, duration, error);
    }
};

}  // namespace WukGame
