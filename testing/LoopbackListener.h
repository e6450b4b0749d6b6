#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <boost/asio.hpp>

namespace StandIn {

// Opens a listener on 127.0.0.1 (port 0 picks a free one); the port it got, or 0 with the acceptor
// left empty.
inline uint16_t ListenOnLoopback(boost::asio::io_context& context, uint16_t port,
                                 std::optional<boost::asio::ip::tcp::acceptor>& acceptor) {
    namespace asio = boost::asio;
    using tcp = asio::ip::tcp;
    boost::system::error_code ec;
    acceptor.emplace(context);
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    acceptor->open(endpoint.protocol(), ec);
    if (!ec) acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor->bind(endpoint, ec);
    if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        acceptor.reset();
        return 0;
    }
    return acceptor->local_endpoint().port();
}

// Wakes a thread blocked in accept on the port, so it can see that it should stop.
inline void WakeAccept(boost::asio::io_context& context, uint16_t port) {
    using tcp = boost::asio::ip::tcp;
    boost::system::error_code ec;
    tcp::socket poke(context);
    poke.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port), ec);
}

}  // namespace StandIn
