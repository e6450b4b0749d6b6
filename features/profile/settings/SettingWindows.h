/*
 * Declares five UIWindow subclasses and the controller that opens two of them. The control
 * pointers start null, are filled by ScriptGenerator and are then used by BindMemberProperty and
 * the click handlers, which check them for null. The windows borrow these controls and never
 * delete them. The kText constants are text ids resolved through TextConfigMgr when a tip is
 * shown.
 */
#pragma once

// The settings' small windows: gift code, signature and feedback (one input, confirm and close), the
// VIP customer-service offer, and the questionnaire's web page.

#include <cstdint>
#include <string>

#include "core/events/EventOwner.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class ExChangeGiftUI : public UIWindow {
public:
    static constexpr int32_t kTextEmpty = 20200003;
    static constexpr int32_t kTextTooLong = 20200007;
    // Bounds the typed length, and again both the unit count and the UTF-8 byte count when the
    // code is sent.
    static constexpr int kCharacterLimit = 29;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnClickExChangeBtn();
    void OnClickFrameBtn();

    Engine::InputField* m_inputField = nullptr;
    Engine::Button* m_btnExChange = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnFrame = nullptr;
    // Starts at 1, so the third click on m_btnFrame is the first to open the panel. It belongs to
    // the window object and is not reset while that lives.
    int m_showFrameCount = 1;
};

class JiangHuSignUI : public UIWindow {
public:
    static constexpr int32_t kTextEmpty = 20200001;
    static constexpr int32_t kTextTooLong = 20200002;
    // Largest accepted length, inclusive, as counted by SettingText::Units and not in bytes.
    static constexpr size_t kMaxUnits = 25;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnClickOKBtn();

    Engine::InputField* m_inputField = nullptr;
    Engine::Button* m_btnOK = nullptr;
    Engine::Button* m_btnClose = nullptr;
};

class FeedBackUI : public UIWindow {
public:
    static constexpr int32_t kTextEmpty = 20200010;
    // This text is fetched with the remaining wait as its argument.
    static constexpr int32_t kTextCoolDown = 20010079;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnClickSendBtn();

    Engine::InputField* m_inputField = nullptr;
    Engine::Button* m_btnSend = nullptr;
    Engine::Button* m_btnClose = nullptr;
};

class PersonalServiceUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void OnClickCloseBtn() { Close(); }
    void OnClickClipBoardBtn();

    // The configured number as decimal text, set in OnCreate and copied by OnClickClipBoardBtn.
    std::string m_personalQQNumber;
    Engine::Image* m_imgBG = nullptr;
    Engine::Image* m_imgServiceContent = nullptr;
    Engine::Image* m_imgGirlLogo = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Button* m_btnClipBoard = nullptr;
    Engine::Text* m_txtDescTxt = nullptr;
    Engine::Text* m_txtServiceTxt = nullptr;
    Engine::Text* m_txtClipBoardTxt = nullptr;
};

// Stays empty until Init runs, because nothing is filled on creation; whoever opens it must call
// Init.
class QuestionnaireUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Called by the opener once the window exists.
    void Init();
    void OnClickCloseBtn();
    void OnClickNaireBtn() { OnClickCloseBtn(); }

    // The questionnaire page of a role in a world.
    static std::string PageAddress(const std::string& url, uint64_t roleId, int32_t worldId);

    Engine::Text* m_textTitle = nullptr;
    Engine::Button* m_btnClose = nullptr;
    // Used only for its rectangle, which places the web page on the screen; its text is never set
    // here.
    Engine::Text* m_textContent = nullptr;
    bool m_webViewOpen = false;
};

// EventOwner lets the controller own the listener it registers in RegUIMessage. The questionnaire
// has no listener here and is opened by a direct static call, which needs no controller instance.
class PersonalServiceUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    // The welfare centre's questionnaire entry, called by the welfare controller on its event.
    static void ShowQuestionUI();
};

}  // namespace KyvGame
