#include "net/transport/ClientTcpSocket.h"

#include "core/app/BLogger.h"

namespace WukGame {

ClientTcpSocket::ClientTcpSocket(const NetClientConfig& config)
    : m_socket(config.m_sendBuffSize, config.m_recvBuffSize, false) {
    m_socket.RegEventHandle([this](const CSocketEventParam& param) { OnSocketEvent(param); });
}

bool ClientTcpSocket::SendUdpTypeData(const uint8_t* /*bytes*/, int32_t /*offset*/, int32_t /*length*/) {
    BLogger::Warning("tcp not support udp type");
    return false;
}

void ClientTcpSocket::OnSocketEvent(const CSocketEventParam& param) {
    const auto value = static_cast<int32_t>(param.type);
    if (value < 0 || value > 2) return;
    const auto type = static_cast<ClientSocketEventType>(value);
    const size_t count = m_eventHandle.size();
    for (size_t i = 0; i < count && i < m_eventHandle.size(); ++i) {
        if (m_eventHandle[i]) m_eventHandle[i](type);
    }
}

}  // namespace WukGame
