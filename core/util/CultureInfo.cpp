#include "core/util/CultureInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "core/util/Utf16.h"

namespace KyvGame {

namespace {

struct CultureLowerRange {
    uint32_t first;
    uint32_t last;
    int32_t delta;
    uint32_t step;
};

constexpr CultureLowerRange kCultureLowerRanges[] = {
#include "core/util/UnicodeLower.inc"
};

// Length of the well-formed UTF-8 sequence at text[i] and its code point; 0 when it is not one.
size_t DecodeUtf8Sequence(std::string_view text, size_t i, uint32_t& cp) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t n;
    uint32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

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
        if (n == 0) {
            out.push_back(text[i++]);
            continue;
        }
        AppendUtf8(out, static_cast<uint32_t>(ToLower(static_cast<char32_t>(cp))));
        i += n;
    }
    return out;
}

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
