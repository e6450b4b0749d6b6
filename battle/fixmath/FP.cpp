#include "battle/fixmath/FP.h"

#include <charconv>

#include "battle/fixmath/Fix64LutData.h"

namespace BattleCore {

namespace {

const std::vector<int64_t>& Table(const std::vector<int64_t>& lut) {
    if (lut.size() != static_cast<size_t>(FP::LUT_SIZE)) {
        throw FPTablesNotLoaded("fixed-point lookup tables are not loaded");
    }
    return lut;
}

// The angle folded into the first quarter turn, with the mirrors that map the
// quarter's sine back to the whole turn.
struct QuarterAngle {
    int64_t cQuarter;
    bool flipHorizontal;
    bool flipVertical;
};

QuarterAngle ReduceAngle(int64_t raw) {
    int64_t c2 = raw % FP::L_PI_TIMES_2;
    if (raw < 0) c2 += FP::L_PI_TIMES_2;
    const bool flipVertical = c2 >= FP::L_PI;
    int64_t cPi = c2;
    while (cPi >= FP::L_PI) cPi -= FP::L_PI;
    const bool flipHorizontal = cPi >= FP::L_PI_OVER_2;
    const int64_t cQuarter = flipHorizontal ? cPi - FP::L_PI_OVER_2 : cPi;
    return {cQuarter, flipHorizontal, flipVertical};
}

FP LookUpSine(const std::vector<int64_t>& lut, const QuarterAngle& q, int32_t index) {
    if (q.flipHorizontal) index = static_cast<int32_t>(lut.size()) - 1 - index;
    const int64_t v = lut[static_cast<size_t>(index)];
    return FP::FromRaw(q.flipVertical ? WrapNeg(v) : v);
}

constexpr int64_t kCosOffsetPositive = -(FP::L_PI + FP::L_PI_OVER_2);

}  // namespace

void FP::ThrowNegativeSqrt() { throw FPArgumentOutOfRange("Negative value passed to Sqrt", "x"); }

const std::vector<int64_t>& FP::SinLut() { return Fix64LutData::SinLut(); }
const std::vector<int64_t>& FP::TanLut() { return Fix64LutData::TanLut(); }

FP FP::Sin(FP a) {
    const auto& lut = Table(Fix64LutData::SinLut());
    const QuarterAngle q = ReduceAngle(a._serializedValue);
    const FP rawIndex = FromRaw(q.cQuarter) * LutInterval;
    const int32_t index = static_cast<int32_t>(Round(rawIndex)._serializedValue >> 32);
    return LookUpSine(lut, q, index);
}

FP FP::FastSin(FP a) {
    const auto& lut = Table(Fix64LutData::SinLut());
    const QuarterAngle q = ReduceAngle(a._serializedValue);
    uint32_t index = static_cast<uint32_t>(q.cQuarter >> 15);
    if (index > static_cast<uint32_t>(LUT_SIZE - 1)) index = LUT_SIZE - 1;
    return LookUpSine(lut, q, static_cast<int32_t>(index));
}

FP FP::Cos(FP a) {
    const int64_t raw = a._serializedValue;
    return Sin(FromRaw(WrapAdd(raw, raw > 0 ? kCosOffsetPositive : L_PI_OVER_2)));
}

FP FP::FastCos(FP a) {
    const int64_t raw = a._serializedValue;
    return FastSin(FromRaw(WrapAdd(raw, raw > 0 ? kCosOffsetPositive : L_PI_OVER_2)));
}

FP FP::Tan(FP a) {
    const auto& lut = Table(Fix64LutData::TanLut());
    int64_t c = a._serializedValue % L_PI;
    bool flip = false;
    if (c < 0) {
        c = -c;
        flip = true;
    }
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
    const FP delta = err * Abs(nearest - second);
    const FP v = nearest + delta;
    return flip ? -v : v;
}

FP FP::Atan(FP z) {
    if (z._serializedValue == 0) return Zero;
    const bool neg = z < Zero;
    if (neg) z = -z;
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
    for (int i = 0; i < 28; ++i) {
        term = term * (dividend / divisor);
        result = result + term;
        if (term._serializedValue == 0) break;
        dividend = dividend + zSq2;
        divisor = divisor + zSq12;
    }
    result = (result * z) / zSqPlusOne;
    if (invert) result = PiOver2 - result;
    if (neg) result = -result;
    return result;
}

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
    const FP atan = PiOver2 - z / (z * z + sm);
    return y < Zero ? atan - Pi : atan;
}

FP FP::Acos(FP x) {
    if (x < -One) x = -One;
    if (x > One) x = One;
    if (x._serializedValue == 0) return PiOver2;
    FP result = Atan(Sqrt(One - x * x) / x);
    if (x < Zero) result = result + Pi;
    return result;
}

FP FP::Asin(FP x) { return PiOver2 - Acos(x); }

std::string FP::ToString() const {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, AsFloat());
    return std::string(buf, res.ptr);
}

}  // namespace BattleCore
