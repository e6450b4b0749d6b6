/*
 * Holds the process-wide byte writer's state and swaps one writer for another. The member
 * functions of both built-in writers forward to their own Store template, and floats are converted
 * by bit copy. SetBitMode picks a writer and SetOper installs it, keeping m_current, m_kind and
 * m_oper in step, because the header's inline stores choose their path from m_kind alone.
 */
#include "core/codec/UnsafeBitConvert.h"

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace ProtoBase {

void UnsafeBitOper::WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) {
    Store(val, dest, offset);
}
void UnsafeBitOper::WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) {
    Store(val, dest, offset);
}
void UnsafeBitOper::WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) {
    Store(val, dest, offset);
}
void UnsafeBitOper::FloatToInt(float val, int32_t& iVal) {
    iVal = std::bit_cast<int32_t>(val);
}
void UnsafeBitOper::IntToFloat(int32_t val, float& fVal) {
    fVal = std::bit_cast<float>(val);
}

void SafeBitOper::WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) {
    Store(val, dest, offset);
}
void SafeBitOper::WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) {
    Store(val, dest, offset);
}
void SafeBitOper::WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) {
    Store(val, dest, offset);
}
void SafeBitOper::FloatToInt(float val, int32_t& iVal) {
    iVal = std::bit_cast<int32_t>(val);
}
void SafeBitOper::IntToFloat(int32_t val, float& fVal) {
    fVal = std::bit_cast<float>(val);
}

// Mode, kind and writer agree from the start, so a first SetBitMode with UnsafeModeNoAlign returns
// early and m_oper stays empty.
constinit UnsafeBitOper UnsafeBitConvert::m_initial{};
constinit std::unique_ptr<IBitOper> UnsafeBitConvert::m_oper{};
constinit IBitOper* UnsafeBitConvert::m_current = &UnsafeBitConvert::m_initial;
constinit ProtoUnsafeBitMode UnsafeBitConvert::m_bitMode = ProtoUnsafeBitMode::UnsafeModeNoAlign;
constinit BitOperKind UnsafeBitConvert::m_kind = BitOperKind::Unsafe;

void UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode mode) {
    if (mode == m_bitMode) return;
    m_bitMode = mode;
    // The replaced writer that SetOper returns is destroyed at once here, so a reference from
    // Oper() must not be kept across a mode change.
    if (mode == ProtoUnsafeBitMode::UnSafeModeAlign)
        SetOper(std::make_unique<SafeBitOper>());
    else if (mode == ProtoUnsafeBitMode::UnsafeModeNoAlign)
        SetOper(std::make_unique<UnsafeBitOper>());
}

std::unique_ptr<IBitOper> UnsafeBitConvert::SetOper(std::unique_ptr<IBitOper> oper) {
    m_current = oper ? oper.get() : &m_initial;
    // Both built-in writers are final, so the exact type tells which one it is.
    const std::type_info& type = typeid(*m_current);
    m_kind = type == typeid(UnsafeBitOper) ? BitOperKind::Unsafe
             : type == typeid(SafeBitOper) ? BitOperKind::Safe
                                           : BitOperKind::Other;
    // The swap moves only ownership, so m_current stays valid; `oper` then holds the replaced
    // writer, or null if that was m_initial.
    std::swap(m_oper, oper);
    return oper;
}

}  // namespace ProtoBase
