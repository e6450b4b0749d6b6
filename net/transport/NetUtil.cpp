/*
 * Chooses the addresses a transport connects to and translates system errors into the transports'
 * own codes. A first connect resolves the host and prefers IPv6, while a retry resolves again and
 * prefers IPv4, so a host with both kinds gets its other family on the retry. Resolving is
 * synchronous and holds up the calling thread. A failed lookup throws out of the two list methods,
 * and only GetEndPoint turns it into an empty result.
 */
#include "net/transport/NetUtil.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/system_error.hpp>

#include "core/app/BLogger.h"
#include "net/transport/NetIo.h"
#include "net/transport/SocketTypes.h"

namespace WukGame {

namespace asio = boost::asio;
using asio::ip::tcp;

bool NetUtil::IsHaveIpV6Address(const std::vector<asio::ip::address>& ips, std::vector<asio::ip::address>& outIps) {
    // Cleared before the loop, so outIps must not be the same vector as ips. ResolveConnectList
    // also relies on it: after a false result its list is empty and ready for the IPv4 addresses.
    outIps.clear();
    for (const auto& ip : ips) {
        if (ip.is_v6()) outIps.push_back(ip);
    }
    return !outIps.empty();
}

bool NetUtil::OSSupportsIPv6() {
    // The probe runs on the first call and its answer holds for the rest of the process, even if
    // the network setup changes later. Opening the socket is the whole test; nothing is connected,
    // and the probe closes when it goes out of scope.
    static const bool supported = [] {
        boost::system::error_code ec;
        tcp::socket probe(NetIo::Context());
        probe.open(tcp::v6(), ec);
        return !ec;
    }();
    return supported;
}

namespace {

// Every address of the host, in the resolver's order; throws when the name does not resolve.
std::vector<asio::ip::address> ResolveAll(const std::string& server, int32_t port) {
    tcp::resolver resolver(NetIo::Context());
    const auto results = resolver.resolve(server, std::to_string(port));
    std::vector<asio::ip::address> all;
    for (const auto& entry : results) all.push_back(entry.endpoint().address());
    return all;
}

std::vector<tcp::endpoint> EndPoints(const std::vector<asio::ip::address>& ips, int32_t port) {
    std::vector<tcp::endpoint> endpoints;
    for (const auto& ip : ips) endpoints.emplace_back(ip, static_cast<uint16_t>(port));
    return endpoints;
}

}  // namespace

std::vector<tcp::endpoint> NetUtil::ResolveConnectList(const std::string& server, int32_t port) {
    const std::vector<asio::ip::address> all = ResolveAll(server, port);
    std::vector<asio::ip::address> chosen;
    // For a host with addresses v4 A and v6 B the list is B alone, or A alone when the system
    // cannot open IPv6 sockets. In that second case a host with only IPv6 addresses gives an empty
    // list, not an exception.
    if (OSSupportsIPv6() && IsHaveIpV6Address(all, chosen)) {
        BLogger::Info("socket use addr ipV6: {0}, IP count:{1} AddressFamily[{2}]", server,
                      static_cast<int32_t>(chosen.size()), "InterNetworkV6");
    } else {
        for (const auto& ip : all) {
            if (ip.is_v4()) chosen.push_back(ip);
        }
    }
    return EndPoints(chosen, port);
}

std::vector<asio::ip::address> NetUtil::RetryAddresses(const std::vector<asio::ip::address>& ips) {
    std::vector<asio::ip::address> v4;
    for (const auto& ip : ips) {
        if (ip.is_v4()) v4.push_back(ip);
    }
    // One IPv4 address is enough to leave out the IPv6 ones: A (v4), B (v6), C (v4) gives A, C.
    if (!v4.empty()) return v4;
    std::vector<asio::ip::address> v6;
    IsHaveIpV6Address(ips, v6);
    return v6;
}

std::vector<tcp::endpoint> NetUtil::ResolveRetryList(const std::string& server, int32_t port) {
    return EndPoints(RetryAddresses(ResolveAll(server, port)), port);
}

std::optional<tcp::endpoint> NetUtil::GetEndPoint(const std::string& server, int32_t port) {
    try {
        std::vector<tcp::endpoint> list = ResolveConnectList(server, port);
        if (list.empty()) return std::nullopt;
        return list.front();
    } catch (const boost::system::system_error&) {
        return std::nullopt;
    }
}

int32_t NetUtil::SocketErrorOf(const boost::system::error_code& ec) {
    namespace e = asio::error;
    struct Row {
        boost::system::error_code code;
        SocketError error;
    };
    // Several system errors share one transport code: a broken pipe counts as a reset, an end of
    // stream as a shutdown, a bad descriptor as not connected. The comparison covers the error's
    // category as well as its number, so equal numbers from different categories stay apart.
    const Row rows[] = {
        {e::connection_refused, SocketError::ConnectionRefused},
        {e::connection_reset, SocketError::ConnectionReset},
        {e::connection_aborted, SocketError::ConnectionAborted},
        {e::timed_out, SocketError::TimedOut},
        {e::host_unreachable, SocketError::HostUnreachable},
        {e::network_unreachable, SocketError::NetworkUnreachable},
        {e::network_down, SocketError::NetworkDown},
        {e::network_reset, SocketError::ConnectionReset},
        {e::not_connected, SocketError::NotConnected},
        {e::shut_down, SocketError::Shutdown},
        {e::eof, SocketError::Shutdown},
        {e::broken_pipe, SocketError::ConnectionReset},
        {e::operation_aborted, SocketError::OperationAborted},
        {e::interrupted, SocketError::Interrupted},
        {e::access_denied, SocketError::AccessDenied},
        {e::fault, SocketError::Fault},
        {e::invalid_argument, SocketError::InvalidArgument},
        {e::no_descriptors, SocketError::TooManyOpenSockets},
        {e::would_block, SocketError::WouldBlock},
        {e::message_size, SocketError::MessageSize},
        {e::address_in_use, SocketError::AddressAlreadyInUse},
        {e::no_buffer_space, SocketError::NoBufferSpaceAvailable},
        {e::host_not_found, SocketError::HostNotFound},
        {e::host_not_found_try_again, SocketError::TryAgain},
        {e::no_recovery, SocketError::NoRecovery},
        {e::no_data, SocketError::NoData},
        {e::bad_descriptor, SocketError::NotConnected},
    };
    // Success has no row in the table, so without this check it would end up as the general error
    // below.
    if (!ec) return static_cast<int32_t>(SocketError::Success);
    for (const Row& row : rows) {
        if (ec == row.code) return static_cast<int32_t>(row.error);
    }
    return static_cast<int32_t>(SocketError::SocketError);
}

}  // namespace WukGame
