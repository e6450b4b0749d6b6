#pragma once

// The base of gift-bag entry buttons: the icon and name of the function the button stands for, a
// countdown that tells the button one frame after it runs out, and a red dot. The buttons that derive
// from it give the click, the open check, the refresh and the red-dot rule.

#include <cstdint>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

class WelfareGiftBagBtnBase : public UIEventItem<WelfareGiftBagBtnBase> {
public:
    static constexpr uint32_t kRedEffect = 4;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnClick(WelfareGiftBagBtnBase* /*self*/) {}
    virtual void CheckFunOpen() {}
    virtual void RefreshBtn() {}
    virtual bool IsShowRed() { return false; }
    virtual void OnTimeEnd() {}
    virtual void OnTimer() {}
    // Takes the function's icon and name from its open config (when it has one).
    virtual void Init(int32_t funcType);

    // The time left as hours, minutes and seconds; at 0 or below an empty text, and OnTimeEnd one frame later.
    void OnTimer(int64_t recoverTime);
    void SetTimeText(const std::string& text);
    void SetName(const std::string& name);
    void SetIcon(const std::string& iconName);
    void SetRedShow(bool show);

    int32_t FType() const { return m_fType; }
    bool IsInit() const { return m_bInit; }
    bool IsOpen = false;

    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName, m_textTime;
    Engine::Ref<Engine::Transform> m_tfRed;

protected:
    bool m_bInit = false;
    int32_t m_fType = 0;

private:
    ScopedGameTimer m_timeEndTimer;
};

}  // namespace KyvGame
