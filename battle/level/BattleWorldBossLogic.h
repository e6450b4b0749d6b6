#pragma once

// The world-boss fight: the level's waves run as in a normal level, but the fight ends when its
// time is used up or a player's heroes are all dead, never by killing. The damage manager follows
// the heroes' damage and, at damage thresholds and at fixed seconds, buffs the boss and adds
// feathers.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/level/LevelMonsterMgr.h"
#include "battle/schema/Challenge.h"

namespace BattleCore {

class ActorEntity;
class BattlePlayer;
class BattleWorldBossLogic;

class WorldBossDamageMgr {
public:
    // No more thresholds of a time kind.
    static constexpr int32_t kNoTargetTime = 999;

    explicit WorldBossDamageMgr(BattleWorldBossLogic& logic);
    ~WorldBossDamageMgr();
    WorldBossDamageMgr(const WorldBossDamageMgr&) = delete;
    WorldBossDamageMgr& operator=(const WorldBossDamageMgr&) = delete;

    void Init(uint32_t levelID);
    // After the players exist: the first targets, then Update in every step by a frame timer.
    void LoadPlayer();
    void Update();
    void UpdateTarget();
    void ProcessWorldBossAddBuffByDamage();
    void UpdateAddBuffDamage();
    void ProcessWorldBossAddFeather();
    void UpdateFeatherTargetTime();
    void ProcessWorldBossAddBuffByTime();
    void UpdateAddBuffTargetTime();
    void OnAchieveTargetDamage();
    void OnAchieveFeatherTargetTime();
    void OnAchieveAddBuffTargetTime();
    // Stops the frame timer while the battle's timers still exist.
    void Destroy();

    BattlePlayer* Player() const { return m_player; }
    const WorldBossConfig* Config() const { return m_worldBossCfg; }
    int64_t TotalDamage() const { return m_totalDamage; }
    int64_t TargetDamage() const { return m_targetDamage; }
    int32_t TargetAddFeatherTime() const { return m_targetAddFeatherTime; }
    int32_t TargetAddBuffTime() const { return m_targetAddBuffTime; }
    bool IsTracking() const { return !IsNull(m_timer); }

private:
    BattleContext& Context() const;
    // Gives the live boss the buff of the row (up type, threshold), when there is such a row.
    void AddBossBuff(uint8_t upType, int32_t threshold);
    void PlaceFeather(const TSVector& pos);

    BattleWorldBossLogic* m_ownLogic;
    const WorldBossConfig* m_worldBossCfg = nullptr;
    FTimerHandle m_timer;
    BattlePlayer* m_player = nullptr;
    int64_t m_totalDamage = 0;
    int64_t m_targetDamage = 0;
    int32_t m_targetAddFeatherTime = kNoTargetTime;
    int32_t m_targetAddBuffTime = kNoTargetTime;
};

class BattleWorldBossLogic : public WaveLevelLogic {
public:
    explicit BattleWorldBossLogic(BattleContext& context);
    ~BattleWorldBossLogic() override;

    bool OnStart() override;
    void OnAfterCreateBattlePlayer() override {}
    bool OnInit() override { return true; }
    void OnDestroy() override;
    void OnUpdate() override;
    void OnBeforeBattleWin() override;
    void ProcessBattleFin() override;
    void OnCmdSwitchHero() override {}
    void SetCutWaitMatchStage(int32_t /*stage*/) override {}
    void StartRandomSkillOperate() override {}
    void OnStartSpawn() override;
    bool IsWaitMatchStage() const override { return false; }
    FP GetBattleFightTime() const override;
    int32_t SetHpExtraFunc(int32_t /*hp*/) override { return 0; }
    void OnGameStart() override;

    // Lays the config's feathers out in rows of four along z, the rows at x = -1, 0, 1 ...
    void DropInit(const WorldBossConfig& cfg);
    WorldBossDamageMgr* GetWorldBossDamageMgr() const { return m_worldBossDamageMgr.get(); }
    using WaveLevelLogic::IsAllEnemyKilledToWin;
    bool IsAllEnemyKilledToWin() const { return IsAllEnemyKilledToWin(false); }

    // The heroes' average base attack and HP, taken when spawning starts; minions are measured in them.
    FP m_worldBossMonsterAtkRatio() const { return m_monsterMgr ? m_monsterMgr->m_HeroBaseAtk : FP::Zero; }
    FP m_worldBossMonsterHpRatio() const { return m_monsterMgr ? m_monsterMgr->m_HeroBaseHp : FP::Zero; }

    std::unique_ptr<WorldBossDamageMgr> m_worldBossDamageMgr;
    FP m_startFightTime = FP::Zero;
    FP m_lastOnlyBattleTime = FP::Zero;

};

}  // namespace BattleCore
