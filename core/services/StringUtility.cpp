/*
 * Converts between text, byte arrays that end at their first zero, and hexadecimal digits.
 * Encoding adds the zero and decoding stops at it, so text with a zero inside comes back cut at
 * that point. The methods are static and share no state. Bad input shows in the result, as false,
 * an empty optional or replacement characters.
 */
#include "core/services/StringUtility.h"

#include <algorithm>
#include <cctype>

#include "core/util/Utf16.h"

namespace WukGame {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

int StringUtility::strlen(const std::vector<uint8_t>* str) {
    if (str == nullptr) return 0;
    auto zero = std::find(str->begin(), str->end(), uint8_t{0});
    return static_cast<int>(zero - str->begin());
}

std::string StringUtility::UTF8BytesToString(std::span<const uint8_t> str) {
    auto zero = std::find(str.begin(), str.end(), uint8_t{0});
    std::string_view raw(reinterpret_cast<const char*>(str.data()), static_cast<size_t>(zero - str.begin()));
    // The round trip through UTF-16 is what turns malformed bytes into U+FFFD; returning `raw`
    // directly would let them through.
    return KyvGame::Utf16ToUtf8(KyvGame::Utf8ToUtf16(raw));
}

void StringUtility::StringToUTF8Bytes(std::string_view str, std::span<uint8_t> buffer) {
    if (buffer.empty()) return;
    std::vector<uint8_t> bytes = GetUtf8BytesFromString(str);
    // For "abc" and a buffer of three, the bytes a, b, c are copied and the last is then
    // overwritten, leaving "ab" and a zero. In a longer buffer, elements between the copied zero
    // and the last keep their old values.
    size_t n = std::min(bytes.size(), buffer.size());
    std::copy_n(bytes.begin(), n, buffer.begin());
    buffer.back() = 0;
}

std::vector<uint8_t> StringUtility::GetUtf8BytesFromString(std::string_view str) {
    std::vector<uint8_t> bytes(str.begin(), str.end());
    if (bytes.empty() || bytes.back() != 0) bytes.push_back(0);
    return bytes;
}

bool StringUtility::strcmp(const std::vector<uint8_t>* srcbuf1, const std::vector<uint8_t>* srcbuf2) {
    if (srcbuf1 == nullptr || srcbuf2 == nullptr) return srcbuf1 == nullptr && srcbuf2 == nullptr;
    size_t n = std::min(srcbuf1->size(), srcbuf2->size());
    // With an empty array n is 0, so it equals every other present array.
    return std::equal(srcbuf1->begin(), srcbuf1->begin() + static_cast<std::ptrdiff_t>(n), srcbuf2->begin());
}

bool StringUtility::strcpy(std::vector<uint8_t>& destbuf, const std::vector<uint8_t>* srcbuf) {
    if (srcbuf == nullptr) return false;
    destbuf = *srcbuf;
    return true;
}

bool StringUtility::IsUTF8(std::span<const uint8_t> buffer) {
    if (buffer.empty()) return false;
    // Continuation bytes still due for the current character.
    int expected = 0;
    bool allAscii = true;
    for (uint8_t b : buffer) {
        if (expected > 0) {
            if ((b & 0xC0) != 0x80) return false;
            --expected;
            continue;
        }
        if (b < 0x80) continue;
        allAscii = false;
        int ones = 0;
        // The leading one bits give the character's length: 0xE2 is 11100010, so three bytes, of
        // which two are still to come. A single one marks a continuation byte, which cannot start
        // a character.
        for (uint8_t m = 0x80; m != 0 && (b & m) != 0; m >>= 1) ++ones;
        if (ones == 1) return false;
        expected = ones - 1;
    }
    // A count left above zero means the input ended inside a character, as E2 82 alone does.
    return expected == 0 && !allAscii;
}

std::string StringUtility::ByteArrayToHexString(std::span<const uint8_t> bytes, int len) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    size_t count = len < 0 || static_cast<size_t>(len) > bytes.size() ? bytes.size() : static_cast<size_t>(len);
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

std::optional<std::vector<uint8_t>> StringUtility::HexStringToByteArray(std::string_view hex) {
    auto value = [](char c) -> int {
        // The cast matters because toupper is undefined for negative char values. "F" is 22 places
        // after "0", hence the limit of 23.
        int index = std::toupper(static_cast<unsigned char>(c)) - '0';
        if (index < 0 || index >= 23) return -1;
        if (index <= 9) return index;
        return index >= 17 ? index - 7 : 0;  // "A" is 17 places after "0"
    };
    // The division drops an odd last digit: "ABC" gives the single byte 0xAB.
    std::vector<uint8_t> out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        int hi = value(hex[2 * i]);
        int lo = value(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<uint8_t>(16 * hi + lo);
    }
    return out;
}

std::string StringUtility::RemoveUtf8Bom(std::string_view str) {
    while (str.starts_with(kBom)) str.remove_prefix(kBom.size());
    while (str.ends_with(kBom)) str.remove_suffix(kBom.size());
    return std::string(str);
}

std::optional<std::string> StringUtility::AutoCJK936_UTF8BytesToString(const std::vector<uint8_t>* str) {
    // Keeps an absent array apart from an empty one, which gives an empty text.
    if (str == nullptr) return std::nullopt;
    return UTF8BytesToString(std::span<const uint8_t>(*str));
}

}  // namespace WukGame
