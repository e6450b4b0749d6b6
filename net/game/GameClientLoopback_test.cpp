// The game client against the loopback stand-in server, over real sockets: login, requests and
// answers, time-outs, heartbeat, reconnection and broken packets, over TCP and WebSocket.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameTime.h"
#include "core/codec/PbBytes.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/FramesUntil.h"
#include "net/NetTestUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PacketFraming.h"

namespace KyvGame {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// The server and the client are both given this key, so either end can read the other's full
// packets; raw packets that a test builds with FrameFull must use it too.
constexpr const char* kKey = "loopback-session-key";
// Handed to the server alone. The client learns it from SimpleEncKey in the login answer, so the
// two ends share it only after an account login.
constexpr uint32_t kSimpleKey = 0xC0FFEE11u;

// Server and client advance together, when a test calls Frame or PumpUntil. The fixture is an
// EventOwner so that its lambdas can be registered as delegates under this.
class GameClientLoopbackTest : public NetTest::NetFixture, public EventOwner {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        Start(GameServerStandIn::Transport::Tcp);
    }
    void TearDown() override {
        // The client goes before the server, and both before the base fixture's own tear-down.
        // Start keeps the same order when it replaces the pair.
        m_client.reset();
        m_server.reset();
        NetFixture::TearDown();
    }
    // Replaces whatever pair is in place, so a test may call it again for another transport. The
    // new client is not connected yet. The tips, m_calls and m_logins carry over, so a test that
    // loops has to clear what it wants to count afresh.
    void Start(GameServerStandIn::Transport transport, bool answerLogin = true) {
        m_client.reset();
        GameServerStandIn::Options options;
        options.transport = transport;
        options.answerLogin = answerLogin;
        options.encKey = kKey;
        options.simpleEncKey = kSimpleKey;
        m_server = std::make_unique<GameServerStandIn>(options);
        // The transport flag and the factory have to be in place before the GameClient is built,
        // because its constructor already makes the socket through the registered factory.
        WukGame::BaseConfigInfo::IsH5 = transport == GameServerStandIn::Transport::WebSocket;
        // Rows 502, 503 and 505 give the heartbeat interval, the number of misses that closes the
        // connection and the request time-out: 5 s, 2 and 5 s here. A client takes them when it is
        // built, so they are filled first.
        m_hooks.params = {{502, 5.0f}, {503, 2.0f}, {504, 1.0f}, {505, 5.0f}};
        auto* factory = Engine::SceneObject::Create("factory")->AddComponent<WukGame::GameClientFactoryImp>();
        WukGame::DGameClientFactory::RegistImp(factory);
        m_client = std::make_unique<GameClient>(m_hooks);
        m_client->SetEncryptKey(kKey);
        // What the login layer does: the account login once connected, StatusEnter and the key on its answer.
        m_hooks.onServerConnected = [this](bool reconnect) {
            auto req = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
            req->Body->ActLoginReq()->Reconnect = reconnect ? 1 : 0;
            // The answer is not taken through this call's delegate, which is empty, but through
            // the handler registered below. That one handler serves the first login and later
            // reconnections alike.
            m_client->SendCSMsg(*req, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), true);
        };
        m_client->RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES,
                               CSMsgDelegate::Callable(this, [this](CSMsgResult result, const net::CSPkg* pkg) {
                                   // A failed request also reaches the registered handlers, with
                                   // an error result and no package. Returning here keeps the
                                   // client out of StatusEnter and keeps Body from being read
                                   // through a null pointer.
                                   if (result != CSMsgResult::NoError || pkg == nullptr) return;
                                   m_client->SetStatus(GameClientStatus::StatusEnter);
                                   // Switched on after each good login, so a test that wants a
                                   // closed client to stay closed must switch the watcher off
                                   // after logging in, not before.
                                   m_client->SetWatchReconnect(true);
                                   m_client->SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                                   ++m_logins;
                               }));
    }

    // One frame: the server's I/O, the engine frame (which pumps the connection), the client's tick.
    void Frame(float dt = 1.0f / 60.0f) {
        // The first Poll does the server's pending work before the client reads; the last one
        // takes in what the client sent during this frame. GameTime is copied between Tick and
        // OnUpdate because the client measures its time-outs on it.
        m_server->Poll();
        Tick(dt);
        GameTime::unscaledTime = Engine::Time::unscaledTime();
        m_client->OnUpdate();
        m_server->Poll();
    }
    // Returns false when done has not come true within maxFrames, so callers assert on it. The
    // limit is in frames: the default 600 frames of 1/60 s make 10 s of game time, while 200
    // frames of 0.25 s make 50 s.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 600, float dt = 1.0f / 60.0f) {
        return Engine::Testing::FramesUntil(done, maxFrames, [this, dt] { Frame(dt); });
    }
    void Login() {
        ASSERT_TRUE(m_client->Connect("127.0.0.1", m_server->Port(), false));
        ASSERT_TRUE(PumpUntil([&] { return m_client->IsEntered(); }));
    }
    // Each call adds "name:result", and "+pkg" if a package came along: "buy:0+pkg" is a good
    // answer, "buy:3" a time-out without one. Comparing m_calls with a list thus checks order,
    // number and outcome at once.
    CSMsgDelegate Recorder(const std::string& name) {
        return CSMsgDelegate::Callable(this, [this, name](CSMsgResult r, const net::CSPkg* pkg) {
            m_calls.push_back(name + ":" + std::to_string(static_cast<int>(r)) + (pkg ? "+pkg" : ""));
        });
    }
    // The server answers every gold purchase under its echo.
    void AnswerGoldPurchases() {
        // The hook sits on the present server, so this must be called after Start, which makes a
        // new one.
        m_server->SetOnPacket([this](const GameServerStandIn::Received& r) {
            if (r.cmd != netMacros::CS_CMD_BUY_GOLD_REQ) return;
            auto res = std::make_unique<net::CSPkg>();
            res->create(netMacros::CS_CMD_BUY_GOLD_RES);
            // The echo ties the answer to its request; the command is the same for every purchase
            // and could not do that.
            res->Head.Echo = r.echo;
            m_server->SendPkg(*res);
        });
    }

    // Declared before the client that is built on it, and so destroyed after it.
    NetTest::RecordingHooks m_hooks;
    std::unique_ptr<GameServerStandIn> m_server;
    std::unique_ptr<GameClient> m_client;
    std::vector<std::string> m_calls;
    // Counts good account logins, reconnections included; 2 means that the client has come back
    // once.
    int m_logins = 0;
};

TEST_F(GameClientLoopbackTest, AccountLoginWithTheMiniPackageThenRequestsMatchedByEcho) {
    Login();
    ASSERT_EQ(m_server->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).size(), 1u);
    const GameServerStandIn::Received login = m_server->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ)[0];
    // The login has to travel in a full packet, since the client gets the 4-byte key only with the
    // answer.
    EXPECT_FALSE(login.mini);
    EXPECT_EQ(login.seq, 0);
    EXPECT_EQ(m_server->CurrentSimpleKey(), kSimpleKey);
    EXPECT_EQ(m_hooks.calls.front(), "enter:0");

    AnswerGoldPurchases();
    // Both purchases are open at the same time under one command. Two separate entries in m_calls,
    // each with a package, show that every answer found its own handler.
    auto first = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    auto second = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    ASSERT_TRUE(m_client->SendCSMsg(*first, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("first"), true));
    ASSERT_TRUE(m_client->SendCSMsg(*second, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("second"), true));
    ASSERT_TRUE(PumpUntil([&] { return m_calls.size() == 2; }));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:0+pkg", "second:0+pkg"}));
    EXPECT_EQ(m_server->PacketsOf(netMacros::CS_CMD_BUY_GOLD_REQ)[1].echo, second->Head.Echo);

    // A push under the 4-byte key reaches the push handlers, and a mini package the client sends is
    // enciphered with the same key.
    m_client->RegCmdHandle(netMacros::CS_CMD_ACT_LOGOUT_RES, Recorder("logout"));
    auto push = ProtoUtil::BuildMiniMsg(netMacros::CS_CMD_ACT_LOGOUT_RES);
    push->Body->ActLogoutRes()->GameReason = 6;
    ASSERT_TRUE(m_server->SendMiniPkg(*push));
    ASSERT_TRUE(PumpUntil([&] { return m_calls.size() == 3; }));
    EXPECT_EQ(m_calls.back(), "logout:0+pkg");
    // The call has no flag for the framing: the client chooses the mini packet from the kind of
    // package, here one made by BuildMiniMsg.
    ASSERT_TRUE(m_client->SendCSMsg(*push));
    ASSERT_TRUE(PumpUntil([&] { return !m_server->PacketsOf(netMacros::CS_CMD_ACT_LOGOUT_RES).empty(); }));
    EXPECT_TRUE(m_server->PacketsOf(netMacros::CS_CMD_ACT_LOGOUT_RES)[0].mini);
    EXPECT_TRUE(m_server->Errors().empty());
}

TEST_F(GameClientLoopbackTest, AnUnansweredRequestTimesOut) {
    Login();
    // No packet hook is installed on the server in this test, so the purchase stays unanswered.
    auto req = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    const float sentAt = GameTime::unscaledTime;
    ASSERT_TRUE(m_client->SendCSMsg(*req, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("buy"), true));
    // 2000 frames of 1/60 s are about 33 s, well beyond the 5 s of row 505.
    ASSERT_TRUE(PumpUntil([&] { return !m_calls.empty(); }, 2000));
    EXPECT_EQ(m_calls, std::vector<std::string>{"buy:3"});
    EXPECT_GT(GameTime::unscaledTime - sentAt, 5.0f);
    // The overlay was opened under the request's echo, and a time-out must end it under the same
    // echo, just as an answer would.
    EXPECT_EQ(m_hooks.waitUi.back(), (std::pair<std::string, uint32_t>{"fin", req->Head.Echo}));
}

TEST_F(GameClientLoopbackTest, TheHeartbeatMeasuresThePingAndItsLossClosesTheConnection) {
    Login();
    ASSERT_TRUE(PumpUntil([&] { return m_client->IsPingValid(); }));
    EXPECT_GE(m_client->Ping(), 0);
    EXPECT_FALSE(m_server->PacketsOf(netMacros::CS_CMD_HEATBEAT_REQ).empty());

    m_server->SetAnswerHeartbeat(false);
    // With the watcher on, the client would set about reconnecting instead of resting in
    // StatusClose.
    m_client->SetWatchReconnect(false);
    // Quarter-second frames give 50 s in 200 steps, room for two unanswered heartbeats at an
    // interval of 5 s.
    ASSERT_TRUE(PumpUntil([&] { return m_client->Status() == GameClientStatus::StatusClose; }, 200, 0.25f));
    EXPECT_TRUE(LogHas("heat beat detect timeout"));
    EXPECT_EQ(m_hooks.CountCalls("breakGuide"), 1u);
    EXPECT_EQ(m_client->Ping(), 0);
    // The server notices the closed socket in its own Poll, so this needs a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return m_server->OpenConnectionCount() == 0; }));
}

TEST_F(GameClientLoopbackTest, TheWatcherReconnectsAfterTheServerDropsTheConnection) {
    Login();
    // Removes the entries of the first connection, so that what is found below belongs to the
    // second.
    m_hooks.calls.clear();
    m_server->CloseConnection();
    // Waits for the second login, not just the second connection: onServerConnected sends the
    // account login again with Reconnect set to 1, and its answer raises m_logins from 1 to 2.
    ASSERT_TRUE(PumpUntil([&] { return m_logins == 2; }, 2000)) << LogText();
    EXPECT_EQ(m_server->AcceptedCount(), 2u);
    EXPECT_EQ(m_client->ConnectWatcher().ReconnectCount(), 0);
    EXPECT_NE(std::find(m_hooks.calls.begin(), m_hooks.calls.end(), "connected:reconnect"), m_hooks.calls.end());
    EXPECT_EQ(m_server->PacketsOf(netMacros::CS_CMD_ACT_LOGIN_REQ).size(), 2u);
    EXPECT_EQ(m_hooks.CountTips(NetTest::TextOf(TextDefine::ID_TIPS_CONNECTED_CLOSE)), 1u);
}

TEST_F(GameClientLoopbackTest, BrokenPacketsFromTheServerAreHandledCleanly) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>(GameServerStandIn&)> bytes;
        // Damage to the packet itself (CRC, magic, length) ends the connection. A bad package
        // inside an intact packet costs that package alone, and the stream goes on.
        bool closes;
    };
    const Case cases[] = {
        {"bad crc",
         [](GameServerStandIn& s) {
             std::vector<uint8_t> pkg = NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES);
             // The mini packet needs the key of the running session, which is why the case
             // functions receive the server and are called after Login.
             std::vector<uint8_t> p = StandIn::FrameMini(pkg, 0, s.CurrentSimpleKey());
             p[6] ^= 0x01;  // a CRC byte: XOR leaves the others as they were
             return p;
         },
         true},
        {"wrong magic",
         [](GameServerStandIn&) {
             std::vector<uint8_t> p = StandIn::FrameFull(NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES), 0, kKey);
             p[1] = 0x44;
             return p;
         },
         true},
        {"oversized",
         [](GameServerStandIn&) {
             std::vector<uint8_t> p(16, 0);
             p[0] = 0x32;
             p[1] = 0x45;
             // The head announces 600000 bytes, more than the 512000-byte receive buffer the
             // client asks for. Such a packet could never be held whole, so it has to be refused
             // from its head.
             ProtoBase::detail::StoreBig<uint32_t>(p.data() + 2, 600000);
             return p;
         },
         true},
        {"truncated package inside its packet",
         [](GameServerStandIn&) {
             std::vector<uint8_t> pkg = NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES);
             // The package is altered before it is framed, so the packet around it stays intact
             // and the fault shows only when the package is read. The next case does the same with
             // the command at offset 2.
             ProtoBase::detail::StoreBig<uint32_t>(pkg.data() + 4, 400);  // claims more than it has
             return StandIn::FrameFull(pkg, 0, kKey);
         },
         false},
        {"unknown command",
         [](GameServerStandIn&) {
             std::vector<uint8_t> pkg = NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES);
             ProtoBase::detail::StoreBig<uint16_t>(pkg.data() + 2, 60001);
             return StandIn::FrameFull(pkg, 0, kKey);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_calls.clear();
        // One client serves all the cases, so the recorder of the round before is taken off before
        // another is registered; the check for a single "push:0+pkg" depends on there being one
        // recorder.
        m_client->RmvCmdHandle(netMacros::CS_CMD_BUY_GOLD_RES, Recorder("push"));
        Login();
        m_client->RegCmdHandle(netMacros::CS_CMD_BUY_GOLD_RES, Recorder("push"));
        m_client->SetWatchReconnect(false);
        std::vector<uint8_t> bytes = c.bytes(*m_server);
        // A good package right behind the broken one shows whether the stream went on.
        auto good = std::make_unique<net::CSPkg>();
        good->create(netMacros::CS_CMD_BUY_GOLD_RES);
        const std::vector<uint8_t> next = StandIn::FrameFull(GameServerStandIn::Pack(*good), 0, kKey);
        bytes.insert(bytes.end(), next.begin(), next.end());
        ASSERT_TRUE(m_server->SendRaw(bytes));
        if (c.closes) {
            ASSERT_TRUE(PumpUntil([&] { return m_client->Status() == GameClientStatus::StatusClose; }));
            // Ten more frames give the good package behind the broken one a chance to be handled,
            // which must not happen after the close.
            for (int i = 0; i < 10; ++i) Frame();
            EXPECT_EQ(m_client->LastNetErrCode(), 3);
            EXPECT_TRUE(m_calls.empty());
            EXPECT_TRUE(PumpUntil([&] { return m_server->OpenConnectionCount() == 0; }));
        } else {
            ASSERT_TRUE(PumpUntil([&] { return !m_calls.empty(); }));
            EXPECT_EQ(m_calls, std::vector<std::string>{"push:0+pkg"});
            EXPECT_TRUE(m_client->IsEntered());
            // The connection is still open in this branch; it is shut down so that the next case
            // can log in anew.
            m_client->Shutdown();
        }
        EXPECT_EQ(log().ExceptionCount(), 0u);
    }
}

TEST_F(GameClientLoopbackTest, AtMostOneHundredPacketsAreHandledInAFrame) {
    Login();
    int handled = 0;
    m_client->RegCmdHandle(netMacros::CS_CMD_BUY_GOLD_RES,
                           CSMsgDelegate::Callable(this, [&](CSMsgResult, const net::CSPkg*) { ++handled; }));
    std::vector<uint8_t> burst;
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(netMacros::CS_CMD_BUY_GOLD_RES);
    const std::vector<uint8_t> packet = StandIn::FrameFull(GameServerStandIn::Pack(*pkg), 0, kKey);
    // All 150 packets go out in one block, so a client without a limit could handle them in a
    // single frame.
    for (int i = 0; i < 150; ++i) burst.insert(burst.end(), packet.begin(), packet.end());
    ASSERT_TRUE(m_server->SendRaw(burst));
    int most = 0;
    // Compares the count before and after each frame and keeps the largest step. With a limit of
    // 100, the 150 packages need at least two frames; the bound of 300 ends the loop if some never
    // arrive.
    for (int i = 0; i < 300 && handled < 150; ++i) {
        const int before = handled;
        Frame();
        most = std::max(most, handled - before);
    }
    EXPECT_EQ(handled, 150);
    EXPECT_LE(most, 100);
}

TEST_F(GameClientLoopbackTest, AServerThatNeverAnswersTheLoginEndsAsClosed) {
    for (auto transport : {GameServerStandIn::Transport::Tcp, GameServerStandIn::Transport::WebSocket}) {
        SCOPED_TRACE(transport == GameServerStandIn::Transport::Tcp ? "tcp" : "websocket");
        Start(transport, false);
        // The hooks outlive Start, so the tip of the TCP round would otherwise be counted in the
        // WebSocket round.
        m_hooks.tips.clear();
        ASSERT_TRUE(m_client->Connect(transport == GameServerStandIn::Transport::Tcp ? "127.0.0.1" : "ws://127.0.0.1",
                                      m_server->Port(), false));
        ASSERT_TRUE(PumpUntil([&] { return m_client->Status() == GameClientStatus::StatusLogin; }));
        const float since = GameTime::unscaledTime;
        ASSERT_TRUE(PumpUntil([&] { return m_client->Status() == GameClientStatus::StatusClose; }, 400, 0.25f));
        // The added 0.01 allows for rounding in the summed float time; the close must still not
        // come before the login time-out.
        EXPECT_GE(GameTime::unscaledTime - since + 0.01f, m_client->LoginTimeout());
        EXPECT_EQ(m_hooks.CountTips(NetTest::TextOf(TextDefine::ID_TIPS_CONNECTED_CLOSE)), 1u);
        EXPECT_TRUE(LogHas("login answer timeout"));
        ASSERT_TRUE(PumpUntil([&] { return m_server->OpenConnectionCount() == 0; }));
    }
}

// Packages of one command whose declared length grows by one byte each, so their order shows.
std::vector<std::vector<uint8_t>> GrowingPackets(int count, size_t padding) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(netMacros::CS_CMD_BUY_GOLD_RES);
    const std::vector<uint8_t> base = GameServerStandIn::Pack(*pkg);
    std::vector<std::vector<uint8_t>> packets;
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> bytes = base;
        // With a base of B bytes and a padding of 90000, packet 2 gets B + 90002 bytes, the added
        // ones zero.
        bytes.resize(base.size() + padding + static_cast<size_t>(i), 0);
        // The declared length has to follow the new size. The handler in the test below reads it
        // back as Head.PkgLen and uses it as a running number.
        ProtoBase::detail::StoreBig(bytes.data() + 4, static_cast<uint32_t>(bytes.size()));
        packets.push_back(StandIn::FrameFull(bytes, static_cast<uint16_t>(i), kKey));
    }
    return packets;
}

TEST_F(GameClientLoopbackTest, EverythingSentBeforeACloseIsHandledInOrderBeforeTheClose) {
    struct Case {
        GameServerStandIn::Transport transport;
        const char* host;
        // 300 small packets need at least three frames at 100 a frame, while 40 padded ones carry
        // over 3,600,000 bytes, about seven times the receive size. Both leave work undone when
        // the close arrives.
        int count;
        size_t padding;  // over WebSocket the burst is larger than the receive ring
    } cases[] = {
        {GameServerStandIn::Transport::Tcp, "127.0.0.1", 300, 0},
        {GameServerStandIn::Transport::Tcp, "127.0.0.1", 40, 90000},
        {GameServerStandIn::Transport::WebSocket, "ws://127.0.0.1", 300, 0},
        {GameServerStandIn::Transport::WebSocket, "ws://127.0.0.1", 40, 90000},
    };
    for (const Case& c : cases) {
        Start(c.transport);
        m_hooks.tips.clear();
        ASSERT_TRUE(m_client->Connect(c.host, m_server->Port(), false));
        ASSERT_TRUE(PumpUntil([&] { return m_client->IsEntered(); }));
        m_client->SetWatchReconnect(false);
        std::vector<uint32_t> lengths;
        // Set when a package is handled after the client has left StatusEnter, that is, when the
        // close has overtaken data sent before it.
        bool closedFirst = false;
        m_client->RegCmdHandle(netMacros::CS_CMD_BUY_GOLD_RES,
                               CSMsgDelegate::Callable(this, [&](CSMsgResult, const net::CSPkg* pkg) {
                                   if (m_client->Status() != GameClientStatus::StatusEnter) closedFirst = true;
                                   if (pkg) lengths.push_back(pkg->Head.PkgLen);
                               }));
        std::vector<std::vector<uint8_t>> packets = GrowingPackets(c.count, c.padding);
        for (auto& p : packets) ASSERT_TRUE(m_server->SendRaw(p));
        m_server->CloseConnectionAfterSends();
        ASSERT_TRUE(PumpUntil([&] { return m_client->Status() == GameClientStatus::StatusClose; }, 2000))
            << c.host << " " << c.padding << " got " << lengths.size();
        ASSERT_EQ(lengths.size(), static_cast<size_t>(c.count)) << c.host << " " << c.padding;
        // Consecutive lengths differ by one, so a swapped, lost or doubled package breaks the row.
        for (size_t i = 1; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], lengths[0] + i) << c.host;
        EXPECT_FALSE(closedFirst);
        EXPECT_EQ(m_hooks.CountTips(NetTest::TextOf(TextDefine::ID_TIPS_CONNECTED_CLOSE)), 1u) << c.host;
        EXPECT_EQ(m_client->LastNetErrCode(), static_cast<int32_t>(WukGame::GameClientDisconnReason::ReasonSvrClose));
    }
}

TEST_F(GameClientLoopbackTest, TheSameRoadRunsOverWebSocket) {
    // Replaces the TCP pair that SetUp made.
    Start(GameServerStandIn::Transport::WebSocket);
    ASSERT_TRUE(m_client->Connect("ws://127.0.0.1", m_server->Port(), false));
    ASSERT_TRUE(PumpUntil([&] { return m_client->IsEntered(); }));
    EXPECT_EQ(m_server->CurrentSimpleKey(), kSimpleKey);
    AnswerGoldPurchases();
    auto req = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    ASSERT_TRUE(m_client->SendCSMsg(*req, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("buy"), true));
    ASSERT_TRUE(PumpUntil([&] { return !m_calls.empty(); }));
    EXPECT_EQ(m_calls, std::vector<std::string>{"buy:0+pkg"});
    ASSERT_TRUE(PumpUntil([&] { return m_client->IsPingValid(); }));

    m_server->CloseConnection();
    // No frame runs between these two calls, so the watcher is off before the client's next update
    // can react to the dropped connection.
    m_client->SetWatchReconnect(false);
    ASSERT_TRUE(PumpUntil([&] { return m_client->Status() == GameClientStatus::StatusClose; }));
    EXPECT_EQ(m_hooks.CountTips(NetTest::TextOf(TextDefine::ID_TIPS_CONNECTED_CLOSE)), 1u);
}

}  // namespace
}  // namespace KyvGame
