/*
 * Passes the game's login, payment, sharing and settings requests to Java through the bridge.
 * Static calls on the SDK class first go through SdkClass, which loads the class on demand and
 * yields null when it can't be had. WechatShare and the two CallPlatformFunc methods use the
 * platform object from WukLib instead and don't need that class handle. The handle and the bridge
 * generation it belongs to are the state shared between calls.
 */
#include "platform/SDKLib.h"

#include "platform/WukLib.h"

namespace WukGame {

namespace {

// The bridge when the SDK class is there, else null.
IJavaBridge* SdkClass() {
    return SDKLib::GetSDKJO() ? JavaBridge::Get() : nullptr;
}

// Keeps the order of the texts, since Java receives them by position.
JavaArgs TextsToArgs(const TextArgs& args) {
    JavaArgs out;
    out.reserve(args.size());
    for (const std::string& a : args) out.emplace_back(a);
    return out;
}

}  // namespace

// A failed load leaves the handle empty, so the next call tries again; a successful one is reused
// until the bridge generation changes.
JavaClass SDKLib::GetSDKJO() {
    // A new bridge starts without the handle.
    if (m_generation != JavaBridge::Generation()) {
        m_javaObject = {};
        m_generation = JavaBridge::Generation();
    }
    if (!m_javaObject) {
        IJavaBridge* bridge = JavaBridge::Get();
        if (bridge != nullptr && bridge->LoadClass(kPlatformClass)) m_javaObject = JavaClass{kPlatformClass};
    }
    return m_javaObject;
}

void SDKLib::SetListener(const std::string& sdkObjName) {
    if (IJavaBridge* b = SdkClass()) b->CallStatic(kPlatformClass, "SetListener", {sdkObjName});
}

bool SDKLib::Login() {
    IJavaBridge* b = SdkClass();
    // Nonzero counts as success here, while ExitGame takes zero as true: an answer of 1 makes
    // Login true and ExitGame false.
    return b != nullptr && JavaAs<int32_t>(b->CallStatic(kPlatformClass, "doSdkLogin", {})) != 0;
}

void SDKLib::GameToPlatformLogout() {
    if (IJavaBridge* b = SdkClass()) b->CallStatic(kPlatformClass, "GameToPlatformLogout", {});
}

void SDKLib::DealMessage(int32_t type, const std::string& mess) {
    if (IJavaBridge* b = SdkClass()) b->CallStatic(kPlatformClass, "DealMessage", {type, mess});
}

bool SDKLib::ExitGame() {
    IJavaBridge* b = SdkClass();
    return b != nullptr && JavaAs<int32_t>(b->CallStatic(kPlatformClass, "ExitGame", {})) == 0;
}

void SDKLib::Pay(const std::string& itemID, const std::string& /*platformID*/, const std::string& itemName,
                 const std::string& callbackUrl, int32_t num, float money, const std::string& ext) {
    // The six values are positional, so their order has to match the parameters of doSdkPay.
    if (IJavaBridge* b = SdkClass())
        b->CallStatic(kPlatformClass, "doSdkPay", {itemID, itemName, callbackUrl, num, money, ext});
}

void SDKLib::BindPhone(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&) {}

void SDKLib::SendCode(const std::string&) {}

std::string SDKLib::GetSdkCountryInfo() {
    IJavaBridge* b = SdkClass();
    return b ? JavaAs<std::string>(b->CallStatic(kPlatformClass, "GetSdkCountryInfo", {})) : std::string();
}

void SDKLib::ReqSpringGameFBAct(int32_t actType, bool isGetAwardBtn) {
    if (IJavaBridge* b = SdkClass()) b->CallStatic(kPlatformClass, "ReqSpringGameFBAct", {actType, isGetAwardBtn});
}

std::string SDKLib::GetChannelName() {
    IJavaBridge* b = SdkClass();
    return b ? JavaAs<std::string>(b->CallStatic(kPlatformClass, "getChannelName", {})) : std::string();
}

std::string SDKLib::GetWukSdkCfg(const std::string& cfgName) {
    IJavaBridge* b = SdkClass();
    return b ? JavaAs<std::string>(b->CallStatic(kPlatformClass, "GetWukSdkCfg", {cfgName})) : std::string();
}

void SDKLib::RequestPermission(const std::string& permission) {
    if (IJavaBridge* b = SdkClass()) b->CallStatic(kPlatformClass, "RequestPermission", {permission});
}

bool SDKLib::SupportSwitchAccount() {
    IJavaBridge* b = SdkClass();
    // The fallback is true, unlike that of Login and ExitGame: without the class, switching
    // accounts counts as supported.
    return b ? JavaAs<bool>(b->CallStatic(kPlatformClass, "supportSwitchAccount", {})) : true;
}

std::string SDKLib::GetLocalLanguage() {
    IJavaBridge* b = SdkClass();
    // There is no empty-string fallback here, so callers must be ready for a JavaException even
    // when no Java call was made.
    if (b == nullptr) throw JavaException("the platform SDK class is missing");
    return JavaAs<std::string>(b->CallStatic(kPlatformClass, "GetLocalLanguage", {}));
}

void SDKLib::WechatShare(const std::string& imgPath, int32_t shareType) {
    JavaObject platform = WukLib::GetPlatformObject();
    IJavaBridge* b = JavaBridge::Get();
    if (!platform || b == nullptr) return;
    try {
        // The static method is looked up on the class of the live platform object, not on
        // kPlatformClass.
        b->CallStatic(b->ClassOf(platform), "WechatShare", {imgPath, shareType});
    } catch (const JavaException&) {
    }
}

void SDKLib::CallPlatformFunc(const std::string& func, const TextArgs& args) {
    JavaObject platform = WukLib::GetPlatformObject();
    IJavaBridge* b = JavaBridge::Get();
    if (!platform || b == nullptr) return;
    try {
        // This is an instance call whose method name comes from the caller, so a wrong name that
        // raises a JavaException passes silently.
        b->Call(platform, func, TextsToArgs(args));
    } catch (const JavaException&) {
    }
}

bool SDKLib::CallPlatformFuncBool(const std::string& func, const TextArgs& args) {
    JavaObject platform = WukLib::GetPlatformObject();
    IJavaBridge* b = JavaBridge::Get();
    if (!platform || b == nullptr) return false;
    try {
        // The conversion sits inside the try as well, so a JavaException raised by it also ends as
        // false.
        return JavaAs<bool>(b->Call(platform, func, TextsToArgs(args)));
    } catch (const JavaException&) {
        return false;
    }
}

}  // namespace WukGame
