#include "core/codec/PbPrintBuf.h"

#include <cstdint>
#include <cstdio>

#include "core/codec/PbError.h"
#include "core/util/NumberFormat.h"
#include "core/util/StringFormat.h"

namespace ProtoBase {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view fmt, size_t& i) {
    while (i < fmt.size() && fmt[i] == ' ') ++i;
}

// The first fault of `fmt` against `args`, or null when every item can be
// filled; then the shared formatter fills them exactly.
const char* FindFault(std::string_view fmt, std::span<const PbPrintBuf::Arg> args) {
    size_t i = 0;
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c != '{' && c != '}') {
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == c) {
            i += 2;
            continue;
        }
        if (c == '}') return "input string was not in a correct format (lone '}')";

        ++i;
        if (i >= fmt.size() || !IsDigit(fmt[i])) return "input string was not in a correct format (bad item index)";
        size_t index = 0;
        while (i < fmt.size() && IsDigit(fmt[i])) {
            if (index <= args.size()) index = index * 10 + static_cast<size_t>(fmt[i] - '0');
            ++i;
        }
        SkipBlanks(fmt, i);
        if (i < fmt.size() && fmt[i] == ',') {
            ++i;
            SkipBlanks(fmt, i);
            if (i < fmt.size() && fmt[i] == '-') ++i;
            size_t digits = 0;
            for (; i < fmt.size() && IsDigit(fmt[i]); ++i) ++digits;
            if (digits == 0 || digits > 6) return "input string was not in a correct format (bad alignment)";
            SkipBlanks(fmt, i);
        }
        std::string_view itemFormat;
        if (i < fmt.size() && fmt[i] == ':') {
            const size_t start = ++i;
            while (i < fmt.size() && fmt[i] != '}') {
                if (fmt[i] == '{') return "input string was not in a correct format (brace in item format)";
                ++i;
            }
            itemFormat = fmt.substr(start, i - start);
        }
        if (i >= fmt.size() || fmt[i] != '}') return "input string was not in a correct format (unclosed item)";
        ++i;
        if (index >= args.size()) return "index must be less than the size of the argument list";
        std::string probe;
        if (!KyvGame::NumberFormat::TryFormat(args[index], itemFormat, probe))
            return "format item does not apply to its argument";
    }
    return nullptr;
}

}  // namespace

int32_t PbPrintBuf::sprintf(std::string_view format, std::span<const Arg> args) {
    if (const char* fault = FindFault(format, args)) {
        std::printf("Error: %s\n", fault);
        std::fflush(stdout);
        return PbError::PB_ERR_INVALID_FORMAT;
    }
    sb += KyvGame::StringFormat::FormatSpan(format, args, SIZE_MAX);
    return PbError::PB_NO_ERROR;
}

}  // namespace ProtoBase
