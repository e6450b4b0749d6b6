/*
 * Clamps, rounds, interpolates and smooths single-precision values. The rounding functions work in
 * double and leave the narrowing to TruncToInt. SmoothDamp keeps no state of its own: the caller
 * holds the velocity and passes the same variable on each step.
 */
#include "core/util/WukMath.h"

#include <cmath>

#include "core/app/GameTime.h"
#include "core/util/NumericCast.h"

namespace KyvGame {

float WukMath::Clamp01(float value) {
    // NaN fails both comparisons and is returned unchanged.
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

float WukMath::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float WukMath::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

int WukMath::CeilToInt(float f) { return TruncToInt<int>(std::ceil(static_cast<double>(f))); }

int WukMath::FloorToInt(float f) { return TruncToInt<int>(std::floor(static_cast<double>(f))); }

int WukMath::RoundToInt(float f) {
    // nearbyint rounds halves to even in the default rounding mode.
    return TruncToInt<int>(std::nearbyint(static_cast<double>(f)));
}

float WukMath::NormalizeFloat(float f) {
    float scaled = f * 1000.0f;
    float rounded = static_cast<float>(std::nearbyint(static_cast<double>(scaled)));
    return rounded / 1000.0f;
}

float WukMath::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, GameTime::deltaTime);
}

float WukMath::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    // A critically damped spring, its decay e^-x approximated by 1 / (1 + x + 0.48x² + 0.235x³).
    smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
    // The floor on smoothTime keeps this division finite, with omega at 20000 at the most.
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float offset = current - target;
    // With deltaTime 0 the step is 0 and the decay 1, so the position stays where it was.
    float step = (currentVelocity + omega * offset) * deltaTime;
    currentVelocity = (currentVelocity - omega * step) * decay;
    float result = target + (offset + step) * decay;
    // Never overshoot: a step that crosses the target stops on it.
    if ((target - current > 0.0f) == (result > target)) {
        // Coming from above, a result at or below the target lands here; so does a value already
        // resting on it. Clearing the velocity stops the next step from carrying on past the
        // target.
        result = target;
        currentVelocity = 0.0f;
    }
    return result;
}

}  // namespace KyvGame
