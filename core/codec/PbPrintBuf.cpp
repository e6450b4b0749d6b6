#include "core/codec/PbPrintBuf.h"

#include <charconv>
#include <cstdio>

#include "core/codec/PbError.h"

namespace ProtoBase {
namespace {

int32_t Fail(const char* reason) {
    std::printf("Error: %s\n", reason);
    std::fflush(stdout);
    return PbError::PB_ERR_INVALID_FORMAT;
}

void AppendPadded(std::string& out, std::string_view digits, int precision) {
    for (int i = static_cast<int>(digits.size()); i < precision; ++i) out += '0';
    out += digits;
}

// Formats one integer; false for an item format this formatter does not know.
bool FormatInteger(std::string& out, const PbArg& arg, std::string_view itemFormat) {
    const bool negative = arg.kind() == PbArg::Kind::Signed && arg.asSigned() < 0;
    // Magnitude for decimal; the two's complement bits of the width for hex.
    const uint64_t bits = arg.kind() == PbArg::Kind::Signed ? static_cast<uint64_t>(arg.asSigned()) : arg.asUnsigned();
    char type = 'd';
    int precision = 0;
    if (!itemFormat.empty()) {
        type = itemFormat[0];
        if (itemFormat.size() > 3) return false;
        for (char c : itemFormat.substr(1)) {
            if (c < '0' || c > '9') return false;
            precision = precision * 10 + (c - '0');
        }
    }
    char digits[24];
    if (type == 'd' || type == 'D') {
        const uint64_t magnitude = negative ? (~bits + 1) : bits;
        auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
        if (negative) out += '-';
        AppendPadded(out, std::string_view(digits, res.ptr - digits), precision);
        return true;
    }
    if (type == 'x' || type == 'X') {
        const int width = arg.width();
        const uint64_t masked = width >= 8 ? bits : (bits & ((uint64_t{1} << (width * 8)) - 1));
        auto res = std::to_chars(digits, digits + sizeof digits, masked, 16);
        if (type == 'X')
            for (char* p = digits; p != res.ptr; ++p)
                if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
        AppendPadded(out, std::string_view(digits, res.ptr - digits), precision);
        return true;
    }
    return false;
}

bool FormatArg(std::string& out, const PbArg& arg, std::string_view itemFormat) {
    switch (arg.kind()) {
        case PbArg::Kind::Char:
            out += arg.asChar();  // characters and texts ignore an item format
            return true;
        case PbArg::Kind::Text:
            out += arg.asText();
            return true;
        case PbArg::Kind::Double: {
            if (!itemFormat.empty()) return false;
            char digits[32];
            auto res = std::to_chars(digits, digits + sizeof digits, arg.asDouble());
            out.append(digits, res.ptr);
            return true;
        }
        case PbArg::Kind::Signed:
        case PbArg::Kind::Unsigned:
            return FormatInteger(out, arg, itemFormat);
    }
    return false;
}

}  // namespace

int32_t PbPrintBuf::sprintf(std::string_view format, std::span<const PbArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return Fail("input string was not in a correct format (unmatched '}')");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return Fail("input string was not in a correct format (unmatched '{')");
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        const std::string_view indexText = item.substr(0, colon);
        const std::string_view itemFormat =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        size_t index = 0;
        if (indexText.empty() || indexText.size() > 6)
            return Fail("input string was not in a correct format (bad placeholder index)");
        for (char d : indexText) {
            if (d < '0' || d > '9') return Fail("input string was not in a correct format (bad placeholder index)");
            index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (index >= args.size()) return Fail("index must be less than the size of the argument list");
        if (!FormatArg(out, args[index], itemFormat)) return Fail("format item was invalid");
        i = close;
    }
    sb += out;
    return PbError::PB_NO_ERROR;
}

}  // namespace ProtoBase
