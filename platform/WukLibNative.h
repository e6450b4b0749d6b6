#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/client/NetClientUtil.h"
#include "platform/WukLibInterfaces.h"

namespace WukGame {

// The Android implementation of the start-up, native-library, web-view, advert and share services:
// stateless, each call forwarded one to one to WukLib, SDKLib, the advert agent or the share agent.
class WukLibNative : public IWukLibNative,
                     public IWukLib,
                     public IWebView,
                     public IWukAdLib,
                     public IWukShareLib {
public:
    // The platform's 7z extractor and the expansion-file unpacker, installed by the start-up layer.
    // Without them Decompress7zip fails with -1 and DecompressAllObb ends at once.
    using Decompress7zipFn = std::function<int32_t(const std::string& filePath, const std::string& exctractionPath,
                                                   bool largeFiles, bool fullPaths, const std::string& entry,
                                                   const Bytes& FileBuffer)>;
    using DecompressAllObbFn = std::function<Engine::Routine(Engine::Object* process)>;
    static inline Decompress7zipFn s_decompress7zip;
    static inline DecompressAllObbFn s_decompressAllObb;

    // A flat JSON object of the entries in their order: {"k": "v", ...}; "{}" when empty. Keys and
    // values are escaped, so any text gives valid JSON.
    static std::string ConvertDictionaryToJson(const std::vector<std::pair<std::string, std::string>>& dict);
    template <class Map>
    static std::string ConvertDictionaryToJson(const Map& dict) {
        return ConvertDictionaryToJson(std::vector<std::pair<std::string, std::string>>(dict.begin(), dict.end()));
    }

    // IWukLibNative
    std::string GetDownloadStateData(const std::string& url) override;
    bool StartDownloadProg(const std::string& url) override;
    bool ManualDownload(const std::string& url) override;
    bool InstallApk(const std::string& url) override;
    int64_t GetStorageFreeSpaceSize() override;
    std::string GetDataDir() override;
    int32_t Decompress7zip(const std::string& filePath, const std::string& exctractionPath, bool largeFiles,
                           bool fullPaths, const std::string& entry, const Bytes& FileBuffer) override;
    Bytes LoadStreamAssetFile(const std::string& filePath) override;
    std::string GetPlatformName() override;
    Engine::Routine DecompressAllObb(Engine::Object* process) override;

    // IWukLib
    int32_t GetBattaryLevel() override;
    void RestartApp() override;
    std::string GetDeviceID() override;
    std::string GetSystemVersion() override;
    std::string GetSystemModel() override;
    std::string GetGAID() override;
    std::string GetMemoryInfo() override;
    bool IsNotchinScreen() override;
    void GetIphoneXSafeArea(float& x, float& y, float& w, float& h) override;
    std::string GetPackageName() override;
    std::string GetArchName() override;
    std::string GetLocaleLanguage() override;
    bool IsSDKVersion() override;
    // The build's channel, else the platform SDK's.
    std::string GetChannelName() override;
    std::string GetStatisticsName() override;
    int32_t GetPackageID() override;
    bool Login() override;
    void GameToPlatformLogout() override;
    void DealMessage(int32_t type, const std::string& mess) override;
    bool ExitGame() override;
    void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
             const std::string& callbackUrl, int32_t num, float money, const std::string& ext) override;
    void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                   const std::string& roleId, const std::string& notifyUrl, const std::string& uin) override;
    void SendCode(const std::string& mobile) override;
    bool SupportSwitchAccount() override;
    std::string GetSdkCountryInfo() override;
    void ReqSpringGameFBAct(int32_t actType, bool isGetAwardBtn) override;
    bool HaveGalleryPicker() override;
    void RequestStoreReivew() override;
    void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) override;
    bool CallPlatformFuncBool(const std::string& func, const TextArgs& args) override;
    void CallPlatformFunc(const std::string& func, const TextArgs& args) override;
    bool IsYsdkChannel() override;
    void OpenYsdkGift() override;
    bool IsOppoChannelWithForum() override;
    void OpenOppoForum() override;
    bool SaveStringToClipboard(const std::string& str) override;
    void WechatShare(const std::string& imgPath, int32_t shareType) override;
    std::string GetSdkCfg(const std::string& cfgName) override;
    void AddMedia(const std::string& filePath, const std::string& mime) override;
    void CheckVnGooglePromoRegister() override;
    void GetVnPromoRegisterReward() override;
    int32_t GetChannelId() override;
    std::string getIPAddress() override;
    bool HaveHotProgram() override;
    std::string getWukUUID() override;
    void NativeVibrate(float time) override;

    // IWebView
    void OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url) override;
    void OpenWebView(const std::string& url) override;
    void CloseWebView() override;
    void HideWebView() override;
    void ShowWebView() override;
    // No effect on Android.
    void UpdateWebViewCanVisible(bool canVisible) override;
    void OpenH5GameWebView(const std::string& url, std::function<void(const std::string&)> callback) override;

    // IWukAdLib
    void Init(ADCallbackInterface* callback) override;
    void ShowVideoAd(const std::string& param) override;
    bool HaveAdLib() override;
    void LoadAdReadyEvent(const std::string& param) override;
    void PrepareGameLoadAd(const std::string& prepareParams, const std::string& cruxParams) override;

    // IWukShareLib
    void Init(ShareCallbackInterface* callback) override;
    void ShowShare(const std::string& param) override;
    bool HaveShareLib() override;
};

// The connection layer's host look-up, answered by the platform bridge (used on iOS builds only).
class NetClientNativeCallback : public INetClientNativeCallback {
public:
    std::string GetIpV6Host(const std::string& host, int32_t port) override;
};

// Registers the Android services once per process: one WukLibNative for the start-up, native-library,
// web-view, advert and share services, and the gallery picker over the given plug-in.
class WukNativeMgr {
public:
    static void Init();
    static bool IsInited() { return m_inited; }
    // Forgets the registration (tests; the game registers once per process).
    static void ResetForTests();

private:
    static inline bool m_inited = false;
};

}  // namespace WukGame
