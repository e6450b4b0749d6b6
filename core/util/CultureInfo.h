#pragma once

#include <string>
#include <string_view>

namespace KyvGame {

// A culture as far as the client uses one: its name ("en-GB"; "" for the invariant culture) and
// its lower-casing of text. Lower-casing follows the Unicode one-character case mapping, which
// every culture the client names shares.
class CultureInfo {
public:
    explicit CultureInfo(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    // UTF-8 in and out; bytes that are not well-formed UTF-8 are kept as they are.
    std::string ToLower(std::string_view text) const;

    // The culture the process runs in, from the environment (LC_ALL, then LC_MESSAGES, then LANG):
    // "en_GB.UTF-8" gives "en-GB"; none set, "C" or "POSIX" give the invariant culture.
    static CultureInfo CurrentCulture();
    // The culture name of a locale name as the environment writes it.
    static std::string NameOfLocale(std::string_view locale);

    static char32_t ToLower(char32_t c);

private:
    std::string m_name;
};

}  // namespace KyvGame
