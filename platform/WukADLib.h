#pragma once

#include <string>
#include <string_view>

#include "core/app/BBehaviourSingleton.h"
#include "platform/WukLibInterfaces.h"
#include "platform/bridge/JavaBridge.h"

namespace WukGame {

// The Java advert module's agent: holds its handle and receives its results as native messages
// ("OnMessage") on its own object "_WukGame.WukADLib". Results go to the one callback set by Init.
class WukADLib : public BBehaviourSingleton<WukADLib> {
    ENGINE_OBJECT(WukADLib, BBehaviourSingleton<WukADLib>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.WukADLib";
    static constexpr std::string_view kAdHelperClass = "com.brakka.ad.WukADHelper";

    WukADLib() = default;

    void Init(ADCallbackInterface* _callback);
    void InitAndroid();
    bool HaveAdLib() const { return m_haveAdLib; }
    void ShowVideoAD(const std::string& param);
    void LoadAdReadyEvent(const std::string& param);
    void PrepareGameLoadAd(const std::string& prepareParams, const std::string& cruxParams);
    // {"ret":"<code>","msg":...}: -6 closed, -5 clicked, 0 success with the whole text, else an error.
    // A result that cannot be read, or a callback that fails on it, goes to the crash reporter.
    void OnMessage(const std::string& msg);
    JavaObject GetWukADJO() const { return m_adJo; }

protected:
    void Awake() override;

private:
    ADCallbackInterface* callback = nullptr;
    bool m_haveAdLib = false;
    JavaObject m_adJo;
};

}  // namespace WukGame
