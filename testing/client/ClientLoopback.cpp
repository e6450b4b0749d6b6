/*
 * Runs the client against in-process login, pay and game servers and drives it through its
 * windows, as a player would. SetUp creates the game server, StartClient starts the login services
 * and the client once, and the LogIn family goes on from there to a role in the game. Until is the
 * pump that polls the game server and ticks the client frame by frame; waiting, logging in and
 * advancing the clock go through it. Tests then compare what the server received or holds with
 * what the client shows. TearDown undoes the shared state in a fixed order.
 */
#include "testing/client/ClientLoopback.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "app/ClientApp.h"
#include "app/HeadlessPlayer.h"
#include "app/LoginWiring.h"
#include "core/app/LogHandlers.h"
#include "core/app/LogicSysRegistry.h"
#include "core/services/BaseConfigInfo.h"
#include "config/ResBinUtil.h"
#include "core/services/CoreHooks.h"
#include "engine/Asset.h"
#include "engine/JsonParse.h"
#include "engine/SceneObject.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Texture.h"
#include "startup/resource/XResCacheMgr.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/main/GameMainUI.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/player/PlayerData.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "testing/gameserver/ShopCharge.h"
#include "ui/login/InputRoleNameUI.h"
#include "ui/login/LoadingUI.h"
#include "ui/framework/TestRole.h"
#include "ui/login/MainLoginUI.h"

namespace KyvGame::Testing {

namespace {

// The sample tables environment of a feature's test program stays out of such a process
// (SampleTablesEnvironment.h).
constexpr const char* kChildEnv = "GC_LOOPBACK_CLIENT_CHILD";
// The key text of full packages the sample login services hand out.
constexpr const char* kSessionKey = "standin-session-key-1";

bool Active(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }

// What a player reads, from the UI harness.
struct WindowTexts : Engine::Testing::UiFixture {
    using UiFixture::VisibleTexts;
};

// A skipped test also ends its process with status 0, so it needs a result of its own beside
// passed and failed.
enum class AloneResult { kPassed, kSkipped, kFailed };

// Keeps each line and hands it on to the game logger.
class ForwardingLogSink : public KyvGame::testing::RecordingDLogSink {
public:
    void Log(const DLogEvent& e) override {
        RecordingDLogSink::Log(e);
        m_game.Log(e);
    }

private:
    GameLogHandler m_game;
};

// Runs the current test alone in a new process of this program; its output.
AloneResult RunAlone(std::string& output) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    char self[4096] = {};
    // readlink writes no terminating zero; the zeroed array and the byte held back supply it.
    if (readlink("/proc/self/exe", self, sizeof(self) - 1) <= 0) {
        output = "this program's path could not be read";
        return AloneResult::kFailed;
    }
    // Suite "Shop" and test "Buys" give the filter "Shop.Buys", so the child runs one test. The
    // variable set in front of the command keeps the child's SetUp from starting yet another
    // process.
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    const std::string command = std::string(kChildEnv) + "=1 '" + self + "' --gtest_filter='" + filter + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        output = "the test's process could not be started";
        return AloneResult::kFailed;
    }
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    // The output was read to its end before pclose, so the child cannot block on a full pipe while
    // it is waited for. A nonzero status covers failed tests and crashes alike.
    if (status != 0) return AloneResult::kFailed;
    // With status 0 the summary decides: a skipped test prints "0 tests" passed and "1 test"
    // skipped. A run that matched no test has neither line and counts as failed.
    if (output.find("[  PASSED  ] 1 test") != std::string::npos) return AloneResult::kPassed;
    return output.find("[  SKIPPED ] 1 test") != std::string::npos ? AloneResult::kSkipped : AloneResult::kFailed;
}

}  // namespace

// The client's table files: the replaced ones, else the package's.
struct ClientLoopbackFixture::ReplacedTables : IBinAssetLoader {
    // The loader that was in place before the first replacement; when null, a file that was not
    // replaced reads as absent.
    IBinAssetLoader* package = nullptr;
    std::map<std::string, std::vector<uint8_t>> files;
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        if (auto it = files.find(fileName); it != files.end()) return it->second;
        return package ? package->LoadBinAsset(fileName) : std::nullopt;
    }
};

// Both are defined here because destroying m_tables needs the full ReplacedTables, which only this
// source has.
ClientLoopbackFixture::ClientLoopbackFixture() = default;
ClientLoopbackFixture::~ClientLoopbackFixture() = default;

void ClientLoopbackFixture::ReplaceTable(const std::string& fileName, std::vector<uint8_t> bytes) {
    // Only the first call takes over the loader. Doing it again would record this object as its
    // own package loader, and a lookup of a file not replaced would then call itself without end.
    if (!m_tables) {
        m_tables = std::make_unique<ReplacedTables>();
        m_tables->package = ResBinUtil::Loader();
        ResBinUtil::SetLoader(m_tables.get());
    }
    m_tables->files[fileName] = std::move(bytes);
}

// Goes past the replacements: after ReplaceTable of the same name it still gives the package's
// bytes, so a test can start from the original table and change a part.
std::optional<std::vector<uint8_t>> ClientLoopbackFixture::PackageTable(const std::string& fileName) const {
    IBinAssetLoader* package = m_tables ? m_tables->package : ResBinUtil::Loader();
    return package ? package->LoadBinAsset(fileName) : std::nullopt;
}

// Names "a" and "b" give the table {"a":"testsprites","b":"testsprites"} and a collection holding
// two sprites with those names. Call it before the windows that use the sprites are made. The
// asserts end only this function, so a caller that must not go on has to look at HasFatalFailure.
void ClientLoopbackFixture::UseSprites(const std::vector<std::string>& names) {
    constexpr const char* kCollection = "testsprites";
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& n : names) table[n] = kCollection;
    const std::string tablePath = WukGame::UISpriteHelper::ConfigPath;
    const std::string collectionPath = std::string(WukGame::UISpriteHelper::SpriteInfoPath) + kCollection;
    // The file is added with its ".txt" ending but loaded, and later cached, under the path
    // without it.
    Engine::Resources::AddFile(tablePath + ".txt", std::string_view(table.dump()));
    Engine::TextAsset* text = Engine::Resources::Load<Engine::TextAsset>(tablePath);
    Engine::SceneObjectTemplate* collection =
        Engine::Testing::TemplateBuilder(kCollection).Component("", "WukGame.SpriteSaveInfo").AddToResources(collectionPath);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(collection, nullptr);
    auto* info = collection->root()->GetComponent<WukGame::SpriteSaveInfo>();
    ASSERT_NE(info, nullptr);
    // The sprites share one atlas and the same 8 by 8 corner of it; they differ in name alone,
    // which is what the lookup goes by.
    Engine::Texture2D* atlas = Engine::Texture2D::Create(64, 64, kCollection);
    for (const std::string& n : names) {
        Engine::Sprite* sprite = Engine::Sprite::Create(atlas, {0, 0, 8, 8}, {0.5f, 0.5f});
        sprite->SetName(n);
        info->Sprites.emplace_back(sprite);
    }
    // The bundles lack both files; the resource cache answers for them before the bundles are asked.
    WukGame::XResCacheMgr& cache = WukGame::XResCacheMgr::Instance();
    cache.AddCache(tablePath, text, WukGame::LoadFromType::FROM_RESOURCE, 0, true);
    cache.AddCache(collectionPath, collection, WukGame::LoadFromType::FROM_RESOURCE, 0, true);
    // The helper reads its table when made: made again, before any window or the rich text holds it.
    WukGame::UISpriteHelper::Reset();
}

ClientLoopbackFixture::Account ClientLoopbackFixture::FreshAccount() { return {"newbie", "pw2", 10002}; }

ClientLoopbackFixture::Account ClientLoopbackFixture::ReturningAccount() { return {"player1", "pw1", 10001}; }

// Empty when the account file does not read. An account the login services do not list comes back
// with uin 0, and LogInVeteran treats both cases as a reason to skip.
std::optional<ClientLoopbackFixture::Account> ClientLoopbackFixture::VeteranAccount() {
    const std::string path = std::string(GC_TESTING_DATA) + "/run_account_veteran.json";
    HeadlessPlayer::Account read;
    std::string error;
    if (!HeadlessPlayer::ReadAccount(path, read, error)) return std::nullopt;
    // The uin is the login services' to give; the fixture finds it in their accounts.
    std::ifstream in(std::string(GC_TESTING_DATA) + "/loginserver.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string parseError;
    auto json = Engine::ParseJson(text.str(), parseError);
    Account account{read.uuid, read.passwd, 0};
    if (json && json->is_object() && json->contains("accounts") && (*json)["accounts"].is_array()) {
        for (const auto& entry : (*json)["accounts"]) {
            // A negative or textual uin is passed over and leaves the 0. If the uuid is listed
            // twice, the later entry wins.
            if (entry.is_object() && entry.value("uuid", std::string()) == read.uuid && entry.contains("uin") &&
                entry["uin"].is_number_unsigned())
                account.uin = entry["uin"].get<uint32_t>();
        }
    }
    return account;
}

void ClientLoopbackFixture::SetUp() {
    // A second test of this kind in one process gets a process of its own: the game logic starts once
    // per process.
    if (std::getenv(kChildEnv) == nullptr && ::testing::UnitTest::GetInstance()->test_to_run_count() > 1) {
        // Tells TearDown that nothing was set up in this process, since gtest calls it even after
        // SetUp skipped or failed.
        m_ranElsewhere = true;
        std::string output;
        // Each case returns from SetUp through its macro, so the set-up below is not reached and
        // the test body does not run here.
        switch (RunAlone(output)) {
        case AloneResult::kPassed: GTEST_SKIP() << "ran in a process of its own";
        case AloneResult::kSkipped: GTEST_SKIP() << output;
        case AloneResult::kFailed: FAIL() << output;
        }
    }
    ClientPackageFixture::SetUp();
    // A failed assert or a skip in the base's SetUp returns only from that function, so it has to
    // be asked for here.
    if (HasFatalFailure() || IsSkipped()) return;
    StandIn::ServerOptions options;
    options.encKey = kSessionKey;
    options.answerRoles = true;
    // The derived test changes the options before the server is built from them; it can also
    // override the key and the role answers set above.
    ConfigureGameServer(options);
    game = std::make_unique<GameServerStandIn>(options);
    // Set before SetUpClient, so TearDownClient runs even when SetUpClient fails halfway. It stays
    // false when SetUp returned earlier.
    m_setUp = true;
    SetUpClient();
}

// The order matters: the client's connection and windows go first, then the table loader is put
// back, then the package fixture ends, and the servers go last, so the client never outlives the
// game server it talks to.
void ClientLoopbackFixture::TearDown() {
    if (m_ranElsewhere) return;
    if (m_setUp) TearDownClient();
    HeadlessPlayer::Stop();
    // As the program ends: the connection and the windows go while the engine still runs.
    GameClient::Instance().Shutdown();
    UISys::Instance().ResetForTests();
    // The client's asynchronous sprite loading goes with it: later tests of the program load at once.
    WukGame::UISpriteHelper::Reset();
    ClientApp::UnwireClock();
    // ResBinUtil was given a bare pointer into this fixture, so the earlier loader goes back
    // before m_tables is destroyed.
    if (m_tables) ResBinUtil::SetLoader(m_tables->package);
    ClientPackageFixture::TearDown();
    game.reset();
    login.Stop();
}

// Starts the client at most once per fixture. LogIn calls it too, so a test that needs beforeStart
// must call this itself first; a later call returns at once and drops its argument. A failed start
// is not tried again. Failures are fatal asserts, which callers see through HasFatalFailure.
void ClientLoopbackFixture::StartClient(const std::function<void()>& beforeStart) {
    if (m_started) return;
    m_started = true;
    ASSERT_TRUE(login.LoadDataFile(std::string(GC_TESTING_DATA) + "/loginserver.json"));
    login.SetPayService(&pay);
    ASSERT_TRUE(login.Start());
    login.SetGamePort(game->Port());
    WukGame::BaseConfigInfo::PlatformName = "c1";
    WukGame::BaseConfigInfo::AppVer = "1.2.3";
    ClientApp::WireClock();
    EnterBundleMode();
    // Without its bundles the client has nothing to start.
    if (HasFatalFailure()) return;
    SetUpPlatform();
    if (HasFatalFailure()) return;
    SetUpTables();
    if (HasFatalFailure()) return;
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    LoginWiring::UseLoginServices(login.BaseUrl());
    // The last chance to change things before the main scene: tables, logic systems and the login
    // address are in place, but no login window has been waited for yet.
    if (beforeStart) beforeStart();
    ClientApp::StartMainScene();
    // The game logger's lines are kept for LogCount on their way to the log.
    auto sink = std::make_unique<ForwardingLogSink>();
    // The logger takes ownership of the sink below; this bare pointer is only for reading its
    // events. Lines logged before this point are not counted by LogCount.
    m_logSink = sink.get();
    DLogger::SetLogHandler(std::move(sink));
    ASSERT_TRUE(Until([] { return Window<MainLoginUI>() != nullptr; })) << log().Text();
}

// Goes from the login window to a role in the game and returns whether it got there. The name is
// used only if the creation window opens, so a returning role keeps its own. It does not wait for
// the main window; LogInReturningRole does that.
bool ClientLoopbackFixture::LogIn(const Account& account, const std::string& roleName) {
    StartClient();
    if (HasFatalFailure()) return false;
    // Set before the login is tried, so Model can look up the account's role even after a failed
    // login.
    m_uin = account.uin;
    // Records the step, adds a failure with the server's log and the commands it received, and
    // returns false so that callers can write "return fail(...)". Heartbeats are left out because
    // they would bury the other commands.
    auto fail = [this](const std::string& step) {
        m_loginFailure = step;
        std::string server;
        for (const std::string& line : game->LogLines()) server += "\n  " + line;
        server += "\nrequests:";
        for (const auto& p : game->Packets())
            if (p.cmd != net::netMacros::CS_CMD_HEATBEAT_REQ) server += " " + std::to_string(p.cmd);
        if (auto* role = Window<InputRoleNameUI>(); role && role->m_inputName) server += "\nrole name shown: \"" + role->m_inputName->text() + "\"";
        ADD_FAILURE() << "login of the role: " << step << "\nthe game server's log:" << server;
        return false;
    };
    MainLoginUI* main = Window<MainLoginUI>();
    if (main == nullptr) return fail("no login window");
    // A remembered account logs in by itself; otherwise the form opens.
    if (!Until([main] { return Active(main->m_btnSelectSrv.get()) || (main->m_accountLogin && main->m_accountLogin->Visible()); }))
        return fail("neither the account form nor the start button came");
    // An account that logged in by itself shows the start button and skips this block. Otherwise
    // the form is filled in and the wait starts again, now for the button alone.
    if (main->m_accountLogin && main->m_accountLogin->Visible()) {
        main->m_accountLogin->m_user->SetText(account.uuid);
        main->m_accountLogin->m_pwd->SetText(account.passwd);
        main->m_accountLogin->m_btnLogin->onClick.Invoke();
        if (!Until([main] { return Active(main->m_btnSelectSrv.get()); })) return fail("the account form did not log in");
    }
    // Ticks the consent box only where consent is needed and not yet given, ahead of the press on
    // the start button.
    if (MainLoginUI::NeedConsent() && !main->AgreedUserPrivacy() && main->m_toggle) main->m_toggle->SetIsOn(true);
    main->m_btnStart->onClick.Invoke();
    // A role is created once, when the creation window has its random name in.
    InputRoleNameUI* committed = nullptr;
    // This condition also acts: Until calls it before each frame, so it would press the commit
    // button every time without the committed window to compare with. A different creation window
    // is filled in anew. With at least 1 ms slept per frame, the 2400 frames allow at least 2.4
    // seconds.
    const bool entered = Until([roleName, &committed] {
        if (auto* role = Window<InputRoleNameUI>(); role && role != committed && role->m_inputName && !role->m_inputName->text().empty()) {
            committed = role;
            role->m_inputName->SetText(roleName);
            role->m_btnCommit->onClick.Invoke();
        }
        // All four must hold at once: data and connection alone could be ready while a login or
        // creation window still covers the game.
        return DataCenterSys::Instance().CurPlayerData() != nullptr && GameClient::Instance().IsEntered() &&
               Window<InputRoleNameUI>() == nullptr && Window<MainLoginUI>() == nullptr;
    }, 2400);
    if (!entered) {
        return fail(std::string("the role did not enter the game (player data ") + (DataCenterSys::Instance().CurPlayerData() ? "in" : "none") +
                    ", entered " + (GameClient::Instance().IsEntered() ? "yes" : "no") + ", role window " +
                    (Window<InputRoleNameUI>() ? "open" : "closed") + ", login window " + (Window<MainLoginUI>() ? "open" : "closed") + ")");
    }
    return true;
}

bool ClientLoopbackFixture::LogInFreshRole(const std::string& roleName) { return LogIn(FreshAccount(), roleName); }

ClientLoopbackFixture::GameServerStandIn::Role ClientLoopbackFixture::ReturningRole(uint16_t level) {
    GameServerStandIn::Role role;
    role.roleId = 555;
    role.name = "Ann";
    role.level = level;
    role.createTime = 1600000000;
    role.lastLogoutTime = 1700000000;
    return role;
}

bool ClientLoopbackFixture::LogInReturningRole(uint16_t level) { return LogInReturningRole(ReturningRole(level)); }

// The role is set first because prepare works on the model the server keeps for it, and both come
// before the login, so the client's first data already has the changes. If the main window does
// not come in time the result is false without a recorded failure, so callers must check it.
bool ClientLoopbackFixture::LogInReturningRole(const GameServerStandIn::Role& role, const std::function<void(StandIn::PlayerModel&)>& prepare) {
    const Account account = ReturningAccount();
    game->SetRole(account.uin, role);
    if (prepare && !game->UpdatePlayer(account.uin, prepare)) {
        ADD_FAILURE() << "the returning role's model could not be prepared";
        return false;
    }
    if (!LogIn(account)) return false;
    return Until([] { return Window<GameMainUI>() != nullptr && Window<LoadingUI>() == nullptr; });
}

// Heroes and bag are emptied before prepare runs, so a test adds just what it needs and knows
// nothing else is there.
bool ClientLoopbackFixture::LogInBareRole(const std::function<void(StandIn::PlayerModel&)>& prepare) {
    return LogInReturningRole(ReturningRole(), [&prepare](StandIn::PlayerModel& p) {
        p.heroes.clear();
        p.bag.clear();
        if (prepare) prepare(p);
    });
}

// A now of 1000 gives a role created at 900. The subtraction is unsigned, so now must be at least
// 100. The caller's prepare runs last and may override the level and the creation time.
bool ClientLoopbackFixture::LogInNewBareRole(uint32_t now, const std::function<void(StandIn::PlayerModel&)>& prepare) {
    game->SetServerTime(now);
    const bool in = LogInBareRole([&](StandIn::PlayerModel& role) {
        role.level = 1;
        role.createTime = now - 100;
        if (prepare) prepare(role);
    });
    if (!in) ADD_FAILURE() << log().Text();
    return in;
}

bool ClientLoopbackFixture::LogInVeteran() {
    const std::optional<Account> veteran = VeteranAccount();
    if (!veteran || veteran->uin == 0) {
        // GTEST_SKIP returns without a value, which a bool function cannot do, so it sits in a
        // lambda. It ends only that lambda; the test must still return when it gets false.
        [] { GTEST_SKIP() << "no veteran account in " << GC_TESTING_DATA; }();
        return false;
    }
    // Its developed role comes with the account file, as the local run seeds it.
    std::ifstream in(std::string(GC_TESTING_DATA) + "/run_account_veteran.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto json = Engine::ParseJson(text.str(), error);
    if (!json || !json->is_object() || !game->SeedAccount(*json, error)) {
        ADD_FAILURE() << "the veteran's role does not read: " << error;
        return false;
    }
    return LogIn(*veteran);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and a limit of 0 tests it once. A timeout returns false and records no
// failure.
bool ClientLoopbackFixture::Until(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        // The server is polled before the client ticks, so an answer it sends now can be read in
        // the same frame. Orders paid during the frame are confirmed to the game server after it,
        // standing in for the pay platform's notice.
        game->Poll();
        Tick();
        for (const StandIn::PayServiceStandIn::Order& o : pay.TakePaid())
            EXPECT_TRUE(StandIn::ConfirmCharge(*game, {o.roleId, o.goodId, o.orderNo, o.orderId})) << "order " << o.orderNo;
        // The servers are reached over real sockets, so some real time has to pass between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

// The condition never holds, so exactly n frames run.
void ClientLoopbackFixture::Frames(int n) {
    Until([] { return false; }, n);
}

// Counts since the server was made, not since the last look. Take the count before an action and
// compare it afterwards.
size_t ClientLoopbackFixture::Requests(uint16_t cmd) const { return game->PacketsOf(cmd).size(); }

std::unique_ptr<net::CSPkg> ClientLoopbackFixture::LastRequest(uint16_t cmd) const {
    const size_t n = Requests(cmd);
    // Null means that no such request came or that the last one does not unpack. The test for 0
    // keeps n - 1 from wrapping.
    return n == 0 ? nullptr : Request(cmd, n - 1);
}

// The index counts from 0 among the requests of this command alone; one past the end gives null.
std::unique_ptr<net::CSPkg> ClientLoopbackFixture::Request(uint16_t cmd, size_t i) const {
    const auto packets = game->PacketsOf(cmd);
    return i < packets.size() ? Unpack(packets[i]) : nullptr;
}

std::unique_ptr<net::CSPkg> ClientLoopbackFixture::Unpack(const GameServerStandIn::Received& received) {
    auto pkg = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf reader(received.package.data(), static_cast<int32_t>(received.package.size()));
    ProtoBase::PbStack stack;
    if (pkg->unpack(reader, 0, stack) != 0) return nullptr;
    return pkg;
}

// Pass the count from before the action: with seen at 2 it waits for the third request, index 2,
// then for its answer to be handled. A count taken after the request was received would wait for
// one more.
bool ClientLoopbackFixture::UntilAnswered(uint16_t cmd, size_t seen, int maxFrames) {
    if (!Until([this, cmd, seen] { return Requests(cmd) > seen; }, maxFrames)) return false;
    // The answer's handler waits in the dispatcher under the request's echo until it has run.
    const uint32_t echo = game->PacketsOf(cmd)[seen].echo;
    MsgDispatcher& dispatcher = GameClient::Instance().Dispatcher();
    // An echo of 0 names no slot to wait for, so only the request itself is awaited then.
    if (!Until([&dispatcher, echo] { return echo == 0 || !dispatcher.IsSlotFilled(echo); }, maxFrames)) return false;
    // The pushes that follow an answer arrive with it.
    Frames(3);
    return true;
}

bool ClientLoopbackFixture::Press(const std::string& windowType, const std::string& path) {
    UIWindow* window = UiTest::CreatedWindow(windowType);
    return window != nullptr && Press(window->gameObject(), path);
}

// An empty path presses the root itself. A missing, hidden or disabled target gives false and no
// failure, and no frame is run, so the caller does both the checking and the waiting.
bool ClientLoopbackFixture::Press(Engine::SceneObject* root, const std::string& path) {
    Engine::Transform* at = root ? (path.empty() ? root->transform() : root->transform()->Find(path)) : nullptr;
    Engine::SceneObject* target = at ? at->sceneObject() : nullptr;
    if (target == nullptr || !target->activeInHierarchy()) return false;
    // A toggle is tried before a button and is flipped, so pressing it twice brings back its first
    // state.
    if (auto* toggle = target->GetComponent<Engine::Toggle>(); toggle && toggle->interactable()) {
        toggle->SetIsOn(!toggle->isOn());
        return true;
    }
    auto* button = target->GetComponent<Engine::Button>();
    if (button == nullptr || !button->interactable()) return false;
    button->onClick.Invoke();
    return true;
}

// The whole step is taken at once and followed by a single frame: 5 seconds still tick the client
// once.
void ClientLoopbackFixture::AdvanceReal(double seconds) {
    clock().Advance(seconds);
    Frames(1);
}

std::string ClientLoopbackFixture::TextOf(const Engine::Text* t) { return t ? t->text() : std::string(); }

// Unlike the forms that take a path, this one records a failure when the button is null or hidden,
// and runs a frame after the click so that its effect can show.
void ClientLoopbackFixture::Press(Engine::Button* button) {
    if (!Shown(button)) {
        ADD_FAILURE() << "the button is " << (button ? "not shown" : "missing");
        return;
    }
    button->onClick.Invoke();
    Frames(1);
}

bool ClientLoopbackFixture::Shown(const Engine::Component* c) { return Active(c); }

bool ClientLoopbackFixture::Shown(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }

void ClientLoopbackFixture::SetServerNow(int64_t now) { UiTest::SetServerNow(now); }

// Matches a part of one text: "12" is found in "Level 12", but a phrase split over two text
// components is not.
bool ClientLoopbackFixture::HasText(Engine::SceneObject* root, const std::string& part) {
    const std::vector<std::string> texts = TextsOf(root);
    return std::any_of(texts.begin(), texts.end(), [&part](const std::string& t) { return t.find(part) != std::string::npos; });
}

bool ClientLoopbackFixture::HasText(UIWindowBase* w, const std::string& part) { return w && HasText(w->gameObject(), part); }

// One visible text per line, each ended by a newline, for failure messages; a null window gives an
// empty string.
std::string ClientLoopbackFixture::AllTexts(UIWindowBase* w) {
    std::string all;
    if (w)
        for (const std::string& line : TextsOf(w->gameObject())) all += line + "\n";
    return all;
}

std::vector<std::string> ClientLoopbackFixture::TextsOf(Engine::SceneObject* root) {
    return root ? WindowTexts::VisibleTexts(root) : std::vector<std::string>();
}

void ClientLoopbackFixture::RecordRewardPopups() {
    UiTest::RecordRewardCounts(&m_listening, rewardCounts);
}

// Adds one entry per popup shown after this call. A popup without a list is kept as -1, which
// tells it from an empty list's 0.
void ClientLoopbackFixture::RecordRewardSizes() {
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(&m_listening, [this](const std::shared_ptr<net::CSBootyAwardList>& l, bool, bool, bool) {
                               rewards.push_back(l ? l->AwardItemCnt : -1);
                           }));
}

// Counts messages, not matches: a message holding the part twice adds 1. Before the client has
// started there is no sink and the count is 0.
int ClientLoopbackFixture::LogCount(const std::string& part) const {
    int n = 0;
    if (m_logSink)
        for (const DLogEvent& e : m_logSink->events)
            if (e.Message.find(part) != std::string::npos) ++n;
    return n;
}

std::unique_ptr<net::CSPkg> ClientLoopbackFixture::Pkg(int32_t cmd) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    return pkg;
}

// Hands the package straight to the client's dispatcher, past the game server, so it does not
// appear among the server's packets.
void ClientLoopbackFixture::Deliver(const net::CSPkg& pkg) { GameClient::Instance().Dispatcher().NotifyMsg(pkg); }

std::vector<std::string> ClientLoopbackFixture::Tips() { return UiTest::TipTexts(); }

void ClientLoopbackFixture::RecordTips() {
    // The capture copies the present hook before the new one replaces it, so tips are still shown
    // as before. Calling this twice would chain two recorders and keep each tip twice.
    CoreHooks::ShowTipMsg = [this, show = CoreHooks::ShowTipMsg](const std::string& text) {
        shownTips.push_back(text);
        if (show) show(text);
    };
}

// Compares the whole text, where HasText and LogCount look for a part.
bool ClientLoopbackFixture::TipShown(const std::string& tip) const {
    return std::find(shownTips.begin(), shownTips.end(), tip) != shownTips.end();
}

// The server's side of the role, where Player gives the client's; null until LogIn and again after
// LogOutAndCheck.
const StandIn::PlayerModel* ClientLoopbackFixture::Model() const { return m_uin ? game->PlayerOf(m_uin) : nullptr; }

const PlayerData* ClientLoopbackFixture::Player() const { return DataCenterSys::Instance().CurPlayerData(); }

// Puts a second role on the same game server without a second client: it speaks the protocol
// directly, with the session key that SetUp gave the server.
std::unique_ptr<StandIn::WireClient> ClientLoopbackFixture::LogInOther(uint32_t uin, const GameServerStandIn::Role& role) {
    game->SetRole(uin, role);
    auto other = std::make_unique<StandIn::WireClient>(*game, kSessionKey);
    if (!other->LogIn(uin)) {
        ADD_FAILURE() << "the second role " << role.name << " did not log in";
        return nullptr;
    }
    return other;
}

void ClientLoopbackFixture::LogOutAndCheck(const std::vector<LogoutCheck::StoreRow>& stores) {
    for (const LogoutCheck::StoreRow& row : stores) {
        if (row.fill) row.fill();
        // Each store must hold something before the logout; otherwise an empty one would pass the
        // check below without showing that it was cleared.
        EXPECT_TRUE(row.holds()) << row.store << " was not filled";
    }
    // Counted before the logout starts, so an earlier logout request cannot satisfy the wait.
    const size_t logouts = Requests(net::netMacros::CS_CMD_ACT_LOGOUT_REQ);
    AccountAuthMgr::Instance().LogoutToSelectServer();
    ASSERT_TRUE(Until([this, logouts] {
        return Requests(net::netMacros::CS_CMD_ACT_LOGOUT_REQ) > logouts && DataCenterSys::Instance().CurPlayerData() == nullptr &&
               Window<MainLoginUI>() != nullptr;
    })) << log().Text();
    for (const LogoutCheck::StoreRow& row : stores) EXPECT_FALSE(row.holds()) << row.store << " kept the role's data";
    // Asks every data-centre module as well, so one that has no row in the list is still checked.
    for (IDataCenterModule* module : DataCenterSys::Instance().Modules())
        EXPECT_FALSE(module->HoldsRoleData()) << "a data-centre module kept the role's data";
    m_uin = 0;
}

}  // namespace KyvGame::Testing
