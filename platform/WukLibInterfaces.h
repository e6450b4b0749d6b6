/*
 * Declares the abstract services through which the game reaches the platform, so that callers
 * depend on these types and not on the Java bridge. Calls run from the game into a service; the
 * two callback interfaces run the other way and bring advert and share results back. One object
 * may stand behind several services: WukLibNative implements five of them, and WukNativeMgr::Init
 * registers it for each. The advert and share services take their callback in Init, so that call
 * comes before the ones whose results are wanted.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace Engine {
// A forward declaration is enough because this header only passes Engine::Object by pointer; code
// that uses the object itself needs its full definition.
class Object;
}

namespace WukGame {

using Bytes = std::vector<uint8_t>;
using TextArgs = std::vector<std::string>;

// The start-up services used before the game's own systems run; reached through WukLibUtil.
class IWukLibNative {
public:
    virtual ~IWukLibNative() = default;
    virtual std::string GetDownloadStateData(const std::string& url) = 0;
    virtual bool StartDownloadProg(const std::string& url) = 0;
    virtual bool ManualDownload(const std::string& url) = 0;
    virtual bool InstallApk(const std::string& url) = 0;
    virtual int64_t GetStorageFreeSpaceSize() = 0;
    // The empty text when there is no data directory.
    virtual std::string GetDataDir() = 0;
    // The result is a status code: WukLibNative gives -1 when no extractor is installed and
    // otherwise passes on the extractor's own value.
    virtual int32_t Decompress7zip(const std::string& filePath, const std::string& exctractionPath, bool largeFiles,
                                   bool fullPaths, const std::string& entry, const Bytes& FileBuffer) = 0;
    virtual Bytes LoadStreamAssetFile(const std::string& filePath) = 0;
    virtual std::string GetPlatformName() = 0;
    // `process` is the start-up window that shows the progress.
    virtual Engine::Routine DecompressAllObb(Engine::Object* process) = 0;
};

// The native-library and platform-SDK operations.
class IWukLib {
public:
    // Must stay virtual: WukNativeMgr hands the implementation over as a unique_ptr to IWukLib, so
    // the whole WukLibNative is deleted through this base.
    virtual ~IWukLib() = default;
    virtual int32_t GetBattaryLevel() = 0;
    virtual void RestartApp() = 0;
    virtual std::string GetDeviceID() = 0;
    virtual std::string GetSystemVersion() = 0;
    virtual std::string GetSystemModel() = 0;
    virtual std::string GetGAID() = 0;
    virtual std::string GetMemoryInfo() = 0;
    virtual bool IsNotchinScreen() = 0;
    virtual void GetIphoneXSafeArea(float& x, float& y, float& w, float& h) = 0;
    virtual std::string GetPackageName() = 0;
    virtual std::string GetArchName() = 0;
    virtual std::string GetLocaleLanguage() = 0;
    virtual bool IsSDKVersion() = 0;
    virtual std::string GetChannelName() = 0;
    virtual std::string GetStatisticsName() = 0;
    virtual int32_t GetPackageID() = 0;
    virtual bool Login() = 0;
    virtual void GameToPlatformLogout() = 0;
    virtual void DealMessage(int32_t type, const std::string& mess) = 0;
    virtual bool ExitGame() = 0;
    virtual void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                     const std::string& callbackUrl, int32_t num, float money, const std::string& ext) = 0;
    virtual void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                           const std::string& roleId, const std::string& notifyUrl, const std::string& uin) = 0;
    virtual void SendCode(const std::string& mobile) = 0;
    virtual bool SupportSwitchAccount() = 0;
    virtual std::string GetSdkCountryInfo() = 0;
    virtual void ReqSpringGameFBAct(int32_t actType, bool isGetAwardBtn) = 0;
    virtual bool HaveGalleryPicker() = 0;
    virtual void RequestStoreReivew() = 0;
    virtual void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) = 0;
    // The typed form of the platform call by name; the game reads only bool results.
    template <class T>
    T CallPlatformFunc(const std::string& func, const TextArgs& args);
    // A template member cannot be virtual, so the typed form needs an ordinary virtual for each
    // result type it supports; this is the one for bool.
    virtual bool CallPlatformFuncBool(const std::string& func, const TextArgs& args) = 0;
    // A plain CallPlatformFunc(func, args) picks this overload, since the template's T appears
    // only in its result and cannot be deduced. A class that overrides this name hides the
    // template, so the typed form is called through IWukLib.
    virtual void CallPlatformFunc(const std::string& func, const TextArgs& args) = 0;
    virtual bool IsYsdkChannel() = 0;
    virtual void OpenYsdkGift() = 0;
    virtual bool IsOppoChannelWithForum() = 0;
    virtual void OpenOppoForum() = 0;
    virtual bool SaveStringToClipboard(const std::string& str) = 0;
    virtual void WechatShare(const std::string& imgPath, int32_t shareType) = 0;
    virtual std::string GetSdkCfg(const std::string& cfgName) = 0;
    virtual void AddMedia(const std::string& filePath, const std::string& mime) = 0;
    virtual void CheckVnGooglePromoRegister() = 0;
    virtual void GetVnPromoRegisterReward() = 0;
    virtual int32_t GetChannelId() = 0;
    virtual std::string getIPAddress() = 0;
    virtual bool HaveHotProgram() = 0;
    virtual std::string getWukUUID() = 0;
    virtual void NativeVibrate(float time) = 0;
};

// Only bool has a body: asking for int32_t would compile and then fail to link. The inline is
// needed because a full specialisation is not inline by itself, and without it each source file
// that includes this header would define the function again.
template <>
inline bool IWukLib::CallPlatformFunc<bool>(const std::string& func, const TextArgs& args) {
    return CallPlatformFuncBool(func, args);
}

// The in-app web view.
class IWebView {
public:
    virtual ~IWebView() = default;
    virtual void OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url) = 0;
    virtual void OpenWebView(const std::string& url) = 0;
    virtual void CloseWebView() = 0;
    virtual void HideWebView() = 0;
    virtual void ShowWebView() = 0;
    virtual void UpdateWebViewCanVisible(bool canVisible) = 0;
    // The callback is taken by value, so an implementation can move it on instead of copying it.
    virtual void OpenH5GameWebView(const std::string& url, std::function<void(const std::string&)> callback) = 0;
};

// Where the results of rewarded videos go (the advert data manager).
class ADCallbackInterface {
public:
    virtual ~ADCallbackInterface() = default;
    virtual void OnError(int32_t errCode, const std::string& error) = 0;
    virtual void OnSuccess(const std::string& param) = 0;
    virtual void OnClickAd() = 0;
    virtual void OnCloseAd() = 0;
};

// The rewarded-video service. The callback is not owned and must outlive the service's use of it.
class IWukAdLib {
public:
    virtual ~IWukAdLib() = default;
    // Shares its name with IWukShareLib::Init. A class that implements both tells them apart by
    // the callback's type, so a bare nullptr passed to such a class is ambiguous.
    virtual void Init(ADCallbackInterface* callback) = 0;
    virtual void ShowVideoAd(const std::string& param) = 0;
    // Worth asking before ShowVideoAd: WukLibNative drops advert calls silently when there is no
    // agent, and sends no OnError itself.
    virtual bool HaveAdLib() = 0;
    virtual void LoadAdReadyEvent(const std::string& param) = 0;
    virtual void PrepareGameLoadAd(const std::string& prepareParams, const std::string& cruxParams) = 0;
};

class ShareCallbackInterface {
public:
    virtual ~ShareCallbackInterface() = default;
    virtual void OnError(int32_t errCode, const std::string& error) = 0;
    virtual void OnSuccess() = 0;
};

// The share service. The callback is not owned.
class IWukShareLib {
public:
    virtual ~IWukShareLib() = default;
    virtual void Init(ShareCallbackInterface* callback) = 0;
    virtual void ShowShare(const std::string& param) = 0;
    virtual bool HaveShareLib() = 0;
};

}  // namespace WukGame
