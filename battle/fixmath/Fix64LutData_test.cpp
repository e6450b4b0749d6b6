/*
 * Checks the loader of the sine and tangent tables and the test that admits them to a battle.
 * Assets are built byte by byte in memory, so heads that disagree with their data are as easy to
 * make as right ones; the generated file is compared with a pinned size and hash. Tests that write
 * the static tables load either the generated file or the big tables, so no small table is left
 * behind for another test.
 */
#include "battle/fixmath/Fix64LutData.h"

#include <gtest/gtest.h>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/FixTestTables.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

// The counts are written as given, not taken from entries, so a test can make a head that does not
// fit its data.
std::vector<uint8_t> Asset(int32_t sinCount, int32_t tanCount, const std::vector<int64_t>& entries) {
    std::vector<uint8_t> out;
    auto put = [&out](uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(static_cast<uint32_t>(sinCount), 4);
    put(static_cast<uint32_t>(tanCount), 4);
    for (int64_t e : entries) put(static_cast<uint64_t>(e), 8);
    return out;
}

uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001B3ull;
    }
    return h;
}

TEST(Fix64LutData, GeneratedAssetLoadsAndIsPinned) {
    const auto bytes = Testing::ReadGeneratedLutFile();
    // A head of 8 bytes and 2 · 205887 entries of 8 bytes: 8 + 3294192 = 3294200.
    ASSERT_EQ(bytes.size(), 3294200u);
    // Every client and the verifying server must use the same file: any change
    // to the generator shows here.
    EXPECT_EQ(Fnv1a(bytes), 0xf5c0dce59c449ca7ull) << std::hex << Fnv1a(bytes);
    std::string error;
    ASSERT_TRUE(Fix64LutData::LoadLut(bytes, &error)) << error;
    EXPECT_EQ(Fix64LutData::SinLut().size(), 205887u);
    EXPECT_EQ(Fix64LutData::TanLut().size(), 205887u);
    EXPECT_TRUE(Fix64LutData::CheckBattleTables(&error)) << error;
    EXPECT_EQ(Fix64LutData::SinLut().front(), 0);
    EXPECT_EQ(Fix64LutData::SinLut().back(), FP::One.RawValue());
    EXPECT_EQ(Fix64LutData::TanLut().back(), FP::MaxValue.RawValue());
}

TEST(Fix64LutData, SmallTablesLoadInFileOrder) {
    std::vector<int64_t> sinData, tanData;
    ASSERT_TRUE(Fix64LutData::LoadLutData(Asset(3, 2, {10, -20, 30, 40, INT64_MIN}), sinData, tanData));
    EXPECT_EQ(sinData, (std::vector<int64_t>{10, -20, 30}));
    EXPECT_EQ(tanData, (std::vector<int64_t>{40, INT64_MIN}));
    // Such tables are not fit for a battle.
    std::string error;
    EXPECT_FALSE(Fix64LutData::CheckBattleTables(sinData, tanData, &error));
    EXPECT_NE(error.find("205887"), std::string::npos) << error;
}

TEST(Fix64LutData, MalformedAssetsAreRefusedAndChangeNothing) {
    auto extraByte = Asset(3, 2, {1, 2, 3, 4, 5});
    extraByte.push_back(0);
    auto missingByte = Asset(3, 2, {1, 2, 3, 4, 5});
    missingByte.pop_back();
    // Two cases pass a careless length check. Counts -1 and 2 add up to the one entry that is
    // there, so only a look at the sign refuses them. 0x20000000 + 0x20000001 entries take
    // 0x200000008 bytes, whose low 32 bits are 8; with the head that makes the 16 bytes given.
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    } cases[] = {
        {"empty", {}},
        {"short head", {0, 0, 0, 0, 0, 0, 0}},
        {"extra byte", extraByte},
        {"missing byte", missingByte},
        {"counts without entries", Asset(205887, 205887, {})},
        {"negative count", Asset(-1, 2, {1})},
        // 8·(2^31 - 1)·2 wraps to a small number in 32 bits.
        {"huge counts", Asset(0x7FFFFFFF, 0x7FFFFFFF, {1, 2})},
        {"counts that wrap to the length", Asset(0x20000000, 0x20000001, {1})},
    };
    auto* sink = KyvGame::testing::InstallBLogSink();
    WukGame::BLogger::SetLevel(31);
    for (const auto& c : cases) {
        // Filled beforehand, so that a refusal which clears or overwrites the arrays shows.
        std::vector<int64_t> sinData{7}, tanData{8};
        std::string error;
        sink->events.clear();
        EXPECT_FALSE(Fix64LutData::LoadLutData(c.data, sinData, tanData, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // Fatal on failure, because events[0] is read next.
        ASSERT_EQ(sink->events.size(), 1u) << c.name;
        EXPECT_EQ(sink->events[0].Level, WukGame::BLogLevel::ERROR) << c.name;
        EXPECT_NE(sink->events[0].Message.find(error), std::string::npos) << c.name;
        EXPECT_EQ(sinData, std::vector<int64_t>{7}) << c.name;
        EXPECT_EQ(tanData, std::vector<int64_t>{8}) << c.name;
    }
    WukGame::BLogger::SetLevel(0);
}

TEST(Fix64LutData, LoadingAgainReplacesTheTables) {
    // The big tables are used because LoadGeneratedTables loads only once per program and would
    // not bring back battle tables replaced here.
    ASSERT_TRUE(Fix64LutData::LoadBigLut(Asset(2, 1, {1, 2, 3})));
    EXPECT_EQ(Fix64LutData::BigSinLut(), (std::vector<int64_t>{1, 2}));
    ASSERT_TRUE(Fix64LutData::LoadBigLut(Asset(1, 2, {4, 5, 6})));
    EXPECT_EQ(Fix64LutData::BigSinLut(), std::vector<int64_t>{4});
    EXPECT_EQ(Fix64LutData::BigTanLut(), (std::vector<int64_t>{5, 6}));
}

TEST(Fix64LutData, BattleCheckRefusesWrongContent) {
    Testing::LoadGeneratedTables();
    const auto& sinLut = Fix64LutData::SinLut();
    const auto& tanLut = Fix64LutData::TanLut();
    auto badEnd = tanLut;
    badEnd.back() = 0;
    auto decreasing = sinLut;
    // One raw step below its neighbour is the smallest drop there is; the ends stay right, so only
    // the order can be refused.
    decreasing[1000] = decreasing[999] - 1;
    EXPECT_FALSE(Fix64LutData::CheckBattleTables(sinLut, badEnd));
    EXPECT_FALSE(Fix64LutData::CheckBattleTables(decreasing, tanLut));
    EXPECT_TRUE(Fix64LutData::CheckBattleTables(sinLut, tanLut));
}

}  // namespace
}  // namespace BattleCore
