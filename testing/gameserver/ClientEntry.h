#pragma once

// The game client's way into the stand-in world for loopback tests: connect, the account login and
// the role login, as the login road does them, each step waited for with the test's own pump.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// A stand-in playing the game server (role road and handlers) with one role, named "Tester", under
// the account `uin`.
std::unique_ptr<GameServerStandIn> StartWithRole(const std::string& encKey, uint32_t uin, uint64_t roleId, uint32_t createTime);

// Registers the client's connection factory. The client makes its connection once, from the factory
// present at its first use (CTest runs each test in a process of its own): false when it was used
// before, or made its connection through another factory, and the test cannot connect.
bool InstallClientFactory();
void RemoveClientFactory();

// Connects the game client (its factory already installed) to the server and enters the role of the
// account; the account-login answer's handler is owned by `owner`. The first step that fails is named
// in `failed`.
bool EnterRole(GameServerStandIn& server, const std::string& encKey, uint32_t uin, uint64_t roleId, const LoopbackPump& pump,
               const KyvGame::EventOwner* owner, std::string& failed);

// One frame of a loopback test around the test's own frame: the server before and after the client;
// `after`, when given, ends each frame.
bool PumpFrames(GameServerStandIn& server, const std::function<void()>& frame, const std::function<bool()>& done, int frames,
                const std::function<void()>& after = {});

// A request the server received, decoded; null when it does not decode.
std::unique_ptr<net::CSPkg> DecodeRequest(const std::vector<uint8_t>& package);

// The i-th request of `cmd` the server received, decoded; null when there is none.
std::unique_ptr<net::CSPkg> ReceivedRequest(const GameServerStandIn& server, uint16_t cmd, size_t i);

}  // namespace StandIn
