#pragma once

// Byte-order helpers shared by the two cursors. Every load and store goes
// through memcpy, so no access depends on the alignment of the address.

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ProtoBase::detail {

// A number that travels as a fixed-width field.
template <typename T>
concept Scalar = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <typename T>
constexpr T ByteSwap(T v) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    if constexpr (sizeof(T) == 1) {
        return v;
    } else if constexpr (sizeof(T) == 2) {
        return static_cast<T>(__builtin_bswap16(u));
    } else if constexpr (sizeof(T) == 4) {
        return static_cast<T>(__builtin_bswap32(u));
    } else {
        static_assert(sizeof(T) == 8);
        return static_cast<T>(__builtin_bswap64(u));
    }
}

// Network order (most significant byte first).
template <typename T>
inline void StoreBig(uint8_t* dest, T v) {
    if constexpr (std::endian::native == std::endian::little) v = ByteSwap(v);
    std::memcpy(dest, &v, sizeof(T));
}

template <typename T>
inline T LoadBig(const uint8_t* src) {
    T v;
    std::memcpy(&v, src, sizeof(T));
    if constexpr (std::endian::native == std::endian::little) v = ByteSwap(v);
    return v;
}

template <typename T>
inline T LoadLittle(const uint8_t* src) {
    T v;
    std::memcpy(&v, src, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) v = ByteSwap(v);
    return v;
}

}  // namespace ProtoBase::detail
