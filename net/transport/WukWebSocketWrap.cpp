/*
 * Turns a WebSocketClient into a byte-stream socket driven by polling: ConnectSocket starts an
 * attempt, Update checks the time-out and delivers the client's events, and Recv takes bytes out.
 * Received messages go to the ring, or to m_waiting when the ring can't take them; Recv moves
 * those on and reopens reading. Failures meet in SetErrorState, and Update then drops the client
 * while keeping the bytes already received. Update must keep being called even with no client,
 * since it polls the shared context.
 */
#include "net/transport/WukWebSocketWrap.h"

#include "core/app/BLogger.h"
#include "engine/Time.h"
#include "net/transport/NetIo.h"

namespace WukGame {

WukWebSocketWrap::WukWebSocketWrap(int32_t recvSize) {
    m_appRecvBuff.Init(recvSize, false);
}

WukWebSocketWrap::~WukWebSocketWrap() {
    DropClient();
}

bool WukWebSocketWrap::Connected() const {
    return m_socket != nullptr && m_socket->State() == WebSocketClient::ReadyState::Open;
}

bool WukWebSocketWrap::ConnectSocket(const std::string& url, int32_t timeout, int32_t retryNum) {
    // retryNum counts attempts in total, the first included: 3 means one try and up to two more.
    // Only a time-out leads to another; a refused connect ends through OnError.
    if (retryNum < 1) {
        BLogger::Info("socket connect retry num is zero, set default 1");
        retryNum = 1;
    }
    if (m_eState == SocketState::StateConnecting) {
        BLogger::Info("socket is connectting now...");
        return false;
    }
    m_connectRetryMaxNum = retryNum;
    m_connnecTimeout = timeout;
    m_connServer = url;
    m_currConnectNum = 0;
    Close();
    TryConnect();
    return true;
}

void WukWebSocketWrap::TryConnect() {
    m_lastConnectTime = Engine::Time::realtimeSinceStartup();
    ++m_currConnectNum;
    m_eState = SocketState::StateConnecting;
    m_socket = std::make_unique<WebSocketClient>(m_connServer);
    m_socket->OnOpen = [this] { OnOpen(); };
    m_socket->OnMessage = [this](const uint8_t* data, size_t length) { OnMessage(data, length); };
    m_socket->OnClose = [this](int32_t code, const std::string& reason) { OnClose(code, reason); };
    m_socket->OnError = [this](const std::string& message) { OnError(message); };
    // A message above the ring's capacity could not fit even an empty ring, so the client is told
    // to fail it. The limit goes in before ConnectAsync because it is applied during the
    // handshake.
    m_socket->SetMaxMessageSize(static_cast<size_t>(m_appRecvBuff.GetCapacity()));
    m_socket->SetReadAhead(static_cast<size_t>(m_appRecvBuff.GetCapacity()));
    m_socket->ConnectAsync();
}

void WukWebSocketWrap::DropClient() {
    if (!m_socket) return;
    // The handlers are cleared first, so the old client can't report into this object, whose next
    // client may already be connecting.
    m_socket->OnOpen = nullptr;
    m_socket->OnMessage = nullptr;
    m_socket->OnClose = nullptr;
    m_socket->OnError = nullptr;
    m_socket->CloseAsync();
    m_socket.reset();
}

void WukWebSocketWrap::Close() {
    m_eState = SocketState::StateInit;
    DropClient();
    m_appRecvBuff.Clear();
    m_waiting.clear();
    m_waitingBytes = 0;
    LastSockError = 0;
    LastErrDesc.clear();
}

// The result is true even when nothing is handed over; a caller learns of a lost connection from
// the state and the events.
bool WukWebSocketWrap::Send(const uint8_t* bytes, int32_t offset, int32_t length) {
    if (m_socket && bytes != nullptr && length > 0) m_socket->SendAsync(bytes + offset, static_cast<size_t>(length));
    return true;
}

void WukWebSocketWrap::Update() {
    if (!m_socket) {
        // A client dropped with a close under way finishes its handshake on the shared context.
        NetIo::Poll();
        return;
    }
    const float now = Engine::Time::realtimeSinceStartup();
    // With a start at 12.0 and a time-out of 5, this fires at the first update later than 17.0.
    if (m_eState == SocketState::StateConnecting && now > m_lastConnectTime + static_cast<float>(m_connnecTimeout)) {
        const bool needRetry = m_currConnectNum < m_connectRetryMaxNum;
        BLogger::Warning("connect timeout: {0} need retry:{1}, last connect time: {2}", now - m_lastConnectTime,
                         needRetry, m_lastConnectTime);
        if (needRetry) {
            DropClient();
            TryConnect();
        } else {
            SetErrorState(-1, "connect time out");
            CSocketEventParam param;
            param.type = SocketEventType::EventConnectFail;
            NotifyEvent(param);
        }
    }
    if (m_socket) m_socket->DispatchMessageQueue();
    // A handler that has already reconnected leaves StateConnecting here, so its new client is
    // kept.
    if (m_eState == SocketState::StateSocketError) {
        BLogger::Info("socket error: {0}", LastErrDesc);
        // The bytes received before the end stay for the reader.
        m_eState = SocketState::StateInit;
        DropClient();
        ClearSocketErrorCode();
    }
}

int32_t WukWebSocketWrap::Recv(uint8_t* buffer, int32_t offset, int32_t max) {
    int32_t got = m_appRecvBuff.FetchData(buffer, offset, max);
    Refill();
    // The first fetch may empty the ring while messages still wait. With 30 bytes in a 100-byte
    // ring, an 80-byte message waiting and max 60, it gives 30; Refill moves the 80 in, and the
    // second fetch adds 30.
    if (got < max) {
        got += m_appRecvBuff.FetchData(buffer, offset + got, max - got);
        Refill();
    }
    return got;
}

void WukWebSocketWrap::Refill() {
    while (!m_waiting.empty()) {
        const std::vector<uint8_t>& next = m_waiting.front();
        // Stops at the first message that doesn't fit, without trying smaller ones behind it,
        // because the byte order must hold.
        if (!m_appRecvBuff.PushData(next.data(), static_cast<int32_t>(next.size()))) break;
        m_waitingBytes -= next.size();
        m_waiting.pop_front();
    }
    if (m_socket) m_socket->PauseReading(m_waitingBytes >= static_cast<size_t>(m_appRecvBuff.GetCapacity()));
}

void WukWebSocketWrap::OnOpen() {
    m_eState = SocketState::StateConnected;
    CSocketEventParam param;
    param.type = SocketEventType::EventConnected;
    NotifyEvent(param);
}

void WukWebSocketWrap::OnMessage(const uint8_t* data, size_t length) {
    if (m_eState == SocketState::StateSocketError) return;
    const size_t capacity = static_cast<size_t>(m_appRecvBuff.GetCapacity());
    if (length <= capacity && (!m_waiting.empty() || !m_appRecvBuff.PushData(data, static_cast<int32_t>(length)))) {
        // Behind what waits already, so the stream keeps its order.
        m_waiting.emplace_back(data, data + length);
        m_waitingBytes += length;
        if (m_waitingBytes >= capacity && m_socket) m_socket->PauseReading(true);
        return;
    }
    if (length > capacity) {
        // Dropping bytes would cut the packet stream at an unknown place.
        SetErrorState(static_cast<int32_t>(SocketError::NoBufferSpaceAvailable), "recv buffer overflow");
        CSocketEventParam param;
        param.type = SocketEventType::EventDisconnected;
        NotifyEvent(param);
    }
}

// SetErrorState leaves StateSocketError, which makes Update drop the client right after the
// dispatch. The peer's close code is in LastSockError until then.
void WukWebSocketWrap::OnClose(int32_t code, const std::string& reason) {
    m_eState = SocketState::StateShutDown;
    SetErrorState(code, reason);
    CSocketEventParam param;
    param.type = SocketEventType::EventDisconnected;
    NotifyEvent(param);
}

void WukWebSocketWrap::OnError(const std::string& message) {
    SetErrorState(-1, message);
    CSocketEventParam param;
    param.type = SocketEventType::EventConnectFail;
    NotifyEvent(param);
}

void WukWebSocketWrap::SetErrorState(int32_t code, const std::string& text) {
    m_eState = SocketState::StateSocketError;
    LastSockError = code;
    LastErrDesc = "errcode:" + SocketErrorName(code) + ", err: " + text;
}

void WukWebSocketWrap::NotifyEvent(const CSocketEventParam& param) {
    // The count is fixed up front, so a handler registered during the event first hears the next
    // one.
    const size_t count = m_eventHandler.size();
    for (size_t i = 0; i < count && i < m_eventHandler.size(); ++i) {
        if (m_eventHandler[i]) m_eventHandler[i](param);
    }
}

}  // namespace WukGame
