/*
 * Checks the CRC against known values, then checks that ranges, pieces and files give the same
 * value as one pass over the same bytes. The file tests write to a temporary path that TearDown
 * removes.
 */
#include "net/crypto/Crc32.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace WukGame {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Crc32Test, StandardCheckValuesAndTheEmptyInput) {
    Crc32 crc;
    EXPECT_EQ(crc.ComputeChecksum(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc.crc(), 0xCBF43926u);
    EXPECT_EQ(crc.ComputeChecksum(Bytes("")), 0u);
    EXPECT_EQ(crc.ComputeChecksum(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    EXPECT_EQ(crc.ComputeChecksumBytes(Bytes("123456789")), (std::vector<uint8_t>{0x26, 0x39, 0xF4, 0xCB}));
}

TEST(Crc32Test, RangesAndPiecesGiveTheSameValue) {
    Crc32 crc;
    const std::vector<uint8_t> framed = Bytes("xx123456789yy");
    EXPECT_EQ(crc.ComputeChecksum(framed, 2, 9), 0xCBF43926u);

    crc.StartComputed();
    // Indexes 2 to 5 hold "1234" and 6 to 10 hold "56789", so the two pieces join into the check
    // string without the frame.
    crc.AppendData(framed, 2, 4);
    crc.AppendData(framed, 6, 0);  // nothing
    crc.AppendData(framed, 6, 5);
    crc.Finish();
    EXPECT_EQ(crc.crc(), 0xCBF43926u);
}

class Crc32FileTest : public ::testing::Test {
protected:
    std::filesystem::path m_path = std::filesystem::temp_directory_path() /
                                   ("crc32_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void TearDown() override { std::filesystem::remove(m_path); }
    void Write(const std::vector<uint8_t>& data) {
        std::ofstream out(m_path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
};

TEST_F(Crc32FileTest, FilesOfOneBufferAndMoreAreReadToTheirEnd) {
    Crc32 crc;
    EXPECT_EQ(crc.ComputeFileChecksum(m_path.string()), 0u);  // missing

    // The sizes cover no data, a short read, a full buffer followed by an empty read, and a second
    // read of 3 bytes. That last read leaves old bytes behind it in the buffer, which must not be
    // counted.
    for (size_t size : {size_t{0}, size_t{9}, Crc32::kFileBuffSize, Crc32::kFileBuffSize + 3}) {
        std::vector<uint8_t> data(size);
        for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
        Write(data);
        // A separate object computes the expected value from memory, so it shares no state with
        // the file reader.
        Crc32 expected;
        EXPECT_EQ(crc.ComputeFileChecksum(m_path.string()), expected.ComputeChecksum(data)) << size;
    }
}

}  // namespace
}  // namespace WukGame
