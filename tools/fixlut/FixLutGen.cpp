/*
 * Computes each table entry with integers alone: Angle turns an index into an angle, SinCos gives
 * both functions for it, and SinFrom and TanFrom reduce them to a raw value through RoundGuarded.
 * Rounding throws when the value lies within the error margin of a tie. BuildLutAsset takes the
 * same steps for the whole range and serializes the result.
 */
#include "tools/fixlut/FixLutGen.h"

#include <stdexcept>
#include <string>

#include "battle/fixmath/FP.h"

namespace Tools::FixLut {

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

// Working format: unsigned fixed point with 125 fractional bits (values below 4).
constexpr int kFrac = 125;
constexpr u128 kOne = u128{1} << kFrac;

// (a·b) >> 125 from the full 256-bit product; both operands below 4.
u128 MulQ(u128 a, u128 b) {
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const u128 p00 = u128{a0} * b0, p01 = u128{a0} * b1, p10 = u128{a1} * b0, p11 = u128{a1} * b1;
    // Three values below 2^64 are added in 128 bits, so the carry is kept in the upper half of mid
    // and goes on into hi.
    const u128 mid = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    const u128 lo = (mid << 64) | static_cast<uint64_t>(p00);
    const u128 hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
    // A product of 8 or more would lose its top bits in this shift; the largest one made here is
    // (π/2)^3, about 3.9.
    return (hi << (128 - kFrac)) | (lo >> kFrac);
}

// arctan(1/x) by its series.
i128 ArctanInv(uint64_t x) {
    const u128 x2 = u128{x} * x;
    u128 power = kOne / x;  // 1 / x^(2k+1)
    i128 sum = 0;
    // Each division by x² shrinks the power until it truncates to zero, which ends the loop; x = 5
    // takes 27 terms.
    for (uint64_t k = 0; power != 0; ++k) {
        const i128 term = static_cast<i128>(power / (2 * k + 1));
        sum += (k % 2 == 0) ? term : -term;
        power /= x2;
    }
    return sum;
}

u128 HalfPi() {
    static const u128 halfPi = static_cast<u128>((16 * ArctanInv(5) - 4 * ArctanInv(239)) / 2);
    return halfPi;
}

u128 Angle(int32_t index) {
    const u128 halfPi = HalfPi();
    const uint64_t steps = kEntries - 1;
    const u128 i = static_cast<u128>(index);
    // halfPi has 126 bits and i up to 18, so their product would overflow. Multiplying quotient
    // and remainder apart still gives the exact floor, and i = steps gives halfPi itself.
    return (halfPi / steps) * i + ((halfPi % steps) * i) / steps;
}

// sin and cos of x in [0, π/2] by their series, signed to carry the partial sums.
void SinCos(u128 x, i128& sinOut, i128& cosOut) {
    const u128 x2 = MulQ(x, x);
    i128 s = static_cast<i128>(x);
    u128 term = x;
    for (uint64_t k = 1; term != 0; ++k) {
        term = MulQ(term, x2) / ((2 * k) * (2 * k + 1));
        s += (k % 2 == 1) ? -static_cast<i128>(term) : static_cast<i128>(term);
    }
    i128 c = static_cast<i128>(kOne);
    term = kOne;
    for (uint64_t k = 1; term != 0; ++k) {
        term = MulQ(term, x2) / ((2 * k - 1) * (2 * k));
        c += (k % 2 == 1) ? -static_cast<i128>(term) : static_cast<i128>(term);
    }
    sinOut = s;
    cosOut = c;
}

[[noreturn]] void Undecided(const char* table, int32_t index) {
    throw std::runtime_error(std::string("fixlut: rounding of ") + table + " entry " + std::to_string(index) +
                             " is too close to a tie to decide");
}

// value·2^32 rounded to nearest, from a value with `guard` bits below the raw unit.
int64_t RoundGuarded(u128 value, int guard, u128 margin, const char* table, int32_t index) {
    const u128 low = value & ((u128{1} << guard) - 1);
    const u128 half = u128{1} << (guard - 1);
    const u128 dist = low > half ? low - half : half - low;
    // This near the tie the true value could lie on either side. With guard 4 and margin 1, value
    // 43 has low 11, half 8 and dist 3, and rounds up to 3; value 41 has dist 1 and throws.
    if (dist <= margin) Undecided(table, index);
    return static_cast<int64_t>((value >> guard) + (low >= half ? 1 : 0));
}

void CheckIndex(int32_t index) {
    if (index < 0 || index >= kEntries) throw std::out_of_range("fixlut: entry index out of range");
}

}  // namespace

namespace {

int64_t SinFrom(i128 s, int32_t index) {
    if (s <= 0) return 0;
    // Series and angle errors stay far below 2^12 units of 2^-125.
    return RoundGuarded(static_cast<u128>(s), kFrac - 32, u128{1} << 12, "sine", index);
}

int64_t TanFrom(i128 s, i128 c, int32_t index) {
    // The cosine of the last angle is zero but for working error, so it must not reach the
    // division.
    if (index == kEntries - 1) return BattleCore::FP::MaxValue.RawValue();
    if (s <= 0) return 0;
    const u128 num = static_cast<u128>(s);
    const u128 den = static_cast<u128>(c);
    // s/c with 32 fractional bits of the result and 40 guard bits.
    constexpr int kGuard = 40;
    u128 quotient = num / den;
    u128 rem = num % den;
    // Long division, one bit a turn, since s shifted up by 72 bits would not fit. rem stays below
    // den, so doubling it cannot overflow.
    for (int bit = 0; bit < 32 + kGuard; ++bit) {
        rem <<= 1;
        quotient <<= 1;
        if (rem >= den) {
            rem -= den;
            quotient |= 1;
        }
    }
    // The smallest cosine used here is about 2^-17, so an error of 2^-113 in it grows to about
    // 2^-79 in the quotient, inside the margin of 2^-64.
    return RoundGuarded(quotient, kGuard, u128{1} << 8, "tangent", index);
}

}  // namespace

int64_t SinEntry(int32_t index) {
    CheckIndex(index);
    i128 s, c;
    SinCos(Angle(index), s, c);
    return SinFrom(s, index);
}

int64_t TanEntry(int32_t index) {
    CheckIndex(index);
    i128 s, c;
    SinCos(Angle(index), s, c);
    return TanFrom(s, c, index);
}

std::vector<uint8_t> BuildLutAsset() {
    std::vector<int64_t> sinTable(kEntries), tanTable(kEntries);
    for (int32_t i = 0; i < kEntries; ++i) {
        i128 s, c;
        SinCos(Angle(i), s, c);
        sinTable[static_cast<size_t>(i)] = SinFrom(s, i);
        tanTable[static_cast<size_t>(i)] = TanFrom(s, c, i);
    }
    std::vector<uint8_t> out;
    out.reserve(8 + 16 * static_cast<size_t>(kEntries));
    // Most significant byte first: 205887 in 4 bytes goes out as 00 03 24 3F.
    auto put = [&out](uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(static_cast<uint32_t>(kEntries), 4);
    put(static_cast<uint32_t>(kEntries), 4);
    for (int64_t v : sinTable) put(static_cast<uint64_t>(v), 8);
    for (int64_t v : tanTable) put(static_cast<uint64_t>(v), 8);
    return out;
}

static_assert(kEntries == BattleCore::FP::LUT_SIZE);

}  // namespace Tools::FixLut
