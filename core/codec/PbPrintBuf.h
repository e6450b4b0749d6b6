#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/util/FormatArg.h"

namespace ProtoBase {

// The text a record's print builds.
class PbPrintBuf {
public:
    using Arg = KyvGame::FormatArg;

    void Clear() { sb.clear(); }

    // Appends `format` with its items "{index[,alignment][:format]}" filled
    // from `args` in the client's invariant number forms ("{0:d2}", "{0:X4}");
    // "{{" and "}}" are literal braces. Unlike text formatting elsewhere this
    // is strict: a malformed format (a lone brace, a bad item, an index beyond
    // `args`, an item format that does not apply to its argument) appends
    // nothing, writes "Error: " and the reason to the standard output and
    // returns PB_ERR_INVALID_FORMAT.
    int32_t sprintf(std::string_view format, std::span<const Arg> args);

    template <KyvGame::FormatArgValue... A>
    int32_t sprintf(std::string_view format, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return sprintf(format, std::span<const Arg>());
        } else {
            const std::array<Arg, sizeof...(A)> list{Arg(args)...};
            return sprintf(format, std::span<const Arg>(list));
        }
    }

    const std::string& getVisualBuf() const { return sb; }

private:
    std::string sb;
};

}  // namespace ProtoBase
