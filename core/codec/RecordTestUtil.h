#pragma once

// Helpers for record tests of every library: pack a record into bytes, unpack bytes into a record,
// build expected big-endian bytes.

#include <cstdint>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "core/codec/ProtoBaseStruct.h"

namespace ProtoBase::testing {

struct Packed {
    int32_t code = 0;
    std::vector<uint8_t> bytes;  // what was written, also on failure
};

inline Packed Pack(ProtoBaseStruct& record, size_t room = 1 << 20) {
    Packed p;
    p.bytes.resize(room);
    PbWriteBuf buf(p.bytes.data(), static_cast<int32_t>(room));
    PbStack stack;
    p.code = record.pack(buf, 0, stack);
    p.bytes.resize(static_cast<size_t>(buf.getUsedSize()));
    return p;
}

struct Unpacked {
    int32_t code = 0;
    int32_t used = 0;  // bytes read
};

inline Unpacked Unpack(ProtoBaseStruct& record, const std::vector<uint8_t>& bytes) {
    PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    PbStack stack;
    Unpacked u;
    u.code = record.unpack(buf, 0, stack);
    u.used = buf.getUsedSize();
    return u;
}

// Big-endian bytes of an integer, for building expected wire data.
inline void Put(std::vector<uint8_t>& out, uint64_t value, int width) {
    for (int k = width - 1; k >= 0; --k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

}  // namespace ProtoBase::testing
