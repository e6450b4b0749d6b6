#pragma once

// What other features' handlers use of the stage road: the revive advert of the running stage; and
// the skills a role keeps after a battle.

#include <cstdint>

namespace net {
class CSBattlePlayerRunData;
class CSNotifyBattleAfterData;
}  // namespace net

namespace StandIn {

class Request;
class RoleRandom;

// The skills kept after a battle: the gameplay skills its run data lists as learned, each once in the
// order it was first learned, and the one of them drawn to stay (one draw). False, `out` untouched and
// nothing drawn, when the battle learned none.
bool KeptSkills(const net::CSBattlePlayerRunData& run, RoleRandom& random, net::CSNotifyBattleAfterData& out);

// The logged-in role finished a revive advert: it pays one revive of its running stage. False, and
// nothing paid, when no stage runs, an advert already waits for its revive, or the stage's advert
// revives reached `allowance`.
bool PayAdvertRevive(Request& req, int32_t allowance);

}  // namespace StandIn
