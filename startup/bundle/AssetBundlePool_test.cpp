/*
 * Exercises the bundle pool through the real loader, using small bundles of one text asset each
 * written to the run's folder. A typical test writes the index files and bundles, starts the
 * loader, opens something, then checks what the pool still holds after an unload call or after
 * simulated time. Two kinds of hold are covered, references by named source and persistence.
 * Loader, pool and game time are shared state that the fixture sets up afresh, so the order of
 * steps inside a test matters.
 */
#include "startup/bundle/AssetBundlePool.h"

#include "startup/bundle/BundleTestFixture.h"

namespace WukGame::Testing {
namespace {

class AssetBundlePoolTest : public BundleFixture {
protected:
    // A step of 0.25 is exact in binary floating point, so rounding never adds a tick: 2 seconds
    // are 8 ticks and 0.75 seconds are 3.
    void RunSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) Tick(0.25f);
    }
    AssetBundleLoader* InitWith(const std::string& resources, const std::string& deps,
                                const std::vector<std::string>& bundles, const std::string& neverExpire = "") {
        // The files must be on disk before InitLoader runs the loader's start-up. The never-expire
        // list is written only for a non-empty argument, so the other tests run without that file.
        WriteFile("resources.bytes", resources);
        WriteFile("deps.bytes", deps);
        if (!neverExpire.empty()) WriteFile("never_expire.bytes", neverExpire);
        for (const auto& name : bundles) WriteBundle(name, {{name, name}});
        return InitLoader();
    }
};

TEST_F(AssetBundlePoolTest, FreeingReleasesDependencies) {
    AssetBundleLoader* loader = InitWith(R"({"a":["x_a"]})", R"({"a":["b"]})", {"a", "b", "keep"}, "keep\n");
    ASSERT_NE(loader->LoadResource<Engine::TextAsset>("X/A", true), nullptr);
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    // The caller text "test" leaves no reference behind; the one source found on the bundle is the
    // never-expire mark.
    ASSERT_TRUE(loader->SyncLoadAllDependAsset("keep", AbLoadFromType::FromResource, "test", false));
    EXPECT_EQ(pool.FindInfo("keep")->m_referedBy, (std::vector<std::string>{AssetBundlePool::kFromNeverExpire}));

    // Forcing out a drops its hold on b, which makes b unused but does not close it; the next
    // sweep does.
    pool.ForceUnloadBinAssetBundle("a");
    EXPECT_TRUE(pool.IsInUnusedSet("b"));
    pool.UnloadAllUnused(false);
    EXPECT_EQ(pool.FindInfo("b"), nullptr);
    EXPECT_NE(pool.FindInfo("keep"), nullptr);
    // The argument true extends the sweep to the never-expire bundle that false left alone.
    pool.UnloadAllUnused(true);
    EXPECT_EQ(pool.FindInfo("keep"), nullptr);
}

TEST_F(AssetBundlePoolTest, UnloadAllUnusedFreesChainsInOneCall) {
    AssetBundleLoader* loader = InitWith(R"({"a":["x_a"]})", R"({"a":["b"]})", {"a", "b"});
    ASSERT_NE(loader->LoadResource<Engine::TextAsset>("X/A", true), nullptr);
    // b becomes unused only once a is gone, so a count of 0 after one call shows that the sweep
    // goes on to bundles it has just released.
    AssetBundlePool::Instance()->UnloadAllUnused(false);
    EXPECT_EQ(AssetBundlePool::Instance()->GetAllAssetBundleCount(), 0);
}

TEST_F(AssetBundlePoolTest, ExpiresAfterTwentySecondsUnused) {
    AssetBundleLoader* loader = InitWith(R"({"a":["x_a"]})", "{}", {"a"});
    // Game time has to pass 1 s before StartAutoExpire, else expiry would stay off and the last
    // check would fail.
    RunSeconds(2);
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    pool.StartAutoExpire();
    ASSERT_NE(loader->LoadResource<Engine::TextAsset>("X/A", true), nullptr);
    // Checks at 19 s and 21 s after the load bracket the limit of twenty seconds.
    RunSeconds(19);
    EXPECT_NE(pool.FindInfo("a"), nullptr);
    RunSeconds(2);
    EXPECT_EQ(pool.FindInfo("a"), nullptr);
}

TEST_F(AssetBundlePoolTest, FreesAtMostFiveBundlesPerPass) {
    std::vector<std::string> names{"b1", "b2", "b3", "b4", "b5", "b6", "b7"};
    AssetBundleLoader* loader = InitWith("{}", "{}", names);
    RunSeconds(2);
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    pool.StartAutoExpire();
    for (const auto& name : names) ASSERT_TRUE(loader->SyncLoadAllDependAsset(name, AbLoadFromType::FromResource, "t", false));
    // Waiting stops at the first count below 7, so the next check sees the result of a single
    // pass: 7 - 5 = 2.
    ASSERT_TRUE(RunUntil([&] { return pool.GetAllAssetBundleCount() < 7; }, 60 * 40));
    EXPECT_EQ(pool.GetAllAssetBundleCount(), 2);
    RunSeconds(0.75f);
    EXPECT_EQ(pool.GetAllAssetBundleCount(), 0);
}

TEST_F(AssetBundlePoolTest, ExpiryStartedTooEarlyStaysStopped) {
    AssetBundleLoader* loader = InitWith(R"({"a":["x_a"]})", "{}", {"a"});
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    pool.StartAutoExpire();  // game time below 1 s
    ASSERT_NE(loader->LoadResource<Engine::TextAsset>("X/A", true), nullptr);
    // 40 s is twice the limit, so the bundle would be gone had the early call taken effect.
    RunSeconds(40);
    EXPECT_NE(pool.FindInfo("a"), nullptr);
}

TEST_F(AssetBundlePoolTest, PersistenceByPrefixAndShaderBundle) {
    AssetBundleLoader* loader = InitWith("{}", R"({"ui_main":["ui_common"]})", {"ui_main", "ui_common", "ui_main_extra", "xgame_shader"});
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    pool.RegPersistAssetBundlePath({"ui_main"});
    for (std::string name : {"ui_main", "ui_main_extra", "xgame_shader"})
        ASSERT_TRUE(loader->SyncLoadAllDependAsset(name, AbLoadFromType::FromResource, "t", false));
    EXPECT_TRUE(pool.FindInfo("ui_main")->m_persist);
    // ui_common does not match the registered prefix; it is persistent as a dependency of ui_main.
    EXPECT_TRUE(pool.FindInfo("ui_common")->m_persist);
    EXPECT_TRUE(pool.FindInfo("ui_main_extra")->m_persist);  // shares the beginning
    pool.UnloadAllUnused(true);
    // Three bundles opened by name plus ui_common make 4, and none goes even in the wider sweep.
    EXPECT_EQ(pool.GetAllAssetBundleCount(), 4);
    // Persistence does not hold against ForceUnloadAll; the shader bundle alone survives it.
    pool.ForceUnloadAll();
    EXPECT_EQ(pool.GetAllAssetBundleCount(), 1);
    EXPECT_NE(pool.FindInfo("xgame_shader"), nullptr);
}

TEST_F(AssetBundlePoolTest, QueuedUnloadWaitsForALaterFrame) {
    AssetBundleLoader* loader = InitWith(R"({"a":["x_a"]})", R"({"a":["b"]})", {"a", "b"});
    ASSERT_NE(loader->LoadResource<Engine::TextAsset>("X/A", true), nullptr);
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    pool.UnloadBinAssetBundle("a");
    // This request comes while a still refers to b, and it does not take effect once a goes: b is
    // still pooled after both ticks.
    pool.UnloadBinAssetBundle("b");  // held by a
    EXPECT_NE(pool.FindInfo("a"), nullptr);
    Tick();
    Tick();
    EXPECT_EQ(pool.FindInfo("a"), nullptr);
    EXPECT_NE(pool.FindInfo("b"), nullptr);
}

TEST_F(AssetBundlePoolTest, ReferenceRules) {
    InitWith("{}", "{}", {"a"});
    AssetBundleLoader::Instance()->SyncLoadAllDependAsset("a", AbLoadFromType::FromResource, "t", false);
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    EXPECT_FALSE(pool.AddRef("nobody", "x"));
    EXPECT_TRUE(pool.AddRef("a", "_multi"));
    EXPECT_TRUE(pool.AddRef("a", "_multi"));
    EXPECT_TRUE(pool.AddRef("a", "owner"));
    EXPECT_TRUE(pool.AddRef("a", "owner"));  // found, but the second reference of a bundle source is refused
    // Two for _multi, which may repeat, and one for owner make 3.
    EXPECT_EQ(pool.FindInfo("a")->RefCnt(), 3);
    pool.DecRef("a", "stranger");
    EXPECT_EQ(pool.FindInfo("a")->RefCnt(), 3);
    // Each _multi reference needs its own DecRef; the count falls from 3 to 0 and the bundle then
    // enters the unused set.
    for (std::string source : {"_multi", "_multi", "owner"}) pool.DecRef("a", source);
    EXPECT_TRUE(pool.IsInUnusedSet("a"));
    EXPECT_NE(pool.GetAllAssetBundleDebugInfo().find("a,ref count:0,persist:False,unused set:True, from:t\n"),
              std::string::npos);
}

TEST_F(AssetBundlePoolTest, AStackHoldsEachBundleOnceUntilItIsPopped) {
    InitWith("{}", "{}", {"a"});
    AssetBundleLoader::Instance()->SyncLoadAllDependAsset("a", AbLoadFromType::FromResource, "t", false);
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    std::shared_ptr<AssetBundleLoadStackItem> stack = AssetBundlePool::AllocAbStackItem();
    pool.PushAbStack(stack);
    pool.BindAbToStack(*stack, "a");
    // The second bind adds neither a name nor a reference, so one pop brings the count back to 0.
    pool.BindAbToStack(*stack, "a");
    EXPECT_EQ(stack->m_listAbPath, std::vector<std::string>{"a"});
    EXPECT_EQ(pool.FindInfo("a")->m_referedBy, std::vector<std::string>{AssetBundleSystemRefSource::FROM_STACK});
    pool.PopAbStatck(stack);
    EXPECT_TRUE(stack->m_listAbPath.empty());
    EXPECT_TRUE(stack->m_listMerge.empty());
    EXPECT_EQ(pool.FindInfo("a")->RefCnt(), 0);
    EXPECT_TRUE(stack->PushAssetBundle("a"));  // a reset stack takes the name again
}

}  // namespace
}  // namespace WukGame::Testing
