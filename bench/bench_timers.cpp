#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/app/GameTime.h"
#include "core/app/GameTimer.h"

namespace {

using KyvGame::GameTime;
using KyvGame::GameTimerHandle;
using KyvGame::GameTimerMgr;

// One frame of a screen-heavy scene: 1,000 looping timers of mixed intervals and 100 frame timers.
void BM_TimerFrame(benchmark::State& state) {
    GameTimerMgr mgr;
    GameTime::time = 0;
    int64_t calls = 0;
    for (int i = 0; i < 1000; ++i)
        mgr.CreateLoopTimer("loop", 0.016f * static_cast<float>(1 + i % 30), [&] { ++calls; });
    for (int i = 0; i < 100; ++i) mgr.CreateLoopFrameTimer("frame", [&] { ++calls; });
    for (auto _ : state) {
        GameTime::time += 1.0f / 45.0f;
        mgr.Update();
        mgr.LateUpdate();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TimerFrame);

// Tips and countdowns: a once timer created and destroyed before it fires, among 1,000 others.
void BM_TimerCreateDestroy(benchmark::State& state) {
    GameTimerMgr mgr;
    GameTime::time = 0;
    std::vector<GameTimerHandle> kept;
    for (int i = 0; i < 1000; ++i) kept.push_back(mgr.CreateOnceTimer("kept", 100.0f + static_cast<float>(i), [] {}));
    for (auto _ : state) {
        GameTimerHandle t = mgr.CreateOnceTimer("tip", 50.0f, [] {});
        mgr.DestroyTimer(t);
    }
}
BENCHMARK(BM_TimerCreateDestroy);

}  // namespace
