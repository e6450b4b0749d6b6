/*
 * Adapts a TcpSocket to the client's transport interface. Connecting, sending, receiving and the
 * frame updates go straight to the socket, and its events come back through OnSocketEvent to the
 * registered handlers. What TCP has no use for here gets a fixed answer: no heartbeat interval, no
 * local address, no send queue count, no UDP-type data.
 */
#pragma once

#include <memory>
#include <vector>

#include "net/client/NetClientConfig.h"
#include "net/transport/IClientSocket.h"
#include "net/transport/TcpSocket.h"

namespace WukGame {

// The network client's transport over one TcpSocket with the configured ring sizes and no growth.
class ClientTcpSocket final : public IClientSocket {
public:
    explicit ClientTcpSocket(const NetClientConfig& config);

    bool IsConnected() override { return m_socket.Connected(); }
    bool IsStream() override { return true; }
    int32_t HeartBeatInterval() override { return 0; }
    std::optional<std::string> LocalAddr() override { return std::nullopt; }
    int32_t LastSockError() override { return m_socket.LastSockError(); }
    std::string LastErrDesc() override { return m_socket.LastErrDesc(); }
    // Handlers add up and are called in the order of registration; there is no way to remove one,
    // so what a handler captures must outlive this transport.
    void RegEventHandle(ClientSocketEventHandle handler) override { m_eventHandle.push_back(std::move(handler)); }
    bool Connect(const std::string& server, int32_t port, int32_t iTimeout, int32_t retryNum) override {
        return m_socket.ConnectSocket(server, port, iTimeout, retryNum);
    }
    void Close() override { m_socket.Close(); }
    void Shutdown() override { m_socket.Shutdown(); }
    bool Send(const uint8_t* bytes, int32_t offset, int32_t length) override { return m_socket.Send(bytes, offset, length); }
    bool SendUdpTypeData(const uint8_t* bytes, int32_t offset, int32_t length) override;
    bool IsSupportUdpType() override { return false; }
    int32_t Recv(uint8_t* buffer, int32_t offset, int32_t maxSize) override {
        return m_socket.Recv(buffer, offset, maxSize);
    }
    void Update() override { m_socket.Update(); }
    void LateUpdate() override { m_socket.LateUpdate(); }
    int32_t GetSendQueueCount() override { return 0; }
    // The action is dropped and never called.
    void RegDebugCmdHandle(std::function<void()> /*action*/) override {}

    // The reference points at the member and ends with this object.
    TcpSocket& Socket() { return m_socket; }

private:
    void OnSocketEvent(const CSocketEventParam& param);

    TcpSocket m_socket;
    std::vector<ClientSocketEventHandle> m_eventHandle;
};

}  // namespace WukGame
