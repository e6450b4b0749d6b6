/*
 * Checks the order, the handling of repeats and the limits of the relay frame store. The fixture
 * runs at 30 client and 15 server frames per second, so server frame s stands for client frames 2s
 * - 1 and 2s. Tests push server frames in through Receive, run them through RunQueued or by
 * calling GetFrameData and EndFrame themselves, and look for warnings in a recording log sink.
 */
#include "battle/relay/RelayFrameDataSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using ::testing::ElementsAre;

// A server frame with one select-hero command of player 1.
std::unique_ptr<CSRelaySyncOneFrameData> ServerFrame(uint32_t svrFrameId, uint32_t hero = 1) {
    auto frame = std::make_unique<CSRelaySyncOneFrameData>();
    frame->FrameID = svrFrameId;
    frame->PlayerCount = 1;
    CSRelayOnePlayerFrameCmd& entry = frame->PlayerFrameData[0];
    entry.PlayerID = 1;
    entry.FrameCmdCount = 1;
    entry.FrameCmdData[0].Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SELECT_HERO);
    // Has to come before the next line, which writes through the SelectHero pointer.
    entry.FrameCmdData[0].create();
    entry.FrameCmdData[0].Data.SelectHero->HeroId = hero;
    return frame;
}

class RelayFrameDataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
        players[0].RoleID = 9001;
        players[0].PlayId = 1;
        players[1].RoleID = 9002;
        players[1].PlayId = 2;
        store.Init(2, players, 15);
    }
    // The level is set through a static call and would otherwise outlast the test.
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    bool Receive(uint32_t svrFrameId, uint32_t hero = 1) {
        // A new frame for each call, because ProcessFrameData rewrites its argument: after server
        // frame 3 the object holds id 6 and no players.
        auto frame = ServerFrame(svrFrameId, hero);
        return store.ProcessFrameData(*frame);
    }
    // Runs every queued frame; their ids and whether each carried commands.
    std::vector<std::string> RunQueued() {
        std::vector<std::string> ran;
        // The count is read again each time round, since EndFrame may add parked frames to the
        // queue.
        while (store.FrameCountInQueue() > 0) {
            const uint32_t next = store.ClientRunFrameId() + 1;
            const CSRelaySyncOneFrameData* frame = store.GetFrameData(next);
            // The id is taken from the frame and not from `next`, so a wrong order shows up in the
            // result. Server frame 3 reads "5+", "6".
            ran.push_back(std::to_string(frame->FrameID) + (frame->PlayerCount ? "+" : ""));
            store.EndFrame(next);
        }
        return ran;
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    KyvGame::testing::RecordingBLogSink* sink = nullptr;
    std::array<CSRelayRoomPlayerInfo, 2> players;
    RelayFrameDataSet store{30};
};

TEST_F(RelayFrameDataSetTest, ServerFramesBecomeClientFrames) {
    EXPECT_EQ(store.ClientFrameBuffCount(), 2);
    EXPECT_EQ(store.SvrFps(), FP(15));
    // 2 * (3 - 1) + 1 = 5, and below 3 * 2 = 6.
    EXPECT_EQ(store.GetClientFrameIdFromSvrId(3), 5u);
    EXPECT_EQ(store.GetClientFrameEndIdFrameSvrId(3), 6u);
    EXPECT_EQ(store.RecvedRunSvrFrameId(), 0u);
    EXPECT_EQ(store.GetRoleId(2), 9002u);
    EXPECT_EQ(store.GetRoleId(3), 0u);
    EXPECT_TRUE(Logged("GetRoleId failed, PlayerId: 3"));
}

TEST_F(RelayFrameDataSetTest, ArrivalsOneThreeTwo) {
    Receive(1);
    EXPECT_EQ(store.FrameCountInQueue(), 2);
    EXPECT_EQ(store.CurrFrameId(), 2u);
    // Client frame 2 was queued last, so 5 does not follow and both halves are parked.
    Receive(3);
    EXPECT_EQ(store.FrameCountInQueue(), 2);
    EXPECT_EQ(store.WaitCount(), 2);  // client frames 5 and 6
    EXPECT_FALSE(store.CanRunNextFrame(3));
    Receive(2);
    EXPECT_EQ(store.FrameCountInQueue(), 4);
    EXPECT_EQ(store.RecvedRunSvrFrameId(), 2u);
    // 5 now follows 4, yet it stays parked: only EndFrame looks through the waiting list.
    EXPECT_EQ(store.WaitCount(), 2);

    // 5 and 6 join when the next frame ends.
    store.GetFrameData(1);
    // Drops 1, then takes 5 and 6 in a single pass because they wait in ascending order.
    store.EndFrame(1);
    EXPECT_EQ(store.WaitCount(), 0);
    EXPECT_EQ(store.CurrFrameId(), 6u);
    EXPECT_EQ(store.RecvedRunSvrFrameId(), 3u);
    EXPECT_THAT(RunQueued(), ElementsAre("2", "3+", "4", "5+", "6"));
}

TEST_F(RelayFrameDataSetTest, AFrameReceivedTwiceAddsNothing) {
    EXPECT_TRUE(Receive(1));
    EXPECT_TRUE(Receive(1));
    EXPECT_EQ(store.FrameCountInQueue(), 2);
    Receive(3);
    // The check for frames received before does not catch this one, as 2 is below 5;
    // AddToWaitFrame discards it by id.
    Receive(3);
    EXPECT_EQ(store.WaitCount(), 2);
    // Received again while its copy waits and queued at once: the waiting copy is released.
    store.EndFrame(0);
    store.EndFrame(0);
    EXPECT_TRUE(Receive(2));
    // 4 is queued last by now, so new copies of 5 and 6 go straight into the queue while the old
    // ones still wait.
    EXPECT_TRUE(Receive(3));
    EXPECT_EQ(store.CurrFrameId(), 6u);
    // Drops 3 and frees the two stale copies, which leaves 4, 5 and 6.
    store.EndFrame(0);
    EXPECT_EQ(store.WaitCount(), 0);
    // GetFrameData was not called before this, so RunQueued asks for ids from 1 and still gets the
    // head, 4.
    EXPECT_THAT(RunQueued(), ElementsAre("4", "5+", "6"));
}

TEST_F(RelayFrameDataSetTest, FrameZeroAndFramesFarAheadAreDropped) {
    EXPECT_FALSE(Receive(0));
    EXPECT_TRUE(Logged("relay frame 0 dropped"));
    // Nothing held: client frames up to 1024 ahead are kept. Server frame 512 starts at 1023, 513 at 1025.
    EXPECT_FALSE(Receive(513));
    EXPECT_TRUE(Receive(512));
    EXPECT_EQ(store.WaitCount(), 2);
    EXPECT_FALSE(Receive(0xFFFFFFFF));
    EXPECT_EQ(store.FrameCountInQueue(), 0);
}

TEST_F(RelayFrameDataSetTest, ABattleThatDoesNotStepHoldsABoundedQueue) {
    const uint32_t perServerFrame = static_cast<uint32_t>(store.ClientFrameBuffCount());
    // 16384 / 2 = 8192 server frames fill the queue exactly.
    const uint32_t fit = RelayFrameDataSet::kMaxFramesQueued / perServerFrame;
    for (uint32_t s = 1; s <= fit; ++s) ASSERT_TRUE(Receive(s)) << s;
    // It would end at client frame 16386, past the limit of 0 run + 16384.
    EXPECT_FALSE(Receive(fit + 1));
    EXPECT_TRUE(Logged("frames wait to run"));
    EXPECT_EQ(store.FrameCountInQueue(), static_cast<int32_t>(RelayFrameDataSet::kMaxFramesQueued));
    EXPECT_EQ(store.RecvedRunSvrFrameId(), fit) << "what was refused is not reported received";
    // Once the battle runs a server frame's worth, the next one is taken.
    for (uint32_t i = 1; i <= perServerFrame; ++i) {
        store.GetFrameData(i);
        store.EndFrame(i);
    }
    // Two frames have run, so the limit is now 2 + 16384 = 16386, just where this server frame
    // ends.
    EXPECT_TRUE(Receive(fit + 1));
    EXPECT_EQ(store.RecvedRunSvrFrameId(), fit + 1);
}

TEST_F(RelayFrameDataSetTest, WithoutAServerRateOnlyTheFirstFrameQueues) {
    // Init is not called, so the frame count per server frame stays 0 and each server frame works
    // out to client frame 0 * (s - 1) + 1 = 1. The second one therefore counts as received before.
    RelayFrameDataSet bare(30);
    EXPECT_EQ(bare.ClientFrameBuffCount(), 0);
    auto one = ServerFrame(1);
    auto two = ServerFrame(2);
    bare.ProcessFrameData(*one);
    bare.ProcessFrameData(*two);
    EXPECT_EQ(bare.FrameCountInQueue(), 1);
    EXPECT_EQ(bare.RecvedRunSvrFrameId(), 1u);
}

TEST_F(RelayFrameDataSetTest, AnEmptyQueueGivesNoFrame) {
    EXPECT_EQ(store.GetFrameData(1), nullptr);
    EXPECT_TRUE(Logged("relay frame 1 asked for with no frame queued"));
    // Ending a frame on an empty queue must leave it alone, since popping an empty deque is
    // undefined.
    store.EndFrame(1);
    EXPECT_EQ(store.FrameCountInQueue(), 0);
}

}  // namespace
}  // namespace BattleCore
