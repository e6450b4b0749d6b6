#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace WukGame {

enum class ClientSocketEventType : int32_t {
    EventConnected = 0,
    EventConnectFail = 1,
    EventDisconnected = 2,
};

using ClientSocketEventHandle = std::function<void(ClientSocketEventType type)>;

// The transport under the network client: a byte stream to the server with connect, send, receive
// and per-frame updates. Main thread only; events reach the registered handlers from inside the
// transport's own operations (mostly its Update).
class IClientSocket {
public:
    virtual ~IClientSocket() = default;

    virtual bool IsConnected() = 0;
    virtual bool IsStream() = 0;
    virtual int32_t HeartBeatInterval() = 0;
    // The local end point as text; none when not known.
    virtual std::optional<std::string> LocalAddr() = 0;
    virtual int32_t LastSockError() = 0;
    virtual std::string LastErrDesc() = 0;
    virtual void RegEventHandle(ClientSocketEventHandle handler) = 0;
    // Whether the attempt started; its outcome comes as an event.
    virtual bool Connect(const std::string& server, int32_t port, int32_t iTimeout, int32_t retryNum) = 0;
    virtual void Close() = 0;
    virtual void Shutdown() = 0;
    // Whether the bytes were accepted (all of them).
    virtual bool Send(const uint8_t* bytes, int32_t offset, int32_t length) = 0;
    virtual bool SendUdpTypeData(const uint8_t* bytes, int32_t offset, int32_t length) = 0;
    virtual bool IsSupportUdpType() = 0;
    // Copies up to maxSize received bytes into buffer + offset; the count.
    virtual int32_t Recv(uint8_t* buffer, int32_t offset, int32_t maxSize) = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    virtual int32_t GetSendQueueCount() = 0;
    virtual void RegDebugCmdHandle(std::function<void()> action) = 0;
};

}  // namespace WukGame
