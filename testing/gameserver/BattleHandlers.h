#pragma once

// What other features' handlers use of the stage road: the revive advert of the running stage.

#include <cstdint>

namespace StandIn {

class Request;

// The logged-in role finished a revive advert: it pays one revive of its running stage. False, and
// nothing paid, when no stage runs, an advert already waits for its revive, or the stage's advert
// revives reached `allowance`.
bool PayAdvertRevive(Request& req, int32_t allowance);

}  // namespace StandIn
