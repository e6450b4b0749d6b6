// Heap memory of a battle over a long replay of the sample level (the records of
// bench/LongReplayRecords.h): the live bytes are counted by the replaced global operators below and
// sampled every 300 frames. After the first waves (frame 1800) the battle should need no more
// memory than it had then: the dead are freed, their parameters and listeners go back.
//
// Counters (KiB): `after_first_waves` at frame 1800, `peak_after` the most seen later, `at_end`
// the last sample, `growth` = peak_after - after_first_waves (0 when memory only fell).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <vector>

#include "bench/LongReplayRecords.h"
#include "tools/battlerunner/BattleRunner.h"

namespace {
std::atomic<int64_t> g_liveBytes{0};

void Count(void* p, int64_t sign) {
    if (p) g_liveBytes.fetch_add(sign * static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
}
}  // namespace

// None is inlined: the compiler would otherwise pair malloc and free with new and delete at a call site.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p, 1);
    return p;
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept {
    Count(p, -1);
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept { ::operator delete(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

using namespace BattleCore::Runner;

constexpr uint32_t kFirstWavesFrame = 1800;
constexpr uint32_t kSampleEvery = 300;

void BM_ReplayMemory(benchmark::State& state) {
    const int64_t kind = state.range(0);
    const std::vector<uint8_t>& record = BattleBench::LongRecord(kind);
    double afterFirstWaves = 0, peakAfter = 0, atEnd = 0;
    for (auto _ : state) {
        RunOptions o = BattleBench::LongRun(kind);
        o.keepEventLog = false;  // the runner's own log would grow with the battle
        const int64_t base = g_liveBytes.load();
        std::vector<double> samples;
        o.onFrame = [&](uint32_t frame) {
            if (frame % kSampleEvery == 0 && frame >= kFirstWavesFrame) {
                samples.push_back(static_cast<double>(g_liveBytes.load() - base) / 1024.0);
            }
        };
        const RunResult r = Replay(o, record);
        if (!r.error.empty() || r.frames != BattleBench::LongReplayFrames(kind) || samples.empty()) {
            state.SkipWithError(r.error.empty() ? "the record is shorter than expected" : r.error.c_str());
            return;
        }
        afterFirstWaves = samples.front();
        peakAfter = *std::max_element(samples.begin(), samples.end());
        atEnd = samples.back();
    }
    state.counters["after_first_waves"] = afterFirstWaves;
    state.counters["peak_after"] = peakAfter;
    state.counters["at_end"] = atEnd;
    state.counters["growth"] = peakAfter - afterFirstWaves;
}
BENCHMARK(BM_ReplayMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
