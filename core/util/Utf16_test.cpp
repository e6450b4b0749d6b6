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

}  // namespace
}  // namespace KyvGame
