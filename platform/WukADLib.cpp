#include "platform/WukADLib.h"

#include <exception>

#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "platform/CrashReport.h"
#include "platform/PlatformJson.h"
#include "platform/WukLib.h"

namespace WukGame {

void WukADLib::Awake() {
    sceneObject()->RegisterMessageHandler("OnMessage", [this](const std::string& msg) { OnMessage(msg); });
}

void WukADLib::Init(ADCallbackInterface* _callback) {
    callback = _callback;
    InitAndroid();
}

void WukADLib::InitAndroid() {
    WukLib::InitPluginHelper(kAdHelperClass, sceneObject()->name(), m_adJo, m_haveAdLib);
}

void WukADLib::ShowVideoAD(const std::string& param) {
    if (m_adJo) JavaBridge::Get()->Call(m_adJo, "ShowVideoAD", {param});
}

void WukADLib::LoadAdReadyEvent(const std::string& param) {
    if (!m_adJo) return;
    try {
        JavaBridge::Get()->Call(m_adJo, "LoadAdReadyEvent", {param});
    } catch (const JavaException&) {
    }
}

void WukADLib::PrepareGameLoadAd(const std::string& prepareParams, const std::string& cruxParams) {
    if (m_adJo) JavaBridge::Get()->Call(m_adJo, "PrepareGameLoadAd", {prepareParams, cruxParams});
}

void WukADLib::OnMessage(const std::string& msg) {
    try {
        const PluginAnswer answer = ParsePluginAnswer(msg);
        const int32_t errCode = answer.ret;
        if (callback == nullptr) return;
        if (errCode == -6) {
            callback->OnCloseAd();
        } else if (errCode == -5) {
            callback->OnClickAd();
        } else if (errCode != 0) {
            callback->OnError(errCode, RequireString(answer.json, "msg"));
        } else {
            callback->OnSuccess(msg);
        }
    } catch (const std::exception& e) {
        DCrashReport::ReportException("Parse Ad Call back failed", KyvGame::StringFormat::Format("msg:{0}, err:{1}", msg, e.what()),
                                      KyvGame::CurrentStackTrace());
    }
}

}  // namespace WukGame
