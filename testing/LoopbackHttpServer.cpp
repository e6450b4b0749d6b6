#include "testing/LoopbackHttpServer.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "testing/LoopbackListener.h"

namespace StandIn {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// A connection's socket, made non-blocking, as Beast's synchronous stream: each read or write waits
// for the socket at most the idle time-out, then fails with timed_out. A deadline, when set, bounds
// every wait as well, so that a whole request head or body cannot take longer however its bytes come.
class IdleLimitedStream {
public:
    using Clock = std::chrono::steady_clock;

    IdleLimitedStream(tcp::socket& socket, std::chrono::milliseconds idle) : m_socket(socket), m_idle(idle) {
        m_socket.non_blocking(true, m_error);
    }
    // Set when the socket could not be made non-blocking: every read and write then fails.
    const boost::system::error_code& Error() const { return m_error; }

    // The reads from now on must end by this time.
    void SetDeadline(Clock::time_point deadline) {
        m_deadline = deadline;
        m_armed.reset();
    }
    // The reads from now on must end this long after the first byte they take.
    void SetDeadlineFromFirstByte(std::chrono::milliseconds limit) {
        m_deadline.reset();
        m_armed = limit;
    }
    void ClearDeadline() {
        m_deadline.reset();
        m_armed.reset();
    }

    template <class Buffers>
    size_t read_some(const Buffers& buffers, boost::system::error_code& ec) {
        const size_t n = Transfer(POLLIN, ec, [&] { return m_socket.read_some(buffers, ec); });
        if (n > 0 && m_armed) SetDeadline(Clock::now() + *m_armed);
        return n;
    }
    template <class Buffers>
    size_t read_some(const Buffers& buffers) {
        boost::system::error_code ec;
        const size_t n = read_some(buffers, ec);
        if (ec) throw boost::system::system_error(ec);
        return n;
    }
    template <class Buffers>
    size_t write_some(const Buffers& buffers, boost::system::error_code& ec) {
        return Transfer(POLLOUT, ec, [&] { return m_socket.write_some(buffers, ec); });
    }
    template <class Buffers>
    size_t write_some(const Buffers& buffers) {
        boost::system::error_code ec;
        const size_t n = write_some(buffers, ec);
        if (ec) throw boost::system::system_error(ec);
        return n;
    }

private:
    template <class Attempt>
    size_t Transfer(short events, boost::system::error_code& ec, Attempt attempt) {
        if (m_error) {
            ec = m_error;
            return 0;
        }
        const auto idle = Clock::now() + m_idle;
        const auto deadline = m_deadline ? std::min(idle, *m_deadline) : idle;
        for (;;) {
            const size_t n = attempt();
            if (ec != asio::error::would_block && ec != asio::error::try_again) return n;
            if (!Wait(events, deadline, ec)) return 0;
        }
    }

    bool Wait(short events, std::chrono::steady_clock::time_point deadline, boost::system::error_code& ec) {
        pollfd p{m_socket.native_handle(), events, 0};
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            const int ready = ::poll(&p, 1, static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX)));
            if (ready > 0) return true;
            if (ready == 0) {
                ec = asio::error::timed_out;
                return false;
            }
            if (errno != EINTR) {
                ec.assign(errno, boost::system::system_category());
                return false;
            }
        }
    }

    tcp::socket& m_socket;
    std::chrono::milliseconds m_idle;
    std::optional<Clock::time_point> m_deadline;
    std::optional<std::chrono::milliseconds> m_armed;
    boost::system::error_code m_error;
};

}  // namespace

struct LoopbackHttpServer::Io {
    asio::io_context context;
    std::optional<tcp::acceptor> acceptor;
    std::mutex socketsMutex;
    std::set<tcp::socket*> sockets;
    // The connections' threads by number, and the numbers of those whose connection ended.
    std::mutex connectionsMutex;
    std::map<uint64_t, std::thread> connections;
    std::vector<uint64_t> ended;
    uint64_t nextConnection = 0;
};

LoopbackHttpServer::LoopbackHttpServer(std::string serverName, std::string contentType)
    : m_io(std::make_unique<Io>()), m_serverName(std::move(serverName)), m_contentType(std::move(contentType)) {}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

bool LoopbackHttpServer::Start(uint16_t port) {
    if (m_acceptor.joinable()) return false;
    const uint16_t bound = ListenOnLoopback(m_io->context, port, m_io->acceptor);
    if (bound == 0) return false;
    m_port = bound;
    m_stopping = false;
    m_acceptor = std::thread([this] { AcceptLoop(); });
    return true;
}

void LoopbackHttpServer::Stop() {
    if (!m_acceptor.joinable()) return;
    m_stopping = true;
    WakeAccept(m_io->context, m_port);
    m_acceptor.join();
    {
        boost::system::error_code ec;
        std::lock_guard lock(m_io->socketsMutex);
        for (tcp::socket* s : m_io->sockets) s->shutdown(tcp::socket::shutdown_both, ec);
    }
    OnStopping();
    std::map<uint64_t, std::thread> connections;
    {
        std::lock_guard lock(m_io->connectionsMutex);
        connections.swap(m_io->connections);
        m_io->ended.clear();
    }
    for (auto& [number, t] : connections) t.join();
    m_io->acceptor.reset();
}

size_t LoopbackHttpServer::ReapConnections() {
    std::vector<std::thread> ended;
    size_t open = 0;
    {
        std::lock_guard lock(m_io->connectionsMutex);
        for (uint64_t number : m_io->ended) {
            auto it = m_io->connections.find(number);
            if (it == m_io->connections.end()) continue;
            ended.push_back(std::move(it->second));
            m_io->connections.erase(it);
        }
        m_io->ended.clear();
        open = m_io->connections.size();
    }
    for (std::thread& t : ended) t.join();
    return open;
}

void LoopbackHttpServer::AcceptLoop() {
    while (!m_stopping) {
        auto socket = std::make_shared<tcp::socket>(m_io->context);
        boost::system::error_code ec;
        m_io->acceptor->accept(*socket, ec);
        if (m_stopping) break;
        if (ec) {
            // Out of descriptors, or a connection reset before it was taken: the listener stays.
            if (ec == asio::error::bad_descriptor || ec == asio::error::operation_aborted) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (ReapConnections() >= kMaxOpenConnections) {
            socket->close(ec);
            continue;
        }
        // Made and listed under the lock, so that its end is never reported before it is listed.
        std::lock_guard lock(m_io->connectionsMutex);
        const uint64_t number = m_io->nextConnection++;
        try {
            m_io->connections.emplace(number, std::thread([this, socket, number] {
                Serve(socket);
                std::lock_guard ended(m_io->connectionsMutex);
                m_io->ended.push_back(number);
            }));
        } catch (const std::system_error&) {
            // No thread to be had: this connection is refused, the server goes on.
            socket->close(ec);
        }
    }
}

template <class Stream>
void LoopbackHttpServer::Drip(Stream& stream, const HttpReply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Drip\r\nContent-Type: " + m_contentType +
                       "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    boost::system::error_code ec;
    asio::write(stream, asio::buffer(head), ec);
    for (size_t i = 0; i < reply.body.size() && !ec && !m_stopping; ++i) {
        asio::write(stream, asio::buffer(&reply.body[i], 1), ec);
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.dripMilliseconds));
    }
}

void LoopbackHttpServer::Serve(std::shared_ptr<void> raw) {
    auto socket = std::static_pointer_cast<tcp::socket>(raw);
    {
        std::lock_guard lock(m_io->socketsMutex);
        m_io->sockets.insert(socket.get());
    }
    IdleLimitedStream stream(*socket, std::chrono::milliseconds(m_idleMilliseconds.load()));
    const std::chrono::milliseconds requestLimit(m_requestMilliseconds.load());
    beast::flat_buffer buffer;
    while (!m_stopping && !stream.Error()) {
        // The head from its first byte (the wait before it is the idle time-out's), then the body
        // from the head's end.
        http::request_parser<http::string_body> parser;
        parser.body_limit(m_bodyLimit.load());
        if (buffer.size() > 0) stream.SetDeadline(IdleLimitedStream::Clock::now() + requestLimit);
        else stream.SetDeadlineFromFirstByte(requestLimit);
        boost::system::error_code ec;
        http::read_header(stream, buffer, parser, ec);
        if (ec) break;
        stream.SetDeadline(IdleLimitedStream::Clock::now() + requestLimit);
        http::read(stream, buffer, parser, ec);
        if (ec) break;
        stream.ClearDeadline();
        http::request<http::string_body> request = parser.release();
        HttpReply reply = HandleWithBody(std::string(request.target()), request.body());
        if (reply.dropConnection) break;
        if (reply.dripMilliseconds > 0) {
            Drip(stream, reply);
            break;
        }
        http::response<http::string_body> response{static_cast<http::status>(reply.status), request.version()};
        if (!m_serverName.empty()) response.set(http::field::server, m_serverName);
        response.set(http::field::content_type, m_contentType);
        response.keep_alive(request.keep_alive());
        response.body() = std::move(reply.body);
        response.prepare_payload();
        http::write(stream, response, ec);
        if (ec || !response.keep_alive()) break;
    }
    boost::system::error_code ec;
    socket->shutdown(tcp::socket::shutdown_both, ec);
    std::lock_guard lock(m_io->socketsMutex);
    m_io->sockets.erase(socket.get());
}

}  // namespace StandIn
