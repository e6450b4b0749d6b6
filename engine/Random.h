#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace Engine {

// The engine's random numbers: one xorshift128 generator, seeded from the settings.
class Random {
public:
    static void InitState(uint32_t seed);
    // min included, max excluded; min when min >= max.
    static int Range(int min, int max);
    // Both ends included.
    static float Range(float min, float max);
    // [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static uint32_t NextUInt();
};

}  // namespace Engine
