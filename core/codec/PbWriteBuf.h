#pragma once

#include <bit>
#include <cassert>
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

namespace detail {
// `src` as the byte writer's signed type of its width, its bytes in network order.
template <typename T>
inline auto NetOrder(T src) {
    static_assert(std::is_integral_v<T> && sizeof(T) > 1);
    using S = std::make_signed_t<T>;
    S v = static_cast<S>(src);
    if constexpr (std::endian::native == std::endian::little) v = ByteSwap(v);
    return v;
}
}  // namespace detail

// The stores of claimed runs, what generated records pack with. A record's pack
// tells the installed byte writer apart once, for itself and every record it
// holds (their packIn); while a writer other than the built-in ones is
// installed no run is claimed (PbWriteBuf::OneByOne), and the fields go one
// by one through that writer. So a run's stores only ever serve the built-in writers, and test
// nothing.
//
// Both built-in writers are served by the aligned writer's store: it stages
// the value and copies the staged bytes, the same bytes as the plain writer's,
// and it is right whether or not stores may be unaligned. Its staging lies on
// the stack, so the compiler keeps the value in a register and a run costs its
// stores.
class PbStorer {
public:
    // Stores `src` big-endian at `at`, as the matching write would.
    template <detail::Scalar T>
    [[gnu::always_inline]] static void store(uint8_t* at, T src) {
        if constexpr (std::is_same_v<T, float>)
            storeNet(at, std::bit_cast<int32_t>(src));  // what both built-in writers' FloatToInt does
        else if constexpr (std::is_same_v<T, double>)
            storeNet(at, std::bit_cast<int64_t>(src));
        else
            storeNet(at, src);
    }

    // Stores `src` as writeString would, with n = PbWriteBuf::textLength(src), at `at`; returns the
    // byte after it.
    [[gnu::always_inline]] static uint8_t* storeText(uint8_t* at, std::string_view src, size_t n) {
        storeNet(at, static_cast<int32_t>(n));
        detail::CopyBytes(at + 4, src.data(), src.size());
        at[3 + n] = 0;
        return at + 4 + n;
    }

private:
    // An int8 as it is; wider values in network order, through the aligned writer's store.
    template <typename T>
    [[gnu::always_inline]] static void storeNet(uint8_t* at, T src) {
        if constexpr (sizeof(T) == 1)
            *at = static_cast<uint8_t>(src);
        else
            SafeBitOper::StoreAt(at, detail::NetOrder(src));
    }
};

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
    // when fewer are left (or there is no array), and while a OneByOne of the
    // buffer lives (a writer other than the built-in ones is installed). The caller
    // stores each field at its offset in the run with PbStorer; on nullptr it
    // writes the fields one by one, which gives the same bytes and the same
    // codes, and hands each value to the installed writer.
    uint8_t* claim(int32_t size) {
        if (size < 0 || m_claimLength - position < size) [[unlikely]]
            return nullptr;
        uint8_t* run = beginPtr + position;
        // Room for a byte means an array.
        if (size > 0 && run == nullptr) __builtin_unreachable();
        position += size;
        return run;
    }

    // Made by a record's pack while the installed writer is not a built-in
    // one (UnsafeBitConvert::BuiltIn tells, once for the record and the
    // records it holds): until it goes, `buf` claims no run, so every value
    // goes one by one through that writer.
    class OneByOne {
    public:
        explicit OneByOne(PbWriteBuf& buf) : m_buf(buf), m_claimLength(std::exchange(buf.m_claimLength, -1)) {}
        ~OneByOne() { m_buf.m_claimLength = m_claimLength; }
        OneByOne(const OneByOne&) = delete;
        OneByOne& operator=(const OneByOne&) = delete;

    private:
        PbWriteBuf& m_buf;
        int32_t m_claimLength;
    };

    // A record's pack (its packIn) under a OneByOne of `buf`. Out of line and
    // called last, so that the pack's usual path keeps no stack frame for it.
    template <typename R, typename Stack>
    [[gnu::noinline, gnu::cold]] static int32_t PackOneByOne(R& record, PbWriteBuf& buf, uint32_t cutVer, Stack& stack) {
        const OneByOne oneByOne(buf);
        return record.packIn(buf, cutVer, stack);
    }
    // The same for a union's member.
    template <typename U, typename Stack>
    [[gnu::noinline, gnu::cold]] static int32_t PackOneByOne(U& u, int64_t select, PbWriteBuf& buf, uint32_t cutVer,
                                                            Stack& stack) {
        const OneByOne oneByOne(buf);
        return u.packIn(select, buf, cutVer, stack);
    }

    // Stores `src` big-endian at `at`, as the matching write would, through
    // whichever writer is installed.
    template <detail::Scalar T>
    static void store(uint8_t* at, T src) {
        if (UnsafeBitConvert::BuiltIn()) [[likely]]
            PbStorer::store(at, src);
        else
            storeViaOper(at, src);
    }

    // The length field's value for `src`: its bytes plus a terminator unless it already ends in one.
    static size_t textLength(std::string_view src) { return src.size() + (src.empty() || src.back() != '\0'); }
    // Stores `src` as writeString would, with n = textLength(src), at `at`; returns the byte after it.
    static uint8_t* storeText(uint8_t* at, std::string_view src, size_t n) {
        if (UnsafeBitConvert::BuiltIn()) [[likely]]
            return PbStorer::storeText(at, src, n);
        storeViaOper(at, static_cast<int32_t>(n));
        detail::CopyBytes(at + 4, src.data(), src.size());
        at[3 + n] = 0;
        return at + 4 + n;
    }

private:
    // Every case the inline path leaves: a text over its maximum, too little room, no array.
    int32_t writeStringChecked(std::string_view src, int32_t maxStrSize);

    // The common case inline: room, and a built-in writer, whose store runs here.
    template <typename T>
    int32_t put(T src) {
        constexpr int32_t w = sizeof(T);
        if (length - position < w) [[unlikely]]
            return beginPtr ? PbError::PB_ERR_WRITE_BUFF_INSUFFIX : PbError::PB_ERR_ARG_IS_NULL;
        if constexpr (w > 1) {
            if (!UnsafeBitConvert::BuiltIn()) [[unlikely]]
                return putChecked(src, position);
        }
        uint8_t* at = beginPtr + position;
        position += w;
        PbStorer::store(at, src);
        return PbError::PB_NO_ERROR;
    }

    template <typename T>
    int32_t putAt(T src, int32_t pos) {
        constexpr int32_t w = sizeof(T);
        if (beginPtr == nullptr || pos < 0 || pos > length - w ||
            (w > 1 && !UnsafeBitConvert::BuiltIn())) [[unlikely]]
            return putChecked(src, pos);
        PbStorer::store(beginPtr + pos, src);
        return PbError::PB_NO_ERROR;
    }

    // What the inline writes leave: no array, no room or a negative `pos`, or a writer that is not
    // built in, which stores into the whole array and advances `offset` itself.
    template <typename T>
    [[gnu::noinline, gnu::cold]] int32_t putChecked(T src, int32_t& offset) {
        constexpr int32_t w = sizeof(T);
        if (beginPtr == nullptr) return PbError::PB_ERR_ARG_IS_NULL;
        if (offset < 0) throw std::invalid_argument("offset");
        if (offset > length - w) return PbError::PB_ERR_WRITE_BUFF_INSUFFIX;
        if constexpr (w == 1) {
            beginPtr[offset++] = static_cast<uint8_t>(src);
        } else {
            UnsafeBitConvert::Oper().WriteBytes(detail::NetOrder(src),
                                                std::span<uint8_t>(beginPtr, static_cast<size_t>(length)), offset);
        }
        return PbError::PB_NO_ERROR;
    }

    // Stores `src` at `at` through a writer that is not built in, as its own array.
    template <typename T>
    [[gnu::noinline, gnu::cold]] static void storeViaOper(uint8_t* at, T src) {
        if constexpr (sizeof(T) == 1) {
            *at = static_cast<uint8_t>(src);
        } else if constexpr (std::is_same_v<T, float>) {
            storeViaOper(at, floatBits(src));
        } else if constexpr (std::is_same_v<T, double>) {
            storeViaOper(at, std::bit_cast<int64_t>(src));
        } else {
            int32_t offset = 0;
            UnsafeBitConvert::Oper().WriteBytes(detail::NetOrder(src), std::span<uint8_t>(at, sizeof(T)), offset);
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
    // How far a claim may reach: `length`, or -1 while a record packs through a writer that is not
    // built in.
    int32_t m_claimLength = 0;
    std::unique_ptr<uint8_t[]> m_owned;  // only for the size constructor
};

}  // namespace ProtoBase
