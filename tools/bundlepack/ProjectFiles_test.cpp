/*
 * Builds a small folder tree with links and odd names on disk to test the file walk, and feeds the
 * UTF-8 check good and malformed byte strings.
 */
#include "tools/bundlepack/ProjectFiles.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Tools {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ProjectFilesTest, LinksOutOfTheFolderAndNamesThatAreNotUtf8AreLeftOut) {
    // The process id keeps parallel runs apart, and remove_all clears what an aborted run left.
    const fs::path base = fs::temp_directory_path() / ("gc-project-files-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path project = base / "project";
    Write(project / "Assets" / "a.txt", "a");
    Write(project / "Assets" / "sub" / "b.txt", "b");
    Write(base / "secret.txt", "outside");
    fs::create_directories(base / "elsewhere");
    Write(base / "elsewhere" / "c.txt", "c");
    fs::create_symlink(base / "secret.txt", project / "Assets" / "leak.txt");
    fs::create_symlink(project / "Assets" / "a.txt", project / "Assets" / "inside.txt");
    // Resolved from "sub", three steps up lead to base, so this link leaves the folder as well.
    fs::create_symlink("../../../secret.txt", project / "Assets" / "sub" / "relative.txt");
    fs::create_directory_symlink(base / "elsewhere", project / "Assets" / "linked");
    Write(project / "Assets" / std::string("bad\xff\xfe.txt"), "x");
    Write(project / "Assets" / std::string("\xe4\xb8\xad.txt"), "cjk");

    std::vector<std::string> warnings;
    std::string error;
    std::vector<fs::path> files = ListProjectFiles(project / "Assets", warnings, error);
    EXPECT_EQ(error, "");
    std::vector<std::string> names;
    for (const fs::path& f : files) names.push_back(f.lexically_relative(project / "Assets").generic_string());
    // "linked" gives neither a file nor a warning, since it is a directory. The three warnings are
    // for leak.txt, relative.txt and the bad name.
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "inside.txt", "sub/b.txt", "\xe4\xb8\xad.txt"}));
    EXPECT_EQ(warnings.size(), 3u) << ::testing::PrintToString(warnings);
    for (const std::string& w : warnings) EXPECT_TRUE(IsUtf8(w)) << "a warning is itself UTF-8";

    ListProjectFiles(base / "missing", warnings, error);
    EXPECT_NE(error, "");
    fs::remove_all(base);
}

TEST(ProjectFilesTest, Utf8IsCheckedStrictly) {
    for (const char* good : {"", "abc", "\xc3\xa9", "\xe4\xb8\xad", "\xf0\x9f\x98\x80"}) EXPECT_TRUE(IsUtf8(good)) << good;
    // In order: an impossible lead byte, two overlong forms of "/", the surrogate U+D800, the
    // value 0x110000, a sequence cut short and a lone continuation byte.
    for (const char* bad : {"\xff", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe4\xb8", "\x80"})
        EXPECT_FALSE(IsUtf8(bad));
}

}  // namespace
}  // namespace Tools
