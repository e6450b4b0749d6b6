#pragma once

// One wave of a level: its trigger function, the refresh that spawns its monsters a few at a time
// at positions of a born area and hands them their drops, and the born positions. Waves and
// refreshes are pooled; what their resets leave alone travels with the pooled object.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/schema/Level.h"
#include "battle/schema/Monster.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;
class BattleLevelLogic;
class BattlePlayer;
class LevelMonsterMgr;
class WaveFuncCtr;


// A trigger that never fires; the kinds below fire by time or by a monster's skill.
class WaveFuncBase {
public:
    virtual ~WaveFuncBase() = default;
    virtual void Init() {}
    virtual bool TriggerSkillEvent(ActorEntity* /*actror*/, uint32_t /*skill*/) { return false; }
    virtual bool Trigger(FP /*time*/) { return false; }
    void OnCreate(WaveFuncCtr* owner, const LevelWaveConfig* cfg);

    const LevelWaveConfig* m_cfg = nullptr;
    WaveFuncCtr* m_ownerCtr = nullptr;
    int32_t m_triggerType = 0;
};

class WaveFuncByTime : public WaveFuncBase {
public:
    bool Trigger(FP time) override { return m_cfg && time >= m_cfg->TriggerTime; }
};

class WaveFuncByMonsterPlaySkill : public WaveFuncBase {
public:
    void Init() override { m_isTrigger = false; }
    bool Trigger(FP /*time*/) override { return m_isTrigger; }
    bool TriggerSkillEvent(ActorEntity* actror, uint32_t skill) override;

    bool m_isTrigger = false;
};

class WaveFuncCtr {
public:
    WaveFuncCtr(BattleLevelLogic& logic, LevelMonsterMgr& mgr) : m_logic(&logic), m_ownerMgr(&mgr) {}
    // None without a config; a trigger kind other than 1 or 2 gives a function that never fires.
    std::unique_ptr<WaveFuncBase> CreateWaveFunc(const LevelWaveConfig* cfg);
    static std::unique_ptr<WaveFuncBase> CreteFunc(uint8_t triggerType);

    BattleLevelLogic* m_logic;
    LevelMonsterMgr* m_ownerMgr;
};

// Born positions of an area, all computed (with their draws) at the first request, then handed
// out in turn.
class LevelBronHelp {
public:
    explicit LevelBronHelp(BattleLevelLogic& logic) : m_ownLogic(&logic) {}

    void Init(const BornAreaConfig* bornAreaCfg, FP monsterNum);
    void Init(const TSVector& center, FP Num, BornAreaTyte areaType, FP radiusX, FP radiusY);
    // Leaves `Pos` unchanged when the area gives no position; always true.
    bool GetBronVector(TSVector& Pos, bool CheckIsBox);
    void CalculateAllPos();
    bool DetermineTheSafetyZone(const TSVector& /*Pos*/) const { return true; }
    void Destroy();

    const std::vector<TSVector>& Positions() const { return m_listBronPos; }

private:
    void CalculatePoint();
    void CalculateBox();
    void CalculateCircle();
    // More positions than this are broken data: the count is cut with an error.
    int32_t PositionCount() const;

    BattleLevelLogic* m_ownLogic;
    const BornAreaConfig* m_bornCfg = nullptr;
    std::vector<TSVector> m_listBronPos;
    FP m_monsterNum = FP::Zero;
    // 0 (no area) computes no position.
    BornAreaTyte m_CurType = static_cast<BornAreaTyte>(0);
    TSVector m_CurCenterPos = TSVector::zero;
    int32_t m_index = 0;
    FP m_radiusX = FP::Zero;
    FP m_radiusY = FP::Zero;
};

class WaveRefresh : public FMemPoolObject {
public:
    WaveRefresh();
    ~WaveRefresh() override;

    void InitFromPool() override;
    void Destroy() override;

    void Create(BattleLevelLogic& logic, LevelMonsterMgr& mgr);
    bool Init(const LevelWaveConfig* curWaveBaseConfig, int32_t triggerType);
    bool Start(FP time);
    // True while OnUpdate runs, which may create monsters whose skills restart the wave.
    bool IsUpdating() const { return m_updating; }
    bool Finish(FP time) const;
    bool TimeOver(FP time) const { return time - m_startTime >= m_lifeTime; }
    void Stop();
    void OnUpdate();
    void SpawnMonster();
    bool CheckWhetherDropItem();
    std::unique_ptr<std::vector<int32_t>> GetDrioClickItemID();
    bool CheckRatio(FP val);
    std::vector<int32_t> GetDropID();
    void CompensatoryDropItem();
    void AddRemainingDropItem();
    void OnActorDie(ActorEntity* actor);

    // Called for each death this refresh sees; tests watch the order of the handlers with it.
    std::function<void(ActorEntity*)> onActorDie;

    FP m_startTime = FP::Zero;
    bool m_startRuning = false;
    FP m_interval = FP::Zero;
    FP m_ReplenishMonsterInterval = FP::Zero;
    FP m_refreshMonsterTime = FP::Zero;
    FP m_lifeTime = FP::Zero;
    bool m_isReplenishMonster = false;
    const LevelWaveConfig* m_curWaveConfig = nullptr;
    BattleLevelLogic* m_ownLogic = nullptr;
    const MonsterCfg* m_monsterCfg = nullptr;
    const BattleDropCfg* m_dropCfg = nullptr;
    const BattleDropCfg* m_tempDropCfg = nullptr;
    const BornAreaConfig* m_bornAreaCfg = nullptr;
    std::unique_ptr<LevelBronHelp> m_bornHelp;
    BattlePlayer* m_curPlayer = nullptr;
    LevelMonsterMgr* m_monsterMgr = nullptr;
    FP m_oneFrameCreateNum = FP(20);
    FP m_ReplenishCreateMonsterNum = FP::Zero;
    int32_t m_oneFrameMaxCreateNum = 100;
    std::vector<ActorEntity*> m_monsterList;
    FP m_monsterNumMax = FP::Zero;
    int32_t m_dieMonsterCount = 0;
    int32_t m_curMonsterIndex = 0;
    uint32_t m_dropItemCnt = 0;
    // Not emptied by the pool's hooks: what is left here goes to the next wave using the object.
    std::unique_ptr<std::vector<const BattleDropCfg*>> m_compensatoryDropItemList;
    uint32_t m_dropEggNum = 0;
    uint32_t m_dropFeatherNum = 0;
    int32_t m_extraFeatherNum = 0;
    uint32_t m_extraFeatherOrder = 0;
    int32_t m_triggerType = 0;

private:
    int32_t RemainingToSpawn() const;
    void LeaveDeathNotification();

    uint64_t m_dieToken = 0;
    bool m_updating = false;
};

class LevelWave : public FMemPoolObject {
public:
    void InitFromPool() override;
    void Destroy() override;

    void Create(BattleLevelLogic& logic, LevelMonsterMgr& mgr);
    void Init(const LevelWaveConfig* waveConfig, std::unique_ptr<WaveFuncBase> waveFunc);
    void OnUpdate(FP time);
    void TriggerSkillEvent(ActorEntity* actror, uint32_t skill);
    WaveRefresh* CreteWave();
    void CreateCurWave(FP time);
    void Stop();
    void AddRemainingDropItem();
    bool IsWait() const;
    uint32_t GetWaveId() const { return m_curWaveConfig ? m_curWaveConfig->WaveID : 0; }
    bool End() const { return m_end; }
    const LevelWaveConfig* Config() const { return m_curWaveConfig; }
    WaveRefresh* Refresh() const { return m_wave; }

    bool m_isTrigger = false;
    bool m_start = false;
    bool m_end = false;
    LevelMonsterMgr* m_monsterMgr = nullptr;
    const LevelWaveConfig* m_curWaveConfig = nullptr;
    BattleLevelLogic* m_ownLogic = nullptr;
    std::unique_ptr<WaveFuncBase> m_waveFunc;
    WaveRefresh* m_wave = nullptr;
    FP m_delayCreateMonsterTime = FP::Zero;

private:
    void FreeRefresh();
};

}  // namespace BattleCore
