// The login handshake of the data centre: account login, role login, the session's pushes and the
// logout answer.

#include <charconv>
#include <chrono>

#include <nlohmann/json.hpp>

#include "config/mgr/ParamConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/app/GameApp.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/FormatArg.h"
#include "core/util/NumericCast.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "net/game/ClientConnectWatcher.h"
#include "net/game/GameClientHooks.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "platform/DWukLib.h"
#include "platform/EventLogReport.h"
#include "platform/SDKLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginNotify.h"
#include "session/player/SessionNetUtil.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

using LoginNotify::Deal;

using net::netMacros;
using WukGame::PLATFORM_DEAL_TYPE;

// Id of the integer parameter that holds the chapter started for a role with no earlier logout; a
// value of 0 starts none.
constexpr int32_t kFirstGuideLevelParam = 85;

// A set hook takes the place of the game client altogether. Otherwise the request goes out with an
// empty callback, and its answer reaches the handler that RegisterLoginHandlers bound to resCmd.
void Send(net::CSPkg& pkg, int32_t resCmd) {
    if (LoginHooks::SendMsg) {
        LoginHooks::SendMsg(pkg, resCmd);
        return;
    }
    GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate(), false);
}

// Hooks are optional, and calling an empty std::function throws.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

// Runs once: a second pass would replace the owner under which the first handlers were registered.
void DataCenterSys::RegisterLoginHandlers() {
    if (m_loginHandlersRegistered) return;
    m_loginHandlersRegistered = true;
    m_handlerOwner = std::make_unique<EventOwner>();
    GameClient& client = GameClient::Instance();
    // Binds a member function to a command. The callback holds a bare this, so a registration must
    // not outlive the object; m_handlerOwner has to exist before the first call, because its
    // pointer is passed along.
    auto reg = [&](int32_t cmd, void (DataCenterSys::*handler)(CSMsgResult, const net::CSPkg*)) {
        client.RegCmdHandle(cmd, CSMsgDelegate::Callable(m_handlerOwner.get(), [this, handler](CSMsgResult r, const net::CSPkg* p) {
                                (this->*handler)(r, p);
                            }));
    };
    reg(netMacros::CS_CMD_ACT_LOGIN_RES, &DataCenterSys::HandleActLoginRes);
    reg(netMacros::CS_CMD_ROLE_LOGIN_RES, &DataCenterSys::HandleRoleLoginRes);
    reg(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY, &DataCenterSys::HandleNotifyRoleDataDirty);
    reg(netMacros::CS_CMD_ACT_LOGOUT_RES, &DataCenterSys::HandleActLoginOutRes);
    reg(netMacros::CS_CMD_NOTIFY_SVR_TIME, &DataCenterSys::HandleNotifySvrTime);
    reg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG, &DataCenterSys::HandleActivityOpenConfig);
    reg(netMacros::CS_CMD_BROADCAST_NOTIFY_RES, &DataCenterSys::HandleNotifyWorldTip);
    reg(netMacros::CS_CMD_NOTIFY_CURRENCY_DATA, &DataCenterSys::HandleOtherCurrencyData);
    reg(netMacros::CS_CMD_NOTIFY_CREATE_ROLE, &DataCenterSys::HandleCreateRoleDataToReport);
}

// Runs the checks that can refuse an entry and then opens the connection. The account login is not
// sent here but by OnServerConnected once the connection stands. Nothing is returned: a refusal
// shows as a log line or, for a world that cannot be entered, as a tip.
void DataCenterSys::StartLoginGame() {
    WorldDirMgr& dir = DirMgr();
    const WorldInfo* world = dir.GetWorldInfo(dir.SelectWorldId());
    if (world == nullptr) {
        DLogger::Error("invalid server to login");
        return;
    }
    if (!AuthMgr().IsAuthSuccess()) {
        DLogger::Error("account has not author");
        return;
    }
    int32_t tip = 0;
    // On refusal CanEnter leaves the text id of the reason in tip.
    if (!world->CanEnter(tip)) {
        CoreHooks::ShowTip(G::R(tip));
        return;
    }
    // Saved before the key check and the connection, so the chosen server is remembered even when
    // the login gets no further.
    auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
    save.m_lastLoginSvrId = world->world_id;
    save.Save();
    GameClient& client = GameClient::Instance();
    const std::string& key = PlatformConfigMgr::Instance().EncryptKey();
    if (key.empty()) {
        // Without the session key nothing the server sends could be read.
        DLogger::Error("no session key in the platform info, not connecting");
        return;
    }
    // The key is the platform info's one: a second press while entered sets the same key again.
    client.SetEncryptKey(key);
    ClientConnectWatcher::CheckClientVersion();
    // This check has to come before the mini key is reset, since a live session still runs on the
    // key its login answer brought.
    if (client.IsEntered()) {
        DLogger::Error("client is logined");
        return;
    }
    // A new game login starts from the zero mini key, as a fresh process does: the account-login
    // answer of a fresh login comes under it. Only a reconnect keeps the key of the session it resumes.
    client.SetSimpleEncKey(0);
    // Set before Connect, because OnServerConnected sends this id as BirthSvrID and
    // HandleActLoginRes looks the world up by it. It is kept apart from the selected world, which
    // is a separate value.
    dir.SetLoginWorldId(world->world_id);
    client.Connect(world->host, world->port, false);
}

// Sends the account login over a new connection, both for a first login and for a reconnect; only
// the Reconnect flag tells the two apart. HandleActLoginRes takes the answer. Without an
// authenticated account nothing is sent.
void DataCenterSys::OnServerConnected(bool isReconnect) {
    const auto& account = AuthMgr().CurrAuthAccount();
    if (!account) return;
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
    if (!pkg) return;
    // Which body the package holds follows from the command given to BuildCSMsg, so the two must
    // be changed together.
    net::CSActLoginReq& req = *pkg->Body->ActLoginReq();
    req.Uin = account->uin;
    req.LoginKey = account->loginkey;
    // The protocol field is signed. The cast keeps the 32 bits, so a value from 2^31 up travels as
    // a negative number; UserID below is cast the same way.
    req.AuthTime = static_cast<int32_t>(account->authtime);
    req.ChannelName = account->channelname;
    req.Reconnect = isReconnect ? 1 : 0;
    req.BirthSvrID = DirMgr().LoginWorldId();
    req.BattleVersion = LoginHooks::BattleVersion ? LoginHooks::BattleVersion() : 0;
    req.NetworkType = static_cast<uint8_t>(GameClient::GetNetworkType());
    req.PhoneModel = WukGame::DWukLib::GetSystemModel();
    req.PhoneOS = WukGame::DWukLib::GetSystemVersion();
    req.Area = static_cast<uint8_t>(WukGame::BaseConfigInfo::Area);
    req.PkgName = WukGame::DWukLib::GetSdkCfg("PkgName");
    // Falls back to the channel name of the platform info, and to an empty text if that is missing
    // too.
    if (req.PkgName.empty()) req.PkgName = PlatformConfigMgr::Instance().DirChannelName().value_or("");
    const std::string gameId = WukGame::DWukLib::GetSdkCfg("GameID");
    int32_t parsed = 0;
    // Accepts the id only if the whole text is one number: "12" gives 12, while "12a" stops at the
    // "a" and gives 0. An empty text or a number beyond 32 bits sets ec and gives 0 as well.
    auto [end, ec] = std::from_chars(gameId.data(), gameId.data() + gameId.size(), parsed);
    req.LoginExtraParam.GameID = ec == std::errc() && end == gameId.data() + gameId.size() ? parsed : 0;
    req.LoginExtraParam.ChannelParam = AuthMgr().ChannelExtraParam;
    req.LoginExtraParam.PlatformType = WukGame::BaseConfigInfo::IsH5 ? 1 : 0;
    req.LoginExtraParam.UserID = static_cast<int32_t>(account->accountname);
    req.LoginExtraParam.ThirdPartyUID = AuthMgr().ThirdPartyUID;
    Send(*pkg, netMacros::CS_CMD_ACT_LOGIN_RES);
}

// After the common part the answer goes one of four ways: a resumed session, a quick login, which
// needs nothing more here, a new session for a role already loaded, or a first login that is
// handed to the login screen.
void DataCenterSys::HandleActLoginRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The code below reads pkg without a null check and so relies on this call to turn a missing
    // package away. The other handlers that start with it do the same.
    if (WukUtil::CheckHaveError(result, pkg, "CSActLoginRes")) return;
    const net::CSActLoginRes* res = pkg->Body ? pkg->Body->ActLoginRes() : nullptr;
    // ShowResultTip answers true for a failed result, which leaves the client's status and
    // reconnect watch untouched.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    GameClient& client = GameClient::Instance();
    client.SetStatus(GameClientStatus::StatusEnter);
    client.SetWatchReconnect(true);
    const auto& account = AuthMgr().CurrAuthAccount();
    const uint32_t uin = account ? account->uin : 0;
    WorldDirMgr& dir = DirMgr();
    if (const WorldInfo* world = dir.GetWorldInfo(dir.LoginWorldId())) {
        Deal(PLATFORM_DEAL_TYPE::PDTSetAreaID, std::to_string(world->world_id));
        Deal(PLATFORM_DEAL_TYPE::PDTSetAreaName, world->name);
        WukGame::DEventLogReport::EndEnterServer(uin);
    }
    // These are copies, so the accepted account stays readable when the authentication's stored
    // answer changes later. Without an account the earlier values stand.
    if (account) {
        m_acctData.m_uin = account->uin;
        m_acctData.m_authtime = account->authtime;
        m_acctData.m_channelname = account->channelname;
        m_acctData.m_channeltype = account->channeltype;
        m_acctData.m_isbind = account->isbind;
    }
    // Has to be in place before the branches below, since the role login request that follows
    // belongs to the new session.
    client.SetSimpleEncKey(res->SimpleEncKey);
    // The server resumed the old session, so the loaded role data still holds and no role login is
    // needed.
    if (res->Reconnect == 1) {
        CoreHooks::ShowTip(G::R(20020001));
        if (auto* login = GameEvent::Get<ILoginUI>()) login->OnReconnectSuccess();
        if (WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::TW) {
            Deal(PLATFORM_DEAL_TYPE::PDTCustomData, nlohmann::json{{"CustomDataType", "reconnect"}}.dump());
        }
    } else if (res->QuickLogin == 1) {
    } else if (m_curPlayerData) {
        // The session is new but a role is still loaded from before. It is logged in again without
        // the role screen, under the id the server names, and HandleRoleLoginRes then refreshes
        // the existing player data.
        ReconnectRoleLogin(res->UinInfo.RoleID);
    } else {
        // First login: the screen learns whether a role exists and which one, and the role login
        // is left to it.
        SvrOpenTime = res->SvrOpenTime;
        if (auto* login = GameEvent::Get<ILoginUI>()) login->OnAccountLoginOK(res->IsHaveRole == 1, res->UinInfo.RoleID);
    }
}

void DataCenterSys::ReconnectRoleLogin(uint64_t roleId) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
    if (!pkg) return;
    pkg->Body->RoleLoginReq()->RoleID = roleId;
    Send(*pkg, netMacros::CS_CMD_ROLE_LOGIN_RES);
}

// Serves both the first entry and the repeated login after a lost session. Both load the role data
// and run the login steps; only the first goes on to the platform reports and the loading screen.
void DataCenterSys::HandleRoleLoginRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto start = std::chrono::steady_clock::now();
    if (WukUtil::CheckHaveError(result, pkg, "CSRoleLoginRes")) return;
    const net::CSRoleLoginRes* res = pkg->Body ? pkg->Body->RoleLoginRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // Noted before the object is made, because afterwards the pointer no longer tells the two
    // cases apart.
    const bool created = !m_curPlayerData;
    if (created) m_curPlayerData = std::make_unique<PlayerData>();
    // Needs the player object to exist, as ProcessRoleData returns at once without one.
    ProcessRoleData(res->RoleData, false);
    auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
    // The value kept is the server's time of the last logout.
    save.m_lastLoginTime = static_cast<int32_t>(res->LastLogoutTime);
    save.Save();
    InitOnLoginSuccess();
    const double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    DLogger::Error("HandleRoleLogin used time: {0}", used);
    // A repeated login ends here, so the player stays on the current screen and the platform gets
    // no second enter event.
    if (!created) return;
    PlayerData& player = *m_curPlayerData;
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleName, player.roleName);
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleID, std::to_string(player.roleid));
    Deal(PLATFORM_DEAL_TYPE::PDTSetPayUrl, PlatformConfigMgr::Instance().PayUrl().value_or(""));
    Deal(PLATFORM_DEAL_TYPE::PDTEnterGame, std::to_string(player.CreateTime));
    const auto& account = AuthMgr().CurrAuthAccount();
    WukGame::DEventLogReport::EndEnterGameScene(account ? account->uin : 0);
    if (LoginHooks::SetCrashUserId) LoginHooks::SetCrashUserId(std::to_string(player.roleid));
    // Copied out because the loading screen may run the callback after the package, and res with
    // it, is gone.
    const uint32_t lastLogout = res->LastLogoutTime;
    if (auto* comm = GameEvent::Get<ICommUI>()) {
        comm->ShowLoadingUI([lastLogout] {
            // The interfaces are fetched anew inside the callback, since they may have changed or
            // gone by the time it runs.
            if (auto* login = GameEvent::Get<ILoginUI>()) {
                login->CloseCreateRoleUI();
                login->CloseMainLogin();
            }
            auto* ui = GameEvent::Get<ICommUI>();
            if (ui == nullptr) return;
            // A last logout time of 0 marks a role that has not played before. Such a role skips
            // the main screen and goes straight to the configured first chapter; any other value
            // opens the main screen.
            if (lastLogout != 0) {
                ui->ShowGameMainUI([] {
                    if (auto* c = GameEvent::Get<ICommUI>()) c->OnLoadFinish();
                });
                return;
            }
            ui->UpdateLoadingUIProgress(10, 100);
            const auto chapter = ParamConfigMgr::Instance().GetIntParam(kFirstGuideLevelParam);
            if (chapter != 0 && LoginHooks::StartChapterReq) LoginHooks::StartChapterReq(chapter, 1);
        });
    }
}

// Applies a full role record at login and a partial one from a dirty push. Each part has its own
// Have flag, and a part without it keeps its present values. Data is written before the matching
// event is raised, so listeners read the new state. A push that comes before a role is loaded is
// dropped.
void DataCenterSys::ProcessRoleData(const net::CSRoleData& roleData, bool isDirty) {
    if (!m_curPlayerData) return;
    PlayerData& player = *m_curPlayerData;
    auto* actor = GameEvent::Get<IActorLogicEvent>();
    if (roleData.HaveBaseData) player.UpdateRoleBaseData(roleData.BaseData, isDirty);
    if (roleData.HaveBagData) {
        player.UpdateRoleBagData(roleData.BagData);
        if (actor) actor->OnMainPlayerBagDataChange();
        Call(LoginHooks::RefreshDanYaoRedNode);
    }
    if (roleData.HaveAttrData) {
        player.SetAttrData(roleData.AttrData);
        if (actor) actor->OnPlayerAttrChange();
    }
    // Applied after the full attribute set, so these entries land last when a package brings both;
    // listeners are then told twice.
    if (roleData.HaveKvAttrData) {
        player.UpdateAttrData(roleData.KvAttrData);
        player.UpdateShowAttrData(roleData.KvAttrData);
        if (actor) actor->OnPlayerAttrChange();
    }
    if (roleData.HaveLevelData) player.UpdataLevelData(roleData.LevelData);
    if (roleData.HaveBattleRecordData) {
        player.UpdateBattleRecordData(roleData.BattleRecordData);
        Call(LoginHooks::CheckEliteTotalStarCount);
    }
    // The fashion record only when it is there, so a push without it keeps the fashions; the style
    // screens and the red dots recheck either way.
    if (roleData.HaveFashionData) player.UpdateFashionData(roleData.FashionData);
    if (auto* style = GameEvent::Get<IStyleUI>()) style->UpdateFashionData();
    Call(LoginHooks::RecheckHeroRedNotes);
}

// Runs after the role data is in, at every successful role login including the repeated one, so
// each step has to bear being run again. The hooks run in the order of their list, before the
// mission module and the application's own RoleLogin.
void DataCenterSys::InitOnLoginSuccess() {
    RedNoteMgr::Instance().OnLoginSuccess();
    for (const auto& step : LoginHooks::LoginData) Call(step);
    InitModuleByName("MissionDataMgr");
    GameApp::Instance().RoleLogin();
}

void DataCenterSys::HandleNotifyRoleDataDirty(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyRoleDataDirty")) return;
    // True marks the record as a change to a loaded role; only the base data treats that
    // differently.
    if (const auto* body = pkg->Body ? pkg->Body->NotifyRoleDataDirty() : nullptr) ProcessRoleData(body->RoleData, true);
}

void DataCenterSys::HandleActLoginOutRes(CSMsgResult /*result*/, const net::CSPkg* pkg) {
    // The failure notice of a 2007 that could not be sent carries no package.
    if (pkg == nullptr) return;
    const net::CSActLogoutRes* res = pkg->Body ? pkg->Body->ActLogoutRes() : nullptr;
    if (res == nullptr) return;
    // Both values are taken out first, so nothing below reads the package once OnLogoutSuccess has
    // run the logout.
    const int32_t reason = res->GameReason;
    const std::string reasonStr = res->GameReasonStr;
    AuthMgr().OnLogoutSuccess(true);
    // This reason logs out without any message; the logout itself has already been done above.
    if (reason == 6) return;
    std::string content;
    // Reason 12 has its own text, which names the game in the mini-game build. Reason 0 shows the
    // server's own words if it sent some, otherwise text 20020030. Any other reason is added to
    // that id, so 3 shows text 20020033.
    if (reason == 12) {
        content = WukGame::BaseConfigInfo::IsH5 ? G::R(20020065, WukGame::BaseConfigInfo::H5GameName) : G::R(20020042);
    } else if (reason == 0) {
        content = reasonStr.empty() ? G::R(20020030) : reasonStr;
    } else {
        // The reason comes from the server: its text id wraps rather than overflows.
        content = G::R(WrapAdd(20020030, reason));
    }
    // The action handed to the box quits the game. Without the hook the player is logged out but
    // sees no explanation.
    if (LoginHooks::ShowConfirm) {
        LoginHooks::ShowConfirm(G::R(20010029), content, G::R(20010001), [] { GameClientHooks::Get().QuitGame(); });
    }
}

void DataCenterSys::HandleNotifySvrTime(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifySvrTime")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifySvrTime() : nullptr) {
        TimeUtil::SetServerTime(body->SvrTime, body->tz_minuteswest);
    }
}

// The result and package are passed on unchecked, errors included, so the hook has to test both
// itself.
void DataCenterSys::HandleActivityOpenConfig(CSMsgResult result, const net::CSPkg* pkg) {
    if (LoginHooks::OnActivityOpenConfig) LoginHooks::OnActivityOpenConfig(result, pkg);
}

std::string DataCenterSys::WorldTipText(const net::CSBroadcastNotifyRes& msg) {
    // Without parameters the text stands as sent, braces and all.
    if (msg.FormatMsg.ParamCnt == 0) return msg.Msg;
    std::vector<FormatArg> args;
    // Bounded twice, by the count the message states and by the size of the array, so a count that
    // is too large cannot read past the end.
    for (size_t i = 0; i < msg.FormatMsg.ParamCnt && i < msg.FormatMsg.Params.size(); ++i)
        args.emplace_back(msg.FormatMsg.Params[i]);
    // The message itself is the pattern here, not a text id.
    return G::R(std::string_view(msg.Msg), std::span<const FormatArg>(args));
}

void DataCenterSys::HandleNotifyWorldTip(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSBroadcastNotifyRes")) return;
    const net::CSBroadcastNotifyRes* body = pkg->Body ? pkg->Body->BroadcastNotifyRes() : nullptr;
    // An empty message is dropped before it reaches either outlet.
    if (body == nullptr || body->Msg.empty()) return;
    // The chat gets the finished text, while the world tip below gets the whole message and its
    // parameters.
    if (LoginHooks::AddSystemChat) LoginHooks::AddSystemChat(WorldTipText(*body));
    if (auto* comm = GameEvent::Get<ICommUI>()) {
        // The body belongs to the package, so the tip receives a copy of its own that it can keep
        // for as long as it is shown.
        auto copy = std::make_shared<net::CSBroadcastNotifyRes>();
        body->CopyTo(*copy);
        comm->ShowGameWorldTip(copy);
    }
}

void DataCenterSys::HandleOtherCurrencyData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyCurrencyData")) return;
    // A push that arrives before the role login has no player to update and is dropped.
    if (m_curPlayerData) m_curPlayerData->UpdateRoleOtherCurrencyData(pkg->Body ? pkg->Body->NotifyCurrencyData() : nullptr);
}

// Reports a newly created role to the platform. Everything is read from the message, as the player
// data may not exist yet at this point.
void DataCenterSys::HandleCreateRoleDataToReport(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyCreateRole")) return;
    const net::CSNotifyCreateRole* body = pkg->Body ? pkg->Body->NotifyCreateRole() : nullptr;
    if (body == nullptr) return;
    // Name, creation time and id are set first, so they are in place when the create event is
    // raised last. Without base data the name goes out empty.
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleName, body->RoleData.HaveBaseData ? body->RoleData.BaseData.RoleName : "");
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleCreateTime, std::to_string(body->CreateTime));
    Deal(PLATFORM_DEAL_TYPE::PDTSetRoleID, std::to_string(body->UinInfo.RoleID));
    Deal(PLATFORM_DEAL_TYPE::PDTCreateRole, "");
}

}  // namespace KyvGame
