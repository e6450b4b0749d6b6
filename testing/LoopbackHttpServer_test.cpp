#include "testing/LoopbackHttpServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <gtest/gtest.h>

#include "testing/ProcessUsage.h"
#include "testing/battlecheck/BattleCheckStandIn.h"
#include "testing/loginserver/LoginServerStandIn.h"
#include "testing/updateserver/UpdateServerStandIn.h"

namespace StandIn {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Testing::HeapInUse;
using Testing::StatusKb;

size_t ThreadCount() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// One request on a connection of its own, read to the server's close: the answer's status line.
std::string OneRequest(asio::io_context& io, uint16_t port, const std::string& target) {
    tcp::socket socket(io);
    boost::system::error_code ec;
    socket.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
    if (ec) return "connect: " + ec.message();
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    asio::write(socket, asio::buffer(request), ec);
    std::string reply;
    asio::read(socket, asio::dynamic_buffer(reply), ec);
    return reply.substr(0, reply.find("\r\n"));
}

// Whether the server closed the connection (or reset it) within the time.
bool ClosedWithin(tcp::socket& socket, std::chrono::milliseconds time) {
    pollfd p{socket.native_handle(), POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(time.count())) <= 0) return false;
    char byte;
    return ::recv(socket.native_handle(), &byte, 1, MSG_DONTWAIT) <= 0;
}

// Whether a thread of the process waits in accept: the kernel has set its descriptor aside already.
bool AThreadWaitsInAccept() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "syscall");
        long number = -1;
        if (in >> number && (number == SYS_accept || number == SYS_accept4)) return true;
    }
    return false;
}

std::string DataFile() {
    const char* root = std::getenv("GC_SOURCE_DIR");
    return std::string(root ? root : ".") + "/data/testing/loginserver.json";
}

// Connections one after another, each ended by the server after its answer: the threads that served
// them are joined as they end, so the process neither grows nor runs out of threads.
TEST(LoopbackHttpServerTest, ManyConnectionsOneAfterAnotherLeaveThreadsAndMemoryFlat) {
    UpdateServerStandIn update;
    LoginServerStandIn login;
    ASSERT_TRUE(login.LoadDataFile(DataFile()));
    ASSERT_TRUE(update.Start());
    ASSERT_TRUE(login.Start());
    asio::io_context io;
    auto oneEach = [&] {
        EXPECT_EQ(OneRequest(io, update.port(), "/version?ver=x"), "HTTP/1.1 200 OK");
        EXPECT_EQ(OneRequest(io, login.port(), "/stopreason"), "HTTP/1.1 200 OK");
    };
    for (int i = 0; i < 500; ++i) oneEach();
    const size_t threads = ThreadCount();
    const uint64_t space = StatusKb("VmSize"), heap = HeapInUse();
    constexpr int kConnections = 40000;
    for (int i = 1000; i < kConnections; i += 2) {
        oneEach();
        if (i % 2000 != 0) continue;
        // A thread left unjoined keeps its stack: 8 MB of address space each.
        ASSERT_LE(ThreadCount(), threads + 2) << "after " << i << " connections";
        ASSERT_LT(StatusKb("VmSize"), space + 256 * 1024) << "after " << i << " connections";
        ASSERT_LT(HeapInUse(), heap + (16u << 20)) << "after " << i << " connections";
    }
    oneEach();
    EXPECT_EQ(update.Requests().back(), "/version");
}

// Past the bound on connections open at once, a new connection is closed unanswered; the ones open
// stay served, and once they end new connections are answered again.
TEST(LoopbackHttpServerTest, ConnectionsPastTheBoundAreRefusedAndTheServerGoesOn) {
    UpdateServerStandIn server;
    ASSERT_TRUE(server.Start());
    asio::io_context io;
    const size_t threads = ThreadCount();
    std::vector<std::unique_ptr<tcp::socket>> held;
    for (size_t i = 0; i < LoopbackHttpServer::kMaxOpenConnections; ++i) {
        held.push_back(std::make_unique<tcp::socket>(io));
        held.back()->connect({asio::ip::make_address("127.0.0.1"), server.port()});
    }
    constexpr size_t kExtra = 8;
    for (size_t i = 0; i < kExtra; ++i) {
        tcp::socket extra(io);
        extra.connect({asio::ip::make_address("127.0.0.1"), server.port()});
        EXPECT_TRUE(ClosedWithin(extra, std::chrono::seconds(2))) << "connection " << i << " past the bound";
    }
    EXPECT_LE(ThreadCount(), threads + LoopbackHttpServer::kMaxOpenConnections + 2);
    // A held connection is still served.
    const std::string request = "GET /version?ver=x HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    asio::write(*held.front(), asio::buffer(request));
    std::string reply;
    boost::system::error_code ec;
    asio::read(*held.front(), asio::dynamic_buffer(reply), ec);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK", 0), 0u) << reply;
    held.clear();
    // The held connections' threads end as their sockets close; a new connection is then answered.
    std::string answer;
    for (int attempt = 0; attempt < 200 && answer != "HTTP/1.1 200 OK"; ++attempt) {
        answer = OneRequest(io, server.port(), "/version?ver=x");
        if (answer != "HTTP/1.1 200 OK") std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_EQ(answer, "HTTP/1.1 200 OK");
}

// A flood of long paths keeps only the most recent requests, each cut, for the tests to read.
TEST(LoopbackHttpServerTest, TheUpdateServerKeepsABoundedListOfRequests) {
    UpdateServerStandIn server;
    ASSERT_TRUE(server.Start());
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), server.port()});
    const std::string path = "/assets/" + std::string(4000, 'p');
    const size_t sent = UpdateServerStandIn::kRequestsKept + 100;
    std::string replies;
    for (size_t i = 0; i < sent; ++i) {
        const std::string target = i + 1 == sent ? std::string("/version") : path + std::to_string(i);
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        asio::write(socket, asio::buffer(request));
        // Each answer read before the next request: a status line and a short body.
        replies.clear();
        asio::read_until(socket, asio::dynamic_buffer(replies), "\r\n\r\n");
    }
    const std::vector<std::string> requests = server.Requests();
    EXPECT_EQ(requests.size(), UpdateServerStandIn::kRequestsKept);
    for (const std::string& r : requests) ASSERT_LE(r.size(), UpdateServerStandIn::kRequestPathBytes);
    EXPECT_EQ(requests.back(), "/version");
    EXPECT_EQ(requests.front(), (path + std::to_string(sent - UpdateServerStandIn::kRequestsKept)).substr(0, UpdateServerStandIn::kRequestPathBytes));
    server.ClearRequests();
    EXPECT_TRUE(server.Requests().empty());
}

// An accept that fails, here for want of a descriptor, is tried again after a short pause: the
// connection that waited is answered once a descriptor is free, and the server goes on.
TEST(LoopbackHttpServerTest, AnAcceptThatFailsIsTriedAgainAndTheServerGoesOn) {
    if (Testing::kTypeChecksNeedDescriptors) GTEST_SKIP() << "the sanitizer's vptr check needs descriptors of its own";
    UpdateServerStandIn server;
    ASSERT_TRUE(server.Start());
    // Bare sockets, made before the descriptors are taken: they need no other.
    const int first = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int waiting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(first, 0);
    ASSERT_GE(waiting, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(server.port());
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto ask = [&](int fd, const char* connection) {
        const std::string request = "GET /version?ver=x HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: " +
                                    std::string(connection) + "\r\n\r\n";
        return ::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 &&
               ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    };
    const auto answered = [](int fd, int milliseconds) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, milliseconds) == 1;
    };
    for (int i = 0; i < 500 && !AThreadWaitsInAccept(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(AThreadWaitsInAccept());
    Testing::DescriptorsTaken taken;
    ASSERT_TRUE(taken.Exhausted());
    // The accept under way when the descriptors went holds one already: the first connection gets it
    // and stays open, so the accepts after it fail.
    ASSERT_TRUE(ask(first, "keep-alive"));
    ASSERT_TRUE(answered(first, 5000));
    ASSERT_TRUE(ask(waiting, "close"));
    // Several accepts fail meanwhile, and nothing is answered.
    EXPECT_FALSE(answered(waiting, 100));
    taken.GiveBack();
    std::string reply;
    for (char chunk[4096]; answered(waiting, 5000);) {
        const ssize_t n = ::recv(waiting, chunk, sizeof chunk, 0);
        if (n <= 0) break;
        reply.append(chunk, static_cast<size_t>(n));
    }
    ::close(waiting);
    ::close(first);
    ASSERT_EQ(reply.rfind("HTTP/1.1 200 OK", 0), 0u) << reply;
    asio::io_context io;
    EXPECT_EQ(OneRequest(io, server.port(), "/version?ver=x"), "HTTP/1.1 200 OK");
}

// Connections that send nothing hold every place there is; each ends once it has been idle for the
// time-out, and a new connection is answered again. A request that keeps coming, byte by byte, is not
// cut by the idle time-out, only by the request time-out.
TEST(LoopbackHttpServerTest, IdleConnectionsEndAfterTheTimeOutAndLetNewOnesIn) {
    UpdateServerStandIn server;
    constexpr std::chrono::milliseconds kIdle{300};
    server.SetIdleTimeout(kIdle);
    ASSERT_TRUE(server.Start());
    asio::io_context io;
    std::vector<std::unique_ptr<tcp::socket>> held;
    for (size_t i = 0; i < LoopbackHttpServer::kMaxOpenConnections; ++i) {
        held.push_back(std::make_unique<tcp::socket>(io));
        held.back()->connect({asio::ip::make_address("127.0.0.1"), server.port()});
    }
    // One has sent half a request, then nothing.
    asio::write(*held.back(), asio::buffer(std::string("GET /version?ver=x HTTP/1.1\r\n")));
    for (size_t i = 0; i < held.size(); ++i) ASSERT_TRUE(ClosedWithin(*held[i], std::chrono::seconds(5))) << "connection " << i;
    std::string answer;
    for (int attempt = 0; attempt < 200 && answer != "HTTP/1.1 200 OK"; ++attempt) {
        answer = OneRequest(io, server.port(), "/version?ver=x");
        if (answer != "HTTP/1.1 200 OK") std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_EQ(answer, "HTTP/1.1 200 OK");

    tcp::socket slow(io);
    slow.connect({asio::ip::make_address("127.0.0.1"), server.port()});
    const std::string request = "GET /version?ver=x HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    const auto start = std::chrono::steady_clock::now();
    for (char byte : request) {
        asio::write(slow, asio::buffer(&byte, 1));
        std::this_thread::sleep_for(kIdle / 10);
    }
    ASSERT_GT(std::chrono::steady_clock::now() - start, 2 * kIdle);
    std::string reply;
    boost::system::error_code ec;
    asio::read(slow, asio::dynamic_buffer(reply), ec);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK", 0), 0u) << reply;
}

// Peers that each connect, send `whole` at once and then `dripped` a byte every `gap`, until the server
// closes them or `giveUp` has passed. Started by Run on a thread of its own; Connected() once every
// peer has sent its first byte. ClosedAfter: per peer, the time from its first byte to the server's
// close, or giveUp when it stayed open.
class Trickle {
public:
    Trickle(uint16_t port, size_t peers, std::string whole, std::string dripped)
        : m_port(port), m_peers(peers), m_whole(std::move(whole)), m_dripped(std::move(dripped)) {}

    void Run(std::chrono::milliseconds gap, std::chrono::milliseconds giveUp) {
        using Clock = std::chrono::steady_clock;
        std::vector<int> fds;
        std::vector<Clock::time_point> started;
        std::vector<size_t> sent(m_peers, 0);
        m_closedAfter.assign(m_peers, giveUp);
        std::vector<bool> open(m_peers, true);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(m_port);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (size_t i = 0; i < m_peers; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            fds.push_back(fd);
            const std::string first = m_whole + m_dripped.substr(0, 1);
            const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 &&
                            ::send(fd, first.data(), first.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(first.size());
            started.push_back(Clock::now());
            sent[i] = 1;
            if (!ok) {
                open[i] = false;
                m_closedAfter[i] = std::chrono::milliseconds(-1);
            }
        }
        m_connected = true;
        auto nextDrip = Clock::now() + gap;
        const auto end = Clock::now() + giveUp;
        while (Clock::now() < end && std::find(open.begin(), open.end(), true) != open.end()) {
            std::vector<pollfd> waits;
            for (size_t i = 0; i < m_peers; ++i)
                if (open[i]) waits.push_back({fds[i], POLLIN, 0});
            ::poll(waits.data(), waits.size(), 10);
            const bool drip = Clock::now() >= nextDrip;
            if (drip) nextDrip += gap;
            for (size_t i = 0; i < m_peers; ++i) {
                if (!open[i]) continue;
                char byte;
                const ssize_t got = ::recv(fds[i], &byte, 1, MSG_DONTWAIT);
                bool closed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
                if (!closed && drip && sent[i] < m_dripped.size())
                    closed = ::send(fds[i], &m_dripped[sent[i]++], 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN;
                if (!closed) continue;
                open[i] = false;
                m_closedAfter[i] = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started[i]);
            }
        }
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    bool Connected() const { return m_connected; }
    const std::vector<std::chrono::milliseconds>& ClosedAfter() const { return m_closedAfter; }

private:
    uint16_t m_port;
    size_t m_peers;
    std::string m_whole, m_dripped;
    std::atomic<bool> m_connected{false};
    std::vector<std::chrono::milliseconds> m_closedAfter;
};

// Peers that send their request a byte at a time, each byte well within the idle time-out, are closed
// once the head has taken the request time-out from its first byte (or the body from the head's end),
// whether a few of them come or enough to take every place; a plain request is answered meanwhile: at
// once beside a few, and once they are closed beside a full house.
TEST(LoopbackHttpServerTest, RequestsThatTrickleInAreClosedAfterTheRequestTimeOut) {
    constexpr std::chrono::milliseconds kLimit{1000}, kGap{100}, kLate{1000};
    UpdateServerStandIn update;
    LoginServerStandIn login;
    BattleCheckStandIn check;
    ASSERT_TRUE(login.LoadDataFile(DataFile()));
    struct Server {
        const char* name;
        LoopbackHttpServer& server;
        const char* plain;  // a target it answers with 200
    };
    const Server servers[] = {{"update", update, "/version?ver=x"},
                              {"login", login, "/stopreason"},
                              {"battle check", check, "/battle_php/query_cheat_of_time.php"}};
    const std::string padding(400, 'p');
    struct Case {
        const char* what;
        size_t peers;
        std::string whole, dripped;
    };
    const Case cases[] = {
        {"a few slow heads", 20, "", "GET /version?ver=x HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + padding + "\r\n\r\n"},
        {"slow heads in every place", LoopbackHttpServer::kMaxOpenConnections, "",
         "GET /version?ver=x HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + padding + "\r\n\r\n"},
        {"a few slow bodies", 20, "POST /battle_php/upload_file.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 400\r\n\r\n",
         padding},
    };
    asio::io_context io;
    for (const Server& s : servers) {
        s.server.SetRequestTimeout(kLimit);
        ASSERT_TRUE(s.server.Start()) << s.name;
        const size_t threads = ThreadCount();
        for (const Case& c : cases) {
            const std::string what = std::string(s.name) + ", " + c.what;
            // The threads of the connections before have ended.
            for (int i = 0; i < 200 && ThreadCount() > threads; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Trickle trickle(s.server.port(), c.peers, c.whole, c.dripped);
            const auto start = std::chrono::steady_clock::now();
            std::thread peers([&] { trickle.Run(kGap, kLimit + kLate + kLimit); });
            // Every peer has its place before the plain request comes.
            for (int i = 0; i < 500 && (!trickle.Connected() || ThreadCount() < threads + 1 + c.peers); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_GE(ThreadCount(), threads + 1 + c.peers) << what;
            std::string answer;
            if (c.peers >= LoopbackHttpServer::kMaxOpenConnections) {
                EXPECT_EQ(OneRequest(io, s.server.port(), s.plain), "") << what;
            }
            while (answer != "HTTP/1.1 200 OK" && std::chrono::steady_clock::now() - start < kLimit + kLate) {
                answer = OneRequest(io, s.server.port(), s.plain);
                if (answer != "HTTP/1.1 200 OK") std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
            const auto answered = std::chrono::steady_clock::now() - start;
            peers.join();
            EXPECT_EQ(answer, "HTTP/1.1 200 OK") << what;
            if (c.peers < LoopbackHttpServer::kMaxOpenConnections) {
                EXPECT_LT(answered, kLimit) << what;
            }
            for (size_t i = 0; i < c.peers; ++i) {
                ASSERT_GE(trickle.ClosedAfter()[i], kLimit * 9 / 10) << what << ", peer " << i;
                ASSERT_LT(trickle.ClosedAfter()[i], kLimit + kLate) << what << ", peer " << i;
            }
        }
        s.server.Stop();
    }
}

// Answers every request with a body larger than the sockets on both sides hold.
class LargeAnswerServer final : public LoopbackHttpServer {
public:
    static constexpr size_t kBody = size_t{32} << 20;
    LargeAnswerServer() : LoopbackHttpServer("", "application/octet-stream") {}
    ~LargeAnswerServer() override { Stop(); }

protected:
    HttpReply Handle(const std::string&) override {
        HttpReply reply;
        reply.body.assign(kBody, 'b');
        return reply;
    }
};

// A client that asks and then reads nothing has its connection ended once the answer has waited for
// the idle time-out: it gets what the sockets held, not the whole answer.
TEST(LoopbackHttpServerTest, AConnectionThatReadsNothingEndsAfterTheTimeOut) {
    LargeAnswerServer server;
    constexpr std::chrono::milliseconds kIdle{300};
    server.SetIdleTimeout(kIdle);
    ASSERT_TRUE(server.Start());
    asio::io_context io;
    tcp::socket socket(io);
    socket.open(tcp::v4());
    socket.set_option(asio::socket_base::receive_buffer_size(4096));
    socket.connect({asio::ip::make_address("127.0.0.1"), server.port()});
    asio::write(socket, asio::buffer(std::string("GET /big HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")));
    std::this_thread::sleep_for(5 * kIdle);
    std::string reply;
    boost::system::error_code ec;
    asio::read(socket, asio::dynamic_buffer(reply), ec);
    ASSERT_EQ(reply.rfind("HTTP/1.1 200 OK", 0), 0u) << reply.substr(0, 200);
    EXPECT_LT(reply.size(), LargeAnswerServer::kBody);
}

}  // namespace
}  // namespace StandIn
