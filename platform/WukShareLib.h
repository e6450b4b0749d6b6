#pragma once

#include <string>
#include <string_view>

#include "core/app/BBehaviourSingleton.h"
#include "platform/WukLibInterfaces.h"
#include "platform/bridge/JavaBridge.h"

namespace WukGame {

// The Java share module's agent, the same pattern as the advert agent; its object is
// "_WukGame.WukShareLib".
class WukShareLib : public BBehaviourSingleton<WukShareLib> {
    ENGINE_OBJECT(WukShareLib, BBehaviourSingleton<WukShareLib>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.WukShareLib";
    static constexpr std::string_view kShareHelperClass = "com.brakka.share.WukShareHelper";

    WukShareLib() = default;

    void Init(ShareCallbackInterface* _callback);
    void InitAndroid();
    bool HaveShareLib() const { return m_haveShareLib; }
    void ShowShare(const std::string& param);
    // {"ret":"0"} is a success, any other code an error with "msg".
    void OnMessage(const std::string& msg);
    JavaObject GetWukShareJO() const { return m_ShareJo; }

protected:
    void Awake() override;

private:
    ShareCallbackInterface* callback = nullptr;
    bool m_haveShareLib = false;
    JavaObject m_ShareJo;
};

}  // namespace WukGame
