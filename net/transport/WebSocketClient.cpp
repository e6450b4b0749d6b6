/*
 * Runs one WebSocket connection, plain or TLS, as a chain of steps on the shared I/O context:
 * parse, resolve, connect, TLS handshake if secure, WebSocket handshake, then a read loop and a
 * write queue. Completions don't call the owner; they put events in a queue, which
 * DispatchMessageQueue empties after polling the context. Pending completions share ownership of
 * the state, so it outlives the client object while an operation is running. State, flags and
 * queues have no lock, so the public calls and the polling must stay on one thread. The maximum
 * message size must be set before the handshake, and one object serves one connection.
 */
#include "net/transport/WebSocketClient.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <optional>
#include <variant>

#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "net/transport/NetIo.h"

namespace WukGame {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

namespace {

struct ParsedUrl {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target = "/";
};

// "ws://host[:port][/path]" or "wss://..."; none for anything else.
std::optional<ParsedUrl> ParseUrl(const std::string& url) {
    ParsedUrl parsed;
    std::string rest;
    if (url.rfind("ws://", 0) == 0) {
        rest = url.substr(5);
    } else if (url.rfind("wss://", 0) == 0) {
        parsed.secure = true;
        rest = url.substr(6);
    } else {
        return std::nullopt;
    }
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos) parsed.target = rest.substr(slash);
    // A bracketed host may itself hold colons, so the port is looked for after the bracket.
    // "[a::b]:90" has its closing bracket at 5, giving host "a::b" and port "90" from index 7;
    // text other than a colon after the bracket is refused.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        parsed.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return std::nullopt;
            parsed.port = authority.substr(close + 2);
        }
    } else {
        const size_t colon = authority.rfind(':');
        parsed.host = authority.substr(0, colon);
        if (colon != std::string::npos) parsed.port = authority.substr(colon + 1);
    }
    // An absent port and a trailing colon ("host:") both leave this empty and get the scheme's
    // default. It runs before the digit check, which would let an empty port through.
    if (parsed.port.empty()) parsed.port = parsed.secure ? "443" : "80";
    if (parsed.host.empty() || parsed.port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return parsed;
}

asio::ssl::context& TlsContext() {
    static asio::ssl::context context = [] {
        asio::ssl::context c(asio::ssl::context::tls_client);
        c.set_default_verify_paths();
        c.set_verify_mode(asio::ssl::verify_peer);
        return c;
    }();
    return context;
}

}  // namespace

struct WebSocketClient::Impl : std::enable_shared_from_this<Impl> {
    using PlainStream = websocket::stream<beast::tcp_stream>;
    using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    struct Event {
        enum Kind { Open, Message, Close, Error } kind;
        std::vector<uint8_t> data;
        int32_t code = 0;
        std::string text;
    };

    std::optional<ParsedUrl> url;
    std::variant<std::monostate, PlainStream, TlsStream> stream;
    tcp::resolver resolver{NetIo::Context()};
    ReadyState state = ReadyState::Closed;
    beast::flat_buffer readBuffer;
    // Messages not yet fully written, the front one being in flight while writing is set. A deque
    // keeps that element in place when more are appended, which the running write relies on.
    std::deque<std::vector<uint8_t>> writeQueue;
    bool writing = false;
    bool reading = false;
    bool readPaused = false;
    size_t readAhead = 0;
    size_t queuedBytes = 0;  // of messages waiting for delivery
    size_t maxMessage = 0;
    bool ended = false;  // the one ending event has been queued
    // Set when the owner has gone: nothing more is queued or delivered.
    bool detached = false;
    std::deque<Event> events;

    template <class F>
    void WithStream(F&& f) {
        if (auto* s = std::get_if<PlainStream>(&stream)) {
            f(*s);
        } else if (auto* t = std::get_if<TlsStream>(&stream)) {
            f(*t);
        }
    }

    void Queue(Event e) {
        if (detached) return;
        events.push_back(std::move(e));
    }

    // The first ending wins: when a broken connection fails both the pending read and the pending
    // write, the second report stops at ended and the owner gets one Error.
    void Fail(const std::string& message) {
        if (ended) return;
        ended = true;
        state = ReadyState::Closed;
        Queue({Event::Error, {}, 0, message});
    }

    void Closed(int32_t code, const std::string& reason) {
        if (ended) return;
        ended = true;
        state = ReadyState::Closed;
        Queue({Event::Close, {}, code, reason});
    }

    void Start() {
        if (!url) {
            Fail("invalid web socket url");
            return;
        }
        state = ReadyState::Connecting;
        if (url->secure) {
            stream.emplace<TlsStream>(NetIo::Context(), TlsContext());
        } else {
            stream.emplace<PlainStream>(NetIo::Context());
        }
        // Resolved here, as the TCP transport does: no resolver thread, so every step of the connect
        // is a completion of the polled context.
        boost::system::error_code ec;
        tcp::resolver::results_type results = resolver.resolve(url->host, url->port, ec);
        if (ec) {
            Fail("resolve: " + ec.message());
            return;
        }
        OnResolved(results);
    }

    void OnResolved(const tcp::resolver::results_type& results) {
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            beast::get_lowest_layer(ws).async_connect(
                results, [self](const beast::error_code& ec, const tcp::endpoint&) {
                    if (ec) return self->Fail("connect: " + ec.message());
                    self->OnConnected();
                });
        });
    }

    void OnConnected() {
        auto self = shared_from_this();
        WithStream([](auto& ws) {
            beast::error_code ignored;
            // Sends small messages at once instead of letting TCP gather them. A failure here
            // costs only latency, so it is ignored.
            beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ignored);
        });
        if (auto* tls = std::get_if<TlsStream>(&stream)) {
            auto& ssl = tls->next_layer();
            // Tells the server which name is wanted (SNI), so one that hosts several can choose
            // the right certificate. It must be set before the handshake sends it.
            if (!SSL_set_tlsext_host_name(ssl.native_handle(), url->host.c_str())) {
                return Fail("tls: cannot set the server name");
            }
            // verify_peer alone accepts a certificate issued for another name if its chain is
            // valid; this adds the match with the requested host.
            ssl.set_verify_callback(asio::ssl::host_name_verification(url->host));
            ssl.async_handshake(asio::ssl::stream_base::client, [self](const beast::error_code& ec) {
                if (ec) return self->Fail("tls: " + ec.message());
                self->Handshake();
            });
            return;
        }
        Handshake();
    }

    void Handshake() {
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            // The TCP stream's own timer is switched off so that it does not compete with the
            // WebSocket stream's timeouts set next.
            beast::get_lowest_layer(ws).expires_never();
            ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            ws.binary(true);
            if (maxMessage > 0) ws.read_message_max(maxMessage);
            ws.async_handshake(url->host + ":" + url->port, url->target, [self](const beast::error_code& ec) {
                if (ec) return self->Fail("handshake: " + ec.message());
                self->state = ReadyState::Open;
                self->Queue({Event::Open, {}, 0, {}});
                self->Read();
                self->Write();
            });
        });
    }

    // The limit is tested before a read, not against the size of the coming message, so one
    // message can pass it. With readAhead 4096 and 4000 bytes queued a read starts; a 1000-byte
    // message brings 5000, and reading stops until dispatch takes the total below 4096.
    bool CanRead() const {
        return state == ReadyState::Open && !ended && !reading && !readPaused && (readAhead == 0 || queuedBytes < readAhead);
    }

    void Read() {
        if (!CanRead()) return;
        reading = true;
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            ws.async_read(readBuffer, [self](const beast::error_code& ec, size_t) { self->OnRead(ec); });
        });
    }

    void OnRead(const beast::error_code& ec) {
        reading = false;
        if (ec == websocket::error::closed) {
            int32_t code = 0;
            std::string reason;
            WithStream([&](auto& ws) {
                code = static_cast<int32_t>(ws.reason().code);
                reason = std::string(ws.reason().reason.c_str());
            });
            return Closed(code, reason);
        }
        if (ec) {
            // While closing, a read that breaks is an expected end, so it is reported as 1000, the
            // normal closure code, rather than as an error.
            if (state == ReadyState::Closing) return Closed(1000, "");
            return Fail(ec.message());
        }
        const auto bytes = readBuffer.cdata();
        const auto* begin = static_cast<const uint8_t*>(bytes.data());
        if (!detached) queuedBytes += bytes.size();
        Queue({Event::Message, std::vector<uint8_t>(begin, begin + bytes.size()), 0, {}});
        // async_read appends to the buffer, so without this the next message would carry this one
        // in front.
        readBuffer.consume(readBuffer.size());
        Read();
    }

    void Send(const uint8_t* data, size_t length) {
        if (state != ReadyState::Open) return;
        // Copies the bytes, so the caller may reuse its memory on return.
        writeQueue.emplace_back(data, data + length);
        Write();
    }

    // Writes the queue one message at a time, each completion starting the next: with A and B
    // queued, A is sent and removed, then B is sent. Messages still queued when closing begins
    // stay unsent, since the state is no longer Open.
    void Write() {
        if (writing || writeQueue.empty() || state != ReadyState::Open) return;
        writing = true;
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            ws.async_write(asio::buffer(writeQueue.front()), [self](const beast::error_code& ec, size_t) {
                self->writing = false;
                if (ec) return self->Fail("write: " + ec.message());
                // Removed only now: asio::buffer refers to the bytes without owning them, so they
                // must stay until the write completes.
                if (!self->writeQueue.empty()) self->writeQueue.pop_front();
                self->Write();
            });
        });
    }

    void Close() {
        if (state == ReadyState::Closed || state == ReadyState::Closing) return;
        if (state == ReadyState::Connecting) {
            // Nothing to hand shake yet: drop the transport.
            state = ReadyState::Closed;
            // Set without queuing an event: the aborted connect step still completes, calls Fail,
            // and stops there unheard.
            ended = true;
            resolver.cancel();
            WithStream([](auto& ws) {
                beast::error_code ignored;
                beast::get_lowest_layer(ws).socket().close(ignored);
            });
            return;
        }
        state = ReadyState::Closing;
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            ws.async_close(websocket::close_code::normal, [self](const beast::error_code&) {
                self->state = ReadyState::Closed;
                self->ended = true;
            });
        });
    }
};

WebSocketClient::WebSocketClient(std::string url) : m_url(std::move(url)), m_impl(std::make_shared<Impl>()) {
    m_impl->url = ParseUrl(m_url);
}

WebSocketClient::~WebSocketClient() {
    // Set first, so completions that arrive after the owner has gone queue nothing.
    m_impl->detached = true;
    m_impl->events.clear();
    m_impl->Close();
}

void WebSocketClient::ConnectAsync() {
    if (m_impl->state != ReadyState::Closed || m_impl->ended) return;
    m_impl->Start();
}

void WebSocketClient::SendAsync(const uint8_t* data, size_t length) {
    if (data == nullptr && length > 0) return;
    m_impl->Send(data, length);
}

void WebSocketClient::CloseAsync() { m_impl->Close(); }

WebSocketClient::ReadyState WebSocketClient::State() const { return m_impl->state; }

void WebSocketClient::DispatchMessageQueue() {
    NetIo::Poll();
    // A handler may drop this client: hold the state for the rest of the call.
    std::shared_ptr<Impl> impl = m_impl;
    // The event is moved out and popped before its handler runs, so the data survives a handler
    // that destroys the client and thereby clears the queue. detached then stops the loop before
    // this object's handlers are touched again.
    while (!impl->events.empty() && !impl->detached) {
        Impl::Event e = std::move(impl->events.front());
        impl->events.pop_front();
        switch (e.kind) {
            case Impl::Event::Open:
                if (OnOpen) OnOpen();
                break;
            case Impl::Event::Message:
                impl->queuedBytes -= std::min(impl->queuedBytes, e.data.size());
                if (OnMessage) OnMessage(e.data.data(), e.data.size());
                break;
            case Impl::Event::Close:
                if (OnClose) OnClose(e.code, e.text);
                break;
            case Impl::Event::Error:
                if (OnError) OnError(e.text);
                break;
        }
    }
    // The read loop stops itself at the read-ahead limit; draining the queue is what lets it
    // restart.
    if (!impl->detached) impl->Read();
}

void WebSocketClient::SetMaxMessageSize(size_t bytes) { m_impl->maxMessage = bytes; }

void WebSocketClient::SetReadAhead(size_t bytes) { m_impl->readAhead = bytes; }

void WebSocketClient::PauseReading(bool paused) {
    // A read already under way is not stopped, so one more message can still arrive after a pause.
    m_impl->readPaused = paused;
    if (!paused) m_impl->Read();
}

}  // namespace WukGame
