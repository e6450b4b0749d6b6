#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/IClientSocket.h"
#include "net/transport/SocketTypes.h"

namespace WukGame {

// Hands a socket's event to a transport's handlers as the client's event type. A handler may register
// another; that one hears from the next event.
inline void NotifyClientSocketEvent(std::vector<ClientSocketEventHandle>& handlers, const CSocketEventParam& param) {
    const auto value = static_cast<int32_t>(param.type);
    if (value < 0 || value > 2) return;
    const auto type = static_cast<ClientSocketEventType>(value);
    const size_t count = handlers.size();
    for (size_t i = 0; i < count && i < handlers.size(); ++i) {
        if (handlers[i]) handlers[i](type);
    }
}

}  // namespace WukGame
