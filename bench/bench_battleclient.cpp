// The battle client's host overhead per frame: the sample level 10102 run by the client's driver
// (engine tick, the driver's fixed and late updates, its visual functions and entity visual states,
// every presentation hook at its null default) beside the bare simulation, the same battle replayed
// from the driver's own input record by the battle runner as the game server checks it.
//
// The heroes 1011 and 1012 have 10^9 hit points and attack 1, so the level stalls at its boss and
// runs for the whole count. The argument is the frame count; the runner's figure includes loading its tables, the
// difference between the two counts gives the per-frame cost.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/fixmath/Fix64LutData.h"
#include "battle/frame/Battle.h"
#include "battle_client/BattleClientSamplesTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "config/ResBinUtil.h"
#include "core/app/DLogger.h"
#include "core/codec/ResBinTestUtil.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/testing/ManualClock.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/LevelVerify.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "tools/battlerunner/BattleRunner.h"
#include "tools/fixlut/FixLutGen.h"

namespace {

using namespace KyvGame;

constexpr const char* kBattleTables = GC_BATTLE_TABLE_DIR;
constexpr uint64_t kBenchRole = 77001;
constexpr float kFrameTime = 1.0f / 30.0f;

// The player's taps, each applied before the next frame.
std::vector<std::function<void()>> g_taps;

void StartOnce() {
    static const bool ready = [] {
        std::string error;
        if (!BattleCore::Fix64LutData::LoadLut(Tools::FixLut::BuildLutAsset(), &error)) throw std::runtime_error(error);
        Engine::Debug::SetConsoleOutput(false);
        Engine::EngineConfig config;
        config.runRoot = std::filesystem::temp_directory_path() / "bench-battleclient";
        config.writeLogFile = false;
        config.clock = std::make_unique<Engine::ManualClock>();
        Engine::Initialize(std::move(config));
        DLogger::SetLevel(40);
        static ProtoBase::testing::FolderBinAssetLoader configTables{GC_CONFIG_TABLE_DIR};
        ResBinUtil::SetLoader(&configTables);
        static BattleSamples::FolderBattleResources battleResources{kBattleTables};
        BattleCoreSys::SetResources(&battleResources);
        BattleCoreSys::Instance().OnInit();
        auto player = std::make_unique<PlayerData>();
        player->roleid = kBenchRole;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
        BattleSamples::TakeEveryOffer(g_taps);
        return true;
    }();
    (void)ready;
}

// Runs the driver's battle for `frames` frames as the client loop does; false when it did not start
// or ended early.
bool RunDriver(uint32_t frames) {
    BattleCoreSys& driver = BattleCoreSys::Instance();
    g_taps.clear();
    if (!driver.InitBattle(BattleSamples::SampleStart(10102, kBenchRole, 1000000000, 1), BattleParam{77, 0}, false, nullptr, nullptr, nullptr)) return false;
    while (driver.GetFrameID() < frames) {
        std::vector<std::function<void()>> now;
        now.swap(g_taps);
        for (auto& tap : now) tap();
        static_cast<Engine::ManualClock&>(Engine::GetClock()).Advance(kFrameTime);
        Engine::Tick(kFrameTime);
        driver.OnFixedUpdate();
        driver.OnLateUpdate();
        if (driver.CurrentBattle()->HasBattleProcessFinish()) {
            std::fprintf(stderr, "the battle ended at frame %u (%s)\n", driver.GetFrameID(), driver.IsWin() ? "won" : "lost");
            return false;
        }
    }
    return true;
}

void BM_DriverFrames(benchmark::State& state) {
    StartOnce();
    const auto frames = static_cast<uint32_t>(state.range(0));
    uint64_t ran = 0;
    for (auto _ : state) {
        if (!RunDriver(frames)) {
            state.SkipWithError("the driver's battle did not run its frames");
            return;
        }
        ran += BattleCoreSys::Instance().GetFrameID();
        state.PauseTiming();
        BattleCoreSys::Instance().DestroyBattle();
        state.ResumeTiming();
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(ran), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverFrames)->Arg(1)->Arg(9000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareSimulationFrames(benchmark::State& state) {
    StartOnce();
    const auto frames = static_cast<uint32_t>(state.range(0));
    if (!RunDriver(frames)) {
        state.SkipWithError("the driver's battle did not run its frames");
        return;
    }
    auto data = std::make_unique<net::CSLevelFinStageClientData>();
    BattleCoreSys& driver = BattleCoreSys::Instance();
    const bool filled = driver.FillCSLevelStartParam(data->StartParam, data->InputData, data->PlayerRunCheckData, false);
    const uint32_t driverFrames = driver.GetFrameID();
    driver.DestroyBattle();
    if (!filled) {
        state.SkipWithError("no verification record");
        return;
    }
    const std::vector<uint8_t> record(data->InputData.Data.begin(), data->InputData.Data.begin() + data->InputData.DataSize);
    uint64_t ran = 0;
    for (auto _ : state) {
        const BattleCore::Runner::RunResult r = BattleCore::Runner::ReplayStage(kBattleTables, data->StartParam, record);
        if (!r.started || r.frames != driverFrames) {
            state.SkipWithError(r.error.empty() ? "the replay ran another frame count" : r.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(r.checkHash);
        ran += r.frames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(ran), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareSimulationFrames)->Arg(1)->Arg(9000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
