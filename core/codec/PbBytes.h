#pragma once

// Byte-order helpers shared by the two cursors. Every load and store goes
// through memcpy, so no access depends on the alignment of the address.

#include <bit>
#include <concepts>
#include <cstddef>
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

// memcpy, out of line: kept apart from the short copies it follows (and from the compiler's view of
// callers' sizes).
void CopyLongBytes(uint8_t* dest, const uint8_t* src, size_t n);

// Copies n bytes without a library call for the short texts records carry: two overlapping moves of
// the widest size that fits. Reads and writes only [src, src + n) and [dest, dest + n).
inline void CopyBytes(uint8_t* dest, const void* src, size_t n) {
    const auto* s = static_cast<const uint8_t*>(src);
    auto pair = [&](auto tag) {
        using W = decltype(tag);
        W a, b;
        std::memcpy(&a, s, sizeof(W));
        std::memcpy(&b, s + n - sizeof(W), sizeof(W));
        std::memcpy(dest, &a, sizeof(W));
        std::memcpy(dest + n - sizeof(W), &b, sizeof(W));
    };
    struct Bytes16 {
        uint64_t w[2];
    };
    struct Bytes32 {
        uint64_t w[4];
    };
    if (n >= 8) {
        if (n <= 16) return pair(uint64_t{});
        if (n <= 32) return pair(Bytes16{});
        if (n <= 64) return pair(Bytes32{});
        CopyLongBytes(dest, s, n);
    } else if (n >= 4) {
        pair(uint32_t{});
    } else if (n != 0) {
        dest[0] = s[0];
        dest[n / 2] = s[n / 2];
        dest[n - 1] = s[n - 1];
    }
}

}  // namespace ProtoBase::detail
