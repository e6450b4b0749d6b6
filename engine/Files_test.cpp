/*
 * Runs file access, the settings store and the log file against real files on disk and checks what
 * is left there afterwards. The plain tests write below the persistent folder, then compare
 * results, log error counts and file contents. The later tests put a link, folder or other
 * obstacle at a name a write may meet, with a victim file behind it whose text must stay the same.
 * Settings tests save, then reload, so that the values they compare come from disk and not from
 * memory. The simulated crash is a process-wide switch that stops a single write, so the write
 * meant to fail has to come straight after arming it.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/PlantedFiles.h"

namespace Engine {
namespace {

using Testing::EngineFixture;
using Testing::Planted;
namespace fs = std::filesystem;

// Adds nothing to the engine fixture; it gives these tests a name of their own and the
// planted-file tests a base.
class FilesTest : public EngineFixture {};

// Climbing two levels from the persistent folder already leaves the run root, while a bare
// relative name is taken as inside it. A relative name that starts by climbing is refused like an
// absolute one elsewhere.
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
        // Cleared for each case so that the count below belongs to this path alone: no error line
        // for an allowed path, exactly one for a refused one.
        log().Clear();
        EXPECT_EQ(Files::WriteAllText(c.path, "x"), c.allowed) << c.path;
        EXPECT_EQ(log().ErrorCount(), c.allowed ? 0u : 1u) << c.path;
        if (!c.allowed) {
            EXPECT_NE(Files::LastError().find("outside the run root"), std::string::npos);
        }
    }
    // Reading is held to the same limit, although reads may also reach read-only roots.
    EXPECT_FALSE(Files::ReadAllBytes("/etc/passwd").has_value());
}

// A path can begin with the run root as text and still end elsewhere through a link, so the check
// has to follow links before it compares. A link whose target stays inside is allowed.
TEST_F(FilesTest, LinksInsideTheRunRootMustNotLeadOutOfIt) {
    namespace fs = std::filesystem;
    const fs::path persistent = Application::persistentDataPath();
    // The process id keeps two test runs on the same machine from sharing this folder.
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
    // The case below "out/new" names a folder that does not exist yet, so the link has to be
    // noticed in the part of the path that does exist, before parent folders are created.
    for (const Case& c : cases) {
        EXPECT_EQ(Files::WriteAllText(c.path, "x"), c.allowed) << c.path;
        EXPECT_EQ(Files::Resolve(c.path, true).has_value(), c.allowed) << c.path;
    }
    // A false result is not enough: the refused write must not have created anything behind the
    // link.
    EXPECT_FALSE(fs::exists(outside / "x.txt"));
    // The write through "in" lands in the folder the link leads to.
    EXPECT_TRUE(fs::exists(persistent / "inner" / "x.txt"));
    fs::remove_all(outside);
}

TEST_F(FilesTest, WriteReadListAndDelete) {
    std::string dir = Application::persistentDataPath() + "/d";
    ASSERT_TRUE(Files::WriteAllText(dir + "/one.txt", "1"));
    // The folder "sub" does not exist yet; the write creates it.
    ASSERT_TRUE(Files::WriteAllText(dir + "/sub/two.txt", "22"));
    // Without recursion the listing holds files only, so "sub" itself does not appear.
    EXPECT_EQ(Files::ListFiles(dir), (std::vector<std::string>{"one.txt"}));
    EXPECT_EQ(Files::ListFiles(dir, true), (std::vector<std::string>{"one.txt", "sub/two.txt"}));
    auto stream = Files::OpenRead(dir + "/sub/two.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->length(), 2);
    EXPECT_EQ(*Files::ReadAllText(dir + "/one.txt"), "1");
    // Removes the files directly in the folder and leaves subfolders with their contents, as the
    // two checks below show.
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
    // Arms one failure only: the save below fails, and the later one succeeds without the switch
    // being turned off.
    Files::SimulateCrashBeforeRename(true);
    EXPECT_FALSE(Prefs::Save());
    Prefs::Reload();  // as the next start would
    EXPECT_EQ(Prefs::GetString("name"), "old");
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    // Has to be set again, because the reload replaced the unsaved "new" with the "old" from disk.
    Prefs::SetString("name", "new");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("name"), "new");
}

// The atomic write puts a new file in place, so the file's inode tells whether a save wrote.
TEST_F(FilesTest, ASaveWithNothingChangedLeavesTheFileAlone) {
    const std::string path = Application::persistentDataPath() + "/" + Prefs::FileName();
    // Each comparison below is with the file directly before it. The old file still exists while
    // its replacement is written, so the two cannot share an inode number; a number freed earlier
    // could come back.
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
    // Setting a key to the value it already has does not count as a change, so the save succeeds
    // without replacing the file.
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
    // Quotes and a line break must be escaped in the stored JSON and come back unchanged.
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
    // 100000 nested arrays: a parser that recurses without a depth limit would run out of stack
    // here instead of reporting an error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Covers a document cut off in the middle, a wrong top-level type, a foreign format name, a
    // format that is not a string and values that are not an object.
    const std::string torn[] = {"{\"format\":\"prefs/1\",\"values\":{\"a\":{\"s\":\"x\"", "[1,2]", "{\"format\":\"other\"}", "",
                                "{\"format\":5,\"values\":{}}", "{\"format\":\"prefs/1\",\"values\":[]}", deep};
    for (const std::string& text : torn) {
        ASSERT_TRUE(Files::WriteAllText(path, text));
        log().Clear();
        Prefs::Reload();
        // The cut-off document already contains a value for "a"; nothing may be kept from a
        // document that fails as a whole.
        EXPECT_FALSE(Prefs::HasKey("a")) << text.substr(0, 40);
        EXPECT_EQ(log().ErrorCount(), 1u) << text.substr(0, 40);
        EXPECT_FALSE(Files::Exists(path)) << text.substr(0, 40);
        // The rejected text is kept whole beside the original name, and each round replaces the
        // one set aside before. A missing file gives an empty optional, which never equals the
        // text.
        EXPECT_EQ(Files::ReadAllText(path + ".unreadable"), text) << text.substr(0, 40);
        // The deep document has 200000 characters, so quoting it would go far past this bound.
        EXPECT_LT(log().Text().size(), 600u) << "the document is not quoted";
        ASSERT_TRUE(Prefs::Save());  // the client goes on with defaults
    }
}

TEST_F(FilesTest, StoredValuesOfTheWrongTypeOrRangeAreLeftOutWithTheirPath) {
    const std::string path = Application::persistentDataPath() + "/prefs.json";
    // Each bad entry fails in its own way: a number under "s", a string under "i", 4294967296 (2
    // to the power 32) too large for the integer, 1e300 beyond the float maximum of about 3.4e38,
    // and two type tags in one entry.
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
        // The message names the place in the document, for example "values.big".
        EXPECT_NE(log().Text().find(std::string("values.") + key), std::string::npos) << key;
    }
    // One error for each bad entry, and none for the three good ones.
    EXPECT_EQ(log().ErrorCount(), 5u);
    // Unlike a document that cannot be parsed, one with some bad entries stays at its name.
    EXPECT_TRUE(Files::Exists(path));
}

// The names beside a file that a write may stand on: the temporary name a client used to write, and
// the file's own name. Whatever stands there is replaced or refused: never written through, never
// waited on.
class FilesPlantedTest : public FilesTest {
protected:
    // The base has to be set up first, since the persistent path is asked for right after it.
    void SetUp() override {
        FilesTest::SetUp();
        m_dir = fs::path(Application::persistentDataPath()) / "planted";
        m_outside = fs::temp_directory_path() / ("files_planted_" + std::to_string(::getpid()));
        fs::create_directories(m_outside);
        fs::create_directories(m_dir);
    }
    // This folder lies outside the run root, so it is removed here, before the base is torn down.
    void TearDown() override {
        fs::remove_all(m_outside);
        FilesTest::TearDown();
    }
    // The file a link leads to: outside the run root for a symbolic link, beside the target for a
    // hard link (which cannot leave its file system).
    fs::path Victim(Planted kind) const { return (kind == Planted::HardLink ? m_dir : m_outside) / "victim.txt"; }

    // The first lies inside the run root and holds the targets; the second lies in the system's
    // temporary folder.
    fs::path m_dir, m_outside;
};

TEST_F(FilesPlantedTest, WhatStandsAtAnOldTemporaryNameIsLeftAloneAndTheWriteSucceeds) {
    // Gives the three ways of writing one signature, so that each runs against the same obstacles.
    struct Writer {
        const char* name;
        std::function<bool(const fs::path&)> write;
    };
    const fs::path source = m_dir / "source.txt";
    const Writer writers[] = {
        {"WriteAtomic", [](const fs::path& p) { return Files::WriteAtomic(p, std::string_view("new")); }},
        {"WriteAllBytes", [](const fs::path& p) { return Files::WriteAllText(p, "new"); }},
        {"Copy", [&source](const fs::path& p) { return Files::Copy(source, p); }},
    };
    for (const Writer& w : writers) {
        for (Planted kind : Testing::kPlantedKinds) {
            const std::string what = std::string(w.name) + " with " + Testing::PlantedName(kind);
            // Starts each combination from an empty folder, so nothing planted for the last kind
            // remains.
            fs::remove_all(m_dir);
            Testing::PutText(source, "new");
            const fs::path target = m_dir / "file.json";
            Testing::PutText(target, "old");
            Testing::PutText(Victim(kind), "victim");
            // An old name, and one of the writer's own making, which a write clears of its leftovers.
            for (const char* tail : {".tmp", ".0123456789abcdef0123.tmp"}) {
                const fs::path temp = m_dir / ("file.json" + std::string(tail));
                ASSERT_TRUE(Testing::Plant(kind, temp, Victim(kind))) << what << " at " << temp;
                bool written = false;
                // Opening a fifo for writing can wait for a reader that never comes, so the write
                // runs under a watch that tells whether it got stuck.
                EXPECT_FALSE(Testing::BlocksOn(temp, [&] { written = w.write(target); })) << what;
                EXPECT_TRUE(written) << what << ": " << Files::LastError();
                EXPECT_EQ(Testing::FileText(target), "new") << what;
                EXPECT_EQ(Testing::FileText(Victim(kind)), "victim") << what;
                // The obstacle itself must survive too: clearing leftovers does not extend to what
                // is planted here.
                EXPECT_TRUE(Testing::StillPlanted(kind, temp)) << what << " at " << temp;
                fs::remove(temp);
                // Puts the old text back, so that finding "new" in the next round proves that
                // round's write.
                Testing::PutText(target, "old");
            }
        }
    }
}

TEST_F(FilesPlantedTest, WhatStandsAtTheFileItselfIsReplacedNotWrittenThrough) {
    for (const char* writer : {"WriteAllBytes", "WriteAtomic", "ReplaceAt"}) {
        // As a view, the comparisons below look at the text; on the bare pointer they would
        // compare addresses.
        const std::string_view way = writer;
        for (Planted kind : Testing::kPlantedKinds) {
            const std::string what = std::string(writer) + " over " + Testing::PlantedName(kind);
            fs::remove_all(m_dir);
            // A symbolic link that stays inside the run root is taken as a name of its own.
            const fs::path victim = m_dir / "victim.txt";
            Testing::PutText(victim, "victim");
            const fs::path target = m_dir / "file.json";
            ASSERT_TRUE(Testing::Plant(kind, target, victim)) << what;
            bool written = false;
            EXPECT_FALSE(Testing::BlocksOn(target, [&] {
                if (way == "WriteAtomic") written = Files::WriteAtomic(target, std::string_view("new"));
                else if (way == "ReplaceAt") written = Files::ReplaceAt(target, "new", 3);
                else written = Files::WriteAllText(target, "new");
            })) << what;
            // With a hard link both names share one file, so writing in place would change the
            // victim as well.
            EXPECT_EQ(Testing::FileText(victim), "victim") << what;
            // A file cannot be renamed over a folder, so this is the one kind where the write
            // fails; the error names the target and the folder stays.
            if (kind == Planted::Folder) {
                EXPECT_FALSE(written) << what;
                EXPECT_NE(Files::LastError().find(target.string()), std::string::npos) << Files::LastError();
                EXPECT_TRUE(fs::is_directory(target)) << what;
            } else {
                EXPECT_TRUE(written) << what << ": " << Files::LastError();
                // Looks at the name itself. Following it would report a regular file even if the
                // link were still there.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << what;
                EXPECT_EQ(Testing::FileText(target), "new") << what;
            }
            // Nothing is left beside it, whether the write went through or not.
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
            // Directory iteration has no set order.
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"file.json", "victim.txt"})) << what;
        }
    }
}

// A crash between the write and the rename leaves a temporary file; whatever is made of it later, the
// next write neither reuses it nor follows it.
TEST_F(FilesPlantedTest, ALeftoverTemporaryFileIsNeverFollowed) {
    const fs::path target = m_dir / "file.json";
    ASSERT_TRUE(Files::WriteAtomic(target, std::string_view("old")));
    Files::SimulateCrashBeforeRename(true);
    EXPECT_FALSE(Files::WriteAtomic(target, std::string_view("torn")));
    std::vector<fs::path> leftovers;
    for (const auto& e : fs::directory_iterator(m_dir))
        if (e.path() != target) leftovers.push_back(e.path());
    // The stopped write leaves exactly its temporary file, and the target still holds the old
    // text.
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(Testing::FileText(target), "old");
    const fs::path victim = m_outside / "victim.txt";
    Testing::PutText(victim, "victim");
    fs::remove(leftovers[0]);
    // Puts a link at the very name the stopped write used, so a write that took that name again
    // would end up in the victim.
    fs::create_symlink(victim, leftovers[0]);
    ASSERT_TRUE(Files::WriteAtomic(target, std::string_view("new")));
    EXPECT_EQ(Testing::FileText(target), "new");
    EXPECT_EQ(Testing::FileText(victim), "victim");
}

// A write killed anywhere on its way leaves the old file or the new one whole, and once the file is
// written again nothing is left beside it.
TEST_F(FilesPlantedTest, AWriteKilledOnItsWayLeavesNothingOnceTheFileIsWrittenAgain) {
    const fs::path target = m_dir / "big.bin";
    // Each version is one byte throughout, so a torn file shows.
    std::vector<std::string> versions;
    // Six versions of 8 MiB each, "a" to "f", large enough for a kill to land in the middle of a
    // write.
    for (char c = 'a'; c <= 'f'; ++c) versions.emplace_back(size_t{8} << 20, c);
    // Accepts any complete version: the right length, and no byte that differs from the first. A
    // mix of two versions or a short file fails.
    const auto whole = [&] {
        const std::string text = Testing::FileText(target);
        return text.size() == versions[0].size() && text.find_first_not_of(text[0]) == std::string::npos;
    };
    ASSERT_TRUE(Files::WriteAtomic(target, versions[0]));
    // A write that stops after its temporary file has a name, as if it had died there.
    Files::SimulateCrashBeforeRename(true);
    EXPECT_FALSE(Files::WriteAtomic(target, versions[1]));
    // Printed with each failure, so that the same series of delays can be used again.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot return into the test framework and run
        // the remaining tests a second time. The index starts at 1 and wraps at 6: versions 1 to
        // 5, then 0, then 1 again.
        if (child == 0)
            for (size_t i = 1;; ++i) Files::WriteAtomic(target, versions[i % versions.size()]);
        // A delay of 0 to 60 milliseconds lets the kill fall at different points of the child's
        // writes.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so that nothing is still writing when the file is
        // checked.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(whole()) << "after kill " << kill << ", seed " << seed;
    }
    // This one write has to clear the temporary files of the simulated crash and of the killed
    // children.
    ASSERT_TRUE(Files::WriteAtomic(target, versions[2]));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"big.bin"}) << "seed " << seed;
    // Compared inside a truth check, so that a failure does not print megabytes of text.
    EXPECT_TRUE(Testing::FileText(target) == versions[2]);
}

TEST_F(FilesPlantedTest, SettingsAreSavedWhateverStandsAtTheirOldTemporaryName) {
    const fs::path prefs = fs::path(Application::persistentDataPath()) / Prefs::FileName();
    const fs::path temp = prefs.string() + ".tmp";
    for (Planted kind : Testing::kPlantedKinds) {
        const std::string what = Testing::PlantedName(kind);
        fs::remove_all(temp);
        Testing::PutText(Victim(kind), "victim");
        ASSERT_TRUE(Testing::Plant(kind, temp, Victim(kind))) << what;
        // The value differs for each kind. An unchanged value would let the save succeed without
        // writing, and the check after the reload would prove nothing.
        Prefs::SetString("name", what);
        bool saved = false;
        EXPECT_FALSE(Testing::BlocksOn(temp, [&] { saved = Prefs::Save(); })) << what;
        EXPECT_TRUE(saved) << what << ": " << Files::LastError();
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString("name"), what);
        EXPECT_EQ(Testing::FileText(Victim(kind)), "victim") << what;
        // The victim's place depends on the kind, so it is removed while the kind is still known.
        fs::remove(Victim(kind));
    }
}

// Appending works on the existing file and cannot swap in a new one, so anything but a plain file
// with a single name has to be refused.
TEST_F(FilesPlantedTest, AnAppendedFileIsRefusedWhenItIsNotAPlainFileOfItsOwn) {
    for (Planted kind : Testing::kPlantedKinds) {
        const std::string what = Testing::PlantedName(kind);
        fs::remove_all(m_dir);
        Testing::PutText(Victim(kind), "victim");
        const fs::path log = m_dir / "log.txt";
        ASSERT_TRUE(Testing::Plant(kind, log, Victim(kind))) << what;
        // Starts as true, so that the false below can only come from the call.
        bool opened = true;
        EXPECT_FALSE(Testing::BlocksOn(log, [&] {
            opened = Debug::OpenLogFile(log);
            // Logging after the refused open must not reach the planted file either.
            Debug::LogError("a line for the log");
            Debug::CloseLogFile();
        })) << what;
        EXPECT_FALSE(opened) << what;
        EXPECT_EQ(Testing::FileText(Victim(kind)), "victim") << what;
        EXPECT_TRUE(Testing::StillPlanted(kind, log)) << what;
        EXPECT_NE(Files::LastError().find(log.string()), std::string::npos) << Files::LastError();
    }
    // A plain file is appended to, and one that is not there is made.
    fs::remove_all(m_dir);
    const fs::path log = m_dir / "log.txt";
    // Opens and closes the log twice: the first round creates the file, the second must add to it
    // and not start over.
    for (const char* line : {"first", "second"}) {
        ASSERT_TRUE(Debug::OpenLogFile(log));
        Debug::Log(line);
        Debug::CloseLogFile();
    }
    EXPECT_EQ(Testing::FileText(log), "[Log] first\n[Log] second\n");
    // With truncation asked for, the two lines above are dropped and only the new text remains.
    auto appender = FileAppender::Open(log, true);
    ASSERT_TRUE(appender);
    EXPECT_TRUE(appender->Append("x"));
    // The appender is destroyed before its file is read back.
    appender.reset();
    EXPECT_EQ(Testing::FileText(log), "x");
    EXPECT_FALSE(FileAppender::Open("/etc/outside.txt"));
}

}  // namespace
}  // namespace Engine
