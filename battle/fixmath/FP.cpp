/*
 * Computes the tangent from a lookup table and the inverse functions by series, approximation or
 * identity. Asin calls Acos and Acos calls Atan, so a changed bit in Atan can show in all three,
 * while Atan2 has a formula of its own. Only Tan needs the tables loaded, and it throws until they
 * are.
 */
#include "battle/fixmath/FP.h"

#include <charconv>

#include "battle/fixmath/Fix64LutData.h"

namespace BattleCore {

namespace detail {

void ThrowTablesNotLoaded() { throw FPTablesNotLoaded("fixed-point lookup tables are not loaded"); }

}  // namespace detail

namespace {

// An unloaded table is empty and fails the size check, so Tan never indexes outside it.
const std::vector<int64_t>& Table(const std::vector<int64_t>& lut) {
    if (lut.size() != static_cast<size_t>(FP::LUT_SIZE)) detail::ThrowTablesNotLoaded();
    return lut;
}

// 2(i+1)/(2i+3), the factor that takes the first ratio of the arctangent series to the i-th.
constexpr std::array<double, 28> kAtanSeriesFactors = [] {
    std::array<double, 28> f{};
    for (int i = 0; i < 28; ++i) f[static_cast<size_t>(i)] = (2.0 * (i + 1)) / (2.0 * i + 3.0);
    return f;
}();

}  // namespace

void FP::ThrowNegativeSqrt() { throw FPArgumentOutOfRange("Negative value passed to Sqrt", "x"); }

const std::vector<int64_t>& FP::SinLut() { return Fix64LutData::SinLut(); }
const std::vector<int64_t>& FP::TanLut() { return Fix64LutData::TanLut(); }

FP FP::Tan(FP a) {
    const auto& lut = Table(Fix64LutData::TanLut());
    int64_t c = a._serializedValue % L_PI;
    bool flip = false;
    if (c < 0) {
        c = -c;
        flip = true;
    }
    // Past a quarter turn, tan(c) = -tan(π - c). For -3π/4 the sign flips twice and c ends as π/4,
    // giving about +1.
    if (c > L_PI_OVER_2) {
        flip = !flip;
        c = L_PI - c;
    }
    const FP rawIndex = FromRaw(c) * LutInterval;
    const FP rounded = Round(rawIndex);
    const FP err = rawIndex - rounded;
    const int32_t i1 = static_cast<int32_t>(rounded._serializedValue >> 32);
    int32_t i2 = i1 + Sign(err);
    // Never reached for angles in [0, π/2]; keeps a neighbour inside the table.
    if (i2 < 0) i2 = 0;
    if (i2 > LUT_SIZE - 1) i2 = LUT_SIZE - 1;
    const FP nearest = FromRaw(lut[static_cast<size_t>(i1)]);
    const FP second = FromRaw(lut[static_cast<size_t>(i2)]);
    // The neighbour lies on the side err points to. The tangent rises over the quarter, so err's
    // sign alone gives the direction, and the difference enters as a magnitude.
    const FP delta = err * Abs(nearest - second);
    const FP v = nearest + delta;
    return flip ? -v : v;
}

FP FP::Atan(FP z) {
    if (z._serializedValue == 0) return Zero;
    const bool neg = z < Zero;
    if (neg) z = -z;
    // Inverting keeps z at or below 1, which bounds the series: the divisor peaks at 57 · 2 = 114,
    // inside the range SettleSeriesQuotient requires. For z = 1 the sum runs 1 + 1/3 + 2/15 + ...
    // towards π/2, and halving it gives π/4.
    const bool invert = z > One;
    if (invert) z = One / z;

    FP result = One;
    FP term = One;
    const FP zSq = z * z;
    const FP zSq2 = zSq * FP(2);
    const FP zSqPlusOne = zSq + One;
    const FP zSq12 = zSqPlusOne * FP(2);
    FP dividend = zSq2;
    FP divisor = zSqPlusOne * FP(3);
    // The series' ratios dividend / divisor, i.e. 2(i+1)·z² / ((2i+3)(z² + 1)), are guessed in double
    // precision from one division and settled exactly (SettleSeriesQuotient), instead of 28 long divisions.
    const double base = static_cast<double>(zSq._serializedValue) * 4294967296.0 /
                        static_cast<double>(zSqPlusOne._serializedValue);
    for (int i = 0; i < 28; ++i) {
        const uint64_t q = detail::SettleSeriesQuotient(static_cast<uint64_t>(dividend._serializedValue),
                                                        static_cast<uint64_t>(divisor._serializedValue),
                                                        base * kAtanSeriesFactors[i]);
        // term ≤ 1 and q < 1/2 (raw 2^32 and 2^31): the product fits 64 bits, so this is term * q exactly.
        term = FromRaw(static_cast<int64_t>((static_cast<uint64_t>(term._serializedValue) * q) >> 32));
        result = result + term;
        // Later terms are multiples of this one, so stopping at zero changes no bits.
        if (term._serializedValue == 0) break;
        dividend = dividend + zSq2;
        divisor = divisor + zSq12;
    }
    result = (result * z) / zSqPlusOne;
    if (invert) result = PiOver2 - result;
    if (neg) result = -result;
    return result;
}

// An approximation without a loop: Atan2(1, 1) gives π/2 - 1/1.28, about 0.7895, where Atan(1)
// gives about 0.7854.
FP FP::Atan2(FP y, FP x) {
    if (x._serializedValue == 0) {
        if (y._serializedValue > 0) return PiOver2;
        if (y._serializedValue == 0) return Zero;
        return -PiOver2;
    }
    const FP z = y / x;
    const FP sm = EN2 * FP(28);
    const FP d = One + (sm * z) * z;
    if (d == MaxValue) return y < Zero ? -PiOver2 : PiOver2;
    if (Abs(z) < One) {
        const FP atan = z / d;
        if (x < Zero) return y < Zero ? atan - Pi : atan + Pi;
        return atan;
    }
    // For steep slopes the sign of y is enough: π/2 - z/(z² + 0.28) already lies in (0, π), the
    // right range for positive y, and negative y is half a turn lower.
    const FP atan = PiOver2 - z / (z * z + sm);
    return y < Zero ? atan - Pi : atan;
}

FP FP::Acos(FP x) {
    // Without the clamp, an x slightly beyond ±1 would make Sqrt throw.
    if (x < -One) x = -One;
    if (x > One) x = One;
    if (x._serializedValue == 0) return PiOver2;
    FP result = Atan(Sqrt(One - x * x) / x);
    // For negative x the arctangent is negative: x = -0.5 gives about -1.047, and adding π gives
    // 2.094.
    if (x < Zero) result = result + Pi;
    return result;
}

FP FP::Asin(FP x) { return PiOver2 - Acos(x); }

std::string FP::ToString() const {
    char buf[32];
    // to_chars writes no terminator, so res.ptr marks the end.
    const auto res = std::to_chars(buf, buf + sizeof buf, AsFloat());
    return std::string(buf, res.ptr);
}

}  // namespace BattleCore
