/*
 * Cleans and measures UTF-8 text, and keeps the nesting counters of the profiler filter. Work that
 * depends on character units converts to UTF-16 and back, while byte-order mark and NUL removal
 * work directly on the bytes.
 */
#include "core/services/DStringUtil.h"

#include <algorithm>

#include "core/services/StringUtility.h"
#include "core/util/RegexUtil.h"
#include "core/util/Utf16.h"

namespace WukGame {

bool DStringUtil::RemoveSurrogate(std::string& str) {
    std::u16string units = KyvGame::Utf8ToUtf16(str);
    auto isSurrogate = [](char16_t u) { return u >= 0xD800 && u <= 0xDFFF; };
    auto end = std::remove_if(units.begin(), units.end(), isSurrogate);
    // Without surrogates the caller's string is not rewritten, so a false result means it is
    // untouched.
    if (end == units.end()) return false;
    units.erase(end, units.end());
    str = KyvGame::Utf16ToUtf8(units);
    return true;
}

// Returns removed code units, not the number of matches: "XX" in "aXXbXX" gives 4. Matches do not
// overlap, so "aa" in "aaa" gives 2. An empty search returns 0 early, as the loop would otherwise
// never advance.
int DStringUtil::GetStringSearchCount(std::string_view withInString, std::string_view search) {
    std::u16string text = KyvGame::Utf8ToUtf16(withInString);
    std::u16string needle = KyvGame::Utf8ToUtf16(search);
    if (needle.empty()) return 0;
    size_t removed = 0;
    for (size_t at = text.find(needle); at != std::u16string::npos; at = text.find(needle, at + needle.size()))
        removed += needle.size();
    return static_cast<int>(removed);
}

std::string DStringUtil::UTF8BytesToString(std::span<const uint8_t> str) {
    return StringUtility::UTF8BytesToString(str);
}

std::string DStringUtil::RemoveBom(std::string_view p) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (p.starts_with(kBom)) p.remove_prefix(kBom.size());
    std::string out(p);
    out.erase(std::remove(out.begin(), out.end(), '\0'), out.end());
    return out;
}

std::string DStringUtil::HideMidFourPhoneNum(std::string_view phoneNum) {
    if (phoneNum.empty()) return std::string(phoneNum);
    // 12345678901 becomes 123****8901. Text without a run of eleven digits stays as it is, and so
    // does the input when the replacement yields no value.
    return KyvGame::RegexUtil::ReplaceAll(R"((\d{3})\d{4}(\d{4}))", phoneNum, "$1****$2")
        .value_or(std::string(phoneNum));
}

void BProfiler::BeginSample(std::string_view) {
    ++m_currLevel;
    if (m_profileLevel < 0 || m_currLevel <= m_profileLevel) ++m_sampleLevel;
}

void BProfiler::EndSample() {
    // The comparison must precede the decrement of m_currLevel. With a limit of 1, two nested
    // begins give level 2 but one open sample; the inner end leaves that sample open and the outer
    // end closes it.
    if (m_sampleLevel >= m_currLevel) --m_sampleLevel;
    --m_currLevel;
}

}  // namespace WukGame
