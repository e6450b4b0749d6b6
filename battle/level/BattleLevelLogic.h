#pragma once

// The level logic: one per battle, an entity with its own visual, through which the level-wide
// visual events go to the host. It holds the level's parameters, config and map, answers the
// level's questions, decides win and loss, and owns the monster manager.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/level/LevelMonsterMgr.h"
#include "battle/player/MapInfo.h"
#include "battle/schema/Level.h"
#include "battle/schema/Map.h"

namespace BattleCore {

class ActorEntity;
class Battle;
class BattlePlayer;
class StartLevelParam;

enum class BattleLevelLogicType : int32_t { BaseType = 0, SkillEditorType = 1, NormalLevelType = 2, WorldBossLevelType = 3 };

// The level's battle-player progress.
struct BattleLogicData {
    static constexpr int32_t DEFAULT_LEVEL = 1;
    static constexpr int32_t DEFAULT_EXP = 0;
    void Reset() {
        TotalExp = 0;
        Level = DEFAULT_LEVEL;
        Exp = DEFAULT_EXP;
    }
    int32_t Level = DEFAULT_LEVEL;
    int32_t Exp = DEFAULT_EXP;
    int32_t TotalExp = 0;
};

class LevelMapHelper {
public:
    // Whether the two segments cross, ends included; parallel ones never do.
    static bool IsLineIntersection(const TSVector2& line1BeginPos, const TSVector2& line1EndPos,
                                   const TSVector2& line2BeginPos, const TSVector2& line2EndPos);
};

class BattleLevelLogic : public Entity {
public:
    // Creates the logic's visual at once: the host registers its visual functions before the level.
    explicit BattleLevelLogic(BattleContext& context);
    ~BattleLevelLogic() override;

    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic); }

    // The frame's part of the logic.
    bool Init(Battle& battle);
    // Stores the parameters and looks up the level and the map; false with a warning when either is
    // missing, else OnStart.
    bool Start(const StartLevelParam& startParam);
    void AfterCreateBattlePlayer() { OnAfterCreateBattlePlayer(); }
    // Per player: the main-hero offer and the starting gameplay skills; then OnGameStart.
    void GameStart();
    // Delivers the logic's queued visual events, then OnUpdate.
    void Update();
    // Frees the visual, then OnDestroy.
    void Destroy();
    bool IsGuide() const;
    // When the gameplay skill config and its kind exist, gives the player the skill.
    void AddPlaySkillCfg(uint32_t skillId, BattlePlayer& player);
    void StartSpawn() { OnStartSpawn(); }

    BattleLevelLogicType LogicType() const { return m_levelLogicType; }
    const MapInfo* GetMapInfo() const { return m_mapInfo.get(); }
    const LevelBaseConfig* GetLevelBaseCfg() const { return m_curLevelBaseCfg; }
    uint32_t GetLevelID() const { return m_curLevelBaseCfg ? m_curLevelBaseCfg->LevelID : 0; }
    const ChapterConfig* GetCurChapterConfig() const;
    int32_t GetCurProgress() const { return m_curLevelBaseCfg ? m_curLevelBaseCfg->Stage : 0; }
    int32_t GetCurResidueProgress() const;
    int32_t GetSelectSkillID() const;
    int32_t GetClimbTowerBuffDay() const;
    int32_t GetSvrOpenTimeDay() const;
    int32_t GetStartStage() const;
    BattleLogicData& GetBattleLogicData() { return m_battleLogicData; }
    FP GetBattleMaxTime() const;
    BattlePlayer* GetBattlePlayer(uint64_t roleId) const;
    int32_t GetCurBattleHeroCnt(uint64_t roleId, uint32_t heroId, uint32_t composeLv) const;
    int32_t CurBattleType() const;
    bool IsBulletInView(const TSVector2& bulletCurrPos) const;
    // Only the inward normal of the first border crossed (left, top, right, bottom); false when none.
    bool GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo, TSVector& reflectNormal) const;

    virtual bool IsTimeOver() const { return true; }
    virtual bool OnInit() { return true; }
    virtual bool OnStart() { return true; }
    virtual void OnAfterCreateBattlePlayer() {}
    virtual void OnGameStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnBeforeBattleWin() {}
    virtual void ProcessBattleFin() {}
    virtual void OnCmdSwitchHero() {}
    virtual void SetCutWaitMatchStage(int32_t /*stage*/) {}
    virtual void BattleFinish(bool /*isReVive*/) {}
    virtual void StartRandomSkillOperate() {}
    virtual void SummonWave(uint32_t /*waveID*/) {}
    virtual void OnStartSpawn() {}
    virtual FP GetRefreshMonsterTime() const { return FP::Zero; }
    virtual int32_t GetKillMonsterNumber() const { return 0; }
    virtual int32_t GetKillBossNumber() const { return 0; }
    virtual void TriggerSkillEvent(ActorEntity* /*actor*/, uint32_t /*skill*/) {}
    virtual void JumpWave(int32_t /*index*/) {}
    virtual const std::vector<ActorEntity*>* GetMonsterList() const { return nullptr; }
    virtual bool IsWaitMatchStage() const { return false; }
    virtual uint32_t GetCurIntroduceMonsterID() const { return 0; }
    virtual FP GetCurExpRate() const { return FP::Zero; }
    virtual FP GetTotalExp() const { return FP::Zero; }
    virtual int32_t GetCurBattlePlayerLv() const { return 0; }
    virtual FP GetBattleFightTime() const { return FP::Zero; }
    virtual int32_t SetHpExtraFunc(int32_t /*hp*/) { return 0; }
    virtual void TriggerRandomSkillEvent(uint64_t /*roleID*/, int32_t /*eventType*/) {}
    virtual void KillAllMonster() {}

    const StartLevelParam* m_startParam = nullptr;
    std::unique_ptr<MapInfo> m_mapInfo;
    const LevelBaseConfig* m_curLevelBaseCfg = nullptr;
    BattleLevelLogicType m_levelLogicType = BattleLevelLogicType::BaseType;
    FP LevelMapWidth = FP(12);
    FP LevelMapHigh = FP(7);
    BattleLogicData m_battleLogicData;

protected:
    Battle* m_battle = nullptr;
};

// A level whose waves a monster manager runs (the normal and the world-boss levels): it owns the
// manager, forwards the wave calls and the registry's actor notifications to it, and stops hearing
// the registry when the level is destroyed.
class WaveLevelLogic : public BattleLevelLogic {
public:
    explicit WaveLevelLogic(BattleContext& context) : BattleLevelLogic(context) {}
    ~WaveLevelLogic() override;

    bool IsTimeOver() const override;
    void SummonWave(uint32_t waveID) override;
    void OnStartSpawn() override;
    FP GetRefreshMonsterTime() const override;
    void TriggerSkillEvent(ActorEntity* actor, uint32_t skill) override;
    void JumpWave(int32_t index) override;
    const std::vector<ActorEntity*>* GetMonsterList() const override;
    uint32_t GetCurIntroduceMonsterID() const override;

    LevelMonsterMgr* GetCurLevelMonsterMgr() const { return m_monsterMgr.get(); }
    bool IsAllEnemyKilledToWin(bool ignoreWaitDrop) const;
    void OnActorCreate(ActorEntity* actor);
    void OnActorDie(ActorEntity* actor);
    void OnActorKill(ActorEntity* killer, ActorEntity* victim);

    std::unique_ptr<LevelMonsterMgr> m_monsterMgr;
    TSVector m_centerPos = TSVector::zero;
    FP m_battleFinishWinDelayTime = FP::Zero;
    FP m_finishBossDelayLearnSkill = FP::Zero;
    // Called for each death the logic sees; tests watch the order of the handlers with it.
    std::function<void(ActorEntity*)> onActorDie;

protected:
    // The start both kinds share: the monster manager of the level, the map's size, the registry's
    // notifications (registered first, so the logic hears each before the drops and the waves) and
    // the boss's skill-learning delay.
    void StartWaves();
    // Stops hearing the registry, clears the logic's data and removes the level's monsters.
    void StopWaves();
    // Marks the battle finished when any player's heroes are all dead.
    void FinishWhenHeroesAreDead();

private:
    // Cleared by StopWaves: the registry's notifications then no longer reach the logic.
    std::shared_ptr<bool> m_listening;
};

class NormalLevelLogic : public WaveLevelLogic {
public:
    explicit NormalLevelLogic(BattleContext& context);

    bool OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnBeforeBattleWin() override;
    void ProcessBattleFin() override;
    void BattleFinish(bool isReVive) override;
    int32_t GetKillMonsterNumber() const override;
    int32_t GetKillBossNumber() const override;
    FP GetTotalExp() const override { return FP(m_battleLogicData.TotalExp); }
    void KillAllMonster() override;

    void CreateBattleFinishDelayTime();

    FTimerHandle m_finishBossDelayLearnSkillTimer;
};

}  // namespace BattleCore

// The other kinds, for the callers that ask which kind a battle runs.
#include "battle/level/BattleSkillEditorLogic.h"
#include "battle/level/BattleWorldBossLogic.h"
