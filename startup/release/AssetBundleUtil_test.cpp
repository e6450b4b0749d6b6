/*
 * Pins down what the asset-bundle helpers give for good, odd and broken input: names and path
 * checks, whole-file reads, JSON key reads, list parsing and the two-level file set. Most tests
 * call static functions directly and compare the result, and for failures the start of the error
 * text. Tests that write to disk use the fixture, which offers a run folder and restores the
 * process-wide settings; the others are plain tests and must undo a setting they change
 * themselves. The last test joins the parts by writing a root list and an index list and loading
 * both through AssetBundleFileSet.
 */
#include "startup/release/AssetBundleUtil.h"

#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

class AssetBundleUtilTest : public Engine::Testing::EngineFixture {
protected:
    // The settings are statics that outlive a test, so they go back to their initial values before
    // the base fixture closes.
    void TearDown() override {
        AssetBundleUtil::ResetSettings();
        EngineFixture::TearDown();
    }
    // Joins the name to the run folder; the name may hold steps of its own, as "sub/dir" does.
    std::string Path(const std::string& name) { return (runRoot() / name).string(); }
};

// With the flag off, paths are lower-cased and both separators become "_". With it on, "UI/Main"
// gives the MD5 of the text as written, case kept, while "plainname" comes back unchanged.
TEST(AssetBundleUtilNames, PathHash) {
    struct Case {
        bool md5;
        std::string path, expected;
    } cases[] = {
        {false, "UI/Main", "ui_main"},
        {false, "Assets\\UI/Big.Prefab", "assets_ui_big.prefab"},
        {false, "plainname", "plainname"},
        // Lower-cased by the bundle culture, not only A to Z.
        {false, "UI/Émoji", "ui_émoji"},
        {false, "UI/ÄÖ/ПУТЬ", "ui_äö_путь"},
        {true, "plainname", "plainname"},
        {true, "UI/Main", AssetBundleUtil::Md5Sum(std::string_view("UI/Main"))},
    };
    for (const Case& c : cases) {
        AssetBundleUtil::m_abHashMd5 = c.md5;
        EXPECT_EQ(AssetBundleUtil::GetPathHash(c.path), c.expected) << c.path;
    }
    // A plain test has no TearDown of the fixture, so the flag set in the loop is put back here.
    AssetBundleUtil::ResetSettings();
    EXPECT_EQ(AssetBundleUtil::_info.Name(), "en-GB");
    EXPECT_EQ(AssetBundleUtil::Md5Sum(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    // An MD5 is 16 bytes, each written as two hex digits.
    EXPECT_EQ(AssetBundleUtil::Md5Sum(std::string_view("UI/Main")).size(), 32u);
}

// Extensions match in either case here, with the "_vir" scene form as the exception.
TEST(AssetBundleUtilNames, FileKindsAndResourcePaths) {
    EXPECT_TRUE(AssetBundleUtil::IsSceneRelateAbPath("Assets/Scenes/Main.SCENE"));
    EXPECT_TRUE(AssetBundleUtil::IsSceneRelateAbPath("main.scene_vir"));
    // Differs from the line before only in the case of "_VIR", which is enough to refuse it.
    EXPECT_FALSE(AssetBundleUtil::IsSceneRelateAbPath("main.scene_VIR"));
    EXPECT_TRUE(AssetBundleUtil::IsShaderFile("a/b.CGINC"));
    EXPECT_TRUE(AssetBundleUtil::IsScriptFile("x.Cs"));
    EXPECT_TRUE(AssetBundleUtil::IsMatFile("m/x.MAT"));
    // The whole extension has to match, so ".mats" does not pass as ".mat".
    EXPECT_FALSE(AssetBundleUtil::IsMatFile("m/x.mats"));
    // Backslashes become slashes, everything through "Resources/" goes, and so does the extension.
    EXPECT_EQ(AssetBundleUtil::GetResourcePathFromFullPath("Assets\\Resources\\UI\\Main.prefab"), "UI/Main");
    // The dot belongs to the folder "a.b", not to the file name, so nothing is cut off.
    EXPECT_EQ(AssetBundleUtil::GetResourcePathFromFullPath("Assets/Resources/a.b/file"), "a.b/file");
    EXPECT_EQ(AssetBundleUtil::GetAssetBundlePathFromFileName("dir/ui_main.ab"), "ui_main");
    EXPECT_EQ(AssetBundleUtil::NormalScenePath("SceneMain"), "Assets/Scenes/SceneMain.scene");
}

TEST(AssetBundleUtilNames, SafeRelativePaths) {
    for (const char* good : {"ui_main.ab", "index_0.bytes", "ui/main.ab"})
        EXPECT_TRUE(AssetBundleUtil::IsSafeRelativePath(good)) << good;
    // Each text breaks one of the path rules: "a/" ends in an empty step, "c:x" has a drive, and
    // "a/../../x" would climb out of the folder.
    for (const char* bad : {"", "/etc/passwd", "../x.ab", "a/../../x", "a//b", "./a", "a\\b", "c:x", "a/", "http://h/x"})
        EXPECT_FALSE(AssetBundleUtil::IsSafeRelativePath(bad)) << bad;
    // The length is given because a view made from the bare literal would end at the NUL and test
    // only "a".
    EXPECT_FALSE(AssetBundleUtil::IsSafeRelativePath(std::string_view("a\0b", 3)));
}

TEST(AssetBundleUtilNames, TextLinesStopAtTheFirstEmptyLine) {
    // "\r\n" ends a line just as "\n" does, and "c" is lost because it follows the empty line.
    EXPECT_EQ(AssetBundleUtil::ReadTextStringList("a\r\nb\n\nc\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AssetBundleUtil::ReadTextStringList("a\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(AssetBundleUtil::ReadTextStringList("").empty());
}

// An empty file counts as a failed read, with a message different from that of a missing one.
TEST_F(AssetBundleUtilTest, ReadFileErrors) {
    ASSERT_TRUE(Engine::Files::WriteAllText(Path("empty.bytes"), ""));
    std::string error;
    EXPECT_FALSE(AssetBundleUtil::ReadFile(Path("empty.bytes"), error));
    // Searching backwards from position 0 can only match at the start, so this checks a prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(error.rfind("read file failed, empty: ", 0), 0u) << error;
    EXPECT_FALSE(AssetBundleUtil::ReadFile(Path("missing.bytes"), error));
    EXPECT_EQ(error.rfind("read file[", 0), 0u) << error;
    // Neither "sub" nor "sub/dir" was made beforehand; the write has to create them.
    ASSERT_TRUE(AssetBundleUtil::WriteToFile(Path("sub/dir"), "x.bytes", std::string_view("abc")));
    EXPECT_EQ(AssetBundleUtil::ReadTextFile(Path("sub/dir/x.bytes")), "abc");
    EXPECT_EQ(AssetBundleUtil::ReadFileLen(Path("sub/dir/x.bytes")), 3);
    EXPECT_EQ(AssetBundleUtil::ReadFileLen(Path("nothing")), 0);
}

TEST(AssetBundleUtilJson, ReadJsonKeyNeverConverts) {
    auto j = AssetBundleUtil::ParseJson(R"({"s":"x","i":7,"f":1.5,"b":true,"n":null,"big":4294967295,"neg":-1})");
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<std::string>(j, "s"), "x");
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<std::string>(j, "i"), "");
    EXPECT_FALSE(AssetBundleUtil::ReadJsonKey<std::optional<std::string>>(j, "missing"));
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<int32_t>(j, "i"), 7);
    // A fraction is not an integer in the JSON library, so 1.5 gives the default 0 rather than 1.
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<int32_t>(j, "f"), 0);
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<int32_t>(j, "b"), 0);
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<int32_t>(j, "n"), 0);
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<uint32_t>(j, "big"), 4294967295u);
    // -1 is read as a signed 64-bit value and cut to 32 bits, which gives 2^32 - 1, the same as
    // "big".
    EXPECT_EQ(AssetBundleUtil::ReadJsonKey<uint32_t>(j, "neg"), 4294967295u);
    std::string deep(200, '[');
    // The brackets are balanced, so only the depth of 200 against the limit of 64 makes this fail.
    EXPECT_TRUE(AssetBundleUtil::ParseJson(deep + std::string(200, ']')).is_discarded());
}

// Three failures have to stay apart: text that is not JSON, JSON without a "list", and a list with
// a bad entry. "size" is required and must be a non-negative integer within 64 signed bits;
// 9223372036854775808 is 2^63, one too many.
TEST(AssetBundleUtilJson, Md5Lists) {
    struct Case {
        std::string text;
        bool ok;
        std::string errorStart;
    } cases[] = {
        {R"({"list":[]})", true, ""},
        {R"([1,2])", false, "parse md5 file failed["},
        {R"(not json)", false, "parse md5 root file failed[u] Content[not json]"},
        {R"({"other":1})", false, "parse md5 file failed["},
        {R"({"list":[{"path":"a","size":10.5}]})", false, "parse list error, url[u]"},
        {R"({"list":[{"path":"a"}]})", false, "parse list error, url[u]"},
        {R"({"list":[{"path":"a","size":1,"down":"1"}]})", false, "parse list error, url[u]"},
        {R"({"list":[3]})", false, "parse list error, url[u]"},
        {R"({"list":[{"path":"a","size":-1}]})", false, "parse list error, url[u]"},
        {R"({"list":[{"path":"a","size":9223372036854775808}]})", false, "parse list error, url[u]"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto list = AssetBundleUtil::ParseAssetMd5List("u", c.text, error);
        EXPECT_EQ(list.has_value(), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        }
        if (c.ok) {
            EXPECT_TRUE(list->empty());
        }
    }
    std::string error;
    // The first entry fills the optional fields, the second probes "down" and "crc" at odd values,
    // and the third has just a path and a size.
    auto list = AssetBundleUtil::ParseAssetMd5List(
        "u",
        std::string(R"({"list":[{"path":"a","md5":"m","size":3,"com":1,"down":1,"crc":4294967295,"md5_ex":"e"},)"
                    R"({"path":"b","size":0,"down":2,"crc":-1},{"path":"c","size":4294967299}]})"),
        error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->size(), 3u);
    // All 64 bits of a size count: 2^32 + 3 is not 3.
    EXPECT_EQ((*list)[2].m_contentSize, 4294967299);
    EXPECT_EQ((*list)[0].m_md5FilePath, "a");
    EXPECT_EQ((*list)[0].m_contentSize, 3);
    EXPECT_TRUE((*list)[0].m_compress);
    EXPECT_TRUE((*list)[0].m_downLoad);
    EXPECT_EQ((*list)[0].m_crc, 4294967295u);
    EXPECT_EQ((*list)[0].m_md5ExContent, "e");
    // Only exactly 1 marks an entry as downloaded; "down" is 2 here.
    EXPECT_FALSE((*list)[1].m_downLoad);
    // Written as -1 in the list; the cut to 32 bits gives the same value as the first entry's
    // 4294967295.
    EXPECT_EQ((*list)[1].m_crc, 4294967295u);
    EXPECT_EQ((*list)[1].m_md5ExContent, "");
}

TEST(AssetBundleUtilJson, RootMetaAndJsonLists) {
    auto meta = AssetBundleUtil::ParseRootMeta(std::string(R"({"ver":"7","plat":"android","lua":1})"));
    EXPECT_EQ(meta.m_version, "7");
    EXPECT_EQ(meta.m_platform, "android");
    EXPECT_TRUE(meta.m_isLua);
    // "lua" is read as an integer, so the boolean true reads as 0 and does not count as 1.
    EXPECT_FALSE(AssetBundleUtil::ParseRootMeta(std::string(R"({"ver":"7","lua":true})")).m_isLua);
    EXPECT_EQ(AssetBundleUtil::ParseRootMeta(std::nullopt).m_version, "");
    std::string error;
    EXPECT_EQ(AssetBundleUtil::ReadJsonList("u", std::string("[1,\"a\"]"), error)->size(), 2u);
    // Valid JSON of the wrong kind gets the "md5 file" message, broken JSON below the "md5 root
    // file" one.
    EXPECT_FALSE(AssetBundleUtil::ReadJsonList("u", std::string("{}"), error));
    EXPECT_EQ(error.rfind("parse md5 file failed[u]", 0), 0u);
    EXPECT_FALSE(AssetBundleUtil::ReadJsonList("u", std::string("[1,"), error));
    // The content stands in brackets of its own, hence "[[1,]" for the text "[1,".
    EXPECT_EQ(error, "parse md5 root file failed[u] Content[[1,]");
    // Absent content is reported like a wrong kind, with nothing between the brackets.
    EXPECT_FALSE(AssetBundleUtil::ReadJsonList("u", std::nullopt, error));
    EXPECT_EQ(error, "parse md5 file failed[u] Content[]");
}

TEST_F(AssetBundleUtilTest, FileSetLoadsBothLevels) {
    // Load puts the folder directly before "root.bytes", so the slash at the end is needed.
    std::string dir = Path("set") + "/";
    // The root entry says size 1 although the index list is longer, and the load must still
    // succeed.
    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "root.bytes", R"({"ver":"1","list":[{"path":"index_0.bytes","size":1}]})"));
    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "index_0.bytes",
                                            R"({"list":[{"path":"a.ab","size":1},{"path":"b.ab","size":2}]})"));
    AssetBundleFileSet set;
    std::string error;
    ASSERT_TRUE(set.Load(dir, error)) << error;
    // Counts the two assets; the index list itself is not among them.
    EXPECT_EQ(set.GetAllFileInfo().size(), 2u);
    ASSERT_NE(set.FindFileInfo("b.ab"), nullptr);
    EXPECT_EQ(set.FindFileInfo("b.ab")->m_contentSize, 2);
    // The same path twice in an index list must fail the load, even with equal entries.
    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "index_0.bytes", R"({"list":[{"path":"a.ab","size":1},{"path":"a.ab","size":1}]})"));
    AssetBundleFileSet twice;
    EXPECT_FALSE(twice.Load(dir, error));
    // The root list still names this file, so the load has to fail and say which file it could not
    // read.
    Engine::Files::Delete(dir + "index_0.bytes");
    AssetBundleFileSet missing;
    EXPECT_FALSE(missing.Load(dir, error));
    EXPECT_EQ(error, "read index file failed:" + dir + "index_0.bytes");
}

}  // namespace
}  // namespace WukGame
