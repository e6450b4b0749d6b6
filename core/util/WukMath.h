#pragma once

#include <limits>

namespace KyvGame {

// Single-precision helpers of the screens and presentation (the battle uses fixed point). Each
// result is computed in the precision stated beside it: float and double give different answers.
class WukMath {
public:
    static constexpr float PI = 3.141593f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = 0.01745329f;
    static constexpr float Rad2Deg = 57.29578f;

    static float Clamp01(float value);
    static float Clamp(float value, float min, float max);
    // a + (b - a) × Clamp01(t), in float.
    static float Lerp(float a, float b, float t);
    // Out-of-range results clamp to the int range, NaN gives 0.
    static int CeilToInt(float f);
    static int FloorToInt(float f);
    // Nearest int, halves to even (2.5 → 2, 3.5 → 4).
    static int RoundToInt(float f);
    // f rounded to three decimals: f × 1000 in float, rounded halves to even, divided by 1000 in float.
    static float NormalizeFloat(float f);
    // One critically damped smoothing step towards `target` over the current frame's delta time
    // (GameTime::deltaTime), without a speed limit; updates currentVelocity.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);
    // The same step over `deltaTime`.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime);
};

}  // namespace KyvGame
