/*
 * Turns a result code into its constant's name for logs: package-layer codes are matched in the
 * switch, and other values, 0 included, are passed on to the codec's getErrorString.
 */
#include "protocol/package/PkgError.h"

#include "core/codec/PbError.h"

namespace net {

std::string PkgErrorName(int32_t code) {
    switch (code) {
    case PKG_ERR_CMD_UNDEFINED: return "PKG_ERR_CMD_UNDEFINED";
    case PKG_ERR_HEAD_TRUNCATED: return "PKG_ERR_HEAD_TRUNCATED";
    case PKG_ERR_LEN_TOO_SMALL: return "PKG_ERR_LEN_TOO_SMALL";
    case PKG_ERR_LEN_TOO_BIG: return "PKG_ERR_LEN_TOO_BIG";
    case PKG_ERR_INVALID_MAGIC: return "PKG_ERR_INVALID_MAGIC";
    case PKG_ERR_NESTED_RECEIVE: return "PKG_ERR_NESTED_RECEIVE";
    default: return ProtoBase::PbError::getErrorString(code);
    }
}

}  // namespace net
