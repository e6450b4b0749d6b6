#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KyvGame {

// The well-formed UTF-8 sequence at text[i]: its length, with its code point in cp; 0 when the bytes
// there are not one (a stray or truncated sequence, an overlong form, an encoded surrogate
// ED A0 80..ED BF BF, or a value above U+10FFFF). i must lie inside text.
size_t DecodeUtf8Sequence(std::string_view text, size_t i, uint32_t& cp);
// UTF-8 to UTF-16 code units and back, for the rules that count or hash UTF-16 units. Each byte that
// does not start a well-formed sequence reads as U+FFFD; a lone surrogate unit is written as U+FFFD,
// so the output is always valid UTF-8.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// The first `units` code units of text, one fewer when the cut would split a surrogate pair.
std::u16string_view Utf16Head(std::u16string_view text, size_t units);
// One code point appended as UTF-8 (four bytes at the most; no check for surrogates).
void AppendUtf8(std::string& out, uint32_t cp);
// The length of text's head of at most maxBytes bytes that does not end inside a UTF-8 sequence.
size_t Utf8HeadBytes(std::string_view text, size_t maxBytes);

}  // namespace KyvGame
