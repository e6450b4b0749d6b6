#pragma once

#include <cstdint>
#include <string>

namespace net {

// Failures of the package layer itself, beside the codec's PbError codes that the heads and members
// return. The values lie below every PbError code.
enum PkgError : int32_t {
    // A command id that no protocol constant defines.
    PKG_ERR_CMD_UNDEFINED = -101,
    // The data ends inside the package head.
    PKG_ERR_HEAD_TRUNCATED = -102,
    // The head's length is smaller than the head.
    PKG_ERR_LEN_TOO_SMALL = -103,
    // The head's length runs past the data.
    PKG_ERR_LEN_TOO_BIG = -104,
    // The package's bytes start with neither package magic.
    PKG_ERR_INVALID_MAGIC = -105,
    // A package was received from inside the handler of another.
    PKG_ERR_NESTED_RECEIVE = -106,
};

// The member name of a package or codec code, for log lines ("PKG_ERR_LEN_TOO_BIG", "PB_ERR_ARG_IS_NULL").
std::string PkgErrorName(int32_t code);

}  // namespace net
