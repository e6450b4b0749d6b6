/*
 * Static facades over replaceable platform back ends for device data, account and store calls, web
 * views, ads and sharing. The methods pass their arguments to m_imp when one is installed and
 * otherwise return a fixed fallback or do nothing, so game code can run without a back end. The
 * usual fallbacks are an empty string, 0 or false, but a few methods answer true or another value
 * instead. No call is stored, so one made before the back end is installed is lost.
 */
#include "platform/DWukLib.h"

#include <utility>

namespace WukGame {

// 100 without a back end, so callers see a full battery rather than an empty one.
int32_t DWukLib::GetBattaryLevel() {
    return m_imp ? m_imp->GetBattaryLevel() : 100;
}
void DWukLib::RestartApp() {
    if (m_imp) m_imp->RestartApp();
}
std::string DWukLib::GetDeviceID() {
    return m_imp ? m_imp->GetDeviceID() : std::string();
}
std::string DWukLib::GetSystemVersion() {
    return m_imp ? m_imp->GetSystemVersion() : std::string();
}
std::string DWukLib::GetSystemModel() {
    return m_imp ? m_imp->GetSystemModel() : std::string();
}
std::string DWukLib::GetGAID() {
    return m_imp ? m_imp->GetGAID() : std::string();
}
std::string DWukLib::GetMemoryInfo() {
    return m_imp ? m_imp->GetMemoryInfo() : std::string();
}
// The && form gives false without a back end and skips the call on a null pointer; the other
// queries here that default to false work the same way.
bool DWukLib::IsNotchinScreen() {
    return m_imp && m_imp->IsNotchinScreen();
}
void DWukLib::GetIphoneXSafeArea(float& x, float& y, float& w, float& h) {
    // Cleared first, so the outputs are defined without a back end, and also where one leaves some
    // of them unwritten.
    x = y = w = h = 0;
    if (m_imp) m_imp->GetIphoneXSafeArea(x, y, w, h);
}
std::string DWukLib::GetPackageName() {
    return m_imp ? m_imp->GetPackageName() : std::string();
}
std::string DWukLib::GetArchName() {
    return m_imp ? m_imp->GetArchName() : std::string();
}
std::string DWukLib::GetLocaleLanguage() {
    return m_imp ? m_imp->GetLocaleLanguage() : std::string();
}
bool DWukLib::IsSDKVersion() {
    return m_imp && m_imp->IsSDKVersion();
}
std::string DWukLib::GetChannelName() {
    return m_imp ? m_imp->GetChannelName() : std::string();
}
std::string DWukLib::GetStatisticsName() {
    return m_imp ? m_imp->GetStatisticsName() : std::string();
}
// 0 is the answer without a back end, so it can't be told from a back end that itself returns 0.
int32_t DWukLib::GetPackageID() {
    return m_imp ? m_imp->GetPackageID() : 0;
}
bool DWukLib::Login() {
    return m_imp && m_imp->Login();
}
void DWukLib::GameToPlatformLogout() {
    if (m_imp) m_imp->GameToPlatformLogout();
}
void DWukLib::DealMessage(int32_t type, const std::string& mess) {
    if (m_imp) m_imp->DealMessage(type, mess);
}
bool DWukLib::ExitGame() {
    return m_imp && m_imp->ExitGame();
}
// Returns nothing and is dropped without a back end, so the caller gets no sign here that the
// payment did not start.
void DWukLib::Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                  const std::string& callbackUrl, int32_t num, float money, const std::string& ext) {
    if (m_imp) m_imp->Pay(itemID, platformID, itemName, callbackUrl, num, money, ext);
}
void DWukLib::BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                        const std::string& roleId, const std::string& notifyUrl, const std::string& uin) {
    if (m_imp) m_imp->BindPhone(mobile, verifyCode, worldId, roleId, notifyUrl, uin);
}
void DWukLib::SendCode(const std::string& mobile) {
    if (m_imp) m_imp->SendCode(mobile);
}
// True without a back end, unlike the queries that use &&.
bool DWukLib::SupportSwitchAccount() {
    return m_imp ? m_imp->SupportSwitchAccount() : true;
}
std::string DWukLib::GetSdkCountryInfo() {
    return m_imp ? m_imp->GetSdkCountryInfo() : std::string();
}
void DWukLib::ReqSpringGameFBAct(int32_t actType, bool isGetAwardBtn) {
    if (m_imp) m_imp->ReqSpringGameFBAct(actType, isGetAwardBtn);
}
bool DWukLib::HaveGalleryPicker() {
    return m_imp && m_imp->HaveGalleryPicker();
}
void DWukLib::RequestStoreReivew() {
    if (m_imp) m_imp->RequestStoreReivew();
}
void DWukLib::RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) {
    if (m_imp) m_imp->RequestStoreComment(appPkg, marketPkg);
}
bool DWukLib::IsYsdkChannel() {
    return m_imp && m_imp->IsYsdkChannel();
}
void DWukLib::OpenYsdkGift() {
    if (m_imp) m_imp->OpenYsdkGift();
}
bool DWukLib::IsOppoChannelWithForum() {
    return m_imp && m_imp->IsOppoChannelWithForum();
}
void DWukLib::OpenOppoForum() {
    if (m_imp) m_imp->OpenOppoForum();
}
bool DWukLib::SaveStringToClipboard(const std::string& str) {
    return m_imp && m_imp->SaveStringToClipboard(str);
}
void DWukLib::WechatShare(const std::string& imgPath, int32_t shareType) {
    if (m_imp) m_imp->WechatShare(imgPath, shareType);
}
std::string DWukLib::GetSdkCfg(const std::string& cfgName) {
    return m_imp ? m_imp->GetSdkCfg(cfgName) : std::string();
}
void DWukLib::AddMedia(const std::string& filePath, const std::string& mime) {
    if (m_imp) m_imp->AddMedia(filePath, mime);
}
void DWukLib::CheckVnGooglePromoRegister() {
    if (m_imp) m_imp->CheckVnGooglePromoRegister();
}
void DWukLib::GetVnPromoRegisterReward() {
    if (m_imp) m_imp->GetVnPromoRegisterReward();
}
int32_t DWukLib::GetChannelId() {
    return m_imp ? m_imp->GetChannelId() : 0;
}
std::string DWukLib::getIPAddress() {
    return m_imp ? m_imp->getIPAddress() : std::string();
}
bool DWukLib::HaveHotProgram() {
    return m_imp && m_imp->HaveHotProgram();
}
// The fallback is the word "empty", not an empty string, so a test with empty() doesn't detect the
// missing value.
std::string DWukLib::getWukUUID() {
    return m_imp ? m_imp->getWukUUID() : std::string("empty");
}
void DWukLib::NativeVibrate(float time) {
    if (m_imp) m_imp->NativeVibrate(time);
}

// Goes through the by-name call, with no arguments and a bool result; the name is a plain string,
// so a misspelling isn't caught at compile time.
bool DWukLib::NeedShowUserPrivcy() {
    return m_imp && m_imp->CallPlatformFunc<bool>("NeedShowUserPrivcy", {});
}

// Arguments travel as text, so the flag is the string "false", not a bool, and their order is part
// of the call.
void DWukLib::ShowUserPrivcyView(const std::string& type) {
    if (m_imp) m_imp->CallPlatformFunc("ShowUserPrivcyView", TextArgs{type, "false", ""});
}

void DWebView::OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url) {
    if (m_imp) m_imp->OpenWebView(x, y, width, height, url);
}
void DWebView::OpenWebView(const std::string& url) {
    if (m_imp) m_imp->OpenWebView(url);
}
void DWebView::CloseWebView() {
    if (m_imp) m_imp->CloseWebView();
}
void DWebView::HideWebView() {
    if (m_imp) m_imp->HideWebView();
}
void DWebView::ShowWebView() {
    if (m_imp) m_imp->ShowWebView();
}
void DWebView::UpdateWebViewCanVisible(bool canVisible) {
    if (m_imp) m_imp->UpdateWebViewCanVisible(canVisible);
}
// Without a back end the callback is destroyed uncalled, so a caller must not wait for it.
void DWebView::OpenH5GameWebView(const std::string& url, std::function<void(const std::string&)> callback) {
    if (m_imp) m_imp->OpenH5GameWebView(url, std::move(callback));
}

// The raw pointer is passed on and nothing here takes ownership of it.
void DWukAdLib::Init(ADCallbackInterface* callback) {
    if (m_imp) m_imp->Init(callback);
}
void DWukAdLib::ShowVideoAd(const std::string& param) {
    if (m_imp) m_imp->ShowVideoAd(param);
}
// True without a back end, so it doesn't prove that an ad can be shown.
bool DWukAdLib::HaveAdLib() {
    return m_imp ? m_imp->HaveAdLib() : true;
}
// Both tests are needed: with no back end HaveAdLib answers true, and the m_imp test then stops
// the call. With one installed, its own HaveAdLib can refuse.
void DWukAdLib::LoadAdReadyEvent(const std::string& param) {
    if (HaveAdLib() && m_imp) m_imp->LoadAdReadyEvent(param);
}
void DWukAdLib::PrepareGameLoadAd(const std::string& prepareParams, const std::string& cruxParams) {
    if (HaveAdLib() && m_imp) m_imp->PrepareGameLoadAd(prepareParams, cruxParams);
}

void DWukShareLib::Init(ShareCallbackInterface* callback) {
    if (m_imp) m_imp->Init(callback);
}
void DWukShareLib::ShowShare(const std::string& param) {
    if (m_imp) m_imp->ShowShare(param);
}
// Same fallback as HaveAdLib: true here does not mean that ShowShare will do something.
bool DWukShareLib::HaveShareLib() {
    return m_imp ? m_imp->HaveShareLib() : true;
}

}  // namespace WukGame
