/*
 * Tests the two built-in byte writers and the static class that installs them and forwards to
 * them: mode changes, stored bytes, refused targets and float bit patterns. The installed writer
 * is process-wide state, so the fixture puts the default mode back after each test; the two tests
 * that build their own writers leave that state alone.
 */
#include "core/codec/UnsafeBitConvert.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace ProtoBase {
namespace {

class UnsafeBitConvertTest : public ::testing::Test {
protected:
    void TearDown() override { UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode::UnsafeModeNoAlign); }
};

TEST_F(UnsafeBitConvertTest, SettingTheSameModeInstallsTheWriterOnce) {
    EXPECT_EQ(UnsafeBitConvert::BitMode(), ProtoUnsafeBitMode::UnsafeModeNoAlign);
    EXPECT_NE(dynamic_cast<UnsafeBitOper*>(&UnsafeBitConvert::Oper()), nullptr);

    UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode::UnSafeModeAlign);
    IBitOper* aligned = &UnsafeBitConvert::Oper();
    EXPECT_NE(dynamic_cast<SafeBitOper*>(aligned), nullptr);
    UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode::UnSafeModeAlign);
    // SetOper's replaced writer is destroyed only after the new one exists, so a reinstall would
    // show as a different address.
    EXPECT_EQ(&UnsafeBitConvert::Oper(), aligned);
    EXPECT_EQ(UnsafeBitConvert::BitMode(), ProtoUnsafeBitMode::UnSafeModeAlign);

    // An unknown mode is only stored; the writer stays.
    UnsafeBitConvert::SetBitMode(static_cast<ProtoUnsafeBitMode>(7));
    EXPECT_EQ(static_cast<int32_t>(UnsafeBitConvert::BitMode()), 7);
    EXPECT_EQ(&UnsafeBitConvert::Oper(), aligned);

    UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode::UnsafeModeNoAlign);
    EXPECT_NE(dynamic_cast<UnsafeBitOper*>(&UnsafeBitConvert::Oper()), nullptr);
}

TEST_F(UnsafeBitConvertTest, BothWritersStoreHostOrderAndAdvance) {
    std::vector<std::unique_ptr<IBitOper>> writers;
    writers.push_back(std::make_unique<UnsafeBitOper>());
    writers.push_back(std::make_unique<SafeBitOper>());
    for (auto& w : writers) {
        // One byte is skipped, then come 4 + 2 + 8 bytes: the values start at 1, 5 and 7, and the
        // last ends exactly at the array's end, 15.
        std::vector<uint8_t> dest(15, 0);
        int32_t offset = 1;  // unaligned on purpose
        w->WriteBytes(int32_t{0x01020304}, dest, offset);
        w->WriteBytes(int16_t{0x0506}, dest, offset);
        w->WriteBytes(int64_t{0x0708090A0B0C0D0E}, dest, offset);
        EXPECT_EQ(offset, 15);
        int32_t i32;
        int16_t i16;
        int64_t i64;
        // Read back by memcpy in host order too, so the checks hold on little-endian and
        // big-endian hosts alike.
        std::memcpy(&i32, dest.data() + 1, 4);
        std::memcpy(&i16, dest.data() + 5, 2);
        std::memcpy(&i64, dest.data() + 7, 8);
        EXPECT_EQ(i32, 0x01020304);
        EXPECT_EQ(i16, 0x0506);
        EXPECT_EQ(i64, 0x0708090A0B0C0D0E);

        int32_t bits = 0;
        w->FloatToInt(1.0f, bits);
        EXPECT_EQ(bits, 0x3F800000);
        float f = 0;
        w->IntToFloat(0x40000000, f);
        EXPECT_EQ(f, 2.0f);
    }
}

TEST_F(UnsafeBitConvertTest, WritersRefuseTargetsOutsideTheArray) {
    SafeBitOper safe;
    UnsafeBitOper unsafe;
    for (IBitOper* w : {static_cast<IBitOper*>(&safe), static_cast<IBitOper*>(&unsafe)}) {
        std::vector<uint8_t> dest(4, 0);
        int32_t offset = 1;
        // 1 + 4 passes the size of 4; the check throws before the store, so the offset stays at 1.
        EXPECT_THROW(w->WriteBytes(int32_t{1}, dest, offset), std::invalid_argument);
        EXPECT_EQ(offset, 1);
        offset = -1;
        EXPECT_THROW(w->WriteBytes(int16_t{1}, dest, offset), std::invalid_argument);
        offset = 0;
        EXPECT_THROW(w->WriteBytes(int64_t{1}, dest, offset), std::invalid_argument);
        // A default span has a null data pointer, which is tested before the offset.
        EXPECT_THROW(w->WriteBytes(int32_t{1}, std::span<uint8_t>(), offset), std::invalid_argument);
        EXPECT_EQ(dest, std::vector<uint8_t>(4, 0));
    }
}

TEST_F(UnsafeBitConvertTest, StaticFacadeForwardsToTheInstalledWriter) {
    UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode::UnSafeModeAlign);
    std::vector<uint8_t> dest(4, 0);
    int32_t offset = 0;
    UnsafeBitConvert::WriteBytes(int16_t{0x0102}, dest, offset);
    EXPECT_EQ(offset, 2);
    int32_t bits = 0;
    // With a built-in writer FloatToInt copies the bits inline, while IntToFloat goes through the
    // virtual call; the round trip covers both paths.
    UnsafeBitConvert::FloatToInt(-1.0f, bits);
    EXPECT_EQ(static_cast<uint32_t>(bits), 0xBF800000u);
    float f = 0;
    UnsafeBitConvert::IntToFloat(bits, f);
    EXPECT_EQ(f, -1.0f);
}

}  // namespace
}  // namespace ProtoBase
