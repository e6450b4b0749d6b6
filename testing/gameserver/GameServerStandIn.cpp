/*
 * Runs a game server on the loopback interface inside the calling process, over plain TCP or
 * WebSocket. Its completion handlers run on the caller's thread when Poll, or the destructor,
 * polls the io_context. Bytes a Connection reads go to Consume, which cuts, decrypts and checks
 * packets, then to Dispatch, which applies a scripted action or runs the registered handler on a
 * RequestImpl. Answers and pushes are packed, framed with the connection's sequence number and
 * queued in its outbox, or held in a delayed list that Poll flushes. Impl owns what the
 * connections share: the role store, the keys, the scripts, the clock and bounded histories of
 * packets, errors and log lines.
 */
#include "testing/gameserver/GameServerStandIn.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "core/codec/PbBytes.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "net/crypto/FastXXTEA.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PacketFraming.h"
#include "testing/gameserver/RoleStore.h"
#include "testing/gameserver/StandInTables.h"

namespace StandIn {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using ProtoBase::detail::LoadBig;
using ProtoBase::detail::StoreBig;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Bounds both directions: PackAny packs into a buffer of this size, and Consume refuses a length
// field that reaches it.
constexpr size_t kMaxPacket = GameServerStandIn::kMaxPacketBytes;
// How long a failed accept waits before the next.
constexpr std::chrono::milliseconds kAcceptRetry{10};
// How long a WebSocket's close waits for the peer's close frame.
constexpr std::chrono::milliseconds kCloseWait{1000};

// The number stands alone when CommandName has no name for it.
std::string CommandText(uint16_t cmd) {
    const char* name = net::netMacrosInfo::CommandName(cmd);
    return std::to_string(cmd) + (name ? std::string(" ") + name : std::string());
}

// Both package kinds pack alike; empty when the package does not fit.
template <class Pkg>
std::vector<uint8_t> PackAny(Pkg& pkg) {
    // Packs into a buffer of the largest size, then cuts it to what was written. An empty result
    // is how a failed pack reaches Impl::Send, which reports it instead of framing it.
    std::vector<uint8_t> bytes(kMaxPacket);
    ProtoBase::PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    if (pkg.pack(writer, 0, stack) != 0) return {};
    bytes.resize(static_cast<size_t>(writer.getUsedSize()));
    return bytes;
}

// What an entry counts towards Recent's byte bound: its payload, not the object around it. These
// stand before Recent because, for a std::string, the template finds just the overloads visible at
// its definition.
size_t BytesOf(const std::string& line) { return line.size(); }
size_t BytesOf(const GameServerStandIn::Received& r) { return r.package.size(); }

// The most recent entries within a count and a byte bound; the newest is always kept.
template <class T>
class Recent {
public:
    Recent(size_t maxCount, size_t maxBytes) : m_maxCount(maxCount), m_maxBytes(maxBytes) {}

    // The entry as kept; it stays until a later one pushes it out.
    const T& Add(T entry) {
        // Counted before the move, which would leave the entry empty.
        m_bytes += BytesOf(entry);
        m_entries.push_back(std::move(entry));
        ++m_added;
        // With a bound of 100 bytes, an entry of 60 followed by one of 50 makes 110, so the first
        // goes and 50 remain. A single entry of 200 stays, since the loop stops at one entry.
        while (m_entries.size() > 1 && (m_entries.size() > m_maxCount || m_bytes > m_maxBytes)) {
            m_bytes -= BytesOf(m_entries.front());
            m_entries.pop_front();
        }
        // A deque keeps references to its other elements through push_back and pop_front, so
        // Consume can hand this one to Dispatch and then to onPacket.
        return m_entries.back();
    }
    const std::deque<T>& Entries() const { return m_entries; }
    // Counts every entry added, those pushed out included, so it does not fall as the deque is
    // trimmed.
    size_t Added() const { return m_added; }

private:
    size_t m_maxCount, m_maxBytes;
    std::deque<T> m_entries;
    // The sum of BytesOf over m_entries; Add changes both together.
    size_t m_bytes = 0;
    size_t m_added = 0;
};

}  // namespace

// Connections and the accept handlers keep a raw pointer to this object, so their operations have
// to end before it goes; the destructor polls for that.
struct GameServerStandIn::Impl {
    // One peer. The handlers of its reads and writes hold a shared_ptr to it, so it outlives them
    // even after the server drops it from its list. It has to be made with make_shared, as Start
    // calls shared_from_this.
    struct Connection : std::enable_shared_from_this<Connection> {
        // Set by Accept before Start, which reads the options through it.
        Impl* server = nullptr;
        // Begins as a TCP socket; for the WebSocket transport Accept replaces it before Start, and
        // it keeps that kind from then on.
        std::variant<tcp::socket, websocket::stream<beast::tcp_stream>> stream;
        // Bytes read and not yet taken by Consume; the beginning of an unfinished packet waits
        // here between reads.
        std::vector<uint8_t> inbox;
        // The target of the one read under way. Took copies the bytes out before it starts the
        // next read.
        std::array<uint8_t, 65536> readChunk{};
        // Framed messages in sending order. The front is the one being written and stays in place
        // until its write ends, because asio reads straight from it; push_back on a deque does not
        // move it.
        std::deque<std::vector<uint8_t>> outbox;
        // The bytes in the outbox; past kUnsentBytesKept the peer is taken to read nothing.
        size_t unsent = 0;
        // Set when the outbox bound is passed. Until the posted Cut runs, further sends are
        // dropped.
        bool overflowed = false;
        // One write at a time: asio forbids a second async_write on a stream before the first is
        // done, as their bytes could mix.
        bool writing = false;
        // Turned off by Leave, or by the server's destructor. Handlers that finish later check it
        // and do nothing more.
        bool open = true;
        // Looked at when a write empties the outbox; see CloseConnectionAfterSends.
        bool closeWhenSent = false;
        // Runs while the connection owes a packet: from its accept to its first whole packet, and
        // while a packet it began is unfinished. Each arming has its number, so a wait that ended
        // just before the packet came cuts nothing.
        asio::steady_timer packetDue;
        // True while packetDue is armed for a packet that has not come yet.
        bool packetOwed = false;
        // Raised by each arming and each settling, so a handler holding an older number knows its
        // wait is over.
        uint64_t packetDueArming = 0;
        // While this is 0 the first packet is still owed, even with an empty inbox.
        size_t wholePackets = 0;
        // The number of the next frame to this peer, shared by full and mini frames; it wraps to 0
        // after 65535.
        uint16_t seq = 0;
        // The account of the 2001 and the role logged in on this connection.
        uint32_t uin = 0;
        // 0 while no role is in game on this connection.
        uint64_t roleId = 0;
        // The bag as this connection's client last got it, by GID, for the bag's change pushes.
        std::map<uint32_t, BagItem> sentBag;
        // The heroes as it last got them, for the partial hero records.
        std::map<uint32_t, HeroEntry> sentHeroes;

        Connection(tcp::socket socket, asio::io_context& io) : stream(std::move(socket)), packetDue(io) {}

        bool IsWebSocket() const { return std::holds_alternative<websocket::stream<beast::tcp_stream>>(stream); }

        void Start() {
            // Armed before the WebSocket handshake, so a peer that stalls in the handshake is cut
            // by the same time-out.
            OwePacket();
            auto self = shared_from_this();
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                ws->binary(true);
                ws->async_accept([self](const beast::error_code& ec) {
                    // No WebSocket to close: the socket goes at once.
                    if (ec) return self->Cut();
                    // A closing handshake the peer leaves unanswered ends with the socket.
                    websocket::stream_base::timeout limits{};
                    limits.handshake_timeout = kCloseWait;
                    // The stream sets no idle limit of its own: a quiet client stays connected,
                    // and packetDue limits it while it owes a packet.
                    limits.idle_timeout = websocket::stream_base::none();
                    limits.keep_alive_pings = false;
                    std::get<websocket::stream<beast::tcp_stream>>(self->stream).set_option(limits);
                    self->Read();
                });
                return;
            }
            Read();
        }

        // Starts the packet time-out, unless it runs already for the packet owed now.
        void OwePacket() {
            const std::chrono::milliseconds timeout = server->options.packetTimeout;
            // A time-out of 0 or less turns the check off. While a packet is owed the first
            // deadline stands, so a peer sending it in small pieces gains no time: with 500 ms and
            // a packet begun at 0, bytes at 400 ms still leave the end at 500 ms.
            if (timeout.count() <= 0 || packetOwed) return;
            packetOwed = true;
            const uint64_t arming = ++packetDueArming;
            packetDue.expires_after(timeout);
            // Held weakly: an ended connection goes once its socket's operations are done.
            packetDue.async_wait([weak = weak_from_this(), timeout, arming](const boost::system::error_code& ec) {
                auto c = weak.lock();
                // A cancelled wait comes with an error. One that had already expired when it was
                // cancelled comes without, and the arming number catches that case.
                if (ec || !c || !c->open || !c->packetOwed || c->packetDueArming != arming) return;
                const std::string ms = std::to_string(timeout.count()) + " ms";
                c->server->Log(c->wholePackets == 0 ? "a connection sent no packet in its first " + ms + "; closed"
                                                    : "a connection left a packet unfinished for " + ms + "; closed");
                c->Cut();
            });
        }

        // Ends the current wait. If arming 1 has expired and its handler is queued, the number
        // becomes 2 here, and the handler finds 1 out of date and cuts nothing.
        void PacketsSettled() {
            if (!packetOwed) return;
            packetOwed = false;
            ++packetDueArming;
            packetDue.cancel();
        }

        // After the packets read so far were taken: the time-out runs while a packet is owed.
        void Took(size_t n) {
            inbox.insert(inbox.end(), readChunk.begin(), readChunk.begin() + static_cast<std::ptrdiff_t>(n));
            // Compared after Consume to see whether this read finished a packet.
            const size_t before = wholePackets;
            server->Consume(*this);
            // A bad packet or a handler may have closed the connection inside Consume; no timer or
            // read may start then.
            if (!open) return;
            // A packet finished and the next begun: its time starts now.
            if (wholePackets != before && !inbox.empty()) PacketsSettled();
            // After its first whole packet a client may stay silent without limit, but a part of a
            // packet in the inbox is owed to its end. With 500 ms, a read at 400 ms that ends one
            // packet and brings 3 bytes of the next moves the deadline to 900 ms.
            if (wholePackets == 0 || !inbox.empty()) {
                OwePacket();
            } else {
                PacketsSettled();
            }
            // The next read starts here, after the chunk was copied, so there is one read at a
            // time.
            Read();
        }

        void Read() {
            if (!open) return;
            auto self = shared_from_this();
            // A message is read as it comes, like the TCP stream: a packet's head is checked before
            // the rest of its message is read.
            auto took = [self](const boost::system::error_code& ec, size_t n) {
                // The peer's end of stream comes as an error too, so this is also the usual way a
                // connection ends.
                if (ec) return self->Close();
                self->Took(n);
            };
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                // Delivers whatever part of a message has arrived. Message borders carry no
                // meaning here: the packet's own length field decides where it ends.
                ws->async_read_some(asio::buffer(readChunk), took);
            } else {
                std::get<tcp::socket>(stream).async_read_some(asio::buffer(readChunk), took);
            }
        }

        // Takes bytes that are framed already and queues them; the order of calls is the order on
        // the wire.
        void Send(std::vector<uint8_t> bytes) {
            if (!open || overflowed) return;
            // The message being written still counts. If the bound were 1000 with 900 waiting, 100
            // more bytes would be queued and 101 would overflow.
            if (unsent + bytes.size() > kUnsentBytesKept) {
                overflowed = true;
                server->Error("a connection left " + std::to_string(unsent) + " bytes unread; closed");
                // Cut after the work under way (a handler's answer, say), not within it.
                asio::post(server->io, [self = shared_from_this()] { self->Cut(); });
                return;
            }
            unsent += bytes.size();
            outbox.push_back(std::move(bytes));
            Write();
        }

        // Starts the front message unless one is under way; the completion handler calls it again,
        // so the queue drains by itself.
        void Write() {
            if (writing || outbox.empty() || !open) return;
            writing = true;
            auto self = shared_from_this();
            auto done = [self](const boost::system::error_code& ec, size_t) {
                self->writing = false;
                if (ec) {
                    // The write is over and its buffer free, so the whole outbox can go before
                    // Close.
                    self->outbox.clear();
                    return self->Close();
                }
                // Leave keeps the message under way and sets unsent to its size, so this
                // subtraction also holds for a write that ends after the connection left.
                self->unsent -= self->outbox.front().size();
                self->outbox.pop_front();
                if (self->outbox.empty() && self->closeWhenSent) return self->Close();
                self->Write();
            };
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                ws->async_write(asio::buffer(outbox.front()), done);
            } else {
                // The composed async_write goes on until the whole buffer is sent or an error
                // comes, so done does not see a partial write.
                asio::async_write(std::get<tcp::socket>(stream), asio::buffer(outbox.front()), done);
            }
        }

        // Closes the socket at once, whatever is under way on it (a WebSocket handshake included).
        void Cut() {
            // Does nothing on a connection that has ended already, so a Cut after a Close leaves
            // the closing handshake to its own time-out.
            if (!Leave()) return;
            boost::system::error_code ignored;
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                // Closing the socket underneath makes the pending operations end with an error;
                // their handlers then release the connection.
                beast::get_lowest_layer(*ws).socket().close(ignored);
            } else {
                std::get<tcp::socket>(stream).close(ignored);
            }
        }

        // The orderly end: a WebSocket gets a close frame, and TCP is shut down in both directions
        // before it is closed.
        void Close() {
            if (!Leave()) return;
            boost::system::error_code ignored;
            if (auto* ws = std::get_if<websocket::stream<beast::tcp_stream>>(&stream)) {
                auto self = shared_from_this();
                // Holding self keeps the stream alive until the handshake ends. The result needs
                // no handling, as Leave has done the bookkeeping.
                ws->async_close(websocket::close_code::normal, [self](const beast::error_code&) {});
            } else {
                auto& s = std::get<tcp::socket>(stream);
                s.shutdown(tcp::socket::shutdown_both, ignored);
                s.close(ignored);
            }
        }

        // The connection's end for the server; false when it had ended already.
        bool Leave() {
            if (!open) return false;
            // Set before the server is told, so ConnectionOf no longer finds this connection and a
            // nested Close or Cut returns at once.
            open = false;
            PacketsSettled();
            // What waited to be sent goes now; a write under way keeps its buffer to its end.
            outbox.erase(outbox.begin() + (writing && !outbox.empty() ? 1 : 0), outbox.end());
            // Matches the outbox after the erase: the size of the message still being written, or
            // 0.
            unsent = outbox.empty() ? 0 : outbox.front().size();
            // Has to come before OnLeave, which clears the roleId that OnDrop records.
            server->OnDrop(*this);
            server->OnLeave(*this);
            return true;
        }
    };

    class RequestImpl;

    // A framed message waiting for its time. The weak pointer does not keep an ended connection
    // alive; its message is then dropped.
    struct Delayed {
        std::weak_ptr<Connection> connection;
        SteadyClock::time_point due;
        std::vector<uint8_t> bytes;
    };

    Options options;
    // Declared before the acceptor, the timers and the connections: members are destroyed in
    // reverse order, so these go before the context they work on.
    asio::io_context io;
    // Without this, a poll that runs out of work would stop the context, and later polls would do
    // nothing until a restart.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptRetry{io};
    // Set while accepts fail, so a run of failures is logged once.
    bool acceptFailing = false;
    // Every open connection; an ended one goes at the next accept, once no operation holds it.
    std::vector<std::shared_ptr<Connection>> connections;
    size_t accepted = 0;
    Recent<Received> packets{kPacketsKept, kPacketBytesKept};
    Recent<std::string> errors{kLinesKept, kLineBytesKept};
    Recent<std::string> logLines{kLinesKept, kLineBytesKept};
    std::function<void(const Received&)> onPacket;
    // The words of options.encKey, made once in the constructor for decrypting full packets;
    // framing uses encKey itself.
    std::vector<uint32_t> key;
    // The 4-byte key: zero until a login answer hands one out, then kept for later connections, as
    // the client keeps it.
    uint32_t simpleKey = 0;
    RoleStore roles;
    // Filled in the constructor, once the options name the directory.
    std::unique_ptr<StandInTables> tables;
    HandlerRegistry registry;
    // By request command, one script each; a new one replaces the old.
    std::map<uint16_t, Scripted> scripts;
    // In order of queuing, not of due time, so FlushDelayed looks at every entry.
    std::deque<Delayed> delayed;
    // One object per feature name, shared by the requests of every connection.
    nlohmann::json serverState = nlohmann::json::object();
    // A value other than 0 holds the clock still at that second; 0 lets it run with clockOffset.
    uint32_t serverTime = 0;
    // Added to the real clock: a clock that runs from a chosen second.
    int64_t clockOffset = 0;
    // The latest second the roles file's roles were kept at: the clock never stands before it, so a
    // role's clock does not run backwards from one run to the next (a run on a still clock after one
    // on the real clock, or the other way round).
    uint32_t keptUntil = 0;
    // By account: the role of its connection that was lost in game.
    std::map<uint32_t, uint64_t> droppedRoles;

    // With serverTime 0, a real clock at 1000 and an offset of 500, this gives 1500. If keptUntil
    // is 2000 it gives 2000 until the running clock has passed that. The upper bound comes last,
    // so it holds over keptUntil as well.
    uint32_t Now() const {
        std::time_t now = serverTime;
        if (now == 0) now = static_cast<std::time_t>(std::time(nullptr) + clockOffset);
        if (now < static_cast<std::time_t>(keptUntil)) now = keptUntil;
        return now > static_cast<std::time_t>(kLatestServerTime) ? kLatestServerTime : static_cast<uint32_t>(now);
    }

    void Log(const std::string& line) {
        logLines.Add(line);
        if (options.logSink) options.logSink(line);
    }

    // Puts the line into both histories, so an error also shows among the log lines.
    void Error(const std::string& line) {
        errors.Add(line);
        Log(line);
    }

    // Moves each role's clock up to the present, not back, before writing. The next run takes its
    // keptUntil from these clocks.
    void SaveRoles() {
        const uint32_t now = Now();
        for (const auto& [uin, role] : roles.All())
            if (PlayerModel* p = roles.ByUin(uin); p != nullptr && p->clock < now) p->clock = now;
        std::vector<std::string> problems;
        roles.Save(problems);
        // A failed save is reported and the roles in memory stay as they are.
        for (const std::string& p : problems) Error(p);
    }

    // A connection lost while in game: its role is resumed by the account's next reconnect login, as
    // the client then sends no role login.
    void OnDrop(const Connection& c) {
        // Leave calls this, a logout does not: LeaveRole has already cleared roleId when the
        // connection later ends, so a role that logged out is not kept for resuming.
        if (c.roleId != 0 && c.uin != 0) droppedRoles[c.uin] = c.roleId;
    }

    // A role that leaves (logout or a dropped connection) has logged in before from now on.
    void OnLeave(Connection& c) {
        // Makes a second call harmless, as when a connection closes after its logout.
        if (c.roleId == 0) return;
        if (PlayerModel* p = roles.ByRoleId(c.roleId)) p->lastLogoutTime = Now();
        c.roleId = 0;
        c.sentBag.clear();
        c.sentHeroes.clear();
        SaveRoles();
    }

    // The package framed for one connection, sent now or when a delay is over.
    void Send(Connection& c, const std::vector<uint8_t>& package, bool mini, uint32_t miniKey,
              std::optional<SteadyClock::time_point> due = std::nullopt) {
        // Checked before the sequence number is taken, so a package that failed to pack leaves no
        // gap in the numbers.
        if (package.empty()) return Error("a package of the server does not pack");
        // The number is taken at framing, not at sending. If a delayed answer takes 5 and a push
        // sent meanwhile takes 6, frame 6 reaches the client first.
        std::vector<uint8_t> bytes = Frame(package, c.seq++, mini, miniKey);
        if (due) {
            delayed.push_back({c.weak_from_this(), *due, std::move(bytes)});
            return;
        }
        c.Send(std::move(bytes));
    }

    // An answer carries the request's echo, a push 0. An empty fill leaves the body as create(cmd)
    // made it.
    std::vector<uint8_t> Package(int32_t cmd, uint32_t echo, const BodyFill& fill) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(cmd);
        pkg->Head.Echo = echo;
        if (fill) fill(*pkg->Body);
        return Pack(*pkg);
    }

    // Sends the messages whose time has come in the order they were queued. An answer and its
    // pushes share one due time, so they keep their order.
    void FlushDelayed() {
        const SteadyClock::time_point now = SteadyClock::now();
        for (auto it = delayed.begin(); it != delayed.end();) {
            if (it->due > now) {
                ++it;
                continue;
            }
            // A connection that is gone gets nothing; one that has ended but is still held drops
            // the message in its own Send.
            if (auto c = it->connection.lock()) c->Send(std::move(it->bytes));
            it = delayed.erase(it);
        }
    }

    // The pushes of the changed parts of a logged-in role to its connection.
    void PushChanges(Connection& c, uint32_t parts, std::optional<SteadyClock::time_point> due) {
        // Without a role in game, or without changed parts, nothing is sent.
        PlayerModel* p = c.roleId != 0 ? roles.ByRoleId(c.roleId) : nullptr;
        if (p == nullptr || parts == 0) return;
        using namespace ModelPart;
        // The parts that travel together in the role data package; the bag joins it below, while
        // currencies, heroes and the fight plan have packages of their own. A change of kBase and
        // kHeroes thus sends two packages.
        const uint32_t roleParts = parts & (kBase | kLevels | kStages | kFashion);
        auto dirty = std::make_unique<net::CSPkg>();
        dirty->create(net::netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY);
        net::CSRoleData& data = dirty->Body->NotifyRoleDataDirty()->RoleData;
        FillRoleData(*p, roleParts, data);
        bool send = roleParts != 0;
        if (parts & kBag) {
            // False when the bag holds nothing new against sentBag; a bag-only change then sends
            // no role data package.
            if (FillBagChanges(*p, c.sentBag, data.BagData)) {
                data.HaveBagData = 1;
                send = true;
            }
            // Replaced after the comparison, which needs the old snapshot.
            c.sentBag = BagSnapshot(*p);
        }
        if (send) Send(c, Pack(*dirty), false, 0, due);
        if (parts & kCurrencies) {
            Send(c, Package(net::netMacros::CS_CMD_NOTIFY_CURRENCY_DATA, 0,
                            [&](net::CSPkgBody& b) { FillCurrencyData(*p, *b.NotifyCurrencyData()); }),
                 false, 0, due);
        }
        if (parts & kHeroes) {
            Send(c, Package(net::netMacros::CS_CMD_HERO_DATA, 0,
                            [&](net::CSPkgBody& b) { FillHeroChanges(*p, c.sentHeroes, *b.HeroData()); }),
                 false, 0, due);
            // Package has run the fill by now, so the comparison saw the old snapshot. With a
            // delay the heroes count as sent already, which fits as later pushes follow in order.
            c.sentHeroes = HeroSnapshot(*p);
        }
        if (parts & kHeroPlan) {
            Send(c, Package(net::netMacros::CS_CMD_FIGHT_PLAN_DATA, 0,
                            [&](net::CSPkgBody& b) { FillFightPlanData(*p, *b.FightPlanData()); }),
                 false, 0, due);
        }
    }

    // Sends the logout notice with its reason; the connection stays open and the role stays in
    // game.
    void Kick(Connection& c, int32_t reason, const std::string& text, std::optional<SteadyClock::time_point> due) {
        Send(c, Package(net::netMacros::CS_CMD_ACT_LOGOUT_RES, 0,
                        [&](net::CSPkgBody& body) {
                            body.ActLogoutRes()->GameReason = reason;
                            body.ActLogoutRes()->GameReasonStr = text;
                        }),
             false, 0, due);
    }

    // Keeps one accept pending: each completion starts the next, at once after a success or by
    // acceptRetry after a failure.
    void Accept() {
        acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
            if (ec) {
                // The destructor closes the acceptor; this return ends the chain.
                if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
                // Out of descriptors, or a connection reset before it was taken: the listener stays.
                if (!acceptFailing) Log("accept failed: " + ec.message() + "; accepting again");
                acceptFailing = true;
                acceptRetry.expires_after(kAcceptRetry);
                acceptRetry.async_wait([this](const boost::system::error_code& waited) {
                    if (!waited) Accept();
                });
                return;
            }
            acceptFailing = false;
            // Small packets go out at once; tests pump a bounded number of frames.
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            std::shared_ptr<Connection> c;
            if (options.transport == Transport::WebSocket) {
                // The constructor takes a TCP socket, so an unused one fills the place until the
                // WebSocket stream is built around the accepted socket.
                c = std::make_shared<Connection>(tcp::socket(io), io);
                c->stream.emplace<websocket::stream<beast::tcp_stream>>(std::move(socket));
            } else {
                c = std::make_shared<Connection>(std::move(socket), io);
            }
            c->server = this;
            // Ended connections are not kept: each holds a read buffer of its own.
            std::erase_if(connections, [](const std::shared_ptr<Connection>& e) { return !e->open && e.use_count() == 1; });
            // Listed before Start, so the server already knows the connection if anything ends it.
            connections.push_back(c);
            ++accepted;
            c->Start();
            Accept();
        });
    }

    // The most recently accepted connection, or null once that one has ended, even if an older one
    // is still open.
    Connection* Last() {
        if (connections.empty() || !connections.back()->open) return nullptr;
        return connections.back().get();
    }

    Connection* ConnectionOf(uint64_t roleId) {
        for (auto& c : connections) {
            if (c->open && c->roleId == roleId) return c.get();
        }
        return nullptr;
    }

    // miniKey counts for mini frames alone; a full frame is made with options.encKey.
    std::vector<uint8_t> Frame(const std::vector<uint8_t>& pkg, uint16_t seq, bool mini, uint32_t miniKey) const {
        return mini ? StandIn::FrameMini(pkg, seq, miniKey) : StandIn::FrameFull(pkg, seq, options.encKey);
    }

    // Ends the connection on a malformed packet: after a bad head nothing tells where the next
    // packet begins.
    void Fail(Connection& c, std::string error) {
        errors.Add(std::move(error));
        c.Close();
    }

    // Takes the whole packets from the inbox, as one read may bring several, and leaves an
    // unfinished one. open is checked each round because a handler may close the connection.
    void Consume(Connection& c) {
        while (c.open && c.inbox.size() >= kHeadLen) {
            // The head is big-endian: the magic at 0, the length at 2, the checksum at 6 and the
            // sequence number at 10.
            const uint16_t magic = LoadBig<uint16_t>(c.inbox.data());
            const uint32_t len = LoadBig<uint32_t>(c.inbox.data() + 2);
            if (magic != kFullMagic && magic != kMiniMagic) return Fail(c, "bad magic " + std::to_string(magic));
            // len counts the whole packet, head included. It is checked before the wait for the
            // rest, so a wrong length is refused at once rather than letting the inbox grow
            // towards it.
            if (len < kPartLen + 1 || len >= kMaxPacket) return Fail(c, "bad length " + std::to_string(len));
            // Not all there yet: the bytes stay in the inbox and the head is read again after the
            // next read.
            if (c.inbox.size() < len) return;
            // A copy of its own, since decryption below works in place.
            std::vector<uint8_t> packet(c.inbox.begin(), c.inbox.begin() + len);
            c.inbox.erase(c.inbox.begin(), c.inbox.begin() + len);
            const bool mini = magic == kMiniMagic;
            const size_t bodyLen = len - kHeadLen;
            if (mini) {
                if (bodyLen % 4 != 0) return Fail(c, "bad mini body length");
                // simpleKey belongs to the server, not the connection, so a change through
                // SetMiniKey counts for the mini packets of every connection.
                Xor(packet.data() + kHeadLen, bodyLen, simpleKey);
            } else {
                WukGame::FastXXTEA::DexxV2(std::span(packet), static_cast<int32_t>(kHeadLen),
                                           static_cast<int32_t>(bodyLen), key);
            }
            // The command at kPartLen + 2 and the package length at kPartLen + 4 are read next;
            // ten bytes cover both.
            if (len < kPartLen + 10) return Fail(c, "packet too short");
            const uint32_t inner = LoadBig<uint32_t>(packet.data() + kPartLen + 4);
            // Added in 64 bits: an inner of 4294967295 would wrap around in 32 bits and pass. A
            // smaller inner is fine, and the bytes after the package are left out.
            if (static_cast<uint64_t>(inner) + kPartLen > len) return Fail(c, "package longer than packet");
            Received r;
            r.mini = mini;
            // Recorded for the caller; the order of the client's numbers is not checked.
            r.seq = LoadBig<uint16_t>(packet.data() + 10);
            r.cmd = LoadBig<uint16_t>(packet.data() + kPartLen + 2);
            r.package.assign(packet.begin() + kPartLen, packet.begin() + kPartLen + inner);
            // Taken over the decrypted package without the bytes after it, so a packet decrypted
            // with the wrong key normally ends here.
            if (LoadBig<uint32_t>(packet.data() + 6) != Crc(r.package.data(), r.package.size())) {
                return Fail(c, "crc mismatch");
            }
            // The echo lies at offset 10 of a full package's head; a mini package, or one shorter
            // than the head, keeps the default.
            if (!mini && inner >= net::CSPkg::kHeadSize) r.echo = LoadBig<uint32_t>(r.package.data() + 10);
            ++c.wholePackets;
            // Recorded before it is handled, so Packets() already holds the request while its
            // handler runs; onPacket hears of it after the handling.
            const Received& kept = packets.Add(std::move(r));
            Dispatch(c, kept);
            if (onPacket) onPacket(kept);
        }
    }

    // Defined after RequestImpl, whose complete type it needs.
    void Dispatch(Connection& c, const Received& r);

    // A role of a seed file and where it stands there, for its errors.
    struct Seed {
        uint32_t uin = 0;
        // Points into the caller's JSON, which has to live until SeedRoles returns.
        const nlohmann::json* role = nullptr;
        std::string where;
    };

    // The member of the role's friend lists (its friends, applicants and those it blocks) that names the
    // role itself; empty when none does.
    static std::string SelfNamedFriend(const PlayerModel& model) {
        const nlohmann::json* friends = model.FindFeature("friends");
        if (friends == nullptr) return {};
        for (const char* list : {"friends", "applies", "black"}) {
            const auto it = friends->find(list);
            // A missing list, or one that is not an array, names nobody.
            if (it == friends->end() || !it->is_array()) continue;
            for (size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& id = (*it)[i];
                // Entries that are not unsigned numbers are passed over. A match at the third
                // applicant gives "features.friends.applies[2]".
                if (id.is_number_unsigned() && id.get<uint64_t>() == model.roleId)
                    return std::string("features.friends.") + list + "[" + std::to_string(i) + "]";
            }
        }
        return {};
    }

    // Reads every role before it seeds any: a uin, role id or name twice among them, a role its own
    // friend lists name, or a role id or name of another account's role in the store, refuses them
    // all. An account with a role keeps it.
    bool SeedRoles(const std::vector<Seed>& seeds, std::string& error) {
        // Collected here and put into the store after the last check, so a refused set leaves the
        // store as it was.
        std::vector<PlayerModel> models;
        std::vector<std::string> kept;
        std::map<uint32_t, std::string> uins;
        std::map<uint64_t, std::string> ids;
        std::map<std::string, std::string> names;
        for (const Seed& seed : seeds) {
            // emplace returns the earlier entry when the uin is there already, so the error can
            // name both places.
            if (auto [at, added] = uins.emplace(seed.uin, seed.where); !added) {
                error = seed.where + ": the uin is " + at->second + "'s too";
                return false;
            }
            std::optional<PlayerModel> model;
            try {
                model = PlayerModel::FromJson(seed.uin, *seed.role);
            } catch (const RoleFieldError& e) {
                error = seed.where + ": " + e.what();
                return false;
            }
            if (model->roleId == 0) {
                error = seed.where + ": the role has no role_id";
                return false;
            }
            if (const std::string self = SelfNamedFriend(*model); !self.empty()) {
                error = seed.where + ": " + self + " names the role itself";
                return false;
            }
            const std::string id = std::to_string(model->roleId);
            if (auto [at, added] = ids.emplace(model->roleId, seed.where); !added) {
                error = seed.where + ": role_id " + id + " is " + at->second + "'s too";
                return false;
            }
            // Roles without a name may repeat; two with the same name may not.
            if (auto [at, added] = names.emplace(model->name, seed.where); !model->name.empty() && !added) {
                error = seed.where + ": name \"" + model->name + "\" is " + at->second + "'s too";
                return false;
            }
            // Comes after the checks among the seeds, so a duplicate is refused even for an
            // account that keeps its role. It comes before the checks against the store, where the
            // account's own role could otherwise count as the conflict.
            if (roles.ByUin(seed.uin) != nullptr) {
                kept.push_back(seed.where);
                continue;
            }
            if (const PlayerModel* other = roles.ByRoleId(model->roleId)) {
                error = seed.where + ": role_id " + id + " is the role of account " + std::to_string(other->uin) + " already";
                return false;
            }
            if (!model->name.empty() && roles.NameTaken(model->name)) {
                error = seed.where + ": name \"" + model->name + "\" is another account's role's already";
                return false;
            }
            models.push_back(std::move(*model));
        }
        // Logged once the whole set has passed, so a refused set leaves no such note.
        for (const std::string& where : kept) Log(where + " has a role already; it is kept and the seed file's is not used");
        for (PlayerModel& model : models) {
            Log("seeded the role of account " + std::to_string(model.uin));
            roles.Put(std::move(model));
        }
        if (!models.empty()) SaveRoles();
        return true;
    }
};

// One request on its way through a handler; see Request in ServerHandlers.h.
class GameServerStandIn::Impl::RequestImpl final : public Request {
public:
    // Keeps references to all four arguments, so it may live no longer than the call that makes
    // it.
    RequestImpl(Impl& server, Connection& c, const net::CSPkg& pkg, const Received& r)
        : m_server(server), m_c(c), m_pkg(pkg), m_r(r) {}

    void DelayBy(std::chrono::milliseconds delay) {
        // Fixes one moment for everything this request sends on its own connection, counted from
        // here and not from the answer.
        if (delay.count() > 0) m_due = SteadyClock::now() + delay;
    }
    // The pushes still owed, and the save, once the handler is done.
    void Finish() { FlushChanges(); }
    // Tells Dispatch whether a refusal may still be sent after a handler threw.
    bool Answered() const { return m_answered; }

    const net::CSPkg& Pkg() const override { return m_pkg; }
    uint16_t Cmd() const override { return m_r.cmd; }
    uint32_t Echo() const override { return m_r.echo; }
    uint32_t Uin() const override { return m_c.uin; }
    void SetUin(uint32_t uin) override { m_c.uin = uin; }
    // Looked up on each call, so it follows EnterRole and LeaveRole within one request.
    PlayerModel* Player() override { return m_c.roleId != 0 ? m_server.roles.ByRoleId(m_c.roleId) : nullptr; }
    // The account's stored role, whether it is in game or not.
    PlayerModel* AccountRole() override { return m_c.uin != 0 ? m_server.roles.ByUin(m_c.uin) : nullptr; }
    void EnterRole(uint64_t roleId) override {
        // A role that enters again is no longer waiting to be resumed.
        m_server.droppedRoles.erase(m_c.uin);
        m_c.roleId = roleId;
        PlayerModel* p = Player();
        // Later bag and hero pushes carry the differences from the role as it stands now.
        m_c.sentBag = p ? BagSnapshot(*p) : std::map<uint32_t, BagItem>{};
        m_c.sentHeroes = p ? HeroSnapshot(*p) : std::map<uint32_t, HeroEntry>{};
    }
    bool ResumeRole() override {
        const auto it = m_server.droppedRoles.find(m_c.uin);
        if (m_c.uin == 0 || it == m_server.droppedRoles.end()) return false;
        // Copied out first, because EnterRole erases the entry that it points to.
        const uint64_t roleId = it->second;
        if (m_server.roles.ByRoleId(roleId) == nullptr) return false;
        EnterRole(roleId);
        return true;
    }
    void LeaveRole() override {
        // Before OnLeave, which clears roleId: PushChanges would find no role afterwards and send
        // nothing.
        FlushChanges();
        m_server.OnLeave(m_c);
    }
    RoleStore& Roles() override { return m_server.roles; }
    const StandInTables& Tables() const override { return *m_server.tables; }
    const ServerOptions& Options() const override { return m_server.options; }
    nlohmann::json& ServerState(const std::string& feature) override {
        // operator[] makes a null value for a new feature; it becomes an object here, so handlers
        // can set members on it.
        nlohmann::json& state = m_server.serverState[feature];
        if (!state.is_object()) state = nlohmann::json::object();
        return state;
    }
    uint32_t Now() const override { return m_server.Now(); }

    void Reply(const BodyFill& fill) override { Reply(HandlerRegistry::AnswerOf(m_r.cmd), fill); }
    void Reply(int32_t cmd, const BodyFill& fill) override {
        if (cmd == 0) return m_server.Error("request " + CommandText(m_r.cmd) + " has no answer command");
        // Goes first, so the client has the changed role data before the answer to its request.
        FlushChanges();
        // The request is answered once its answer is made: a fill that throws on the role's state
        // leaves it to be refused.
        const std::vector<uint8_t> package = m_server.Package(cmd, m_r.echo, fill);
        m_answered = true;
        m_server.Send(m_c, package, false, 0, m_due);
    }
    void ReplyResult(int32_t ret) override {
        const uint16_t answer = HandlerRegistry::AnswerOf(m_r.cmd);
        if (answer == 0) return m_server.Error("request " + CommandText(m_r.cmd) + " has no answer to carry a result");
        // The result is set where the answer has a field for it; otherwise the answer goes out
        // without one.
        Reply(answer, [&](net::CSPkgBody& body) {
            if (net::ProtoResult* result = HandlerRegistry::AnswerResult(m_r.cmd, body)) result->Ret = ret;
        });
    }
    // The caller chooses frameKey, so an answer can go out under one key while SetMiniKey stores
    // another.
    void ReplyMini(int32_t cmd, const BodyFill& fill, uint32_t frameKey) override {
        FlushChanges();
        auto pkg = std::make_unique<net::CSMiniPkg>();
        pkg->create(cmd);
        if (fill) fill(*pkg->Body);
        m_answered = true;
        m_server.Send(m_c, Pack(*pkg), true, frameKey, m_due);
    }
    uint32_t MiniKey() const override { return m_server.simpleKey; }
    void SetMiniKey(uint32_t key) override { m_server.simpleKey = key; }
    // Sent at once without flushing the collected changes, so a push can reach the client before
    // the role data of the same request.
    void Push(int32_t cmd, const BodyFill& fill) override {
        m_server.Send(m_c, m_server.Package(cmd, 0, fill), false, 0, m_due);
    }
    bool PushToRole(uint64_t roleId, int32_t cmd, const BodyFill& fill) override {
        Connection* c = m_server.ConnectionOf(roleId);
        if (c == nullptr) return false;
        // The script's delay holds for this request's own connection. A push to another role's
        // connection is not held back.
        m_server.Send(*c, m_server.Package(cmd, 0, fill), false, 0, c == &m_c ? m_due : std::nullopt);
        return true;
    }
    std::vector<uint64_t> OnlineRoles() override {
        std::vector<uint64_t> roles;
        for (const auto& c : m_server.connections)
            if (c->open && c->roleId != 0) roles.push_back(c->roleId);
        return roles;
    }
    // Collects and sends nothing yet: several calls in one handler become one save and one set of
    // pushes. With parts 0 the role is still saved and the watches run, but nothing is pushed.
    void Changed(uint32_t parts) override {
        m_changed = true;
        m_parts |= parts;
    }
    void Kick(int32_t reason, const std::string& reasonText) override { m_server.Kick(m_c, reason, reasonText, m_due); }
    void Log(const std::string& line) override { m_server.Log(line); }
    void Error(const std::string& line) override { m_server.Error(line); }
    void RunRoleEnterPushes() override { m_server.registry.RunRoleEnterPushes(*this); }
    void RaiseEvent(const std::string& event) override { m_server.registry.RunEvent(event, *this); }
    void RunChapterEndWatches(const ChapterEnd& end) override { m_server.registry.RunChapterEndWatches(*this, end); }
    int32_t RunChapterStartChecks(const ChapterStart& start) override { return m_server.registry.RunChapterStartChecks(*this, start); }

private:
    void FlushChanges() {
        if (!m_changed) return;
        // Experience gained may have filled the role's level: the new level goes out with this change.
        if ((m_parts & ModelPart::kBase) != 0) RaiseRoleLevel(*this);
        // Cleared after the level check, so a change reported there joins this flush, and before
        // the watches, so a reply made by a watch does not flush the same change twice.
        m_changed = false;
        // Saved before it is pushed, so the client is not told of a state the store has not yet
        // been asked to keep.
        m_server.SaveRoles();
        m_server.PushChanges(m_c, std::exchange(m_parts, 0u), m_due);
        m_server.registry.RunChangeWatches(*this);
    }

    Impl& m_server;
    Connection& m_c;
    const net::CSPkg& m_pkg;
    const Received& m_r;
    // Empty without a delay; messages then go out at once.
    std::optional<SteadyClock::time_point> m_due;
    bool m_changed = false;
    bool m_answered = false;
    uint32_t m_parts = 0;
};

// Tries in this order: a script for the command, the registered handler, and last a refusal with
// kNotSupported.
void GameServerStandIn::Impl::Dispatch(Connection& c, const Received& r) {
    // Mini packages from the client carry nothing the server answers.
    if (r.mini) return;
    auto pkg = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf reader(r.package.data(), static_cast<int32_t>(r.package.size()));
    ProtoBase::PbStack stack;
    // The packet's frame was sound, so the connection stays open and the request is just logged.
    if (pkg->unpack(reader, 0, stack) != 0) return Log("request " + CommandText(r.cmd) + " does not unpack; not answered");
    RequestImpl req(*this, c, *pkg, r);

    Scripted::Action action = Scripted::Action::Handle;
    if (auto it = scripts.find(r.cmd); it != scripts.end()) {
        Scripted& script = it->second;
        action = script.action;
        // Applies to Handle as well: a script with a delay alone lets the usual handler run now
        // and its answer go out later.
        req.DelayBy(script.delay);
        // Copied because the script may be erased on the next line, before its action is carried
        // out. With times 2 the first use leaves 1 and the second erases it; times 0 leaves it in
        // place until ClearScript or a new script.
        Scripted copy = script;
        if (script.times > 0 && --script.times == 0) scripts.erase(it);
        switch (action) {
            case Scripted::Action::Handle:
                break;
            case Scripted::Action::Answer:
                Log("scripted answer to " + CommandText(r.cmd));
                // 0 stands for the request's own answer command.
                if (copy.answerCmd != 0) {
                    req.Reply(copy.answerCmd, copy.fill);
                } else {
                    req.Reply(copy.fill);
                }
                return;
            case Scripted::Action::Error:
                Log("scripted result " + std::to_string(copy.result) + " to " + CommandText(r.cmd));
                return req.ReplyResult(copy.result);
            case Scripted::Action::Silence:
                Log("scripted silence to " + CommandText(r.cmd));
                return;
            case Scripted::Action::Kick:
                Log("scripted kick on " + CommandText(r.cmd));
                return req.Kick(copy.result, copy.kickText);
        }
    }
    // Without the game server's part only the transport's own requests are answered.
    if (!options.answerRoles && r.cmd != net::netMacros::CS_CMD_ACT_LOGIN_REQ && r.cmd != net::netMacros::CS_CMD_HEATBEAT_REQ) {
        // Left without answer or log line. Scripts were applied above, so they work with
        // answerRoles off too.
        return;
    }
    if (const Handler* handler = registry.Find(r.cmd)) {
        // Keeps an exception from running through io.poll() into the caller of Poll; it becomes an
        // error line and the server goes on.
        const auto guarded = [&](const char* what, const std::function<void()>& work) {
            try {
                work();
            } catch (const std::exception& e) {
                Error(what + CommandText(r.cmd) + " failed: " + e.what());
            }
        };
        // Stays true if the handler throws, because the line that clears it is then not reached.
        bool failed = false;
        guarded("the handler of ", [&] {
            failed = true;
            (*handler)(req);
            failed = false;
        });
        // A role's state of the wrong kind (a hand-edited roles file) throws where a handler reads it:
        // that request is refused, and the role's others go on.
        if (failed && !req.Answered() && HandlerRegistry::AnswerOf(r.cmd) != 0) {
            guarded("the refusal of ", [&] { req.ReplyResult(kRoleStateBroken); });
        }
        // Runs after a failed handler too, so changes it reported before the throw are still saved
        // and pushed.
        return guarded("the pushes after ", [&] { req.Finish(); });
    }
    if (HandlerRegistry::AnswerOf(r.cmd) == 0) {
        return Log("no handler for " + CommandText(r.cmd) + ", which has no answer; nothing sent");
    }
    Log("no handler for " + CommandText(r.cmd) + "; answered not supported");
    // Gives the client a result to act on instead of leaving it to wait for an answer.
    req.ReplyResult(kNotSupported);
}

GameServerStandIn::Scripted GameServerStandIn::Scripted::AnswerWith(BodyFill fill, uint16_t answerCmd) {
    Scripted s;
    s.action = Action::Answer;
    s.fill = std::move(fill);
    s.answerCmd = answerCmd;
    return s;
}

GameServerStandIn::Scripted GameServerStandIn::Scripted::Error(int32_t result) {
    Scripted s;
    s.action = Action::Error;
    s.result = result;
    return s;
}

GameServerStandIn::Scripted GameServerStandIn::Scripted::Silence() {
    Scripted s;
    s.action = Action::Silence;
    return s;
}

// Sets the delay and leaves the action at its default.
GameServerStandIn::Scripted GameServerStandIn::Scripted::Delay(std::chrono::milliseconds delay) {
    Scripted s;
    s.delay = delay;
    return s;
}

// The reason travels in result, which Dispatch passes on as the kick's reason.
GameServerStandIn::Scripted GameServerStandIn::Scripted::KickWith(int32_t reason, std::string text) {
    Scripted s;
    s.action = Action::Kick;
    s.result = reason;
    s.kickText = std::move(text);
    return s;
}

// The order matters: the key, the tables and the log sink depend on the options, and listening
// comes last, so no client connects before the roles and handlers are in place. A failure to open,
// bind or listen throws.
GameServerStandIn::GameServerStandIn(Options options) : m_impl(std::make_unique<Impl>()) {
    Impl& impl = *m_impl;
    impl.options = std::move(options);
    impl.key = KeyWords(impl.options.encKey);
    impl.tables = std::make_unique<StandInTables>(impl.options.tablesDir.empty() ? StandInTables::DefaultDir()
                                                                                 : impl.options.tablesDir);
    RegisterAllHandlers(impl.registry);
    for (uint16_t cmd : impl.registry.Conflicts()) impl.Error("two handlers for " + CommandText(cmd) + "; the first kept");
    impl.roles = RoleStore(impl.options.rolesFile);
    std::vector<std::string> problems;
    impl.roles.Load(problems);
    for (const std::string& p : problems) impl.Error(p);
    // The clock starts no earlier than the latest second in the store: roles with clock 100 and
    // logout 150, and clock 120 and logout 90, give 150.
    for (const auto& [uin, role] : impl.roles.All()) impl.keptUntil = std::max({impl.keptUntil, role.clock, role.lastLogoutTime});
    // Port 0 lets the system pick a free port; Port() tells which.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl.acceptor.open(endpoint.protocol());
    impl.acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl.acceptor.bind(endpoint);
    impl.acceptor.listen();
    impl.Accept();
}

// Ends the connections without Leave, so no logout time is set and no save is made here.
GameServerStandIn::~GameServerStandIn() {
    boost::system::error_code ignored;
    // The pending accept ends with an error and, with the acceptor closed, does not start another.
    m_impl->acceptor.close(ignored);
    m_impl->acceptRetry.cancel();
    for (auto& c : m_impl->connections) {
        // Set by hand so the handlers run by the poll below find the connection ended and do not
        // call back into the role store.
        c->open = false;
        c->PacketsSettled();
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

void GameServerStandIn::Poll() {
    // Before the poll, so writes started here can already finish in it.
    m_impl->FlushDelayed();
    // Runs what is ready and does not wait, so a caller has to poll again until what it expects
    // has come.
    m_impl->io.poll();
}

size_t GameServerStandIn::AcceptedCount() const { return m_impl->accepted; }

// The list may still hold ended connections, so they are counted out here.
size_t GameServerStandIn::OpenConnectionCount() const {
    size_t n = 0;
    for (const auto& c : m_impl->connections) n += c->open ? 1 : 0;
    return n;
}

const std::deque<GameServerStandIn::Received>& GameServerStandIn::Packets() const { return m_impl->packets.Entries(); }

// Goes on counting past the kept history, so it can exceed Packets().size().
size_t GameServerStandIn::ReceivedCount() const { return m_impl->packets.Added(); }

// Copies from the kept history; packets pushed out of it are missing.
std::vector<GameServerStandIn::Received> GameServerStandIn::PacketsOf(uint16_t cmd) const {
    std::vector<Received> out;
    for (const auto& p : m_impl->packets.Entries()) {
        if (p.cmd == cmd) out.push_back(p);
    }
    return out;
}

const std::deque<std::string>& GameServerStandIn::Errors() const { return m_impl->errors.Entries(); }

const std::deque<std::string>& GameServerStandIn::LogLines() const { return m_impl->logLines.Entries(); }

uint32_t GameServerStandIn::CurrentSimpleKey() const { return m_impl->simpleKey; }

void GameServerStandIn::SetAnswerHeartbeat(bool answer) { m_impl->options.answerHeartbeat = answer; }

void GameServerStandIn::SetOnPacket(std::function<void(const Received&)> handler) {
    m_impl->onPacket = std::move(handler);
}

HandlerRegistry& GameServerStandIn::Handlers() { return m_impl->registry; }

const StandInTables& GameServerStandIn::Tables() const { return *m_impl->tables; }

void GameServerStandIn::Script(uint16_t cmd, Scripted script) { m_impl->scripts[cmd] = std::move(script); }

void GameServerStandIn::ClearScript(uint16_t cmd) { m_impl->scripts.erase(cmd); }

// True means the package was queued on the newest connection, not that the client got it.
bool GameServerStandIn::SendPkg(net::CSPkg& pkg) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    c->Send(m_impl->Frame(Pack(pkg), c->seq++, false, 0));
    return true;
}

bool GameServerStandIn::SendMiniPkg(net::CSMiniPkg& pkg) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    // Framed with the key in force now, which a login answer may have changed.
    c->Send(m_impl->Frame(Pack(pkg), c->seq++, true, m_impl->simpleKey));
    return true;
}

// Sent as given, without a frame and without using up a sequence number.
bool GameServerStandIn::SendRaw(std::vector<uint8_t> bytes) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    c->Send(std::move(bytes));
    return true;
}

// A copy of the basic fields; later changes to the role do not show in it.
std::optional<GameServerStandIn::Role> GameServerStandIn::RoleOf(uint32_t uin) const {
    const PlayerModel* p = m_impl->roles.ByUin(uin);
    if (p == nullptr) return std::nullopt;
    Role role;
    role.roleId = p->roleId;
    role.name = p->name;
    role.createTime = p->createTime;
    role.lastLogoutTime = p->lastLogoutTime;
    role.level = p->level;
    return role;
}

void GameServerStandIn::SetRole(uint32_t uin, Role role) {
    Impl& impl = *m_impl;
    PlayerModel* p = impl.roles.ByUin(uin);
    if (p == nullptr) {
        std::vector<std::string> notes;
        // Put returns the stored role, so the assignments below write into the store.
        p = &impl.roles.Put(NewPlayer(uin, role.roleId, role.name, role.createTime, impl.options.newRole, *impl.tables, notes));
        for (const std::string& note : notes) impl.Log(note);
    }
    p->roleId = role.roleId;
    p->name = role.name;
    p->createTime = role.createTime;
    p->lastLogoutTime = role.lastLogoutTime;
    p->level = role.level;
    // Saves and pushes nothing; use UpdatePlayer when a connected client is to hear of the change.
    impl.SaveRoles();
}

bool GameServerStandIn::SeedRole(uint32_t uin, const nlohmann::json& role, std::string& error) {
    return m_impl->SeedRoles({{uin, &role, "account " + std::to_string(uin)}}, error);
}

// Takes one role under "uin" and "role", with an optional "others" list of entries of the same
// form.
bool GameServerStandIn::SeedAccount(const nlohmann::json& account, std::string& error) {
    std::vector<Impl::Seed> seeds;
    const auto add = [&](const nlohmann::json& j, const std::string& where) {
        if (!j.is_object() || !j.contains("uin") || !j.contains("role")) {
            error = where + " needs \"uin\" and \"role\"";
            return false;
        }
        try {
            // The path names the field in errors: "uin" for the account itself, "others[0].uin"
            // for the first of the others.
            const uint32_t uin = ReadUin(j.at("uin"), where == "the account" ? "uin" : where + ".uin");
            seeds.push_back({uin, &j.at("role"), where + " (uin " + std::to_string(uin) + ")"});
        } catch (const RoleFieldError& e) {
            error = e.what();
            return false;
        }
        return true;
    };
    if (!add(account, "the account")) return false;
    // A sample file names a few friends; more is not a sample.
    constexpr size_t kMaxOthers = 32;
    auto others = account.find("others");
    if (others != account.end() && (!others->is_array() || others->size() > kMaxOthers)) {
        error = "\"others\" is not a list of at most 32 roles";
        return false;
    }
    if (others != account.end()) {
        for (size_t i = 0; i < others->size(); ++i)
            if (!add((*others)[i], "others[" + std::to_string(i) + "]")) return false;
    }
    // Seeded in one call, so duplicates between the account and the others are found and one bad
    // role refuses them all.
    return m_impl->SeedRoles(seeds, error);
}

const std::string& GameServerStandIn::RolesFile() const { return m_impl->roles.File(); }

const PlayerModel* GameServerStandIn::PlayerOf(uint32_t uin) const { return m_impl->roles.ByUin(uin); }

// The order is that of a request's flush: change, save, push, then the watches. A role that is not
// connected is changed and saved, and true is returned all the same.
bool GameServerStandIn::UpdatePlayer(uint32_t uin, const std::function<void(PlayerModel&)>& change, uint32_t pushParts) {
    Impl& impl = *m_impl;
    PlayerModel* p = impl.roles.ByUin(uin);
    if (p == nullptr) return false;
    change(*p);
    impl.SaveRoles();
    if (Impl::Connection* c = impl.ConnectionOf(p->roleId)) {
        impl.PushChanges(*c, pushParts, std::nullopt);
        RunForRole(p->roleId, [&impl](Request& req) { impl.registry.RunChangeWatches(req); });
    }
    return true;
}

// Lets work use the Request interface without a client's request behind it. False means that work
// was not run; an exception from it is logged and still gives true.
bool GameServerStandIn::RunForRole(uint64_t roleId, const Handler& work) {
    Impl& impl = *m_impl;
    Impl::Connection* c = impl.ConnectionOf(roleId);
    if (c == nullptr || !work) return false;
    // Both are declared before req, which keeps references to them and has to go first.
    net::CSPkg none;
    const Received unasked;
    Impl::RequestImpl req(impl, *c, none, unasked);
    try {
        work(req);
    } catch (const std::exception& e) {
        impl.Error(std::string("work for role ") + std::to_string(roleId) + " failed: " + e.what());
    }
    // Saves and pushes what work reported as changed, even when it threw.
    req.Finish();
    return true;
}

bool GameServerStandIn::Kick(int32_t reason, const std::string& reasonText) {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    m_impl->Kick(*c, reason, reasonText, std::nullopt);
    return true;
}

// A second other than 0 stops the clock there; 0 lets it run again with the offset set before.
// Now() still applies keptUntil, so an earlier second may not show.
bool GameServerStandIn::SetServerTime(uint32_t seconds) {
    if (seconds > kLatestServerTime) return false;
    m_impl->serverTime = seconds;
    return true;
}

bool GameServerStandIn::SetServerClockFrom(uint32_t seconds) {
    if (seconds > kLatestServerTime) return false;
    // A still clock would win over the offset in Now().
    m_impl->serverTime = 0;
    // With the real clock at 1000 and seconds 400 the offset is -600, so ten seconds later the
    // clock reads 410, unless keptUntil is later.
    m_impl->clockOffset = static_cast<int64_t>(seconds) - static_cast<int64_t>(std::time(nullptr));
    return true;
}

uint32_t GameServerStandIn::ServerTime() const { return m_impl->Now(); }

bool GameServerStandIn::PushServerTime() {
    Impl::Connection* c = m_impl->Last();
    if (!c) return false;
    const uint32_t now = m_impl->Now();
    m_impl->Send(*c,
                 m_impl->Package(net::netMacros::CS_CMD_NOTIFY_SVR_TIME, 0,
                                 [&](net::CSPkgBody& body) { body.NotifySvrTime()->SvrTime = now; }),
                 false, 0);
    return true;
}

// Drops the messages still waiting in the outbox; the other close lets them go out first.
void GameServerStandIn::CloseConnection() {
    if (Impl::Connection* c = m_impl->Last()) c->Close();
}

void GameServerStandIn::CloseConnectionAfterSends() {
    Impl::Connection* c = m_impl->Last();
    if (!c) return;
    // With nothing to send, no write would end later to carry out the close, so it happens now.
    // Messages in the delayed list are not waited for.
    if (c->outbox.empty() && !c->writing) return c->Close();
    c->closeWhenSent = true;
}

// Frames without sending; the sequence number is the caller's and the connections' own numbers
// stay as they are.
std::vector<uint8_t> GameServerStandIn::FrameFull(const std::vector<uint8_t>& package, uint16_t seq) const {
    return m_impl->Frame(package, seq, false, 0);
}

std::vector<uint8_t> GameServerStandIn::FrameMini(const std::vector<uint8_t>& package, uint16_t seq) const {
    return m_impl->Frame(package, seq, true, m_impl->simpleKey);
}

std::vector<uint8_t> GameServerStandIn::Pack(net::CSPkg& pkg) { return PackAny(pkg); }

std::vector<uint8_t> GameServerStandIn::Pack(net::CSMiniPkg& pkg) { return PackAny(pkg); }

}  // namespace StandIn
