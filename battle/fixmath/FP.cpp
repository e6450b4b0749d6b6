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
// quarter's sine back to the whole turn as masks (all ones when mirrored).
struct QuarterAngle {
    int64_t cQuarter;
    int64_t flipHorizontal;
    int64_t flipVertical;
};

// Without branches: random angles would mispredict each mirror.
QuarterAngle ReduceAngle(int64_t raw) {
    // c2 in [0, 2π]: the remainder takes the dividend's sign, and a negative
    // angle moves up one turn (exactly 2π when the remainder is 0).
    const int64_t c2 = raw % FP::L_PI_TIMES_2 + (FP::L_PI_TIMES_2 & (raw >> 63));
    // 2π is four quarter turns and one raw unit, so the quarter k is 0 to 4;
    // the last unit or two of the turn (k = 4) fold like k = 2.
    const uint64_t k = static_cast<uint64_t>(c2) / static_cast<uint64_t>(FP::L_PI_OVER_2);
    return {c2 - static_cast<int64_t>(k) * FP::L_PI_OVER_2, -static_cast<int64_t>(k & 1),
            -static_cast<int64_t>(k >= 2)};
}

FP LookUpSine(const std::vector<int64_t>& lut, const QuarterAngle& q, int32_t index) {
    // Table() has checked that the table holds LUT_SIZE entries.
    const int64_t mirrored = FP::LUT_SIZE - 1 - index;
    // Selects by mask: the compiler would turn a conditional into a branch.
    const int64_t at = index ^ ((index ^ mirrored) & q.flipHorizontal);
    const int64_t v = lut[static_cast<size_t>(at)];
    // v ^ m - m is v, or -v when m is all ones.
    return FP::FromRaw(WrapSub(v ^ q.flipVertical, q.flipVertical));
}

constexpr int64_t kCosOffsetPositive = -(FP::L_PI + FP::L_PI_OVER_2);

// The angle whose sine is the cosine; the offset is chosen by mask, not by a branch.
int64_t CosAngle(int64_t raw) {
    const int64_t offset = FP::L_PI_OVER_2 ^ ((FP::L_PI_OVER_2 ^ kCosOffsetPositive) & -static_cast<int64_t>(raw > 0));
    return WrapAdd(raw, offset);
}

}  // namespace

void FP::ThrowNegativeSqrt() { throw FPArgumentOutOfRange("Negative value passed to Sqrt", "x"); }

const std::vector<int64_t>& FP::SinLut() { return Fix64LutData::SinLut(); }
const std::vector<int64_t>& FP::TanLut() { return Fix64LutData::TanLut(); }

FP FP::Sin(FP a) {
    const auto& lut = Table(Fix64LutData::SinLut());
    const QuarterAngle q = ReduceAngle(a._serializedValue);
    const int64_t rawIndex = (FromRaw(q.cQuarter) * LutInterval)._serializedValue;
    // Round(rawIndex) for its non-negative values, halves to the even integer, without branches.
    const int32_t index = static_cast<int32_t>((rawIndex + 0x7FFFFFFF + ((rawIndex >> 32) & 1)) >> 32);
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
    return Sin(FromRaw(CosAngle(a._serializedValue)));
}

FP FP::FastCos(FP a) {
    return FastSin(FromRaw(CosAngle(a._serializedValue)));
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
