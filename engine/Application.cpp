/*
 * Holds the state behind the engine's application, quality, screen, device and layer queries in
 * one process-wide AppState. LoadProjectSettings turns a JSON document into settings, and
 * ResetApplication rebuilds the whole state from those settings and the engine configuration.
 * After that the static methods read or change single fields of the state. The setters drive no
 * real display or device: they store values, and opened addresses and vibrations are recorded for
 * later queries.
 */
#include "engine/Application.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/JsonParse.h"
#include "engine/WebAddress.h"

namespace Engine {

namespace {

// The starting point for LoadProjectSettings, which overwrites just the fields its document names.
// Layer numbers are bit positions for GetMask and may have gaps: no name is given to 3, 6 or 7
// here.
ProjectSettings DefaultSettings() {
    ProjectSettings s;
    s.layers = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},      {"UI", 5},
                {"Effect", 8},  {"Actor_Atk", 9},     {"UI_Actor", 10},      {"Collider_Walk", 11}, {"Actor", 12}};
    s.sortingLayers = {"MapBackground", "Shadow", "Default", "Actor", "Actor2", "Actor3", "reserve1"};
    s.scenes = {"SceneRelease", "SceneMain", "Scene_obbdownload"};
    return s;
}

// The initial values hold until ResetApplication runs, and it returns to them for each field it
// does not set itself, such as the frame rate, the quality level and the safe area.
struct AppState {
    bool playing = false;
    bool pc = false;
    bool webgl = false;
    std::string version = "1.0.0";
    std::string language = "ChineseSimplified";
    std::string runRoot, dataPath, streamingAssetsPath, persistentDataPath, temporaryCachePath;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    // An index into kQualityLevels and names(): 3 is "High", with 2 cascades and a distance of 40.
    int qualityLevel = 3;
    bool quit = false;
    std::vector<std::string> urls;
    int width = 1334, height = 750;
    Rect safeArea{0, 0, 1334, 750};
    bool safeAreaSet = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autoPortrait = false, autoPortraitDown = false, autoLandLeft = true, autoLandRight = true;
    int sleepTimeout = -2;
    DeviceProfile device;
    int vibrations = 0;
    ProjectSettings settings = DefaultSettings();
};

// The state is built on first use, so a call made while other static objects are being constructed
// still finds it ready. Access takes no lock.
AppState& App() {
    static AppState state;
    return state;
}

// Resolves "." and ".." in the text alone, without looking at the disk, and writes forward
// slashes: "run/./a/../b" becomes "run/b".
std::string GenericPath(const std::filesystem::path& p) { return p.lexically_normal().generic_string(); }

}  // namespace

namespace detail {

// Reads the project settings document; an unreadable document keeps the defaults and is logged.
ProjectSettings LoadProjectSettings(const std::filesystem::path& path) {
    ProjectSettings s = DefaultSettings();
    // An empty path means that no document was configured, so the defaults are returned without an
    // error in the log.
    if (path.empty()) return s;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Project settings not found: " + path.string());
        return s;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    std::optional<nlohmann::json> parsed = ParseJson(text, error);
    if (!parsed || !parsed->is_object()) {
        Debug::LogError("Project settings are not a JSON object: " + path.string());
        return s;
    }
    nlohmann::json& j = *parsed;
    // Fields are read in a fixed order, and a field of the wrong type ends the reading. What was
    // read before it stays and the rest keeps its defaults: if "sortingLayers" is a number, the
    // layers from the document are kept while the scenes stay at their defaults.
    try {
        if (j.contains("layers")) {
            // The document's layers replace the default ones and are not merged with them, so a
            // default name that it leaves out becomes unknown. Entries that are not integers from
            // 0 to 31 are dropped without a log line, since GetMask uses the number as a bit
            // position in a 32-bit mask.
            s.layers.clear();
            for (auto& [name, value] : j["layers"].items())
                if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 32)
                    s.layers.emplace_back(name, value.get<int>());
        }
        if (j.contains("sortingLayers")) s.sortingLayers = j["sortingLayers"].get<std::vector<std::string>>();
        if (j.contains("scenes")) s.scenes = j["scenes"].get<std::vector<std::string>>();
        // value() falls back to its second argument when the key is missing, so a "time" object
        // without "fixedDeltaTime" changes nothing. It throws when "time" itself is not an object,
        // which leads to the catch below.
        if (j.contains("time")) s.fixedDeltaTime = j["time"].value("fixedDeltaTime", s.fixedDeltaTime);
        if (j.contains("random")) s.randomSeed = j["random"].value("seed", s.randomSeed);
        if (j.contains("device")) {
            s.deviceModel = j["device"].value("model", s.deviceModel);
            s.deviceUniqueId = j["device"].value("uniqueId", s.deviceUniqueId);
        }
        if (j.contains("screen")) {
            s.screenWidth = j["screen"].value("width", s.screenWidth);
            s.screenHeight = j["screen"].value("height", s.screenHeight);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Project settings have a field of the wrong type: ") + e.what());
    }
    return s;
}

void ResetApplication(const EngineConfig& config, ProjectSettings settings) {
    AppState& a = App();
    // Wipes everything from an earlier run first: recorded addresses, vibration count, quit
    // request, safe area and quality level. Values assigned before this line would be lost.
    a = AppState();
    a.playing = true;
    // Both flags come from the same string, so at most one is set; a profile that is neither "pc"
    // nor "webgl" gets the Android paths and platform.
    a.pc = config.profile == "pc";
    a.webgl = config.profile == "webgl";
    a.version = config.version;
    a.language = config.systemLanguage;
    // A relative run root is resolved against the current working directory here, once, so later
    // changes of that directory do not move the paths derived from it.
    std::filesystem::path root = std::filesystem::absolute(config.runRoot).lexically_normal();
    a.runRoot = GenericPath(root);
    a.persistentDataPath = GenericPath(root / "persistent");
    a.temporaryCachePath = GenericPath(root / "cache");
    if (a.pc || a.webgl) {
        // A web build's package is the mini-game's own folder, its streaming assets beside its code.
        a.dataPath = GenericPath(config.dataPath.empty() ? root / "package" / "Data" : std::filesystem::absolute(config.dataPath));
        a.streamingAssetsPath = a.dataPath + "/StreamingAssets";
        // The configured address is taken as it is, without passing through GenericPath. The pc
        // profile ignores this setting.
        if (a.webgl && !config.streamingAssetsPath.empty()) a.streamingAssetsPath = config.streamingAssetsPath;
    } else {
        a.dataPath = GenericPath(config.dataPath.empty() ? root / "package" / "base.apk" : std::filesystem::absolute(config.dataPath));
        a.streamingAssetsPath = "jar:file://" + a.dataPath + "!/assets";
    }
    a.width = settings.screenWidth;
    a.height = settings.screenHeight;
    a.device.deviceModel = settings.deviceModel;
    a.device.deviceUniqueIdentifier = settings.deviceUniqueId;
    // The move comes last because the screen size and device fields above are still read from
    // settings.
    a.settings = std::move(settings);
}

// Clears just the playing flag; the other queries keep answering with the state of the stopped run
// until the next reset.
void StopApplication() { App().playing = false; }

}  // namespace detail

// The reference points into the shared state, so the next ResetApplication changes what it shows.
// Copy the settings to keep them across a restart.
const ProjectSettings& GetProjectSettings() { return App().settings; }

bool Application::isPlaying() { return App().playing; }
RuntimePlatform Application::platform() {
    if (App().webgl) return RuntimePlatform::WebGLPlayer;
    return App().pc ? RuntimePlatform::LinuxPlayer : RuntimePlatform::Android;
}
bool Application::IsPcProfile() { return App().pc; }
const std::string& Application::version() { return App().version; }
const std::string& Application::systemLanguage() { return App().language; }
void Application::SetSystemLanguage(std::string language) { App().language = std::move(language); }
const std::string& Application::dataPath() { return App().dataPath; }
const std::string& Application::streamingAssetsPath() { return App().streamingAssetsPath; }
const std::string& Application::persistentDataPath() { return App().persistentDataPath; }
const std::string& Application::temporaryCachePath() { return App().temporaryCachePath; }
const std::string& Application::runRoot() { return App().runRoot; }
NetworkReachability Application::internetReachability() { return App().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { App().reachability = r; }
int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
void Application::Quit() { App().quit = true; }
bool Application::quitRequested() { return App().quit; }

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("OpenURL refused an address that is not a plain http or https address: " + std::string(url));
        return false;
    }
    // Stores a copy, because the view may refer to text that ends with the call. Repeated
    // addresses are recorded each time.
    App().urls.emplace_back(url);
    return true;
}

const std::vector<std::string>& Application::openedUrls() { return App().urls; }

int QualitySettings::vSyncCount() { return App().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { App().vSyncCount = count; }

namespace {

struct QualityLevel {
    int shadowCascades;
    float shadowDistance;
    ShadowProjection projection;
};

// Ordered like names(): entry i holds the settings of name i, so a level added or moved in one
// list must be changed in the other too.
constexpr QualityLevel kQualityLevels[] = {
    {1, 15, ShadowProjection::StableFit}, {1, 20, ShadowProjection::StableFit}, {1, 20, ShadowProjection::StableFit},
    {2, 40, ShadowProjection::StableFit}, {2, 70, ShadowProjection::StableFit}, {4, 150, ShadowProjection::StableFit},
};

// Does no range check; it relies on SetQualityLevel, the one place that changes the index, to keep
// it inside the table.
const QualityLevel& CurrentQuality() { return kQualityLevels[App().qualityLevel]; }

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> kNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return kNames;
}

int QualitySettings::GetQualityLevel() { return App().qualityLevel; }

void QualitySettings::SetQualityLevel(int index, bool) {
    // With six levels the index ends up in 0 to 5: 9 becomes 5 and -1 becomes 0. IncreaseLevel and
    // DecreaseLevel rely on this and simply stay put at either end. The cast gives std::clamp
    // three arguments of one type.
    App().qualityLevel = std::clamp(index, 0, static_cast<int>(std::size(kQualityLevels)) - 1);
}

void QualitySettings::IncreaseLevel(bool applyExpensiveChanges) { SetQualityLevel(App().qualityLevel + 1, applyExpensiveChanges); }
void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) { SetQualityLevel(App().qualityLevel - 1, applyExpensiveChanges); }
int QualitySettings::shadowCascades() { return CurrentQuality().shadowCascades; }
float QualitySettings::shadowDistance() { return CurrentQuality().shadowDistance; }
ShadowProjection QualitySettings::shadowProjection() { return CurrentQuality().projection; }

std::string_view QualitySettings::ShadowProjectionName(ShadowProjection projection) {
    return projection == ShadowProjection::CloseFit ? "CloseFit" : "StableFit";
}

int Screen::width() { return App().width; }
int Screen::height() { return App().height; }
void Screen::SetResolution(int width, int height) {
    App().width = width;
    App().height = height;
}
float Screen::dpi() { return 320; }
// Until SetSafeArea is called the area follows the resolution, so SetResolution(800, 600) makes it
// (0, 0, 800, 600). Afterwards the given area stays, even if the resolution changes, until the
// next reset.
Rect Screen::safeArea() {
    const AppState& a = App();
    return a.safeAreaSet ? a.safeArea : Rect(0, 0, float(a.width), float(a.height));
}
void Screen::SetSafeArea(Rect area) {
    App().safeArea = area;
    App().safeAreaSet = true;
}
ScreenOrientation Screen::orientation() { return App().orientation; }
void Screen::SetOrientation(ScreenOrientation o) { App().orientation = o; }
bool Screen::autorotateToPortrait() { return App().autoPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return App().autoPortraitDown; }
bool Screen::autorotateToLandscapeLeft() { return App().autoLandLeft; }
bool Screen::autorotateToLandscapeRight() { return App().autoLandRight; }
void Screen::SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    AppState& a = App();
    a.autoPortrait = portrait;
    a.autoPortraitDown = portraitUpsideDown;
    a.autoLandLeft = landscapeLeft;
    a.autoLandRight = landscapeRight;
}
int Screen::sleepTimeout() { return App().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { App().sleepTimeout = value; }

const DeviceProfile& SystemInfo::device() { return App().device; }
// Replaces the whole profile, including the model and identifier that ResetApplication took from
// the project settings.
void SystemInfo::SetDevice(DeviceProfile profile) { App().device = std::move(profile); }
void SystemInfo::Vibrate() { ++App().vibrations; }
int SystemInfo::vibrateCount() { return App().vibrations; }

// Names are compared exactly, including case, and the first match in list order wins.
int LayerMask::NameToLayer(std::string_view name) {
    for (auto& [n, layer] : App().settings.layers)
        if (n == name) return layer;
    return -1;
}

// Gives an empty string for a number without a name, such as 3 in the default layers.
std::string LayerMask::LayerToName(int layer) {
    for (auto& [n, l] : App().settings.layers)
        if (l == layer) return n;
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // Unknown names are left out, which also avoids a shift by -1. With the default layers,
        // "UI" and "Water" give 32 + 16 = 48, and a list of unknown names alone gives 0.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace Engine
