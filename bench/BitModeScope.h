#pragma once

// Sets the codec's byte writer mode for one benchmark and puts the one before back: the packs run in
// the unaligned mode (the codec's first) and in the aligned mode the client selects at start-up.

#include "core/codec/UnsafeBitConvert.h"

namespace benchutil {

class BitModeScope {
public:
    explicit BitModeScope(ProtoBase::ProtoUnsafeBitMode mode) : m_before(ProtoBase::UnsafeBitConvert::BitMode()) {
        ProtoBase::UnsafeBitConvert::SetBitMode(mode);
    }
    ~BitModeScope() { ProtoBase::UnsafeBitConvert::SetBitMode(m_before); }
    BitModeScope(const BitModeScope&) = delete;
    BitModeScope& operator=(const BitModeScope&) = delete;

private:
    ProtoBase::ProtoUnsafeBitMode m_before;
};

}  // namespace benchutil
