#include "battle/level/LevelMonsterMgr.h"

#include <algorithm>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "core/app/BLogger.h"

namespace BattleCore {

WaveRefresh::WaveRefresh(NormalLevelLogic& logic) : m_listening(std::make_shared<bool>(true)) {
    std::shared_ptr<bool> alive = m_listening;
    logic.Context().actorMgr->OnActorDieAction.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorDie(a);
    });
}

WaveRefresh::~WaveRefresh() { Destroy(); }

void WaveRefresh::OnActorDie(ActorEntity* actor) {
    if (onActorDie) onActorDie(actor);
}

void WaveRefresh::Destroy() {
    if (m_listening) *m_listening = false;
}

void LevelMonsterMgr::Init(uint32_t levelID) {
    m_waves = m_logic->Context().Config<LevelCfgMgr>().GetLevelWaves(levelID);
    if (!m_waves || m_waves->empty()) WukGame::BLogger::Info("get level {0} monster wave fail", levelID);
}

void LevelMonsterMgr::StartSpawn(int32_t /*startWave*/) {
    if (m_startRuning) return;
    m_startRuning = true;
    if (m_waves && !m_waves->empty()) m_waveRefreshes.push_back(std::make_unique<WaveRefresh>(*m_logic));
}

void LevelMonsterMgr::OnUpdate() {
    if (m_startRuning) m_runTime += m_logic->Context().deltaTime;
}

void LevelMonsterMgr::DestroyAll() {
    for (auto& wave : m_waveRefreshes) wave->Destroy();
    m_monsterList.clear();
}

bool LevelMonsterMgr::CehckCurLevelMonsterAllKill(uint32_t /*levelID*/, bool /*ignoreWaitDrop*/) const {
    // Until the wave clock comes: cleared once monsters have come and none is left.
    return m_startRuning && m_waves && !m_waves->empty() && m_hadMonster && m_monsterList.empty();
}

void LevelMonsterMgr::OnActorCreate(ActorEntity* actor) {
    if (actor->ActorType() != ActorEntityType::eMonster) return;
    m_monsterList.push_back(actor);
    m_hadMonster = true;
}

void LevelMonsterMgr::OnActorDie(ActorEntity* actor) { std::erase(m_monsterList, actor); }

void LevelMonsterMgr::OnActorKill(ActorEntity* killer, ActorEntity* victim) {
    // Only a hero's kill of a non-hero counts.
    if (!ActorEntityHelper::IsHeroAactor(killer) || ActorEntity::IsNullLike(victim) ||
        victim->ActorType() == ActorEntityType::eHero) {
        return;
    }
    ++m_killMonsterNubmer;
    if (victim->IsBoss()) ++m_killBossCount;
}

}  // namespace BattleCore
