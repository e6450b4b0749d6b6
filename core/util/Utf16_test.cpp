#include "core/util/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KyvGame {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";
const std::string kGrin = "\xF0\x9F\x98\x80";

TEST(Utf16Test, PairsBecomeOneCharacterAndHalvesTheReplacementCharacter) {
    struct Case {
        std::u16string units;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {u"ab", "ab"},
        {u"\u4E2D", "\xE4\xB8\xAD"},
        {{0xD83D, 0xDE00}, kGrin},
        {{u'a', 0xD83D}, "a" + kReplacement},
        {{0xDE00, u'b'}, kReplacement + "b"},
        {{0xD83D, u'x', 0xDE00}, kReplacement + "x" + kReplacement},
        {{0xD83D, 0xD83D, 0xDE00}, kReplacement + kGrin},
        {{0xDE00, 0xD83D}, kReplacement + kReplacement},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.units), c.utf8) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("a" + kGrin + "\xE4\xB8\xAD")), "a" + kGrin + "\xE4\xB8\xAD");
}

TEST(Utf16Test, AHeadNeverEndsInsideAPair) {
    const std::u16string text = {u'a', 0xD83D, 0xDE00, u'b'};
    struct Case {
        size_t units, kept;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 4}, Case{9, 4}})
        EXPECT_EQ(Utf16Head(text, c.units).size(), c.kept) << c.units;
    // A lone high unit at the end is no pair to keep.
    const std::u16string lone = {u'a', 0xD83D, u'b'};
    EXPECT_EQ(Utf16Head(lone, 2).size(), 2u);
}

TEST(Utf16Test, AUtf8HeadNeverEndsInsideACharacter) {
    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x98\x80" "b";  // a, a 3-byte and a 4-byte character, b
    struct Case {
        size_t maxBytes, kept;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 4}, Case{7, 4}, Case{8, 8}, Case{9, 9}, Case{20, 9}})
        EXPECT_EQ(Utf8HeadBytes(text, c.maxBytes), c.kept) << c.maxBytes;
}

// One decoder serves every reader: a well-formed sequence gives its length and code point, anything
// else 0, and the UTF-16 reading turns each such byte into U+FFFD.
TEST(Utf16Test, TheDecoderTakesWellFormedSequencesOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t length;
        uint32_t cp;
    };
    const std::vector<Case> cases = {
        {"one byte", "A", 1, 0x41},
        {"two bytes", "\xC3\xA9", 2, 0xE9},
        {"three bytes", "\xE4\xB8\xAD", 3, 0x4E2D},
        {"four bytes", kGrin, 4, 0x1F600},
        {"the last code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"the last before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
        {"the first after the surrogates", "\xEE\x80\x80", 3, 0xE000},
        {"overlong two bytes", "\xC0\xAF", 0, 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 0},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
        {"the first encoded surrogate", "\xED\xA0\x80", 0, 0},
        {"the last encoded surrogate", "\xED\xBF\xBF", 0, 0},
        {"truncated", "\xE4\xB8", 0, 0},
        {"a lead byte where a continuation belongs", "\xC3\xC3", 0, 0},
        {"a lone continuation byte", "\x80", 0, 0},
        {"no lead byte", "\xFF", 0, 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    };
    for (const Case& c : cases) {
        uint32_t cp = 0;
        const size_t n = DecodeUtf8Sequence(c.bytes, 0, cp);
        EXPECT_EQ(n, c.length) << c.name;
        if (n != 0) {
            EXPECT_EQ(cp, c.cp) << c.name;
        }
        // Read as UTF-16, a refused sequence is one replacement character per byte.
        const std::u16string units = Utf8ToUtf16(c.bytes);
        if (n == 0) {
            EXPECT_EQ(units, std::u16string(c.bytes.size(), u'\uFFFD')) << c.name;
        } else {
            EXPECT_EQ(Utf16ToUtf8(units), c.bytes) << c.name;
        }
    }
    // A sequence is read where it starts, and one that runs past the end is refused.
    uint32_t cp = 0;
    EXPECT_EQ(DecodeUtf8Sequence("a\xE4\xB8\xAD", 1, cp), 3u);
    EXPECT_EQ(cp, 0x4E2Du);
    EXPECT_EQ(DecodeUtf8Sequence(std::string_view("\xE4\xB8\xAD", 2), 0, cp), 0u);
}

}  // namespace
}  // namespace KyvGame
