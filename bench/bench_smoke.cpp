#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

// Baseline for the other benchmarks: a plain copy of 4 KiB.
static void BM_Memcpy4K(benchmark::State& state) {
    std::vector<char> src(4096, 1), dst(4096);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_Memcpy4K);
