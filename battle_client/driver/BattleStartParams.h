#pragma once

// The start arguments of a battle besides its level parameters: the seed and frame-skip mode, the
// relay connection, and the record being replayed.

#include <cstdint>
#include <memory>

#include "battle/input/InputCmdDataSet.h"
#include "protocol/schema/BattleRun.h"

namespace BattleCore {
class BattleClient;
class RelayFrameDataSet;
}  // namespace BattleCore

namespace KyvGame {

struct BattleParam {
    int32_t randSeed = 0;
    uint8_t skipFrameMode = 0;
};

// The relay manager owns both; the driver only uses them while the battle runs.
struct RelayBattleStartParam {
    BattleCore::RelayFrameDataSet* m_relaySource = nullptr;
    BattleCore::BattleClient* m_client = nullptr;
};

// Shared by the replay's parameter handle and the driver, which replays them after the handle has
// been cleared for the next level.
struct VisitStartParam {
    std::shared_ptr<BattleCore::InputCmdDataSet> visitCmdSet;
    std::shared_ptr<const net::CSBattleRunCheckData> runCheckData;
};

}  // namespace KyvGame
