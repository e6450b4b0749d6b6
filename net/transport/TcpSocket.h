#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/system/error_code.hpp>

#include "net/transport/RingBuffer.h"
#include "net/transport/SocketTypes.h"

namespace WukGame {

// The TCP transport: one platform socket with a connect time-out and retries, one asynchronous send
// and one asynchronous receive at a time. Bytes queue on the main thread in two rings: sends until the
// socket is free, receives until the network client pulls them. Completions run inside the poll of the
// shared I/O context at the start of each Update; they only touch the socket buffers' lengths and the
// shared fields, and leave events waiting for the next Update to deliver. A local Close raises no
// event. Each connect makes a new session (socket and socket buffers), so a late completion of an older
// socket is recognised and ignored.
class TcpSocket {
public:
    TcpSocket(int32_t sendSize, int32_t recvSize, bool autoIncrease);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Whether the attempt started. A name that does not resolve, or a socket that cannot start,
    // raises the connect-failed event at once and gives false; a connect already running gives false
    // and is left alone.
    bool ConnectSocket(const std::string& server, int32_t port, int32_t timeout, int32_t retryNum);
    void Update() { DoUpdate(); }
    void DoUpdate();
    // Flushes the sends made during the frame.
    void LateUpdate();
    // All n bytes into the send ring, or none (false).
    bool Send(const uint8_t* bytes, int32_t offset, int32_t n);
    int32_t Recv(uint8_t* buffer, int32_t offset, int32_t max) { return m_appRecvBuff.FetchData(buffer, offset, max); }
    void Close() { Reset(); }
    void Shutdown();
    void RegEventHandle(SockEventDelegate handler) { m_eventHandler.push_back(std::move(handler)); }

    bool Connected() const;
    bool Connectting() const { return GetState() == SocketState::StateConnecting; }
    SocketState GetState() const { return m_eState.load(std::memory_order_acquire); }
    int32_t LastSockError() const { return m_iErrorCode.load(std::memory_order_acquire); }
    const std::string& LastErrDesc() const { return m_sErrorString; }
    int32_t SocketErrorCode() const { return LastSockError(); }
    bool IsErrorState() const { return GetState() == SocketState::StateSocketError; }
    void ClearSocketErrorCode() { m_iErrorCode.store(0, std::memory_order_release); }
    void RefreshCurrTime();

    // Attempts of the current connect, for inspection.
    int32_t CurrConnectNum() const { return m_currConnectNum; }
    int32_t AppSendDataLen() const { return m_appSendBuff.GetDataLen(); }
    int32_t AppRecvDataLen() const { return m_appRecvBuff.GetDataLen(); }

    // Bytes moved per network type (0 not reachable, 1 carrier data, 2 local network) since the
    // statistics were last reset.
    static int32_t GetSendStatistics(int32_t networkType);
    static int32_t GetRecvStatistics(int32_t networkType);
    static void ResetStatistics();

private:
    struct Session;

    bool StartAttempt(bool firstAttempt);
    void RetryConnect();
    void Reset();
    void ProcessSend();
    void ProcessRecv();
    void SetErrorState(int32_t code, const std::string& text);
    void NotifyEvent(SocketEventType type);
    int32_t ReadNetworkType();
    bool IsCurrent(const std::shared_ptr<Session>& session) const;

    // Completion handlers, run inside the poll.
    void ConnectComplete(const std::shared_ptr<Session>& session, const boost::system::error_code& ec);
    void SendCallBack(const std::shared_ptr<Session>& session, const boost::system::error_code& ec, size_t sent);
    void RecvCallBack(const std::shared_ptr<Session>& session, const boost::system::error_code& ec, size_t count);

    std::vector<SockEventDelegate> m_eventHandler;
    std::shared_ptr<Session> mSocket;
    std::string mConnServer;
    std::string mConnServerIP;
    int32_t mConnServerPort = 0;
    std::atomic<SocketState> m_eState{SocketState::StateInit};
    std::atomic<int32_t> m_sockSendLen{0};
    std::atomic<int32_t> m_sockRecvLen{0};
    std::atomic<bool> m_IsSending{false};
    std::atomic<bool> m_IsRecving{false};
    RingBuffer m_appSendBuff;
    RingBuffer m_appRecvBuff;
    std::atomic<int32_t> m_iErrorCode{0};
    std::string m_sErrorString;
    // An event waiting for the next Update; -1 for none.
    std::atomic<int32_t> m_needNotify{-1};
    bool m_lastConnected = false;
    bool m_connectPending = false;
    float m_lastConnectTime = 0;
    int32_t m_currConnectNum = 0;
    int32_t m_connectRetryMaxNum = 1;
    int32_t m_connnecTimeout = 0;
    int32_t m_networkTypeID = 0;
    float m_currTime = 0;
    int64_t m_iTotalRecvSize = 0;

    static inline std::array<std::atomic<int32_t>, 4> mSendByteCount{};
    static inline std::array<std::atomic<int32_t>, 4> mRecvByteCount{};
};

}  // namespace WukGame
