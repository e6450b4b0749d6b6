/*
 * Tests the byte-level cipher against a separate word-level implementation, fixed bytes and its
 * own inverse. ReferenceEncrypt is itself checked against a published vector first, and
 * ToUInt32Array turns the byte results into words for the comparison. Other tests cover partial
 * blocks, framed ranges, key filling and the word helpers.
 */
#include "net/crypto/FastXXTEA.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace WukGame {
namespace {

// The cipher as published, over a word array, written apart from the byte-level one under test.
void ReferenceEncrypt(std::vector<uint32_t>& v, const uint32_t k[4]) {
    const uint32_t n = static_cast<uint32_t>(v.size());
    // y has no value yet; mx may be called only after y is set inside the loop.
    uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
    auto mx = [&](uint32_t p, uint32_t e) {
        return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
    };
    do {
        sum += 0x9E3779B9u;
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p;
        for (p = 0; p < n - 1; p++) {
            y = v[p + 1];
            // mx captures y and z by reference, so it reads z as the left neighbour before this
            // statement replaces it with the new word.
            z = v[p] += mx(p, e);
        }
        y = v[0];
        z = v[n - 1] += mx(p, e);
    } while (--rounds);
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(FastXXTEATest, ReferenceMatchesThePublishedTwoWordVector) {
    // Two words are fewer than the four FastXXTEA needs at least, so this vector can check only
    // the reference.
    std::vector<uint32_t> v{0, 0};
    const uint32_t key[4] = {0, 0, 0, 0};
    ReferenceEncrypt(v, key);
    EXPECT_EQ(v[0], 0x053704ABu);
    EXPECT_EQ(v[1], 0x575D8C80u);
}

TEST(FastXXTEATest, ZeroBlockUnderZeroKeyGivesTheKnownLittleEndianBytes) {
    std::vector<uint8_t> data(16, 0);
    FastXXTEA::Doxx(data, std::vector<uint32_t>{});
    // Fixed bytes pin the order in which words are stored, without relying on the reference or on
    // ToUInt32Array.
    const std::vector<uint8_t> expected{0xFF, 0xD5, 0xC8, 0xE6, 0xE4, 0xB6, 0x0F, 0x07,
                                        0xF7, 0x34, 0xA5, 0x98, 0x99, 0xE3, 0x03, 0xAC};
    EXPECT_EQ(data, expected);
    FastXXTEA::Dexx(data, std::vector<uint32_t>{});
    EXPECT_EQ(data, std::vector<uint8_t>(16, 0));
}

TEST(FastXXTEATest, AgreesWithTheReferenceAndInvertsOnRandomData) {
    // The fixed seed makes a failure repeat with the same data and keys.
    std::mt19937 rng(7u);
    // These give 4, 8, 12, 20, 64 and 256 words, and so 19, 12, 10, 8, 6 and 6 rounds: the falling
    // part of the formula and its floor.
    for (int blocks : {1, 2, 3, 5, 16, 64}) {
        std::vector<uint8_t> data(static_cast<size_t>(blocks) * 16);
        for (auto& b : data) b = static_cast<uint8_t>(rng());
        const uint32_t key[4] = {static_cast<uint32_t>(rng()), static_cast<uint32_t>(rng()), static_cast<uint32_t>(rng()),
                                 static_cast<uint32_t>(rng())};
        // No length word here: it would be ciphered as one more word and change the result for all
        // the others.
        std::vector<uint32_t> words = FastXXTEA::ToUInt32Array(data, false);
        ReferenceEncrypt(words, key);

        std::vector<uint8_t> cipher = data;
        FastXXTEA::Doxx(cipher, key);
        EXPECT_EQ(FastXXTEA::ToUInt32Array(cipher, false), words) << blocks;
        FastXXTEA::Dexx(cipher, key);
        EXPECT_EQ(cipher, data) << blocks;
    }
}

TEST(FastXXTEATest, OnlyWholeBlocksOfTheRangeAreCiphered) {
    const uint32_t key[4] = {1, 2, 3, 4};
    // 15 / 16 is 0 blocks, so both directions must return before touching a byte.
    std::vector<uint8_t> short15(15, 0x5A);
    FastXXTEA::Doxx(short15, key);
    EXPECT_EQ(short15, std::vector<uint8_t>(15, 0x5A));
    FastXXTEA::Dexx(short15, key);
    EXPECT_EQ(short15, std::vector<uint8_t>(15, 0x5A));

    // 20 / 16 is one block: 16 bytes change and the last 4 stay.
    std::vector<uint8_t> twenty(20, 0x5A);
    FastXXTEA::Doxx(twenty, key);
    EXPECT_NE(std::vector<uint8_t>(twenty.begin(), twenty.begin() + 16), std::vector<uint8_t>(16, 0x5A));
    EXPECT_EQ(std::vector<uint8_t>(twenty.begin() + 16, twenty.end()), std::vector<uint8_t>(4, 0x5A));

    // A range inside a larger array leaves everything around it alone.
    std::vector<uint8_t> framed(40, 0x11);
    // 34 / 16 is two blocks, so indexes 6 to 37 are ciphered, and 38 and 39 stay although they lie
    // in the range. Starting at 6 also puts the words off a 4-byte boundary.
    FastXXTEA::DoxxV2(framed, 6, 34, key);
    EXPECT_EQ(std::vector<uint8_t>(framed.begin(), framed.begin() + 6), std::vector<uint8_t>(6, 0x11));
    EXPECT_EQ(std::vector<uint8_t>(framed.begin() + 38, framed.end()), std::vector<uint8_t>(2, 0x11));
    FastXXTEA::DexxV2(framed, 6, 34, key);
    EXPECT_EQ(framed, std::vector<uint8_t>(40, 0x11));
}

TEST(FastXXTEATest, KeysFromTextArePackedLittleEndianAndFilledWithZeroWords) {
    EXPECT_TRUE(FastXXTEA::ToUInt32Array(Bytes(""), false).empty());
    EXPECT_EQ(FastXXTEA::ToUInt32Array(Bytes("abc"), false), (std::vector<uint32_t>{0x00636261u}));
    EXPECT_EQ(FastXXTEA::ToUInt32Array(Bytes("abc"), true), (std::vector<uint32_t>{0x00636261u, 3u}));
    // (20 + 3) / 4 gives 5 words; such a key is longer than the cipher uses.
    EXPECT_EQ(FastXXTEA::ToUInt32Array(Bytes("01234567890123456789"), false).size(), 5u);

    // A one-word key is that word and three zero words; a fifth word is ignored; no key is all zeros.
    std::vector<uint8_t> a(32, 9), b(32, 9);
    FastXXTEA::Doxx(a, std::vector<uint32_t>{0x00636261u});
    FastXXTEA::Doxx(b, std::vector<uint32_t>{0x00636261u, 0, 0, 0});
    EXPECT_EQ(a, b);
    std::vector<uint8_t> c(32, 9), d(32, 9);
    FastXXTEA::Doxx(c, std::vector<uint32_t>{1, 2, 3, 4, 5});
    FastXXTEA::Doxx(d, std::vector<uint32_t>{1, 2, 3, 4, 99});
    EXPECT_EQ(c, d);
    std::vector<uint8_t> e(32, 9), f(32, 9);
    FastXXTEA::Doxx(e, FastXXTEA::ToUInt32Array(Bytes(""), false));
    FastXXTEA::Doxx(f, std::vector<uint32_t>{0, 0, 0, 0});
    EXPECT_EQ(e, f);
}

TEST(FastXXTEATest, WordHelpersReadAndWriteLittleEndian) {
    std::vector<uint8_t> bytes{0, 0x78, 0x56, 0x34, 0x12, 0};
    EXPECT_EQ(FastXXTEA::Byte2Uint(bytes, 1), 0x12345678u);
    // A length of 0 does not stop the read; start 1 plus index 0 finds the same word.
    EXPECT_EQ(FastXXTEA::Byte2UintV2(bytes, 1, 0, 0), 0x12345678u);
    EXPECT_EQ(FastXXTEA::Byte2Uint(bytes, 3), 0u);  // runs past the end
    // Writes indexes 2 to 5 with the lowest byte, D4, first; indexes 0 and 1 keep their values.
    FastXXTEA::Uint2ByteV2(0xA1B2C3D4u, bytes, 0, 0, 2);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0x78, 0xD4, 0xC3, 0xB2, 0xA1}));
}

}  // namespace
}  // namespace WukGame
