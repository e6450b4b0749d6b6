#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/app/RoutineMgr.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/StartupHooks.h"
#include "testing/updateserver/UpdateServerStandIn.h"

namespace {

// Random content hardly compresses, so the archives stay about as large as the assets. The
// generator is passed by reference and moves on with each call, so files differ from one another.
Tools::Bytes RandomBytes(std::mt19937& rng, size_t size) {
    Tools::Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    return bytes;
}

// The url is taken by value because the routine outlives the call that starts it. The flag is a
// reference, so the caller must keep it alive until it is set. It says only that the steps have
// ended; whether they worked is asked through haveErr.
Engine::Routine UpdateAll(std::string url, bool& done) {
    auto& mgr = WukGame::AssetVersionMgr::Instance();
    mgr.ReadBaseInfo();
    mgr.LoadLocalAllAssetMd5();
    co_await mgr.DownloadLatestIndex(url);
    co_await mgr.BeginUpdateIndex(url);
    co_await mgr.BeginUpdateAsset(url, nullptr);
    done = true;
}

// A whole asset update from the loopback stand-in server: 200 small assets (1 to 4 KiB) and 5 bundles
// of 1 MiB, fetched as 7z archives, checked and installed into an empty client.
void BM_UpdateFromLoopbackServer(benchmark::State& state) {
    Engine::Debug::SetConsoleOutput(false);
    Engine::EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-startup";
    config.writeLogFile = false;
    Engine::Initialize(std::move(config));

    // A fixed seed gives the same sizes and bytes in each run, which keeps results comparable.
    std::mt19937 rng(7);
    Tools::FileMap assets;
    // The size is 1024 plus a remainder below 3072, so it lies between 1,024 and 4,095 bytes.
    for (int i = 0; i < 200; ++i) assets["small_" + std::to_string(i) + ".ab"] = RandomBytes(rng, 1024 + rng() % 3072);
    for (int i = 0; i < 5; ++i) assets["bundle_" + std::to_string(i) + ".ab"] = RandomBytes(rng, 1 << 20);
    StandIn::UpdateServerStandIn server;
    if (!server.Start() || !server.SetAssets(assets, "2", "1.0.0")) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    int64_t bytes = 0;
    for (const auto& e : server.site().entries()) bytes += e.size;

    const std::string data = Engine::Application::persistentDataPath();
    WukGame::StartupHooks::GetDataDir = [data] { return data; };
    WukGame::AssetBundleUtil::SetExternAssetBundleDir(data + "/StreamingAssets/ab/");
    auto* host = Engine::SceneObject::Create("host")->AddComponent<KyvGame::RoutineBehaviour>();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Files::DeleteFolderRecursive(data);
        // Must follow the delete, which removes this folder too. The index lists no assets, so
        // none counts as already installed.
        Engine::Files::WriteAllText(data + "/StreamingAssets/ab/root.bytes", R"({"ver":"1","list":[]})");
        WukGame::AssetVersionMgr::ResetForTests();
        bool done = false;
        state.ResumeTiming();
        host->StartRoutine(UpdateAll(server.assetUrl(), done));
        // Leaves only once the routine has finished, which also keeps the local flag valid for as
        // long as the routine refers to it.
        while (!done) {
            Engine::GetWebTransport().Wait(1);
            Engine::Tick(1.0f / 60.0f);
        }
        if (WukGame::AssetVersionMgr::Instance().haveErr()) {
            state.SkipWithError(WukGame::AssetVersionMgr::Instance().error().c_str());
            // Leaves the loop rather than the function, so the clean-up below still runs.
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    server.Stop();
    WukGame::StartupHooks::ResetAll();
    WukGame::AssetVersionMgr::ResetForTests();
    WukGame::AssetBundleUtil::ResetSettings();
    Engine::Shutdown();
}
// The count is fixed at three because a round is a whole update; the library does not search for a
// number of rounds itself.
BENCHMARK(BM_UpdateFromLoopbackServer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
