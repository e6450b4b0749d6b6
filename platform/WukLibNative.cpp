/*
 * Adapts the game's service interfaces to the platform and registers the result. Most calls pass
 * straight to the static WukLib or SDKLib; advert and share calls first look up their agent and do
 * nothing, or answer false, when there is none. The little logic kept here is the fallback for
 * absent unpackers, the choice of channel name and the building of flat JSON text.
 * WukNativeMgr::Init creates one WukLibNative, gives its ownership to DWukLib and lends raw
 * pointers to the other registries, so the order of registration and release matters.
 */
#include "platform/WukLibNative.h"

#include <memory>

#include <nlohmann/json.hpp>
#include <utility>

#include "core/app/BLogger.h"
#include "platform/DWukLib.h"
#include "platform/GalleryPicker.h"
#include "platform/SDKLib.h"
#include "platform/WukADLib.h"
#include "platform/WukLib.h"
#include "platform/WukShareLib.h"

namespace WukGame {

namespace {

// The co_return makes this a coroutine, so the caller gets a real Engine::Routine that has no work
// to do and can run it just like one from the installed unpacker.
Engine::Routine NoObbToUnpack() {
    co_return;
}

}  // namespace

std::string WukLibNative::GetDownloadStateData(const std::string& url) {
    return WukLib::GetDownloadStateData(url);
}
bool WukLibNative::StartDownloadProg(const std::string& url) {
    return WukLib::StartDownloadProg(url);
}
bool WukLibNative::ManualDownload(const std::string& url) {
    return WukLib::ManualDownload(url);
}
bool WukLibNative::InstallApk(const std::string& url) {
    return WukLib::InstallApk(url);
}
int64_t WukLibNative::GetStorageFreeSpaceSize() {
    return WukLib::GetStorageFreeSpaceSize();
}
std::string WukLibNative::GetDataDir() {
    return WukLib::GetDataDir();
}
int32_t WukLibNative::Decompress7zip(const std::string& filePath, const std::string& exctractionPath, bool largeFiles,
                                     bool fullPaths, const std::string& entry, const Bytes& FileBuffer) {
    // Calling an empty std::function throws std::bad_function_call, so an extractor that was not
    // installed is turned into a logged -1 before anything is unpacked.
    if (!s_decompress7zip) {
        BLogger::Error("no 7z extractor installed");
        return -1;
    }
    return s_decompress7zip(filePath, exctractionPath, largeFiles, fullPaths, entry, FileBuffer);
}
Bytes WukLibNative::LoadStreamAssetFile(const std::string& filePath) {
    return WukLib::LoadStreamAssetFile(filePath);
}
std::string WukLibNative::GetPlatformName() {
    return WukLib::GetPlatformName();
}
Engine::Routine WukLibNative::DecompressAllObb(Engine::Object* process) {
    // Without an unpacker the window in process is not touched, so it receives no progress. If the
    // installed function is a coroutine lambda with captures, those live in s_decompressAllObb,
    // which must then not be replaced while a routine from it is still running.
    return s_decompressAllObb ? s_decompressAllObb(process) : NoObbToUnpack();
}

// The spelling must match IWukLib for the override to hold; WukLib spells the same query
// GetBatteryLevel.
int32_t WukLibNative::GetBattaryLevel() {
    return WukLib::GetBatteryLevel();
}
void WukLibNative::RestartApp() {
    WukLib::RestartApp();
}
std::string WukLibNative::GetDeviceID() {
    return WukLib::GetDeviceID();
}
std::string WukLibNative::GetSystemVersion() {
    return WukLib::GetSystemVersion();
}
std::string WukLibNative::GetSystemModel() {
    return WukLib::GetSystemModel();
}
std::string WukLibNative::GetGAID() {
    return WukLib::GetGAID();
}
std::string WukLibNative::GetMemoryInfo() {
    return WukLib::GetMemoryInfo();
}
bool WukLibNative::IsNotchinScreen() {
    return WukLib::IsNotchinScreen();
}
void WukLibNative::GetIphoneXSafeArea(float& x, float& y, float& w, float& h) {
    WukLib::GetIphoneXSafeArea(x, y, w, h);
}
std::string WukLibNative::GetPackageName() {
    return WukLib::GetPackageName();
}
std::string WukLibNative::GetArchName() {
    return WukLib::GetArchName();
}
std::string WukLibNative::GetLocaleLanguage() {
    return WukLib::GetLocaleLanguage();
}
bool WukLibNative::IsSDKVersion() {
    return WukLib::IsSDKVersion();
}
std::string WukLibNative::GetChannelName() {
    std::string channel = WukLib::GetChannelName();
    // The SDK is asked only when the build names no channel: "oppo" from WukLib is returned as it
    // is, while an empty text gives the SDK's answer, which is not checked further.
    return channel.empty() ? SDKLib::GetChannelName() : channel;
}
std::string WukLibNative::GetStatisticsName() {
    return WukLib::GetStatisticsName();
}
int32_t WukLibNative::GetPackageID() {
    return WukLib::GetPackageID();
}
bool WukLibNative::Login() {
    return SDKLib::Login();
}
void WukLibNative::GameToPlatformLogout() {
    SDKLib::GameToPlatformLogout();
}
void WukLibNative::DealMessage(int32_t type, const std::string& mess) {
    SDKLib::DealMessage(type, mess);
}
bool WukLibNative::ExitGame() {
    return SDKLib::ExitGame();
}
void WukLibNative::Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                       const std::string& callbackUrl, int32_t num, float money, const std::string& ext) {
    // Four text arguments stand side by side, so a swapped pair would still compile; keep the
    // order the same as in IWukLib::Pay.
    SDKLib::Pay(itemID, platformID, itemName, callbackUrl, num, money, ext);
}
void WukLibNative::BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                             const std::string& roleId, const std::string& notifyUrl, const std::string& uin) {
    SDKLib::BindPhone(mobile, verifyCode, worldId, roleId, notifyUrl, uin);
}
void WukLibNative::SendCode(const std::string& mobile) {
    SDKLib::SendCode(mobile);
}
bool WukLibNative::SupportSwitchAccount() {
    return SDKLib::SupportSwitchAccount();
}
std::string WukLibNative::GetSdkCountryInfo() {
    return SDKLib::GetSdkCountryInfo();
}
void WukLibNative::ReqSpringGameFBAct(int32_t actType, bool isGetAwardBtn) {
    SDKLib::ReqSpringGameFBAct(actType, isGetAwardBtn);
}
bool WukLibNative::HaveGalleryPicker() {
    return WukLib::HaveGalleryPicker();
}
void WukLibNative::RequestStoreReivew() {
    WukLib::RequestStoreReivew();
}
void WukLibNative::RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) {
    WukLib::RequestStoreComment(appPkg, marketPkg);
}
// Reached from the typed form IWukLib::CallPlatformFunc when its result type is bool.
bool WukLibNative::CallPlatformFuncBool(const std::string& func, const TextArgs& args) {
    return SDKLib::CallPlatformFuncBool(func, args);
}
void WukLibNative::CallPlatformFunc(const std::string& func, const TextArgs& args) {
    SDKLib::CallPlatformFunc(func, args);
}
bool WukLibNative::IsYsdkChannel() {
    return WukLib::IsYsdkChannel();
}
void WukLibNative::OpenYsdkGift() {
    WukLib::OpenYsdkGift();
}
bool WukLibNative::IsOppoChannelWithForum() {
    return WukLib::IsOppoChannelWithForum();
}
void WukLibNative::OpenOppoForum() {
    WukLib::OpenOppoForum();
}
bool WukLibNative::SaveStringToClipboard(const std::string& str) {
    return WukLib::SaveStringToClipboard(str);
}
void WukLibNative::WechatShare(const std::string& imgPath, int32_t shareType) {
    // Goes through SDKLib, not through the share agent that ShowShare uses.
    SDKLib::WechatShare(imgPath, shareType);
}
std::string WukLibNative::GetSdkCfg(const std::string& cfgName) {
    // Reads from SDKLib::GetWukSdkCfg, although WukLib has a GetSdkCfg of its own; the two are
    // separate calls.
    return SDKLib::GetWukSdkCfg(cfgName);
}
void WukLibNative::AddMedia(const std::string& filePath, const std::string& mime) {
    WukLib::AddMedia(filePath, mime);
}
void WukLibNative::CheckVnGooglePromoRegister() {
    WukLib::CheckVnGooglePromoRegister();
}
void WukLibNative::GetVnPromoRegisterReward() {
    WukLib::GetVnPromoRegisterReward();
}
int32_t WukLibNative::GetChannelId() {
    return WukLib::GetChannelId();
}
std::string WukLibNative::getIPAddress() {
    return WukLib::getIPAddress();
}
bool WukLibNative::HaveHotProgram() {
    return WukLib::HaveHotProgram();
}
std::string WukLibNative::getWukUUID() {
    return WukLib::getWukUUID();
}
void WukLibNative::NativeVibrate(float time) {
    WukLib::NativeVibrate(time);
}

void WukLibNative::OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url) {
    WukLib::OpenWebView(x, y, width, height, url);
}
void WukLibNative::OpenWebView(const std::string& url) {
    WukLib::OpenWebView(url);
}
void WukLibNative::CloseWebView() {
    WukLib::CloseWebView();
}
void WukLibNative::HideWebView() {
    WukLib::HideWebView();
}
void WukLibNative::ShowWebView() {
    WukLib::ShowWebView();
}
// The empty body is still required: IWebView declares the method pure virtual, and without an
// override WukLibNative could not be created.
void WukLibNative::UpdateWebViewCanVisible(bool) {}
void WukLibNative::OpenH5GameWebView(const std::string& url, std::function<void(const std::string&)> callback) {
    // The callback is this method's own copy, so it is moved on; it must not be used after this
    // line.
    WukLib::OpenH5WebView(url, std::move(callback));
}

void WukLibNative::Init(ADCallbackInterface* callback) {
    // With no agent the callback is dropped and nothing here remembers it, so Init has to be
    // called again once an agent exists.
    if (WukADLib* ad = WukADLib::Instance()) ad->Init(callback);
}
void WukLibNative::ShowVideoAd(const std::string& param) {
    if (WukADLib* ad = WukADLib::Instance()) ad->ShowVideoAD(param);
}
bool WukLibNative::HaveAdLib() {
    WukADLib* ad = WukADLib::Instance();
    // The null test must come first, as it guards the call after it. False therefore means either
    // no agent or an agent that reports no library.
    return ad != nullptr && ad->HaveAdLib();
}
void WukLibNative::LoadAdReadyEvent(const std::string& param) {
    if (WukADLib* ad = WukADLib::Instance()) ad->LoadAdReadyEvent(param);
}
void WukLibNative::PrepareGameLoadAd(const std::string& prepareParams, const std::string& cruxParams) {
    if (WukADLib* ad = WukADLib::Instance()) ad->PrepareGameLoadAd(prepareParams, cruxParams);
}

// Chosen over the advert Init by the type of the callback pointer alone.
void WukLibNative::Init(ShareCallbackInterface* callback) {
    if (WukShareLib* share = WukShareLib::Instance()) share->Init(callback);
}
void WukLibNative::ShowShare(const std::string& param) {
    if (WukShareLib* share = WukShareLib::Instance()) share->ShowShare(param);
}
bool WukLibNative::HaveShareLib() {
    WukShareLib* share = WukShareLib::Instance();
    return share != nullptr && share->HaveShareLib();
}

std::string NetClientNativeCallback::GetIpV6Host(const std::string& host, int32_t port) {
    // WukLib takes the port as text, so 8080 is passed as "8080".
    return WukLib::GetIpV6Host(host, std::to_string(port));
}

// Writes the entries in one pass, with values always as JSON strings. The pairs a=1 and b=2 give
// {"a": "1","b": "2"}, with a space after the colon but none after the comma. Duplicate keys are
// not merged; each is written again.
std::string WukLibNative::ConvertDictionaryToJson(const std::vector<std::pair<std::string, std::string>>& dict) {
    // nlohmann's dump escapes quotes, backslashes and control characters and keeps UTF-8 as it is.
    auto quoted = [](const std::string& s) { return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
    std::string out = "{";
    for (const auto& [key, value] : dict) {
        // The helper adds the surrounding quotes itself. Its replace mode puts U+FFFD in place of
        // invalid UTF-8, where the default mode would throw.
        out += quoted(key);
        out += ": ";
        out += quoted(value);
        out += ",";
    }
    // Each entry leaves a comma behind it, so the last one is removed. A size above 1 means at
    // least one entry was written; for an empty list the text is only the opening brace, and
    // removing a character would lose it.
    if (out.size() > 1) out.pop_back();
    out += "}";
    return out;
}

void WukNativeMgr::Init() {
    // A repeated call returns here and keeps the first registration. The flag is set before the
    // work, so a nested call during registration returns too. It is a plain bool, so calls from
    // several threads need outside ordering.
    if (m_inited) return;
    m_inited = true;
    auto native = std::make_unique<WukLibNative>();
    // Taken before the move below, which leaves native empty; the later registrations need this
    // pointer.
    WukLibNative* raw = native.get();
    WukLibUtil::SetWukLib(raw);
    // Ownership passes to DWukLib here. The pointers held by the other registries stay valid only
    // as long as it keeps the object.
    DWukLib::RegistImp(std::unique_ptr<IWukLib>(std::move(native)));
    // WukLibNative has several bases at different addresses, so the cast selects the IWebView
    // part; the advert and share casts below do the same for theirs.
    DWebView::RegistImp(static_cast<IWebView*>(raw));
    // The gallery picker is a separate object and is owned by its own registry, unlike the
    // services that share WukLibNative.
    DGalleryPicker::RegistImp(std::make_unique<GalleryPickerImp>());
    DWukAdLib::RegistImp(static_cast<IWukAdLib*>(raw));
    DWukShareLib::RegistImp(static_cast<IWukShareLib*>(raw));
    NetClientUtil::SetNativeCallBack(std::make_unique<NetClientNativeCallback>());
}

void WukNativeMgr::ResetForTests() {
    // Lets the next Init build and register a new object. The two unpacker functions in
    // WukLibNative are static and stay installed.
    m_inited = false;
    NetClientUtil::SetNativeCallBack(nullptr);
    DWukShareLib::Unregist();
    DWukAdLib::Unregist();
    DGalleryPicker::Unregist();
    DWebView::Unregist();
    WukLibUtil::SetWukLib(nullptr);
    // Comes last because DWukLib owns the object that the registries cleared above pointed to;
    // releasing it earlier could leave them with dangling pointers.
    DWukLib::Unregist();
}

}  // namespace WukGame
