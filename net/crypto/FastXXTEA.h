#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace WukGame {

// The published XXTEA block cipher (Corrected Block TEA), in place, over the leading whole 16-byte
// blocks of a byte range: the range's bytes are read as little-endian 32-bit words and ciphered as one
// block of (length / 16) * 4 words; bytes after the last whole block are left as they are, and a range
// shorter than 16 bytes is not touched. The key is four words; a shorter key is filled with zero words,
// words after the fourth are not used.
class FastXXTEA {
public:
    static constexpr int32_t BLOCK_SIZE = 16;
    static constexpr int32_t KEY_SIZE = 16;

    // The whole array; returns it.
    static std::span<uint8_t> Doxx(std::span<uint8_t> data, std::span<const uint32_t> key);
    static std::span<uint8_t> Dexx(std::span<uint8_t> data, std::span<const uint32_t> key);
    // `length` bytes from `start`; returns the whole array. A range outside the array does nothing.
    static std::span<uint8_t> DoxxV2(std::span<uint8_t> data, int32_t start, int32_t length,
                                     std::span<const uint32_t> key);
    static std::span<uint8_t> DexxV2(std::span<uint8_t> data, int32_t start, int32_t length,
                                     std::span<const uint32_t> key);

    // Bytes packed into little-endian words, byte 4i lowest in word i: ceil(count / 4) words (none for
    // no bytes), and with `includeLength` one more word holding the byte count.
    static std::vector<uint32_t> ToUInt32Array(std::span<const uint8_t> data, bool includeLength);

    // A word that does not lie inside the array reads 0 and is not written.
    static uint32_t Byte2Uint(std::span<const uint8_t> bytes, int32_t index);
    static void Uint2Byte(uint32_t value, std::span<uint8_t> bytes, int32_t index);
    // At start + index; the length is not used.
    static uint32_t Byte2UintV2(std::span<const uint8_t> bytes, int32_t start, int32_t length, int32_t index);
    static void Uint2ByteV2(uint32_t value, std::span<uint8_t> bytes, int32_t start, int32_t length, int32_t index);
};

}  // namespace WukGame
