/*
 * Wires the TcpSocket's events to the registered client handlers and refuses UDP-type sends with a
 * warning.
 */
#include "net/transport/ClientTcpSocket.h"

#include "core/app/BLogger.h"
#include "net/transport/ClientSocketEvents.h"

namespace WukGame {

ClientTcpSocket::ClientTcpSocket(const NetClientConfig& config)
    : m_socket(config.m_sendBuffSize, config.m_recvBuffSize, false) {
    // The lambda keeps this, so the object must stay at its address while m_socket can raise
    // events.
    m_socket.RegEventHandle([this](const CSocketEventParam& param) { OnSocketEvent(param); });
}

bool ClientTcpSocket::SendUdpTypeData(const uint8_t* /*bytes*/, int32_t /*offset*/, int32_t /*length*/) {
    BLogger::Warning("tcp not support udp type");
    return false;
}

void ClientTcpSocket::OnSocketEvent(const CSocketEventParam& param) { NotifyClientSocketEvent(m_eventHandle, param); }

}  // namespace WukGame
