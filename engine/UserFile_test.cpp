/*
 * Checks that reading a user-named path ends promptly with a reason for anything but a regular
 * file within the bound. The fixture makes a fresh folder with a FIFO and a ten-byte file for each
 * test and removes it afterwards. The first test calls ReadUserFile directly; the second goes
 * through the archive and font code to show that they refuse a FIFO in the same way.
 */
#include "engine/UserFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Archive.h"
#include "engine/render/GlyphRaster.h"

namespace Engine {
namespace {

class UserFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "userfile-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so pattern must be a
        // writable string and is read only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fifo = dir / "pipe";
        // Nothing ever opens the writing end, so a blocking open for reading would hang the test.
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        plain = dir / "plain.bin";
        std::ofstream(plain, std::ios::binary) << "0123456789";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir, fifo, plain;
};

// Each of these would hang or grow without end if read as a plain stream; all end at once with a reason.
TEST_F(UserFileTest, OnlyRegularFilesWithinTheBoundAreRead) {
    struct Case {
        const char* what;
        std::filesystem::path path;
        uint64_t max;
        const char* reason;
    } cases[] = {
        {"a FIFO without a writer", fifo, 1 << 20, "not a regular file"},
        {"an endless device", "/dev/zero", 1 << 20, "not a regular file"},
        {"a folder", dir, 1 << 20, "not a regular file"},
        {"a file past the bound", plain, 9, "larger than 9 bytes"},
        {"no name", "", 1 << 20, "no file named"},
        {"a missing file", dir / "missing", 1 << 20, "cannot open"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadUserFile(c.path, c.max, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    // The same ten bytes that were refused with a bound of 9 are read whole with 10.
    std::optional<Bytes> bytes = ReadUserFile(plain, 10, error);
    ASSERT_TRUE(bytes.has_value()) << error;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "0123456789");
}

TEST_F(UserFileTest, PackagesAndFontsNamedByTheUserRefuseAFifo) {
    std::string error;
    EXPECT_FALSE(ReadZipEntry(fifo, "assets/a.json", error).has_value());
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    GlyphRaster font;
    // Emptied so that the message of the archive call cannot satisfy the check on the font.
    error.clear();
    EXPECT_FALSE(font.Open(fifo, error));
    EXPECT_FALSE(font.isOpen());
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace Engine
