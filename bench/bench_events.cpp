// The event bus beside its limit: the same member function called through a plain vector of
// std::function. Each runs with 1, 8 and 100 listeners, registered as member functions (BM_BusSend)
// or as lambdas (BM_BusSendLambda); the bus's time over the vector's is the figure to watch (goal:
// at most 1.2 at 8 and 100 listeners, at most 2 at one, where the bus's fixed cost shows).
// The vector is found by no id; BM_StdFunctionMap adds the id's look-up in a hash map of 201 ids,
// which every send of the bus makes, to show the part of the fixed cost that is the look-up.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/DEventDispatcher.h"
#include "core/events/StringId.h"

namespace {

struct Counter : KyvGame::EventOwner {
    int64_t sum = 0;
    void OnValue(uint32_t v) { sum += v; }
};

std::vector<std::unique_ptr<Counter>> MakeCounters(int n) {
    std::vector<std::unique_ptr<Counter>> list;
    for (int i = 0; i < n; ++i) list.push_back(std::make_unique<Counter>());
    return list;
}

// One event sent to N member-function (or lambda) listeners, as a data module notifying its windows.
void BusSend(benchmark::State& state, bool lambdas) {
    const int n = static_cast<int>(state.range(0));
    KyvGame::DEventDispatcher dispatcher;
    const int32_t id = KyvGame::StringId::StringToHash("Bench.OnValue");
    // Other events in the table, as in the running client.
    for (int i = 0; i < 200; ++i)
        dispatcher.AddListener(KyvGame::StringId::StringToHash("Bench.Other" + std::to_string(i)),
                               KyvGame::EventListener::Function(+[](uint32_t) {}));
    auto counters = MakeCounters(n);
    for (auto& c : counters) {
        Counter* p = c.get();
        dispatcher.AddListener(id, lambdas ? KyvGame::EventListener::Callable(p, [p](uint32_t v) { p->OnValue(v); })
                                           : KyvGame::EventListener::Method(p, &Counter::OnValue));
    }
    uint32_t value = 0;
    for (auto _ : state) dispatcher.Send<uint32_t>(id, ++value);
    benchmark::DoNotOptimize(counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * n);
}
void BM_BusSend(benchmark::State& state) { BusSend(state, false); }
void BM_BusSendLambda(benchmark::State& state) { BusSend(state, true); }
BENCHMARK(BM_BusSend)->Arg(1)->Arg(8)->Arg(100);
BENCHMARK(BM_BusSendLambda)->Arg(1)->Arg(8)->Arg(100);

void BM_StdFunctionVector(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto counters = MakeCounters(n);
    std::vector<std::function<void(uint32_t)>> list;
    for (auto& c : counters) list.emplace_back([p = c.get()](uint32_t v) { p->OnValue(v); });
    uint32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& f : list) f(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StdFunctionVector)->Arg(1)->Arg(8)->Arg(100);

void BM_StdFunctionMap(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto counters = MakeCounters(n);
    std::unordered_map<int32_t, std::vector<std::function<void(uint32_t)>>> table;
    for (int i = 0; i < 200; ++i)
        table[KyvGame::StringId::StringToHash("Bench.Other" + std::to_string(i))].emplace_back([](uint32_t) {});
    const int32_t id = KyvGame::StringId::StringToHash("Bench.OnValue");
    for (auto& c : counters) table[id].emplace_back([p = c.get()](uint32_t v) { p->OnValue(v); });
    uint32_t value = 0;
    for (auto _ : state) {
        ++value;
        benchmark::DoNotOptimize(table);
        auto it = table.find(id);
        if (it == table.end()) continue;
        for (const auto& f : it->second) f(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StdFunctionMap)->Arg(1)->Arg(8)->Arg(100);

}  // namespace
