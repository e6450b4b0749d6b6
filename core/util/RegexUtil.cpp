// GCC 12 reports a false "may be used uninitialized" inside <regex>'s own std::function use; the
// pragma must precede every header to cover it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "core/util/RegexUtil.h"

#include <regex>

namespace KyvGame {

std::optional<std::vector<std::string>> RegexUtil::FirstMatchGroups(std::string_view pattern, std::string_view input) {
    try {
        std::regex re{std::string(pattern)};
        std::match_results<std::string_view::const_iterator> m;
        std::vector<std::string> groups;
        if (std::regex_search(input.begin(), input.end(), m, re))
            for (size_t i = 0; i < m.size(); ++i) groups.push_back(m[i].str());
        return groups;
    } catch (const std::regex_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> RegexUtil::ReplaceAll(std::string_view pattern, std::string_view input,
                                                 std::string_view format) {
    try {
        std::regex re{std::string(pattern)};
        return std::regex_replace(std::string(input), re, std::string(format));
    } catch (const std::regex_error&) {
        return std::nullopt;
    }
}

}  // namespace KyvGame
