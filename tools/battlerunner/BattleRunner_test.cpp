// A live battle and the replay of its serialised record agree byte for byte, and battles on two
// threads agree with one alone.

#include <gtest/gtest.h>

#include <thread>

#include "tools/battlerunner/BattleRunner.h"

namespace BattleCore::Runner {
namespace {

RunOptions Options(int32_t seed = 20240611) {
    RunOptions o;
    o.tableDir = GC_BATTLE_TABLE_DIR;
    o.seed = seed;
    o.maxFrames = 400;
    return o;
}

TEST(BattleRunner, ReplayOfTheRecordGivesTheSameCheckDataAndEvents) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    ASSERT_TRUE(live.started);
    EXPECT_GT(live.frames, 0u);
    EXPECT_FALSE(live.check.empty());
    EXPECT_FALSE(live.record.empty());
    EXPECT_FALSE(live.visualEvents.empty());

    const RunResult replay = Replay(Options(), live.record);
    ASSERT_TRUE(replay.error.empty()) << replay.error;
    EXPECT_EQ(replay.frames, live.frames);
    EXPECT_EQ(replay.check, live.check);
    EXPECT_EQ(replay.checkHash, live.checkHash);
    EXPECT_EQ(replay.visualEvents, live.visualEvents);
    EXPECT_EQ(replay.draws, live.draws);
}

TEST(BattleRunner, BrokenRecordIsRefused) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    std::vector<uint8_t> cut(live.record.begin(), live.record.begin() + static_cast<long>(live.record.size() / 2));
    EXPECT_FALSE(Replay(Options(), cut).error.empty());
    EXPECT_FALSE(Replay(Options(), {}).error.empty());
}

TEST(BattleRunner, MissingTablesAreAnError) {
    RunOptions o = Options();
    o.tableDir = "/nonexistent/tables";
    EXPECT_FALSE(PlayLive(o).error.empty());
}

TEST(BattleRunner, BattlesOnTwoThreadsShareNothing) {
    const RunResult alone = PlayLive(Options());
    RunResult a, b;
    std::thread ta([&] { a = PlayLive(Options()); });
    std::thread tb([&] { b = PlayLive(Options()); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.check, alone.check);
    EXPECT_EQ(b.check, alone.check);
    EXPECT_EQ(a.record, alone.record);
    EXPECT_EQ(b.visualEvents, alone.visualEvents);
    EXPECT_EQ(a.draws, alone.draws);
    EXPECT_EQ(b.draws, alone.draws);
}

}  // namespace
}  // namespace BattleCore::Runner
