#pragma once

// The host's entry to the battle core: it registers its driver and table set once, then creates a
// context and a battle per level and destroys the battle when the level ends. The host owns what
// this returns.

#include <cstdint>
#include <memory>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"

namespace BattleCore {

class BattleCoreMgr {
public:
    void RegDriver(IBattleCoreDriver& driver) { m_driver = &driver; }
    void RegTables(BattleConfigSet& tables) { m_tables = &tables; }

    // Null, with an error, before RegDriver and RegTables, and while the fixed-point tables do not
    // hold the entries the battle reads.
    std::unique_ptr<BattleContext> CreateContext(int32_t fps, int32_t randSeed, uint8_t skipFrameMode) const;
    // Null when a system fails to start.
    static std::unique_ptr<Battle> CreateBattle(BattleContext& context);
    // Destroys the battle and clears its context's pools.
    static void DestroyBattle(Battle& battle);
    static bool IsDebugMode() { return false; }
    // The battle version sent with stage results: parameter 500, its integer part.
    static int32_t GetBattleVersion(BattleConfigSet& tables);

private:
    IBattleCoreDriver* m_driver = nullptr;
    BattleConfigSet* m_tables = nullptr;
};

}  // namespace BattleCore
