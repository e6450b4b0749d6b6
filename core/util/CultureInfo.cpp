/*
 * Lower-cases text one character at a time and derives culture names from locale strings. The text
 * overload decodes each UTF-8 sequence, maps it through the one-character overload and encodes it
 * again. CurrentCulture takes the first non-empty environment variable and passes it to
 * NameOfLocale.
 */
#include "core/util/CultureInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "core/util/Utf16.h"

namespace KyvGame {

namespace {

// Within a range only each step-th character from first changes: with first 0x100, step 2 and
// delta 1, 0x102 becomes 0x103 while 0x103 stays. The ranges must be sorted by first for the
// binary search.
struct CultureLowerRange {
    uint32_t first;
    uint32_t last;
    int32_t delta;
    uint32_t step;
};

constexpr CultureLowerRange kCultureLowerRanges[] = {
#include "core/util/UnicodeLower.inc"
};

}  // namespace

char32_t CultureInfo::ToLower(char32_t c) {
    const auto cp = static_cast<uint32_t>(c);
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? static_cast<char32_t>(cp + 32) : c;
    // The last range starting at or before cp.
    const auto* it = std::upper_bound(std::begin(kCultureLowerRanges), std::end(kCultureLowerRanges), cp,
                                      [](uint32_t v, const CultureLowerRange& r) { return v < r.first; });
    if (it == std::begin(kCultureLowerRanges)) return c;
    const CultureLowerRange& r = *std::prev(it);
    if (cp > r.last || (cp - r.first) % r.step != 0) return c;
    return static_cast<char32_t>(static_cast<int64_t>(cp) + r.delta);
}

std::string CultureInfo::ToLower(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        const size_t n = DecodeUtf8Sequence(text, i, cp);
        // Moving one byte past a broken sequence guarantees progress.
        if (n == 0) {
            out.push_back(text[i++]);
            continue;
        }
        AppendUtf8(out, static_cast<uint32_t>(ToLower(static_cast<char32_t>(cp))));
        i += n;
    }
    return out;
}

// With neither '.' nor '@' both finds give npos and the whole name stays.
std::string CultureInfo::NameOfLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string name(locale);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

CultureInfo CultureInfo::CurrentCulture() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return CultureInfo(NameOfLocale(value));
    }
    return CultureInfo();
}

}  // namespace KyvGame
