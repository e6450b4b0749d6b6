/*
 * Links the game's share requests to a Java helper object: Init stores the callback and hands the
 * helper handle to WukLib for set-up, ShowShare calls through that handle, and the answer comes
 * back as an "OnMessage" text that OnMessage turns into OnSuccess or OnError.
 */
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
    WukLib::InitPluginHelper(kShareHelperClass, sceneObject()->name(), m_ShareJo, m_haveShareLib);
}

void WukShareLib::ShowShare(const std::string& param) {
    if (m_ShareJo) JavaBridge::Get()->Call(m_ShareJo, "ShowShare", {param});
}

void WukShareLib::OnMessage(const std::string& msg) {
    try {
        // Parsed before the callback is checked, so an answer that cannot be parsed is reported
        // even with no callback set.
        const PluginAnswer answer = ParsePluginAnswer(msg);
        const int32_t errCode = answer.ret;
        if (callback == nullptr) return;
        if (errCode != 0) {
            callback->OnError(errCode, RequireString(answer.json, "msg"));
        } else {
            callback->OnSuccess();
        }
    } catch (const std::exception& e) {
        // An exception thrown by the callback's own handlers lands here too, under the same title.
        DCrashReport::ReportException("Parse Share Call back failed",
                                      KyvGame::StringFormat::Format("msg:{0}, err:{1}", msg, e.what()),
                                      KyvGame::CurrentStackTrace());
    }
}

}  // namespace WukGame
