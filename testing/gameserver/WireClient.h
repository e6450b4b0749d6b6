#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/gameserver/ServerHandlers.h"

namespace net {
class CSPkgBody;
}  // namespace net

namespace StandIn {

class GameServerStandIn;

// A bare client of the stand-in game server for tests of its handlers: frames requests as the client
// does, reads what the server sends, and polls the server while it waits, never longer than the
// time-out it is given. Over WebSocket (a server of that transport) it opens the connection with the
// upgrade handshake and carries the same bytes in masked binary frames.
class WireClient {
public:
    struct Package {
        bool mini = false;
        uint16_t cmd = 0;
        uint32_t echo = 0;
        std::unique_ptr<net::CSPkgBody> body;
    };

    // Connects at once; the server accepts on its next poll.
    WireClient(GameServerStandIn& server, std::string encKey, ServerTransport transport = ServerTransport::Tcp);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    // A request of `cmd` filled by `fill`; returns its echo.
    uint32_t Send(uint16_t cmd, const BodyFill& fill = {});
    // The next package; none after the time-out or when the connection closed.
    std::optional<Package> Next(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    // The next package of `cmd`; those before it are kept in Skipped().
    std::optional<Package> NextOf(uint16_t cmd, std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    // Everything that arrives until nothing has for `quiet`.
    std::vector<Package> Drain(std::chrono::milliseconds quiet = std::chrono::milliseconds(100));
    std::vector<Package>& Skipped() { return m_skipped; }
    bool Closed() const { return m_closed; }

    // The account login and, when the account has a role, its role login, up to the role login
    // answer; true when the role entered.
    bool LogIn(uint32_t uin);
    // The key of mini packages an earlier login handed out, as a reconnecting client keeps it.
    void SetMiniKey(uint32_t key);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::vector<Package> m_skipped;
    bool m_closed = false;
};

}  // namespace StandIn
