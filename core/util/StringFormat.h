#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/util/FormatArg.h"

namespace KyvGame {

// The one composite formatter of the client: logs, texts and tips all format through it.
//
// Items are "{index[,alignment][:format]}" with the number formats of NumberFormat; "{{" and "}}"
// write single braces. The formats come from design data and servers, so it never fails: an item
// whose index has no argument, that is malformed or whose format does not apply to its argument
// stays in the output as written, and so does a lone brace. The output is cut at `maxLength` bytes
// (on a character boundary).
class StringFormat {
public:
    static constexpr size_t kDefaultMaxLength = 64 * 1024;

    static std::string FormatSpan(std::string_view format, std::span<const FormatArg> args,
                                  size_t maxLength = kDefaultMaxLength);

    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return FormatSpan(format, {});
        } else {
            const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
            return FormatSpan(format, list);
        }
    }
};

}  // namespace KyvGame
