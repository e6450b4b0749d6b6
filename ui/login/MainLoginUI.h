/*
 * Declares the login screen window together with an account form widget and an age-rating window.
 * A manual login enters through OnClickLogin, which forwards to DoClickLogin with fromAuto false,
 * so manual and automatic attempts share one entry point and can still be told apart. The private
 * state next to the bound controls includes the auto-login timer and the consent flag, which
 * callers read through AutoLoginPending and AgreedUserPrivacy.
 */
#pragma once

#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The forward declaration is enough because ShowUpdateConfirm takes only a reference; code that
// reads the fields needs the full definition.
struct GrayVerInfo;

// The built-in account form of builds without the platform SDK.
class AccountLoginWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void OnClickLogin();
    // Closing only calls Show(false); this handler does not itself clear the typed account or
    // password.
    void OnClickClose() { Show(false); }

    Engine::Ref<Engine::InputField> m_user;
    Engine::Ref<Engine::InputField> m_pwd;
    Engine::Ref<Engine::Button> m_btnLogin;
    Engine::Ref<Engine::Button> m_btnClose;
};

// The first screen and the one after every logout: authentication, the selected server, consent and
// the start of the game login.
class MainLoginUI : public UIWindow {
public:
    static constexpr float kAutoLoginDelay = 0.2f;
    static constexpr int32_t kNeedConsentText = 20020055;
    static constexpr uint32_t kBgEffectId = 288;
    static constexpr uint32_t kLogoEffectId = 289;
    static constexpr int32_t kLoginMusicId = 1;

    ModalType GetModalType() const override { return ModalType::NoneType; }
    bool IsFixedUI() const override { return true; }

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnVisible() override;
    void OnDestroy() override;

    void RefreshSrvInfo();
    void DoAutoLogin();
    void DoClickLogin(bool fromAuto);
    void DoLogin(bool fromAuto);
    void StartAuth();
    void ShowAuthUI();
    void ShowUpdateConfirm(const GrayVerInfo& verInfo, bool upVersion);

    void OnClickLogin() { DoClickLogin(false); }
    void OnClickSelectWorld();
    void OnClickSwitchAct();
    void OnClickNotify();
    void OnClickUser();
    void OnClickPrivacy();
    void AgreedUserPrivcyClick(bool agree);
    void OnClickAgeTipsBtn();

    void OnDirLoadSuccess();
    void SetAgreeUserPrivacy(bool agree);
    void OnAuthFailed();
    void OnAuthLogout();

    // Whether the consent box applies to this build.
    static bool NeedConsent();
    bool AgreedUserPrivacy() const { return m_agreedUserPrivcy; }
    // Pending means the timer handle is not null, so whatever ends the wait must also leave the
    // handle null, or callers keep seeing a pending login.
    bool AutoLoginPending() const { return !m_autoLoginTimer.IsNull(); }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Transform> m_tfBgEffect;
    Engine::Ref<Engine::RectTransform> m_rectContainer;
    Engine::Ref<Engine::Image> m_imgLogo;
    Engine::Ref<Engine::Transform> m_tfLogoEffect;
    Engine::Ref<Engine::Button> m_btnStart;
    Engine::Ref<Engine::Button> m_btnSelectSrv;
    Engine::Ref<Engine::Text> m_textSrvName;
    Engine::Ref<Engine::Image> m_imgSrvState;
    Engine::Ref<Engine::Button> m_btnSwitchAccount;
    Engine::Ref<Engine::Text> m_textVersion;
    Engine::Ref<Engine::Button> m_btnNotify;
    Engine::Ref<Engine::Text> m_textBottom;
    Engine::Ref<Engine::Button> m_btnYonghu;
    Engine::Ref<Engine::SceneObject> m_goYinsi;
    Engine::Ref<Engine::Button> m_btnYinsi;
    Engine::Ref<Engine::Toggle> m_toggle;
    Engine::Ref<Engine::Button> m_btnAgeTips;
    // Starts out null, so code that reaches the account form through this pointer must allow for
    // its absence.
    AccountLoginWidget* m_accountLogin = nullptr;

private:
    // Accepts only member functions without parameters. OnClickLogin fits, while DoClickLogin with
    // its bool argument cannot be passed directly.
    void Bind(Engine::Button* button, void (MainLoginUI::*handler)());

    ScopedGameTimer m_autoLoginTimer;
    // Starts false for a new window object, so consent given earlier has to be set on it again.
    bool m_agreedUserPrivcy = false;
    UIEffectPtr m_bgEffectGo;
    UIEffectPtr m_logoEffectGo;
};

// The age-rating notice.
class AgeTipsUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textContent;
};

}  // namespace KyvGame
