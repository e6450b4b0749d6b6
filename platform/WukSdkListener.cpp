/*
 * Takes the platform SDK's answers as engine messages and hands them on to SDKCallback, the advert
 * agent or the crash reporter. Init finds or makes the scene object and tells the SDK its name;
 * Awake then ties each message name to a method through one table. Handlers that need a field from
 * a JSON payload check it first and raise nothing when it is missing or of another type, while the
 * rest pass the text on unread.
 */
#include "platform/WukSdkListener.h"

#include <optional>

#include "core/services/BaseConfigInfo.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "platform/CrashReport.h"
#include "platform/PlatformJson.h"
#include "platform/SDKCallback.h"
#include "platform/SDKLib.h"
#include "platform/WukADLib.h"

namespace WukGame {

namespace {

// The integer under the key of a JSON object payload; none when the payload or the value is not
// what the message expects.
std::optional<int64_t> IntegerOf(const std::string& msg, std::string_view key) {
    std::optional<nlohmann::ordered_json> json = ParseJsonObject(msg);
    if (!json) return std::nullopt;
    auto it = json->find(std::string(key));
    // The type is checked before get, which would throw or convert otherwise. A string "1" or a
    // fraction such as 1.5 therefore gives none.
    if (it == json->end() || !(it->is_number_integer() || it->is_number_unsigned())) return std::nullopt;
    // An unsigned value above the int64_t range turns negative here. The callers only compare with
    // 1, so it reads as "not one".
    return it->is_number_unsigned() ? static_cast<int64_t>(it->get<uint64_t>()) : it->get<int64_t>();
}

}  // namespace

void WukSdkListener::Init() {
    Engine::SceneObject* go = Engine::SceneObject::Find(kObjectName);
    // An object of that name without the component does not count; a new one is made, because
    // messages need the handlers that Awake registers.
    if (go == nullptr || go->GetComponent<WukSdkListener>() == nullptr) {
        go = Engine::SceneObject::Create(std::string(kObjectName));
        go->AddComponent<WukSdkListener>();
    }
    Engine::DontDestroyOnLoad(go);
    // Runs on each Init, also when the object is reused, so the SDK learns the name again.
    SDKLib::SetListener(go->name());
}

// Registers the handlers on the component's own object. A new message needs a method and a row in
// the table; without the row it never arrives.
void WukSdkListener::Awake() {
    Engine::DontDestroyOnLoad(sceneObject());
    // The text is the name the Java side sends and must match it letter for letter, including the
    // lower-case "onPay" names.
    struct Entry {
        const char* method;
        void (WukSdkListener::*handler)(const std::string&);
    };
    static const Entry kEntries[] = {
        {"LoginSuccess", &WukSdkListener::LoginSuccess},
        {"LoginCancel", &WukSdkListener::LoginCancel},
        {"PlatformToGameLogout", &WukSdkListener::PlatformToGameLogout},
        {"OnPlatformExit", &WukSdkListener::OnPlatformExit},
        {"OnBindAccountSuccess", &WukSdkListener::OnBindAccountSuccess},
        {"OnFBShareAndThumbUp", &WukSdkListener::OnFBShareAndThumbUp},
        {"OnCheckVnGooglePromoRegister", &WukSdkListener::OnCheckVnGooglePromoRegister},
        {"OnShowBindPhoneNumReward", &WukSdkListener::OnShowBindPhoneNumReward},
        {"BindIphoneSuccess", &WukSdkListener::BindIphoneSuccess},
        {"ShowVideoAdSuccess", &WukSdkListener::ShowVideoAdSuccess},
        {"onPayCancel", &WukSdkListener::onPayCancel},
        {"onPayFailed", &WukSdkListener::onPayFailed},
        {"ShowAct", &WukSdkListener::ShowAct},
    };
    for (const Entry& e : kEntries) {
        auto handler = e.handler;
        // The lambda keeps a plain pointer to this component, so the handlers must not be called
        // after it is gone.
        sceneObject()->RegisterMessageHandler(e.method, [this, handler](const std::string& msg) { (this->*handler)(msg); });
    }
}

void WukSdkListener::LoginSuccess(const std::string& msg) {
    SDKCallback::OnLoginSuccess(msg);
}

void WukSdkListener::LoginCancel(const std::string& msg) {
    SDKCallback::OnLoginCancel(msg);
}

void WukSdkListener::PlatformToGameLogout(const std::string& msg) {
    SDKCallback::PlatformToGameLogout(msg);
}

void WukSdkListener::OnPlatformExit(const std::string& msg) {
    // An integer 1 gives true and any other integer false; without an integer OnExit is not called
    // at all.
    if (std::optional<int64_t> show = IntegerOf(msg, "showGameExit")) SDKCallback::OnExit(*show == 1);
}

void WukSdkListener::OnBindAccountSuccess(const std::string&) {
    SDKCallback::OnBindAccountSuccess();
}

void WukSdkListener::OnFBShareAndThumbUp(const std::string& msg) {
    SDKCallback::OnFBShareAndThumbUp(msg);
}

void WukSdkListener::OnCheckVnGooglePromoRegister(const std::string& msg) {
    if (std::optional<int64_t> has = IntegerOf(msg, "hasPromo")) SDKCallback::OnCheckVnGooglePromoRegister(*has == 1);
}

void WukSdkListener::OnShowBindPhoneNumReward(const std::string& msg) {
    std::optional<nlohmann::ordered_json> json = ParseJsonObject(msg);
    if (!json) return;
    auto it = json->find("PhoneNum");
    // The number must come as a JSON string: "138" is passed on, while a bare 138 is ignored.
    if (it == json->end() || !it->is_string()) return;
    SDKCallback::OnBindPhoneNumAction(it->get<std::string>());
}

void WukSdkListener::BindIphoneSuccess(const std::string& msg) {
    SDKCallback::IphoneSuccessAction.Invoke(msg);
}

void WukSdkListener::ShowVideoAdSuccess(const std::string& msg) {
    // Without an advert agent the message is dropped.
    if (WukADLib* ad = WukADLib::Instance()) ad->OnMessage(msg);
}

void WukSdkListener::onPayCancel(const std::string& msg) {
    ReportPayResult("onPayCancel", msg);
}

void WukSdkListener::onPayFailed(const std::string& msg) {
    ReportPayResult("onPayFailed", msg);
}

void WukSdkListener::ShowAct(const std::string& msg) {
    // The value is read and not used.
    (void)IntegerOf(msg, "show");
}

void WukSdkListener::ReportPayResult(const std::string& name, const std::string& msg) {
    // Pay results are reported in the US area only; elsewhere the message ends here.
    if (BaseConfigInfo::LocalAreaType != LocalAreaType::US) return;
    // The payload goes in as an argument, so braces in it are not read as placeholders: "{x}"
    // gives "code:onPayCancel,msg:{x}".
    DCrashReport::ReportException(name, KyvGame::StringFormat::Format("code:{0},msg:{1}", name, msg),
                                  KyvGame::CurrentStackTrace());
}

}  // namespace WukGame
