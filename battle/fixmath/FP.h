#pragma once

// The battle's number: a signed Q32.32 fixed-point value. Every operation is
// integer arithmetic on the raw value, so that every device and the verifying
// server compute the same bits. The rounding of each operation, its wrap-around
// and its sentinel results are part of the battle's observable behaviour.

#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/fixmath/Fix64LutData.h"
#include "battle/fixmath/FixWrap.h"
#include "core/util/NumericCast.h"

namespace BattleCore {

class FPXmlReader;

// Raised for arguments outside an operation's domain (a negative square root, a
// non-positive logarithm). Nothing in the battle catches it: the step ends.
class FPArgumentOutOfRange : public std::out_of_range {
public:
    FPArgumentOutOfRange(const std::string& message, std::string paramName)
        : std::out_of_range(message), m_paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return m_paramName; }

private:
    std::string m_paramName;
};

// Raised by the table-driven functions while the lookup tables are not loaded.
class FPTablesNotLoaded : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The fast paths use a 128-bit integer type where the compiler has one;
// BATTLE_FIXMATH_NO_INT128 forces the portable paths (they give the same bits).
#if defined(__SIZEOF_INT128__) && !defined(BATTLE_FIXMATH_NO_INT128)
#define BATTLE_FIXMATH_INT128 1
#endif

namespace detail {

constexpr uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// Product of the 32-bit halves, as the battle's phones compute it.
constexpr int64_t MulPortable(int64_t a, int64_t b) {
    const int64_t ha = a >> 32;
    const uint64_t la = static_cast<uint64_t>(a) & 0xFFFFFFFFull;
    const int64_t hb = b >> 32;
    const uint64_t lb = static_cast<uint64_t>(b) & 0xFFFFFFFFull;
    const int64_t t1 = WrapMul(ha, b);
    const int64_t t2 = WrapMul(static_cast<int64_t>(la), hb);
    const int64_t t3 = static_cast<int64_t>((la * lb) >> 32);
    return WrapAdd(WrapAdd(t1, t2), t3);
}

constexpr int64_t MulRaw(int64_t a, int64_t b) {
#ifdef BATTLE_FIXMATH_INT128
    // The exact product shifted right arithmetically and truncated: the same
    // bits as the split product above, in one multiply.
    return static_cast<int64_t>((static_cast<__int128>(a) * b) >> 32);
#else
    return MulPortable(a, b);
#endif
}

constexpr int64_t kMaxValueRaw = INT64_MAX - 1;
constexpr int64_t kMinValueRaw = INT64_MIN + 2;

constexpr int64_t DivSaturated(int64_t a, int64_t b) {
    return (a ^ b) >= 0 ? kMaxValueRaw : kMinValueRaw;
}

// The long division with one guard bit, step by step. Kept as the reference
// for the fast path and as the division of builds without a 128-bit type.
constexpr int64_t DivBitLoop(int64_t a, int64_t b) {
    if (b == 0) return a > 0 ? kMaxValueRaw : (a < 0 ? kMinValueRaw : 0);
    uint64_t remainder = Magnitude(a);
    uint64_t divider = Magnitude(b);
    int bitPos = 33;
    uint64_t quotient = 0;
    while ((divider & 0xF) == 0 && bitPos >= 4) {
        divider >>= 4;
        bitPos -= 4;
    }
    if (remainder == 0) return 0;
    while (remainder != 0 && bitPos >= 0) {
        int shift = std::countl_zero(remainder);
        if (shift > bitPos) shift = bitPos;
        remainder <<= shift;
        bitPos -= shift;
        const uint64_t d = remainder / divider;
        remainder %= divider;
        quotient += d << bitPos;
        if ((d & ~(~0ull >> bitPos)) != 0) return DivSaturated(a, b);
        remainder <<= 1;
        --bitPos;
    }
    ++quotient;
    int64_t result = static_cast<int64_t>(quotient >> 1);
    if ((a ^ b) < 0) result = -result;
    return result;
}

#ifdef BATTLE_FIXMATH_INT128
// (hi·2^64 + lo) / d and its remainder, for hi < d (the quotient fits 64 bits).
// On x86-64 one divide instruction; the library's 128-bit division otherwise,
// and in constant expressions.
constexpr void DivWide(uint64_t hi, uint64_t lo, uint64_t d, uint64_t& q, uint64_t& r) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (!std::is_constant_evaluated()) {
        asm("divq %[d]" : "=a"(q), "=d"(r) : [d] "rm"(d), "a"(lo), "d"(hi) : "cc");
        return;
    }
#endif
    const unsigned __int128 n = (static_cast<unsigned __int128>(hi) << 64) | lo;
    q = static_cast<uint64_t>(n / d);
    r = static_cast<uint64_t>(n % d);
}
#endif

// |a|·2^32/|b| rounded half away from zero, signed; saturates when the rounded
// magnitude does not fit below 2^63 (the guard bit of the long division then
// overflows). A quotient in [2^63 - 1/2, 2^63) cannot occur for integer inputs.
constexpr int64_t DivRaw(int64_t a, int64_t b) {
#ifdef BATTLE_FIXMATH_INT128
    if (b == 0) return a > 0 ? kMaxValueRaw : (a < 0 ? kMinValueRaw : 0);
    const uint64_t ua = Magnitude(a);
    const uint64_t ub = Magnitude(b);
    if (ua == 0) return 0;
    if ((ua >> 32) >= ub) return DivSaturated(a, b);
    uint64_t q = 0;
    uint64_t r = 0;
    DivWide(ua >> 32, ua << 32, ub, q, r);
    if (q >= (1ull << 63)) return DivSaturated(a, b);
    if (r >= ub - r) ++q;
    if (q >= (1ull << 63)) return DivSaturated(a, b);
    const int64_t result = static_cast<int64_t>(q);
    return (a ^ b) < 0 ? -result : result;
#else
    return DivBitLoop(a, b);
#endif
}

// The square root's two-pass digit loop, step by step (reference and portable
// fallback). The result is the integer nearest to sqrt(raw · 2^32).
constexpr int64_t SqrtBitLoop(int64_t raw) {
    uint64_t num = static_cast<uint64_t>(raw);
    uint64_t result = 0;
    uint64_t bit = 1ull << 62;
    while (bit > num) bit >>= 2;
    for (int pass = 0; pass < 2; ++pass) {
        while (bit != 0) {
            if (num >= result + bit) {
                num -= result + bit;
                result = (result >> 1) + bit;
            } else {
                result >>= 1;
            }
            bit >>= 2;
        }
        if (pass == 0) {
            if (num > (1ull << 32) - 1) {
                num -= result;
                num = (num << 32) - 0x80000000ull;
                result = (result << 32) + 0x80000000ull;
            } else {
                num <<= 32;
                result <<= 32;
            }
            bit = 1ull << 30;
        }
    }
    if (num > result) ++result;
    return static_cast<int64_t>(result);
}

constexpr int64_t SqrtRaw(int64_t raw) {
#ifdef BATTLE_FIXMATH_INT128
    using u128 = unsigned __int128;
    if (raw <= 0 || std::is_constant_evaluated()) return SqrtBitLoop(raw);
    // u = floor(sqrt(raw · 2^34)) = floor(2 sqrt(raw · 2^32)), first guessed in
    // double precision: below 2^49, within one or two of the exact value. The
    // guess only saves steps; the exact integer corrections below decide u.
    uint64_t u = static_cast<uint64_t>(__builtin_sqrt(static_cast<double>(raw)) * 131072.0);
    const u128 n4 = static_cast<u128>(static_cast<uint64_t>(raw)) << 34;
    u128 sq = static_cast<u128>(u) * u;
    while (sq > n4) {
        sq -= 2 * static_cast<u128>(u) - 1;
        --u;
    }
    while (sq + 2 * static_cast<u128>(u) + 1 <= n4) {
        sq += 2 * static_cast<u128>(u) + 1;
        ++u;
    }
    return static_cast<int64_t>((u + 1) >> 1);
#else
    return SqrtBitLoop(raw);
#endif
}

// n·2^32/d rounded half up, as DivRaw(n, d) gives it for 0 ≤ n < d < 2^40, settled from a guess
// of the quotient. The remainder is exact in wrapping 64-bit arithmetic and alone decides the
// result, so every guess within 2^22 of the quotient gives the same bits; a guess within one unit
// (a double-precision estimate) takes at most one correction step.
constexpr uint64_t SettleSeriesQuotient(uint64_t n, uint64_t d, double guess) {
    // Quotients stay below 2^32: the signed conversion is exact and cheaper.
    uint64_t q = static_cast<uint64_t>(static_cast<int64_t>(guess));
    int64_t r = static_cast<int64_t>((n << 32) - q * d);
    while (r < 0) {
        --q;
        r += static_cast<int64_t>(d);
    }
    while (r >= static_cast<int64_t>(d)) {
        ++q;
        r -= static_cast<int64_t>(d);
    }
    if (static_cast<uint64_t>(r) >= d - static_cast<uint64_t>(r)) ++q;
    return q;
}

// The entry of the sine table nearest to an angle c in [0, π/2) (raw), i.e.
// Round(FromRaw(c) * LutInterval): the product truncated to 32 fraction bits, then
// rounded with halves to even. No angle of the quarter makes that an exact half
// (the property test checks every step of the table), so the rounding is the top
// bit of the exact product's low word.
constexpr int64_t kLutIntervalRaw = 0x1FFFF19349798LL;
constexpr int64_t NearestSineIndex(uint64_t c) {
#ifdef BATTLE_FIXMATH_INT128
    const unsigned __int128 x = static_cast<unsigned __int128>(c) * static_cast<uint64_t>(kLutIntervalRaw);
    return static_cast<int64_t>(static_cast<uint64_t>(x >> 64) + (static_cast<uint64_t>(x) >> 63));
#else
    const int64_t rawIndex = MulPortable(static_cast<int64_t>(c), kLutIntervalRaw);
    return (rawIndex + 0x7FFFFFFF + ((rawIndex >> 32) & 1)) >> 32;
#endif
}

}  // namespace detail

struct FP {
    // The value times 2^32; also the form every record field of this type travels in.
    int64_t _serializedValue = 0;

    static constexpr int64_t L_MAX_VALUE = INT64_MAX;
    static constexpr int64_t L_MIN_VALUE = INT64_MIN;
    static constexpr int32_t NUM_BITS = 64;
    static constexpr int32_t FRACTIONAL_PLACES = 32;
    static constexpr int64_t L_ONE = 4294967296LL;
    static constexpr int64_t L_TEN = 42949672960LL;
    static constexpr int64_t L_HALF = 2147483648LL;
    static constexpr int64_t L_PI_TIMES_2 = 26986075409LL;
    static constexpr int64_t L_PI = 13493037704LL;
    static constexpr int64_t L_PI_OVER_2 = 6746518852LL;
    static constexpr int64_t L_LN2 = 2977044471LL;
    static constexpr int64_t L_LOG2MAX = 133143986176LL;
    static constexpr int64_t L_LOG2MIN = -137438953472LL;
    static constexpr int32_t LUT_SIZE = static_cast<int32_t>(L_PI_OVER_2 >> 15);

    constexpr FP() = default;
    constexpr FP(int32_t value) : _serializedValue(WrapShl(value, 32)) {}
    constexpr FP(uint32_t value) : _serializedValue(WrapShl(static_cast<int64_t>(value), 32)) {}
    // Integer parts outside the int32 range lose their high bits.
    constexpr FP(int64_t value) : _serializedValue(WrapShl(value, 32)) {}

    static constexpr FP FromRaw(int64_t raw) {
        FP f;
        f._serializedValue = raw;
        return f;
    }
    constexpr int64_t RawValue() const { return _serializedValue; }

    static const FP Precision, MaxValue, MinValue, One, Ten, Half, Zero;
    static const FP PositiveInfinity, NegativeInfinity, NaN;
    static const FP EN1, EN2, EN3, EN4, EN5, EN6, EN7, EN8, EN9, Epsilon;
    static const FP Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv, Deg2Rad, Rad2Deg, LutInterval;
    static const FP Log2Max, Log2Min, Ln2;

    friend constexpr bool operator==(const FP& a, const FP& b) = default;
    friend constexpr auto operator<=>(const FP& a, const FP& b) = default;

    friend constexpr FP operator+(FP a, FP b) { return FromRaw(WrapAdd(a._serializedValue, b._serializedValue)); }
    friend constexpr FP operator-(FP a, FP b) { return FromRaw(WrapSub(a._serializedValue, b._serializedValue)); }
    friend constexpr FP operator*(FP a, FP b) { return FromRaw(detail::MulRaw(a._serializedValue, b._serializedValue)); }
    friend constexpr FP operator/(FP a, FP b) { return FromRaw(detail::DivRaw(a._serializedValue, b._serializedValue)); }
    friend constexpr FP operator%(FP a, FP b) { return FromRaw(ModRaw(a._serializedValue, b._serializedValue)); }
    friend constexpr FP operator-(FP a) {
        return a._serializedValue == L_MIN_VALUE ? FromRaw(detail::kMaxValueRaw) : FromRaw(-a._serializedValue);
    }
    constexpr FP& operator+=(FP b) { return *this = *this + b; }
    constexpr FP& operator-=(FP b) { return *this = *this - b; }
    constexpr FP& operator*=(FP b) { return *this = *this * b; }
    constexpr FP& operator/=(FP b) { return *this = *this / b; }

    static constexpr FP FastSub(FP a, FP b) { return a - b; }
    static constexpr FP FastMul(FP a, FP b) { return a * b; }
    static constexpr FP Mod(FP a, FP b) { return a % b; }

    // Remainder of the raw values with the sign of the dividend. A zero divisor
    // gives 0 (the battle never divides by one here).
    static constexpr int64_t ModRaw(int64_t a, int64_t b) {
        if (b == 0 || b == -1) return 0;
        return a % b;
    }

    static constexpr FP Abs(FP a) {
        if (a._serializedValue == L_MIN_VALUE) return FromRaw(detail::kMaxValueRaw);
        return a._serializedValue < 0 ? FromRaw(-a._serializedValue) : a;
    }
    // No special case: raw L_MIN_VALUE stays as it is.
    static constexpr FP FastAbs(FP a) {
        return a._serializedValue < 0 ? FromRaw(WrapNeg(a._serializedValue)) : a;
    }
    static constexpr int32_t Sign(FP a) {
        return a._serializedValue > 0 ? 1 : (a._serializedValue < 0 ? -1 : 0);
    }
    static constexpr FP Floor(FP a) {
        return FromRaw(static_cast<int64_t>(static_cast<uint64_t>(a._serializedValue) & 0xFFFFFFFF00000000ull));
    }
    static constexpr FP Ceiling(FP a) {
        const bool whole = (a._serializedValue & 0xFFFFFFFFLL) == 0;
        return whole ? a : Floor(a) + FromRaw(L_ONE);
    }
    // Nearest integer, exact halves to the even one.
    static constexpr FP Round(FP a) {
        const int64_t frac = a._serializedValue & 0xFFFFFFFFLL;
        const FP whole = Floor(a);
        if (frac < 0x80000000LL) return whole;
        if (frac > 0x80000000LL) return whole + FromRaw(L_ONE);
        return (whole._serializedValue & L_ONE) == 0 ? whole : whole + FromRaw(L_ONE);
    }
    static constexpr FP Sqrt(FP a) {
        if (a._serializedValue < 0) ThrowNegativeSqrt();
        return FromRaw(detail::SqrtRaw(a._serializedValue));
    }

    // Inline (below): the battle calls them in its inner loops.
    static FP Sin(FP a);
    static FP FastSin(FP a);
    static FP Cos(FP a);
    static FP FastCos(FP a);
    static FP Tan(FP a);
    static FP Atan(FP z);
    static FP Atan2(FP y, FP x);
    static FP Acos(FP x);
    static FP Asin(FP x);

    // The loaded lookup tables (empty until loaded).
    static const std::vector<int64_t>& SinLut();
    static const std::vector<int64_t>& TanLut();

    explicit constexpr operator int64_t() const { return _serializedValue >> 32; }
    explicit constexpr operator int32_t() const { return static_cast<int32_t>(_serializedValue >> 32); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }

    constexpr int64_t AsLong() const { return _serializedValue >> 32; }
    constexpr int32_t AsInt() const { return static_cast<int32_t>(_serializedValue >> 32); }
    static constexpr int32_t ToInt(FP a) { return a.AsInt(); }
    // The raw value rounded to a float, then scaled exactly.
    float AsFloat() const { return static_cast<float>(_serializedValue) * 2.3283064365386963e-10f; }
    static float ToFloat(FP a) { return a.AsFloat(); }
    double AsDouble() const { return static_cast<double>(_serializedValue) * 2.3283064365386963e-10; }
    // The float scaled by 2^32 in single precision (exact), truncated toward zero.
    // Values of 2^31 or more in magnitude saturate to MaxValue or MinValue; NaN gives 0.
    static FP FromFloat(float f) {
        const int64_t raw = KyvGame::TruncToInt<int64_t>(f * 4294967296.0f);
        if (raw > detail::kMaxValueRaw) return FromRaw(detail::kMaxValueRaw);
        if (raw < detail::kMinValueRaw) return FromRaw(detail::kMinValueRaw);
        return FromRaw(raw);
    }

    static constexpr bool IsInfinity(FP a) {
        return a._serializedValue == L_MAX_VALUE || a._serializedValue == L_MIN_VALUE + 1;
    }
    static constexpr bool IsNaN(FP a) { return a._serializedValue == L_MIN_VALUE; }

    // The low 32 bits of the raw value XOR its high 32 bits.
    constexpr int32_t GetHashCode() const {
        const uint64_t u = static_cast<uint64_t>(_serializedValue);
        return static_cast<int32_t>(static_cast<uint32_t>(u) ^ static_cast<uint32_t>(u >> 32));
    }

    // The value as a float in its shortest round-trip form.
    std::string ToString() const;

    // The XML form (FPXml.h): appends <_serializedValue>raw</_serializedValue> to the holder's text.
    void WriteXml(std::string& writer) const;
    // Standing on the holder element: reads its "_serializedValue" child and the holder's end tag,
    // or else the holder's text as a float. Anywhere else nothing is read.
    void ReadXml(FPXmlReader& reader);
    static std::nullptr_t GetSchema() { return nullptr; }

private:
    [[noreturn]] static void ThrowNegativeSqrt();
};

inline constexpr FP FP::Precision = FP::FromRaw(1);
inline constexpr FP FP::MaxValue = FP::FromRaw(FP::L_MAX_VALUE - 1);
inline constexpr FP FP::MinValue = FP::FromRaw(FP::L_MIN_VALUE + 2);
inline constexpr FP FP::One = FP::FromRaw(FP::L_ONE);
inline constexpr FP FP::Ten = FP::FromRaw(FP::L_TEN);
inline constexpr FP FP::Half = FP::FromRaw(FP::L_HALF);
inline constexpr FP FP::Zero = FP::FromRaw(0);
inline constexpr FP FP::PositiveInfinity = FP::FromRaw(FP::L_MAX_VALUE);
inline constexpr FP FP::NegativeInfinity = FP::FromRaw(FP::L_MIN_VALUE + 1);
inline constexpr FP FP::NaN = FP::FromRaw(FP::L_MIN_VALUE);
inline constexpr FP FP::EN1 = FP::One / FP(10);
inline constexpr FP FP::EN2 = FP::One / FP(100);
inline constexpr FP FP::EN3 = FP::One / FP(1000);
inline constexpr FP FP::EN4 = FP::One / FP(10000);
inline constexpr FP FP::EN5 = FP::One / FP(100000);
inline constexpr FP FP::EN6 = FP::One / FP(1000000);
inline constexpr FP FP::EN7 = FP::One / FP(10000000);
inline constexpr FP FP::EN8 = FP::One / FP(100000000);
inline constexpr FP FP::EN9 = FP::One / FP(1000000000);
inline constexpr FP FP::Epsilon = FP::EN3;
inline constexpr FP FP::Pi = FP::FromRaw(FP::L_PI);
inline constexpr FP FP::PiOver2 = FP::FromRaw(FP::L_PI_OVER_2);
inline constexpr FP FP::PiTimes2 = FP::FromRaw(FP::L_PI_TIMES_2);
inline constexpr FP FP::PiInv = FP::FromRaw(1367130551LL);
inline constexpr FP FP::PiOver2Inv = FP::FromRaw(2734261102LL);
inline constexpr FP FP::Deg2Rad = FP::Pi / FP(180);
inline constexpr FP FP::Rad2Deg = FP(180) / FP::Pi;
inline constexpr FP FP::LutInterval = FP(FP::LUT_SIZE - 1) / FP::PiOver2;
inline constexpr FP FP::Log2Max = FP::FromRaw(FP::L_LOG2MAX);
inline constexpr FP FP::Log2Min = FP::FromRaw(FP::L_LOG2MIN);
inline constexpr FP FP::Ln2 = FP::FromRaw(FP::L_LN2);

static_assert(sizeof(FP) == 8 && std::is_trivially_copyable_v<FP>);
static_assert(FP::LutInterval.RawValue() == detail::kLutIntervalRaw);

namespace detail {

[[noreturn, gnu::noinline, gnu::cold]] void ThrowTablesNotLoaded();

#ifdef BATTLE_FIXMATH_INT128
// M = ceil(2^97 / 2π). M·2π exceeds 2^97 by less than 2^34, so for every int64 raw
// floor(raw·M / 2^97) is floor(raw / 2π) when raw ≥ 0 and ceil(raw / 2π) - 1 below 0.
constexpr unsigned __int128 kTurnMagic = ((static_cast<unsigned __int128>(1) << 97) / FP::L_PI_TIMES_2) + 1;
static_assert(kTurnMagic < (static_cast<unsigned __int128>(1) << 63));
static_assert(kTurnMagic * FP::L_PI_TIMES_2 - (static_cast<unsigned __int128>(1) << 97) < (1ull << 34));
#endif

// The angle in [0, 2π]: the remainder takes the dividend's sign, and a negative
// angle moves up one turn (exactly 2π when the remainder is 0).
inline int64_t TurnAngle(int64_t raw) {
#ifdef BATTLE_FIXMATH_INT128
    // The turns below the angle by one multiply: for a negative exact multiple that is one turn
    // too many, which leaves exactly 2π.
    const int64_t turns = static_cast<int64_t>((static_cast<__int128>(raw) * static_cast<int64_t>(kTurnMagic)) >> 97);
    return static_cast<int64_t>(static_cast<uint64_t>(raw) -
                                static_cast<uint64_t>(turns) * static_cast<uint64_t>(FP::L_PI_TIMES_2));
#else
    return raw % FP::L_PI_TIMES_2 + (FP::L_PI_TIMES_2 & (raw >> 63));
#endif
}

// A quarter of the turn, as the two sines fold it onto the first quarter's table. Looked up, not
// branched on: random angles would mispredict each mirror. One row per cache line.
struct alignas(64) QuarterTurn {
    // The nearest entry is the high word of c·nearestScale + nearestBias (128 bits, low word first)
    // for the angle c into the turn: ±LutInterval and the quarter's start, the mirror and the
    // rounding folded in.
    int64_t nearestScale;
    uint64_t nearestBiasLo;
    int64_t nearestBiasHi;
    int64_t sign;  // -1 where the sine is negative
    // The entry at or below: i = (c - start) >> 15, mirrored as (i ^ flipHorizontal) + mirrorOffset.
    int64_t start;
    int64_t flipHorizontal;  // all ones when mirrored
    int64_t mirrorOffset;    // LUT_SIZE when mirrored: (i ^ -1) + LUT_SIZE = LUT_SIZE - 1 - i
};

// Nearest entry i = floor(((c - start)·LutInterval + 2^63) / 2^64); mirrored LUT_SIZE - 1 - i, which
// is floor((LUT_SIZE·2^64 - 2^63 - 1 - (c - start)·LutInterval) / 2^64).
constexpr QuarterTurn MakeQuarterTurn(int64_t start, bool mirrored, bool negative) {
    QuarterTurn q{mirrored ? -kLutIntervalRaw : kLutIntervalRaw, 0, 0, negative ? -1 : 1,
                  start, mirrored ? -1 : 0, mirrored ? FP::LUT_SIZE : 0};
#ifdef BATTLE_FIXMATH_INT128
    using u128 = unsigned __int128;
    const u128 startProduct = static_cast<u128>(start) * static_cast<uint64_t>(kLutIntervalRaw);
    const u128 bias = mirrored ? startProduct + (static_cast<u128>(FP::LUT_SIZE) << 64) - (u128{1} << 63) - 1
                               : (u128{1} << 63) - startProduct;
    q.nearestBiasLo = static_cast<uint64_t>(bias);
    q.nearestBiasHi = static_cast<int64_t>(static_cast<uint64_t>(bias >> 64));
#endif
    return q;
}

// 2π is four quarter turns and one raw unit, so the quarter is 0 to 4; the last
// unit or two of the turn (quarter 4) fold like the third quarter.
constexpr int64_t kQuarter = FP::L_PI_OVER_2;
static_assert(FP::L_PI_TIMES_2 == 4 * kQuarter + 1);

// Row r belongs to quarter r / 2: the quarter of c in [0, 2π] is floor(c·m / 2^65) with
// m = floor(2^65 / quarter) + 1, so the row is the high word of the product, without a shift.
#ifdef BATTLE_FIXMATH_INT128
constexpr uint64_t kQuarterRowMagic = static_cast<uint64_t>((static_cast<unsigned __int128>(1) << 65) / kQuarter) + 1;
#endif
constexpr uint64_t QuarterRowOf(uint64_t turnAngle) {
#ifdef BATTLE_FIXMATH_INT128
    return static_cast<uint64_t>((static_cast<unsigned __int128>(turnAngle) * kQuarterRowMagic) >> 64);
#else
    return 2 * (turnAngle / static_cast<uint64_t>(kQuarter));
#endif
}
// The row never decreases with the angle, so being right on both sides of every boundary makes it
// right everywhere.
static_assert([] {
    for (uint64_t i = 1; i <= 4; ++i) {
        const uint64_t at = i * static_cast<uint64_t>(kQuarter);
        if (QuarterRowOf(at - 1) / 2 != i - 1 || QuarterRowOf(at) / 2 != i) return false;
    }
    return QuarterRowOf(0) == 0 && QuarterRowOf(FP::L_PI_TIMES_2) / 2 == 4;
}());

inline constexpr QuarterTurn kQuarterTurns[10] = {
    MakeQuarterTurn(0, false, false),           MakeQuarterTurn(0, false, false),
    MakeQuarterTurn(kQuarter, true, false),     MakeQuarterTurn(kQuarter, true, false),
    MakeQuarterTurn(2 * kQuarter, false, true), MakeQuarterTurn(2 * kQuarter, false, true),
    MakeQuarterTurn(3 * kQuarter, true, true),  MakeQuarterTurn(3 * kQuarter, true, true),
    MakeQuarterTurn(4 * kQuarter, false, true), MakeQuarterTurn(4 * kQuarter, false, true)};

inline const int64_t* SineTable() {
    const int64_t* table = Fix64LutData::SinTable();
    if (table == nullptr) [[unlikely]] ThrowTablesNotLoaded();
    return table;
}

// The entry with the quarter's sign (a wrapping negation).
inline FP SignedEntry(const int64_t* table, const QuarterTurn& q, int64_t index) {
    return FP::FromRaw(static_cast<int64_t>(static_cast<uint64_t>(table[index]) * static_cast<uint64_t>(q.sign)));
}

// The sine by the nearest table entry, Round(c · LutInterval) of the angle c into its quarter.
inline FP NearestSine(int64_t raw) {
    const int64_t* table = SineTable();
    const int64_t c2 = TurnAngle(raw);
    const QuarterTurn& q = kQuarterTurns[QuarterRowOf(static_cast<uint64_t>(c2))];
#ifdef BATTLE_FIXMATH_INT128
    using u128 = unsigned __int128;
    const u128 x = static_cast<u128>(static_cast<__int128>(c2) * q.nearestScale) +
                   ((static_cast<u128>(static_cast<uint64_t>(q.nearestBiasHi)) << 64) | q.nearestBiasLo);
    const int64_t index = static_cast<int64_t>(static_cast<uint64_t>(x >> 64));
#else
    const int64_t index = (NearestSineIndex(static_cast<uint64_t>(c2 - q.start)) ^ q.flipHorizontal) + q.mirrorOffset;
#endif
    return SignedEntry(table, q, index);
}

// The sine by the entry at or below the angle.
inline FP LowerSine(int64_t raw) {
    const int64_t* table = SineTable();
    const int64_t c2 = TurnAngle(raw);
    const QuarterTurn& q = kQuarterTurns[QuarterRowOf(static_cast<uint64_t>(c2))];
    int64_t index = (c2 - q.start) >> 15;
    if (index > FP::LUT_SIZE - 1) index = FP::LUT_SIZE - 1;
    return SignedEntry(table, q, (index ^ q.flipHorizontal) + q.mirrorOffset);
}

// The angle whose sine is the cosine: up a quarter turn for angles up to 0, down three quarters
// above 0 (neither can wrap).
inline int64_t CosAngle(int64_t raw) {
    return WrapAdd(raw, raw > 0 ? -(FP::L_PI + FP::L_PI_OVER_2) : FP::L_PI_OVER_2);
}

}  // namespace detail

inline FP FP::Sin(FP a) { return detail::NearestSine(a._serializedValue); }
inline FP FP::FastSin(FP a) { return detail::LowerSine(a._serializedValue); }
inline FP FP::Cos(FP a) { return detail::NearestSine(detail::CosAngle(a._serializedValue)); }
inline FP FP::FastCos(FP a) { return detail::LowerSine(detail::CosAngle(a._serializedValue)); }

}  // namespace BattleCore

template <>
struct std::hash<BattleCore::FP> {
    size_t operator()(BattleCore::FP f) const noexcept { return static_cast<uint32_t>(f.GetHashCode()); }
};
