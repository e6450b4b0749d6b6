#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// Wait ids of waits that are not message requests (requests use their echo sequence).
struct WaitUISeq {
    static constexpr uint32_t DIR_WAIT_SEQID = 1000000;
    static constexpr uint32_t AUTH_WAIT_SEQID = 1000001;
    static constexpr uint32_t LOGINWORLD_SEQID = 1000002;
    static constexpr uint32_t ASYNC_LOAD_UI = 1000003;
    static constexpr uint32_t PLATFORM_LOGIN = 1000004;
    static constexpr uint32_t ASYNC_LOAD_CONFIG = 1000005;
    static constexpr uint32_t GRAY_UPDATE_WAIT = 1000006;
    // Exempt from the 10 s limit.
    static constexpr uint32_t RELAY_BATTLE = 1000007;
    static constexpr uint32_t SDK_UPLOAD_IMAGE = 1000008;
    static constexpr uint32_t WAIT_SHOW_AD_SEQID = 1000009;
};

// A waiting overlay: above every window, see-through, neither counted nor cleared with the window
// stack, and gone after MAX_WAITING_UI_SHOW_TIME seconds.
class WaitingOverlay : public UIWindow {
public:
    static constexpr float MAX_WAITING_UI_SHOW_TIME = 10;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    bool IsSpecUI() const override { return true; }
    bool IsFixedUI() const override { return true; }
};

// The network waiting overlay: near-transparent at once, spinner and text after 1 s, gone after 10 s.
class WaitingUI : public WaitingOverlay {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnVisible() override;
    void OnUpdate() override;

    void ShowWaitUI(uint32_t funcID, const std::string& tip, const std::function<void()>& onWaiting);
    bool FinWaitUI(uint32_t funcID);
    uint32_t FuncID() const { return m_funcID; }
    static float NowTime();

    Engine::Ref<Engine::SceneObject> m_goContain;
    Engine::Ref<Engine::Transform> m_tfEffectNode;
    Engine::Ref<Engine::Text> m_textTip;

private:
    float m_waitShowElemTime = 1;
    uint32_t m_funcID = 0;
    std::string m_defaultTip;
    std::string m_tip;
    [[maybe_unused]] float m_waitTime = 0;
    [[maybe_unused]] bool m_overrWait = false;
    float m_uiLastShowTime = 0;
};

// The overlay shown while windows load, keyed by the loading window's class name.
class AsyncWaitingUI : public WaitingOverlay {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnVisible() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void RecordAsyncUI(const std::string& className, const std::string& showTip);
    void RemoveRecordName(const std::string& className);
    void ShowTips() {}
    const std::vector<std::string>& RecordNames() const { return m_recordNameList; }

    Engine::Ref<Engine::SceneObject> m_goTips;
    Engine::Ref<Engine::SceneObject> m_goImage;
    Engine::Ref<Engine::Text> m_textShowTip;

private:
    Engine::TweenHandle m_tweenR;
    float m_waitShowElemTime = 1;
    std::vector<std::string> m_recordNameList;
    float m_uiLastShowTime = 0;
    float m_speed = 0;
    float m_speedOut = 0;
    ScopedGameTimer m_timer;
};

}  // namespace KyvGame
