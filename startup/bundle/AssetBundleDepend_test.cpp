/*
 * Checks the index look-ups on small texts handed straight to ParseIndex, so Init is not run and
 * no index file is read. The index is a singleton, so it is dropped before and after each test,
 * together with the bundle settings. The cases cover damaged entries, circular dependencies and
 * the remembering of existence answers.
 */
#include "startup/bundle/AssetBundleDepend.h"

#include <map>

#include <gtest/gtest.h>

#include "startup/release/AssetBundleUtil.h"

namespace WukGame {
namespace {

class AssetBundleDependTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetBundleDepend::ResetForTests();
        AssetBundleUtil::ResetSettings();
        // With hashing off, keys stay readable: "UI/Login" is looked up as "ui_login", the form
        // used in the texts below.
        AssetBundleUtil::m_abHashMd5 = false;
    }
    void TearDown() override {
        // This also removes the existence hook, whose captured variables end with the test.
        AssetBundleDepend::ResetForTests();
        AssetBundleUtil::ResetSettings();
    }
    // Builds the index from file names and their texts. A name not given is reported as a missing
    // file, which leaves its map empty.
    AssetBundleDepend& Parse(std::map<std::string, std::string> files) {
        auto& index = AssetBundleDepend::Instance();
        index.ParseIndex([&files](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
        return index;
    }
};

TEST_F(AssetBundleDependTest, OwnerLookUps) {
    // Besides good keys the text holds an empty one, a number among the keys and a bundle whose
    // value is no list. These are skipped without losing their neighbours.
    auto& index = Parse({{"resources.bytes",
                          R"({"ui_a":["Plain","ui_login",""],"ui_b":["ui_login","fx_shader",7],"bad":5,)"
                          R"("fx":["fx_glow.shader"]})"}});
    struct Case {
        std::string path;
        std::optional<std::string> owner;
    } cases[] = {
        {"Plain", "ui_a"},                  // no separator: looked up unchanged
        {"plain", std::nullopt},            // ...case included
        {"UI/Login", "ui_a"},               // lower-cased, "_" for separators; first bundle wins
        {"UI\\Login", "ui_a"},
        {"FX/Glow.shader", "xgame_shader"},  // shaders always live in the shader bundle
        {"", std::nullopt},
        {"UI/Missing", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath(c.path), c.owner) << c.path;
}

TEST_F(AssetBundleDependTest, NestedDependenciesAreBreadthFirstAndSurviveCycles) {
    // a and b need each other, so the walk has to stop at names it has seen. For r, z is reached
    // through both x and y but listed once.
    auto& index = Parse({{"deps.bytes", R"({"a":["b"],"b":["a"],"r":["x","y"],"x":["z"],"y":["z","x"]})"}});
    EXPECT_EQ(index.GetAssetAllDeps("a"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(index.GetAssetAllDeps("b"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(index.GetAssetAllDeps("r"), (std::vector<std::string>{"r", "x", "y", "z"}));
    EXPECT_EQ(index.GetAssetAllDeps("lone"), (std::vector<std::string>{"lone"}));
    EXPECT_EQ(index.GetAssetDeps("lone"), nullptr);
    ASSERT_NE(index.GetAssetDeps("r"), nullptr);
    EXPECT_EQ(*index.GetAssetDeps("r"), (std::vector<std::string>{"x", "y"}));
}

TEST_F(AssetBundleDependTest, OptionalListsAndShaders) {
    // The empty line after keep_b ends the never-expire list, so keep_c is not taken in. The
    // carriage return after keep_a must not become part of the name.
    auto& index = Parse({{"never_expire.bytes", "keep_a\r\nkeep_b\n\nkeep_c\n"},
                         {"resources_dir.bytes", R"({"icons":["gold","",3,"gem"],"x":"no"})"},
                         {"shader_path_info.bytes", R"({"glow.shader":"FX/Glow","glow2.shader":"FX/Glow","n":""})"}});
    EXPECT_TRUE(index.IsNeverExpireAb("keep_a"));
    EXPECT_TRUE(index.IsNeverExpireAb("keep_b"));
    EXPECT_FALSE(index.IsNeverExpireAb("keep_c"));
    ASSERT_NE(index.GetIncResourceNameListInAb("icons"), nullptr);
    EXPECT_EQ(*index.GetIncResourceNameListInAb("icons"), (std::vector<std::string>{"gold", "gem"}));
    EXPECT_EQ(index.GetIncResourceNameListInAb("x"), nullptr);
    EXPECT_EQ(index.GetShaderFileName("FX/Glow"), "glow2.shader");  // the later member wins
    EXPECT_EQ(index.GetShaderFileName("n"), std::nullopt);
}

TEST_F(AssetBundleDependTest, DamagedFilesLeaveEmptyMaps) {
    // The first text is valid JSON but no object, the second does not parse. Both end as an empty
    // map.
    auto& index = Parse({{"resources.bytes", "[1,2]"}, {"deps.bytes", "{nope"}});
    EXPECT_EQ(index.GetOwnerAbHashPathFromResourcePath("UI/Login"), std::nullopt);
    EXPECT_EQ(index.GetAssetAllDeps("a"), (std::vector<std::string>{"a"}));
}

TEST_F(AssetBundleDependTest, ExistenceChecksCacheOnlyPositiveAnswers) {
    auto& index = Parse({{"deps.bytes", R"({"a":["b"]})"}});
    EXPECT_TRUE(index.IsAllDependsExist("a"));  // no hook: everything exists
    // b needs its own file, so with only a.ab present the first check with the hook must fail.
    std::set<std::string> present{"a.ab"};
    int calls = 0;
    AssetBundleDepend::CheckFileExist = [&](const std::string& file) {
        ++calls;
        return present.count(file) > 0;
    };
    EXPECT_FALSE(index.IsAllDependsExist("a"));
    present.insert("b.ab");
    // Succeeds only because the earlier negative answer was not kept.
    EXPECT_TRUE(index.IsAllDependsExist("a"));
    int before = calls;
    EXPECT_TRUE(index.IsAllDependsExist("a"));
    // An unchanged count shows that the second positive answer came from memory without asking the
    // hook.
    EXPECT_EQ(calls, before);
    index.OnFileDownloaded("a");
    EXPECT_TRUE(index.IsAllDependsExist("a"));
    // The download notice dropped the remembered answer, so the hook was asked again.
    EXPECT_GT(calls, before);
}

}  // namespace
}  // namespace WukGame
