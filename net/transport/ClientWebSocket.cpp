/*
 * Builds the URL for a WebSocket connection, starts and closes it through the wrap, and passes the
 * wrap's events on to the client handlers.
 */
#include "net/transport/ClientWebSocket.h"

#include "core/app/BLogger.h"
#include "net/transport/ClientSocketEvents.h"

namespace WukGame {

ClientWebSocket::ClientWebSocket() : m_socket(kRecvBuffSize) {
    m_socket.RegEventHandle([this](const CSocketEventParam& param) { OnSocketEvent(param); });
}

std::string ClientWebSocket::BuildUrl(const std::string& server, int32_t port) {
    if (server.rfind("wss:", 0) == 0 && port == 443) return server;
    return server + ":" + std::to_string(port);
}

bool ClientWebSocket::Connect(const std::string& server, int32_t port, int32_t iTimeout, int32_t retryNum) {
    const std::string url = BuildUrl(server, port);
    BLogger::Warning("start connect web socket {0}", url);
    return m_socket.ConnectSocket(url, iTimeout, retryNum);
}

void ClientWebSocket::Close() {
    if (m_socket.Connected()) m_socket.Close();
}

bool ClientWebSocket::SendUdpTypeData(const uint8_t* /*bytes*/, int32_t /*offset*/, int32_t /*length*/) {
    BLogger::Warning("tcp not support udp type");
    return false;
}

void ClientWebSocket::OnSocketEvent(const CSocketEventParam& param) { NotifyClientSocketEvent(m_eventHandle, param); }

}  // namespace WukGame
