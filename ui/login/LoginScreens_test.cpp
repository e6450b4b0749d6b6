// The login screens over their templates: the start checks of the main login window, the server
// selector, role creation and the loading screen.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/services/OwnNoteChannel.h"
#include "net/game/GameClientHooks.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/WorldDirMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/login/ChangeNameUI.h"
#include "ui/login/InputRoleNameUI.h"
#include "ui/login/LoadingUI.h"
#include "ui/login/LoginScreenHooks.h"
#include "ui/login/LoginUIController.h"
#include "core/text/LocalizationManager.h"
#include "ui/login/MainLoginUI.h"
#include "core/services/DPlatform.h"
#include "core/util/WukPlatform.h"
#include "ui/login/ServerSelectorUI.h"
#include "ui/login/UserPrivacyUI.h"
#include "session/login/LoginSys.h"
#include "core/events/EventOwner.h"
#include <algorithm>

namespace KyvGame::UiTest {
namespace {

using net::netMacros;

// The connection's two-button dialog, recorded.
class DialogHooks final : public IGameClientHooks {
public:
    // Shows nothing and keeps the whole parameter, so a test can read the text and press a button
    // by calling its BtnAction entry.
    void ShowCommonButtonTip(const NetButtonTipParam& param) override { dialogs.push_back(param); }
    std::vector<NetButtonTipParam> dialogs;
};

// Replaces the outside world with recorders: messages go to sent, tips to tips and connection
// dialogs to dialogHooks. The windows, their controllers and the session singletons are the real
// ones, which is why both SetUp and TearDown reset the singletons.
class LoginScreensTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // The JSON implementation is process-wide, so one registered by an earlier test is kept.
        if (!WukGame::DJson::GetImp()) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
        ClientSaveData::Instance().Clear();
        // Assigning a fresh object drops the world list and the selection that another test may
        // have left in the singleton.
        WorldDirMgr::Instance() = WorldDirMgr();
        auto hooks = std::make_unique<DialogHooks>();
        // The plain pointer is taken before the move, as Install receives the ownership. It is
        // usable until TearDown installs null.
        dialogHooks = hooks.get();
        GameClientHooks::Install(std::move(hooks));
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
        // Writes each message as its command number plus the fields of the body it carries. A
        // random-name request for male reads "2014:1", and a rename reads as the command, a colon,
        // the name, a comma and the body type.
        LoginHooks::SendMsg = [this](net::CSPkg& pkg, int32_t) {
            std::string line = std::to_string(pkg.Head.Cmd);
            if (auto* r = pkg.Body->QueryRandNameReq()) line += ":" + std::to_string(r->BodyType);
            if (auto* c = pkg.Body->RoleCreateReq()) line += ":" + c->RoleName + "," + std::to_string(c->BodyType);
            if (auto* c = pkg.Body->ChangeInfoReq()) line += ":" + c->RoleName + "," + std::to_string(c->Sex);
            sent.push_back(line);
            return true;
        };
        // The UI system starts before the controllers register, and the recorders are already in
        // place by then, so nothing sent by a window escapes them.
        StartUISys();
        login = std::make_unique<LoginUIController>();
        loading = std::make_unique<LoadingUIController>();
        login->RegUIMessage();
        loading->RegUIMessage();
    }
    void TearDown() override {
        // The controllers go first, while the hooks and singletons they work with are still set
        // up.
        login.reset();
        loading.reset();
        // A stopped world's login starts the system's directory refresh timer.
        LoginSys::Instance().ResetForTests();
        LoginHooks::ResetAll();
        LoginScreenHooks::ResetAll();
        // The lambda holds a pointer to this fixture and must not outlive it; the hook is static.
        CoreHooks::ShowTipMsg = nullptr;
        // From here on dialogHooks points to nothing usable.
        GameClientHooks::Install(nullptr);
        AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
        WorldDirMgr::Instance() = WorldDirMgr();
        ClientSaveData::Instance().Clear();
        UiFrameworkFixture::TearDown();
    }

    // Sets only the uin, which is enough for the checks made before a game login.
    static void Authenticate(uint32_t uin) {
        auto account = std::make_shared<AuthAccountObject>();
        account->uin = uin;
        AccountAuthMgr::Instance().SetCurrAuthAccount(account);
    }
    // Feeds the JSON in as a finished download without error, so no network is involved.
    static void Directory(const std::string& json) { WorldDirMgr::Instance().OnDirLoad(CSMsgResult::NoError, json); }

    MainLoginUI* OpenMainLogin() {
        // The game clock of this engine, as every frame of the game stamps it.
        Frame();
        if (auto* e = GameEvent::Get<ILoginUI>()) e->ShowMainLogin();
        // Windows are requested asynchronously, so the lookup needs frames to pass first; the
        // result is null if the window did not open.
        Frames(2);
        return Mgr().GetWindow<MainLoginUI>();
    }
    // The data centre's game login stops without the session key: its error line says it started.
    int LoginsStarted() const { return LogCount("no session key in the platform info"); }

    std::unique_ptr<LoginUIController> login;
    std::unique_ptr<LoadingUIController> loading;
    DialogHooks* dialogHooks = nullptr;
    std::vector<std::string> tips;
    std::vector<std::string> sent;
};

// Worlds 1, 3 and 7 belong to group 1 and world 2 to group 2, listed out of id order. World 2
// lacks "run", world 3 alone is marked "new", world 7 carries an opening time and a notice, and
// the account has a level 12 role in world 1 only.
constexpr const char* kWorlds = R"({"world_list":[
  {"world_id":1,"world_name":"One","state":"open|run","conn_ip":"127.0.0.1","conn_port":1,"group_id":1,"group_name":"A"},
  {"world_id":3,"world_name":"Three","state":"open|run|new","conn_ip":"127.0.0.1","conn_port":1,"group_id":1,"group_name":"A"},
  {"world_id":2,"world_name":"Two","state":"open","conn_ip":"127.0.0.1","conn_port":1,"group_id":2,"group_name":"B"},
  {"world_id":7,"world_name":"Seven","state":"open|run","conn_ip":"127.0.0.1","conn_port":1,"group_id":1,"group_name":"A",
   "uin_open_time":100,"enter_svr_notice":"welcome"}],
 "role_world_ids":[{"world_id":"1","level":"12"}]})";

TEST_F(LoginScreensTest, StartChecksTheWorldBeforeTheGameLogin) {
    // The last two fields are the logins and dialogs expected from that row alone.
    struct Case {
        const char* name;
        int32_t world;
        bool fromAuto;
        int logins;
        size_t dialogs;
    } cases[] = {
        {"running world", 1, false, 1, 0},
        {"stopped world asks for its stop reason", 2, false, 0, 0},
        {"new-server notice for an account without a role there", 7, false, 0, 1},
        // The directory lets automatic logins through only for the world last logged into.
        {"automatic attempt the directory does not allow", 1, true, 0, 0},
    };
    // With this account and directory, world 1 is the one with a role, so world 7 can raise its
    // notice.
    Authenticate(55);
    Directory(kWorlds);
    MainLoginUI* main = OpenMainLogin();
    ASSERT_NE(main, nullptr);
    // The automatic row relies on this: with it true, that row could start a login.
    ASSERT_FALSE(WorldDirMgr::Instance().CanAutoLogin());
    for (const Case& c : cases) {
        // Clearing the log makes LoginsStarted begin at zero for each row. Without it the login of
        // the first row would still be counted in the second, which expects 0.
        sink->events.clear();
        dialogHooks->dialogs.clear();
        WorldDirMgr::Instance().SetSelectWorldId(c.world);
        main->DoLogin(c.fromAuto);
        EXPECT_EQ(LoginsStarted(), c.logins) << c.name;
        EXPECT_EQ(dialogHooks->dialogs.size(), c.dialogs) << c.name;
    }
    // The notice's blue button picks the newest world marked new, without connecting.
    WorldDirMgr::Instance().SetSelectWorldId(7);
    main->DoLogin(false);
    // The last row cleared the list and added nothing, so exactly one dialog means it came from
    // this call. It also guards the index below.
    ASSERT_EQ(dialogHooks->dialogs.size(), 1u);
    EXPECT_EQ(dialogHooks->dialogs[0].Content, "welcome");
    dialogHooks->dialogs[0].BtnAction[1]();
    EXPECT_EQ(WorldDirMgr::Instance().SelectWorldId(), 3);
    // The label follows the new selection without the window being reopened.
    EXPECT_EQ(main->m_textSrvName->text(), "Three");
}

TEST_F(LoginScreensTest, ServerButtonShowsWithTheDirectoryAndOpensTheSelectorOnlyForSeveralWorlds) {
    MainLoginUI* main = OpenMainLogin();
    ASSERT_NE(main, nullptr);
    // No directory has been loaded yet, so there is no world to offer.
    EXPECT_FALSE(main->m_btnSelectSrv->sceneObject()->activeSelf());
    Directory(R"({"world_list":[{"world_id":1,"world_name":"One","state":"open|run","conn_ip":"h","conn_port":1}]})");
    EXPECT_TRUE(main->m_btnSelectSrv->sceneObject()->activeSelf());
    EXPECT_EQ(main->m_textSrvName->text(), "One");
    // With a single world there is nothing to choose, so the click must open no window.
    main->m_btnSelectSrv->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<ServerSelectorUI>(), nullptr);
    // The same open window receives the second directory, now with four worlds, and the same click
    // opens the selector.
    Directory(kWorlds);
    main->m_btnSelectSrv->onClick.Invoke();
    Frames(2);
    EXPECT_NE(Mgr().GetWindow<ServerSelectorUI>(), nullptr);
}

// The bottom note: the channel named by the build config shows its own, other builds the common one.
TEST_F(LoginScreensTest, TheBuildsOwnNoteChannelShowsItsBottomNote) {
    // PlatformName is a global, so its value is kept here and put back at the end.
    const std::string platform = WukGame::BaseConfigInfo::PlatformName;
    // Both rounds run on platform "c1". In the first the note channel equals it and text 20450003
    // is expected; in the second the channel is empty and the common text 21042698 is.
    for (const auto& [channel, text] : {std::pair{"c1", "20450003"}, std::pair{"", "21042698"}}) {
        SCOPED_TRACE(text);
        WukGame::OwnNoteChannel() = channel;
        WukGame::BaseConfigInfo::PlatformName = "c1";
        MainLoginUI* main = OpenMainLogin();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->m_textBottom, nullptr);
        // Looks for the id within the text rather than comparing the whole, so what surrounds it
        // does not matter.
        EXPECT_NE(main->m_textBottom->text().find(text), std::string::npos) << main->m_textBottom->text();
        // Each round needs a new window, because the note is checked on a window opened after the
        // channel was set.
        if (auto* e = GameEvent::Get<ILoginUI>()) e->CloseMainLogin();
        Frames(2);
    }
    WukGame::OwnNoteChannel().clear();
    WukGame::BaseConfigInfo::PlatformName = platform;
}

// Translated texts hide the root's strip "imgBottom" when the template has one; the bottom note in
// the controls' container stays.
TEST_F(LoginScreensTest, TranslatedTextsHideTheRootsBottomStrip) {
    // Without the variable the template is looked up from the working directory.
    const char* src = std::getenv("GC_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "data/ui/UI/MainLoginUI.template.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json withStrip = nlohmann::json::parse(text.str());
    ASSERT_TRUE(withStrip["root"]["children"].is_array());
    // Proves that the template on disk has no strip at its root. Otherwise the "without" rounds
    // would not test what they claim, and the "with" rounds would hold two.
    for (const auto& child : withStrip["root"]["children"]) ASSERT_NE(child.value("name", ""), "imgBottom");
    withStrip["root"]["children"].push_back({{"name", "imgBottom"}});
    for (bool strip : {false, true}) {
        // Replaces the template under its usual name, so the window is built from the variant of
        // this round. With two variants and two translation settings, four windows are opened.
        Engine::Resources::AddFile("UI/MainLoginUI.template.json", strip ? withStrip.dump() : text.str());
        for (bool translated : {false, true}) {
            SCOPED_TRACE(std::string(strip ? "with" : "without") + " the strip, translated " + (translated ? "yes" : "no"));
            // Set before the window opens, so that the window is created under this setting.
            LocalizationManager::Instance().NeedTranslate(translated);
            MainLoginUI* main = OpenMainLogin();
            ASSERT_NE(main, nullptr);
            ASSERT_NE(main->m_textBottom, nullptr);
            EXPECT_TRUE(main->m_textBottom->sceneObject()->activeInHierarchy());
            Engine::Transform* found = main->transform()->Find("imgBottom");
            // Checks the test's own setup: the strip is found exactly when it was added.
            EXPECT_EQ(found != nullptr, strip);
            if (found) {
                EXPECT_EQ(found->sceneObject()->activeSelf(), !translated);
            }
            if (auto* e = GameEvent::Get<ILoginUI>()) e->CloseMainLogin();
            Frames(2);
        }
    }
    // Puts back the template as read from disk and the translation setting, since both are shared
    // beyond this test.
    Engine::Resources::AddFile("UI/MainLoginUI.template.json", text.str());
    LocalizationManager::Instance().NeedTranslate(false);
}

TEST_F(LoginScreensTest, UnauthenticatedStartWithoutARememberedAccountShowsTheForm) {
    MainLoginUI* main = OpenMainLogin();
    ASSERT_NE(main, nullptr);
    // Two frames after opening, the automatic attempt is still waiting on its timer, and the form
    // is not shown before it runs.
    EXPECT_TRUE(main->AutoLoginPending());
    EXPECT_FALSE(main->m_accountLogin->Visible());
    // The automatic attempt 0.2 s after opening.
    Frames(15);
    EXPECT_FALSE(main->AutoLoginPending());
    EXPECT_TRUE(main->m_accountLogin->Visible());
    // The attempt ended at the form: with no account there is nothing to log in with.
    EXPECT_EQ(LoginsStarted(), 0);
}

// Stands in for the notice board, which the login screens know by its type name only.
class GameNotifyUI : public UIWindow {};

TEST_F(LoginScreensTest, ALogoutWaitsForANoticeStillLoadingBeforeShowingTheForm) {
    MainLoginUI* main = OpenMainLogin();
    ASSERT_NE(main, nullptr);
    // Lets the automatic attempt pass first, so that it cannot show the form in the middle of the
    // steps below.
    Frames(15);
    // Hides the form which that attempt brought up, giving the logout a hidden form to start from.
    main->m_accountLogin->Show(false);
    // With the manual preloader the notice stays in loading until FinishAll, which holds open the
    // moment this test is about.
    ManualPreloader& preloader = UsePreloader();
    AddWindowTemplate("GameNotifyUI");
    Mgr().ShowWindowAsync<GameNotifyUI>(nullptr, false, false);
    GameNotifyUI* notice = Mgr().GetWindow<GameNotifyUI>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->IsInLoading());
    // The logout arrives while the notice is requested but not yet created, so the form has to
    // stay back.
    GameEvent::Get<ILoginUI>()->OnAuthLogout();
    EXPECT_FALSE(main->m_accountLogin->Visible());
    // Completes the load; the next frames create the notice window.
    preloader.FinishAll();
    Frames(2);
    EXPECT_TRUE(notice->IsCreated());
    EXPECT_FALSE(main->m_accountLogin->Visible()) << "the notice shows; the form waits behind it";
    // Without a notice the form shows at once.
    notice->Close();
    Frames(2);
    GameEvent::Get<ILoginUI>()->OnAuthLogout();
    EXPECT_TRUE(main->m_accountLogin->Visible());
}

TEST_F(LoginScreensTest, GrayVersionOfKindNoneLetsTheLoginContinue) {
    // The two directories below differ only in the gray entry's "update" value, 0 and then 1;
    // world 1 is listed as gray in both.
    Authenticate(55);
    Directory(R"({"world_list":[{"world_id":1,"world_name":"One","state":"open|run","conn_ip":"h","conn_port":1}],
                 "gray_world":[1],"gray_update":{"name":"g","asseturl":"http://a","version":"9","update":0}})");
    std::vector<std::string> confirms;
    LoginHooks::ShowConfirm = [&](const std::string&, const std::string& content, const std::string&,
                                  std::function<void()>) { confirms.push_back(content); };
    MainLoginUI* main = OpenMainLogin();
    main->DoLogin(false);
    // Kind 0 asks nothing and the login goes through.
    EXPECT_EQ(LoginsStarted(), 1);
    EXPECT_TRUE(confirms.empty());
    Directory(R"({"world_list":[{"world_id":1,"world_name":"One","state":"open|run","conn_ip":"h","conn_port":1}],
                 "gray_world":[1],"gray_update":{"name":"g","asseturl":"http://a","version":"9","update":1}})");
    main->DoLogin(false);
    // The log is not cleared in between, so a count still at 1 means the second attempt started no
    // login and stopped at the confirm.
    EXPECT_EQ(LoginsStarted(), 1);
    // The text appears as its id here, so the comparison does not depend on a language.
    EXPECT_EQ(confirms, (std::vector<std::string>{"id:20020029"}));
}

TEST_F(LoginScreensTest, SelectorListsRoleWorldsFirstAndAreasInWorldIdOrder) {
    Authenticate(55);
    Directory(kWorlds);
    Mgr().ShowWindowAsync<ServerSelectorUI>(nullptr, false, false);
    Frames(2);
    ServerSelectorUI* selector = Mgr().GetWindow<ServerSelectorUI>();
    ASSERT_NE(selector, nullptr);
    // The recommended tab and one per area.
    ASSERT_EQ(selector->Tabs().size(), 3u);
    // The selector opens on the recommended tab, and world 1 is the only one holding a role of
    // this account.
    ASSERT_EQ(selector->Items().size(), 1u);
    EXPECT_EQ(selector->Items()[0]->WorldId, 1);
    EXPECT_EQ(selector->Items()[0]->m_textHeroLv->text(), "12");
    // Tab 0 is the recommended list, so tab 1 is the first area, group 1. From the directory order
    // 1, 3, 2, 7 it keeps 1, 3 and 7.
    selector->OnClickAreaBtn(selector->Tabs()[1]);
    std::vector<int32_t> ids;
    for (auto* item : selector->Items()) ids.push_back(item->WorldId);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 7}));
    // Item 1 is world 3, where the account has no role, so there is no level to show.
    EXPECT_FALSE(selector->Items()[1]->m_rectLevelLayout->sceneObject()->activeSelf());
    // An area the directory no longer has empties the list.
    selector->Tabs()[2]->SetEventParam(99);
    selector->OnClickAreaBtn(selector->Tabs()[2]);
    EXPECT_TRUE(selector->Items().empty());
    // A pick from the login screen selects and closes; nothing is stored.
    selector->OnClickRecommond();
    selector->Items()[0]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<ServerSelectorUI>(), nullptr);
    // The value -1 means that no world was stored: this selector was opened without an action.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, -1);
}

// On an iOS phone without the SDK a pick with an action goes on only from the recommended list.
TEST_F(LoginScreensTest, OnIosWithoutSdkOnlyARecommendedPickStoresTheWorldAndRunsTheAction) {
    // Answers as an iPhone and nothing else, so the selector takes its iOS branch on the machine
    // running the test.
    struct IosPhone final : WukGame::PlatformImp {
        bool IsPcPlatform() override { return false; }
        bool IsPcOrEditorPlatform() override { return false; }
        bool IsAndroidPlatform() override { return false; }
        bool IsIosPlatform() override { return true; }
    } ios;
    // The test ends by unregistering, which would remove an implementation set up by someone else.
    ASSERT_EQ(WukGame::DPlatform::GetImp(), nullptr);
    WukGame::DPlatform::RegistImp(&ios);
    // Runs after the registration so that WukPlatform takes its state from the new implementation;
    // the end of the test repeats it after unregistering.
    WukPlatform::Init();
    Authenticate(55);
    Directory(kWorlds);
    int ran = 0;
    // Opens a selector with an action that counts its runs. Each pick closes the window, so the
    // second half needs a new one.
    auto open = [&] {
        Mgr().ShowWindowAsync<ServerSelectorUI>([&](ServerSelectorUI* ui) { ui->Init([&] { ++ran; }); }, false, false);
        Frames(2);
        return Mgr().GetWindow<ServerSelectorUI>();
    };
    ServerSelectorUI* selector = open();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->Items().size(), 1u);
    // World 1 comes from the recommended list, so this pick stores the world and runs the action
    // once.
    selector->Items()[0]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<ServerSelectorUI>(), nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, 1);

    selector = open();
    ASSERT_NE(selector, nullptr);
    // Leaves the recommended list; item 1 of the area is world 3, the same as a pick by area.
    selector->OnClickAreaBtn(selector->Tabs()[1]);
    ASSERT_EQ(selector->Items().size(), 3u);
    ASSERT_EQ(selector->Items()[1]->WorldId, 3);
    selector->Items()[1]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<ServerSelectorUI>(), nullptr);
    EXPECT_EQ(WorldDirMgr::Instance().SelectWorldId(), 3) << "the pick still selects the world";
    EXPECT_EQ(ran, 1) << "an area pick only closes";
    // Still 1 from the first pick: world 3 became the selection but was not stored.
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_switchLoginSvrId, 1);

    // The registered object is a local of this test, so it must be taken out before the test
    // returns.
    WukGame::DPlatform::Unregist();
    WukPlatform::Init();
}

// A name that passes is created and logged in by the loopback road test of the app.
TEST_F(LoginScreensTest, RoleCreationAsksForNamesAndChecksTheNameBeforeCreating) {
    if (auto* e = GameEvent::Get<ILoginUI>()) e->ShowCreateRoleUI();
    Frames(2);
    InputRoleNameUI* role = Mgr().GetWindow<InputRoleNameUI>();
    ASSERT_NE(role, nullptr);
    // The creation window opens together with the main login window.
    EXPECT_NE(Mgr().GetWindow<MainLoginUI>(), nullptr);
    // Opening alone sends one name request, for male, as OnCreate selects that body type first.
    EXPECT_EQ(sent, (std::vector<std::string>{"2014:1"}));
    // Plays the part of the server's answer, which reaches the window through this event.
    if (auto* e = GameEvent::Get<ILoginUI>()) e->UpdateRandomName("Rnd");
    EXPECT_EQ(role->m_inputName->text(), "Rnd");
    // Switching to female asks again; the off notice of the male toggle changes nothing.
    role->m_toggleFemale->SetIsOn(true);
    // Repeats the notice the male toggle sends when it goes off, to show that it neither changes
    // the selection nor sends a request.
    role->OnToggleManChange(false);
    EXPECT_EQ(role->SelectBodyType(), InputRoleNameUI::ROLE_BODY_FEMALE);
    EXPECT_TRUE(role->m_toggleFemale->isOn());
    EXPECT_FALSE(role->m_toggleMan->isOn());
    role->m_inputName->SetText("");
    role->m_btnCommit->onClick.Invoke();
    // An empty name gives one tip and stops before creation.
    EXPECT_EQ(tips, (std::vector<std::string>{"id:20020011"}));
    // The full trace is male on opening and female after the switch. No third request came from
    // the off notice, and no create message followed the commit.
    EXPECT_EQ(sent, (std::vector<std::string>{"2014:1", "2014:2"}));
    if (auto* e = GameEvent::Get<ILoginUI>()) e->CloseCreateRoleUI();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<InputRoleNameUI>(), nullptr);
}

TEST_F(LoginScreensTest, RenameKeepsTheRolesOwnBodyTypeUntilAToggleChangesIt) {
    // Each row pairs what the player data holds with the body type the window should select. A
    // stored 0 gives none, while missing player data gives male.
    struct Case {
        bool player;
        int32_t bodyType;
        ChangeNameUI::RoleBodyType selected;
    };
    for (const Case c : {Case{true, 0, ChangeNameUI::ROLE_BODY_NONE}, Case{true, 2, ChangeNameUI::ROLE_BODY_FEMALE},
                         Case{false, 0, ChangeNameUI::ROLE_BODY_MALE}}) {
        // The row without a player relies on the reset at the end of the round before it.
        if (c.player) {
            auto me = std::make_unique<PlayerData>();
            me->BodyType = c.bodyType;
            me->roleName = "Ann";
            DataCenterSys::Instance().SetCurPlayerData(std::move(me));
        }
        Mgr().ShowWindowAsync<ChangeNameUI>(nullptr, false, false);
        Frames(2);
        ChangeNameUI* ui = Mgr().GetWindow<ChangeNameUI>();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->SelectSex(), c.selected) << c.bodyType;
        // For the stored 0 both toggles must be off.
        EXPECT_EQ(ui->m_toggleMan->isOn(), c.selected == ChangeNameUI::ROLE_BODY_MALE);
        EXPECT_EQ(ui->m_toggleFemale->isOn(), c.selected == ChangeNameUI::ROLE_BODY_FEMALE);
        // Called directly to skip the name, permission and price checks, which are not the subject
        // here.
        ui->RoleRenameReq("Annie");
        // The body type goes out as selected, so a role stored with 0 sends ":Annie,0" after the
        // command number.
        EXPECT_EQ(sent.back(), std::to_string(netMacros::CS_CMD_CHANGE_INFO_REQ) + ":Annie," + std::to_string(c.selected));
        ui->Close();
        Frames(2);
        // Removes the player before the next round, or the last row would find the one from the
        // second.
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
    }
}

TEST_F(LoginScreensTest, LoadingScreenRunsItsActionAfterItAppearedAndClosesAfterTheEnd) {
    int ran = 0;
    auto* comm = GameEvent::Get<ICommUI>();
    ASSERT_NE(comm, nullptr);
    comm->ShowLoadingUI([&ran] { ++ran; });
    Frames(2);
    LoadingUI* ui = Mgr().GetWindow<LoadingUI>();
    ASSERT_NE(ui, nullptr);
    // Two frames are less than the start delay of 0.2 s, so the action has not run yet.
    EXPECT_TRUE(ui->LoadPending());
    EXPECT_FALSE(ui->ProgressShown());
    ASSERT_TRUE(ui->m_tfEffect);
    // Ties the cached component to the one on the effect's own node, the one meant to keep the
    // effect above the window.
    EXPECT_EQ(ui->EffectSortingLayer(), ui->m_tfEffect->sceneObject()->GetComponent<WukGame::UIEffectSortingLayer>());
    EXPECT_NE(ui->EffectSortingLayer(), nullptr);
    // Enough frames to pass the start delay.
    Frames(15);
    EXPECT_EQ(ran, 1);
    comm->UpdateLoadingUIProgress(10, 100);
    EXPECT_TRUE(ui->ProgressShown());
    // The slider works in the caller's units: its maximum becomes 100 and its value 10, not 0.1.
    EXPECT_EQ(ui->m_sliderProgress->value(), 10.0f);
    // Closing the other windows leaves it.
    Mgr().CloseAllWindow(false);
    Frames(1);
    // Survives because the window reports IsCanClear as false.
    EXPECT_NE(Mgr().GetWindow<LoadingUI>(), nullptr);
    comm->OnLoadFinish();
    Frames(3);
    // Three frames fall within the closing delay of 0.1 s, so the window is still up; six more
    // take it past the delay.
    EXPECT_NE(Mgr().GetWindow<LoadingUI>(), nullptr);
    Frames(6);
    EXPECT_EQ(Mgr().GetWindow<LoadingUI>(), nullptr);

    // Without an action it shows and runs nothing; a finish without a screen opens and closes one.
    comm->ShowLoadingUI(nullptr);
    Frames(2);
    ASSERT_NE(Mgr().GetWindow<LoadingUI>(), nullptr);
    // Without an action Init creates no start timer, so nothing is pending.
    EXPECT_FALSE(Mgr().GetWindow<LoadingUI>()->LoadPending());
    // This event closes at once, unlike OnLoadFinish, so one frame is enough.
    comm->CloseLoadingUI();
    Frames(1);
    EXPECT_EQ(Mgr().GetWindow<LoadingUI>(), nullptr);
    comm->OnLoadFinish();
    Frames(2);
    // The end of loading opened a screen by itself; the frames after it cover the closing delay.
    EXPECT_NE(Mgr().GetWindow<LoadingUI>(), nullptr);
    Frames(8);
    EXPECT_EQ(Mgr().GetWindow<LoadingUI>(), nullptr);
}

// A new load on the screen an earlier load is closing runs, whichever comes first: the new load or the
// earlier load's end.
TEST_F(LoginScreensTest, ALoadAskedForWhileTheScreenClosesStillRuns) {
    auto* comm = GameEvent::Get<ICommUI>();
    ASSERT_NE(comm, nullptr);
    // With the finish first, Init cancels the pending close. With the new load first, FinishLoad
    // sees that load pending and returns. Either way the second action must run.
    for (const bool finishFirst : {true, false}) {
        SCOPED_TRACE(finishFirst);
        int first = 0, second = 0;
        comm->ShowLoadingUI([&first] { ++first; });
        Frames(15);
        // The first load is over but its end is not announced yet, which is the starting point for
        // both orders.
        ASSERT_EQ(first, 1);
        if (finishFirst) comm->OnLoadFinish();
        comm->ShowLoadingUI([&second] { ++second; });
        if (!finishFirst) comm->OnLoadFinish();
        Frames(15);
        EXPECT_EQ(second, 1);
        // Fifteen frames exceed the closing delay too, so a close left over from the first load
        // would have removed the window by now.
        ASSERT_NE(Mgr().GetWindow<LoadingUI>(), nullptr);
        // The new load's own end closes it.
        comm->OnLoadFinish();
        // Long enough for the closing delay, and no newer load is pending to hold it back.
        Frames(10);
        EXPECT_EQ(Mgr().GetWindow<LoadingUI>(), nullptr);
    }
}

// The login window's art effects and music, and the loading screen's handle effect, by effect id.
TEST_F(LoginScreensTest, LoginAndLoadingScreensCreateTheirEffectsAndTheLoginMusicFollowsTheSetting) {
    // One small template stands for every effect, as only the ids asked for and the number created
    // are checked.
    Engine::Testing::TemplateBuilder("Glow").AddToResources("Effect/ui/glow");
    std::vector<uint32_t> asked;
    WukGame::UIEffectHelper::FindEffect = [&asked](uint32_t id) -> std::optional<WukGame::UIEffectHelper::EffectInfo> {
        asked.push_back(id);
        return WukGame::UIEffectHelper::EffectInfo{"Effect/ui/glow", 1.0f};
    };
    std::vector<std::string> audio;
    LoginScreenHooks::PlayUiBgm = [&audio](int32_t id) { audio.push_back("bgm " + std::to_string(id)); };
    LoginScreenHooks::StopOrStartAllBgm = [&audio](bool stop) { audio.push_back(stop ? "stop" : "start"); };
    LoginScreenHooks::InitVolume = [&audio] { audio.push_back("volume"); };
    // Music switched off in the saved settings is what makes "stop" the expected entry below.
    ClientSaveData::Instance().GetSaveData<SystemSaveData>().Set(SystemSaveData::sType::musicOn, 0);
    MainLoginUI* main = OpenMainLogin();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(asked, (std::vector<uint32_t>{288, 289}));
    EXPECT_EQ(main->UIEffectCount(), 2u);
    EXPECT_TRUE(main->m_tfBgEffect->sceneObject()->activeSelf());
    // The order counts: the music is started, then muted by the setting, then the volumes are set.
    EXPECT_EQ(audio, (std::vector<std::string>{"bgm 1", "stop", "volume"}));
    main->Close();
    Frames(2);

    // Forgets the login window's ids, so the next check sees only those of the loading screen.
    asked.clear();
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowLoadingUI(nullptr);
    Frames(2);
    LoadingUI* ui = Mgr().GetWindow<LoadingUI>();
    ASSERT_NE(ui, nullptr);
    // The single id is LoadingUI::kHandleEffectId.
    EXPECT_EQ(asked, (std::vector<uint32_t>{261}));
    EXPECT_EQ(ui->UIEffectCount(), 1u);
    // The static hook refers to the local list asked, so it is cleared before that list goes away.
    WukGame::UIEffectHelper::FindEffect = nullptr;
}

TEST_F(LoginScreensTest, PrivacyTextGoesInBlocksOfFifteenLines) {
    // Builds n numbered lines without a line break at the end: lines(3) gives "0", "1" and "2"
    // joined by two breaks.
    auto lines = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += (i ? "\n" : "") + std::to_string(i);
        return text;
    };
    struct Case {
        int lines;
        // Each number is the count of line breaks in one block. The 14 lines hold 13 breaks but 14
        // are expected, so the last line gains one. Exactly 15 lines fill a block and leave a
        // second, empty one.
        std::vector<size_t> blockLines;
    } cases[] = {{14, {14}}, {15, {15, 0}}, {31, {15, 15, 1}}};
    for (const Case& c : cases) {
        const std::vector<std::string> blocks = UserPrivacyUI::SplitBlocks(lines(c.lines));
        std::vector<size_t> counts;
        for (const auto& b : blocks) counts.push_back(static_cast<size_t>(std::count(b.begin(), b.end(), '\n')));
        EXPECT_EQ(counts, c.blockLines) << c.lines;
    }
    EXPECT_EQ(UserPrivacyUI::SplitBlocks(lines(31))[2], "30\n");
}

// In the mini-game the page's text fills kit text blocks of 15 lines each.
TEST_F(LoginScreensTest, PrivacyTextBlocksAreKitTexts) {
    // The fixture registers only the login and loading controllers, so this test brings its own.
    UserPrivacyUIController controller;
    controller.RegUIMessage();
    if (auto* e = GameEvent::Get<ILoginUI>()) e->ShowUserPrivacyUI("Terms", "https://example.invalid/terms");
    Frames(2);
    UserPrivacyUI* ui = Mgr().GetWindow<UserPrivacyUI>();
    ASSERT_NE(ui, nullptr);
    std::string text;
    for (int i = 0; i < 16; ++i) text += "line " + std::to_string(i) + (i < 15 ? "\n" : "");
    // Called directly, so the mini-game's text path is tested without running as a mini-game.
    ui->ShowMiniGamePrivacy(text);
    ASSERT_EQ(ui->TextList().size(), 2u);
    for (UserPrivacyTextItem* item : ui->TextList()) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->m_text);
    }
    EXPECT_EQ(ui->TextList()[1]->m_text->text(), "line 15\n");
    EXPECT_TRUE(ui->TextList()[0]->m_text->AssignedByCode());
    ui->OnClickAgreeBtn();
    Frames(2);
}

TEST_F(LoginScreensTest, PrivacyWindowShowsThePageAndMarksItShownOnClose) {
    UserPrivacyUIController controller;
    controller.RegUIMessage();
    if (auto* e = GameEvent::Get<ILoginUI>()) e->ShowUserPrivacyUI("Terms", "https://example.invalid/terms");
    Frames(2);
    UserPrivacyUI* ui = Mgr().GetWindow<UserPrivacyUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->m_textTitle->text(), "Terms");
    // Outside the mini-game the page opens in the web view over the content area.
    EXPECT_TRUE(ui->m_textContent->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->m_tfContentScrollView->sceneObject()->activeSelf());
    EXPECT_EQ(ui->m_textContent->text(), "");
    // Recorded before agreeing, so the false expected further down must come from closing the
    // window.
    EXPECT_TRUE(LoginSys::Instance().IsFirstOpenUserPrivacy());
    bool agreed = false;
    // The listener is tied to owner, which is declared after agreed and therefore destroyed before
    // the variable the listener writes to.
    EventOwner owner;
    GameEvent::AddListener(ILoginUI_Event::SetAgreeUserPrivacy(), EventListener::Callable(&owner, [&agreed](bool a) { agreed = a; }));
    ui->OnClickAgreeBtn();
    Frames(2);
    EXPECT_EQ(Mgr().GetWindow<UserPrivacyUI>(), nullptr);
    EXPECT_FALSE(LoginSys::Instance().IsFirstOpenUserPrivacy());
    EXPECT_TRUE(LoginSys::Instance().IsAgreeUserPrivacy());
    // The listener received true, so agreeing is announced as an event as well as kept in
    // LoginSys.
    EXPECT_TRUE(agreed);
}

}  // namespace
}  // namespace KyvGame::UiTest
