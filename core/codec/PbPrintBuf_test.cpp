#include "core/codec/PbPrintBuf.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/codec/PbError.h"

namespace ProtoBase {
namespace {

using Arg = PbPrintBuf::Arg;

struct FormatCase {
    const char* format;
    std::vector<Arg> args;
    const char* text;
};

TEST(PbPrintBuf, FillsPlaceholders) {
    const std::string owned = "x";
    const FormatCase cases[] = {
        {"plain", {}, "plain"},
        {"{0}", {Arg('x')}, "x"},
        {"{0}", {Arg(-42)}, "-42"},
        {"{0}", {Arg(uint64_t{18446744073709551615ull})}, "18446744073709551615"},
        {"{0}", {Arg(uint8_t{200})}, "200"},
        {"{0}", {Arg(int8_t{-3})}, "-3"},
        {"{0}|{1}", {Arg("name"), Arg(owned)}, "name|x"},
        {"{1}{0}{1}", {Arg(1), Arg(2)}, "212"},
        {"{0:d}", {Arg(int64_t{-9000000000})}, "-9000000000"},
        {"{0:d2}", {Arg(5)}, "05"},
        {"{0:d2}", {Arg(123)}, "123"},
        {"{0:d2}", {Arg(-5)}, "-05"},
        {"{0:d4}", {Arg(int16_t{999})}, "0999"},
        {"{0:x}", {Arg(255)}, "ff"},
        {"{0:x}", {Arg(-1)}, "ffffffff"},
        {"{0:x2}", {Arg(uint8_t{10})}, "0a"},
        {"{0:X4}", {Arg(int16_t{-1})}, "FFFF"},
        {"{0:X4}", {Arg(int16_t{0x4E2D})}, "4E2D"},
        {"{0:X4}", {Arg(0x41)}, "0041"},
        {"{0:x}", {Arg(int64_t{-1})}, "ffffffffffffffff"},
        {"{0:d2}", {Arg("text")}, "text"},  // a text ignores the item format
        {"{{{0}}}", {Arg(7)}, "{7}"},
        {"{0}", {Arg(1.5)}, "1.5"},
        {"{0:0.00}", {Arg(1.5)}, "1.50"},
        {"[{0,4}]", {Arg(1)}, "[   1]"},
        {"[{0,-3}]", {Arg(1)}, "[1  ]"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        PbPrintBuf buf;
        EXPECT_EQ(buf.sprintf(c.format, c.args), 0);
        EXPECT_EQ(buf.getVisualBuf(), c.text);
    }
}

TEST(PbPrintBuf, MalformedFormatAppendsNothing) {
    const FormatCase cases[] = {
        {"a{1}", {Arg(1)}, ""}, {"a{0", {Arg(1)}, ""},  {"a}", {}, ""},          {"{x}", {Arg(1)}, ""},
        {"{}", {Arg(1)}, ""},   {"{-1}", {Arg(1)}, ""}, {"{0:q}", {Arg(1)}, ""}, {"{0:d2}", {Arg(1.0)}, ""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        PbPrintBuf buf;
        ASSERT_EQ(buf.sprintf("kept;", {}), 0);
        EXPECT_EQ(buf.sprintf(c.format, c.args), PbError::PB_ERR_INVALID_FORMAT);
        EXPECT_EQ(buf.getVisualBuf(), "kept;");
    }
}

TEST(PbPrintBuf, AppendsAndClears) {
    PbPrintBuf buf;
    EXPECT_EQ(buf.sprintf("{0}-", 1), 0);
    EXPECT_EQ(buf.sprintf("{0}", 'z'), 0);
    EXPECT_EQ(buf.getVisualBuf(), "1-z");
    buf.Clear();
    EXPECT_EQ(buf.getVisualBuf(), "");
}

}  // namespace
}  // namespace ProtoBase
