/*
 * Tests the relay input in two settings: alone over a fake battle, where Simulate makes the three
 * calls of one step, and inside a whole relay battle driven by host frames. A command is followed
 * by what the battle recorded, what the store still queues and what the client or socket holds.
 * Queue counts are in client frames, and one server frame makes two of them here.
 */
#include "battle/relay/BattleRelayInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/input/InputTestUtil.h"
#include "battle/relay/RelayBattleTestUtil.h"
#include "battle/relay/RelayTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using ::testing::ElementsAre;
using namespace testing;

class BattleRelayInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
        local = &battle.AddPlayer(RelayHarness::kRole);
        battle.AddPlayer(RelayHarness::kRole + 1);
        input.Init(battle);
        // Only ids 1 and 2 get a command manager, so an entry for id 3 has nowhere to run.
        input.CreatePlayerCmdMgr(1);
        input.CreatePlayerCmdMgr(2);
        input.BindSource(relay.client, relay.store);
        relay.Admit();
    }
    // The level is static and would outlast the fixture, so it is put back to 0 for the tests that
    // follow.
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    // One frame as the battle's step runs it.
    void Simulate(uint32_t frameId) {
        input.BeginFrame(frameId);
        input.RunCmd(frameId);
        input.EndFrame(frameId);
    }

    KyvGame::testing::RecordingBLogSink* sink = nullptr;
    RelayHarness relay;
    FakeCmdBattle battle;
    testing::FakeCmdPlayer* local = nullptr;
    BattleRelayInput input;
};

TEST_F(BattleRelayInputTest, FramesFromTheRelayRunForTheirPlayers) {
    auto pkg = testing::PackRelay(netMacros::CS_CMD_RELAY_BROADCAST_FRAME_DATA, [](CSRelayPkgBody& body) {
        CSRelayBroadcastFrameData& cast = *body.RelayBroadcastFrameData();
        testing::SetRoom(cast.RoomInfo, RelayHarness::kRoom, RelayHarness::kSeq);
        cast.SvrFrameId = 1;
        cast.FrameCount = 1;
        CSRelaySyncOneFrameData& frame = cast.FrameList[0];
        frame.FrameID = 1;
        frame.PlayerCount = 2;
        for (uint8_t p = 0; p < 2; ++p) {
            CSRelayOnePlayerFrameCmd& entry = frame.PlayerFrameData[p];
            entry.PlayerID = p == 0 ? 2 : 3;  // player 3 is not in the battle
            entry.FrameCmdCount = 1;
            entry.FrameCmdData[0].Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_UPGRAED_HERO);
            entry.FrameCmdData[0].create();
            // The hero id tells the entries apart: 40 belongs to player 2 and 41 to player 3, so a
            // 41 among the calls would mean the unknown player's command ran.
            entry.FrameCmdData[0].Data.UpgradeHero->HeroId = 40 + p;
        }
    });
    relay.Receive(pkg);
    ASSERT_EQ(relay.store.FrameCountInQueue(), 2);
    Simulate(1);
    EXPECT_THAT(battle.calls, ElementsAre("r9002 upgrade 40"));
    EXPECT_EQ(relay.store.FrameCountInQueue(), 1);
    battle.calls.clear();
    Simulate(2);
    // Client frame 2 is the second half of server frame 1 and carries no commands, but running it
    // must still take it off the queue.
    EXPECT_TRUE(battle.calls.empty());
    EXPECT_EQ(relay.store.FrameCountInQueue(), 0);
}

TEST_F(BattleRelayInputTest, LocalActionsGoToTheRelayNotTheBattle) {
    input.SendSelectHeroCmd(*local, 3);
    input.SendTouchAttackCmd(*local, local->captainId, TSVector(FP(2), FP::Zero, FP(2)));
    EXPECT_EQ(relay.client.PendingCmdCount(), 1);
    relay.Hold(1, 1);
    Simulate(1);
    // Frame 1 ran without the hero selection in it, so the command must still be waiting in the
    // client and must not have reached the battle.
    EXPECT_TRUE(battle.calls.empty());
    EXPECT_EQ(relay.client.PendingCmdCount(), 1);  // the touch made no command
}

TEST_F(BattleRelayInputTest, TheClientLeavesOnceTheBattleFinished) {
    input.LateUpdate();
    EXPECT_TRUE(relay.client.IsReady());
    battle.finished = true;
    input.LateUpdate();
    EXPECT_EQ(relay.client.Status(), BattleClientStatus::StatusInit);
    EXPECT_EQ(relay.socket->CountSent(netMacros::CS_CMD_RELAY_CLOSE_REQ), 1u);
    // The battle still reports its finish here, yet a repeated call must not send a second close
    // request.
    input.LateUpdate();
    EXPECT_EQ(relay.socket->CountSent(netMacros::CS_CMD_RELAY_CLOSE_REQ), 1u);
}

TEST_F(BattleRelayInputTest, TheStepRunsReceivedFramesThroughTheInput) {
    // The sample level with the relay input and step; its player 1 is the local role.
    RelayBattle relayBattle(relay.client, relay.store);
    ASSERT_TRUE(relayBattle.Start());
    relay.Receive(Broadcast(RelayHarness::kRoom, RelayHarness::kSeq, 2, {1, 2}, 1));
    float now = 10.0f;
    // Six host frames are more than the four client frames that two server frames make, so the
    // step also has to stop at 4 once the store is empty.
    for (int i = 0; i < 6; ++i) {
        now += 1.0f / 30;
        relay.clock.now = now;
        ++relay.clock.frame;
        relayBattle.HostFrame(now);
    }
    EXPECT_EQ(relayBattle.step.CurrFrameId(), 4u);
    EXPECT_EQ(relayBattle.ran, (std::vector<uint32_t>{1, 2, 3, 4}));
    // Each server frame's commands ran in its first client frame, for the relay's player 1.
    auto selected = [&](uint32_t frameId) -> int64_t {
        const InputCmdFrameData* frame = relayBattle.RecordedFrame(1, frameId);
        // Any mismatch gives -1, which cannot equal the expected hero ids. Those follow the server
        // frame: frame 1 selects hero 1 in client frame 1, frame 2 selects hero 2 in client frame
        // 3.
        if (!frame || frame->m_listCmd.size() != 1) return -1;
        const BattleFrameCmd& cmd = *frame->m_listCmd[0];
        if (cmd.Type != static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SELECT_HERO) || !cmd.Data.SelectHero) return -1;
        return cmd.Data.SelectHero->HeroId;
    };
    EXPECT_EQ(selected(1), 1);
    EXPECT_EQ(selected(3), 2);
    EXPECT_EQ(relayBattle.RecordedFrame(1, 2), nullptr);
    EXPECT_EQ(relayBattle.RecordedFrame(1, 4), nullptr);
}

}  // namespace
}  // namespace BattleCore
