/*
 * Runs the bundle loader end to end against small bundles and list files that the tests write into
 * a scratch folder. A test writes its files, calls InitLoader, then loads and checks the asset,
 * the order of opens, the holders kept in the pool or the web requests that went out. Loader,
 * pool, file manager and GameCoreConfig are reached through singletons and statics, so the order
 * of setup matters: list files and the custom file system come before InitLoader, the web flag
 * after it. The web tests swap in a driver that hands out server addresses and a scripted
 * transport that answers them.
 */
#include "startup/bundle/AssetBundleLoader.h"

#include "startup/bundle/BundleTestFixture.h"

#include <iterator>

#include "core/app/BLogger.h"
#include "core/app/LogHandlers.h"
#include "engine/WebRequest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScriptedWebTransport.h"

namespace WukGame::Testing {
namespace {

// Adds a small diamond of dependencies to the shared fixture, which supplies the folder m_dir and
// the list m_opened of bundle names in the order they were opened.
class AssetBundleLoaderTest : public BundleFixture {
protected:
    // r depends on a and b, a on c, b on c.
    void WriteDependencyTree() {
        // Assets are listed under flattened lower-case names, so a load of "UI/Main" finds
        // "ui_main" here and with it bundle r, where the asset itself is called "main".
        WriteFile("resources.bytes", R"({"r":["ui_main"],"a":["ui_a"]})");
        // c is listed under both a and b, so a load of r reaches it twice and shows whether shared
        // dependencies are opened and counted correctly.
        WriteFile("deps.bytes", R"({"r":["a","b"],"a":["c"],"b":["c"]})");
        WriteFile("shader_path_info.bytes", "{}");
        WriteBundle("r", {{"main", "main text"}});
        WriteBundle("a", {{"a", "a text"}});
        WriteBundle("b", {{"b", "b text"}});
        WriteBundle("c", {{"c", "c text"}});
    }
};

// Traces one load through the diamond: r opens first, then a, then a's dependency c, and b last.
// When b asks for c it is already open, which is why four names are expected and not five.
TEST_F(AssetBundleLoaderTest, OpensEachBundleOnceDepthFirst) {
    WriteDependencyTree();
    AssetBundleLoader* loader = InitLoader();
    auto* asset = loader->LoadResource<Engine::TextAsset>("UI/Main", true);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text(), "main text");
    EXPECT_EQ(m_opened, (std::vector<std::string>{"r", "a", "c", "b"}));

    // After the load each dependency is held by its dependents, and only r is unused.
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    // The load's own stack reference on r is dropped once the load ends, and no bundle depends on
    // r, so its count is back to 0. a keeps r as its holder, and c keeps a and b in the order in
    // which they took their references.
    EXPECT_EQ(pool.FindInfo("r")->RefCnt(), 0);
    EXPECT_EQ(pool.FindInfo("a")->m_referedBy, (std::vector<std::string>{"r"}));
    EXPECT_EQ(pool.FindInfo("c")->m_referedBy, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(pool.IsInUnusedSet("r"));
    EXPECT_FALSE(pool.IsInUnusedSet("c"));

    // A second load opens nothing.
    m_opened.clear();
    // r sits in the unused set at this point but is still registered, so the load finds it there
    // instead of opening the file again.
    EXPECT_NE(loader->LoadResource<Engine::TextAsset>("UI/Main", true), nullptr);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(loader->IsAllDependAbLoaded("r"));
}

// A lost dependency costs a warning, not the load: r still opens and gives its asset, while the
// dependency check on r reports false because c lies below it.
TEST_F(AssetBundleLoaderTest, MissingDependencyStillLoadsTheAsset) {
    WriteDependencyTree();
    // c.ab goes while deps.bytes still names it, so the loader learns of the gap when it tries to
    // open the file.
    std::filesystem::remove(m_dir / "c.ab");
    AssetBundleLoader* loader = InitLoader();
    BLogger::SetLogHandler(std::make_unique<EngineLogHandler>());
    BLogger::SetLevel(31);
    Engine::Testing::LogCapture log;
    EXPECT_NE(loader->LoadResource<Engine::TextAsset>("UI/Main", true), nullptr);
    EXPECT_FALSE(loader->IsAllDependAbLoaded("r"));
    // The missing bundle is named once, by its first dependent.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "dependency c of a not opened")) << log.Text();
    EXPECT_FALSE(log.Contains("dependency c of b")) << log.Text();
    // The level was set through a static call, so it is put back before the next test runs.
    BLogger::SetLevel(0);
}

// Covers a different cause of failure with each load: a loader that is not initialised, a name in
// no list, a listed name whose bundle file is missing, and a path that continues past a listed
// one. The answer is null in each case.
TEST_F(AssetBundleLoaderTest, FailuresGiveNone) {
    WriteDependencyTree();
    std::filesystem::remove(m_dir / "a.ab");
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    EXPECT_EQ(loader->LoadResource("UI/Main", Engine::TypeOf<Engine::Object>(), true), nullptr);  // not initialised
    InitLoader();
    EXPECT_EQ(loader->LoadResource("UI/Nobody", Engine::TypeOf<Engine::Object>(), true), nullptr);
    EXPECT_EQ(loader->LoadResource("UI/A", Engine::TypeOf<Engine::Object>(), true), nullptr);  // its bundle is gone
    EXPECT_EQ(loader->LoadResource("UI/Main/Other", Engine::TypeOf<Engine::Object>(), true), nullptr);
    // ui_a is still listed under bundle a, so the false answer comes from the missing file a.ab
    // and not from the list.
    EXPECT_FALSE(loader->IsResourceAbExist("UI/A"));
    EXPECT_TRUE(loader->IsResourceAbExist("UI/Main"));
}

// The result has one slot per name in resources_dir.bytes, in that order. "none" is listed but not
// in the bundle, so slot 1 is null and gem stays in slot 2; callers can match results to names by
// index.
TEST_F(AssetBundleLoaderTest, LoadAllResourceFollowsTheNameList) {
    WriteFile("resources.bytes", R"({"icons":["ui_icons"]})");
    WriteFile("resources_dir.bytes", R"({"icons":["gold","none","gem"]})");
    WriteBundle("icons", {{"gold", "G"}, {"gem", "E"}});
    AssetBundleLoader* loader = InitLoader();
    auto all = loader->LoadAllResource("UI/Icons", Engine::TypeOf<Engine::TextAsset>());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 3u);
    EXPECT_NE((*all)[0], nullptr);
    EXPECT_EQ((*all)[1], nullptr);
    EXPECT_NE((*all)[2], nullptr);
}

TEST_F(AssetBundleLoaderTest, ShadersAreCachedIncludingMisses) {
    // Maps the asset name inside the shader bundle to the name that FindShader is asked for, here
    // "glow" to "FX/Glow".
    WriteFile("shader_path_info.bytes", R"({"glow":"FX/Glow"})");
    Engine::BundleWriter shaders("xgame_shader");
    shaders.AddAsset("glow", "Shader", R"({"name":"FX/Glow"})");
    ASSERT_TRUE(shaders.WriteFile(m_dir / "xgame_shader.ab"));
    GameCoreConfig::InitWarmupShader = false;
    AssetBundleLoader* loader = InitLoader();
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    ASSERT_NE(pool.FindInfo("xgame_shader"), nullptr);
    // The pool marks the shader bundle persistent by its name, without a caller asking for it.
    EXPECT_TRUE(pool.FindInfo("xgame_shader")->m_persist);
    EXPECT_NE(loader->FindShader("FX/Glow"), nullptr);
    // Asked once while the bundle is open, so that the miss itself is remembered and can be
    // checked again below.
    EXPECT_EQ(loader->FindShader("FX/Unknown"), nullptr);
    // Even with the bundle gone the answers come from the cache.
    pool.ForceUnloadBinAssetBundle("xgame_shader");
    EXPECT_NE(loader->FindShader("FX/Glow"), nullptr);
    EXPECT_EQ(loader->FindShader("FX/Unknown"), nullptr);
}

// With the web flag on, a synchronous load gives null before a file is touched, as the empty
// m_opened shows. The flag is set after InitLoader so that the lists are read in the ordinary way
// first.
TEST_F(AssetBundleLoaderTest, WebGLRefusesSynchronousOpens) {
    WriteDependencyTree();
    AssetBundleLoader* loader = InitLoader();
    GameCoreConfig::SetRunWebGL(true);
    EXPECT_EQ(loader->LoadResource("UI/Main", Engine::TypeOf<Engine::Object>(), true), nullptr);
    EXPECT_TRUE(m_opened.empty());
}

// Opens the same encrypted file twice, first through the asynchronous opener and then through the
// loader's synchronous load, since both have to decode it.
TEST_F(AssetBundleLoaderTest, EncryptedBundleIsDecodedOnBothOpenPaths) {
    // The list names the file with its extension, which is also how IsAbFileEncrypt is asked,
    // while the load calls use the bare bundle name.
    WriteFile("enc_list.bytes", R"(["secret.ab", "", 4])");
    WriteFile("resources.bytes", R"({"secret":["cfg_secret"]})");
    WriteBundle("secret", {{"secret", "hidden"}}, /*encrypt=*/true);
    AssetBundleLoader* loader = InitLoader();
    EXPECT_TRUE(AssetBundleEncMgr::Instance().IsAbFileEncrypt("secret.ab"));

    AssetBundleWWWLoader opener;
    opener.Init();
    std::string url;
    auto request = opener.StartAsyncLoad("secret", url);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(url, (m_dir / "secret.ab").string());
    EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, 10));
    ASSERT_NE(request->assetBundle(), nullptr);
    EXPECT_TRUE(request->assetBundle()->Contains("secret"));
    EXPECT_EQ(request->error(), "");
    // The opener works outside the pool, so the test has to let go of this bundle itself before
    // the loader opens the same file.
    request->assetBundle()->Unload(false);

    auto* asset = loader->LoadResource<Engine::TextAsset>("Cfg/Secret", true);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text(), "hidden");
}

// No enc_list.bytes is written here, and the bundle opens without decoding.
TEST_F(AssetBundleLoaderTest, WithoutListsEveryBundleIsPlain) {
    WriteDependencyTree();
    InitLoader();
    EXPECT_FALSE(AssetBundleEncMgr::Instance().IsAbFileEncrypt("r.ab"));
    AssetBundleWWWLoader opener;
    opener.Init();
    std::string url;
    auto request = opener.StartAsyncLoad("r", url);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, 10));
    EXPECT_NE(request->assetBundle(), nullptr);
    EXPECT_EQ(request->error(), "");
    // A name without a file gives no request at all, so callers have to check for null before they
    // wait on the result.
    EXPECT_EQ(opener.StartAsyncLoad("nobody", url), nullptr);
}

// A web build's transport that fetches with its own marker and counts what it is asked.
class MarkingHandler final : public IWebRequestABHandle {
public:
    // The suffix makes the handler's requests distinguishable in the transport's log from those
    // the engine sends for the same bundle.
    std::unique_ptr<Engine::WebRequest> GetEngineWebRequest(const std::string& url) override {
        ++requests;
        return Engine::WebRequest::Get(url + "?handler");
    }
    // Opens the bytes anew on every call, so the count also shows how often the caller asks for
    // the bundle.
    Engine::AssetBundle* GetReqAssetBundle(Engine::WebRequest& request) override {
        ++bundles;
        return Engine::AssetBundle::LoadFromMemory(request.data());
    }
    // Passes the unload on to the bundle, as the pool leaves the unloading to the handler when one
    // is installed.
    void UnloadAssetBundle(Engine::AssetBundle* bundle, bool unloadAll) override {
        ++unloads;
        bundle->Unload(unloadAll);
    }
    std::string TypeName() const override { return "MarkingHandler"; }
    int requests = 0, bundles = 0, unloads = 0;
};

// The bundle folder as the web build sees it: every file at an address of the web server.
class WebAddressDriver final : public VfsLocalFsDriver {
public:
    using VfsLocalFsDriver::VfsLocalFsDriver;
    std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash) override {
        // The base driver is asked first so that a file missing from the folder still gives no
        // address; the local path it returns is then replaced.
        if (!VfsLocalFsDriver::GetWWWPath(fileName, hash)) return std::nullopt;
        return "http://cdn/ab/" + fileName;
    }
};

TEST_F(AssetBundleLoaderTest, TheWebBuildDownloadsBundlesThroughItsHandler) {
    WriteBundle("w", {{"w", "web"}});
    std::ifstream in(m_dir / "w.ab", std::ios::binary);
    // The archive is read back from disk so that the scripted server can answer with the very
    // bytes of the bundle.
    std::string archive((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string folder = m_dir.string() + "/";
    // The folder is captured by value because the factory is stored and called later.
    AssetBundleFileMgr::Instance().RegCustomCreateVfs([folder] {
        auto vfs = std::make_unique<VfsSystem>();
        vfs->AddVfsDriver(std::make_unique<WebAddressDriver>(folder));
        return vfs;
    });
    Engine::Testing::ScriptedWebTransport::Answer answer;
    answer.body = archive;
    const std::string path = "http://cdn/ab/w.ab";
    web()->Script(path, answer);
    // Both addresses are scripted, since the engine's download asks for the plain one and the
    // handler for the one with the suffix.
    web()->Script(path + "?handler", answer);
    AssetBundleLoader* loader = InitLoader();
    GameCoreConfig::SetRunWebGL(true);

    // The engine's download, opened from the bytes once.
    AssetBundleWWWLoader opener;
    opener.Init();
    std::string url;
    auto request = opener.StartAsyncLoad("w", url);
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(RunUntil([&] { return request->isDone(); }, 10));
    ASSERT_NE(request->assetBundle(), nullptr) << request->error();
    // Asking twice has to give the same object; the bytes are not opened a second time.
    EXPECT_EQ(request->assetBundle(), request->assetBundle());
    EXPECT_TRUE(request->assetBundle()->Contains("w"));
    ASSERT_FALSE(web()->requests().empty());
    // The opener was given no handler, so the plain address is the one requested.
    EXPECT_EQ(web()->requests().back().url, path);
    request->assetBundle()->Unload(false);

    // The handler's request and bundle; the pool unloads through it too.
    MarkingHandler handler;
    loader->SetCustomHandler(&handler);
    Engine::AssetBundle* opened = nullptr;
    loader->StartLoadAssetBundleAsync("w", {}, [&](const std::string&, Engine::AssetBundle* b) { opened = b; }, "test", true);
    ASSERT_TRUE(RunUntil([&] { return opened != nullptr; }, 20));
    EXPECT_EQ(handler.requests, 1);
    EXPECT_EQ(handler.bundles, 1);
    EXPECT_EQ(web()->requests().back().url, path + "?handler");
    // Freeing in the pool asks the loader for its handler, so this one call raises the unload
    // count to 1.
    AssetBundlePool::Instance()->ForceUnloadBinAssetBundle("w");
    EXPECT_EQ(handler.unloads, 1);
    // The loader holds a plain pointer to a local object and outlives it, so the pointer is
    // cleared before the test ends.
    loader->SetCustomHandler(nullptr);

    // A failed download gives no bundle and carries the error.
    Engine::Testing::ScriptedWebTransport::Answer missing;
    missing.status = 404;
    web()->Script(path, missing);
    // Unlike a name without a file, a download that fails still gives a request. It reports done,
    // and its bundle is null.
    auto failed = opener.StartAsyncLoad("w", url);
    ASSERT_TRUE(RunUntil([&] { return failed->isDone(); }, 10));
    EXPECT_EQ(failed->assetBundle(), nullptr);
}

// An instant game downloads through the engine, keyed by the file's content hash, whatever handler
// the loader has.
TEST_F(AssetBundleLoaderTest, AnInstantGameDownloadsBundlesByTheirContentHash) {
    class HashedDriver final : public VfsLocalFsDriver {
    public:
        using VfsLocalFsDriver::VfsLocalFsDriver;
        std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash) override {
            if (!VfsLocalFsDriver::GetWWWPath(fileName, hash)) return std::nullopt;
            // The driver hands the hash back through the reference parameter, and the same pair is
            // expected below as the request's bundle version.
            hash = {7, 9};
            return "http://cdn/ab/" + fileName;
        }
    };
    WriteBundle("w", {{"w", "web"}});
    std::ifstream in(m_dir / "w.ab", std::ios::binary);
    std::string archive((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string folder = m_dir.string() + "/";
    AssetBundleFileMgr::Instance().RegCustomCreateVfs([folder] {
        auto vfs = std::make_unique<VfsSystem>();
        vfs->AddVfsDriver(std::make_unique<HashedDriver>(folder));
        return vfs;
    });
    Engine::Testing::ScriptedWebTransport::Answer answer;
    answer.body = archive;
    web()->Script("http://cdn/ab/w.ab", answer);
    web()->Script("http://cdn/ab/w.ab?handler", answer);
    InitLoader();
    GameCoreConfig::SetRunWebGL(true);
    MarkingHandler handler;
    // The plain web build goes first and brings handler.requests to 1. The instant pass goes past
    // the handler, so the count is still 1 there, and one check serves both passes.
    for (bool instant : {false, true}) {
        SCOPED_TRACE(instant);
        GameCoreConfig::SetRunInstant(instant);
        AssetBundleWWWLoader opener;
        opener.Init();
        opener.SetCustomHandler(&handler);
        std::string url;
        auto request = opener.StartAsyncLoad("w", url);
        auto* web = dynamic_cast<AssetBundleAsyncLoadWebGLRequest*>(request.get());
        ASSERT_NE(web, nullptr);
        ASSERT_NE(web->webRequest(), nullptr);
        EXPECT_EQ(handler.requests, 1) << "only the plain web build asks the handler";
        if (instant) {
            // Asserted before the next line dereferences the optional.
            ASSERT_TRUE(web->webRequest()->bundleVersion());
            EXPECT_EQ(*web->webRequest()->bundleVersion(), (Engine::WebRequest::BundleVersion{7, 9}));
            EXPECT_EQ(web->webRequest()->bundleCrc(), 0u);
            EXPECT_EQ(web->webRequest()->url(), "http://cdn/ab/w.ab");
        } else {
            EXPECT_FALSE(web->webRequest()->bundleVersion());
        }
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }, 10));
        ASSERT_NE(request->assetBundle(), nullptr) << request->error();
        request->assetBundle()->Unload(false);
    }
    // The instant flag is static and would otherwise carry over into later tests.
    GameCoreConfig::SetRunInstant(false);
}

TEST_F(AssetBundleLoaderTest, FileManagerAnswersAfterDestroy) {
    WriteFile("deps.bytes", "{}");
    ASSERT_TRUE(AssetBundleFileMgr::Instance().Init());
    std::string error;
    EXPECT_EQ(AssetBundleFileMgr::Instance().ReadTextFile("deps.bytes", error), "{}");
    // deps.bytes exists, but the question is about a bundle named deps, and there is no deps.ab.
    EXPECT_FALSE(AssetBundleFileMgr::Instance().IsAbExist("deps", error));
    AssetBundleFileMgr::Instance().Destroy();
    // After Destroy a read gives nullopt and fills in the error text, so a late caller gets an
    // answer it can handle.
    EXPECT_EQ(AssetBundleFileMgr::Instance().ReadNormalFile("deps.bytes", error), std::nullopt);
    EXPECT_EQ(error, "vfs init failed");
    EXPECT_FALSE(AssetBundleFileMgr::Instance().IsAbExist("deps", error));
}

}  // namespace
}  // namespace WukGame::Testing
