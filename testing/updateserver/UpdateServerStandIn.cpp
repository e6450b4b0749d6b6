#include "testing/updateserver/UpdateServerStandIn.h"
#include "testing/LoopbackListener.h"

#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <nlohmann/json.hpp>

namespace StandIn {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct UpdateServerStandIn::Io {
    asio::io_context context;
    std::optional<tcp::acceptor> acceptor;
    std::mutex socketsMutex;
    std::set<tcp::socket*> sockets;
};

namespace {

std::string QueryValue(const std::string& query, const std::string& key) {
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
        start = end + 1;
    }
    return {};
}

}  // namespace

UpdateServerStandIn::UpdateServerStandIn() : m_io(std::make_unique<Io>()) {}

UpdateServerStandIn::~UpdateServerStandIn() { Stop(); }

std::string UpdateServerStandIn::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

std::string UpdateServerStandIn::assetUrl() const {
    std::lock_guard lock(m_mutex);
    return baseUrl() + "/assets/" + m_version;
}

bool UpdateServerStandIn::Start(uint16_t port) {
    const uint16_t bound = ListenOnLoopback(m_io->context, port, m_io->acceptor);
    if (bound == 0) return false;
    m_port = bound;
    m_stopping = false;
    m_acceptor = std::thread([this] { AcceptLoop(); });
    return true;
}

void UpdateServerStandIn::Stop() {
    if (!m_acceptor.joinable()) return;
    m_stopping = true;
    boost::system::error_code ec;
    WakeAccept(m_io->context, m_port);
    m_acceptor.join();
    {
        std::lock_guard lock(m_io->socketsMutex);
        for (tcp::socket* s : m_io->sockets) s->shutdown(tcp::socket::shutdown_both, ec);
    }
    m_released.notify_all();
    for (std::thread& t : m_connections) t.join();
    m_connections.clear();
    m_io->acceptor.reset();
}

void UpdateServerStandIn::AcceptLoop() {
    while (!m_stopping) {
        auto socket = std::make_shared<tcp::socket>(m_io->context);
        boost::system::error_code ec;
        m_io->acceptor->accept(*socket, ec);
        if (ec || m_stopping) break;
        m_connections.emplace_back([this, socket] { Serve(socket); });
    }
}

void UpdateServerStandIn::Serve(std::shared_ptr<void> raw) {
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
        Reply reply = Answer(std::string(request.target()));
        if (reply.stall) {
            std::unique_lock lock(m_mutex);
            uint64_t generation = m_faultGeneration;
            ++m_stalled;
            m_released.wait(lock, [&] { return m_stopping || m_faultGeneration != generation; });
            --m_stalled;
            break;
        }
        http::response<http::string_body> response{static_cast<http::status>(reply.status), request.version()};
        response.set(http::field::server, "update-stand-in");
        response.set(http::field::content_type, "application/octet-stream");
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

bool UpdateServerStandIn::SetAssets(const Tools::FileMap& assets, std::string version, std::string appVersion) {
    auto site = Tools::UpdateSite::Build(assets, version);
    if (!site) return false;
    std::lock_guard lock(m_mutex);
    m_site = std::move(site);
    m_version = std::move(version);
    m_appVersion = std::move(appVersion);
    Rebuild();
    return true;
}

void UpdateServerStandIn::SetVersionReply(std::optional<std::string> json) {
    std::lock_guard lock(m_mutex);
    m_versionReply = std::move(json);
}

void UpdateServerStandIn::InjectFault(Fault fault, std::string path) {
    std::lock_guard lock(m_mutex);
    m_faults.emplace_back(fault, std::move(path));
    Rebuild();
}

void UpdateServerStandIn::ClearFaults() {
    {
        std::lock_guard lock(m_mutex);
        m_faults.clear();
        ++m_faultGeneration;
        Rebuild();
    }
    m_released.notify_all();
}

std::vector<std::string> UpdateServerStandIn::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void UpdateServerStandIn::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void UpdateServerStandIn::Rebuild() {
    if (!m_site) return;
    Tools::UpdateSite site = *m_site;
    for (auto& [fault, path] : m_faults) {
        Tools::SiteEntry* e = site.Find(path);
        if (fault == Fault::WrongCrc && e) e->crc ^= 1;
        if (fault == Fault::WrongSize && e) e->size += 1;
        if (fault == Fault::Traversal && !site.entries().empty()) {
            Tools::SiteEntry escape = site.entries().front();
            escape.path = path;
            site.entries().push_back(std::move(escape));
        }
    }
    m_files = site.ServerFiles();
}

UpdateServerStandIn::Reply UpdateServerStandIn::Answer(const std::string& target) {
    std::lock_guard lock(m_mutex);
    size_t q = target.find('?');
    std::string path = target.substr(0, q);
    std::string query = q == std::string::npos ? std::string() : target.substr(q + 1);
    m_requests.push_back(path);
    if (path == "/version") {
        if (m_versionReply) return {200, *m_versionReply};
        std::string current = m_appVersion + "." + m_version;
        bool same = QueryValue(query, "ver") == current;
        nlohmann::ordered_json reply{{"name", "stand-in"},
                                     {"asseturl", baseUrl() + "/assets/" + m_version},
                                     {"version", current},
                                     {"area", 0},
                                     {"update", same ? 0 : 1}};
        return {200, reply.dump()};
    }
    std::string prefix = "/assets/" + m_version + "/";
    if (path.rfind(prefix, 0) != 0) return {404, "not found"};
    std::string name = path.substr(prefix.size());
    for (auto& [fault, faultPath] : m_faults) {
        if (faultPath != name) continue;
        if (fault == Fault::NotFound) return {404, "not found"};
        if (fault == Fault::Stall) return {200, {}, true};
    }
    auto it = m_files.find(name);
    if (it == m_files.end()) return {404, "not found"};
    return {200, std::string(it->second.begin(), it->second.end())};
}

}  // namespace StandIn
