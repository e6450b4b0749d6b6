/*
 * Declares the static query classes through which code asks about the running application, its
 * quality level, screen, device and layers, and the plain structs that carry device and project
 * values. The classes hold no data of their own: their methods work on one state shared by the
 * process, so a change made through a setter is seen by every later caller. ProjectSettings
 * supplies the starting screen size, device identity and layers when the engine resets that state.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class RuntimePlatform { Android = 11, LinuxPlayer = 13, WebGLPlayer = 17 };
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Application {
public:
    static bool isPlaying();
    // Fixed at compile time and independent of the profile, so branches that ask for the editor
    // are not taken.
    static bool isEditor() { return false; }
    static RuntimePlatform platform();
    static bool IsPcProfile();
    // This and the other string queries return references into the shared state. A reset or a
    // setter such as SetSystemLanguage changes the text behind them, so copy a value that has to
    // outlive that.
    static const std::string& version();
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string language);
    static const std::string& dataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static const std::string& runRoot();
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Sets a flag and returns; the caller goes on running, and isPlaying() does not change.
    // Whoever runs the main loop has to ask quitRequested().
    static void Quit();
    static bool quitRequested();
    // Only http and https are opened (recorded); every other scheme is refused.
    static bool OpenURL(std::string_view url);
    // Accepted addresses in call order, duplicates included, since the last reset.
    static const std::vector<std::string>& openedUrls();
};

enum class ShadowProjection { CloseFit = 0, StableFit = 1 };

// The quality levels of the project, lowest first, each with its own shadow settings. Nothing is drawn
// here: a level change only changes what the queries answer.
class QualitySettings {
public:
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Clamped to the levels there are.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // The default argument differs from that of SetQualityLevel, but the flag has no influence on
    // the result in any of the three.
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);
    static int shadowCascades();
    static float shadowDistance();
    static ShadowProjection shadowProjection();
    static std::string_view ShadowProjectionName(ShadowProjection projection);
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi();
    // The full screen at its current resolution until SetSafeArea has been called.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

// A configurable device profile.
struct DeviceProfile {
    // The model and the unique identifier are overwritten from ProjectSettings at each reset, so
    // changing their defaults here alone does not change what a started application reports. The
    // other fields keep the values given here until SetDevice.
    std::string deviceModel = "HeadlessPhone";
    std::string deviceName = "headless";
    std::string deviceUniqueIdentifier = "0000";
    std::string operatingSystem = "Android OS 10 / API-29";
    std::string graphicsDeviceName = "Headless GPU";
    std::string graphicsDeviceVersion = "Headless Renderer 1.0";
    int systemMemorySize = 4096;
    int graphicsMemorySize = 1024;
    int processorCount = 8;
    int graphicsShaderLevel = 50;
    int supportedRenderTargetCount = 8;
    bool supportsInstancing = true;
    bool supportsImageEffects = true;
};

class SystemInfo {
public:
    static const DeviceProfile& device();
    static void SetDevice(DeviceProfile profile);
    static const std::string& deviceModel() { return device().deviceModel; }
    static const std::string& deviceUniqueIdentifier() { return device().deviceUniqueIdentifier; }
    static void Vibrate();
    static int vibrateCount();
};

// Layer names from the project settings; an unknown name gives -1.
class LayerMask {
public:
    static int NameToLayer(std::string_view name);
    // Gives an empty string for a number that has no name.
    static std::string LayerToName(int layer);
    // Combines one bit per known name; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

// The project settings the engine reads at start.
struct ProjectSettings {
    // Pairs of name and layer number. The order counts when a name or number occurs twice, because
    // lookups return the first match.
    std::vector<std::pair<std::string, int>> layers;
    std::vector<std::string> sortingLayers;
    std::vector<std::string> scenes;
    float fixedDeltaTime = 0.02f;
    uint32_t randomSeed = 1;
    // Starting size only: Screen::SetResolution changes the live size and leaves this one as it
    // was.
    int screenWidth = 1334, screenHeight = 750;
    std::string deviceModel = "HeadlessPhone", deviceUniqueId = "0000";
};
const ProjectSettings& GetProjectSettings();

}  // namespace Engine
