#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace WukGame {

// Texts and zero-terminated byte arrays. "Absent" arrays are null pointers.
class StringUtility {
public:
    // Elements before the first zero (all of them without one); 0 for an absent array.
    static int strlen(const std::vector<uint8_t>* str);
    // The UTF-8 text before the first zero byte; malformed bytes read as U+FFFD.
    static std::string UTF8BytesToString(std::span<const uint8_t> str);
    // The UTF-8 bytes of `str` and a terminating zero (unless it already ends with U+0000), copied to
    // the start of `buffer` as far as it goes; its last element is then set to 0. Needs one element.
    static void StringToUTF8Bytes(std::string_view str, std::span<uint8_t> buffer);
    static std::vector<uint8_t> GetUtf8BytesFromString(std::string_view str);
    // The bytes before the first zero, decoded as UTF-8; none for an absent array.
    static std::optional<std::string> AutoCJK936_UTF8BytesToString(const std::vector<uint8_t>* str);
    // Texts are UTF-8 already: both give `str` as it is.
    static std::string UTF8BytesToString(const std::string& str) { return str; }
    static std::string StringToUTF8Bytes(const std::string& str) { return str; }
    // Either absent: true only when both are. Otherwise compares the shorter length, so an array
    // equals every longer one that starts with it.
    static bool strcmp(const std::vector<uint8_t>* srcbuf1, const std::vector<uint8_t>* srcbuf2);
    // False (dest untouched) for an absent source.
    static bool strcpy(std::vector<uint8_t>& destbuf, const std::vector<uint8_t>* srcbuf);
    // Well-formed multi-byte UTF-8 with at least one byte above 0x7F: plain ASCII is not reported.
    static bool IsUTF8(std::span<const uint8_t> buffer);
    // Two uppercase digits per byte of the first `len` bytes; a negative or too large `len` takes all.
    static std::string ByteArrayToHexString(std::span<const uint8_t> bytes, int len);
    // Length / 2 bytes; none when a character is not a hexadecimal digit (or one of ":;<=>?@", which
    // read as 0).
    static std::optional<std::vector<uint8_t>> HexStringToByteArray(std::string_view hex);
    // Every U+FEFF at the start and at the end removed.
    static std::string RemoveUtf8Bom(std::string_view str);
};

}  // namespace WukGame
