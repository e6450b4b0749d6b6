/*
 * Feeds settings texts from memory to the packing rule and checks the answers it gives for the
 * normal build, the web build and the running game. The fixture points the static LoadTextAsset
 * hook at a map and notes the paths asked for; a test fills the map with Put, then calls Init,
 * which does the reading. Hook and rule manager are shared by the whole process, so TearDown puts
 * both back. The last test swaps the made-up texts for the rule lists of the source tree.
 */
#include "startup/release/AssetBundleConfig.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

namespace WukGame {
namespace {

class AssetBundleConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this, so the hook must not outlive the fixture; TearDown clears it.
        AssetBunldeEffectCommRule::LoadTextAsset = [this](const std::string& path) -> std::optional<std::string> {
            // Noted before the lookup, so a setting that was asked for but is not in the map shows
            // up too.
            m_asked.push_back(path);
            auto it = m_files.find(path);
            if (it == m_files.end()) return std::nullopt;
            return it->second;
        };
    }
    void TearDown() override {
        AssetBunldeEffectCommRule::LoadTextAsset = nullptr;
        AssetBundleRuleMgr::Instance().Reset();
    }
    // The rule looks settings up by folder and name without an extension, so the key is built the
    // same way. Call it before the Init that is to see the text.
    void Put(const std::string& name, std::string text) { m_files["Config/AbEditorConfig/" + name] = std::move(text); }

    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_asked;
};

TEST_F(AssetBundleConfigTest, RunTimeReadsNothingYetEncryptionAnswers) {
    // Both texts are present and would match the paths asked below; the empty m_asked therefore
    // shows that the running game skipped them, not that they were missing.
    Put("NeverExpireDir", "Assets/Res/Common\n");
    Put("PackToDirRule", R"([{"asset":"Assets/Res/UI","priority":1,"deep":0}])");
    AssetBundleConfig::InitConfig(true, false);
    EXPECT_TRUE(m_asked.empty());
    AssetBundleRuleMgr& mgr = AssetBundleRuleMgr::Instance();
    EXPECT_FALSE(mgr.IsAbNeverExpire("Assets/Res/Common/x"));
    EXPECT_FALSE(mgr.GetBatBuildAbPath("Assets/Res/UI/Login.png"));
    // The encryption answer needs no settings: it follows from the bundle's file name alone.
    EXPECT_TRUE(mgr.IsAbNeedEnc("assets_resources_luac_main.ab"));
    EXPECT_FALSE(mgr.IsAbNeedEnc("ui_login.ab"));

    // The build reads its settings, the web ones only for the web build.
    AssetBunldeEffectCommRule build;
    // This rule is not installed in the manager; with runtime false its Init goes through the hook
    // and fills m_asked.
    ASSERT_TRUE(build.Init(false, false));
    // The listed folder is found in the middle of the text, not just at its start.
    EXPECT_TRUE(build.IsAbNeverExpire("bundle of Assets/Res/Common/Fonts"));
    for (const auto& path : m_asked) EXPECT_EQ(path.find("WebGL"), std::string::npos) << path;
}

TEST_F(AssetBundleConfigTest, BundlePathOfAnAsset) {
    Put("PackToDirRule", R"([{"asset":"Assets/Res/UI","priority":5,"deep":1},)"
                         R"({"asset":"Assets/Res/UI/Login","priority":1,"deep":0},)"
                         R"({"asset":"Assets/Res/Fx","priority":2,"deep":-1}])");
    Put("ResourceDir", "Config/CacheConfig\n");
    Put("PackToDirNumExt", "Assets/Res/Icons\n");
    AssetBunldeEffectCommRule rule;
    ASSERT_TRUE(rule.Init(false, false));
    ASSERT_EQ(rule.Pack2Dir().size(), 3u);
    // The rules are ordered by rising priority number, so the one listed second with 1 comes
    // before 2 and 5 and is tried first.
    EXPECT_EQ(rule.Pack2Dir()[0].m_priority, 1);

    struct Case {
        const char* asset;
        const char* bundle;  // null: none
        bool resourceDir;
    };
    // Depth counts the folders kept below the rule's own: with 1, UI/Shop/Sub/a.png goes to
    // UI/Shop, while UI/a.png has no folder below and stays at UI. For the Icons folder the name
    // is cut at the underscore, icon_01.png giving icon; icon.png has none to cut at and gets no
    // bundle.
    for (Case c : {
             // The setting names the folder relative to Assets/Resources, yet the bundle path that
             // comes back is the full one.
             Case{"Assets/Resources/Config/CacheConfig/need_cache_list.bytes", "Assets/Resources/Config/CacheConfig", true},
             Case{"Assets/Res/UI/Login/Sub/a.png", "Assets/Res/UI/Login", false},  // priority 1 before 5
             Case{"Assets/Res/UI/Shop/Sub/a.png", "Assets/Res/UI/Shop", false},    // depth 1
             Case{"Assets/Res/UI/a.png", "Assets/Res/UI", false},
             Case{"Assets/Res/UI_fp/a.png", "Assets/Res/UI_fp", false},  // a plain prefix takes the neighbour too
             Case{"Assets/Res/Fx/Hit/Big/a.png", "Assets/Res/Fx/Hit/Big", false},  // depth -1
             Case{"Assets/Res/Icons/icon_01.png", "Assets/Res/Icons/icon", false},
             Case{"Assets/Res/Icons/icon.png", nullptr, false},
             Case{"Assets/Other/x.png", nullptr, false},
         }) {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails the check.
        bool isResourceDir = !c.resourceDir;
        auto bundle = rule.GetBatBuildAbPath(c.asset, isResourceDir);
        EXPECT_EQ(bundle.value_or("<none>"), c.bundle ? c.bundle : "<none>") << c.asset;
        EXPECT_EQ(isResourceDir, c.resourceDir) << c.asset;
    }

    struct Depth {
        int deep;
        const char* bundle;
    };
    // Two folders, Login and Sub, lie between the rule's folder and the file. 0 keeps neither, 1
    // keeps Login, 2 keeps both; 5 asks for more than there are and stops at the file's folder,
    // which -1 takes directly.
    for (Depth d : {Depth{1, "Assets/Res/UI/Login"}, Depth{0, "Assets/Res/UI"}, Depth{-1, "Assets/Res/UI/Login/Sub"},
                    Depth{2, "Assets/Res/UI/Login/Sub"}, Depth{5, "Assets/Res/UI/Login/Sub"}})
        EXPECT_EQ(AssetBunldeEffectCommRule::ParseBatBuildPath({"Assets/Res/UI", 0, d.deep}, "Assets/Res/UI/Login/Sub/a.png"),
                  d.bundle)
            << d.deep;
}

TEST_F(AssetBundleConfigTest, WebBuildHeadsAndPreloadPatterns) {
    // The web build has its own folder rules; an empty array leaves the decision to the file name
    // heads.
    Put("PackToDirRule_WebGL", "[]");
    Put("PackToDirFileNameHeadWebGL", "Assets/Res/Head\n");
    // The star covers any text between its two parts, and a pattern without one may match just
    // part of the path, as Battle/ does in Battle/Map.
    Put("NeedPreloadResourceWebGL", R"([{"asset":"UI/*Panel","use_count":2},{"asset":"Battle/","use_count":-1}])");
    Put("NeedPreloadSceneWebGL", R"([{"asset":"SceneMain","use_count":1}])");
    AssetBunldeEffectCommRule rule;
    ASSERT_TRUE(rule.Init(false, true));
    bool flag = true;
    // The head is the name up to its first underscore in lower case: Hero_Big_01.png gives hero.
    EXPECT_EQ(rule.GetBatBuildAbPath("Assets/Res/Head/Hero_Big_01.png", flag).value_or(""), "Assets/Res/Head/hero");
    // The underscore comes first here, so the head would be empty and no bundle results.
    EXPECT_FALSE(rule.GetBatBuildAbPath("Assets/Res/Head/_plain.png", flag));

    struct Case {
        AssetBundleLoadFromType kind;
        const char* path;
        bool match;
        int useCount;
    };
    // Resources and scenes have separate pattern lists: the panel path that matches as a resource
    // finds nothing as a scene.
    for (Case c : {Case{AssetBundleLoadFromType::FromResource, "UI/Login/LoginPanel", true, 2},
                   Case{AssetBundleLoadFromType::FromResource, "UI/Login/Login", false, 0},
                   Case{AssetBundleLoadFromType::FromResource, "Battle/Map", true, -1},
                   Case{AssetBundleLoadFromType::FromScene, "SceneMain", true, 1},
                   Case{AssetBundleLoadFromType::FromScene, "UI/Login/LoginPanel", false, 0}}) {
        // 99 is none of the expected counts, so a miss has to write 0 itself.
        int useCount = 99;
        EXPECT_EQ(rule.IsResourceNeedPreloadWebGL(c.kind, c.path, useCount), c.match) << c.path;
        EXPECT_EQ(useCount, c.useCount) << c.path;
    }
}

TEST_F(AssetBundleConfigTest, ListsAndMalformedSettings) {
    // A folder rule list that is no array leaves no rule; the other settings are still read.
    Put("PackToDirRule", R"({"asset":"x"})");
    Put("NeverExpireDir", "Assets/Res/Common\n");
    AssetBunldeEffectCommRule broken;
    EXPECT_TRUE(broken.Init(false, false));
    EXPECT_TRUE(broken.Pack2Dir().empty());
    EXPECT_TRUE(broken.IsAbNeverExpire("bundle of Assets/Res/Common/Fonts"));

    Put("PackToDirRule", "[]");
    Put("SharedDependAsset", "Assets/Res/Shared\n\nAssets/Res/Late\n");  // ends at the empty line
    Put("IgnorAsset", "Assets/Res/Ignore\n");
    AssetBunldeEffectCommRule rule;
    ASSERT_TRUE(rule.Init(false, false));
    EXPECT_TRUE(rule.IsNeedShareDependAsset("Assets/Res/Shared/a.png"));
    EXPECT_FALSE(rule.IsNeedShareDependAsset("Assets/Res/Late/a.png"));
    EXPECT_TRUE(rule.IsIgnorFile("Assets/Res/Ignore/a.png"));

    std::vector<EditorAbIncChildConfigItem> children;
    // Goes into the map directly, because ReadIncChildConfig takes the whole path and Put would
    // set the settings folder before it.
    m_files["Inc/children"] = R"([{"asset":"Assets/Res/A","priority":3}])";
    ASSERT_TRUE(AssetBunldeEffectCommRule::ReadIncChildConfig("Inc/children", children));
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].m_priority, 3);
    // A missing text gives no value, which a caller can tell from an empty list.
    EXPECT_FALSE(AssetBunldeEffectCommRule::ReadIncChildConfig("Inc/missing", children));

    EXPECT_EQ(AssetBunldeEffectCommRule::GetFolderPath("a/b/c.png"), "a/b");
    EXPECT_EQ(AssetBunldeEffectCommRule::GetFolderPath("c.png"), "c.png");
    EXPECT_EQ(AssetBunldeEffectCommRule::GetRelatePath("a/b/icon_01.png").value_or(""), "a/b/icon");
    EXPECT_EQ(AssetBunldeEffectCommRule::GetRelatePath("a/b/icon.png").value_or(""), "a/b/icon.png");
    // Without a folder there is no result, even though the name has an underscore to cut at.
    EXPECT_FALSE(AssetBunldeEffectCommRule::GetRelatePath("icon_01.png"));
    EXPECT_TRUE(AssetBunldeEffectCommRule::IsImageFile("a.jpg"));
    EXPECT_FALSE(AssetBunldeEffectCommRule::IsImageFile("a.json"));
}

// The package's own rules keep the fixed-point tables apart from the same-named tables beside them.
TEST_F(AssetBundleConfigTest, ThePackagesRulesPackTheFixedPointTablesApart) {
    const char* source = std::getenv("GC_SOURCE_DIR");
    // The variable must name the source root; stopping here also keeps a null pointer out of the
    // string built below.
    ASSERT_NE(source, nullptr);
    for (const char* name : {"PackToDirRule", "PackToDirRule_WebGL"}) {
        std::ifstream in(std::string(source) + "/data/package/Assets/Resources/Config/AbEditorConfig/" + name + ".json");
        ASSERT_TRUE(in) << name;
        Put(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    for (bool webgl : {false, true}) {
        AssetBunldeEffectCommRule rule;
        ASSERT_TRUE(rule.Init(false, webgl));
        bool isResourceDir = false;
        // ResBin is a plain prefix of ResBin_fp and both folders hold a Hero.bytes, so the two
        // answers must differ or the tables would share a bundle.
        EXPECT_EQ(rule.GetBatBuildAbPath("Assets/Resources/Config/ResBin_fp/Hero.bytes", isResourceDir).value_or(""),
                  "Assets/Resources/Config/ResBin_fp");
        EXPECT_EQ(rule.GetBatBuildAbPath("Assets/Resources/Config/ResBin/Hero.bytes", isResourceDir).value_or(""),
                  "Assets/Resources/Config/ResBin");
    }
}

}  // namespace
}  // namespace WukGame
