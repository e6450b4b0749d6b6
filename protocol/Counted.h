#pragma once

// The elements of a counted array that its count covers. A count read from outside or copied by CopyTo
// can lie outside 0..capacity; this clamps it, so that no code indexes an array by a raw count.
//   for (const net::CSItemData& item : net::Counted(bag.ItemData, bag.ItemCnt)) ...

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace net {

template <class C, size_t N>
constexpr size_t CountedSize(C count) {
    static_assert(std::is_integral_v<C>);
    if constexpr (std::is_signed_v<C>) {
        if (count < 0) return 0;
    }
    return static_cast<uint64_t>(count) < N ? static_cast<size_t>(count) : N;
}

template <class T, size_t N, class C>
std::span<const T> Counted(const std::array<T, N>& items, C count) {
    return {items.data(), CountedSize<C, N>(count)};
}

template <class T, size_t N, class C>
std::span<T> Counted(std::array<T, N>& items, C count) {
    return {items.data(), CountedSize<C, N>(count)};
}

}  // namespace net
