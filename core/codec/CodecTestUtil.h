#pragma once

// Helpers for the codec's tests.

#include <cstdint>
#include <string>
#include <vector>

#include "core/codec/PbWriteBuf.h"

namespace ProtoBase::testutil {

using Bytes = std::vector<uint8_t>;

// The bytes written so far.
inline Bytes Written(const PbWriteBuf& buf) {
    return Bytes(buf.getBeginPtr(), buf.getBeginPtr() + buf.getUsedSize());
}

inline std::string Hex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) out += ' ';
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

}  // namespace ProtoBase::testutil
