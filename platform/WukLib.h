#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "platform/WukLibInterfaces.h"
#include "platform/bridge/JavaBridge.h"

namespace WukGame {

class WukWebViewObject;

// The native library on Android: device and build queries, downloads, the data directory, packaged
// assets, store review, clipboard, vibration, quit and restart, a few channel calls and the web view.
// Each call reaches one of the Java handles below; a missing handle gives the call's fallback, and
// Java failures are caught only where a call may fail quietly.
class WukLib {
public:
    // The Java side's call contract.
    static constexpr std::string_view kEnginePlayerClass = "engine.android.EnginePlayer";
    static constexpr std::string_view kLibConfigClass = "com.brakka.wuklib.WukLibConfig";
    static constexpr std::string_view kSdkUtilsClass = "com.brakka.wuksdk.util.WukSdkUtils";
    static constexpr std::string_view kVibratorClass = "com.brakka.wuklib.VibratorMgr";
    static constexpr std::string_view kPermissionClass = "com.brakka.utils.XXPermissionHelper";
    static constexpr std::string_view kLibClass = "com.brakka.wuklib.WukLib";
    static constexpr std::string_view kThirdPlatformClass = "com.brakka.thirdPlatform.ThirdPlatform";
    static constexpr std::string_view kImmersiveClass = "com.brakka.thirdPlatform.YSdkImmersiveHelper";
    // The plug-ins whose presence the probe checks.
    static constexpr std::string_view kVoiceImSdkClass = "voiceim.sdk.VoiceImEngine";
    static constexpr std::string_view kGalleryPickerClass = "gallery.picker.MediaPicker";

    static constexpr std::string_view YSDK_CHANNEL_NAME = "ysdk";
    static constexpr std::string_view OPPO_CHANNEL_NAME = "oppo";
    static constexpr std::string_view VN_CHANNEL_NAME = "vn";
    // Web-view objects are named this followed by a counter.
    static constexpr std::string_view kWebViewNamePrefix = "WukWebView_";

    // Library object.
    static std::string GetDataDir();
    static int32_t GetBatteryLevel();
    static bool IsSDKVersion();
    static int32_t GetChannelId();
    static int32_t GetPackageID();
    static std::string GetArchName();
    static std::string getIPAddress();
    static bool SaveStringToClipboard(const std::string& str);
    static void AddMedia(const std::string& path, const std::string& mime);
    static bool ManualDownload(const std::string& url);
    static bool StartDownloadProg(const std::string& url);
    static bool InstallApk(const std::string& url);
    static std::string GetDownloadStateData(const std::string& url);
    static Bytes LoadStreamAssetFile(const std::string& filePath);
    static std::string LoadStreamAssetTextFile(const std::string& filePath);
    static void RestartApp();

    // Device object.
    static int64_t GetStorageFreeSpaceSize();
    static std::string GetDeviceID();
    static std::string GetSystemVersion();
    static std::string GetSystemModel();
    static std::string GetGAID();
    static std::string GetMemoryInfo();
    static bool IsNotchinScreen();

    // Classes.
    static std::string GetPlatformName();
    static std::string GetChannelName();
    static bool HaveHotProgram();
    static std::string GetStatisticsName();
    static void RequestStoreReivew();
    static void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg);
    static std::string getWukUUID();
    static void NativeVibrate(float time);
    // Marks the Java library as finishing, then quits the application.
    static void DoQuit();

    static std::string GetLocaleLanguage();
    static std::string GetPackageName();
    static std::string GetSdkCfg(const std::string& cfgName);
    // Margins of 132/2436 of the screen width left and right.
    static void GetIphoneXSafeArea(float& x, float& y, float& w, float& h);
    static std::string GetIpV6Host(const std::string& host, const std::string& port);
    static bool HaveVoiceImSdk();
    static bool HaveGalleryPicker();
    static bool IsYsdkChannel();
    static void OpenYsdkGift();
    static bool IsOppoChannelWithForum();
    static void OpenOppoForum();
    static void CheckVnGooglePromoRegister();
    static void GetVnPromoRegisterReward();

    // Web view: at most one at a time. Only http and https addresses are opened.
    static void OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url);
    static void OpenWebView(const std::string& url);
    static void OpenH5WebView(const std::string& url, std::function<void(const std::string&)> callBack);
    static void HideWebView();
    static void ShowWebView();
    static void CloseWebView();
    static WukWebViewObject* CurrentWebView();

    // Handles, made on first use and kept (the device object is fetched on every call).
    static JavaObject GetActivity();
    // Starts a plug-in helper: with the activity, helper becomes the instance ("getInstance" of its class)
    // and, when there is one, it is initialised with the activity and the name of the object that
    // receives its messages, and ready is set. Without activity or bridge, or on a Java failure, what
    // the call had not reached stays as it was.
    static void InitPluginHelper(std::string_view helperClass, const std::string& receiverName, JavaObject& helper,
                                 bool& ready);
    static JavaObject GetLibObject();
    static JavaObject GetDeviceObject();
    static JavaObject GetPlatformObject();
    // The permission class, loaded once (no caller in the game).
    static JavaClass GetPermissionClass();

private:
    static void InitSDKStatus();
};

}  // namespace WukGame
