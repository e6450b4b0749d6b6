/*
 * Checks zip reading, name normalisation and driver priority against real files written by each
 * fixture test. Packages are built with Tools::WriteZip at the application's data path, then read
 * back through XMiniZipFile, ZipVfsDriver or the complete Android file system. The last test
 * covers the folder driver alone, changing a file between opening and reading.
 */
#include "startup/vfs/ZipUtil.h"

#include <gtest/gtest.h>

#include "startup/release/StartupTestFixture.h"
#include "tools/updatesite/ArchiveWriter.h"

namespace WukGame::Testing {
namespace {

class PackageZipTest : public StartupFixture {
protected:
    // Writes to dataPath because the tests open their archive there; keys are full entry names,
    // prefix included.
    void WritePackage(const Tools::FileMap& entries) {
        auto zip = Tools::WriteZip(entries);
        ASSERT_TRUE(zip);
        ASSERT_TRUE(Engine::Files::WriteAllBytes(Engine::Application::dataPath(), *zip));
    }
};

TEST(PackageZipNames, Normalize) {
    struct Case {
        const char* in;
        // The second case has the prefix in the middle and must stay whole; the third is the bare
        // prefix and becomes empty.
        const char* out;
    } cases[] = {{"assets/ab/ui/main.ab", "ui/main.ab"}, {"x/assets/ab/y", "x/assets/ab/y"}, {"assets/ab/", ""}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(XMiniZipFile::NormalizeFilePath(c.in), c.out) << c.in;
}

TEST_F(PackageZipTest, TheArchiveAnswersThroughItsBase) {
    WritePackage({{"assets/ab/a.ab", {'a'}}});
    std::unique_ptr<XZipFile> zip = std::make_unique<XMiniZipFile>(Engine::Application::dataPath());
    EXPECT_TRUE(zip->IsFileExist("a.ab"));
    std::unique_ptr<XZipEntry> entry = zip->FindFileEntry("a.ab");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Read(), (std::vector<uint8_t>{'a'}));
    EXPECT_EQ(entry->lastError(), 0);
    // The archive has one entry, so index 1 is the first one out of range.
    EXPECT_FALSE(zip->GetFileEntryByIdx(1));
    zip->Dispose();
    EXPECT_FALSE(zip->IsFileExist("a.ab"));
    XZipEntry plain;
    EXPECT_FALSE(plain.Read());
}

TEST_F(PackageZipTest, EntriesAreReadThroughTheDriver) {
    // Exactly one read buffer long, so the first chunk is full and a second read is needed to find
    // the end.
    Tools::Bytes mib(1048576, 7);
    WritePackage({{"assets/ab/ui/main.ab", {'u', 'i'}},
                  {"assets/ab/empty.ab", {}},
                  {"assets/ab/mib.ab", mib},
                  {"assets/Config.bytes", {'{', '}'}}});
    ZipVfsDriver driver(Engine::Application::dataPath());
    std::string error;
    EXPECT_TRUE(driver.IsFileExist("ui/main.ab", error));
    // Entries outside "assets/ab/" stay reachable under their full name.
    EXPECT_TRUE(driver.IsFileExist("assets/Config.bytes", error));
    // The folder is part of the key; a bare file name does not match "ui/main.ab".
    EXPECT_FALSE(driver.IsFileExist("main.ab", error));
    EXPECT_FALSE(driver.OpenReader("missing.ab", error));

    auto reader = driver.OpenReader("ui/main.ab", error);
    ASSERT_TRUE(reader);
    // GetLen comes first on purpose of order: it reads the entry, and the Read after it returns
    // the kept bytes.
    EXPECT_EQ(reader->GetLen(), 2);
    EXPECT_EQ(reader->Read(error), (std::vector<uint8_t>{'u', 'i'}));
    EXPECT_EQ(reader->GetErr(), 0);

    auto empty = driver.OpenReader("empty.ab", error);
    ASSERT_TRUE(empty);
    // Opening an empty entry works, but its first chunk is 0 bytes, so Read gives none and sets
    // -10000.
    EXPECT_FALSE(empty->Read(error));
    EXPECT_EQ(empty->GetErr(), -10000);

    // A multiple of the read buffer ends with a read of 0: the bytes come back with the error set.
    auto whole = driver.OpenReader("mib.ab", error);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Read(error)->size(), 1048576u);
    EXPECT_EQ(whole->GetErr(), -10000);

    // Starts non-zero so that the check below proves the driver overwrites it.
    Hash128 hash{1, 1};
    EXPECT_EQ(driver.GetWWWPath("ui/main.ab", hash), "jar:file://" + Engine::Application::dataPath() + "!/assets/ab/ui/main.ab");
    EXPECT_EQ(hash, (Hash128{0, 0}));
}

TEST_F(PackageZipTest, ADownloadedFileHidesThePackagedOne) {
    WritePackage({{"assets/ab/a.ab", {'p'}}, {"assets/ab/b.ab", {'p'}}});
    AssetBundleUtil::SetExternAssetBundleDir(ExternDir());
    // "a.ab" now lies in both places with different content, "d" outside and "p" in the package,
    // so the byte read tells which driver answered; "b.ab" is only packaged.
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "a.ab", "d"));
    auto vfs = XGameStartup::VfsAndroidCreateAbSystem();
    EXPECT_EQ(vfs->driverCount(), 2u);  // no split package
    std::string error;
    EXPECT_EQ(vfs->OpenReader("a.ab", error)->Read(error), (std::vector<uint8_t>{'d'}));
    EXPECT_EQ(vfs->OpenReader("b.ab", error)->Read(error), (std::vector<uint8_t>{'p'}));
    EXPECT_FALSE(vfs->OpenReader("c.ab", error));
    EXPECT_EQ(error.rfind("file not exist: ", 0), 0u);
    EXPECT_EQ(ZipUtil::OpenMiniZlib(DataDir() + "/nothing.apk"), -1);
    // Constructing on a missing file does not fail outright; the object acts as an archive without
    // entries.
    XMiniZipFile broken(DataDir() + "/nothing.apk");
    EXPECT_EQ(broken.entryCount(), 0);
    EXPECT_FALSE(broken.GetFileEntryByIdx(0));
}

TEST_F(PackageZipTest, AnExternalFileReadsTheLengthItHadWhenOpened) {
    AssetBundleUtil::SetExternAssetBundleDir(ExternDir());
    VfsLocalFsDriver driver(ExternDir());
    std::string error;
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "a.ab", "abcd"));
    // The length of 4 is fixed here, so the two bytes written next are not returned.
    auto grown = driver.OpenReader("a.ab", error);
    ASSERT_TRUE(grown);
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "a.ab", "abcdef"));
    EXPECT_EQ(grown->Read(error), (std::vector<uint8_t>{'a', 'b', 'c', 'd'}));
    // This reader expects 6 bytes; after the file shrinks to 2 it must refuse rather than return a
    // part.
    auto cut = driver.OpenReader("a.ab", error);
    ASSERT_TRUE(cut);
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "a.ab", "ab"));
    error.clear();
    EXPECT_FALSE(cut->Read(error));
    EXPECT_EQ(error, "read file failed: " + ExternDir() + "a.ab, expect size: 6, read len: 2");
}

}  // namespace
}  // namespace WukGame::Testing
