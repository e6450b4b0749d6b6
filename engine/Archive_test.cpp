/*
 * Tests the archive readers on zips built by BundleWriter, whole ones and ones damaged at chosen
 * offsets. Package builds the bytes, Write puts them on disk and Find locates the bytes to change.
 * Most tests then compare how ReadZip, ReadZipEntry and ZipReader answer to the same content. The
 * fixture gives each test a temporary directory of its own and removes it afterwards.
 */
#include "engine/Archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/BundleWriter.h"

namespace Engine {
namespace {

Bytes Text(std::string_view t) { return Bytes(t.begin(), t.end()); }

// Entry i is named "assets/e<i>.txt" and holds "entry <i>", so a test can derive the expected text
// from the name. The writer adds a manifest, which makes count + 1 entries. A failed build is
// reported and gives empty bytes.
Bytes Package(size_t count, bool deflate) {
    BundleWriter w("package");
    w.SetCompression(deflate);
    for (size_t i = 0; i < count; ++i) w.AddRawEntry("assets/e" + std::to_string(i) + ".txt", Text("entry " + std::to_string(i)));
    std::string error;
    std::optional<Bytes> bytes = w.Build(&error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : Bytes();
}

// The temporary stream closes at the end of the statement, so the data has been handed to the
// system before the next read. Truncating keeps the same file instead of making a new one.
void Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
}

// Offset of the first copy of text in bytes.
size_t Find(const Bytes& bytes, std::string_view text) {
    std::string all(bytes.begin(), bytes.end());
    return all.find(text);
}

class ArchiveTest : public ::testing::Test {
protected:
    // Process id, random seed and fixture address together keep test runs at the same time out of
    // each other's directories.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("archive_test_" + std::to_string(::getpid()) + "_" +
                                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                 std::to_string(reinterpret_cast<uintptr_t>(this)));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ArchiveTest, AnyEntryOfAFileIsReadByNameStoredOrDeflated) {
    for (bool deflate : {false, true}) {
        const std::filesystem::path zip = dir / (deflate ? "deflated.zip" : "stored.zip");
        Write(zip, Package(600, deflate));
        for (const char* name : {"assets/e0.txt", "assets/e299.txt", "assets/e599.txt"}) {
            std::string error;
            std::optional<Bytes> bytes = ReadZipEntry(zip, name, error);
            ASSERT_TRUE(bytes) << name << ": " << error;
            // Cuts the number out of the name: 8 characters of "assets/e" in front and 4 of ".txt"
            // behind. "assets/e299.txt" is 15 long, so 3 characters from position 8 give "299".
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "entry " + std::string(name).substr(8, std::strlen(name) - 12));
        }
        std::string error;
        EXPECT_FALSE(ReadZipEntry(zip, "assets/e600.txt", error));
        EXPECT_NE(error.find("not found"), std::string::npos) << error;
        // The temporaries live until the call returns. The pointer and the size come from two
        // builds, which are expected to be equally long.
        std::optional<ArchiveEntries> all = ReadZip(Package(600, deflate).data(), Package(600, deflate).size(), error);
        ASSERT_TRUE(all) << error;
        EXPECT_EQ(all->size(), 601u);  // with the manifest
        // The same archive in memory, read by position: each entry unpacked only when asked.
        std::unique_ptr<ZipReader> reader = ZipReader::Open(Package(600, deflate), error);
        ASSERT_TRUE(reader) << error;
        ASSERT_EQ(reader->entryCount(), 601u);
        // Visits positions 0, 299 and 598, near the start, the middle and the end of the
        // directory.
        for (size_t i = 0; i < reader->entryCount(); i += 299) {
            std::optional<Bytes> bytes = reader->Read(i, error);
            ASSERT_TRUE(bytes) << reader->entryName(i) << ": " << error;
            EXPECT_EQ(*bytes, all->at(reader->entryName(i))) << reader->entryName(i);
        }
        // 601 is one past the last position.
        EXPECT_FALSE(reader->Read(601, error));
    }
}

TEST_F(ArchiveTest, AFileRewrittenInPlaceIsIndexedAgain) {
    const std::filesystem::path zip = dir / "changing.zip";
    Write(zip, Package(3, true));
    std::string error;
    ASSERT_TRUE(ReadZipEntry(zip, "assets/e2.txt", error)) << error;
    // Same path, but a different size and so a different stamp. Entry e4 is missing from the first
    // index, so an answer from a stale one would be "not found".
    Write(zip, Package(5, true));
    std::optional<Bytes> bytes = ReadZipEntry(zip, "assets/e4.txt", error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "entry 4");
}

TEST_F(ArchiveTest, DamagedArchivesAreRefusedWithAClearError) {
    const Bytes stored = Package(3, false);
    Bytes badData = stored;
    // Uncompressed entries hold their text literally, so it can be searched for. Flipping the
    // lowest bit turns the "e" into a "d" and leaves the length as it was, so the checksum is what
    // notices.
    badData[Find(badData, "entry 1")] ^= 1;  // the data, not the names
    Bytes badLocal = stored;
    // The fixed part of a local header is 30 bytes and the name follows it, so this is the first
    // byte of the signature.
    badLocal[Find(badLocal, "assets/e1.txt") - 30] = 'Q';  // its local header, before the directory
    // Without an archive comment the end record is exactly the last 22 bytes.
    Bytes noEnd(stored.begin(), stored.end() - 22);
    Bytes truncated(stored.begin() + 0, stored.begin() + static_cast<long>(stored.size() / 2));
    Bytes shortDir = stored;
    shortDir[Find(shortDir, "PK\5\6") + 12] = 0xFF;  // a directory size past the file
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"a flipped data byte", badData, "checksum mismatch"},
        {"a broken local header", badLocal, "bad local header"},
        {"no end record", noEnd, "no end of central directory"},
        {"cut in half", truncated, "no end of central directory"},
        {"a directory out of range", shortDir, "central directory out of range"},
        {"too short", Text("PK\3\4xyz"), "too short"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadZip(c.bytes.data(), c.bytes.size(), error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        const std::filesystem::path zip = dir / "damaged.zip";
        Write(zip, c.bytes);
        error.clear();
        // Damage inside one entry leaves the directory readable, so other entries of the file
        // still come out. The remaining cases break the directory or the end record, and then no
        // entry can be reached.
        if (std::string(c.reason) == "checksum mismatch" || std::string(c.reason) == "bad local header") {
            EXPECT_TRUE(ReadZipEntry(zip, "bundle.json", error)) << c.what << ": " << error;
            EXPECT_FALSE(ReadZipEntry(zip, "assets/e1.txt", error)) << c.what;
        } else {
            EXPECT_FALSE(ReadZipEntry(zip, "assets/e1.txt", error)) << c.what;
        }
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // In memory a damaged entry fails when it is read, the others still read.
        error.clear();
        std::unique_ptr<ZipReader> reader = ZipReader::Open(c.bytes, error);
        if (std::string(c.reason) == "checksum mismatch" || std::string(c.reason) == "bad local header") {
            ASSERT_TRUE(reader) << c.what << ": " << error;
            // A successful Read leaves error alone, so the message from the damaged entry is still
            // there for the check after the loop.
            for (size_t i = 0; i < reader->entryCount(); ++i)
                EXPECT_EQ(reader->Read(i, error).has_value(), reader->entryName(i) != "assets/e1.txt") << c.what;
        } else {
            EXPECT_FALSE(reader) << c.what;
        }
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(ArchiveTest, AnEntryLargerThanItDeclaresIsCutOff) {
    Bytes zip = Package(1, true);
    // The central directory's size of the entry, made one byte smaller than the data.
    const size_t central = Find(zip, "PK\1\2");
    size_t at = central;
    // The name follows the 46 fixed bytes of a central record and is 13 characters long. The loop
    // steps from one record signature to the next until it reaches the wanted entry.
    while (std::string(zip.begin() + static_cast<long>(at) + 46, zip.begin() + static_cast<long>(at) + 46 + 13) != "assets/e0.txt")
        at = Find(Bytes(zip.begin() + static_cast<long>(at) + 1, zip.end()), "PK\1\2") + at + 1;
    // Offset 24 is the low byte of the unpacked size. "entry 0" has 7 bytes and now declares 6, so
    // the inflater's seventh byte must set off the refusal.
    zip[at + 24] -= 1;
    std::string error;
    EXPECT_FALSE(ReadZip(zip.data(), zip.size(), error));
    EXPECT_NE(error.find("unpacks to more than it declares"), std::string::npos) << error;
}

}  // namespace
}  // namespace Engine
