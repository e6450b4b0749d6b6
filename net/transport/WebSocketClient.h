#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WukGame {

// A WebSocket client over the shared I/O context ("ws://" and "wss://" addresses; wss verifies the
// server's certificate and name against the system's authorities). Operations start asynchronously;
// the events arrive only from DispatchMessageQueue, the per-frame update, on the main thread. After a
// connect exactly one of these ends the connection: Close (the close handshake, with the peer's code
// and reason) or Error (a connect that failed, or a connection that broke).
class WebSocketClient {
public:
    enum class ReadyState : int32_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

    using OpenHandler = std::function<void()>;
    using MessageHandler = std::function<void(const uint8_t* data, size_t length)>;
    using CloseHandler = std::function<void(int32_t code, const std::string& reason)>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    explicit WebSocketClient(std::string url);
    // Starts the close handshake when open; the connection then ends without events.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    OpenHandler OnOpen;
    MessageHandler OnMessage;
    CloseHandler OnClose;
    ErrorHandler OnError;

    void ConnectAsync();
    // One binary message; sent after the messages before it. Nothing unless open.
    void SendAsync(const uint8_t* data, size_t length);
    void CloseAsync();
    ReadyState State() const;
    // Polls the I/O context and delivers the events that are due.
    void DispatchMessageQueue();
    // The largest message taken; a longer one breaks the connection (Error). 0: the stream's default.
    void SetMaxMessageSize(size_t bytes);
    // No new message is read while this many bytes of messages wait for delivery, or while reading is
    // paused by the owner (0: no limit). So a peer sending faster than the owner consumes fills no memory.
    void SetReadAhead(size_t bytes);
    void PauseReading(bool paused);

    const std::string& Url() const { return m_url; }

private:
    struct Impl;
    std::string m_url;
    std::shared_ptr<Impl> m_impl;
};

}  // namespace WukGame
