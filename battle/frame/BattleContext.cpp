/*
 * Holds the per-battle settings and gives battle code lookups that tolerate a missing battle,
 * logic or player manager. Init sets the seed, the frame time and the skip ratio; the forwarding
 * methods return a neutral value or do nothing when their target is null.
 */
#include "battle/frame/BattleContext.h"

#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/Battle.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"
#include "core/util/StringFormat.h"

namespace BattleCore {

void BattleGlobalCfg::Init(BattleConfigSet& tables) {
    BattleMaxTime = tables.Get<ParamConfigMgr>().GetFloatParam(FuncIdDef::BattleMaxTime);
    // The time-over checks were written against 10 s, whatever the table says.
    BattleMaxTime = FP::One * FP(10);
}

BattleContext::BattleContext(IBattleCoreDriver& driver, BattleConfigSet& tables)
    : visualFactory(std::make_unique<EntityVisualFactory>(*this)), profiler(driver), m_driver(&driver), m_tables(&tables) {}

BattleContext::~BattleContext() = default;

void BattleContext::Init(int32_t fpsValue, int32_t randSeed, uint8_t skipMode) {
    randomSeed = randSeed;
    // The generator is rebuilt from the seed on each Init, so its sequence starts over.
    random = TSRandom::New(randSeed);
    globalCfg.Init(*m_tables);
    // The fixed-point length of one frame, 1/30 at 30 fps; fpsValue must not be zero.
    deltaTime = FP::One / FP(fpsValue);
    IsSkillEditor = false;
    fps = fpsValue;
    skipFrameMode = skipMode;
    // Mode 2 gives 4; every other mode gives 2.
    skipFrameRatio = skipMode == 2 ? FP(4) : FP(2);
}

const std::string& BattleContext::GetEventProfileName(int32_t eventId) {
    // The name is formatted on first use and then reused: id 7 gives "Event_7".
    auto it = m_eventProfileNames.find(eventId);
    if (it == m_eventProfileNames.end()) {
        it = m_eventProfileNames.emplace(eventId, KyvGame::StringFormat::Format("Event_{0}", eventId)).first;
    }
    return it->second;
}

IBattleCmdPlayer* BattleContext::FindCmdPlayer(uint32_t playerID) {
    // Player IDs start at 1 and 0 means none. With two players, IDs 1 and 2 map to indexes 0 and
    // 1, and 3 gives null.
    if (!playerMgr || playerID == 0 || playerID > static_cast<uint32_t>(playerMgr->GetPlayerCnt())) return nullptr;
    return playerMgr->GetPlayerByIdx(static_cast<int32_t>(playerID - 1));
}

uint32_t BattleContext::GetPlayerID(uint64_t roleID) const { return playerMgr ? playerMgr->GetPlayerID(roleID) : 0; }

int32_t BattleContext::CurLevelLogicType() const {
    // -1 stands for no level, so it must not be used as a logic type.
    if (!logic || !logic->m_curLevelBaseCfg) return -1;
    return logic->m_curLevelBaseCfg->LogicType;
}

void BattleContext::StartRandomSkillOperate() {
    if (logic) logic->StartRandomSkillOperate();
}

void BattleContext::HandleClientGM(const std::string& gmText, IBattleCmdPlayer* player) {
    if (battle && battle->GmMgr) battle->GmMgr->HandleClientGM(gmText, player);
}

bool BattleContext::HasBattleProcessFinish() const { return battle && battle->HasBattleProcessFinish(); }

}  // namespace BattleCore
