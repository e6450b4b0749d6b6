// The battle client's fixtures (BattleClientTestUtil.h).
#include "battle_client/BattleClientTestUtil.h"

#include "battle_client/BattleClientSamplesTestUtil.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "battle/fixmath/FixTestTables.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleStep.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/ResBinResourceLoader.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Asset.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/FramesUntil.h"
#include "engine/testing/UiFixture.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"

namespace KyvGame::BattleTest {

using net::netMacros;

namespace {

constexpr const char* kBattleTables = GC_BATTLE_TABLE_DIR;
constexpr const char* kSessionKey = "battle-loopback-key";

// Not owned. InstallConnection sets it, and the loopback Frame uses it without a check, so SetUp
// has to run before the first frame.
NetTest::LoopbackClientFactory* g_clientFactory = nullptr;

// The process's one loopback factory and this fixture's hooks, put back at every test: other
// fixtures of the same process (the hero feature's) install their own.
void InstallConnection() {
    g_clientFactory = &NetTest::LoopbackClientFactory::Install();
    auto hooks = std::make_unique<NetTest::RecordingHooks>();
    hooks->params = {{502, 5.0f}, {503, 2.0f}, {504, 1.0f}, {505, 5.0f}};
    // Runs on each connect and logs the test account in. The delegate is empty because the answer
    // is taken by the CS_CMD_ACT_LOGIN_RES handler that StartProcessOnce registers.
    hooks->onServerConnected = [](bool reconnect) {
        auto req = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
        req->Body->ActLoginReq()->Uin = kUin;
        req->Body->ActLoginReq()->Reconnect = reconnect ? 1 : 0;
        GameClient::Instance().SendCSMsg(*req, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), true);
    };
    GameClientHooks::Install(std::move(hooks));
}

void StartProcessOnce() {
    InstallConnection();
    // The initializer of a local static runs on the first call only. InstallConnection stands
    // outside it because the connection has to be put back for each test.
    static const bool ready = [] {
        BattleCore::Testing::LoadGeneratedTables();
        // Other fixtures of the same process may have registered the senders already.
        if (GameEvent::Get<ICommUI>() == nullptr) GameEvent::Init();
        // Static, because SetLoader gets its address and later tests go on using it after this
        // lambda has returned. The same holds for the battle resources below.
        static ProtoBase::testing::FolderBinAssetLoader configTables{GC_CONFIG_TABLE_DIR};
        ResBinUtil::SetLoader(&configTables);
        static BattleSamples::FolderBattleResources battleResources{kBattleTables};
        BattleCoreSys::SetResources(&battleResources);
        BattleCoreSys::Instance().OnInit();
        GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate::Function([](CSMsgResult result,
                                                                                                        const net::CSPkg* pkg) {
            // A failed or empty answer leaves the status and the key as they were. A good one
            // replaces the zero mini key that the loopback SetUp put in.
            if (result != CSMsgResult::NoError || !pkg) return;
            GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
            GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
        }));
        BattleNetMgr::Instance();
        return true;
    }();
    (void)ready;
}

}  // namespace

void BattleClientFixture::SetUp() {
    EngineFixture::SetUp();
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    StartProcessOnce();
    // Holds for the length of the test; TearDown sets the level to 20.
    DLogger::SetLevel(31);
    sink = KyvGame::testing::InstallDLogSink();
    Engine::Prefs::DeleteAll();
    ClientSaveData::Instance().Clear();
    GameTime::unscaledTime = 0;
    // Reset here as well as in TearDown, so that state left by another fixture of the process does
    // not reach this test. BattleSys is initialized again for each test, while BattleCoreSys had
    // its OnInit in StartProcessOnce and is only reset.
    BattleSys::Instance().ResetForTests();
    BattleSys::Instance().OnInit();
    BattleCoreSys::Instance().ResetForTests();
    auto player = std::make_unique<PlayerData>();
    player->roleid = kRoleId;
    DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    // The hook is global and captures this fixture, so TearDown must clear it before the fixture
    // goes away.
    CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
    // A loading screen that has loaded as soon as it shows.
    GameEvent::AddListener(ICommUI_Event::ShowLoadingUI(), EventListener::Callable(this, [this](std::function<void()> onLoaded) {
                               ++loadingShown;
                               if (onLoaded) onLoaded();
                           }));
    GameEvent::AddListener(ICommUI_Event::OnLoadFinish(), EventListener::Callable(this, [this] { ++loadFinished; }));
    GameEvent::AddListener(
        IBattleUI_Event::ShowBattleResultUI(),
        EventListener::Callable(this, [this](const std::shared_ptr<net::CSNotifyFinChapter>& r) { results.push_back(r); }));
}

// The session and the driver are reset while the engine still exists, and the engine fixture comes
// down last. ResetAll matters for lifetime too: the hooks set by PlayLikeAPlayer refer to this
// fixture's taps.
void BattleClientFixture::TearDown() {
    BattleSys::Instance().ResetForTests();
    BattleCoreSys::Instance().ResetForTests();
    BattleClientHooks::ResetAll();
    CameraMgr::ResetBattle();
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    CoreHooks::ShowTipMsg = nullptr;
    Engine::Time::SetTimeScale(1);
    DLogger::SetLevel(20);
    EngineFixture::TearDown();
}

void BattleClientFixture::Frame(float dt) {
    std::vector<std::function<void()>> now;
    // The list is emptied before the taps run. A tap may cause a new offer, which adds to taps;
    // that one waits for the next frame and does not grow the vector being walked.
    now.swap(taps);
    for (auto& tap : now) tap();
    Tick(dt);
    // Copied after Tick, so the session and the driver see the engine time of this frame. The
    // driver gets one fixed update per frame, whatever dt is.
    GameTime::unscaledTime = Engine::Time::unscaledTime();
    BattleSys::Instance().OnUpdate();
    BattleCoreSys::Instance().OnFixedUpdate();
    BattleCoreSys::Instance().OnLateUpdate();
}

// Frame is virtual, so in the loopback fixture the same wait also moves the network. The limit
// counts frames, not real time: 600 frames of 1/60 s are 10 s of engine time.
bool BattleClientFixture::PumpUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    return Engine::Testing::FramesUntil(done, maxFrames, [this, dt] { Frame(dt); });
}

BattleCore::StartLevelParam SampleStart(uint32_t levelId) { return BattleSamples::SampleStart(levelId, kRoleId); }

bool BattleClientFixture::StartLocalBattle(uint32_t levelId, int32_t seed) {
    // Set before InitBattle, so an offer made while the battle starts is already caught.
    PlayLikeAPlayer();
    return BattleCoreSys::Instance().InitBattle(SampleStart(levelId), BattleParam{seed, 0}, false, nullptr, nullptr, nullptr);
}

// Steps the battle directly, without the engine tick or the session update that Frame does.
// Without a battle or its step object it returns at once and leaves the taps waiting.
void BattleClientFixture::StepFrames(int count) {
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    if (!battle || !battle->GetBattleStep()) return;
    for (int i = 0; i < count; ++i) {
        std::vector<std::function<void()>> now;
        now.swap(taps);
        for (auto& tap : now) tap();
        battle->GetBattleStep()->StepNext();
    }
}

int BattleClientFixture::Errors(const std::string& part) const {
    int n = 0;
    // The comparison adds 1 or 0. The default part is contained in every message, so Errors()
    // counts all lines of that level.
    for (const auto& e : sink->events) n += e.Level == DLogLevel::ERROR && e.Message.find(part) != std::string::npos;
    return n;
}

int BattleClientFixture::Warnings(const std::string& part) const {
    int n = 0;
    for (const auto& e : sink->events) n += e.Level == DLogLevel::WARNING && e.Message.find(part) != std::string::npos;
    return n;
}

// The order matters: the server has to know the role and listen before the client connects, and
// both keys are set before the first message. A failed ASSERT here ends SetUp, and the test body
// is then skipped.
void BattleLoopbackFixture::SetUp() {
    BattleClientFixture::SetUp();
    StandIn::GameServerStandIn::Options options;
    options.encKey = kSessionKey;
    options.answerRoles = true;
    options.newRole.heroIds = {1001, 1002};
    server = std::make_unique<StandIn::GameServerStandIn>(options);
    StandIn::GameServerStandIn::Role role;
    role.roleId = kRoleId;
    role.name = "Tester";
    server->SetRole(kUin, role);
    GameClient& client = GameClient::Instance();
    // The client is a singleton, so a connection left from an earlier test is closed first.
    client.Shutdown();
    client.SetEncryptKey(kSessionKey);
    // A new game login starts from the zero mini key, as the fresh server holds it.
    client.SetSimpleEncKey(0);
    ASSERT_TRUE(client.Connect("127.0.0.1", server->Port(), false));
    // Connect only begins the exchange. The connect hook then sends the account login, and the
    // frames pumped here carry the request and its answer.
    ASSERT_TRUE(PumpUntil([&] { return client.IsEntered(); }, 600, 1.0f / 60.0f));
    bool roleIn = false;
    auto login = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
    login->Body->RoleLoginReq()->RoleID = kRoleId;
    client.SendCSMsg(*login, netMacros::CS_CMD_ROLE_LOGIN_RES,
                     CSMsgDelegate::Callable(nullptr, [&roleIn](CSMsgResult result, const net::CSPkg* pkg) {
                         // Needs a delivered package as well as a zero result in its body; a
                         // refused login leaves the flag false and the wait below runs to its
                         // limit.
                         roleIn = result == CSMsgResult::NoError && pkg && pkg->Body->RoleLoginRes()->Result.Ret == 0;
                     }),
                     false);
    ASSERT_TRUE(PumpUntil([&] { return roleIn; }, 600, 1.0f / 60.0f));
}

void BattleLoopbackFixture::TearDown() {
    // The client closes its connection while the server still exists; only then is the server
    // freed.
    GameClient::Instance().Shutdown();
    server.reset();
    BattleClientFixture::TearDown();
}

// The server is polled at both ends of the frame, with the client's updates between, so requests
// and answers keep moving while a test waits. The pause at the end is real time: 600 frames sleep
// for at least 0.12 s.
void BattleLoopbackFixture::Frame(float dt) {
    server->Poll();
    g_clientFactory->Update();
    BattleClientFixture::Frame(dt);
    GameClient::Instance().OnUpdate();
    g_clientFactory->LateUpdate();
    server->Poll();
    // A little real time lets the socket work finish.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// The offers only fill taps; Frame and StepFrames apply them. A battle driven in another way would
// leave them unanswered.
void BattleClientFixture::PlayLikeAPlayer() { BattleSamples::TakeEveryOffer(taps); }

}  // namespace KyvGame::BattleTest
