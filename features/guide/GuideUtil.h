#pragma once

// Small helpers the guide's sources share: asking a hook that may be empty, and reading the numbers
// of the design data's parameter texts.

#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace KyvGame::GuideUtil {

// An empty hook answers no.
inline bool Ask(const std::function<bool()>& hook) { return hook && hook(); }

// The whole text as a number of T; false for an empty text or anything after the number.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && at == end;
}

// The parts between commas, empty ones included.
inline std::vector<std::string_view> SplitComma(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

}  // namespace KyvGame::GuideUtil
