#pragma once

namespace boost::asio {
class io_context;
}

namespace WukGame {

// The one I/O context of the client's sockets. Nothing runs it on a thread of its own: the transports
// poll it from their per-frame updates on the main thread, so every completion handler runs there.
class NetIo {
public:
    static boost::asio::io_context& Context();
    // Runs the completions that are ready, without blocking.
    static void Poll();
};

}  // namespace WukGame
