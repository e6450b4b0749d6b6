// The handshake as the server drives it: each row pushes the server's packages in order and checks
// what the client sent, raised and showed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "net/game/GameClient.h"
#include "platform/DWukLib.h"
#include "platform/WukLibNative.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/SessionTestUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "net/client/GameClientFactory.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::SessionTest {
namespace {

using net::netMacros;

// Fixture with an authenticated account and the login handlers registered. It swaps the outgoing
// side of the login code (send, confirm dialog, UI events) for recorders, so a test pushes a
// server package and then reads sent, dialogs and log. The tips list and the Login, Pkg, Push and
// Errors helpers come from SessionFixture.
class LoginHandshakeTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        DataCenterSys::Instance().RegisterLoginHandlers();
        // The account login test reads these values back from the request: 77 as Uin, 1000 as
        // AuthTime, "k" as LoginKey, "chan" as ChannelName, and accountname 12 as
        // LoginExtraParam.UserID. Change them together with that test.
        auto account = std::make_shared<AuthAccountObject>();
        account->uin = 77;
        account->authtime = 1000;
        account->loginkey = "k";
        account->channelname = "chan";
        account->accountname = 12;
        AccountAuthMgr::Instance().SetCurrAuthAccount(account);
        // Records a send as "cmd>awaited answer", with ":role id" added for a role login request,
        // for example "2005>2006:900". The RoleLoginReq body is read only after the command
        // matches. Returning true reports the send as done.
        LoginHooks::SendMsg = [this](net::CSPkg& pkg, int32_t resCmd) {
            std::string line = std::to_string(pkg.Head.Cmd) + ">" + std::to_string(resCmd);
            if (pkg.Head.Cmd == netMacros::CS_CMD_ROLE_LOGIN_REQ) line += ":" + std::to_string(pkg.Body->RoleLoginReq()->RoleID);
            sent.push_back(line);
            return true;
        };
        // The confirm callback is dropped, so nothing that depends on the player pressing the
        // button runs in these tests.
        LoginHooks::ShowConfirm = [this](const std::string&, const std::string& content, const std::string&,
                                         std::function<void()>) { dialogs.push_back(content); };
        // The listener runs long after this lambda has returned, so it holds its own copy of the
        // name.
        auto say = [this](int32_t id, std::string name) {
            GameEvent::AddListener(id, EventListener::Callable(&log, [this, name]() { log.Say(name); }));
        };
        say(ILoginUI_Event::OnReconnectSuccess(), "Reconnected");
        say(ILoginUI_Event::ShowMainLogin(), "MainLogin");
        // std::to_string prints the bool as 1 or 0, so an account with role 900 gives the line
        // "AccountOK:1,900".
        GameEvent::AddListener(ILoginUI_Event::OnAccountLoginOK(),
                               EventListener::Callable(&log, [this](bool haveRole, uint64_t roleId) {
                                   log.Say("AccountOK:" + std::to_string(haveRole) + "," + std::to_string(roleId));
                               }));
        // The function handed to the loading screen is not called, so a test sees that loading was
        // asked for but not what would follow it.
        GameEvent::AddListener(ICommUI_Event::ShowLoadingUI(),
                               EventListener::Callable(&log, [this](const std::function<void()>&) { log.Say("Loading"); }));
    }
    // The hooks, the current account and the client status are process-wide and outlive the test.
    // The hooks also capture this fixture or locals of a test, so one left set would call into
    // destroyed objects.
    void TearDown() override {
        LoginHooks::ResetAll();
        AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
        GameClient::Instance().SetStatus(GameClientStatus::StatusInit);
        SessionFixture::TearDown();
    }

    std::vector<std::string> sent;
    std::vector<std::string> dialogs;
    EventLog log;
};

// One package from the server. An empty fill means the package is pushed just as Pkg built it.
struct ServerStep {
    int32_t cmd;
    std::function<void(net::CSPkg&)> fill;
};

// One row of the script table. The sent and events lists must match exactly and in order, while a
// tips entry needs only to be contained in the tip shown at the same position. The player after
// the steps is checked for presence, and for identity too when the row began logged in.
struct HandshakeCase {
    const char* name;
    bool loggedInBefore;
    std::vector<ServerStep> steps;
    std::vector<std::string> sent;
    std::vector<std::string> events;
    std::vector<std::string> tips;
    bool playerAfter;
    GameClientStatus status;
};

// Account login answer for role 900. The values are captured by copy because fill runs after this
// function has returned. A ret other than 0 stands for a refused login: the row with 123 expects a
// tip containing "123", no event and the status still at StatusInit.
auto LoginRes(uint8_t reconnect, uint8_t quick, uint8_t haveRole, int32_t ret = 0) {
    return ServerStep{netMacros::CS_CMD_ACT_LOGIN_RES, [=](net::CSPkg& p) {
                          auto* r = p.Body->ActLoginRes();
                          r->Reconnect = reconnect;
                          r->QuickLogin = quick;
                          r->IsHaveRole = haveRole;
                          r->UinInfo.RoleID = 900;
                          r->SvrOpenTime = 55;
                          r->Result.Ret = ret;
                      }};
}

// Role login answer for role 900. HaveBaseData is set to 1 along with the base data, since the
// record carries a flag for whether that part is present.
auto RoleRes(uint32_t lastLogout, int32_t ret = 0) {
    return ServerStep{netMacros::CS_CMD_ROLE_LOGIN_RES, [=](net::CSPkg& p) {
                          auto* r = p.Body->RoleLoginRes();
                          r->Result.Ret = ret;
                          r->LastLogoutTime = lastLogout;
                          r->RoleData.HaveBaseData = 1;
                          r->RoleData.BaseData.RoleID = 900;
                          r->RoleData.BaseData.RoleName = "hero";
                      }};
}

// The lambda copies the pointer and not the characters, so text must outlive the step; string
// literals do.
auto Kick(int32_t reason, const char* text = "") {
    return ServerStep{netMacros::CS_CMD_ACT_LOGOUT_RES, [=](net::CSPkg& p) {
                          p.Body->ActLogoutRes()->GameReason = reason;
                          p.Body->ActLogoutRes()->GameReasonStr = text;
                      }};
}

// Start of the line recorded for a role login request and the answer it waits for. Rows append
// ":900", the part the recorder adds for that command.
const std::string k2005 = "2005>2006";
constexpr auto Enter = GameClientStatus::StatusEnter;
constexpr auto Init = GameClientStatus::StatusInit;

TEST_F(LoginHandshakeTest, ServerScriptsDriveTheHandshake) {
    // The same answer takes different paths by state and flags. LoginRes(0, 0, 1) without a player
    // raises "AccountOK:1,900" and sends nothing; with role 900 already logged in it raises
    // nothing and sends "2005>2006:900". With the quick flag set neither happens, yet the status
    // still becomes StatusEnter.
    const std::vector<HandshakeCase> cases = {
        {"account with role", false, {LoginRes(0, 0, 1)}, {}, {"AccountOK:1,900"}, {}, false, Enter},
        {"have-role other than 1 counts as none", false, {LoginRes(0, 0, 2)}, {}, {"AccountOK:0,900"}, {}, false, Enter},
        {"quick login stops after the keys", false, {LoginRes(0, 1, 1)}, {}, {}, {}, false, Enter},
        {"reconnect keeps the session", true, {LoginRes(1, 0, 1)}, {}, {"Reconnected"}, {"20020001"}, true, Enter},
        {"relogin under a role sends 2005", true, {LoginRes(0, 0, 1)}, {k2005 + ":900"}, {}, {}, true, Enter},
        {"failed account login", false, {LoginRes(0, 0, 1, 123)}, {}, {}, {"123"}, false, Init},
        {"first role login", false, {LoginRes(0, 0, 1), RoleRes(5)}, {}, {"AccountOK:1,900", "Loading"}, {}, true, Enter},
        {"repeated role login updates in place", true, {LoginRes(0, 0, 1), RoleRes(5)}, {k2005 + ":900"}, {}, {}, true, Enter},
        {"failed role login", false, {LoginRes(0, 0, 1), RoleRes(5, 321)}, {}, {"AccountOK:1,900"}, {"321"}, false, Enter},
        {"role data before any login", false, {{netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY, nullptr}}, {}, {}, {}, false, Init},
        {"kick reason 6 is silent", true, {Kick(6)}, {}, {"MainLogin"}, {}, false, Init},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders are emptied before Login(900) and not after it, so a row that starts
        // logged in also requires that Login itself leaves no line, event or tip behind.
        sent.clear();
        tips.clear();
        log.lines.clear();
        // Rows share one process-wide client. "failed account login" expects StatusInit right
        // after a row that ended in StatusEnter, so without this reset the old status would carry
        // over into it.
        GameClient::Instance().SetStatus(Init);
        if (c.loggedInBefore) {
            Login(900);
        } else {
            // The player of the previous row would otherwise stay and turn a first login into a
            // repeated one.
            DataCenterSys::Instance().SetCurPlayerData(nullptr);
        }
        // Kept for comparing the address later. It is not dereferenced, because a step such as a
        // kick may destroy the player.
        PlayerData* before = DataCenterSys::Instance().CurPlayerData();
        for (const auto& step : c.steps) {
            auto pkg = Pkg(step.cmd);
            // Calling an empty std::function throws, and the "role data before any login" row
            // passes nullptr.
            if (step.fill) step.fill(*pkg);
            Push(*pkg);
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(log.lines, c.events);
        // Must stop the test on a mismatch, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(tips.size(), c.tips.size());
        for (size_t i = 0; i < tips.size(); ++i) EXPECT_NE(tips[i].find(c.tips[i]), std::string::npos) << tips[i];
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData() != nullptr, c.playerAfter);
        // A reconnect or a repeated role login has to update the existing PlayerData. A new object
        // with equal contents would fail here, as pointers held elsewhere would no longer refer to
        // the current player.
        if (c.loggedInBefore && c.playerAfter) {
            EXPECT_EQ(DataCenterSys::Instance().CurPlayerData(), before);
        }
        EXPECT_EQ(GameClient::Instance().Status(), c.status);
    }
}

TEST_F(LoginHandshakeTest, KickReasonsChooseTheDialogText) {
    // A reason text from the server is shown as it is; without one the text id is 20020030 plus
    // the reason, so 12 gives 20020042. For INT32_MAX the sum is 2167503677, which wraps by
    // 4294967296 to -2127463619.
    const std::vector<std::pair<ServerStep, std::string>> cases = {
        {Kick(0, "banned"), "banned"},
        {Kick(0), "20020030"},
        {Kick(12), "20020042"},
        {Kick(3), "20020033"},
        // A reason near the end of the range: the text id wraps, nothing overflows.
        {Kick(INT32_MAX), "-2127463619"},
    };
    for (const auto& [step, text] : cases) {
        SCOPED_TRACE(text);
        dialogs.clear();
        // The kick in the previous round removed the player, so each round logs in again.
        Login(900);
        auto pkg = Pkg(step.cmd);
        step.fill(*pkg);
        Push(*pkg);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_NE(dialogs[0].find(text), std::string::npos) << dialogs[0];
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData(), nullptr);
        EXPECT_FALSE(AccountAuthMgr::Instance().IsAuthSuccess());
        // The kick has taken the account away. A new one is set so that the next round again has
        // an account to lose.
        AccountAuthMgr::Instance().SetCurrAuthAccount(std::make_shared<AuthAccountObject>());
    }
}

// The kick answer logs out through the process centre's authentication: the same object the login
// screens filled loses its answer, while the directory keeps its worlds and the chosen login world.
TEST_F(LoginHandshakeTest, KickLogsOutThroughTheCentresOwnManagers) {
    // Both references are taken before the kick. Comparing addresses afterwards shows that logging
    // out changed what the managers hold and did not swap the managers themselves.
    AccountAuthMgr& auth = DataCenterSys::Instance().AuthMgr();
    WorldDirMgr& dir = DataCenterSys::Instance().DirMgr();
    ASSERT_EQ(&auth, &AccountAuthMgr::Instance());
    ASSERT_EQ(&dir, &WorldDirMgr::Instance());
    ASSERT_TRUE(dir.ParseDirJson(
        R"({"world_list":[{"world_id":9,"world_name":"w9","state":"open|run","conn_ip":"127.0.0.1","conn_port":9000}]})"));
    dir.SetLoginWorldId(9);
    ASSERT_TRUE(auth.IsAuthSuccess());
    Login(900);
    auto pkg = Pkg(netMacros::CS_CMD_ACT_LOGOUT_RES);
    Kick(6).fill(*pkg);
    Push(*pkg);
    EXPECT_EQ(DataCenterSys::Instance().CurPlayerData(), nullptr);
    EXPECT_TRUE(DataCenterSys::Instance().IsLogout);
    EXPECT_EQ(&DataCenterSys::Instance().AuthMgr(), &auth);
    EXPECT_EQ(&DataCenterSys::Instance().DirMgr(), &dir);
    EXPECT_FALSE(auth.IsAuthSuccess());
    EXPECT_EQ(dir.LoginWorldId(), 9);
    EXPECT_NE(dir.GetWorldInfo(9), nullptr);
    // The kick leaves this process-wide flag set, so it is cleared by hand for the tests that
    // follow.
    DataCenterSys::Instance().IsLogout = false;
    // Assigns through the reference: the process's directory manager stays the same object and
    // loses its worlds and its chosen login world.
    dir = WorldDirMgr();
}

// The login data requests go out in the game's order, whatever order the layers filled them in.
TEST_F(LoginHandshakeTest, LoginDataStepsRunInTheirOrder) {
    using Step = LoginHooks::LoginDataStep;
    std::vector<std::string> ran;
    // Filled deliberately out of order. The run must give head, funcopen, friends, shop, book, so
    // the order comes from the step and not from the time of registration.
    const std::vector<std::pair<Step, std::string>> filled = {
        {Step::PictureBook, "book"}, {Step::Shop, "shop"}, {Step::Friends, "friends"},
        {Step::FuncOpen, "funcopen"}, {Step::HeadConfigs, "head"}};
    for (const auto& [step, name] : filled) LoginHooks::SetLoginData(step, [&ran, name = name] { ran.push_back(name); });
    // Without a player the answer counts as a first role login, the path on which the data steps
    // are expected to run.
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    Push(*Pkg(netMacros::CS_CMD_ROLE_LOGIN_RES));
    EXPECT_EQ(ran, (std::vector<std::string>{"head", "funcopen", "friends", "shop", "book"}));
}

// A role data push hands the fashion record on only when it carries one; the style screens and the hero
// red dots recheck either way. Before any role login the push is ignored.
TEST_F(LoginHandshakeTest, RoleDataAppliesTheFashionsOnlyWhenFlagged) {
    int fashionUpdates = 0, redNoteChecks = 0;
    // This hook belongs to PlayerDataHooks, which LoginHooks::ResetAll is not named for, so the
    // test keeps the old value and puts it back itself. The replacement refers to a local counter
    // and must not stay set after the test.
    auto keptFashion = PlayerDataHooks::UpdateFashionData;
    PlayerDataHooks::UpdateFashionData = [&fashionUpdates](const net::CSFashionData&) { ++fashionUpdates; };
    LoginHooks::RecheckHeroRedNotes = [&redNoteChecks] { ++redNoteChecks; };
    GameEvent::AddListener(IStyleUI_Event::UpdateFashionData(), EventListener::Callable(&log, [this]() { log.Say("Fashion"); }));

    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    Push(*Pkg(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY));
    EXPECT_EQ(fashionUpdates, 0) << "no player data yet";
    EXPECT_EQ(redNoteChecks, 0);

    // An empty PlayerData is enough here: the push is ignored for want of a player object, not for
    // want of data in it.
    DataCenterSys::Instance().SetCurPlayerData(std::make_unique<PlayerData>());
    Push(*Pkg(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY));
    EXPECT_EQ(fashionUpdates, 0) << "no fashion record in the push";
    EXPECT_EQ(redNoteChecks, 1);
    auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY);
    pkg->Body->NotifyRoleDataDirty()->RoleData.HaveFashionData = 1;
    Push(*pkg);
    EXPECT_EQ(fashionUpdates, 1);
    EXPECT_EQ(redNoteChecks, 2);
    // Two entries for three pushes: the one without a player raises nothing, the one without a
    // fashion record and the one with it raise the event once each.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Fashion", "Fashion"}));

    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    PlayerDataHooks::UpdateFashionData = keptFashion;
}

TEST_F(LoginHandshakeTest, AccountLoginCarriesTheAccountAndReconnectFlag) {
    std::vector<std::unique_ptr<net::CSActLoginReq>> copies;
    // Replaces the recorder from SetUp. The package is only lent for the call, so the request is
    // copied out to be read after the hook has returned.
    LoginHooks::SendMsg = [&](net::CSPkg& pkg, int32_t) {
        copies.push_back(std::make_unique<net::CSActLoginReq>());
        pkg.Body->ActLoginReq()->CopyTo(*copies.back());
        return true;
    };
    auto& reqs = copies;
    LoginHooks::BattleVersion = [] { return 1207; };
    // The argument is the reconnect flag: false must arrive in the request as 0 and true as 1.
    DataCenterSys::Instance().OnServerConnected(false);
    DataCenterSys::Instance().OnServerConnected(true);
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0]->BattleVersion, 1207);
    EXPECT_EQ(reqs[0]->Uin, 77u);
    EXPECT_EQ(reqs[0]->LoginKey, "k");
    EXPECT_EQ(reqs[0]->AuthTime, 1000);
    EXPECT_EQ(reqs[0]->ChannelName, "chan");
    EXPECT_EQ(reqs[0]->Reconnect, 0);
    EXPECT_EQ(reqs[1]->Reconnect, 1);
    EXPECT_EQ(reqs[0]->LoginExtraParam.UserID, 12);
    EXPECT_EQ(reqs[0]->LoginExtraParam.GameID, 0);
    EXPECT_TRUE(reqs[0]->Device.empty());

    // Without a battle core there is no version to name.
    LoginHooks::BattleVersion = nullptr;
    DataCenterSys::Instance().OnServerConnected(false);
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[2]->BattleVersion, 0);

    // With no account there is nothing to log in with, so the count stays at three.
    AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
    DataCenterSys::Instance().OnServerConnected(false);
    EXPECT_EQ(reqs.size(), 3u);
}

// The phone's answers for the login request: its model and system, and the SDK settings.
class LoginPhone : public WukGame::WukLibNative {
public:
    explicit LoginPhone(std::map<std::string, std::string> sdkCfg) : m_sdkCfg(std::move(sdkCfg)) {}
    std::string GetSystemVersion() override { return "os 14"; }
    std::string GetSystemModel() override { return "model x"; }
    // A setting that is not in the map comes back as an empty string, which is what sends the "no
    // package name" row to the directory channel.
    std::string GetSdkCfg(const std::string& cfgName) override {
        auto it = m_sdkCfg.find(cfgName);
        return it == m_sdkCfg.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string> m_sdkCfg;
};

// What the build, the phone and the battle core put into the login request.
TEST_F(LoginHandshakeTest, AccountLoginCarriesTheBuildPhoneAndTables) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> sdkCfg;
        bool miniGame;
        std::string pkgName;
        int32_t gameId, platformType;
    };
    // The game id must be a number as a whole: "4321" gives 4321, while "12x" gives 0 and not 12,
    // and "-" gives 0 as well. The miniGame flag is written to IsH5 and shows up as platform type
    // 1.
    const Case cases[] = {
        {"sdk values", {{"PkgName", "com.pkg"}, {"GameID", "4321"}}, false, "com.pkg", 4321, 0},
        {"no package name: the directory channel", {{"GameID", "12x"}}, true, "dirchan", 0, 1},
        {"a game id that is no number", {{"PkgName", "p"}, {"GameID", "-"}}, false, "p", 0, 0},
    };
    std::unique_ptr<net::CSActLoginReq> req;
    LoginHooks::SendMsg = [&req](net::CSPkg& pkg, int32_t) {
        req = std::make_unique<net::CSActLoginReq>();
        pkg.Body->ActLoginReq()->CopyTo(*req);
        return true;
    };
    // The platform named "p" is the one selected below, and its DirChannelName is the fallback the
    // second row expects as package name.
    const std::string info = R"({"EncKey":"k","Platform":[{"Name":"p","DirChannelName":"dirchan"}]})";
    PlatformConfigMgr::Instance() = PlatformConfigMgr([info](std::string_view) { return std::optional<std::string>(info); }, "p");
    ASSERT_TRUE(WorldDirMgr::Instance().ParseDirJson(
        R"({"world_list":[{"world_id":9,"world_name":"w9","state":"open|run","conn_ip":"127.0.0.1","conn_port":9000}]})"));
    WorldDirMgr::Instance().SetLoginWorldId(9);
    LoginHooks::BattleVersion = [] { return 7; };
    const bool keptH5 = WukGame::BaseConfigInfo::IsH5;
    for (const Case& c : cases) {
        WukGame::DWukLib::RegistImp(std::make_unique<LoginPhone>(c.sdkCfg));
        WukGame::BaseConfigInfo::IsH5 = c.miniGame;
        // Drops the request of the previous row, so a row that sends nothing fails at the
        // assertion below and does not pass on old values.
        req.reset();
        DataCenterSys::Instance().OnServerConnected(false);
        ASSERT_NE(req, nullptr) << c.name;
        EXPECT_EQ(req->BirthSvrID, 9) << c.name;
        EXPECT_EQ(req->BattleVersion, 7) << c.name << ": the battle core's version";
        EXPECT_EQ(req->PhoneModel, "model x") << c.name;
        EXPECT_EQ(req->PhoneOS, "os 14") << c.name;
        EXPECT_EQ(req->PkgName, c.pkgName) << c.name;
        EXPECT_EQ(req->LoginExtraParam.GameID, c.gameId) << c.name;
        EXPECT_EQ(req->LoginExtraParam.PlatformType, c.platformType) << c.name;
    }
    WukGame::BaseConfigInfo::IsH5 = keptH5;
    WukGame::DWukLib::Unregist();
    WorldDirMgr::Instance() = WorldDirMgr();
    PlatformConfigMgr::Instance() = PlatformConfigMgr();
}

// A broadcast goes to the system chat as its text, filled only when it carries parameters.
TEST_F(LoginHandshakeTest, BroadcastTextGoesToTheSystemChat) {
    // The chat is compared as a list, so an ignored broadcast (no entry) is told apart from an
    // empty line added to the chat.
    struct Case {
        const char* name;
        std::string msg;
        std::vector<std::string> params;
        std::vector<std::string> chat;
    };
    const std::vector<Case> cases = {
        {"no parameters keeps the braces", "{0} got {1}", {}, {"{0} got {1}"}},
        {"parameters fill the placeholders", "{0} got {1}", {"Ann", "a sword"}, {"Ann got a sword"}},
        {"an empty text is ignored", "", {"Ann"}, {}},
    };
    std::vector<std::string> chat;
    LoginHooks::AddSystemChat = [&chat](const std::string& text) { chat.push_back(text); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chat.clear();
        auto pkg = Pkg(netMacros::CS_CMD_BROADCAST_NOTIFY_RES);
        net::CSBroadcastNotifyRes& res = *pkg->Body->BroadcastNotifyRes();
        res.Msg = c.msg;
        // The count decides whether the text is treated as a format. With 0 the text "{0} got {1}"
        // reaches the chat unchanged; with 2 it becomes "Ann got a sword".
        res.FormatMsg.ParamCnt = static_cast<uint8_t>(c.params.size());
        for (size_t i = 0; i < c.params.size(); ++i) res.FormatMsg.Params[i] = c.params[i];
        Push(*pkg);
        EXPECT_EQ(chat, c.chat);
    }
}

// A connection that records the keys it is given.
class KeyRecordingClient final : public WukGame::IGameClient {
public:
    explicit KeyRecordingClient(std::vector<std::string>& out) : m_out(out) {}
    bool Connect(const std::string& host, int32_t port) override {
        m_out.push_back("connect:" + host + ":" + std::to_string(port));
        return true;
    }
    // Must not write to m_out: teardown unregisters the factory, which owns that list, before the
    // connection is remade.
    void Close() override {}
    void SetSimpleEncKey(uint32_t key) override { m_out.push_back("mini:" + std::to_string(key)); }
    void SetEncryptKey(std::string_view key) override { m_out.push_back("key:" + std::string(key)); }
    bool SendCsMsg(const ProtoBase::PbWriteBuf&, bool) override { return true; }
    // The handlers are dropped, so Connect returns true but no connected event follows and no
    // account login request is triggered by it.
    void RegEventConnected(WukGame::GameClientEventHandle::OnConnected) override {}
    void RegEventConnectFail(WukGame::GameClientEventHandle::OnConnectFail) override {}
    void RegEventClosed(WukGame::GameClientEventHandle::OnClosed) override {}
    void RegEventRecvData(WukGame::GameClientEventHandle::OnRecvData) override {}

private:
    std::vector<std::string>& m_out;
};

// Its clients all write to the one calls list, which keeps the order across them. The KCP variant
// returns null, so the game client must ask for a TCP connection to get one.
class KeyRecordingFactory final : public WukGame::IGameClientFactory {
public:
    std::unique_ptr<WukGame::IGameClient> CreateTcpClient(const WukGame::NetClientConfig&) override {
        return std::make_unique<KeyRecordingClient>(calls);
    }
    std::unique_ptr<WukGame::IGameClient> CreateKcpClient(const WukGame::NetClientConfig&) override { return nullptr; }
    void FreeClient(WukGame::IGameClient*) override {}
    std::vector<std::string> calls;
};

// The process's game client gets a recording connection for the test, and none after it.
class StartLoginGameTest : public LoginHandshakeTest {
protected:
    // The factory has to be registered before the connection is remade, or the game client would
    // not get a recording connection. Ownership moves to the registry, so the raw pointer is good
    // only until Unregist.
    void SetUp() override {
        auto owned = std::make_unique<KeyRecordingFactory>();
        factory = owned.get();
        WukGame::DGameClientFactory::RegistImp(std::move(owned));
        GameClient::Instance().RemakeConnectionForTests();
        LoginHandshakeTest::SetUp();
        const std::string info = R"({"EncKey":"session-key","Platform":[{"Name":"cn","AuthPath":"https://a"}]})";
        PlatformConfigMgr::Instance().Reload([info](std::string_view) { return std::optional<std::string>(info); }, "cn");
        ASSERT_TRUE(WorldDirMgr::Instance().ParseDirJson(
            R"({"world_list":[{"world_id":4,"world_name":"w4","state":"open|run","conn_ip":"127.0.0.1","conn_port":9000}]})"));
        WorldDirMgr::Instance().SetSelectWorldId(4);
    }
    // Unregistering comes before remaking, so the remade game client finds no factory and is left
    // without a connection.
    void TearDown() override {
        LoginHandshakeTest::TearDown();
        WukGame::DGameClientFactory::Unregist();
        factory = nullptr;
        GameClient::Instance().RemakeConnectionForTests();
    }
    KeyRecordingFactory* factory = nullptr;
};

// The session key and the version check come before the entered test: a second press while entered sets
// the same key again, keeps the mini key the account login gave and does not connect.
TEST_F(StartLoginGameTest, ASecondPressWhileEnteredDoesNotConnect) {
    ASSERT_NE(GameClient::Instance().Connection(), nullptr);
    GameClient::Instance().SetStatus(GameClientStatus::StatusInit);
    DataCenterSys::Instance().StartLoginGame();
    // The list is not cleared beforehand, so this also shows that SetUp records nothing. The mini
    // key goes back to 0 before connecting, and the address is that of the selected world 4.
    EXPECT_EQ(factory->calls, (std::vector<std::string>{"key:session-key", "mini:0", "connect:127.0.0.1:9000"}));

    // The account login answer gave the session its mini key; Start is pressed again.
    GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
    GameClient::Instance().SetSimpleEncKey(0x1234);
    // Removes whatever setting the mini key recorded, so the next list holds just the calls made
    // by the second press.
    factory->calls.clear();
    DataCenterSys::Instance().StartLoginGame();
    // A "mini:0" here would mean that the press had wiped the key of the running session.
    EXPECT_EQ(factory->calls, std::vector<std::string>{"key:session-key"});
    EXPECT_EQ(Errors("client is logined"), 1);
}

// Without an authenticated account the press logs an error and goes no further.
TEST_F(StartLoginGameTest, WithoutAnAccountNothingConnects) {
    AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
    ASSERT_FALSE(AccountAuthMgr::Instance().IsAuthSuccess());
    GameClient::Instance().SetStatus(GameClientStatus::StatusInit);
    factory->calls.clear();
    DataCenterSys::Instance().StartLoginGame();
    EXPECT_EQ(Errors("account has not author"), 1);
    // Not even the session key is set, so the account test comes before the key, unlike the
    // entered test.
    EXPECT_TRUE(factory->calls.empty());
}

}  // namespace
}  // namespace KyvGame::SessionTest
