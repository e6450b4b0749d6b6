/*
 * Joins the connection, login and UI code through replaceable hooks and reports how far a login
 * has come. RegisterScreens has to run before the game logic shows its login, because it sets the
 * callback that leads to ShowMainLogin. That method stores the RunStages pointer, ties fresh
 * listeners to a new owner and opens the login window; listeners and hooks then report Login,
 * RoleCreation and InGame through Reach. Separately, UseLoginServices puts RebaseServicePaths
 * between the stored platform info and its reader, so addresses change without touching the
 * resource.
 */
#include "app/LoginWiring.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/ClientApp.h"
#include "app/MainScreenWiring.h"
#include "features/main/GameMainUI.h"
#include "app/HeadlessPlayer.h"
#include "app/RunStages.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/GameLogicMain.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/StringFormat.h"
#include "engine/Asset.h"
#include "engine/Debug.h"
#include "engine/JsonParse.h"
#include "engine/WebAddress.h"
#include "net/game/GameClient.h"
#include "net/game/GameClientHooks.h"
#include "platform/CrashReport.h"
#include "platform/DWukLib.h"
#include "ui/framework/UIManager.h"
#include "platform/EventLogReport.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginSys.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/player/PlayerData.h"
#include "startup/resource/DResources.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/Tip_NetDisconn.h"
#include "ui/framework/UISys.h"
#include "ui/login/ChangeNameUI.h"
#include "ui/login/LoginUIController.h"
#include "ui/login/UserPrivacyUI.h"
#include "core/events/schema/UIEventsAToH.h"

namespace KyvGame {

namespace {

// The connection's needs that the session, the platform and the common dialogs answer. Each dialog is
// also logged, so a run without a screen tells what it shows.
class ClientGameClientHooks final : public IGameClientHooks {
public:
    void OnServerConnected(bool isReconnect) override { DataCenterSys::Instance().OnServerConnected(isReconnect); }
    uint32_t AccountUin() override {
        const auto& account = AccountAuthMgr::Instance().CurrAuthAccount();
        // Before an account is authenticated there is no current one, and 0 stands for that.
        return account ? account->uin : 0;
    }
    void StartEnterServer(uint32_t uin) override { WukGame::DEventLogReport::StartEnterServer(uin); }
    void ShowCommonButtonTip(const NetButtonTipParam& param) override {
        Engine::Debug::Log("dialog: " + param.Title + " | " + param.Content);
        KyvGame::ShowNetButtonTip(param);
    }
    bool IsInBattle() override { return BattleSys::Instance().IsInBattle(); }
    void TryShowPauseUI() override { BattleSys::Instance().TryShowPauseUI(); }
    // A lost heartbeat breaks the running beginner guide (the guide's own answer to a lost login).
    void BreakGuide() override {
        if (AccountAuthMgr::BreakGuide) AccountAuthMgr::BreakGuide();
    }
    void ShowLogUI(const std::string& message) override {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowLogUI(message);
    }
    void OpenNetDisconnectDialog(int32_t errCode) override {
        Engine::Debug::Log(StringFormat::Format("dialog: disconnected ({0})", errCode));
        if (UIManager* mgr = UISys::Mgr()) {
            // The window arrives through a callback, so errCode is captured by value: this call
            // may have returned by then. The window pointer is tested because the callback can be
            // given null.
            mgr->ShowWindowAsync<Tip_NetDisconn>([errCode](Tip_NetDisconn* w) {
                if (w) w->SetErrCode(errCode);
            });
        }
    }
};

// Listeners of the current game logic start; the bus is reset at each start.
std::unique_ptr<EventOwner>& StageOwner() {
    // Built at first use and empty until ShowMainLogin fills it. Assigning a new owner destroys
    // the one before.
    static std::unique_ptr<EventOwner> owner;
    return owner;
}

// Borrowed pointer, null until ShowMainLogin sets it. The RunStages object has to outlive the
// listeners and hooks that report through Reach.
RunStages*& Stages() {
    static RunStages* stages = nullptr;
    return stages;
}

// Without a RunStages the report is dropped, so callers need no test of their own.
void Reach(RunStages::Stage stage, const std::string& detail) {
    if (RunStages* stages = Stages()) stages->Reach(stage, detail);
}

}  // namespace

void LoginWiring::InstallGameClientHooks() { GameClientHooks::Install(std::make_unique<ClientGameClientHooks>()); }

void LoginWiring::RegisterScreens() {
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    // One name stands for all three controllers, so a repeated call does not register them twice.
    // The hooks below are simply assigned again.
    if (!controllers.Contains("LoginUIController")) {
        controllers.Register("LoginUIController", [] { return std::make_unique<LoginUIController>(); });
        controllers.Register("LoadingUIController", [] { return std::make_unique<LoadingUIController>(); });
        controllers.Register("UserPrivacyUIController", [] { return std::make_unique<UserPrivacyUIController>(); });
    }
    MainScreenWiring::Register();
    LoginHooks::ShowConfirm = [](const std::string& title, const std::string& content, const std::string& btnText,
                                 std::function<void()> onConfirm) {
        Engine::Debug::Log("dialog: " + title + " | " + content);
        ShowConfirmDialog(title, content, btnText, std::move(onConfirm));
    };
    // The back key closes the top window unless it is fixed; on the main screen it makes sure the
    // main level page is there.
    LoginHooks::CloseCurTopUIWindow = [] {
        UIManager* mgr = UISys::Mgr();
        UIWindow* top = mgr ? mgr->GetCurTopWindow() : nullptr;
        if (top == nullptr) return false;
        // The main screen is tested before the fixed-window check, so the back key brings up its
        // level page and never closes it here. True tells the caller that the key was used; false
        // means no manager, no window or a fixed window.
        if (auto* hud = dynamic_cast<GameMainUI*>(top)) {
            hud->ShowFightMainUI();
            return true;
        }
        if (top->IsFixedUI()) return false;
        WukGame::DWebView::CloseWebView();
        top->Close();
        return true;
    };
    LoginHooks::SetCrashUserId = [](const std::string& userId) { WukGame::DCrashReport::SetUserID(userId); };
    // The account login names the battle core this client fights with.
    LoginHooks::BattleVersion = [] { return BattleCoreSys::Instance().GetBattleVersion(); };
    // The login system knows whether a platform logout came while an authentication was out.
    AccountAuthMgr::NeedLogout = [] { return LoginSys::Instance().NeedLogout; };
    // A new role's first guide chapter starts through the battle session; the battle screens are
    // not built, so the road's stage is reached here.
    LoginHooks::StartChapterReq = [](int32_t chapterId, int32_t difficulty) {
        Engine::Debug::Log(StringFormat::Format("first guide chapter {0} (difficulty {1})", chapterId, difficulty));
        BattleNetMgr::Instance().StartChapterReq(chapterId, difficulty);
        // InGame is reached once the request call returns, without waiting for an answer to it.
        Reach(RunStages::InGame, StringFormat::Format("new role, first guide chapter {0}", chapterId));
    };
    // The other way to InGame, for a login that comes to the main screen. Player data may be
    // missing at that moment, and the stage is then reported without role details.
    GameMainUIController::OnShown = [](GameMainUI*) {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        Reach(RunStages::InGame, player ? StringFormat::Format("main screen, role {0} \"{1}\" level {2}", player->roleid,
                                                               player->roleName, player->Level())
                                        : std::string("main screen"));
    };
    // ClientApp::Stages() is read when the login is shown, not when this callback is set, so each
    // start gets the value of that moment.
    GameLogicMain::SetShowMainLogin([] { ShowMainLogin(ClientApp::Stages()); });
}

// The order matters: the stages pointer comes first because the listeners report through it, and
// the login window comes last so that its events find the listeners already in place.
void LoginWiring::ShowMainLogin(RunStages* stages) {
    Stages() = stages;
    LoginSys::Instance().Init();
    StageOwner() = std::make_unique<EventOwner>();
    EventOwner* owner = StageOwner().get();
    GameEvent::AddListener(ILoginUI_Event::OnAccountLoginOK(), EventListener::Callable(owner, [](bool haveRole, uint64_t roleId) {
                               const auto& account = AccountAuthMgr::Instance().CurrAuthAccount();
                               Reach(RunStages::Login, StringFormat::Format("account {0} on world {1}", account ? account->uin : 0,
                                                                            WorldDirMgr::Instance().LoginWorldId()));
                               // An account with a role passes two stages in one event. With
                               // haveRole false, RoleCreation waits for the role creation answer
                               // handled below.
                               if (haveRole) Reach(RunStages::RoleCreation, StringFormat::Format("role {0} exists", roleId));
                           }));
    GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_ROLE_CREATE_RES,
                                        CSMsgDelegate::Callable(owner, [](CSMsgResult result, const net::CSPkg* pkg) {
                                            // The tests run left to right, so the package and its
                                            // body are known to exist before the answer is taken
                                            // from them.
                                            const net::CSRoleCreateRes* res =
                                                result == CSMsgResult::NoError && pkg && pkg->Body ? pkg->Body->RoleCreateRes() : nullptr;
                                            // A failed or refused creation leaves the stage
                                            // unreached; a later successful answer can still reach
                                            // it.
                                            if (res == nullptr || res->Result.Ret != 0) return;
                                            Reach(RunStages::RoleCreation,
                                                  StringFormat::Format("created role {0} \"{1}\"", res->RoleID, std::string(res->RoleName)));
                                        }));
    GameEvent::AddListener(ILoginUI_Event::OnReconnectSuccess(),
                           EventListener::Callable(owner, [] { Engine::Debug::Log("reconnected to the game server"); }));
    if (auto* login = GameEvent::Get<ILoginUI>()) login->ShowMainLogin();
}

// Cuts the origin out of base, parses the text, rewrites matching members in place and writes the
// document out again. The error text is set only when nothing is returned.
std::optional<std::string> LoginWiring::RebaseServicePaths(const std::string& platformInfo, const std::string& base,
                                                           std::string& error) {
    // Parse serves only as a check here; the origin is cut from the base text itself.
    auto address = Engine::WebAddress::Parse(base);
    if (!address) {
        error = "the login services' address is not an http or https address: " + base;
        return std::nullopt;
    }
    std::string origin = base;
    if (size_t at = origin.find("://"); at != std::string::npos) {
        // The search starts after the "://": for http that is at 4, so it begins at 7, the first
        // character of the host. Cutting at the slash drops any path of base, which would
        // otherwise end up in front of each service's own path.
        if (size_t slash = origin.find('/', at + 3); slash != std::string::npos) origin.resize(slash);
    }
    std::string parseError;
    // The ordered form keeps members in their original order when the text is written out again.
    auto json = Engine::ParseOrderedJson(platformInfo, parseError);
    if (!json || !json->is_object() || !json->contains("Platform")) {
        error = "the platform info is not readable: " + parseError;
        return std::nullopt;
    }
    // Looks only at the direct members of an entry; objects nested deeper are left alone.
    auto rebase = [&](nlohmann::ordered_json& entry) {
        if (!entry.is_object()) return;
        for (auto& [key, value] : entry.items()) {
            // The length test must come first, since size() - 4 would wrap around for a shorter
            // key. "LoginPath" has 9 characters, so the comparison starts at 5 and matches; the
            // match is case-sensitive.
            if (!value.is_string() || key.size() < 4 || key.compare(key.size() - 4, 4, "Path") != 0) continue;
            const std::string url = value.get<std::string>();
            // Values that do not parse as an address, such as relative paths, stay unchanged.
            if (!Engine::WebAddress::Parse(url)) continue;
            const size_t at = url.find("://");
            const size_t slash = url.find('/', at + 3);
            // Keeps everything from the first slash after the host: an address ending in
            // "/v1/login" becomes origin plus "/v1/login". One without a slash becomes the origin
            // alone.
            value = origin + (slash == std::string::npos ? std::string() : url.substr(slash));
        }
    };
    nlohmann::ordered_json& platforms = (*json)["Platform"];
    // Iteration covers array elements and object values alike. Any other kind of "Platform" is
    // passed through without changes.
    if (platforms.is_array() || platforms.is_object()) {
        for (auto& entry : platforms) rebase(entry);
    }
    return json->dump();
}

// The loader keeps its own copy of base, as it outlives this call. Base is checked at each load
// rather than here, so a bad one shows up as a logged error when the platform info is read.
void LoginWiring::UseLoginServices(const std::string& base) {
    PlatformConfigMgr::SetTextLoader([base](std::string_view path) -> std::optional<std::string> {
        auto original = WukGame::DResources::LoadTextResource(std::string(path));
        // A missing resource gives none without a log line, while a failed rebase is logged; the
        // reader gets none in both cases.
        if (!original) return std::nullopt;
        std::string error;
        auto text = RebaseServicePaths(*original, base, error);
        if (!text) Engine::Debug::LogError(error);
        return text;
    });
}

}  // namespace KyvGame
