#include "testing/gameserver/GameServerStandIn.h"

#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include <zlib.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "core/codec/PbBytes.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "net/crypto/FastXXTEA.h"
#include "protocol/package/CSPkg.h"
#include "testing/gameserver/PacketFraming.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace StandIn {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using ProtoBase::detail::LoadBig;
using ProtoBase::detail::StoreBig;

namespace {

constexpr size_t kMaxPacket = 512000;

}  // namespace

struct GameServerStandIn::Impl {
    struct Connection : std::enable_shared_from_this<Connection> {
        Impl* server = nullptr;
        std::variant<tcp::socket, websocket::stream<beast::tcp_stream>> stream;
        std::vector<uint8_t> inbox;
        std::array<uint8_t, 65536> readChunk{};
        beast::flat_buffer wsBuffer;
        std::deque<std::vector<uint8_t>> outbox;
        bool writing = false;
        bool open = true;
        bool closeWhenSent = false;
        uint16_t seq = 0;
        // The account of the 2001 and the role logged in on this connection.
        uint32_t uin = 0;
        uint64_t roleId = 0;

        explicit Connection(tcp::socket socket) : stream(std::move(socket)) {}

        bool IsWebSocket() const { return std::holds_alternative<websocket::stream<beast::tcp_stream>>(stream); }

        void Start() {
            auto self = shared_from_this();
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                ws->binary(true);
                ws->async_accept([self](const beast::error_code& ec) {
                    if (ec) return self->Close();
                    self->Read();
                });
                return;
            }
            Read();
        }

        void Read() {
            if (!open) return;
            auto self = shared_from_this();
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                ws->async_read(wsBuffer, [self](const beast::error_code& ec, size_t) {
                    if (ec) return self->Close();
                    const auto data = self->wsBuffer.cdata();
                    const auto* begin = static_cast<const uint8_t*>(data.data());
                    self->inbox.insert(self->inbox.end(), begin, begin + data.size());
                    self->wsBuffer.consume(self->wsBuffer.size());
                    self->server->Consume(*self);
                    self->Read();
                });
                return;
            }
            std::get<tcp::socket>(stream).async_read_some(
                asio::buffer(readChunk), [self](const boost::system::error_code& ec, size_t n) {
                    if (ec) return self->Close();
                    self->inbox.insert(self->inbox.end(), self->readChunk.begin(), self->readChunk.begin() + n);
                    self->server->Consume(*self);
                    self->Read();
                });
        }

        void Send(std::vector<uint8_t> bytes) {
            if (!open) return;
            outbox.push_back(std::move(bytes));
            Write();
        }

        void Write() {
            if (writing || outbox.empty() || !open) return;
            writing = true;
            auto self = shared_from_this();
            auto done = [self](const boost::system::error_code& ec, size_t) {
                self->writing = false;
                if (ec) return self->Close();
                self->outbox.pop_front();
                if (self->outbox.empty() && self->closeWhenSent) return self->Close();
                self->Write();
            };
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                ws->async_write(asio::buffer(outbox.front()), done);
            } else {
                asio::async_write(std::get<tcp::socket>(stream), asio::buffer(outbox.front()), done);
            }
        }

        void Close() {
            if (!open) return;
            open = false;
            server->OnLeave(*this);
            boost::system::error_code ignored;
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                auto self = shared_from_this();
                ws->async_close(websocket::close_code::normal, [self](const beast::error_code&) {});
            } else {
                auto& s = std::get<tcp::socket>(stream);
                s.shutdown(tcp::socket::shutdown_both, ignored);
                s.close(ignored);
            }
        }
    };

    Options options;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    std::vector<std::shared_ptr<Connection>> connections;
    std::vector<Received> packets;
    std::vector<std::string> errors;
    std::function<void(const Received&)> onPacket;
    std::vector<uint32_t> key;
    // The 4-byte key: zero until a login answer hands one out, then kept for later connections, as
    // the client keeps it.
    uint32_t simpleKey = 0;
    std::map<uint32_t, Role> roles;
    uint32_t serverTime = 0;
    uint32_t randomNames = 0;

    uint32_t Now() const { return serverTime != 0 ? serverTime : static_cast<uint32_t>(std::time(nullptr)); }

    void LoadRoles() {
        if (options.rolesFile.empty()) return;
        std::ifstream in(options.rolesFile);
        if (!in) return;
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (!j.is_object()) {
            errors.push_back("unreadable roles file " + options.rolesFile);
            return;
        }
        for (const auto& [key, r] : j.items()) {
            if (!r.is_object()) continue;
            Role role;
            role.roleId = r.value("role_id", uint64_t{0});
            role.name = r.value("name", std::string());
            role.createTime = r.value("create_time", 0u);
            role.lastLogoutTime = r.value("last_logout", 0u);
            role.level = static_cast<uint16_t>(r.value("level", 1u));
            try {
                if (role.roleId != 0) roles[static_cast<uint32_t>(std::stoul(key))] = role;
            } catch (const std::exception&) {
            }
        }
    }

    void SaveRoles() {
        if (options.rolesFile.empty()) return;
        nlohmann::json j = nlohmann::json::object();
        for (const auto& [uin, r] : roles) {
            j[std::to_string(uin)] = {{"role_id", r.roleId}, {"name", r.name}, {"create_time", r.createTime},
                                      {"last_logout", r.lastLogoutTime}, {"level", r.level}};
        }
        const std::string temp = options.rolesFile + ".tmp";
        {
            std::ofstream out(temp, std::ios::trunc);
            out << j.dump(1);
            if (!out.good()) return;
        }
        std::error_code ec;
        std::filesystem::rename(temp, options.rolesFile, ec);
    }

    // A role that leaves (logout or a dropped connection) has logged in before from now on.
    void OnLeave(Connection& c) {
        if (c.roleId == 0) return;
        for (auto& [uin, r] : roles) {
            if (r.roleId == c.roleId) r.lastLogoutTime = Now();
        }
        c.roleId = 0;
        SaveRoles();
    }

    Role* RoleOf(uint32_t uin) {
        auto it = roles.find(uin);
        return it == roles.end() ? nullptr : &it->second;
    }

    // A full answer under the request's echo.
    template <class Fill>
    void Reply(Connection& c, int32_t cmd, uint32_t echo, Fill fill) {
        auto res = std::make_unique<net::CSPkg>();
        res->create(cmd);
        res->Head.Echo = echo;
        fill(*res->Body);
        c.Send(Frame(Pack(*res), c.seq++, false, 0));
    }

    void AnswerRoles(Connection& c, const Received& r, const net::CSPkg& pkg) {
        using net::netMacros;
        const uint32_t echo = pkg.Head.Echo;
        switch (r.cmd) {
            case netMacros::CS_CMD_QUERY_RAND_NAME_REQ:
                Reply(c, netMacros::CS_CMD_QUERY_RAND_NAME_RES, echo, [&](net::CSPkgBody& body) {
                    body.QueryRandNameRes()->Name = "Hero" + std::to_string(++randomNames);
                });
                break;
            case netMacros::CS_CMD_ROLE_CREATE_REQ: {
                const std::string name = pkg.Body->RoleCreateReq()->RoleName;
                bool taken = false;
                for (const auto& [uin, role] : roles) taken = taken || role.name == name;
                const int32_t refused = name.empty() ? kNameEmpty : taken ? kNameTaken : 0;
                Role role;
                if (refused == 0 && RoleOf(c.uin) == nullptr) {
                    role.roleId = 100000 + c.uin;
                    role.name = name;
                    role.createTime = Now();
                    roles[c.uin] = role;
                    SaveRoles();
                } else if (Role* existing = RoleOf(c.uin); refused == 0 && existing) {
                    role = *existing;
                }
                Reply(c, netMacros::CS_CMD_ROLE_CREATE_RES, echo, [&](net::CSPkgBody& body) {
                    net::CSRoleCreateRes& res = *body.RoleCreateRes();
                    res.Result.Ret = refused;
                    res.RoleID = role.roleId;
                    res.CreateTime = role.createTime;
                    res.RoleName = role.name;
                });
                break;
            }
            case netMacros::CS_CMD_ROLE_LOGIN_REQ: {
                Role* role = RoleOf(c.uin);
                const bool ok = role && role->roleId == pkg.Body->RoleLoginReq()->RoleID;
                Reply(c, netMacros::CS_CMD_ROLE_LOGIN_RES, echo, [&](net::CSPkgBody& body) {
                    net::CSRoleLoginRes& res = *body.RoleLoginRes();
                    if (!ok) {
                        res.Result.Ret = kNameEmpty + 1;
                        return;
                    }
                    res.UinInfo.Uin = c.uin;
                    res.UinInfo.RoleID = role->roleId;
                    res.LastLogoutTime = role->lastLogoutTime;
                    res.RoleData.HaveBaseData = 1;
                    net::CSRoleBaseData& base = res.RoleData.BaseData;
                    base.RoleID = role->roleId;
                    base.RoleName = role->name;
                    base.Level = role->level;
                    base.CreateTime = role->createTime;
                    base.Gold = 1000;
                    base.Diamond = 100;
                });
                if (!ok) break;
                c.roleId = role->roleId;
                Reply(c, netMacros::CS_CMD_NOTIFY_SVR_TIME, 0,
                      [&](net::CSPkgBody& body) { body.NotifySvrTime()->SvrTime = Now(); });
                break;
            }
            case netMacros::CS_CMD_CHANGE_INFO_REQ: {
                const std::string name = pkg.Body->ChangeInfoReq()->RoleName;
                bool taken = false;
                for (const auto& [uin, role] : roles) taken = taken || (role.name == name && uin != c.uin);
                Role* role = RoleOf(c.uin);
                const int32_t refused = name.empty() ? kNameEmpty : taken ? kNameTaken : role == nullptr ? kNameEmpty + 1 : 0;
                if (refused == 0) {
                    role->name = name;
                    SaveRoles();
                }
                Reply(c, netMacros::CS_CMD_CHANGE_INFO_RES, echo,
                      [&](net::CSPkgBody& body) { body.ChangeInfoRes()->Result.Ret = refused; });
                break;
            }
            case netMacros::CS_CMD_ACT_LOGOUT_REQ:
                Reply(c, netMacros::CS_CMD_ACT_LOGOUT_RES, echo,
                      [&](net::CSPkgBody& body) { body.ActLogoutRes()->GameReason = 6; });
                OnLeave(c);
                break;
            default:
                break;
        }
    }

    void Accept() {
        acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
            if (ec) return;
            // Small packets go out at once; tests pump a bounded number of frames.
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            std::shared_ptr<Connection> c;
            if (options.transport == Transport::WebSocket) {
                c = std::make_shared<Connection>(tcp::socket(io));
                c->stream.emplace<websocket::stream<beast::tcp_stream>>(std::move(socket));
            } else {
                c = std::make_shared<Connection>(std::move(socket));
            }
            c->server = this;
            connections.push_back(c);
            c->Start();
            Accept();
        });
    }

    Connection* Last() {
        if (connections.empty() || !connections.back()->open) return nullptr;
        return connections.back().get();
    }

    std::vector<uint8_t> Frame(const std::vector<uint8_t>& pkg, uint16_t seq, bool mini, uint32_t miniKey) const {
        return mini ? StandIn::FrameMini(pkg, seq, miniKey) : StandIn::FrameFull(pkg, seq, options.encKey);
    }

    void Fail(Connection& c, std::string error) {
        errors.push_back(std::move(error));
        c.Close();
    }

    void Consume(Connection& c) {
        while (c.open && c.inbox.size() >= kHeadLen) {
            const uint16_t magic = LoadBig<uint16_t>(c.inbox.data());
            const uint32_t len = LoadBig<uint32_t>(c.inbox.data() + 2);
            if (magic != kFullMagic && magic != kMiniMagic) return Fail(c, "bad magic " + std::to_string(magic));
            if (len < kPartLen + 1 || len >= kMaxPacket) return Fail(c, "bad length " + std::to_string(len));
            if (c.inbox.size() < len) return;
            std::vector<uint8_t> packet(c.inbox.begin(), c.inbox.begin() + len);
            c.inbox.erase(c.inbox.begin(), c.inbox.begin() + len);
            const bool mini = magic == kMiniMagic;
            const size_t bodyLen = len - kHeadLen;
            if (mini) {
                if (bodyLen % 4 != 0) return Fail(c, "bad mini body length");
                Xor(packet.data() + kHeadLen, bodyLen, simpleKey);
            } else {
                WukGame::FastXXTEA::DexxV2(std::span(packet), static_cast<int32_t>(kHeadLen),
                                           static_cast<int32_t>(bodyLen), key);
            }
            if (len < kPartLen + 10) return Fail(c, "packet too short");
            const uint32_t inner = LoadBig<uint32_t>(packet.data() + kPartLen + 4);
            if (static_cast<uint64_t>(inner) + kPartLen > len) return Fail(c, "package longer than packet");
            Received r;
            r.mini = mini;
            r.seq = LoadBig<uint16_t>(packet.data() + 10);
            r.cmd = LoadBig<uint16_t>(packet.data() + kPartLen + 2);
            r.package.assign(packet.begin() + kPartLen, packet.begin() + kPartLen + inner);
            if (LoadBig<uint32_t>(packet.data() + 6) != Crc(r.package.data(), r.package.size())) {
                return Fail(c, "crc mismatch");
            }
            if (!mini && inner >= net::CSPkg::kHeadSize) r.echo = LoadBig<uint32_t>(r.package.data() + 10);
            packets.push_back(r);
            Answer(c, packets.back());
            if (onPacket) onPacket(packets.back());
        }
    }

    void Answer(Connection& c, const Received& r) {
        if (r.mini) return;
        auto pkg = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf reader(r.package.data(), static_cast<int32_t>(r.package.size()));
        ProtoBase::PbStack stack;
        if (pkg->unpack(reader, 0, stack) != 0) return;
        if (r.cmd == net::netMacros::CS_CMD_ACT_LOGIN_REQ && options.answerLogin) {
            auto res = std::make_unique<net::CSMiniPkg>();
            res->create(net::netMacros::CS_CMD_ACT_LOGIN_RES);
            net::CSActLoginRes* body = res->Body->ActLoginRes();
            body->Reconnect = pkg->Body->ActLoginReq()->Reconnect;
            body->SimpleEncKey = options.simpleEncKey;
            if (options.answerRoles) {
                c.uin = pkg->Body->ActLoginReq()->Uin;
                body->SvrTime = Now();
                body->UinInfo.Uin = c.uin;
                if (const Role* role = RoleOf(c.uin)) {
                    body->IsHaveRole = 1;
                    body->UinInfo.RoleID = role->roleId;
                }
            }
            // As the login service, a fresh login comes with the zero key and a reconnect with the
            // key it was given.
            const uint32_t frameKey = options.answerRoles && body->Reconnect == 0 ? 0 : simpleKey;
            c.Send(Frame(Pack(*res), c.seq++, true, frameKey));
            simpleKey = options.simpleEncKey;
        } else if (r.cmd == net::netMacros::CS_CMD_HEATBEAT_REQ && options.answerHeartbeat) {
            auto res = std::make_unique<net::CSPkg>();
            res->create(net::netMacros::CS_CMD_HEATBEAT_RES);
            res->Head.Echo = pkg->Head.Echo;
            res->Body->HeatBeatRes()->HeatEchoTime = pkg->Body->HeatBeatReq()->HeatEchoTime;
            c.Send(Frame(Pack(*res), c.seq++, false, 0));
        } else if (options.answerRoles) {
            AnswerRoles(c, r, *pkg);
        }
    }
};

GameServerStandIn::GameServerStandIn(Options options) : m_impl(std::make_unique<Impl>()) {
    m_impl->options = std::move(options);
    m_impl->key = KeyWords(m_impl->options.encKey);
    m_impl->LoadRoles();
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    m_impl->acceptor.open(endpoint.protocol());
    m_impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    m_impl->acceptor.bind(endpoint);
    m_impl->acceptor.listen();
    m_impl->Accept();
}

GameServerStandIn::~GameServerStandIn() {
    boost::system::error_code ignored;
    m_impl->acceptor.close(ignored);
    for (auto& c : m_impl->connections) {
        c->open = false;
        if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&c->stream)) {
            beast::get_lowest_layer(*ws).socket().close(ignored);
        } else {
            std::get<tcp::socket>(c->stream).close(ignored);
        }
    }
    // Let the cancelled operations finish before the connections go.
    m_impl->io.poll();
}

uint16_t GameServerStandIn::Port() const { return m_impl->acceptor.local_endpoint().port(); }

void GameServerStandIn::Poll() { m_impl->io.poll(); }

size_t GameServerStandIn::AcceptedCount() const { return m_impl->connections.size(); }

size_t GameServerStandIn::OpenConnectionCount() const {
    size_t n = 0;
    for (const auto& c : m_impl->connections) n += c->open ? 1 : 0;
    return n;
}

const std::vector<GameServerStandIn::Received>& GameServerStandIn::Packets() const { return m_impl->packets; }

std::vector<GameServerStandIn::Received> GameServerStandIn::PacketsOf(uint16_t cmd) const {
    std::vector<Received> out;
    for (const auto& p : m_impl->packets) {
        if (p.cmd == cmd) out.push_back(p);
    }
    return out;
}

const std::vector<std::string>& GameServerStandIn::Errors() const { return m_impl->errors; }

uint32_t GameServerStandIn::CurrentSimpleKey() const {
    return m_impl->simpleKey;
}

void GameServerStandIn::SetAnswerHeartbeat(bool answer) { m_impl->options.answerHeartbeat = answer; }

void GameServerStandIn::SetOnPacket(std::function<void(const Received&)> handler) {
    m_impl->onPacket = std::move(handler);
}

bool GameServerStandIn::SendPkg(net::CSPkg& pkg) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    c->Send(m_impl->Frame(Pack(pkg), c->seq++, false, 0));
    return true;
}

bool GameServerStandIn::SendMiniPkg(net::CSMiniPkg& pkg) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    c->Send(m_impl->Frame(Pack(pkg), c->seq++, true, m_impl->simpleKey));
    return true;
}

bool GameServerStandIn::SendRaw(std::vector<uint8_t> bytes) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    c->Send(std::move(bytes));
    return true;
}

std::optional<GameServerStandIn::Role> GameServerStandIn::RoleOf(uint32_t uin) const {
    auto it = m_impl->roles.find(uin);
    if (it == m_impl->roles.end()) return std::nullopt;
    return it->second;
}

void GameServerStandIn::SetRole(uint32_t uin, Role role) {
    m_impl->roles[uin] = std::move(role);
    m_impl->SaveRoles();
}

bool GameServerStandIn::Kick(int32_t reason, const std::string& reasonText) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    m_impl->Reply(*c, net::netMacros::CS_CMD_ACT_LOGOUT_RES, 0, [&](net::CSPkgBody& body) {
        body.ActLogoutRes()->GameReason = reason;
        body.ActLogoutRes()->GameReasonStr = reasonText;
    });
    return true;
}

void GameServerStandIn::SetServerTime(uint32_t seconds) { m_impl->serverTime = seconds; }

void GameServerStandIn::CloseConnection() {
    if (Impl::Connection* c = m_impl->Last()) c->Close();
}

void GameServerStandIn::CloseConnectionAfterSends() {
    Impl::Connection* c = m_impl->Last();
    if (!c) return;
    if (c->outbox.empty() && !c->writing) return c->Close();
    c->closeWhenSent = true;
}

std::vector<uint8_t> GameServerStandIn::FrameFull(const std::vector<uint8_t>& package, uint16_t seq) const {
    return m_impl->Frame(package, seq, false, 0);
}

std::vector<uint8_t> GameServerStandIn::FrameMini(const std::vector<uint8_t>& package, uint16_t seq) const {
    return m_impl->Frame(package, seq, true, m_impl->simpleKey);
}

std::vector<uint8_t> GameServerStandIn::Pack(net::CSPkg& pkg) {
    std::vector<uint8_t> bytes(kMaxPacket);
    ProtoBase::PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (pkg.pack(writer, 0, stack) != 0) return {};
    bytes.resize(static_cast<size_t>(writer.getUsedSize()));
    return bytes;
}

std::vector<uint8_t> GameServerStandIn::Pack(net::CSMiniPkg& pkg) {
    std::vector<uint8_t> bytes(kMaxPacket);
    ProtoBase::PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (pkg.pack(writer, 0, stack) != 0) return {};
    bytes.resize(static_cast<size_t>(writer.getUsedSize()));
    return bytes;
}

}  // namespace StandIn
