/*
 * Computes powers, logarithms and a damped approach with FP operations alone. Pow goes through
 * Log2 and then Pow2, so it takes over the limits of both; SmoothDamp stands apart and keeps its
 * state in the caller's velocity.
 */
#include "battle/fixmath/TSMath.h"

namespace BattleCore {

FP TSMath::Pow2(FP x) {
    if (x == FP::Zero) return FP::One;
    const bool neg = x < FP::Zero;
    if (neg) x = -x;
    if (x == FP::One) return neg ? FP::One / FP(2) : FP(2);
    if (x >= FP::Log2Max) return neg ? FP::One / FP::MaxValue : FP::MaxValue;
    if (x <= FP::Log2Min) return neg ? FP::MaxValue : FP::Zero;

    const FP n = Floor(x);
    // x is positive here, so the low 32 bits are its fraction. The series gives 2^f and the shift
    // applies 2^n: for 2.5, about 1.41421 shifted by 2 is 5.65685.
    const FP f = FP::FromRaw(x.RawValue() & 0xFFFFFFFFLL);
    FP result = FP::One;
    FP term = FP::One;
    int32_t i = 1;
    do {
        term = ((term * f) * FP::Ln2) / FP(i);
        result = result + term;
        ++i;
    } while (term != FP::Zero);
    result = FP::FromRaw(WrapShl(result.RawValue(), static_cast<unsigned>(n.RawValue() >> 32)));
    if (neg) result = FP::One / result;
    return result;
}

FP TSMath::Log2(FP x) {
    if (x.RawValue() < 1) throw FPArgumentOutOfRange("Non-positive value passed to Ln", "x");
    int64_t raw = x.RawValue();
    FP y = FP::Zero;
    while (raw < FP::L_ONE) {
        raw <<= 1;
        y = y - FP::One;
    }
    while (raw >= 2 * FP::L_ONE) {
        raw >>= 1;
        y = y + FP::One;
    }
    FP z = FP::FromRaw(raw);
    FP b = FP::FromRaw(1LL << 31);
    for (int i = 0; i < 32; ++i) {
        // Squaring doubles the logarithm, so reaching 2 means the next binary digit is 1. For 10,
        // y is 3 and z 1.25: 1.5625 adds nothing, then 2.44 adds 0.25.
        z = z * z;
        if (z >= FP(2)) {
            y = y + b;
            z = FP::FromRaw(z.RawValue() >> 1);
        }
        b = FP::FromRaw(b.RawValue() >> 1);
    }
    return y;
}

FP TSMath::Pow(FP b, FP e) {
    if (b == FP::One || e == FP::Zero) return FP::One;
    if (b == FP::Zero) return e < FP::Zero ? FP::MaxValue : FP::Zero;
    return Pow2(e * Log2(b));
}

FP TSMath::SmoothDamp(FP current, FP target, FP& currentVelocity, FP smoothTime, FP maxSpeed, FP deltaTime) {
    smoothTime = Max(FP::EN4, smoothTime);
    const FP omega = FP(2) / smoothTime;
    const FP x = omega * deltaTime;
    const FP damp = FP::One / (FP::One + x);
    FP change = current - target;
    const FP maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    const FP goal = current - change;
    const FP temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * damp;
    FP output = goal + (change + temp) * damp;
    // True when the step passed the target, and also when current already equals it; both end at
    // rest exactly on the target.
    if ((target - current > FP::Zero) == (output > target)) {
        output = target;
        currentVelocity = FP::Zero;
    }
    return output;
}

}  // namespace BattleCore
