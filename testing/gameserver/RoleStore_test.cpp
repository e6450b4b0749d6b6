// The roles file: what the store reads, moves aside and replaces, and what it leaves alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "testing/gameserver/RoleStore.h"

namespace StandIn {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// and nothing throws.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream closes on return, so the text is in the file before the store opens it.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Searches for a part of a line, as the messages also hold the temporary folder's path, which
// differs between runs.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Sets just what the store's own checks look at; the other fields keep the model's defaults.
PlayerModel Role(uint32_t uin, uint64_t roleId, std::string name) {
    PlayerModel m;
    m.uin = uin;
    m.roleId = roleId;
    m.name = std::move(name);
    return m;
}

// Gives each test an empty folder of its own, so a test can list the folder and find exactly what
// the store left there.
class RoleStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("rolestore-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // remove_all takes links away without following them.
    void TearDown() override { fs::remove_all(dir); }

    // The folder's entries, links and FIFOs included.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        // directory_iterator promises no order, so the names are sorted before lists are compared.
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

// A FIFO once hung the store's read, and a device or a link to one was renamed aside: the store now
// keeps no file, writes nothing, and everything at the path stays as it was.
TEST_F(RoleStoreTest, WhatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    // Each case puts something at the path, knows how to tell that it is still there, and names
    // the part of the error expected.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> unchanged;
        const char* error;
    } cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::symlink_status(p).type() == fs::file_type::fifo; }, "is a FIFO, not a regular file"},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; },
         "is a link to /dev/zero, which is a device"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, [](const fs::path& p) { return fs::is_directory(p); },
         "is a folder, not a regular file"},
        {"a link to a FIFO", [this](const fs::path& p) {
             // The FIFO is a second entry in the folder, so the comparison of entries also shows
             // that the link's target was kept.
             ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
             fs::create_symlink(dir / "pipe", p);
         },
         [](const fs::path& p) { return fs::is_symlink(p) && fs::status(p).type() == fs::file_type::fifo; }, "which is a FIFO"},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("missing.json", p); },
         [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "missing.json"; }, "is a link that names no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the name roles.json, so each starts from an emptied folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / "roles.json";
        c.make(file);
        // Taken after make, so it holds what the case itself put there, such as "pipe" beside
        // "roles.json".
        const std::vector<std::string> before = Entries();
        std::string error;
        // Usable and Load both rest on Inspect, so the two must refuse with the same reason.
        EXPECT_FALSE(RoleStore::Usable(file.string(), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;

        RoleStore store(file.string());
        std::vector<std::string> errors;
        EXPECT_FALSE(store.Load(errors));
        EXPECT_TRUE(Mentions(errors, c.error)) << (errors.empty() ? "" : errors[0]);
        EXPECT_TRUE(store.File().empty());
        // The roles live on in memory; nothing is written anywhere.
        store.Put(Role(10001, 555, "Ann"));
        // True although nothing is written: a store without a file has nothing to fail at.
        EXPECT_TRUE(store.Save(errors));
        EXPECT_NE(store.ByUin(10001), nullptr);
        EXPECT_TRUE(c.unchanged(file));
        // An equal list means that neither a ".tmp" nor a ".broken" file was made.
        EXPECT_EQ(Entries(), before);
    }
}

// Through a link the file it names is the roles file: read, and replaced with the link kept.
TEST_F(RoleStoreTest, ThroughALinkTheFileItNamesIsReadAndReplaced) {
    const fs::path real = dir / "kept.json";
    const fs::path link = dir / "roles.json";
    Write(real, R"({"10001": {"role_id": 555, "name": "Ann", "gold": 7}})");
    // The link text is relative, so it is resolved from the link's own folder and not from the
    // working directory.
    fs::create_symlink("kept.json", link);
    RoleStore store(link.string());
    std::vector<std::string> errors;
    ASSERT_TRUE(store.Load(errors));
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(store.ByUin(10001), nullptr);
    EXPECT_EQ(store.ByUin(10001)->gold, 7u);
    store.Put(Role(10002, 556, "Bea"));
    ASSERT_TRUE(store.Save(errors));
    // A rename onto m_file would have put a regular file in the link's place; the store renames
    // onto the file the link names.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "kept.json");
    // Read by its real name, so the check does not depend on the link. Bea is the added role, and
    // Ann's gold of 7 shows that loaded fields survive the round trip.
    const nlohmann::json saved = nlohmann::json::parse(Read(real));
    EXPECT_EQ(saved.at("10002").at("name"), "Bea");
    EXPECT_EQ(saved.at("10001").at("gold"), 7);
    // The temporary file was made beside kept.json, and the rename took it away.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.json", "roles.json"}));
}

// The file is written beside and renamed: the temporary path is made anew, never written through.
TEST_F(RoleStoreTest, AWriteNeverGoesThroughWhatStandsAtItsTemporaryPath) {
    const fs::path file = dir / "roles.json";
    const fs::path temp = dir / "roles.json.tmp";
    // The link planted below points here, so a write that followed it would change "keep".
    const fs::path victim = dir / "other.txt";
    Write(victim, "keep");
    RoleStore store(file.string());
    std::vector<std::string> errors;
    // Nothing stands at the path yet, which Load accepts without an error line.
    ASSERT_TRUE(store.Load(errors));
    store.Put(Role(10001, 555, "Ann"));

    // Planted after Load, so it is the look WriteWholeFile takes at each save that must find it.
    fs::create_symlink("other.txt", temp);
    EXPECT_FALSE(store.Save(errors));
    EXPECT_TRUE(Mentions(errors, "roles.json.tmp is a link, not a regular file"));
    EXPECT_EQ(Read(victim), "keep");
    EXPECT_TRUE(fs::is_symlink(temp));
    // Asked through symlink_status so that even a link to nothing would count as present; the
    // refused save made no roles file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));

    fs::remove(temp);
    ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0);
    // Refused by its type before any open, so the save does not wait for a reader of the FIFO.
    EXPECT_FALSE(store.Save(errors));
    EXPECT_EQ(fs::symlink_status(temp).type(), fs::file_type::fifo);

    // A regular file there is a write that stopped half-way: it is replaced.
    fs::remove(temp);
    Write(temp, "{\"half");
    // Drops the lines of the two refused saves, so errors[0] would show this save's own failure.
    errors.clear();
    ASSERT_TRUE(store.Save(errors)) << errors[0];
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(nlohmann::json::parse(Read(file)).at("10001").at("role_id"), 555);
}

// A file the store cannot read starts it empty, and is kept whole beside; the error names the field.
TEST_F(RoleStoreTest, AFileWithAFieldThatDoesNotReadIsSetAsideNamingIt) {
    // Bad values are blamed on their account and bad keys on "the accounts". The ranges are those
    // of the fields: 70000 is over the 65535 that 16 bits hold. Were leading zeros accepted,
    // "010001" and "10001" would be the same account. Object keys are kept sorted, so in a clash
    // 10001 is read first and 10002 is the one reported.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"10001": {"role_id": 5, "gold": -1}})", "account 10001: gold: -1 is not a whole number from 0 to 4294967295"},
        {R"({"10001": {"role_id": 5, "level": 70000}})", "account 10001: level: 70000 is not a whole number from 0 to 65535"},
        {R"({"10001": {"role_id": 5, "currencies": {"x": 1}}})", "account 10001: currencies: key \"x\" is not"},
        {R"({"abc": {"role_id": 5}})", "the accounts: key \"abc\" is not a whole number from 1 to 4294967295"},
        {R"({"010001": {"role_id": 5}})", "the accounts: key \"010001\" is not"},
        {R"({"0": {"role_id": 5}})", "the accounts: key \"0\" is not"},
        {R"({"10001": {"gold": 5}})", "account 10001: no role_id"},
        {R"({"10001": {"role_id": 5}, "10002": {"role_id": 5}})", "account 10002: role_id 5 is account 10001's too"},
        {R"({"10001": {"role_id": 5, "name": "Ann"}, "10002": {"role_id": 6, "name": "Ann"}})",
         "account 10002: name \"Ann\" is account 10001's too"},
        {R"([1, 2])", "not an object"},
    };
    const fs::path file = dir / "roles.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Takes away the file set aside by the case before, so the last check cannot pass on an
        // old one.
        fs::remove(dir / "roles.json.broken");
        Write(file, c.text);
        RoleStore store(file.string());
        std::vector<std::string> errors;
        // True even though the content was refused: moving the file aside succeeded, so the store
        // still has a place to save to.
        EXPECT_TRUE(store.Load(errors));
        EXPECT_TRUE(Mentions(errors, c.error)) << (errors.empty() ? "" : errors[0]);
        EXPECT_TRUE(store.All().empty());
        EXPECT_EQ(store.File(), file.string());
        EXPECT_FALSE(fs::exists(file));
        // Compared with the exact input, as the file is renamed and not written again from what
        // was parsed.
        EXPECT_EQ(Read(dir / "roles.json.broken"), c.text);
    }
    // Two roles without names, as seeded roles may be, are no clash.
    Write(file, R"({"10001": {"role_id": 5}, "10002": {"role_id": 6}})");
    RoleStore store(file.string());
    std::vector<std::string> errors;
    ASSERT_TRUE(store.Load(errors));
    // Both roles count, so the second empty name did not send the file aside.
    EXPECT_EQ(store.All().size(), 2u);
}

// Where the broken file would go stands something else: neither is touched.
TEST_F(RoleStoreTest, AFileIsSetAsideOnlyOverNothingOrARegularFile) {
    const fs::path file = dir / "roles.json";
    const fs::path aside = dir / "roles.json.broken";
    // Unreadable as JSON, which sends Load to SetAside, where the FIFO then blocks the move.
    Write(file, "{broken");
    ASSERT_EQ(::mkfifo(aside.c_str(), 0600), 0);
    RoleStore store(file.string());
    std::vector<std::string> errors;
    // False here, unlike a file that could be moved: the unread text is still at the path, and a
    // later Save would replace it if the store kept its file.
    EXPECT_FALSE(store.Load(errors));
    EXPECT_TRUE(Mentions(errors, "roles.json.broken is a FIFO, not a regular file"));
    EXPECT_TRUE(store.File().empty());
    EXPECT_EQ(Read(file), "{broken");
    EXPECT_EQ(fs::symlink_status(aside).type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace StandIn
