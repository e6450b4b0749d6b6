/*
 * Fills composite format strings in one pass from left to right. Plain text is not copied
 * character by character: it stays pending from `literalStart` until an item is filled or a
 * doubled brace is met, and is then written as one piece. ParseItem reads an item without touching
 * the output, so an item that cannot be filled simply remains part of the pending text. Everything
 * written goes through BoundedText, which enforces the byte limit and ends the scan once it is
 * full.
 */
#include "core/util/StringFormat.h"

#include "core/util/NumberFormat.h"

namespace KyvGame {

namespace {

// Alignment is counted in UTF-16 code units, the client's measure of text length.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) count nothing. A lead byte from 0xF0 starts a four-byte
        // sequence, which takes a surrogate pair in UTF-16 and so counts two.
        if ((c & 0xC0) != 0x80) units += (c >= 0xF0) ? 2 : 1;
    }
    return units;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Item {
    size_t index = 0;
    // Negative for left alignment: "{1,-5}" gives -5.
    long long width = 0;
    std::string_view format;
    size_t end = 0;  // one past the closing brace
};

// Parses the item starting at the '{' at `pos`; false when it is not well formed.
bool ParseItem(std::string_view fmt, size_t pos, size_t maxIndex, Item& item) {
    size_t i = pos + 1;
    if (i >= fmt.size() || !IsDigit(fmt[i])) return false;
    size_t index = 0;
    while (i < fmt.size() && IsDigit(fmt[i])) {
        // Stops growing once past `maxIndex`, so a long run of digits cannot overflow. With one
        // argument, "999" stays at 9, which is still out of range for the caller.
        if (index <= maxIndex) index = index * 10 + static_cast<size_t>(fmt[i] - '0');
        ++i;
    }
    while (i < fmt.size() && fmt[i] == ' ') ++i;
    long long width = 0;
    if (i < fmt.size() && fmt[i] == ',') {
        ++i;
        while (i < fmt.size() && fmt[i] == ' ') ++i;
        bool left = false;
        if (i < fmt.size() && fmt[i] == '-') {
            left = true;
            ++i;
        }
        if (i >= fmt.size() || !IsDigit(fmt[i])) return false;
        while (i < fmt.size() && IsDigit(fmt[i])) {
            // Frozen in the same way once it reaches a million; 999999 is the largest width
            // accepted.
            if (width < 1000000) width = width * 10 + (fmt[i] - '0');
            ++i;
        }
        if (width >= 1000000) return false;
        while (i < fmt.size() && fmt[i] == ' ') ++i;
        if (left) width = -width;
    }
    std::string_view format;
    if (i < fmt.size() && fmt[i] == ':') {
        size_t start = ++i;
        while (i < fmt.size() && fmt[i] != '}') {
            // An opening brace ends the attempt, so in "{0:a{1}" the caller can still find "{1}".
            if (fmt[i] == '{') return false;
            ++i;
        }
        format = fmt.substr(start, i - start);
    }
    if (i >= fmt.size() || fmt[i] != '}') return false;
    // Written only when the whole item has parsed; a failed parse leaves `item` as it was.
    item.index = index;
    item.width = width;
    item.format = format;
    item.end = i + 1;
    return true;
}

// Text that never grows beyond `m_max` bytes. Filling it exactly does not make it full; the first
// piece that does not fit does, and later pieces are then dropped, so nothing can follow a cut.
class BoundedText {
public:
    explicit BoundedText(size_t maxLength) : m_max(maxLength) {}
    bool Full() const { return m_full; }
    void Append(std::string_view text) {
        if (m_full) return;
        if (m_text.size() + text.size() <= m_max) {
            m_text += text;
            return;
        }
        m_text += text.substr(0, m_max - m_text.size());
        // Never leave half a UTF-8 sequence at the cut.
        size_t cut = m_text.size();
        while (cut > 0 && (static_cast<unsigned char>(m_text[cut - 1]) & 0xC0) == 0x80) --cut;
        // With a limit of 5, three two-byte characters are first cut to C3 A9 C3 A9 C3. The last
        // lead byte needs 2 bytes and has 1, so the text shrinks to 4.
        if (cut > 0 && static_cast<unsigned char>(m_text[cut - 1]) >= 0xC0) {
            unsigned char lead = static_cast<unsigned char>(m_text[cut - 1]);
            size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if (m_text.size() - (cut - 1) < need) m_text.resize(cut - 1);
        }
        m_full = true;
    }
    void AppendPadding(size_t count) {
        // Stops as soon as the text is full, so a huge width costs no more than the limit allows.
        while (count > 0 && !m_full) {
            size_t n = count < 64 ? count : 64;
            Append(std::string_view("                                                                ", n));
            count -= n;
        }
    }
    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
    size_t m_max;
    bool m_full = false;
};

}  // namespace

std::string StringFormat::FormatSpan(std::string_view fmt, std::span<const FormatArg> args, size_t maxLength) {
    BoundedText out(maxLength);
    size_t literalStart = 0;
    size_t pos = 0;
    auto flushLiteral = [&](size_t until) {
        if (until > literalStart) out.Append(fmt.substr(literalStart, until - literalStart));
    };
    while (pos < fmt.size() && !out.Full()) {
        char c = fmt[pos];
        if (c != '{' && c != '}') {
            ++pos;
            continue;
        }
        if (pos + 1 < fmt.size() && fmt[pos + 1] == c) {
            // A doubled brace writes one.
            flushLiteral(pos + 1);
            // Skips both braces after the first went out with the pending text: for "{{0}}" the
            // flush writes "{", and scanning goes on at the "0".
            pos += 2;
            literalStart = pos;
            continue;
        }
        if (c == '}') {
            ++pos;
            continue;
        }
        Item item;
        if (!ParseItem(fmt, pos, args.size(), item)) {
            // Moves past the brace alone, so in "{ {0}" the item behind the stray brace is still
            // filled.
            ++pos;
            continue;
        }
        std::string value;
        // The index is tested first because the second operand reads `args` with it.
        if (item.index >= args.size() || !NumberFormat::TryFormat(args[item.index], item.format, value)) {
            // Kept as written.
            pos = item.end;
            continue;
        }
        flushLiteral(pos);
        size_t width = static_cast<size_t>(item.width < 0 ? -item.width : item.width);
        size_t length = Utf16Length(value);
        // Compared before subtracting, as an unsigned difference would wrap for a value longer
        // than its width.
        size_t padding = width > length ? width - length : 0;
        if (item.width > 0) out.AppendPadding(padding);
        out.Append(value);
        if (item.width < 0) out.AppendPadding(padding);
        pos = item.end;
        literalStart = pos;
    }
    // Writes the tail, including items and braces left as written; it adds nothing when the output
    // is already full.
    flushLiteral(fmt.size());
    return out.Take();
}

}  // namespace KyvGame
