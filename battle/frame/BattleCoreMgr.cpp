/*
 * Sets up a battle in two steps, a context made from the registered driver and tables and then the
 * battle bound to that context, and ends it by destroying the battle before the context's pools
 * are emptied.
 */
#include "battle/frame/BattleCoreMgr.h"

#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/Fix64LutData.h"
#include "core/app/BLogger.h"

namespace BattleCore {

std::unique_ptr<BattleContext> BattleCoreMgr::CreateContext(int32_t fps, int32_t randSeed, uint8_t skipFrameMode) const {
    if (!m_driver || !m_tables) {
        WukGame::BLogger::Error("CreateContext: no driver or tables registered");
        return nullptr;
    }
    // Every sine and tangent of the battle reads the lookup tables: without them no battle is made.
    if (!Fix64LutData::CheckBattleTables()) {
        WukGame::BLogger::Error("CreateContext: the fixed-point lookup tables are missing or wrong; battle refused");
        return nullptr;
    }
    auto context = std::make_unique<BattleContext>(*m_driver, *m_tables);
    context->Init(fps, randSeed, skipFrameMode);
    return context;
}

std::unique_ptr<Battle> BattleCoreMgr::CreateBattle(BattleContext& context) {
    auto battle = std::make_unique<Battle>(context);
    // Set before Create, so that code run by Create can already reach the battle through its
    // context.
    context.battle = battle.get();
    if (!battle->Create()) {
        // The failed battle is freed on return, so the context must not keep pointing at it.
        context.battle = nullptr;
        return nullptr;
    }
    return battle;
}

void BattleCoreMgr::DestroyBattle(Battle& battle) {
    BattleContext& context = battle.Context();
    battle.Destroy();
    context.Pools().ClearAllPool();
}

int32_t BattleCoreMgr::GetBattleVersion(BattleConfigSet& tables) {
    return tables.Get<ParamConfigMgr>().GetFloatParam(FuncIdDef::BattleVersion).AsInt();
}

}  // namespace BattleCore
