#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/codec/PbBytes.h"
#include "core/codec/PbError.h"
#include "core/codec/UnsafeBitConvert.h"

namespace ProtoBase {

// The write cursor: appends big-endian values to a byte array its owner
// supplies. It never resizes or copies the array; a value that does not fit
// fails with PB_ERR_WRITE_BUFF_INSUFFIX and writes nothing. Every multi-byte
// value, and a float's bits, goes through the installed byte writer
// (UnsafeBitConvert), which start-up switches to the aligned one.
class PbWriteBuf {
public:
    PbWriteBuf() = default;
    // Wraps `len` bytes at `ptr` (none when `ptr` is null).
    PbWriteBuf(uint8_t* ptr, int32_t len) { set(ptr, len); }
    explicit PbWriteBuf(std::span<uint8_t> bytes) { set(bytes); }
    // Allocates an array of `len` bytes, owned by the buffer.
    explicit PbWriteBuf(int32_t len);

    PbWriteBuf(const PbWriteBuf&) = delete;
    PbWriteBuf& operator=(const PbWriteBuf&) = delete;
    // A moved-from buffer has no array.
    PbWriteBuf(PbWriteBuf&& other) noexcept { *this = std::move(other); }
    PbWriteBuf& operator=(PbWriteBuf&& other) noexcept;

    void set(uint8_t* ptr, int32_t len);
    void set(std::span<uint8_t> bytes);
    void _set(uint8_t* ptr, int32_t len) { set(ptr, len); }
    void reset();
    void _reset() { reset(); }
    // Rewinds; the array is kept.
    void clearUsedData() { position = 0; }

    int32_t getUsedSize() const { return position; }
    int32_t getTotalSize() const { return length; }
    int32_t getLeftSize() const { return length - position; }
    uint8_t* getBeginPtr() const { return beginPtr; }

    // Skips `gap` bytes without writing them.
    int32_t reserve(int32_t gap);

    int32_t writeInt8(int8_t src) { return put(src); }
    int32_t writeUInt8(uint8_t src) { return put(src); }
    int32_t writeInt16(int16_t src) { return put(src); }
    int32_t writeUInt16(uint16_t src) { return put(src); }
    int32_t writeInt32(int32_t src) { return put(src); }
    int32_t writeUInt32(uint32_t src) { return put(src); }
    int32_t writeInt64(int64_t src) { return put(src); }
    int32_t writeUInt64(uint64_t src) { return put(src); }
    int32_t writeFloat(float src) { return put(floatBits(src)); }
    int32_t writeDouble(double src) { return put(std::bit_cast<int64_t>(src)); }

    // The same bytes at offset `pos`; the position does not move. A negative
    // `pos` throws std::invalid_argument("offset").
    int32_t writeInt8(int8_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeUInt8(uint8_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeInt16(int16_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeUInt16(uint16_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeInt32(int32_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeUInt32(uint32_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeInt64(int64_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeUInt64(uint64_t src, int32_t pos) { return putAt(src, pos); }
    int32_t writeFloat(float src, int32_t pos) { return putAt(floatBits(src), pos); }
    int32_t writeDouble(double src, int32_t pos) { return putAt(std::bit_cast<int64_t>(src), pos); }

    // int32 n = text bytes + 1, the UTF-8 bytes as they are, one 0 byte. A
    // text that already ends in a 0 byte gets no second one. `maxStrSize`
    // counts the terminator; the empty text is written as 00 00 00 01 00
    // whatever the maximum.
    int32_t writeString(std::string_view src, int32_t maxStrSize) {
        const size_t n = textLength(src);
        if ((static_cast<int64_t>(n) <= maxStrSize || src.empty()) &&
            static_cast<int64_t>(length) - position >= static_cast<int64_t>(n) + 4) {
            storeText(beginPtr + position, src, n);
            position += static_cast<int32_t>(n) + 4;
            return PbError::PB_NO_ERROR;
        }
        return writeStringChecked(src, maxStrSize);
    }
    // A null text is written as the empty one.
    int32_t writeString(const char* src, int32_t maxStrSize) {
        return writeString(src ? std::string_view(src) : std::string_view(), maxStrSize);
    }

    // Fast path for a run of fixed-width fields of known total width: claims
    // `size` bytes and returns where they start, or nullptr, moving nothing,
    // when fewer are left (or there is no array). The caller stores each field
    // with `store` at its offset in the run; on nullptr it writes the fields
    // one by one, which gives the same bytes and the same codes.
    uint8_t* claim(int32_t size) {
        if (size < 0 || length - position < size) [[unlikely]]
            return nullptr;
        uint8_t* run = beginPtr + position;
        position += size;
        return run;
    }

    // Stores `src` big-endian at `at`, as the matching write would.
    template <detail::Scalar T>
    static void store(uint8_t* at, T src) {
        if constexpr (std::is_same_v<T, float>)
            storeAt(at, floatBits(src));
        else if constexpr (std::is_same_v<T, double>)
            storeAt(at, std::bit_cast<int64_t>(src));
        else
            storeAt(at, src);
    }

    // The length field's value for `src`: its bytes plus a terminator unless it already ends in one.
    static size_t textLength(std::string_view src) { return src.size() + (src.empty() || src.back() != '\0'); }
    // Stores `src` as writeString would, with n = textLength(src), at `at`; returns the byte after it.
    static uint8_t* storeText(uint8_t* at, std::string_view src, size_t n) {
        storeAt(at, static_cast<int32_t>(n));
        detail::CopyBytes(at + 4, src.data(), src.size());
        at[3 + n] = 0;
        return at + 4 + n;
    }

private:
    // Every case the inline path leaves: a text over its maximum, too little room, no array.
    int32_t writeStringChecked(std::string_view src, int32_t maxStrSize);

    template <typename T>
    int32_t put(T src) {
        constexpr int32_t w = sizeof(T);
        if (length - position < w) [[unlikely]]
            return beginPtr ? PbError::PB_ERR_WRITE_BUFF_INSUFFIX : PbError::PB_ERR_ARG_IS_NULL;
        if constexpr (w == 1)
            beginPtr[position++] = static_cast<uint8_t>(src);
        else
            UnsafeBitConvert::WriteBytes(netOrder(src), std::span<uint8_t>(beginPtr, static_cast<size_t>(length)),
                                         position);
        return PbError::PB_NO_ERROR;
    }

    template <typename T>
    int32_t putAt(T src, int32_t pos) {
        constexpr int32_t w = sizeof(T);
        if (beginPtr == nullptr) [[unlikely]]
            return PbError::PB_ERR_ARG_IS_NULL;
        if (pos < 0) [[unlikely]]
            throw std::invalid_argument("offset");
        if (pos > length - w) [[unlikely]]
            return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
        if constexpr (w == 1)
            beginPtr[pos] = static_cast<uint8_t>(src);
        else
            UnsafeBitConvert::WriteBytes(netOrder(src), std::span<uint8_t>(beginPtr, static_cast<size_t>(length)), pos);
        return PbError::PB_NO_ERROR;
    }

    // `src` as the writer's signed type of its width, its bytes in network order.
    template <typename T>
    static auto netOrder(T src) {
        static_assert(std::is_integral_v<T> && sizeof(T) > 1);
        using S = std::make_signed_t<T>;
        S v = static_cast<S>(src);
        if constexpr (std::endian::native == std::endian::little) v = detail::ByteSwap(v);
        return v;
    }

    // Stores a value of a claimed run through the writer (an int8 as it is).
    template <typename T>
    static void storeAt(uint8_t* at, T src) {
        if constexpr (sizeof(T) == 1) {
            *at = static_cast<uint8_t>(src);
        } else {
            int32_t offset = 0;
            UnsafeBitConvert::WriteBytes(netOrder(src), std::span<uint8_t>(at, sizeof(T)), offset);
        }
    }

    static int32_t floatBits(float src) {
        int32_t bits = 0;
        UnsafeBitConvert::FloatToInt(src, bits);
        return bits;
    }

    // Field names and order as the format's owners know them.
    uint8_t* beginPtr = nullptr;
    int32_t position = 0;
    int32_t length = 0;
    std::unique_ptr<uint8_t[]> m_owned;  // only for the size constructor
};

}  // namespace ProtoBase
