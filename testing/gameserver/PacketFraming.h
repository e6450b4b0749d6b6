#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace StandIn {

// The transport packet as a server writes and reads it, written apart from the client's framing so
// that the two check each other: {Magic u16, PkgLen u32, Crc u32, Seq u16} and the package, everything
// after the first 6 bytes enciphered (XXTEA under the key text, padded to 16, or XOR under the 4-byte
// key, padded to 4).
constexpr uint16_t kFullMagic = 12869;
constexpr uint16_t kMiniMagic = 12870;
constexpr size_t kHeadLen = 6;
constexpr size_t kPartLen = 12;

// The pieces of the framing, for the stand-in server's own reading.
uint32_t Crc(const uint8_t* data, size_t size);
std::vector<uint32_t> KeyWords(const std::string& text);
void Xor(uint8_t* data, size_t size, uint32_t key);

std::vector<uint8_t> FrameFull(const std::vector<uint8_t>& package, uint16_t seq, const std::string& keyText);
std::vector<uint8_t> FrameMini(const std::vector<uint8_t>& package, uint16_t seq, uint32_t simpleKey);

struct Unframed {
    bool mini = false;
    uint32_t crc = 0;
    uint16_t seq = 0;
    // The package as its own length field gives it.
    std::vector<uint8_t> package;
    bool crcOk = false;
};

// One packet at the front of `bytes`; none when it is incomplete or does not frame.
std::optional<Unframed> Unframe(const std::vector<uint8_t>& bytes, const std::string& keyText, uint32_t simpleKey);

}  // namespace StandIn
