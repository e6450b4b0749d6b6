#pragma once

#include <cstdint>

namespace KyvGame {

// The transport's result of a request, handed to every message handler before the package.
enum class CSMsgResult : int32_t {
    NoError = 0,
    NetworkError = 1,
    InternalError = 2,
    MsgTimeOut = 3,
    PingTimeOut = 4,
};

}  // namespace KyvGame
