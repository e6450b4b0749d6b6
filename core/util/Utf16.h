#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KyvGame {

// UTF-8 to UTF-16 code units and back, for the rules that count or hash UTF-16 units. A malformed
// byte reads as U+FFFD; a lone surrogate unit is written as U+FFFD, so the output is always valid UTF-8.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// The first `units` code units of text, one fewer when the cut would split a surrogate pair.
std::u16string_view Utf16Head(std::u16string_view text, size_t units);
// One code point appended as UTF-8 (four bytes at the most; no check for surrogates).
void AppendUtf8(std::string& out, uint32_t cp);
// The length of text's head of at most maxBytes bytes that does not end inside a UTF-8 sequence.
size_t Utf8HeadBytes(std::string_view text, size_t maxBytes);

}  // namespace KyvGame
