// The login road end to end over loopback: the client authenticates over HTTP at the login stand-in,
// takes the directory, connects to the game-server stand-in, handshakes, creates a role when it has
// none and enters the game, through the login screens. The game logic starts once per process, so
// each scenario runs in a fresh process: this program again, with the scenario's name in the
// environment.

#include <algorithm>
#include "core/text/TextConfigMgr.h"
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/ClientTestFixture.h"
#include "app/HeadlessPlayer.h"
#include "app/RunEnd.h"
#include "core/app/GameTime.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/SelectChapterDataMgr.h"
#include "features/chat/ChatSys.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/main/SelectChapterPage.h"
#include "app/LoginWiring.h"
#include "core/app/LogicSysRegistry.h"
#include "core/services/BaseConfigInfo.h"
#include "engine/testing/EngineFixture.h"
#include "core/codec/PbReadBuf.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/codec/PbStack.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/loginserver/LoginServerStandIn.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Text.h"
#include "core/services/CoreHooks.h"
#include "platform/SDKCallback.h"
#include "session/player/BindRewardMgrs.h"
#include "session/player/OtherPlayerData.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/BindWindows.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/Tip_NetDisconn.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/login/ChangeNameUI.h"
#include "session/player/ActorHelper.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/GetRewardUI.h"
#include "net/game/ProtoUtil.h"
#include "ui/login/InputRoleNameUI.h"
#include "core/events/schema/UIEventsAToH.h"
#include "ui/login/LoadingUI.h"
#include "ui/login/MainLoginUI.h"

namespace KyvGame {
namespace {

using net::netMacros;

// What a player would read in a window, from the UI harness.
struct WindowTexts : Engine::Testing::UiFixture {
    using UiFixture::VisibleTexts;
};

constexpr const char* kScenarioEnv = "GC_LOGIN_ROAD_SCENARIO";
constexpr uint32_t kPlayerUin = 10001;
constexpr uint32_t kNewbieUin = 10002;

class LoginRoadScenario : public Testing::ClientPackageFixture {
protected:
    void TearDown() override {
        // Every table and template came from the package's bundles.
        EXPECT_EQ(ClientApp::BuiltinFallbackCount(), 0) << log().Text();
        // As the program ends: the connection and the windows go while the engine still runs.
        GameClient::Instance().Shutdown();
        UISys::Instance().ResetForTests();
        ClientPackageFixture::TearDown();
    }

    void StartServers() {
        ASSERT_TRUE(login.LoadDataFile(std::string(GC_TESTING_DATA) + "/loginserver.json"));
        ASSERT_TRUE(login.Start());
        login.SetGamePort(game->Port());
    }

    // The client as the program starts it, in bundle mode over the package, without the start-up scene
    // and the update.
    void StartClient(const std::function<void()>& beforeStart = {}) {
        WukGame::BaseConfigInfo::PlatformName = "c1";
        WukGame::BaseConfigInfo::AppVer = "1.2.3";
        ClientApp::WireClock();
        EnterBundleMode();
        ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
        LoginWiring::UseLoginServices(login.BaseUrl());
        if (beforeStart) beforeStart();
        ClientApp::StartMainScene();
    }

    // Frames with the game server polled, until pred holds; a little real time per frame lets the
    // HTTP and socket work finish.
    bool Until(const std::function<bool()>& pred, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            game->Poll();
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    void Frames(int n) {
        Until([] { return false; }, n);
    }

    static UIManager& Mgr() { return *UISys::Mgr(); }
    template <class T>
    static T* Window() {
        return UiTest::CreatedWindow<T>();
    }
    static bool Active(const Engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }
    static void Press(Engine::Button* b) {
        ASSERT_TRUE(Active(b));
        b->onClick.Invoke();
    }

    std::vector<uint16_t> Commands() const {
        std::vector<uint16_t> cmds;
        for (const auto& p : game->Packets()) {
            if (p.cmd != netMacros::CS_CMD_HEATBEAT_REQ) cmds.push_back(p.cmd);
        }
        return cmds;
    }

    // A request as the server received it.
    static std::unique_ptr<net::CSPkg> Unpacked(const StandIn::GameServerStandIn::Received& r) {
        auto pkg = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf reader(r.package.data(), static_cast<int32_t>(r.package.size()));
        ProtoBase::PbStack stack;
        EXPECT_EQ(pkg->unpack(reader, 0, stack), 0);
        return pkg;
    }
    // Tips as the player sees them, recorded on their way to the tip window.
    void RecordTips() {
        auto shown = CoreHooks::ShowTipMsg;
        CoreHooks::ShowTipMsg = [this, shown](const std::string& text) {
            tips.push_back(text);
            if (shown) shown(text);
        };
    }
    template <class W>
    static std::vector<std::string> TextsOf() {
        W* w = Window<W>();
        return w ? WindowTexts::VisibleTexts(w->gameObject()) : std::vector<std::string>();
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::vector<std::string> tips;

    static bool InGame() {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        return player && Window<GameMainUI>() && !Window<LoadingUI>() && !Window<MainLoginUI>();
    }

    // The headless player plays the account until it gives the run up; its reason, empty when it did not.
    std::string GiveUpReason(const HeadlessPlayer::Account& account) {
        std::string reason;
        HeadlessPlayer::onGiveUp = [&reason](const std::string& why) { reason = why; };
        HeadlessPlayer::Start(account);
        Until([&reason] { return !reason.empty(); }, 2400);
        HeadlessPlayer::Stop();
        HeadlessPlayer::onGiveUp = {};
        return reason;
    }

    // The account without a role logs in through the form and comes to the role creation window.
    void LogInNewAccount() {
        StartClient();
        ASSERT_TRUE(Until([] { return Window<MainLoginUI>() != nullptr; }));
        MainLoginUI* main = Window<MainLoginUI>();
        // Nothing remembered: the account form opens after the automatic attempt.
        ASSERT_TRUE(Until([main] { return main->m_accountLogin && main->m_accountLogin->Visible(); }));
        main->m_accountLogin->m_user->SetText("newbie");
        main->m_accountLogin->m_pwd->SetText("pw2");
        Press(main->m_accountLogin->m_btnLogin.get());
        ASSERT_TRUE(Until([main] { return Active(main->m_btnSelectSrv.get()); }));
        EXPECT_FALSE(main->m_accountLogin->Visible());
        EXPECT_EQ(ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>().m_uuid.value_or(""), "newbie");
        Press(main->m_btnStart.get());
        // No role: the creation window asks for a random name for the male body.
        ASSERT_TRUE(Until([] {
            auto* role = Window<InputRoleNameUI>();
            return role && !role->m_inputName->text().empty();
        }));
    }

    // The remembered account logs in by itself; the player presses start once the directory is in.
    void LogInReturningPlayer() {
        GameServerStandIn::Role role;
        role.roleId = 555;
        role.name = "Ann";
        role.level = 12;
        role.createTime = 1600000000;
        role.lastLogoutTime = 1700000000;
        game->SetRole(kPlayerUin, role);
        StartClient([] {
            auto& quick = ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>();
            quick.m_uuid = "player1";
            quick.m_pwd = "pw1";
            quick.Save();
        });
        ASSERT_TRUE(Until([] { return Window<MainLoginUI>() != nullptr; }));
        MainLoginUI* main = Window<MainLoginUI>();
        ASSERT_TRUE(Until([main] { return Active(main->m_btnSelectSrv.get()); }));
        EXPECT_TRUE(AccountAuthMgr::Instance().IsAuthSuccess());
        EXPECT_FALSE(main->m_accountLogin->Visible());
        // The directory preselects the world of the account's role.
        EXPECT_EQ(main->m_textSrvName->text(), "一服");
        Press(main->m_btnStart.get());
        ASSERT_TRUE(Until(InGame)) << log().Text();
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData()->roleName, "Ann");
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData()->Level(), 12u);
        EXPECT_TRUE(GameClient::Instance().IsEntered());
        // Authentication first; the notices and the directory are asked at once, so either may arrive first,
        // and the notice board's web view then fetches the notice's page.
        std::vector<std::string> paths;
        for (const auto& r : login.Requests()) paths.push_back(r.path);
        ASSERT_FALSE(paths.empty());
        EXPECT_EQ(paths.front(), "/auth");
        std::sort(paths.begin() + 1, paths.end());
        EXPECT_EQ(paths, (std::vector<std::string>{"/auth", "/dir", "/notice", "/notice/page/0"}));
        // After the role login: the opened functions, the friend lists, the shop's catalogue, the mail
        // list, the goods of the daily and skin shops (their functions are open), then the first guide starts on
        // the main screen.
        EXPECT_EQ(Commands(), (std::vector<uint16_t>{netMacros::CS_CMD_ACT_LOGIN_REQ, netMacros::CS_CMD_ROLE_LOGIN_REQ,
                                                     netMacros::CS_CMD_GUIDE_FUNC_OPENED_REQ, netMacros::CS_CMD_FRIEND_DATA_REQ,
                                                     netMacros::CS_CMD_FRIEND_APPLY_LIST_REQ, netMacros::CS_CMD_QUERY_BLACK_LIST_DATA_REQ,
                                                     netMacros::CS_CMD_FRIEND_TILI_LIST_REQ, netMacros::CS_CMD_QUERY_GOODS_INFO_REQ,
                                                     netMacros::CS_CMD_MAIL_QUERY_LIST_REQ,
                                                     netMacros::CS_CMD_GET_SHOP_ITEM_REQ, netMacros::CS_CMD_GET_SHOP_ITEM_REQ,
                                                     netMacros::CS_CMD_GUIDE_TRIGGER_REQ}));
    }

    using GameServerStandIn = StandIn::GameServerStandIn;
    StandIn::LoginServerStandIn login;
    std::unique_ptr<GameServerStandIn> game = std::make_unique<GameServerStandIn>([] {
        GameServerStandIn::Options o;
        o.encKey = "standin-session-key-1";
        o.answerRoles = true;
        return o;
    }());
};

TEST_F(LoginRoadScenario, Run) {
    const char* scenario = std::getenv(kScenarioEnv);
    if (!scenario) GTEST_SKIP() << "run by LoginRoadTest in a fresh process";
    const std::string name = scenario;
    StartServers();

    if (name == "returning") {
        LogInReturningPlayer();
        return;
    }

    if (name == "new-account") {
        LogInNewAccount();
        ASSERT_FALSE(HasFatalFailure());
        InputRoleNameUI* role = Window<InputRoleNameUI>();
        EXPECT_EQ(role->m_inputName->text(), "Hero1");
        // The labels of the template read their texts from the text table by id.
        auto label = [](Engine::Component* control) {
            const Engine::Text* text = control ? control->sceneObject()->GetComponentInChildren<Engine::Text>(true) : nullptr;
            return text ? text->text() : std::string("(no label)");
        };
        EXPECT_EQ(label(role->m_btnRandomName.get()), "随机");
        EXPECT_EQ(label(role->m_toggleMan.get()), "男");
        EXPECT_EQ(label(role->m_toggleFemale.get()), "女");
        EXPECT_EQ(label(role->m_btnCommit.get()), "创建角色");
        EXPECT_EQ(role->SelectBodyType(), InputRoleNameUI::ROLE_BODY_MALE);
        role->m_inputName->SetText("Newbie");
        Press(role->m_btnCommit.get());
        ASSERT_TRUE(Until([] { return DataCenterSys::Instance().CurPlayerData() && !Window<InputRoleNameUI>(); })) << log().Text();
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData()->roleName, "Newbie");
        // A new role: the loading screen stays at 10 of 100 and the first guide chapter is asked for.
        ASSERT_TRUE(Until([] { return Window<LoadingUI>() && Window<LoadingUI>()->ProgressShown(); }));
        EXPECT_FALSE(Window<MainLoginUI>());
        EXPECT_EQ(Window<LoadingUI>()->m_sliderProgress->value(), 10.0f);
        EXPECT_TRUE(log().Contains("first guide chapter 10101")) << log().Text();
        EXPECT_EQ(Commands(), (std::vector<uint16_t>{netMacros::CS_CMD_ACT_LOGIN_REQ, netMacros::CS_CMD_QUERY_RAND_NAME_REQ,
                                                     netMacros::CS_CMD_ROLE_CREATE_REQ, netMacros::CS_CMD_ROLE_LOGIN_REQ,
                                                     netMacros::CS_CMD_GUIDE_FUNC_OPENED_REQ,
                                                     // The friend lists and the shop's catalogue at login, the mail
                                                     // list the unread-mail push asks for, and the goods of the daily and
                                                     // skin shops.
                                                     netMacros::CS_CMD_FRIEND_DATA_REQ, netMacros::CS_CMD_FRIEND_APPLY_LIST_REQ,
                                                     netMacros::CS_CMD_QUERY_BLACK_LIST_DATA_REQ, netMacros::CS_CMD_FRIEND_TILI_LIST_REQ,
                                                     netMacros::CS_CMD_QUERY_GOODS_INFO_REQ,
                                                     netMacros::CS_CMD_MAIL_QUERY_LIST_REQ, netMacros::CS_CMD_GET_SHOP_ITEM_REQ,
                                                     netMacros::CS_CMD_GET_SHOP_ITEM_REQ}));
        ASSERT_TRUE(game->RoleOf(kNewbieUin));
        EXPECT_EQ(game->RoleOf(kNewbieUin)->name, "Newbie");
        return;
    }

    // A role creation left unanswered: the tip names the network error and the answer awaited.
    if (name == "create-unanswered") {
        LogInNewAccount();
        ASSERT_FALSE(HasFatalFailure());
        game->Script(netMacros::CS_CMD_ROLE_CREATE_REQ, [] {
            auto once = GameServerStandIn::Scripted::Silence();
            once.times = 1;
            return once;
        }());
        RecordTips();
        Press(Window<InputRoleNameUI>()->m_btnCommit.get());
        const std::string expected = "网络异常：CSRoleCreateRes";
        ASSERT_TRUE(Until([this, &expected] { return Has(tips, expected); }, 2400)) << ::testing::PrintToString(tips) << log().Text();
        for (const std::string& tip : tips) EXPECT_EQ(tip.find("{0}"), std::string::npos) << tip;
        EXPECT_FALSE(DataCenterSys::Instance().CurPlayerData());
        return;
    }

    if (name.rfind("kick-", 0) == 0) {
        LogInReturningPlayer();
        const int reason = std::stoi(name.substr(5));
        ASSERT_TRUE(game->Kick(reason, reason == 0 ? "server maintenance" : ""));
        // Back at the main login window with the player data gone.
        ASSERT_TRUE(Until([] { return !DataCenterSys::Instance().CurPlayerData() && Window<MainLoginUI>(); })) << log().Text();
        EXPECT_FALSE(Window<GameMainUI>());
        // The kick's reason shows in the confirm dialog (reason 6 is silent).
        Frames(5);
        NotEnoughConfirmUI* dialog = Window<NotEnoughConfirmUI>();
        const std::vector<std::string> texts =
            dialog ? WindowTexts::VisibleTexts(dialog->gameObject()) : std::vector<std::string>();
        const auto shows = [&texts](const std::string& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        if (reason == 0) {
            EXPECT_TRUE(shows("server maintenance")) << log().Text();
        } else if (reason == 6) {
            EXPECT_EQ(dialog, nullptr) << log().Text();
            EXPECT_FALSE(log().Contains("dialog: ")) << log().Text();
        } else if (reason == 12) {
            EXPECT_TRUE(shows(TextConfigMgr::Instance().GetText(20020042))) << log().Text();
        } else if (reason == INT32_MAX) {
            // The reason's text id wraps rather than overflows.
            EXPECT_TRUE(shows("id:-2127463619")) << log().Text();
        }
        return;
    }

    if (name == "reconnect") {
        LogInReturningPlayer();
        EventOwner owner;
        int resumed = 0;
        GameEvent::AddListener(ILoginUI_Event::OnReconnectSuccess(), EventListener::Callable(&owner, [&resumed] { ++resumed; }));
        const size_t before = game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).size();
        game->CloseConnection();
        // The watcher reconnects by itself and the server resumes the session.
        ASSERT_TRUE(Until([&] { return game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).size() > before; }, 2400)) << log().Text();
        ASSERT_TRUE(Until([] { return GameClient::Instance().IsEntered(); }));
        Frames(30);
        const auto logins = game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ);
        EXPECT_EQ(game->AcceptedCount(), 2u);
        auto second = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf reader(logins.back().package.data(), static_cast<int32_t>(logins.back().package.size()));
        ProtoBase::PbStack stack;
        ASSERT_EQ(second->unpack(reader, 0, stack), 0);
        EXPECT_EQ(second->Body->ActLoginReq()->Reconnect, 1);
        EXPECT_EQ(second->Body->ActLoginReq()->Uin, kPlayerUin);
        // The login names the battle core the client fights with, read from the battle's own tables.
        EXPECT_NE(second->Body->ActLoginReq()->BattleVersion, 0);
        EXPECT_EQ(second->Body->ActLoginReq()->BattleVersion, BattleCoreSys::Instance().GetBattleVersion());
        EXPECT_EQ(resumed, 1);
        EXPECT_TRUE(InGame());
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData()->roleName, "Ann");
        // No second role login: the session came back as it was.
        EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_ROLE_LOGIN_REQ).size(), 1u);
        EXPECT_TRUE(game->Errors().empty());
        return;
    }
    // A headless run's account file names the account played: its wrong password is refused by the
    // login service, though an earlier run of the folder saved the account's right one, and the run
    // fails with the refusal at once instead of logging in with the saved login.
    if (name == "account-file") {
        const HeadlessPlayer::Account given{"player1", "not-its-password"};
        StartClient([&given] {
            auto& quick = ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>();
            quick.m_uuid = "player1";
            quick.m_pwd = "pw1";
            quick.Save();
            HeadlessPlayer::SaveLogin(given);
        });
        // The wrong password's own text, not a failed login with a bare code nor the ban's text of code 6.
        EXPECT_EQ(GiveUpReason(given), "the login service refused the account: 登录已过期，请重新登录 (ret 9)") << log().Text();
        EXPECT_FALSE(AccountAuthMgr::Instance().IsAuthSuccess());
        EXPECT_EQ(ClientSaveData::Instance().GetSaveData<QuickAuthSaveData>().m_pwd.value_or(""), "not-its-password");
        EXPECT_TRUE(game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).empty());
        return;
    }
    // An account the login service does not know is refused as one, not as a role bound elsewhere.
    if (name == "unknown-account") {
        StartClient();
        EXPECT_EQ(GiveUpReason({"nobody", "pw1"}), "the login service refused the account: 游客账号不存在 (ret 8)") << log().Text();
        EXPECT_FALSE(AccountAuthMgr::Instance().IsAuthSuccess());
        EXPECT_TRUE(game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).empty());
        return;
    }
    // The game server goes away in the game: the client asks it again and again, the headless player
    // presses every reconnect it offers, and the run fails once the server stayed silent too long.
    if (name == "server-gone") {
        LogInReturningPlayer();
        std::string reason;
        HeadlessPlayer::onGiveUp = [&reason](const std::string& why) { reason = why; };
        HeadlessPlayer::Start({"player1", "pw1"});
        Frames(3);
        RecordTips();
        const float gone = GameTime::unscaledTime;
        game.reset();
        bool offered = false;
        for (int i = 0; i < 3000 && reason.empty(); ++i) {
            Tick();
            offered = offered || Window<Tip_NetDisconn>() != nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const float failedAfter = GameTime::unscaledTime - gone;
        HeadlessPlayer::Stop();
        HeadlessPlayer::onGiveUp = {};
        EXPECT_EQ(reason, "the game server did not answer for 30 s") << log().Text();
        // The run's failure says the reason; the player does not say it again.
        EXPECT_FALSE(log().Contains("player: the game server")) << log().Text();
        EXPECT_TRUE(offered);
        EXPECT_TRUE(log().Contains("player: reconnect")) << log().Text();
        // Each failed reconnect says the game server could not be reached.
        const auto failedConnects = std::count(tips.begin(), tips.end(), std::string("连接游戏服务器失败"));
        EXPECT_GE(failedConnects, 2) << ::testing::PrintToString(tips);
        EXPECT_FALSE(Has(tips, "登录服务器失败")) << ::testing::PrintToString(tips);
        // Counted from the last look in the game, which may come a heartbeat after the server went.
        EXPECT_GE(failedAfter, ServerWatch::kSilentSeconds - 1);
        EXPECT_LT(failedAfter, 60);
        return;
    }
    if (name == "disconnect") {
        LogInReturningPlayer();
        // The automatic attempt reaches the server but gets no answer: the watcher gives up on it and
        // the disconnect dialog asks the player.
        game->Script(netMacros::CS_CMD_ACT_LOGIN_REQ, [] {
            auto once = GameServerStandIn::Scripted::Silence();
            once.times = 1;
            return once;
        }());
        const size_t before = game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).size();
        game->CloseConnection();
        ASSERT_TRUE(Until([] { return Window<Tip_NetDisconn>() != nullptr; }, 2400)) << log().Text();
        EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).size(), before + 1);
        EXPECT_FALSE(TextsOf<Tip_NetDisconn>().empty());
        Press(Window<Tip_NetDisconn>()->m_btnReconnect);
        ASSERT_TRUE(Until([] { return GameClient::Instance().IsEntered() && Window<Tip_NetDisconn>() == nullptr; })) << log().Text();
        const auto logins = game->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ);
        ASSERT_EQ(logins.size(), before + 2);
        EXPECT_EQ(Unpacked(logins.back())->Body->ActLoginReq()->Reconnect, 1);
        Frames(10);
        EXPECT_TRUE(InGame());
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData()->roleName, "Ann");
        return;
    }
    if (name == "player-detail") {
        GameServerStandIn::Role zed;
        zed.roleId = 777;
        zed.name = "Zed";
        zed.level = 20;
        game->SetRole(20001, zed);
        // A hero the client's tables lack.
        ASSERT_TRUE(game->UpdatePlayer(20001, [](StandIn::PlayerModel& p) { p.AddHero(9911, 5, 2); }));
        LogInReturningPlayer();
        RecordTips();
        GameEvent::Get<IChatUI>()->ShowPlayerDetail(777, "Zed");
        ASSERT_TRUE(Until([] { return Window<PlayerDetailUI>() != nullptr; })) << log().Text();
        const auto asked = game->PacketsOf(netMacros::CS_CMD_ROLE_DETAIL_REQ);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(Unpacked(asked[0])->Body->RoleDetailReq()->RoleID, 777u);
        Frames(2);
        const std::vector<std::string> texts = TextsOf<PlayerDetailUI>();
        EXPECT_TRUE(Has(texts, "Zed")) << ::testing::PrintToString(texts);
        EXPECT_TRUE(Has(texts, "20")) << ::testing::PrintToString(texts);
        PlayerDetailUI* detail = Window<PlayerDetailUI>();
        ASSERT_NE(detail->PlayerData(), nullptr);
        EXPECT_EQ(detail->PlayerData()->Heroes().size(), 2u);
        EXPECT_EQ(detail->HeroItems().size(), 1u);
        ASSERT_FALSE(detail->HeroItems().empty());
        auto* heroIcon = dynamic_cast<HeroItem*>(detail->HeroItems()[0]->Widget());
        ASSERT_NE(heroIcon, nullptr) << "the line-up shows the shared hero icon";
        EXPECT_EQ(heroIcon->HeroID(), detail->PlayerData()->Heroes()[0].HeroID);
        EXPECT_TRUE(log().Contains("hero 9911 has no config row")) << log().Text();
        EXPECT_EQ(RoleDetailNet::Current().get(), detail->PlayerData());
        EXPECT_EQ(ChatSys::Instance().OtherPlayer.get(), detail->PlayerData()) << "the chat system asked for the profile";
        // Closing the card drops the profile.
        Press(detail->m_btnClose);
        ASSERT_TRUE(Until([] { return Window<PlayerDetailUI>() == nullptr; }));
        EXPECT_EQ(RoleDetailNet::Current(), nullptr);
        EXPECT_EQ(ChatSys::Instance().OtherPlayer, nullptr);
        // A role the server does not know: its refusal as a tip, and no card.
        GameEvent::Get<IChatUI>()->ShowPlayerDetail(999, "Nobody");
        ASSERT_TRUE(Until([this] { return !tips.empty(); })) << log().Text();
        EXPECT_EQ(tips.back(), TextConfigMgr::Instance().GetText(StandIn::kNoRole));
        Frames(10);
        EXPECT_EQ(Window<PlayerDetailUI>(), nullptr);
        return;
    }
    if (name == "bind-account") {
        LogInReturningPlayer();
        RecordTips();
        BindAccountActNetMgr& account = BindAccountActNetMgr::Instance();
        ASSERT_TRUE(Until([&account] { return account.BindActAwardList().AwardItemCnt == 2; }));
        EXPECT_TRUE(account.CheckBindActOpen());
        Mgr().ShowWindowAsync<BindAccountActUI>();
        ASSERT_TRUE(Until([] { return Window<BindAccountActUI>() != nullptr; }));
        BindAccountActUI* w = Window<BindAccountActUI>();
        EXPECT_EQ(w->m_awardItem.size(), 2u);
        EXPECT_TRUE(Active(w->m_btnBind));
        // The platform reports the binding; the claim goes to the server.
        WukGame::SDKCallback::OnBindAccountSuccess();
        Press(w->m_btnGet);
        const uint32_t gold = DataCenterSys::Instance().CurPlayerData()->Gold;
        ASSERT_TRUE(Until([&account] { return account.IsGetAwasrd(); })) << log().Text();
        EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_GET_ACCOUNT_BIND_ACT_AWARD_REQ).size(), 1u);
        ASSERT_TRUE(Until([gold] { return DataCenterSys::Instance().CurPlayerData()->Gold == gold + 500; })) << log().Text();
        EXPECT_EQ(Window<BindAccountActUI>(), nullptr);
        // A second claim is refused: its tip, and nothing changes.
        const int32_t claimed = account.GetAwardTime();
        account.ReqGetBindActAward();
        ASSERT_TRUE(Until([this] { return !tips.empty(); })) << log().Text();
        EXPECT_EQ(tips.back(), "功能暂未开放");
        EXPECT_EQ(account.GetAwardTime(), claimed);
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData()->Gold, gold + 500);
        return;
    }
    if (name == "bind-phone") {
        GameServerStandIn::Role ann;
        ann.roleId = 555;
        ann.name = "Ann";
        game->SetRole(kPlayerUin, ann);
        ASSERT_TRUE(game->UpdatePlayer(kPlayerUin, [](StandIn::PlayerModel& p) {
            p.Feature("BindPhone") = {{"bindTime", 1700000000}, {"isDraw", 0}, {"redDot", 0}};
        }));
        LogInReturningPlayer();
        RecordTips();
        BindPhoneDataMgr& phone = BindPhoneDataMgr::Instance();
        ASSERT_TRUE(Until([&phone] { return phone.IsShowThis && phone.MobileBindCfg() != nullptr; }));
        EXPECT_TRUE(phone.CheckRedPoint());
        Mgr().ShowWindowAsync<BindPhoneUI>();
        ASSERT_TRUE(Until([] { return Window<BindPhoneUI>() != nullptr; }));
        // Opened with its dot, the page tells the server it was seen.
        ASSERT_TRUE(Until([this] { return !game->PacketsOf(netMacros::CS_CMD_MOBILE_BIND_CLICK_REQ).empty(); }));
        ASSERT_TRUE(Until([&phone] { return !phone.IsShowRedDot; }));
        BindPhoneUI* w = Window<BindPhoneUI>();
        EXPECT_TRUE(Has(TextsOf<BindPhoneUI>(), "绑定手机号即可领取奖励。"));
        EXPECT_EQ(w->m_rewardItemList.size(), 2u);
        EXPECT_TRUE(Active(w->m_btnReceiveAll));
        const uint32_t diamond = DataCenterSys::Instance().CurPlayerData()->Diamond;
        Press(w->m_btnReceiveAll);
        ASSERT_TRUE(Until([&phone] { return phone.IsReceivedReward; })) << log().Text();
        EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_MOBILE_BIND_AWARD_REQ).size(), 1u);
        ASSERT_TRUE(Until([diamond] { return DataCenterSys::Instance().CurPlayerData()->Diamond == diamond + 20; })) << log().Text();
        EXPECT_FALSE(phone.CheckRedPoint());
        // Claimed already: refused with its tip.
        Press(w->m_btnReceiveAll);
        ASSERT_TRUE(Until([this] { return !tips.empty(); })) << log().Text();
        EXPECT_EQ(tips.back(), "功能暂未开放");
        EXPECT_EQ(DataCenterSys::Instance().CurPlayerData()->Diamond, diamond + 20);
        return;
    }
    if (name == "rename") {
        LogInReturningPlayer();
        if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowChangeNameUI();
        ASSERT_TRUE(Until([] { return Window<ChangeNameUI>() != nullptr; }));
        ChangeNameUI* rename = Window<ChangeNameUI>();
        EXPECT_EQ(rename->m_inputNode->text(), "Ann");
        // Never renamed: free.
        EXPECT_TRUE(Active(rename->m_textDisplay.get()));
        EXPECT_FALSE(Active(rename->m_textCost.get()));
        rename->m_inputNode->SetText("Annie");
        Press(rename->m_btnOK.get());
        ASSERT_TRUE(Until([] { return Window<ChangeNameUI>() == nullptr; })) << log().Text();
        EXPECT_EQ(game->RoleOf(kPlayerUin)->name, "Annie");
        EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_CHANGE_INFO_REQ).size(), 1u);
        return;
    }
    if (name == "reward") {
        LogInReturningPlayer();
        // The server grants a reward: the popup opens with an entry per reward in its quality frame.
        auto notify = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BOOTY_NOTIFY_RES);
        ASSERT_TRUE(notify);
        net::CSBootyNotifyRes* booty = notify->Body->BootyNotifyRes();
        booty->GetBootyType = 1;
        booty->BootyList.AwardItemCnt = 2;
        booty->BootyList.AwardItem[0].AwardItemType = 2;
        booty->BootyList.AwardItem[0].AwardItemCnt = 300;
        booty->BootyList.AwardItem[1].AwardItemType = 1;
        booty->BootyList.AwardItem[1].AwardItemID = 7;
        booty->BootyList.AwardItem[1].AwardItemCnt = 2;
        ASSERT_TRUE(game->SendPkg(*notify));
        ASSERT_TRUE(Until([] {
            auto* popup = Window<GetRewardUI>();
            return popup && popup->Items().size() == 2 && popup->NowAppearIndex() >= 2;
        })) << log().Text();
        for (const auto& record : Window<GetRewardUI>()->List()) {
            EXPECT_EQ(record->QualityIconName.rfind("com_board_daojukuang", 0), 0u) << record->ItemId;
        }
        Window<GetRewardUI>()->Close();
        // A price asks first; the dialog's confirm button spends.
        int spent = 0;
        ActorHelper::ShowConfirmUICostDiamond(3, 20, [&spent] { ++spent; }, nullptr);
        ASSERT_TRUE(Until([] { return Window<ButtonTipTitleConfirmUI>() != nullptr; })) << log().Text();
        EXPECT_EQ(spent, 0);
        Press(Window<ButtonTipTitleConfirmUI>()->Buttons()[1].button);
        EXPECT_EQ(spent, 1);
        ASSERT_TRUE(Until([] { return Window<ButtonTipTitleConfirmUI>() == nullptr; }));
        return;
    }
    if (name == "chapter-start") {
        LogInReturningPlayer();
        // The main screen's start opens the chapter select on the unlocked level; its start enters the battle.
        MainLevelPage* page = Window<GameMainUI>()->LevelPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Until([page] { return Active(page->m_btnStartLevel.get()); }));
        Press(page->m_btnStartLevel.get());
        ASSERT_TRUE(Until([] { return Window<SelectChapterPage>() != nullptr; })) << log().Text();
        SelectChapterPage* select = Window<SelectChapterPage>();
        EXPECT_EQ(select->SelectLevelID(), 10101);
        EXPECT_EQ(SelectChapterDataMgr::Instance().LastMaxLevelID(), 10101);
        Press(select->m_btnStartLevel.get());
        ASSERT_TRUE(Until([] { return BattleCoreSys::Instance().CurrentBattle() != nullptr; })) << log().Text();
        const auto starts = game->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ);
        ASSERT_EQ(starts.size(), 1u);
        auto start = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf reader(starts[0].package.data(), static_cast<int32_t>(starts[0].package.size()));
        ProtoBase::PbStack stack;
        ASSERT_EQ(start->unpack(reader, 0, stack), 0);
        const net::CSLevelInfo& level = start->Body->StartChapterReq()->LevelInfo;
        EXPECT_EQ(level.LevelID, 10101);
        EXPECT_EQ(level.Difficult, 1);
        EXPECT_EQ(level.MapWidth, 12);
        EXPECT_EQ(level.MapHeight, 7);
        EXPECT_EQ(SelectChapterDataMgr::Instance().CurSelectLevelId(), 10101);
        // The battle runs on: nothing sends it home.
        Frames(90);
        EXPECT_TRUE(BattleSys::Instance().IsRunningBattle());
        EXPECT_NE(BattleCoreSys::Instance().CurrentBattle(), nullptr);
        EXPECT_TRUE(log().Contains("DoStartLevel. levelId:10101")) << log().Text();
        EXPECT_FALSE(log().Contains("Leave Battle to home UI")) << log().Text();
        EXPECT_TRUE(game->Errors().empty());

        // Sent to the login window mid-battle: the battle and the role's selection go with the role.
        ASSERT_TRUE(game->Kick(6, ""));
        ASSERT_TRUE(Until([] { return !DataCenterSys::Instance().CurPlayerData() && Window<MainLoginUI>(); })) << log().Text();
        EXPECT_FALSE(BattleSys::Instance().IsRunningBattle());
        EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle(), nullptr);
        EXPECT_EQ(BattleSys::Instance().WaitReqPkg(), nullptr);
        EXPECT_EQ(SelectChapterDataMgr::Instance().CurSelectLevelId(), 0);
        EXPECT_FALSE(SelectChapterDataMgr::Instance().HoldsRoleData());
        // Back in: the level data sets the selection afresh and no battle is left over.
        MainLoginUI* main = Window<MainLoginUI>();
        ASSERT_TRUE(Until([main] { return Active(main->m_btnSelectSrv.get()) && AccountAuthMgr::Instance().IsAuthSuccess(); }))
            << log().Text();
        Press(main->m_btnStart.get());
        ASSERT_TRUE(Until(InGame)) << log().Text();
        EXPECT_EQ(SelectChapterDataMgr::Instance().CurSelectLevelId(), 10101);
        EXPECT_FALSE(BattleSys::Instance().IsRunningBattle());
        return;
    }
    FAIL() << "unknown scenario " << name;
}

class LoginRoadTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LoginRoadTest, ScenarioPassesInAFreshProcess) {
    if (std::getenv(kScenarioEnv)) GTEST_SKIP();
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    const std::string command = std::string(kScenarioEnv) + "=" + GetParam() + " '" + self +
                                "' --gtest_filter=LoginRoadScenario.Run 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LoginRoadTest,
                         ::testing::Values("returning", "new-account", "kick-0", "kick-6", "kick-12", "kick-2147483647", "reconnect",
                                           "rename", "reward", "disconnect", "player-detail", "bind-account",
                                           "bind-phone", "chapter-start", "account-file", "unknown-account", "server-gone",
                                           "create-unanswered"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             for (char& c : n) {
                                 if (c == '-') c = '_';
                             }
                             return n;
                         });

}  // namespace
}  // namespace KyvGame
