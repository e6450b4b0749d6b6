#pragma once

#include <string>
#include <string_view>

#include "engine/SceneObject.h"

namespace WukGame {

// The persistent object "WukSdkListener" that the platform SDK's Java side sends its answers to, by
// method name. Each message becomes an SDKCallback action (or goes to the advert agent or the crash
// reporter). Payloads are outside input: one that is not what its message expects raises nothing.
class WukSdkListener : public Engine::Behaviour {
    ENGINE_OBJECT(WukSdkListener, Engine::Behaviour)
public:
    static constexpr std::string_view kObjectName = "WukSdkListener";

    WukSdkListener() = default;

    // Creates the object (once: an existing one is reused), keeps it across scene loads and tells the
    // SDK its name. The start-up calls it before any other SDK call.
    static void Init();

    void LoginSuccess(const std::string& msg);
    void LoginCancel(const std::string& msg);
    void PlatformToGameLogout(const std::string& msg);
    void OnPlatformExit(const std::string& msg);
    void OnBindAccountSuccess(const std::string& msg);
    void OnFBShareAndThumbUp(const std::string& msg);
    void OnCheckVnGooglePromoRegister(const std::string& msg);
    void OnShowBindPhoneNumReward(const std::string& msg);
    void BindIphoneSuccess(const std::string& msg);
    void ShowVideoAdSuccess(const std::string& msg);
    void onPayCancel(const std::string& msg);
    void onPayFailed(const std::string& msg);
    void ShowAct(const std::string& msg);

protected:
    void Awake() override;

private:
    void ReportPayResult(const std::string& name, const std::string& msg);
};

}  // namespace WukGame
