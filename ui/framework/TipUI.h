#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

enum class TipUIStatus { Init = 0, Show = 1, Cool = 2 };

// Short floating messages shown one after another: each 1 s with a 0.2 s gap (doubled outside CN).
class TipUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NoneType; }

    void BindMemberProperty() override;
    void OnCreate() override;
    void OnUpdate() override;

    void ShowNewTip(const std::string& tip);
    void RefreshTip();
    TipUIStatus Status() const { return m_status; }
    void SetStatus(TipUIStatus status);
    const std::vector<std::string>& WaitTips() const { return m_waitTip; }

    Engine::Ref<Engine::Text> m_textTip;

private:
    TipUIStatus m_status = TipUIStatus::Init;
    float m_statusTime = 0;
    std::vector<std::string> m_waitTip;
    float m_showBasicTime = 1;
    float m_coolBasicTime = 0.2f;
    int m_scaleFactor = 2;
};

// The debug log window of PC builds; its dark backdrop closes it.
class LogUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void Init(const std::string& text);
};

}  // namespace KyvGame
