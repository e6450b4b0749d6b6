/*
 * Gives the level logic and the waves one shared object for monster state. Waves write straight
 * into its public compensation fields and its finish flag, while the lists and the clock stay
 * private and are read through getters. It keeps raw pointers to pooled waves and to actors, so an
 * entry has to leave its list when the object behind it goes.
 */
#pragma once

// The level's monster manager: the wave list and the wave clock that starts the waves one after
// another, the live monsters, the kill counts, the boss-entry sweep, the pools of drops that swept
// or unfinished waves leave for later ones, the boss HP bar and the all-killed check.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/level/LevelWave.h"
#include "battle/schema/Level.h"
#include "battle/schema/Monster.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class BattleLevelLogic;

class LevelMonsterMgr {
public:
    explicit LevelMonsterMgr(BattleLevelLogic& logic);
    ~LevelMonsterMgr();
    // Copying is forbidden, since a copy would point to the same pooled waves and free them a
    // second time.
    LevelMonsterMgr(const LevelMonsterMgr&) = delete;
    LevelMonsterMgr& operator=(const LevelMonsterMgr&) = delete;

    void Init(uint32_t levelID);
    void StartSpawn(int32_t startWave);
    void DoStartSpawn(int32_t startWave);
    void OnUpdate();
    LevelWave* CreateWave(const LevelWaveConfig* cfg);
    void FreeWave(LevelWave* wave);
    // Frees each wave in the list, including the current one, and saves leftover feathers and drop
    // rows.
    void FreeFrontWaves();
    void FreeFrontMonsters();
    void KillAllMonster();
    void OnActorCreate(ActorEntity* actor);
    void OnActorDie(ActorEntity* actor);
    void OnActorKill(ActorEntity* killer, ActorEntity* victim);
    bool CehckCurLevelMonsterAllKill(uint32_t levelid, bool ignoreWaitDrop) const;
    // While set, CehckCurLevelMonsterAllKill stays false even on an empty field, unless its caller
    // passes ignoreWaitDrop.
    void WaitToCollectDrop(bool isWait) { m_waitToCollectDrop = isWait; }
    void AddGlobalSkillToSpecMonster(uint32_t monsterType, uint32_t skillId);
    void RmvGlobalSkillWithSpecMonster(uint32_t monsterType, uint32_t skillId);
    void CheckShowBossHpBar();
    bool TryGetBossConfig(int32_t waveIndex, const MonsterCfg*& monsterConfig) const;
    void ShowMonsterIntroduce(uint32_t MonsterID);
    uint32_t GetCurIntroduceMonsterID() const { return m_curIntroduceMonsterID; }
    void JumpToAppointWave(int32_t index);
    void TriggerWaveEvent(FP time, uint32_t waveType);
    void TriggerSkillEvent(ActorEntity* actror, uint32_t skill);
    void SummonSpawn(uint32_t /*summonWaveID*/) {}
    void DestroyAll();
    void GetHeroBaseAtk();

    // The global skills of a monster type, or none.
    const std::vector<uint32_t>* GlobalSkillsOf(uint8_t monsterType) const;
    // The boss created last; several bosses may be alive at once.
    ActorEntity* LevelBoss() const { return m_bossEntity; }
    int32_t m_StopReplenishMonsterCnt() const { return m_stopReplenishMonsterCnt; }
    bool isFinish() const { return m_isFnish; }
    void SetIsFinish(bool value) { m_isFnish = value; }
    FP GetRunTime() const { return m_runTime; }
    int32_t GetKillMonsterNubmer() const { return static_cast<int32_t>(m_killMonsterNubmer); }
    int32_t PaintedEggshellDropItemID() const { return m_paintedEggshellDropItemID; }
    int32_t FeatherDropItemID() const { return m_featherDropItemID; }
    int32_t ExtraFeatherDropItemID() const { return m_ExtraFeatherDropItemID; }
    // A reference to the live list, which shrinks as monsters die. A caller that may cause a death
    // while walking it should go by index.
    const std::vector<ActorEntity*>& GetMonsterList() const { return m_monsters; }
    bool IsSpawning() const { return m_startSpawn; }
    const std::vector<LevelWave*>& LevelWaves() const { return m_levelWaves; }
    BattleContext& Context() const;

    int32_t KillBossCount = 0;
    // The compensation pools: drops due but never handed out, taken over by later waves.
    uint32_t m_needCompensatoryFeatherCnt = 0;
    int32_t m_needCompensatoryExtraFeatherCnt = 0;
    uint32_t m_needCompensatoryEggCnt = 0;
    // One entry per drop still owed, so the same row can appear several times.
    std::vector<const BattleDropCfg*> m_needCompensatoryDropItems;
    FP m_HeroBaseAtk = FP::Zero;
    FP m_HeroBaseHp = FP::Zero;
    bool m_waitToCollectDrop = false;

private:
    void SweepClickItems(const std::vector<int32_t>& items);

    // Not owned; it is used for each context lookup and so has to outlive this manager.
    BattleLevelLogic* m_ownLogic;
    // Only living monsters: a death takes them out.
    std::vector<ActorEntity*> m_monsters;
    std::vector<const LevelWaveConfig*> m_levelWaveConfigs;
    std::map<uint8_t, std::vector<uint32_t>> m_GlobalSkillIdDic;
    // Waves taken from the context's pool, in the order they started. They go back through
    // FreeWave or FreeFrontWaves.
    std::vector<LevelWave*> m_levelWaves;
    ActorRef m_bossEntity;
    bool m_startSpawn = false;
    // The wave started last, or null once it has been freed or jumped over. It decides whether the
    // clock is held.
    LevelWave* m_curWave = nullptr;
    // Index of the next wave to start, counted from 0. Equal to the list size, it means that none
    // is left.
    int32_t m_curStartIndex = 0;
    uint32_t m_curWaveNum = 0;
    // Wave clock in the unit of TriggerTime. It falls behind battle time whenever a wave blocks.
    FP m_runTime = FP::Zero;
    uint32_t m_killMonsterNubmer = 0;
    bool m_isFnish = false;
    bool m_isFirstCreatMoster = false;
    int32_t m_waveTirgerCount = 0;
    int32_t m_stopReplenishMonsterCnt = 0;
    uint32_t m_levelID = 0;
    int32_t m_paintedEggshellDropItemID = 0;
    int32_t m_featherDropItemID = 0;
    int32_t m_ExtraFeatherDropItemID = 0;
    std::unique_ptr<WaveFuncCtr> m_waveFuncCtr;
    bool m_curLevelIsIntr = false;
    uint32_t m_curIntroduceMonsterID = 0;
    // Length of the current run of boss waves, not the number of living bosses.
    int32_t m_bossCount = 0;
    int32_t m_killAllMonsterAddBuff = 0;
    FP m_killAllMonsterDelayTime = FP::Zero;
    // Battle time at which the field is swept, or MaxValue for none.
    FP m_killAllMonsterTime = FP::MaxValue;
    LevelBossEnterShowHpData m_bossHpData;
};

}  // namespace BattleCore
