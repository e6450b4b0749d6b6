/*
 * Tests the small helpers for bytes and text, paths and ids, fan-shaped areas, files and component
 * paths. Helpers that need no engine run as plain tests. Those that touch the disk or scene
 * objects share a fixture that registers the file service once the engine is up and removes it
 * before the engine goes down. Their files go below the fixture's run root, and one test checks
 * that a path outside it is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/services/CFan.h"
#include "core/services/CommHelper.h"
#include "core/services/ComponentPathHelper.h"
#include "core/services/FileUtil.h"
#include "core/services/ScriptBehaviour.h"
#include "core/services/StringUtility.h"
#include "core/services/UIUtil.h"
#include "core/services/XFileUtil.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(StringUtilityTest, ZeroTerminatedBytes) {
    EXPECT_EQ(StringUtility::UTF8BytesToString(Bytes{0x61, 0x62, 0x00, 0x63}), "ab");
    EXPECT_EQ(StringUtility::UTF8BytesToString(Bytes{}), "");
    EXPECT_EQ(StringUtility::GetUtf8BytesFromString("ab"), (Bytes{0x61, 0x62, 0x00}));
    // The length of 3 puts a zero inside the string itself; the result still ends in a single
    // zero, not two.
    EXPECT_EQ(StringUtility::GetUtf8BytesFromString(std::string("ab\0", 3)), (Bytes{0x61, 0x62, 0x00}));
    // Filled with 0xFF so that the closing zero is seen to be written. Four bytes hold three
    // characters and the zero, so "def" is cut off.
    Bytes buffer(4, 0xFF);
    StringUtility::StringToUTF8Bytes("abcdef", buffer);
    EXPECT_EQ(buffer, (Bytes{0x61, 0x62, 0x63, 0x00}));
    Bytes ab{0x61, 0x62}, abc{0x61, 0x62, 0x63}, empty;
    // True means a match, unlike the C function of that name. A first array that is the beginning
    // of the second passes, and null matches null but not an empty array.
    EXPECT_TRUE(StringUtility::strcmp(&ab, &abc));
    EXPECT_FALSE(StringUtility::strcmp(nullptr, &empty));
    EXPECT_TRUE(StringUtility::strcmp(nullptr, nullptr));
    EXPECT_EQ(StringUtility::strlen(&ab), 2);
    EXPECT_EQ(StringUtility::strlen(nullptr), 0);
}

// Plain ASCII and empty input answer false, so true means that a multi-byte sequence was found. C3
// alone lacks its second byte and 80 is a continuation byte with no lead, so both fail; C3 A9 and
// E4 B8 AD are complete.
TEST(StringUtilityTest, Utf8DetectionAndHex) {
    struct Case {
        Bytes bytes;
        bool utf8;
    } cases[] = {
        {{0x41, 0x42}, false}, {{0xC3, 0xA9}, true},       {{0xC3}, false},
        {{0x80}, false},       {{0xE4, 0xB8, 0xAD}, true}, {{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtility::IsUTF8(c.bytes), c.utf8);

    // The last argument limits the bytes converted: 1 stops after 0A, and -1 takes the whole
    // array.
    EXPECT_EQ(StringUtility::ByteArrayToHexString(Bytes{0x0A, 0xFF}, 1), "0A");
    EXPECT_EQ(StringUtility::ByteArrayToHexString(Bytes{0x0A, 0xFF}, -1), "0AFF");
    EXPECT_EQ(StringUtility::HexStringToByteArray("0aFF"), (Bytes{0x0A, 0xFF}));
    EXPECT_EQ(StringUtility::HexStringToByteArray("0g"), std::nullopt) << "outside the table: refused, not read";
    // The mark is removed wherever it stands: two in front and one at the end leave just "x".
    EXPECT_EQ(StringUtility::RemoveUtf8Bom("\xEF\xBB\xBF\xEF\xBB\xBFx\xEF\xBB\xBF"), "x");
}

TEST(CommHelperTest, PathsIdsAndOdds) {
    EXPECT_EQ(CommHelper::GetPureFileNameWithouExt("dir/file.tar.gz"), "file.tar");
    // A dot in a folder name does not start an extension.
    EXPECT_EQ(CommHelper::GetPureFileNameWithouExt("a.b/c"), "c");
    EXPECT_EQ(CommHelper::GetPureFileNameWithouExt("file"), "file");
    // The leading dot counts as the start of the extension, so no name is left.
    EXPECT_EQ(CommHelper::GetPureFileNameWithouExt(".hidden"), "");
    // Backslashes become slashes, the part up to and including "Resources/" goes, and the final
    // .bytes is dropped while .txt stays. Without that folder, as in the next check, the path
    // comes back unchanged, extension included.
    EXPECT_EQ(CommHelper::FormatResourcePath("Assets\\Res\\Resources\\UI\\Main.txt.bytes"), "UI/Main.txt");
    EXPECT_EQ(CommHelper::FormatResourcePath("UI/Main.bytes"), "UI/Main.bytes");
    EXPECT_EQ(CommHelper::NormalResFilePathToFullPath("Resources/UI/Main.bytes"), "Assets/Resource/UI/Main");
    // Compared with the previous id and not a fixed number, since the counter may have been used
    // before this test.
    uint32_t first = CommHelper::GenerateGOID();
    EXPECT_EQ(CommHelper::GenerateGOID(), first + 1);
    EXPECT_FALSE(CommHelper::IsExecutable(0, 100));
    EXPECT_TRUE(CommHelper::IsExecutable(100, 100));
    EXPECT_TRUE(CommHelper::IsStringExistsInArray("b", {"a", "b"}));
}

TEST(CFanTest, PointsInTheFlatAndTheSolidFan) {
    // The 45 is measured to each side of the direction: (5, 4.9) lies at about 44.4 degrees and is
    // inside, (5, 5.1) at about 45.6 and is outside.
    CFan fan({0, 0}, {1, 0}, 10, 45);
    EXPECT_TRUE(fan.IsPointInFan({5, 4.9f}));
    EXPECT_FALSE(fan.IsPointInFan({5, 5.1f}));
    EXPECT_TRUE(fan.IsPointInFan({10, 0})) << "on the arc";
    EXPECT_TRUE(fan.IsPointInFan({0, 0})) << "the centre";

    // Here 90 is the whole opening, 45 to each side: x 4 at z 5 is about 38.7 degrees and passes,
    // x 6 is about 50.2 and fails. The other rows bracket the height, where 4.9 passes but 5.1 and
    // -2.1 do not, and the reach, where 10.4 passes and 10.6 does not.
    KyvGame::CFanBody body({0, 0, 0}, {0, 0, 1}, 0, 0.05f, 10, 3, 90, 0);
    struct Case {
        Engine::Vector3 p;
        bool inside;
    } cases[] = {
        {{0, 4.9f, 10.4f}, true}, {{0, 5.1f, 5}, false},  {{4, 0, 5}, true},
        {{6, 0, 5}, false},       {{0, 0, 10.6f}, false}, {{0, -2.1f, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(body.Pt3InFan(c.p), c.inside) << c.p.x << "," << c.p.y << "," << c.p.z;
}

TEST(ServiceFacadeTest, UnregisteredServicesAnswerDefaults) {
    // Emptied first, because the fixture further down registers a service in this same slot.
    DFileUtil::Unregist();
    EXPECT_FALSE(DFileUtil::Exists("x"));
    EXPECT_FALSE(DFileUtil::CreateDir("x"));
    EXPECT_FALSE(DFileUtil::WriteToFile("a/b.txt", "x"));
    EXPECT_EQ(DScriptBehaviour::GetLineRenderCmpt(nullptr, true), nullptr);
    DUIUitl::SetGradientColor(nullptr, {}, {}, {}, {}, false, 0, 0);  // nothing happens
}

class FileServiceTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DFileUtil::RegistImp(std::make_unique<FileUtilImp>());
    }
    void TearDown() override {
        DFileUtil::Unregist();
        EngineFixture::TearDown();
    }
    // Joins a relative name to the run root, which keeps the test's files in that folder.
    std::string Path(const char* rel) const { return (runRoot() / rel).string(); }
};

TEST_F(FileServiceTest, WriteCreatesTheFolderAndReadGivesTheBytesBack) {
    ASSERT_TRUE(DFileUtil::WriteToFile(Path("a/b/c.txt"), "x"));
    EXPECT_TRUE(DFileUtil::Exists(Path("a/b/c.txt")));
    std::string err;
    auto data = DFileUtil::ReadFile(Path("a/b/c.txt"), err);
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, (Bytes{'x'}));
    EXPECT_TRUE(err.empty());
    DFileUtil::DeleteFile(Path("a/b/c.txt"));
    EXPECT_FALSE(DFileUtil::Exists(Path("a/b/c.txt")));
}

TEST_F(FileServiceTest, ReadFailuresAreTexts) {
    // Writing empty text succeeds and leaves a file of no bytes; it is the read that treats an
    // empty file as a failure.
    ASSERT_TRUE(DFileUtil::WriteToFile(Path("empty.bin"), ""));
    std::string err;
    EXPECT_FALSE(DFileUtil::ReadFile(Path("empty.bin"), err));
    EXPECT_EQ(err, "read file failed, empty: " + Path("empty.bin") + ", expect size: 0");
    err.clear();
    EXPECT_FALSE(DFileUtil::ReadFile(Path("missing.bin"), err));
    // Searching from position 0 matches the start of the text alone, so the reason after the colon
    // is left open.
    EXPECT_EQ(err.rfind("read file[" + Path("missing.bin") + "] failed:", 0), 0u) << err;
}

// Covers a step to the parent folder, an absolute name and a length of 4 for 3 bytes. The first
// would land beside "dl" in the run root, so the disk is checked there as well as the result.
TEST_F(FileServiceTest, FileNamesThatLeaveTheirFolderAreRefused) {
    const std::vector<uint8_t> data{1, 2, 3};
    EXPECT_FALSE(XFileUtil::WriteToFile(Path("dl"), "../escape.bin", data));
    EXPECT_FALSE(XFileUtil::WriteToFile(Path("dl"), "/etc/escape.bin", data));
    EXPECT_FALSE(XFileUtil::WriteToFile(Path("dl"), "ok.bin", data, 4)) << "length beyond the data";
    EXPECT_FALSE(std::filesystem::exists(runRoot() / "escape.bin"));
    // A length below the data size is allowed and writes that many bytes, 2 of the 3.
    EXPECT_TRUE(XFileUtil::WriteToFile(Path("dl"), "ok.bin", data, 2));
    EXPECT_EQ(std::filesystem::file_size(runRoot() / "dl/ok.bin"), 2u);
}

// The hook hears of parents before children, and a second call for folders that exist adds nothing
// to the list.
TEST_F(FileServiceTest, CreateDirCallsTheHookForEachNewFolder) {
    std::vector<std::string> made;
    XFileUtil::SetFolderNoSaveImp([&](const std::string& folder) { made.push_back(folder); });
    EXPECT_TRUE(XFileUtil::CreateDir(Path("p/q")));
    EXPECT_EQ(made, (std::vector<std::string>{Path("p"), Path("p/q")}));
    EXPECT_TRUE(XFileUtil::CreateDir(Path("p/q")));
    EXPECT_EQ(made.size(), 2u);
    EXPECT_TRUE(XFileUtil::DeleteDir(Path("p")));
    EXPECT_TRUE(XFileUtil::DeleteDir(Path("p"))) << "nothing left to delete";
    // The hook is kept beyond this test and its lambda refers to the local list, so it has to be
    // cleared before the list goes away.
    XFileUtil::SetFolderNoSaveImp({});
    // Checked before the refused call below, so it speaks for the successful calls alone.
    EXPECT_EQ(log().ErrorCount(), 0u) << log().Text();
    EXPECT_FALSE(XFileUtil::CreateDir("/outside/the/run/root"));
}

TEST_F(FileServiceTest, ComponentPathsBelowARoot) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* a = Engine::SceneObject::Create("a");
    a->transform()->SetParent(root->transform(), false);
    Engine::SceneObject* b = Engine::SceneObject::Create("b");
    b->transform()->SetParent(a->transform(), false);
    Engine::SceneObject* outside = Engine::SceneObject::Create("outside");
    // The root's own name is not part of the path. Empty text comes back both for the root itself
    // and for an object outside it, so a caller cannot tell the two apart by the result.
    EXPECT_EQ(KyvGame::ComponentPathHelper::GetChildPath(root->transform(), b->transform()), "a/b");
    EXPECT_EQ(KyvGame::ComponentPathHelper::GetChildPath(root->transform(), root->transform()), "");
    EXPECT_EQ(KyvGame::ComponentPathHelper::GetChildPath(root->transform(), outside->transform()), "");
    // Goes the other way, from the path back to the component, and must reach the same object.
    Engine::Transform* t =
        KyvGame::ComponentPathHelper::RelativePathToComponent<Engine::Transform>(root->transform(), "a/b");
    EXPECT_EQ(t, b->transform());
}

}  // namespace
}  // namespace WukGame
