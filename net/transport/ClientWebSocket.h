#pragma once

#include <string>
#include <vector>

#include "net/transport/IClientSocket.h"
#include "net/transport/WukWebSocketWrap.h"

namespace WukGame {

// The network client's transport over a WebSocket (the mini-game build): each message carries bytes
// of the same packet stream as over TCP.
class ClientWebSocket final : public IClientSocket {
public:
    static constexpr int32_t kRecvBuffSize = 2097152;

    ClientWebSocket();

    // The server text carries its scheme: "wss:" with port 443 is used alone, anything else gets
    // ":" and the port.
    static std::string BuildUrl(const std::string& server, int32_t port);

    bool IsConnected() override { return m_socket.Connected(); }
    bool IsStream() override { return true; }
    int32_t HeartBeatInterval() override { return 0; }
    std::optional<std::string> LocalAddr() override { return std::nullopt; }
    int32_t LastSockError() override { return m_socket.LastSockError; }
    std::string LastErrDesc() override { return m_socket.LastErrDesc; }
    void RegEventHandle(ClientSocketEventHandle handler) override { m_eventHandle.push_back(std::move(handler)); }
    bool Connect(const std::string& server, int32_t port, int32_t iTimeout, int32_t retryNum) override;
    // Only an open connection is closed; a running attempt is left alone.
    void Close() override;
    void Shutdown() override { m_socket.Close(); }
    bool Send(const uint8_t* bytes, int32_t offset, int32_t length) override {
        m_socket.Send(bytes, offset, length);
        return true;
    }
    bool SendUdpTypeData(const uint8_t* bytes, int32_t offset, int32_t length) override;
    bool IsSupportUdpType() override { return false; }
    int32_t Recv(uint8_t* buffer, int32_t offset, int32_t maxSize) override {
        return m_socket.Recv(buffer, offset, maxSize);
    }
    void Update() override { m_socket.Update(); }
    void LateUpdate() override {}
    int32_t GetSendQueueCount() override { return 0; }
    void RegDebugCmdHandle(std::function<void()> /*action*/) override {}

    WukWebSocketWrap& Wrap() { return m_socket; }

private:
    void OnSocketEvent(const CSocketEventParam& param);

    WukWebSocketWrap m_socket;
    std::vector<ClientSocketEventHandle> m_eventHandle;
};

}  // namespace WukGame
