/*
 * Puts FP's constants and functions under one class name and builds clamping, interpolation,
 * powers, angles and damped motion on them. The helpers are static and hold no state; what must
 * last from step to step, such as the velocity of SmoothDamp, belongs to the caller. The angle
 * helpers build on each other: Repeat wraps a value, DeltaAngle turns that into the shortest way
 * round, and MoveTowardsAngle walks along it.
 */
#pragma once

// Scalar helpers on FP that battle code calls by name. The multi-step ones
// keep their exact order of FP operations.

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSMatrix.h"

namespace BattleCore {

class TSMath {
public:
    static constexpr FP Pi = FP::Pi;
    static constexpr FP PiOver2 = FP::PiOver2;
    static constexpr FP Epsilon = FP::Epsilon;
    static constexpr FP Deg2Rad = FP::Deg2Rad;
    static constexpr FP Rad2Deg = FP::Rad2Deg;
    // A finite number, the largest FP; Pow2 returns the same value when its result would be too
    // large.
    static constexpr FP Infinity = FP::MaxValue;

    static constexpr FP Sqrt(FP x) { return FP::Sqrt(x); }
    static FP Sin(FP x) { return FP::Sin(x); }
    static FP Cos(FP x) { return FP::Cos(x); }
    static FP Tan(FP x) { return FP::Tan(x); }
    static FP Asin(FP x) { return FP::Asin(x); }
    static FP Acos(FP x) { return FP::Acos(x); }
    static FP Atan(FP x) { return FP::Atan(x); }
    static FP Atan2(FP y, FP x) { return FP::Atan2(y, x); }
    static constexpr FP Abs(FP x) { return FP::Abs(x); }
    static constexpr FP Ceiling(FP x) { return FP::Ceiling(x); }
    static constexpr FP Round(FP x) { return FP::Round(x); }
    static constexpr FP Floor(FP x) { return FP::Floor(x); }
    static constexpr int32_t Sign(FP x) { return x < FP::Zero ? -1 : (x > FP::Zero ? 1 : 0); }

    static constexpr FP Max(FP a, FP b) { return b < a ? a : b; }
    static constexpr FP Min(FP a, FP b) { return a < b ? a : b; }
    static constexpr FP Max(FP a, FP b, FP c) { return Max(Max(a, b), c); }
    // The lower bound is tested first, so it wins when the bounds are reversed.
    static constexpr FP Clamp(FP v, FP min, FP max) {
        if (v < min) return min;
        if (max < v) return max;
        return v;
    }
    static constexpr FP Clamp01(FP v) {
        if (v < FP::Zero) return FP::Zero;
        if (v <= FP::One) return v;
        return FP::One;
    }
    // The whole list is built before the assignment, so result may be m itself.
    static constexpr void Absolute(const TSMatrix& m, TSMatrix& result) {
        result = {Abs(m.M11), Abs(m.M12), Abs(m.M13), Abs(m.M21), Abs(m.M22),
                  Abs(m.M23), Abs(m.M31), Abs(m.M32), Abs(m.M33)};
    }
    static constexpr FP Distance(FP a, FP b) { return Abs(a - b); }

    static constexpr FP Lerp(FP a, FP b, FP t) { return a + (b - a) * Clamp01(t); }
    // Equal ends are answered before the division by b - a. Reversed ends work, since both
    // differences change sign: from 10 to 0, the value 5 gives -5 / -10 = 0.5.
    static constexpr FP InverseLerp(FP a, FP b, FP v) {
        if (a == b) return FP::Zero;
        return Clamp01((v - a) / (b - a));
    }
    static constexpr FP Barycentric(FP value1, FP value2, FP value3, FP amount1, FP amount2) {
        return value1 + (value2 - value1) * amount1 + (value3 - value1) * amount2;
    }
    static constexpr FP Hermite(FP value1, FP tangent1, FP value2, FP tangent2, FP amount);
    static constexpr FP SmoothStep(FP a, FP b, FP s) { return Hermite(a, FP::Zero, b, FP::Zero, Clamp(s, FP::Zero, FP::One)); }
    static constexpr FP CatmullRom(FP value1, FP value2, FP value3, FP value4, FP amount);

    static FP Pow2(FP x);
    static FP Log2(FP x);
    // Zero and negative x throw from Log2.
    static FP Ln(FP x) { return Log2(x) * FP::Ln2; }
    static FP Pow(FP b, FP e);

    static constexpr FP MoveTowards(FP current, FP target, FP maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + FP(Sign(target - current)) * maxDelta;
    }
    // Floor rounds down, so a negative t also lands in the range for a positive length: -10 over
    // 360 gives -10 + 360 = 350.
    static constexpr FP Repeat(FP t, FP length) { return t - Floor(t / length) * length; }
    // Degrees; the result lies in (-180, 180].
    static constexpr FP DeltaAngle(FP current, FP target) {
        FP d = Repeat(target - current, FP(360));
        if (d > FP(180)) d = d - FP(360);
        return d;
    }
    // The result is not wrapped back into a turn: from 350 towards 10 with a maxDelta of 30 it is
    // 370.
    static constexpr FP MoveTowardsAngle(FP current, FP target, FP maxDelta) {
        return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
    }

    // currentVelocity is read and rewritten on each call; keep one variable per moving value and
    // pass it again at the next step.
    static FP SmoothDamp(FP current, FP target, FP& currentVelocity, FP smoothTime, FP maxSpeed, FP deltaTime);
    static FP SmoothDamp(FP current, FP target, FP& currentVelocity, FP smoothTime, FP maxSpeed) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, FP::EN2);
    }
};

constexpr FP TSMath::Hermite(FP value1, FP tangent1, FP value2, FP tangent2, FP amount) {
    const FP s = amount;
    const FP s3 = (s * s) * s;
    const FP s2 = s * s;
    // The ends are returned as given, free of the rounding in the polynomial below.
    if (s == FP::Zero) return value1;
    if (s == FP::One) return value2;
    return value1 + (FP(2) * value1 - FP(2) * value2 + tangent2 + tangent1) * s3 +
           (FP(3) * value2 - FP(3) * value1 - FP(2) * tangent1 - tangent2) * s2 + tangent1 * s;
}

// The curve runs from value2 at amount 0 to value3 at 1; the outer two values only shape it. The
// amount is not clamped.
constexpr FP TSMath::CatmullRom(FP value1, FP value2, FP value3, FP value4, FP amount) {
    const FP s = amount;
    const FP s2 = s * s;
    const FP s3 = s2 * s;
    return FP::Half * (FP(2) * value2 + (value3 - value1) * s +
                       (FP(2) * value1 + FP(4) * value3 - value4 - FP(5) * value2) * s2 +
                       (value4 + FP(3) * value2 - value1 - FP(3) * value3) * s3);
}

}  // namespace BattleCore
