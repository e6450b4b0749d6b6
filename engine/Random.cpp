/*
 * Draws pseudo-random numbers from four shared words: InitState fills them, NextUInt steps them,
 * and the integer, float and vector draws come down to NextUInt, so a draw shifts the sequence for
 * later ones.
 */
#include "engine/Random.h"

#include <cmath>

namespace Engine {

namespace {
uint32_t s[4] = {1, 1812433254u, 1812433254u * 1812433254u + 1, 0xdeadbeef};
}

namespace detail {
void ResetRandom(uint32_t seed) { Random::InitState(seed); }
}  // namespace detail

void Random::InitState(uint32_t seed) {
    // The usual seeding of xorshift128 from one word.
    s[0] = seed;
    for (int i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + static_cast<uint32_t>(i);
    // An all-zero state would yield 0 forever, since shifts and xors cannot leave it.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[3] = 1;
}

uint32_t Random::NextUInt() {
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

int Random::Range(int min, int max) {
    if (min >= max) return min;
    // Widened to 64 bits because max - min can exceed int: from -2000000000 to 2000000000 the span
    // is 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7fffff) / static_cast<float>(0x7fffff); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2 * Mathf::PI);
    // The square root spreads points evenly over the area; a plain value() would crowd them at the
    // centre.
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1) return v;
    }
}

}  // namespace Engine
