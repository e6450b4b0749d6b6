/*
 * Drives the watcher through a real GameClient over a fake socket, with the clock moved by hand.
 * Frame advances the time and updates the client, EnteredThenLost sets up a dropped connection,
 * and the tests count connects, attempts and dialogs. The last test replaces the HTTP, JSON and
 * hook services and feeds version answers straight to the stored callback.
 */
#include "net/game/ClientConnectWatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameCoreConfig.h"
#include "core/app/GameTime.h"
#include "core/services/DJson.h"
#include "core/util/WukPlatform.h"
#include "net/game/GameClientTestUtil.h"
#include "net/http/DHttpRequest.h"

namespace KyvGame {
namespace {

using WukGame::ClientSocketEventType;
using Status = ClientConnectWatcherStatus;

class ClientConnectWatcherTest : public NetTest::FakeSocketClientFixture {
protected:
    void Frame(float dt = 0.1f) {
        // The clock moves before the update, so the watcher sees the new time in the same frame.
        GameTime::unscaledTime += dt;
        m_client->OnUpdate();
    }
    // Logged in once, then the connection went.
    void EnteredThenLost() {
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000, false));
        m_socket->Raise(ClientSocketEventType::EventConnected);
        m_client->SetStatus(GameClientStatus::StatusEnter);
        // Enabled once the client is entered, so the watcher starts from count 0 and the loss is
        // the first thing it acts on.
        m_client->SetWatchReconnect(true);
        m_socket->Raise(ClientSocketEventType::EventDisconnected);
        ASSERT_EQ(m_client->Status(), GameClientStatus::StatusClose);
        ASSERT_EQ(m_client->LastNetErrCode(), 2);
    }
    ClientConnectWatcher& Watcher() { return m_client->ConnectWatcher(); }
};

TEST_F(ClientConnectWatcherTest, ThreeAutomaticAttemptsThenTheDialogWhichReopensAfterEachFailedRetry) {
    EnteredThenLost();
    // Connects are compared with this base, since the first login has already used the socket.
    const int connectsBefore = m_socket->connectCount;
    Frame();
    EXPECT_EQ(Watcher().Status(), Status::StatusReconnectAuto);
    EXPECT_EQ(Watcher().ReconnectCount(), 1);
    EXPECT_EQ(Watcher().DisconnectReason(), 2);
    EXPECT_EQ(m_socket->connectCount, connectsBefore + 1);
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusReconnect);

    // Each attempt is given 1.2 x the answer time-out, 6 s, whatever becomes of it.
    m_socket->Raise(ClientSocketEventType::EventConnectFail);
    // 59 frames of 0.1 s make 5.9 s, just inside the limit; the next 0.2 s passes it.
    for (int i = 0; i < 59; ++i) Frame();
    EXPECT_EQ(Watcher().Status(), Status::StatusReconnectAuto);
    Frame(0.2f);
    EXPECT_EQ(Watcher().Status(), Status::StatusInit);
    // Running out of time only returns to StatusInit; the second attempt takes one more frame.
    Frame();
    EXPECT_EQ(Watcher().ReconnectCount(), 2);
    // 62 frames cover the 6 s wait, the frame that notices it and the frame that acts on it, with
    // room for float rounding at the limit.
    for (int i = 0; i < 62; ++i) Frame();
    EXPECT_EQ(Watcher().ReconnectCount(), 3);
    EXPECT_EQ(m_socket->connectCount, connectsBefore + 3);
    EXPECT_TRUE(m_hooks.disconnectDialogs.empty());

    // The third attempt runs out and the count of 3 opens the dialog, which adds one to the count
    // but makes no connect.
    for (int i = 0; i < 62; ++i) Frame();
    EXPECT_EQ(Watcher().Status(), Status::StatusReconnectConfirm);
    EXPECT_EQ(Watcher().ReconnectCount(), 4);
    EXPECT_EQ(m_hooks.disconnectDialogs, std::vector<int32_t>{2});
    EXPECT_EQ(m_socket->connectCount, connectsBefore + 3);
    for (int i = 0; i < 100; ++i) Frame();  // the dialog decides
    EXPECT_EQ(m_socket->connectCount, connectsBefore + 3);

    // The dialog's reconnect button: one more attempt, then the dialog again.
    ClientConnectWatcher::CheckClientVersion();
    // Reconnecting moves the watcher out of the dialog state at once, without a frame. The count
    // stays 4 here and becomes 5 when the dialog opens again.
    m_client->Reconnect();
    EXPECT_EQ(Watcher().Status(), Status::StatusReconnectAuto);
    for (int i = 0; i < 62; ++i) Frame();
    EXPECT_EQ(m_hooks.disconnectDialogs.size(), 2u);
    EXPECT_EQ(Watcher().ReconnectCount(), 5);
}

TEST_F(ClientConnectWatcherTest, ASuccessfulReconnectionResetsTheCountForTheNextLoss) {
    EnteredThenLost();
    Frame();
    ASSERT_EQ(Watcher().ReconnectCount(), 1);
    m_socket->Raise(ClientSocketEventType::EventConnected);
    // The status is set by hand in place of a login; the frame after it lets the watcher see the
    // entered client.
    m_client->SetStatus(GameClientStatus::StatusEnter);
    Frame();
    EXPECT_EQ(Watcher().Status(), Status::StatusInit);
    EXPECT_EQ(Watcher().ReconnectCount(), 0);
    // An entered client is never touched (for less time than unanswered heartbeats take to close it).
    const int connects = m_socket->connectCount;
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(m_socket->connectCount, connects);

    m_socket->Raise(ClientSocketEventType::EventDisconnected);
    // 13 s hold attempts at about 0, 6 and 12 s and end before the dialog would be due. Had the
    // count stayed at 1, there would be two attempts and a dialog.
    for (int i = 0; i < 130; ++i) Frame();
    EXPECT_EQ(m_socket->connectCount, connects + 3);
    EXPECT_TRUE(m_hooks.disconnectDialogs.empty());
}

TEST_F(ClientConnectWatcherTest, ADisabledWatcherDoesNothingAndAChangeOfEnableResetsIt) {
    ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000, false));
    m_socket->Raise(ClientSocketEventType::EventConnectFail);
    const int connects = m_socket->connectCount;
    // 20 s is longer than three attempts of 6 s, so an enabled watcher would have connected by
    // now.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(m_socket->connectCount, connects);

    m_client->SetWatchReconnect(true);
    Frame();
    EXPECT_EQ(Watcher().ReconnectCount(), 1);
    // The same value returns early; a reset here would put the count back to 0.
    m_client->SetWatchReconnect(true);  // no change
    EXPECT_EQ(Watcher().ReconnectCount(), 1);
    m_client->SetWatchReconnect(false);
    EXPECT_EQ(Watcher().ReconnectCount(), 0);
    EXPECT_EQ(Watcher().Status(), Status::StatusInit);
}

TEST_F(ClientConnectWatcherTest, ABattleIsPausedBeforeAnAttempt) {
    EnteredThenLost();
    m_hooks.inBattle = true;
    // Cleared after the loss, so the count below covers this one frame.
    m_hooks.calls.clear();
    Frame();
    // Once by the attempt step and once by the reconnecting connect itself.
    EXPECT_EQ(m_hooks.CountCalls("pause"), 2u);
}

// Takes the place of the HTTP service: it notes each address and keeps the callback, so the test
// can answer when it likes and as often as it likes without a network.
class RecordingHttp final : public WukGame::IHttpRequest {
public:
    std::vector<std::string> urls;
    WukGame::HttpCallBack last;
    void Request(const std::string& url, const Engine::WebForm*, WukGame::HttpCallBack callback, int32_t,
                 bool recordLog) override {
        urls.push_back(url);
        last = std::move(callback);
        EXPECT_FALSE(recordLog);
    }
};

TEST_F(ClientConnectWatcherTest, TheVersionCheckAsksOnlyWithBundlesAndRaisesTheRestartDialogForAnUpdate) {
    auto http = std::make_unique<RecordingHttp>();
    // Taken before the pointer is moved away; the test uses it only until Unregist.
    RecordingHttp* recorder = http.get();
    WukGame::DHttpRequest::RegistImp(std::move(http));
    WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    auto installed = std::make_unique<NetTest::RecordingHooks>();
    NetTest::RecordingHooks* hooks = installed.get();
    // OnCheckVersionAnswer is static and reaches its hooks through GameClientHooks::Get, so the
    // fixture's m_hooks would not see the dialog.
    GameClientHooks::Install(std::move(installed));

    WukGame::GameCoreConfig::UseAssetBundle = false;
    // Init is run again after each change of the flag, before the watcher asks WukPlatform about
    // it.
    WukPlatform::Init();
    ClientConnectWatcher::CheckClientVersion();
    EXPECT_TRUE(recorder->urls.empty());

    WukGame::GameCoreConfig::UseAssetBundle = true;
    WukPlatform::Init();
    ClientConnectWatcher::CheckClientVersion();
    ASSERT_EQ(recorder->urls.size(), 1u);
    EXPECT_NE(recorder->urls[0].find("repairClient=0"), std::string::npos);

    // dialogs is the running total, as the list is not cleared between cases. The case that raises
    // a dialog therefore comes last; a row after it would have to expect 1 as well.
    struct Case {
        int32_t result;
        std::optional<std::string> text;
        size_t dialogs;
    } cases[] = {
        {1, std::nullopt, 0}, {0, std::string(), 0}, {0, std::string("not json"), 0},
        {0, std::string(R"({"update":0})"), 0}, {0, std::string(R"({"other":1})"), 0},
        {0, std::string(R"({"update":"1"})"), 0}, {0, std::string(R"({"update":2})"), 1},
    };
    for (const Case& c : cases) {
        // One stored callback serves all the answers: a failed request, an empty body, bad JSON,
        // no update, a missing key, a number given as text, and an update.
        recorder->last(c.result, c.text);
        EXPECT_EQ(hooks->dialogs.size(), c.dialogs) << (c.text ? *c.text : "none");
    }
    EXPECT_TRUE(LogHas("Deserialize json [not json] failed"));

    const NetButtonTipParam& dialog = hooks->dialogs.back();
    EXPECT_EQ(dialog.Title, NetTest::TextOf(TextDefine::ID_LABEL_COMM_TIP));
    EXPECT_EQ(dialog.Content, NetTest::TextOf(TextDefine::ID_ERR_VERSION_NEED_RELOGIN_GAME));
    EXPECT_FALSE(dialog.HaveCloseBtn);
    EXPECT_EQ(dialog.BtnName[0], NetTest::TextOf(TextDefine::ID_LABEL_COMM_CANCEL));
    EXPECT_EQ(dialog.BtnColor[0], NetButtonTipParam::BLUE);
    EXPECT_EQ(dialog.BtnColor[1], NetButtonTipParam::ORANGE);
    // Pressed in order, so the recorded calls show which action belongs to which position.
    dialog.BtnAction[0]();
    dialog.BtnAction[1]();
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"quit", "restart"}));

    // The flag and the services are global, so they are put back for tests that run later in the
    // same process.
    WukGame::GameCoreConfig::UseAssetBundle = false;
    WukPlatform::Init();
    WukGame::DHttpRequest::Unregist();
    WukGame::DJson::Unregist();
}

}  // namespace
}  // namespace KyvGame
