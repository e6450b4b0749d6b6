#pragma once

// The battle's one random source: MT19937 with its reference seeding and
// tempering. A pure function of the seed and of the number and order of draws,
// so every client of a battle and the verifying server draw the same values.

#include <array>
#include <cstdint>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

class TSRandom {
public:
    static constexpr int32_t N = 624;
    static constexpr int32_t M = 397;
    static constexpr uint32_t MATRIX_A = 0x9908B0DFu;
    static constexpr uint32_t UPPER_MASK = 0x80000000u;
    static constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
    static constexpr int32_t MAX_RAND_INT = 2147483647;

    // Not yet seeded: the first draw seeds with 5489.
    TSRandom() = default;
    static TSRandom New(int32_t seed) {
        TSRandom r;
        r.Init(static_cast<uint32_t>(seed));
        return r;
    }

    static constexpr int32_t MaxRandomInt() { return MAX_RAND_INT; }

    // [0, 2147483647]: the next output shifted right by 1.
    int32_t Next() { return static_cast<int32_t>(GenRandInt32() >> 1); }
    // [min, max); equal bounds return min without a draw, reversed ones are swapped.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // From min up to max + Precision inclusive.
    FP Next(FP minValue, FP maxValue);
    FP Next01() { return Next(FP::Zero, FP::One); }
    // A value in [0, 1]: a draw over 2147483647 by the FP division.
    FP NextFP() { return FP(Next()) / FP(MAX_RAND_INT); }
    // Uniform in the square of half-side radius; x is drawn first.
    TSVector2 RandomInsideCircle(FP radius) {
        const FP x = Next(-radius, radius);
        const FP y = Next(-radius, radius);
        return {x, y};
    }

    uint32_t GenRandInt32();

    // How many 32-bit outputs have been drawn since seeding (for determinism checks).
    uint64_t DrawCount() const { return m_drawCount; }

private:
    void Init(uint32_t seed);

    std::array<uint32_t, 2> mag01{0u, MATRIX_A};
    std::array<uint32_t, N> mt{};
    int32_t mti = N + 1;
    uint64_t m_drawCount = 0;
};

}  // namespace BattleCore
