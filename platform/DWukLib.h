#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/services/BaseClsTemplate.h"
#include "platform/WukLibInterfaces.h"

namespace WukGame {

// Facade of the native library and platform SDK. Without a registered service every operation
// answers its fixed default: 100 for the battery, true for SupportSwitchAccount, "empty" for
// getWukUUID, zeros, false or the empty text for the rest, and does nothing else.
class DWukLib : public BaseClsTemplate<IWukLib> {
public:
    static int32_t GetBattaryLevel();
    static void RestartApp();
    static std::string GetDeviceID();
    static std::string GetSystemVersion();
    static std::string GetSystemModel();
    static std::string GetGAID();
    static std::string GetMemoryInfo();
    static bool IsNotchinScreen();
    static void GetIphoneXSafeArea(float& x, float& y, float& w, float& h);
    static std::string GetPackageName();
    static std::string GetArchName();
    static std::string GetLocaleLanguage();
    static bool IsSDKVersion();
    static std::string GetChannelName();
    static std::string GetStatisticsName();
    static int32_t GetPackageID();
    static bool Login();
    static void GameToPlatformLogout();
    static void DealMessage(int32_t type, const std::string& mess);
    static bool ExitGame();
    static void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                    const std::string& callbackUrl, int32_t num, float money, const std::string& ext);
    static void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                          const std::string& roleId, const std::string& notifyUrl, const std::string& uin);
    static void SendCode(const std::string& mobile);
    static bool SupportSwitchAccount();
    static std::string GetSdkCountryInfo();
    static void ReqSpringGameFBAct(int32_t actType, bool isGetAwardBtn);
    static bool HaveGalleryPicker();
    static void RequestStoreReivew();
    static void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg);
    static bool IsYsdkChannel();
    static void OpenYsdkGift();
    static bool IsOppoChannelWithForum();
    static void OpenOppoForum();
    static bool SaveStringToClipboard(const std::string& str);
    static void WechatShare(const std::string& imgPath, int32_t shareType);
    static std::string GetSdkCfg(const std::string& cfgName);
    static void AddMedia(const std::string& filePath, const std::string& mime);
    static void CheckVnGooglePromoRegister();
    static void GetVnPromoRegisterReward();
    static int32_t GetChannelId();
    static std::string getIPAddress();
    static bool HaveHotProgram();
    static std::string getWukUUID();
    static void NativeVibrate(float time);

    // Whether the platform shows its own user agreement ("NeedShowUserPrivcy").
    static bool NeedShowUserPrivcy();
    // The platform's page: "user" (agreement) or "yinsi" (privacy policy).
    static void ShowUserPrivcyView(const std::string& type);
};

// Facade of the in-app web view; nothing happens without a service.
class DWebView : public BaseClsTemplate<IWebView> {
public:
    static void OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url);
    static void OpenWebView(const std::string& url);
    static void CloseWebView();
    static void HideWebView();
    static void ShowWebView();
    static void UpdateWebViewCanVisible(bool canVisible);
    static void OpenH5GameWebView(const std::string& url, std::function<void(const std::string&)> callback);
};

// Facade of rewarded videos. Without a service HaveAdLib is true but nothing is forwarded.
class DWukAdLib : public BaseClsTemplate<IWukAdLib> {
public:
    static void Init(ADCallbackInterface* callback);
    static void ShowVideoAd(const std::string& param);
    static bool HaveAdLib();
    // Forwarded only while HaveAdLib is true.
    static void LoadAdReadyEvent(const std::string& param);
    static void PrepareGameLoadAd(const std::string& prepareParams, const std::string& cruxParams);
};

// Facade of the share service. Without a service HaveShareLib is true.
class DWukShareLib : public BaseClsTemplate<IWukShareLib> {
public:
    static void Init(ShareCallbackInterface* callback);
    static void ShowShare(const std::string& param);
    static bool HaveShareLib();
};

// Holds the start-up services object (read directly by the start-up). Not owned.
class WukLibUtil {
public:
    static void SetWukLib(IWukLibNative* wukLibNative) { m_wukLibNative = wukLibNative; }
    static IWukLibNative* GetWukLib() { return m_wukLibNative; }

private:
    static inline IWukLibNative* m_wukLibNative = nullptr;
};

}  // namespace WukGame
