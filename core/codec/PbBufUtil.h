#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/codec/PbPrintBuf.h"

namespace ProtoBase {

// Prints one field each: the indentation (four blanks per level) unless
// noted, then the parts, stopping at the first failing code.
class PbBufUtil {
public:
    // `str`, `times` times; no indentation.
    static int32_t printMultiStr(PbPrintBuf& buf, std::string_view str, int32_t times);

    // "name" + sep with `withSep`, else "name: ".
    static int32_t printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, bool withSep);
    // "name[i]" + sep with `withSep`, else "name[i]: ".
    static int32_t printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                                 bool withSep);
    // "name: ", the formatted value, sep.
    static int32_t printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable,
                                 std::string_view format, std::span<const PbPrintBuf::Arg> args);
    // "name[i]: ", the formatted value, sep.
    static int32_t printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                                 std::string_view format, std::span<const PbPrintBuf::Arg> args);

    // "name[0:count]: " with no separator.
    static int32_t printArray(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int64_t count);

    // "name: text" + sep: the bytes before the first zero, those above 127 as "?".
    static int32_t printString(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable,
                               std::span<const uint8_t> bStr);
    static int32_t printString(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                               std::span<const uint8_t> bStr);

    // No indentation: "name:  " then each unit before the first zero as
    // 0xHHHH, then sep.
    static int32_t printWString(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable,
                                std::span<const int16_t> str);
    // No indentation and no colon: "name[i]" then the units, then sep.
    static int32_t printWString(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                                std::span<const int16_t> str);

    // "name: " + dotted address + sep.
    static int32_t printPbIP(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, uint32_t ip);
    static int32_t printPbIP(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                             uint32_t ip);
};

}  // namespace ProtoBase
