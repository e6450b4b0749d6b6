#include "testing/LoopbackHttpServer.h"

#include <chrono>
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

void LoopbackHttpServer::Drip(void* raw, const HttpReply& reply) {
    tcp::socket& socket = *static_cast<tcp::socket*>(raw);
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Drip\r\nContent-Type: " + m_contentType +
                       "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    boost::system::error_code ec;
    asio::write(socket, asio::buffer(head), ec);
    for (size_t i = 0; i < reply.body.size() && !ec && !m_stopping; ++i) {
        asio::write(socket, asio::buffer(&reply.body[i], 1), ec);
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.dripMilliseconds));
    }
}

void LoopbackHttpServer::Serve(std::shared_ptr<void> raw) {
    auto socket = std::static_pointer_cast<tcp::socket>(raw);
    {
        std::lock_guard lock(m_io->socketsMutex);
        m_io->sockets.insert(socket.get());
    }
    beast::flat_buffer buffer;
    while (!m_stopping) {
        http::request<http::string_body> request;
        boost::system::error_code ec;
        http::read(*socket, buffer, request, ec);
        if (ec) break;
        HttpReply reply = HandleWithBody(std::string(request.target()), request.body());
        if (reply.dropConnection) break;
        if (reply.dripMilliseconds > 0) {
            Drip(socket.get(), reply);
            break;
        }
        http::response<http::string_body> response{static_cast<http::status>(reply.status), request.version()};
        if (!m_serverName.empty()) response.set(http::field::server, m_serverName);
        response.set(http::field::content_type, m_contentType);
        response.keep_alive(request.keep_alive());
        response.body() = std::move(reply.body);
        response.prepare_payload();
        http::write(*socket, response, ec);
        if (ec || !response.keep_alive()) break;
    }
    boost::system::error_code ec;
    socket->shutdown(tcp::socket::shutdown_both, ec);
    std::lock_guard lock(m_io->socketsMutex);
    m_io->sockets.erase(socket.get());
}

}  // namespace StandIn
