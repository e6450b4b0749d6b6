#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KyvGame {

// ECMAScript regular expressions, kept in one place.
class RegexUtil {
public:
    // Group 0 and every capture group of the first match; empty without a match; none for a pattern
    // that does not compile.
    static std::optional<std::vector<std::string>> FirstMatchGroups(std::string_view pattern, std::string_view input);
    // Every match replaced by `format` ("$1" for a group); none for a pattern that does not compile.
    static std::optional<std::string> ReplaceAll(std::string_view pattern, std::string_view input,
                                                 std::string_view format);
};

}  // namespace KyvGame
