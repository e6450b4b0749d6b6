#include "core/codec/PbPrintBuf.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/codec/PbError.h"

namespace ProtoBase {
namespace {

struct FormatCase {
    const char* format;
    std::vector<PbArg> args;
    const char* text;
};

TEST(PbPrintBuf, FillsPlaceholders) {
    const std::string owned = "x";
    const FormatCase cases[] = {
        {"plain", {}, "plain"},
        {"{0}", {PbArg('x')}, "x"},
        {"{0}", {PbArg(-42)}, "-42"},
        {"{0}", {PbArg(uint64_t{18446744073709551615ull})}, "18446744073709551615"},
        {"{0}", {PbArg(uint8_t{200})}, "200"},
        {"{0}", {PbArg(int8_t{-3})}, "-3"},
        {"{0}|{1}", {PbArg("name"), PbArg(owned)}, "name|x"},
        {"{1}{0}{1}", {PbArg(1), PbArg(2)}, "212"},
        {"{0:d}", {PbArg(int64_t{-9000000000})}, "-9000000000"},
        {"{0:d2}", {PbArg(5)}, "05"},
        {"{0:d2}", {PbArg(123)}, "123"},
        {"{0:d2}", {PbArg(-5)}, "-05"},
        {"{0:d4}", {PbArg(int16_t{999})}, "0999"},
        {"{0:x}", {PbArg(255)}, "ff"},
        {"{0:x}", {PbArg(-1)}, "ffffffff"},
        {"{0:x2}", {PbArg(uint8_t{10})}, "0a"},
        {"{0:X4}", {PbArg(int16_t{-1})}, "FFFF"},
        {"{0:X4}", {PbArg(int16_t{0x4E2D})}, "4E2D"},
        {"{0:X4}", {PbArg(0x41)}, "0041"},
        {"{0:x}", {PbArg(int64_t{-1})}, "ffffffffffffffff"},
        {"{0:d2}", {PbArg("text")}, "text"},  // a text ignores the item format
        {"{{{0}}}", {PbArg(7)}, "{7}"},
        {"{0}", {PbArg(1.5)}, "1.5"},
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
        {"a{1}", {PbArg(1)}, ""},  {"a{0", {PbArg(1)}, ""},      {"a}", {}, ""},
        {"{x}", {PbArg(1)}, ""},   {"{}", {PbArg(1)}, ""},       {"{-1}", {PbArg(1)}, ""},
        {"{0:q}", {PbArg(1)}, ""}, {"{0:d2}", {PbArg(1.0)}, ""}, {"{0,4}", {PbArg(1)}, ""},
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
