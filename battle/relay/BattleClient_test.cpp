/*
 * Feeds the relay client server datagrams and checks what it sends back, how its status moves and
 * what reaches the frame store. Time is a number set by the test, so resends and timeouts fire
 * only when an Update runs after the clock has moved. The usual path is login, ready, admission to
 * the battle, then broadcasts in and flushes out; Login and Admit bring a harness to the stage a
 * case needs. Tests that need an untouched client build a RelayHarness of their own, while log
 * checks go through the one sink of the fixture. Each server frame counts as two client frames in
 * the expected queue sizes.
 */
#include "battle/relay/BattleClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/input/FrameCmdUtil.h"
#include "battle/relay/RelayTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using ::testing::ElementsAre;
using namespace testing;

using Status = BattleClientStatus;
// The log text expected in RefusedLoginsReportAndKeepConnecting spells these out as room 5 and
// sequence 1, so changing them in the harness breaks that check.
constexpr uint32_t kRoom = RelayHarness::kRoom;
constexpr uint32_t kSeq = RelayHarness::kSeq;
constexpr uint64_t kRole = RelayHarness::kRole;
constexpr int kLogin = netMacros::CS_CMD_RELAY_LOGIN_ROOM_REQ;
constexpr int kSync = netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ;
constexpr int kReady = netMacros::CS_CMD_RELAY_READY_BATTLE_REQ;
constexpr int kClose = netMacros::CS_CMD_RELAY_CLOSE_REQ;

// Holds a relay harness, the recorded connect events and the log sink. GoogleTest builds a new
// fixture for each test, so client state and events do not carry over.
class BattleClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
        // Registered before any login, so this recorder runs ahead of callbacks a test adds later.
        // The type is kept as an int: 0 is connected, 1 is a failed connect, 2 is a timeout.
        relay.client.RegEventHandle([this](ClientSocketEventType type, int32_t code) {
            events.emplace_back(static_cast<int>(type), code);
        });
    }
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    // Searches for a substring in everything the sink holds, so a match shows neither how often
    // nor when the text was logged. A text contained in an earlier message would match that one
    // too.
    bool Logged(const std::string& text) const {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Sets the clock before the single Update, so the client sees one jump rather than the time
    // between. A case that depends on repeated timers has to step in small amounts.
    void At(float now) {
        relay.clock.now = now;
        relay.client.Update();
    }
    // The hero id only marks the command, so that a test can tell which of several commands of
    // this type was sent.
    std::unique_ptr<BattleFrameCmd> Pick(uint32_t hero) {
        auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);
        cmd->Data.SelectHero->HeroId = hero;
        return cmd;
    }

    KyvGame::testing::RecordingBLogSink* sink = nullptr;
    RelayHarness relay;
    std::vector<std::pair<int, int32_t>> events;
};

TEST_F(BattleClientTest, LoginJoinsTheRoom) {
    ASSERT_TRUE(relay.Connect());
    EXPECT_EQ(relay.client.Status(), Status::StatusConnecting);
    auto login = relay.socket->LastSent(kLogin);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->Body.RelayLoginRoomReq()->RoomInfo.RoomID, kRoom);
    EXPECT_EQ(login->Body.RelayLoginRoomReq()->RoomInfo.RoomSeq, kSeq);
    EXPECT_EQ(login->Body.RelayLoginRoomReq()->RoleID, kRole);

    relay.Receive(LoginRes(kRoom, kSeq, 15, kRole, 7));
    EXPECT_EQ(relay.client.Status(), Status::StatusConnected);
    EXPECT_TRUE(relay.client.IsConnected());
    EXPECT_EQ(relay.client.PlayerId(), 7);
    // The server runs at 15 frames per second and the battle at 30, so 30 / 15 = 2 client frames
    // are made from each server frame.
    EXPECT_EQ(relay.store.ClientFrameBuffCount(), 2);
    EXPECT_EQ(relay.store.GetRoleId(7), kRole);
    EXPECT_THAT(events, ElementsAre(std::pair<int, int32_t>{0, 0}));
    EXPECT_EQ(relay.client.CurPing(), 20);
    EXPECT_TRUE(Logged("relay connected ok...."));
}

// With a timeout of 2 s and three resends, logins go out at 0, 2, 4 and 6 s, and the last one runs
// out at 8 s. Only then is the timeout event raised and the socket closed.
TEST_F(BattleClientTest, LoginIsResentThreeTimesThenGivenUp) {
    relay.Connect();
    std::vector<float> sentAt = {0};
    float gaveUpAt = -1;
    // Steps of 10 ms over 10 s let each timer fire close to its due time; the tolerance of 0.05 s
    // absorbs the step and float rounding.
    for (int step = 1; step <= 1000; ++step) {
        const size_t before = relay.socket->CountSent(kLogin);
        At(10.0f + 0.01f * static_cast<float>(step));
        if (relay.socket->CountSent(kLogin) > before) sentAt.push_back(relay.clock.now - 10.0f);
        if (gaveUpAt < 0 && !events.empty()) gaveUpAt = relay.clock.now - 10.0f;
    }
    ASSERT_EQ(sentAt.size(), 4u);
    for (size_t i = 0; i < sentAt.size(); ++i) EXPECT_NEAR(sentAt[i], 2.0f * i, 0.05f) << i;
    EXPECT_NEAR(gaveUpAt, 8.0f, 0.05f);
    EXPECT_THAT(events, ElementsAre(std::pair<int, int32_t>{2, 0}));
    EXPECT_EQ(relay.client.Status(), Status::StatusInit);
    EXPECT_EQ(relay.socket->closes, 1);
    // Closed: updates do nothing until the next connect.
    const size_t sent = relay.socket->sent.size();
    At(30.0f);
    EXPECT_EQ(relay.socket->sent.size(), sent);
}

// A login answer that cannot be used raises a connect failure but leaves the status at connecting,
// so a later answer or resend can still succeed.
TEST_F(BattleClientTest, RefusedLoginsReportAndKeepConnecting) {
    struct Case {
        const char* name;
        std::vector<uint8_t> answer;
        int32_t code;
    };
    // Rate failures carry code 0, the same code as a successful login, so a listener has to look
    // at the event type first. A rate of 31 fails because it exceeds the battle's 30.
    const Case cases[] = {
        {"refused", LoginRes(kRoom, kSeq, 15, kRole, 1, 5), 5},
        {"another room", LoginRes(kRoom + 1, kSeq, 15, kRole, 1), BattleClient::ID_ERROR_RELAY_ROOM_NOTMATCH},
        {"another room sequence", LoginRes(kRoom, kSeq + 1, 15, kRole, 1), BattleClient::ID_ERROR_RELAY_ROOM_NOTMATCH},
        {"no server rate", LoginRes(kRoom, kSeq, 0, kRole, 1), 0},
        {"server faster than the battle", LoginRes(kRoom, kSeq, 31, kRole, 1), 0},
    };
    for (const Case& c : cases) {
        // The same client is connected again for each case, so the events of the previous case
        // must go before exactly one is expected.
        events.clear();
        relay.Connect();
        relay.Receive(c.answer);
        EXPECT_EQ(relay.client.Status(), Status::StatusConnecting) << c.name;
        EXPECT_THAT(events, ElementsAre(std::pair<int, int32_t>{1, c.code})) << c.name;
    }
    EXPECT_TRUE(Logged("connect kcp result failed: 5"));
    EXPECT_TRUE(Logged("CompareRoomInfo failed, roomId:[5][6] SeqID:[1][1]"));
    EXPECT_TRUE(Logged("relay login answer with server fps 31 for a battle of 30 fps"));
}

TEST_F(BattleClientTest, EmptyServerOrNoSocketFailsTheConnect) {
    EXPECT_FALSE(relay.client.Connect(0.02f, relay.store, "", 7000, kRoom, kSeq, kRole, 2));
    EXPECT_TRUE(Logged("invalid server address"));
    relay.socket->createOk = false;
    EXPECT_FALSE(relay.Connect());
    EXPECT_TRUE(Logged("socket create error"));
    // Still connecting: the timer goes on resending the login.
    EXPECT_EQ(relay.client.Status(), Status::StatusConnecting);
}

// The ready request repeats every 0.2 s until the server admits the player: after the send at 10
// s, 10.15 is too early and 10.25 brings the second.
TEST_F(BattleClientTest, ReadyIsRepeatedUntilAnswered) {
    relay.Login();
    EXPECT_FALSE(relay.client.IsFirstTryReady());
    ASSERT_TRUE(relay.client.SendReadyBattleData(0));
    EXPECT_TRUE(relay.client.IsFirstTryReady());
    auto ready = relay.socket->LastSent(kReady);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->Body.ReadyBattleReq()->RoomPlayerID, RelayHarness::kPlayId);
    EXPECT_EQ(ready->Body.ReadyBattleReq()->ClientFrameId, 0u);
    At(10.15f);
    EXPECT_EQ(relay.socket->CountSent(kReady), 1u);
    At(10.25f);
    EXPECT_EQ(relay.socket->CountSent(kReady), 2u);

    // Of the room statuses answered here, 2 marks the client as waiting for others, 4 leaves it
    // waiting, and 3 lets it in.
    relay.Receive(ReadyRes(kRoom, kSeq, 2, 0, 0));
    EXPECT_TRUE(relay.client.IsWaitOtherReady());
    relay.Receive(ReadyRes(kRoom, kSeq, 4, 0, 0));
    EXPECT_EQ(relay.client.Status(), Status::StatusWaitBattle);
    relay.Receive(ReadyRes(kRoom + 1, kSeq, 3, 0, 0));  // another room: ignored
    EXPECT_EQ(relay.client.Status(), Status::StatusWaitBattle);
    relay.Receive(ReadyRes(kRoom, kSeq, 3, 0, 10));
    EXPECT_TRUE(relay.client.IsReady());
    EXPECT_TRUE(relay.client.SendFrameCmdData(*Pick(1)));
}

// The lag is the server frame minus the client frame of the answer. 150 - 100 = 50 is still within
// the entry limit and goes straight to battle, while 151 - 100 = 51 starts catch-up. An answer
// naming client frame 101 when only 100 are held is rejected and the client keeps waiting.
TEST_F(BattleClientTest, ReadyAnswersDecideBetweenBattleAndCatchUp) {
    struct Case {
        uint32_t clientFrame;
        uint32_t serverFrame;
        Status status;
    };
    for (const Case& c : {Case{100, 150, Status::StatusBattle}, Case{100, 151, Status::StatusWaitTraceReady},
                          Case{101, 101, Status::StatusWaitBattle}}) {
        RelayHarness h;
        h.Login();
        h.Hold(1, 100);
        ASSERT_EQ(h.store.RecvedRunSvrFrameId(), 100u);
        h.client.SendReadyBattleData(100);
        h.Receive(ReadyRes(kRoom, kSeq, 3, c.clientFrame, c.serverFrame));
        EXPECT_EQ(h.client.Status(), c.status) << c.serverFrame;
    }
    EXPECT_TRUE(Logged("invalid ready res clientId[101], latest client[100]"));
}

// A non-zero result finishes with a ready error even though the room status is 3, the one that
// would admit the player. With result 0, statuses 6 and 1 finish the battle as a closed room.
TEST_F(BattleClientTest, ReadyRefusalsAndClosedRoomsFinish) {
    struct Case {
        std::vector<uint8_t> answer;
        BattleClientFinishReason reason;
    };
    const Case cases[] = {
        {ReadyRes(kRoom, kSeq, 3, 0, 0, 1), BattleClientFinishReason::SvrRoomReadyError},
        {ReadyRes(kRoom, kSeq, 6, 0, 0), BattleClientFinishReason::SvrRoomStatusFinish},
        {ReadyRes(kRoom, kSeq, 1, 0, 0), BattleClientFinishReason::SvrRoomStatusFinish},
    };
    for (const Case& c : cases) {
        RelayHarness h;
        h.Login();
        h.client.SendReadyBattleData(0);
        h.Receive(c.answer);
        EXPECT_EQ(h.client.Status(), Status::StatusFinish);
        EXPECT_EQ(h.client.FinishReason(), c.reason);
    }
}

TEST_F(BattleClientTest, BroadcastsFillTheStoreAndAreAcknowledged) {
    relay.Admit();
    relay.Receive(Broadcast(kRoom, kSeq, 3, {1, 2, 3}, 1));
    // Three server frames at two client frames each give six in the queue, while the
    // acknowledgement list counts server frames and holds three.
    EXPECT_EQ(relay.store.FrameCountInQueue(), 6);
    EXPECT_EQ(relay.store.SvrFrameId, 3u);
    EXPECT_EQ(relay.client.ToRelayFrameSize(), 3);
    EXPECT_EQ(relay.client.RecvStat().m_thisSecMaxFrameOnce, 3);

    At(10.02f);  // the first flush
    auto sync = relay.socket->LastSent(kSync);
    ASSERT_NE(sync, nullptr);
    const CSRelaySyncFrameDataReq& req = *sync->Body.RelaySyncFrameDataReq();
    EXPECT_EQ(req.RoomInfo.RoomID, kRoom);
    EXPECT_EQ(req.RoomPlayerID, RelayHarness::kPlayId);
    EXPECT_EQ(req.RevClientFrameID, 3u);
    EXPECT_EQ(req.FrameData.FrameCmdCount, 0);
    EXPECT_EQ(req.ClientRunFrameID, 0u);
    // The flush empties the acknowledgement list, so the sizes checked below come from later
    // broadcasts alone.
    EXPECT_EQ(relay.client.ToRelayFrameSize(), 0);

    // Frames already held are acknowledged again and otherwise ignored.
    relay.Receive(Broadcast(kRoom, kSeq, 3, {2, 3}));
    EXPECT_EQ(relay.store.FrameCountInQueue(), 6);
    EXPECT_EQ(relay.client.ToRelayFrameSize(), 2);
    // No second flush within the shortest interval.
    At(10.025f);
    // 10.025 is 5 ms after the flush at 10.02 and is held back; 10.04 is 20 ms after it and goes
    // out.
    EXPECT_EQ(relay.socket->CountSent(kSync), 1u);
    At(10.04f);
    EXPECT_EQ(relay.socket->CountSent(kSync), 2u);

    // A frame the store cannot take makes a flush go out but is not reported as received.
    relay.Receive(Broadcast(kRoom, kSeq, 3000, {3000}));
    // The frame number enters the acknowledgement list before it is known whether the store keeps
    // it, which is why a flush follows although the reported frame stays 3.
    EXPECT_EQ(relay.client.ToRelayFrameSize(), 1);
    At(10.06f);
    ASSERT_EQ(relay.socket->CountSent(kSync), 3u);
    EXPECT_EQ(relay.socket->LastSent(kSync)->Body.RelaySyncFrameDataReq()->RevClientFrameID, 3u);
    EXPECT_EQ(relay.store.WaitCount(), 0);
}

TEST_F(BattleClientTest, ABroadcastForAnotherRoomIsIgnored) {
    relay.Admit();
    relay.Receive(Broadcast(kRoom + 1, kSeq, 3, {1}));
    EXPECT_EQ(relay.store.FrameCountInQueue(), 0);
    EXPECT_TRUE(Logged("invlaid broadcast room info"));
    // Outside the battle broadcasts are not taken at all.
    RelayHarness h;
    h.Login();
    h.Receive(Broadcast(kRoom, kSeq, 1, {1}));
    EXPECT_EQ(h.store.FrameCountInQueue(), 0);
}

// A second command of a type replaces the first in its place, so hero 2 is sent in the first slot
// and the auto attack state follows it. The flush leaves nothing pending.
TEST_F(BattleClientTest, LocalCommandsAreCoalescedPerType) {
    EXPECT_FALSE(relay.client.SendFrameCmdData(*Pick(1)));  // not in battle
    relay.Admit();
    EXPECT_TRUE(relay.client.SendFrameCmdData(*Pick(1)));
    EXPECT_TRUE(relay.client.SendFrameCmdData(*Pick(2)));
    auto autoAtk = BuildFrameCmdData(FrameCmdType::FRAME_CMD_AUTO_ATK_STATE);
    EXPECT_TRUE(relay.client.SendFrameCmdData(*autoAtk));
    EXPECT_EQ(relay.client.PendingCmdCount(), 2);
    At(10.02f);
    auto sync = relay.socket->LastSent(kSync);
    ASSERT_NE(sync, nullptr);
    const CSRelayOnePlayerFrameCmd& sent = sync->Body.RelaySyncFrameDataReq()->FrameData;
    ASSERT_EQ(sent.FrameCmdCount, 2);
    EXPECT_EQ(sent.FrameCmdData[0].Type, 8);
    EXPECT_EQ(sent.FrameCmdData[0].Data.SelectHero->HeroId, 2u);
    EXPECT_EQ(sent.FrameCmdData[1].Type, 10);
    // The frame data carries no player id of its own; the request around it names the player in
    // RoomPlayerID.
    EXPECT_EQ(sent.PlayerID, 0);
    EXPECT_EQ(relay.client.PendingCmdCount(), 0);
}

// The wire limit of 128 bytes includes the terminator, leaving 127 for the text. The refused
// command takes no pending slot, so the flush holds just the hero pick and the shorter text.
TEST_F(BattleClientTest, AGmTextTooLongToPackIsNotQueued) {
    relay.Admit();
    auto gm = BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM);
    gm->Data.Gm->GmString = std::string(128, 'g');
    EXPECT_FALSE(relay.client.SendFrameCmdData(*gm));
    EXPECT_TRUE(Logged("gm cmd of 128 bytes not sent, at most 127"));
    EXPECT_TRUE(relay.client.SendFrameCmdData(*Pick(4)));
    gm->Data.Gm->GmString = std::string(127, 'g');
    EXPECT_TRUE(relay.client.SendFrameCmdData(*gm));
    At(10.02f);
    auto sync = relay.socket->LastSent(kSync);
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->Body.RelaySyncFrameDataReq()->FrameData.FrameCmdCount, 2);
}

// Types 0 to 8 are nine kinds against eight slots. The ninth makes SendFrameCmdData flush by
// itself, with no Update in between, and then waits alone for the next flush.
TEST_F(BattleClientTest, ANinthKindOfCommandFlushesTheEightHeld) {
    relay.Admit();
    for (uint8_t type = 0; type <= 8; ++type) {
        EXPECT_TRUE(relay.client.SendFrameCmdData(*BuildFrameCmdData(static_cast<FrameCmdType>(type))));
    }
    ASSERT_EQ(relay.socket->CountSent(kSync), 1u);
    EXPECT_EQ(relay.socket->LastSent(kSync)->Body.RelaySyncFrameDataReq()->FrameData.FrameCmdCount, 8);
    EXPECT_EQ(relay.client.PendingCmdCount(), 1);
}

TEST_F(BattleClientTest, CatchUpEndsWithinTwentyClientFrames) {
    for (uint32_t running : {101u, 100u}) {
        RelayHarness h;
        // Admission at client frame 0 and server frame 100 is a lag of 100, above the limit of 50,
        // so the client starts in catch-up, where local commands are refused.
        h.Admit(0, 100);
        ASSERT_TRUE(h.client.IsTraceReady());
        EXPECT_FALSE(h.client.SendFrameCmdData(*Pick(1)));
        h.Hold(1, 50);
        // The comparison is strict: running frame 101 leaves 120 - 101 = 19 frames and ends
        // catch-up, while frame 100 leaves exactly 20 and does not.
        h.store.GetFrameData(running);
        h.Receive(Broadcast(kRoom, kSeq, 60, {51}));
        // 2 x 60 = 120 client frames against the frame running plus 20.
        EXPECT_EQ(h.client.IsReady(), running == 101u) << running;
    }
}

// Silence has two stages: 2 s without a broadcast starts a re-ready, and 2 s of unanswered
// re-ready makes the client offline.
TEST_F(BattleClientTest, SilenceReReadiesThenGoesOffline) {
    relay.Admit();
    relay.Receive(Broadcast(kRoom, kSeq, 1, {1}));
    At(11.0f);
    EXPECT_TRUE(relay.client.IsReady());
    const size_t readies = relay.socket->CountSent(kReady);
    At(12.01f);  // 2 s without a broadcast
    EXPECT_EQ(relay.client.Status(), Status::StatusWaitBattle);
    EXPECT_TRUE(relay.client.IsOfflineAndAutoConnecting());
    At(12.02f);  // the ready request goes at once, with the last server frame held
    EXPECT_EQ(relay.socket->CountSent(kReady), readies + 1);
    EXPECT_EQ(relay.socket->LastSent(kReady)->Body.ReadyBattleReq()->ClientFrameId, 1u);
    // The re-ready began at 12.01, so 2.04 s have passed and the wait is over. From here the
    // client sends no ready requests on its own.
    At(14.05f);
    EXPECT_TRUE(relay.client.IsOfflined());
    const size_t offlineReadies = relay.socket->CountSent(kReady);
    At(15.0f);
    EXPECT_EQ(relay.socket->CountSent(kReady), offlineReadies);
    // Sends the ready request itself, without waiting for an Update, and puts the client back into
    // the waiting state.
    relay.client.TryReReadyFromOffline();
    EXPECT_EQ(relay.client.Status(), Status::StatusWaitBattle);
    EXPECT_EQ(relay.socket->CountSent(kReady), offlineReadies + 1);
}

// The room status in the notice decides: 3 sends the player back to waiting, 5 leaves the wait as
// it is, and 7 finishes the battle. A notice for another room changes nothing.
TEST_F(BattleClientTest, NeedReReadyNotices) {
    relay.Admit();
    relay.client.SendFrameCmdData(*Pick(1));
    relay.Receive(NeedReReady(kRoom + 1, kSeq, 3));
    EXPECT_TRUE(relay.client.IsReady());
    relay.Receive(NeedReReady(kRoom, kSeq, 3));
    EXPECT_EQ(relay.client.Status(), Status::StatusWaitBattle);
    EXPECT_EQ(relay.client.PendingCmdCount(), 0);  // leaving the battle drops them
    relay.Receive(NeedReReady(kRoom, kSeq, 5));
    EXPECT_EQ(relay.client.Status(), Status::StatusWaitBattle);
    relay.Receive(NeedReReady(kRoom, kSeq, 7));
    EXPECT_EQ(relay.client.Status(), Status::StatusFinish);
    EXPECT_EQ(relay.client.FinishReason(), BattleClientFinishReason::SvrRoomStatusFinish);
}

TEST_F(BattleClientTest, UndecodableDatagramsAreDropped) {
    relay.Admit();
    std::vector<uint8_t> good = Broadcast(kRoom, kSeq, 1, {1});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* warning;
    };
    // Each broken datagram is the valid broadcast with its head altered: byte 0 is the magic, byte
    // 1 the command, and bytes 2 and 3 the length with the high byte first.
    std::vector<uint8_t> magic = good;
    magic[0] = 65;
    std::vector<uint8_t> longLen = good;
    longLen[3] = static_cast<uint8_t>(good.size() + 1);
    std::vector<uint8_t> shortLen = good;
    shortLen[2] = 0;
    shortLen[3] = 3;
    std::vector<uint8_t> unassigned = good;
    unassigned[1] = 5;
    std::vector<uint8_t> unknown = good;
    unknown[1] = 13;
    // The three-byte case must stay ahead of the one after it, whose message contains its expected
    // text; Logged would otherwise match the later message. Command 5 lies inside the 13-slot
    // package cache but has no package, and 13 is the first id past its end.
    const Case cases[] = {
        {"magic 65", magic, "unpack udp magic failed: 65"},
        {"shorter than a head", {66, 4, 0}, "unpack udp data failed: -7"},
        {"shorter than its length", longLen, "unpack udp data failed: -7, cmd: 4"},
        {"length below the head", shortLen, "unpack udp data failed: -6, cmd: 4"},
        {"command 5", unassigned, "unknown udp cmd: 5"},
        {"command 13", unknown, "unknown udp cmd: 13"},
    };
    for (const Case& c : cases) {
        relay.Receive(c.bytes);
        EXPECT_EQ(relay.store.FrameCountInQueue(), 0) << c.name;
        EXPECT_TRUE(Logged(c.warning)) << c.name;
    }
    // The same broadcast unaltered is still taken and gives two client frames, so the refusals
    // above came from the altered bytes and left the client working.
    relay.Receive(good);
    EXPECT_EQ(relay.store.FrameCountInQueue(), 2);
}

// Only a close for a finished battle is announced to the server, with reason 1. A close with
// CS_RELAY_CLOSE_CLIENT, tried on the second harness, leaves the socket without sending.
TEST_F(BattleClientTest, CloseAfterTheBattleTellsTheServer) {
    relay.Admit();
    relay.client.Close(CSRelayClientCloseReason::CS_RELAY_CLOSE_BATTLE_FIN);
    auto close = relay.socket->LastSent(kClose);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Body.RelayCloseReq()->PlayerId, RelayHarness::kPlayId);
    EXPECT_EQ(close->Body.RelayCloseReq()->Reason, 1);
    EXPECT_EQ(relay.client.Status(), Status::StatusInit);
    EXPECT_FALSE(relay.client.IsConnected());
    EXPECT_FALSE(relay.client.SendReadyBattleData(0));

    RelayHarness h;
    h.Admit();
    h.client.Close(CSRelayClientCloseReason::CS_RELAY_CLOSE_CLIENT);
    EXPECT_EQ(h.socket->CountSent(kClose), 0u);
}

// Destroy runs from inside the socket's own receive pass, so the client has to keep the closed
// socket alive until the pass returns. The second answer stays in the inbox because the pass stops
// once the socket is closed.
TEST_F(BattleClientTest, ACallbackMayDestroyTheClientDuringAReceivePass) {
    relay.Connect();
    relay.client.RegEventHandle([this](ClientSocketEventType, int32_t) { relay.client.Destroy(); });
    relay.socket->inbox.push_back(LoginRes(kRoom, kSeq, 15, kRole, 1));
    relay.socket->inbox.push_back(LoginRes(kRoom, kSeq, 15, kRole, 1));
    relay.client.Update();
    EXPECT_EQ(relay.client.Status(), Status::StatusInit);
    EXPECT_EQ(relay.socket->inbox.size(), 1u);  // the pass ended with the socket
}

// Sizes are summed per whole second: 5.2 and 5.7 fall in second 5 and add up to 150. The report at
// 6.1 opens second 6, moves 150 into the speed and restarts the sum at 10, while the total runs on
// to 160.
TEST(BattleNetStat, ReportSizeKeepsTheLastFullSecond) {
    BattleNetStat stat;
    stat.ReportSize(100, 5.2f);
    EXPECT_EQ(stat.m_totalSize, 100);
    stat.ReportSize(50, 5.7f);
    EXPECT_EQ(stat.m_thisSecSize, 150);
    stat.ReportSize(10, 6.1f);
    EXPECT_EQ(stat.m_thisSecSpeed, 150);
    EXPECT_EQ(stat.m_thisSecSize, 10);
    EXPECT_EQ(stat.m_totalSize, 160);
    stat.ReportOnePkgFrameCount(4);
    stat.ReportOnePkgFrameCount(2);
    EXPECT_EQ(stat.m_thisSecMaxFrameOnce, 4);
}

}  // namespace
}  // namespace BattleCore

namespace BattleCore {
namespace {

TEST(BattleClientPing, HalfTheAgeOfThePendingRequest) {
    testing::RelayHarness relay;
    BattleClient& client = relay.client;
    EXPECT_EQ(client.GetNextSequeue(), 1u);
    EXPECT_EQ(client.GetNextSequeue(), 2u);
    relay.clock.now = 1.0f;
    client.RecordReqTime(1);
    EXPECT_EQ(client.CurPing(), 20) << "nothing answered yet";
    relay.clock.now = 1.1f;
    client.RefrshPing(1);
    EXPECT_NEAR(client.CurPing(), 50, 1);
    client.RefrshPing(1);  // already answered: nothing
    EXPECT_NEAR(client.CurPing(), 50, 1);
    client.RecordReqTime(2);
    client.RecordReqTime(2);  // kept from the first send
    // Request 2 has been pending since 1.1, so its age of 300 ms gives 150 although no answer has
    // come. At 9.0 the age of 7900 ms would give 3950 and is capped at 999.
    relay.clock.now = 1.4f;
    EXPECT_NEAR(client.CurPing(), 150, 1);
    relay.clock.now = 9.0f;
    EXPECT_EQ(client.CurPing(), 999);
}

}  // namespace
}  // namespace BattleCore

namespace BattleCore {
namespace {

// Asking for the battle context throws until the host binds one, also through the
// IBattleContextHost interface. Callers that may run before the battle starts should ask
// HasContext first.
TEST(BattleClientContext, NoBattleIsAProgrammingError) {
    testing::RelayHarness relay;
    EXPECT_FALSE(relay.client.HasContext());
    EXPECT_THROW(relay.client.Context(), std::logic_error);
    ASSERT_TRUE(relay.Connect());
    EXPECT_FALSE(relay.client.HasContext()) << "connecting binds no battle";
    const IBattleContextHost& host = relay.client;
    EXPECT_THROW(host.Context(), std::logic_error);
}

}  // namespace
}  // namespace BattleCore
