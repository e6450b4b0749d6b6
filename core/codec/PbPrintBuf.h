#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ProtoBase {

// One argument of PbPrintBuf::sprintf: a character, an integer (its width
// kept for hexadecimal), a floating-point number or a text (not owned).
class PbArg {
public:
    enum class Kind { Char, Signed, Unsigned, Double, Text };

    PbArg(char c) : m_kind(Kind::Char), m_char(c) {}
    PbArg(bool) = delete;
    PbArg(float v) : m_kind(Kind::Double), m_double(v) {}
    PbArg(double v) : m_kind(Kind::Double), m_double(v) {}
    PbArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    PbArg(const char* text) : m_kind(Kind::Text), m_text(text ? text : "") {}
    PbArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
    // The text is not copied: a temporary would dangle.
    PbArg(std::string&&) = delete;
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>) PbArg(T v)
        : m_width(sizeof(T)) {
        if constexpr (std::is_signed_v<T>) {
            m_kind = Kind::Signed;
            m_signed = v;
        } else {
            m_kind = Kind::Unsigned;
            m_unsigned = v;
        }
    }

    Kind kind() const { return m_kind; }
    int width() const { return m_width; }  // bytes, for integers
    char asChar() const { return m_char; }
    int64_t asSigned() const { return m_signed; }
    uint64_t asUnsigned() const { return m_unsigned; }
    double asDouble() const { return m_double; }
    std::string_view asText() const { return m_text; }

private:
    Kind m_kind = Kind::Signed;
    int m_width = 0;
    union {
        char m_char;
        int64_t m_signed;
        uint64_t m_unsigned;
        double m_double = 0;
    };
    std::string_view m_text;
};

// The text a record's print builds.
class PbPrintBuf {
public:
    void Clear() { sb.clear(); }

    // Appends `format` with its placeholders {index} or {index:format} filled
    // from `args`; "{{" and "}}" are literal braces. Item formats: d and dN (decimal,
    // zero-padded to N digits), x, xN, X, XN (hexadecimal of the argument's
    // width). A malformed format (bad braces, an index beyond `args`, an
    // unknown item format) appends nothing, writes "Error: " and the reason to the
    // standard output and returns PB_ERR_INVALID_FORMAT.
    int32_t sprintf(std::string_view format, std::span<const PbArg> args);

    template <typename... A>
    requires(std::is_constructible_v<PbArg, const A&>&&...) int32_t sprintf(std::string_view format, const A&... args) {
        const std::array<PbArg, sizeof...(A)> list{PbArg(args)...};
        return sprintf(format, std::span<const PbArg>(list));
    }

    const std::string& getVisualBuf() const { return sb; }

private:
    std::string sb;
};

}  // namespace ProtoBase
