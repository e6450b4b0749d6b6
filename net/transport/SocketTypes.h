#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace WukGame {

// State of a socket of the transports.
enum class SocketState : int32_t {
    StateInit = 0,
    StateConnecting = 1,
    StateConnected = 2,
    StateShutDown = 3,
    StateSocketError = 4,
};

enum class SocketEventType : int32_t {
    EventConnected = 0,
    EventConnectFail = 1,
    EventDisconnected = 2,
};

// An event of a socket for its handlers.
struct CSocketEventParam {
    SocketEventType type = SocketEventType::EventConnected;
};

using SockEventDelegate = std::function<void(const CSocketEventParam& param)>;

// The socket error codes the transports report, in the numbering the connection's log lines and the
// server-side tooling use (the classic sockets numbering).
enum class SocketError : int32_t {
    SocketError = -1,
    Success = 0,
    OperationAborted = 995,
    Interrupted = 10004,
    AccessDenied = 10013,
    Fault = 10014,
    InvalidArgument = 10022,
    TooManyOpenSockets = 10024,
    WouldBlock = 10035,
    MessageSize = 10040,
    AddressAlreadyInUse = 10048,
    AddressNotAvailable = 10049,
    NetworkDown = 10050,
    NetworkUnreachable = 10051,
    ConnectionAborted = 10053,
    ConnectionReset = 10054,
    NoBufferSpaceAvailable = 10055,
    NotConnected = 10057,
    Shutdown = 10058,
    TimedOut = 10060,
    ConnectionRefused = 10061,
    HostDown = 10064,
    HostUnreachable = 10065,
    HostNotFound = 11001,
    TryAgain = 11002,
    NoRecovery = 11003,
    NoData = 11004,
};

// The member name of a code ("ConnectionRefused"), or the number as text for any other code.
std::string SocketErrorName(int32_t code);

}  // namespace WukGame
