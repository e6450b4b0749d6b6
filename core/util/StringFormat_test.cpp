/*
 * Pins the exact text the formatter gives, first for single arguments through a table of cases and
 * then for whole format strings. The table is split into default, standard and custom formats
 * because they round and switch to exponents by different rules. The remaining tests cover escapes
 * and alignment, items that stay as written, and the cut at the byte limit.
 */
#include "core/util/StringFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace KyvGame {
namespace {

// An enum argument prints its number, not the enumerator's name.
enum class Quality : int32_t { Gold = 3 };

// Shows that a type with a ToString member can be passed directly as an argument.
struct Named {
    std::string ToString() const { return "named"; }
};

struct Case {
    std::string format;
    FormatArg arg;
    std::string expected;
};

class NumberForms : public ::testing::TestWithParam<Case> {};

TEST_P(NumberForms, MatchTheInvariantText) {
    const Case& c = GetParam();
    // The format is added to the message because the cases share this one body.
    EXPECT_EQ(StringFormat::Format(c.format, c.arg), c.expected) << c.format;
}

// A number format is ignored for text and for infinity, which print as they are, and a null C
// string prints as nothing.
INSTANTIATE_TEST_SUITE_P(
    Defaults, NumberForms,
    ::testing::Values(
        // Floats print their shortest round-trip digits in their own precision.
        Case{"{0}", 12.5f, "12.5"}, Case{"{0}", 0.1f, "0.1"}, Case{"{0}", 123.456789f, "123.45679"},
        Case{"{0}", 0.1 + 0.2, "0.30000000000000004"}, Case{"{0}", -0.0, "-0"},
        // Exponent form past 7 (float) or 15 (double) integer digits, and below 1e-4.
        Case{"{0}", 1234567.0f, "1234567"}, Case{"{0}", 1e7f, "1E+07"}, Case{"{0}", 1e14, "100000000000000"},
        Case{"{0}", 1e15, "1E+15"}, Case{"{0}", 0.0001, "0.0001"}, Case{"{0}", 1e-5, "1E-05"},
        Case{"{0}", std::nan(""), "NaN"}, Case{"{0:N2}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        Case{"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        Case{"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"}, Case{"{0}", true, "True"},
        Case{"{0}", static_cast<const char*>(nullptr), ""}, Case{"{0}", Quality::Gold, "3"},
        Case{"{0}", Named{}, "named"}, Case{"{0:N2}", "text", "text"}));

// A precision on D or X is a minimum digit count that leaves out the sign, so -42 with d4 gives
// "-0042". Hex takes the width of the argument's own type: -1 is eight digits as an int and two as
// an int8_t. 0.05f lies slightly above 0.05 and rounds up to 0.1, while 2.25f is an exact tie and
// gives 2.2. The currency literals are split after \xA4 because the digit that follows would
// otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Standard, NumberForms,
    ::testing::Values(Case{"{0:N2}", 1234567.891, "1,234,567.89"}, Case{"{0:N0}", -1234.6, "-1,235"},
                      Case{"{0:N1}", 0.05f, "0.1"}, Case{"{0:N2}", 1e20, "100,000,000,000,000,000,000.00"},
                      // Fixed formats round the exact binary value: 2.675 is 2.67499999...
                      Case{"{0:F2}", 2.675, "2.67"}, Case{"{0:F}", 3, "3.00"}, Case{"{0:f1}", 2.25f, "2.2"},
                      Case{"{0:D2}", 5, "05"}, Case{"{0:d4}", -42, "-0042"}, Case{"{0:X4}", 255, "00FF"},
                      Case{"{0:X}", -1, "FFFFFFFF"}, Case{"{0:x}", static_cast<int8_t>(-1), "ff"},
                      Case{"{0:P}", 0.5, "50.00 %"}, Case{"{0:P1}", -0.1234f, "-12.3 %"},
                      Case{"{0:E3}", 12345.678, "1.235E+004"}, Case{"{0:e}", 0.0, "0.000000e+000"},
                      Case{"{0:G3}", 12345, "1.23E+04"}, Case{"{0:G20}", 0.1, "0.10000000000000000555"},
                      Case{"{0:C}", 1234.5, "\xC2\xA4" "1,234.50"}, Case{"{0:C}", -2.0, "(\xC2\xA4" "2.00)"}));

INSTANTIATE_TEST_SUITE_P(
    Custom, NumberForms,
    ::testing::Values(
        // Custom formats first round to 15 significant digits, then half up: 2.675 gives 2.68.
        Case{"{0:0.00}", 2.675, "2.68"}, Case{"{0:0.00}", 5, "5.00"}, Case{"{0:0.#}", 1.25, "1.3"},
        Case{"{0:0.#}", 2.0, "2"}, Case{"{0:0.###}", 1.23456f, "1.235"}, Case{"{0:0.00%}", 0.1234, "12.34%"},
        Case{"{0:0%}", 0.5, "50%"}, Case{"{0:0}", 2.5, "3"}, Case{"{0:00}", 7, "07"},
        Case{"{0:#,##0}", 1234567, "1,234,567"}, Case{"{0:0,}", 1234567, "1235"}, Case{"{0:#}", 0, ""},
        Case{"{0:0.00;(0.00)}", -1.5, "(1.50)"}, Case{"{0:0.00;(0.00);zero}", 0.001, "zero"},
        Case{"{0:0.00E+00}", 1234.5, "1.23E+03"}, Case{"{0:'#'0}", 5, "#5"}, Case{"{0:yy}", 5, "yy"}));

TEST(StringFormat, PlaceholdersEscapesAndAlignment) {
    EXPECT_EQ(StringFormat::Format("{1}-{0}-{1}", "a", 2), "2-a-2");
    EXPECT_EQ(StringFormat::Format("{{0}} {0}", 1), "{0} 1");
    // Blanks around the index and the comma are accepted. In the last item D2 yields "12" first,
    // and the width of 4 then adds two blanks.
    EXPECT_EQ(StringFormat::Format("[{0,5}|{1,-5}|{0 , 4:D2}]", 12, "ab"), "[   12|ab   |  12]");
    // Alignment counts UTF-16 units: "é" is one.
    EXPECT_EQ(StringFormat::Format("{0,3}", "\xC3\xA9"), "  \xC3\xA9");
    EXPECT_EQ(StringFormat::Format("no items"), "no items");
}

// Formats from design data and servers never fail: what cannot be filled stays as written.
TEST(StringFormat, WhatCannotBeFilledStaysAsWritten) {
    EXPECT_EQ(StringFormat::Format("{1} {0}", "a"), "{1} a");
    EXPECT_EQ(StringFormat::Format("{0} and {0:N2}"), "{0} and {0:N2}");
    // Covers lone braces, an item without an index and one that is never closed.
    EXPECT_EQ(StringFormat::Format("a } b { c {x} {0", 1), "a } b { c {x} {0");
    // Three reasons to refuse a format: D needs an integer, Z is no known specifier, and 1001 is
    // one digit more than the precision accepted further down.
    EXPECT_EQ(StringFormat::Format("{0:D2}|{0:Z2}|{0:F1001}", 1.5), "{0:D2}|{0:Z2}|{0:F1001}");
    EXPECT_EQ(StringFormat::Format("{99999999999999999999}", 1), "{99999999999999999999}");
    // One more than the largest width the parser takes.
    EXPECT_EQ(StringFormat::Format("{0,1000000}", 1), "{0,1000000}");
}

TEST(StringFormat, OutputIsBoundedOnACharacterBoundary) {
    const std::string longText(100, 'x');
    const FormatArg arg[] = {FormatArg(longText)};
    // The first item is cut at 10 of its 100 bytes, and the second is never reached.
    EXPECT_EQ(StringFormat::FormatSpan("{0}{0}", arg, 10), std::string(10, 'x'));
    const FormatArg accents[] = {FormatArg("\xC3\xA9\xC3\xA9\xC3\xA9")};
    // Five bytes would split the third character, so only two whole ones, four bytes, remain.
    EXPECT_EQ(StringFormat::FormatSpan("{0}", accents, 5), "\xC3\xA9\xC3\xA9");
    // The 999,899 blanks due before the text are cut off at 64 bytes.
    EXPECT_EQ(StringFormat::FormatSpan("{0,999999}", arg, 64).size(), 64u);
    // 1e300 has 301 integer digits; the point and 1000 decimals bring that to 1302.
    EXPECT_EQ(StringFormat::Format("{0:F1000}", 1e300).size(), 1302u);
}

}  // namespace
}  // namespace KyvGame
