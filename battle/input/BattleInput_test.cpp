/*
 * Drives the live, replay and step inputs through whole frames against a fake battle and compares
 * the calls its players receive. The fake's call log is the shared yardstick: StepFrame empties
 * it, runs one frame and returns what that frame caused. The later tests pass a live frame through
 * a record or a snapshot into a second battle and expect the same log there.
 */
#include "battle/input/BattleInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/input/FrameCmdUtil.h"
#include "battle/input/InputTestUtil.h"
#include "core/app/LogTestFixture.h"

namespace BattleCore {
namespace {

using ::testing::ElementsAre;
using namespace testing;

// Deliberately unlike the player id 1 of the same player, so a mix-up of role id and player id
// shows.
constexpr uint64_t kRole = 501;
// The tests rely on the fake player accepting touches for this actor id and refusing the next one,
// 78.
constexpr uint32_t kCaptain = 77;

// One frame the way the battle's step drives the input; the record is filled when given.
std::vector<std::string> StepFrame(FakeCmdBattle& battle, BattleInput& input, uint32_t frame,
                                   InputCmdDataSet* record = nullptr) {
    // The log would otherwise still hold the calls of earlier frames.
    battle.calls.clear();
    input.BeginFrame(frame);
    input.RunCmd(frame);
    // Recording sits before EndFrame because the managers release their runs there.
    if (record) input.CollectFrameInputSet(*record, frame);
    input.EndFrame(frame);
    return battle.calls;
}

// One battle with one player and a live input. The battle is declared before the input, so it is
// destroyed after it; the input keeps a pointer to it.
class BattleInputTest : public KyvGame::testing::BLogTest {
protected:
    void SetUp() override {
        BLogTest::SetUp();
        player = &battle.AddPlayer(kRole);
        // Init first: without a battle CreatePlayerCmdMgr would only log an error, and later
        // commands would find no manager.
        input.Init(battle);
        input.CreatePlayerCmdMgr(1);
    }
    FakeCmdBattle battle;
    FakeCmdPlayer* player = nullptr;
    BattleRuntimeInput input;
};

TEST_F(BattleInputTest, SendingOperationsFillTheirPayloads) {
    input.SendRelivePlayerCmd(*player, 5);
    input.SendSelectRandomSkillCmd(*player, 9, 2, 1);
    input.SendStartRandomSkillOperateCmd(*player, 4);
    input.SendReRandGPSkillCmd(*player, 3, 8);
    input.SendGetBattlePropCmd(*player, 11, 6, 2);
    input.SendSelectHeroCmd(*player, 1001);
    input.SendAutoAtkCmd(*player, true);
    input.SendUpgradeHeroCmd(*player, 7);
    input.SendClickDropItemCmd(*player, 4);
    // Two of the nine commands cause two calls: learning also starts the level logic's random
    // skill operation, and a drop click adds a scroll before the click.
    EXPECT_THAT(StepFrame(battle, input, 1),
                ElementsAre("r501 relive 5", "r501 skill 9 2 1", "r501 learn 4", "logic start random skill",
                            "r501 reroll 3 8", "r501 prop 11 6 2", "r501 select 1001", "r501 auto on",
                            "r501 upgrade 7", "r501 scroll", "r501 click"));
}

TEST_F(BattleInputTest, TypesWithoutARunAreSentAndDropped) {
    input.SendGmCmd("add gold 10", kRole);
    input.SendUseBattlePropCmd(*player, 1, 2, 3);
    input.SendAddBattlePropCmd(*player, 1, 2, 3, 4);
    EXPECT_TRUE(StepFrame(battle, input, 1).empty());
    // The commands do reach the manager, but no run can be created for them; each error names the
    // type number.
    for (const char* type : {"0", "5", "7"}) EXPECT_TRUE(Logged(std::string("create battle cmd failed: ") + type));
}

TEST_F(BattleInputTest, CommandsForPlayersTheBattleLacksAreDropped) {
    std::vector<std::string> calls;
    FakeCmdPlayer stranger(999, calls);
    // Role 999 translates to player id 0. The command added below skips the translation and names
    // player 2 directly, so both ways to an unknown player are covered.
    input.SendRelivePlayerCmd(stranger, 5);
    auto relive = BuildFrameCmdData(FrameCmdType::FRAME_CMD_RELIVE);
    input.AddCmdData(*relive, 2);
    EXPECT_TRUE(StepFrame(battle, input, 1).empty());
    EXPECT_TRUE(Logged("battle cmd 1 for unknown player 0 dropped"));
    EXPECT_TRUE(Logged("battle cmd 1 for unknown player 2 dropped"));
}

TEST_F(BattleInputTest, TwoDropClicksBeforeAFrameMakeOneCommand) {
    input.SendClickDropItemCmd(*player, 1);
    input.SendClickDropItemCmd(*player, 2);
    InputCmdDataSet record;
    EXPECT_THAT(StepFrame(battle, input, 1, &record), ElementsAre("r501 scroll", "r501 click"));
    // The log alone would not tell whether a second command had been queued, so the record's count
    // is checked as well.
    EXPECT_THAT(record.GetFrameDataCnt(), ElementsAre(1));
    // The next frame takes a click again.
    input.SendClickDropItemCmd(*player, 3);
    EXPECT_THAT(StepFrame(battle, input, 2), ElementsAre("r501 scroll", "r501 click"));
}

TEST_F(BattleInputTest, ATouchWaitsUntilTheCaptainCanTakeIt) {
    const TSVector pos(FP(1), FP::Zero, FP(2));
    player->captainReady = false;
    input.SendTouchAttackCmd(*player, kCaptain, pos);
    EXPECT_TRUE(StepFrame(battle, input, 1).empty());
    EXPECT_TRUE(StepFrame(battle, input, 2).empty());
    player->captainReady = true;
    // The log shows raw fixed-point values with 32 fractional bits: 1 is 4294967296 and 2 is
    // 8589934592. The last number also shows that the command's Y came back as z.
    EXPECT_THAT(StepFrame(battle, input, 3), ElementsAre("r501 touch 4294967296 0 8589934592"));
    // Consumed: the next frame makes none, nor does the same point again.
    EXPECT_TRUE(StepFrame(battle, input, 4).empty());
    input.SendTouchAttackCmd(*player, kCaptain, pos);
    // The captain is ready here, so it is the unchanged point that keeps the touch from being
    // queued.
    EXPECT_TRUE(StepFrame(battle, input, 5).empty());
    // Another captain than the one touched for waits too.
    input.SendTouchAttackCmd(*player, kCaptain + 1, TSVector(FP(5), FP::Zero, FP(5)));
    EXPECT_TRUE(StepFrame(battle, input, 6).empty());
}

TEST_F(BattleInputTest, LiveRunEqualsTheReplayOfItsRecord) {
    InputCmdDataSet record;
    std::vector<std::string> live;
    const auto keep = [&live](const std::vector<std::string>& calls) {
        live.insert(live.end(), calls.begin(), calls.end());
    };
    // The pick is queued first, the touch made when the frame's input is collected.
    input.SendSelectHeroCmd(*player, 1001);
    input.SendTouchAttackCmd(*player, kCaptain, TSVector(FP(1), FP::Zero, FP(2)));
    keep(StepFrame(battle, input, 1, &record));
    // A frame without input, so the record has a gap between frames 1 and 3 that the replay must
    // step over.
    keep(StepFrame(battle, input, 2, &record));
    input.SendAutoAtkCmd(*player, false);
    input.SendTouchAttackCmd(*player, kCaptain, TSVector(FP(4), FP::Zero, FP(4)));
    input.SendUpgradeHeroCmd(*player, 1001);
    keep(StepFrame(battle, input, 3, &record));
    // The touch runs before the select although it was queued later; the replay must keep that
    // order.
    EXPECT_THAT(live, ElementsAre("r501 touch 4294967296 0 8589934592", "r501 select 1001",
                                  "r501 touch 17179869184 0 17179869184", "r501 auto off", "r501 upgrade 1001"));

    std::vector<uint8_t> bytes(record.SerilizeSizeBound());
    ProtoBase::PbWriteBuf out(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_TRUE(record.ToSerilizeData(out));
    InputCmdDataSet stored;
    // The buffer was sized by an upper bound, so the reader gets the number of bytes really
    // written.
    ProtoBase::PbReadBuf in(bytes.data(), out.getUsedSize());
    ASSERT_TRUE(stored.FromSerilizeData(in));

    FakeCmdBattle replayBattle;
    replayBattle.AddPlayer(kRole);
    BattleSimulateInput replay;
    replay.Init(replayBattle);
    replay.CreatePlayerCmdMgr(1);
    replay.BindRelayData(stored);
    std::vector<std::string> replayed;
    // Frames count from 1, so the last one, here 3, is included.
    for (uint32_t f = 1; f <= stored.TotalRunFrameCount(); ++f) {
        const auto calls = StepFrame(replayBattle, replay, f);
        replayed.insert(replayed.end(), calls.begin(), calls.end());
    }
    EXPECT_EQ(replayed, live);
}

TEST_F(BattleInputTest, StepInputFeedsOneSnapshotPerFrame) {
    InputCmdDataSet record;
    input.SendSelectHeroCmd(*player, 3);
    input.SendTouchAttackCmd(*player, kCaptain, TSVector(FP(1), FP::Zero, FP(1)));
    const auto live = StepFrame(battle, input, 1, &record);
    std::vector<uint8_t> bytes(1024);
    ProtoBase::PbWriteBuf out(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Frame 1 is the last one recorded, which is the frame a snapshot can be taken of.
    ASSERT_TRUE(record.GetCurrStepSerilizeData(1, out));

    FakeCmdBattle shadow;
    shadow.AddPlayer(kRole);
    BattleStepInput step;
    step.Init(shadow);
    step.CreatePlayerCmdMgr(1);

    ProtoBase::PbReadBuf in(bytes.data(), out.getUsedSize());
    ASSERT_TRUE(step.SetFrameInputData(&in));
    EXPECT_EQ(StepFrame(shadow, step, 1), live);
    // The snapshot is spent with its frame; no buffer means no input.
    EXPECT_TRUE(StepFrame(shadow, step, 2).empty());
    EXPECT_TRUE(step.SetFrameInputData(nullptr));
    EXPECT_TRUE(StepFrame(shadow, step, 3).empty());

    const uint8_t threePlayers[] = {0, 0, 0, 1, 3};
    ProtoBase::PbReadBuf bad(threePlayers, sizeof threePlayers);
    EXPECT_FALSE(step.SetFrameInputData(&bad));
    // A refused snapshot must leave no input, even though an earlier one was unpacked into the
    // same object.
    EXPECT_TRUE(StepFrame(shadow, step, 4).empty());
}

}  // namespace
}  // namespace BattleCore
