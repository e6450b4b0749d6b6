#pragma once

// The game client's way into the stand-in world for loopback tests: connect, the account login and
// the role login, as the login road does them, each step waited for with the test's own pump.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace KyvGame {
class EventOwner;
}

namespace net {
class CSPkg;
}

namespace StandIn {

class GameServerStandIn;

// Runs frames (and the network) until done() holds; false when the frames ran out.
using LoopbackPump = std::function<bool(const std::function<bool()>& done)>;

// Connects the game client (its factory already installed) to the server and enters the role of the
// account; the account-login answer's handler is owned by `owner`. The first step that fails is named
// in `failed`.
bool EnterRole(GameServerStandIn& server, const std::string& encKey, uint32_t uin, uint64_t roleId, const LoopbackPump& pump,
               const KyvGame::EventOwner* owner, std::string& failed);

// One frame of a loopback test around the test's own frame: the server before and after the client.
bool PumpFrames(GameServerStandIn& server, const std::function<void()>& frame, const std::function<bool()>& done, int frames);

// The i-th request of `cmd` the server received, decoded; null when there is none.
std::unique_ptr<net::CSPkg> ReceivedRequest(const GameServerStandIn& server, uint16_t cmd, size_t i);

}  // namespace StandIn
