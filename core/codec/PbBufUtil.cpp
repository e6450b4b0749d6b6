#include "core/codec/PbBufUtil.h"

#include "core/codec/PbError.h"
#include "core/codec/PbTypeUtil.h"

namespace ProtoBase {
namespace {

constexpr std::string_view kIndent = "    ";

int32_t Indent(PbPrintBuf& buf, int32_t indent) {
    return PbBufUtil::printMultiStr(buf, kIndent, indent);
}

// The bytes before the first zero as ASCII; others become "?".
std::string AsciiText(std::span<const uint8_t> bStr) {
    std::string text;
    const int32_t n = PbTypeUtil::cstrlen(bStr);
    text.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) text += bStr[i] < 128 ? static_cast<char>(bStr[i]) : '?';
    return text;
}

int32_t Units(PbPrintBuf& buf, std::span<const int16_t> str) {
    const int32_t n = PbTypeUtil::wstrlen(str);
    for (int32_t i = 0; i < n; ++i)
        if (int32_t ret = buf.sprintf("0x{0:X4}", str[i]); ret != 0) return ret;
    return PbError::PB_NO_ERROR;
}

}  // namespace

int32_t PbBufUtil::printMultiStr(PbPrintBuf& buf, std::string_view str, int32_t times) {
    for (int32_t i = 0; i < times; ++i)
        if (int32_t ret = buf.sprintf("{0}", str); ret != 0) return ret;
    return PbError::PB_NO_ERROR;
}

int32_t PbBufUtil::printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, bool withSep) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    return withSep ? buf.sprintf("{0}{1}", variable, sep) : buf.sprintf("{0}: ", variable);
}

int32_t PbBufUtil::printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                                 bool withSep) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    return withSep ? buf.sprintf("{0}[{1:d}]{2}", variable, arrIdx, sep)
                   : buf.sprintf("{0}[{1:d}]: ", variable, arrIdx);
}

int32_t PbBufUtil::printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable,
                                 std::string_view format, std::span<const PbPrintBuf::Arg> args) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    if (int32_t ret = buf.sprintf("{0}: ", variable); ret != 0) return ret;
    if (int32_t ret = buf.sprintf(format, args); ret != 0) return ret;
    return buf.sprintf("{0}", sep);
}

int32_t PbBufUtil::printVariable(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                                 std::string_view format, std::span<const PbPrintBuf::Arg> args) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    if (int32_t ret = buf.sprintf("{0}[{1:d}]: ", variable, arrIdx); ret != 0) return ret;
    if (int32_t ret = buf.sprintf(format, args); ret != 0) return ret;
    return buf.sprintf("{0}", sep);
}

int32_t PbBufUtil::printArray(PbPrintBuf& buf, int32_t indent, char /*sep*/, std::string_view variable, int64_t count) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    return buf.sprintf("{0}[0:{1:d}]: ", variable, count);
}

int32_t PbBufUtil::printString(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable,
                               std::span<const uint8_t> bStr) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    return buf.sprintf("{0}: {1}{2}", variable, AsciiText(bStr), sep);
}

int32_t PbBufUtil::printString(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                               std::span<const uint8_t> bStr) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    return buf.sprintf("{0}[{1:d}]: {2}{3}", variable, arrIdx, AsciiText(bStr), sep);
}

int32_t PbBufUtil::printWString(PbPrintBuf& buf, int32_t /*indent*/, char sep, std::string_view variable,
                                std::span<const int16_t> str) {
    if (int32_t ret = buf.sprintf("{0}:  ", variable); ret != 0) return ret;
    if (int32_t ret = Units(buf, str); ret != 0) return ret;
    return buf.sprintf("{0}", sep);
}

int32_t PbBufUtil::printWString(PbPrintBuf& buf, int32_t /*indent*/, char sep, std::string_view variable,
                                int32_t arrIdx, std::span<const int16_t> str) {
    if (int32_t ret = buf.sprintf("{0}[{1:d}]", variable, arrIdx); ret != 0) return ret;
    if (int32_t ret = Units(buf, str); ret != 0) return ret;
    return buf.sprintf("{0}", sep);
}

int32_t PbBufUtil::printPbIP(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, uint32_t ip) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    if (int32_t ret = buf.sprintf("{0}: ", variable); ret != 0) return ret;
    if (int32_t ret = PbTypeUtil::pbIP2Str(buf, ip); ret != 0) return ret;
    return buf.sprintf("{0}", sep);
}

int32_t PbBufUtil::printPbIP(PbPrintBuf& buf, int32_t indent, char sep, std::string_view variable, int32_t arrIdx,
                             uint32_t ip) {
    if (int32_t ret = Indent(buf, indent); ret != 0) return ret;
    if (int32_t ret = buf.sprintf("{0}[{1:d}]: ", variable, arrIdx); ret != 0) return ret;
    if (int32_t ret = PbTypeUtil::pbIP2Str(buf, ip); ret != 0) return ret;
    return buf.sprintf("{0}", sep);
}

}  // namespace ProtoBase
