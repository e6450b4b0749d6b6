#pragma once

#include "core/util/CSMsgResult.h"

namespace KyvGame {

// The enumerator's name, as logs and tips show it; null for a value outside the enumeration.
constexpr const char* CSMsgResultName(CSMsgResult result) {
    switch (result) {
        case CSMsgResult::NoError: return "NoError";
        case CSMsgResult::NetworkError: return "NetworkError";
        case CSMsgResult::InternalError: return "InternalError";
        case CSMsgResult::MsgTimeOut: return "MsgTimeOut";
        case CSMsgResult::PingTimeOut: return "PingTimeOut";
    }
    return nullptr;
}

}  // namespace KyvGame
