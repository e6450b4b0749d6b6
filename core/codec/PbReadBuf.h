#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/codec/PbBytes.h"
#include "core/codec/PbError.h"

namespace ProtoBase {

class PbWriteBuf;

// The read cursor over bytes it does not own. A numeric read past the end of
// the data yields 0 and success: whoever reads a stream first checks that the
// whole package or record set is present.
class PbReadBuf {
public:
    PbReadBuf() = default;
    // Reads what `writeBuf` has written so far.
    explicit PbReadBuf(const PbWriteBuf& writeBuf);
    PbReadBuf(const uint8_t* ptr, int32_t len) { set(ptr, len); }
    explicit PbReadBuf(std::span<const uint8_t> bytes) { set(bytes); }

    void set(const uint8_t* ptr, int32_t len);
    // A span without data (an empty vector's) is no array: reads give -22.
    void set(std::span<const uint8_t> bytes);
    void reset();

    int32_t getUsedSize() const { return position; }
    int32_t getTotalSize() const { return length; }
    int32_t getLeftSize() const { return length - position; }
    const uint8_t* getBeginPtr() const { return beginPtr; }
    // Moves to `pos` when 0 <= pos < length; otherwise nothing changes.
    void setUsedSize(int32_t pos) {
        if (pos >= 0 && pos < length) position = pos;
    }
    // From now on multi-byte values are taken least significant byte first.
    void disableEndian() { IsNetEndian = false; }

    int32_t readInt8(int8_t& dest) { return get(dest); }
    int32_t readUInt8(uint8_t& dest) { return get(dest); }
    int32_t readInt16(int16_t& dest) { return get(dest); }
    int32_t readUInt16(uint16_t& dest) { return get(dest); }
    int32_t readInt32(int32_t& dest) { return get(dest); }
    int32_t readUInt32(uint32_t& dest) { return get(dest); }
    int32_t readInt64(int64_t& dest) { return get(dest); }
    int32_t readUInt64(uint64_t& dest) { return get(dest); }
    int32_t readFloat(float& dest) {
        int32_t bits;
        int32_t ret = get(bits);
        dest = std::bit_cast<float>(bits);
        return ret;
    }
    int32_t readDouble(double& dest) {
        int64_t bits;
        int32_t ret = get(bits);
        dest = std::bit_cast<double>(bits);
        return ret;
    }

    // The same decoding at offset `pos`; the position does not move. Outside
    // the data (a negative `pos` included) the value is 0 with success.
    int32_t readInt8(int8_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readUInt8(uint8_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readInt16(int16_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readUInt16(uint16_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readInt32(int32_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readUInt32(uint32_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readInt64(int64_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readUInt64(uint64_t& dest, int32_t pos) const { return getAt(dest, pos); }
    int32_t readFloat(float& dest, int32_t pos) const {
        int32_t bits;
        int32_t ret = getAt(bits, pos);
        dest = std::bit_cast<float>(bits);
        return ret;
    }
    int32_t readDouble(double& dest, int32_t pos) const {
        int64_t bits;
        int32_t ret = getAt(bits, pos);
        dest = std::bit_cast<double>(bits);
        return ret;
    }

    // The int32 length n (text bytes + 1), then n - 1 bytes of text, kept as
    // they are, and a terminator that is skipped. 1 <= n <= maxStrSize is
    // required (-4 below, -3 above), and the n bytes must lie inside the data
    // (-3 otherwise). On failure `dest` is empty and the position stays after
    // the length field.
    int32_t readString(std::string& dest, int32_t maxStrSize) {
        if (length - position >= 4) {
            const int32_t n = decode<int32_t>(beginPtr + position);
            if (n >= 1 && n <= maxStrSize && n <= length - position - 4) {
                dest.assign(reinterpret_cast<const char*>(beginPtr + position + 4), static_cast<size_t>(n - 1));
                position += 4 + n;
                return PbError::PB_NO_ERROR;
            }
        }
        return readStringChecked(dest, maxStrSize);
    }

    // Reverses the 4 bytes at `pos` in place; throws std::invalid_argument
    // ("pos") when they are not all inside `ptr`.
    static void ConvertBytesEndian(std::span<uint8_t> ptr, int32_t pos);

    // The unread bytes as two lowercase hex digits each, then the digit "0":
    // 2n + 1 characters; the bytes are not consumed. The array form fails with
    // PB_ERR_WRITE_BUFF_INSUFFIX and `usedsize` 0 when `buffer` is too small.
    int32_t toHexStr(std::span<char> buffer, int32_t& usedsize) const;
    // Appends the text to `buffer`.
    int32_t toHexStr(std::string& buffer) const;

    // Fast path for a run of fixed-width fields of known total width: claims
    // `size` bytes and returns where they start, or nullptr, moving nothing,
    // when fewer are left (or there is no array). The caller decodes each
    // field with `load` at its offset in the run; on nullptr it reads the
    // fields one by one, which gives the same values (zeros past the end).
    const uint8_t* claim(int32_t size) {
        if (size < 0 || length - position < size) [[unlikely]]
            return nullptr;
        const uint8_t* run = beginPtr + position;
        position += size;
        return run;
    }

    // Decodes a value at `at` in the buffer's byte order, as the matching read would.
    template <detail::Scalar T>
    T load(const uint8_t* at) const {
        if constexpr (std::is_same_v<T, float>)
            return std::bit_cast<float>(decode<int32_t>(at));
        else if constexpr (std::is_same_v<T, double>)
            return std::bit_cast<double>(decode<int64_t>(at));
        else
            return decode<T>(at);
    }

    // Decodes a big-endian value at `at`: `load` of a buffer whose IsNetEndian
    // is set, without reading the buffer (generated runs check the flag once).
    template <detail::Scalar T>
    static T loadNet(const uint8_t* at) {
        if constexpr (std::is_same_v<T, float>)
            return std::bit_cast<float>(detail::LoadBig<int32_t>(at));
        else if constexpr (std::is_same_v<T, double>)
            return std::bit_cast<double>(detail::LoadBig<int64_t>(at));
        else
            return detail::LoadBig<T>(at);
    }

    // true (the default, restored by every constructor, set and reset):
    // multi-byte values are big-endian.
    bool IsNetEndian = true;

private:
    // Every case the inline path leaves: a short or bad length, no array.
    int32_t readStringChecked(std::string& dest, int32_t maxStrSize);

    template <typename T>
    T decode(const uint8_t* src) const {
        return IsNetEndian ? detail::LoadBig<T>(src) : detail::LoadLittle<T>(src);
    }

    template <typename T>
    int32_t get(T& dest) {
        constexpr int32_t w = sizeof(T);
        if (length - position < w) [[unlikely]] {
            dest = 0;
            return beginPtr ? PbError::PB_ERR_READ_BUFF_INSUFFIX : PbError::PB_ERR_ARG_IS_NULL;
        }
        const uint8_t* src = beginPtr + position;
        position += w;
        dest = decode<T>(src);
        return PbError::PB_NO_ERROR;
    }

    template <typename T>
    int32_t getAt(T& dest, int32_t pos) const {
        constexpr int32_t w = sizeof(T);
        if (beginPtr == nullptr) [[unlikely]] {
            dest = 0;
            return PbError::PB_ERR_ARG_IS_NULL;
        }
        if (pos < 0 || pos > length - w) [[unlikely]] {
            dest = 0;
            return PbError::PB_ERR_READ_BUFF_INSUFFIX;
        }
        dest = decode<T>(beginPtr + pos);
        return PbError::PB_NO_ERROR;
    }

    const uint8_t* beginPtr = nullptr;
    int32_t position = 0;
    int32_t length = 0;
};

}  // namespace ProtoBase
