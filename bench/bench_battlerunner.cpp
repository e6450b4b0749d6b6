// Headless battles of the sample level 10102: replaying a long input record on one core, and N such
// replays on N threads against N times one alone. The records are those of bench/LongReplayRecords.h:
// /0 "stall" (36,000 frames) and /1 "siege" (21,000 frames). And the fixed cost of a replay (its
// tables checked, its battle made) beside the replay of a short stage, as the stand-in game server
// pays them at every stage end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "bench/LongReplayRecords.h"
#include "tools/battlerunner/BattleRunner.h"

namespace {

using namespace BattleCore::Runner;
using BattleBench::LongRun;

const std::vector<uint8_t>& Record(int64_t kind) { return BattleBench::LongRecord(kind); }

void BM_ReplayLongRecord(benchmark::State& state) {
    const int64_t kind = state.range(0);
    const std::vector<uint8_t>& record = Record(kind);
    uint64_t frames = 0;
    size_t events = 0;
    for (auto _ : state) {
        const RunResult r = Replay(LongRun(kind), record);
        if (!r.error.empty() || r.frames != BattleBench::LongReplayFrames(kind)) {
            state.SkipWithError(r.error.empty() ? "the record is shorter than expected" : r.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(r.checkHash);
        frames += r.frames;
        events = r.visualEvents.size();
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["visual_events"] = static_cast<double>(events);
}
BENCHMARK(BM_ReplayLongRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The short stage: level 10101 won by hero 1001 at frame 1201 (seed 7).
constexpr uint32_t kShortStageFrames = 1201;

RunOptions ShortStage() {
    RunOptions o;
    o.tableDir = GC_BATTLE_TABLE_DIR;
    o.levelId = 10101;
    o.seed = 7;
    o.heroes = {1001};
    o.maxFrames = 3 * kShortStageFrames;
    return o;
}

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// In turns, one replay of an empty record (refused once the tables are checked and the battle is made:
// what every replay pays before its first frame) and one of the short stage's record. Counters: the
// mean of each in microseconds, and fixed_share, the first over the second.
void BM_ReplayFixedCostBesideShortStage(benchmark::State& state) {
    const RunOptions o = ShortStage();
    const RunResult live = PlayLive(o);
    if (!live.error.empty() || !live.win || live.frames != kShortStageFrames) {
        state.SkipWithError(live.error.empty() ? "the short stage is no longer won at frame 1201" : live.error.c_str());
        return;
    }
    const std::vector<uint8_t> empty;
    double fixed = 0, stage = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const RunResult refused = Replay(o, empty);
        const auto between = std::chrono::steady_clock::now();
        const RunResult replayed = Replay(o, live.record);
        const auto end = std::chrono::steady_clock::now();
        if (refused.error != "the input record does not read" || replayed.frames != kShortStageFrames || !replayed.win) {
            state.SkipWithError(("the replays are not the ones measured: " + refused.error + replayed.error).c_str());
            return;
        }
        benchmark::DoNotOptimize(replayed.checkHash);
        fixed += Seconds(start, between);
        stage += Seconds(between, end);
        ++rounds;
    }
    if (rounds == 0) return;
    state.counters["fixed_us"] = fixed / static_cast<double>(rounds) * 1e6;
    state.counters["stage_us"] = stage / static_cast<double>(rounds) * 1e6;
    state.counters["fixed_share"] = fixed / stage;
}
BENCHMARK(BM_ReplayFixedCostBesideShortStage)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

// The processors this process may run on, in order.
const std::vector<int>& AllowedProcessors() {
    static const std::vector<int> list = [] {
        std::vector<int> cpus;
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) {
            for (int c = 0; c < CPU_SETSIZE; ++c) {
                if (CPU_ISSET(c, &set)) cpus.push_back(c);
            }
        }
        return cpus;
    }();
    return list;
}

// Keeps the calling thread on the i-th allowed processor (round robin).
void PinToProcessor(size_t i) {
    const std::vector<int>& cpus = AllowedProcessors();
    if (cpus.empty()) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpus[i % cpus.size()], &one);
    pthread_setaffinity_np(pthread_self(), sizeof one, &one);
}

// The same replay on a thread of its own, one at a time, left to the scheduler (/0) or kept on one
// processor (/1): beside BM_ReplayLongRecord it shows what a battle pays for not running on the
// main thread. A new thread, left alone, is moved between processors and lands on ones with cold
// caches or busy siblings; kept on one it runs as fast as the main thread.
void BM_ReplayLongRecordOnNewThread(benchmark::State& state) {
    const int64_t kind = state.range(0);
    const bool pin = state.range(1) != 0;
    const std::vector<uint8_t>& record = Record(kind);
    uint64_t frames = 0;
    for (auto _ : state) {
        std::thread([&] {
            if (pin) PinToProcessor(0);
            frames += Replay(LongRun(kind), record).frames;
        }).join();
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayLongRecordOnNewThread)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Frames per second of one replay alone, measured once per kind for the efficiency counter.
double SingleRate(int64_t kind) {
    static std::mutex mutex;
    static std::map<int64_t, double> rates;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = rates.find(kind);
    if (it != rates.end()) return it->second;
    const RunOptions o = LongRun(kind);
    Replay(o, Record(kind));  // warm
    const auto start = std::chrono::steady_clock::now();
    uint64_t frames = 0;
    for (int i = 0; i < 3; ++i) frames += Replay(o, Record(kind)).frames;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return rates.emplace(kind, static_cast<double>(frames) / seconds).first->second;
}

// CPU time of the calling thread.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// N replays of the stall record on N threads. `efficiency` is the rate over N times one replay's
// alone; `cpu_per_frame_ratio` is the threads' CPU time per frame over one replay's alone, so a
// loss of efficiency with a ratio near 1 means the threads waited for a core (other processes),
// not for each other or for memory. A second argument of 1 keeps thread i on the i-th processor.
void BM_ReplaysOnThreads(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    const bool pin = state.range(1) != 0;
    const int64_t kind = 0;
    const std::vector<uint8_t>& record = Record(kind);
    const double single = SingleRate(kind);
    uint64_t frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        std::vector<uint32_t> done(n);
        std::vector<double> used(n);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < n; ++i) {
            threads.emplace_back([&, i] {
                if (pin) PinToProcessor(i);
                const double start = ThreadCpuSeconds();
                done[i] = Replay(LongRun(kind), record).frames;
                used[i] = ThreadCpuSeconds() - start;
            });
        }
        for (std::thread& t : threads) t.join();
        for (size_t i = 0; i < n; ++i) {
            frames += done[i];
            cpu += used[i];
        }
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["efficiency"] =
        benchmark::Counter(static_cast<double>(frames) / (single * static_cast<double>(n)), benchmark::Counter::kIsRate);
    state.counters["cpu_per_frame_ratio"] = frames > 0 ? cpu / static_cast<double>(frames) * single : 0;
}
// /N/0 leaves the threads to the scheduler, /N/1 keeps thread i on the i-th processor.
BENCHMARK(BM_ReplaysOnThreads)
    ->ArgsProduct({{1, 2, 4, 8, 12, 15}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

}  // namespace
