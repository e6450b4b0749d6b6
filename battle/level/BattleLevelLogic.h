#pragma once

// The level logic: one per battle, an entity with its own visual, through which the level-wide
// visual events go to the host. The frame runs its start, update, finish and destruction; the level
// rules themselves come with the units.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/schema/Level.h"
#include "battle/schema/Map.h"

namespace BattleCore {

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
    // When the gameplay skill config exists, adds the skill to the player.
    void AddPlaySkillCfg(uint32_t skillId, BattlePlayer& player);
    void StartRandomSkillOperate() {}

    virtual bool OnInit() { return true; }
    virtual bool OnStart() { return true; }
    virtual void OnAfterCreateBattlePlayer() {}
    virtual void OnGameStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
    virtual void ProcessBattleFin() {}
    virtual FP GetBattleFightTime() const { return FP::Zero; }

    const StartLevelParam* m_startParam = nullptr;
    const LevelMapConfig* m_mapCfg = nullptr;
    const LevelBaseConfig* m_curLevelBaseCfg = nullptr;
    BattleLevelLogicType m_levelLogicType = BattleLevelLogicType::BaseType;
    FP LevelMapWidth = FP(12);
    FP LevelMapHigh = FP(7);
    BattleLogicData m_battleLogicData;

protected:
    Battle* m_battle = nullptr;
};

class NormalLevelLogic : public BattleLevelLogic {
public:
    explicit NormalLevelLogic(BattleContext& context) : BattleLevelLogic(context) {
        m_levelLogicType = BattleLevelLogicType::NormalLevelType;
    }
};

class WorldBossDamageMgr {
public:
    explicit WorldBossDamageMgr(BattleContext& context) : m_context(&context) {}
    // Takes the first battle player as the damage dealer.
    void LoadPlayer();
    BattlePlayer* Player() const { return m_player; }

private:
    BattleContext* m_context;
    BattlePlayer* m_player = nullptr;
};

class BattleWorldBossLogic : public BattleLevelLogic {
public:
    explicit BattleWorldBossLogic(BattleContext& context) : BattleLevelLogic(context), m_worldBossDamageMgr(context) {
        m_levelLogicType = BattleLevelLogicType::WorldBossLevelType;
    }
    WorldBossDamageMgr m_worldBossDamageMgr;
};

class BattleSkillEditorLogic : public BattleLevelLogic {
public:
    explicit BattleSkillEditorLogic(BattleContext& context) : BattleLevelLogic(context) {}
};

}  // namespace BattleCore
