/*
 * Drives the game client step by step on a fake socket, with a clock that the tests set by hand.
 * Socket events are raised directly, incoming packages are framed and delivered, and Frame moves
 * the time, updates the socket factory and then ticks the client. Results are read from the
 * packets kept by the socket, the calls and tips kept by the hooks, the log, and the handler calls
 * in m_calls. Most tests start from Connected or Entered, which bring the client to the needed
 * status. The framing helpers and the client must hold the same keys, or neither side can read the
 * other.
 */
#include "net/game/GameClient.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameTime.h"
#include "core/codec/PbBytes.h"
#include "engine/Application.h"
#include "net/game/GameClientTestUtil.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PacketFraming.h"

namespace KyvGame {
namespace {

using net::netMacros;
using NetTest::TextOf;
using WukGame::ClientSocketEventType;

// Used by the client, by Deliver for incoming packets and by Sent to read outgoing ones.
constexpr const char* kPlatformKey = "platform-key";

class GameClientTest : public NetTest::FakeSocketClientFixture {
protected:
    // The base fixture builds the client, so the key can be set only after its SetUp.
    void SetUp() override {
        FakeSocketClientFixture::SetUp();
        m_client->SetEncryptKey(kPlatformKey);
    }

    // The clock moves first, so the socket and the client see the new time. Frame(0) handles what
    // is waiting without letting any time pass, which keeps time-outs and intervals out of a
    // check.
    void Frame(float dt = 1.0f / 60.0f) {
        GameTime::unscaledTime += dt;
        m_factory.Update();
        m_client->OnUpdate();
    }
    void Connected() {
        ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000, false));
        // The event takes effect at once: the status is checked right after it, with no frame
        // between.
        m_socket->Raise(ClientSocketEventType::EventConnected);
        ASSERT_EQ(m_client->Status(), GameClientStatus::StatusLogin);
    }
    // Sets the status by hand instead of exchanging an account login, so no login packet appears
    // in Sent and the first heartbeat is packet 0.
    void Entered() {
        Connected();
        m_client->SetStatus(GameClientStatus::StatusEnter);
    }
    void Deliver(const std::vector<uint8_t>& package) { m_socket->Deliver(StandIn::FrameFull(package, 0, kPlatformKey)); }
    // The packages the client sent, in order.
    std::vector<std::vector<uint8_t>> Sent() const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& packet : m_socket->sent) {
            auto read = StandIn::Unframe(packet, kPlatformKey, m_simpleKey);
            // A packet that cannot be read still takes its place as an empty entry, so positions
            // in the result match those in m_socket->sent.
            out.push_back(read ? read->package : std::vector<uint8_t>());
        }
        return out;
    }
    // Reads the big-endian command in bytes 2 and 3, so the package needs at least four bytes; an
    // empty entry from Sent must not be passed in.
    static uint16_t CmdOf(const std::vector<uint8_t>& pkg) { return ProtoBase::detail::LoadBig<uint16_t>(pkg.data() + 2); }
    // The echo is in bytes 10 to 13, so at least 14 bytes are needed.
    static uint32_t EchoOf(const std::vector<uint8_t>& pkg) { return ProtoBase::detail::LoadBig<uint32_t>(pkg.data() + 10); }
    // Registered without an owner, as this fixture is not an EventOwner. An entry reads
    // "name:result", with "+pkg" when a package was handed over.
    CSMsgDelegate Recorder(const std::string& name) {
        return CSMsgDelegate::Callable(nullptr, [this, name](CSMsgResult r, const net::CSPkg* pkg) {
            m_calls.push_back(name + ":" + std::to_string(static_cast<int>(r)) + (pkg ? "+pkg" : ""));
        });
    }

    std::vector<std::string> m_calls;
    // The key with which Sent reads mini packets. It does not follow the client, so a test that
    // calls SetSimpleEncKey must change this too.
    uint32_t m_simpleKey = 0;
};

TEST_F(GameClientTest, TheConnectionIsMadeWithTheGameClientsSizesAndTheTuningValues) {
    EXPECT_EQ(m_factory.lastConfig.m_sendBuffSize, 307200);
    EXPECT_EQ(m_factory.lastConfig.m_recvBuffSize, 512000);
    EXPECT_EQ(m_factory.lastConfig.connTimeout, 5);
    EXPECT_EQ(m_factory.lastConfig.connRetryMaxNum, 3);
    EXPECT_TRUE(LogHas("GameClient timeout: 5"));

    // Missing rows keep the built-in values instead of zeros.
    // On the heap: two clients would make the frame too large for the sanitizer build.
    NetTest::RecordingHooks empty;
    auto other = std::make_unique<GameClient>(empty);
    EXPECT_EQ(other->HeartBeatDurTime(), 5.0f);
    EXPECT_EQ(other->HeatBeatTimeoutMaxCount(), 2);
    EXPECT_EQ(other->MsgTimeout(), 5.0f);
    // These values differ from the built-in 5, 2 and 5, so the checks below can pass only if the
    // rows were really read. A second client is built because the values are taken at
    // construction.
    m_hooks.params[502] = 3;
    m_hooks.params[503] = 4;
    m_hooks.params[505] = 8;
    auto tuned = std::make_unique<GameClient>(m_hooks);
    EXPECT_EQ(tuned->HeartBeatDurTime(), 3.0f);
    EXPECT_EQ(tuned->HeatBeatTimeoutMaxCount(), 4);
    EXPECT_EQ(tuned->MsgTimeout(), 8.0f);
}

TEST_F(GameClientTest, InTheLoginStatusOnlyTheAccountLoginPassesAndNoHeartbeatGoesOut) {
    Connected();
    auto login = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
    auto other = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    EXPECT_TRUE(m_client->SendCSMsg(*login));
    EXPECT_FALSE(m_client->SendCSMsg(*other));
    // 600 frames make 10 s, twice the heartbeat interval, so a heartbeat that ignored the status
    // would have shown up as a second packet.
    for (int i = 0; i < 600; ++i) Frame();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(CmdOf(Sent()[0]), netMacros::CS_CMD_ACT_LOGIN_REQ);
    EXPECT_EQ(m_hooks.CountTips(TextOf(TextDefine::ID_ERR_NETWORKD_DISCONNECT)), 1u);
}

TEST_F(GameClientTest, ARefusedSendLogsAtMostEveryFiveSecondsButShowsTheTipEachTime) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    // Starts far from 0, because the clock for this log line begins there. The refusal at 100 is
    // logged, the one at 104 comes 4 s later and is not, and the one at 105.5 comes 5.5 s later
    // and is: two lines, but three tips.
    GameTime::unscaledTime = 100;
    EXPECT_FALSE(m_client->SendCSMsg(*pkg));
    GameTime::unscaledTime = 104;
    EXPECT_FALSE(m_client->SendCSMsg(*pkg, 4317, Recorder("h"), true));
    EXPECT_EQ(LogCount("GameClient not connected, send msg failed, CmdId[4316]"), 1u);
    GameTime::unscaledTime = 105.5f;
    EXPECT_FALSE(m_client->SendCSMsg(*pkg));
    EXPECT_EQ(LogCount("GameClient not connected, send msg failed"), 2u);
    EXPECT_EQ(m_hooks.CountTips(TextOf(TextDefine::ID_ERR_NETWORKD_DISCONNECT)), 3u);
    EXPECT_TRUE(m_calls.empty());  // a refused request calls no handler
}

TEST_F(GameClientTest, TheLogClockOfRefusedSendsStartsAtZero) {
    // The clock starts at 0: the first five seconds after start-up count as just logged; a reset
    // clears it to 0 again, so later a refusal logs at once.
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    // 3 s after zero is still inside the five-second span, so only the tip appears; at 5.5 s the
    // span is over and the line is written.
    GameTime::unscaledTime = 3;
    EXPECT_FALSE(m_client->SendCSMsg(*pkg));
    EXPECT_EQ(LogCount("GameClient not connected, send msg failed"), 0u);
    GameTime::unscaledTime = 5.5f;
    EXPECT_FALSE(m_client->SendCSMsg(*pkg));
    EXPECT_EQ(LogCount("GameClient not connected, send msg failed"), 1u);
    EXPECT_EQ(m_hooks.CountTips(TextOf(TextDefine::ID_ERR_NETWORKD_DISCONNECT)), 2u);

    GameTime::unscaledTime = 100;
    m_client->ResetParam();
    EXPECT_FALSE(m_client->SendCSMsg(*pkg));
    EXPECT_EQ(LogCount("GameClient not connected, send msg failed"), 2u);
}

TEST_F(GameClientTest, AnAnswerHandlerIsParkedUnderTheEchoAndOpensTheOverlayOnlyWithAnEcho) {
    Entered();
    // Drops the overlay entries made while connecting, so the list below holds this request alone.
    m_hooks.waitUi.clear();
    auto req = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    ASSERT_TRUE(m_client->SendCSMsg(*req, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("buy"), true));
    EXPECT_EQ(m_hooks.waitUi, (std::vector<std::pair<std::string, uint32_t>>{{"show", req->Head.Echo}}));

    auto noEcho = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    // Echo 0 is still a valid place for a handler, slot 0, but there is no number to open an
    // overlay under, so the list of overlay calls stays at one.
    noEcho->Head.Echo = 0;
    ASSERT_TRUE(m_client->SendCSMsg(*noEcho, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("zero"), true));
    EXPECT_EQ(m_hooks.waitUi.size(), 1u);
    EXPECT_TRUE(m_client->Dispatcher().IsSlotFilled(0));

    // Answers the first request by its echo. The handler parked under 0 is not called, although it
    // waits for the same command.
    Deliver(NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES, req->Head.Echo));
    Frame();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"buy:0+pkg"}));
    EXPECT_EQ(m_hooks.waitUi.back(), (std::pair<std::string, uint32_t>{"fin", req->Head.Echo}));
}

TEST_F(GameClientTest, ARequestTheConnectionDoesNotTakeFailsAtOnceWithInternalError) {
    Entered();
    // Registered as well to show that a failure reaches both the request's own handler and the
    // command's general one, in that order.
    m_client->RegCmdHandle(netMacros::CS_CMD_BUY_GOLD_RES, Recorder("push"));
    m_socket->acceptSend = false;
    auto req = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    EXPECT_FALSE(m_client->SendCSMsg(*req, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("answer"), true));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"answer:2", "push:2"}));
    // The slot must be free again, or a later time-out could report the same failure a second
    // time.
    EXPECT_FALSE(m_client->Dispatcher().IsSlotFilled(req->Head.Echo));

    // A package that does not pack takes the same road, with an error line instead of a fatal one.
    m_socket->acceptSend = true;
    m_calls.clear();
    auto bad = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_RES);
    // A count of 99 is more than the message can hold, so packing fails before the socket is
    // asked.
    bad->Body->ActLoginRes()->Result.ParamCnt = 99;
    EXPECT_FALSE(m_client->SendCSMsg(*bad, netMacros::CS_CMD_BUY_GOLD_RES, Recorder("answer"), false));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"answer:2", "push:2"}));
    EXPECT_TRUE(LogHas("pkg encode failed, CmdId[2002] Err[PB_ERR_REF_LEN_TOO_BIG]"));
    EXPECT_TRUE(m_socket->sent.empty());
}

TEST_F(GameClientTest, TheHeartbeatGoesOutInTheEnteredStatusAndItsAnswerGivesThePing) {
    Entered();
    // The first heartbeat leaves with the first tick in the entered status, without waiting for an
    // interval.
    GameTime::unscaledTime = 10;
    Frame(0);
    ASSERT_EQ(Sent().size(), 1u);
    const std::vector<uint8_t> hb = Sent()[0];
    EXPECT_EQ(CmdOf(hb), netMacros::CS_CMD_HEATBEAT_REQ);
    // A heartbeat has an echo like any request but must not open the overlay, as the player is not
    // waiting for it.
    EXPECT_TRUE(m_hooks.waitUi.empty() || m_hooks.waitUi.back().first != "show");

    auto res = std::make_unique<net::CSPkg>();
    res->create(netMacros::CS_CMD_HEATBEAT_RES);
    // The answer has to carry the heartbeat's own echo to be matched with it.
    res->Head.Echo = EchoOf(hb);
    res->Body->HeatBeatRes()->HeatEchoTime = 10.0f;
    Deliver(StandIn::GameServerStandIn::Pack(*res));
    GameTime::unscaledTime = 10.403f;
    Frame(0);
    EXPECT_EQ(m_client->Ping(), 100);
    EXPECT_TRUE(m_client->IsPingValid());
    // The next one waits for the interval.
    Frame(4.0f);
    // The clock stands at 14.403, which is 4.403 s after the send at 10 and short of the 5 s
    // interval. One more second makes it 5.403 s, and the second heartbeat goes out.
    EXPECT_EQ(Sent().size(), 1u);
    Frame(1.0f);
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(GameClientTest, TwoHeartbeatTimeOutsInARowCloseTheConnectionAndBreakTheGuide) {
    Entered();
    // Runs frame by frame and stops at the first miss, so the state between the first and the
    // second can be checked; 12 s is the upper bound.
    for (int i = 0; i < 60 * 12 && m_client->HeatBeatTimeoutNum() < 1; ++i) Frame();
    ASSERT_EQ(m_client->HeatBeatTimeoutNum(), 1);
    EXPECT_TRUE(LogHas("heat beat timeout: 1"));
    EXPECT_EQ(m_socket->closeCount, 1);  // the connect's own close
    for (int i = 0; i < 60 * 12 && m_client->Status() == GameClientStatus::StatusEnter; ++i) Frame();
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusClose);
    EXPECT_EQ(m_socket->closeCount, 2);
    // The count goes back to 0 with the close, so the misses of this connection do not burden the
    // next.
    EXPECT_EQ(m_client->HeatBeatTimeoutNum(), 0);
    EXPECT_TRUE(LogHas("heat beat detect timeout"));
    EXPECT_EQ(m_hooks.CountCalls("breakGuide"), 1u);
    EXPECT_EQ(m_client->Ping(), 0);
}

TEST_F(GameClientTest, AnyPackageClearsTheHeartbeatMissesEvenOneThatIsDropped) {
    Entered();
    for (int i = 0; i < 60 * 12 && m_client->HeatBeatTimeoutNum() < 1; ++i) Frame();
    ASSERT_EQ(m_client->HeatBeatTimeoutNum(), 1);
    std::vector<uint8_t> broken = NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES, 0);
    broken[9] = 2;  // a version the package layer refuses
    // The packet around the package is intact, so the package is dropped while the connection
    // stays up.
    Deliver(broken);
    // No time passes in this frame, so it is the arriving package that clears the count.
    Frame(0);
    EXPECT_EQ(m_client->HeatBeatTimeoutNum(), 0);
    EXPECT_TRUE(LogHas("unpack msg failed, CmdID[4317]"));
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusEnter);
}

TEST_F(GameClientTest, AReceivedPackageIsChosenByTheMagicOfItsHead) {
    Entered();
    m_client->RegCmdHandle(netMacros::CS_CMD_BUY_GOLD_RES, Recorder("push"));
    std::vector<uint8_t> pkg = NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES, 0);
    // Hands the package straight to the client, past the socket and the packet framing, to test
    // the choice by head alone.
    ProtoBase::PbReadBuf good(pkg.data(), static_cast<int32_t>(pkg.size()));
    EXPECT_TRUE(m_client->OnRecvData(good));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"push:0+pkg"}));

    // Nine bytes are too few for a head, so it fails before the magic can decide anything.
    ProtoBase::PbReadBuf cut(pkg.data(), 9);
    EXPECT_FALSE(m_client->OnRecvData(cut));
    EXPECT_TRUE(LogHas("unpack proto head failed, pkg len: 9"));

    pkg[1] = 0x47;  // 12871: neither head
    ProtoBase::PbReadBuf other(pkg.data(), static_cast<int32_t>(pkg.size()));
    EXPECT_FALSE(m_client->OnRecvData(other));
    EXPECT_TRUE(LogHas("unpack proto failed, invalid magic 12871"));
    EXPECT_EQ(m_calls.size(), 1u);
}

TEST_F(GameClientTest, UnknownCommandsAreSkippedAndTheConnectionGoesOn) {
    Entered();
    m_client->RegCmdHandle(netMacros::CS_CMD_BUY_GOLD_RES, Recorder("push"));
    std::vector<uint8_t> unknown = NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES, 0);
    // 0xEA11 is 234 * 256 + 17 = 59921.
    unknown[2] = 0xEA;  // command 59921
    unknown[3] = 0x11;
    Deliver(unknown);
    // A known package right behind the unknown one shows that the stream was not broken off.
    Deliver(NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES, 0));
    Frame(0);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"push:0+pkg"}));
    EXPECT_TRUE(LogHas("unknown command id 59921"));
}

TEST_F(GameClientTest, AProtocolErrorClosesTheConnectionOnceWithReasonThree) {
    Entered();
    std::vector<uint8_t> packet = StandIn::FrameFull(NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES, 0), 0, kPlatformKey);
    packet[1] = 0x47;  // a magic no packet has
    m_socket->Deliver(packet);
    Frame(0);
    Frame(0);  // the shut-down transport's own disconnected event
    // The protocol error and the transport's own event both tell of the same close; the player
    // must see one tip.
    EXPECT_EQ(m_hooks.CountTips(TextOf(TextDefine::ID_TIPS_CONNECTED_CLOSE)), 1u);
    EXPECT_EQ(m_client->LastNetErrCode(), 3);
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusClose);
    EXPECT_EQ(m_hooks.waitUi.back(), (std::pair<std::string, uint32_t>{"fin", 0}));
}

TEST_F(GameClientTest, ConnectingOpensTheOverlayAndTheEventsMoveTheStatus) {
    m_hooks.uin = 4242;
    // Switched on beforehand so that the next check proves that Connect switches it off; a
    // connection still being made is not to be watched.
    m_client->SetWatchReconnect(true);
    ASSERT_TRUE(m_client->Connect("10.0.0.1", 9001, false));
    EXPECT_FALSE(m_client->ConnectWatcher().Enable());
    EXPECT_EQ(m_hooks.waitUi.back(), (std::pair<std::string, uint32_t>{"show", WaitUISeq::LOGINWORLD_SEQID}));
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusInit);
    m_socket->Raise(ClientSocketEventType::EventConnected);
    EXPECT_EQ(m_hooks.waitUi.back(), (std::pair<std::string, uint32_t>{"fin", WaitUISeq::LOGINWORLD_SEQID}));
    // The order matters here: the client reports the enter with the hooks' uin first and the
    // connection after it.
    EXPECT_EQ(m_hooks.calls, (std::vector<std::string>{"enter:4242", "connected"}));

    m_hooks.calls.clear();
    m_hooks.inBattle = true;
    // Takes no address, since it uses the host and port kept from the last Connect. The status is
    // now StatusReconnect, from which the connected event derives its ":reconnect" mark.
    m_client->Reconnect();
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusReconnect);
    EXPECT_EQ(m_hooks.waitUi.back().first, "tip:" + TextOf(TextDefine::ID_TIPS_RECONNECTING));
    m_socket->Raise(ClientSocketEventType::EventConnected);
    EXPECT_EQ(m_hooks.calls, (std::vector<std::string>{"pause", "enter:4242", "connected:reconnect"}));
    EXPECT_EQ(m_client->LastHost(), "10.0.0.1");
    EXPECT_EQ(m_client->LastPort(), 9001);

    m_client->Shutdown();
    // A shutdown asked for by the caller ends in StatusInit, not in StatusClose as a lost
    // connection does.
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusInit);
}

TEST_F(GameClientTest, AFailedConnectAndARefusedStartAreBothReportedOnce) {
    ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000, false));
    // Here Connect has succeeded and the failure comes later as an event; below, the socket
    // refuses the start and Connect itself returns false. Each road must give exactly one tip,
    // hence 1 and then 2.
    m_socket->Raise(ClientSocketEventType::EventConnectFail);
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusClose);
    EXPECT_EQ(m_client->LastNetErrCode(), 1);
    EXPECT_EQ(m_hooks.CountTips(TextOf(TextDefine::ID_TIPS_LOGIN_SVR_FAILED)), 1u);
    EXPECT_TRUE(LogHas("Client connect failed: 1,"));

    m_socket->connectResult = false;
    m_hooks.waitUi.clear();
    EXPECT_FALSE(m_client->Connect("127.0.0.1", 9000, false));
    EXPECT_EQ(m_hooks.CountTips(TextOf(TextDefine::ID_TIPS_LOGIN_SVR_FAILED)), 2u);
    // The overlay is opened before the socket is asked, so a refused start has to close it again.
    EXPECT_EQ(m_hooks.waitUi.back(), (std::pair<std::string, uint32_t>{"fin", WaitUISeq::LOGINWORLD_SEQID}));
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusClose);
}

TEST_F(GameClientTest, AReconnectBeforeAnyConnectOnlyShowsATip) {
    m_client->Reconnect();
    EXPECT_EQ(m_hooks.tips, (std::vector<std::string>{"Invalid reconnect param"}));
    // Without a host and port from an earlier Connect there is nothing to dial, so the socket is
    // not touched and the status stays as it was.
    EXPECT_EQ(m_socket->connectCount, 0);
    EXPECT_EQ(m_client->Status(), GameClientStatus::StatusInit);
}

TEST_F(GameClientTest, MiniPackagesTravelUnderTheFourByteKey) {
    Entered();
    m_client->RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES, Recorder("login"));
    auto mini = ProtoUtil::BuildMiniMsg(netMacros::CS_CMD_ACT_LOGIN_RES);
    m_socket->Deliver(StandIn::FrameMini(StandIn::GameServerStandIn::Pack(*mini), 0, 0));
    Frame(0);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"login:0+pkg"}));

    // Set in the fixture and in the client alike, so that the packet can be read back with the key
    // it was written with.
    m_simpleKey = 0x0BADF00Du;
    m_client->SetSimpleEncKey(m_simpleKey);
    ASSERT_TRUE(m_client->SendCSMsg(*mini));
    const std::vector<uint8_t>& packet = m_socket->sent.back();
    // The second magic byte is what marks a mini packet.
    EXPECT_EQ(packet[1], 0x46);
    auto read = StandIn::Unframe(packet, kPlatformKey, m_simpleKey);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->crcOk);
    EXPECT_EQ(read->package, StandIn::GameServerStandIn::Pack(*mini));
}

TEST_F(GameClientTest, NetworkTypeAndLogFilter) {
    struct Case {
        Engine::NetworkReachability reach;
        int32_t type;
    } cases[] = {{Engine::NetworkReachability::ReachableViaLocalAreaNetwork, 1},
                 {Engine::NetworkReachability::ReachableViaCarrierDataNetwork, 2},
                 {Engine::NetworkReachability::NotReachable, 0}};
    for (const Case& c : cases) {
        Engine::Application::SetInternetReachability(c.reach);
        EXPECT_EQ(GameClient::GetNetworkType(), c.type);
    }
    // At level 31 the answer depends on the command: 4316 is logged while 2009 and 4308 are
    // ignored. At level 20 even 4316 is ignored.
    DLogger::SetLevel(31);
    EXPECT_FALSE(GameClient::IsIgnorLog(4316));
    EXPECT_TRUE(GameClient::IsIgnorLog(2009));
    EXPECT_TRUE(GameClient::IsIgnorLog(4308));
    DLogger::SetLevel(20);
    EXPECT_TRUE(GameClient::IsIgnorLog(4316));
    EXPECT_TRUE(WaitingCmd::IsWaittingCmd(4317));
    EXPECT_FALSE(WaitingCmd::IsWaittingCmd(2010));
}

}  // namespace
}  // namespace KyvGame
