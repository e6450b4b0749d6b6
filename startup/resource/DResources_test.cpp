#include "startup/resource/DResources.h"

#include "startup/bundle/BundleTestFixture.h"
#include "engine/Template.h"
#include "startup/release/StartupHooks.h"
#include "startup/resource/ResBinFacadeResources.h"
#include "startup/resource/XResource.h"

namespace WukGame::Testing {
namespace {

std::string Template(const std::string& name) {
    return R"({"format":"template/1","root":{"name":")" + name + R"("}})";
}

class DResourcesTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        XResCacheMgr::ResetForTests();
        XResource::EnableGoPoolRecycle = false;
        DResources::RegistImp(std::make_unique<ResourcesImp>());
    }
    void TearDown() override {
        DResources::Unregist();
        XResCacheMgr::ResetForTests();
        GameCoreConfig::UseAssetBundle = false;
        BundleFixture::TearDown();
    }
    // Two windows in their own bundles sharing a common bundle, and the cache rules in a config bundle.
    void WriteUiBundles() {
        WriteFile("resources.bytes",
                  R"({"ui_login":["ui_loginwindow"],"ui_shop":["ui_shopwindow"],)"
                  R"("cfg":["config_cacheconfig_need_cache_list","config_cacheconfig_need_persist_list"]})");
        WriteFile("deps.bytes", R"({"ui_login":["ui_common"],"ui_shop":["ui_common","ui_icons"],"ui_icons":["ui_common"]})");
        for (auto [bundle, window] : {std::pair{"ui_login", "LoginWindow"}, std::pair{"ui_shop", "ShopWindow"}}) {
            Engine::BundleWriter writer(bundle);
            writer.AddAsset(window, "SceneObjectTemplate", Template(window));
            ASSERT_TRUE(writer.WriteFile(m_dir / (std::string(bundle) + ".ab")));
        }
        WriteBundle("ui_common", {{"frame", "f"}});
        WriteBundle("ui_icons", {{"gold", "g"}});
        WriteBundle("cfg", {{"need_cache_list", R"([{"asset":"UI/","time":30,"poolcnt":4}])"},
                            {"need_persist_list", "Config/\n"}});
    }
};

TEST_F(DResourcesTest, WindowsLoadFromBundlesWithEveryDependencyOnce) {
    WriteUiBundles();
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    DResources::InitCacheConfig();
    EXPECT_EQ(m_opened, (std::vector<std::string>{"cfg"}));

    m_opened.clear();
    Engine::SceneObject* login = DResources::AllocSceneObject("UI/LoginWindow", nullptr);
    Engine::SceneObject* shop = DResources::AllocSceneObject("UI/ShopWindow", nullptr);
    ASSERT_NE(login, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(login->name(), "LoginWindow");
    EXPECT_EQ(shop->name(), "ShopWindow");
    EXPECT_EQ(m_opened, (std::vector<std::string>{"ui_login", "ui_common", "ui_shop", "ui_icons"}));

    // The templates are cached now: a second window opens nothing and does not reach the bundles.
    m_opened.clear();
    AssetBundlePool::Instance()->ForceUnloadBinAssetBundle("ui_login");
    EXPECT_NE(DResources::AllocSceneObject("UI/LoginWindow", nullptr), nullptr);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(DResources::GetCacheResourceCount(), 2);
    EXPECT_EQ(DResources::GetAllAssetBundleCount(), 4);  // cfg, ui_common, ui_shop, ui_icons
    EXPECT_EQ(DResources::GetAssetBundleLoadingStackCount(), 0);
}

TEST_F(DResourcesTest, UnloadBinResourceDropsTheCacheEntryAndQueuesTheBundle) {
    WriteUiBundles();
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    DResources::InitCacheConfig();
    ASSERT_NE(DResources::AllocSceneObject("UI/LoginWindow", nullptr), nullptr);
    DResources::UnloadBinResource("UI/LoginWindow");
    EXPECT_EQ(DResources::GetCacheResourceCount(), 0);
    Tick();
    Tick();
    EXPECT_EQ(AssetBundlePool::Instance()->FindInfo("ui_login"), nullptr);
    EXPECT_NE(AssetBundlePool::Instance()->FindInfo("ui_common"), nullptr);  // held by nothing, but only queued bundles go
}

TEST_F(DResourcesTest, ConfigTablesReadThroughTheFacade) {
    WriteFile("resources.bytes", R"({"cfg_resbin":["config_resbin_goodsconfig"]})");
    WriteBundle("cfg_resbin", {{"GoodsConfig", "table bytes"}});
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    ResBinFacadeResources resources;
    KyvGame::ResBinResourceLoader loader(resources);
    auto bytes = loader.LoadBinAsset("GoodsConfig");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "table bytes");
    Tick();
    Tick();
    EXPECT_EQ(AssetBundlePool::Instance()->FindInfo("cfg_resbin"), nullptr);  // released once read
}

TEST_F(DResourcesTest, NeutralAnswersWithoutAnImplementation) {
    DResources::Unregist();
    EXPECT_EQ(DResources::AllocSceneObject("UI/LoginWindow", nullptr), nullptr);
    EXPECT_EQ(DResources::LoadTextResource("Cfg/A"), std::nullopt);
    EXPECT_EQ(DResources::GetCacheResourceCount(), 0);
    DResources::DestroyObjectByTransform(nullptr);
}

TEST_F(DResourcesTest, BuiltInResourcesOutsideBundleMode) {
    Engine::Resources::AddFile("Cfg/Text.txt", "hello");
    EXPECT_EQ(DResources::LoadTextResource("Cfg/Text"), "hello");
    EXPECT_EQ(DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("Cfg/Text"), nullptr);
    DResources::PreloadResourceAsset("");
    EXPECT_FALSE(DResources::IsUseAssetBundle());
    EXPECT_EQ(DResources::GetAllAssetBundleCount(), 0);
}

TEST_F(DResourcesTest, StreamTextStopsAtTheFirstZeroByte) {
    // On the phone the folder lies inside the package: the platform reads the file.
    ASSERT_NE(Engine::Application::streamingAssetsPath().find("://"), std::string::npos);
    std::vector<std::string> asked;
    StartupHooks::LoadStreamAssetFile = [&asked](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        asked.push_back(path);
        if (path.ends_with("/a.txt")) return std::vector<uint8_t>{'a', 'b', 0, 'c'};
        if (path.ends_with("/empty.txt")) return std::vector<uint8_t>{};
        return std::nullopt;
    };
    EXPECT_EQ(DResources::LoadStreamTextAsset("a.txt"), "ab");
    EXPECT_EQ(DResources::LoadStreamTextAsset("empty.txt"), std::nullopt);
    EXPECT_EQ(DResources::LoadStreamTextAsset("missing.txt"), std::nullopt);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], Engine::Application::streamingAssetsPath() + "/a.txt");
    StartupHooks::LoadStreamAssetFile = nullptr;
}

}  // namespace
}  // namespace WukGame::Testing
