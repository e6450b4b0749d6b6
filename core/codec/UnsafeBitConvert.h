#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>

namespace ProtoBase {

enum class ProtoUnsafeBitMode : int32_t {
    UnsafeModeNoAlign = 0,
    UnSafeModeAlign = 1,
};

// Which writer is installed: a record's pack tells it once, for the records
// it holds too, and the cursor runs the two built-in writers' stores inline;
// only another writer is called through IBitOper.
enum class BitOperKind : uint8_t { Unsafe, Safe, Other };

// Stores a multi-byte value into a byte array in host byte order and advances
// the offset by its width. A missing array or an offset outside it throws
// std::invalid_argument naming "dest" or "offset".
class IBitOper {
public:
    virtual ~IBitOper() = default;
    virtual void WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) = 0;
    virtual void WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) = 0;
    virtual void WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) = 0;
    // The float's 32 bits taken as an integer, and back; no numeric conversion.
    virtual void FloatToInt(float val, int32_t& iVal) = 0;
    virtual void IntToFloat(int32_t val, float& fVal) = 0;
};

namespace detail {
inline void CheckBitTarget(std::span<uint8_t> dest, int32_t offset, int32_t width) {
    if (dest.data() == nullptr) [[unlikely]]
        throw std::invalid_argument("dest");
    if (offset < 0 || static_cast<int64_t>(offset) + width > static_cast<int64_t>(dest.size())) [[unlikely]]
        throw std::invalid_argument("offset");
}
}  // namespace detail

// One direct store, whatever the alignment of the address.
class UnsafeBitOper final : public IBitOper {
public:
    // The store WriteBytes makes, at `at`, whose room the caller has checked.
    template <typename T>
    static void StoreAt(uint8_t* at, T val) {
        std::memcpy(at, &val, sizeof(T));
    }
    // What WriteBytes does, open to inlining.
    template <typename T>
    static void Store(T val, std::span<uint8_t> dest, int32_t& offset) {
        detail::CheckBitTarget(dest, offset, sizeof(T));
        StoreAt(dest.data() + offset, val);
        offset += sizeof(T);
    }

    void WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) override;
    void WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) override;
    void WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) override;
    void FloatToInt(float val, int32_t& iVal) override;
    void IntToFloat(int32_t val, float& fVal) override;
};

// Stages the value in a buffer of its width and copies the bytes from there,
// so no multi-byte store ever hits an unaligned address. The staging buffer is
// the store's own, on the stack: writers on other threads share nothing, and
// the compiler keeps a value it can see in a register.
class SafeBitOper final : public IBitOper {
public:
    // The store WriteBytes makes, at `at`, whose room the caller has checked.
    // The staged bytes are copied with memcpy, which assumes nothing of the
    // alignment of `at`: the compiler makes it one store only on a target that
    // allows that store unaligned.
    template <typename T>
    static void StoreAt(uint8_t* at, T val) {
        alignas(T) std::array<uint8_t, sizeof(T)> staging;
        std::memcpy(staging.data(), &val, sizeof(T));
        std::memcpy(at, staging.data(), sizeof(T));
    }
    // What WriteBytes does, open to inlining.
    template <typename T>
    static void Store(T val, std::span<uint8_t> dest, int32_t& offset) {
        detail::CheckBitTarget(dest, offset, sizeof(T));
        StoreAt(dest.data() + offset, val);
        offset += sizeof(T);
    }

    void WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) override;
    void WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) override;
    void WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) override;
    void FloatToInt(float val, int32_t& iVal) override;
    void IntToFloat(int32_t val, float& fVal) override;
};

// The process-wide byte writer and its mode. Both writers produce the same
// bytes; the mode only decides whether stores may be unaligned. Start-up
// selects the aligned mode once, before anything is encoded.
class UnsafeBitConvert {
public:
    static ProtoUnsafeBitMode BitMode() { return m_bitMode; }
    // Setting the current mode does nothing; a mode other than the two known
    // ones is only stored.
    static void SetBitMode(ProtoUnsafeBitMode mode);

    // The installed writer (an UnsafeBitOper until the mode changes).
    static IBitOper& Oper() { return *m_current; }
    // Which kind of writer that is.
    static BitOperKind Kind() { return m_kind; }
    // Whether it is one of the two built-in writers, whose stores the cursor runs inline.
    static bool BuiltIn() { return m_kind != BitOperKind::Other; }
    // Puts `oper` in the installed writer's place and hands back the one it
    // replaces (none while the first writer is in place); the mode stays.
    // Null puts the first writer back. For tests that watch the stores.
    static std::unique_ptr<IBitOper> SetOper(std::unique_ptr<IBitOper> oper);

    static void WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) { Write(val, dest, offset); }
    static void WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) { Write(val, dest, offset); }
    static void WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) { Write(val, dest, offset); }
    static void FloatToInt(float val, int32_t& iVal) {
        if (m_kind == BitOperKind::Other) [[unlikely]]
            Oper().FloatToInt(val, iVal);
        else
            std::memcpy(&iVal, &val, sizeof iVal);  // what both built-in writers do
    }
    static void IntToFloat(int32_t val, float& fVal) { Oper().IntToFloat(val, fVal); }

private:
    template <typename T>
    static void Write(T val, std::span<uint8_t> dest, int32_t& offset) {
        if (m_kind == BitOperKind::Unsafe)
            UnsafeBitOper::Store(val, dest, offset);
        else if (m_kind == BitOperKind::Safe)
            SafeBitOper::Store(val, dest, offset);
        else
            m_current->WriteBytes(val, dest, offset);
    }

    // Constant-initialised: records packed while other statics are still
    // being set up, or torn down, find a writer in place.
    static UnsafeBitOper m_initial;
    static std::unique_ptr<IBitOper> m_oper;  // any writer installed after the first
    static IBitOper* m_current;
    static ProtoUnsafeBitMode m_bitMode;
    static BitOperKind m_kind;
};

}  // namespace ProtoBase
