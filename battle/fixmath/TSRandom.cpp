/*
 * Fills and steps the generator's state array and maps its draws onto integer and fixed-point
 * ranges. GenRandInt32 rebuilds the whole array once its words are used up, then tempers and
 * returns one word per call; the range forms consume one such draw unless their bounds are equal.
 */
#include "battle/fixmath/TSRandom.h"

#include <utility>

namespace BattleCore {

void TSRandom::Init(uint32_t seed) {
    mt[0] = seed;
    for (int32_t i = 1; i < N; ++i) {
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<uint32_t>(i);
    }
    // Marks the array as used up, so the next draw regenerates it before reading.
    mti = N;
    m_drawCount = 0;
}

uint32_t TSRandom::GenRandInt32() {
    if (mti >= N) {
        // N + 1 means never seeded. Init leaves N, so this happens at most once.
        if (mti == N + 1) Init(5489u);
        int32_t k = 0;
        uint32_t y;
        for (; k < N - M; ++k) {
            y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
            mt[k] = mt[k + M] ^ (y >> 1) ^ mag01[y & 1];
        }
        for (; k < N - 1; ++k) {
            y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
            // M - N is negative: these words mix in entries already renewed in this pass, starting
            // with mt[0] at k = 227. The loops must therefore run in ascending order.
            mt[k] = mt[k + (M - N)] ^ (y >> 1) ^ mag01[y & 1];
        }
        y = (mt[N - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
        mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ mag01[y & 1];
        mti = 0;
    }
    // Counted after the possible Init above, which resets the count to 0.
    ++m_drawCount;
    uint32_t y = mt[mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

int32_t TSRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue == maxValue) return minValue;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    // The range wraps when the bounds are more than 2^31 - 1 apart; the
    // remainder then keeps the sign of the (non-negative) draw.
    const int32_t range = WrapSub(maxValue, minValue);
    const int32_t r = Next();
    // For bounds -3 and 4 the range is 7, so a draw of 10 gives -3 + 3 = 0.
    return WrapAdd(minValue, r % range);
}

FP TSRandom::Next(FP minValue, FP maxValue) {
    if (minValue == maxValue) return minValue;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    const FP f = NextFP();
    return f * ((maxValue - minValue) + FP::Precision) + minValue;
}

}  // namespace BattleCore
