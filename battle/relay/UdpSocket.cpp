/*
 * Exchanges relay datagrams with one server over a non-blocking UDP socket that its owner polls.
 * Create resolves the server, opens and binds a socket of the same address family, and stores it
 * only once all of that has worked, so a set m_socket means an open socket and the other methods
 * test for it. Update hands the server's datagrams to the read handler, and SendTo sends to the
 * same stored endpoint. The address helpers prefer IPv6 when both the system and the name offer
 * it.
 */
#include "battle/relay/UdpSocket.h"

#include <exception>
#include <utility>

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/host_name.hpp>

#include "core/app/BLogger.h"
#include "core/util/StackTrace.h"

namespace BattleCore {

using boost::asio::ip::udp;
using WukGame::BLogger;

// ---- BattleSockectFactory

std::unique_ptr<IBattleSocket> BattleSockectFactory::CreateBattleSocket() const {
    // A creator that has been set takes precedence, which lets tests put a fake socket in place of
    // the real one.
    if (m_createFunc) return m_createFunc();
    return std::make_unique<UdpSocket>();
}

// ---- NetUtil

bool NetUtil::IsHaveIpV6Address(const std::vector<IPAddress>& IPs, std::vector<IPAddress>& outIPs) {
    // Gathered in a local list, so outIPs stays untouched when there is no IPv6 address.
    std::vector<IPAddress> v6;
    for (const IPAddress& ip : IPs) {
        if (ip.is_v6()) v6.push_back(ip);
    }
    if (v6.empty()) return false;
    outIPs = std::move(v6);
    return true;
}

std::optional<NetUtil::IPAddress> NetUtil::ChooseAddress(const std::vector<IPAddress>& IPs, bool systemHasIpV6) {
    std::vector<IPAddress> v6;
    // The call in the condition fills v6 before the reference binds to it. For a list of v4, v6,
    // v6 the result is the second entry with IPv6 on the system and the first without.
    const std::vector<IPAddress>& pool = systemHasIpV6 && IsHaveIpV6Address(IPs, v6) ? v6 : IPs;
    if (pool.empty()) return std::nullopt;
    return pool.front();
}

bool NetUtil::OSSupportsIPv6() {
    boost::asio::io_context io;
    udp::socket probe(io);
    boost::system::error_code ec;
    // Opening alone shows whether the system has the family; nothing is bound or sent, and the
    // probe closes when it goes out of scope.
    probe.open(udp::v6(), ec);
    return !ec;
}

std::optional<IPEndPoint> NetUtil::GetEndPoint(const std::string& server, int32_t port) {
    // The range is checked before the cast to 16 bits, which would turn 65536 into port 0.
    if (server.empty() || port < 0 || port > 65535) return std::nullopt;
    const std::vector<IPAddress> IPs = ResolveAll(server);
    const std::optional<IPAddress> address = ChooseAddress(IPs, OSSupportsIPv6());
    if (!address) return std::nullopt;
    return IPEndPoint(*address, static_cast<uint16_t>(port));
}

std::vector<NetUtil::IPAddress> NetUtil::ResolveAll(const std::string& server) {
    std::vector<IPAddress> IPs;
    if (server.empty()) return IPs;
    boost::asio::io_context io;
    udp::resolver resolver(io);
    boost::system::error_code ec;
    // This call blocks until the name is resolved, and so does Create. The service is left empty
    // because only the addresses are used; GetEndPoint adds the port.
    const auto results = resolver.resolve(server, "", ec);
    if (ec) return IPs;
    for (const auto& entry : results) IPs.push_back(entry.endpoint().address());
    return IPs;
}

// ---- UdpSocket

UdpSocket::UdpSocket() : m_recvBuff(kRecvBuffSize) {}

UdpSocket::~UdpSocket() { Close(); }

bool UdpSocket::Create(const std::string& serverIp, int32_t localPort, int32_t remotePort,
                       BattleSocketOnConnect callback) {
    // A repeated Create drops the old socket first, so it is gone even if the new attempt fails.
    Close();
    if (localPort < 0 || localPort > 65535) return false;
    const std::optional<IPEndPoint> endPoint = NetUtil::GetEndPoint(serverIp, remotePort);
    if (!endPoint) {
        BLogger::Warning("GetEndPoint failed: {0}:{1}", serverIp, remotePort);
        return false;
    }
    server = *endPoint;
    if (NetUtil::ResolveAll(serverIp).empty()) {
        boost::system::error_code hostEc;
        BLogger::Warning("GetLocal host ip failed: {0}", boost::asio::ip::host_name(hostEc));
        return false;
    }

    // The socket's family is the server address's, IPv6 where the name offered it.
    const udp protocol = server.protocol();
    // Port 0 lets the system choose a free port.
    const IPEndPoint local(protocol, static_cast<uint16_t>(localPort));  // the family's any-address
    boost::system::error_code ec;
    auto socket = std::make_unique<udp::socket>(m_io);
    // Each step runs only if the ones before it succeeded, so a single check of ec at the end
    // covers them all. On failure the local pointer closes the socket and m_socket stays null.
    socket->open(protocol, ec);
    if (!ec) socket->bind(local, ec);
    if (!ec) socket->non_blocking(true, ec);
    IPEndPoint bound;
    // Read back after the bind, since a port chosen by the system is known only then.
    if (!ec) bound = socket->local_endpoint(ec);
    if (ec) return false;
    // Stored before the callback runs, so that the callback can already send.
    m_socket = std::move(socket);
    m_peerEndPoint = bound;
    m_bindPort = bound.port();

    return callback ? callback() : false;
}

void UdpSocket::Close() {
    if (!m_socket) return;
    boost::system::error_code ec;
    // The overload with an error code does not throw, which matters because the destructor comes
    // through here.
    m_socket->close(ec);
    m_socket.reset();
}

std::optional<IPEndPoint> UdpSocket::LocalEndPoint() const {
    if (!m_socket) return std::nullopt;
    return m_peerEndPoint;
}

void UdpSocket::Update() {
    m_lastUpdateDatagrams = 0;
    // Receive errors arrive in ec; the try also keeps an exception thrown by the read handler from
    // leaving Update.
    try {
        // m_socket is tested on every turn because the handler may close the socket. The budget
        // keeps a flood of datagrams from holding up the caller.
        while (m_socket && m_lastUpdateDatagrams < m_datagramBudget) {
            IPEndPoint sender;
            boost::system::error_code ec;
            const size_t len = m_socket->receive_from(boost::asio::buffer(m_recvBuff), sender, 0, ec);
            // Nothing more is waiting, the normal end of a pass on a non-blocking socket.
            if (ec == boost::asio::error::would_block || ec == boost::asio::error::try_again) break;
            // Other errors end only this pass: the socket stays open and the next Update tries
            // again.
            if (ec) {
                BLogger::Warning("socket receive failed: {0}, {1}", ec.value(), ec.message());
                break;
            }
            // Counted before the sender is checked, so datagrams from elsewhere use up the budget
            // too.
            ++m_lastUpdateDatagrams;
            if (len < 1) break;
            // The relay has no authentication: only the server's address and port are taken.
            if (sender != server) continue;
            // The buffer is used again for the next datagram, so the handler must copy whatever it
            // wants to keep.
            if (m_handleRead) m_handleRead(m_recvBuff.data(), static_cast<int32_t>(len), sender);
        }
    } catch (const std::exception& e) {
        BLogger::Warning("socket receive failed, exception {0}, {1}", e.what(), KyvGame::CurrentStackTrace());
    }
}

bool UdpSocket::SendTo(const uint8_t* sendBuff, int32_t offset, int32_t iUsedSize) {
    if (!m_socket) {
        BLogger::Warning("send to server failed, socket is null");
        return false;
    }
    if (!sendBuff || offset < 0 || iUsedSize < 0) {
        BLogger::Warning("send to server exception: {0}", "invalid buffer");
        return false;
    }
    try {
        boost::system::error_code ec;
        const size_t sent = m_socket->send_to(
            boost::asio::buffer(sendBuff + offset, static_cast<size_t>(iUsedSize)), server, 0, ec);
        // A full send buffer also ends up here, as the socket does not block. The datagram is not
        // kept for another try; the caller learns of it from the false.
        if (ec) {
            BLogger::Warning("Send to server failed: {0}, {1}", ec.value(), ec.message());
            return false;
        }
        if (sent < static_cast<size_t>(iUsedSize)) {
            BLogger::Warning("send socket failed: {0}, ret:{1}", iUsedSize, sent);
            return false;
        }
    } catch (const std::exception& e) {
        BLogger::Warning("send to server exception: {0}", e.what());
        return false;
    }
    return true;
}

}  // namespace BattleCore
