/*
 * Turns a numeric socket error code into readable text, using a switch over the SocketError values
 * with the plain number as the fallback.
 */
#include "net/transport/SocketTypes.h"

namespace WukGame {

std::string SocketErrorName(int32_t code) {
    switch (static_cast<SocketError>(code)) {
// The case label and the returned text come from the same macro argument, so they cannot drift
// apart: 10061 gives "ConnectionRefused". A new enumerator needs its own line in the list below,
// or its code comes out as a number.
#define NET_SOCKET_ERROR_NAME(name) \
    case SocketError::name:         \
        return #name;
        NET_SOCKET_ERROR_NAME(SocketError)
        NET_SOCKET_ERROR_NAME(Success)
        NET_SOCKET_ERROR_NAME(OperationAborted)
        NET_SOCKET_ERROR_NAME(Interrupted)
        NET_SOCKET_ERROR_NAME(AccessDenied)
        NET_SOCKET_ERROR_NAME(Fault)
        NET_SOCKET_ERROR_NAME(InvalidArgument)
        NET_SOCKET_ERROR_NAME(TooManyOpenSockets)
        NET_SOCKET_ERROR_NAME(WouldBlock)
        NET_SOCKET_ERROR_NAME(MessageSize)
        NET_SOCKET_ERROR_NAME(AddressAlreadyInUse)
        NET_SOCKET_ERROR_NAME(AddressNotAvailable)
        NET_SOCKET_ERROR_NAME(NetworkDown)
        NET_SOCKET_ERROR_NAME(NetworkUnreachable)
        NET_SOCKET_ERROR_NAME(ConnectionAborted)
        NET_SOCKET_ERROR_NAME(ConnectionReset)
        NET_SOCKET_ERROR_NAME(NoBufferSpaceAvailable)
        NET_SOCKET_ERROR_NAME(NotConnected)
        NET_SOCKET_ERROR_NAME(Shutdown)
        NET_SOCKET_ERROR_NAME(TimedOut)
        NET_SOCKET_ERROR_NAME(ConnectionRefused)
        NET_SOCKET_ERROR_NAME(HostDown)
        NET_SOCKET_ERROR_NAME(HostUnreachable)
        NET_SOCKET_ERROR_NAME(HostNotFound)
        NET_SOCKET_ERROR_NAME(TryAgain)
        NET_SOCKET_ERROR_NAME(NoRecovery)
        NET_SOCKET_ERROR_NAME(NoData)
#undef NET_SOCKET_ERROR_NAME
    }
    // Reached for a value without a case: 10036 comes back as "10036".
    return std::to_string(code);
}

}  // namespace WukGame
