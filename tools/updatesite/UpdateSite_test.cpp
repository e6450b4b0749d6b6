/*
 * Pins down three things: how the package stores its entries, how the web build's list and
 * download names fit together, and which files a folder read takes, skips or refuses. The package
 * and web cases build their input in memory and read the result back through the engine's zip
 * reader and the client's own list parser, so writer and reader cannot drift apart unnoticed. The
 * folder cases run on real files in a temporary tree that is set up again for each case.
 */
#include "tools/updatesite/UpdateSite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Archive.h"
#include "platform/webgl/WebGLAssetFileSet.h"

namespace Tools {
namespace {

// The repeating rows shrink under deflate, so the plain text cannot turn up in a deflated entry. A
// row adds 6 bytes: "bundle" gives 6 + 2000 * 6 = 12006 bytes.
Bytes Repeated(const std::string& head) {
    std::string text = head;
    for (int i = 0; i < 2000; ++i) text += " row " + std::to_string(i % 10);
    return Bytes(text.begin(), text.end());
}

// Looks for the part as one unbroken run, which finds an entry's content only where it was stored
// uncompressed.
bool Holds(const Bytes& archive, const Bytes& part) {
    return std::search(archive.begin(), archive.end(), part.begin(), part.end()) != archive.end();
}

TEST(UpdateSitePackage, BundlesAreStoredAndEverythingElseDeflated) {
    const Bytes bundle = Repeated("bundle"), list = Repeated("list"), picture = Repeated("picture");
    const Bytes config = Repeated("config");
    std::string error;
    std::optional<Bytes> zip = BuildPackage({{"ui_login.ab", bundle}, {"index_0.bytes", list}},
                                            std::string(config.begin(), config.end()), &error, {{"logo.png", picture}});
    ASSERT_TRUE(zip) << error;
    EXPECT_TRUE(Holds(*zip, bundle));
    // The stored bundle holds the same rows as these three but not their leading words, so it
    // cannot match them by accident.
    for (const Bytes* packed : {&list, &picture, &config}) EXPECT_FALSE(Holds(*zip, *packed));

    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("package_test_" + std::to_string(getpid()) + ".apk");
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before the zip reader opens it by path.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(zip->data()), static_cast<std::streamsize>(zip->size()));
    const std::pair<const char*, const Bytes*> entries[] = {{"assets/ab/ui_login.ab", &bundle},
                                                            {"assets/ab/index_0.bytes", &list},
                                                            {"assets/logo.png", &picture},
                                                            {"assets/Config.bytes", &config}};
    // Folder files have to come back from "assets/ab/", the streaming file and the config from
    // "assets/" itself.
    for (const auto& [name, bytes] : entries) {
        std::optional<Bytes> read = Engine::ReadZipEntry(file, name, error);
        ASSERT_TRUE(read) << name << ": " << error;
        EXPECT_EQ(*read, *bytes) << name;
    }
    std::filesystem::remove(file);
}

// The web build's site is what the client reads: its list parses, and every file is where the web
// file system looks for it.
TEST(UpdateSiteWebGL, TheListAndTheDownloadNamesAreTheClientsOwn) {
    const Bytes bundle = Repeated("bundle"), index = Repeated("index"), table = Repeated("table");
    std::string error;
    std::optional<FileMap> site = BuildWebGLSite({{"ui_login.ab", bundle}, {"resources.bytes", index}, {"Config/AudioCfg", table}}, &error);
    ASSERT_TRUE(site) << error;
    ASSERT_EQ(site->count("webgl_root.bytes"), 1u);
    const Bytes& listBytes = site->at("webgl_root.bytes");
    auto list = WebGLMiniGame::WebGLAssetFileSet::ParseAssetList("site", std::string(listBytes.begin(), listBytes.end()), error);
    ASSERT_TRUE(list) << error;
    // Three files went in and three are listed: the list has no entry for itself.
    ASSERT_EQ(list->size(), 3u);
    // Each file lies under the name the client's web driver asks for (the driver's own cases give
    // "a/b/c.ab" with hash 7 as "c_7.ab" too).
    for (const WebGLMiniGame::WebGLAssetFileInfo& info : *list) {
        const std::string name = WebGLDownloadName(info.m_assetPath, info.m_hash);
        ASSERT_EQ(site->count(name), 1u) << name;
        EXPECT_EQ(static_cast<size_t>(info.m_contentSize), site->at(name).size()) << name;
    }
    EXPECT_EQ(WebGLDownloadName("Config/AudioCfg", 7), "AudioCfg_7");
    EXPECT_EQ(WebGLDownloadName("a/b/c.ab", 7), "c_7.ab");
    // Two files of one name and content in two folders would be one download.
    EXPECT_FALSE(BuildWebGLSite({{"a/x.ab", bundle}, {"b/x.ab", bundle}}, &error));
    // Equal name and content give an equal hash, so both paths map to one download name beginning
    // "x_", which the error has to mention.
    EXPECT_NE(error.find("x_"), std::string::npos) << error;
}

// Only "site" is ever read; "outside" is its sibling, there for links that lead out of the folder.
class ReadFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() / ("read_folder_" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left, which would otherwise
        // show up in the exact comparisons.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "site");
        std::filesystem::create_directories(m_root / "outside");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }
    std::filesystem::path Site() const { return m_root / "site"; }
    void Put(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // A file of that length that takes no room: nothing of it is read before its length is refused.
    void Sparse(const std::filesystem::path& path, uint64_t length) {
        // The file has to exist before resize_file can set its length.
        Put(path, "");
        std::filesystem::resize_file(path, length);
    }

    std::filesystem::path m_root;
};

TEST_F(ReadFolderTest, ServesTheFolderItsLinksInsideAndNothingElse) {
    Put(Site() / "a.bytes", "aa");
    std::filesystem::create_directory(Site() / "sub");
    Put(Site() / "sub" / "deep.bytes", "deep");
    // Opening a pipe for reading waits for a writer, so a read that did not skip it would hang
    // here.
    ASSERT_EQ(::mkfifo((Site() / "pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink(Site() / "a.bytes", Site() / "same.bytes");
    std::filesystem::create_symlink(m_root / "nowhere", Site() / "dangling.bytes");
    std::string error;
    std::optional<FileMap> files = ReadFolder(Site(), &error);
    ASSERT_TRUE(files) << error;
    // Compares the whole map, so the subfolder, the pipe and the dangling link must be absent, and
    // the inner link must appear under its own name.
    EXPECT_EQ(*files, (FileMap{{"a.bytes", Bytes{'a', 'a'}}, {"same.bytes", Bytes{'a', 'a'}}}));
}

TEST_F(ReadFolderTest, ALinkOutOfTheFolderIsRefusedByName) {
    Put(Site() / "a.bytes", "aa");
    Put(m_root / "outside" / "secret", "secret");
    std::filesystem::create_symlink(m_root / "outside" / "secret", Site() / "leak.bytes");
    std::string error;
    EXPECT_FALSE(ReadFolder(Site(), &error));
    // The message must give the link's name in the folder, as that is the one to look for.
    EXPECT_NE(error.find("leak.bytes"), std::string::npos) << error;
    EXPECT_NE(error.find("outside the folder"), std::string::npos) << error;
}

TEST_F(ReadFolderTest, AFileOverItsSizeIsRefusedByNameBeforeAnythingIsRead) {
    Put(Site() / "a.bytes", "aa");
    // One byte past the limit: 64 * 1048576 + 1 = 67108865, the number the message must contain.
    Sparse(Site() / "huge.ab", kMaxFolderFileBytes + 1);
    std::string error;
    EXPECT_FALSE(ReadFolder(Site(), &error));
    EXPECT_NE(error.find("huge.ab"), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(kMaxFolderFileBytes + 1)), std::string::npos) << error;
    // At the size, it is read.
    std::filesystem::resize_file(Site() / "huge.ab", 4096);
    std::optional<FileMap> files = ReadFolder(Site(), &error);
    ASSERT_TRUE(files) << error;
    EXPECT_EQ(files->at("huge.ab").size(), 4096u);
}

TEST_F(ReadFolderTest, FilesOverTheFolderSizeTogetherAreRefused) {
    const uint64_t each = kMaxFolderFileBytes;
    // Makes nine files, i = 0 to 8, of 64 MiB each: 576 MiB against the 512 MiB limit. Each is
    // exactly at the limit for a single file, so only the sum can be refused.
    for (uint64_t i = 0; i * each <= kMaxFolderBytes; ++i) Sparse(Site() / ("part" + std::to_string(i)), each);
    std::string error;
    EXPECT_FALSE(ReadFolder(Site(), &error));
    EXPECT_NE(error.find("bytes its files may have together"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tools
