#pragma once

// The stage's check record from the battle's end-of-stage snapshot, as the host sends it with the
// input record for the server's replay.

#include "battle/frame/BattleRuntimeCheckSnap.h"
#include "protocol/schema/BattleRun.h"

namespace BattleCore::Runner {

// Fills `check` (a fresh record) from the snapshot: levels, relives, scrolls, booty, task counts,
// heroes, chosen skills, props and star missions, and the living monsters' count. A snapshot list
// longer than its record list is left out with a warning, its count staying 0.
void ConvSnap2Cs(const BattleRuntimeCheckSnap& snap, net::CSBattleRunCheckData& check);
// Appends the player's booty to `list` while it holds fewer than its 32 items.
void SetStageBootyList(const BattlePlayRuntimeData& playerData, net::CSBootyAwardList& list);

}  // namespace BattleCore::Runner
