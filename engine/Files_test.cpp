#include "engine/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

class FilesTest : public EngineFixture {};

TEST_F(FilesTest, PathsOutsideTheRunRootFail) {
    std::string persistent = Application::persistentDataPath();
    struct Case {
        std::string path;
        bool allowed;
    } cases[] = {
        {persistent + "/a/b.txt", true},
        {"cache/relative.txt", true},
        {persistent + "/../../escape.txt", false},
        {"/etc/passwd", false},
        {"../outside.txt", false},
    };
    for (const Case& c : cases) {
        log().Clear();
        EXPECT_EQ(Files::WriteAllText(c.path, "x"), c.allowed) << c.path;
        EXPECT_EQ(log().ErrorCount(), c.allowed ? 0u : 1u) << c.path;
        if (!c.allowed) {
            EXPECT_NE(Files::LastError().find("outside the run root"), std::string::npos);
        }
    }
    EXPECT_FALSE(Files::ReadAllBytes("/etc/passwd").has_value());
}

TEST_F(FilesTest, LinksInsideTheRunRootMustNotLeadOutOfIt) {
    namespace fs = std::filesystem;
    const fs::path persistent = Application::persistentDataPath();
    const fs::path outside = fs::temp_directory_path() / ("files_test_outside_" + std::to_string(::getpid()));
    fs::create_directories(outside);
    fs::create_directories(persistent / "inner");
    fs::create_directory_symlink(outside, persistent / "out");
    fs::create_directory_symlink(persistent / "inner", persistent / "in");
    struct Case {
        std::string path;
        bool allowed;
    } cases[] = {
        {(persistent / "out" / "x.txt").string(), false},
        {(persistent / "out" / "new" / "x.txt").string(), false},
        {(persistent / "in" / "x.txt").string(), true},
        {(persistent / "inner" / "y.txt").string(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Files::WriteAllText(c.path, "x"), c.allowed) << c.path;
        EXPECT_EQ(Files::Resolve(c.path, true).has_value(), c.allowed) << c.path;
    }
    EXPECT_FALSE(fs::exists(outside / "x.txt"));
    EXPECT_TRUE(fs::exists(persistent / "inner" / "x.txt"));
    fs::remove_all(outside);
}

TEST_F(FilesTest, WriteReadListAndDelete) {
    std::string dir = Application::persistentDataPath() + "/d";
    ASSERT_TRUE(Files::WriteAllText(dir + "/one.txt", "1"));
    ASSERT_TRUE(Files::WriteAllText(dir + "/sub/two.txt", "22"));
    EXPECT_EQ(Files::ListFiles(dir), (std::vector<std::string>{"one.txt"}));
    EXPECT_EQ(Files::ListFiles(dir, true), (std::vector<std::string>{"one.txt", "sub/two.txt"}));
    auto stream = Files::OpenRead(dir + "/sub/two.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->length(), 2);
    EXPECT_EQ(*Files::ReadAllText(dir + "/one.txt"), "1");
    EXPECT_TRUE(Files::DeleteTopLevelFiles(dir));
    EXPECT_FALSE(Files::Exists(dir + "/one.txt"));
    EXPECT_TRUE(Files::Exists(dir + "/sub/two.txt"));
    EXPECT_TRUE(Files::DeleteFolderRecursive(dir));
    EXPECT_FALSE(Files::FolderExists(dir));
    EXPECT_GT(Files::FreeSpaceBytes(Application::persistentDataPath()), 0);
}

TEST_F(FilesTest, SettingsSurviveACrashBetweenWriteAndRename) {
    Prefs::SetString("name", "old");
    Prefs::SetInt("level", 3);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetString("name", "new");
    Files::SimulateCrashBeforeRename(true);
    EXPECT_FALSE(Prefs::Save());
    Prefs::Reload();  // as the next start would
    EXPECT_EQ(Prefs::GetString("name"), "old");
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    Prefs::SetString("name", "new");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("name"), "new");
}

// The atomic write puts a new file in place, so the file's inode tells whether a save wrote.
TEST_F(FilesTest, ASaveWithNothingChangedLeavesTheFileAlone) {
    const std::string path = Application::persistentDataPath() + "/" + Prefs::FileName();
    auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_ino;
    };
    Prefs::SetInt("level", 3);
    ASSERT_TRUE(Prefs::Save());
    const auto first = inode();
    Prefs::SetInt("level", 3);  // set again, the same
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(inode(), first);
    Prefs::SetInt("level", 4);
    ASSERT_TRUE(Prefs::Save());
    const auto second = inode();
    EXPECT_NE(second, first);
    Prefs::Reload();  // what is on disk is read again, and the next save writes
    ASSERT_TRUE(Prefs::Save());
    EXPECT_NE(inode(), second);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
}

TEST_F(FilesTest, SettingsKeepTheirTypesAndDefaults) {
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("text", "a \"quoted\" line\n");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);  // a float is not an int
    EXPECT_EQ(Prefs::GetString("text"), "a \"quoted\" line\n");
    EXPECT_EQ(Prefs::GetString("missing"), "");
    Prefs::DeleteKey("volume");
    EXPECT_FALSE(Prefs::HasKey("volume"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("text"));
}

TEST_F(FilesTest, UnparsableSettingsAreSetAsideAndStartEmptyWithAnError) {
    const std::string path = Application::persistentDataPath() + "/prefs.json";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string torn[] = {"{\"format\":\"prefs/1\",\"values\":{\"a\":{\"s\":\"x\"", "[1,2]", "{\"format\":\"other\"}", "",
                                "{\"format\":5,\"values\":{}}", "{\"format\":\"prefs/1\",\"values\":[]}", deep};
    for (const std::string& text : torn) {
        ASSERT_TRUE(Files::WriteAllText(path, text));
        log().Clear();
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("a")) << text.substr(0, 40);
        EXPECT_EQ(log().ErrorCount(), 1u) << text.substr(0, 40);
        EXPECT_FALSE(Files::Exists(path)) << text.substr(0, 40);
        EXPECT_EQ(Files::ReadAllText(path + ".unreadable"), text) << text.substr(0, 40);
        EXPECT_LT(log().Text().size(), 600u) << "the document is not quoted";
        ASSERT_TRUE(Prefs::Save());  // the client goes on with defaults
    }
}

TEST_F(FilesTest, StoredValuesOfTheWrongTypeOrRangeAreLeftOutWithTheirPath) {
    const std::string path = Application::persistentDataPath() + "/prefs.json";
    ASSERT_TRUE(Files::WriteAllText(path, R"({"format":"prefs/1","values":{
        "name":{"s":5}, "level":{"i":"3"}, "big":{"i":4294967296}, "huge":{"f":1e300},
        "two":{"s":"a","i":1}, "ok":{"s":"kept"}, "n":{"i":-7}, "v":{"f":0.25}}})"));
    log().Clear();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("ok"), "kept");
    EXPECT_EQ(Prefs::GetInt("n"), -7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("v"), 0.25f);
    for (const char* key : {"name", "level", "big", "huge", "two"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_NE(log().Text().find(std::string("values.") + key), std::string::npos) << key;
    }
    EXPECT_EQ(log().ErrorCount(), 5u);
    EXPECT_TRUE(Files::Exists(path));
}

}  // namespace
}  // namespace Engine
