#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace StandIn {

// The accept and connection loops of the stand-in HTTP servers: a listener on 127.0.0.1 with its own
// thread, one thread per connection reading requests (Boost.Beast) and writing the derived server's
// answers, keep-alive honoured. The thread of a connection that ended is joined at the next accept;
// past kMaxOpenConnections at once, or when no thread can be made, a new connection is closed
// unanswered. A connection on which no byte comes or goes for the idle time-out (kIdleTimeout unless
// set) is ended, so connections that say nothing, or read nothing, cannot hold the server; so is one
// whose request head has not come whole within the request time-out (kRequestTimeout unless set) of
// its first byte, or whose body has not within that time of the head, however its bytes trickle in,
// so that slow requests cannot hold the places of others for long either. Stop shuts
// every connection and joins every thread. A derived server must call Stop in its own destructor,
// since the connection threads call into it.
class LoopbackHttpServer {
public:
    static constexpr size_t kMaxOpenConnections = 256;
    static constexpr std::chrono::milliseconds kIdleTimeout{30000};
    static constexpr std::chrono::milliseconds kRequestTimeout{10000};

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port); false when it cannot.
    bool Start(uint16_t port = 0);
    void Stop();
    // Each for the connections accepted from now on; above zero.
    void SetIdleTimeout(std::chrono::milliseconds timeout) { m_idleMilliseconds = timeout.count(); }
    void SetRequestTimeout(std::chrono::milliseconds timeout) { m_requestMilliseconds = timeout.count(); }
    // The largest request body read; a longer one ends its connection unanswered.
    static constexpr uint64_t kDefaultBodyLimit = 1 << 20;
    void SetBodyLimit(uint64_t bytes) { m_bodyLimit = bytes; }
    uint16_t port() const { return m_port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

protected:
    struct HttpReply {
        int status = 200;
        std::string body;
        bool dropConnection = false;  // closes the connection without an answer
        int dripMilliseconds = 0;     // above 0: the body goes a byte at a time, this far apart, then the connection closes
    };

    // serverName: the Server header (none when empty); contentType: that of every answer.
    LoopbackHttpServer(std::string serverName, std::string contentType);
    virtual ~LoopbackHttpServer();

    // The answer to a request target (path and query), on the connection's thread.
    virtual HttpReply Handle(const std::string& target) = 0;
    // The answer to a request with its body; servers that read bodies override it.
    virtual HttpReply HandleWithBody(const std::string& target, const std::string& body) {
        (void)body;
        return Handle(target);
    }
    // Called once Stop has begun and every connection is shut, before the connection threads are
    // joined: wakes answers that are waiting.
    virtual void OnStopping() {}
    bool Stopping() const { return m_stopping; }

private:
    void AcceptLoop();
    // Joins the threads of the connections that ended; how many are still open.
    size_t ReapConnections();
    void Serve(std::shared_ptr<void> socket);
    // Writes a dripped reply on the connection's stream.
    template <class Stream>
    void Drip(Stream& stream, const HttpReply& reply);

    struct Io;
    std::unique_ptr<Io> m_io;
    std::string m_serverName, m_contentType;
    std::thread m_acceptor;
    std::atomic<bool> m_stopping{false};
    std::atomic<int64_t> m_idleMilliseconds{kIdleTimeout.count()};
    std::atomic<int64_t> m_requestMilliseconds{kRequestTimeout.count()};
    std::atomic<uint64_t> m_bodyLimit{kDefaultBodyLimit};
    uint16_t m_port = 0;
};

}  // namespace StandIn
