/*
 * Runs the login screen up to the start of the game login, together with the account form it hosts
 * and a small age notice window. The delayed timer and the directory event both lead into DoLogin,
 * which starts authentication while there is none and otherwise puts the selected world through a
 * series of checks before DataCenterSys takes over. Results of authentication and directory
 * loading come back as UI events, so DoLogin returns without waiting for them. The consent flag,
 * fed by LoginSys, the toggle and an event, can stop the last step.
 */
#include "ui/login/MainLoginUI.h"

#include <chrono>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/OwnNoteChannel.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukPlatform.h"
#include "net/game/GameClient.h"
#include "net/game/GameClientHooks.h"
#include "platform/DWukLib.h"
#include "platform/SDKLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginSys.h"
#include "session/login/WorldDirMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "startup/release/EngineSceneLoader.h"
#include "startup/release/SmallPackage.h"
#include "startup/release/XGameStartup.h"
#include "startup/resource/ReleaseSpriteLoader.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/login/LoginScreenHooks.h"
#include "ui/login/ServerSelectorUI.h"

namespace KyvGame {

namespace {

// The waiting overlay of the directory load (the UI framework's DIR_WAIT_SEQID).
constexpr uint32_t kDirWaitSeq = 1000000;

// Accepts a null component or one without a scene object and then does nothing, so callers can
// pass template nodes that were not found.
void SetActive(Engine::Component* c, bool active) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}

// Hands out a reference to the stored record itself: the account form writes through it, and
// StartAuth later reads the same values.
QuickAuthSaveData& QuickAuth() { return ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>(); }

}  // namespace

// ---- AccountLoginWidget ----

void AccountLoginWidget::ScriptGenerator() {
    // The strings are node paths in the window template, so renaming a node there requires the
    // same change here. The pointers are tested before use because a lookup may find nothing.
    m_user = FindChildComponent<Engine::InputField>("m_inputUser");
    m_pwd = FindChildComponent<Engine::InputField>("m_inputPwd");
    m_btnLogin = FindChildComponent<Engine::Button>("m_btnLogin");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void AccountLoginWidget::BindMemberProperty() {
    if (m_btnLogin) m_btnLogin->onClick.AddListener([this] { OnClickLogin(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose(); });
}

void AccountLoginWidget::RegisterEvent() {
    AddUIEvent(ILoginUI_Event::OnAuthSuccess(), [this] { Show(false); });
}

void AccountLoginWidget::OnCreate() {
    const QuickAuthSaveData& save = QuickAuth();
    // Fills in the last used account without raising change events, since this is not player
    // input. Fields that were not saved show as empty.
    if (m_user) m_user->SetTextWithoutNotify(save.m_uuid.value_or(""));
    if (m_pwd) m_pwd->SetTextWithoutNotify(save.m_pwd.value_or(""));
}

void AccountLoginWidget::OnClickLogin() {
    const std::string user = m_user ? m_user->text() : std::string();
    const std::string pwd = m_pwd ? m_pwd->text() : std::string();
    QuickAuthSaveData& save = QuickAuth();
    // The entries are stored before the request is sent, whatever its outcome, so StartAuth can
    // reuse them without opening the form.
    save.m_uuid = user;
    save.m_pwd = pwd;
    save.Save();
    AccountAuthMgr::Instance().RequestAuth(user, pwd);
}

// ---- MainLoginUI ----

void MainLoginUI::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("ImgBg/m_imgBg");
    m_tfBgEffect = FindChild("ImgBg/m_imgBg/m_tfBgEffect");
    m_rectContainer = FindChildComponent<Engine::RectTransform>("m_rectContainer");
    m_imgLogo = FindChildComponent<Engine::Image>("ImgBg/m_imgLogo");
    m_tfLogoEffect = FindChild("ImgBg/m_imgLogo/m_tfLogoEffect");
    m_btnStart = FindChildComponent<Engine::Button>("m_rectContainer/m_btnStart");
    m_btnSelectSrv = FindChildComponent<Engine::Button>("m_rectContainer/m_btnSelectSrv");
    m_textSrvName = FindChildComponent<Engine::Text>("m_rectContainer/m_btnSelectSrv/m_textSrvName");
    m_imgSrvState = FindChildComponent<Engine::Image>("m_rectContainer/m_btnSelectSrv/m_imgSrvState");
    m_btnSwitchAccount = FindChildComponent<Engine::Button>("m_rectContainer/m_btnSwitchAccount");
    m_textVersion = FindChildComponent<Engine::Text>("m_rectContainer/textVersion/m_textVersion");
    m_btnNotify = FindChildComponent<Engine::Button>("m_rectContainer/m_btnNotify");
    m_textBottom = FindChildComponent<Engine::Text>("m_rectContainer/imgBottom/m_textBottom");
    m_btnYonghu = FindChildComponent<Engine::Button>("m_rectContainer/userPrivcy/m_goContainer/m_goUser/m_btnYonghu");
    // This member holds a scene object, not a component, so the transform has to be found and
    // tested before it can be followed.
    if (Engine::Transform* t = FindChild("m_rectContainer/userPrivcy/m_goContainer/m_goYinsi")) m_goYinsi = t->sceneObject();
    m_btnYinsi = FindChildComponent<Engine::Button>("m_rectContainer/userPrivcy/m_goContainer/m_goYinsi/m_btnYinsi");
    m_toggle = FindChildComponent<Engine::Toggle>("m_rectContainer/userPrivcy/m_toggle");
    m_btnAgeTips = FindChildComponent<Engine::Button>("m_rectContainer/m_btnAgeTips");
}

// Ties a button to a member function and skips a null button, which lets BindMemberProperty list
// its buttons without separate tests.
void MainLoginUI::Bind(Engine::Button* button, void (MainLoginUI::*handler)()) {
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
}

void MainLoginUI::BindMemberProperty() {
    Bind(m_btnStart.get(), &MainLoginUI::OnClickLogin);
    Bind(m_btnSelectSrv.get(), &MainLoginUI::OnClickSelectWorld);
    Bind(m_btnSwitchAccount.get(), &MainLoginUI::OnClickSwitchAct);
    Bind(m_btnNotify.get(), &MainLoginUI::OnClickNotify);
    Bind(m_btnYonghu.get(), &MainLoginUI::OnClickUser);
    Bind(m_btnYinsi.get(), &MainLoginUI::OnClickPrivacy);
    Bind(m_btnAgeTips.get(), &MainLoginUI::OnClickAgeTipsBtn);
    if (m_toggle) m_toggle->onValueChanged.AddListener([this](bool on) { AgreedUserPrivcyClick(on); });
}

void MainLoginUI::RegisterEvent() {
    AddUIEvent(ILoginUI_Event::OnLoadDirSuccess(), this, &MainLoginUI::OnDirLoadSuccess);
    AddUIEvent(ILoginUI_Event::OnCurrDirChanged(), this, &MainLoginUI::RefreshSrvInfo);
    AddUIEvent(ILoginUI_Event::OnAuthFailed(), this, &MainLoginUI::OnAuthFailed);
    AddUIEvent(ILoginUI_Event::OnAuthLogout(), this, &MainLoginUI::OnAuthLogout);
    AddUIEvent(ILoginUI_Event::SetAgreeUserPrivacy(), this, &MainLoginUI::SetAgreeUserPrivacy);
}

// Consent applies as soon as either the platform library or LoginSys asks for it. The answer is
// computed afresh on each call, so the checkbox display and the later login checks may see
// different results if those sources change in between.
bool MainLoginUI::NeedConsent() { return WukGame::DWukLib::NeedShowUserPrivcy() || LoginSys::Instance().CheckNeedUserPrivacy(); }

void MainLoginUI::OnCreate() {
    // There is no server to choose before the directory has arrived; OnDirLoadSuccess shows the
    // button, and OnAuthLogout hides it again.
    SetActive(m_btnSelectSrv.get(), false);
    m_accountLogin = CreateWidget<AccountLoginWidget>("m_rectContainer/SwitchActFrame", false);
    if (Engine::Transform* box = FindChild("m_rectContainer/userPrivcy")) {
        m_agreedUserPrivcy = LoginSys::Instance().IsAgreeUserPrivacy();
        // The toggle takes the stored answer without notifying; otherwise AgreedUserPrivcyClick
        // would send the value just read from LoginSys straight back to it.
        if (m_toggle) m_toggle->SetIsOnWithoutNotify(m_agreedUserPrivcy);
        box->sceneObject()->SetActive(NeedConsent());
    }
    WukGame::DPlatform::OnGameAppLoaded();
    if (m_tfBgEffect) {
        // An effect already held is kept, so a second one is not stacked on the same node.
        if (!m_bgEffectGo) m_bgEffectGo = CreateUIEffect(kBgEffectId, m_tfBgEffect.get(), nullptr);
        m_tfBgEffect->sceneObject()->SetActive(true);
    }
    if (m_tfLogoEffect) {
        if (!m_logoEffectGo) m_logoEffectGo = CreateUIEffect(kLogoEffectId, m_tfLogoEffect.get(), nullptr);
        m_tfLogoEffect->sceneObject()->SetActive(true);
    }
    // Covers the case where the directory is already known when the window opens; with no selected
    // world the call changes nothing.
    RefreshSrvInfo();
    auto& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_autoLoginTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("auto login", kAutoLoginDelay, [this, alive] {
        // The callback may fire after the window is gone. The token has to be tested first,
        // because IsDestroyed already reads through this.
        if (alive.expired() || IsDestroyed()) return;
        DoAutoLogin();
    }));
    if (m_textVersion) {
        const std::string& version = WukGame::BaseConfigInfo::AppVer;
        m_textVersion->SetText(version.empty() ? "null" : version);
    }
    // The downloadable art replaces the template's; each image shows once its texture is set.
    if (m_imgLogo && WukGame::UIReleaseTextureHelper::SetReleaseLogo(m_imgLogo.get(), WukGame::UIReleaseTextureHelper::LOGO_TEXTURE_NAME, true, true)) {
        m_imgLogo->sceneObject()->SetActive(true);
    }
    if (m_imgBg && WukGame::UIReleaseTextureHelper::SetReleaseLogo(m_imgBg.get(), WukGame::UIReleaseTextureHelper::LOGIN_TEXTURE_NAME, false, false)) {
        m_imgBg->sceneObject()->SetActive(true);
    }
    // Translated texts hide the root's bottom strip, in templates that have one (not a bound node).
    Engine::Transform* bottom = transform() ? transform()->Find("imgBottom") : nullptr;
    if (bottom && LocalizationManager::Instance().NeedTranslate()) bottom->sceneObject()->SetActive(false);
    SetActive(m_btnAgeTips.get(), true);
    if (m_textBottom) {
        const std::string& ownNoteChannel = WukGame::OwnNoteChannel();
        // The test for an empty channel keeps two empty names from counting as a match.
        const bool ownNote = !ownNoteChannel.empty() && WukGame::BaseConfigInfo::PlatformName == ownNoteChannel;
        if (ownNote) {
            // The order decides the bottom text: a matching channel wins even on H5, other non-H5
            // builds get the fixed text, and the remaining H5 builds take the text id from their
            // configuration.
            m_textBottom->SetText(G::R(20450003));
        } else if (!WukGame::BaseConfigInfo::IsH5) {
            m_textBottom->SetText(G::R(21042698));
        } else {
            m_textBottom->SetText(G::R(WukGame::BaseConfigInfo::AnnotationTextID));
        }
    }
}

void MainLoginUI::OnVisible() {
    const SystemSaveData& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    if (LoginScreenHooks::PlayUiBgm) LoginScreenHooks::PlayUiBgm(kLoginMusicId);
    if (LoginScreenHooks::StopOrStartAllBgm) {
        // The argument is true when the music setting is anything but 1: a stored 0 gives true, a
        // stored 1 gives false. The hooks may be unset, so they are tested one by one.
        LoginScreenHooks::StopOrStartAllBgm(settings.Get(SystemSaveData::sType::musicOn) != 1);
    }
    if (LoginScreenHooks::InitVolume) LoginScreenHooks::InitVolume();
}

void MainLoginUI::OnDestroy() {
    // The timer goes first so that no automatic login starts while the window is being taken down.
    m_autoLoginTimer.Reset();
    // The effects are destroyed through their handles, so the handles are cleared afterwards.
    DestroyUIEffect(m_bgEffectGo);
    DestroyUIEffect(m_logoEffectGo);
    m_bgEffectGo.reset();
    m_logoEffectGo.reset();
    if (UIManager* mgr = UIMgr()) {
        mgr->CloseWindow("UserPrivacyUI");
        mgr->CloseWindow<AgeTipsUI>();
    }
    // Stands outside the manager test, so an open web view is closed even when there is no UI
    // manager.
    WukGame::DWebView::CloseWebView();
}

void MainLoginUI::RefreshSrvInfo() {
    WorldDirMgr& dir = WorldDirMgr::Instance();
    const WorldInfo* world = dir.GetWorldInfo(dir.SelectWorldId());
    // With no matching world in the directory, the name and state icon stay as they were.
    if (world == nullptr) return;
    if (m_imgSrvState && LoginScreenHooks::SetSprite) LoginScreenHooks::SetSprite(*m_imgSrvState, world->StateIconName());
    if (m_textSrvName) m_textSrvName->SetText(world->name);
}

void MainLoginUI::DoAutoLogin() {
    // Calls DoLogin directly and so passes by the consent test in DoClickLogin; DoLogin has its
    // own test before the game login. A client that has already entered is left alone.
    if (!GameClient::Instance().IsEntered()) DoLogin(true);
}

void MainLoginUI::DoClickLogin(bool fromAuto) {
    // Without a consent requirement the flag does not matter; with one, it must be true. For
    // example, NeedConsent true and the flag false shows the tip and starts no login.
    if (!NeedConsent() || m_agreedUserPrivcy) {
        DoLogin(fromAuto);
        return;
    }
    CoreHooks::ShowTip(G::R(kNeedConsentText));
}

// Carries the login one stage further per call: without authentication it starts that, with it the
// selected world is checked and the game login begins. The checks run in order, and the first that
// fails ends the attempt, so a version change comes before the server state, and the server state
// before the open-time notice.
void MainLoginUI::DoLogin(bool fromAuto) {
    // Any attempt uses up the pending automatic one; otherwise the timer could start a second
    // login after a manual one.
    m_autoLoginTimer.Reset();
    AccountAuthMgr& auth = AccountAuthMgr::Instance();
    if (auth.IsAuthSuccess()) {
        WorldDirMgr& dir = WorldDirMgr::Instance();
        const WorldInfo* world = dir.GetWorldInfo(dir.SelectWorldId());
        if (world == nullptr) return;
        if (const GrayVerInfo* gray = dir.CheckNeedGrayUpdate(world->world_id)) {
            // An update value of 0 lets the player continue. The else below belongs to the outer
            // test, so a world that has a record does not go through the downgrade check, even
            // with the value 0.
            if (gray->update != 0) {
                ShowUpdateConfirm(*gray, true);
                return;
            }
        } else if (dir.IsHaveGrayWorld() && dir.IsForbidEnterOtherWorld()) {
            // Here the selected world has no record of its own, but the directory forbids entering
            // such worlds at present; false selects the downgrade wording and handling.
            ShowUpdateConfirm(dir.GetCurrGrayDownVerInfo(), false);
            return;
        }
        if (!world->IsRun()) {
            // A world that is not running gets a request for the reason in place of a login.
            LoginSys::Instance().RequestServerStopReason(world->world_id);
            return;
        }
        // The hook takes precedence over the system clock; both are used as whole seconds, to
        // match uin_open_time.
        const int64_t now = LoginScreenHooks::NowSeconds ? LoginScreenHooks::NowSeconds()
                                                         : std::chrono::duration_cast<std::chrono::seconds>(
                                                               std::chrono::system_clock::now().time_since_epoch())
                                                               .count();
        // Applies to players with no login record on this world once its time has passed; 0
        // switches the check off. With uin_open_time 1000 and no record, a login at 1000 goes on,
        // while one at 1001 gets the dialog.
        if (world->uin_open_time != 0 && dir.GetAccoundSvrLoginInfo(world->world_id) == nullptr &&
            now > static_cast<int64_t>(world->uin_open_time)) {
            NetButtonTipParam param;
            param.Title = G::R(20020062);
            param.Content = world->enter_svr_notice;
            param.BtnName = {G::R(20020064), G::R(20020063)};
            param.BtnColor = {NetButtonTipParam::ORANGE, NetButtonTipParam::BLUE};
            // Index 1 belongs to the second name and colour above. The action selects the last
            // opened world but does not log in. It captures nothing, so it does not depend on this
            // window still existing.
            param.BtnAction[1] = [] {
                WorldDirMgr& d = WorldDirMgr::Instance();
                if (const WorldInfo* newest = d.GetLastOpenWorldInfo()) d.SetSelectWorldId(newest->world_id);
            };
            GameClientHooks::Get().ShowCommonButtonTip(param);
            return;
        }
        // This stops the automatic attempt silently; a call with fromAuto false goes on.
        if (!dir.CanAutoLogin() && fromAuto) return;
        // No game login without consent where it applies, the automatic one included.
        if (NeedConsent() && !m_agreedUserPrivcy) {
            CoreHooks::ShowTip(G::R(kNeedConsentText));
            return;
        }
        DataCenterSys::Instance().StartLoginGame();
        return;
    }
    // Neither branch below goes on to the game login. That takes another DoLogin call once
    // IsAuthSuccess reports true.
    if (WukPlatform::IsSDKVersion()) {
        WukGame::DWukLib::Login();
        return;
    }
    StartAuth();
}

void MainLoginUI::StartAuth() {
    const QuickAuthSaveData& save = QuickAuth();
    if (save.m_uuid.value_or("").empty()) {
        ShowAuthUI();
        return;
    }
    // The test above has shown that the name is present and not empty, so it can be dereferenced;
    // a missing password is sent as an empty one.
    AccountAuthMgr::Instance().RequestAuth(*save.m_uuid, save.m_pwd.value_or(""));
}

void MainLoginUI::ShowAuthUI() {
    if (m_accountLogin) m_accountLogin->Show(true);
}

// Offers the version change that DoLogin found; upVersion separates moving up from moving back.
// DoLogin returns after this call in either case, so even a type that shows no dialog ends the
// login attempt.
void MainLoginUI::ShowUpdateConfirm(const GrayVerInfo& verInfo, bool upVersion) {
    DLogger::Error("gray update: {0}", verInfo.update);
    switch (verInfo.update) {
        case 1:
        case 2: {
            if (!LoginHooks::ShowConfirm) return;
            // The details are copied because the player may confirm long after verInfo, a
            // reference into data held elsewhere, has changed. The callback captures this copy and
            // no window pointer.
            WukGame::AssetVerInfo info;
            info.m_name = verInfo.name;
            info.m_assetUrl = verInfo.asseturl;
            info.m_version = verInfo.version;
            info.m_updateType = static_cast<WukGame::AssetUpdateType>(verInfo.update);
            info.m_err = verInfo.err;
            info.m_progSize = static_cast<int32_t>(verInfo.prog_size);
            info.m_progUrl = verInfo.prog_url;
            LoginHooks::ShowConfirm(G::R(20010029), G::R(upVersion ? 20020029 : 20020054), G::R(20010001), [info, upVersion] {
                // The static start parameters must be in place before the scene load below, since
                // they carry the chosen version across it.
                WukGame::XGameStartParamData::fromGrayUpdate = true;
                WukGame::XGameStartParamData::grayVerInfo = info;
                // Small packages also keep a record of the version: moving up writes version and
                // asset address, moving back removes the record.
                if (WukGame::DPlatform::IsSmallPkg()) {
                    if (upVersion) {
                        WukGame::DSmallPackage::RecordSmallPkgGrayInfo(info.m_version, info.m_assetUrl);
                    } else {
                        WukGame::DSmallPackage::RemoveSmallPkgGrayInfo();
                    }
                }
                DLogger::Warning("start gray {0} version: {1}", std::string(upVersion ? "up" : "down"), info.m_assetUrl);
                WukGame::EngineSceneLoader::LoadScene("SceneRelease", false);
                if (UIManager* mgr = UISys::Mgr()) mgr->CloseAllWindow(true);
            });
            break;
        }
        case 3:
            // Type 3 has nothing to confirm; the message that came with the record is shown as a
            // tip.
            CoreHooks::ShowTip(verInfo.err);
            break;
        default:
            // Catches the remaining values, including a 0 that arrives by the downgrade path,
            // which DoLogin does not filter.
            DLogger::Warning("invalid update type: {0}", verInfo.update);
            break;
    }
}

void MainLoginUI::OnClickSelectWorld() {
    // With one world or none there is nothing to choose, so the list stays closed.
    if (WorldDirMgr::Instance().worldList().size() <= 1) return;
    if (UIManager* mgr = UIMgr()) mgr->ShowWindowAsync<ServerSelectorUI>(nullptr, false, true);
}

void MainLoginUI::OnClickSwitchAct() {
    if (!WukPlatform::IsSDKVersion()) {
        AccountAuthMgr::Instance().OnPlatformLogout();
        return;
    }
    using WukGame::LocalAreaType;
    using WukGame::PLATFORM_DEAL_TYPE;
    // In SDK builds the region decides what the button does: customer service for US, the user
    // centre for TW, and a platform logout elsewhere. The first two do not log out here.
    switch (WukGame::BaseConfigInfo::LocalAreaType) {
        case LocalAreaType::US:
            WukGame::DWukLib::DealMessage(static_cast<int32_t>(PLATFORM_DEAL_TYPE::PDTShowCustomerService), "");
            break;
        case LocalAreaType::TW:
            WukGame::DWukLib::DealMessage(static_cast<int32_t>(PLATFORM_DEAL_TYPE::PDTUserCenter), "");
            break;
        default:
            WukGame::DWukLib::GameToPlatformLogout();
            break;
    }
}

void MainLoginUI::OnClickNotify() {
    // While the account form is open the button is ignored, so no notice is loaded on top of it.
    if (m_accountLogin && m_accountLogin->Visible()) return;
    LoginSys::Instance().LoadNotify();
}

void MainLoginUI::OnClickUser() {
    // The platform's own view goes first. Past this test the first half of NeedConsent was just
    // false, so the document is loaded when LoginSys asks for consent. OnClickPrivacy follows the
    // same pattern with its own document key.
    if (WukGame::DWukLib::NeedShowUserPrivcy()) {
        WukGame::DWukLib::ShowUserPrivcyView("user");
    } else if (NeedConsent()) {
        LoginSys::Instance().LoadUserPrivacy("user");
    }
}

void MainLoginUI::OnClickPrivacy() {
    if (WukGame::DWukLib::NeedShowUserPrivcy()) {
        WukGame::DWukLib::ShowUserPrivcyView("yinsi");
    } else if (NeedConsent()) {
        LoginSys::Instance().LoadUserPrivacy("yinsi");
    }
}

// Handles a change of the toggle and passes it on to LoginSys, so that the answer can be read back
// when the window is next created.
void MainLoginUI::AgreedUserPrivcyClick(bool agree) {
    m_agreedUserPrivcy = agree;
    LoginSys::Instance().SetAgreeUserPrivacy(agree);
}

void MainLoginUI::OnClickAgeTipsBtn() {
    if (UIManager* mgr = UIMgr()) mgr->ShowWindowAsync<AgeTipsUI>(nullptr, false, true);
}

void MainLoginUI::OnDirLoadSuccess() {
    RefreshSrvInfo();
    SetActive(m_btnSelectSrv.get(), true);
    if (WukGame::BaseConfigInfo::IsH5 && WukPlatform::IsSDKVersion()) {
        WorldDirMgr& dir = WorldDirMgr::Instance();
        if (dir.IsWhiteFlag) return;
        const WorldInfo* world = dir.GetSelectWorldInfo();
        // Must come before the automatic login below, which tests the consent flag. A selected
        // world with ispingshen equal to 1 leaves the flag as it was; another value, or no
        // selected world, sets it to true.
        if (world == nullptr || world->ispingshen != 1) SetAgreeUserPrivacy(true);
        DataCenterSys& center = DataCenterSys::Instance();
        if (center.IsNeedAutoLogin) {
            // Cleared before the attempt, so a later directory load does not start the login
            // again.
            center.IsNeedAutoLogin = false;
            DoClickLogin(true);
        }
    }
    // Ends the waiting overlay; the number must be the one it was opened with.
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->FinWaitUI(kDirWaitSeq);
}

void MainLoginUI::SetAgreeUserPrivacy(bool agree) {
    // The field is set even when the template has no toggle, because the login checks read the
    // field and not the control.
    m_agreedUserPrivcy = agree;
    if (m_toggle) m_toggle->SetIsOn(agree);
}

void MainLoginUI::OnAuthFailed() {
    // SDK builds authenticate through the platform, so this form is of no use to them.
    if (!WukPlatform::IsSDKVersion()) ShowAuthUI();
}

void MainLoginUI::OnAuthLogout() {
    SetActive(m_btnSelectSrv.get(), false);
    if (WukPlatform::IsSDKVersion()) return;
    UIManager* mgr = UIMgr();
    // Without a manager there can be no notice to wait for, so the form opens at once.
    if (mgr == nullptr) {
        ShowAuthUI();
        return;
    }
    // A notice still loading is waited for: once it shows, the form stays hidden behind it.
    std::weak_ptr<const void> alive = LivenessToken();
    mgr->GetWindowAsync("GameNotifyUI", [this, alive](UIWindow* notice) {
        if (alive.expired()) return;
        // No notice, or one that was not created, leaves the screen free for the form. The token
        // test before it guards against a reply that comes after this window is gone.
        if (notice == nullptr || !notice->IsCreated()) ShowAuthUI();
    });
}

// ---- AgeTipsUI ----

void AgeTipsUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_textContent = FindChildComponent<Engine::Text>("Scroll View/Viewport/m_textContent");
}

void AgeTipsUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // The text is set once while binding, as it does not change while the window is open.
    if (m_textContent) m_textContent->SetText(G::R(20540001));
}

}  // namespace KyvGame
