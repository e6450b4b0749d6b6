#pragma once

// For tests: an FNV-style hash over the bytes of values, fed in order, that pins a whole battle
// or arithmetic trace in one number.

#include <cstdint>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore::testing {

struct Fnv {
    // The seed the battle traces were pinned with.
    static constexpr uint64_t kTraceSeed = 1469598103934665603ull;

    uint64_t h = kTraceSeed;

    Fnv() = default;
    explicit Fnv(uint64_t seed) : h(seed) {}

    // Little-endian bytes of `v`.
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    void Add(FP v) { Add(static_cast<uint64_t>(v.RawValue())); }
    void Add(const TSVector& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
};

}  // namespace BattleCore::testing
