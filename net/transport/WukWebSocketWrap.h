#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/transport/RingBuffer.h"
#include "net/transport/SocketTypes.h"
#include "net/transport/WebSocketClient.h"

namespace WukGame {

// The socket of the WebSocket transport: one WebSocket client at a time, with a connect time-out and
// retries, and the bytes of received messages queued in a ring. Main thread only: the client's events
// arrive inside Update. Messages that do not fit the ring wait whole behind it and move in as it is
// read, and no more is read from the peer while a ring's worth waits; only a single message larger
// than the ring breaks the stream. After the peer closes, what was received stays readable until the
// next Close or connect.
class WukWebSocketWrap {
public:
    explicit WukWebSocketWrap(int32_t recvSize);
    ~WukWebSocketWrap();
    WukWebSocketWrap(const WukWebSocketWrap&) = delete;
    WukWebSocketWrap& operator=(const WukWebSocketWrap&) = delete;

    void RegEventHandle(SockEventDelegate handler) { m_eventHandler.push_back(std::move(handler)); }
    bool Connected() const;
    // False while a connect is running (left alone).
    bool ConnectSocket(const std::string& url, int32_t timeout, int32_t retryNum);
    // StateInit; an existing client is closed without events and dropped; the ring emptied.
    void Close();
    bool Send(const uint8_t* bytes, int32_t offset, int32_t length);
    int32_t Recv(uint8_t* buffer, int32_t offset, int32_t max);
    void Update();
    void LateUpdate() {}
    void SetErrorState(int32_t code, const std::string& text);
    bool IsErrorState() const { return m_eState == SocketState::StateSocketError; }
    void ClearSocketErrorCode() { LastSockError = 0; }
    void NotifyEvent(const CSocketEventParam& param);

    SocketState GetState() const { return m_eState; }
    int32_t CurrConnectNum() const { return m_currConnectNum; }
    const std::string& ConnServer() const { return m_connServer; }

    std::optional<std::string> LocalAddr;
    int32_t LastSockError = 0;
    std::string LastErrDesc;

private:
    void TryConnect();
    void DropClient();
    // Moves waiting messages into the ring while they fit, and lets the client read again.
    void Refill();
    void OnOpen();
    void OnMessage(const uint8_t* data, size_t length);
    void OnClose(int32_t code, const std::string& reason);
    void OnError(const std::string& message);

    std::unique_ptr<WebSocketClient> m_socket;
    std::vector<SockEventDelegate> m_eventHandler;
    RingBuffer m_appRecvBuff;
    std::deque<std::vector<uint8_t>> m_waiting;
    size_t m_waitingBytes = 0;
    SocketState m_eState = SocketState::StateInit;
    int32_t m_connectRetryMaxNum = 1;
    int32_t m_connnecTimeout = 0;
    std::string m_connServer;
    float m_lastConnectTime = 0;
    int32_t m_currConnectNum = 0;
};

}  // namespace WukGame
