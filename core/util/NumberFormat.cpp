/*
 * Turns a FormatArg and a format string into text. TryFormat writes null, bool, char and text
 * arguments directly and sends numbers to FormatNumber, which reads the specifier and picks a
 * layout. Apart from hexadecimal output and non-finite floats, a number first becomes a
 * NumberBuffer: floats get there through to_chars, integers through their decimal digits. The
 * buffer is then rounded where the format needs it, and an Append function or the decimal case
 * lays the digits out.
 */
#include "core/util/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace KyvGame {

namespace {

// Significant digits without leading or trailing zeros (empty for zero); the value is
// 0.d1d2d3... × 10^scale. This is the working form of every number format below.
struct NumberBuffer {
    bool negative = false;
    // Decides whether a value that rounds to zero may keep its minus sign.
    bool isFloat = false;
    // 1200 is held as "12" with scale 4, and 0.05 as "5" with scale -1.
    std::string digits;
    int scale = 0;
};

// Default precisions: the general format of a float shows up to 7 (single) or 15
// (double) digits before it switches to exponent form, and custom formats round the value to as many
// significant digits first.
constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 15;

// Dropping trailing zeros leaves the value alone, because the digits are a fraction and the scale
// is separate. Zero gets a single form, no digits and scale 0, which the layouts test for with
// digits.empty().
void TrimTrailingZeros(NumberBuffer& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

// "d.ddde+xx" as written by to_chars in scientific form.
void ParseScientific(std::string_view text, NumberBuffer& n) {
    n.digits.clear();
    size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') n.digits.push_back(text[i]);
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over first.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The text has one digit before the point and the buffer has none, hence the extra one:
    // "1.25e+02" becomes "125" with scale 3.
    n.scale = exponent + 1;
    size_t lead = n.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    TrimTrailingZeros(n);
}

// "123.45" as written by to_chars in fixed form.
void ParseFixed(std::string_view text, NumberBuffer& n) {
    n.digits.clear();
    size_t point = text.find('.');
    size_t intLen = point == std::string_view::npos ? text.size() : point;
    for (char c : text) {
        if (c != '.') n.digits.push_back(c);
    }
    n.scale = static_cast<int>(intLen);
    size_t lead = n.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    // Each leading zero removed lowers the scale by one. "0.05" starts as "005" with scale 1,
    // loses two zeros and ends as "5" with scale -1.
    n.digits.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    TrimTrailingZeros(n);
}

// A negative precision picks the to_chars overload that writes the shortest text that reads back
// as the same value. The room must cover the whole result, since one that does not fit comes back
// as an empty string.
template <class F>
std::string ToChars(F value, std::chars_format fmt, int precision, size_t room) {
    std::string buf(room, '\0');
    auto r = precision < 0 ? std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt)
                           : std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt, precision);
    buf.resize(r.ec == std::errc() ? static_cast<size_t>(r.ptr - buf.data()) : 0);
    return buf;
}

// The digits of |v| at the width the value was given in: a float for `single`, else a double.
std::string MagnitudeChars(double v, bool single, std::chars_format fmt, int precision, size_t room) {
    const double a = std::fabs(v);
    // Narrowing before the conversion matters for the shortest form: 0.1f gives 0.1 as a float,
    // but the same value widened to a double gives 0.10000000149011612.
    return single ? ToChars(static_cast<float>(a), fmt, precision, room) : ToChars(a, fmt, precision, room);
}

NumberBuffer FloatBase(double v) {
    NumberBuffer n;
    n.isFloat = true;
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss. The sign
    // is stored here because the digits are taken from the absolute value.
    n.negative = std::signbit(v);
    return n;
}

// Shortest digits that read back as the same float (single) or double.
NumberBuffer FloatShortest(double v, bool single) {
    NumberBuffer n = FloatBase(v);
    if (v == 0) return n;
    ParseScientific(MagnitudeChars(v, single, std::chars_format::scientific, -1, 64), n);
    return n;
}

// `count` significant digits of the exact binary value, ties to even.
NumberBuffer FloatSignificant(double v, bool single, int count) {
    NumberBuffer n = FloatBase(v);
    if (v == 0) return n;
    size_t room = static_cast<size_t>(count) + 16;
    // The precision of the scientific form counts digits after the point, so one is taken off for
    // the digit before it.
    ParseScientific(MagnitudeChars(v, single, std::chars_format::scientific, count - 1, room), n);
    return n;
}

// The exact binary value rounded to `decimals` places, ties to even.
NumberBuffer FloatFixed(double v, bool single, int decimals) {
    NumberBuffer n = FloatBase(v);
    if (v == 0) return n;
    // The largest double has 309 digits before the point; the allowance covers these and the point
    // on top of the decimals.
    size_t room = static_cast<size_t>(decimals) + 330;
    ParseFixed(MagnitudeChars(v, single, std::chars_format::fixed, decimals, room), n);
    return n;
}

NumberBuffer IntegerBuffer(bool negative, uint64_t magnitude) {
    NumberBuffer n;
    // An integer zero has no sign, whatever the caller passes.
    n.negative = negative && magnitude != 0;
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        // The scale must be taken before the zeros are trimmed: 1200 has scale 4, while its
        // trimmed digits "12" would give 2.
        n.scale = static_cast<int>(n.digits.size());
        TrimTrailingZeros(n);
    }
    return n;
}

NumberBuffer IntegerBuffer(const FormatArg& v) {
    if (v.GetKind() == FormatArg::Kind::UInt) return IntegerBuffer(false, v.UIntValue());
    int64_t i = v.IntValue();
    // Subtracting in unsigned arithmetic also works for the smallest int64_t, whose magnitude 2^63
    // does not fit the signed type.
    uint64_t magnitude = i < 0 ? uint64_t(0) - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
    return IntegerBuffer(i < 0, magnitude);
}

// Keeps `pos` digits, rounding half up on the digits held; a value that rounds to nothing becomes
// zero (integers lose their sign then, floats keep it).
void RoundNumber(NumberBuffer& n, int pos) {
    int size = static_cast<int>(n.digits.size());
    int i = std::clamp(pos, 0, size);
    // Rounding up drops the nines before the cut and raises the digit ahead of them: "1996" cut to
    // 3 becomes "2". If nothing but nines precedes the cut, the number becomes a single 1 one
    // place higher, so "996" with scale 0 cut to 2 becomes "1" with scale 1. A cut at 0 can still
    // round up, but a negative one gives zero.
    if (pos >= 0 && i == pos && i < size && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            n.digits[i - 1]++;
        } else {
            n.scale++;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    n.digits.resize(static_cast<size_t>(i));
    if (i == 0) {
        if (!n.isFloat) n.negative = false;
        n.scale = 0;
    }
}

// Reads digits from left to right and supplies '0' after the last one, which restores trimmed
// zeros without storing them. It keeps a reference, so the digit string must outlive the reader
// and stay unchanged.
class DigitReader {
public:
    explicit DigitReader(const std::string& digits) : m_digits(digits) {}
    bool More() const { return m_pos < m_digits.size(); }
    char Next() { return More() ? m_digits[m_pos++] : '0'; }

private:
    const std::string& m_digits;
    size_t m_pos = 0;
};

// minDigits pads the exponent without its sign: 5 with a minimum of 3 gives "005". A minus is
// written regardless of positiveSign.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

void AppendGrouped(std::string& out, const std::string& intPart) {
    size_t len = intPart.size();
    for (size_t i = 0; i < len; ++i) {
        // A comma goes in wherever the number of digits left is a multiple of three: "1234567"
        // gets one with 6 left and one with 3 left, giving "1,234,567".
        if (i > 0 && (len - i) % 3 == 0) out += ',';
        out += intPart[i];
    }
}

// Expects the number already rounded to the wanted decimals, since digits beyond them are simply
// not read.
void AppendFixed(std::string& out, const NumberBuffer& n, int decimals, bool group) {
    DigitReader dig(n.digits);
    int digPos = n.scale;
    if (digPos > 0) {
        std::string intPart;
        intPart.reserve(static_cast<size_t>(digPos));
        for (int i = 0; i < digPos; ++i) intPart += dig.Next();
        if (group) {
            AppendGrouped(out, intPart);
        } else {
            out += intPart;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit. For "5" with scale
        // -1 and 3 decimals, one zero is written here and the loop adds "50", giving "0.050".
        if (digPos < 0) {
            int zeros = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        while (decimals-- > 0) out += dig.Next();
    }
}

// maxDigits includes the digit before the point. "12345" with scale 4 and 7 digits gives
// "1.234500E+003".
void AppendScientific(std::string& out, const NumberBuffer& n, int maxDigits, char expChar) {
    DigitReader dig(n.digits);
    out += dig.Next();
    if (maxDigits != 1) out += '.';
    while (--maxDigits > 0) out += dig.Next();
    // One digit stands before the point, so the exponent is one less than the scale. Zero needs
    // its own case, or its scale of 0 would show as an exponent of -1.
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const NumberBuffer& n, int maxDigits, char expChar) {
    DigitReader dig(n.digits);
    int digPos = n.scale;
    bool scientific = false;
    // Picks exponent form for values too long or too small: 0.0001 has scale -3 and is written
    // out, while 0.00001 has scale -4 and becomes "1E-05".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    if (digPos > 0) {
        do {
            out += dig.Next();
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point appears only when a fraction follows, so 5 gives "5" and 0.5 gives "0.5".
    if (dig.More() || digPos < 0) {
        out += '.';
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        while (dig.More()) out += dig.Next();
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// A letter and digits is a standard format with that precision (-1 without digits); anything else
// is a custom format (returns 0). The empty format is the general one.
char ParseFormatSpecifier(std::string_view format, int& precision, bool& tooPrecise) {
    precision = -1;
    tooPrecise = false;
    if (format.empty()) return 'G';
    char ch = format[0];
    bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    if (!letter) return 0;
    size_t i = 1;
    long long n = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        // Once past the limit the number stops growing, so a long run of digits cannot overflow
        // it.
        if (n <= NumberFormat::kMaxPrecision) n = n * 10 + (format[i] - '0');
        ++i;
    }
    // A letter followed by something other than digits is a custom format: "F2" means F with
    // precision 2, but "F2x" is laid out character by character.
    if (i != format.size()) return 0;
    if (i > 1) {
        if (n > NumberFormat::kMaxPrecision) tooPrecise = true;
        precision = static_cast<int>(std::min<long long>(n, NumberFormat::kMaxPrecision));
    }
    return ch;
}

// Start of section `section` (0 positive, 1 negative, 2 zero) of a custom format; 0 when the format
// has no such section or it is empty.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        char ch = format[src++];
        // Quoted and escaped characters are skipped, so a ';' among them does not end a section.
        switch (ch) {
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                // In "0;;-" the negative section is empty and gives 0, the first section, while
                // the zero section starts at 3.
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
    return 0;
}

// Works in two passes over one section. The first counts placeholders and collects the point, the
// separators and the scaling, after which the number is rounded to the places available. The
// second writes literals and digits. The caller's number buffer is changed on the way.
void AppendCustom(std::string& out, NumberBuffer& number, std::string_view format) {
    const size_t begin = out.size();
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;
    // The section is chosen from the value before rounding; the loop below corrects the choice if
    // rounding leaves zero.
    size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    size_t src = 0;

    // Runs a second time only when the value rounds to zero and the format has another section for
    // that. With "0;-0;nil", 0.4 rounds to zero in the first section and comes out as "nil". The
    // counters are reset because they describe the section scanned before.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (src < format.size()) {
            char ch = format[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    digitCount++;
                    break;
                case '0':
                    // Counts the placeholders ahead of the first '0'; lastDigit counts those up to
                    // and including the last '0'. Both are turned into distances from the point
                    // after the scan.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma between placeholders asks for grouping, while commas directly before
                    // the point, or at the end of the integer places, each divide by 1000. "0,,"
                    // turns 1234567 into "1". Which of the two applies is known only once the
                    // point's position is.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size()) src++;
                    break;
                case 'E':
                case 'e':
                    // An 'E' is an exponent only before "0", "+0" or "-0"; otherwise it is a
                    // literal. The zeros are skipped here so they do not count as digit
                    // placeholders.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    // The per-mille sign (U+2030, E2 80 B0 in UTF-8) scales by 1000.
                    if (static_cast<unsigned char>(ch) == 0xE2 && format.substr(src, 2) == "\x80\xB0") {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Keeps the integer digits plus as many as there are placeholders after the point. For
            // 12.345 in "0.00" that is 2 + 3 - 1 = 4 digits, giving 12.35. In exponent form every
            // placeholder holds a significant digit, so their count is used alone.
            int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, pos);
            if (number.digits.empty()) {
                size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.isFloat) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both are measured from the point, positive to its left and negative to its right.
    // "#,##0.00" gives firstDigit 1 and lastDigit -2: at least one integer digit and always two
    // decimals.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place being written, counted down to 0 at the point. A positive adjust is
        // the number of digits without a placeholder, and a negative one the number of
        // placeholders without a digit: 1234 in "0.0" gives 3, and 5 in "000" gives -2.
        digPos = number.scale > decimalPos ? number.scale : decimalPos;
        adjust = number.scale - decimalPos;
    }
    src = section;

    std::vector<int> thousandsSepPos;
    if (thousandSeps) {
        // Counts the digits that will really appear, so 12 in "#,##0" gets no comma. For 1234567
        // the positions are 3 and 6; the counter below starts at the last one because digits are
        // written from the left.
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int groupTotal = 3; numDigits > groupTotal; groupTotal += 3) thousandsSepPos.push_back(groupTotal);
    }
    int thousandsSepCtr = static_cast<int>(thousandsSepPos.size()) - 1;

    // A separate negative section brings its own marks, so -5 in "0;(0)" is "(5)". A scale of 0 is
    // left for the end, where it is known whether any text was written.
    if (number.negative && section == 0 && number.scale != 0) out += '-';

    bool decimalWritten = false;
    DigitReader dig(number.digits);
    auto groupAfterDigit = [&]() {
        if (thousandSeps && digPos > 1 && thousandsSepCtr >= 0 && digPos == thousandsSepPos[thousandsSepCtr] + 1) {
            out += ',';
            thousandsSepCtr--;
        }
    };

    while (src < format.size()) {
        char ch = format[src++];
        if (ch == ';') break;
        // The first placeholder or point writes all surplus leading digits, so a number longer
        // than its format is not cut. Literals ahead of that placeholder still come first.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += dig.Next();
                groupAfterDigit();
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    adjust++;
                    // A null character means the place stays blank. Leading places become '0' from
                    // the format's first '0' onward: 5 in "000" gives "005", in "###" just "5".
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // After the value's own digits, zeros continue only as far as the last '0' of
                    // the format: 1.5 in "0.0#" stays "1.5", and in "0.00" it becomes "1.50".
                    c = dig.More() ? dig.Next() : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') {
                    out += c;
                    groupAfterDigit();
                }
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is left out when nothing would follow it, so 3 in "0.#" is "3".
                if (lastDigit < 0 || (decimalPos < digitCount && dig.More())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) src++;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                // A literal 'E' takes its sign and zeros along, so those zeros are not treated as
                // placeholders.
                if (!scientific) {
                    out += ch;
                    if (src < format.size()) {
                        if (format[src] == '+' || format[src] == '-') out += format[src++];
                        while (src < format.size() && format[src] == '0') out += format[src++];
                    }
                    break;
                }
                bool positiveSign = false;
                int i = 0;
                if (src < format.size() && format[src] == '0') {
                    i++;
                } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                    // Only "E+0" shows a plus; "E0" and "E-0" mark negative exponents alone.
                    positiveSign = true;
                } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                } else {
                    out += ch;
                    break;
                }
                while (++src < format.size() && format[src] == '0') i++;
                if (i > 10) i = 10;
                // decimalPos digits stand before the point, and the exponent makes up the rest:
                // 1234 in "0.0E+0" has scale 4 and one integer place, giving "1.2E+3".
                int exp = number.digits.empty() ? 0 : number.scale - decimalPos;
                AppendExponent(out, exp, ch, i, positiveSign);
                // The exponent is written once; a later 'E' in the same section is copied as text.
                scientific = false;
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    // Covers values such as -0.5, whose scale is 0. With "#", -0.4 rounds away and writes nothing,
    // so no lone minus appears.
    if (number.negative && section == 0 && number.scale == 0 && out.size() > begin) out.insert(begin, 1, '-');
}

bool IsFloatKind(const FormatArg& v) {
    return v.GetKind() == FormatArg::Kind::Single || v.GetKind() == FormatArg::Kind::Double;
}

// Returns false for a precision over the limit, an unknown letter or a letter that does not suit
// the kind of number, such as D for a float or R for an integer.
bool FormatNumber(const FormatArg& value, std::string_view format, std::string& out) {
    const bool isFloat = IsFloatKind(value);
    const bool single = value.GetKind() == FormatArg::Kind::Single;
    const double v = value.FloatValue();
    int precision;
    bool tooPrecise;
    char fmt = ParseFormatSpecifier(format, precision, tooPrecise);
    if (tooPrecise) return false;

    // These have no digits for a buffer, so they are written before the letter is examined; even
    // D, which refuses finite floats, accepts them.
    if (isFloat && !std::isfinite(v)) {
        out += std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
        return true;
    }

    if (fmt == 0) {
        NumberBuffer n = isFloat ? FloatSignificant(v, single, single ? kSinglePrecision : kDoublePrecision)
                                 : IntegerBuffer(value);
        AppendCustom(out, n, format);
        return true;
    }

    const bool lower = fmt >= 'a';
    const char upper = lower ? static_cast<char>(fmt - 'a' + 'A') : fmt;
    switch (upper) {
        case 'D': {
            if (isFloat) return false;
            NumberBuffer n = IntegerBuffer(value);
            if (n.negative) out += '-';
            // Puts back the zeros trimmed from the buffer: "12" with scale 4 becomes "1200". The
            // minus is not counted in the precision, so -5 with D3 is "-005".
            std::string digits = n.digits.empty() ? "0" : n.digits + std::string(n.scale - n.digits.size(), '0');
            if (precision > static_cast<int>(digits.size()))
                out.append(static_cast<size_t>(precision) - digits.size(), '0');
            out += digits;
            return true;
        }
        case 'X': {
            if (isFloat) return false;
            uint64_t bits = value.GetKind() == FormatArg::Kind::UInt ? value.UIntValue()
                                                                     : static_cast<uint64_t>(value.IntValue());
            // Cuts the sign extension down to the argument's own width, so an int8_t of -1 is "FF"
            // and not sixteen F's. The 64-bit case is left out because shifting by the full width
            // is undefined.
            if (value.Bits() < 64) bits &= (uint64_t(1) << value.Bits()) - 1;
            const char* hex = lower ? "0123456789abcdef" : "0123456789ABCDEF";
            std::string digits;
            // Runs at least once, so zero gives "0".
            do {
                digits.insert(digits.begin(), hex[bits & 15]);
                bits >>= 4;
            } while (bits != 0);
            if (precision > static_cast<int>(digits.size()))
                out.append(static_cast<size_t>(precision) - digits.size(), '0');
            out += digits;
            return true;
        }
        case 'C':
        case 'F':
        case 'N':
        case 'P': {
            int decimals = precision < 0 ? 2 : precision;
            // A percentage moves the point two places, so two more decimals are needed before
            // scaling: 0.1234 is read as 0.1234, becomes 12.34 and prints as "12.34 %". Zero keeps
            // its scale of 0.
            int rawDecimals = upper == 'P' ? decimals + 2 : decimals;
            NumberBuffer n = isFloat ? FloatFixed(v, single, rawDecimals) : IntegerBuffer(value);
            if (upper == 'P') n.scale += n.digits.empty() ? 0 : 2;
            RoundNumber(n, n.scale + decimals);
            if (upper == 'C') {
                // Currency shows a negative amount in brackets instead of with a minus.
                out += n.negative ? "(\xC2\xA4" : "\xC2\xA4";
                AppendFixed(out, n, decimals, true);
                if (n.negative) out += ')';
            } else {
                if (n.negative) out += '-';
                AppendFixed(out, n, decimals, upper != 'F');
                if (upper == 'P') out += " %";
            }
            return true;
        }
        case 'E': {
            // Adds the digit before the point to the decimals, so plain E shows 7 digits.
            int digits = (precision < 0 ? 6 : precision) + 1;
            NumberBuffer n = isFloat ? FloatSignificant(v, single, digits) : IntegerBuffer(value);
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendScientific(out, n, digits, lower ? 'e' : 'E');
            return true;
        }
        case 'R':
            if (!isFloat) return false;
            // R ignores any precision given and continues as G with the shortest digits.
            precision = -1;
            [[fallthrough]];
        case 'G': {
            NumberBuffer n;
            int maxDigits;
            if (isFloat) {
                if (precision <= 0) {
                    n = FloatShortest(v, single);
                    // Shortest digits may exceed the default precision, and the larger count keeps
                    // such a value from switching to exponent form too early. For a double, 1e14
                    // has scale 15 and is written out, while 1e15 has scale 16 and becomes
                    // "1E+15".
                    maxDigits = std::max(static_cast<int>(n.digits.size()), single ? kSinglePrecision : kDoublePrecision);
                } else {
                    n = FloatSignificant(v, single, precision);
                    maxDigits = precision;
                }
            } else {
                n = IntegerBuffer(value);
                // Without a precision the limit equals the scale, so an integer is written out in
                // full; the minimum of 1 is for zero. With G2, 1234 is rounded to "12" and, as its
                // scale 4 exceeds 2, gives "1.2E+03".
                maxDigits = precision < 1 ? std::max(1, n.scale) : precision;
                RoundNumber(n, maxDigits);
            }
            if (n.negative) out += '-';
            AppendGeneral(out, n, maxDigits, lower ? 'e' : 'E');
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// The format matters for numbers only; a null argument adds nothing and still succeeds.
bool NumberFormat::TryFormat(const FormatArg& value, std::string_view format, std::string& out) {
    switch (value.GetKind()) {
        case FormatArg::Kind::Null:
            return true;
        case FormatArg::Kind::Bool:
            out += value.BoolValue() ? "True" : "False";
            return true;
        case FormatArg::Kind::Char:
            out += value.CharValue();
            return true;
        case FormatArg::Kind::Text:
            out += value.Text();
            return true;
        default: {
            // Formatting goes into a local string first, so out stays as it was on failure.
            std::string text;
            if (!FormatNumber(value, format, text)) return false;
            out += text;
            return true;
        }
    }
}

std::string NumberFormat::ToText(const FormatArg& value) {
    std::string out;
    // The empty format means G without a precision, which accepts every number, so the result
    // needs no check.
    TryFormat(value, {}, out);
    return out;
}

}  // namespace KyvGame
