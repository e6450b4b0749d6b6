/*
 * Checks the packer from both ends: by the files it writes and by loading them through the
 * client's own code. The fixture packs the sample project into a fresh state before each test, and
 * the last two tests then pack a small project of their own in subfolders. Packing and loading
 * leave static state behind, so setup and teardown reset it around each test.
 */
#include "tools/bundlepack/BundlePacker.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/Archive.h"
#include "engine/AssetBundle.h"
#include "engine/JsonParse.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/testing/Diagnostics.h"
#include "engine/ui/Image.h"
#include "startup/bundle/BundleTestFixture.h"
#include "startup/bundle/SceneAssetLoader.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame::Testing {
namespace {

// The sample project in data/bundles, packed by the tool into the bundle folder of the test.
class BundlePackerTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        XResCacheMgr::ResetForTests();
        SceneAssetLoader::ResetForTests();
        // The variable must point at the root of the source tree. Without it the setup fails, and
        // googletest then does not run the test body; a null pointer must not reach the path
        // constructor below.
        const char* source = std::getenv("GC_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        auto packed = Tools::BundlePacker::Pack({std::filesystem::path(source) / "data" / "bundles", m_dir, false},
                                                m_warnings, &m_error);
        ASSERT_TRUE(packed) << m_error;
        m_bundles = *packed;
    }
    void TearDown() override {
        // Pack leaves the sample project's rules installed in this singleton, where a later test
        // would pick them up.
        AssetBundleRuleMgr::Instance().Reset();
        DResources::Unregist();
        XResCacheMgr::ResetForTests();
        SceneAssetLoader::ResetForTests();
        GameCoreConfig::UseAssetBundle = false;
        // The base class goes last, after everything set up on top of it has been taken down.
        BundleFixture::TearDown();
    }
    // Returns null for an unknown name. The pointer leads into m_bundles and holds only while that
    // vector is unchanged.
    const Tools::PackedBundle* Find(const std::string& name) const {
        for (const auto& b : m_bundles)
            if (b.name == name) return &b;
        return nullptr;
    }
    // An unreadable file gives empty text, so a test that expects content fails at its own check.
    std::string Index(const std::string& file) const {
        return AssetBundleUtil::ReadTextFile((m_dir / file).string()).value_or("");
    }

    std::vector<Tools::PackedBundle> m_bundles;
    std::vector<std::string> m_warnings;
    std::string m_error;
};

TEST_F(BundlePackerTest, RulesDecideBundlesAndReferencesDependencies) {
    struct Case {
        const char* bundle;
        std::vector<std::string> deps;
        size_t assets;
    };
    // Dependencies are direct ones and compared in order: the scene lists only ui_loginwindow,
    // although that window in turn needs ui_common and the atlas. The counts add up to 11 assets
    // in 8 bundles, and the size check after the loop rules out a ninth bundle.
    for (const Case& c : {Case{"ui_loginwindow", {"ui_common", "assets_res_atlas"}, 1},
                          Case{"ui_shopwindow", {"ui_common", "assets_res_icons_icon"}, 1},
                          Case{"ui_common", {"assets_res_atlas"}, 1},
                          Case{"assets_res_atlas", {}, 2},
                          Case{"assets_res_icons_icon", {}, 2},  // icon_01 and icon_02 by name stem
                          Case{"config_cacheconfig", {}, 2},
                          Case{"xgame_shader", {}, 1},
                          Case{"assets_scenes_scenebattle.scene", {"ui_loginwindow"}, 1}}) {
        const Tools::PackedBundle* bundle = Find(c.bundle);
        ASSERT_NE(bundle, nullptr) << c.bundle;
        EXPECT_EQ(bundle->deps, c.deps) << c.bundle;
        EXPECT_EQ(bundle->assets.size(), c.assets) << c.bundle;
        EXPECT_TRUE(std::filesystem::exists(m_dir / (std::string(c.bundle) + ".ab"))) << c.bundle;
    }
    EXPECT_EQ(m_bundles.size(), 8u);  // the rule settings are left out
    // The loop has already asserted that this bundle exists, so the pointer can be used without a
    // test.
    EXPECT_TRUE(Find("assets_res_atlas")->neverExpire);
    EXPECT_EQ(Index("never_expire.bytes"), "assets_res_atlas\n");
    EXPECT_NE(Index("shader_path_info.bytes").find(R"("UIDefault": "UI/Default")"), std::string::npos);
    EXPECT_NE(Index("resources_dir.bytes").find("need_persist_list"), std::string::npos);
    EXPECT_NE(Index("resources.bytes").find(R"("ui_common": [)"), std::string::npos);
    EXPECT_EQ(Index("enc_list.bytes"), "[]");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_warnings.empty()) << m_warnings.front();
}

TEST_F(BundlePackerTest, SceneAndWindowsLoadThroughTheFacadeOpeningEachBundleOnce) {
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    DResources::RegistImp(std::make_unique<ResourcesImp>());
    DResources::InitCacheConfig();
    // m_opened holds the bundles in the order they were opened. At this point reading the cache
    // settings must have opened their own bundle and nothing else.
    EXPECT_EQ(m_opened, (std::vector<std::string>{"config_cacheconfig"}));

    // The scene lies in a bundle, so that bundle has to be loaded before the scene manager can
    // find the scene by name.
    ASSERT_TRUE(SceneAssetLoader::Instance().LoadSceneAssetBundle("SceneBattle", false));
    ASSERT_TRUE(Engine::SceneManager::LoadScene("SceneBattle"));
    Tick();
    Engine::SceneObject* root = Engine::SceneObject::Find("BattleRoot");
    ASSERT_NE(root, nullptr);
    // The scene's bundle holds a single asset, so the LoginWindow below its root has to come out
    // of ui_loginwindow.
    Engine::Transform* goldTrans = root->transform()->Find("LoginWindow/TitleBar/m_imgGold");
    ASSERT_NE(goldTrans, nullptr);
    Engine::SceneObject* gold = goldTrans->sceneObject();
    auto* image = gold->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->sprite(), nullptr);  // from the atlas bundle

    Engine::SceneObject* shop = DResources::AllocSceneObject("UI/ShopWindow", nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name(), "ShopWindow");
    EXPECT_NE(shop->transform()->Find("TitleBar"), nullptr);

    // ShopWindow also needs ui_common, but the login window has opened it already, so only
    // ui_shopwindow and the icon bundle follow at the end. xgame_shader is absent because no
    // bundle here depends on it.
    std::vector<std::string> expected{"config_cacheconfig", "assets_scenes_scenebattle.scene", "ui_loginwindow",
                                      "ui_common", "assets_res_atlas", "ui_shopwindow", "assets_res_icons_icon"};
    EXPECT_EQ(m_opened, expected);
    // The atlas never expires; the cache rules hold the window templates.
    EXPECT_TRUE(AssetBundlePool::Instance()->FindInfo("assets_res_atlas")->RefCnt() > 0);
    EXPECT_TRUE(XResCacheMgr::Instance().IsResourceCached("UI/ShopWindow"));
}

TEST_F(BundlePackerTest, ALargeRawTableIsStoredInItsBundleAndSmallerAssetsDeflated) {
    // This project has no settings folder and its tables lie under Resources, so each one gets a
    // bundle of its own.
    const std::filesystem::path project = m_dir / "tables", out = m_dir / "tables-out";
    std::filesystem::create_directories(project / "Assets/Resources/Config");
    // Appends six characters at a time until the size is reached, so the text can run slightly
    // over: "large" plus 174,762 rows gives 1,048,577 bytes, one above the limit for storing. The
    // repeating rows compress well.
    auto table = [](const std::string& head, size_t size) {
        std::string text = head;
        for (int i = 0; text.size() < size; ++i) text += " row " + std::to_string(i % 10);
        return text;
    };
    const std::string large = table("large", size_t(1) << 20), small = table("small", 64 << 10);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Pack reads it.
    std::ofstream(project / "Assets/Resources/Config/Large.bytes", std::ios::binary) << large;
    std::ofstream(project / "Assets/Resources/Config/Small.bytes", std::ios::binary) << small;
    std::vector<std::string> warnings;
    auto packed = Tools::BundlePacker::Pack({project, out, false}, warnings, &m_error);
    ASSERT_TRUE(packed) << m_error;
    ASSERT_EQ(packed->size(), 2u);
    for (const Tools::PackedBundle& bundle : *packed) {
        ASSERT_EQ(bundle.assets.size(), 1u);
        const bool isLarge = bundle.assets[0].ends_with("Large.bytes");
        const std::string file = (out / (bundle.name + ".ab")).string();
        const std::string archive = AssetBundleUtil::ReadTextFile(file).value_or("");
        // A stored entry appears byte for byte in the archive and a deflated one does not, so the
        // result of the search must equal isLarge.
        EXPECT_EQ(archive.find(isLarge ? large : small) != std::string::npos, isLarge) << bundle.name;
        Engine::AssetBundle* opened = Engine::AssetBundle::LoadFromFile(file);
        ASSERT_NE(opened, nullptr) << bundle.name;
        auto* asset = opened->LoadAsset<Engine::TextAsset>(isLarge ? "Large" : "Small");
        ASSERT_NE(asset, nullptr) << bundle.name;
        EXPECT_EQ(asset->text(), isLarge ? large : small);
        opened->Unload(true);
    }
}

TEST_F(BundlePackerTest, TemplatesAreStoredAsCborThatBuildsTheSamePrototypeAndBadTextStaysAsItIs) {
    const std::filesystem::path project = m_dir / "forms", out = m_dir / "forms-out";
    std::filesystem::create_directories(project / "Assets/Resources/UI");
    const std::string good = R"({"format": "template/1", "root": {"name": "Form", "layer": "UI",
        "children": [{"name": "m_txt\u00e9", "active": false, "transform": {"localPosition": [1.5, -2, 0.1]}},
                     {"name": "m_list", "children": [{"name": "row"}, {"name": "row"}]}]}})";
    // The text breaks off where the root value should start, so it cannot be parsed and has to be
    // packed byte for byte.
    const std::string bad = R"({"format": "template/1", "root": )";
    std::ofstream(project / "Assets/Resources/UI/Form.template.json", std::ios::binary) << good;
    std::ofstream(project / "Assets/Resources/UI/Broken.template.json", std::ios::binary) << bad;
    std::vector<std::string> warnings;
    auto packed = Tools::BundlePacker::Pack({project, out, false}, warnings, &m_error);
    ASSERT_TRUE(packed) << m_error;
    ASSERT_EQ(packed->size(), 2u);
    EXPECT_EQ(warnings.size(), 1u);  // the broken one's references are not followed, as before
    for (const Tools::PackedBundle& bundle : *packed) {
        ASSERT_EQ(bundle.assets.size(), 1u);
        const bool isGood = bundle.assets[0].ends_with("Form.template.json");
        const std::string file = (out / (bundle.name + ".ab")).string();
        const std::string archive = AssetBundleUtil::ReadTextFile(file).value_or("");
        std::string error;
        // The bundle file is a zip archive, so its entries can be checked without the asset
        // loader.
        auto entries = Engine::ReadZip(archive.data(), archive.size(), error);
        ASSERT_TRUE(entries) << error;
        auto entry = entries->find("a/" + bundle.assets[0]);  // the file keeps its name
        ASSERT_NE(entry, entries->end()) << bundle.name;
        if (!isGood) {
            EXPECT_EQ(std::string(entry->second.begin(), entry->second.end()), bad);
            continue;
        }
        ASSERT_TRUE(Engine::LooksLikeCborMap(entry->second));
        auto stored = Engine::ParseCbor(entry->second, error);
        ASSERT_TRUE(stored) << error;
        // Comparing dumps also catches a change of number kind: -2 turned into a float would print
        // as -2.0.
        EXPECT_EQ(stored->dump(), Engine::ParseJson(good, error)->dump());

        Engine::AssetBundle* opened = Engine::AssetBundle::LoadFromFile(file);
        ASSERT_NE(opened, nullptr);
        auto* loaded = opened->LoadAsset<Engine::SceneObjectTemplate>("Form");
        ASSERT_NE(loaded, nullptr);
        auto fromText = Engine::SceneObjectTemplate::FromText(good, {});
        ASSERT_NE(fromText, nullptr);
        EXPECT_EQ(Engine::DumpTree(loaded->root()), Engine::DumpTree(fromText->root()));
        EXPECT_EQ(loaded->root()->transform()->Find("m_txt\u00e9")->localPosition(),
                  fromText->root()->transform()->Find("m_txt\u00e9")->localPosition());
        opened->Unload(true);
    }
}

}  // namespace
}  // namespace WukGame::Testing
