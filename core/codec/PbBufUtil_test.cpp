#include "core/codec/PbBufUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/codec/PbError.h"

namespace ProtoBase {
namespace {

using Arg = PbPrintBuf::Arg;

struct PrintCase {
    const char* name;
    std::function<int32_t(PbPrintBuf&)> print;
    const char* text;
};

TEST(PbBufUtil, PrintsOneFieldEach) {
    const std::vector<Arg> args = {Arg(42)};
    const uint8_t ascii[] = {'h', 'i', 0, 'x'};
    const uint8_t high[] = {'a', 0xC3, 0xA9};
    const int16_t units[] = {0x4E2D, -1, 0, 0x41};
    const PrintCase cases[] = {
        {"multi", [](PbPrintBuf& b) { return PbBufUtil::printMultiStr(b, "ab", 3); }, "ababab"},
        {"variable with separator", [](PbPrintBuf& b) { return PbBufUtil::printVariable(b, 2, '\n', "Level", true); },
         "        Level\n"},
        {"variable without separator",
         [](PbPrintBuf& b) { return PbBufUtil::printVariable(b, 1, '\n', "Level", false); }, "    Level: "},
        {"element with separator", [](PbPrintBuf& b) { return PbBufUtil::printVariable(b, 0, ';', "Ids", 3, true); },
         "Ids[3];"},
        {"element without separator",
         [](PbPrintBuf& b) { return PbBufUtil::printVariable(b, 0, ';', "Ids", 3, false); }, "Ids[3]: "},
        {"variable value", [&](PbPrintBuf& b) { return PbBufUtil::printVariable(b, 1, '\n', "Hp", "{0:d4}", args); },
         "    Hp: 0042\n"},
        {"element value", [&](PbPrintBuf& b) { return PbBufUtil::printVariable(b, 0, '\n', "Hp", 1, "<{0}>", args); },
         "Hp[1]: <42>\n"},
        {"array", [](PbPrintBuf& b) { return PbBufUtil::printArray(b, 1, '\n', "Items", int64_t{5}); },
         "    Items[0:5]: "},
        {"string", [&](PbPrintBuf& b) { return PbBufUtil::printString(b, 1, '\n', "Name", ascii); }, "    Name: hi\n"},
        {"string without zero", [&](PbPrintBuf& b) { return PbBufUtil::printString(b, 0, '\n', "Name", high); },
         "Name: a??\n"},
        {"string element", [&](PbPrintBuf& b) { return PbBufUtil::printString(b, 0, '|', "N", 2, ascii); },
         "N[2]: hi|"},
        {"wide string never indents", [&](PbPrintBuf& b) { return PbBufUtil::printWString(b, 3, '\n', "W", units); },
         "W:  0x4E2D0xFFFF\n"},
        {"wide string element", [&](PbPrintBuf& b) { return PbBufUtil::printWString(b, 3, '\n', "W", 1, units); },
         "W[1]0x4E2D0xFFFF\n"},
        {"ip", [](PbPrintBuf& b) { return PbBufUtil::printPbIP(b, 1, '\n', "Addr", 0x0201A8C0u); },
         "    Addr: 192.168.1.2\n"},
        {"ip element", [](PbPrintBuf& b) { return PbBufUtil::printPbIP(b, 0, '\n', "Addr", 0, 0x0100000Au); },
         "Addr[0]: 10.0.0.1\n"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        PbPrintBuf buf;
        EXPECT_EQ(c.print(buf), 0);
        EXPECT_EQ(buf.getVisualBuf(), c.text);
    }
}

TEST(PbBufUtil, FailingStepKeepsWhatCameBefore) {
    const std::vector<Arg> args = {Arg(1)};
    PbPrintBuf buf;
    EXPECT_EQ(PbBufUtil::printVariable(buf, 1, '\n', "Hp", "{1}", args), PbError::PB_ERR_INVALID_FORMAT);
    EXPECT_EQ(buf.getVisualBuf(), "    Hp: ");
}

TEST(PbBufUtil, NamesWithBracesAreNotFormats) {
    PbPrintBuf buf;
    EXPECT_EQ(PbBufUtil::printVariable(buf, 0, '\n', "{odd}", true), 0);
    EXPECT_EQ(buf.getVisualBuf(), "{odd}\n");
}

}  // namespace
}  // namespace ProtoBase
