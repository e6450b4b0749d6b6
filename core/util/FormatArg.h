/*
 * Carries one format argument as a kind plus its value, so the formatting code can handle numbers,
 * characters and texts through one type. Plain numbers and texts have their own constructors; the
 * constrained template takes the other integers, enumerations and types with a ToString. A text is
 * either a view of the caller's characters or a view of m_owned, and m_ownsText tells which.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace KyvGame {

// A type with its own text, either as a member ToString() or as a ToString(value) found next to the
// type (generated enumerations give their member names this way).
template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

template <class T>
concept FormatArgValue = std::integral<std::remove_cvref_t<T>> || std::floating_point<std::remove_cvref_t<T>> ||
                         std::is_enum_v<std::remove_cvref_t<T>> || HasMemberToString<std::remove_cvref_t<T>> ||
                         HasFreeToString<std::remove_cvref_t<T>> ||
                         std::convertible_to<const T&, std::string_view> || std::is_null_pointer_v<T>;

// One argument of a composite format. Numbers are held by value, texts by view: build it in the call
// that formats and never keep it. Texts of ToString() are owned.
class FormatArg {
public:
    enum class Kind : uint8_t { Null, Bool, Char, Int, UInt, Single, Double, Text };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : m_kind(Kind::Bool), m_int(v ? 1 : 0) {}
    // Going through unsigned char keeps bytes above 0x7F positive in m_int; CharValue() casts them
    // back.
    FormatArg(char v) : m_kind(Kind::Char), m_int(static_cast<unsigned char>(v)) {}
    FormatArg(float v) : m_kind(Kind::Single), m_double(v) {}
    FormatArg(double v) : m_kind(Kind::Double), m_double(v) {}
    // A null pointer leaves the kind at Null, while an empty string is a Text of length zero.
    FormatArg(const char* v) {
        if (v != nullptr) {
            m_kind = Kind::Text;
            m_text = v;
        }
    }
    FormatArg(std::string_view v) : m_kind(Kind::Text), m_text(v) {}
    FormatArg(const std::string& v) : m_kind(Kind::Text), m_text(v) {}

    // The excluded types have constructors of their own above, so this template does not compete
    // with them in overload resolution.
    template <class T>
        requires(FormatArgValue<T> && !std::same_as<std::remove_cvref_t<T>, bool> &&
                 !std::same_as<std::remove_cvref_t<T>, char> && !std::floating_point<std::remove_cvref_t<T>> &&
                 !std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>)
    FormatArg(const T& v) {
        using U = std::remove_cvref_t<T>;
        // The order matters: an enumeration with a ToString gives its text, and only one without
        // falls through to its number.
        if constexpr (HasMemberToString<U>) {
            SetOwned(v.ToString());
        } else if constexpr (HasFreeToString<U>) {
            SetOwned(ToString(v));
        } else if constexpr (std::is_enum_v<U>) {
            // The width comes from the underlying type, so an enumeration over uint8_t counts as 8
            // bits.
            SetInteger(static_cast<std::underlying_type_t<U>>(v));
        } else {
            SetInteger(v);
        }
    }

    // A default copy would leave m_text pointing into the other object's m_owned, which dangles
    // once that object is gone. Assignment therefore copies m_owned first and then views the new
    // copy.
    FormatArg(const FormatArg& other) { *this = other; }
    FormatArg& operator=(const FormatArg& other) {
        m_kind = other.m_kind;
        m_bits = other.m_bits;
        m_int = other.m_int;
        m_uint = other.m_uint;
        m_double = other.m_double;
        m_owned = other.m_owned;
        m_ownsText = other.m_ownsText;
        m_text = m_ownsText ? std::string_view(m_owned) : other.m_text;
        return *this;
    }

    Kind GetKind() const { return m_kind; }
    // Width in bits of an integer argument (8, 16, 32 or 64): hexadecimal output shows that many bits.
    int Bits() const { return m_bits; }
    bool BoolValue() const { return m_int != 0; }
    char CharValue() const { return static_cast<char>(m_int); }
    int64_t IntValue() const { return m_int; }
    uint64_t UIntValue() const { return m_uint; }
    double FloatValue() const { return m_double; }
    std::string_view Text() const { return m_text; }

private:
    template <class I>
    void SetInteger(I v) {
        m_bits = static_cast<uint8_t>(sizeof(I) * 8);
        if constexpr (std::is_signed_v<I>) {
            m_kind = Kind::Int;
            m_int = v;
        } else {
            m_kind = Kind::UInt;
            m_uint = v;
        }
    }
    void SetOwned(std::string text) {
        m_kind = Kind::Text;
        m_owned = std::move(text);
        m_ownsText = true;
        m_text = m_owned;
    }

    Kind m_kind = Kind::Null;
    uint8_t m_bits = 0;
    bool m_ownsText = false;
    // Also holds Bool as 0 or 1 and Char as its byte value.
    int64_t m_int = 0;
    uint64_t m_uint = 0;
    double m_double = 0;
    std::string_view m_text;
    // Must change before m_text is set, since a new value may move the characters.
    std::string m_owned;
};

}  // namespace KyvGame
