/*
 * Runs ReadOptions on argument lists built in memory, with and without a handler for other names,
 * and checks both its result and the strings it has set.
 */
#include "tools/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tools {
namespace {

// Reads `args` with the texts --a and --b and, for the other names, --n (a value "1" or "2").
struct Read {
    bool ok = false;
    std::string a, b, n;
};

Read ReadArgs(std::vector<std::string> args) {
    // The program name goes in before the argv pointers are taken: they point into the strings of
    // args, which a later insert could move.
    args.insert(args.begin(), "program");
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    Read r;
    r.ok = ReadOptions(static_cast<int>(argv.size()), argv.data(), {{"--a", &r.a}, {"--b", &r.b}},
                       [&r](const std::string& name, const std::string& value) {
                           // Refuses another name as well as a wrong value, so "--c x" and "--n 3"
                           // both fail the whole read.
                           if (name != "--n" || (value != "1" && value != "2")) return false;
                           r.n = value;
                           return true;
                       });
    return r;
}

TEST(CommandLine, ReadsNamedValuesAndRefusesLoneOrUnknownNames) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string a, b, n;
    };
    const Case cases[] = {
        {{}, true, "", "", ""},
        {{"--a", "x", "--b", "y"}, true, "x", "y", ""},
        {{"--b", "y", "--a", "x", "--a", "z"}, true, "z", "y", ""},  // the last of a name wins
        {{"--a", ""}, true, "", "", ""},
        {{"--n", "2", "--a", "--b"}, true, "--b", "", "2"},  // a value may look like a name
        {{"--a"}, false, "", "", ""},
        {{"--a", "x", "--b"}, false, "x", "", ""},
        {{"--c", "x"}, false, "", "", ""},
        {{"--n", "3"}, false, "", "", ""},
        {{"a", "x"}, false, "", "", ""},
    };
    for (const Case& c : cases) {
        const Read r = ReadArgs(c.args);
        const std::string label = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.ok, c.ok) << label;
        // The strings are checked after a failed read too: pairs before the failing one stay set,
        // so "--a x --b" returns false with a at "x".
        EXPECT_EQ(r.a, c.a) << label;
        EXPECT_EQ(r.b, c.b) << label;
        EXPECT_EQ(r.n, c.n) << label;
    }
}

TEST(CommandLine, WithoutOtherEveryNameMustBeInTheTable) {
    std::string a;
    std::vector<std::string> args = {"program", "--a", "x", "--n", "1"};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    // Fails at the second pair, "--n 1", by which time "--a" has been stored.
    EXPECT_FALSE(ReadOptions(static_cast<int>(argv.size()), argv.data(), {{"--a", &a}}));
    EXPECT_EQ(a, "x");
    // A count of 3 ends the list after "x", so "--n 1" is not seen.
    EXPECT_TRUE(ReadOptions(3, argv.data(), {{"--a", &a}}));
}

}  // namespace
}  // namespace Tools
