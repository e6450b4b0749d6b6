// The relay client against the loopback relay server over real UDP, on an injected clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/input/FrameCmdUtil.h"
#include "battle/relay/BattleClient.h"
#include "battle/relay/BattleRelayInput.h"
#include "battle/relay/RelayBattleTestUtil.h"
#include "battle/relay/RelayTestUtil.h"
#include "core/app/LogTestSinks.h"
#include "testing/relay/FakeRelayServer.h"

namespace BattleCore {
namespace {

using ::testing::ElementsAre;
using testing::FakeRelayServer;
using testing::ManualHostClock;

constexpr uint32_t kRoom = 77;
constexpr uint32_t kSeq = 3;
constexpr uint64_t kRole = 424242;

// Puts a client and the loopback server in one thread, so nothing moves unless a test pumps them,
// and client time moves only when a test changes clock.now.
class RelayLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
        client.RegEventHandle([this](ClientSocketEventType type, int32_t code) {
            events.emplace_back(static_cast<int>(type), code);
        });
    }
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    // Looks through all messages the sink holds, so a match logged by an earlier step counts too.
    bool Logged(const std::string& text) const {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Polls server and client until `done`, in a bounded number of rounds; no time passes.
    bool PumpUntil(const std::function<bool()>& done) {
        // Datagrams take real time to arrive even on loopback while the injected clock stands
        // still, hence the generous number of rounds before giving up.
        for (int i = 0; i < 20000; ++i) {
            server.Poll();
            client.Update();
            client.LateUpdate();
            if (done()) return true;
        }
        return false;
    }
    // Polls a fixed number of rounds, for what must not happen.
    void Pump(int rounds = 200) {
        // LateUpdate alone is enough for the client to read what has arrived: the refusal warnings
        // are expected after this loop.
        for (int i = 0; i < rounds; ++i) {
            server.Poll();
            client.LateUpdate();
        }
    }
    bool Connect() {
        return client.Connect(1.0f / 60, store, "127.0.0.1", server.Port(), kRoom, kSeq, kRole, 2.0f);
    }
    void EnterBattle() {
        ASSERT_TRUE(Connect());
        ASSERT_TRUE(PumpUntil([this] { return client.Status() == BattleClientStatus::StatusConnected; }));
        // Ready is sent only once the login has been answered. Its 0 becomes the server's
        // acknowledged frame, so the first Tick broadcasts from frame 1.
        ASSERT_TRUE(client.SendReadyBattleData(0));
        ASSERT_TRUE(PumpUntil([this] { return client.IsReady(); }));
    }

    KyvGame::testing::RecordingBLogSink* sink = nullptr;
    // kRole comes first in the list, which is why the login gives this client player id 1.
    FakeRelayServer server{kRoom, kSeq, 15, {kRole, kRole + 1}};
    ManualHostClock clock;
    RelayFrameDataSet store{30};
    BattleClient client{clock};
    std::vector<std::pair<int, int32_t>> events;
};

TEST_F(RelayLoopbackTest, LoginReadyAndFramesRunInTheBattle) {
    EnterBattle();
    EXPECT_THAT(events, ElementsAre(std::pair<int, int32_t>{0, 0}));
    EXPECT_EQ(client.PlayerId(), 1);
    // Each server frame fills two client frames, so one frame queues 2 and two frames queue 4 in
    // the checks below.
    EXPECT_EQ(store.ClientFrameBuffCount(), 2);

    // The battle: two players, the relay's player ids as battle player ids; its level ends in frame 4.
    testing::RelayBattle battle(client, store, 4);
    battle.param.m_playerCreateParam[0].roleId = kRole;
    battle.param.AddPlayerCreateParam(battle.param.m_playerCreateParam[0]);
    battle.param.m_playerCreateParam[1].roleId = kRole + 1;
    ASSERT_TRUE(battle.Start());
    BattleRelayInput& input = battle.input;
    BattlePlayer& me = *battle.context->playerMgr->GetPlayerByIdx(0);

    // A local pick goes out with the next flush and comes back in server frame 1.
    input.SendSelectHeroCmd(me, 1001);
    input.SendSelectHeroCmd(me, 1002);  // replaces the first before the flush
    // PumpUntil does not advance the clock, so it is moved by hand before waiting for the client's
    // sync.
    clock.now += 0.05f;
    ASSERT_TRUE(PumpUntil([this] { return server.CountReceived(netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ) > 0; }));
    server.Tick();
    // The first Tick took the pick into frame 1, so frame 2 has no commands. No Poll runs in
    // between, so this broadcast carries frame 1 again; the expected 4 counts it once.
    server.Tick();
    ASSERT_TRUE(PumpUntil([this] { return store.FrameCountInQueue() == 4; }));

    // Eight steps are more than the four queued frames need, so the check that follows also shows
    // that the battle stops at frame 4.
    for (int i = 0; i < 8; ++i) {
        clock.now += 1.0f / 30;
        ++clock.frame;
        battle.HostFrame(clock.now);
    }
    EXPECT_EQ(battle.step.CurrFrameId(), 4u);
    const InputCmdFrameData* first = battle.RecordedFrame(1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->m_listCmd.size(), 1u);
    ASSERT_TRUE(first->m_listCmd[0]->Data.SelectHero);
    EXPECT_EQ(first->m_listCmd[0]->Data.SelectHero->HeroId, 1002u);
    EXPECT_EQ(battle.RecordedFrame(2, 1), nullptr);

    // Received frames are acknowledged with the last one held in order.
    clock.now += 0.05f;
    // The count is taken first because the syncs already recorded may carry an older
    // acknowledgement; only a newer one shows the frames received since.
    const size_t syncs = server.CountReceived(netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ);
    ASSERT_TRUE(PumpUntil(
        [&] { return server.CountReceived(netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ) > syncs; }));
    // The acknowledgement counts server frames, whatever the field's name says: 2 here, although
    // four client frames were queued.
    EXPECT_EQ(server.LastReceived(netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ)->Body.RelaySyncFrameDataReq()
                  ->RevClientFrameID,
              2u);

    // After the battle the client leaves the room.
    ASSERT_TRUE(battle.battle->HasBattleProcessFinish());
    input.LateUpdate();
    ASSERT_TRUE(PumpUntil([this] { return server.CountReceived(netMacros::CS_CMD_RELAY_CLOSE_REQ) == 1; }));
    EXPECT_EQ(server.LastReceived(netMacros::CS_CMD_RELAY_CLOSE_REQ)->Body.RelayCloseReq()->Reason, 1);
    // The server has no answer for a close request, so the client returns to this state without
    // waiting for one.
    EXPECT_EQ(client.Status(), BattleClientStatus::StatusInit);
}

TEST_F(RelayLoopbackTest, TheLoginIsGivenUpWithoutAnAnswer) {
    server.autoAnswer = false;
    ASSERT_TRUE(Connect());
    for (int step = 1; step <= 1000; ++step) {
        // Computed from the step rather than added up, so rounding errors do not build up. The
        // clock runs from 10.01 to 20.
        clock.now = 10.0f + 0.01f * static_cast<float>(step);
        server.Poll();
        client.Update();
    }
    // Picks up a request the last Update may have sent, so the count is complete. Requests are
    // recorded even with autoAnswer off.
    server.Poll();
    EXPECT_EQ(server.CountReceived(netMacros::CS_CMD_RELAY_LOGIN_ROOM_REQ), 4u);
    // A single event shows that the client reports the failure once and never reports a
    // connection.
    EXPECT_THAT(events, ElementsAre(std::pair<int, int32_t>{2, 0}));
}

TEST_F(RelayLoopbackTest, RefusedDatagramsLeaveTheStoreAlone) {
    EnterBattle();
    // The cases below each change this one valid datagram, apart from the two-byte one and the one
    // built for another room. Byte 0 is the magic (66 passes, 65 does not), byte 1 the command (4
    // here), and byte 3 belongs to the length.
    const std::vector<uint8_t> good = testing::Broadcast(kRoom, kSeq, 1, {1});
    auto with = [&good](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* warning;
    };
    const Case cases[] = {
        {"bad magic", with(0, 65), "unpack udp magic failed: 65"},
        {"short", {66, 4}, "unpack udp data failed: -7"},
        {"shorter than its length", truncated, "unpack udp data failed: -7, cmd: 4"},
        {"length below the head", with(3, 2), "unpack udp data failed: -6, cmd: 4"},
        {"unknown command", with(1, 99), "unknown udp cmd: 99"},
        {"wrong room", testing::Broadcast(kRoom + 1, kSeq, 1, {1}), "invlaid broadcast room info"},
    };
    for (const Case& c : cases) {
        server.Send(c.bytes);
        Pump();
        // The warning proves that the datagram arrived and was refused; an empty queue alone could
        // also mean that it never came.
        EXPECT_TRUE(Logged(c.warning)) << c.name;
        EXPECT_EQ(store.FrameCountInQueue(), 0) << c.name;
    }

    // A good broadcast from another port, or from another address with the server's port, is not
    // taken either.
    const boost::asio::ip::address loopback = boost::asio::ip::make_address("127.0.0.1");
    // Port 0 makes the system pick a free port, which differs from the server's because that one
    // is in use on this address.
    ASSERT_TRUE(server.SendFrom(FakeRelayServer::Endpoint(loopback, 0), good));
    if (!server.SendFrom(FakeRelayServer::Endpoint(boost::asio::ip::make_address("127.0.0.2"), server.Port()), good)) {
        GTEST_LOG_(INFO) << "127.0.0.2 not bindable here; the address check is covered by the port check";
    }
    Pump();
    EXPECT_EQ(store.FrameCountInQueue(), 0);

    // The same bytes are taken when they come from the server's own socket, so the two refusals
    // just before were due to the sender and not to the content.
    server.Send(good);
    ASSERT_TRUE(PumpUntil([this] { return store.FrameCountInQueue() == 2; }));
    EXPECT_TRUE(client.IsReady());
}

}  // namespace
}  // namespace BattleCore
