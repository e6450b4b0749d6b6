#pragma once

// The `--name value` options of our command-line programs.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Tools {

// A name the table of a program's text options does not hold, with its value: false for a wrong one.
using OtherOption = std::function<bool(const std::string& name, const std::string& value)>;

// Reads argv[1..] as `--name value` pairs: a name of `texts` sets its string, any other goes to `other`.
// False for a name without a value, an unknown name (no `other`) or what `other` refuses.
inline bool ReadOptions(int argc, char** argv, std::initializer_list<std::pair<std::string_view, std::string*>> texts,
                        const OtherOption& other = {}) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return false;
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        bool known = false;
        for (const auto& [n, text] : texts) {
            if (n != name) continue;
            *text = value;
            known = true;
            break;
        }
        if (!known && (!other || !other(name, value))) return false;
    }
    return true;
}

}  // namespace Tools
