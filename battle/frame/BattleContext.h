#pragma once

// The state of one battle. Everything a battle changes lives here or in objects the battle owns:
// the generator, the pools, the visual registry, the timers' clock. Two battles in one process share
// only the host's driver and the read-only table set.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/config/BattleConfigSet.h"
#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/RandomUtil.h"
#include "battle/fixmath/TSRandom.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FProfiler.h"
#include "battle/frame/FProtoUtil.h"
#include "battle/frame/IBattleCoreDriver.h"
#include "battle/input/IBattleCmdHost.h"

namespace BattleCore {

class ActorEntity;
class ActorEntityMgr;
class Battle;
class BattleInput;
class BattleLevelLogic;
class BulletMgr;
class FTimerMgr;
class PlayerManager;
class SkillDamageHelper;
class SkillRepeatMgr;
class SkillShootUtil;
class StartLevelParam;

// Battle-wide tuning read when a context is initialised.
class BattleGlobalCfg {
public:
    // Reads BattleMaxTime (506), then uses 10 s in its place; no frame code reads it.
    void Init(BattleConfigSet& tables);
    FP BattleMaxTime = FP::Zero;
};

class BattleContext : public IBattleCmdHost {
public:
    // Makes the level logic in place of the one the start parameters' type selects (skill editor
    // previews, tests).
    using LevelLogicFactory = std::function<std::unique_ptr<BattleLevelLogic>(BattleContext&, const StartLevelParam&)>;

    BattleContext(IBattleCoreDriver& driver, BattleConfigSet& tables);
    ~BattleContext() override;
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    void Init(int32_t fps, int32_t randSeed, uint8_t skipFrameMode);
    // 1, 2, 3 ... in every battle.
    uint32_t AllocNextSkillGID() { return m_nextSkillGID++; }

    IBattleCoreDriver& Driver() const { return *m_driver; }
    BattleConfigSet& Tables() const { return *m_tables; }
    template <class T>
    T& Config() const {
        return m_tables->Get<T>();
    }
    SkillDispConfigMgr& SkillDisp() const { return m_tables->SkillDisp(); }

    FMemPoolMgr& Pools() { return m_pools; }
    EntityVisualEventParamCache& EventParamCache() { return m_eventParamCache; }
    EntityVisualEventNodePool& EventNodePool() { return m_pools.GetPool<EntityVisualEventNodePool>(); }
    // "Event_{id}", made once per id.
    const std::string& GetEventProfileName(int32_t eventId);
    void EnableTraceTime(bool enable) { profiler.EnableTraceTime(enable); }

    FP DeltaTime() const { return deltaTime; }
    int32_t Fps() const { return fps; }
    bool GetIsWin() const { return IsWin; }
    PlayerManager* PlayerMgr() const { return playerMgr; }

    // IBattleCmdHost
    FMemPoolMgr& CmdPools() override { return m_pools; }
    FProtoUtil& ProtoUtil() override { return protoUtil; }
    IBattleCmdPlayer* FindCmdPlayer(uint32_t playerID) override;
    uint32_t GetPlayerID(uint64_t roleID) const override;
    bool HasLevelLogic() const override { return logic != nullptr; }
    int32_t CurLevelLogicType() const override;
    void StartRandomSkillOperate() override;
    void HandleClientGM(const std::string& gmText, IBattleCmdPlayer* player) override;
    bool HasBattleProcessFinish() const override;

    FP deltaTime = FP::Zero;
    int32_t fps = 0;
    FP time = FP::Zero;
    Battle* battle = nullptr;
    TSRandom random;
    PlayerManager* playerMgr = nullptr;
    ActorEntityMgr* actorMgr = nullptr;
    BattleInput* input = nullptr;
    bool IsSkillEditor = false;
    bool IsSkillEditorHeroSkill = false;
    bool IsSkillEditorIgnoreTarget = false;
    FTimerMgr* timerMgr = nullptr;
    SkillDamageHelper* damageHelper = nullptr;
    SkillShootUtil* shootUtil = nullptr;
    BulletMgr* bulletMgr = nullptr;
    BattleLevelLogic* logic = nullptr;
    FP worldbossHpRatio = FP::Zero;
    bool isStepDebugBattle = false;
    std::unique_ptr<EntityVisualFactory> visualFactory;
    bool IsBattleFinish = false;
    bool IsWin = false;
    uint32_t m_nextSkillGID = 1;
    int32_t randomSeed = 0;
    uint8_t skipFrameMode = 0;
    FP skipFrameRatio = FP::Zero;

    BattleGlobalCfg globalCfg;
    FProfiler profiler;
    FProtoUtil protoUtil;
    RandomUtil randomUtil;
    LevelLogicFactory levelLogicFactory;
    // The target a skill picks when it is cast without one; none when unset (the units fill it).
    std::function<ActorEntity*(ActorEntity& caster, uint32_t skillId)> skillTargetSelector;
    // Ids of the skill element handles and of the repeat handles, 1, 2, 3 ... in every battle.
    uint32_t m_nextHandleGID = 1;
    uint32_t m_nextRepeatHandleGID = 1;
    // Repeat managers whose actor is gone, waiting for their bullets.
    std::vector<SkillRepeatMgr*> repeatMgrWaitFree;

private:
    IBattleCoreDriver* m_driver;
    BattleConfigSet* m_tables;
    FMemPoolMgr m_pools;
    EntityVisualEventParamCache m_eventParamCache;
    std::map<int32_t, std::string> m_eventProfileNames;
};

}  // namespace BattleCore
