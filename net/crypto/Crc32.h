#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace WukGame {

// The standard CRC-32 of zlib and IEEE 802.3 (reflected polynomial 0xEDB88320, running value all ones
// at the start, inverted at the end), over byte ranges and files. `crc` holds the running value between
// StartComputed and Finish, and the result after each ComputeChecksum.
class Crc32 {
public:
    static constexpr size_t kFileBuffSize = 2097152;

    Crc32() = default;

    uint32_t crc() const { return m_crc; }
    void StartComputed() { m_crc = 0xFFFFFFFFu; }
    // Nothing when size is below 1 or the range does not lie inside the bytes.
    void AppendData(std::span<const uint8_t> bytes, int32_t offset, int32_t size);
    void Finish() { m_crc = ~m_crc; }

    uint32_t ComputeChecksum(std::span<const uint8_t> bytes);
    // A range outside the bytes is a caller's fault: it asserts, and gives the CRC of nothing when the
    // assertion is off.
    uint32_t ComputeChecksum(std::span<const uint8_t> bytes, int32_t offset, int32_t size);
    // The CRC as four bytes, least significant first.
    std::vector<uint8_t> ComputeChecksumBytes(std::span<const uint8_t> bytes);
    // The CRC of a file's bytes, read in pieces through a buffer kept for later files; 0 when the file
    // does not exist or cannot be read to its end.
    uint32_t ComputeFileChecksum(const std::string& path);

private:
    uint32_t m_crc = 0;
    std::vector<uint8_t> m_fileCrcBuff;
};

}  // namespace WukGame
