/*
 * Times three kinds of repeated request: assets from the resource cache, pooled scene objects, and
 * assets searched for across open bundles. Each benchmark starts the engine, prepares its data,
 * makes one untimed pass over it and only then enters the timed loop, so first-time loading stays
 * out of the result. The first two also reset the cache manager before and after, because it is
 * shared through a single instance. Each benchmark shuts the engine down on its way out, which
 * leaves the next one free to start it again.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "engine/BundleWriter.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/testing/ManualClock.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"

namespace {

// Does not ask whether the engine is already running, so each call has to be paired with a
// Shutdown before the next one.
void StartEngine() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-resources";
    config.writeLogFile = false;
    config.clock = std::make_unique<Engine::ManualClock>();
    Engine::Initialize(std::move(config));
}

// 1,000 look-ups of assets the cache holds, as a window full of widgets asks for them.
void BM_1000CachedAssetLookUps(benchmark::State& state) {
    StartEngine();
    WukGame::XResCacheMgr::ResetForTests();
    auto& cache = WukGame::XResCacheMgr::Instance();
    // The prefix is registered before the first load, and the paths made below begin with it.
    cache.RegCacheResPath("UI/", 0, 0, 0, 0);
    std::vector<std::string> paths;
    for (int i = 0; i < 100; ++i) {
        std::string path = "UI/Widget" + std::to_string(i);
        // The file is added with its extension but asked for without it: "UI/Widget7.txt" is
        // loaded as "UI/Widget7".
        Engine::Resources::AddFile(path + ".txt", "w");
        paths.push_back(path);
        WukGame::XResource::LoadAsset<Engine::TextAsset>(path);
    }
    for (auto _ : state) {
        // The index wraps at the 100 paths, so one round asks for each asset ten times. The
        // strings were built beforehand and cost nothing here.
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(WukGame::XResource::LoadAsset<Engine::TextAsset>(paths[i % paths.size()]));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    WukGame::XResCacheMgr::ResetForTests();
    Engine::Shutdown();
}
BENCHMARK(BM_1000CachedAssetLookUps)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One frame that takes 100 pooled objects of a path and frees them again.
void BM_100PooledObjectsPerFrame(benchmark::State& state) {
    StartEngine();
    WukGame::XResCacheMgr::ResetForTests();
    // A static switch shared by the whole process; it is turned off again at the end so that it
    // does not affect code that runs later.
    WukGame::XResource::EnableGoPoolRecycle = true;
    WukGame::XResCacheMgr::Instance().RegCacheResPath("FX/", 0, 100, 0, 0);
    Engine::Resources::AddFile("FX/Spark.template.json", R"({"format":"template/1","root":{"name":"Spark"}})");
    std::vector<Engine::SceneObject*> objects;
    auto frame = [&objects] {
        for (int i = 0; i < 100; ++i) objects.push_back(WukGame::XResource::AllocOrNewInstanceGo("FX/Spark", nullptr, true));
        // Freeing starts only after 100 objects have been taken, so a frame needs 100 of them at
        // once. Freeing inside the first loop would let a few objects serve the whole frame.
        for (auto* go : objects) WukGame::XResource::FreeSceneObject(go);
        objects.clear();
        Engine::Tick(0.25f);  // past the reuse wait
    };
    // An untimed first frame, which meets the cost of creating the objects before the loop begins.
    frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * 100);
    WukGame::XResource::EnableGoPoolRecycle = false;
    WukGame::XResCacheMgr::ResetForTests();
    Engine::Shutdown();
}
BENCHMARK(BM_100PooledObjectsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A sprite collection's references, each found across the open bundles: 300 bundles of one sprite
// each (as the atlases ship), 166 names looked up (the largest collection), their assets loaded.
void BM_166LookUpsAcross300OpenBundles(benchmark::State& state) {
    StartEngine();
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "Atlas/UiArt/sprite_" + std::to_string(i);
        Engine::BundleWriter w("atlas_uiart_sprite_" + std::to_string(i));
        w.AddAsset(name, "TextAsset", "sprite");
        std::string error;
        auto bytes = w.Build(&error);
        // Either step can fail, building the bundle or opening it. The engine is shut down before
        // the early return because the next benchmark starts it anew.
        if (!bytes || !Engine::AssetBundle::LoadFromMemory(*bytes)) {
            state.SkipWithError(("cannot open a bundle: " + error).c_str());
            Engine::Shutdown();
            return;
        }
        // Only sprites 0 to 165 are looked up. The other 134 bundles stay open and merely widen
        // the search.
        if (i < 166) names.push_back(name);
    }
    // Loads each of the chosen assets once, so the timed rounds repeat look-ups that have already
    // been made.
    for (const std::string& n : names) Engine::AssetBundle::LoadFromOpenBundles(n, Engine::TypeOf<Engine::TextAsset>());
    for (auto _ : state) {
        for (const std::string& n : names)
            benchmark::DoNotOptimize(Engine::AssetBundle::LoadFromOpenBundles(n, Engine::TypeOf<Engine::TextAsset>()));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
    Engine::Shutdown();
}
BENCHMARK(BM_166LookUpsAcross300OpenBundles)->Unit(benchmark::kMicrosecond);

}  // namespace
