/*
 * Drives the loader's asynchronous paths one frame at a time. A test writes small bundles and
 * their index files, starts a load, pumps frames with Tick or RunUntil until the callback fills a
 * Result, then inspects what is left behind. Three records serve as evidence: m_opened lists the
 * bundle opens, AssetBundlePool shows who still refers to a bundle, and the loader reports the
 * work it has under way. The cache, the pool and GameCoreConfig are shared by the whole process,
 * so settings changed by one test would reach the next unless put back. The last two tests skip
 * the loader and poll a bundle download directly.
 */
#include "startup/bundle/AssetBundleLoader.h"

#include "engine/WebRequest.h"
#include "startup/bundle/BundleTestFixture.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame::Testing {
namespace {

class AssetBundleLoaderAsyncTest : public BundleFixture {
protected:
    // The cache is a singleton and outlives a test. An asset left in it under "UI/Main" could
    // answer a later test's load without any bundle being opened, so it is reset on both sides of
    // a test.
    void SetUp() override {
        BundleFixture::SetUp();
        XResCacheMgr::ResetForTests();
    }
    void TearDown() override {
        XResCacheMgr::ResetForTests();
        // Puts back the limits here, not at the end of the queue test, because a failing ASSERT
        // leaves a test body early while TearDown still runs. The queue test counts on the 5: it
        // expects 5 + 1 running loads.
        GameCoreConfig::ResourceMaxAsyncLoadNum = 5;
        GameCoreConfig::EnableResourceAsyncLimit = true;
        BundleFixture::TearDown();
    }
    // r depends on a and b, a and b on c; r holds "main" and "side" (and lists "gone", which it lacks).
    void WriteTree() {
        // Keys are the load path in lower case with "_" for "/", so "UI/Main" is looked up as
        // "ui_main". Bundles b and c own no path here and are reached through deps.bytes alone.
        // "ui_gone" has an owner but no asset behind it, which gives the failure test a load that
        // breaks only at its last step.
        WriteFile("resources.bytes", R"({"r":["ui_main","ui_side","ui_gone"],"a":["ui_a"]})");
        WriteFile("deps.bytes", R"({"r":["a","b"],"a":["c"],"b":["c"]})");
        WriteBundle("r", {{"main", "main text"}, {"side", "side text"}});
        WriteBundle("a", {{"a", "a text"}});
        WriteBundle("b", {{"b", "b text"}});
        WriteBundle("c", {{"c", "c text"}});
    }
    // Counts repeats, so a retry or a second open of one bundle shows up as a number above 1.
    int Opened(const std::string& name) const { return static_cast<int>(std::count(m_opened.begin(), m_opened.end(), name)); }

    // Two fields, because a failed load also calls back: called with an empty text means "finished
    // without an asset", while called still false means "not finished".
    struct Result {
        bool called = false;
        std::string text;
    };
    // The callback keeps a reference to result, which therefore has to outlive the load. A null
    // asset, or one that is not a TextAsset, makes the dynamic_cast yield null: called is set and
    // text stays empty.
    AbAssetLoadedAction Into(Result& result) {
        return [&result](Engine::Object* asset) {
            result.called = true;
            if (auto* text = dynamic_cast<Engine::TextAsset*>(asset)) result.text = text->text();
        };
    }
};

TEST_F(AssetBundleLoaderAsyncTest, LoadsShareEachOpenAndHoldNothingAfterwards) {
    WriteTree();
    AssetBundleLoader* loader = InitLoader();
    Result main, side;
    loader->StartLoadResourceAsync("UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(main), nullptr);
    // Started before any frame has passed, so both loads want r, a, b and c at the same time.
    // Opened separately that would be 8 opens; the test expects 4, one per bundle.
    loader->StartLoadResourceAsync("UI/Side", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(side), nullptr);
    // Starting a load must not call back from inside the call itself, even though later checks
    // would not notice it.
    EXPECT_FALSE(main.called);
    ASSERT_TRUE(RunUntil([&] { return main.called && side.called; }, 30));
    EXPECT_EQ(main.text, "main text");
    EXPECT_EQ(side.text, "side text");
    for (const char* name : {"r", "a", "b", "c"}) EXPECT_EQ(Opened(name), 1) << name;
    EXPECT_FALSE(loader->IsHaveLoadingTask());
    EXPECT_FALSE(loader->IsMasterLoading("r"));

    // Afterwards only dependency references remain; the requested bundle is unused.
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    EXPECT_FALSE(pool.HasOpenStack());
    EXPECT_EQ(pool.FindInfo("r")->RefCnt(), 0);
    // A copy, so the sort below does not reorder the pool's own list. Two loads passed through a
    // and b, yet c must list each of them once: a dependency reference belongs to the dependent
    // bundle, not to the load.
    auto holders = pool.FindInfo("c")->m_referedBy;
    std::sort(holders.begin(), holders.end());
    EXPECT_EQ(holders, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AssetBundleLoaderAsyncTest, PooledBundlesFinishInTheFirstStepWithoutProgress) {
    WriteTree();
    AssetBundleLoader* loader = InitLoader();
    ASSERT_TRUE(loader->SyncLoadAllDependAsset("r", AbLoadFromType::FromResource, "UI/Main", false));
    // The synchronous load has put r and its dependencies in the pool. Emptying the record now
    // makes the final m_opened check cover just the two asynchronous loads that follow.
    m_opened.clear();
    int progressCalls = 0;
    Engine::AssetBundle* delivered = nullptr;
    // With everything pooled the routine reaches its end inside this call, so delivered is already
    // set on return and the progress callback has had no frame in which to run.
    loader->StartLoadAssetBundleAsync(
        "r", [&](float) { ++progressCalls; }, [&](const std::string&, Engine::AssetBundle* ab) { delivered = ab; }, "",
        false);
    EXPECT_NE(delivered, nullptr);  // before any frame
    EXPECT_EQ(progressCalls, 0);

    // The resource routine still waits a frame, then for the asset request.
    Result main;
    loader->StartLoadResourceAsync("UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(main), nullptr);
    Tick();
    EXPECT_FALSE(main.called);
    ASSERT_TRUE(RunUntil([&] { return main.called; }, 5));
    EXPECT_EQ(main.text, "main text");
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(AssetBundleLoaderAsyncTest, QueueLimitLetsTheLimitPlusOneRun) {
    std::string owned, assets;
    std::vector<std::pair<std::string, std::string>> list;
    for (int i = 0; i < 7; ++i) {
        // Builds "ui_icons_0" to "ui_icons_6" for the index, with a comma before all but the
        // first. Inside the bundle the assets carry just the last part of the path, "0" to "6".
        owned += std::string(i ? "," : "") + "\"ui_icons_" + std::to_string(i) + "\"";
        list.push_back({std::to_string(i), "icon"});
    }
    WriteFile("resources.bytes", "{\"icons\":[" + owned + "]}");
    WriteBundle("icons", list);
    AssetBundleLoader* loader = InitLoader();
    // Both rounds use one loader. The second finds icons already pooled, which is why a single
    // open at the end accounts for all 14 loads.
    for (bool limited : {true, false}) {
        GameCoreConfig::EnableResourceAsyncLimit = limited;
        int done = 0;
        for (int i = 0; i < 7; ++i)
            loader->StartLoadResourceAsync("UI/Icons/" + std::to_string(i), Engine::TypeOf<Engine::TextAsset>(),
                                           nullptr, [&](Engine::Object* asset) { done += asset != nullptr; }, nullptr);
        Tick();
        // With the limit of 5, six loads count as running after one frame and the seventh waits
        // its turn; without it all seven run. A null asset would not raise done, so reaching 7
        // below also proves that the waiting load was picked up and succeeded.
        EXPECT_EQ(loader->GetAsyncLoadingResourceCount(), limited ? 6 : 7);
        ASSERT_TRUE(RunUntil([&] { return done == 7; }, 30));
        EXPECT_FALSE(loader->IsHaveLoadingTask());
    }
    EXPECT_EQ(Opened("icons"), 1);
}

TEST_F(AssetBundleLoaderAsyncTest, CancelledHandleCallsBackWithNoneAndOpensNothing) {
    WriteTree();
    AssetBundleLoader* loader = InitLoader();
    BAsyncOper oper;
    // The handle is begun before it is passed on and cancelled before the first frame, so the load
    // finds the cancellation before it has opened a bundle. The callback still has to come, or a
    // caller waiting for it would hang.
    oper.Begin();
    Result main;
    loader->StartLoadResourceAsync("UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(main), &oper);
    oper.Cancel();
    ASSERT_TRUE(RunUntil([&] { return main.called; }, 5));
    EXPECT_TRUE(main.text.empty());
    EXPECT_TRUE(m_opened.empty());

    // An owner that went away reads as cancelled too.
    auto owner = std::make_unique<BAsyncOper>();
    Result gone;
    loader->StartLoadResourceAsync("UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(gone), owner.get());
    // Destroyed while the load is still pending, with no Cancel call first. The outcome has to
    // match the cancelled case: a callback, an empty text and no open.
    owner.reset();
    ASSERT_TRUE(RunUntil([&] { return gone.called; }, 5));
    EXPECT_TRUE(gone.text.empty());
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(AssetBundleLoaderAsyncTest, SecondLoadOfOnePathWaitsThenTakesTheCache) {
    WriteTree();
    AssetBundleLoader* loader = InitLoader();
    XResCacheMgr::Instance().RegCacheResPath("UI/", 0, 0, 0, 0);
    Result first, second;
    // Starts at -1 so that "never set" and "r was not pooled" cannot pass for a real load count.
    int loadsWhenSecondCalled = -1;
    Engine::AssetBundle* r = nullptr;
    loader->StartLoadResourceAsync(
        "UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr,
        [&](Engine::Object* asset) {
            // The facade's completion stores loaded assets in the cache.
            XResCacheMgr::Instance().AddCache("UI/Main", asset, LoadFromType::FROM_ASSETBUNDLE, 0, false);
            first.called = true;
            r = AssetBundlePool::Instance()->TryGetAssetBundle("r");
        },
        nullptr);
    loader->StartLoadResourceAsync(
        "UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr,
        [&](Engine::Object* asset) {
            // Set only for a real asset, so a second load that ends with null makes the RunUntil
            // below run out instead of passing.
            second.called = asset != nullptr;
            loadsWhenSecondCalled = r ? r->LoadCount("main") : -1;
        },
        nullptr);
    ASSERT_TRUE(RunUntil([&] { return second.called; }, 30));
    EXPECT_TRUE(first.called);
    // One asset request served both loads. Had the second asked the bundle itself instead of
    // taking what the first callback stored, the count would be 2.
    EXPECT_EQ(loadsWhenSecondCalled, 1);
}

TEST_F(AssetBundleLoaderAsyncTest, FailuresCallBackWithNone) {
    WriteTree();
    // Leaves r and b on disk. r can still be opened without a and its dependency c, and "main"
    // lies in r itself.
    std::filesystem::remove(m_dir / "c.ab");
    std::filesystem::remove(m_dir / "a.ab");
    AssetBundleLoader* loader = InitLoader();
    // Dependencies that cannot be opened leave the load successful.
    Result main;
    loader->StartLoadResourceAsync("UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(main), nullptr);
    ASSERT_TRUE(RunUntil([&] { return main.called; }, 30));
    EXPECT_EQ(main.text, "main text");

    struct Case {
        const char* path;
        const char* why;
    };
    // The cases fail at different depths: no owner in the index, an owner whose file was removed
    // above, and an owner that opens but lacks the asset. "UI/Main/Other" checks that a known path
    // does not match as a prefix of a longer one.
    for (Case c : {Case{"UI/Nobody", "no owner"}, Case{"UI/A", "bundle missing"}, Case{"UI/Main/Other", "no owner"},
                   Case{"UI/Gone", "asset missing"}}) {
        Result result;
        loader->StartLoadResourceAsync(c.path, Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(result), nullptr);
        // Waits for one case before starting the next, so a callback cannot be credited to the
        // wrong path.
        ASSERT_TRUE(RunUntil([&] { return result.called; }, 30)) << c.path;
        EXPECT_TRUE(result.text.empty()) << c.why;
    }
    EXPECT_FALSE(loader->IsHaveLoadingTask());
}

TEST_F(AssetBundleLoaderAsyncTest, WebDownloadFailsAfterTwoRetriesWithoutAQuestion) {
    WriteFile("resources.bytes", R"({"bad":["ui_bad"]})");
    // The file exists but does not parse as a bundle, so repeating the open cannot help.
    WriteFile("bad.ab", "not a bundle");
    AssetBundleLoader* loader = InitLoader();
    GameCoreConfig::SetRunWebGL(true);
    Result result;
    loader->StartLoadResourceAsync("UI/Bad", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(result), nullptr);
    ASSERT_TRUE(RunUntil([&] { return result.called; }, 30));
    EXPECT_TRUE(result.text.empty());
    // One first attempt plus two retries. No failure callback takes part in this kind of load, so
    // it must end by itself once the retries are used up.
    EXPECT_EQ(Opened("bad"), 3);
    EXPECT_FALSE(loader->IsMasterLoading("bad"));
}

// The loader's routines end with its object (destroyed or deactivated).
TEST_F(AssetBundleLoaderAsyncTest, StoppedRoutinesReleaseTheirNodesAndStack) {
    WriteTree();
    AssetBundleLoader* loader = InitLoader();
    // Holding the operations keeps the load from finishing, so three frames later it is caught
    // midway.
    Engine::HoldAsyncOperations(true);
    Result main;
    loader->StartLoadResourceAsync("UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(main), nullptr);
    RunFrames(3);
    // These two checks prove that the load really is in progress. Without them the checks after
    // the stop would also pass for a load that had never begun.
    EXPECT_TRUE(loader->IsMasterLoading("r"));
    EXPECT_TRUE(AssetBundlePool::Instance()->HasOpenStack());
    // The release has to happen during the stop: the checks below come before another frame is
    // run, so no later update could do the tidying.
    loader->StopAllRoutines();
    Engine::HoldAsyncOperations(false);
    EXPECT_FALSE(loader->IsMasterLoading("r"));
    EXPECT_FALSE(loader->IsHaveLoadingTask());
    EXPECT_FALSE(AssetBundlePool::Instance()->HasOpenStack());
    // Gives a leftover callback three frames in which to show itself. main.called stays false,
    // which also lets the second load reuse the same Result.
    RunFrames(3);
    EXPECT_FALSE(main.called);

    // The bundle opens again for the next load.
    loader->StartLoadResourceAsync("UI/Main", Engine::TypeOf<Engine::TextAsset>(), nullptr, Into(main), nullptr);
    ASSERT_TRUE(RunUntil([&] { return main.called; }, 30));
    EXPECT_EQ(main.text, "main text");
}

// A bundle download: done with its request; no bundle after an HTTP error.
TEST_F(AssetBundleLoaderAsyncTest, ABundleDownloadGivesNoBundleAfterAnHttpError) {
    Engine::Testing::ScriptedWebTransport::Answer down;
    down.status = 500;
    down.body = "down";
    web()->Script("https://assets.test/ab/x_1.ab", down);
    auto request = Engine::WebRequest::Get("https://assets.test/ab/x_1.ab");
    request->SendWebRequest();
    AssetBundleAsyncLoadWebGLRequest bundle("https://assets.test/ab/x_1.ab", std::move(request), nullptr);
    EXPECT_FALSE(bundle.isDone());
    ASSERT_TRUE(RunUntil([&] { return bundle.isDone(); }, 10));
    // Being done says nothing about success. After status 500 the request counts as finished, the
    // bundle is null and the reason is in error().
    EXPECT_EQ(bundle.assetBundle(), nullptr);
    EXPECT_FALSE(bundle.error().empty());
}

// The loader's own transport makes the bundle of a download, except in an instant game, where the
// engine's bundle of the downloaded bytes is taken.
TEST_F(AssetBundleLoaderAsyncTest, AnInstantGameOpensTheEnginesBundleEvenWithTheLoadersHandler) {
    // Returns null on purpose and counts its calls, so a bundle that does arrive must have come
    // from the engine and not from here.
    class Handler final : public IWebRequestABHandle {
    public:
        std::unique_ptr<Engine::WebRequest> GetEngineWebRequest(const std::string& url) override {
            return Engine::WebRequest::Get(url);
        }
        Engine::AssetBundle* GetReqAssetBundle(Engine::WebRequest&) override {
            ++made;
            return nullptr;
        }
        void UnloadAssetBundle(Engine::AssetBundle*, bool) override {}
        std::string TypeName() const override { return "test handler"; }
        int made = 0;
    } handler;
    Engine::BundleWriter writer("x");
    writer.AddAsset("x", "TextAsset", "x text");
    auto bytes = writer.Build();
    ASSERT_TRUE(bytes);
    // The order matters for the count: the ordinary round raises made from 0 to 1, and the instant
    // round must leave it at 1. Turned round, the same expectation would fail in the first pass.
    for (bool instant : {false, true}) {
        GameCoreConfig::SetRunInstant(instant);
        // Each round has its own address, so it gets the answer scripted for it.
        const std::string url = std::string("https://assets.test/ab/x_") + (instant ? "2" : "1") + ".ab";
        Engine::Testing::ScriptedWebTransport::Answer found;
        found.body = std::string(bytes->begin(), bytes->end());
        web()->Script(url, found);
        auto request = Engine::WebRequest::Get(url);
        request->SendWebRequest();
        AssetBundleAsyncLoadWebGLRequest bundle(url, std::move(request), &handler);
        ASSERT_TRUE(RunUntil([&] { return bundle.isDone(); }, 10));
        Engine::AssetBundle* opened = bundle.assetBundle();
        EXPECT_EQ(opened != nullptr, instant) << "instant " << instant;
        EXPECT_EQ(handler.made, 1) << "the handler made the bundle outside the instant game only";
        // The bundle was opened outside the pool, so the test has to unload it itself.
        if (opened) opened->Unload(true);
    }
    GameCoreConfig::SetRunInstant(false);
}

}  // namespace
}  // namespace WukGame::Testing
