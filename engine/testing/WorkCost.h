#pragma once

#include <cstdint>

#include "engine/WorkMeter.h"

namespace Engine::Testing {

// The work units a call adds to the meter.
template <class F>
uint64_t WorkOf(F&& call) {
    const uint64_t before = WorkMeter::Units();
    call();
    return WorkMeter::Units() - before;
}

// The work of run(10 n) over the work of run(n): about 10 when the cost is proportional to the input,
// about 100 when it grows with its square.
template <class F>
double WorkGrowth(F&& run, int n) {
    const uint64_t small = WorkOf([&] { run(n); });
    const uint64_t large = WorkOf([&] { run(10 * n); });
    return small == 0 ? 0.0 : static_cast<double>(large) / static_cast<double>(small);
}

// What a test accepts as proportional growth for ten times the input.
inline constexpr double kLinearGrowth = 12.0;

}  // namespace Engine::Testing
