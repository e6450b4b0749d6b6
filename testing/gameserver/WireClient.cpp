/*
 * Plays a game client against a server that runs in the same thread, over a real loopback TCP
 * connection, so the loops that wait on the socket also call `server.Poll()`. Outgoing packages
 * are packed, framed, wrapped in a WebSocket frame when that transport is chosen, and written out.
 * Incoming bytes collect in `inbox`, over WebSocket by way of `frames` and `Unwrap`, until `Take`
 * can cut one whole packet from them. A failed write, a broken packet or a closed socket sets
 * `m_closed`, which nothing here clears again.
 */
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
    // Must outlive the client, whose destructor polls it once more.
    GameServerStandIn& server;
    std::string encKey;
    // Declared before `socket`, which is built from it and must be destroyed first. It is never
    // run, as all socket calls here are synchronous.
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket{io};
    std::vector<uint8_t> inbox;
    uint32_t miniKey = 0;
    uint16_t seq = 0;
    uint32_t echo = 0;
    bool webSocket = false;
    // Over WebSocket: the bytes read and not yet made into frames.
    std::vector<uint8_t> frames;
    // A fixed start makes the sequence of masks the same in each run.
    uint32_t maskSeed = 0x5a17c3e1u;

    Impl(GameServerStandIn& s, std::string key) : server(s), encKey(std::move(key)) {}

    // Writes all of `bytes`, polling the server while the socket is full; false once it closed.
    bool WriteAll(const std::vector<uint8_t>& bytes) {
        size_t sent = 0;
        // One limit for the whole write, not for each part. Running out of time also gives false,
        // perhaps with part of the bytes already sent.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (sent < bytes.size() && std::chrono::steady_clock::now() < end) {
            boost::system::error_code ec;
            sent += socket.write_some(boost::asio::buffer(bytes.data() + sent, bytes.size() - sent), ec);
            if (ec && ec != boost::asio::error::would_block) return false;
            // A full socket empties only when the server reads, and it reads in this same thread;
            // without the poll the loop would spin until the time limit.
            if (ec) server.Poll();
        }
        return sent == bytes.size();
    }

    // The client's upgrade request, then the server's answer read up to its blank line; false unless it
    // switched protocols in time.
    bool Handshake() {
        const std::string request =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: d2lyZS1jbGllbnQta2V5MDE=\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (!WriteAll(std::vector<uint8_t>(request.begin(), request.end()))) return false;
        std::string answer;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char c = 0;
        while (answer.find("\r\n\r\n") == std::string::npos) {
            if (std::chrono::steady_clock::now() >= end) return false;
            server.Poll();
            boost::system::error_code ec;
            // One byte at a time: the first frame may follow the answer at once.
            const size_t n = socket.read_some(boost::asio::buffer(&c, 1), ec);
            if (!ec && n == 1) answer += c;
            else if (ec == boost::asio::error::would_block) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else return false;
        }
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        return answer.rfind("HTTP/1.1 101", 0) == 0;
    }

    // `payload` as one masked binary frame.
    std::vector<uint8_t> Frame(const std::vector<uint8_t>& payload) {
        // Final-fragment bit 0x80 plus opcode 2, binary.
        std::vector<uint8_t> out{0x82};
        const size_t n = payload.size();
        if (n < 126) {
            // The top bit says that a mask follows; a payload of 5 bytes gives 0x85.
            out.push_back(static_cast<uint8_t>(0x80 | n));
        } else if (n <= 0xFFFF) {
            // 126 announces a 16-bit length, high byte first: 300 bytes give 0xFE 0x01 0x2C.
            out.push_back(0x80 | 126);
            out.push_back(static_cast<uint8_t>(n >> 8));
            out.push_back(static_cast<uint8_t>(n));
        } else {
            out.push_back(0x80 | 127);
            // Widened to 64 bits first, as shifting a 32-bit `size_t` by 56 would be undefined.
            for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(n) >> shift));
        }
        // Steps to a new mask for each frame; the unsigned arithmetic wraps by design.
        maskSeed = maskSeed * 1664525u + 1013904223u;
        const uint8_t mask[4] = {static_cast<uint8_t>(maskSeed >> 24), static_cast<uint8_t>(maskSeed >> 16),
                                 static_cast<uint8_t>(maskSeed >> 8), static_cast<uint8_t>(maskSeed)};
        out.insert(out.end(), mask, mask + 4);
        for (size_t i = 0; i < n; ++i) out.push_back(payload[i] ^ mask[i % 4]);
        return out;
    }

    // The data frames read so far into the inbox, whole frames only (a message may come in fragments;
    // the packets carry their own lengths); false once the server closed or sent a frame the client
    // cannot read.
    bool Unwrap() {
        for (;;) {
            if (frames.size() < 2) return true;
            const uint8_t opcode = frames[0] & 0x0F;
            if (frames[1] & 0x80) return false;  // the server never masks
            size_t at = 2;
            uint64_t n = frames[1] & 0x7F;
            const size_t extra = n == 126 ? 2 : n == 127 ? 8 : 0;
            // Nothing has been consumed yet, so the next call parses this header again from its
            // first byte.
            if (frames.size() < at + extra) return true;
            if (extra != 0) {
                n = 0;
                // Big-endian: 0x01 0x2C becomes 1 * 256 + 44 = 300, so with `at` now 4 the frame
                // needs 304 bytes.
                for (size_t i = 0; i < extra; ++i) n = (n << 8) | frames[at + i];
                at += extra;
            }
            if (frames.size() < at + n) return true;
            if (opcode == 0x8) return false;
            // Data (binary or its continuation) goes to the inbox; pings and pongs are dropped.
            if (opcode == 0x0 || opcode == 0x2) inbox.insert(inbox.end(), frames.begin() + static_cast<std::ptrdiff_t>(at),
                                                             frames.begin() + static_cast<std::ptrdiff_t>(at + n));
            frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
    }

    // One whole packet from the inbox, unframed; none while it is incomplete.
    std::optional<Package> Take(bool& broken) {
        if (inbox.size() < kHeadLen) return std::nullopt;
        const uint32_t len = ProtoBase::detail::LoadBig<uint32_t>(inbox.data() + 2);
        // The length counts the whole packet, header included. The upper bound of 16777216 stops a
        // garbled length from leaving the client waiting for bytes that never come.
        if (len < kPartLen + 10 || len > (1u << 24)) {
            broken = true;
            return std::nullopt;
        }
        if (inbox.size() < len) return std::nullopt;
        std::optional<Unframed> u = Unframe(inbox, encKey, miniKey);
        // Removes this packet only; the bytes after it belong to the next one. `len` is used here,
        // since `inbox` may hold several packets.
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
            // Moved before the key is read, since that goes through `p.body`. The key is then in
            // place for a mini package already waiting behind the login answer.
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

WireClient::WireClient(GameServerStandIn& server, std::string encKey, ServerTransport transport)
    : m_impl(std::make_unique<Impl>(server, std::move(encKey))) {
    m_impl->socket.connect({boost::asio::ip::make_address("127.0.0.1"), server.Port()});
    // Set after the blocking connect and before the handshake, whose loops rely on `would_block`
    // to get back to polling. A failed connect throws, while a failed handshake only marks the
    // client closed.
    m_impl->socket.non_blocking(true);
    m_impl->webSocket = transport == ServerTransport::WebSocket;
    if (m_impl->webSocket && !m_impl->Handshake()) m_closed = true;
}

WireClient::~WireClient() {
    boost::system::error_code ignored;
    m_impl->socket.close(ignored);
    // The server sees the close now, not in a later test.
    m_impl->server.Poll();
}

// Returns the echo number put in the head, 1 for the first call, even when the client is closed
// and nothing is written.
uint32_t WireClient::Send(uint16_t cmd, const BodyFill& fill) {
    net::CSPkg pkg;
    pkg.create(cmd);
    pkg.Head.Echo = ++m_impl->echo;
    if (fill) fill(*pkg.Body);
    std::vector<uint8_t> bytes = FrameFull(GameServerStandIn::Pack(pkg), m_impl->seq++, m_impl->encKey);
    if (m_impl->webSocket) bytes = m_impl->Frame(bytes);
    if (!m_closed && !m_impl->WriteAll(bytes)) m_closed = true;
    return pkg.Head.Echo;
}

std::optional<WireClient::Package> WireClient::Next(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::vector<uint8_t> chunk(65536);
    for (;;) {
        bool broken = false;
        // Tried before the closed and time checks, so packets that arrived ahead of a close are
        // still handed out, and a zero timeout still yields one already buffered.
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
            std::vector<uint8_t>& into = m_impl->webSocket ? m_impl->frames : m_impl->inbox;
            into.insert(into.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
            if (m_impl->webSocket && !m_impl->Unwrap()) m_closed = true;
        } else if (ec == boost::asio::error::would_block) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            // The end of the stream lands here too, as asio reports it as an error.
            m_closed = true;
        }
    }
}

// Packets with other commands move to `m_skipped` in order of arrival. That list is not searched
// here, so wait for answers in the order they come.
std::optional<WireClient::Package> WireClient::NextOf(uint16_t cmd, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        // Each wait gets only the time left, so unrelated packets cannot stretch the total.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        std::optional<Package> p = Next(left);
        if (!p) return std::nullopt;
        if (p->cmd == cmd) return p;
        m_skipped.push_back(std::move(*p));
    }
    return std::nullopt;
}

// The quiet time starts anew after each packet, so this goes on for as long as packets keep coming
// within it.
std::vector<WireClient::Package> WireClient::Drain(std::chrono::milliseconds quiet) {
    std::vector<Package> out;
    while (std::optional<Package> p = Next(quiet)) out.push_back(std::move(*p));
    return out;
}

bool WireClient::LogIn(uint32_t uin) {
    Send(net::netMacros::CS_CMD_ACT_LOGIN_REQ, [&](net::CSPkgBody& b) { b.ActLoginReq()->Uin = uin; });
    std::optional<Package> login = NextOf(net::netMacros::CS_CMD_ACT_LOGIN_RES);
    // An account without a role stops here, before any role login is sent.
    if (!login || !login->body->ActLoginRes()->IsHaveRole) return false;
    const uint64_t roleId = login->body->ActLoginRes()->UinInfo.RoleID;
    Send(net::netMacros::CS_CMD_ROLE_LOGIN_REQ, [&](net::CSPkgBody& b) { b.RoleLoginReq()->RoleID = roleId; });
    std::optional<Package> role = NextOf(net::netMacros::CS_CMD_ROLE_LOGIN_RES);
    return role && role->body->RoleLoginRes()->Result.Ret == 0;
}

// Holds until a login answer in a mini package replaces it.
void WireClient::SetMiniKey(uint32_t key) { m_impl->miniKey = key; }

}  // namespace StandIn
