#pragma once

// The checks every generated record makes, in one place:
// - fields travel in declaration order; a fixed array travels whole;
// - a variable array's count field is checked right after it is written or
//   read: negative -6, above the array's maximum -7; then exactly that many
//   elements follow;
// - an optional part follows a presence byte: 0 absent, 1 present, 2 or more -7;
// - a union handles only the member its selector names: an absent member
//   packs -22, unpack creates it, a selector naming no member does nothing
//   and returns 0;
// - the first non-zero code stops the record and is returned unchanged.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "core/codec/PbError.h"
#include "core/codec/ProtoBaseStruct.h"

namespace ProtoBase {

template <typename C>
inline int32_t CheckCount(C count, int64_t maxCount) {
    static_assert(std::is_integral_v<C>);
    if constexpr (std::is_signed_v<C>) {
        if (count < 0) return PbError::PB_ERR_REF_LEN_TOO_SMALL;
        if (static_cast<int64_t>(count) > maxCount) return PbError::PB_ERR_REF_LEN_TOO_BIG;
    } else {
        if (maxCount < 0 || static_cast<uint64_t>(count) > static_cast<uint64_t>(maxCount))
            return PbError::PB_ERR_REF_LEN_TOO_BIG;
    }
    return PbError::PB_NO_ERROR;
}

inline int32_t CheckPresence(uint8_t have) {
    return have >= 2 ? PbError::PB_ERR_REF_LEN_TOO_BIG : PbError::PB_NO_ERROR;
}

// A union's selected record member.
template <typename T>
inline int32_t PackMember(const std::unique_ptr<T>& member, PbWriteBuf& destBuf, uint32_t cutVer, PbStack& stack) {
    if (!member) return PbError::PB_ERR_ARG_IS_NULL;
    return member->pack(destBuf, cutVer, stack);
}

template <typename T>
inline int32_t UnpackMember(std::unique_ptr<T>& member, PbReadBuf& srcBuf, uint32_t cutVer, PbStack& stack) {
    if (!member) member = std::make_unique<T>();
    return member->unpack(srcBuf, cutVer, stack);
}

template <typename T>
inline void CreateMember(std::unique_ptr<T>& member) {
    if (!member) member = std::make_unique<T>();
    member->create();
}

}  // namespace ProtoBase
