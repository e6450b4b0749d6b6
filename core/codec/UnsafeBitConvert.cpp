#include "core/codec/UnsafeBitConvert.h"

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace ProtoBase {
namespace {

void CheckTarget(std::span<uint8_t> dest, int32_t offset, int32_t width) {
    if (dest.data() == nullptr) throw std::invalid_argument("dest");
    if (offset < 0 || static_cast<int64_t>(offset) + width > static_cast<int64_t>(dest.size()))
        throw std::invalid_argument("offset");
}

template <typename T>
void StoreDirect(T val, std::span<uint8_t> dest, int32_t& offset) {
    CheckTarget(dest, offset, sizeof(T));
    std::memcpy(dest.data() + offset, &val, sizeof(T));
    offset += sizeof(T);
}

template <typename T, size_t N>
void StoreStaged(T val, std::array<uint8_t, N>& staging, std::span<uint8_t> dest, int32_t& offset) {
    static_assert(sizeof(T) == N);
    CheckTarget(dest, offset, sizeof(T));
    std::memcpy(staging.data(), &val, sizeof(T));
    for (size_t i = 0; i < N; ++i) dest[offset + i] = staging[i];
    offset += sizeof(T);
}

}  // namespace

void UnsafeBitOper::WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) {
    StoreDirect(val, dest, offset);
}
void UnsafeBitOper::WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) {
    StoreDirect(val, dest, offset);
}
void UnsafeBitOper::WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) {
    StoreDirect(val, dest, offset);
}
void UnsafeBitOper::FloatToInt(float val, int32_t& iVal) {
    iVal = std::bit_cast<int32_t>(val);
}
void UnsafeBitOper::IntToFloat(int32_t val, float& fVal) {
    fVal = std::bit_cast<float>(val);
}

void SafeBitOper::WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) {
    StoreStaged(val, m_intBuff, dest, offset);
}
void SafeBitOper::WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) {
    StoreStaged(val, m_shortBuff, dest, offset);
}
void SafeBitOper::WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) {
    StoreStaged(val, m_longBuff, dest, offset);
}
void SafeBitOper::FloatToInt(float val, int32_t& iVal) {
    iVal = std::bit_cast<int32_t>(val);
}
void SafeBitOper::IntToFloat(int32_t val, float& fVal) {
    fVal = std::bit_cast<float>(val);
}

constinit UnsafeBitOper UnsafeBitConvert::m_initial{};
constinit std::unique_ptr<IBitOper> UnsafeBitConvert::m_oper{};
constinit IBitOper* UnsafeBitConvert::m_current = &UnsafeBitConvert::m_initial;
constinit ProtoUnsafeBitMode UnsafeBitConvert::m_bitMode = ProtoUnsafeBitMode::UnsafeModeNoAlign;

void UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode mode) {
    if (mode == m_bitMode) return;
    m_bitMode = mode;
    if (mode == ProtoUnsafeBitMode::UnSafeModeAlign)
        SetOper(std::make_unique<SafeBitOper>());
    else if (mode == ProtoUnsafeBitMode::UnsafeModeNoAlign)
        SetOper(std::make_unique<UnsafeBitOper>());
}

std::unique_ptr<IBitOper> UnsafeBitConvert::SetOper(std::unique_ptr<IBitOper> oper) {
    m_current = oper ? oper.get() : &m_initial;
    std::swap(m_oper, oper);
    return oper;
}

}  // namespace ProtoBase
