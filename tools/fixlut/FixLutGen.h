#pragma once

// Builds the fixed-point lookup-table asset from its definition: entry i of
// each table belongs to the angle i·(π/2)/205886; the sine and tangent of that
// angle are stored as Q32.32 raw values rounded to nearest, and the last tangent
// entry (whose angle is π/2 itself) is the largest usable value.
//
// Everything is computed in exact-width integer arithmetic (π by Machin's
// formula, the functions by their series, 125 fractional bits), so the file is
// the same on every machine and compiler.

#include <cstdint>
#include <vector>

namespace Tools::FixLut {

constexpr int32_t kEntries = 205887;

// Raw Q32.32 entries. Throw std::runtime_error if the working precision cannot
// decide the rounding of an entry (it never happens for these angles).
int64_t SinEntry(int32_t index);
int64_t TanEntry(int32_t index);

// The whole asset: big-endian int32 counts, then the sine and tangent entries.
std::vector<uint8_t> BuildLutAsset();

}  // namespace Tools::FixLut
