/*
 * Runs a client TCP connection from the frame loop. DoUpdate polls the shared I/O context first,
 * so that completion handlers record their results in the socket's fields. It then acts on those
 * fields: it checks the connect time-out, delivers a waiting event, moves bytes between the rings
 * and the session's buffers, and tears down a socket in error. A session belongs to one connect
 * attempt. Reset returns to the initial state silently, while Shutdown of a live connection makes
 * DoUpdate raise a disconnected event.
 */
#include "net/transport/TcpSocket.h"

#include <exception>

#include <boost/asio/connect.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/system/system_error.hpp>

#include "core/app/BLogger.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "net/transport/NetIo.h"
#include "net/transport/NetUtil.h"

namespace WukGame {

namespace asio = boost::asio;
using asio::ip::tcp;

// Each pending operation holds a shared pointer to its session, so the socket and the buffers asio
// works on outlive a Reset or a new connect.
struct TcpSocket::Session {
    // A capacity of zero or less becomes one byte. A read into an empty buffer would complete at
    // once with zero bytes, which RecvCallBack takes for a close by the peer.
    Session(int32_t sendCapacity, int32_t recvCapacity)
        : socket(NetIo::Context()),
          sendBuffer(static_cast<size_t>(sendCapacity > 0 ? sendCapacity : 1)),
          recvBuffer(static_cast<size_t>(recvCapacity > 0 ? recvCapacity : 1)) {}

    tcp::socket socket;
    bool connected = false;
    // Cleared when the owner drops the session; completions then find it stale.
    TcpSocket* owner = nullptr;
    std::vector<uint8_t> sendBuffer;
    std::vector<uint8_t> recvBuffer;
};

namespace {

const char* EventName(SocketEventType type) {
    switch (type) {
        case SocketEventType::EventConnected: return "EventConnected";
        case SocketEventType::EventConnectFail: return "EventConnectFail";
        case SocketEventType::EventDisconnected: return "EventDisconnected";
    }
    return "?";
}

}  // namespace

TcpSocket::TcpSocket(int32_t sendSize, int32_t recvSize, bool autoIncrease) {
    m_appSendBuff.Init(sendSize, autoIncrease);
    m_appRecvBuff.Init(recvSize, autoIncrease);
}

TcpSocket::~TcpSocket() {
    Reset();
}

// Stays true after an error until DoUpdate shuts the socket down, which is why the callers that
// move bytes test IsErrorState as well.
bool TcpSocket::Connected() const {
    return mSocket != nullptr && mSocket->connected;
}

void TcpSocket::RefreshCurrTime() {
    m_currTime = Engine::Time::realtimeSinceStartup();
}

// The result indexes the byte counters, so a value outside 0 to 2 is logged and replaced by 0.
int32_t TcpSocket::ReadNetworkType() {
    const int32_t type = static_cast<int32_t>(Engine::Application::internetReachability());
    if (type < 0 || type > 2) {
        BLogger::Info("invalid network type[{0}]", type);
        return 0;
    }
    return type;
}

// A completion counts only if its session still belongs to this socket and is the newest one.
// Reset and Shutdown clear the owner, so a cancelled operation cannot change the state of the next
// attempt.
bool TcpSocket::IsCurrent(const std::shared_ptr<Session>& session) const {
    return session != nullptr && session->owner == this && session == mSocket;
}

// A running attempt is refused before its server, time-out and retry settings are overwritten.
// Otherwise they are stored for the retries, and Reset empties both rings, so bytes queued with
// Send before this call are dropped. The time-out is in seconds for each attempt; zero or less
// turns it off.
bool TcpSocket::ConnectSocket(const std::string& server, int32_t port, int32_t timeout, int32_t retryNum) {
    RefreshCurrTime();
    if (retryNum < 1) {
        BLogger::Info("socket connect retry num is zero, set default 1");
        retryNum = 1;
    }
    if (GetState() == SocketState::StateConnecting) {
        BLogger::Info("socket is connectting now...");
        return false;
    }
    m_connectRetryMaxNum = retryNum;
    m_connnecTimeout = timeout;
    m_networkTypeID = ReadNetworkType();
    mConnServer = server + ":" + std::to_string(port);
    mConnServerIP = server;
    mConnServerPort = port;
    Reset();
    return StartAttempt(true);
}

// Starts one attempt, whose outcome arrives in ConnectComplete during a later poll. A failure to
// start is not retried: EventConnectFail is raised before this returns, so handlers then run
// inside ConnectSocket or DoUpdate.
bool TcpSocket::StartAttempt(bool firstAttempt) {
    try {
        std::vector<tcp::endpoint> endpoints = firstAttempt ? NetUtil::ResolveConnectList(mConnServerIP, mConnServerPort)
                                                            : NetUtil::ResolveRetryList(mConnServerIP, mConnServerPort);
        if (endpoints.empty()) throw boost::system::system_error(asio::error::host_not_found);
        auto session = std::make_shared<Session>(m_appSendBuff.GetCapacity(), m_appRecvBuff.GetCapacity());
        session->owner = this;
        mSocket = session;
        // asio does not run the handler from inside this call, so the fields set after it are in
        // place before ConnectComplete reads them.
        asio::async_connect(session->socket, endpoints,
                            [this, session](const boost::system::error_code& ec, const tcp::endpoint&) {
                                ConnectComplete(session, ec);
                            });
        m_connectPending = true;
        m_lastConnectTime = m_currTime;
        if (firstAttempt) m_currConnectNum = 1;
        m_eState.store(SocketState::StateConnecting, std::memory_order_release);
        return true;
    } catch (const boost::system::system_error& e) {
        SetErrorState(NetUtil::SocketErrorOf(e.code()), e.code().message());
    } catch (const std::exception& e) {
        SetErrorState(-1, e.what());
    }
    if (mSocket) mSocket->owner = nullptr;
    mSocket.reset();
    m_connectPending = false;
    NotifyEvent(SocketEventType::EventConnectFail);
    return false;
}

// Called when an attempt has timed out and more are left. Reset keeps the server, the limits and
// the attempt count, which the next attempt builds on.
void TcpSocket::RetryConnect() {
    m_lastConnectTime = m_currTime;
    m_networkTypeID = ReadNetworkType();
    Reset();
    ++m_currConnectNum;
    // The retry resolves again and goes over IPv4, falling back to IPv6 only on a host without IPv4.
    StartAttempt(false);
    BLogger::Info("RetryConnect: {0}:{1} retrynum:{2}", mConnServerIP, mConnServerPort, m_currConnectNum);
}

void TcpSocket::DoUpdate() {
    NetIo::Poll();
    RefreshCurrTime();

    // The poll above clears m_connectPending when the connect completes, so a result arriving in
    // this frame wins over the time-out. The comparison is strict: with a time-out of 5 and a
    // start at 100, time 105 still waits and 106 ends the attempt.
    if (m_connectPending && m_connnecTimeout > 0 &&
        m_currTime > m_lastConnectTime + static_cast<float>(m_connnecTimeout)) {
        // With a maximum of 3, counts 1 and 2 lead to another attempt and count 3 gives up.
        const bool needRetry = m_currConnectNum < m_connectRetryMaxNum;
        BLogger::Warning("connect timeout: {0} need retry:{1}, last connect time: {2}", m_currTime - m_lastConnectTime,
                         needRetry, m_lastConnectTime);
        if (needRetry) {
            RetryConnect();
            return;
        }
        BLogger::Info("connect timeout: {0}", false);
        m_connectPending = false;
        Reset();
        // Must follow Reset, which sets m_needNotify back to -1. The exchange below delivers the
        // event in this same call.
        m_needNotify.store(static_cast<int32_t>(SocketEventType::EventConnectFail), std::memory_order_release);
    }

    // Reading and clearing in one step delivers the event once. It comes before the error branch
    // below, so a handler told of a failure from ConnectComplete can still read its code.
    const int32_t waiting = m_needNotify.exchange(-1, std::memory_order_acq_rel);
    if (waiting >= 0) {
        const auto type = static_cast<SocketEventType>(waiting);
        BLogger::Info("notify socket event: {0}, connect:{1}", EventName(type), mConnServer);
        NotifyEvent(type);
    }

    // Handlers may have closed the socket or connected again by now, so the state is read afresh.
    if (Connected() && !IsErrorState()) {
        ProcessSend();
        ProcessRecv();
    } else if (IsErrorState()) {
        BLogger::Info("socket error: {0}", m_sErrorString);
        Shutdown();
        ClearSocketErrorCode();
    }

    // Only ConnectComplete sets m_lastConnected, so a failed connect gives no disconnected event,
    // and clearing it here limits one loss to one event.
    if (m_lastConnected && !Connected()) {
        m_lastConnected = false;
        SocketState connected = SocketState::StateConnected;
        m_eState.compare_exchange_strong(connected, SocketState::StateShutDown, std::memory_order_acq_rel);
        NotifyEvent(SocketEventType::EventDisconnected);
    }
}

void TcpSocket::LateUpdate() {
    if (Connected() && !IsErrorState()) ProcessSend();
}

bool TcpSocket::Send(const uint8_t* bytes, int32_t offset, int32_t n) {
    if (!m_appSendBuff.PushData(bytes, offset, n)) {
        BLogger::Warning("socket send buffer overflow, currsize[{0}], SendSize[{1}]", m_appSendBuff.GetDataLen(), n);
        return false;
    }
    return true;
}

// Moves queued bytes into the session buffer and starts one write. What exceeds that buffer stays
// in the ring for a later write. Nothing starts while m_IsSending is set, which keeps the writes
// in order and the buffer unchanged until asio is done with it.
void TcpSocket::ProcessSend() {
    if (m_IsSending.load(std::memory_order_acquire) || m_appSendBuff.GetDataLen() == 0 || !mSocket) return;
    std::shared_ptr<Session> session = mSocket;
    const int32_t count =
        m_appSendBuff.FetchData(session->sendBuffer.data(), 0, static_cast<int32_t>(session->sendBuffer.size()));
    BLogger::Assert(count > 0, "socket send size must be above 0");
    m_sockSendLen.store(count, std::memory_order_relaxed);
    m_IsSending.store(true, std::memory_order_release);
    try {
        asio::async_write(session->socket, asio::buffer(session->sendBuffer.data(), static_cast<size_t>(count)),
                          [this, session](const boost::system::error_code& ec, size_t sent) {
                              SendCallBack(session, ec, sent);
                          });
    } catch (const boost::system::system_error& e) {
        SetErrorState(NetUtil::SocketErrorOf(e.code()), e.code().message());
    } catch (const std::exception& e) {
        SetErrorState(-1, e.what());
    }
}

// Hands over the bytes of the last receive, then starts the next one. If the ring has no room, the
// length stays set and m_IsRecving stays false, so the next DoUpdate offers the same bytes again.
void TcpSocket::ProcessRecv() {
    if (!mSocket || m_IsRecving.load(std::memory_order_acquire)) return;
    std::shared_ptr<Session> session = mSocket;
    const int32_t pending = m_sockRecvLen.load(std::memory_order_acquire);
    if (pending > 0 && !m_appRecvBuff.PushData(session->recvBuffer.data(), 0, pending)) {
        // The bytes wait in the socket buffer; no new receive starts until they fit.
        BLogger::Warning("app recv buff is overflow");
        return;
    }
    // RecvCallBack ignores a completion while this length is not zero, so it is cleared before the
    // receive starts.
    m_sockRecvLen.store(0, std::memory_order_relaxed);
    m_IsRecving.store(true, std::memory_order_release);
    try {
        session->socket.async_read_some(asio::buffer(session->recvBuffer),
                                        [this, session](const boost::system::error_code& ec, size_t count) {
                                            RecvCallBack(session, ec, count);
                                        });
    } catch (const std::exception& e) {
        SetErrorState(-1, e.what());
    }
}

// A failure here ends the whole connect, because retries come only from the time-out in DoUpdate.
// async_connect tries the endpoints in turn, so the error is that of the last one tried.
void TcpSocket::ConnectComplete(const std::shared_ptr<Session>& session, const boost::system::error_code& ec) {
    if (!IsCurrent(session) || !m_connectPending) return;
    m_connectPending = false;
    if (!ec) {
        // A request goes out at once instead of waiting for the acknowledgement of the one before.
        boost::system::error_code ignored;
        session->socket.set_option(tcp::no_delay(true), ignored);
        session->connected = true;
        m_eState.store(SocketState::StateConnected, std::memory_order_release);
        m_lastConnected = true;
        m_needNotify.store(static_cast<int32_t>(SocketEventType::EventConnected), std::memory_order_release);
        return;
    }
    if (ec == asio::error::bad_descriptor) {
        SetErrorState(static_cast<int32_t>(SocketError::TimedOut), "connnect server timeout: " + ec.message());
    } else {
        SetErrorState(NetUtil::SocketErrorOf(ec), ec.message());
    }
    m_needNotify.store(static_cast<int32_t>(SocketEventType::EventConnectFail), std::memory_order_release);
}

// On an error m_IsSending stays set, so no further write starts on this session before DoUpdate
// shuts it down.
void TcpSocket::SendCallBack(const std::shared_ptr<Session>& session, const boost::system::error_code& ec,
                             size_t sent) {
    if (!IsCurrent(session) || !m_IsSending.load(std::memory_order_acquire)) return;
    const int32_t required = m_sockSendLen.load(std::memory_order_relaxed);
    if (required <= 0) return;
    if (ec) {
        SetErrorState(NetUtil::SocketErrorOf(ec), ec.message());
        return;
    }
    // Counted under the network type read when the attempt began, even if the device has changed
    // networks since.
    mSendByteCount[static_cast<size_t>(m_networkTypeID)].fetch_add(static_cast<int32_t>(sent),
                                                                   std::memory_order_relaxed);
    if (static_cast<int64_t>(sent) != required) {
        SetErrorState(0, "socket send error, send size[" + std::to_string(sent) + "] not equal required[" +
                             std::to_string(required) + "]");
    }
    m_sockSendLen.store(0, std::memory_order_relaxed);
    m_IsSending.store(false, std::memory_order_release);
}

void TcpSocket::RecvCallBack(const std::shared_ptr<Session>& session, const boost::system::error_code& ec,
                             size_t count) {
    if (!IsCurrent(session) || !m_IsRecving.load(std::memory_order_acquire) ||
        m_sockRecvLen.load(std::memory_order_acquire) != 0) {
        return;
    }
    // End of stream passes with a count of zero and is reported further down as a close by the
    // peer.
    if (ec && ec != asio::error::eof) {
        SetErrorState(NetUtil::SocketErrorOf(ec), ec.message());
        return;
    }
    mRecvByteCount[static_cast<size_t>(m_networkTypeID)].fetch_add(static_cast<int32_t>(count),
                                                                   std::memory_order_relaxed);
    m_iTotalRecvSize += static_cast<int64_t>(count);
    // The length first, the in-flight flag last.
    m_sockRecvLen.fetch_add(static_cast<int32_t>(count), std::memory_order_release);
    m_IsRecving.store(false, std::memory_order_release);
    if (count == 0) SetErrorState(static_cast<int32_t>(SocketError::Shutdown), "close by peer");
}

// Only records the failure; the teardown is left to the error branch of DoUpdate. Code 10061 gives
// a text starting with "errcode:ConnectionRefused, err: ". DoUpdate later clears the code, while
// the text stays available through LastErrDesc.
void TcpSocket::SetErrorState(int32_t code, const std::string& text) {
    m_eState.store(SocketState::StateSocketError, std::memory_order_release);
    m_iErrorCode.store(code, std::memory_order_release);
    m_sErrorString = "errcode:" + SocketErrorName(code) + ", err: " + text;
}

// Leaves the rings and m_lastConnected alone, so received bytes can still be pulled and DoUpdate
// can tell that a connection was lost.
void TcpSocket::Shutdown() {
    m_eState.store(SocketState::StateShutDown, std::memory_order_release);
    if (!mSocket) return;
    boost::system::error_code ignored;
    if (mSocket->connected) mSocket->socket.shutdown(tcp::socket::shutdown_both, ignored);
    mSocket->socket.close(ignored);
    mSocket->connected = false;
    mSocket->owner = nullptr;
    mSocket.reset();
}

// Clearing m_needNotify and m_lastConnected is what keeps a local close silent. The handlers, the
// attempt count, the last error text and the byte counters survive.
void TcpSocket::Reset() {
    if (mSocket) {
        boost::system::error_code ignored;
        mSocket->socket.close(ignored);
        mSocket->connected = false;
        mSocket->owner = nullptr;
        mSocket.reset();
    }
    m_sockSendLen.store(0, std::memory_order_relaxed);
    m_sockRecvLen.store(0, std::memory_order_relaxed);
    m_appSendBuff.Clear();
    m_appRecvBuff.Clear();
    m_eState.store(SocketState::StateInit, std::memory_order_release);
    m_IsRecving.store(false, std::memory_order_release);
    m_IsSending.store(false, std::memory_order_release);
    m_needNotify.store(-1, std::memory_order_release);
    m_lastConnected = false;
    m_connectPending = false;
    m_iTotalRecvSize = 0;
    m_iErrorCode.store(0, std::memory_order_release);
}

void TcpSocket::NotifyEvent(SocketEventType type) {
    CSocketEventParam param;
    param.type = type;
    // A handler may register another; those run from the next event.
    const size_t count = m_eventHandler.size();
    for (size_t i = 0; i < count && i < m_eventHandler.size(); ++i) {
        // An empty handler is skipped, since calling it would throw.
        if (m_eventHandler[i]) m_eventHandler[i](param);
    }
}

// The counters are static and add up the traffic of all TcpSocket objects. Index 3 is accepted but
// stays 0, because ReadNetworkType yields only 0 to 2.
int32_t TcpSocket::GetSendStatistics(int32_t networkType) {
    if (networkType < 0 || networkType >= static_cast<int32_t>(mSendByteCount.size())) return 0;
    return mSendByteCount[static_cast<size_t>(networkType)].load(std::memory_order_relaxed);
}

int32_t TcpSocket::GetRecvStatistics(int32_t networkType) {
    if (networkType < 0 || networkType >= static_cast<int32_t>(mRecvByteCount.size())) return 0;
    return mRecvByteCount[static_cast<size_t>(networkType)].load(std::memory_order_relaxed);
}

void TcpSocket::ResetStatistics() {
    for (auto& c : mSendByteCount) c.store(0, std::memory_order_relaxed);
    for (auto& c : mRecvByteCount) c.store(0, std::memory_order_relaxed);
}

}  // namespace WukGame
