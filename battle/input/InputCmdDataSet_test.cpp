/*
 * Checks the battle's input record by driving commands through the real input path, serializing
 * the result and comparing it with hand-built bytes, then reading it back or feeding the reader
 * damaged copies. Recorder runs the frames and owns the record; TenFrameBattle and TenFrameBytes
 * describe the same small battle once as commands and once as bytes, so a change to either has to
 * be matched in the other. The remaining tests cover the size limits, popping frames, comparing
 * commands and the one-frame snapshot, which has its own limits.
 */
#include "battle/input/InputCmdDataSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/input/BattleInput.h"
#include "battle/input/FrameCmdUtil.h"
#include "battle/input/InputTestUtil.h"
#include "battle/schema/RecordTestUtil.h"
#include "core/app/LogTestFixture.h"

namespace BattleCore {
namespace {

using namespace testing;

// Records frames the way a battle does: commands queued, run, collected into the record, released.
class Recorder {
public:
    // The battle must be handed to Init before the command managers are made. Commands and the
    // record go by the ids 1, 2, ... given to CreatePlayerCmdMgr, not by the 100 + i passed to
    // AddPlayer.
    explicit Recorder(int players) {
        for (int i = 0; i < players; ++i) battle.AddPlayer(100 + i);
        input.Init(battle);
        for (int i = 0; i < players; ++i) input.CreatePlayerCmdMgr(static_cast<uint32_t>(i + 1));
    }
    // The order matters: commands are queued before the frame begins, and collecting has to sit
    // between RunCmd and EndFrame, since it takes what has run and EndFrame releases it. The
    // record keeps its own copies, so the caller's commands need to live only until this returns.
    // A frame with no commands still goes through all steps and counts as a run frame.
    void Frame(uint32_t frame, const std::vector<std::pair<uint32_t, const BattleFrameCmd*>>& cmds = {}) {
        for (const auto& [player, cmd] : cmds) input.AddCmdData(*cmd, player);
        input.BeginFrame(frame);
        input.RunCmd(frame);
        input.CollectFrameInputSet(set, frame);
        input.EndFrame(frame);
    }
    // Sizes the buffer by the upper bound, then cuts it to the bytes really written. The result
    // means something only when `ok` is true, as a refused record may leave a partial one behind.
    // The set is not emptied, so a later call writes all frames recorded so far.
    std::vector<uint8_t> Bytes() {
        std::vector<uint8_t> bytes(set.SerilizeSizeBound());
        ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
        ok = set.ToSerilizeData(buf);
        bytes.resize(static_cast<size_t>(buf.getUsedSize()));
        return bytes;
    }

    // Declared before `input`, which is initialised with it, so it is also destroyed after it.
    FakeCmdBattle battle;
    BattleRuntimeInput input;
    InputCmdDataSet set;
    bool ok = false;
};

std::unique_ptr<BattleFrameCmd> Touch(FP x, FP y) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
    cmd->Data.TouchScreen->X = x;
    cmd->Data.TouchScreen->Y = y;
    return cmd;
}

std::unique_ptr<BattleFrameCmd> Pick(uint32_t hero) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);
    cmd->Data.SelectHero->HeroId = hero;
    return cmd;
}

bool Read(InputCmdDataSet& set, const std::vector<uint8_t>& bytes) {
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    return set.FromSerilizeData(buf);
}

// One touch of a run: X then Y as 8-byte raw fixed-point values, 16 bytes in all. The cast to
// unsigned keeps the bit pattern of the negative Y.
void PutTouch(std::vector<uint8_t>& out, int frame) {
    Put(out, static_cast<uint64_t>(FP(frame).RawValue()), 8);
    Put(out, static_cast<uint64_t>(FP(-frame).RawValue()), 8);
}

// Ten frames, touches on 3, 4, 5 and 9 at (f, -f), hero 1001 picked on frame 7.
std::unique_ptr<Recorder> TenFrameBattle() {
    // The gap between frames 5 and 9 is what makes two runs, 3 to 5 and 9 alone. The pick on frame
    // 7 has no part in that, as it is stored with the other commands.
    auto rec = std::make_unique<Recorder>(1);
    auto pick = Pick(1001);
    for (uint32_t f = 1; f <= 10; ++f) {
        auto touch = Touch(FP(static_cast<int32_t>(f)), FP(-static_cast<int32_t>(f)));
        std::vector<std::pair<uint32_t, const BattleFrameCmd*>> cmds;
        if (f == 3 || f == 4 || f == 5 || f == 9) cmds.push_back({1, touch.get()});
        if (f == 7) cmds.push_back({1, pick.get()});
        rec->Frame(f, cmds);
    }
    return rec;
}

// Sizes add up to 110: head 9, player header 16, one command of 4 + 1 + 4 = 9, and a touch area of
// 76. The area is (6 + 3 x 16) + (6 + 1 x 16) = 54 + 22. The offsets in MalformedRecordsAreRefused
// are derived from this layout and move with it.
std::vector<uint8_t> TenFrameBytes() {
    std::vector<uint8_t> e;
    Put(e, 1, 4), Put(e, 10, 4), Put(e, 1, 1);                     // head
    Put(e, 1, 4), Put(e, 1, 4), Put(e, 2, 4), Put(e, 0x4C, 4);     // player, 2 runs in 76 bytes
    Put(e, 7, 4), Put(e, 8, 1), Put(e, 1001, 4);                   // hero 1001 on frame 7
    Put(e, 3, 4), Put(e, 3, 2), PutTouch(e, 3), PutTouch(e, 4), PutTouch(e, 5);
    Put(e, 9, 4), Put(e, 1, 2), PutTouch(e, 9);
    return e;
}

class InputCmdDataSetTest : public KyvGame::testing::BLogTest {};

TEST_F(InputCmdDataSetTest, TenFrameRecordIsTheKnown110Bytes) {
    auto rec = TenFrameBattle();
    const std::vector<uint8_t> bytes = rec->Bytes();
    ASSERT_TRUE(rec->ok);
    EXPECT_EQ(bytes.size(), 110u);
    EXPECT_EQ(bytes, TenFrameBytes());
    // The touch figure in this line counts runs, 2 here, not the four touch commands.
    EXPECT_TRUE(Logged("RunFrame:10 totalOtherCmdCnt:1 totalTouchScreenCmdCnt2  size: 110"));
    EXPECT_THAT(rec->set.GetFrameDataCnt(), ::testing::ElementsAre(1));
}

TEST_F(InputCmdDataSetTest, ReadingBackGivesAnEqualRecordAndTheSameBytes) {
    auto rec = TenFrameBattle();
    const std::vector<uint8_t> bytes = rec->Bytes();

    InputCmdDataSet back;
    ASSERT_TRUE(Read(back, bytes));
    EXPECT_EQ(back.TotalRunFrameCount(), 10u);
    EXPECT_TRUE(back.Compare(rec->set));
    ASSERT_EQ(back.AllPlayerSet().size(), 1u);
    const auto& frames = back.AllPlayerSet()[0]->FrameData();
    ASSERT_EQ(frames.size(), 5u);
    std::vector<uint32_t> ids;
    for (const auto& f : frames) ids.push_back(f->m_frameId);
    // The bytes hold the pick of frame 7 ahead of all touch runs, so ascending ids here show that
    // the reader puts touch frames 3, 4 and 5 in front of a frame it has already stored.
    EXPECT_THAT(ids, ::testing::ElementsAre(3, 4, 5, 7, 9));
    ASSERT_NE(frames[0]->m_touchScreenCmd, nullptr);
    // Runs carry only coordinates, so the reader has to supply the command type itself.
    EXPECT_EQ(frames[0]->m_touchScreenCmd->Type, 9);
    EXPECT_EQ(frames[0]->m_touchScreenCmd->Data.TouchScreen->Y, FP(-3));

    std::vector<uint8_t> again(back.SerilizeSizeBound());
    ProtoBase::PbWriteBuf buf(again.data(), static_cast<int32_t>(again.size()));
    ASSERT_TRUE(back.ToSerilizeData(buf));
    again.resize(static_cast<size_t>(buf.getUsedSize()));
    EXPECT_EQ(again, bytes);
}

// Player 1 sends types 1 to 12 in ascending order and player 2 in descending order, so the two
// sets differ frame by frame. Each count is 9: twelve types less 5 and 7, which have no run, less
// the touch, type 9, which is not among the other commands. The extra GM command player 2 sends
// each frame does not raise its count.
TEST_F(InputCmdDataSetTest, TwoPlayersEveryCommandTypeRoundTrip) {
    Recorder rec(2);
    auto gm = BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM);
    gm->Data.Gm->GmString = "add gold";
    std::vector<std::unique_ptr<BattleFrameCmd>> cmds;
    for (uint8_t type = 1; type <= 12; ++type) {
        auto cmd = BuildFrameCmdData(static_cast<FrameCmdType>(type));
        if (cmd->Data.Relive) cmd->Data.Relive->HeroId = 31;
        if (cmd->Data.SelectRandomSkill) cmd->Data.SelectRandomSkill->SkillIdx = 2;
        if (cmd->Data.TouchScreen) cmd->Data.TouchScreen->X = FP::FromRaw(-5);
        if (cmd->Data.ClickDropItem) cmd->Data.ClickDropItem->ItemType = 3;
        cmds.push_back(std::move(cmd));
    }
    for (uint32_t f = 1; f <= 12; ++f) {
        // Types without a run (0, 5, 7) never reach the record.
        rec.Frame(f, {{1, cmds[f - 1].get()}, {2, cmds[12 - f].get()}, {2, gm.get()}});
    }
    const std::vector<uint8_t> bytes = rec.Bytes();
    ASSERT_TRUE(rec.ok);
    EXPECT_THAT(rec.set.GetFrameDataCnt(), ::testing::ElementsAre(9, 9));

    InputCmdDataSet back;
    ASSERT_TRUE(Read(back, bytes));
    EXPECT_TRUE(back.Compare(rec.set));
    EXPECT_EQ(back.AllPlayerSet()[1]->PlayerID(), 2u);
}

TEST_F(InputCmdDataSetTest, APlayerWithoutTouchesWritesAnEmptyTouchArea) {
    Recorder rec(1);
    auto pick = Pick(5);
    rec.Frame(1);
    rec.Frame(2, {{1, pick.get()}});
    const std::vector<uint8_t> bytes = rec.Bytes();
    std::vector<uint8_t> e;
    Put(e, 1, 4), Put(e, 2, 4), Put(e, 1, 1);
    Put(e, 1, 4), Put(e, 1, 4), Put(e, 0, 4), Put(e, 0, 4);
    Put(e, 2, 4), Put(e, 8, 1), Put(e, 5, 4);
    EXPECT_EQ(bytes, e);
}

// A run's frame count is 16 bits wide, so 65536 consecutive touches need one run of 65535 and a
// second of 1. X alternates between 1 and 2, so a coordinate shifted by one frame at the split
// would fail the final comparison.
TEST_F(InputCmdDataSetTest, ALongDragIsSplitAtTheLargestRun) {
    Recorder rec(1);
    auto a = Touch(FP(1), FP::Zero);
    auto b = Touch(FP(2), FP::Zero);
    for (uint32_t f = 1; f <= 65536; ++f) rec.Frame(f, {{1, (f % 2 ? a : b).get()}});
    const std::vector<uint8_t> bytes = rec.Bytes();
    ASSERT_TRUE(rec.ok);
    const size_t area = 2 * 6 + 65536 * 16;
    ASSERT_EQ(bytes.size(), 9 + 16 + area);
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    int32_t nodeCount = 0, nodeSize = 0;
    // The player header starts at 9, after the head: ActorID at 9, command count at 13, run count
    // at 17, area size at 21. With no other commands the first run follows directly at 25, its
    // frame count at 29.
    buf.readInt32(nodeCount, 9 + 8);
    buf.readInt32(nodeSize, 9 + 12);
    EXPECT_EQ(nodeCount, 2);
    EXPECT_EQ(nodeSize, static_cast<int32_t>(area));
    uint32_t start = 0;
    uint16_t count = 0;
    buf.readUInt32(start, 25);
    buf.readUInt16(count, 29);
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(count, 65535);
    // Skips the first run: its 6-byte header and 65535 coordinate pairs of 16 bytes.
    const int32_t second = 25 + 6 + 65535 * 16;
    buf.readUInt32(start, second);
    buf.readUInt16(count, second + 4);
    EXPECT_EQ(start, 65536u);
    EXPECT_EQ(count, 1);

    InputCmdDataSet back;
    ASSERT_TRUE(Read(back, bytes));
    EXPECT_TRUE(back.Compare(rec.set));
}

TEST_F(InputCmdDataSetTest, MoreThan500OtherCommandsAreRefusedNotCut) {
    Recorder rec(1);
    auto pick = Pick(1);
    for (uint32_t f = 1; f <= 500; ++f) rec.Frame(f, {{1, pick.get()}});
    rec.Bytes();
    EXPECT_TRUE(rec.ok);
    // The record already holds 500, the most that fit, so this single command tips it over. The
    // limit applies to the player's whole record, not to one frame.
    rec.Frame(501, {{1, pick.get()}});
    rec.Bytes();
    EXPECT_FALSE(rec.ok);
    EXPECT_TRUE(Logged("input record: player 1 has 501 commands other than touches, at most 500 fit"));
    EXPECT_EQ(InputCmdDataSet::GetMaxFrameCmdCnt(), 500);
}

TEST_F(InputCmdDataSetTest, ABufferTooSmallFails) {
    auto rec = TenFrameBattle();
    // One byte less than the 110 the record needs.
    std::vector<uint8_t> bytes(109);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_FALSE(rec->set.ToSerilizeData(buf));
}

// Tries each length from 0 to 109, so the cut falls at every field boundary and inside every
// field.
TEST_F(InputCmdDataSetTest, EveryTruncationIsRefused) {
    const std::vector<uint8_t> bytes = TenFrameBytes();
    for (size_t len = 0; len < bytes.size(); ++len) {
        InputCmdDataSet set;
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(len));
        EXPECT_FALSE(Read(set, cut)) << len;
    }
}

TEST_F(InputCmdDataSetTest, MalformedRecordsAreRefused) {
    // Offsets in the ten-frame record.
    constexpr size_t kOtherCount = 13, kNodeCount = 17, kNodeSize = 21, kFirstNode = 34, kSecondNode = 88;
    // Each edit gets a fresh copy of the ten-frame record, so cases don't affect one another. An
    // edit that changes the length or a count should leave the other fields consistent, or the
    // record may be refused for a reason other than the one named.
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> edit;
    };
    // Overwrites four bytes in place, most significant first, as the record stores its integers.
    const auto set32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (24 - 8 * k));
    };
    const auto set16 = [](std::vector<uint8_t>& b, size_t at, uint16_t v) {
        b[at] = static_cast<uint8_t>(v >> 8);
        b[at + 1] = static_cast<uint8_t>(v);
    };
    // Values sit just past a limit where one exists: the area is 76 bytes, so 77 exceeds the data
    // and 75 cuts the last run. The first run covers frames 3 to 5, so a second one starting at 5
    // overlaps. A three-frame run from 0xFFFFFFFE would need an id beyond 0xFFFFFFFF. With a
    // command count of 2, the second command would be read out of the touch bytes, leaving fewer
    // than the declared 76.
    const Case cases[] = {
        {"touch area larger than the data", [&](auto& b) { set32(b, kNodeSize, 77); }},
        {"touch area cuts the last run", [&](auto& b) { set32(b, kNodeSize, 75); }},
        {"touch area with bytes beyond its runs",
         [&](auto& b) {
             // The four added bytes are counted in the area, 76 + 4, so the size agrees with the
             // data and only the leftover after the second run is wrong.
             set32(b, kNodeSize, 80);
             b.insert(b.end(), 4, 0);
         }},
        {"fewer runs than the area holds", [&](auto& b) { set32(b, kNodeCount, 1); }},
        {"more runs than the area holds", [&](auto& b) { set32(b, kNodeCount, 3); }},
        {"negative run count", [&](auto& b) { set32(b, kNodeCount, 0xFFFFFFFF); }},
        {"negative area size", [&](auto& b) { set32(b, kNodeSize, 0xFFFFFFFF); }},
        {"runs overlap", [&](auto& b) { set32(b, kSecondNode, 5); }},
        {"runs descend", [&](auto& b) { set32(b, kSecondNode, 1); }},
        {"empty run",
         [&](auto& b) {
             // Drops the run's single coordinate pair as well and lowers the area from 76 to 60,
             // so the zero frame count is the only thing wrong.
             set16(b, kSecondNode + 4, 0);
             b.resize(b.size() - 16);
             set32(b, kNodeSize, 60);
         }},
        {"run past the last frame id", [&](auto& b) { set32(b, kFirstNode, 0xFFFFFFFE); }},
        {"negative command count", [&](auto& b) { set32(b, kOtherCount, 0xFFFFFFFF); }},
        {"501 commands", [&](auto& b) { set32(b, kOtherCount, 501); }},
        {"command count beyond the commands", [&](auto& b) { set32(b, kOtherCount, 2); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = TenFrameBytes();
        c.edit(bytes);
        InputCmdDataSet set;
        EXPECT_FALSE(Read(set, bytes)) << c.name;
    }
    // The untouched record and one with adjacent runs read.
    std::vector<uint8_t> bytes = TenFrameBytes();
    // Frame 6 directly follows the first run's last frame, 5. The reader asks only for ascending
    // runs without overlap, not for a gap between them.
    set32(bytes, kSecondNode, 6);
    InputCmdDataSet adjacent;
    EXPECT_TRUE(Read(adjacent, bytes));
}

// With frames 3 and 6 stored, the total is 6 + 1 = 7. Popping up to 2 finds nothing, up to 5 gives
// frame 3 and then nothing, and up to 6 gives the last one, after which the total falls to 0.
TEST_F(InputCmdDataSetTest, PopFrameDataTakesOneFrameNotAfterTheGivenOne) {
    Recorder rec(1);
    auto pick = Pick(2);
    rec.Frame(3, {{1, pick.get()}});
    rec.Frame(6, {{1, pick.get()}});
    InputCmdDataPlayerSet& set = *rec.set.AllPlayerSet()[0];
    EXPECT_EQ(set.TotalHasDataFrameCount(), 7u);
    EXPECT_EQ(set.PopFrameData(2), nullptr);
    auto three = set.PopFrameData(5);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->m_frameId, 3u);
    EXPECT_EQ(set.PopFrameData(5), nullptr);
    EXPECT_NE(set.PopFrameData(6), nullptr);
    EXPECT_EQ(set.TotalHasDataFrameCount(), 0u);
}

TEST_F(InputCmdDataSetTest, CompareFollowsTheRecordsFieldRules) {
    struct Case {
        const char* name;
        FrameCmdType type;
        std::function<void(BattleFrameData&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"hero", FrameCmdType::FRAME_CMD_SELECT_HERO, [](auto& d) { d.SelectHero->HeroId = 2; }, false},
        {"re-roll kind", FrameCmdType::FRAME_CMD_RERAND_GPSKILL, [](auto& d) { d.ReRandGPSkill->ReRandomType = 1; },
         false},
        {"re-roll event is not compared", FrameCmdType::FRAME_CMD_RERAND_GPSKILL,
         [](auto& d) { d.ReRandGPSkill->EventGID = 9; }, true},
        {"touch y", FrameCmdType::FRAME_CMD_TOUCH_SCREEN, [](auto& d) { d.TouchScreen->Y = FP::FromRaw(1); }, false},
        {"gm text", FrameCmdType::FRAME_CMD_GM, [](auto& d) { d.Gm->GmString = "x"; }, false},
    };
    for (const Case& c : cases) {
        auto a = BuildFrameCmdData(c.type);
        auto b = BuildFrameCmdData(c.type);
        // Two freshly built commands must compare equal first, so that a later difference can come
        // only from the one changed field.
        EXPECT_TRUE(CompareFrameCmd(*a, *b)) << c.name;
        c.change(b->Data);
        EXPECT_EQ(CompareFrameCmd(*a, *b), c.equal) << c.name;
    }
    // A type the comparison doesn't handle is unequal even to itself, and is logged.
    auto unknown = BuildFrameCmdData(static_cast<FrameCmdType>(13));
    EXPECT_FALSE(CompareFrameCmd(*unknown, *unknown));
    EXPECT_TRUE(Logged("not support cmd: 13"));

    auto one = TenFrameBattle();
    auto other = TenFrameBattle();
    EXPECT_TRUE(one->set.Compare(other->set));
    auto pick = Pick(1001);
    // Adds both a run frame and a stored command, so the two records differ in frame count and in
    // content.
    other->Frame(11, {{1, pick.get()}});
    EXPECT_FALSE(one->set.Compare(other->set));
}

// The pick is queued before the touch, yet the snapshot lists the touch, type 9, ahead of the
// pick, type 8. Player 2 sent nothing but still takes a slot, with a command count of 0.
TEST_F(InputCmdDataSetTest, StepSnapshotPutsTheTouchFirst) {
    Recorder rec(2);
    auto pick = Pick(4);
    auto touch = Touch(FP(1), FP(2));
    rec.Frame(1, {{1, pick.get()}, {1, touch.get()}});
    std::vector<uint8_t> bytes(4096);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_TRUE(rec.set.GetCurrStepSerilizeData(1, buf));
    bytes.resize(static_cast<size_t>(buf.getUsedSize()));

    auto step = std::make_unique<BattleStepFrameInputData>();
    ASSERT_EQ(testing::Unpack(*step, bytes).code, 0);
    ASSERT_EQ(step->PlayerCount, 2);
    EXPECT_EQ(step->PlayerData[0].ActorID, 1u);
    ASSERT_EQ(step->PlayerData[0].CmdCount, 2);
    EXPECT_EQ(step->PlayerData[0].CmdData[0].Type, 9);
    EXPECT_EQ(step->PlayerData[0].CmdData[1].Type, 8);
    EXPECT_EQ(step->PlayerData[1].CmdCount, 0);

    // Another frame: no commands.
    ProtoBase::PbWriteBuf other(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_TRUE(rec.set.GetCurrStepSerilizeData(2, other));
}

// Twelve commands in one frame exceed the ten slots a player has: the extra two are dropped with a
// log line and packing still succeeds, unlike the full record, which refuses to be cut. A third
// player makes the call fail with nothing written. Both messages appear in the first part because
// the slots are filled before the call gives up.
TEST_F(InputCmdDataSetTest, StepSnapshotKeepsTenCommandsAndTwoPlayers) {
    Recorder rec(3);
    auto pick = Pick(4);
    std::vector<std::pair<uint32_t, const BattleFrameCmd*>> cmds(12, {1, pick.get()});
    rec.Frame(1, cmds);
    std::vector<uint8_t> bytes(8192);
    ProtoBase::PbWriteBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_FALSE(rec.set.GetCurrStepSerilizeData(1, buf));
    EXPECT_EQ(buf.getUsedSize(), 0);
    EXPECT_TRUE(Logged("CopyCmd fail. maxCmdCnt:10. curCmdCnt:12"));
    EXPECT_TRUE(Logged("step snapshot holds 2 players, the battle has 3"));

    Recorder two(2);
    two.Frame(1, cmds);
    ProtoBase::PbWriteBuf again(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_TRUE(two.set.GetCurrStepSerilizeData(1, again));
    bytes.resize(static_cast<size_t>(again.getUsedSize()));
    auto step = std::make_unique<BattleStepFrameInputData>();
    ASSERT_EQ(testing::Unpack(*step, bytes).code, 0);
    EXPECT_EQ(step->PlayerData[0].CmdCount, 10);
}

}  // namespace
}  // namespace BattleCore
