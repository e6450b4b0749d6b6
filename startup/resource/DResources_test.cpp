/*
 * Exercises the DResources facade against small bundles and built-in files that the tests write
 * themselves. Calls on the static facade go to whichever implementation is registered, so a test
 * changes behaviour by registering another one or none, and by switching
 * GameCoreConfig::UseAssetBundle. Bundle tests follow a fixed order: write the bundles, turn
 * bundle mode on, start the loader, then read the cache rules. What was really read is judged from
 * m_opened, the list of opened bundles, which tests clear just before the step they measure.
 * Asynchronous results arrive only while frames are run, except where a test shows an answer
 * inside the call.
 */
#include "startup/resource/DResources.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "startup/bundle/BundleTestFixture.h"
#include "engine/Template.h"
#include "startup/release/StartupHooks.h"
#include "startup/resource/ResBinFacadeResources.h"
#include "startup/resource/XResource.h"
#include "engine/Scene.h"
#include "core/services/PlatformTestUtil.h"

namespace WukGame::Testing {
namespace {

// Builds template JSON whose root has nothing but a name, so the name of a created object tells
// which template it came from. Template("Gate") gives
// {"format":"template/1","root":{"name":"Gate"}}. The name is inserted unescaped, so it must not
// hold quotes or backslashes.
std::string Template(const std::string& name) {
    return R"({"format":"template/1","root":{"name":")" + name + R"("}})";
}

// The facade, the cache and the bundle switch are static and outlive a single test, so SetUp
// starts from an empty cache with a plain ResourcesImp and TearDown puts the shared state back.
// Tests may replace or remove the implementation freely in between.
class DResourcesTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        XResCacheMgr::ResetForTests();
        XResource::EnableGoPoolRecycle = false;
        DResources::RegistImp(std::make_unique<ResourcesImp>());
    }
    void TearDown() override {
        // A test stores a lambda here that captures one of its local variables by reference, so it
        // must not survive into the next test.
        DResources::IsCurrInPreload = {};
        DResources::Unregist();
        XResCacheMgr::ResetForTests();
        // Tests switch bundle mode on themselves. Without this reset the next test would begin in
        // bundle mode before it had written any bundle.
        GameCoreConfig::UseAssetBundle = false;
        BundleFixture::TearDown();
    }
    // Two windows in their own bundles sharing a common bundle, and the cache rules in a config bundle.
    void WriteUiBundles() {
        // Maps a bundle to the keys of its assets. A key is the resource path in lower case with
        // underscores for slashes: "UI/LoginWindow" is looked up as ui_loginwindow and so leads to
        // ui_login.
        WriteFile("resources.bytes",
                  R"({"ui_login":["ui_loginwindow"],"ui_shop":["ui_shopwindow"],)"
                  R"("cfg":["config_cacheconfig_need_cache_list","config_cacheconfig_need_persist_list"]})");
        // ui_common is reachable from ui_shop twice, directly and through ui_icons, and ui_login
        // needs it too. This overlap is what lets a test notice a dependency being opened more
        // than once.
        WriteFile("deps.bytes", R"({"ui_login":["ui_common"],"ui_shop":["ui_common","ui_icons"],"ui_icons":["ui_common"]})");
        for (auto [bundle, window] : {std::pair{"ui_login", "LoginWindow"}, std::pair{"ui_shop", "ShopWindow"}}) {
            Engine::BundleWriter writer(bundle);
            writer.AddAsset(window, "SceneObjectTemplate", Template(window));
            // The ASSERT macros return from the enclosing function without a value, so this helper
            // has to stay void.
            ASSERT_TRUE(writer.WriteFile(m_dir / (std::string(bundle) + ".ab")));
        }
        WriteBundle("ui_common", {{"frame", "f"}});
        WriteBundle("ui_icons", {{"gold", "g"}});
        // The "UI/" prefix covers both windows, so their templates go into the cache once loaded.
        // The tests that count cached resources or expect a load without opening a bundle depend
        // on this rule. The persist list is plain text, not JSON.
        WriteBundle("cfg", {{"need_cache_list", R"([{"asset":"UI/","time":30,"poolcnt":4}])"},
                            {"need_persist_list", "Config/\n"}});
    }
};

TEST_F(DResourcesTest, WindowsLoadFromBundlesWithEveryDependencyOnce) {
    WriteUiBundles();
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    DResources::InitCacheConfig();
    // Reading the cache rules opens the config bundle alone; no window bundle is touched before a
    // window is asked for.
    EXPECT_EQ(m_opened, (std::vector<std::string>{"cfg"}));

    m_opened.clear();
    Engine::SceneObject* login = DResources::AllocSceneObject("UI/LoginWindow", nullptr);
    Engine::SceneObject* shop = DResources::AllocSceneObject("UI/ShopWindow", nullptr);
    ASSERT_NE(login, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(login->name(), "LoginWindow");
    EXPECT_EQ(shop->name(), "ShopWindow");
    // A bundle is opened before its dependencies. The login window brings in ui_login and
    // ui_common; the shop window then adds only ui_shop and ui_icons, because ui_common is already
    // loaded.
    EXPECT_EQ(m_opened, (std::vector<std::string>{"ui_login", "ui_common", "ui_shop", "ui_icons"}));

    // The templates are cached now: a second window opens nothing and does not reach the bundles.
    m_opened.clear();
    // With the bundle forced out, a second login window that still needed it would have to open it
    // again, and that would show in m_opened.
    AssetBundlePool::Instance()->ForceUnloadBinAssetBundle("ui_login");
    EXPECT_NE(DResources::AllocSceneObject("UI/LoginWindow", nullptr), nullptr);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(DResources::GetCacheResourceCount(), 2);
    // Five bundles were opened in all, cfg and the four for the windows, and ui_login was just
    // forced out: 5 - 1 = 4.
    EXPECT_EQ(DResources::GetAllAssetBundleCount(), 4);  // cfg, ui_common, ui_shop, ui_icons
    EXPECT_EQ(DResources::GetAssetBundleLoadingStackCount(), 0);
}

// Leaving a battle sweeps the unused assets: a cached template stays and serves the next window without a
// bundle read.
TEST_F(DResourcesTest, CachedTemplatesOutliveTheSweepOfUnusedAssets) {
    WriteUiBundles();
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    DResources::InitCacheConfig();
    Engine::SceneObject* login = DResources::AllocSceneObject("UI/LoginWindow", nullptr);
    ASSERT_NE(login, nullptr);
    // Once the only instance is gone, no scene object uses the template, so the cache is what must
    // keep it through the sweep.
    Engine::DestroyImmediate(login);
    // Removing the bundle as well means a template lost in the sweep could come back only by
    // opening ui_login, which the empty m_opened below rules out.
    AssetBundlePool::Instance()->ForceUnloadBinAssetBundle("ui_login");
    DResources::UnloadUnusedAssets();
    Tick();
    m_opened.clear();
    ASSERT_NE(DResources::AllocSceneObject("UI/LoginWindow", nullptr), nullptr);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(XResCacheMgr::Instance().IsResourceCached("UI/LoginWindow"));
}

TEST_F(DResourcesTest, UnloadBinResourceDropsTheCacheEntryAndQueuesTheBundle) {
    WriteUiBundles();
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    DResources::InitCacheConfig();
    ASSERT_NE(DResources::AllocSceneObject("UI/LoginWindow", nullptr), nullptr);
    DResources::UnloadBinResource("UI/LoginWindow");
    EXPECT_EQ(DResources::GetCacheResourceCount(), 0);
    // The bundle is queued by the unload rather than closed within the call, so the pool gets two
    // ticks before ui_login is expected to be gone.
    Tick();
    Tick();
    EXPECT_EQ(AssetBundlePool::Instance()->FindInfo("ui_login"), nullptr);
    EXPECT_NE(AssetBundlePool::Instance()->FindInfo("ui_common"), nullptr);  // held by nothing, but only queued bundles go
}

TEST_F(DResourcesTest, ConfigTablesReadThroughTheFacade) {
    // This test needs no windows or cache rules, so it writes its own resource map with a single
    // table. The loader is asked for "GoodsConfig" alone, while the key in the map carries the
    // config_resbin_ prefix.
    WriteFile("resources.bytes", R"({"cfg_resbin":["config_resbin_goodsconfig"]})");
    WriteBundle("cfg_resbin", {{"GoodsConfig", "table bytes"}});
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    ResBinFacadeResources resources;
    KyvGame::ResBinResourceLoader loader(resources);
    // Counted after the loader has started and before the table is read, so an equal count
    // afterwards means that the read left no asset behind.
    const size_t assetsBefore = Engine::Resources::LoadedAssetCount();
    auto bytes = loader.LoadBinAsset("GoodsConfig");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "table bytes");
    // The text asset is unloaded as soon as its bytes are copied.
    EXPECT_EQ(Engine::Resources::LoadedAssetCount(), assetsBefore);
    Tick();
    Tick();
    EXPECT_EQ(AssetBundlePool::Instance()->FindInfo("cfg_resbin"), nullptr);  // released once read
}

TEST_F(DResourcesTest, AsynchronousWindowsFromBundles) {
    WriteUiBundles();
    GameCoreConfig::UseAssetBundle = true;
    InitLoader();
    DResources::InitCacheConfig();
    m_opened.clear();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    // The position differs from the world origin, so the check below can tell a window placed at
    // its parent from one left at zero.
    parent->transform()->SetPosition({1, 2, 3});
    Engine::SceneObject* login = nullptr;
    DResources::AllocSceneObjectAsync("UI/LoginWindow", [&](Engine::SceneObject* go) { login = go; }, parent->transform());
    // The template is not cached yet, so the callback must not have run inside the call. The
    // window arrives only during the frames that RunUntil drives.
    EXPECT_EQ(login, nullptr);
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }, 30));
    EXPECT_EQ(login->name(), "LoginWindow");
    EXPECT_EQ(login->transform()->parent(), parent->transform());
    EXPECT_EQ(login->transform()->position(), (Engine::Vector3{1, 2, 3}));  // the parent's origin
    // The asynchronous path opens the same bundles in the same order as the synchronous one. cfg
    // is absent because the list was cleared after the rules were read.
    EXPECT_EQ(m_opened, (std::vector<std::string>{"ui_login", "ui_common"}));

    // Cached now: the load answers before the call returns.
    Engine::Object* cached = nullptr;
    DResources::LoadResourceAssetAsync("UI/LoginWindow", Engine::TypeOf<Engine::SceneObjectTemplate>(),
                                       [&](Engine::Object* asset) { cached = asset; });
    EXPECT_NE(cached, nullptr);

    // A parent destroyed before the template arrives gets no instance and no callback.
    bool called = false;
    Engine::SceneObject* doomed = Engine::SceneObject::Create("Doomed");
    DResources::AllocSceneObjectAsync("UI/ShopWindow", [&](Engine::SceneObject*) { called = true; }, doomed->transform());
    // The parent is destroyed while the request is still pending, before any frame has run for it.
    Engine::Destroy(doomed);
    RunFrames(20);
    EXPECT_FALSE(called);
    // The template's root is named ShopWindow, so an instance made without a callback would still
    // be found by that name.
    EXPECT_EQ(Engine::SceneObject::Find("ShopWindow"), nullptr);

    // A cancelled bundle load still fills the cache but does not call back.
    DResources::UnloadBinResource("UI/ShopWindow");
    BAsyncOper oper;
    oper.Begin();
    called = false;
    DResources::LoadResourceAssetAsync("UI/ShopWindow", Engine::TypeOf<Engine::SceneObjectTemplate>(),
                                       [&](Engine::Object*) { called = true; }, &oper);
    // One frame passes before the cancel, so that the request has had a chance to start. The
    // handle is passed by address and therefore has to outlive the frames that follow.
    RunFrames(1);
    oper.Cancel();
    RunFrames(20);
    EXPECT_FALSE(called);
    EXPECT_TRUE(XResCacheMgr::Instance().IsResourceCached("UI/ShopWindow"));
}

TEST_F(DResourcesTest, BuiltInAsynchronousLoadsRunTheLimitPlusOne) {
    for (int i = 0; i < 7; ++i) Engine::Resources::AddFile("Cfg/T" + std::to_string(i) + ".txt", "t");
    // Registering the prefix is what gets these files cached: all seven are counted in the cache
    // at the end, although every number in the rule is zero.
    XResCacheMgr::Instance().RegCacheResPath("Cfg/", 0, 0, 0, 0);
    int done = 0;
    for (int i = 0; i < 7; ++i)
        DResources::LoadResourceAssetAsync("Cfg/T" + std::to_string(i), Engine::TypeOf<Engine::TextAsset>(),
                                           [&](Engine::Object* asset) { done += asset != nullptr; });
    Tick();
    // Seven loads were requested. After one tick six are running and one still waits, which is a
    // limit of five plus one.
    EXPECT_EQ(ResourceInst::Instance()->LoadingCount(), 6);
    ASSERT_TRUE(RunUntil([&] { return done == 7; }, 20));
    EXPECT_EQ(DResources::GetCacheResourceCount(), 7);

    // A cancelled load is not cached and not called back.
    Engine::Resources::AddFile("Cfg/Late.txt", "l");
    BAsyncOper oper;
    oper.Begin();
    bool called = false;
    DResources::LoadResourceAssetAsync("Cfg/Late", Engine::TypeOf<Engine::TextAsset>(),
                                       [&](Engine::Object*) { called = true; }, &oper);
    // Cancelled before any frame has run. Unlike the cancelled bundle load in the test above,
    // which still fills the cache, this one must leave no entry.
    oper.Cancel();
    RunFrames(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(XResCacheMgr::Instance().IsResourceCached("Cfg/Late"));
}

// Every asynchronous creation form reaches one of the two of the implementation with its parent,
// placement, enable flag (true when not given) and handle (none when not given).
TEST_F(DResourcesTest, EveryAsynchronousCreationFormReachesTheImplementation) {
    // One recorded request. The flag placed tells which of the two virtual overloads was reached,
    // since a placement at the origin with no rotation would otherwise look the same as no
    // placement.
    struct Call {
        Engine::Transform* parent = nullptr;
        bool placed = false;
        Engine::Vector3 pos{};
        Engine::Quaternion rot = Engine::Quaternion::identity();
        bool initEnable = false;
        const BAsyncOper* oper = nullptr;
    };
    // Overrides both creation overloads so that nothing is loaded or created; the arguments are
    // only stored for comparison.
    struct Recording : ResourcesImp {
        void AllocSceneObjectAsync(const std::string&, ResSceneObjectLoaded, Engine::Transform* parent, bool initEnable,
                                   const BAsyncOper* oper) override {
            calls.push_back({parent, false, {}, Engine::Quaternion::identity(), initEnable, oper});
        }
        void AllocSceneObjectAsync(const std::string&, ResSceneObjectLoaded, Engine::Transform* parent,
                                   Engine::Vector3 pos, Engine::Quaternion rot, bool initEnable,
                                   const BAsyncOper* oper) override {
            calls.push_back({parent, true, pos, rot, initEnable, oper});
        }
        std::vector<Call> calls;
    };
    auto owned = std::make_unique<Recording>();
    // The reference is taken before ownership moves to the facade. Moving a unique_ptr leaves the
    // object where it is, so imp stays valid until another implementation is registered or this
    // one is removed.
    Recording& imp = *owned;
    DResources::RegistImp(std::move(owned));
    Engine::Transform* parent = Engine::SceneObject::Create("Parent")->transform();
    BAsyncOper oper;
    const Engine::Vector3 pos{1, 2, 3};
    const Engine::Quaternion rot = Engine::Quaternion::Euler(0, 90, 0);
    const auto none = [](Engine::SceneObject*) {};
    DResources::AllocSceneObjectAsync("A", none);
    DResources::AllocSceneObjectAsync("A", none, &oper);
    DResources::AllocSceneObjectAsync("A", none, parent);
    DResources::AllocSceneObjectAsync("A", none, parent, &oper);
    DResources::AllocSceneObjectAsync("A", none, parent, false, &oper);
    DResources::AllocSceneObjectAsync("A", none, parent, pos, rot, &oper);
    DResources::AllocSceneObjectAsync("A", none, parent, pos, rot, false, &oper);
    // This form takes a direction to look along instead of a rotation, and must arrive as the same
    // quaternion as the Euler(0, 90, 0) above.
    DResources::AllocSceneObjectAsync("A", none, parent, pos, Engine::Vector3{1, 0, 0}, &oper);
    // The rows stand in the same order as the calls above, because they are compared by index. A
    // new form needs its row at the matching place.
    const Call expected[] = {
        {nullptr, false, {}, Engine::Quaternion::identity(), true, nullptr},
        {nullptr, false, {}, Engine::Quaternion::identity(), true, &oper},
        {parent, false, {}, Engine::Quaternion::identity(), true, nullptr},
        {parent, false, {}, Engine::Quaternion::identity(), true, &oper},
        {parent, false, {}, Engine::Quaternion::identity(), false, &oper},
        {parent, true, pos, rot, true, &oper},
        {parent, true, pos, rot, false, &oper},
        {parent, true, pos, rot, true, &oper},  // looking along +x is a quarter turn about y
    };
    // Stops the test on a different count, since the loop reads expected with the index of the
    // recorded calls.
    ASSERT_EQ(imp.calls.size(), std::size(expected));
    for (size_t i = 0; i < imp.calls.size(); ++i) {
        const Call& c = imp.calls[i];
        const Call& e = expected[i];
        EXPECT_EQ(c.parent, e.parent) << i;
        EXPECT_EQ(c.placed, e.placed) << i;
        EXPECT_TRUE(c.pos == e.pos) << i;
        EXPECT_TRUE(c.rot == e.rot) << i;
        EXPECT_EQ(c.initEnable, e.initEnable) << i;
        EXPECT_EQ(c.oper, e.oper) << i;
    }
}

TEST_F(DResourcesTest, NeutralAnswersWithoutAnImplementation) {
    DResources::Unregist();
    bool loaded = false, preloaded = false, created = false;
    // The flag turns true only if the callback runs and receives null, so a missing callback fails
    // as surely as a wrong asset.
    DResources::LoadResourceAssetAsync("UI/LoginWindow", Engine::TypeOf<Engine::Object>(),
                                       [&](Engine::Object* asset) { loaded = asset == nullptr; });
    DResources::PreloadResourceAssetAsync("UI/LoginWindow", [&] { preloaded = true; });
    DResources::AllocSceneObjectAsync("UI/LoginWindow", [&](Engine::SceneObject*) { created = true; });
    // No frame has run yet, so the load and the preload must have answered within their calls.
    // Callers waiting on either are released even without an implementation, whereas the creation
    // form stays silent.
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(preloaded);
    RunFrames(3);
    EXPECT_FALSE(created);
    EXPECT_EQ(DResources::AllocSceneObject("UI/LoginWindow", nullptr), nullptr);
    EXPECT_EQ(DResources::LoadTextResource("Cfg/A"), std::nullopt);
    EXPECT_EQ(DResources::GetCacheResourceCount(), 0);
    // There is no result to check; the call just has to return for a null transform with no
    // implementation behind it.
    DResources::DestroyObjectByTransform(nullptr);
}

TEST_F(DResourcesTest, EditorRunsOfTheWebBuildLoadOnlyPreloadedPathsAtOnce) {
    Engine::Resources::AddFile("UI/Gate.template.json", Template("Gate"));
    std::set<std::string> preloaded;
    // The lambda looks into the live set, so inserting or clearing paths below changes the answer
    // without assigning it again.
    DResources::IsCurrInPreload = [&preloaded](const std::string& path) { return preloaded.count(path) > 0; };
    DPlatform::Unregist();
    DPlatform::RegistImp(std::make_unique<FixedPlatform>(PlatformKind{.editor = true, .web = true}));
    // The file exists and could be read, yet the synchronous load gives null, because the path is
    // not preloaded and this is an editor run of the web build without bundles.
    EXPECT_EQ(DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("UI/Gate"), nullptr);
    EXPECT_EQ(DResources::AllocSceneObject("UI/Gate", nullptr), nullptr);
    // Nothing else changes between the refused loads and the successful ones, so the preload set
    // alone decides.
    preloaded.insert("UI/Gate");
    EXPECT_NE(DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("UI/Gate"), nullptr);
    Engine::SceneObject* made = DResources::AllocSceneObject("UI/Gate", nullptr);
    ASSERT_NE(made, nullptr);
    DResources::DestroyObject(made);
    // Bundles in use, or a run outside the editor, load at once whatever the preload set holds.
    preloaded.clear();
    GameCoreConfig::UseAssetBundle = true;
    // Only the permission is asked for here, as this test starts no bundle loader. The editor and
    // web flags are still set and the set is empty, so bundle mode is what turns the answer to
    // true.
    EXPECT_TRUE(DResources::IsCanSyncLoad("UI/Gate"));
    GameCoreConfig::UseAssetBundle = false;
    DPlatform::Unregist();
    // Still the web build, but outside the editor: the same path loads with an empty preload set
    // and bundle mode off.
    DPlatform::RegistImp(std::make_unique<FixedPlatform>(PlatformKind{.web = true}));
    EXPECT_NE(DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("UI/Gate"), nullptr);
    // Without the platform's preload set nothing counts as preloaded.
    DPlatform::Unregist();
    DPlatform::RegistImp(std::make_unique<FixedPlatform>(PlatformKind{.editor = true, .web = true}));
    DResources::IsCurrInPreload = {};
    EXPECT_FALSE(DResources::IsCanSyncLoad("UI/Gate"));
    DPlatform::Unregist();  // the fixture runs without a platform
}

TEST_F(DResourcesTest, BuiltInResourcesOutsideBundleMode) {
    Engine::Resources::AddFile("Cfg/Text.txt", "hello");
    EXPECT_EQ(DResources::LoadTextResource("Cfg/Text"), "hello");
    // The path exists but holds text. Asking for another type gives null rather than the wrong
    // asset.
    EXPECT_EQ(DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("Cfg/Text"), nullptr);
    Engine::Resources::AddFile("Media/Mixer.mixer.json", std::string_view(R"({"root":{"name":"Master"}})"));
    EXPECT_NE(DResources::LoadAudioMixer("Media/Mixer"), nullptr);
    EXPECT_EQ(DResources::LoadAudioMixer("Cfg/Text"), nullptr);
    // An empty path must be tolerated; the step passes by returning.
    DResources::PreloadResourceAsset("");
    EXPECT_FALSE(DResources::IsUseAssetBundle());
    EXPECT_EQ(DResources::GetAllAssetBundleCount(), 0);
}

TEST_F(DResourcesTest, EditorToolsLoadBuiltInsWithoutCacheOrPool) {
    // Registering replaces the implementation from SetUp, so no Unregist is needed in between.
    DResources::RegistImp(std::make_unique<EditorNotRunResourcesImp>());
    Engine::Resources::AddFile("UI/Tool.template.json", Template("Tool"));
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* tool = DResources::AllocSceneObject("UI/Tool", parent->transform());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->transform()->parent(), parent->transform());
    bool preloaded = false, loaded = false;
    DResources::PreloadResourceAssetAsync("UI/Tool", [&] { preloaded = true; });
    DResources::LoadResourceAssetAsync("UI/Tool", Engine::TypeOf<Engine::Object>(),
                                       [&](Engine::Object* asset) { loaded = asset == nullptr; });
    RunFrames(2);
    // This implementation drops the preload callback but answers the asynchronous load with null.
    // That differs from having no implementation, where the preload does call back, so code
    // waiting for a preload must not count on it here.
    EXPECT_FALSE(preloaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(DResources::GetCacheResourceCount(), 0);
}

TEST_F(DResourcesTest, StreamTextStopsAtTheFirstZeroByte) {
    // On the phone the folder lies inside the package: the platform reads the file.
    ASSERT_NE(Engine::Application::streamingAssetsPath().find("://"), std::string::npos);
    std::vector<std::string> asked;
    // Covers three outcomes: bytes with a zero inside, a file that exists but is empty, and no
    // file. The facade reports the last two alike, as no text.
    StartupHooks::LoadStreamAssetFile = [&asked](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        asked.push_back(path);
        if (path.ends_with("/a.txt")) return std::vector<uint8_t>{'a', 'b', 0, 'c'};
        if (path.ends_with("/empty.txt")) return std::vector<uint8_t>{};
        return std::nullopt;
    };
    // The bytes are a, b, 0, c. Text ends before the zero, so the c is dropped and "ab" remains.
    EXPECT_EQ(DResources::LoadStreamTextAsset("a.txt"), "ab");
    EXPECT_EQ(DResources::LoadStreamTextAsset("empty.txt"), std::nullopt);
    EXPECT_EQ(DResources::LoadStreamTextAsset("missing.txt"), std::nullopt);
    // One hook call for each of the three loads; the check also guards the index used next.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], Engine::Application::streamingAssetsPath() + "/a.txt");
    // The facade asks its implementation for the text, and gives none without one.
    struct OwnText : ResourcesImp {
        std::optional<std::string> LoadStreamTextAsset(const std::string& path) override { return "own " + path; }
    };
    DResources::RegistImp(std::make_unique<OwnText>());
    EXPECT_EQ(DResources::LoadStreamTextAsset("a.txt"), "own a.txt");
    DResources::RegistImp(std::make_unique<EditorNotRunResourcesImp>());
    EXPECT_EQ(DResources::LoadStreamTextAsset("a.txt"), "ab");
    DResources::Unregist();
    // The hook is still set and would deliver the file, so this shows that it is reached only
    // through a registered implementation.
    EXPECT_EQ(DResources::LoadStreamTextAsset("a.txt"), std::nullopt);
    DResources::RegistImp(std::make_unique<ResourcesImp>());
    // The hook holds a reference to the local list asked, and TearDown does not clear it, so it
    // has to be removed before the test ends.
    StartupHooks::LoadStreamAssetFile = nullptr;
}

TEST_F(DResourcesTest, CurvesLoadFromTheirDataAssetsAtOnceOrLater) {
    Engine::Resources::AddFile("Curve/Jump.asset.json",
                               std::string_view(R"({"$type":"AnimCurveAsset","m_curve":{"keys":[{"time":0,"value":2},{"time":1,"value":4}]}})"));
    Engine::Resources::AddFile("Curve/Other.txt", std::string_view("not a curve"));
    auto curve = DResources::LoadAnimationCurve("Curve/Jump");
    ASSERT_TRUE(curve);
    EXPECT_FLOAT_EQ(curve->Evaluate(1), 4);
    // A file of another type and a missing file give the same empty result.
    EXPECT_FALSE(DResources::LoadAnimationCurve("Curve/Other"));
    EXPECT_FALSE(DResources::LoadAnimationCurve("Curve/None"));

    std::vector<float> seen;
    // The curve is evaluated inside the callback and only the number is kept, so the test does not
    // depend on how long the pointer stays valid. -1 stands for null and cannot be mistaken for
    // the key values 2 and 4.
    DResources::LoadAnimationCurveAsync("Curve/Jump", [&](const Engine::AnimationCurve* c) { seen.push_back(c ? c->Evaluate(0) : -1); });
    DResources::LoadAnimationCurveAsync("Curve/None", [&](const Engine::AnimationCurve* c) { seen.push_back(c ? c->Evaluate(0) : -1); });
    EXPECT_TRUE(RunUntil([&] { return seen.size() == 2; }, 10));
    // The test does not fix which of the two requests answers first. Sorting makes the comparison
    // independent of that: -1 for the missing curve, then 2 for the value at time 0.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<float>{-1, 2}));
    DResources::Unregist();
    bool called = false;
    DResources::LoadAnimationCurveAsync("Curve/Jump", [&](const Engine::AnimationCurve* c) { called = c == nullptr; });
    EXPECT_TRUE(called) << "without an implementation: null at once";
}

TEST_F(DResourcesTest, XResourceForwardsToTheCacheAndThePool) {
    // The second argument comes back as the cache time, 5, and the third as the pool limit, 3, for
    // any path under the prefix such as "Fx/Hit".
    XResource::RegCacheResPath("Fx/", 5, 3, 0, 0);
    XResource::RegPersistResPath({"Keep/"});
    int cacheTime = 0;
    EXPECT_TRUE(XResCacheMgr::Instance().IsNeedCache("Fx/Hit", cacheTime));
    EXPECT_EQ(cacheTime, 5);
    EXPECT_EQ(XResCacheMgr::Instance().GetMaxGoPoolCnt("Fx/Hit"), 3);
    // A persistent path counts as cached too, without a cache rule of its own. The time it reports
    // is not checked.
    EXPECT_TRUE(XResCacheMgr::Instance().IsNeedCache("Keep/A", cacheTime));
    // The pool settings are static and TearDown does not reset them, so the wait time is saved
    // here and put back below.
    const float wait = XResource::PoolWaitReuseTime;
    XResource::SetPoolWaitReuseTime(1.5f);
    XResource::SetPoolCacheFreeEnable(true);
    EXPECT_FLOAT_EQ(XResource::PoolWaitReuseTime, 1.5f);
    EXPECT_TRUE(XResource::PoolCacheFreeEnable);
    XResource::SetPoolWaitReuseTime(wait);
    XResource::SetPoolCacheFreeEnable(false);
    XResource::SetLogWhenPoolFull(false);
    EXPECT_FALSE(XResource::LogWhenPoolFull());
}

}  // namespace
}  // namespace WukGame::Testing
