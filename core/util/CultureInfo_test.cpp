#include "core/util/CultureInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace KyvGame {
namespace {

TEST(CultureInfo, LowerCasesEveryScriptByOneCharacter) {
    const CultureInfo culture("en-GB");
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"UI/Main_01", "ui/main_01"},
        {"UI/Émoji", "ui/émoji"},
        {"ÄÖÜ ÀÞ ×", "äöü àþ ×"},           // the multiplication sign has no case
        {"ĀĂĄ Ǆ Ÿ", "āăą ǆ ÿ"},               // pairs, a title-case triple, a letter whose lower case is far
        {"ΑΒΓ ΣΑΣ", "αβγ σασ"},               // no final sigma: one character at a time
        {"ПРИВЕТ Ѐ", "привет ѐ"},
        {"ＡＢＣ", "ａｂｃ"},                 // full width
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},  // beyond the first plane (Deseret)
        {"İ", "İ"},                           // its lower case is two characters: kept
        {"中文 ß", "中文 ß"},
        {"A\xFF" "B\xC3", "a\xFF" "b\xC3"},   // broken bytes are kept as they are
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(culture.ToLower(c.in), c.out) << c.in;
    EXPECT_EQ(culture.Name(), "en-GB");
}

TEST(CultureInfo, NamesFromTheEnvironment) {
    struct Case {
        const char* locale;
        const char* name;
    };
    for (const Case& c : {Case{"en_GB.UTF-8", "en-GB"}, Case{"de_DE@euro", "de-DE"}, Case{"zh_CN.GB2312", "zh-CN"},
                          Case{"fr", "fr"}, Case{"C", ""}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}}) {
        EXPECT_EQ(CultureInfo::NameOfLocale(c.locale), c.name) << c.locale;
    }

    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const char* v = std::getenv(vars[i])) saved[i] = v;
        unsetenv(vars[i]);
    }
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "") << "none set: the invariant culture";
    setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "pt-BR");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "ja-JP");
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-GB");
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) {
            setenv(vars[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(vars[i]);
        }
    }
}

}  // namespace
}  // namespace KyvGame
