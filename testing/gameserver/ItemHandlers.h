#pragma once

// What other features' handlers use of the item handlers: one draw of a booty, granted.

#include <cstdint>

namespace net {
class CSBootyAwardList;
}

namespace StandIn {

class PlayerModel;
class Request;

// One draw of the booty for the role's level, granted into the model and appended to `out` (as far
// as it holds); returns the ModelPart bits it changed. An unknown booty id grants nothing.
uint32_t GrantBootyDraw(Request& req, PlayerModel& player, uint32_t bootyId, net::CSBootyAwardList& out);

}  // namespace StandIn
