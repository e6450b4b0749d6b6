#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/udp.hpp>

#include "battle/relay/IBattleSocket.h"

namespace BattleCore {

// Name resolution for the relay server: IPv6 is preferred where the system and the name offer it.
class NetUtil {
public:
    using IPAddress = boost::asio::ip::address;

    // The first address of the name (the first IPv6 one when the system has IPv6 and the name has
    // one) with the port; none when the name does not resolve.
    static std::optional<IPEndPoint> GetEndPoint(const std::string& server, int32_t port);
    // Every address the name resolves to, empty when it does not resolve.
    static std::vector<IPAddress> ResolveAll(const std::string& server);
    // False, leaving `outIPs` alone, when no address is IPv6; otherwise the IPv6 ones in order.
    static bool IsHaveIpV6Address(const std::vector<IPAddress>& IPs, std::vector<IPAddress>& outIPs);
    // The address GetEndPoint takes from a resolved list.
    static std::optional<IPAddress> ChooseAddress(const std::vector<IPAddress>& IPs, bool systemHasIpV6);
    static bool OSSupportsIPv6();
};

// A non-blocking UDP socket to one server, polled by the host. Datagrams from any other address or
// port are dropped.
class UdpSocket final : public IBattleSocket {
public:
    // One datagram; a full relay broadcast with command texts is well above 2 KiB.
    static constexpr size_t kRecvBuffSize = 65536;
    // Datagrams taken in one Update, those from other senders included: a flood waits in the
    // system's buffer for the next poll instead of holding the frame.
    static constexpr int32_t kMaxDatagramsPerUpdate = 256;

    UdpSocket();
    ~UdpSocket() override;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool Create(const std::string& server, int32_t localPort, int32_t remotePort,
                BattleSocketOnConnect callback) override;
    void SetHandleRead(OnHandleRead handleRead) override { m_handleRead = std::move(handleRead); }
    void Close() override;
    void Update() override;
    bool SendTo(const uint8_t* sendBuff, int32_t offset, int32_t iUsedSize) override;

    int32_t BindPort() const { return m_bindPort; }
    // The bound local end point; none without a socket.
    std::optional<IPEndPoint> LocalEndPoint() const;
    void SetRemoteEndPoint(const IPEndPoint& endPoint) { m_peerEndPoint = endPoint; }
    const IPEndPoint& ServerEndPoint() const { return server; }
    void SetDatagramBudget(int32_t perUpdate) { m_datagramBudget = perUpdate; }
    // Datagrams the last Update took (for tests).
    int32_t LastUpdateDatagrams() const { return m_lastUpdateDatagrams; }

private:
    boost::asio::io_context m_io;
    std::unique_ptr<boost::asio::ip::udp::socket> m_socket;
    std::vector<uint8_t> m_recvBuff;
    OnHandleRead m_handleRead;
    IPEndPoint m_peerEndPoint;
    IPEndPoint server;
    int32_t m_bindPort = 0;
    int32_t m_datagramBudget = kMaxDatagramsPerUpdate;
    int32_t m_lastUpdateDatagrams = 0;
};

}  // namespace BattleCore
