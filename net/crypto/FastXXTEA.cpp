/*
 * Ciphers byte ranges in place with XXTEA and converts between bytes and little-endian words. Doxx
 * and Dexx pass the whole array to DoxxV2 and DexxV2, which check the range, cut it to whole
 * blocks and hand the word count to Encrypt or Decrypt. Those two walk the words in opposite
 * directions and share Mx, so a change to the mixing or the round count must reach both. No state
 * is kept between calls.
 */
#include "net/crypto/FastXXTEA.h"

#include <array>
#include <bit>
#include <cstring>

namespace WukGame {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

inline uint32_t LoadWord(const uint8_t* at) {
    uint32_t v;
    // A range may start at any byte, so the word may be unaligned; memcpy reads it without an
    // aligned pointer.
    std::memcpy(&v, at, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

inline void StoreWord(uint8_t* at, uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    std::memcpy(at, &v, sizeof v);
}

std::array<uint32_t, 4> FixKey(std::span<const uint32_t> key) {
    std::array<uint32_t, 4> k{};
    for (size_t i = 0; i < k.size() && i < key.size(); ++i) k[i] = key[i];
    return k;
}

inline uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const std::array<uint32_t, 4>& k) {
    // Both (p & 3) and e lie in 0..3, so their XOR stays inside the four key words: p = 5 and e =
    // 2 give 1 ^ 2 = 3.
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// The words live in the bytes; each access goes through a little-endian load or store.
void Encrypt(uint8_t* v, uint32_t n, const std::array<uint32_t, 4>& k) {
    // Short data gets more rounds: 4 words give 6 + 13 = 19, and above 52 words it stays at 6. n
    // must not be 0.
    uint32_t rounds = 6 + 52 / n;
    uint32_t sum = 0;
    // The words form a ring, so the left neighbour of the first word is the last one.
    uint32_t z = LoadWord(v + 4 * (n - 1));
    while (rounds-- > 0) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = 0;
        for (; p < n - 1; ++p) {
            const uint32_t y = LoadWord(v + 4 * (p + 1));
            z = LoadWord(v + 4 * p) + Mx(sum, y, z, p, e, k);
            StoreWord(v + 4 * p, z);
        }
        // p is now n - 1, and the right neighbour is the first word, already changed in this
        // round.
        const uint32_t y = LoadWord(v);
        z = LoadWord(v + 4 * p) + Mx(sum, y, z, p, e, k);
        StoreWord(v + 4 * p, z);
    }
}

void Decrypt(uint8_t* v, uint32_t n, const std::array<uint32_t, 4>& k) {
    uint32_t rounds = 6 + 52 / n;
    // Starts from the sum Encrypt ended with, wrapped to 32 bits, and steps back to 0.
    uint32_t sum = rounds * kDelta;
    uint32_t y = LoadWord(v);
    while (rounds-- > 0) {
        const uint32_t e = (sum >> 2) & 3;
        // Runs from the last word down, so each word meets the same neighbours as when it was
        // ciphered: the right one already restored, the left one still ciphered.
        uint32_t p = n - 1;
        for (; p > 0; --p) {
            const uint32_t z = LoadWord(v + 4 * (p - 1));
            y = LoadWord(v + 4 * p) - Mx(sum, y, z, p, e, k);
            StoreWord(v + 4 * p, y);
        }
        const uint32_t z = LoadWord(v + 4 * (n - 1));
        y = LoadWord(v) - Mx(sum, y, z, p, e, k);
        StoreWord(v, y);
        sum -= kDelta;
    }
}

bool InRange(std::span<uint8_t> data, int32_t start, int32_t length) {
    return start >= 0 && length >= 0 && static_cast<uint64_t>(start) + static_cast<uint64_t>(length) <= data.size();
}

}  // namespace

std::span<uint8_t> FastXXTEA::Doxx(std::span<uint8_t> data, std::span<const uint32_t> key) {
    return DoxxV2(data, 0, static_cast<int32_t>(data.size()), key);
}

std::span<uint8_t> FastXXTEA::Dexx(std::span<uint8_t> data, std::span<const uint32_t> key) {
    return DexxV2(data, 0, static_cast<int32_t>(data.size()), key);
}

std::span<uint8_t> FastXXTEA::DoxxV2(std::span<uint8_t> data, int32_t start, int32_t length,
                                     std::span<const uint32_t> key) {
    if (!InRange(data, start, length)) return data;
    const uint32_t n = static_cast<uint32_t>(length / BLOCK_SIZE) * 4;
    if (n == 0) return data;
    Encrypt(data.data() + start, n, FixKey(key));
    return data;
}

// Start and length must match the ones used for DoxxV2. The word count sets both the ring and the
// rounds, so 32 bytes ciphered in one call are not restored by two calls of 16.
std::span<uint8_t> FastXXTEA::DexxV2(std::span<uint8_t> data, int32_t start, int32_t length,
                                     std::span<const uint32_t> key) {
    if (!InRange(data, start, length)) return data;
    const uint32_t n = static_cast<uint32_t>(length / BLOCK_SIZE) * 4;
    if (n == 0) return data;
    Decrypt(data.data() + start, n, FixKey(key));
    return data;
}

std::vector<uint32_t> FastXXTEA::ToUInt32Array(std::span<const uint8_t> data, bool includeLength) {
    const size_t words = (data.size() + 3) / 4;
    std::vector<uint32_t> result(words + (includeLength ? 1 : 0), 0);
    // Shifting gives the same words on any host, and the zero fill supplies missing high bytes:
    // "abc" becomes 0x00636261.
    for (size_t i = 0; i < data.size(); ++i) result[i / 4] |= static_cast<uint32_t>(data[i]) << (8 * (i % 4));
    if (includeLength) result[words] = static_cast<uint32_t>(data.size());
    return result;
}

uint32_t FastXXTEA::Byte2Uint(std::span<const uint8_t> bytes, int32_t index) {
    // With 6 bytes, index 2 is the last that fits; index 3 would need 7. A 0 may also be a word
    // really stored there.
    if (index < 0 || static_cast<uint64_t>(index) + 4 > bytes.size()) return 0;
    return LoadWord(bytes.data() + index);
}

void FastXXTEA::Uint2Byte(uint32_t value, std::span<uint8_t> bytes, int32_t index) {
    if (index < 0 || static_cast<uint64_t>(index) + 4 > bytes.size()) return;
    StoreWord(bytes.data() + index, value);
}

uint32_t FastXXTEA::Byte2UintV2(std::span<const uint8_t> bytes, int32_t start, int32_t /*length*/, int32_t index) {
    // The bounds test is against the whole array, not against the range that begins at start.
    return Byte2Uint(bytes, start + index);
}

void FastXXTEA::Uint2ByteV2(uint32_t value, std::span<uint8_t> bytes, int32_t start, int32_t /*length*/,
                            int32_t index) {
    Uint2Byte(value, bytes, start + index);
}

}  // namespace WukGame
