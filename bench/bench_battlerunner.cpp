// Headless battles: replaying a long input record on one core, and N battles on N threads.

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "tools/battlerunner/BattleRunner.h"

namespace {

using namespace BattleCore::Runner;

RunOptions LongRun() {
    RunOptions o;
    o.tableDir = GC_BATTLE_TABLE_DIR;
    o.seed = 77;
    o.maxFrames = 9000;  // five minutes at 30 frames per second
    return o;
}

void BM_ReplayLongRecord(benchmark::State& state) {
    const RunResult live = PlayLive(LongRun());
    if (!live.error.empty()) {
        state.SkipWithError(live.error.c_str());
        return;
    }
    uint64_t frames = 0;
    for (auto _ : state) {
        const RunResult r = Replay(LongRun(), live.record);
        benchmark::DoNotOptimize(r.checkHash);
        frames += r.frames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayLongRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BattlesOnThreads(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    RunOptions o = LongRun();
    o.maxFrames = 3000;
    uint64_t frames = 0;
    for (auto _ : state) {
        std::vector<RunResult> results(n);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < n; ++i) threads.emplace_back([&, i] { results[i] = PlayLive(o); });
        for (std::thread& t : threads) t.join();
        for (const RunResult& r : results) frames += r.frames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattlesOnThreads)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
