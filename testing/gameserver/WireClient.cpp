#include "testing/gameserver/WireClient.h"

#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "core/codec/PbBytes.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PacketFraming.h"

namespace StandIn {

struct WireClient::Impl {
    GameServerStandIn& server;
    std::string encKey;
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket{io};
    std::vector<uint8_t> inbox;
    uint32_t miniKey = 0;
    uint16_t seq = 0;
    uint32_t echo = 0;

    Impl(GameServerStandIn& s, std::string key) : server(s), encKey(std::move(key)) {}

    // One whole packet from the inbox, unframed; none while it is incomplete.
    std::optional<Package> Take(bool& broken) {
        if (inbox.size() < kHeadLen) return std::nullopt;
        const uint32_t len = ProtoBase::detail::LoadBig<uint32_t>(inbox.data() + 2);
        if (len < kPartLen + 10 || len > (1u << 24)) {
            broken = true;
            return std::nullopt;
        }
        if (inbox.size() < len) return std::nullopt;
        std::optional<Unframed> u = Unframe(inbox, encKey, miniKey);
        inbox.erase(inbox.begin(), inbox.begin() + len);
        if (!u || !u->crcOk) {
            broken = true;
            return std::nullopt;
        }
        Package p;
        p.mini = u->mini;
        ProtoBase::PbReadBuf reader(u->package.data(), static_cast<int32_t>(u->package.size()));
        ProtoBase::PbStack stack;
        if (p.mini) {
            net::CSMiniPkg pkg;
            if (pkg.unpack(reader, 0, stack) != 0) {
                broken = true;
                return std::nullopt;
            }
            p.cmd = static_cast<uint16_t>(pkg.Head.Cmd);
            p.body = std::move(pkg.Body);
            // The login answer hands out the key of later mini packages.
            if (p.cmd == net::netMacros::CS_CMD_ACT_LOGIN_RES) miniKey = p.body->ActLoginRes()->SimpleEncKey;
        } else {
            net::CSPkg pkg;
            if (pkg.unpack(reader, 0, stack) != 0) {
                broken = true;
                return std::nullopt;
            }
            p.cmd = static_cast<uint16_t>(pkg.Head.Cmd);
            p.echo = pkg.Head.Echo;
            p.body = std::move(pkg.Body);
        }
        return p;
    }
};

WireClient::WireClient(GameServerStandIn& server, std::string encKey)
    : m_impl(std::make_unique<Impl>(server, std::move(encKey))) {
    m_impl->socket.connect({boost::asio::ip::make_address("127.0.0.1"), server.Port()});
    m_impl->socket.non_blocking(true);
}

WireClient::~WireClient() {
    boost::system::error_code ignored;
    m_impl->socket.close(ignored);
    // The server sees the close now, not in a later test.
    m_impl->server.Poll();
}

uint32_t WireClient::Send(uint16_t cmd, const BodyFill& fill) {
    net::CSPkg pkg;
    pkg.create(cmd);
    pkg.Head.Echo = ++m_impl->echo;
    if (fill) fill(*pkg.Body);
    const std::vector<uint8_t> bytes = FrameFull(GameServerStandIn::Pack(pkg), m_impl->seq++, m_impl->encKey);
    size_t sent = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (sent < bytes.size() && std::chrono::steady_clock::now() < end) {
        boost::system::error_code ec;
        sent += m_impl->socket.write_some(boost::asio::buffer(bytes.data() + sent, bytes.size() - sent), ec);
        if (ec && ec != boost::asio::error::would_block) {
            m_closed = true;
            break;
        }
        if (ec) m_impl->server.Poll();
    }
    return pkg.Head.Echo;
}

std::optional<WireClient::Package> WireClient::Next(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::vector<uint8_t> chunk(65536);
    for (;;) {
        bool broken = false;
        if (std::optional<Package> p = m_impl->Take(broken)) return p;
        if (broken || m_closed) {
            m_closed = true;
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        m_impl->server.Poll();
        boost::system::error_code ec;
        const size_t n = m_impl->socket.read_some(boost::asio::buffer(chunk), ec);
        if (!ec) {
            m_impl->inbox.insert(m_impl->inbox.end(), chunk.begin(), chunk.begin() + n);
        } else if (ec == boost::asio::error::would_block) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            m_closed = true;
        }
    }
}

std::optional<WireClient::Package> WireClient::NextOf(uint16_t cmd, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        std::optional<Package> p = Next(left);
        if (!p) return std::nullopt;
        if (p->cmd == cmd) return p;
        m_skipped.push_back(std::move(*p));
    }
    return std::nullopt;
}

std::vector<WireClient::Package> WireClient::Drain(std::chrono::milliseconds quiet) {
    std::vector<Package> out;
    while (std::optional<Package> p = Next(quiet)) out.push_back(std::move(*p));
    return out;
}

bool WireClient::LogIn(uint32_t uin) {
    Send(net::netMacros::CS_CMD_ACT_LOGIN_REQ, [&](net::CSPkgBody& b) { b.ActLoginReq()->Uin = uin; });
    std::optional<Package> login = NextOf(net::netMacros::CS_CMD_ACT_LOGIN_RES);
    if (!login || !login->body->ActLoginRes()->IsHaveRole) return false;
    const uint64_t roleId = login->body->ActLoginRes()->UinInfo.RoleID;
    Send(net::netMacros::CS_CMD_ROLE_LOGIN_REQ, [&](net::CSPkgBody& b) { b.RoleLoginReq()->RoleID = roleId; });
    std::optional<Package> role = NextOf(net::netMacros::CS_CMD_ROLE_LOGIN_RES);
    return role && role->body->RoleLoginRes()->Result.Ret == 0;
}

void WireClient::SetMiniKey(uint32_t key) { m_impl->miniKey = key; }

}  // namespace StandIn
