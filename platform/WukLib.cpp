#include "platform/WukLib.h"

#include <string>
#include <utility>

#include "core/app/BLogger.h"
#include "core/services/CoreHooks.h"
#include "core/util/CultureInfo.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "platform/SDKLib.h"
#include "platform/UrlSafety.h"
#include "platform/WukWebViewObject.h"

namespace WukGame {

namespace {

// Handles and cached answers of the current bridge; a new bridge starts them afresh.
struct WukLibState {
    uint64_t generation = 0;
    JavaObject m_engineActivity;
    JavaObject m_javaObject;  // the library object
    JavaClass m_wukLibCfgObject;
    JavaClass m_permissionObject;
    JavaObject m_platformObjJO;
    JavaClass m_wukSDKUtilObjJO;
    JavaClass m_wukVibrateObject;
    bool _initNotchinScreen = false;
    bool _isNotchinScreen = false;
    bool _inited = false;
    bool _haveVoiceImSdk = false;
    bool _haveGalleryPicker = false;
};

WukLibState& State() {
    static WukLibState state;
    if (state.generation != JavaBridge::Generation()) {
        state = WukLibState{};
        state.generation = JavaBridge::Generation();
    }
    return state;
}

// The one web view and the counter of its object names (they outlive any bridge).
Engine::Ref<WukWebViewObject> g_webView;
int WebViewNameIdx = 0;

JavaClass LoadClassCached(JavaClass& handle, std::string_view className) {
    if (!handle) {
        IJavaBridge* b = JavaBridge::Get();
        if (b != nullptr && b->LoadClass(className)) handle = JavaClass{className};
    }
    return handle;
}

// A handle that cannot be obtained counts as missing.
JavaObject TryObject(const std::function<JavaValue()>& get) {
    try {
        return JavaAs<JavaObject>(get());
    } catch (const JavaException&) {
        return {};
    }
}

template <class T>
T CallLib(std::string_view method, const JavaArgs& args, T fallback) {
    JavaObject lib = WukLib::GetLibObject();
    if (!lib) return fallback;
    return JavaAs<T>(JavaBridge::Get()->Call(lib, method, args));
}

template <class T>
T CallConfig(std::string_view method, T fallback) {
    if (!LoadClassCached(State().m_wukLibCfgObject, WukLib::kLibConfigClass)) return fallback;
    return JavaAs<T>(JavaBridge::Get()->CallStatic(WukLib::kLibConfigClass, method, {}));
}

// A device query whose failure is logged as "call wuklib X failed: ..." and gives the fallback.
std::string DeviceText(std::string_view method, const std::string& fallback) {
    JavaObject device = WukLib::GetDeviceObject();
    if (!device) return fallback;
    try {
        return JavaAs<std::string>(JavaBridge::Get()->Call(device, method, {}));
    } catch (const JavaException& e) {
        BLogger::Warning("call wuklib {0} failed: {1}", method, e.what());
        return fallback;
    }
}

bool OnVnChannel() {
    return WukLib::IsSDKVersion() && SDKLib::GetChannelName() == WukLib::VN_CHANNEL_NAME;
}

void CallThirdPlatformQuietly(std::string_view method) {
    IJavaBridge* b = JavaBridge::Get();
    if (b == nullptr) return;
    try {
        b->CallStatic(WukLib::kThirdPlatformClass, method, {});
    } catch (const JavaException&) {
    }
}

bool RefuseAddress(const std::string& url) {
    if (IsWebAddress(url)) return false;
    BLogger::Warning("web view refused an address that is not http or https");
    return true;
}

void CreateWebView() {
    std::string name = std::string(WukLib::kWebViewNamePrefix) + std::to_string(WebViewNameIdx++);
    Engine::SceneObject* go = Engine::SceneObject::Create(name);
    WukWebViewObject* view = go->AddComponent<WukWebViewObject>();
    view->Init(nullptr);
    g_webView = view;
}

}  // namespace

JavaObject WukLib::GetActivity() {
    WukLibState& s = State();
    IJavaBridge* b = JavaBridge::Get();
    if (!s.m_engineActivity && b != nullptr && b->LoadClass(kEnginePlayerClass))
        s.m_engineActivity = TryObject([&] { return b->GetStaticField(kEnginePlayerClass, "currentActivity"); });
    return s.m_engineActivity;
}

void WukLib::InitPluginHelper(std::string_view helperClass, const std::string& receiverName, JavaObject& helper,
                              bool& ready) {
    JavaObject activity = GetActivity();
    IJavaBridge* b = JavaBridge::Get();
    if (!activity || b == nullptr) return;
    // A Java failure leaves what an earlier start set.
    try {
        helper = JavaAs<JavaObject>(b->CallStatic(helperClass, "getInstance", {}));
        if (!helper) return;
        b->Call(helper, "Init", {activity, receiverName});
        ready = true;
    } catch (const JavaException&) {
    }
}

JavaObject WukLib::GetLibObject() {
    WukLibState& s = State();
    if (!s.m_javaObject) {
        JavaObject activity = GetActivity();
        if (activity) s.m_javaObject = TryObject([&] { return JavaBridge::Get()->Call(activity, "GetWukLib", {}); });
    }
    return s.m_javaObject;
}

JavaObject WukLib::GetDeviceObject() {
    JavaObject lib = GetLibObject();
    if (!lib) return {};
    return TryObject([&] { return JavaBridge::Get()->Call(lib, "GetDeviceMgr", {}); });
}

JavaClass WukLib::GetPermissionClass() { return LoadClassCached(State().m_permissionObject, kPermissionClass); }

JavaObject WukLib::GetPlatformObject() {
    WukLibState& s = State();
    IJavaBridge* b = JavaBridge::Get();
    if (!s.m_platformObjJO && b != nullptr && b->LoadClass(SDKLib::kPlatformClass))
        s.m_platformObjJO = TryObject([&] { return b->CallStatic(SDKLib::kPlatformClass, "GetPlatformObj", {}); });
    return s.m_platformObjJO;
}

std::string WukLib::GetDataDir() {
    return CallLib<std::string>("GetDataDir", {}, {});
}
int32_t WukLib::GetBatteryLevel() {
    return CallLib<int32_t>("GetBatteryLevel", {}, 0);
}
bool WukLib::IsSDKVersion() {
    return CallLib<bool>("IsSDKVersion", {}, false);
}
int32_t WukLib::GetChannelId() {
    try {
        return CallLib<int32_t>("GetChannelId", {}, 0);
    } catch (const JavaException& e) {
        BLogger::Error("{0}", e.what());
        return 0;
    }
}
int32_t WukLib::GetPackageID() {
    return CallLib<int32_t>("GetPackageID", {}, 0);
}
std::string WukLib::GetArchName() {
    try {
        return CallLib<std::string>("GetArchName", {}, {});
    } catch (const JavaException&) {
        return {};
    }
}
std::string WukLib::getIPAddress() {
    try {
        return CallLib<std::string>("getIPAddress", {}, {});
    } catch (const JavaException& e) {
        BLogger::Warning("call wuklib getIPAddress failed: {0}", e.what());
        return {};
    }
}
bool WukLib::SaveStringToClipboard(const std::string& str) {
    JavaObject lib = GetLibObject();
    if (!lib) return false;
    try {
        JavaBridge::Get()->Call(lib, "SaveStringToClipboard", {str});
        return true;
    } catch (const JavaException&) {
        return false;
    }
}
void WukLib::AddMedia(const std::string& path, const std::string& mime) {
    if (JavaObject lib = GetLibObject()) JavaBridge::Get()->Call(lib, "addMedia", {path, mime});
}
bool WukLib::ManualDownload(const std::string& url) {
    return CallLib<bool>("ManualDownload", {url}, false);
}
bool WukLib::StartDownloadProg(const std::string& url) {
    return CallLib<bool>("StartDownloadProg", {url}, false);
}
bool WukLib::InstallApk(const std::string& url) {
    return CallLib<bool>("InstallApk", {url}, false);
}
std::string WukLib::GetDownloadStateData(const std::string& url) {
    return CallLib<std::string>("GetDownloadStateData", {url}, {});
}

Bytes WukLib::LoadStreamAssetFile(const std::string& filePath) {
    std::string folder = Engine::Application::streamingAssetsPath() + "/";
    std::string relative = filePath;
    if (!folder.empty() && folder != "/") {
        for (size_t at = relative.find(folder); at != std::string::npos; at = relative.find(folder, at))
            relative.erase(at, folder.size());
    }
    if (JavaObject lib = GetLibObject()) return JavaAs<Bytes>(JavaBridge::Get()->Call(lib, "LoadStreamAssetFile", {relative}));
    std::optional<Bytes> bytes = Engine::Files::ReadAllBytes(filePath);
    return bytes ? std::move(*bytes) : Bytes{};
}

std::string WukLib::LoadStreamAssetTextFile(const std::string& filePath) {
    Bytes bytes = LoadStreamAssetFile(filePath);
    return std::string(bytes.begin(), bytes.end());
}

void WukLib::RestartApp() {
    if (JavaObject lib = GetLibObject()) JavaBridge::Get()->Call(lib, "RestartApp", {int32_t{1000}});
    DoQuit();
}

int64_t WukLib::GetStorageFreeSpaceSize() {
    JavaObject device = GetDeviceObject();
    return device ? JavaAs<int64_t>(JavaBridge::Get()->Call(device, "GetStorageFreeSpaceSize", {})) : 0;
}
std::string WukLib::GetDeviceID() {
    JavaObject device = GetDeviceObject();
    if (!device) return Engine::SystemInfo::deviceUniqueIdentifier();
    return JavaAs<std::string>(JavaBridge::Get()->Call(device, "GetDeviceID", {}));
}
std::string WukLib::GetSystemVersion() {
    return DeviceText("GetSystemVersion", Engine::SystemInfo::device().graphicsDeviceVersion);
}
std::string WukLib::GetSystemModel() {
    return DeviceText("GetSystemModel", Engine::SystemInfo::deviceModel());
}
std::string WukLib::GetGAID() {
    return DeviceText("GetGAID", Engine::SystemInfo::deviceUniqueIdentifier());
}
std::string WukLib::GetMemoryInfo() {
    return DeviceText("GetMemoryInfo", {});
}
bool WukLib::IsNotchinScreen() {
    WukLibState& s = State();
    if (!s._initNotchinScreen) {
        s._initNotchinScreen = true;
        if (JavaObject device = GetDeviceObject()) {
            try {
                s._isNotchinScreen = JavaAs<bool>(JavaBridge::Get()->Call(device, "HasNotchInScreen", {}));
            } catch (const JavaException& e) {
                BLogger::Error("{0}", e.what());
                s._isNotchinScreen = false;
            }
        }
    }
    return s._isNotchinScreen;
}

std::string WukLib::GetPlatformName() {
    return CallConfig<std::string>("GetPlatformName", {});
}
std::string WukLib::GetChannelName() {
    return CallConfig<std::string>("GetChannelName", {});
}
bool WukLib::HaveHotProgram() {
    return CallConfig<bool>("HaveHotProgram", false);
}

std::string WukLib::GetStatisticsName() {
    JavaObject platform = GetPlatformObject();
    if (platform) {
        try {
            IJavaBridge* b = JavaBridge::Get();
            return JavaAs<std::string>(b->CallStatic(b->ClassOf(platform), "GetStaticsName", {}));
        } catch (const JavaException&) {
        }
    }
    return SDKLib::GetWukSdkCfg("WukStaticsName");
}

void WukLib::RequestStoreReivew() {
    JavaObject platform = GetPlatformObject();
    if (!platform) return;
    try {
        IJavaBridge* b = JavaBridge::Get();
        b->CallStatic(b->ClassOf(platform), "RequestStoreReview", {});
    } catch (const JavaException&) {
    }
}

void WukLib::RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) {
    JavaObject platform = GetPlatformObject();
    if (!platform) return;
    try {
        IJavaBridge* b = JavaBridge::Get();
        b->CallStatic(b->ClassOf(platform), "LaunchAppDetail", {appPkg, marketPkg});
    } catch (const JavaException&) {
    }
}

std::string WukLib::getWukUUID() {
    if (!LoadClassCached(State().m_wukSDKUtilObjJO, kSdkUtilsClass)) return "empty";
    try {
        return JavaAs<std::string>(JavaBridge::Get()->CallStatic(kSdkUtilsClass, "getWukUUID", {}));
    } catch (const JavaException& e) {
        BLogger::Warning("call wuklib getWukUUID failed: {0}", e.what());
        return "empty";
    }
}

void WukLib::NativeVibrate(float time) {
    if (LoadClassCached(State().m_wukVibrateObject, kVibratorClass))
        JavaBridge::Get()->CallStatic(kVibratorClass, "StartVibrate", {time, int32_t{-1}});
}

void WukLib::DoQuit() {
    if (IJavaBridge* b = JavaBridge::Get()) {
        try {
            b->SetStaticField(kLibClass, "isFinish", true);
        } catch (const JavaException&) {
        }
    }
    Engine::Application::Quit();
}

std::string WukLib::GetLocaleLanguage() {
    const std::string cultureName = KyvGame::CultureInfo::CurrentCulture().Name();
    try {
        return SDKLib::GetLocalLanguage();
    } catch (const JavaException&) {
        return cultureName;
    }
}

std::string WukLib::GetPackageName() {
    JavaObject activity = GetActivity();
    if (!activity) return {};
    try {
        return JavaAs<std::string>(JavaBridge::Get()->Call(activity, "getPackageName", {}));
    } catch (const JavaException&) {
        return {};
    }
}

std::string WukLib::GetSdkCfg(const std::string& cfgName) {
    return SDKLib::GetWukSdkCfg(cfgName);
}

void WukLib::GetIphoneXSafeArea(float& x, float& y, float& w, float& h) {
    float width = static_cast<float>(Engine::Screen::width());
    float height = static_cast<float>(Engine::Screen::height());
    if (width <= 0) {
        x = y = 0;
        w = width;
        h = height;
        return;
    }
    float k = 2436.0f / width;
    x = 132.0f / k;
    y = 0;
    w = width - 264.0f / k;
    h = height;
}

std::string WukLib::GetIpV6Host(const std::string&, const std::string&) {
    return {};
}

void WukLib::InitSDKStatus() {
    WukLibState& s = State();
    IJavaBridge* b = JavaBridge::Get();
    s._haveVoiceImSdk = b != nullptr && b->LoadClass(kVoiceImSdkClass);
    s._haveGalleryPicker = b != nullptr && b->LoadClass(kGalleryPickerClass);
    s._inited = true;
}

bool WukLib::HaveVoiceImSdk() {
    if (!State()._inited) InitSDKStatus();
    return State()._haveVoiceImSdk;
}

bool WukLib::HaveGalleryPicker() {
    if (!State()._inited) InitSDKStatus();
    return State()._haveGalleryPicker;
}

bool WukLib::IsYsdkChannel() {
    return IsSDKVersion() && GetStatisticsName() == YSDK_CHANNEL_NAME;
}

void WukLib::OpenYsdkGift() {
    if (IsYsdkChannel()) JavaBridge::Get()->CallStatic(kImmersiveClass, "performFeature", {std::string("gift")});
}

bool WukLib::IsOppoChannelWithForum() {
    if (!IsSDKVersion()) return false;
    try {
        IJavaBridge* b = JavaBridge::Get();
        return SDKLib::GetChannelName() == OPPO_CHANNEL_NAME && b != nullptr && b->LoadClass(kThirdPlatformClass) &&
               b->HasStaticMethod(kThirdPlatformClass, "DoGetForumUrl", "");
    } catch (const JavaException&) {
        return false;
    }
}

void WukLib::OpenOppoForum() {
    if (IsOppoChannelWithForum()) CallThirdPlatformQuietly("DoGetForumUrl");
}

void WukLib::CheckVnGooglePromoRegister() {
    if (OnVnChannel()) CallThirdPlatformQuietly("CheckVnGooglePromoRegister");
}

void WukLib::GetVnPromoRegisterReward() {
    if (OnVnChannel()) CallThirdPlatformQuietly("GetVnPromoRegisterReward");
}

void WukLib::OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url) {
    if (g_webView != nullptr || RefuseAddress(url)) return;
    CreateWebView();
    g_webView->SetMargins(x, y, width, height);
    // The plug-in's view shows as soon as it is opened.
    g_webView->SetVisibility(true);
    g_webView->LoadURL(url);
}

void WukLib::OpenWebView(const std::string& url) {
    if (g_webView != nullptr && !RefuseAddress(url)) g_webView->LoadURL(url);
}

void WukLib::OpenH5WebView(const std::string& url, std::function<void(const std::string&)> callBack) {
    if (g_webView == nullptr && !RefuseAddress(url)) {
        CreateWebView();
        g_webView->LoadGamePage(url, callBack);
    }
    if (callBack) callBack(std::string());
}

void WukLib::HideWebView() {
    if (g_webView != nullptr) g_webView->SetVisibility(false);
}

void WukLib::ShowWebView() {
    if (g_webView != nullptr) g_webView->SetVisibility(true);
}

void WukLib::CloseWebView() {
    if (g_webView == nullptr) return;
    Engine::SceneObject* go = g_webView->sceneObject();
    g_webView = nullptr;
    if (KyvGame::CoreHooks::DestroyObject) {
        KyvGame::CoreHooks::DestroyObject(go, 0);
    } else {
        Engine::Destroy(go);
    }
}

WukWebViewObject* WukLib::CurrentWebView() {
    return g_webView.get();
}

}  // namespace WukGame
