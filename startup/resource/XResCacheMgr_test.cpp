/*
 * Exercises the resource cache on the engine's test fixture: path rules come from configuration
 * text or direct registration, one small text asset is stored under made-up paths, and time moves
 * in quarter-second ticks until entries expire or prove that they stay. The cache is a singleton,
 * so the fixture resets it before and after each test to keep rules, entries and the pause flag
 * from leaking into the next one. Expiry normally runs through the behaviour that drives the
 * cache; one test destroys that behaviour and calls the update by hand to control when checks
 * happen.
 */
#include "startup/resource/XResCacheMgr.h"

#include "core/app/GameCoreConfig.h"
#include "engine/Asset.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

class XResCacheMgrTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        XResCacheMgr::ResetForTests();
        // This becomes the pool size of paths matched by the persist list, which is why
        // Common/Icon is expected to report 30 in the rules test.
        GameCoreConfig::PersistCachePoolCount = 30;
        Engine::Resources::AddFile("Cfg/A.txt", "a");
        asset = Engine::Resources::Load("Cfg/A");
        ASSERT_NE(asset, nullptr);
    }
    void TearDown() override {
        // The cache lets go of its assets while the engine fixture is still up, the reverse of the
        // order in SetUp.
        XResCacheMgr::ResetForTests();
        EngineFixture::TearDown();
    }
    void RunSeconds(float seconds) {
        // A quarter is exact in binary, so the step count has no rounding drift: 1 second gives 4
        // ticks. A length between steps rounds up, so 1.1 would give 5.
        for (float t = 0; t < seconds; t += 0.25f) Tick(0.25f);
    }
    Engine::Object* asset = nullptr;
};

TEST_F(XResCacheMgrTest, RulesFirstPrefixWinsAndPersistentFragments) {
    auto& cache = XResCacheMgr::Instance();
    // The explicit length of 5 keeps the zero byte and the text after it, so the parser has to
    // cope with trailing bytes behind the array. In the persist text the blank line ends the list,
    // so Never/ behind it registers nothing.
    ASSERT_TRUE(cache.LoadCacheConfig(std::string(R"([{"asset":"UI/","time":0,"poolcnt":2},{"asset":"UI/Main","time":60}])") +
                                          std::string("\0junk", 5),
                                      "Common/\n\nNever/\n"));
    // UI/MainWindow matches both UI/ and UI/Main. The earlier rule wins, giving time 0 and pool 2
    // instead of the 60 of the longer prefix.
    struct Case {
        std::string path;
        bool cached;
        int time, pool;
    } cases[] = {
        {"UI/MainWindow", true, 0, 2},
        {"Common/Icon", true, 0, 30},
        {"Never/Icon", false, 0, 0},
        {"Other", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows that the zeros expected below were written by the call, also when
        // it answers false.
        int time = -1, pool = -1, freeTime = -1, minPool = -1;
        EXPECT_EQ(cache.IsNeedCache(c.path, time, pool, freeTime, minPool), c.cached) << c.path;
        EXPECT_EQ(time, c.time) << c.path;
        EXPECT_EQ(pool, c.pool) << c.path;
    }
}

TEST_F(XResCacheMgrTest, DamagedListKeepsEarlierRules) {
    auto& cache = XResCacheMgr::Instance();
    // A rule without a path would match everything: it is skipped and the next one still counts.
    EXPECT_TRUE(cache.LoadCacheConfig(R"([{"asset":"UI/","time":5},{"time":1},{"asset":"FX/","poolcnt":3}])", std::nullopt));
    EXPECT_EQ(cache.GetMaxGoPoolCnt("UI/x"), 0);
    int time = 0, pool = -1;
    EXPECT_TRUE(cache.IsNeedCache("UI/x", time));
    EXPECT_EQ(time, 5);
    EXPECT_TRUE(cache.IsNeedCache("FX/x", time, pool));
    EXPECT_EQ(time, 0);
    EXPECT_EQ(pool, 3);
    EXPECT_FALSE(cache.IsNeedCache("Other/x", time, pool));
    // The pool count still held 3 from the FX/ query, so this shows that a failed match clears it.
    EXPECT_EQ(pool, 0);
    // An element that is not an object ends the list; the rules before it stay.
    EXPECT_FALSE(cache.LoadCacheConfig(R"([{"asset":"A/"},7,{"asset":"B/"}])", std::nullopt));
    EXPECT_TRUE(cache.IsNeedCache("A/x", time));
    EXPECT_FALSE(cache.IsNeedCache("B/x", time));
    EXPECT_FALSE(cache.LoadCacheConfig("{nope", std::nullopt));
}

TEST_F(XResCacheMgrTest, EntriesExpireOnlyWhenIdle) {
    auto& cache = XResCacheMgr::Instance();
    RunSeconds(1);
    // The same asset may sit under several paths; each entry keeps its own idle time.
    ASSERT_TRUE(cache.AddCache("Cfg/Used", asset, LoadFromType::FROM_RESOURCE, 10, false));
    ASSERT_TRUE(cache.AddCache("Cfg/Idle", asset, LoadFromType::FROM_RESOURCE, 10, false));
    ASSERT_TRUE(cache.AddCache("Cfg/Forever", asset, LoadFromType::FROM_RESOURCE, 0, false));
    LoadFromType from;
    // Six rounds of 5 seconds make 30, three times the 10-second limit. Each read of Cfg/Used
    // restarts its idle time, so it stays near 5 seconds, while Cfg/Idle is left alone and runs
    // out. A time of 0 means no expiry.
    for (int i = 0; i < 6; ++i) {
        RunSeconds(5);
        EXPECT_EQ(cache.GetCacheData("Cfg/Used", from), asset);
        EXPECT_EQ(from, LoadFromType::FROM_RESOURCE);
    }
    EXPECT_FALSE(cache.IsResourceCached("Cfg/Idle"));
    EXPECT_TRUE(cache.IsResourceCached("Cfg/Forever"));
    EXPECT_EQ(cache.GetCacheData("Cfg/Idle", from), nullptr);
    EXPECT_EQ(from, LoadFromType::FROM_INVALD);
}

// The expiry check runs on the first update after Init, however late in engine time Init comes, and
// then once a second.
TEST_F(XResCacheMgrTest, TheFirstExpiryCheckRunsAtTheFirstUpdate) {
    auto& cache = XResCacheMgr::Instance();
    // The manager is driven by hand here: its caller goes before it starts.
    ASSERT_TRUE(XResCacheBehaveCaller::HasInstance());
    Engine::DestroyImmediate(XResCacheBehaveCaller::Instance()->sceneObject());
    ASSERT_TRUE(cache.AddCache("Cfg/Idle", asset, LoadFromType::FROM_RESOURCE, 1, false));
    // Three seconds exceed the 1-second limit, yet the entry stays because no expiry check has
    // run.
    RunSeconds(3);
    ASSERT_TRUE(cache.IsResourceCached("Cfg/Idle"));
    cache.Init();
    cache.OnUpdate();
    EXPECT_FALSE(cache.IsResourceCached("Cfg/Idle")) << "checked at once";
    // Idle for 2 s from now; the next checks a second after the last.
    const float start = Engine::Time::time();
    ASSERT_TRUE(cache.AddCache("Cfg/Next", asset, LoadFromType::FROM_RESOURCE, 2, false));
    // The loop stops at 2.25 seconds, the first quarter step past 2.1. The check at 2 seconds
    // finds the entry idle for just its limit and keeps it; the one at 3 seconds drops it.
    while (Engine::Time::time() < start + 2.1f) {
        Tick(0.25f);
        cache.OnUpdate();
    }
    EXPECT_TRUE(cache.IsResourceCached("Cfg/Next")) << "idle, but the next check is a second after the last";
    while (Engine::Time::time() < start + 3.1f) {
        Tick(0.25f);
        cache.OnUpdate();
    }
    EXPECT_FALSE(cache.IsResourceCached("Cfg/Next"));
}

// A cached asset outlives the sweep of unused assets; one unloaded on purpose leaves its entry, which
// then no longer blocks caching the path again.
TEST_F(XResCacheMgrTest, CachedAssetsOutliveTheSweepAndUnloadedOnesMakeRoom) {
    auto& cache = XResCacheMgr::Instance();
    ASSERT_TRUE(cache.AddCache("Cfg/A", asset, LoadFromType::FROM_RESOURCE, 0, false));
    Engine::Resources::UnloadUnusedAssets();
    Tick();
    LoadFromType from;
    EXPECT_EQ(cache.GetCacheData("Cfg/A", from), asset);

    // An explicit unload destroys the asset in spite of the cache's hold. The entry's reference
    // then reads as null, which counts as not cached.
    Engine::Resources::UnloadAsset(asset);
    EXPECT_FALSE(cache.IsResourceCached("Cfg/A"));
    EXPECT_EQ(cache.GetCacheData("Cfg/A", from), nullptr);
    EXPECT_EQ(from, LoadFromType::FROM_INVALD);
    Engine::Object* again = Engine::Resources::Load("Cfg/A");
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(cache.AddCache("Cfg/A", again, LoadFromType::FROM_ASSETBUNDLE, 0, false));
    EXPECT_EQ(cache.GetCacheData("Cfg/A", from), again);
    EXPECT_EQ(from, LoadFromType::FROM_ASSETBUNDLE);
    // The old asset is gone, so its address must not be used again.
    asset = nullptr;
}

TEST_F(XResCacheMgrTest, PauseAndPersistence) {
    auto& cache = XResCacheMgr::Instance();
    cache.RegPersistResPath({"Keep/"});
    EXPECT_FALSE(cache.AddCache("Cfg/Null", nullptr, LoadFromType::FROM_RESOURCE, 0, false));
    ASSERT_TRUE(cache.AddCache("Cfg/Early", asset, LoadFromType::FROM_ASSETBUNDLE, 0, false));
    cache.SetPauseCache(true);
    // While paused, adding reports success but stores nothing; entries from before the pause stay.
    EXPECT_TRUE(cache.AddCache("Cfg/Late", asset, LoadFromType::FROM_RESOURCE, 0, false));
    EXPECT_FALSE(cache.IsResourceCached("Cfg/Late"));
    EXPECT_TRUE(cache.IsResourceCached("Cfg/Early"));
    cache.SetPauseCache(false);
    // The registered fragment sends this entry to the persistent pool although forcePersist is
    // false. Its expiry time of 1 is recorded but not applied, as the 5 seconds at the end show.
    ASSERT_TRUE(cache.AddCache("Keep/A", asset, LoadFromType::FROM_RESOURCE, 1, false));
    EXPECT_EQ(cache.CachePoolAllData().size(), 1u);
    EXPECT_EQ(cache.CachePoolAllData().count("Cfg/Early"), 1u);
    ASSERT_EQ(cache.PersistPoolAllData().count("Keep/A"), 1u);
    EXPECT_EQ(cache.PersistPoolAllData().at("Keep/A").cacheExpireTime, 1);
    cache.RemoveAllCache();
    EXPECT_TRUE(cache.CachePoolAllData().empty());
    // RemoveAllCache empties just the expiring pool, so the persistent entry is still counted.
    EXPECT_EQ(cache.GetCacheCount(), 1);
    EXPECT_EQ(cache.GetAllPersistCache(), (std::vector<std::string>{"Keep/A"}));
    RunSeconds(5);
    EXPECT_TRUE(cache.IsResourceCached("Keep/A"));
}

}  // namespace
}  // namespace WukGame
