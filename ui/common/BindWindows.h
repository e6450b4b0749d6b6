#pragma once

// The windows that reward tying the account to something lasting: the account-binding event, the
// phone-binding reward page and the phone-number form. Their data is the binding modules' of the session
// (BindAccountActNetMgr, BindPhoneDataMgr, BindPhoneNetMgr).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class RewardItem;
class RewardItemEx;

class BindAccountActUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // Rewards and buttons from the module; a claimed reward closes the window.
    void Refresh();

    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Button* m_btnGet = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnBind = nullptr;
    std::vector<RewardItemEx*> m_awardItem;
};

class BindPhoneUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void RefreshBtnNode();

    Engine::RectTransform* m_rectContainer = nullptr;
    Engine::Text* m_textRuleContent = nullptr;
    Engine::Transform* m_tfRewardRoot = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnReceiveAll = nullptr;
    Engine::Button* m_btnMobileBind = nullptr;
    Engine::Image* m_imgReceiveAll = nullptr;
    std::vector<RewardItem*> m_rewardItemList;
};

class BindPhoneInputUI : public UIWindow {
public:
    static constexpr int32_t kSendCodeAgain = 21042527;
    static constexpr int32_t kSendCodeWait = 21042526;
    static constexpr int32_t kStillWaiting = 21042525;
    static constexpr int32_t kNoNumber = 21042524;
    static constexpr int32_t kNoCode = 21042523;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshSendCodeTip(int32_t recoverTime);
    void OnClickSendCodeBtn();
    void OnClickConfirmBtn();
    // The platform's answer to a binding: JSON {"ret", "info"}.
    void OnPhoneBindResult(const std::string& json);

    Engine::Button* m_btnClose = nullptr;
    Engine::InputField* m_inputMobileNumber = nullptr;
    Engine::Text* m_textPhoneInput = nullptr;
    Engine::InputField* m_inputVerificationCode = nullptr;
    Engine::Text* m_textAuthCodeInput = nullptr;
    Engine::Button* m_btnConfirm = nullptr;
    Engine::Button* m_btnSendCode = nullptr;
    Engine::Text* m_textSendCodeTip = nullptr;

private:
    uint64_t m_bindResultToken = 0;
};

}  // namespace KyvGame
