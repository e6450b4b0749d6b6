/*
 * Moves the login screen from step to step in answer to platform SDK callbacks and game events. An
 * SDK login starts account authentication; its success loads the world directory and starts a
 * repeating refresh, which ends when the account login succeeds, authentication fails or the
 * player logs out. The account login then leads to the role login or to role creation. Agreement,
 * notices and stop reason are fetched over HTTP, each by a method that builds the address and a
 * second one that takes the answer. Init has to run first, since it connects both event sources.
 */
#include "session/login/LoginSys.h"

#include <nlohmann/json.hpp>

#include "core/app/DLogger.h"
#include "core/app/RoutineMgr.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StackTrace.h"
#include "core/util/WukUtil.h"
#include "engine/JsonParse.h"
#include "engine/Routine.h"
#include "net/game/GameClient.h"
#include "net/game/GameClientHooks.h"
#include "net/game/ProtoUtil.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/CrashReport.h"
#include "platform/DWukLib.h"
#include "platform/SDKCallback.h"
#include "platform/SDKLib.h"
#include "platform/minigame/MiniGameLib.h"
#include "core/util/WukPlatform.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginShareData.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/player/ActorHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

// Reaches the system through its singleton after the wait, so the suspended coroutine holds no
// pointer to it.
Engine::Routine NoticesAfterAuthFailure() {
    co_await Engine::WaitForSeconds{LoginSys::kNoticeAfterFailure};
    LoginSys::Instance().LoadNotify();
}

// Returns a reference, so the setters write into the save data itself before calling Save.
CommFlagSaveData& Flags() { return ClientSaveData::Instance().GetSaveData<CommFlagSaveData>(); }

std::string DirChannel() { return PlatformConfigMgr::Instance().DirChannelName().value_or(""); }

// The callback captures only the member pointer, not the caller's local url, and calls it on the
// singleton once the answer arrives. The integer status becomes a CSMsgResult here, so handlers
// compare it with NoError.
void Request(WukGame::HttpRequestUrl& url, void (LoginSys::*handler)(CSMsgResult, const std::optional<std::string>&)) {
    WukGame::DHttpRequest::Request(url.UrlFullPath(), [handler](int32_t result, const std::optional<std::string>& text) {
        (LoginSys::Instance().*handler)(static_cast<CSMsgResult>(result), text);
    });
}

// A good answer's JSON object; nothing for a failed request, and the error line for a text that is
// no object.
std::optional<nlohmann::json> AnswerObject(CSMsgResult result, const std::optional<std::string>& text) {
    // A failed request ends without a log line here; only a text that is no JSON object is logged.
    if (result != CSMsgResult::NoError) return std::nullopt;
    std::string error;
    auto json = Engine::ParseJson(text.value_or(""), error);
    if (!json || !json->is_object()) {
        DLogger::Error("parse json failed: {0}", text.value_or(""));
        return std::nullopt;
    }
    return json;
}

}  // namespace

LoginSys::LoginSys() : m_owner(std::make_unique<EventOwner>()) {
    // Lets the account manager read the current flag without holding this object. The singleton is
    // looked up when the lambda is called, so Instance() is not entered again during construction.
    AccountAuthMgr::NeedLogout = [] { return LoginSys::Instance().NeedLogout; };
}

LoginSys::~LoginSys() = default;

void LoginSys::Init() {
    // A fresh owner retires the listeners of an earlier Init, so calling Init again does not
    // handle one event twice.
    m_owner = std::make_unique<EventOwner>();
    EventOwner* owner = m_owner.get();
    GameEvent::AddListener(ILoginUI_Event::OnAuthSuccess(), EventListener::Callable(owner, [this]() { OnAuthSuccess(); }));
    GameEvent::AddListener(ILoginUI_Event::OnAuthFailed(), EventListener::Callable(owner, [this]() { OnAuthFailed(); }));
    GameEvent::AddListener(ILoginUI_Event::OnAuthLogout(), EventListener::Callable(owner, [this]() { OnAuthLogout(); }));
    GameEvent::AddListener(ILoginUI_Event::OnAccountLoginOK(),
                           EventListener::Callable(owner, [this](bool haveRole, uint64_t roleId) { OnActLoginOK(haveRole, roleId); }));
    GameEvent::AddListener(ILoginUI_Event::OnLoadDirSuccess(), EventListener::Callable(owner, [this]() { OnLoadDir(); }));
    AddSdkCallbacks();
}

void LoginSys::AddSdkCallbacks() {
    // The SDK callbacks are not tied to m_owner, so the stored tokens are what keeps a second Init
    // from adding them again. Without this check one SDK login would request authentication twice.
    if (!m_sdkTokens.empty()) return;
    using WukGame::SDKCallback;
    // ResetForTests removes these by position and only when it finds exactly six tokens, so adding
    // or moving a callback means changing both places.
    m_sdkTokens.push_back(SDKCallback::LoginSuccessAction.Add([this](const std::string& m) { OnSDKLoginSuccess(m); }));
    m_sdkTokens.push_back(SDKCallback::LoginCancelAction.Add([this](const std::string& m) { OnSDKLoginCancel(m); }));
    m_sdkTokens.push_back(SDKCallback::GameLogoutAction.Add([this] { OnGameLogout(); }));
    m_sdkTokens.push_back(SDKCallback::ExitAction.Add([this](bool show) { OnExit(show); }));
    m_sdkTokens.push_back(SDKCallback::BackBtnClickAction.Add([this] { BackBtnOnClick(); }));
    m_sdkTokens.push_back(SDKCallback::UpgradeAction.Add([this] { OnUpgrade(); }));
}

void LoginSys::ResetForTests() {
    using WukGame::SDKCallback;
    StopCheckSvrTimer();
    m_owner = std::make_unique<EventOwner>();
    // In the order AddSdkCallbacks added them.
    if (m_sdkTokens.size() == 6) {
        SDKCallback::LoginSuccessAction.Remove(m_sdkTokens[0]);
        SDKCallback::LoginCancelAction.Remove(m_sdkTokens[1]);
        SDKCallback::GameLogoutAction.Remove(m_sdkTokens[2]);
        SDKCallback::ExitAction.Remove(m_sdkTokens[3]);
        SDKCallback::BackBtnClickAction.Remove(m_sdkTokens[4]);
        SDKCallback::UpgradeAction.Remove(m_sdkTokens[5]);
    }
    m_sdkTokens.clear();
    NeedLogout = false;
    m_isNeedShowNotfiy = true;
}

// Stops at the first step that applies: a closed window uses up the key press, an SDK build passes
// the exit to the platform, and the remaining builds ask the player.
void LoginSys::BackBtnOnClick() {
    if (CheckCloseCurTopUIWindow()) return;
    if (WukGame::DWukLib::IsSDKVersion()) {
        WukGame::DWukLib::ExitGame();
        return;
    }
    OnExit(true);
}

// The first test matters because calling an empty std::function throws.
bool LoginSys::CheckCloseCurTopUIWindow() { return LoginHooks::CloseCurTopUIWindow && LoginHooks::CloseCurTopUIWindow(); }

void LoginSys::OnSDKLoginSuccess(const std::string& msg) {
    // Cleared before the message is parsed, so an unreadable login message ends the logout state
    // as well.
    NeedLogout = false;
    std::string error;
    auto json = Engine::ParseOrderedJson(msg, error);
    if (!json || !json->is_object()) {
        // The SDK's message may hold secrets: neither logged nor reported.
        DLogger::Warning("解析SDKauth失败:{0} {1}", std::string(), error);
        WukGame::DCrashReport::ReportException("AuthFailed", "", CurrentStackTrace());
        return;
    }
    // The parsed object only proves that the message is a JSON object; the account manager
    // receives the original text.
    AccountAuthMgr::Instance().RequestAuth(msg);
}

void LoginSys::OnSDKLoginCancel(const std::string& msg) {
    if (WukGame::BaseConfigInfo::IsH5) {
        if (auto* comm = GameEvent::Get<ICommUI>()) comm->RemoveAsyncWaitRecord("account success");
    }
    CoreHooks::ShowTip(G::R(20020021, msg));
    StopCheckSvrTimer();
}

void LoginSys::OnGameLogout() {
    // Set before the manager is told, because the manager can read this flag through its
    // NeedLogout hook during the call. It stays set until the next SDK login message.
    NeedLogout = true;
    AccountAuthMgr::Instance().OnPlatformLogout();
    StopCheckSvrTimer();
}

// False quits without asking. True quits only from the dialog's confirm action, so with no dialog
// hook filled the call has no effect.
void LoginSys::OnExit(bool showGameExit) {
    if (!showGameExit) {
        DoQuit();
        return;
    }
    if (LoginHooks::ShowConfirm) {
        LoginHooks::ShowConfirm(G::R(20010029), G::R(20020022), G::R(20010001), [] { LoginSys::Instance().DoQuit(); });
    }
}

// Quits at once if the client has not entered the game. Otherwise it sends a logout request first,
// and the quitting is left to HandleLogoutRes.
void LoginSys::DoQuit() {
    GameClient& client = GameClient::Instance();
    if (!client.IsEntered()) {
        GameClientHooks::Get().QuitGame();
        return;
    }
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_ACT_LOGOUT_REQ);
    if (!pkg) return;
    client.SendCSMsg(*pkg, net::netMacros::CS_CMD_ACT_LOGOUT_RES,
                     CSMsgDelegate::Callable(m_owner.get(), [this](CSMsgResult r, const net::CSPkg* p) { HandleLogoutRes(r, p); }),
                     true);
}

void LoginSys::HandleLogoutRes(CSMsgResult result, const net::CSPkg* pkg) {
    // An error answer leaves the client connected and the game running; only a good one goes on to
    // shut down and quit.
    if (WukUtil::CheckHaveError(result, pkg, "CSActLogoutRes")) return;
    GameClient::Instance().Shutdown();
    GameClientHooks::Get().QuitGame();
}

void LoginSys::OnUpgrade() { WukGame::DWukLib::DealMessage(static_cast<int32_t>(WukGame::PLATFORM_DEAL_TYPE::PDTUpgrade), ""); }

void LoginSys::OnAuthSuccess() {
    // Opens at most one of agreement and notices. When the agreement is due, the notice flag is
    // left alone, so the notices can still come with a later success.
    if (IsFirstOpenUserPrivacy() && CheckNeedUserPrivacy()) {
        LoadUserPrivacy("user");
    } else if (!WukGame::BaseConfigInfo::IsH5 && !WukPlatform::IsPcOrEditorPlatform() && m_isNeedShowNotfiy) {
        // Cleared when the request is made, not when it is answered, so a failed load is not
        // repeated by the next success.
        m_isNeedShowNotfiy = false;
        LoadNotify();
    }
    // Runs after either branch and does not wait for the player to accept the agreement.
    WorldDirMgr::Instance().LoadDir(true);
    StartCheckSvrTimer();
}

void LoginSys::OnAuthFailed() {
    StopCheckSvrTimer();
    // Loads the notices 4 seconds later whatever m_isNeedShowNotfiy says, and leaves that flag as
    // it is.
    RoutineMgr::Instance().StartGlobalRoutine("OnAuthFailed", NoticesAfterAuthFailure());
}

void LoginSys::OnAuthLogout() { StopCheckSvrTimer(); }

void LoginSys::OnActLoginOK(bool haveRole, uint64_t roleId) {
    // The world directory is no longer refreshed once the account is in.
    StopCheckSvrTimer();
    if (haveRole) {
        LoginShareData::Instance().ReqRoleLogin(roleId);
    } else if (auto* login = GameEvent::Get<ILoginUI>()) {
        login->ShowCreateRoleUI();
    }
    // Written last, so code that runs directly inside the role login request or ShowCreateRoleUI
    // still sees the previous value.
    ActorHelper::IsHaveRole = haveRole;
}

// The stored value is inverted: 0 means the first opening is still ahead and 1 means it is done.
// H5 builds never count as a first opening, whatever is stored.
bool LoginSys::IsFirstOpenUserPrivacy() const { return !WukGame::BaseConfigInfo::IsH5 && Flags().Login_IsFirstOpenUserPrivacy == 0; }

void LoginSys::SetFirstOpenUserPrivacy(bool state) {
    // Follows the inverted meaning: passing false stores 1 and ends the first-opening state.
    Flags().Login_IsFirstOpenUserPrivacy = state ? 0 : 1;
    Flags().Save();
}

// The area is decided before the platform, so iOS in JP gives false although iOS elsewhere gives
// true. Outside TW, JP and VN, platforms other than iOS, PC and editor need the agreement only in
// an SDK build.
bool LoginSys::CheckNeedUserPrivacy() const {
    using WukGame::LocalAreaType;
    const LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    if (area == LocalAreaType::TW || area == LocalAreaType::JP || area == LocalAreaType::VN) return false;
    if (WukPlatform::IsIosPlatform() || WukPlatform::IsPcOrEditorPlatform()) return true;
    return WukGame::DWukLib::IsSDKVersion();
}

// Here 1 means yes, the opposite of the first-opening flag, and any other stored value counts as
// not agreed.
bool LoginSys::IsAgreeUserPrivacy() const { return Flags().Login_SetAgreeUserPrivacy == 1; }

void LoginSys::SetAgreeUserPrivacy(bool state) {
    Flags().Login_SetAgreeUserPrivacy = state ? 1 : 0;
    Flags().Save();
}

// Stored apart from the agreement flag above; setting one does not change the other.
bool LoginSys::IsConsentAgreement() const { return Flags().Login_IsConsentAgreement == 1; }

void LoginSys::SetIsConsentAgreement(bool state) {
    Flags().Login_IsConsentAgreement = state ? 1 : 0;
    Flags().Save();
}

// The directory channel is sent under two names, channelname and pkg_name, while cid carries the
// platform library's channel name. The openType value is passed through unchanged.
void LoginSys::LoadUserPrivacy(const std::string& openType) {
    WukGame::HttpRequestUrl url(PlatformConfigMgr::Instance().UserPrivacyPath().value_or(""));
    url.AddParam("openType", openType);
    url.AddParam("channelname", DirChannel());
    url.AddParam("cid", WukGame::DWukLib::GetChannelName());
    url.AddParam("pkg_name", DirChannel());
    Request(url, &LoginSys::LoadUserAgreementRes);
}

void LoginSys::LoadUserAgreementRes(CSMsgResult result, const std::optional<std::string>& text) {
    auto json = AnswerObject(result, text);
    if (!json) return;
    // A missing key or a value of another type becomes an empty string; get<std::string> on a
    // non-string would throw.
    auto str = [&](const char* key) {
        auto it = json->find(key);
        return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string title = str("title");
    // H5 shows the agreement text held in the answer itself, while other builds get an address to
    // open. That is why empty content stops only the other builds, and H5 still opens its window.
    const std::string content = WukGame::BaseConfigInfo::IsH5 ? str("content") : str("content_url");
    if (!WukGame::BaseConfigInfo::IsH5 && content.empty()) {
        DLogger::Error("url is null ");
        return;
    }
    if (auto* login = GameEvent::Get<ILoginUI>()) login->ShowUserPrivacyUI(title, content);
}

void LoginSys::LoadNotify() {
    WukGame::HttpRequestUrl url(PlatformConfigMgr::Instance().NoticeUrl().value_or(""));
    url.AddParam("cid", WukGame::DWukLib::GetChannelName());
    url.AddParam("ver", WukGame::BaseConfigInfo::AppVer);
    url.AddParam("channelname", DirChannel());
    url.AddParam("pkg_name", DirChannel());
    Request(url, &LoginSys::LoadNotifyRes);
}

void LoginSys::LoadNotifyRes(CSMsgResult result, const std::optional<std::string>& text) {
    auto json = AnswerObject(result, text);
    if (!json) return;
    auto list = json->find("list");
    if (list == json->end()) {
        DLogger::Error("no list");
        return;
    }
    // The type is tested first because empty() alone would let a number or a string through as a
    // filled list.
    if (!list->is_array() || list->empty()) {
        DLogger::Error("公告数组为空");
        return;
    }
    // The window receives the whole answer, not just the list. Dereferencing is valid here, since
    // a missing text is parsed as an empty one and never yields an object.
    if (auto* login = GameEvent::Get<ILoginUI>()) login->ShowNotifyUI(*text);
}

void LoginSys::RequestServerStopReason(int32_t worldId) {
    WukGame::HttpRequestUrl url(PlatformConfigMgr::Instance().StopReasonPath().value_or(""));
    url.AddParam("worldid", std::to_string(worldId));
    Request(url, &LoginSys::OnStopReasonRes);
}

// Parses for itself instead of using AnswerObject, because the player is waiting for a reply: a
// failed request and an unreadable answer both show tip 20020028 instead of ending silently.
void LoginSys::OnStopReasonRes(CSMsgResult result, const std::optional<std::string>& text) {
    std::string error;
    auto json = result == CSMsgResult::NoError ? Engine::ParseJson(text.value_or(""), error) : std::nullopt;
    if (!json || !json->is_object()) {
        CoreHooks::ShowTip(G::R(20020028));
        return;
    }
    auto it = json->find("stop_reason");
    CoreHooks::ShowTip(it != json->end() && it->is_string() ? it->get<std::string>() : std::string());
}

void LoginSys::StartCheckSvrTimer() {
    // Keeps at most one refresh timer alive. A repeated authentication success restarts the
    // 120-second interval rather than adding a second loop.
    StopCheckSvrTimer();
    m_refreshSvrTimer = GameTimerMgr::Instance().CreateLoopTimer("loginSys", kRefreshSvrInterval, [] { LoginSys::Instance().RefreshSvr(); });
}

// May be called with no timer running. Clearing the handle is what makes IsRefreshing report false
// afterwards.
void LoginSys::StopCheckSvrTimer() {
    if (!GameTimer::IsNull(m_refreshSvrTimer)) GameTimerMgr::Instance().DestroyTimer(m_refreshSvrTimer);
    m_refreshSvrTimer = GameTimerHandle();
}

// Passes false where the load after authentication passes true.
void LoginSys::RefreshSvr() { WorldDirMgr::Instance().LoadDir(false); }

void MiniGameNested::CreateVideo(const std::string& name, bool loop, bool autoplay, bool controls, bool showProgress,
                                 bool showProgressInControlMode, bool showCenterPlayBtn, float x1, float y1, float x2, float y2,
                                 bool enableProgressGesture, const std::string& objectFill) {
    const std::string& base = WukGame::BaseConfigInfo::VideoUrl;
    if (name.empty() || base.empty()) return;
    // The name is both the player's id and the file name: base "v/" and name "intro" give
    // "v/intro.mp4", so the base must bring its own separator. The coordinates come before the
    // flags here, unlike in this method's parameters, and the compiler would accept a mix-up
    // because bool and float convert to each other.
    WebGLMiniGame::MiniGameLib::CreateVideo(name, base + name + ".mp4", x1, y1, x2, y2, loop, autoplay, controls, showProgress,
                                            showProgressInControlMode, showCenterPlayBtn, enableProgressGesture, objectFill);
}

void MiniGameNested::DestroyVideo(const std::string& name) {
    // CreateVideo makes no player for an empty name, so there is none to destroy.
    if (!name.empty()) WebGLMiniGame::MiniGameLib::DestroyVideo(name);
}

}  // namespace KyvGame
