#pragma once

// For tests: while one lives, the process's game client lets every command through its send gate but
// holds no connection, so each send fails at once, as a send to a server just lost does. The
// connection and the status come back when it ends.

#include <memory>

#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"

namespace KyvGame {

class FailingSends {
public:
    FailingSends() : m_status(GameClient::Instance().Status()), m_connection(GameClient::Instance().TakeConnectionForTests()) {
        GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
    }
    ~FailingSends() {
        GameClient& client = GameClient::Instance();
        client.PutConnectionForTests(std::move(m_connection));
        client.SetStatus(m_status);
    }
    FailingSends(const FailingSends&) = delete;
    FailingSends& operator=(const FailingSends&) = delete;

private:
    GameClientStatus m_status;
    std::unique_ptr<WukGame::DClientConnection> m_connection;
};

}  // namespace KyvGame
