/*
 * Tests the battle core's small helpers: rotations, key hashing, table heads, the profiler, and
 * the building and copying of command records. The profiler tests read back what a fake driver was
 * told. The copy tests send records through the packing codec, so they also show which records it
 * refuses and what then happens to the destination.
 */
#include "battle/frame/BattleUtil.h"

#include <gtest/gtest.h>

#include "battle/config/ResBinUtil.h"
#include "battle/fixmath/FixTestTables.h"
#include "battle/frame/FProfiler.h"
#include "battle/frame/FProtoUtil.h"
#include "battle/frame/FrameTestUtil.h"

namespace BattleCore {
namespace {

// Compares per axis with a tolerance of 0.001, because table-based sine and cosine in fixed point
// do not give exact results.
void ExpectNear(const TSVector& got, const TSVector& want) {
    const FP tolerance = FP(1) / FP(1000);
    EXPECT_LT(FP::Abs(got.x - want.x), tolerance) << got.x.AsFloat();
    EXPECT_LT(FP::Abs(got.y - want.y), tolerance) << got.y.AsFloat();
    EXPECT_LT(FP::Abs(got.z - want.z), tolerance) << got.z.AsFloat();
}

TEST(TSQuaternionUtil, RotatesAboutTheVerticalAxis) {
    // The sine, cosine and arctangent used below read lookup tables, which must be loaded before
    // the first rotation.
    Testing::LoadGeneratedTables();
    ExpectNear(TSQuaternionUtil::RotateYAxis(TSVector::right, FP(90)), TSVector(0, 0, -1));
    ExpectNear(TSQuaternionUtil::RotateYAxis(TSVector::forward, FP(90)), TSVector(1, 0, 0));
    // The vertical part is carried through unchanged: y stays 2 while z turns from 1 to -1.
    ExpectNear(TSQuaternionUtil::RotateYAxis(TSVector(0, 2, 1), FP(180)), TSVector(0, 2, -1));
    EXPECT_LT(FP::Abs(TSQuaternionUtil::DirToYAxisDegree(TSVector::forward) - FP(90)), FP(1) / FP(100));
}

TEST(BattleUtil, KeyComparersAndKeys) {
    constexpr UlongGridEqualityComparer grid;
    constexpr UlongGIDEqualityComparer gid;
    // The high half is shifted left by (low + 5) mod 32. A low half of 0 gives a shift of 5, so 3
    // becomes 96.
    EXPECT_EQ(grid.GetHashCode(ResBinUtil::Make64Key(3, 0)), 3 << 5);
    EXPECT_EQ(grid.GetHashCode(ResBinUtil::Make64Key(3, 27)), 3) << "(27 + 5) mod 32 is 0";
    EXPECT_EQ(gid.GetHashCode(ResBinUtil::Make64Key(3, 77)), 77);
    EXPECT_TRUE(grid(5, 5));
    EXPECT_EQ(ResBinUtil::Make64Key(1, 2), (uint64_t{1} << 32) + 2);
    EXPECT_EQ(ResBinUtil::MakeStringKey("hero", 7u), "hero_7");
    EXPECT_EQ(ResBinUtil::MakeStringKey("a", "b"), "a_b");

    std::vector<uint8_t> head = testing::TableFile({}, 0);
    // Only 19 bytes of the head are offered here, which is too short to parse. The same bytes at
    // full length pass below.
    ProtoBase::PbReadBuf short19(head.data(), 19);
    EXPECT_FALSE(ResBinUtil::ParseHead(short19));
    std::vector<uint8_t> wrongTag = testing::TableFile({}, 0, 11760);
    ProtoBase::PbReadBuf wrong(wrongTag.data(), static_cast<int32_t>(wrongTag.size()));
    EXPECT_FALSE(ResBinUtil::ParseHead(wrong));
    ProtoBase::PbReadBuf good(head.data(), static_cast<int32_t>(head.size()));
    EXPECT_TRUE(ResBinUtil::ParseHead(good));
    EXPECT_EQ(BattleCoreConfig::MaxBulletLife, FP(20));
    EXPECT_EQ(SortingLayer::Default, "Default");
}

TEST(FProfiler, ForwardsSamplesUpToItsLevel) {
    testing::FakeBattleDriver driver;
    FProfiler profiler(driver);
    // With level 1 only the outermost sample reaches the driver. The end of the inner sample must
    // be held back as well, or the driver would see more ends than begins.
    profiler.SetProfileLevel(1);
    profiler.BeginSample("outer");
    profiler.BeginSample("inner");
    profiler.EndSample();
    profiler.EndSample();
    EXPECT_EQ(driver.profile, (std::vector<std::string>{"begin outer", "end"}));
    EXPECT_EQ(profiler.CurrLevel(), 0);
    profiler.EndSample();
    EXPECT_EQ(profiler.CurrLevel(), 0) << "an unmatched end does not go below zero";

    driver.profile.clear();
    // A level of -1 removes the depth limit, so both nested samples are forwarded.
    profiler.SetProfileLevel(-1);
    profiler.BeginFirstSample("a");
    profiler.BeginSample("b");
    profiler.EndSample();
    profiler.EndFirstSample();
    EXPECT_EQ(driver.profile, (std::vector<std::string>{"begin a", "begin b", "end", "end"}));

    driver.tick = 1000;
    FTickWatcher watch(driver);
    // There are 10,000 ticks to a millisecond: 12345678 ticks are 1234.5678 ms, cut to 1234 ms and
    // returned as 1.234 seconds.
    driver.tick = 1000 + 12345678;
    EXPECT_FLOAT_EQ(watch.ElapseTime(), 1.234f) << "whole milliseconds";
}

TEST(FProtoUtil, BuildsRecords) {
    auto pkg = FProtoUtil::CreateRelayPkg(3);
    EXPECT_EQ(pkg->Head.Magic, 66);
    EXPECT_EQ(pkg->Head.Cmd, 3);
    auto cmd = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
    EXPECT_EQ(cmd->Type, static_cast<uint8_t>(FrameCmdType::FRAME_CMD_TOUCH_SCREEN));
    EXPECT_NE(cmd->Data.TouchScreen, nullptr);
    EXPECT_TRUE(FProtoUtil::Check(-1));
    EXPECT_FALSE(FProtoUtil::Check(0));
    FProtoUtil util;
    EXPECT_EQ(util.WriteBuf().getLeftSize(), FProtoUtil::kWriteBufSize);
}

TEST(FProtoUtil, CopiesThroughTheCodec) {
    FProtoUtil util;
    auto touch = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
    // This raw value does not fit in 32 bits, and Y is negative, so the codec has to keep the full
    // width and the sign.
    touch->Data.TouchScreen->X = FP::FromRaw(6442450944);
    touch->Data.TouchScreen->Y = FP(-2);
    std::unique_ptr<BattleFrameCmd> copy;
    ASSERT_NE(util.Copy(*touch, copy), nullptr);
    ASSERT_NE(copy, nullptr) << "a missing destination is made";
    EXPECT_TRUE(*copy == *touch);
    EXPECT_NE(copy->Data.TouchScreen.get(), touch->Data.TouchScreen.get()) << "a deep copy";

    // A text of 127 bytes fits with its terminating NUL; 128 bytes does not pack.
    auto gm = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM);
    // The field takes 128 bytes including the terminator, so 127 characters is the longest text
    // that can be copied.
    gm->Data.Gm->GmString = std::string(127, 'g');
    std::unique_ptr<BattleFrameCmd> gmCopy;
    ASSERT_NE(util.Copy(*gm, gmCopy), nullptr);
    EXPECT_EQ(gmCopy->Data.Gm->GmString, gm->Data.Gm->GmString);
    gm->Data.Gm->GmString = std::string(128, 'h');
    EXPECT_EQ(util.Copy(*gm, gmCopy), nullptr);
    EXPECT_EQ(gmCopy->Data.Gm->GmString, std::string(127, 'g')) << "a refused copy leaves the destination";

    // A selected payload that was never made, and a count past its array.
    BattleFrameCmd noPayload;
    // Only the type is set. The payload that it selects is still null, so packing must fail
    // instead of reading it.
    noPayload.Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SELECT_HERO);
    BattleFrameCmd target;
    EXPECT_EQ(util.Copy(noPayload, target), nullptr);
    BattleStepFrameOnePlayer slot;
    slot.create();
    // One more than the ten commands a slot can hold. The count alone causes the refusal: the same
    // slot with 10 is copied.
    slot.CmdCount = 11;
    std::unique_ptr<BattleStepFrameOnePlayer> slotCopy;
    EXPECT_EQ(util.Copy(slot, slotCopy), nullptr);
    slot.CmdCount = 10;
    EXPECT_NE(util.Copy(slot, slotCopy), nullptr);
}

}  // namespace
}  // namespace BattleCore
