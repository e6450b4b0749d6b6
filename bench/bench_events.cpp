#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/DEventDispatcher.h"
#include "core/events/StringId.h"

namespace {

struct Counter : KyvGame::EventOwner {
    int64_t sum = 0;
    void OnValue(uint32_t v) { sum += v; }
};

// One event sent to 100 member-function listeners, as a data module notifying its windows.
void BM_SendToHundredListeners(benchmark::State& state) {
    KyvGame::DEventDispatcher dispatcher;
    int32_t id = KyvGame::StringId::StringToHash("Bench.OnValue");
    std::vector<std::unique_ptr<Counter>> listeners;
    for (int i = 0; i < 100; ++i) {
        listeners.push_back(std::make_unique<Counter>());
        dispatcher.AddListener(id, KyvGame::EventListener::Method(listeners.back().get(), &Counter::OnValue));
    }
    uint32_t value = 0;
    for (auto _ : state) {
        dispatcher.Send<uint32_t>(id, ++value);
    }
    benchmark::DoNotOptimize(listeners.front()->sum);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SendToHundredListeners);

}  // namespace
