#pragma once

// The level's monster manager. This body loads the wave list, keeps the wave clock's start, the
// live monsters and the kill counts, and opens a wave refresh per started wave; the waves' spawning
// rules come with the wave units.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/schema/Level.h"

namespace BattleCore {

class ActorEntity;
class NormalLevelLogic;

// One started wave. It hears deaths after the level logic and the players' drop managers.
class WaveRefresh {
public:
    explicit WaveRefresh(NormalLevelLogic& logic);
    ~WaveRefresh();
    WaveRefresh(const WaveRefresh&) = delete;
    WaveRefresh& operator=(const WaveRefresh&) = delete;

    void OnActorDie(ActorEntity* actor);
    void Destroy();

    // Called for each death this wave sees; tests watch the order of the handlers with it.
    std::function<void(ActorEntity*)> onActorDie;

private:
    std::shared_ptr<bool> m_listening;
};

class LevelMonsterMgr {
public:
    explicit LevelMonsterMgr(NormalLevelLogic& logic) : m_logic(&logic) {}

    void Init(uint32_t levelID);
    void OnUpdate();
    void StartSpawn(int32_t startWave);
    void SummonSpawn(uint32_t /*waveID*/) {}
    void KillAllMonster() {}
    void JumpToAppointWave(int32_t /*index*/) {}
    void TriggerSkillEvent(ActorEntity* /*actor*/, uint32_t /*skill*/) {}
    void DestroyAll();
    // True once every wave has come and every enemy is dead; never for a level
    // without waves.
    bool CehckCurLevelMonsterAllKill(uint32_t levelID, bool ignoreWaitDrop) const;

    void OnActorCreate(ActorEntity* actor);
    void OnActorDie(ActorEntity* actor);
    void OnActorKill(ActorEntity* killer, ActorEntity* victim);

    FP GetRunTime() const { return m_runTime; }
    int32_t GetKillMonsterNumber() const { return m_killMonsterNubmer; }
    int32_t KillBossCount() const { return m_killBossCount; }
    uint32_t GetCurIntroduceMonsterID() const { return m_curIntroduceMonsterID; }
    const std::vector<ActorEntity*>& GetMonsterList() const { return m_monsterList; }
    bool IsSpawning() const { return m_startRuning; }
    const std::vector<std::unique_ptr<WaveRefresh>>& WaveRefreshes() const { return m_waveRefreshes; }

private:
    NormalLevelLogic* m_logic;
    const std::vector<const LevelWaveConfig*>* m_waves = nullptr;
    bool m_startRuning = false;
    bool m_hadMonster = false;
    FP m_runTime = FP::Zero;
    int32_t m_killMonsterNubmer = 0;
    int32_t m_killBossCount = 0;
    uint32_t m_curIntroduceMonsterID = 0;
    std::vector<ActorEntity*> m_monsterList;
    std::vector<std::unique_ptr<WaveRefresh>> m_waveRefreshes;
};

}  // namespace BattleCore
