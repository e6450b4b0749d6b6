#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace KyvGame {

// Float to integer as the client's numbers expect: truncated toward zero, clamped to the target's
// range, NaN gives 0. A plain C++ cast is undefined outside the range.
template <std::integral I>
I TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    // 2^bits as a double; every value at or above it is out of range.
    constexpr double hiExclusive = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;
    if (value <= lo) return std::numeric_limits<I>::min();
    if (value >= hiExclusive) return std::numeric_limits<I>::max();
    return static_cast<I>(std::trunc(value));
}

// Addition that wraps in two's complement, as the client's integers do; a plain signed sum that
// overflows is undefined in C++.
template <std::integral I>
constexpr I WrapAdd(I a, I b) {
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(a) + static_cast<U>(b));
}

}  // namespace KyvGame
