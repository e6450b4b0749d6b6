#include "platform/WukShareLib.h"

#include <exception>

#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "platform/CrashReport.h"
#include "platform/PlatformJson.h"
#include "platform/WukLib.h"

namespace WukGame {

void WukShareLib::Awake() {
    sceneObject()->RegisterMessageHandler("OnMessage", [this](const std::string& msg) { OnMessage(msg); });
}

void WukShareLib::Init(ShareCallbackInterface* _callback) {
    callback = _callback;
    InitAndroid();
}

void WukShareLib::InitAndroid() {
    JavaObject activity = WukLib::GetActivity();
    IJavaBridge* b = JavaBridge::Get();
    if (!activity || b == nullptr) return;
    try {
        m_ShareJo = JavaAs<JavaObject>(b->CallStatic(kShareHelperClass, "getInstance", {}));
        if (m_ShareJo) {
            b->Call(m_ShareJo, "Init", {activity, sceneObject()->name()});
            m_haveShareLib = true;
        }
    } catch (const JavaException&) {
    }
}

void WukShareLib::ShowShare(const std::string& param) {
    if (m_ShareJo) JavaBridge::Get()->Call(m_ShareJo, "ShowShare", {param});
}

void WukShareLib::OnMessage(const std::string& msg) {
    try {
        std::optional<nlohmann::ordered_json> json = ParseJsonObject(msg);
        if (!json) throw PayloadError("not a JSON object");
        std::optional<int32_t> errCode = ParseInt32(RequireString(*json, "ret"));
        if (!errCode) throw PayloadError("\"ret\" is not a 32-bit integer");
        if (callback == nullptr) return;
        if (*errCode != 0) {
            callback->OnError(*errCode, RequireString(*json, "msg"));
        } else {
            callback->OnSuccess();
        }
    } catch (const std::exception& e) {
        DCrashReport::ReportException("Parse Share Call back failed",
                                      KyvGame::StringFormat::Format("msg:{0}, err:{1}", msg, e.what()),
                                      KyvGame::CurrentStackTrace());
    }
}

}  // namespace WukGame
