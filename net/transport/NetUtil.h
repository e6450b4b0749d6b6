#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

namespace WukGame {

// Address choices of the transports.
class NetUtil {
public:
    // False when none of the addresses is IPv6; otherwise true with only the IPv6 ones, in order.
    static bool IsHaveIpV6Address(const std::vector<boost::asio::ip::address>& ips,
                                  std::vector<boost::asio::ip::address>& outIps);
    // Whether this machine can open IPv6 sockets (asked once).
    static bool OSSupportsIPv6();
    // Resolves the host (synchronously) and keeps the addresses to connect to: only the IPv6 ones when
    // the system supports IPv6 and there are any, with an info line; otherwise the IPv4 ones. Throws
    // boost::system::system_error when the name does not resolve.
    static std::vector<boost::asio::ip::tcp::endpoint> ResolveConnectList(const std::string& server, int32_t port);
    // The addresses a retry connects to: the IPv4 ones, in order, as the retry's IPv4 socket reaches
    // only those; the IPv6 ones when there is no IPv4 address (an IPv6-only network).
    static std::vector<boost::asio::ip::address> RetryAddresses(const std::vector<boost::asio::ip::address>& ips);
    // Resolves the host again for a retry and keeps RetryAddresses of the result. Throws as above.
    static std::vector<boost::asio::ip::tcp::endpoint> ResolveRetryList(const std::string& server, int32_t port);
    // The first address of the list and the port; none when there is none.
    static std::optional<boost::asio::ip::tcp::endpoint> GetEndPoint(const std::string& server, int32_t port);
    // The transports' code of a system error (SocketError numbering; -1 for one without a match).
    static int32_t SocketErrorOf(const boost::system::error_code& ec);
};

}  // namespace WukGame
